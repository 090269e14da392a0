/*
 * Exercises the controls around air and plant loops: setpoint managers on nodes, availability
 * managers and schedules on loops, the outdoor-air controller's choices, and the energy management
 * actuators tied to an object. Most tests build a Fixture, place equipment or managers on a loop's
 * nodes, then change, remove, copy or reload and read the result back through the model. A
 * recurring rule is that a refused call returns false and leaves what was there before, which
 * several tests check by comparing the model's whole text. Order matters in many of them, since
 * placing a component or manager looks at the loop as it stands at that moment.
 */
#include "sdk/model/LoopTestSupport.hpp"
#include "sdk/model/ModelTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

HVACComponent add(Model model, T::domain type) {
  return model.addObject(IdfObject(T(type)))->cast<HVACComponent>();
}

// Gives the SetpointManager class itself, because the tests need its node and control variable
// calls, which a plain HVACComponent result would need another cast for.
SetpointManager manager(Model model, T::domain type) {
  return model.addObject(IdfObject(T(type)))->cast<SetpointManager>();
}

using test::namesOf;

// A zone pointer reads back what is set, empties on reset and refuses another model's zone.
void checkZonePointer(const std::function<std::optional<ThermalZone>()>& get,
                      const std::function<bool(const ThermalZone&)>& set, const std::function<void()>& reset,
                      const ThermalZone& zone) {
  // The pointer has to be unset when it is handed in, so callers pass a newly made object.
  EXPECT_FALSE(get());
  EXPECT_TRUE(set(zone));
  EXPECT_EQ(get(), zone);
  reset();
  EXPECT_FALSE(get());
  Model other;
  ThermalZone foreign(other);
  // Tried after the reset, so that the empty read below shows the refused call wrote nothing.
  EXPECT_FALSE(set(foreign));
  EXPECT_FALSE(get());
}

struct Fixture
{
  Fixture() : air(model), plant(model), zone(model) {}
  // Members are initialised in the order they are declared, so the model must stay first: the
  // loops and the zone are built inside it.
  Model model;
  AirLoopHVAC air;
  PlantLoop plant;
  ThermalZone zone;
};

}  // namespace

TEST(SetpointManagers, everyKindIsAnHVACComponentWithAControlVariableAndANode) {
  const auto kinds = SetpointManager::concreteIddObjectTypes();
  // The fixed count makes the test fail when a kind joins or leaves the list, so that the change
  // is noticed here.
  EXPECT_EQ(kinds.size(), 26u);
  Model model;
  for (const auto kind : kinds) {
    auto spm = model.addObject(IdfObject(kind))->cast<HVACComponent>();
    ASSERT_TRUE(spm.optionalCast<SetpointManager>()) << kind.valueName();
    EXPECT_FALSE(spm.cast<SetpointManager>().controlVariable().empty()) << kind.valueName();
    // Attaching a manager needs a field to hold its node, so a kind without one would fail here,
    // by name, before any placement is tried.
    EXPECT_TRUE(model::detail::setpointNodeField(kind)) << kind.valueName();
  }
}

