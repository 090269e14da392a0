// A terminal the export leaves out takes its place on the air loop with it.
// One whose own water coil is on no plant loop goes with its zone's branch
// before the model is written, and an air loop then serving no zone goes
// too; one left out for what only the engine input shows (a zone unit it
// feeds is left out) leaves no node of it on a splitter, mixer, plenum, node
// list or availability manager. Either way the input passes the check.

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
#include <roriruveru/model/hvac/StraightComponent.hpp>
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
  // plant loop, which only the engine input leaves out: the mixer goes with it.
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

  struct EngineLeftOutCase
  {
    const char* name;
    std::function<void(Served&)> arrange;
    // Each splitter, mixer and plenum written, with the nodes it joins at.
    std::map<std::string, std::size_t> joints;
    std::vector<std::string> warnings;  // among the export's
    friend std::ostream& operator<<(std::ostream& os, const EngineLeftOutCase& c) { return os << c.name; }
  };

  const char* const splitter = "Air Loop HVAC Zone Splitter 1";
  const char* const mixer = "Air Loop HVAC Zone Mixer 1";
  const char* const mixerLeftOut =
    "AirTerminal:SingleDuct:Mixer 'Zone 2 Mixer' is left out: its ZoneHVAC Unit Object Name names "
    "ZoneHVAC:FourPipeFanCoil 'Zone 2 Fan Coil', which is left out";

  class EngineLeftOutTerminal : public ::testing::TestWithParam<EngineLeftOutCase>
  {};

}  // namespace

TEST_P(EngineLeftOutTerminal, leavesNoNodeOfItBehind) {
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
  LeftOutTerminals, EngineLeftOutTerminal,
  ::testing::Values(
    EngineLeftOutCase{"straightFromTheSplitterToTheMixer", [](Served&) {}, {{splitter, 2}, {mixer, 2}}, {mixerLeftOut}},
    // The plenum keeps the other zones' return; the mixer its outlet.
    EngineLeftOutCase{"throughAReturnPlenumOfEveryZone",
                      [](Served& served) {
                        const auto plenum = plenumZone(served.model, "Return Plenum");
                        for (auto& zone : served.zones) {
                          EXPECT_TRUE(zone.setReturnPlenum(plenum));
                        }
                      },
                      {{splitter, 2}, {"Air Loop HVAC Return Plenum 1", 2}, {mixer, 1}},
                      {mixerLeftOut}},
    EngineLeftOutCase{"throughASupplyPlenumOfEveryZone",
                      [](Served& served) {
                        const auto plenum = plenumZone(served.model, "Supply Plenum");
                        for (auto& zone : served.zones) {
                          EXPECT_TRUE(zone.setSupplyPlenum(plenum));
                        }
                      },
                      {{splitter, 1}, {"Air Loop HVAC Supply Plenum 1", 2}, {mixer, 2}},
                      {mixerLeftOut}},
    // A plenum of that zone alone joins nothing then: it goes, and its node
    // from the splitter or to the mixer with it.
    EngineLeftOutCase{"throughAReturnPlenumOfThatZoneAlone",
                      [](Served& served) {
                        EXPECT_TRUE(served.zones[1].setReturnPlenum(plenumZone(served.model, "Return Plenum")));
                      },
                      {{splitter, 2}, {mixer, 2}},
                      {mixerLeftOut, "AirLoopHVAC:ReturnPlenum 'Air Loop HVAC Return Plenum 1' is left out: no written "
                                     "loop, component or zone has any of its inlet nodes"}},
    EngineLeftOutCase{"throughASupplyPlenumOfThatZoneAlone",
                      [](Served& served) {
                        EXPECT_TRUE(served.zones[1].setSupplyPlenum(plenumZone(served.model, "Supply Plenum")));
                      },
                      {{splitter, 2}, {mixer, 2}},
                      {mixerLeftOut, "AirLoopHVAC:SupplyPlenum 'Air Loop HVAC Supply Plenum 1' is left out: no written "
                                     "loop, component or zone has any of its outlet nodes"}},
    // An availability manager watching the air the mixer let out goes; the
    // loop's list keeps its others.
    EngineLeftOutCase{"watchedByAnAvailabilityManager",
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
                      {mixerLeftOut, "AvailabilityManager:LowTemperatureTurnOff 'Zone 2 Supply Too Cold' is left out: "
                                     "its Sensor Node Name names '"}}),
  [](const auto& info) { return std::string(info.param.name); });

}  // namespace vantora::test
