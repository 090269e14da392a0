/*
 * Links a sizing record to its air loop through one stored handle, written at construction in the
 * loop's own model and looked up again whenever the loop is asked for.
 */
#include <roriruveru/model/hvac/SizingSystem.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idd/VT_Sizing_System_FieldEnums.hpp>

namespace vantora::model {

SizingSystem::SizingSystem(const AirLoopHVAC& airLoop) : ModelObject(iddObjectType(), airLoop.model()) {
  setPointer(VT_Sizing_SystemFields::AirLoopName, airLoop.handle());
}

std::optional<AirLoopHVAC> SizingSystem::airLoopHVAC() const {
  return getModelObjectTarget<AirLoopHVAC>(VT_Sizing_SystemFields::AirLoopName);
}

}  // namespace vantora::model
