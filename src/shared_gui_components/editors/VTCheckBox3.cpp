/*
 * Ties check boxes to a bool of a model object through m_field: a toggle writes the value, and a
 * change in the model sets the box. The boxes start disabled; bind enables them and connects the
 * toggle, while unbind, also called when the object is removed, disables them again. Their style
 * follows the locked, focused and defaulted states, so updateStyle has to run after a change of
 * these. VTSelectAllCheckBox has no binding and just mirrors a grid's row selection.
 */
#include "VTCheckBox3.hpp"

#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QTimer>

namespace vantora {

VTCheckBox3::VTCheckBox3(QWidget* parent)
  : QCheckBox(parent),
    m_field(
        "vantora.VTCheckBox", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { onModelObjectChange(); }) {
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setEnabled(false);
  setEditorStyleSheet(this, checkBoxStyleSheet());
}

void VTCheckBox3::bind(const model::ModelObject& modelObject, FieldAccess<bool> access) {
  m_field.bind(modelObject, std::move(access));
  completeBind();
}

void VTCheckBox3::completeBind() {
  setEnabled(true);
  // unbind leaves this connection in place, so a second bind would add another without
  // UniqueConnection, and each toggle would then write twice.
  connect(this, &QCheckBox::toggled, this, &VTCheckBox3::onToggled, Qt::UniqueConnection);
  // Not blocked: the toggle that follows finds the model's value and writes nothing.
  if (const std::optional<bool> value = m_field.value()) {
    setChecked(*value);
  }
  // Runs on the next turn of the event loop, and not at all if the box is destroyed before.
  QTimer::singleShot(0, this, &VTCheckBox3::updateStyle);
}

void VTCheckBox3::unbind() {
  if (!m_field.isBound()) {
    return;
  }
  m_field.release();
  setEnabled(false);
  updateStyle();
}

void VTCheckBox3::enableClickFocus() {
  m_hasClickFocus = true;
  setFocusPolicy(Qt::ClickFocus);
}

void VTCheckBox3::setLocked(bool locked) {
  if (locked == m_locked) {
    return;
  }
  m_locked = locked;
  setEnabled(!locked);
  updateStyle();
}

void VTCheckBox3::onToggled(bool checked) {
  // Sent before the write, so listeners hear of the toggle while the model still holds the old
  // value.
  emit inFocus(m_focused, true);
  m_field.write(checked);
}

void VTCheckBox3::onModelObjectChange() {
  const std::optional<bool> value = m_field.value();
  // Without a value the box keeps its state. The blocked signal keeps onToggled from running, so
  // following the model neither writes back nor emits inFocus.
  if (value && *value != isChecked()) {
    const QSignalBlocker blocker(this);
    setChecked(*value);
    updateStyle();
  }
}

void VTCheckBox3::onModelObjectRemove(const Handle& /*handle*/) {
  unbind();
}

void VTCheckBox3::updateStyle() {
  setStyleProperty(this, styleBits({m_locked, m_focused, m_field.isDefaulted()}));
}

void VTCheckBox3::focusInEvent(QFocusEvent* event) {
  // The focus state changes only if isClickFocusChange agrees, which is given the flag set by
  // enableClickFocus.
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, true);
  }
  QWidget::focusInEvent(event);
}

void VTCheckBox3::focusOutEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
  }
  QWidget::focusOutEvent(event);
}

VTCheckBox2::VTCheckBox2(QWidget* parent)
  : QPushButton(parent),
    m_field(
        "vantora.VTCheckBox", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { onModelObjectChange(); }) {
  setAcceptDrops(false);
  setCheckable(true);
  setFocusPolicy(Qt::NoFocus);
  setEnabled(false);
  setEditorStyleSheet(this, pushCheckBoxStyleSheet());
}

void VTCheckBox2::bind(const model::ModelObject& modelObject, FieldAccess<bool> access) {
  m_field.bind(modelObject, std::move(access));
  setEnabled(true);
  connect(this, &QPushButton::toggled, this, &VTCheckBox2::onToggled, Qt::UniqueConnection);
  onModelObjectChange();
  updateStyle();
}

void VTCheckBox2::unbind() {
  if (!m_field.isBound()) {
    return;
  }
  m_field.release();
  setEnabled(false);
  updateStyle();
}

void VTCheckBox2::onToggled(bool checked) {
  m_field.write(checked);
}

void VTCheckBox2::onModelObjectChange() {
  if (const std::optional<bool> value = m_field.value()) {
    // Not blocked, unlike in VTCheckBox3: when the state changes, toggled is emitted and onToggled
    // passes the value just read to m_field.write.
    setChecked(*value);
  }
}

void VTCheckBox2::onModelObjectRemove(const Handle& /*handle*/) {
  unbind();
}

void VTCheckBox2::updateStyle() {
  setStyleProperty(this, styleBits({m_locked, m_focused, m_field.isDefaulted()}));
}

void VTCheckBox2::focusInEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, true);
  }
  QWidget::focusInEvent(event);
}

void VTCheckBox2::focusOutEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
  }
  QWidget::focusOutEvent(event);
}

VTSelectAllCheckBox::VTSelectAllCheckBox(QWidget* parent) : QCheckBox(parent) {
  setTristate(true);
}

void VTSelectAllCheckBox::onGridRowSelectionChanged(int numSelected, int numSelectable) {
  // Blocked so that showing the grid's selection is not taken for a click that selects or clears
  // the rows.
  const QSignalBlocker blocker(this);
  // Zero is tested first, so an empty grid, 0 of 0, shows unchecked and not checked. 5 of 5 shows
  // checked, and 3 of 5 partially checked.
  if (numSelected == 0) {
    setCheckState(Qt::Unchecked);
  } else if (numSelected == numSelectable) {
    setCheckState(Qt::Checked);
  } else {
    setCheckState(Qt::PartiallyChecked);
  }
}

}  // namespace vantora
