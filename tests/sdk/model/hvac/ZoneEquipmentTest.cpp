/*
 * Checks the objects that accompany thermal zones and loops: equipment lists with their cooling
 * and heating orders, sizing objects, thermostats and humidistats. Units enter and leave a list
 * through addToThermalZone, removeFromThermalZone and remove, and the zone then answers with its
 * equipment sorted by either order. The two parameterized suites compare the model's text before
 * and after a refused call to show that nothing changed. The last tests start from models that
 * were loaded from edited text or built without the usual constructors, and check how loading and
 * mendHVACCompanions put them right.
 */
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

using test::namesOf;

template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// Makes a constant schedule whose type limits carry the given unit type, both in the same model.
// Percent also gets the range 0 to 100; other unit types are left without limits. EXPECT is used
// because gtest's ASSERT macros only work in functions returning void.
ScheduleConstant scheduleOf(const Model& model, const std::string& unitType) {
  ScheduleTypeLimits limits(model);
  EXPECT_TRUE(limits.setUnitType(unitType));
  if (unitType == "Percent") {
    EXPECT_TRUE(limits.setLowerLimitValue(0));
    EXPECT_TRUE(limits.setUpperLimitValue(100));
  }
  ScheduleConstant schedule(model);
  EXPECT_TRUE(schedule.setScheduleTypeLimits(limits));
  return schedule;
}

}  // namespace

TEST(ZoneEquipment, aZoneComesWithItsListAndSizingAndSoDoesItsCopy) {
  Model model;
  ThermalZone zone(model);
  ASSERT_TRUE(zone.zoneHVACEquipmentList());
  EXPECT_EQ(zone.zoneHVACEquipmentList()->thermalZone(), zone);
  EXPECT_EQ(zone.sizingZone().thermalZone(), zone);
  EXPECT_TRUE(zone.equipment().empty());

  ZoneHVACUnitHeater heater(model);
  ASSERT_TRUE(heater.addToThermalZone(zone));
  // Copied into the same model, where the copy could end up with the original's list or sizing;
  // the inequality checks below show they are separate objects.
  const auto copy = zone.clone(model).cast<ThermalZone>();
  ASSERT_TRUE(copy.zoneHVACEquipmentList());
  EXPECT_NE(copy.zoneHVACEquipmentList(), zone.zoneHVACEquipmentList());
  EXPECT_NE(copy.sizingZone(), zone.sizingZone());
  // Equipment serves one zone: the copy's list starts empty.
  EXPECT_TRUE(copy.equipment().empty());
  EXPECT_EQ(heater.thermalZone(), zone);

  // The list and sizing leave with the zone; the equipment stays.
  const auto sizing = zone.sizingZone();
  zone.remove();
  EXPECT_FALSE(sizing.getImpl()->workspace());
  EXPECT_TRUE(heater.getImpl()->workspace());
  EXPECT_FALSE(heater.thermalZone());
  EXPECT_EQ(model.getConcreteModelObjects<ZoneHVACEquipmentList>().size(), 1U);
}

TEST(ZoneEquipment, loopsComeWithTheirSizing) {
  Model model;
  AirLoopHVAC air(model);
  PlantLoop plant(model);
  EXPECT_EQ(air.sizingSystem().airLoopHVAC(), air);
  EXPECT_EQ(plant.sizingPlant().plantLoop(), plant);
  // A copy has a sizing object of its own, with the original's values.
  ASSERT_TRUE(plant.sizingPlant().setLoopType("Cooling"));
  ASSERT_TRUE(air.sizingSystem().setCentralCoolingDesignSupplyAirTemperature(11.5));
  Model other;
  // The plant loop is cloned into another model and the air loop within its own, so values are
  // checked both ways; in the shared model the copy must also not reuse the original's sizing
  // object.
  const auto plantCopy = plant.clone(other).cast<PlantLoop>();
  EXPECT_EQ(plantCopy.sizingPlant().loopType(), "Cooling");
  const auto airCopy = air.clone(model).cast<AirLoopHVAC>();
  EXPECT_NE(airCopy.sizingSystem(), air.sizingSystem());
  EXPECT_DOUBLE_EQ(airCopy.sizingSystem().centralCoolingDesignSupplyAirTemperature(), 11.5);
  // Held from before the removal, since the loop can no longer be asked for it afterwards.
  const auto sizing = plant.sizingPlant();
  plant.remove();
  EXPECT_FALSE(sizing.getImpl()->workspace());
}

