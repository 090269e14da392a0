/*
 * Joins a line edit for whole numbers to a NumberEditor, which carries out binding, writing and
 * locking. The widget passes Qt's events on to it and supplies callbacks for focus reports, object
 * changes and object removal.
 */
#include "VTIntegerEdit2.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QIntValidator>

namespace vantora {

VTIntegerEdit2::VTIntegerEdit2(QWidget* parent)
  : QLineEdit(parent),
    m_intValidator(std::make_unique<QIntValidator>()),
    m_editor(
        this, m_intValidator.get(), {"vantora.VTIntegerEdit", true, true, false, false},
        [this](bool focused, bool hasData) { emit inFocus(focused, hasData); }, [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }) {
  setFixedWidth(90);
  setAcceptDrops(false);
  // Nothing is bound yet, so the edit starts out refusing input.
  setEnabled(false);
  setEditorStyleSheet(this, numberEditStyleSheet());
  // One connection for the edit's life; unbound it writes nothing.
  connect(this, &QLineEdit::editingFinished, this, &VTIntegerEdit2::onEditingFinished);
}

// Defined here because the header only forward declares QIntValidator, and deleting it through the
// unique_ptr needs the full type.
VTIntegerEdit2::~VTIntegerEdit2() = default;

void VTIntegerEdit2::bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<int> access) {
  m_editor.bind(modelExtensibleGroup, std::move(access));
}

void VTIntegerEdit2::bind(const model::ModelObject& modelObject, FieldAccess<int> access) {
  m_editor.bind(modelObject, std::move(access));
}

void VTIntegerEdit2::focusInEvent(QFocusEvent* event) {
  // The editor handles the event before QLineEdit does; the base call must stay, since it does the
  // line edit's own focus work.
  m_editor.focusIn(event);
  QLineEdit::focusInEvent(event);
}

void VTIntegerEdit2::focusOutEvent(QFocusEvent* event) {
  m_editor.focusOut(event);
  QLineEdit::focusOutEvent(event);
}

}  // namespace vantora
