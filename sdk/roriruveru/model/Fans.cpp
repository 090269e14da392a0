/*
 * Constructs the fan types. The zone exhaust fan derives from HVACComponent directly, so code that
 * casts to StraightComponent, such as Loop::clone, passes it by.
 */
#include <roriruveru/model/Fans.hpp>

namespace vantora::model {

FanConstantVolume::FanConstantVolume(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FanVariableVolume::FanVariableVolume(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FanOnOff::FanOnOff(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

FanZoneExhaust::FanZoneExhaust(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

}  // namespace vantora::model
