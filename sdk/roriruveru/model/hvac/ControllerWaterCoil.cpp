/*
 * Ties a controller to its water coil by storing the coil's handle, and reads the coil back
 * through that same field.
 */
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/idd/VT_Controller_WaterCoil_FieldEnums.hpp>

namespace vantora::model {

// Taking the model from the coil keeps both in one model, which the handle needs to resolve.
ControllerWaterCoil::ControllerWaterCoil(const WaterToAirComponent& coil) : ModelObject(iddObjectType(), coil.model()) {
  setPointer(VT_Controller_WaterCoilFields::WaterCoilName, coil.handle());
}

std::optional<WaterToAirComponent> ControllerWaterCoil::waterCoil() const {
  return getModelObjectTarget<WaterToAirComponent>(VT_Controller_WaterCoilFields::WaterCoilName);
}

}  // namespace vantora::model
