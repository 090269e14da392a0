/*
 * Builds the line edit and passes its events to the NumberEditor it owns: finished edits, focus
 * changes, and the model object's change and removal all go there, and focus comes back out as
 * inFocus.
 */
#include "VTNumberEdit.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>

namespace vantora {

// The editor is given the validator as a bare pointer, so m_validator must stay declared before
// m_editor.
template <typename T>
VTNumberEdit<T>::VTNumberEdit(QWidget* parent, std::unique_ptr<QValidator> validator, Kind kind)
  : VTNumberEditSignals(parent),
    m_validator(std::move(validator)),
    m_editor(
        this, m_validator.get(), kind, [this](bool focused, bool hasData) { emit inFocus(focused, hasData); },
        [this] { m_editor.onModelObjectChange(); }, [this](const Handle& /*handle*/) { m_editor.endBinding(); }) {
  setFixedWidth(90);
  setAcceptDrops(false);
  setEnabled(false);
  setEditorStyleSheet(this, numberEditStyleSheet());
  // One connection for the edit's life; unbound it writes nothing.
  connect(this, &QLineEdit::editingFinished, this, [this] { m_editor.onEditingFinished(); });
}

template <typename T>
void VTNumberEdit<T>::focusInEvent(QFocusEvent* event) {
  m_editor.focusIn(event);
  QLineEdit::focusInEvent(event);
}

template <typename T>
void VTNumberEdit<T>::focusOutEvent(QFocusEvent* event) {
  m_editor.focusOut(event);
  QLineEdit::focusOutEvent(event);
}

// The member bodies are visible only here, so another number type needs its own line here.
template class VTNumberEdit<int>;
template class VTNumberEdit<unsigned>;
template class VTNumberEdit<double>;

}  // namespace vantora