// A list entry holds the unit in field 0, its cooling position in field 1 and its heating position
// in field 2. Entries stay in joining order, while the two ordered getters sort by their own
// field.
TEST(ZoneEquipment, keepsTheCoolingAndHeatingOrders) {
  Model model;
  ThermalZone zone(model);
  auto baseboard = named(ZoneHVACBaseboardConvectiveWater(model), "Baseboard");
  auto fanCoil = named(ZoneHVACFourPipeFanCoil(model), "Fan Coil");
  auto ptac = named(ZoneHVACPackagedTerminalAirConditioner(model), "PTAC");
  for (ZoneHVACComponent unit : {baseboard.cast<ZoneHVACComponent>(), fanCoil.cast<ZoneHVACComponent>(),
                                 ptac.cast<ZoneHVACComponent>()}) {
    ASSERT_TRUE(unit.addToThermalZone(zone));
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(namesOf(zone.equipment()), (Names{"Baseboard", "Fan Coil", "PTAC"}));
  EXPECT_EQ(namesOf(zone.equipmentInHeatingOrder()), (Names{"Baseboard", "Fan Coil", "PTAC"}));

  // The baseboard heats last but cools first.
  auto list = *zone.zoneHVACEquipmentList();
  // Group 0 is the baseboard. A heating position of 4 puts it behind the fan coil and the PTAC,
  // while its cooling position is untouched.
  ASSERT_TRUE(list.getExtensibleGroup(0).setInt(2, 4));
  EXPECT_EQ(namesOf(zone.equipmentInHeatingOrder()), (Names{"Fan Coil", "PTAC", "Baseboard"}));
  EXPECT_EQ(namesOf(zone.equipmentInCoolingOrder()), (Names{"Baseboard", "Fan Coil", "PTAC"}));

  // Leaving closes up both orders; the unit stays in the model.
  fanCoil.removeFromThermalZone();
  EXPECT_TRUE(fanCoil.getImpl()->workspace());
  EXPECT_FALSE(fanCoil.thermalZone());
  EXPECT_EQ(namesOf(zone.equipmentInHeatingOrder()), (Names{"PTAC", "Baseboard"}));
  // With the fan coil gone the PTAC moves up to group 1 and heats first, and the baseboard's
  // heating position drops from 4 to 2: positions are renumbered from 1 without gaps.
  EXPECT_EQ(list.getExtensibleGroup(1).getInt(2), 1);
  EXPECT_EQ(list.getExtensibleGroup(0).getInt(2), 2);

  // Removal takes a unit off the list.
  ptac.remove();
  EXPECT_EQ(namesOf(zone.equipment()), (Names{"Baseboard"}));
  EXPECT_EQ(list.getExtensibleGroup(0).getInt(1), 1);
  EXPECT_EQ(list.getExtensibleGroup(0).getInt(2), 1);
}

TEST(ZoneEquipment, aUnitMovesToItsNewZoneAndTerminalsFollowTheListedEquipment) {
  Model model;
  AirLoopHVAC air(model);
  ThermalZone first(model);
  ThermalZone second(model);
  auto heater = named(ZoneHVACUnitHeater(model), "Heater");
  ASSERT_TRUE(heater.addToThermalZone(first));
  ASSERT_TRUE(heater.addToThermalZone(second));
  // Joining the second zone takes the heater off the first one's list; no separate removal is
  // needed.
  EXPECT_TRUE(first.equipment().empty());
  EXPECT_EQ(heater.thermalZone(), second);
  EXPECT_TRUE(heater.addToThermalZone(second));
  EXPECT_EQ(second.equipment().size(), 1U);

  auto terminal = named(AirTerminalSingleDuctVAVReheat(model), "VAV");
  // The terminal is not handed to addToThermalZone: putting it on the loop's branch for the zone
  // lists it there, behind the heater that came first.
  ASSERT_TRUE(air.multiAddBranchForZone(second, terminal));
  EXPECT_EQ(namesOf(second.equipmentInHeatingOrder()), (std::vector<std::string>{"Heater", "VAV"}));
}

namespace {

// One offer that must fail. arrange sets up the obstacle and returns the zone, and the test then
// makes the offer itself.
struct RefusalCase
{
  const char* what;
  // Returns the zone the unit is offered to; may alter the unit.
  std::function<ThermalZone(Model&, ZoneHVACComponent&)> arrange;

  friend std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << c.what; }
};

class ZoneEquipmentRefusals : public ::testing::TestWithParam<RefusalCase>
{};

}  // namespace

