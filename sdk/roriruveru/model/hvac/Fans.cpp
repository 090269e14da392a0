/*
 * Constructs the fans; most only pass their object type to the base, while the system-model and
 * component-model fans also store starting values. Those two read a value through the getter and
 * hand it back to the setter, so the value is written into the field itself.
 */
#include <roriruveru/model/hvac/Fans.hpp>

namespace vantora::model {

FanConstantVolume::FanConstantVolume(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FanVariableVolume::FanVariableVolume(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FanOnOff::FanOnOff(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// The one fan here built on HVACComponent, not StraightComponent.
FanZoneExhaust::FanZoneExhaust(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

FanSystemModel::FanSystemModel(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  requireStartingValues(setDesignPressureRise(designPressureRise()));
}

// The engine needs the wheel and motor values; a new fan holds typical ones.
FanComponentModel::FanComponentModel(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // The chain stops at the first setter that refuses its value, and the combined false then fails
  // the construction.
  requireStartingValues(setFanWheelDiameter(fanWheelDiameter()) && setFanOutletArea(fanOutletArea())
                        && setMaximumFanStaticEfficiency(maximumFanStaticEfficiency())
                        && setEulerNumberatMaximumFanStaticEfficiency(eulerNumberatMaximumFanStaticEfficiency())
                        && setMaximumDimensionlessFanAirflow(maximumDimensionlessFanAirflow())
                        && setMotorMaximumSpeed(motorMaximumSpeed()));
}

}  // namespace vantora::model
