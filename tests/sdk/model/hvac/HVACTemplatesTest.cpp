/*
 * Builds each air system template in an empty model and checks what came out: the heating and
 * cooling captions its supply side classifies to, the number of plant loops, the setpoint managers
 * and the loop topology. The same parameterized test then branches two zones, looks at their
 * terminals and water coils, and compares the model with a reloaded copy. The expected values come
 * from the table of cases after that test. A separate test covers the chiller's place on its loops
 * and the service water loop.
 */
#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// The classification the controls page shows: the last matching row wins.
std::string classified(const AirLoopHVAC& loop, const std::vector<std::pair<T::domain, const char*>>& rows,
                       const char* none) {
  // Stays the answer when no row matches, as for the furnace templates, which expect "Unclassified
  // Cooling Type".
  std::string result = none;
  // There is no early exit, so row order is priority: a later match overwrites an earlier one.
  for (const auto& [type, text] : rows) {
    if (!loop.supplyComponents(T(type)).empty()) {
      result = text;
    }
  }
  return result;
}

// A loop with both a DX coil and a water coil would read "Chilled Water", because the water row
// comes after the DX coil rows.
std::string coolingOf(const AirLoopHVAC& loop) {
  return classified(loop,
                    {{T::VT_Coil_Cooling_DX_SingleSpeed, "DX Cooling"},
                     {T::VT_Coil_Cooling_DX_TwoSpeed, "DX Cooling"},
                     {T::VT_Coil_Cooling_Water, "Chilled Water"},
                     {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, "DX Cooling"}},
                    "Unclassified Cooling Type");
}

// The heat pump row must stay last, so that a gas or electric coil found on the same supply side
// can't replace "Air Source Heat Pump".
std::string heatingOf(const AirLoopHVAC& loop) {
  return classified(loop,
                    {{T::VT_Coil_Heating_Gas, "Gas Heating"},
                     {T::VT_Coil_Heating_Electric, "Electric Heating"},
                     {T::VT_Coil_Heating_Water, "Hot Water"},
                     {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, "Air Source Heat Pump"}},
                    "Unclassified Heating Type");
}

struct TemplateCase
{
  const char* caption;
  AirLoopHVAC (*add)(Model&);
  const char* cooling;
  const char* heating;
  // Counted straight after the template is built, before zones are added.
  std::size_t plantLoops;
  T::domain terminal;
  bool temperatureManager;
  // GoogleTest prints the parameter with this; without it a failing case would show up as raw
  // bytes.
  friend std::ostream& operator<<(std::ostream& os, const TemplateCase& c) { return os << c.caption; }
};

class SystemTemplates : public ::testing::TestWithParam<TemplateCase>
{};

}  // namespace

TEST_P(SystemTemplates, buildWhatTheCaptionNames) {
  const auto& c = GetParam();
  Model model;
  AirLoopHVAC loop = c.add(model);
  EXPECT_EQ(model.getModelObjects<AirLoopHVAC>().size(), 1u);
  EXPECT_EQ(model.getModelObjects<PlantLoop>().size(), c.plantLoops);
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  EXPECT_EQ(coolingOf(loop), c.cooling);
  EXPECT_EQ(heatingOf(loop), c.heating);
  EXPECT_TRUE(loop.airLoopHVACOutdoorAirSystem());

  // The supply air temperature has its manager, unless the heat pump controls it.
  const auto managers = loop.supplyOutletNode().setpointManagers();
  // The empty check has to come first, since front() on an empty vector is undefined. A false
  // expectation is met by no manager at all or by a first one that controls something other than
  // temperature.
  EXPECT_EQ(!managers.empty() && managers.front().controlVariable() == "Temperature", c.temperatureManager);
  for (const auto& plant : model.getModelObjects<PlantLoop>()) {
    EXPECT_EQ(plant.supplyOutletNodes().front().setpointManagers().size(), 1u) << plant.nameString();
  }

  // Zones added later get the caption's terminal, and its water coils join the plant.
  ThermalZone first(model);
  ThermalZone second(model);
  // Asserted rather than expected, because the count of two terminals below needs both branches.
  ASSERT_TRUE(loop.multiAddBranchForZone(first));
  ASSERT_TRUE(loop.multiAddBranchForZone(second));
  EXPECT_EQ(loop.demandComponents(T(c.terminal)).size(), 2u);
  const auto design = loop.designZoneTerminal();
  // Must hold before the loop below: with no design terminal, a central coil that has no
  // containing component would compare equal to it and be skipped unchecked.
  ASSERT_TRUE(design);
  for (const auto& coil : model.getModelObjects<WaterToAirComponent>()) {
    // The design terminal's own coil is exempt from the plant loop check; central coils and the
    // zones' reheat coils are not.
    if (coil.containingHVACComponent() != design) {
      EXPECT_TRUE(coil.plantLoop()) << coil.nameString();
    }
  }
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());

  // The round trip must keep both the serialized text and the order of components along the loops.
  const Model copy = test::reloaded(model);
  EXPECT_EQ(toVtmText(copy), toVtmText(model));
  EXPECT_EQ(test::loopChains(copy), test::loopChains(model));
}

// The plant loop counts add up from the captions: hot water brings one loop and chilled water two,
// so type 7 expects 1 + 2 = 3, type 8 with electric heat 2, and type 5 with DX cooling 1.
INSTANTIATE_TEST_SUITE_P(
  All, SystemTemplates,
  ::testing::Values(
    TemplateCase{"Packaged Rooftop Unit", addSystemType3, "DX Cooling", "Gas Heating", 0,
                 T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, true},
    TemplateCase{"Packaged Rooftop Heat Pump", addSystemType4, "DX Cooling", "Air Source Heat Pump", 0,
                 T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, false},
    TemplateCase{"Packaged DX Rooftop VAV with Reheat", addSystemType5, "DX Cooling", "Hot Water", 1,
                 T::VT_AirTerminal_SingleDuct_VAV_Reheat, true},
    TemplateCase{"Packaged Rooftop VAV with Parallel Fan Power Boxes and reheat", addSystemType6, "DX Cooling",
                 "Electric Heating", 0, T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, true},
    TemplateCase{"Packaged Rooftop VAV with Reheat", addSystemType7, "Chilled Water", "Hot Water", 3,
                 T::VT_AirTerminal_SingleDuct_VAV_Reheat, true},
    TemplateCase{"VAV with Parallel Fan-Powered Boxes and Reheat", addSystemType8, "Chilled Water",
                 "Electric Heating", 2, T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, true},
    TemplateCase{"Warm Air Furnace Gas Fired", addSystemType9, "Unclassified Cooling Type", "Gas Heating", 0,
                 T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, true},
    TemplateCase{"Warm Air Furnace Electric", addSystemType10, "Unclassified Cooling Type", "Electric Heating", 0,
                 T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, true}));

// Type 7 has three plant loops, and its single chiller must be found on exactly two of them. The
// service water loop is then added to the same model, so the last topology check covers both
// together.
TEST(SystemTemplates, theChillerSitsOnBothItsLoopsAndTheServiceLoopHeatsOnItsSetPoint) {
  Model model;
  addSystemType7(model);
  const auto chillers = model.getObjectsByType(T(T::VT_Chiller_Electric_EIR));
  ASSERT_EQ(chillers.size(), 1u);
  std::vector<std::string> loopsOfChiller;
  for (const auto& plant : model.getModelObjects<PlantLoop>()) {
    if (!plant.components(T(T::VT_Chiller_Electric_EIR)).empty()) {
      loopsOfChiller.push_back(plant.nameString());
    }
  }
  EXPECT_EQ(loopsOfChiller.size(), 2u);

  const PlantLoop service = addSHWLoop(model);
  EXPECT_EQ(service.supplyComponents(T(T::VT_WaterHeater_Mixed)).size(), 1u);
  EXPECT_EQ(service.supplyComponents(T(T::VT_Pump_ConstantSpeed)).size(), 1u);
  const auto managers = service.supplyOutletNodes().front().setpointManagers();
  // Guards the front() call that follows.
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_TRUE(managers.front().optionalCast<SetpointManagerScheduled>());
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
}
