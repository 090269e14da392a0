/*
 * Two buttons that leave reading and writing to a BoolField and differ in how a click reaches it.
 * VTSwitch2 listens to clicked, which only the user's action emits, from construction on.
 * VTGreyCheckBox2 listens to toggled, which a refresh from the model emits too, and connects when
 * it is bound. In both, bind attaches the field first and then shows the model's value, and
 * removal of the object ends in unbind.
 */
#include "VTSwitch2.hpp"

#include <QStyle>

namespace vantora {

VTSwitch2::VTSwitch2(QWidget* parent)
  : QPushButton(parent),
    m_field(
        "vantora.VTSwitch", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { onModelObjectChange(); }) {
  setAcceptDrops(false);
  setFlat(true);
  setFixedSize(63, 21);
  setObjectName(QStringLiteral("OnOffSliderButton"));
  setCheckable(true);
  // One connection for the button's life; unbound a click writes nothing.
  connect(this, &QPushButton::clicked, this, &VTSwitch2::onClicked);
}

void VTSwitch2::makeTrueFalse() {
  setObjectName(QStringLiteral("TrueFalseSliderButton"));
  // Rules keyed on the object name apply only after a new polish.
  style()->unpolish(this);
  style()->polish(this);
}

void VTSwitch2::bind(const model::ModelObject& modelObject, FieldAccess<bool> access) {
  m_field.bind(modelObject, std::move(access));
  onModelObjectChange();
}

void VTSwitch2::unbind() {
  m_field.release();
}

void VTSwitch2::onClicked(bool checked) {
  m_field.write(checked);
}

void VTSwitch2::onModelObjectChange() {
  const std::optional<bool> value = m_field.value();
  // A field without a value leaves the button as it was. setChecked emits toggled but not clicked,
  // so the blocker only spares outside listeners; onClicked would not run anyway.
  if (value && *value != isChecked()) {
    const QSignalBlocker blocker(this);
    setChecked(*value);
  }
}

void VTSwitch2::onModelObjectRemove(const Handle& /*handle*/) {
  unbind();
}

VTGreyCheckBox2::VTGreyCheckBox2(QWidget* parent)
  : QPushButton(parent),
    m_field(
        "vantora.VTGreyCheckBox", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { onModelObjectChange(); }) {
  setObjectName(QStringLiteral("StandardGrayButton"));
  setAcceptDrops(false);
  setCheckable(true);
  setEnabled(false);
}

void VTGreyCheckBox2::bind(const model::ModelObject& modelObject, FieldAccess<bool> access) {
  m_field.bind(modelObject, std::move(access));
  setEnabled(true);
  // The connection outlives unbind, so a second bind would add another one, and each toggle would
  // then write twice; UniqueConnection prevents that.
  connect(this, &QPushButton::toggled, this, &VTGreyCheckBox2::onToggled, Qt::UniqueConnection);
  onModelObjectChange();
}

void VTGreyCheckBox2::unbind() {
  if (!m_field.isBound()) {
    return;
  }
  m_field.release();
  setEnabled(false);
}

void VTGreyCheckBox2::onToggled(bool checked) {
  m_field.write(checked);
}

void VTGreyCheckBox2::onModelObjectChange() {
  // Not blocked: the toggle that follows finds the model's value and writes nothing.
  if (const std::optional<bool> value = m_field.value()) {
    setChecked(*value);
  }
}

void VTGreyCheckBox2::onModelObjectRemove(const Handle& /*handle*/) {
  unbind();
}

}  // namespace vantora
