/*
 * Checks how variable refrigerant flow terminals relate to their outdoor systems, to thermal zones
 * and to air loops. The relation tests are table driven: for each row a fresh Store is built, the
 * row's operation runs on it, and state() renders the arrangement as one line of text to compare
 * with the row's expected line. That text also counts coils and fans, so a lost or leftover part
 * shows up too. The tests after the table cover part ownership, cloning into another model,
 * refused key texts and the mending of a loaded model.
 */
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vantora;
using namespace vantora::model;

namespace {

using Terminal = ZoneHVACTerminalUnitVariableRefrigerantFlow;
using System = AirConditionerVariableRefrigerantFlow;

// Names an object and hands it back, so that a member initializer or a larger expression can
// create and name it in one step.
template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// Two systems: V1 with t1 (serving z1) and t2, V2 with t3; t4 on no system.
struct Store
{
  // Must stay the first member: members are initialized in declaration order, and the objects
  // below are all constructed from it.
  Model model;
  System v1 = named(System(model), "V1");
  System v2 = named(System(model), "V2");
  Terminal t1 = named(Terminal(model), "t1");
  Terminal t2 = named(Terminal(model), "t2");
  Terminal t3 = named(Terminal(model), "t3");
  Terminal t4 = named(Terminal(model), "t4");
  ThermalZone z1 = named(ThermalZone(model), "z1");
  ThermalZone z2 = named(ThermalZone(model), "z2");

  // gtest's ASSERT macros cannot be used in a constructor, so a failed setup step is recorded and
  // the test runs on.
  Store() {
    EXPECT_TRUE(v1.addTerminal(t1));
    EXPECT_TRUE(v1.addTerminal(t2));
    EXPECT_TRUE(v2.addTerminal(t3));
    EXPECT_TRUE(t1.addToThermalZone(z1));
  }

  static std::string terminalText(const Terminal& terminal) {
    const auto zone = terminal.thermalZone();
    return terminal.nameString() + (zone ? "@" + zone->nameString() : "");
  }

  // Each system's terminals in the model's order, the terminals on no system, then
  // how many coils and fans the model holds.
  std::string state() const {
    std::string result;
    auto systems = model.getConcreteModelObjects<System>();
    // Sorting by name keeps the text independent of the order in which the systems are stored; a
    // clone named V1c lands between V1 and V2.
    std::sort(systems.begin(), systems.end(),
              [](const auto& x, const auto& y) { return x.nameString() < y.nameString(); });
    for (const auto& system : systems) {
      std::string list;
      // Not sorted, since the order is part of what the rows check: t1 joins V2 after t3 and still
      // reads t1@z1,t3.
      for (const auto& terminal : system.terminals()) {
        list += (list.empty() ? "" : ",") + terminalText(terminal);
      }
      result += system.nameString() + "[" + list + "] ";
    }
    std::vector<std::string> free;
    for (const auto& terminal : model.getConcreteModelObjects<Terminal>()) {
      if (!terminal.vrfSystem()) {
        free.push_back(terminalText(terminal));
      }
    }
    std::sort(free.begin(), free.end());
    result += "| free:";
    for (const auto& text : free) {
      result += " " + text;
    }
    // Counted over the whole model, so a coil left behind by a removed terminal, or one shared
    // between a terminal and its clone, makes the number differ from the expected one.
    return result + " | cooling " + std::to_string(model.getConcreteModelObjects<CoilCoolingDXVariableRefrigerantFlow>().size())
           + " heating " + std::to_string(model.getConcreteModelObjects<CoilHeatingDXVariableRefrigerantFlow>().size())
           + " fans " + std::to_string(model.getObjectsByType(IddObjectType::VT_Fan_OnOff).size());
  }
};

// One operation to try, the answer expected from it and the full text afterwards. Rows that have
// no answer to test return true and leave the text to decide.
struct RelationRow
{
  const char* what;
  std::function<bool(Store&)> operation;
  bool accepted;
  const char* state;
};

// Four terminals with one cooling coil, one heating coil and one fan each give the three fours.
// Rows for refused calls expect this same text, so a refusal may change nothing that state()
// prints.
const char* const start = "V1[t1@z1,t2] V2[t3] | free: t4 | cooling 4 heating 4 fans 4";

class VRFRelations : public ::testing::TestWithParam<RelationRow>
{};

}  // namespace

TEST(VRFRelationTable, theFixtureStartsAsDescribed) {
  Store store;
  EXPECT_EQ(store.state(), start);
}

// The operation must run before state() is read, and a new Store for each row keeps one row's
// changes from reaching the next.
TEST_P(VRFRelations, leaveTheExpectedLists) {
  Store store;
  const auto& row = GetParam();
  EXPECT_EQ(row.operation(store), row.accepted);
  EXPECT_EQ(store.state(), row.state);
}

// gtest needs unique names made of letters, digits and underscores, and the names here come from
// the what texts, so those must stay distinct.
INSTANTIATE_TEST_SUITE_P(
  Operations, VRFRelations,
  ::testing::Values(
    RelationRow{"terminal moves to another system with its zone", [](Store& s) { return s.v2.addTerminal(s.t1); },
                true, "V1[t2] V2[t1@z1,t3] | free: t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"a free terminal joins in the model's order", [](Store& s) { return s.v1.addTerminal(s.t4); }, true,
                "V1[t1@z1,t2,t4] V2[t3] | free: | cooling 4 heating 4 fans 4"},
    RelationRow{"adding a terminal again keeps its place", [](Store& s) { return s.v1.addTerminal(s.t1); }, true,
                start},
    RelationRow{"a removed terminal from the list stays in the model",
                [](Store& s) {
                  s.v1.removeTerminal(s.t1);
                  s.v2.removeTerminal(s.t2);  // not V2's: nothing happens
                  return true;
                },
                true, "V1[t2] V2[t3] | free: t1@z1 t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"terminal moves to another zone", [](Store& s) { return s.t1.addToThermalZone(s.z2); }, true,
                "V1[t1@z2,t2] V2[t3] | free: t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"terminal leaves its zone and stays on its system",
                [](Store& s) {
                  s.t1.removeFromThermalZone();
                  return true;
                },
                true, "V1[t1,t2] V2[t3] | free: t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"removed outdoor unit leaves its terminals detached", [](Store& s) { return !s.v1.remove().empty(); },
                true, "V2[t3] | free: t1@z1 t2 t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"removed terminal takes its coils and fan and leaves the list and zone",
                [](Store& s) { return !s.t1.remove().empty() && s.z1.equipment().empty(); }, true,
                "V1[t2] V2[t3] | free: t4 | cooling 3 heating 3 fans 3"},
    RelationRow{"system clone copies the outdoor unit only",
                [](Store& s) { return named(s.v1.clone(), "V1c").terminals().empty(); }, true,
                "V1[t1@z1,t2] V1c[] V2[t3] | free: t4 | cooling 4 heating 4 fans 4"},
    RelationRow{"terminal clone copies its coils and fan, not its zone",
                [](Store& s) {
                  // The clone made in the same model joins the original's system, which is why t1c
                  // follows t2 in V1's list. The three comparisons rule out shared parts, and the
                  // counts go from 4 to 5.
                  auto copy = named(s.t1.clone().cast<Terminal>(), "t1c");
                  return copy.coolingCoil() != s.t1.coolingCoil() && copy.heatingCoil() != s.t1.heatingCoil()
                         && copy.supplyAirFan() != s.t1.supplyAirFan();
                },
                true, "V1[t1@z1,t2,t1c] V2[t3] | free: t4 | cooling 5 heating 5 fans 5"},
    RelationRow{"objects of another model are refused",
                [](Store& s) {
                  Model other;
                  Terminal foreign(other);
                  ThermalZone zone(other);
                  return s.v1.addTerminal(foreign) || s.t1.addToThermalZone(zone);
                },
                false, start},
    RelationRow{"a terminal serving a zone goes on no air loop",
                [](Store& s) {
                  AirLoopHVAC loop(s.model);
                  auto node = loop.supplyOutletNode();
                  return s.t1.addToNode(node);
                },
                false, start},
    RelationRow{"a terminal on an air loop serves no zone",
                [](Store& s) {
                  AirLoopHVAC loop(s.model);
                  auto node = loop.supplyOutletNode();
                  // t2 serves no zone, so the loop takes it; only the later zone call is the row's
                  // answer. state() prints no loops, so the text still equals start although t2
                  // now sits on one.
                  EXPECT_TRUE(s.t2.addToNode(node));
                  EXPECT_TRUE(s.t2.airLoopHVAC() == loop);
                  return s.t2.addToThermalZone(s.z2);
                },
                false, start}),
  [](const ::testing::TestParamInfo<RelationRow>& info) { return test::caseName(info.param.what); });

