// A terminal the export leaves out takes its place on the air loop with it.
// One whose own water coil is on no plant loop goes with its zone's branch
// before the model is written, and an air loop then serving no zone goes
// too. The input passes the check.

#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

}  // namespace vantora::test
