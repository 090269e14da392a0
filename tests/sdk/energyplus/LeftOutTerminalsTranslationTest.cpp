// A terminal the export leaves out takes its place on the air loop with it.
// One whose own water coil is on no plant loop, or an inlet-side mixer whose
// zone unit has such a coil, goes with its zone's branch before the model
// is written, and an air loop then serving no zone goes too. Nothing of the
// branch stays on a splitter, mixer, plenum, node list or availability
// manager, and the input passes the check.

#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  constexpr const char* rooftopVav = "Packaged Rooftop VAV with Reheat";

  // The rooftop VAV system serving `count` thermostat zones.
  AirLoopHVAC rooftopVavServing(Model& model, int count) {
    auto loop = addSystemType7(model);
    for (auto& zone : addThermostatZones(model, count)) {
      EXPECT_TRUE(loop.multiAddBranchForZone(zone));
    }
    return loop;
  }

  // The reheat coil of the zone's terminal.
  WaterToAirComponent reheatCoilOf(const Model& model, const std::string& zoneName) {
    const auto zone = model.getModelObjectByName<ThermalZone>(zoneName);
    const auto terminal = zone->airLoopHVACTerminals().at(0).cast<HVACComponent>();
    for (const auto& coil : model.getModelObjects<WaterToAirComponent>()) {
      if (coil.containingHVACComponent() == terminal) {
        return coil;
      }
    }
    throw std::logic_error("no reheat coil in " + zoneName);
  }

  // For each splitter, mixer and plenum written, the nodes it joins at.
  std::map<std::string, std::size_t> jointNodes(const Workspace& engine) {
    std::map<std::string, std::size_t> joints;
    for (const auto type : {T::AirLoopHVAC_ZoneSplitter, T::AirLoopHVAC_SupplyPlenum, T::AirLoopHVAC_ZoneMixer,
                            T::AirLoopHVAC_ReturnPlenum}) {
      for (const auto& joint : engine.getObjectsByType(T(type))) {
        joints[joint.nameString()] = joint.numExtensibleGroups();
      }
    }
    return joints;
  }

  bool holds(const std::vector<std::string>& warnings, const std::string& text) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& warning) { return warning.find(text) != std::string::npos; });
  }

}  // namespace

// Removing the hot-water loop (as the HVAC Systems tab's trash button does)
// leaves the reheat coils in their terminals, off any loop: each terminal
// goes with its zone's branch, and the air loop, serving no zone then, with
// what only it holds. The chilled-water loop stays and runs.
TEST(LeftOutTerminals, aRooftopVavWithoutItsHotWaterLoopGoesWithItsTerminals) {
  Model model;
  rooftopVavServing(model, 2);
  auto hotWater = model.getModelObjectByName<PlantLoop>("Hot Water Loop");
  ASSERT_TRUE(hotWater);
  ASSERT_FALSE(Loop(*hotWater).remove().empty());

  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  for (const char* zone : {"Zone 1", "Zone 2"}) {
    const auto coil = reheatCoilOf(model, zone);
    const auto terminal = *coil.containingHVACComponent();
    EXPECT_TRUE(holds(exported.warnings, "Air Terminal Single Duct VAV Reheat '" + terminal.nameString()
                                           + "' is left out with its zone's branch of Air Loop HVAC '" + rooftopVav
                                           + "': its Coil Heating Water '" + coil.nameString()
                                           + "' is on no plant loop"))
      << zone << "\n" << joined(exported.warnings);
  }
  EXPECT_TRUE(
    holds(exported.warnings, "Air Loop HVAC '" + std::string(rooftopVav) + "' is left out: it serves no zone"))
    << joined(exported.warnings);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(jointNodes(engine), (std::map<std::string, std::size_t>{}));
  for (const auto type : {T::AirLoopHVAC, T::AirTerminal_SingleDuct_VAV_Reheat, T::ZoneHVAC_AirDistributionUnit,
                          T::Coil_Heating_Water}) {
    EXPECT_EQ(engine.numObjectsOfType(T(type)), 0U) << T(type).valueDescription();
  }
  EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::PlantLoop), "Chilled Water Loop"));
}

// With one zone's reheat coil off its loop, that zone's branch goes alone:
// the splitter feeds, and the mixer takes in from, the other zone only.
TEST(LeftOutTerminals, oneTerminalWithoutWaterTakesOnlyItsZonesBranch) {
  Model model;
  rooftopVavServing(model, 2);
  auto coil = reheatCoilOf(model, "Zone 1");
  ASSERT_TRUE(coil.removeFromPlantLoop());

  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  EXPECT_TRUE(holds(exported.warnings, "is left out with its zone's branch of Air Loop HVAC '" + std::string(rooftopVav)
                                         + "': its Coil Heating Water '" + coil.nameString() + "' is on no plant loop"))
    << joined(exported.warnings);
  EXPECT_FALSE(holds(exported.warnings, "Air Loop HVAC '" + std::string(rooftopVav) + "' is left out"))
    << joined(exported.warnings);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(jointNodes(engine), (std::map<std::string, std::size_t>{{"Air Loop HVAC Zone Splitter 1", 1},
                                                                    {"Air Loop HVAC Zone Mixer 1", 1}}));
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirTerminal_SingleDuct_VAV_Reheat)), 1U);
}

namespace {

  // Three zones on the rooftop VAV system; the middle one takes its air
  // through an inlet-side mixer ahead of a fan coil whose coils are on no
  // plant loop, which the export leaves out: the mixer goes with it.
  struct Served
  {
    Model model;
    AirLoopHVAC loop;
    std::vector<ThermalZone> zones;
    HVACComponent mixer;
  };

  Served servedThroughADryFanCoil() {
    Model model;
    auto loop = addSystemType7(model);
    auto zones = addThermostatZones(model, 3);
    HVACComponent mixer = named(AirTerminalSingleDuctInletSideMixer(model), "Zone 2 Mixer");
    for (std::size_t i = 0; i < zones.size(); ++i) {
      EXPECT_TRUE(i == 1 ? loop.multiAddBranchForZone(zones[i], mixer) : loop.multiAddBranchForZone(zones[i]));
    }
    EXPECT_TRUE(named(ZoneHVACFourPipeFanCoil(model), "Zone 2 Fan Coil").addToThermalZone(zones[1]));
    return {model, loop, zones, mixer};
  }

  ThermalZone plenumZone(Model& model, const std::string& name) {
    return named(ThermalZone(model), name);
  }

  struct MixerLeftOutCase
  {
    const char* name;
    std::function<void(Served&)> arrange;
    // Each splitter, mixer and plenum written, with the nodes it joins at.
    std::map<std::string, std::size_t> joints;
    std::vector<std::string> warnings;  // among the export's
    friend std::ostream& operator<<(std::ostream& os, const MixerLeftOutCase& c) { return os << c.name; }
  };

  const char* const splitter = "Air Loop HVAC Zone Splitter 1";
  const char* const mixer = "Air Loop HVAC Zone Mixer 1";
  const char* const mixerLeftOut =
    "Air Terminal Single Duct Inlet Side Mixer 'Zone 2 Mixer' is left out with its zone's branch of Air Loop HVAC "
    "'Packaged Rooftop VAV with Reheat': its zone's Zone HVAC Four Pipe Fan Coil 'Zone 2 Fan Coil', which takes its "
    "air, is left out: its Coil Cooling Water '";

  class MixerLeftOut : public ::testing::TestWithParam<MixerLeftOutCase>
  {};

}  // namespace

