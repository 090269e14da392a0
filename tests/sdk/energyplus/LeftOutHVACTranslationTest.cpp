// An HVAC object the engine would refuse as written is left out at the end
// of the translation; what names it must not name it still. A list drops the
// entry, a branch passes straight through in its place, and an object that
// needs it goes too, each told: the input passes the check.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  struct LeftOutCase
  {
    const char* name;
    std::function<void(Model&)> build;
    std::vector<std::string> warnings;  // in order
    // The zone equipment list's entries as written: "type name cooling heating".
    std::vector<std::string> zoneEquipment;
    friend std::ostream& operator<<(std::ostream& os, const LeftOutCase& c) { return os << c.name; }
  };

  // A fan coil whose water coils are on no plant loop: the engine gets neither coil.
  ZoneHVACFourPipeFanCoil dryFanCoil(Model& model, ThermalZone& zone) {
    auto fanCoil = named(ZoneHVACFourPipeFanCoil(model), "Fan Coil");
    named(fanCoil.heatingCoil(), "Fan Coil Heating");
    named(fanCoil.coolingCoil(), "Fan Coil Cooling");
    named(fanCoil.supplyAirFan(), "Fan Coil Fan");
    EXPECT_TRUE(fanCoil.addToThermalZone(zone));
    return fanCoil;
  }

  const char* const fanCoilLeftOut =
    "ZoneHVAC:FourPipeFanCoil 'Fan Coil' is left out: its Heating Coil Name names Coil:Heating:Water 'Fan Coil "
    "Heating', which is left out";
  // Its mixer and fan go with it: they would name its nodes still.
  const char* const mixerLeftOut =
    "OutdoorAir:Mixer 'Fan Coil OA Mixer' is left out: it is part of ZoneHVAC:FourPipeFanCoil 'Fan Coil', which is "
    "left out";
  const char* const fanLeftOut =
    "Fan:OnOff 'Fan Coil Fan' is left out: it is part of ZoneHVAC:FourPipeFanCoil 'Fan Coil', which is left out";

  std::vector<std::string> equipmentEntries(const Workspace& engine) {
    std::vector<std::string> entries;
    for (const auto& list : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentList))) {
      for (const auto& entry : list.extensibleGroups()) {
        entries.push_back(entry.getString(0).value_or("") + " " + entry.getString(1).value_or("") + " "
                          + entry.getString(2).value_or("") + " " + entry.getString(3).value_or(""));
      }
    }
    return entries;
  }

  class LeftOutHVAC : public ::testing::TestWithParam<LeftOutCase>
  {};

}  // namespace

TEST_P(LeftOutHVAC, leavesNothingNamingWhatIsLeftOut) {
  Model model;
  GetParam().build(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  std::vector<std::string> warnings;
  for (const auto& warning : forward.warnings()) {
    warnings.push_back(warning.logMessage());
  }
  EXPECT_EQ(warnings, GetParam().warnings);
  EXPECT_EQ(equipmentEntries(engine), GetParam().zoneEquipment);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  // Nor does any written object name the nodes of what is left out.
  const std::string text = engine.idfText();
  for (const auto& node : {"Fan Coil Outlet Node", "Fan Coil Inlet Node", "Fan Coil Outdoor Air Node"}) {
    EXPECT_EQ(text.find(node), std::string::npos) << node;
  }
}

INSTANTIATE_TEST_SUITE_P(
  Objects, LeftOutHVAC,
  ::testing::Values(
    // A desuperheater with no heat to reclaim, on a rooftop unit's branch.
    LeftOutCase{"ABranchMember",
                [](Model& model) {
                  auto loop = addSystemType3(model);
                  ASSERT_TRUE(loop.multiAddBranchForZone(addThermostatZones(model, 1).front()));
                  auto reclaim = named(CoilHeatingDesuperheater(model), "Reclaim");
                  auto outlet = loop.supplyOutletNode();
                  ASSERT_TRUE(reclaim.addToNode(outlet));
                },
                {"Coil:Heating:Desuperheater 'Reclaim' is left out: its Heating Source Object Type is empty",
                 "Branch 'Packaged Rooftop Unit Main Branch' passes straight through in place of "
                 "Coil:Heating:Desuperheater 'Reclaim', which is left out"},
                {"ZoneHVAC:AirDistributionUnit Air Terminal Single Duct Constant Volume No Reheat 1 1 Air "
                 "Distribution Unit 1 1"}},
    // The fan coil goes with its coils; the zone keeps its baseboard, first in both orders.
    LeftOutCase{"AListEntry",
                [](Model& model) {
                  auto zone = addThermostatZones(model, 1).front();
                  dryFanCoil(model, zone);
                  EXPECT_TRUE(named(ZoneHVACBaseboardConvectiveElectric(model), "Baseboard").addToThermalZone(zone));
                },
                {"Coil:Cooling:Water 'Fan Coil Cooling' is left out: its Water Inlet Node Name is empty",
                 "Coil:Heating:Water 'Fan Coil Heating' is left out: its Water Inlet Node Name is empty",
                 fanCoilLeftOut, mixerLeftOut, fanLeftOut},
                {"ZoneHVAC:Baseboard:Convective:Electric Baseboard 1 1"}},
    // The fan coil's outlet was one of the zone's air inlets: the unit heater's stays the only one.
    LeftOutCase{"AnAirInletBesideAnother",
                [](Model& model) {
                  auto zone = addThermostatZones(model, 1).front();
                  EXPECT_TRUE(named(ZoneHVACUnitHeater(model), "Unit Heater").addToThermalZone(zone));
                  dryFanCoil(model, zone);
                },
                {"Coil:Cooling:Water 'Fan Coil Cooling' is left out: its Water Inlet Node Name is empty",
                 "Coil:Heating:Water 'Fan Coil Heating' is left out: its Water Inlet Node Name is empty",
                 fanCoilLeftOut, mixerLeftOut, fanLeftOut},
                {"ZoneHVAC:UnitHeater Unit Heater 1 1"}},
    // With the fan coil its only equipment, the zone's list has nothing left to list.
    LeftOutCase{"AListsOnlyEntry",
                [](Model& model) {
                  auto zone = addThermostatZones(model, 1).front();
                  dryFanCoil(model, zone);
                },
                {"Coil:Cooling:Water 'Fan Coil Cooling' is left out: its Water Inlet Node Name is empty",
                 "Coil:Heating:Water 'Fan Coil Heating' is left out: its Water Inlet Node Name is empty",
                 fanCoilLeftOut, mixerLeftOut, fanLeftOut,
                 "ZoneHVAC:EquipmentList 'Zone 1 Equipment' is left out: it lists nothing but what is left out",
                 "ZoneHVAC:EquipmentConnections is left out: its Zone Conditioning Equipment List Name is empty"},
                {}}),
  [](const auto& info) { return std::string(info.param.name); });

}  // namespace vantora::test
