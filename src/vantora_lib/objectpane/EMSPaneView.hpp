#ifndef VANTORA_LIB_OBJECTPANE_EMSPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_EMSPANEVIEW_HPP

// A page of the component inspector that lists, for an object and each of
// its direct children, the energy management actuators it offers or the
// output variables it reports, each with a check box. Checking a box makes
// the matching EMS actuator or sensor, unchecking removes it. The rows do not
// follow the model: the inspector builds a new page for every selection.

#include <roriruveru/model/simulation/EMSActuatorNames.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <QWidget>

#include <string>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace vantora {

namespace model {
  class EnergyManagementSystemActuator;
  class EnergyManagementSystemSensor;
}  // namespace model

class EMSInspectorView : public QWidget
{
  Q_OBJECT

 public:
  enum Type
  {
    Sensor = 0,
    Actuator = 1
  };

  explicit EMSInspectorView(QWidget* parent = nullptr, Type type = Actuator);
  ~EMSInspectorView() override = default;

  // Fills the page; its owner calls it once.
  void layoutModelObject(model::ModelObject& modelObject);

 private:
  QVBoxLayout* m_layout;
  Type m_type;
  QScrollArea* m_scrollArea;
};

// The bold title of one object's section.
class EMSInspectorHeader : public QWidget
{
 public:
  explicit EMSInspectorHeader(const QString& text);
};

// One actuator an object offers. `modelActuators` are the model's actuators
// when the page is built, read once for the whole page.
class EMSInspectorActuator : public QWidget
{
 public:
  EMSInspectorActuator(const model::EMSActuatorNames& names, const model::ModelObject& modelObject,
                       const std::vector<model::EnergyManagementSystemActuator>& modelActuators);

  void onToggled(bool checked);

 private:
  // The actuator overrides this row's control of this row's object: the
  // names alone would take other objects' actuators for this one's.
  bool matches(const model::EnergyManagementSystemActuator& actuator) const;

  model::EMSActuatorNames m_names;
  model::ModelObject m_modelObject;
};

// One output variable an object reports. `modelSensors` are the model's
// sensors when the page is built, read once for the whole page.
class EMSInspectorSensor : public QWidget
{
 public:
  EMSInspectorSensor(const std::string& outputVariableName, const model::ModelObject& modelObject,
                     const std::vector<model::EnergyManagementSystemSensor>& modelSensors);

  void onToggled(bool checked);

 private:
  // The sensor reads this row's variable keyed by this row's object.
  bool matches(const model::EnergyManagementSystemSensor& sensor) const;

  std::string m_outputVariableName;
  model::ModelObject m_modelObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_EMSPANEVIEW_HPP