TEST_P(MixerLeftOut, leavesNoNodeOfItBehind) {
  Served served = servedThroughADryFanCoil();
  GetParam().arrange(served);
  const auto exported = exportAndCheck(served.model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  for (const auto& warning : GetParam().warnings) {
    EXPECT_TRUE(holds(exported.warnings, warning)) << warning << "\n" << joined(exported.warnings);
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(served.model);
  EXPECT_EQ(jointNodes(engine), GetParam().joints);
}

INSTANTIATE_TEST_SUITE_P(
  LeftOutTerminals, MixerLeftOut,
  ::testing::Values(
    MixerLeftOutCase{"straightFromTheSplitterToTheMixer", [](Served&) {}, {{splitter, 2}, {mixer, 2}}, {mixerLeftOut}},
    // The plenum keeps the other zones' return; the mixer its outlet.
    MixerLeftOutCase{"throughAReturnPlenumOfEveryZone",
                      [](Served& served) {
                        const auto plenum = plenumZone(served.model, "Return Plenum");
                        for (auto& zone : served.zones) {
                          EXPECT_TRUE(zone.setReturnPlenum(plenum));
                        }
                      },
                      {{splitter, 2}, {"Air Loop HVAC Return Plenum 1", 2}, {mixer, 1}},
                      {mixerLeftOut}},
    MixerLeftOutCase{"throughASupplyPlenumOfEveryZone",
                      [](Served& served) {
                        const auto plenum = plenumZone(served.model, "Supply Plenum");
                        for (auto& zone : served.zones) {
                          EXPECT_TRUE(zone.setSupplyPlenum(plenum));
                        }
                      },
                      {{splitter, 1}, {"Air Loop HVAC Supply Plenum 1", 2}, {mixer, 2}},
                      {mixerLeftOut}},
    // A plenum of that zone alone goes with its branch.
    MixerLeftOutCase{"throughAReturnPlenumOfThatZoneAlone",
                      [](Served& served) {
                        EXPECT_TRUE(served.zones[1].setReturnPlenum(plenumZone(served.model, "Return Plenum")));
                      },
                      {{splitter, 2}, {mixer, 2}},
                      {mixerLeftOut, "Air Loop HVAC Return Plenum 'Air Loop HVAC Return Plenum 1' is left out with "
                                     "that branch of Air Loop HVAC '" + std::string(rooftopVav)
                                       + "': it served that zone alone"}},
    MixerLeftOutCase{"throughASupplyPlenumOfThatZoneAlone",
                      [](Served& served) {
                        EXPECT_TRUE(served.zones[1].setSupplyPlenum(plenumZone(served.model, "Supply Plenum")));
                      },
                      {{splitter, 2}, {mixer, 2}},
                      {mixerLeftOut, "Air Loop HVAC Supply Plenum 'Air Loop HVAC Supply Plenum 1' is left out with "
                                     "that branch of Air Loop HVAC '" + std::string(rooftopVav)
                                       + "': it served that zone alone"}},
    // An availability manager watching the air the mixer let out goes; the
    // loop's list keeps its others.
    MixerLeftOutCase{"watchedByAnAvailabilityManager",
                      [](Served& served) {
                        AvailabilityManagerLowTemperatureTurnOff manager(served.model);
                        manager.setName("Zone 2 Supply Too Cold");
                        const auto node = served.mixer.cast<StraightComponent>().outletModelObject();
                        ASSERT_TRUE(node);
                        // As a model file holds it: the SDK sets such ports only through the topology.
                        ASSERT_TRUE(model::detail::writePort(
                          manager.getImpl(), *manager.iddObject().getFieldIndex("Sensor Node Name"), node->getImpl()));
                        EXPECT_TRUE(served.loop.addAvailabilityManager(manager));
                      },
                      {{splitter, 2}, {mixer, 2}},
                      {mixerLeftOut, "Availability Manager Low Temperature Turn Off 'Zone 2 Supply Too Cold' is left "
                                     "out: it watches Node '"}}),
  [](const auto& info) { return std::string(info.param.name); });

namespace {

  // The rooftop system as the outdoor air of two zones, each taking it
  // through an inlet-side mixer ahead of a zone unit of its own ("Zone 1
  // Unit", …) with water coils: the fan coils' on the hot- and chilled-water
  // loops, the air conditioners' heating coil on the hot-water loop, the
  // heat pumps' coils on a condenser loop.
  struct MixedIn
  {
    Model model;
    std::vector<ZoneHVACComponent> units;
  };

  using UnitMaker = std::function<ZoneHVACComponent(Model&)>;

  PlantLoop plantLoopNamed(const Model& model, const std::string& name) {
    const auto loop = model.getModelObjectByName<PlantLoop>(name);
    if (!loop) {
      throw std::logic_error("no plant loop " + name);
    }
    return *loop;
  }

  const UnitMaker fanCoil = [](Model& model) {
    ZoneHVACFourPipeFanCoil unit(model);
    EXPECT_TRUE(plantLoopNamed(model, "Hot Water Loop").addDemandBranchForComponent(unit.heatingCoil()));
    EXPECT_TRUE(plantLoopNamed(model, "Chilled Water Loop").addDemandBranchForComponent(unit.coolingCoil()));
    return ZoneHVACComponent(unit);
  };

  const UnitMaker airConditioner = [](Model& model) {
    ZoneHVACPackagedTerminalAirConditioner unit(model);
    CoilHeatingWater coil(model);
    EXPECT_TRUE(unit.setHeatingCoil(coil));
    EXPECT_TRUE(plantLoopNamed(model, "Hot Water Loop").addDemandBranchForComponent(coil));
    return ZoneHVACComponent(unit);
  };

  const UnitMaker heatPump = [](Model& model) {
    auto condenser = model.getModelObjectByName<PlantLoop>("Condenser Loop");
    if (!condenser) {
      condenser = named(PlantLoop(model), "Condenser Loop");
      auto outlet = condenser->supplyOutletNodes().front();
      EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Condenser Water", 20.0)).addToNode(outlet));
    }
    ZoneHVACWaterToAirHeatPump unit(model);
    EXPECT_TRUE(condenser->addDemandBranchForComponent(unit.coolingCoil()));
    EXPECT_TRUE(condenser->addDemandBranchForComponent(unit.heatingCoil()));
    return ZoneHVACComponent(unit);
  };

  MixedIn mixedIntoUnits(const UnitMaker& make) {
    Model model;
    auto loop = addSystemType7(model);
    auto zones = addThermostatZones(model, 2);
    std::vector<ZoneHVACComponent> units;
    for (auto& zone : zones) {
      HVACComponent mixer = named(AirTerminalSingleDuctInletSideMixer(model), zone.nameString() + " Mixer");
      EXPECT_TRUE(loop.multiAddBranchForZone(zone, mixer));
      units.push_back(named(make(model), zone.nameString() + " Unit"));
      EXPECT_TRUE(units.back().addToThermalZone(zone));
    }
    return {model, units};
  }

  struct UnitLeftOutCase
  {
    const char* name;
    UnitMaker unit;
    std::function<void(MixedIn&)> arrange;
    std::vector<std::string> warnings;  // among the export's
    // Each splitter, mixer and plenum written, with the nodes it joins at.
    std::map<std::string, std::size_t> joints;
    std::size_t mixersWritten;
    friend std::ostream& operator<<(std::ostream& os, const UnitLeftOutCase& c) { return os << c.name; }
  };

  void removePlantLoops(MixedIn& mixedIn, const std::vector<std::string>& names) {
    for (const auto& name : names) {
      EXPECT_FALSE(Loop(plantLoopNamed(mixedIn.model, name)).remove().empty()) << name;
    }
  }

  // The message of the zone's mixer, left out for its unit of that type, and why the unit goes (if told).
  std::string mixerGoes(int zone, const std::string& unit, const std::string& why) {
    const std::string name = "Zone " + std::to_string(zone);
    return "Air Terminal Single Duct Inlet Side Mixer '" + name + " Mixer' is left out with its zone's branch of Air "
           "Loop HVAC '" + std::string(rooftopVav) + "': its zone's " + unit + " '" + name
           + " Unit', which takes its air, is left out" + (why.empty() ? "" : ": " + why);
  }

  const std::string loopGoes = "Air Loop HVAC '" + std::string(rooftopVav) + "' is left out: it serves no zone";

  class UnitLeftOut : public ::testing::TestWithParam<UnitLeftOutCase>
  {};

}  // namespace

// A zone unit the engine would not get takes the mixer feeding it, and its
// zone's branch, along; an air loop left serving no zone goes whole.
TEST_P(UnitLeftOut, takesItsMixerAndItsZonesBranch) {
  auto mixedIn = mixedIntoUnits(GetParam().unit);
  GetParam().arrange(mixedIn);
  const auto exported = exportAndCheck(mixedIn.model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  for (const auto& warning : GetParam().warnings) {
    EXPECT_TRUE(holds(exported.warnings, warning)) << warning << "\n" << joined(exported.warnings);
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(mixedIn.model);
  EXPECT_EQ(jointNodes(engine), GetParam().joints);
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirTerminal_SingleDuct_Mixer)), GetParam().mixersWritten);
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), GetParam().joints.empty() ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(
  LeftOutTerminals, UnitLeftOut,
  ::testing::Values(
    // The modeller removed both water loops: the fan coils' coils are on none.
    UnitLeftOutCase{"fanCoilsWithoutTheirWaterLoops", fanCoil,
                    [](MixedIn& mixedIn) { removePlantLoops(mixedIn, {"Hot Water Loop", "Chilled Water Loop"}); },
                    {mixerGoes(1, "Zone HVAC Four Pipe Fan Coil", "its Coil Cooling Water '"),
                     mixerGoes(2, "Zone HVAC Four Pipe Fan Coil", "its Coil Cooling Water '"), loopGoes},
                    {},
                    0},
    UnitLeftOutCase{"airConditionersWithoutTheirHotWaterLoop", airConditioner,
                    [](MixedIn& mixedIn) { removePlantLoops(mixedIn, {"Hot Water Loop"}); },
                    {mixerGoes(1, "Zone HVAC Packaged Terminal Air Conditioner", "its Coil Heating Water '"),
                     mixerGoes(2, "Zone HVAC Packaged Terminal Air Conditioner", "its Coil Heating Water '"), loopGoes},
                    {},
                    0},
    UnitLeftOutCase{"heatPumpsWithoutTheirCondenserLoop", heatPump,
                    [](MixedIn& mixedIn) { removePlantLoops(mixedIn, {"Condenser Loop"}); },
                    {mixerGoes(1, "Zone HVAC Water To Air Heat Pump", "its Coil Cooling Water To Air Heat Pump"),
                     mixerGoes(2, "Zone HVAC Water To Air Heat Pump", "its Coil Cooling Water To Air Heat Pump"),
                     loopGoes},
                    {},
                    0},
    // The hot-water loop has no set-point, so the export leaves it out, and
    // the fan coils with their coils on it.
    UnitLeftOutCase{"fanCoilsOnAHotWaterLoopLeftOut", fanCoil,
                    [](MixedIn& mixedIn) {
                      const auto outlet = plantLoopNamed(mixedIn.model, "Hot Water Loop").supplyOutletNodes().front();
                      for (auto manager : outlet.setpointManagers()) {
                        manager.remove();
                      }
                    },
                    {"Zone HVAC Four Pipe Fan Coil 'Zone 1 Unit' is left out with Coil Heating Water '",
                     mixerGoes(1, "Zone HVAC Four Pipe Fan Coil", ""), mixerGoes(2, "Zone HVAC Four Pipe Fan Coil", ""),
                     loopGoes},
                    {},
                    0},
    // One fan coil off its loops: its zone's branch goes alone.
    UnitLeftOutCase{"oneFanCoilOffItsLoops", fanCoil,
                    [](MixedIn& mixedIn) {
                      auto unit = mixedIn.units.front().cast<ZoneHVACFourPipeFanCoil>();
                      EXPECT_TRUE(unit.heatingCoil().cast<WaterToAirComponent>().removeFromPlantLoop());
                    },
                    {mixerGoes(1, "Zone HVAC Four Pipe Fan Coil", "its Coil Heating Water '")},
                    {{"Air Loop HVAC Zone Splitter 1", 1}, {"Air Loop HVAC Zone Mixer 1", 1}},
                    1}),
  [](const auto& info) { return std::string(info.param.name); });

}  // namespace vantora::test
