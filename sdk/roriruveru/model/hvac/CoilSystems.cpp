/*
 * Builds the two assisted cooling coil systems complete with their parts, and the heat exchanger
 * as a plain object with none to fill in.
 */
#include <roriruveru/model/hvac/CoilSystems.hpp>

namespace vantora::model {

CoilSystemCoolingWaterHeatExchangerAssisted::CoilSystemCoolingWaterHeatExchangerAssisted(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  // Runs in the body because the system must already exist in the model before parts can be
  // attached to it.
  detail::makeMissingParts(*this);
}

CoilSystemCoolingDXHeatExchangerAssisted::CoilSystemCoolingDXHeatExchangerAssisted(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

HeatExchangerAirToAirSensibleAndLatent::HeatExchangerAirToAirSensibleAndLatent(const Model& model)
  : AirToAirComponent(iddObjectType(), model) {}

}  // namespace vantora::model