TEST(VRFTerminals, aNewTerminalHasItsVRFCoilsAndFanAsParts) {
  Model model;
  Terminal terminal(model);
  EXPECT_EQ(terminal.coolingCoil().iddObjectType(), IddObjectType(IddObjectType::VT_Coil_Cooling_DX_VariableRefrigerantFlow));
  EXPECT_EQ(terminal.heatingCoil().iddObjectType(), IddObjectType(IddObjectType::VT_Coil_Heating_DX_VariableRefrigerantFlow));
  EXPECT_EQ(terminal.supplyAirFan().iddObjectType(), IddObjectType(IddObjectType::VT_Fan_OnOff));
  EXPECT_TRUE(terminal.coolingCoil().containingHVACComponent() == terminal);
  // A part sits in its terminal, never on a loop of its own.
  AirLoopHVAC loop(model);
  auto node = loop.supplyOutletNode();
  auto coil = terminal.coolingCoil();
  EXPECT_FALSE(coil.addToNode(node));
  EXPECT_FALSE(terminal.vrfSystem());
}

// Differs from a clone within one model, which joins the original's system: here the system stays
// behind in the library, so the copy has none and no System object appears in the target.
TEST(VRFTerminals, aLibraryTerminalClonedIntoAnotherModelBringsItsPartsAndNoSystem) {
  Model library;
  System system(library);
  Terminal terminal(library);
  ASSERT_TRUE(system.addTerminal(terminal));
  Model model;
  auto copy = terminal.clone(model).cast<Terminal>();
  EXPECT_TRUE(copy.coolingCoil().model() == model);
  EXPECT_TRUE(copy.heatingCoil().model() == model);
  EXPECT_TRUE(copy.supplyAirFan().model() == model);
  EXPECT_FALSE(copy.vrfSystem());
  EXPECT_TRUE(model.getConcreteModelObjects<System>().empty());

  // Cloning the system afterwards neither brings the library's terminal along nor adopts the copy
  // already there, so the terminal count stays at 1.
  auto systemCopy = system.clone(model);
  EXPECT_TRUE(systemCopy.terminals().empty());
  EXPECT_EQ(model.getConcreteModelObjects<Terminal>().size(), 1u);
}

// The getters read after a refusal show that the earlier value survives, whether set here, as
// ReverseCycle is, or left at its default, as BlowThrough is.
TEST(VRFSystems, keyTextsThatAreNoKeyAreRefused) {
  Model model;
  System system(model);
  Terminal terminal(model);
  EXPECT_TRUE(system.setDefrostStrategy("ReverseCycle"));
  EXPECT_FALSE(system.setDefrostStrategy("Sometimes"));
  EXPECT_EQ(system.defrostStrategy(), "ReverseCycle");
  EXPECT_FALSE(system.setMasterThermostatPriorityControlType("Loudest"));
  EXPECT_EQ(system.masterThermostatPriorityControlType(), "MasterThermostatPriority");
  EXPECT_FALSE(system.setCondenserType("Sea"));
  EXPECT_FALSE(terminal.setSupplyAirFanPlacement("Sideways"));
  EXPECT_EQ(terminal.supplyAirFanPlacement(), "BlowThrough");
}

// addToThermalZone refuses a terminal on a loop, so the test writes to the zone's equipment list
// directly to get the conflicting state.
TEST(VRFSystems, aLoadedTerminalOnALoopAndInAZoneLosesTheZoneWithAWarning) {
  Model model;
  Terminal terminal = named(Terminal(model), "t");
  ThermalZone zone(model);
  AirLoopHVAC loop(model);
  auto node = loop.supplyOutletNode();
  ASSERT_TRUE(terminal.addToNode(node));
  // What a file may hold: the loop's terminal listed by a zone as well.
  ASSERT_TRUE(zone.zoneHVACEquipmentList()->addEquipment(terminal));
  ASSERT_TRUE(terminal.thermalZone());

  const auto warnings = model::detail::mendLoadedModel(model);
  const auto vrf = std::count_if(warnings.begin(), warnings.end(),
                                 [](const std::string& w) { return w.find("VRF terminal 't'") != std::string::npos; });
  EXPECT_EQ(vrf, 1);
  EXPECT_FALSE(terminal.thermalZone());
  EXPECT_TRUE(terminal.airLoopHVAC() == loop);
}
