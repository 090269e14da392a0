/*
 * Builds the water coils and keeps each one's controller in step with its plant connection. The
 * controller is not held in a member: it is looked up among the coil's children each time, so the
 * public getters and settleWaterCoilController see the same state.
 */
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

namespace vantora::model {

namespace {

  std::optional<ControllerWaterCoil> controllerOf(const ModelObject& coil) {
    // Returns on the first pass, so the first controller child wins and a coil without one gives
    // empty.
    for (const auto& child : detail::childrenOf(*coil.getImpl(), ControllerWaterCoil::iddObjectType())) {
      return IdfObject::optionalCastImpl<ControllerWaterCoil>(child);
    }
    return std::nullopt;
  }

}  // namespace

CoilHeatingWater::CoilHeatingWater(const Model& model) : WaterToAirComponent(iddObjectType(), model) {}

std::optional<ControllerWaterCoil> CoilHeatingWater::controllerWaterCoil() const {
  return controllerOf(*this);
}

CoilCoolingWater::CoilCoolingWater(const Model& model) : WaterToAirComponent(iddObjectType(), model) {}

std::optional<ControllerWaterCoil> CoilCoolingWater::controllerWaterCoil() const {
  return controllerOf(*this);
}

namespace detail {

  // Can be called repeatedly: a coil on a plant loop that already has a controller keeps it,
  // settings included. Other object types, and coils no longer in a workspace, are left alone.
  void settleWaterCoilController(const ImplPtr& coil) {
    const auto type = coil->iddObjectType();
    const bool heating = type == IddObjectType::VT_Coil_Heating_Water;
    if ((!heating && type != IddObjectType::VT_Coil_Cooling_Water) || !coil->workspace()) {
      return;
    }
    const auto component = IdfObject::optionalCastImpl<WaterToAirComponent>(coil);
    auto controller = controllerOf(*component);
    if (component->plantLoop()) {
      if (!controller) {
        // The local is only a handle; the controller stays in the model as the coil's child after
        // it goes out of scope.
        ControllerWaterCoil made(*component);
        // More hot water raises the air temperature; more chilled water lowers it.
        made.setAction(heating ? "Normal" : "Reverse");
      }
    } else if (controller) {
      controller->remove();
    }
  }

}  // namespace detail

}  // namespace vantora::model
