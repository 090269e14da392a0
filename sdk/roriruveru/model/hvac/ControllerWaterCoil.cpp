#include <roriruveru/model/ControllerWaterCoil.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/WaterToAirComponent.hpp>
#include <roriruveru/utilities/idd/VT_Controller_WaterCoil_FieldEnums.hpp>

namespace vantora::model {

ControllerWaterCoil::ControllerWaterCoil(const WaterToAirComponent& coil) : ModelObject(iddObjectType(), coil.model()) {
  setPointer(VT_Controller_WaterCoilFields::WaterCoilName, coil.handle());
}

std::optional<WaterToAirComponent> ControllerWaterCoil::waterCoil() const {
  return getModelObjectTarget<WaterToAirComponent>(VT_Controller_WaterCoilFields::WaterCoilName);
}

}  // namespace vantora::model
