/*
 * Builds a scrolling column of check boxes under one bold title per object and turns each toggle
 * into a change in the model. The view reads the model's actuators or sensors a single time, and
 * each row uses its matches() on that list to choose its starting tick. On a toggle the row reads
 * the model afresh, since the first list may be out of date by then, and adds or removes what
 * matches() accepts. Rows keep their own names and model object, so they need nothing from the
 * view afterwards.
 */
#include "EMSPaneView.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ParentObject.hpp>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace vantora {

namespace {

  // The section title: the object's name, or its type's name when it has none.
  QString sectionTitle(const model::ModelObject& object) {
    const std::string name = object.nameString();
    return toQString(name.empty() ? object.iddObjectType().valueName() : name);
  }

  // A row's check box, ticked as `checked` before it reports anything.
  template <class Row>
  void addCheckBox(Row* row, const QString& text, bool checked) {
    row->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft);
    auto* checkBox = new QCheckBox(text);
    // Comes before the connect: the other way round, the starting tick would call onToggled from
    // inside the row's constructor.
    checkBox->setChecked(checked);
    layout->addWidget(checkBox);
    // The row is the connection's context as well as the captured pointer, so the connection ends
    // when the row is destroyed.
    QObject::connect(checkBox, &QCheckBox::toggled, row, [row](bool on) { row->onToggled(on); });
  }

  // A row whose object has left the model acts on nothing.
  bool isGone(const model::ModelObject& object) {
    // A row can outlast its object because the page does not follow the model; a null handle is
    // the sign of that.
    return object.handle().isNull();
  }

}  // namespace

// Nests from the inside out: m_layout belongs to the column, the column to the scroll area, and
// the scroll area to this widget, so Qt's parent ownership frees them with the view.
EMSInspectorView::EMSInspectorView(QWidget* parent, Type type)
  : QWidget(parent), m_layout(new QVBoxLayout()), m_type(type), m_scrollArea(new QScrollArea()) {
  setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(10);
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setAlignment(Qt::AlignTop);

  auto* column = new QWidget();
  column->setObjectName(QStringLiteral("ScrollWidget"));
  // The selector names the column, so the transparent background does not cascade to the labels
  // and check boxes inside it.
  column->setStyleSheet(QStringLiteral("QWidget#ScrollWidget { background: transparent; }"));
  column->setLayout(m_layout);

  m_scrollArea->setFrameStyle(0);
  // The column must have its layout before it is handed over, or Qt would not show it.
  m_scrollArea->setWidget(column);
  // Lets the column grow as layoutModelObject adds rows after construction.
  m_scrollArea->setWidgetResizable(true);
  m_scrollArea->setBackgroundRole(QPalette::NoRole);

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->addWidget(m_scrollArea);
}

// Appends without clearing, so a second call would list the rows twice. An object with two
// children gets three titles, even where a section has no rows.
void EMSInspectorView::layoutModelObject(model::ModelObject& modelObject) {
  std::vector<model::ModelObject> objects{modelObject};
  if (const auto parent = modelObject.optionalCast<model::ParentObject>()) {
    const auto children = parent->children();
    objects.insert(objects.end(), children.begin(), children.end());
  }

  const model::Model model = modelObject.model();
  // The model's list is read outside the loop and passed by reference; rows use it in their
  // constructors and do not keep it.
  if (m_type == Actuator) {
    const auto actuators = model.getModelObjects<model::EnergyManagementSystemActuator>();
    for (const auto& object : objects) {
      m_layout->addWidget(new EMSInspectorHeader(sectionTitle(object) + QStringLiteral(" Actuators")));
      for (const auto& names : object.emsActuatorNames()) {
        m_layout->addWidget(new EMSInspectorActuator(names, object, actuators));
      }
    }
  } else if (m_type == Sensor) {
    const auto sensors = model.getModelObjects<model::EnergyManagementSystemSensor>();
    for (const auto& object : objects) {
      m_layout->addWidget(new EMSInspectorHeader(sectionTitle(object) + QStringLiteral(" Sensors")));
      for (const auto& name : object.outputVariableNames()) {
        m_layout->addWidget(new EMSInspectorSensor(name, object, sensors));
      }
    }
  }
}

