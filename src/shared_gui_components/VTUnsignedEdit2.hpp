#ifndef SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP

// A line edit bound to one unsigned field of a model object. A finished edit
// writes a whole number that is not negative through the setter, resets on
// empty text and autosizes or autocalculates on the keyword auto; an automatic
// field without a value reads "autosize" or "autocalculate". It follows the
// object's changes and unbinds itself when the object goes. Inspectors and
// grid cells own it through Qt; its connections to the object end with it.

#include "NumberEditor.hpp"

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>

class QIntValidator;

namespace vantora {

class VTUnsignedEdit2 : public QLineEdit
{
  Q_OBJECT

 public:
  explicit VTUnsignedEdit2(QWidget* parent = nullptr);
  ~VTUnsignedEdit2() override;

  // Each bind first writes what the user typed for the previous binding and
  // ends it. A binding given isAutosized with isAutocalculated or with
  // autocalculate, or isAutocalculated with autosize, logs, leaves the edit
  // unbound and throws vantora::Exception; nothing is called.
  void bind(const model::ModelObject& modelObject, FieldAccess<unsigned> access);

  // Writes what the user typed and has not finished, then disconnects, drops
  // the functions and locks the edit; the text stays. Nothing while unbound.
  void unbind() { m_editor.unbind(); }

  void enableClickFocus() { m_editor.enableClickFocus(); }
  bool locked() const { return m_editor.locked(); }
  // Read-only while locked; locking also ends click focus and the focus.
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
  std::unique_ptr<QIntValidator> m_intValidator;
  NumberEditor<unsigned> m_editor;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP
