/*
 * Runs one set of checks over a table of unit and part pairs: a part is known to its unit and
 * leaves the model with it, a copied unit has a part of its own, and a replaced part is removed. A
 * table row hides the concrete unit type behind lambdas, so the fixture can make the unit, fill
 * the slot if it starts empty and hand both to the test. The plain tests after the table cover
 * what a row cannot express: the kinds of parts constructors make, resets, loop connections and
 * the controller of a water coil. Tests build their own models, so no state passes between them.
 */
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/UnitaryHVAC.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;
using PartGetter = std::function<std::optional<HVACComponent>(const ModelObject&)>;
using PartSetter = std::function<bool(ModelObject&, const HVACComponent&)>;

// One part slot of one unit type: how to make the unit, how to read the part,
// and, for an optional slot, how to fill it.
struct PartCase
{
  // Built by the macros from the unit and getter names, for example "WaterHeaterHeatPump tank". It
  // is also the input for the test's name suffix, and GoogleTest needs those suffixes to be
  // unique, so two rows of one suite must differ here.
  const char* what;
  // Returns the base handle so that unrelated unit types fit in one table; the other lambdas cast
  // it back to the unit type before they call it.
  std::function<ModelObject(const Model&)> make;
  // An ALWAYS getter returns the part itself and it is wrapped in an optional here, so tests read
  // both kinds of slot in the same way.
  PartGetter part;
  // True when the unit's constructor fills the slot. It decides whether the fixture has to supply
  // a part, whether removing the part alone is expected to do nothing, and whether the second unit
  // of the replacement test must be filled first.
  bool alwaysSet;
  // Zone units answer containingZoneHVACComponent, the others containingHVACComponent.
  bool zoneUnit;
  // Returns false when the unit refuses the part, which the replacement test relies on for parts
  // taken from another model or another unit.
  PartSetter set;
  // Read for optional slots alone. It stands last so that ALWAYS can leave it out of its
  // positional initializer and take the default.
  T::domain fillWith = T::VT_Coil_Heating_Water;

  // GoogleTest prints a failing parameter through this operator; without it the output would be
  // the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const PartCase& c) { return os << c.what; }
};

// Row for a slot the constructor fills. The values are positional and must follow the field order
// of PartCase. Getter and Setter are separate arguments because the preprocessor cannot change the
// case of a letter: ALWAYS(WaterHeaterHeatPump, tank, Tank, true) reads with tank() and writes
// with setTank(p).
#define ALWAYS(Unit, getter, Setter, zone)                                                                   \
  PartCase {                                                                                                  \
    #Unit " " #getter, [](const Model& m) -> ModelObject { return Unit(m); },                                \
      [](const ModelObject& o) -> std::optional<HVACComponent> { return o.cast<Unit>().getter(); }, true, zone, \
      [](ModelObject& o, const HVACComponent& p) { return o.cast<Unit>().set##Setter(p); }                     \
  }

// Row for a slot that starts empty. The getter already yields an optional, so its lambda needs no
// declared return type. The fill argument is an enumerator of T without its scope and must name a
// type the setter accepts, or the fixture's own expectation fails before the test body gets going.
#define OPTIONAL(Unit, getter, Setter, zone, fill)                                                            \
  PartCase {                                                                                                  \
    #Unit " " #getter, [](const Model& m) -> ModelObject { return Unit(m); },                                \
      [](const ModelObject& o) { return o.cast<Unit>().getter(); }, false, zone,                              \
      [](ModelObject& o, const HVACComponent& p) { return o.cast<Unit>().set##Setter(p); }, T::fill             \
  }

// The suites made from this fixture carry their instantiation's prefix, as in Terminals/HVACParts,
// so the plain HVACParts tests further down can share the name without using the fixture or its
// parameter.
class HVACParts : public ::testing::TestWithParam<PartCase>
{
 protected:
  // The unit with its part in place: made by the constructor, or filled.
  std::pair<ModelObject, HVACComponent> unitWithPart(Model& model) const {
    // The helpers use EXPECT and not ASSERT because an ASSERT returns without a value, which a
    // function with a result does not allow.
    const PartCase& c = GetParam();
    ModelObject unit = c.make(model);
    if (!c.alwaysSet) {
      // The slot must start empty, otherwise the part read back below could be one the constructor
      // made and the setter would go untested.
      EXPECT_FALSE(c.part(unit));
      // Made from the bare object type, so a row needs just an enumerator and not another lambda
      // with a concrete part class.
      auto part = model.addObject(IdfObject(IddObjectType(c.fillWith)))->cast<HVACComponent>();
      EXPECT_TRUE(c.set(unit, part));
    }
    // Read back through the getter for both kinds of slot, so a setter that accepts a part without
    // storing it is noticed here.
    const auto part = c.part(unit);
    EXPECT_TRUE(part);
    return {unit, *part};
  }

  // Asks the container query that fits the row and expects the other one to answer nothing, so a
  // part is never claimed as both a zone unit's and an ordinary unit's. The zone answer is cast to
  // HVACComponent to let callers compare one type.
  std::optional<HVACComponent> containerOf(const HVACComponent& part) const {
    if (GetParam().zoneUnit) {
      EXPECT_FALSE(part.containingHVACComponent());
      if (auto unit = part.containingZoneHVACComponent()) {
        return unit->cast<HVACComponent>();
      }
      return std::nullopt;
    }
    EXPECT_FALSE(part.containingZoneHVACComponent());
    return part.containingHVACComponent();
  }
};

}  // namespace

TEST_P(HVACParts, belongToTheirUnitAndLeaveWithIt) {
  const PartCase& c = GetParam();
  Model model;
  auto [unit, part] = unitWithPart(model);
  // An empty optional compares unequal to a value, so a part without a container fails here
  // instead of throwing.
  EXPECT_EQ(containerOf(part), unit.cast<HVACComponent>());
  const auto children = unit.cast<ParentObject>().children();
  // Searched for and not compared with a whole list, because a unit can have several parts:
  // ZoneHVACFourPipeFanCoil has rows for a fan and two coils.
  EXPECT_NE(std::find(children.begin(), children.end(), part), children.end());

  // A part in a slot the unit always fills cannot leave alone.
  if (c.alwaysSet) {
    // An empty list from remove() means that nothing was taken out; the workspace check then
    // confirms that the part is still in the model.
    EXPECT_TRUE(part.remove().empty());
    EXPECT_TRUE(part.getImpl()->workspace());
  }
  // This has to come last, since it ends the life of the unit in the model. The local handle keeps
  // the part's data reachable, so the part can still be asked for its workspace, which is null
  // once it has left.
  EXPECT_FALSE(unit.remove().empty());
  EXPECT_FALSE(part.getImpl()->workspace());
}

TEST_P(HVACParts, areCopiedWithTheirUnitAndConnectNothing) {
  const PartCase& c = GetParam();
  Model model;
  auto [unit, part] = unitWithPart(model);
  const auto copy = unit.clone(model);
  const auto copiedPart = c.part(copy);
  ASSERT_TRUE(copiedPart);
  // The copy must not share the original's part: with one part in two units, removing either unit
  // would take it from the other.
  EXPECT_NE(*copiedPart, part);
  EXPECT_EQ(copiedPart->iddObjectType(), part.iddObjectType());
  EXPECT_EQ(containerOf(*copiedPart), copy.cast<HVACComponent>());
  // The copied unit is placed nowhere, so its part must not report a loop.
  EXPECT_FALSE(copiedPart->loop());
  // The original keeps its own part.
  EXPECT_EQ(c.part(unit), part);

  Model other;
  const auto foreign = unit.clone(other);
  const auto foreignPart = c.part(foreign);
  ASSERT_TRUE(foreignPart);
  // Cloning into another model must bring the part along, so that the foreign unit does not refer
  // to an object of the first model.
  EXPECT_EQ(foreignPart->model(), other);
}

TEST_P(HVACParts, aReplacedPartLeavesTheModel) {
  const PartCase& c = GetParam();
  Model model;
  auto [unit, part] = unitWithPart(model);
  // Takes the type from the present part and not from fillWith, which ALWAYS rows leave at its
  // default.
  auto replacement = model.addObject(IdfObject(part.iddObjectType()))->cast<HVACComponent>();
  EXPECT_TRUE(c.set(unit, replacement));
  EXPECT_EQ(c.part(unit), replacement);
  // The displaced part has no unit any more, so the setter is expected to remove it and not leave
  // it loose in the model.
  EXPECT_FALSE(part.getImpl()->workspace());

  // A part of another model, or of another unit, is refused.
  Model other;
  auto foreign = other.addObject(IdfObject(part.iddObjectType()))->cast<HVACComponent>();
  EXPECT_FALSE(c.set(unit, foreign));
  ModelObject second = c.make(model);
  // A constructor-filled unit already brings a part. An optional slot has to be filled here,
  // because the refusal check below dereferences the second unit's part.
  if (!c.alwaysSet) {
    auto filled = model.addObject(IdfObject(part.iddObjectType()))->cast<HVACComponent>();
    ASSERT_TRUE(c.set(second, filled));
  }
  EXPECT_FALSE(c.set(unit, *c.part(second)));
  // Checked after both refusals: a refused part must leave the slot as it was, not empty it or
  // swap it halfway.
  EXPECT_EQ(c.part(unit), replacement);
}

// Parts of terminals answer the ordinary container query, hence false throughout. One unit can mix
// both macros: the four pipe induction terminal makes its heating coil but starts without a
// cooling coil.
INSTANTIATE_TEST_SUITE_P(
  Terminals, HVACParts,
  ::testing::Values(ALWAYS(AirTerminalSingleDuctVAVReheat, reheatCoil, ReheatCoil, false),
                    ALWAYS(AirTerminalSingleDuctVAVHeatAndCoolReheat, reheatCoil, ReheatCoil, false),
                    ALWAYS(AirTerminalSingleDuctConstantVolumeReheat, reheatCoil, ReheatCoil, false),
                    ALWAYS(AirTerminalSingleDuctSeriesPIUReheat, reheatCoil, ReheatCoil, false),
                    ALWAYS(AirTerminalSingleDuctSeriesPIUReheat, fan, Fan, false),
                    ALWAYS(AirTerminalSingleDuctParallelPIUReheat, reheatCoil, ReheatCoil, false),
                    ALWAYS(AirTerminalSingleDuctParallelPIUReheat, fan, Fan, false),
                    ALWAYS(AirTerminalSingleDuctConstantVolumeFourPipeInduction, heatingCoil, HeatingCoil, false),
                    OPTIONAL(AirTerminalSingleDuctConstantVolumeFourPipeInduction, coolingCoil, CoolingCoil, false,
                             VT_Coil_Cooling_Water),
                    OPTIONAL(AirTerminalSingleDuctConstantVolumeFourPipeBeam, coolingCoil, CoolingCoil, false,
                             VT_Coil_Cooling_FourPipeBeam),
                    OPTIONAL(AirTerminalSingleDuctConstantVolumeFourPipeBeam, heatingCoil, HeatingCoil, false,
                             VT_Coil_Heating_FourPipeBeam),
                    ALWAYS(AirTerminalSingleDuctConstantVolumeCooledBeam, coilCoolingCooledBeam, CoilCoolingCooledBeam, false)),
  [](const auto& info) { return test::caseName(info.param.what); });

// Parts here answer the zone container query, and that includes those of WaterHeaterHeatPump.
// Optional slots are filled with the type that suits the unit, such as the variable flow radiant
// coils for ZoneHVACLowTempRadiantVarFlow.
INSTANTIATE_TEST_SUITE_P(
  ZoneUnits, HVACParts,
  ::testing::Values(ALWAYS(ZoneHVACBaseboardConvectiveWater, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACBaseboardRadiantConvectiveWater, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACCoolingPanelRadiantConvectiveWater, coolingCoil, CoolingCoil, true),
                    ALWAYS(ZoneHVACFourPipeFanCoil, supplyAirFan, SupplyAirFan, true),
                    ALWAYS(ZoneHVACFourPipeFanCoil, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACFourPipeFanCoil, coolingCoil, CoolingCoil, true),
                    ALWAYS(ZoneHVACLowTempRadiantConstFlow, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACLowTempRadiantConstFlow, coolingCoil, CoolingCoil, true),
                    OPTIONAL(ZoneHVACLowTempRadiantVarFlow, heatingCoil, HeatingCoil, true,
                             VT_Coil_Heating_LowTemperatureRadiant_VariableFlow),
                    OPTIONAL(ZoneHVACLowTempRadiantVarFlow, coolingCoil, CoolingCoil, true,
                             VT_Coil_Cooling_LowTemperatureRadiant_VariableFlow),
                    ALWAYS(ZoneHVACPackagedTerminalAirConditioner, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACPackagedTerminalAirConditioner, coolingCoil, CoolingCoil, true),
                    ALWAYS(ZoneHVACPackagedTerminalHeatPump, supplementalHeatingCoil, SupplementalHeatingCoil, true),
                    ALWAYS(ZoneHVACPackagedTerminalHeatPump, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACUnitHeater, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACUnitHeater, supplyAirFan, SupplyAirFan, true),
                    OPTIONAL(ZoneHVACUnitVentilator, heatingCoil, HeatingCoil, true, VT_Coil_Heating_Water),
                    OPTIONAL(ZoneHVACUnitVentilator, coolingCoil, CoolingCoil, true, VT_Coil_Cooling_Water),
                    ALWAYS(ZoneHVACWaterToAirHeatPump, heatingCoil, HeatingCoil, true),
                    ALWAYS(ZoneHVACWaterToAirHeatPump, coolingCoil, CoolingCoil, true),
                    ALWAYS(ZoneHVACWaterToAirHeatPump, supplementalHeatingCoil, SupplementalHeatingCoil, true),
                    ALWAYS(WaterHeaterHeatPump, tank, Tank, true), ALWAYS(WaterHeaterHeatPump, dXCoil, DXCoil, true),
                    ALWAYS(WaterHeaterHeatPump, fan, Fan, true),
                    ALWAYS(ZoneHVACEnergyRecoveryVentilator, heatExchanger, HeatExchanger, true),
                    ALWAYS(ZoneHVACEnergyRecoveryVentilator, supplyAirFan, SupplyAirFan, true),
                    ALWAYS(ZoneHVACEnergyRecoveryVentilator, exhaustAirFan, ExhaustAirFan, true),
                    OPTIONAL(ZoneHVACEnergyRecoveryVentilator, controller, Controller, true,
                             VT_ZoneHVAC_EnergyRecoveryVentilator_Controller)),
  [](const auto& info) { return test::caseName(info.param.what); });

// The slots of this unit start empty, so each row names its fill type; the supplemental coil gets
// an electric one while the main heating coil gets a water coil.
INSTANTIATE_TEST_SUITE_P(
  UnitarySystems, HVACParts,
  ::testing::Values(OPTIONAL(AirLoopHVACUnitarySystem, supplyFan, SupplyFan, false, VT_Fan_OnOff),
                    OPTIONAL(AirLoopHVACUnitarySystem, heatingCoil, HeatingCoil, false, VT_Coil_Heating_Water),
                    OPTIONAL(AirLoopHVACUnitarySystem, coolingCoil, CoolingCoil, false, VT_Coil_Cooling_Water),
                    OPTIONAL(AirLoopHVACUnitarySystem, supplementalHeatingCoil, SupplementalHeatingCoil, false, VT_Coil_Heating_Electric)),
  [](const auto& info) { return test::caseName(info.param.what); });

// Constructors fill these slots except the heating coil of AirLoopHVACUnitaryCoolOnly, which is
// therefore an OPTIONAL row.
INSTANTIATE_TEST_SUITE_P(
  PackagedUnitaries, HVACParts,
  ::testing::Values(ALWAYS(AirLoopHVACUnitaryCoolOnly, supplyFan, SupplyFan, false),
                    ALWAYS(AirLoopHVACUnitaryCoolOnly, coolingCoil, CoolingCoil, false),
                    OPTIONAL(AirLoopHVACUnitaryCoolOnly, heatingCoil, HeatingCoil, false, VT_Coil_Heating_Electric),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed, supplyFan, SupplyFan, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed, coolingCoil, CoolingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed, heatingCoil, HeatingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass, supplyFan, SupplyFan, false),
                    ALWAYS(AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass, coolingCoil, CoolingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass, heatingCoil, HeatingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAir, supplyFan, SupplyFan, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAir, coolingCoil, CoolingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAir, heatingCoil, HeatingCoil, false),
                    ALWAYS(AirLoopHVACUnitaryHeatPumpAirToAir, supplementalHeatingCoil, SupplementalHeatingCoil, false)),
  [](const auto& info) { return test::caseName(info.param.what); });

// The container query is chosen per row, so coil systems with false and wrapped water heaters with
// true can stand in one suite.
INSTANTIATE_TEST_SUITE_P(
  CoilSystemsAndWrappedHeaters, HVACParts,
  ::testing::Values(ALWAYS(CoilSystemCoolingWaterHeatExchangerAssisted, coolingCoil, CoolingCoil, false),
                    ALWAYS(CoilSystemCoolingWaterHeatExchangerAssisted, heatExchanger, HeatExchanger, false),
                    ALWAYS(CoilSystemCoolingDXHeatExchangerAssisted, coolingCoil, CoolingCoil, false),
                    ALWAYS(CoilSystemCoolingDXHeatExchangerAssisted, heatExchanger, HeatExchanger, false),
                    ALWAYS(WaterHeaterHeatPumpWrappedCondenser, tank, Tank, true),
                    ALWAYS(WaterHeaterHeatPumpWrappedCondenser, dXCoil, DXCoil, true),
                    ALWAYS(WaterHeaterHeatPumpWrappedCondenser, fan, Fan, true)),
  [](const auto& info) { return test::caseName(info.param.what); });

// Each made part is of the kind its unit always gets.
TEST(HVACParts, constructorsMakeThePartsOfTheirKind) {
  Model model;
  const AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed multiSpeed(model);
  EXPECT_EQ(multiSpeed.supplyFan().iddObjectType(), T::VT_Fan_OnOff);
  EXPECT_EQ(multiSpeed.coolingCoil().iddObjectType(), T::VT_Coil_Cooling_DX_MultiSpeed);
  EXPECT_EQ(multiSpeed.heatingCoil().iddObjectType(), T::VT_Coil_Heating_DX_MultiSpeed);
  const AirLoopHVACUnitaryCoolOnly coolOnly(model);
  // The empty heating slot is what makes its row in the table an OPTIONAL one.
  EXPECT_FALSE(coolOnly.heatingCoil());
  const CoilSystemCoolingDXHeatExchangerAssisted dx(model);
  EXPECT_EQ(dx.coolingCoil().iddObjectType(), T::VT_Coil_Cooling_DX_SingleSpeed);
  EXPECT_EQ(dx.heatExchanger().iddObjectType(), T::VT_HeatExchanger_AirToAir_SensibleAndLatent);
  const AirLoopHVACUnitaryHeatPumpAirToAir heatPump(model);
  EXPECT_EQ(heatPump.supplementalHeatingCoil().iddObjectType(), T::VT_Coil_Heating_Electric);
  const ZoneHVACEnergyRecoveryVentilator ventilator(model);
  EXPECT_EQ(ventilator.heatExchanger().iddObjectType(), T::VT_HeatExchanger_AirToAir_SensibleAndLatent);
  EXPECT_EQ(ventilator.supplyAirFan().iddObjectType(), T::VT_Fan_OnOff);
  EXPECT_EQ(ventilator.exhaustAirFan().iddObjectType(), T::VT_Fan_OnOff);
  // Both fans have the same type, so the type checks alone would pass if one fan sat in both
  // slots.
  EXPECT_NE(ventilator.supplyAirFan(), ventilator.exhaustAirFan());
  EXPECT_FALSE(ventilator.controller());
  const WaterHeaterHeatPumpWrappedCondenser wrapped(model);
  EXPECT_EQ(wrapped.tank().iddObjectType(), T::VT_WaterHeater_Stratified);
  EXPECT_EQ(wrapped.dXCoil().iddObjectType(), T::VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped);
}

TEST(HVACParts, anOptionalPartLeavesWithItsReset) {
  Model model;
  AirLoopHVACUnitarySystem unitary(model);
  // Made by the test and then handed over. Once the setter has accepted it the unit owns it, which
  // is why the reset removes the coil and does not merely detach it.
  CoilHeatingWater coil(model);
  ASSERT_TRUE(unitary.setHeatingCoil(coil));
  unitary.resetHeatingCoil();
  EXPECT_FALSE(unitary.heatingCoil());
  EXPECT_FALSE(coil.getImpl()->workspace());
}

TEST(HVACParts, aWaterCoilPartJoinsAPlantLoopButNoNode) {
  Model model;
  AirLoopHVAC air(model);
  PlantLoop plant(model);
  ZoneHVACFourPipeFanCoil fanCoil(model);
  auto coil = fanCoil.heatingCoil();
  auto node = air.supplyOutletNode();
  // A coil inside a unit gets its air through that unit, so placing it on an air loop node by
  // itself is refused, while its water side may still join a plant loop.
  EXPECT_FALSE(coil.addToNode(node));
  EXPECT_TRUE(plant.addDemandBranchForComponent(coil));
  EXPECT_EQ(coil.plantLoop(), plant);
  // Joining the loop must not change who holds the coil, since the removal below reaches the coil
  // through the fan coil unit.
  EXPECT_EQ(coil.containingZoneHVACComponent(), fanCoil);

  // The unit leaves with its coil, and the coil's branch closes behind it.
  const auto demandBefore = plant.demandComponents().size();
  fanCoil.remove();
  EXPECT_FALSE(coil.getImpl()->workspace());
  // Expects fewer components and not an exact number; the next check pins down that no heating
  // water coil remains on the demand side.
  EXPECT_LT(plant.demandComponents().size(), demandBefore);
  EXPECT_TRUE(plant.demandComponents(CoilHeatingWater::iddObjectType()).empty());
}

