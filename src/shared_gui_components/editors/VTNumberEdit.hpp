#ifndef SHARED_GUI_COMPONENTS_VTNUMBEREDIT_HPP
#define SHARED_GUI_COMPONENTS_VTNUMBEREDIT_HPP

// A line edit bound to one numeric field of a model object, or of one
// extensible group of it, shown in the model's own units (VTQuantityEdit2
// converts). A finished edit writes a number through the setter, resets on
// empty text and autosizes or autocalculates on the keyword auto. It follows
// the object's changes and unbinds itself when the object, or the bound
// group, goes. The integer, unsigned and double edits are this one template;
// they differ in their validator and in the few rules of NumberEditor::Kind.
// Inspectors and grid cells own them through Qt.

#include "FieldAccess.hpp"
#include "NumberEditor.hpp"

#include <roriruveru/model/core/ModelExtensibleGroup.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QLineEdit>
#include <QValidator>

#include <memory>
#include <type_traits>
#include <utility>

namespace vantora {

// The signal of every number edit; moc reads no templates.
class VTNumberEditSignals
  : public QLineEdit
  , public Nano::Observer
{
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 signals:
  // Mouse focus gained or lost (with click focus enabled), and every finished
  // edit; hasData is whether the edit shows text, false when focus is lost.
  void inFocus(bool inFocus, bool hasData);
};

template <typename T>
class VTNumberEdit : public VTNumberEditSignals
{
 public:
  using Kind = typename NumberEditor<T>::Kind;

  ~VTNumberEdit() override = default;

  // Each bind first writes what the user typed for the previous binding and
  // ends it. A binding in autosize/autocalculate conflict (as the edit's Kind
  // judges it) logs, leaves the edit unbound and throws vantora::Exception.
  // An empty optional setter binds a field that takes typing but writes
  // nothing.
  void bind(const model::ModelObject& modelObject, FieldAccess<T> access) {
    m_editor.bind(modelObject, std::move(access));
  }

  // Writes what the user typed and has not finished, then disconnects, drops
  // the functions and locks the edit; the text stays. Nothing while unbound.
  void unbind() { m_editor.unbind(); }

  void enableClickFocus() { m_editor.enableClickFocus(); }
  bool locked() const { return m_editor.locked(); }
  // Read-only or disabled while locked, as the edit's Kind says.
  void setLocked(bool locked) { m_editor.setLocked(locked); }

 protected:
  // `validator` judges what is typed; the edit keeps it.
  VTNumberEdit(QWidget* parent, std::unique_ptr<QValidator> validator, Kind kind);

  // Binds one extensible group of an object; for the edits that offer it.
  void bindGroup(const model::ModelExtensibleGroup& group, FieldAccess<T> access) {
    m_editor.bind(group, std::move(access));
  }

  QValidator* validator() const { return m_validator.get(); }

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::unique_ptr<QValidator> m_validator;
  NumberEditor<T> m_editor;
};

extern template class VTNumberEdit<int>;
extern template class VTNumberEdit<unsigned>;
extern template class VTNumberEdit<double>;

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTNUMBEREDIT_HPP
