#ifndef SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP

// A line edit bound to one double field of a model object, or of one
// extensible group of it, shown in the model's own units (VTQuantityEdit2
// converts). A finished edit writes a number through the setter, resets on
// empty text and autosizes or autocalculates on the keyword auto; a value
// shows back in the notation and digits last typed ("2.50", "1.25e+03"). It
// follows the object's changes and unbinds itself when the object, or the
// bound group, goes. Inspectors and grid cells own it through Qt.

#include "NumberEditor.hpp"

#include <roriruveru/nano/Observer.hpp>

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>

class QDoubleValidator;

namespace vantora {

class VTDoubleEdit2
  : public QLineEdit
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit VTDoubleEdit2(QWidget* parent = nullptr);
  ~VTDoubleEdit2() override;

  // Each bind first writes what the user typed for the previous binding and
  // ends it. A binding whose isAutosized and isAutocalculated both answer true
  // logs, leaves the edit unbound and throws vantora::Exception. An empty
  // optional setter binds a field that takes typing but writes nothing.
  void bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<double> access);
  void bind(const model::ModelObject& modelObject, FieldAccess<double> access);

  // Writes what the user typed and has not finished, then disconnects, drops
  // the functions and locks the edit; the text stays. Nothing while unbound.
  void unbind() { m_editor.unbind(); }

  void enableClickFocus() { m_editor.enableClickFocus(); }
  bool locked() const { return m_editor.locked(); }
  // Read-only while locked.
  void setLocked(bool locked) { m_editor.setLocked(locked); }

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
  std::unique_ptr<QDoubleValidator> m_doubleValidator;
  NumberEditor<double> m_editor;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP
