/*
 * Constructs the three unitary systems in two steps: the base creates the object under the class's
 * own IDD type, then makeMissingParts works on that object, so it must stay in the body.
 */
#include <roriruveru/model/hvac/UnitaryHVAC.hpp>

namespace vantora::model {

AirLoopHVACUnitaryCoolOnly::AirLoopHVACUnitaryCoolOnly(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed::AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass::AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

}  // namespace vantora::model
