/*
 * Runs the shared behaviour of the number edits between a QLineEdit and a bound field. Model
 * changes arrive in onModelObjectChange and are shown by refreshTextAndLabel, while finished
 * typing goes through commitEdit to the field. Both directions meet in m_text, the text last
 * shown, which tells typing apart from a value already displayed. Locking, focus and field state
 * end in updateStyle.
 */
#include "NumberEditor.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QLineEdit>

namespace vantora {

template <typename T>
NumberEditor<T>::NumberEditor(QLineEdit* edit, const QValidator* validator, Kind kind,
                              std::function<void(bool, bool)> inFocus, std::function<void()> onChange,
                              std::function<void(const Handle&)> onRemove)
  : m_edit(edit),
    m_validator(validator),
    m_kind(kind),
    m_inFocus(std::move(inFocus)),
    m_field(kind.channel, std::move(onChange), std::move(onRemove), [this] { refreshTextAndLabel(); }) {}

template <typename T>
void NumberEditor<T>::completeBind() {
  m_edit->setEnabled(true);
  if (m_locked) {
    setLocked(false);
  }
  refreshTextAndLabel();
  // The new object may be defaulted or automatic where the old one was not.
  updateStyle();
}

template <typename T>
void NumberEditor<T>::unbind() {
  if (m_field.isBound() && hasPendingEdit(m_edit, m_text)) {
    // Has to come before endBinding, which releases the field the text is written to.
    commitEdit();
  }
  endBinding();
}

template <typename T>
void NumberEditor<T>::endBinding() {
  if (!m_field.isBound()) {
    return;
  }
  m_field.release();
  setLocked(true);
}

template <typename T>
void NumberEditor<T>::setLocked(bool locked) {
  if (locked == m_locked) {
    return;
  }
  m_locked = locked;
  if (m_kind.lockDisables) {
    m_edit->setEnabled(!locked);
  } else {
    m_edit->setReadOnly(locked);
  }
  if (locked && m_kind.lockEndsFocus) {
    // Cleared before clearFocus, so the focus-out it causes is not taken for a click focus change;
    // the signal is therefore sent by hand below. Click focus stays off until enableClickFocus is
    // called again.
    m_hasClickFocus = false;
    if (m_focused) {
      m_focused = false;
      m_edit->clearFocus();
      updateStyle();
      m_inFocus(false, false);
    }
  }
  updateStyle();
}

template <typename T>
void NumberEditor<T>::onEditingFinished() {
  m_inFocus(m_focused, !m_edit->text().isEmpty());
  commitEdit();
}

template <typename T>
void NumberEditor<T>::commitEdit() {
  const QString text = m_edit->text();
  // Finishing an edit without changing the text writes nothing to the model.
  if (text == m_text) {
    return;
  }
  m_edit->setModified(false);
  m_field.finishEdit(text, *m_validator);
}

template <typename T>
void NumberEditor<T>::onModelObjectChange() {
  if (m_field.binding().isGroupGone()) {
    // Typed text is not written here, since the group it was meant for no longer exists.
    endBinding();
  } else {
    refreshTextAndLabel();
  }
}

template <typename T>
void NumberEditor<T>::refreshTextAndLabel() {
  if (!m_field.isBound()) {
    return;
  }
  if (showFieldText(m_edit, m_text, m_field.valueText(m_kind.namesAutomaticState))) {
    const QSignalBlocker blocker(m_edit);
    updateStyle();
  }
}

template <typename T>
void NumberEditor<T>::updateStyle() {
  // The order is the one numberEditStyleSheet reads: an unlocked, focused, automatic field gives
  // "0110", grey text on the focus yellow.
  setStyleProperty(m_edit, styleBits({m_locked, m_focused, m_field.isAuto(), m_field.isDefaulted()}));
}

template <typename T>
void NumberEditor<T>::focusIn(const QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = true;
    updateStyle();
    m_inFocus(true, !m_edit->text().isEmpty());
  }
}

template <typename T>
void NumberEditor<T>::focusOut(const QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    m_inFocus(false, false);
  }
}

// The member definitions are in this source file, so another number type needs a line here and its
// extern declaration in the header.
template class NumberEditor<int>;
template class NumberEditor<unsigned>;
template class NumberEditor<double>;

}  // namespace vantora