TEST(SetpointManagers, attachBesideTheFlowOnePerControlVariable) {
  Fixture f;
  auto outlet = f.air.supplyOutletNode();
  auto reheat = manager(f.model, T::VT_SetpointManager_SingleZone_Reheat);
  auto mixed = manager(f.model, T::VT_SetpointManager_MixedAir);
  auto humidity = manager(f.model, T::VT_SetpointManager_SingleZone_Humidity_Maximum);
  reheat.setName("Reheat");
  humidity.setName("Humidity");
  // Counted before any manager is attached, so that the later comparison shows a manager does not
  // become part of the supply flow.
  const auto before = f.air.supplyComponents().size();

  // Through the component call, as a library drop places it.
  HVACComponent asComponent = reheat;
  EXPECT_TRUE(asComponent.addToNode(outlet));
  EXPECT_EQ(f.air.supplyComponents().size(), before);  // not on the flow
  EXPECT_EQ(reheat.setpointNode(), outlet);
  // Both managers control temperature and a node takes one manager per control variable, so the
  // first keeps the node and the second stays unattached. The humidity manager below controls
  // another variable and is accepted on the same node.
  EXPECT_FALSE(mixed.addToNode(outlet));  // a second temperature manager
  EXPECT_FALSE(mixed.setpointNode());
  EXPECT_TRUE(humidity.addToNode(outlet));
  EXPECT_EQ(namesOf(outlet.setpointManagers()), (std::vector<std::string>{"Reheat", "Humidity"}));

  // A control variable that the node has already, or that is no key, is refused.
  EXPECT_FALSE(humidity.setControlVariable("Temperature"));
  EXPECT_FALSE(humidity.setControlVariable(""));
  EXPECT_FALSE(reheat.setControlVariable("Bogus"));
  // Three refused changes later the variable is still the one the manager came with, which for
  // this kind is the maximum humidity ratio.
  EXPECT_EQ(humidity.controlVariable(), "MaximumHumidityRatio");

  // Another model's node is refused; attaching elsewhere leaves the first node.
  Model other;
  AirLoopHVAC otherLoop(other);
  auto foreign = otherLoop.supplyOutletNode();
  EXPECT_FALSE(reheat.addToNode(foreign));
  auto inlet = f.air.supplyInletNode();
  EXPECT_TRUE(reheat.addToNode(inlet));
  EXPECT_EQ(namesOf(outlet.setpointManagers()), (std::vector<std::string>{"Humidity"}));

  // The copy has objects of its own, so its managers are compared by name and not with the objects
  // above.
  const Model copy = test::reloaded(f.model);
  const auto copyLoop = copy.getModelObjects<AirLoopHVAC>().front();
  EXPECT_EQ(namesOf(copyLoop.supplyInletNode().setpointManagers()), (std::vector<std::string>{"Reheat"}));
}

// Removing a component also takes away one of the nodes beside it. Here the node between fan and
// coil goes and the supply inlet stays, so managers on the lost node must move to the inlet where
// its control variables are free. Both cases start with a temperature and a humidity manager on
// the lost node.
TEST(SetpointManagers, moveToTheNodeThatStaysWhenAComponentLeaves) {
  struct Case
  {
    const char* what;
    bool survivorHasTemperature;
    // Counts only the managers that began on the lost node. In the second case the inlet already
    // has a temperature manager, so the mixed-air one goes and the humidity one moves: 1 here,
    // plus the inlet's own, makes 2 in the model.
    std::size_t managersAfter;
  };
  for (const Case c : {Case{"moves", false, 2u}, Case{"leaves with its node", true, 1u}}) {
    SCOPED_TRACE(c.what);
    Fixture f;
    auto outlet = f.air.supplyOutletNode();
    auto fan = add(f.model, T::VT_Fan_ConstantVolume);
    auto coil = add(f.model, T::VT_Coil_Heating_Electric);
    ASSERT_TRUE(fan.addToNode(outlet));
    ASSERT_TRUE(coil.addToNode(outlet));  // inlet -> fan -> node -> coil -> outlet
    const auto between = f.air.supplyComponents(fan, coil);
    // Both ends are included, so the three are the fan, the node and the coil, and index 1 is the
    // node between them.
    ASSERT_EQ(between.size(), 3u);
    auto middle = between[1].cast<Node>();
    auto onMiddle = manager(f.model, T::VT_SetpointManager_MixedAir);
    ASSERT_TRUE(onMiddle.addToNode(middle));
    auto humidity = manager(f.model, T::VT_SetpointManager_SingleZone_Humidity_Minimum);
    ASSERT_TRUE(humidity.addToNode(middle));
    if (c.survivorHasTemperature) {
      auto inlet = f.air.supplyInletNode();
      auto onInlet = manager(f.model, T::VT_SetpointManager_Scheduled);
      ASSERT_TRUE(onInlet.addToNode(inlet));
    }
    EXPECT_FALSE(fan.remove().empty());
    EXPECT_EQ(test::topologyProblemsOf(f.model), std::vector<std::string>());
    EXPECT_EQ(f.model.getModelObjects<SetpointManager>().size(), c.managersAfter + (c.survivorHasTemperature ? 1 : 0));
    // The count alone would not notice a manager that stayed in the model without a node, so each
    // one left is asked for its node.
    for (const auto& m : f.model.getModelObjects<SetpointManager>()) {
      EXPECT_TRUE(m.setpointNode()) << m.nameString();
    }
  }
}

