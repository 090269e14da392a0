/*
 * Defines the constructors of the humidifiers, evaporative coolers and duct. Each hands its own
 * type and the model to StraightComponent and sets nothing further, so a new object starts as that
 * base leaves it.
 */
#include <roriruveru/model/hvac/AirEquipment.hpp>

namespace vantora::model {

HumidifierSteamElectric::HumidifierSteamElectric(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

HumidifierSteamGas::HumidifierSteamGas(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

EvaporativeCoolerDirectResearchSpecial::EvaporativeCoolerDirectResearchSpecial(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

EvaporativeCoolerIndirectResearchSpecial::EvaporativeCoolerIndirectResearchSpecial(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

Duct::Duct(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

}  // namespace vantora::model
