/*
 * Constructs the zone units in two ways. Units whose class declares parts call
 * detail::makeMissingParts once the base has created the object; units without parts pass their
 * IDD type to the base and do nothing more. No constructor here puts the unit in a thermal zone,
 * so a new unit serves none until addToThermalZone is called.
 */
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

namespace vantora::model {

ZoneHVACBaseboardConvectiveWater::ZoneHVACBaseboardConvectiveWater(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  // Runs in the body because it works on the object itself, which the base constructor has to
  // create first.
  detail::makeMissingParts(*this);
}

ZoneHVACBaseboardRadiantConvectiveWater::ZoneHVACBaseboardRadiantConvectiveWater(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACCoolingPanelRadiantConvectiveWater::ZoneHVACCoolingPanelRadiantConvectiveWater(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACFourPipeFanCoil::ZoneHVACFourPipeFanCoil(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACLowTempRadiantConstFlow::ZoneHVACLowTempRadiantConstFlow(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

// Both coils of this class are declared optional, unlike those of the constant-flow unit above.
ZoneHVACLowTempRadiantVarFlow::ZoneHVACLowTempRadiantVarFlow(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACPackagedTerminalAirConditioner::ZoneHVACPackagedTerminalAirConditioner(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACPackagedTerminalHeatPump::ZoneHVACPackagedTerminalHeatPump(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACUnitHeater::ZoneHVACUnitHeater(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

// The fan is a required part here, while both coils are optional.
ZoneHVACUnitVentilator::ZoneHVACUnitVentilator(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

ZoneHVACWaterToAirHeatPump::ZoneHVACWaterToAirHeatPump(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

// From here to the dehumidifier the units declare no parts, so there is no call to make any. A
// part declared on one of them later would need that call added to its constructor.
ZoneHVACBaseboardConvectiveElectric::ZoneHVACBaseboardConvectiveElectric(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

ZoneHVACBaseboardRadiantConvectiveElectric::ZoneHVACBaseboardRadiantConvectiveElectric(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

ZoneHVACLowTemperatureRadiantElectric::ZoneHVACLowTemperatureRadiantElectric(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

ZoneHVACHighTemperatureRadiant::ZoneHVACHighTemperatureRadiant(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

ZoneHVACIdealLoadsAirSystem::ZoneHVACIdealLoadsAirSystem(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

ZoneHVACDehumidifierDX::ZoneHVACDehumidifierDX(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {}

// Has parts again: a heat exchanger and two fans are required, the controller is optional.
ZoneHVACEnergyRecoveryVentilator::ZoneHVACEnergyRecoveryVentilator(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

// The base is HVACComponent because the controller is a part of a ventilator, not equipment that a
// zone lists.
ZoneHVACEnergyRecoveryVentilatorController::ZoneHVACEnergyRecoveryVentilatorController(const Model& model)
  : HVACComponent(iddObjectType(), model) {}

}  // namespace vantora::model