TEST(SetpointManagers, leaveWithTheirLoop) {
  Fixture f;
  auto outlet = f.air.supplyOutletNode();
  ASSERT_TRUE(manager(f.model, T::VT_SetpointManager_Warmest).addToNode(outlet));
  // The manager hangs on a node of the loop, so it has to go when the loop takes its nodes away.
  f.air.remove();
  EXPECT_TRUE(f.model.getModelObjects<SetpointManager>().empty());
}

TEST(SetpointManagers, typedManagersHaveTheirZoneAndSchedule) {
  Fixture f;
  SetpointManagerSingleZoneReheat reheat(f.model);
  checkZonePointer([&] { return reheat.controlZone(); }, [&](const ThermalZone& z) { return reheat.setControlZone(z); },
                   [&] { reheat.resetControlZone(); }, f.zone);

  ScheduleConstant first(f.model);
  ScheduleConstant second(f.model);
  SetpointManagerScheduled scheduled(f.model, first);
  EXPECT_EQ(scheduled.controlVariable(), "Temperature");
  EXPECT_EQ(scheduled.schedule(), first);
  EXPECT_TRUE(scheduled.setSchedule(second));
  EXPECT_EQ(scheduled.schedule(), second);
  // The constructor has no result to report a bad control variable with, so it throws where
  // setControlVariable would return false.
  EXPECT_THROW(SetpointManagerScheduled(f.model, "NoSuchVariable", first), vantora::Exception);

  // From the model alone it comes whole, sharing one supply air schedule.
  SetpointManagerScheduled alone(f.model);
  SetpointManagerScheduled another(f.model);
  EXPECT_EQ(alone.controlVariable(), "Temperature");
  ASSERT_TRUE(alone.schedule());
  EXPECT_EQ(alone.schedule()->nameString(), "Supply Air Temperature 12.8C");
  EXPECT_EQ(alone.schedule()->cast<ScheduleConstant>().value(), 12.8);
  // Equal objects, not just equal names: the second constructor found the schedule the first one
  // made and used it again.
  EXPECT_EQ(another.schedule(), alone.schedule());
}

namespace {

// An air loop with its outdoor-air system, a heating coil and its fan; the
// mixed-air manager goes where the outdoor air has mixed in, before the coil.
struct MixedAirCase
{
  const char* name;
  bool withFan;
  // The node the manager goes on: the mixed-air node, or the loop's supply outlet.
  bool onSupplyOutlet;
  // True when the reference node should come out as the loop's supply outlet, false when it should
  // stay empty.
  bool referenceIsSupplyOutlet;
  // True when the fan's inlet and outlet nodes should be filled in, false when both should stay
  // empty.
  bool fanNodes;
  friend std::ostream& operator<<(std::ostream& os, const MixedAirCase& c) { return os << c.name; }
};

class MixedAirPlacement : public ::testing::TestWithParam<MixedAirCase>
{};

}  // namespace

// The manager is placed last because addToNode fills in its reference and fan nodes from the loop
// as it is then. Each component goes on at the supply outlet behind the one before, so the flow
// runs outdoor-air system, coil, fan, and the coil's inlet is the node where outdoor air has mixed
// in.
TEST_P(MixedAirPlacement, takesWhatItFollowsFromTheLoop) {
  const auto& c = GetParam();
  Model model;
  AirLoopHVAC air(model);
  auto outlet = air.supplyOutletNode();
  AirLoopHVACOutdoorAirSystem(model, ControllerOutdoorAir(model)).addToNode(outlet);
  auto coil = add(model, T::VT_Coil_Heating_Electric);
  ASSERT_TRUE(coil.addToNode(outlet));
  // The fan is made in either case so that the code below can name it, but without withFan it
  // stays off the loop.
  auto fan = add(model, T::VT_Fan_VariableVolume);
  if (c.withFan) {
    ASSERT_TRUE(fan.addToNode(outlet));
  }
  auto node = c.onSupplyOutlet ? outlet : coil.cast<StraightComponent>().inletModelObject()->cast<Node>();
  SetpointManagerMixedAir manager(model);
  ASSERT_TRUE(manager.addToNode(node));

  EXPECT_EQ(manager.referenceSetpointNode(), c.referenceIsSupplyOutlet ? std::optional<Node>(outlet) : std::nullopt);
  const auto straight = fan.cast<StraightComponent>();
  // An empty expectation stands for fields that must be unset, as in the case without a fan on the
  // loop.
  const auto fanInlet = c.fanNodes ? straight.inletModelObject() : std::nullopt;
  const auto fanOutlet = c.fanNodes ? straight.outletModelObject() : std::nullopt;
  EXPECT_EQ(manager.fanInletNode(), fanInlet ? std::optional<Node>(fanInlet->cast<Node>()) : std::nullopt);
  EXPECT_EQ(manager.fanOutletNode(), fanOutlet ? std::optional<Node>(fanOutlet->cast<Node>()) : std::nullopt);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores; a space would not be accepted.
INSTANTIATE_TEST_SUITE_P(
  SetpointManagers, MixedAirPlacement,
  ::testing::Values(MixedAirCase{"onTheMixedAirNode", true, false, true, true},
                    // Nothing to take the rise of yet: the translator takes the fan the loop has then.
                    MixedAirCase{"onALoopWithoutAFan", false, false, true, false},
                    // It would follow itself.
                    MixedAirCase{"onTheSupplyOutlet", true, true, false, true}),
  [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the placement test above: addToNode fills only fields that are empty, so
// nodes chosen beforehand must survive the placement.
TEST(SetpointManagers, aMixedAirManagerKeepsTheNodesItNamesAndRefusesAnotherModels) {
  Fixture f;
  auto outlet = f.air.supplyOutletNode();
  auto fan = add(f.model, T::VT_Fan_ConstantVolume);
  ASSERT_TRUE(fan.addToNode(outlet));
  const auto fanInlet = fan.cast<StraightComponent>().inletModelObject()->cast<Node>();
  // This node is on no loop, so it cannot be mistaken for one that addToNode would have picked.
  Node own(f.model);
  SetpointManagerMixedAir manager(f.model);
  EXPECT_TRUE(manager.setReferenceSetpointNode(own));
  EXPECT_TRUE(manager.setFanInletNode(own));
  EXPECT_TRUE(manager.setFanOutletNode(own));
  auto target = fanInlet;
  ASSERT_TRUE(manager.addToNode(target));
  EXPECT_EQ(manager.referenceSetpointNode(), own);
  EXPECT_EQ(manager.fanInletNode(), own);
  EXPECT_EQ(manager.fanOutletNode(), own);

  Model other;
  Node foreign(other);
  EXPECT_FALSE(manager.setReferenceSetpointNode(foreign));
  EXPECT_FALSE(manager.setFanInletNode(foreign));
  EXPECT_EQ(manager.referenceSetpointNode(), own);
  manager.resetReferenceSetpointNode();
  manager.resetFanInletNode();
  manager.resetFanOutletNode();
  EXPECT_FALSE(manager.referenceSetpointNode());
  EXPECT_FALSE(manager.fanInletNode());
  EXPECT_FALSE(manager.fanOutletNode());
}

// Priorities count from 1 at the top of the list, and 0 is what a manager that is not listed
// reports. The steps run on one loop and build on each other, so each expected list is the
// starting point of the next step and the rows cannot be reordered.
TEST(AvailabilityManagers, aLoopListsItsManagersInPriorityOrder) {
  Fixture f;
  auto a = AvailabilityManager::create(T::VT_AvailabilityManager_Scheduled, f.model);
  auto b = AvailabilityManager::create(T::VT_AvailabilityManager_NightCycle, f.model);
  auto c = AvailabilityManager::create(T::VT_AvailabilityManager_HighTemperatureTurnOff, f.model);
  a.setName("A");
  b.setName("B");
  c.setName("C");
  using Names = std::vector<std::string>;

  struct Step
  {
    const char* what;
    std::function<bool(Loop&)> call;
    bool expected;
    Names after;
  };
  // A Loop made from the air loop refers to the same object, so changes made through it show in
  // f.air and in the model's text.
  Loop loop = f.air;
  // Worked through: with A and B listed, inserting C at 1 gives C, A, B, and moving C to 3 gives
  // A, B, C. With three listed, 0 and 4 are out of range and refused. After B is removed two
  // remain, and inserting at 4 is refused as well.
  const std::vector<Step> steps = {
    {"append", [&](Loop& l) { return l.addAvailabilityManager(a); }, true, {"A"}},
    {"append another", [&](Loop& l) { return l.addAvailabilityManager(b); }, true, {"A", "B"}},
    {"insert at the top", [&](Loop& l) { return l.addAvailabilityManager(c, 1); }, true, {"C", "A", "B"}},
    {"twice in one list", [&](Loop& l) { return l.addAvailabilityManager(a); }, false, {"C", "A", "B"}},
    {"move to the bottom", [&](Loop& l) { return l.setAvailabilityManagerPriority(c, 3); }, true, {"A", "B", "C"}},
    {"priority 0", [&](Loop& l) { return l.setAvailabilityManagerPriority(c, 0); }, false, {"A", "B", "C"}},
    {"priority past the end", [&](Loop& l) { return l.setAvailabilityManagerPriority(c, 4); }, false,
     {"A", "B", "C"}},
    {"remove", [&](Loop& l) { return l.removeAvailabilityManager(b); }, true, {"A", "C"}},
    {"remove one not listed", [&](Loop& l) { return l.removeAvailabilityManager(b); }, false, {"A", "C"}},
    {"insert out of range", [&](Loop& l) { return l.addAvailabilityManager(b, 4); }, false, {"A", "C"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Taken anew before each step, as the accepted steps change the text.
    const std::string before = toVtmText(f.model);
    EXPECT_EQ(step.call(loop), step.expected);
    EXPECT_EQ(namesOf(loop.availabilityManagers()), step.after);
    if (!step.expected) {
      // A refused call must leave no trace anywhere in the model, such as a list object made
      // before the check failed, so the whole text is compared and not just the list.
      EXPECT_EQ(toVtmText(f.model), before);
    }
  }
  // The steps end with A, C, so C is second.
  EXPECT_EQ(loop.availabilityManagerPriority(c), 2u);
  EXPECT_EQ(loop.availabilityManagerPriority(b), 0u);

  // A resource: one manager serves two loops, and one of another model serves none.
  EXPECT_TRUE(f.plant.addAvailabilityManager(a));
  EXPECT_EQ(a.loops().size(), 2u);
  Model other;
  auto foreign = AvailabilityManager::create(T::VT_AvailabilityManager_Scheduled, other);
  EXPECT_FALSE(f.plant.addAvailabilityManager(foreign));

  const Model copy = test::reloaded(f.model);
  auto copyLoop = copy.getModelObjects<AirLoopHVAC>().front();
  EXPECT_EQ(namesOf(copyLoop.availabilityManagers()), (Names{"A", "C"}));

  // The list belongs to its loop; the managers stay, as resources do.
  f.air.remove();
  // The one list left is the plant loop's, made when A was added to it.
  EXPECT_EQ(f.model.getModelObjects<AvailabilityManagerAssignmentList>().size(), 1u);
  // A, B and C are all still there, even B, which is in no list by now.
  EXPECT_EQ(f.model.getModelObjects<AvailabilityManager>().size(), 3u);
}

TEST(AirLoopControls, choicesAreSchemaKeysAndTheScheduleIsAlwaysSet) {
  Fixture f;
  // Both loops start on a schedule of the same name, without either being given one.
  EXPECT_EQ(f.air.availabilitySchedule().nameString(), f.plant.availabilitySchedule().nameString());
  EXPECT_EQ(f.air.nightCycleControlType(), "StayOff");
  EXPECT_TRUE(f.air.setNightCycleControlType("CycleOnAny"));
  EXPECT_EQ(f.air.nightCycleControlType(), "CycleOnAny");

  ControllerOutdoorAir controller(f.model);
  AirLoopHVACOutdoorAirSystem oaSystem(f.model, controller);
  auto ventilation = controller.controllerMechanicalVentilation();
  EXPECT_EQ(controller.getEconomizerControlType(), "NoEconomizer");
  EXPECT_TRUE(controller.setEconomizerControlType("DifferentialDryBulb"));
  EXPECT_EQ(ventilation.systemOutdoorAirMethod(), "ZoneSum");
  EXPECT_TRUE(ventilation.setSystemOutdoorAirMethod("VentilationRateProcedure"));
  // Whether the field is defaulted and what it reads are separate questions: unset, it is
  // defaulted and reads false; after setting true it reads true; the reset brings back the
  // defaulted state.
  EXPECT_TRUE(ventilation.isDemandControlledVentilationDefaulted());
  EXPECT_FALSE(ventilation.demandControlledVentilation());
  ventilation.setDemandControlledVentilationNoFail(true);
  EXPECT_TRUE(ventilation.demandControlledVentilation());
  ventilation.resetDemandControlledVentilation();
  EXPECT_TRUE(ventilation.isDemandControlledVentilationDefaulted());

  // Texts that are no keys, the empty one included, change nothing.
  const std::string before = toVtmText(f.model);
  // The last text differs from the valid key "NoEconomizer" by one space, which is enough to be
  // refused.
  for (const std::string bad : {"", "Sometimes", "No Economizer"}) {
    EXPECT_FALSE(f.air.setNightCycleControlType(bad)) << bad;
    EXPECT_FALSE(controller.setEconomizerControlType(bad)) << bad;
    EXPECT_FALSE(ventilation.setSystemOutdoorAirMethod(bad)) << bad;
  }
  EXPECT_EQ(toVtmText(f.model), before);

  // The ventilation controller is the controller's child.
  const auto copy = controller.ModelObject::clone().cast<ControllerOutdoorAir>();
  EXPECT_NE(copy.controllerMechanicalVentilation(), ventilation);
  controller.remove();
  // A removed child may show either as a null handle or as an implementation without a workspace,
  // and both count as gone.
  EXPECT_TRUE(ventilation.handle().isNull() || !ventilation.getImpl()->workspace());
}

// Three schedules cover the choices: one with availability limits is accepted, one without limits
// is accepted, and one with temperature limits is refused and leaves the loop's schedule as it
// was.
TEST(AirLoopControls, aLoopRunsOnAnAvailabilityScheduleOnly) {
  Fixture f;
  ScheduleTypeLimits onOff(f.model);
  onOff.setUnitType("Availability");
  onOff.setLowerLimitValue(0.0);
  onOff.setUpperLimitValue(1.0);
  onOff.setNumericType("Discrete");
  ScheduleTypeLimits temperature(f.model);
  temperature.setUnitType("Temperature");
  ScheduleConstant hours(f.model);
  ASSERT_TRUE(hours.setScheduleTypeLimits(onOff));
  ScheduleConstant unlimited(f.model);
  ScheduleConstant temperatures(f.model);
  ASSERT_TRUE(temperatures.setScheduleTypeLimits(temperature));

  // Both loop kinds go through the base class, so one body checks the rule for air and plant loops
  // alike.
  for (Loop loop : {Loop(f.air), Loop(f.plant)}) {
    SCOPED_TRACE(loop.iddObjectType().valueName());
    const auto before = loop.availabilitySchedule();
    EXPECT_FALSE(loop.setAvailabilitySchedule(temperatures));
    EXPECT_EQ(loop.availabilitySchedule(), before);
    EXPECT_TRUE(loop.setAvailabilitySchedule(hours));
    EXPECT_EQ(loop.availabilitySchedule(), hours);
    // Taken as it is: the schedule gains no limits.
    EXPECT_TRUE(loop.setAvailabilitySchedule(unlimited));
    EXPECT_EQ(loop.availabilitySchedule(), unlimited);
    EXPECT_FALSE(unlimited.scheduleTypeLimits());
  }
}

TEST(AirLoopControls, theHeatPumpReadsItsControllingZone) {
  Fixture f;
  AirLoopHVACUnitaryHeatPumpAirToAir heatPump(f.model);
  // Built from the model alone, the heat pump already has its fan and three coils, so a test or
  // caller need not supply them.
  EXPECT_EQ(heatPump.supplyFan().iddObjectType(), T::VT_Fan_ConstantVolume);
  EXPECT_EQ(heatPump.coolingCoil().iddObjectType(), T::VT_Coil_Cooling_DX_SingleSpeed);
  EXPECT_EQ(heatPump.heatingCoil().iddObjectType(), T::VT_Coil_Heating_DX_SingleSpeed);
  EXPECT_EQ(heatPump.supplementalHeatingCoil().iddObjectType(), T::VT_Coil_Heating_Electric);
  auto outlet = f.air.supplyOutletNode();
  EXPECT_TRUE(heatPump.addToNode(outlet));
  checkZonePointer([&] { return heatPump.controllingZone(); },
                   [&](const ThermalZone& z) { return heatPump.setControllingZone(z); },
                   [&] { heatPump.resetControllingZone(); }, f.zone);
}

TEST(EnergyManagement, anActuatorPointsAtItsObjectAndLeavesWithIt) {
  Fixture f;
  auto fan = add(f.model, T::VT_Fan_ConstantVolume);
  auto other = add(f.model, T::VT_Fan_ConstantVolume);
  EnergyManagementSystemActuator actuator(fan, "Fan", "Fan Air Mass Flow Rate");
  EnergyManagementSystemActuator otherActuator(other, "Fan", "Fan Air Mass Flow Rate");
  EXPECT_EQ(actuator.actuatedComponent(), fan);
  EXPECT_EQ(actuator.actuatedComponentType(), "Fan");
  EXPECT_EQ(actuator.actuatedComponentControlType(), "Fan Air Mass Flow Rate");
  // Same names, other object: only the object tells them apart.
  EXPECT_NE(otherActuator.actuatedComponent(), actuator.actuatedComponent());

  EnergyManagementSystemSensor sensor(f.model, "Zone Mean Air Temperature");
  // The key is the zone's handle written as text, and the setter must take it like any other name.
  EXPECT_TRUE(sensor.setKeyName(toString(f.zone.handle())));
  EXPECT_EQ(sensor.outputVariableOrMeterName(), "Zone Mean Air Temperature");

  const Model copy = test::reloaded(f.model);
  const auto copyActuators = copy.getModelObjects<EnergyManagementSystemActuator>();
  ASSERT_EQ(copyActuators.size(), 2u);
  // The reference has to survive the reload and lead to an object again.
  EXPECT_TRUE(copyActuators.front().actuatedComponent());

  fan.remove();
  // The removed fan takes its own actuator along, while the one on the other fan stays.
  EXPECT_EQ(f.model.getModelObjects<EnergyManagementSystemActuator>().size(), 1u);
}

TEST(EnergyManagement, hvacTypesNodesAndZonesOfferActuatorsAndOutputVariables) {
  struct Case
  {
    T::domain type;
    const char* firstComponentType;
    const char* firstControlType;
  };
  const std::vector<Case> cases = {
    {T::VT_Node, "System Node Setpoint", "Temperature Setpoint"},
    {T::VT_ThermalZone, "Zone Temperature Control", "Heating Setpoint"},
    {T::VT_Fan_VariableVolume, "Fan", "Fan Air Mass Flow Rate"},
    {T::VT_Pump_VariableSpeed, "Pump", "Pump Mass Flow Rate"},
    {T::VT_Boiler_HotWater, "Plant Component Boiler:HotWater", "On/Off Supervisory"},
    {T::VT_AirLoopHVAC, "AirLoopHVAC", "Availability Status"},
  };
  Model model;
  for (const auto& c : cases) {
    SCOPED_TRACE(T(c.type).valueName());
    const auto object = model.addObject(IdfObject(T(c.type)))->cast<ModelObject>();
    // An assertion that stops the test, because front() on an empty list below would be undefined
    // behaviour.
    ASSERT_FALSE(object.emsActuatorNames().empty());
    // Only the first pair is pinned, so the order in which a type offers its actuators matters
    // here, while further pairs can be added behind it.
    EXPECT_EQ(object.emsActuatorNames().front(), EMSActuatorNames(c.firstComponentType, c.firstControlType));
    EXPECT_FALSE(object.outputVariableNames().empty());
  }
  // Controls and resources offer none.
  EXPECT_TRUE(manager(model, T::VT_SetpointManager_Warmest).emsActuatorNames().empty());
  EXPECT_TRUE(ScheduleConstant(model).emsActuatorNames().empty());
}

// Copies a loop twice to show which of its controls are shared and which are duplicated. A manager
// is shared inside one model but must be copied into another, while the design terminal belongs to
// the loop, so even the copy in the same model gets its own.
TEST(AvailabilityManagers, aLoopCopyKeepsItsControls) {
  Fixture f;
  auto night = AvailabilityManager::create(T::VT_AvailabilityManager_NightCycle, f.model);
  ASSERT_TRUE(f.air.addAvailabilityManager(night));
  ASSERT_TRUE(f.air.setNightCycleControlType("CycleOnAnyZoneFansOnly"));
  ASSERT_TRUE(f.air.setDesignZoneTerminal(add(f.model, T::VT_AirTerminal_SingleDuct_VAV_NoReheat)));

  // In the same model the copy shares the manager, as a resource is shared.
  const auto same = f.air.clone().cast<AirLoopHVAC>();
  ASSERT_EQ(same.availabilityManagers().size(), 1u);
  EXPECT_EQ(same.availabilityManagers().front(), night);
  EXPECT_EQ(same.nightCycleControlType(), "CycleOnAnyZoneFansOnly");
  ASSERT_TRUE(same.designZoneTerminal());
  // A shared terminal would let a change to one loop's design alter the other's.
  EXPECT_NE(same.designZoneTerminal(), f.air.designZoneTerminal());

  // Into another model the manager comes along as a copy.
  Model other;
  const auto moved = f.air.clone(other).cast<AirLoopHVAC>();
  ASSERT_EQ(moved.availabilityManagers().size(), 1u);
  // Compared by type, since the manager in the other model is a different object from the
  // original.
  EXPECT_EQ(moved.availabilityManagers().front().iddObjectType(), night.iddObjectType());
  EXPECT_TRUE(moved.designZoneTerminal());
  // The copied loop must also be connected correctly in its new model, not just carry its
  // controls.
  EXPECT_EQ(test::topologyProblemsOf(other), std::vector<std::string>());
}