// The unit first gets a home zone, so a refusal that had already taken it out of there would show
// in the text.
TEST_P(ZoneEquipmentRefusals, changeNothing) {
  Model model;
  ThermalZone home(model);
  AirLoopHVACUnitarySystem unit(model);
  auto component = unit.cast<ZoneHVACComponent>();
  ASSERT_TRUE(component.addToThermalZone(home));
  auto zone = GetParam().arrange(model, component);
  // Taken after arrange, whose own changes to the model must not count as a difference.
  const std::string before = toVtmText(model);
  EXPECT_FALSE(component.addToThermalZone(zone));
  EXPECT_EQ(toVtmText(model), before);
}

INSTANTIATE_TEST_SUITE_P(
  ZoneEquipment, ZoneEquipmentRefusals,
  ::testing::Values(RefusalCase{"plenum zone",
                                [](Model& model, ZoneHVACComponent&) {
                                  AirLoopHVAC air(model);
                                  ThermalZone served(model);
                                  ThermalZone plenum(model);
                                  EXPECT_TRUE(air.multiAddBranchForZone(served));
                                  EXPECT_TRUE(served.setReturnPlenum(plenum));
                                  return plenum;
                                }},
                    RefusalCase{"zone of another model",
                                [](Model&, ZoneHVACComponent&) {
                                  // Static so that the model outlives the lambda; a local one
                                  // would be destroyed before the test offers the unit to its
                                  // zone.
                                  static Model other;
                                  return ThermalZone(other);
                                }},
                    RefusalCase{"unit on an air loop",
                                [](Model& model, ZoneHVACComponent& unit) {
                                  // The test has already put the unit in its home zone, so it
                                  // leaves there before going on the loop. The new zone itself is
                                  // ordinary: the loop is the obstacle.
                                  unit.removeFromThermalZone();
                                  AirLoopHVAC air(model);
                                  auto node = air.supplyOutletNode();
                                  EXPECT_TRUE(unit.addToNode(node));
                                  return ThermalZone(model);
                                }}),
  [](const auto& info) { return test::caseName(info.param.what); });

// A zone's reset removes the thermostat from the model only when no other zone uses it: after the
// first reset it stays for the second zone, after the second it is gone.
TEST(ZoneControls, aThermostatIsSharedAndLeavesWithItsLastZone) {
  Model model;
  ThermalZone first(model);
  ThermalZone second(model);
  ThermostatSetpointDualSetpoint thermostat(model);
  auto heating = scheduleOf(model, "Temperature");
  auto cooling = scheduleOf(model, "Temperature");
  ASSERT_TRUE(thermostat.setHeatingSetpointTemperatureSchedule(heating));
  ASSERT_TRUE(thermostat.setCoolingSetpointTemperatureSchedule(cooling));
  ASSERT_TRUE(first.setThermostatSetpointDualSetpoint(thermostat));
  ASSERT_TRUE(second.setThermostatSetpointDualSetpoint(thermostat));
  EXPECT_EQ(first.thermostatSetpointDualSetpoint()->heatingSetpointTemperatureSchedule(), heating);

  first.resetThermostatSetpointDualSetpoint();
  EXPECT_FALSE(first.thermostatSetpointDualSetpoint());
  EXPECT_TRUE(thermostat.getImpl()->workspace());
  second.resetThermostatSetpointDualSetpoint();
  EXPECT_FALSE(thermostat.getImpl()->workspace());
  // Its schedules are resources of their own and stay.
  EXPECT_TRUE(heating.getImpl()->workspace());

  // Set on one zone only, so a single reset is enough to remove it. One Percent schedule may serve
  // both setpoints.
  ZoneControlHumidistat humidistat(model);
  auto humidity = scheduleOf(model, "Percent");
  ASSERT_TRUE(humidistat.setHumidifyingRelativeHumiditySetpointSchedule(humidity));
  ASSERT_TRUE(humidistat.setDehumidifyingRelativeHumiditySetpointSchedule(humidity));
  ASSERT_TRUE(first.setZoneControlHumidistat(humidistat));
  EXPECT_EQ(first.zoneControlHumidistat()->dehumidifyingRelativeHumiditySetpointSchedule(), humidity);
  first.resetZoneControlHumidistat();
  EXPECT_FALSE(humidistat.getImpl()->workspace());
}

TEST(ZoneControls, refuseForeignObjectsAndSchedulesOfTheWrongKind) {
  Model model;
  Model other;
  ThermalZone zone(model);
  ThermostatSetpointDualSetpoint thermostat(model);
  ZoneControlHumidistat humidistat(model);
  EXPECT_FALSE(zone.setThermostatSetpointDualSetpoint(ThermostatSetpointDualSetpoint(other)));
  EXPECT_FALSE(zone.setZoneControlHumidistat(ZoneControlHumidistat(other)));
  // Here the schedule belongs to the right model and only its unit type is wrong; on the next line
  // the type fits and only the model is wrong.
  EXPECT_FALSE(thermostat.setHeatingSetpointTemperatureSchedule(scheduleOf(model, "Dimensionless")));
  EXPECT_FALSE(thermostat.setCoolingSetpointTemperatureSchedule(scheduleOf(other, "Temperature")));
  EXPECT_FALSE(humidistat.setHumidifyingRelativeHumiditySetpointSchedule(scheduleOf(model, "Temperature")));
  EXPECT_FALSE(thermostat.heatingSetpointTemperatureSchedule());
  EXPECT_FALSE(thermostat.coolingSetpointTemperatureSchedule());
  EXPECT_FALSE(humidistat.humidifyingRelativeHumiditySetpointSchedule());
  EXPECT_FALSE(zone.thermostatSetpointDualSetpoint());
}

namespace {

struct SizingCase
{
  const char* what;
  std::function<bool(SizingZone&)> set;
  bool accepted;

  friend std::ostream& operator<<(std::ostream& os, const SizingCase& c) { return os << c.what; }
};

class SizingZoneValues : public ::testing::TestWithParam<SizingCase>
{};

}  // namespace