EMSInspectorHeader::EMSInspectorHeader(const QString& text) {
  setContentsMargins(0, 0, 0, 0);
  setObjectName(QStringLiteral("IGHeader"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("IGHeader"));
  label->setStyleSheet(QStringLiteral("font : bold"));
  layout->addWidget(label);
}

EMSInspectorActuator::EMSInspectorActuator(const model::EMSActuatorNames& names, const model::ModelObject& modelObject,
                                           const std::vector<model::EnergyManagementSystemActuator>& modelActuators)
  : m_names(names), m_modelObject(modelObject) {
  // matches() reads m_names and m_modelObject, which the initializer list has already set.
  const bool exists = std::any_of(modelActuators.begin(), modelActuators.end(),
                                  [this](const auto& actuator) { return matches(actuator); });
  addCheckBox(this, toQString(m_names.controlTypeName()), exists);
}

// Serves both the starting tick and onToggled, so the box and the model agree on what counts as
// this row's actuator.
bool EMSInspectorActuator::matches(const model::EnergyManagementSystemActuator& actuator) const {
  return actuator.actuatedComponentControlType() == m_names.controlTypeName()
         && actuator.actuatedComponentType() == m_names.componentTypeName()
         && actuator.actuatedComponent() == m_modelObject;
}

void EMSInspectorActuator::onToggled(bool checked) {
  if (isGone(m_modelObject)) {
    return;
  }
  const auto actuators = m_modelObject.model().getModelObjects<model::EnergyManagementSystemActuator>();
  if (checked) {
    // Another part of the program may have made the actuator since the page was built; the check
    // prevents a duplicate.
    if (std::none_of(actuators.begin(), actuators.end(), [this](const auto& actuator) { return matches(actuator); })) {
      model::EnergyManagementSystemActuator(m_modelObject, m_names.componentTypeName(), m_names.controlTypeName());
    }
    return;
  }
  // Goes on after the first hit: if two actuators match, both are removed, or the next page would
  // show the box ticked again. The loop runs over a separate vector, so removing does not disturb
  // it.
  for (auto actuator : actuators) {
    if (matches(actuator)) {
      actuator.remove();
    }
  }
}

EMSInspectorSensor::EMSInspectorSensor(const std::string& outputVariableName, const model::ModelObject& modelObject,
                                       const std::vector<model::EnergyManagementSystemSensor>& modelSensors)
  : m_outputVariableName(outputVariableName), m_modelObject(modelObject) {
  const bool exists =
    std::any_of(modelSensors.begin(), modelSensors.end(), [this](const auto& sensor) { return matches(sensor); });
  addCheckBox(this, toQString(m_outputVariableName), exists);
}

bool EMSInspectorSensor::matches(const model::EnergyManagementSystemSensor& sensor) const {
  // The sensor refers to its object by the handle's text, so this must be the same form onToggled
  // writes with setKeyName.
  return sensor.keyName() == toString(m_modelObject.handle())
         && sensor.outputVariableOrMeterName() == m_outputVariableName;
}

void EMSInspectorSensor::onToggled(bool checked) {
  if (isGone(m_modelObject)) {
    return;
  }
  const model::Model model = m_modelObject.model();
  const auto sensors = model.getModelObjects<model::EnergyManagementSystemSensor>();
  if (checked) {
    if (std::none_of(sensors.begin(), sensors.end(), [this](const auto& sensor) { return matches(sensor); })) {
      model::EnergyManagementSystemSensor sensor(model, m_outputVariableName);
      // Without the key, matches() would not recognise the new sensor: unchecking would leave it
      // in the model.
      sensor.setKeyName(toString(m_modelObject.handle()));
    }
    return;
  }
  for (auto sensor : sensors) {
    if (matches(sensor)) {
      sensor.remove();
    }
  }
}

}  // namespace vantora
