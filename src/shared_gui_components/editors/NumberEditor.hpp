#ifndef SHARED_GUI_COMPONENTS_NUMBEREDITOR_HPP
#define SHARED_GUI_COMPONENTS_NUMBEREDITOR_HPP

// What the integer, unsigned and double edits do, written once over the
// QLineEdit that each of them is: binding and unbinding, writing a finished
// edit, following the object, locking, mouse focus and the "style" property
// (locked, focused, automatic, defaulted). The edits differ only in the
// number type and in the few rules of Kind. Each edit owns one, which holds
// no Qt connections of its own.

#include "NumberField.hpp"

#include <QString>

#include <functional>

class QFocusEvent;
class QLineEdit;
class QValidator;

namespace vantora {

template <typename T>
class NumberEditor
{
 public:
  using Field = NumberField<T>;
  using Extras = typename Field::Extras;

  struct Kind
  {
    const char* channel;
    // Locking disables the edit (else it only becomes read-only).
    bool lockDisables;
    // Locking also ends click focus and gives up the focus.
    bool lockEndsFocus;
    // The autosize/autocalculate conflict is judged by which functions are
    // given (else by what both queries answer).
    bool conflictByPresence;
    // An automatic field without a value shows "autosize" or "autocalculate".
    bool namesAutomaticState;
  };

  // `validator` (kept, not owned) judges typed text; `inFocus` emits the
  // edit's signal; `onChange` and `onRemove` are the edit's slots for the
  // object's signals.
  NumberEditor(QLineEdit* edit, const QValidator* validator, Kind kind, std::function<void(bool, bool)> inFocus,
               std::function<void()> onChange, std::function<void(const Handle&)> onRemove);

  // Binds an object or an extensible group. Writes what the user typed for
  // the previous binding, ends it, checks the conflict (then unbinds and
  // throws vantora::Exception) and binds; an empty group leaves it locked.
  template <typename Target>
  void bind(const Target& target, FieldAccess<T> access) {
    const bool conflict = m_kind.conflictByPresence ? Field::conflictsByPresence(access)
                                                    : Field::conflictsByResults(access, m_field.binding());
    if (conflict) {
      unbind();
      m_field.refuseConflict(__FILE__, __LINE__);
    }
    // Unconfirmed typing belongs to the object it was typed for; the rebind would lose it.
    if (m_field.isBound() && hasPendingEdit(m_edit, m_text)) {
      commitEdit();
    }
    m_field.setFunctions(std::move(access));
    m_field.binding().bind(target);
    if (m_field.isBound()) {
      completeBind();
    } else {
      // An empty group binds nothing: what the user typed would go nowhere.
      setLocked(true);
    }
  }

  // Writes a pending edit, then ends the binding and locks; the text stays.
  void unbind();
  // Ends the binding without writing: the object or the group is gone.
  void endBinding();

  void enableClickFocus() { m_hasClickFocus = true; }
  bool locked() const { return m_locked; }
  void setLocked(bool locked);

  void onEditingFinished();
  // Unbinds when the bound group has gone, else shows the value.
  void onModelObjectChange();
  void focusIn(const QFocusEvent* event);
  void focusOut(const QFocusEvent* event);
  void refreshTextAndLabel();

 private:
  void completeBind();
  void commitEdit();
  void updateStyle();

  QLineEdit* m_edit;
  const QValidator* m_validator;
  Kind m_kind;
  std::function<void(bool, bool)> m_inFocus;
  Field m_field;
  bool m_hasClickFocus = false;
  bool m_focused = false;
  bool m_locked = false;
  // What the last refresh wrote; never a value's text at first, so that the
  // first refresh always writes.
  QString m_text = QStringLiteral("UNINITIALIZED");
};

extern template class NumberEditor<int>;
extern template class NumberEditor<unsigned>;
extern template class NumberEditor<double>;

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_NUMBEREDITOR_HPP