TEST_P(SizingZoneValues, takeOnlyValuesWithinTheirLimits) {
  Model model;
  ThermalZone zone(model);
  auto sizing = zone.sizingZone();
  const std::string before = toVtmText(model);
  EXPECT_EQ(GetParam().set(sizing), GetParam().accepted);
  if (!GetParam().accepted) {
    EXPECT_EQ(toVtmText(model), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
  SizingZone, SizingZoneValues,
  ::testing::Values(
    SizingCase{"humidity ratio", [](SizingZone& s) { return s.setZoneCoolingDesignSupplyAirHumidityRatio(0.009); }, true},
    SizingCase{"negative humidity ratio",
               [](SizingZone& s) { return s.setZoneHeatingDesignSupplyAirHumidityRatio(-0.001); }, false},
    SizingCase{"flow fraction", [](SizingZone& s) { return s.setCoolingMinimumAirFlowFraction(0.5); }, true},
    SizingCase{"flow fraction above one", [](SizingZone& s) { return s.setHeatingMaximumAirFlowFraction(1.5); }, false},
    SizingCase{"zero sizing factor", [](SizingZone& s) { return s.setZoneCoolingSizingFactor(0.0); }, false},
    SizingCase{"negative flow", [](SizingZone& s) { return s.setCoolingDesignAirFlowRate(-1.0); }, false},
    SizingCase{"method key", [](SizingZone& s) { return s.setHeatingDesignAirFlowMethod("Flow/Zone"); }, true},
    SizingCase{"method that is no key", [](SizingZone& s) { return s.setCoolingDesignAirFlowMethod("Guess"); }, false},
    SizingCase{"zero effectiveness",
               [](SizingZone& s) { return s.setDesignZoneAirDistributionEffectivenessinCoolingMode(0.0); }, false}),
  [](const auto& info) { return test::caseName(info.param.what); });

TEST(SizingZone, answersItsEighteenValuesWithDefaults) {
  Model model;
  ThermalZone zone(model);
  const auto sizing = zone.sizingZone();
  EXPECT_DOUBLE_EQ(sizing.zoneCoolingDesignSupplyAirTemperature(), 14.0);
  EXPECT_DOUBLE_EQ(sizing.zoneHeatingDesignSupplyAirTemperature(), 40.0);
  EXPECT_DOUBLE_EQ(sizing.zoneCoolingDesignSupplyAirHumidityRatio(), 0.0085);
  EXPECT_DOUBLE_EQ(sizing.zoneHeatingDesignSupplyAirHumidityRatio(), 0.008);
  // The sizing factors have no default and come back empty, unlike the other values, which answer
  // with a number or key.
  EXPECT_FALSE(sizing.zoneCoolingSizingFactor());
  EXPECT_FALSE(sizing.zoneHeatingSizingFactor());
  EXPECT_DOUBLE_EQ(sizing.coolingMinimumAirFlowperZoneFloorArea(), 0.000762);
  EXPECT_DOUBLE_EQ(sizing.heatingMaximumAirFlowperZoneFloorArea(), 0.002032);
  EXPECT_DOUBLE_EQ(sizing.designZoneAirDistributionEffectivenessinCoolingMode(), 1.0);
  EXPECT_DOUBLE_EQ(sizing.designZoneAirDistributionEffectivenessinHeatingMode(), 1.0);
  EXPECT_DOUBLE_EQ(sizing.coolingMinimumAirFlowFraction(), 0.2);
  EXPECT_DOUBLE_EQ(sizing.heatingMaximumAirFlowFraction(), 0.3);
  EXPECT_EQ(sizing.coolingDesignAirFlowMethod(), "DesignDay");
  EXPECT_EQ(sizing.heatingDesignAirFlowMethod(), "DesignDay");
  EXPECT_DOUBLE_EQ(sizing.coolingDesignAirFlowRate(), 0.0);
  EXPECT_DOUBLE_EQ(sizing.heatingDesignAirFlowRate(), 0.0);
  EXPECT_DOUBLE_EQ(sizing.coolingMinimumAirFlow(), 0.0);
  EXPECT_DOUBLE_EQ(sizing.heatingMaximumAirFlow(), 0.1415762);
  EXPECT_EQ(SizingZone::coolingDesignAirFlowMethodValues(),
            (std::vector<std::string>{"Flow/Zone", "DesignDay", "DesignDayWithLimit"}));
}

TEST(ZoneEquipment, aLoadedListLosesEntriesThatAreGoneOrServeAnotherZone) {
  Model model;
  auto first = named(ThermalZone(model), "First");
  auto second = named(ThermalZone(model), "Second");
  auto heater = named(ZoneHVACUnitHeater(model), "Heater");
  auto gone = named(ZoneHVACBaseboardConvectiveWater(model), "Gone");
  ASSERT_TRUE(heater.addToThermalZone(first));
  ASSERT_TRUE(gone.addToThermalZone(first));
  // The second zone's list names the heater too, as a hand-edited file might.
  auto secondList = *second.zoneHVACEquipmentList();
  // Pushed straight into the list because addToThermalZone would move the heater out of the first
  // zone. The values are the handle and positions 1 and 1.
  secondList.pushExtensibleGroup({toString(heater.handle()), "1", "1"});
  std::string text = toVtmText(model);
  // The baseboard's object is missing from the file: its list entry points at nothing.
  const std::string goneHandle = toString(gone.handle());
  // Objects stand in blocks parted by a break of two newlines. The search goes back from the
  // handle to the previous break and forward to the next, and cuts the block with its trailing
  // break. With one-letter blocks A, B and C and B to be cut, the break before it is at 1, so the
  // block starts at 3; the next break is at 4, and 4 + 2 - 3 = 3 characters go, leaving A and C.
  const auto blockStart = text.rfind("\n\n", text.find(goneHandle + ",")) + 2;
  text.erase(blockStart, text.find("\n\n", blockStart) + 2 - blockStart);

  std::istringstream input(text);
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(input);
  ASSERT_TRUE(loaded);
  std::string warnings;
  for (const auto& warning : translator.warnings()) {
    warnings += warning.logMessage() + "\n";
  }
  EXPECT_NE(warnings.find("is gone"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("'Heater' serves another zone"), std::string::npos) << warnings;
  // Looked up by name since the earlier zone objects belong to the model that was written out, not
  // to the loaded one.
  const auto loadedFirst = loaded->getModelObjectByName<ThermalZone>("First");
  const auto loadedSecond = loaded->getModelObjectByName<ThermalZone>("Second");
  ASSERT_TRUE(loadedFirst && loadedSecond);
  // Both lists named the heater; the first zone keeps it, and its entry for the missing baseboard
  // is dropped.
  EXPECT_EQ(namesOf(loadedFirst->equipment()), std::vector<std::string>{"Heater"});
  EXPECT_TRUE(loadedSecond->equipment().empty());
}

TEST(ZoneEquipment, aZoneOrLoopMadeFieldByFieldGetsItsCompanionsWhenPutRight) {
  Model model;
  // Adding a bare IdfObject skips the constructors that would create the companions. The list
  // getter then answers empty, while the getters for sizing and coil throw.
  auto zone = model.addObject(IdfObject(ThermalZone::iddObjectType()))->cast<ThermalZone>();
  auto heater = model.addObject(IdfObject(ZoneHVACUnitHeater::iddObjectType()))->cast<ZoneHVACUnitHeater>();
  EXPECT_FALSE(zone.zoneHVACEquipmentList());
  EXPECT_THROW(zone.sizingZone(), std::exception);
  EXPECT_THROW(heater.heatingCoil(), std::exception);
  std::vector<std::string> warnings;
  model::detail::mendHVACCompanions(model, warnings);
  EXPECT_TRUE(zone.zoneHVACEquipmentList());
  EXPECT_NO_THROW(zone.sizingZone());
  EXPECT_NO_THROW(heater.heatingCoil());
  EXPECT_NO_THROW(heater.supplyAirFan());
  // The one warning comes from the heater: zones alone are completed without any, as the next test
  // shows.
  EXPECT_EQ(warnings.size(), 1U);
}

// Zones read in without their list and sizing get them all at once; what
// they get is what the constructors make one zone at a time: the same
// objects in the same order, with the same names and field values.
TEST(ZoneEquipment, companionsMadeForManyZonesAtOnceEqualTheConstructors) {
  // Adds bare zones North, South and East, at indexes 0, 1 and 2, with neither list nor sizing.
  const auto zonesWithout = [](Model& model) {
    std::vector<ThermalZone> zones;
    for (const char* name : {"North", "South", "East"}) {
      IdfObject zone(ThermalZone::iddObjectType());
      zone.setName(name);
      zones.push_back(model.addObject(zone)->cast<ThermalZone>());
    }
    return zones;
  };
  Model mended;
  const auto mendedZones = zonesWithout(mended);
  // One zone has its own already, made before the others'.
  const ZoneHVACEquipmentList ownList(mendedZones[1]);
  // South now has both companions, so mending must skip it and make only those of North and East.
  const SizingZone ownSizing(mendedZones[1]);
  std::vector<std::string> warnings;
  model::detail::mendHVACCompanions(mended, warnings);
  EXPECT_TRUE(warnings.empty());

  Model built;
  const auto builtZones = zonesWithout(built);
  // Index 1 goes first because South's companions were made before the others' in the mended model
  // too. List before sizing matters as well, since the comparison depends on object order.
  for (const std::size_t i : {1u, 0u, 2u}) {
    ZoneHVACEquipmentList list(builtZones[i]);
    SizingZone sizing(builtZones[i]);
  }

  // Fields as text, a pointer by its target's name, the handle left out.
  const auto described = [](const Model& model) {
    std::vector<std::string> lines;
    // Follows the model's own object order, so two models match only if their objects come in the
    // same sequence.
    for (const auto& object : model.objects()) {
      std::string line = object.iddObject().name();
      for (unsigned i = 1; i < object.numFields(); ++i) {
        line += "," + object.getString(i).value_or("<none>");
      }
      lines.push_back(line);
    }
    return lines;
  };
  EXPECT_EQ(described(mended), described(built));
  // Equal text does not show that each zone can find its companions, so the lookups are tried too.
  for (const auto& zone : mendedZones) {
    EXPECT_TRUE(zone.zoneHVACEquipmentList());
    EXPECT_NO_THROW(zone.sizingZone());
  }
}
