#ifndef SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP

// A line edit bound to one int field of a model object, or of one extensible
// group of it. A finished edit writes a whole number through the setter,
// resets on empty text and autosizes or autocalculates on the keyword auto.
// It follows the object's changes and unbinds itself when the object, or the
// bound group, goes. Inspectors and grid cells own it through Qt.

#include "NumberEditor.hpp"

#include <roriruveru/nano/Observer.hpp>

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>

class QIntValidator;

namespace vantora {

class VTIntegerEdit2
  : public QLineEdit
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit VTIntegerEdit2(QWidget* parent = nullptr);
  ~VTIntegerEdit2() override;

  // Each bind first writes what the user typed for the previous binding and
  // ends it. A binding whose isAutosized and isAutocalculated both answer true
  // logs, leaves the edit unbound and throws vantora::Exception.
  void bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<int> access);
  void bind(const model::ModelObject& modelObject, FieldAccess<int> access);

  // Writes what the user typed and has not finished, then disconnects, drops
  // the functions and locks the edit; the text stays. Nothing while unbound.
  void unbind() { m_editor.unbind(); }

  void enableClickFocus() { m_editor.enableClickFocus(); }
  bool locked() const { return m_editor.locked(); }
  // Disabled while locked; locking also ends click focus and the focus.
  void setLocked(bool locked) { m_editor.setLocked(locked); }

  // Views narrow the accepted range (a count that cannot be negative).
  QIntValidator* intValidator() const { return m_intValidator.get(); }

 signals:
  // Mouse focus gained or lost (with click focus enabled), and every finished
  // edit; hasData is whether the edit shows text, false when focus is lost.
  void inFocus(bool inFocus, bool hasData);

 private slots:
  void onEditingFinished() { m_editor.onEditingFinished(); }
  void onModelObjectChange() { m_editor.onModelObjectChange(); }
  void onModelObjectRemove(Handle /*handle*/) { m_editor.endBinding(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::unique_ptr<QIntValidator> m_intValidator;
  NumberEditor<int> m_editor;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP
