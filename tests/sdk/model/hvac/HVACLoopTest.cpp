/*
 * Builds small air and plant loops, changes them through the public calls, and checks the chains
 * of nodes and components that result. Most operations are rows of a table: a setup prepares a
 * Fixture, the operation runs while announcements are counted, and the model is then compared with
 * the expected chains, checked for topology problems, and saved and reloaded. The single tests
 * below the table follow longer sequences, such as a coil shared by two loops, plenums, copies,
 * and a file with a conflicting link. Setup has to come before the text snapshot, because a
 * refused operation must leave that text unchanged.
 */
#include "sdk/model/LoopTestSupport.hpp"
#include "sdk/model/ModelTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// Takes the Model by value, yet the object lands in the caller's model, since a Model is a handle
// to shared data. The new component is loose: it is on no loop until addToNode or a branch call
// places it. The type must be an HVACComponent, as the cast has no fallback.
HVACComponent add(Model model, T::domain type) {
  auto object = model.addObject(IdfObject(T(type)));
  return object->cast<HVACComponent>();
}

// An empty list means that no problem was found, which is why the tests compare with an empty
// vector: a failure then prints the problems themselves.
std::vector<std::string> problemsOf(const Model& model) {
  return test::topologyProblemsOf(model);
}

// Reduces a chain to its types, in order, so that a test can spell out what it expects without
// knowing handles or generated names.
std::vector<IddObjectType> typesOf(const std::vector<ModelObject>& objects) {
  std::vector<IddObjectType> result;
  for (const auto& object : objects) {
    result.push_back(object.iddObjectType());
  }
  return result;
}

// Every loop's two chains, by object names, keyed by the loop's name.
std::map<std::string, std::vector<std::string>> chainsOf(const Model& model) {
  return test::loopChains(model);
}

using test::reloaded;

// A small model: an air loop (single or dual duct), a hot-water plant loop, two zones.
struct Fixture
{
  // The names are fixed because tests depend on them: the copy of "Air" is expected to be called
  // "Air 1", and the chains compared after a reload are keyed by loop name.
  explicit Fixture(bool dualDuct = false) : air(model, dualDuct), plant(model), zone1(model), zone2(model) {
    air.setName("Air");
    plant.setName("Hot Water");
    zone1.setName("Zone 1");
    zone2.setName("Zone 2");
  }
  // Must stay the first member: members are initialised in the order of declaration, and the loops
  // and zones below are built inside this model.
  Model model;
  AirLoopHVAC air;
  PlantLoop plant;
  ThermalZone zone1;
  ThermalZone zone2;
};

// One row of the table. The setup's effects are part of the starting state, and only the operation
// is judged.
struct OperationCase
{
  // Printed when the row fails, and also the source of the test's name through caseName.
  const char* what;
  bool dualDuct;
  // What the row starts from, then the operation it checks.
  std::function<void(Fixture&)> setup;
  // Returns the result of the call under test, or several conditions joined into one when the row
  // checks more than the call itself.
  std::function<bool(Fixture&)> operation;
  // False promises more than a refusal: the saved text must also stay the same and the air loop
  // must announce no change.
  bool expected;
  // The supply and demand chains of the air loop afterwards, by type.
  std::vector<T::domain> airSupply;
  // An empty list, here or for the supply side, means that the chain is not checked, not that it
  // should be empty.
  std::vector<T::domain> airDemand;

  friend std::ostream& operator<<(std::ostream& os, const OperationCase& c) { return os << c.what; }
};

class LoopOperations : public ::testing::TestWithParam<OperationCase>
{};

// Short names keep the chains in the table readable. They are plain enum values, so a place that
// needs an IddObjectType wraps them, as in T(N).
constexpr auto N = T::VT_Node;
constexpr auto ZS = T::VT_AirLoopHVAC_ZoneSplitter;
constexpr auto ZM = T::VT_AirLoopHVAC_ZoneMixer;
constexpr auto Fan = T::VT_Fan_ConstantVolume;
constexpr auto Zone = T::VT_ThermalZone;
constexpr auto Terminal = T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat;

// For rows that start from the bare Fixture. The test calls setup without checking it, and calling
// an empty std::function would throw.
const std::function<void(Fixture&)> none = [](Fixture&) {};

// Makes a new terminal on each call, so two zones added this way have one each. Returns whether
// the loop accepted the branch.
bool addZoneWithTerminal(Fixture& f, ThermalZone& zone) {
  auto terminal = add(f.model, Terminal);
  return f.air.multiAddBranchForZone(zone, terminal);
}

// Zone 1 behind a terminal, and a VAV terminal with reheat not placed yet.
void withZoneAndLooseReheatTerminal(Fixture& f) {
  addZoneWithTerminal(f, f.zone1);
  // The temporary is just a handle; the terminal stays in the model, where
  // reheatTerminalBehindZone finds it again by type.
  AirTerminalSingleDuctVAVReheat(f.model);
}

// The loose reheat terminal on the node `at` places after zone 1 on its way to the zone mixer.
bool reheatTerminalBehindZone(Fixture& f, std::size_t at) {
  // Counts from zone 1 itself at 0. Without a plenum the list is zone, node, mixer, so 1 is the
  // return node. With a return plenum it is zone, node, plenum, node, mixer, so 3 is the node
  // behind the plenum. Other positions hold no Node and do not fit the cast.
  auto node = f.air.demandComponents(f.zone1, f.air.zoneMixer()).at(at).cast<Node>();
  // front() is enough because the setups that go with this make exactly one reheat terminal.
  return f.model.getModelObjects<AirTerminalSingleDuctVAVReheat>().front().addToNode(node);
}

// An outdoor-air system with a preheat coil, a fan and a zone with its terminal.
const std::function<void(Fixture&)> withOutdoorAirFanAndZone = [](Fixture& f) {
  AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
  auto outlet = f.air.supplyOutletNode();
  // Order matters: a component added at the outlet node goes in just ahead of it. The outdoor-air
  // system is added first and the fan second, which gives node, system, node, fan, node.
  oa.addToNode(outlet);
  // The outer end of the outdoor-air path, so the heating coil added to it belongs to the system's
  // own path and does not show up in the supply chain.
  auto outdoor = oa.outboardOANode().value();
  add(f.model, T::VT_Coil_Heating_Electric).addToNode(outdoor);
  add(f.model, Fan).addToNode(outlet);
  addZoneWithTerminal(f, f.zone1);
};

// Pump, boiler branch and outlet pipe on the supply side; a water coil
// (also on the air loop) and a baseboard on demand branches.
const std::function<void(Fixture&)> withHotWaterPlant = [](Fixture& f) {
  auto inlet = f.plant.supplyInletNode();
  add(f.model, T::VT_Pump_VariableSpeed).addToNode(inlet);
  // Opens a branch between the supply splitter and mixer, whereas the pump and the pipe sit on the
  // main line before and after them.
  f.plant.addSupplyBranchForComponent(add(f.model, T::VT_Boiler_HotWater));
  auto outlet = f.plant.supplyOutletNodes().front();
  add(f.model, T::VT_Pipe_Adiabatic).addToNode(outlet);
  auto coil = add(f.model, T::VT_Coil_Heating_Water);
  auto airOutlet = f.air.supplyOutletNode();
  // The coil takes its air side here and its water side from the demand branch on the next line.
  // This double membership is what the plant copy row needs: the coil has to be left out of the
  // copy, while the baseboard, which serves the plant only, is copied.
  coil.addToNode(airOutlet);
  f.plant.addDemandBranchForComponent(coil);
  f.plant.addDemandBranchForComponent(add(f.model, T::VT_Coil_Heating_Water_Baseboard));
};

}  // namespace

// Runs one row from start to end. The chain checks apply to accepted and refused operations alike,
// so a refused row can also state the chain that has to remain.
TEST_P(LoopOperations, keepTheInvariantsAndSurviveSaveAndReload) {
  const OperationCase& c = GetParam();
  Fixture f(c.dualDuct);
  c.setup(f);
  // Shows that the setup alone leaves a sound model; otherwise a later problem could be blamed on
  // the operation.
  ASSERT_EQ(problemsOf(f.model), std::vector<std::string>());
  // Taken after the setup, so a component that a refused row tries to place must already exist by
  // now. Making it inside the operation would change the text and fail the comparison below.
  const std::string before = toVtmText(f.model);
  int airChanges = 0;
  {
    // Listens to the air loop only, and only within this block, so the setup before it and the
    // reload after it are not counted.
    const test::Announcements heard(f.air);
    const bool result = c.operation(f);
    // Copied out here because the listener ends with the block.
    airChanges = heard.changes;
    EXPECT_EQ(result, c.expected);
  }
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
  if (!c.expected) {
    // A refused call changes nothing and fires nothing.
    EXPECT_EQ(toVtmText(f.model), before);
    EXPECT_EQ(airChanges, 0);
  }
  if (!c.airSupply.empty()) {
    // The table holds plain enum values while typesOf returns IddObjectType, so the list is
    // converted before the comparison.
    std::vector<IddObjectType> supply(c.airSupply.begin(), c.airSupply.end());
    EXPECT_EQ(typesOf(f.air.supplyComponents()), supply);
  }
  if (!c.airDemand.empty()) {
    std::vector<IddObjectType> demand(c.airDemand.begin(), c.airDemand.end());
    EXPECT_EQ(typesOf(f.air.demandComponents()), demand);
  }
  // Chains are compared by object name and not by handle. A link that was lost or moved on the way
  // through the saved text shows up as a different chain.
  const Model copy = reloaded(f.model);
  EXPECT_EQ(chainsOf(copy), chainsOf(f.model));
  EXPECT_EQ(problemsOf(copy), std::vector<std::string>());
}

// Each row gives its name, whether the loop is dual duct, setup, operation, expected result,
// supply chain and demand chain. A new dual duct loop already has a supply splitter with two
// outlet nodes, and two zone splitters that lead to one mixer.
INSTANTIATE_TEST_SUITE_P(
  HVAC, LoopOperations,
  ::testing::Values(
    OperationCase{"new air loop", false, none, [](Fixture&) { return true; }, true, {N, N}, {N, ZS, ZM, N}},
    OperationCase{"new dual duct loop", true, none, [](Fixture&) { return true; }, true,
                  {N, T::VT_Connector_Splitter, N, N}, {N, ZS, N, ZS, ZM, N}},
    OperationCase{"fan on the supply outlet node", false, none,
                  [](Fixture& f) {
                    // On the outlet node the fan goes ahead of it, so the outlet stays the end of
                    // the chain: node, node becomes node, fan, node.
                    auto node = f.air.supplyOutletNode();
                    return add(f.model, Fan).addToNode(node);
                  },
                  true, {N, Fan, N}, {}},
    OperationCase{"fan then coil on the supply inlet node", false, none,
                  [](Fixture& f) {
                    // On the inlet node a component goes in right behind it. The fan is placed
                    // first, then the coil takes the same spot and pushes the fan downstream:
                    // node, coil, node, fan, node.
                    auto node = f.air.supplyInletNode();
                    return add(f.model, Fan).addToNode(node)
                           && add(f.model, T::VT_Coil_Heating_Electric).addToNode(node);
                  },
                  true, {N, T::VT_Coil_Heating_Electric, N, Fan, N}, {}},
    OperationCase{"boiler on an air loop", false, [](Fixture& f) { add(f.model, T::VT_Boiler_HotWater); },
                  [](Fixture& f) {
                    auto node = f.air.supplyOutletNode();
                    // Picks up the boiler made in the setup, which is already part of the text
                    // snapshot, so the refusal can be checked for leaving no trace.
                    return f.model.getObjectsByType(T(T::VT_Boiler_HotWater)).front().cast<HVACComponent>().addToNode(node);
                  },
                  false, {N, N}, {}},
    OperationCase{"terminal on a supply node", false, [](Fixture& f) { add(f.model, Terminal); },
                  [](Fixture& f) {
                    // The terminal belongs on a zone's branch on the demand side; the supply side
                    // has to refuse it.
                    auto node = f.air.supplyInletNode();
                    return f.model.getObjectsByType(T(Terminal)).front().cast<HVACComponent>().addToNode(node);
                  },
                  false, {}, {}},
    OperationCase{"zone with a terminal", false, none, [](Fixture& f) { return addZoneWithTerminal(f, f.zone1); }, true, {},
                  {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"zone without a terminal", false, none, [](Fixture& f) { return f.air.multiAddBranchForZone(f.zone1); },
                  true, {}, {N, ZS, N, Zone, N, ZM, N}},
    OperationCase{"second zone gets a terminal like the first", false,
                  [](Fixture& f) { addZoneWithTerminal(f, f.zone1); },
                  [](Fixture& f) { return f.air.multiAddBranchForZone(f.zone2); },
                  true, {}, {N, ZS, N, Terminal, N, Zone, N, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"zone twice on one loop", false, [](Fixture& f) { addZoneWithTerminal(f, f.zone1); },
                  [](Fixture& f) { return f.air.multiAddBranchForZone(f.zone1); },
                  false, {}, {}},
    OperationCase{"zone on a plant loop", false, none,
                  [](Fixture& f) {
                    // A zone is served by air, so a plant loop's node must refuse it even though
                    // the call itself is the same one that works on an air loop.
                    auto node = f.plant.demandInletNodes().front();
                    return f.zone1.multiAddToNode(node);
                  },
                  false, {}, {}},
    OperationCase{"terminal on a zone branch", false, [](Fixture& f) { f.air.multiAddBranchForZone(f.zone1); },
                  [](Fixture& f) {
                    // With one zone and no terminal, the splitter's first outlet is the node
                    // directly before the zone. The terminal goes in behind that node and brings a
                    // new node along, so terminal and zone stay separated.
                    auto node = f.air.zoneSplitter().outletModelObjects().front().cast<Node>();
                    return add(f.model, Terminal).addToNode(node);
                  },
                  true, {}, {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    // Behind the zone the air returns: no terminal goes there, even past a return plenum.
    OperationCase{"terminal on a zone's return node", false, withZoneAndLooseReheatTerminal,
                  [](Fixture& f) { return reheatTerminalBehindZone(f, 1); }, false, {},
                  {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"terminal behind a return plenum", false,
                  [](Fixture& f) {
                    withZoneAndLooseReheatTerminal(f);
                    // The plenum goes between the zone and the mixer with a node on either side,
                    // which moves the target node from position 1 to position 3.
                    f.zone1.setReturnPlenum(ThermalZone(f.model));
                  },
                  [](Fixture& f) { return reheatTerminalBehindZone(f, 3); }, false, {},
                  {N, ZS, N, Terminal, N, Zone, N, T::VT_AirLoopHVAC_ReturnPlenum, N, ZM, N}},
    OperationCase{"zone branch removed", false,
                  [](Fixture& f) {
                    addZoneWithTerminal(f, f.zone1);
                    addZoneWithTerminal(f, f.zone2);
                  },
                  [](Fixture& f) { return f.air.removeBranchForZone(f.zone1); },
                  true, {}, {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    // A plenum the other zone shares stays with that zone's branch.
    OperationCase{"zone branch removed below a shared supply plenum", false,
                  [](Fixture& f) {
                    addZoneWithTerminal(f, f.zone1);
                    addZoneWithTerminal(f, f.zone2);
                    // One plenum zone set for both zones gives a single supply plenum with two
                    // branches below it. After zone 1's branch is removed, the plenum must still
                    // stand between the splitter and zone 2's terminal.
                    ThermalZone plenum(f.model);
                    f.zone1.setSupplyPlenum(plenum);
                    f.zone2.setSupplyPlenum(plenum);
                  },
                  [](Fixture& f) { return f.air.removeBranchForZone(f.zone1); },
                  true, {}, {N, ZS, N, T::VT_AirLoopHVAC_SupplyPlenum, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"zone branch removed above a shared return plenum", false,
                  [](Fixture& f) {
                    // The mirror image of the row above: here the second zone leaves, and the
                    // plenum behind zone 1 must go on feeding the mixer.
                    addZoneWithTerminal(f, f.zone1);
                    addZoneWithTerminal(f, f.zone2);
                    ThermalZone plenum(f.model);
                    f.zone1.setReturnPlenum(plenum);
                    f.zone2.setReturnPlenum(plenum);
                  },
                  [](Fixture& f) { return f.air.removeBranchForZone(f.zone2); },
                  true, {}, {N, ZS, N, Terminal, N, Zone, N, T::VT_AirLoopHVAC_ReturnPlenum, N, ZM, N}},
    // One only the zone has goes with its branch.
    OperationCase{"zone branch removed with a plenum of its own", false,
                  [](Fixture& f) {
                    addZoneWithTerminal(f, f.zone1);
                    addZoneWithTerminal(f, f.zone2);
                    f.zone1.setSupplyPlenum(ThermalZone(f.model));
                    f.zone1.setReturnPlenum(ThermalZone(f.model));
                  },
                  [](Fixture& f) {
                    // The plenum objects must be gone from the model, not merely cut off from the
                    // loop. The && order matters, because the counts mean something only after the
                    // removal.
                    return f.air.removeBranchForZone(f.zone1)
                           && f.model.getObjectsByType(T(T::VT_AirLoopHVAC_SupplyPlenum)).empty()
                           && f.model.getObjectsByType(T(T::VT_AirLoopHVAC_ReturnPlenum)).empty();
                  },
                  true, {}, {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"last zone branch removed", false, [](Fixture& f) { addZoneWithTerminal(f, f.zone1); },
                  [](Fixture& f) {
                    // The terminal is deleted along with its branch, and the splitter is joined to
                    // the mixer again, as on a new loop.
                    return f.air.removeBranchForZone(f.zone1) && f.model.getObjectsByType(T(Terminal)).empty();
                  },
                  true, {}, {N, ZS, ZM, N}},
    OperationCase{"removed fan closes the chain", false, none,
                  [](Fixture& f) {
                    auto node = f.air.supplyOutletNode();
                    auto fan = add(f.model, Fan);
                    fan.addToNode(node);
                    auto coil = add(f.model, T::VT_Coil_Heating_Electric);
                    // Placed at the same outlet node, so the chain is now node, fan, node, coil,
                    // node. Taking out the fan must also take out one of the nodes around it,
                    // which leaves node, coil, node.
                    coil.addToNode(node);
                    // remove returns the objects it removed, so a non-empty list stands for
                    // success.
                    return !fan.remove().empty();
                  },
                  true, {N, T::VT_Coil_Heating_Electric, N}, {}},
    OperationCase{"node and splitter are not removable", false, none,
                  [](Fixture& f) {
                    // The row expects false, and the conditions are joined with ||, so each of
                    // them has to be a refusal: one successful removal turns the result to true.
                    auto node = f.air.supplyInletNode();
                    auto splitter = f.air.zoneSplitter();
                    // Goes through a plain ModelObject, so the refusal must not depend on which
                    // type the caller holds.
                    return node.isRemovable() || !node.remove().empty() || !splitter.remove().empty()
                           || !ModelObject(f.air.zoneMixer()).remove().empty();
                  },
                  false, {N, N}, {N, ZS, ZM, N}},
    OperationCase{"outdoor-air system on the supply side", false, none,
                  [](Fixture& f) {
                    AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
                    auto node = f.air.supplyOutletNode();
                    // The system enters the supply chain as a single element; the nodes on its
                    // outdoor and relief paths are not part of that list.
                    return oa.addToNode(node);
                  },
                  true, {N, T::VT_AirLoopHVAC_OutdoorAirSystem, N}, {}},
    OperationCase{"second outdoor-air system", false,
                  [](Fixture& f) {
                    AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
                    auto node = f.air.supplyOutletNode();
                    oa.addToNode(node);
                    AirLoopHVACOutdoorAirSystem second(f.model, ControllerOutdoorAir(f.model));
                    // The name lets the operation find this system again, since the local handle
                    // is gone once the setup returns. An air loop takes one outdoor-air system, so
                    // this one stays loose.
                    second.setName("Second");
                  },
                  [](Fixture& f) {
                    auto node = f.air.supplyOutletNode();
                    return f.model.getModelObjectByName<AirLoopHVACOutdoorAirSystem>("Second")->addToNode(node);
                  },
                  false, {}, {}},
    OperationCase{"dual-duct zone with a two-inlet terminal", true, none,
                  [](Fixture& f) {
                    auto terminal = add(f.model, T::VT_AirTerminal_DualDuct_ConstantVolume);
                    // The terminal joins both ducts. The expected chain runs along the first
                    // splitter to its outlet node, then along the second inlet and splitter, and
                    // lists the shared terminal, zone and mixer only once, after both.
                    return f.air.multiAddBranchForZone(f.zone1, terminal);
                  },
                  true, {}, {N, ZS, N, N, ZS, N, T::VT_AirTerminal_DualDuct_ConstantVolume, N, Zone, N, ZM, N}},
    OperationCase{"dual-duct zone with a single-duct terminal", true, [](Fixture& f) { add(f.model, Terminal); },
                  [](Fixture& f) {
                    auto terminal = f.model.getObjectsByType(T(Terminal)).front().cast<HVACComponent>();
                    // The terminal has a single inlet and cannot join two ducts, so the whole
                    // branch is refused and neither splitter gets a new outlet.
                    return f.air.multiAddBranchForZone(f.zone1, terminal);
                  },
                  false, {}, {}},
    OperationCase{"dual-duct zone branch removed", true,
                  [](Fixture& f) {
                    auto terminal = add(f.model, T::VT_AirTerminal_DualDuct_ConstantVolume);
                    f.air.multiAddBranchForZone(f.zone1, terminal);
                  },
                  [](Fixture& f) { return f.air.removeBranchForZone(f.zone1); },
                  true, {}, {N, ZS, N, ZS, ZM, N}},
    OperationCase{"dual-duct zone leaves the model", true,
                  [](Fixture& f) {
                    auto terminal = add(f.model, T::VT_AirTerminal_DualDuct_ConstantVolume);
                    f.air.multiAddBranchForZone(f.zone1, terminal);
                  },
                  [](Fixture& f) {
                    // Here the zone itself is deleted, not its branch. The loop must clean up as
                    // in the row above, and the terminal must not stay behind.
                    return !f.zone1.remove().empty()
                           && f.model.getObjectsByType(T(T::VT_AirTerminal_DualDuct_ConstantVolume)).empty();
                  },
                  true, {}, {N, ZS, N, ZS, ZM, N}},
    OperationCase{"air loop copy has the supply side and no zones", false, withOutdoorAirFanAndZone,
                  [](Fixture& f) {
                    // Without an argument the copy goes into the same model, so the original and
                    // its copy stand side by side. The chains listed at the end of the row belong
                    // to the original and show that copying did not disturb it.
                    const auto copy = f.air.clone().cast<AirLoopHVAC>();
                    const auto oa = copy.airLoopHVACOutdoorAirSystem();
                    const auto original = f.air.airLoopHVACOutdoorAirSystem();
                    // These repeat conditions of the returned value on purpose: a failure here
                    // prints the two lists, while the single bool would not say which part was
                    // wrong.
                    EXPECT_EQ(typesOf(copy.supplyComponents()), typesOf(f.air.supplyComponents()));
                    EXPECT_EQ(typesOf(copy.demandComponents()), (std::vector<IddObjectType>{T(N), T(ZS), T(ZM), T(N)}));
                    EXPECT_TRUE(oa && original);
                    // Within one model the schedule is shared by both loops, but the outdoor-air
                    // controller belongs to its system and has to be a new one.
                    return oa && original && copy.nameString() == "Air 1" && copy.thermalZones().empty()
                           && typesOf(oa->oaComponents()) == typesOf(original->oaComponents())
                           && oa->getControllerOutdoorAir() != original->getControllerOutdoorAir()
                           && copy.availabilitySchedule() == f.air.availabilitySchedule();
                  },
                  true, {N, T::VT_AirLoopHVAC_OutdoorAirSystem, N, Fan, N}, {N, ZS, N, Terminal, N, Zone, N, ZM, N}},
    OperationCase{"dual duct copy keeps its supply branches", true,
                  [](Fixture& f) {
                    auto inlet = f.air.supplyInletNode();
                    // Goes between the inlet node and the splitter, so it serves both ducts, while
                    // the two coils below sit on one outlet each.
                    add(f.model, Fan).addToNode(inlet);
                    // Position 0 is the first branch listed in the supply chain and 1 the second,
                    // which is why the heating coil comes before the cooling coil in the expected
                    // chain.
                    auto hot = f.air.supplyOutletNodes()[0];
                    auto cold = f.air.supplyOutletNodes()[1];
                    add(f.model, T::VT_Coil_Heating_Electric).addToNode(hot);
                    add(f.model, T::VT_Coil_Cooling_Water).addToNode(cold);
                  },
                  [](Fixture& f) {
                    const auto copy = f.air.clone().cast<AirLoopHVAC>();
                    EXPECT_EQ(typesOf(copy.supplyComponents()), typesOf(f.air.supplyComponents()));
                    return copy.isDualDuct() && typesOf(copy.supplyComponents()) == typesOf(f.air.supplyComponents())
                           && copy.zoneSplitters().size() == 2;
                  },
                  true, {N, Fan, N, T::VT_Connector_Splitter, N, T::VT_Coil_Heating_Electric, N, N,
                         T::VT_Coil_Cooling_Water, N}, {}},
    OperationCase{"plant copy keeps its branches and leaves what serves another loop", false, withHotWaterPlant,
                  [](Fixture& f) {
                    const auto copy = f.plant.clone().cast<PlantLoop>();
                    EXPECT_EQ(typesOf(copy.supplyComponents()), typesOf(f.plant.supplyComponents()));
                    // One demand branch out of two: the baseboard is copied with the plant, the
                    // water coil is not.
                    const std::vector<IddObjectType> demand{T(N), T(T::VT_Connector_Splitter), T(N),
                                                            T(T::VT_Coil_Heating_Water_Baseboard), T(N),
                                                            T(T::VT_Connector_Mixer), T(N)};
                    EXPECT_EQ(typesOf(copy.demandComponents()), demand);
                    // The water coil stays on the original loops only.
                    return typesOf(copy.supplyComponents()) == typesOf(f.plant.supplyComponents())
                           && typesOf(copy.demandComponents()) == demand
                           && f.model.getObjectsByType(T(T::VT_Coil_Heating_Water)).size() == 1;
                  },
                  true, {}, {}},
    OperationCase{"loop copy into another model", false, withHotWaterPlant,
                  [](Fixture& f) {
                    // The enclosing test examines the Fixture's model only, so this second model
                    // needs its own topology check before it goes out of scope.
                    Model other;
                    const auto air = f.air.clone(other).cast<AirLoopHVAC>();
                    const auto plant = f.plant.clone(other).cast<PlantLoop>();
                    EXPECT_EQ(problemsOf(other), std::vector<std::string>());
                    // The schedule has to come along into the other model. The count of one air
                    // loop shows that cloning the plant, which shares a coil with the air loop,
                    // does not bring in a second copy of that loop.
                    return air.model() == other && typesOf(air.supplyComponents()) == typesOf(f.air.supplyComponents())
                           && typesOf(plant.supplyComponents()) == typesOf(f.plant.supplyComponents())
                           && air.availabilitySchedule().model() == other && other.getModelObjects<AirLoopHVAC>().size() == 1;
                  },
                  true, {}, {}}),
  [](const ::testing::TestParamInfo<OperationCase>& info) { return test::caseName(info.param.what); });

// Reads one loop in several ways: whole sides, stretches between two objects, a filter by type,
// and lookup by handle. An empty type, T(), lets objects of any type through.
TEST(HVACLoop, componentsBetweenTwoObjectsFollowTheFlow) {
  Fixture f;
  AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(oa.addToNode(outlet));
  auto coil = add(f.model, T::VT_Coil_Cooling_Water);
  auto fan = add(f.model, Fan);
  // Both are placed at the outlet node, so the later one ends up further downstream: first the
  // coil, then the fan.
  ASSERT_TRUE(coil.addToNode(outlet));
  ASSERT_TRUE(fan.addToNode(outlet));
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone1));
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone2));

  const std::vector<IddObjectType> supply{T(N), T(T::VT_AirLoopHVAC_OutdoorAirSystem), T(N), T(T::VT_Coil_Cooling_Water),
                                          T(N), T(Fan), T(N)};
  EXPECT_EQ(typesOf(f.air.supplyComponents()), supply);
  // Between two objects, both ends included; empty upstream.
  const auto inner = f.air.supplyComponents(coil, fan, T());
  EXPECT_EQ(typesOf(inner), (std::vector<IddObjectType>{T(T::VT_Coil_Cooling_Water), T(N), T(Fan)}));
  EXPECT_TRUE(f.air.supplyComponents(fan, coil, T()).empty());
  // With a type alone, the whole supply side is searched for it.
  EXPECT_EQ(f.air.supplyComponents(T(Fan)).size(), 1U);
  // The fan is on the supply side, so no stretch of the demand side starts from it, and the result
  // is empty instead of an error.
  EXPECT_TRUE(f.air.demandComponents(fan, f.air.zoneMixer(), T()).empty());
  // The zone splitter's branches, in order, each to the mixer.
  const auto branch2 = f.air.demandComponents(f.air.zoneSplitter(), f.zone2, T());
  // Asking for the way to zone 2 leaves out zone 1's branch, although both start at the same
  // splitter.
  EXPECT_EQ(typesOf(branch2), (std::vector<IddObjectType>{T(ZS), T(N), T(Terminal), T(N), T(Zone)}));
  // Splitter and loop report the zones in the order in which they were added.
  EXPECT_EQ(f.air.zoneSplitter().thermalZones(), (std::vector<ThermalZone>{f.zone1, f.zone2}));
  EXPECT_EQ(f.air.thermalZones(), (std::vector<ThermalZone>{f.zone1, f.zone2}));
  EXPECT_EQ(f.air.demandComponents(T(Terminal)).size(), 2U);
  EXPECT_EQ(f.zone1.airLoopHVACTerminals().size(), 1U);
  // The two sides do not overlap: each member is counted on one side only.
  EXPECT_EQ(f.air.components().size(), f.air.supplyComponents().size() + f.air.demandComponents().size());
  EXPECT_EQ(f.air.component(fan.handle()), fan);
  // The lookup by handle keeps to its side: the fan is on the loop but not in its demand part.
  EXPECT_FALSE(f.air.demandComponent(fan.handle()));

  // Membership, found from any member.
  EXPECT_EQ(fan.airLoopHVAC(), f.air);
  // The same loop through its general type; the comparison needs the cast because loop() does not
  // return an AirLoopHVAC.
  EXPECT_EQ(fan.loop(), f.air.cast<Loop>());
  EXPECT_FALSE(fan.plantLoop());
  EXPECT_EQ(f.zone2.airLoopHVAC(), f.air);
  EXPECT_EQ(f.air.airLoopHVACOutdoorAirSystem(), oa);
  EXPECT_EQ(f.air.availabilitySchedule().nameString(), "Always On Discrete");
}

// Components on the outdoor and relief paths belong to the air loop but are listed by the
// outdoor-air system, not by the supply chain.
TEST(HVACLoop, outdoorAirPathsHoldTheirOwnComponents) {
  Fixture f;
  AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(oa.addToNode(outlet));
  auto outdoorNode = oa.outboardOANode().value();
  auto reliefNode = oa.outboardReliefNode().value();
  // Never placed, so it stays loose in the model; the topology check below has to accept a
  // component without connections.
  auto exchanger = add(f.model, T::VT_HeatExchanger_AirToAir_SensibleAndLatent);
  auto preheat = add(f.model, T::VT_Coil_Heating_Electric);
  ASSERT_TRUE(preheat.addToNode(outdoorNode));
  auto reliefFan = add(f.model, Fan);
  ASSERT_TRUE(reliefFan.addToNode(reliefNode));
  // Each path lists its own component and a node. The system is not listed, and the relief fan
  // does not appear on the outdoor path or the coil on the relief path.
  EXPECT_EQ(typesOf(oa.oaComponents()), (std::vector<IddObjectType>{T(T::VT_Coil_Heating_Electric), T(N)}));
  EXPECT_EQ(typesOf(oa.reliefComponents()), (std::vector<IddObjectType>{T(N), T(Fan)}));
  // Membership is found through the system: neither component is on the main chain, yet both
  // report the air loop.
  EXPECT_EQ(preheat.airLoopHVAC(), f.air);
  EXPECT_EQ(reliefFan.airLoopHVAC(), f.air);
  // Outboard nodes stay the outer ends.
  EXPECT_EQ(oa.outboardOANode(), outdoorNode);
  EXPECT_EQ(oa.outboardReliefNode(), reliefNode);
  // A terminal has no place on the outdoor-air path.
  EXPECT_FALSE(add(f.model, Terminal).addToNode(outdoorNode));
  (void)exchanger;
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
  // Removing the system takes its paths along and closes the main chain.
  EXPECT_FALSE(oa.remove().empty());
  // An object without a workspace has left the model. The handle still exists, so it can be asked.
  EXPECT_FALSE(preheat.getImpl()->workspace());
  // The nodes on either side of the system are joined into a bare supply chain again, with no gap
  // where it stood.
  EXPECT_EQ(typesOf(f.air.supplyComponents()), (std::vector<IddObjectType>{T(N), T(N)}));
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
}

// Follows components that serve two loops. Each loop holds its own side of such a component, so
// leaving one loop must not touch the other, while deleting the component must clean up both.
TEST(HVACLoop, plantBranchesAndComponentsOnTwoLoops) {
  Fixture f;
  auto boiler = add(f.model, T::VT_Boiler_HotWater);
  EXPECT_TRUE(f.plant.addSupplyBranchForComponent(boiler));
  EXPECT_FALSE(f.plant.addSupplyBranchForComponent(boiler));  // already there
  // A fan has no place on a plant loop, and being newly made it is otherwise free, so only its
  // kind can be the reason.
  EXPECT_FALSE(f.plant.addDemandBranchForComponent(add(f.model, Fan)));
  auto pump = add(f.model, T::VT_Pump_VariableSpeed);
  auto supplyInlet = f.plant.supplyInletNode();
  // At the inlet node the pump goes on the main line ahead of the splitter, even though the boiler
  // branch was there first.
  EXPECT_TRUE(pump.addToNode(supplyInlet));
  // A water coil: air side on the air loop, water side on a demand branch.
  auto coil = add(f.model, T::VT_Coil_Heating_Water).cast<WaterToAirComponent>();
  auto airOutlet = f.air.supplyOutletNode();
  EXPECT_TRUE(coil.addToNode(airOutlet));
  EXPECT_TRUE(f.plant.addDemandBranchForComponent(coil));
  EXPECT_EQ(coil.airLoopHVAC(), f.air);
  EXPECT_EQ(coil.plantLoop(), f.plant);
  EXPECT_EQ(typesOf(f.plant.supplyComponents()),
            (std::vector<IddObjectType>{T(N), T(T::VT_Pump_VariableSpeed), T(N), T(T::VT_Connector_Splitter), T(N),
                                        T(T::VT_Boiler_HotWater), T(N), T(T::VT_Connector_Mixer), T(N)}));
  // One outlet means that the boiler's branch took the place of the direct link from splitter to
  // mixer instead of being added beside it.
  EXPECT_EQ(f.plant.supplySplitter().outletModelObjects().size(), 1U);
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  // Off the plant loop only: its branch goes, the air side stays.
  EXPECT_TRUE(coil.removeFromPlantLoop());
  EXPECT_FALSE(coil.plantLoop());
  EXPECT_EQ(coil.airLoopHVAC(), f.air);
  // With no branch left, the splitter leads straight to the mixer, so the loop stays closed. An
  // empty demand side therefore still has one outlet and not zero.
  EXPECT_EQ(f.plant.demandSplitter().outletModelObjects(), (std::vector<ModelObject>{f.plant.demandMixer()}));
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  // A chiller between two plant loops leaves both when removed.
  PlantLoop condenser(f.model);
  auto chiller = add(f.model, T::VT_Chiller_Electric_EIR).cast<WaterToWaterComponent>();
  // The order of the two calls does not name the loops; the sides do, as read back below:
  // plantLoop is the loop the chiller supplies, and secondaryPlantLoop the one it is a demand on.
  EXPECT_TRUE(f.plant.addSupplyBranchForComponent(chiller));
  EXPECT_TRUE(condenser.addDemandBranchForComponent(chiller));
  EXPECT_EQ(chiller.plantLoop(), f.plant);
  EXPECT_EQ(chiller.secondaryPlantLoop(), condenser);
  EXPECT_FALSE(chiller.remove().empty());
  EXPECT_EQ(condenser.demandSplitter().outletModelObjects(), (std::vector<ModelObject>{condenser.demandMixer()}));
  // The supply side had two branches, boiler and chiller; the boiler's must be the one left.
  EXPECT_EQ(f.plant.supplySplitter().outletModelObjects().size(), 1U);
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  // Takes the component out of the model together with its branch, in contrast to
  // removeFromPlantLoop above.
  EXPECT_TRUE(f.plant.removeSupplyBranchWithComponent(boiler));
  EXPECT_FALSE(boiler.getImpl()->workspace());
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
}

// Collects the reasons for which addToNode says no: a node of another model, a node on no loop, a
// component that is already connected, and a coil that belongs to a unit.
TEST(HVACLoop, refusesForeignNodesUnitCoilsAndConnectedComponents) {
  Fixture f;
  Model other;
  // The node remains usable after the temporary loop handle is gone, since the loop itself lives
  // on in the other model.
  Node foreign = AirLoopHVAC(other).supplyOutletNode();
  EXPECT_FALSE(add(f.model, Fan).addToNode(foreign));
  Node loose(f.model);
  EXPECT_FALSE(add(f.model, Fan).addToNode(loose));

  auto fan = add(f.model, Fan);
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  auto inlet = f.air.supplyInletNode();
  // A connected component is not moved to the new node: it has to be taken off its place before it
  // can go elsewhere.
  EXPECT_FALSE(fan.addToNode(inlet));

  // A coil inside a unitary system is placed with its unit, not alone.
  auto unit = add(f.model, T::VT_AirLoopHVAC_UnitarySystem);
  auto coil = add(f.model, T::VT_Coil_Cooling_DX_SingleSpeed);
  // Ties the coil to the unit through its plain object field, looked up by name.
  // containingHVACComponent has to find the unit from that link alone.
  ASSERT_TRUE(unit.setPointer(*unit.iddObject().getFieldIndex("Cooling Coil Name"), coil.handle()));
  EXPECT_EQ(coil.containingHVACComponent(), unit);
  EXPECT_FALSE(coil.addToNode(outlet));
  // The refused coil must not have changed the chain, so the unit can still go to the same node.
  EXPECT_TRUE(unit.addToNode(outlet));
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
}

// Links between components are made in pairs, one port on each side. Writing one port as an
// ordinary field would leave the other side out of step, so the generic setters must refuse ports.
TEST(HVACLoop, portFieldsRefuseTheGenericFieldEditing) {
  Fixture f;
  auto fan = add(f.model, Fan);
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  // Taken once the fan is connected; the comparison below then covers all the refused edits
  // together.
  const std::string before = toVtmText(f.model);
  const unsigned inletPort = *fan.iddObject().getFieldIndex("Inlet Port");
  EXPECT_TRUE(fan.iddObject().getField(inletPort)->isPort());
  // Clearing a port with an empty string would cut the link on one side only.
  EXPECT_FALSE(fan.setString(inletPort, ""));
  EXPECT_FALSE(fan.setPointer(inletPort, outlet.handle()));
  // A null handle is refused like a real one, so a link cannot be removed by this route either.
  EXPECT_FALSE(fan.setPointer(inletPort, Handle()));
  // Extensible port groups are refused whole.
  auto splitter = f.air.zoneSplitter();
  // An empty result stands for a refusal here, as no group was added or erased.
  EXPECT_TRUE(splitter.pushExtensibleGroup().empty());
  EXPECT_TRUE(splitter.eraseExtensibleGroup(0).empty());
  // Gives nothing back to test, so the text comparison that follows is what shows it had no
  // effect.
  splitter.clearExtensibleGroups();
  EXPECT_EQ(toVtmText(f.model), before);
  // Other fields still take edits.
  EXPECT_TRUE(fan.setName("Supply Fan").has_value());
  EXPECT_FALSE(fan.iddObject().getField(*fan.iddObject().getFieldIndex("Availability Schedule Name"))->isPort());
}

TEST(HVACLoop, copiesAreNeverConnectedAndLoopCopiesHaveNoZones) {
  Fixture f;
  auto fan = add(f.model, Fan);
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone1));
  // The original is connected on both sides, so copied port fields would make two components claim
  // the same nodes.
  const auto copy = fan.clone().cast<StraightComponent>();
  EXPECT_FALSE(copy.inletModelObject());
  EXPECT_FALSE(copy.outletModelObject());
  EXPECT_FALSE(copy.airLoopHVAC());

  const auto loopCopy = f.air.clone().cast<AirLoopHVAC>();
  EXPECT_NE(loopCopy, f.air);
  EXPECT_TRUE(loopCopy.thermalZones().empty());
  // The fan is copied with the loop and connected there, unlike the single copy above: the loop's
  // clone builds a chain of its own.
  EXPECT_EQ(typesOf(loopCopy.supplyComponents()), (std::vector<IddObjectType>{T(N), T(Fan), T(N)}));
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
}

TEST(HVACLoop, anOutdoorAirSystemCopyHasItsOwnControllerAndOutboardNodes) {
  Fixture f;
  AirLoopHVACOutdoorAirSystem oa(f.model, ControllerOutdoorAir(f.model));
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(oa.addToNode(outlet));
  Model other;
  // The first round copies within one model, the second into another. The list holds Model
  // handles, so the copies really land in these two models, which are checked after the loop.
  for (const auto& target : {f.model, other}) {
    // Through the generic call, as a library drop or a measure would copy it.
    const auto copy = oa.ModelObject::clone(target).cast<AirLoopHVACOutdoorAirSystem>();
    EXPECT_EQ(copy.model(), target);
    // The copy is on no loop, and its return and mixed air sides are open, ready to be placed by
    // addToNode.
    EXPECT_FALSE(copy.airLoopHVAC());
    EXPECT_FALSE(copy.returnAirModelObject());
    EXPECT_FALSE(copy.mixedAirModelObject());
    // These two must be ASSERTs, since the nodes are dereferenced just below.
    ASSERT_TRUE(copy.outboardOANode());
    ASSERT_TRUE(copy.outboardReliefNode());
    // Sharing an outboard node with the original would link two systems at one node. The copy
    // therefore has nodes and a controller of its own, in the same model as well.
    EXPECT_NE(*copy.outboardOANode(), *oa.outboardOANode());
    EXPECT_NE(copy.getControllerOutdoorAir(), oa.getControllerOutdoorAir());
    EXPECT_EQ(copy.getControllerOutdoorAir().model(), target);
  }
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
  EXPECT_EQ(problemsOf(other), std::vector<std::string>());
}

// The plant goes first and the air loop second, so the coil is seen once with one loop left.
TEST(HVACLoop, removingALoopKeepsZonesAndTheOtherLoopsSide) {
  Fixture f;
  auto coil = add(f.model, T::VT_Coil_Cooling_Water).cast<WaterToAirComponent>();
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(coil.addToNode(outlet));
  ASSERT_TRUE(f.plant.addDemandBranchForComponent(coil));
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone1));

  EXPECT_FALSE(f.plant.remove().empty());
  // The coil still serves the air loop, so removing the plant only cuts its water side and does
  // not delete it.
  EXPECT_TRUE(coil.getImpl()->workspace());
  EXPECT_EQ(coil.airLoopHVAC(), f.air);
  EXPECT_FALSE(coil.plantLoop());
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  EXPECT_FALSE(f.air.remove().empty());
  // A zone belongs to the building and not to the loop; it stays and merely reports no air loop.
  EXPECT_TRUE(f.zone1.getImpl()->workspace());
  EXPECT_FALSE(f.zone1.airLoopHVAC());
  // No node at all may remain: the plant's nodes went with its removal above, the air loop's with
  // this one.
  EXPECT_TRUE(f.model.getObjectsByType(T(N)).empty());
  EXPECT_TRUE(f.model.getObjectsByType(T(ZS)).empty());
}

TEST(HVACLoop, zonesOnSeveralLoopsAndPlenums) {
  Fixture f;
  AirLoopHVAC second(f.model);
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone1));
  auto demandInlet = second.demandInletNodes().front();
  // The multi form adds a second connection and keeps the first. This loop's branch is made
  // without a terminal, straight from the demand inlet node.
  EXPECT_TRUE(f.zone1.multiAddToNode(demandInlet));
  EXPECT_EQ(f.zone1.airLoopHVACs().size(), 2U);
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  // Plenums: not the zone itself, not a conditioned zone.
  ThermalZone plenumZone(f.model);
  ThermalZone returnZone(f.model);
  // The plenum goes into the zone's branch, so without a loop there is nothing to put it in. The
  // same call succeeds further down, once zone 2 has a branch.
  EXPECT_FALSE(f.zone2.setSupplyPlenum(plenumZone));  // zone 2 is on no loop
  ASSERT_TRUE(addZoneWithTerminal(f, f.zone2));
  EXPECT_FALSE(f.zone2.setSupplyPlenum(f.zone2));
  // Zone 1 is served by two loops, which makes it a conditioned zone and rules it out as a plenum.
  EXPECT_FALSE(f.zone2.setReturnPlenum(f.zone1));
  EXPECT_TRUE(f.zone2.setSupplyPlenum(plenumZone));
  EXPECT_FALSE(f.zone2.setReturnPlenum(plenumZone));  // a supply plenum already
  EXPECT_TRUE(f.zone2.setReturnPlenum(returnZone));
  EXPECT_TRUE(plenumZone.isPlenum());
  EXPECT_TRUE(returnZone.isPlenum());
  // Filtering by type between the splitter and zone 2 shows the supply plenum upstream of the
  // zone; the next line looks for the return plenum downstream of it.
  EXPECT_EQ(f.air.demandComponents(f.air.zoneSplitter(), f.zone2, AirLoopHVACSupplyPlenum::iddObjectType()).size(), 1U);
  EXPECT_EQ(f.air.demandComponents(f.zone2, f.air.zoneMixer(), AirLoopHVACReturnPlenum::iddObjectType()).size(), 1U);
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
  // Plenums are part of the chain, so they have to survive saving and loading in their places.
  const Model copy = reloaded(f.model);
  EXPECT_EQ(chainsOf(copy), chainsOf(f.model));

  f.zone2.removeSupplyPlenum();
  f.zone2.removeReturnPlenum();
  // Taking the plenum out frees its zone, which could then serve as an ordinary zone again. The
  // zone object itself stays.
  EXPECT_FALSE(plenumZone.isPlenum());
  EXPECT_FALSE(returnZone.isPlenum());
  EXPECT_TRUE(f.model.getObjectsByType(AirLoopHVACSupplyPlenum::iddObjectType()).empty());
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());

  // A zone leaving the model leaves its branches; the loops close.
  EXPECT_FALSE(f.zone1.remove().empty());
  // Four members are those of a loop without zones: inlet node, splitter, mixer, outlet node.
  // Removing zone 1 must close this second loop as well as the first.
  EXPECT_EQ(second.demandComponents().size(), 4U);
  EXPECT_EQ(problemsOf(f.model), std::vector<std::string>());
}

// Such a conflict cannot be made through the port calls, so the test writes it into the saved text
// and loads that.
TEST(HVACLoop, aBrokenLinkInAFileIsCutAndNamed) {
  Fixture f;
  auto fan = add(f.model, Fan);
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  fan.setName("Supply Fan");
  std::string text = toVtmText(f.model);
  // A second component claims the fan's outlet node: the node would have two links in.
  const std::string outletHandle = toString(outlet.handle());
  text += "\nVT:Fan:VariableVolume,\n  {00000000-0000-0000-0000-0000000000aa}, !- Handle\n  Intruder, !- Name\n  , !- "
          "Availability Schedule Name\n  , !- Inlet Port\n  "
          + outletHandle + "; !- Outlet Port\n";
  std::istringstream stream(text);
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(stream);
  ASSERT_TRUE(loaded);
  bool named = false;
  for (const auto& warning : translator.warnings()) {
    // The object's name must appear in some warning, so that a user can find what was cut; the
    // rest of the wording is left open.
    named = named || warning.logMessage().find("Intruder") != std::string::npos;
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(problemsOf(*loaded), std::vector<std::string>());
  // The original fan keeps its link and the added one loses its own: the loops load exactly as
  // they were before the text was changed.
  EXPECT_EQ(chainsOf(*loaded), chainsOf(f.model));
}
