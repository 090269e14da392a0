/*
 * Constructs the unitary system and leaves its parts to the shared makeMissingParts helper.
 */
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>

namespace vantora::model {

AirLoopHVACUnitarySystem::AirLoopHVACUnitarySystem(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

}  // namespace vantora::model
