/*
 * Joins a line edit to a NumberEditor that holds the binding. Binds, focus events and finished
 * edits are forwarded to the editor, which reports back through three callbacks: one emits
 * inFocus, the others run the object change and removal slots.
 */
#include "VTDoubleEdit2.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QDoubleValidator>

namespace vantora {

// The editor keeps a raw pointer to the validator, so the validator must be declared before it, to
// be built first and destroyed last.
VTDoubleEdit2::VTDoubleEdit2(QWidget* parent)
  : QLineEdit(parent),
    m_doubleValidator(std::make_unique<QDoubleValidator>()),
    m_editor(
        this, m_doubleValidator.get(), {"vantora.VTDoubleEdit", false, false, false, false},
        [this](bool focused, bool hasData) { emit inFocus(focused, hasData); }, [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }) {
  setFixedWidth(90);
  setAcceptDrops(false);
  setEnabled(false);
  setEditorStyleSheet(this, numberEditStyleSheet());
  // The C locale makes the validator expect a dot, as in "2.5", whatever the system's locale.
  m_doubleValidator->setLocale(QLocale::c());
  // One connection for the edit's life; unbound it writes nothing.
  connect(this, &QLineEdit::editingFinished, this, &VTDoubleEdit2::onEditingFinished);
}

VTDoubleEdit2::~VTDoubleEdit2() = default;

void VTDoubleEdit2::bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<double> access) {
  m_editor.bind(modelExtensibleGroup, std::move(access));
}

void VTDoubleEdit2::bind(const model::ModelObject& modelObject, FieldAccess<double> access) {
  m_editor.bind(modelObject, std::move(access));
}

void VTDoubleEdit2::focusInEvent(QFocusEvent* event) {
  m_editor.focusIn(event);
  QLineEdit::focusInEvent(event);
}

void VTDoubleEdit2::focusOutEvent(QFocusEvent* event) {
  m_editor.focusOut(event);
  QLineEdit::focusOutEvent(event);
}

}  // namespace vantora
