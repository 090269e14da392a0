/*
 * Joins a line edit for numbers from zero up to a NumberEditor, with the validator limiting what
 * may be typed. Binding, focus and finished edits all pass through to the editor, and its
 * callbacks return as the inFocus signal and the two model slots.
 */
#include "VTUnsignedEdit2.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QIntValidator>

namespace vantora {

VTUnsignedEdit2::VTUnsignedEdit2(QWidget* parent)
  : QLineEdit(parent),
    m_intValidator(std::make_unique<QIntValidator>()),
    m_editor(
        this, m_intValidator.get(), {"vantora.VTUnsignedEdit", false, true, true, true},
        [this](bool focused, bool hasData) { emit inFocus(focused, hasData); }, [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }) {
  setFixedWidth(90);
  setAcceptDrops(false);
  setEnabled(false);
  setEditorStyleSheet(this, numberEditStyleSheet());
  // The validator's range becomes 0 to 2147483647, its default top being the largest int, so it
  // rejects "-1" at the minus sign.
  m_intValidator->setBottom(0);
  // One connection for the edit's life; unbound it writes nothing.
  connect(this, &QLineEdit::editingFinished, this, &VTUnsignedEdit2::onEditingFinished);
}

VTUnsignedEdit2::~VTUnsignedEdit2() = default;

void VTUnsignedEdit2::bind(const model::ModelObject& modelObject, FieldAccess<unsigned> access) {
  m_editor.bind(modelObject, std::move(access));
}

void VTUnsignedEdit2::focusInEvent(QFocusEvent* event) {
  m_editor.focusIn(event);
  QLineEdit::focusInEvent(event);
}

void VTUnsignedEdit2::focusOutEvent(QFocusEvent* event) {
  m_editor.focusOut(event);
  QLineEdit::focusOutEvent(event);
}

}  // namespace vantora