TEST(HVACParts, theHeatPumpWaterHeatersTankJoinsTheSupplySide) {
  Model model;
  PlantLoop plant(model);
  WaterHeaterHeatPump heater(model);
  auto tank = heater.tank();
  // The tank goes on the supply side, unlike the fan coil's coil above, and keeps its containing
  // unit there too.
  EXPECT_TRUE(plant.addSupplyBranchForComponent(tank));
  EXPECT_EQ(tank.plantLoop(), plant);
  EXPECT_EQ(tank.containingZoneHVACComponent(), heater);
}

TEST(ControllerWaterCoil, comesAndGoesWithThePlantLoop) {
  Model model;
  PlantLoop plant(model);
  CoilHeatingWater heating(model);
  CoilCoolingWater cooling(model);
  // Off the plant loop a water coil has no controller; joining is what creates it.
  EXPECT_FALSE(heating.controllerWaterCoil());

  ASSERT_TRUE(plant.addDemandBranchForComponent(heating));
  ASSERT_TRUE(plant.addDemandBranchForComponent(cooling));
  ASSERT_TRUE(heating.controllerWaterCoil());
  ASSERT_TRUE(cooling.controllerWaterCoil());
  // The same call gives each coil its own action: Normal for heating and Reverse for cooling.
  EXPECT_EQ(heating.controllerWaterCoil()->action(), "Normal");
  EXPECT_EQ(cooling.controllerWaterCoil()->action(), "Reverse");
  EXPECT_EQ(heating.controllerWaterCoil()->waterCoil(), heating);
  EXPECT_EQ(heating.controllerWaterCoil()->parent(), heating.cast<ParentObject>());

  // A copy is on no plant loop, so it has no controller.
  const auto copy = heating.clone(model).cast<CoilHeatingWater>();
  EXPECT_FALSE(copy.controllerWaterCoil());
  // Two, one for each coil on the loop: cloning the heating coil must not have added a third.
  EXPECT_EQ(model.getConcreteModelObjects<ControllerWaterCoil>().size(), 2U);

  // Taken before the removal because the getter answers empty afterwards, and the test still has
  // to ask whether the controller left the model.
  const auto controller = *heating.controllerWaterCoil();
  EXPECT_TRUE(heating.removeFromPlantLoop());
  EXPECT_FALSE(heating.controllerWaterCoil());
  EXPECT_FALSE(controller.getImpl()->workspace());

  const auto coolingController = *cooling.controllerWaterCoil();
  // The other way out: here the coil itself is removed, not just disconnected, and its controller
  // must go as well.
  cooling.remove();
  EXPECT_FALSE(coolingController.getImpl()->workspace());
}
