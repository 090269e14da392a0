// Air and plant loops written as engine input and read back as loops.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include "LoopTestSupport.hpp"
#include "ModelTestSupport.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <tuple>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {



  // An air loop with an outdoor-air system, a fan, a heating coil on the hot
  // water loop and two zones, one with a supply and a return plenum; a
  // dual-duct loop with one zone; a water loop whose branches all hold
  // something, finished with its set-point unless told otherwise.
  Model loopsModel(bool finished = true) {
    // The names given in this function are what the tests look objects up by, in the engine input
    // and in the model read back, and one test even searches the printed text for "Supply Fan".
    // Renaming anything here means changing those tests too.
    Model model;
    AirLoopHVAC air(model);
    air.setName("Air");
    ScheduleConstant hours(model);
    hours.setName("Air Hours");
    hours.setValue(1.0);
    air.setAvailabilitySchedule(hours);
    ControllerOutdoorAir controller(model);
    controller.setName("OA Controller");
    AirLoopHVACOutdoorAirSystem oa(model, controller);
    oa.setName("OA System");
    auto outlet = air.supplyOutletNode();
    // Three things are added to this same outlet node in turn: the outdoor-air system, the heating
    // coil and the supply fan. Each one lands just ahead of the node, behind those added before
    // it, so the order of the calls is the order of the air. The branch test expects exactly that
    // sequence, so these calls can't be swapped freely.
    oa.addToNode(outlet);
    auto outdoor = oa.outboardOANode().value();
    // Goes on the outdoor side of the outdoor-air system, not on the loop's branch. It therefore
    // appears under "OA System outdoor" in chainsOf and is no part of the component list of the
    // loop's one branch.
    add(model, T::VT_Coil_Heating_Electric, "Preheat").addToNode(outdoor);
    add(model, T::VT_Coil_Heating_Water, "Heating Coil").addToNode(outlet);
    add(model, T::VT_Fan_VariableVolume, "Supply Fan").addToNode(outlet);
    ThermalZone office(model);
    office.setName("Office");
    ThermalZone hall(model);
    hall.setName("Hall");
    ThermalZone ceiling(model);
    ceiling.setName("Ceiling");
    ThermalZone floorVoid(model);
    floorVoid.setName("Floor Void");
    auto officeTerminal = add(model, T::VT_AirTerminal_SingleDuct_VAV_NoReheat, "Office VAV");
    air.multiAddBranchForZone(office, officeTerminal);
    auto hallTerminal = add(model, T::VT_AirTerminal_SingleDuct_VAV_NoReheat, "Hall VAV");
    air.multiAddBranchForZone(hall, hallTerminal);
    // The hall already hangs on the loop when it gets its plenums, while the office has none. This
    // difference gives one plenum of each kind in the object counts, and makes the air return path
    // a plenum followed by the zone mixer.
    hall.setSupplyPlenum(floorVoid);
    hall.setReturnPlenum(ceiling);

    AirLoopHVAC dual(model, true);
    dual.setName("Dual");
    auto dualInlet = dual.supplyInletNode();
    add(model, T::VT_Fan_ConstantVolume, "Dual Fan").addToNode(dualInlet);
    // A dual-duct loop has two supply outlets. Index 0 is used as the hot deck and index 1 as the
    // cold deck, and each gets its own coil, so the loop's supply side is a trunk with the fan and
    // two deck branches.
    auto hotDeck = dual.supplyOutletNodes()[0];
    auto coldDeck = dual.supplyOutletNodes()[1];
    add(model, T::VT_Coil_Heating_Gas, "Hot Deck Coil").addToNode(hotDeck);
    add(model, T::VT_Coil_Cooling_Water, "Cold Deck Coil").addToNode(coldDeck);
    ThermalZone lab(model);
    lab.setName("Lab");
    auto dualTerminal = add(model, T::VT_AirTerminal_DualDuct_ConstantVolume, "Lab Terminal");
    dual.multiAddBranchForZone(lab, dualTerminal);

    PlantLoop water(model);
    water.setName("Hot Water");
    auto supplyInlet = water.supplyInletNode();
    add(model, T::VT_Pump_VariableSpeed, "Pump").addToNode(supplyInlet);
    water.addSupplyBranchForComponent(add(model, T::VT_Boiler_HotWater, "Boiler"));
    // A pipe with no equipment gives the supply side a second parallel branch. Together with
    // "Demand Bypass" and the pipes at the inlets and outlets it leaves no branch of the water
    // loop empty, and brings the number of pipes to five.
    water.addSupplyBranchForComponent(add(model, T::VT_Pipe_Adiabatic, "Bypass"));
    auto supplyOutlet = water.supplyOutletNodes().front();
    add(model, T::VT_Pipe_Adiabatic, "Supply Outlet Pipe").addToNode(supplyOutlet);
    auto demandInlet = water.demandInletNodes().front();
    add(model, T::VT_Pipe_Adiabatic, "Demand Inlet Pipe").addToNode(demandInlet);
    // Both water coils are already on their air loops and are now put on the water loop's demand
    // side as well, which gives each an air path and a water path. They are fetched by name
    // because the calls that created them kept no variable.
    water.addDemandBranchForComponent(model.getModelObjectByName<HVACComponent>("Heating Coil").value());
    water.addDemandBranchForComponent(model.getModelObjectByName<HVACComponent>("Cold Deck Coil").value());
    water.addDemandBranchForComponent(add(model, T::VT_Pipe_Adiabatic, "Demand Bypass"));
    // No controller is created by hand in this function, yet value() needs one to exist. Keep this
    // after the coil has been placed on both its air loop and its demand branch.
    auto coilController = model.getModelObjectByName<CoilHeatingWater>("Heating Coil")->controllerWaterCoil().value();
    coilController.setName("Heating Coil Controller");
    // A tolerance chosen here can be followed through: one test looks for the text "0.002" in the
    // engine input, and the round trip expects the same number back on the controller of this
    // name.
    EXPECT_TRUE(coilController.setControllerConvergenceTolerance(0.002));
    auto demandOutlet = water.demandOutletNode();
    add(model, T::VT_Pipe_Adiabatic, "Demand Outlet Pipe").addToNode(demandOutlet);
    // The hot water's set-point, without which the engine refuses the loop.
    if (finished) {
      finishLoops(model);
    }
    return model;
  }

  // Each loop's chains, nodes as "N", other objects by name; and each outdoor-air path.
  std::map<std::string, std::vector<std::string>> chainsOf(const Model& model) {
    // Node names are reduced to "N" so that two models compare equal when their components stand
    // in the same order, whatever their nodes are called. The round-trip test checks the node
    // names it cares about separately.
    const ObjectLabel label = [](const ModelObject& object) {
      return object.iddObjectType() == T::VT_Node ? std::string("N") : object.nameString();
    };
    auto result = loopChains(model, label);
    for (const auto& system : model.getModelObjects<AirLoopHVACOutdoorAirSystem>()) {
      // The suffix keeps the outdoor path under a key of its own, beside the keys that loopChains
      // has filled for the loops.
      result[system.nameString() + " outdoor"] = labels(system.oaComponents(), label);
    }
    return result;
  }

  std::vector<std::string> problemsOf(const Model& model) {
    return topologyProblemsOf(model);
  }


}  // namespace

TEST(HVACTranslation, loopsBecomeValidEngineInputWithTheirStructure) {
  const Model model = loopsModel();
  // The fixture must be sound before anything is translated. Otherwise a fault in loopsModel would
  // show up further down as a fault of the translator.
  ASSERT_EQ(problemsOf(model), std::vector<std::string>());
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // Nothing that the loops need is left out.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  // These are exact counts, so an object written twice fails just as one left out does. The 13
  // branches are 1 for the air loop, 3 for the dual duct (trunk, hot deck, cold deck), 4 for the
  // water supply side (pump, boiler, bypass, outlet pipe) and 5 for its demand side (inlet pipe,
  // two coils, bypass, outlet pipe). The 3 splitters are one on each side of the water loop and
  // one ahead of the two decks; the decks never join again, so there are only 2 mixers.
  const std::vector<std::pair<T::domain, std::size_t>> counts = {
    {T::AirLoopHVAC, 2},
    {T::PlantLoop, 1},
    {T::AirLoopHVAC_OutdoorAirSystem, 1},
    {T::Controller_OutdoorAir, 1},
    {T::OutdoorAir_Mixer, 1},
    {T::OutdoorAir_NodeList, 1},
    {T::AirLoopHVAC_SupplyPath, 3},  // one per zone splitter: the dual duct has two
    {T::AirLoopHVAC_ReturnPath, 2},
    {T::AirLoopHVAC_SupplyPlenum, 1},
    {T::AirLoopHVAC_ReturnPlenum, 1},
    {T::ZoneHVAC_EquipmentConnections, 3},  // plenum zones have none
    {T::ZoneHVAC_AirDistributionUnit, 3},
    {T::Connector_Splitter, 3},
    {T::Connector_Mixer, 2},
    {T::Branch, 1 + 3 + 4 + 5},
    {T::Fan_VariableVolume, 1},
    {T::Coil_Heating_Fuel, 1},
    {T::Pipe_Adiabatic, 5},
    {T::Controller_WaterCoil, 2},
    {T::AirLoopHVAC_ControllerList, 3},  // the outdoor-air system's and one per air loop with a water coil
  };
  for (const auto& [type, count] : counts) {
    // The table holds plain enum values, so each is wrapped in T to count the objects and to print
    // a readable type name when the count is off.
    EXPECT_EQ(engine.numObjectsOfType(T(type)), count) << T(type).valueDescription();
  }

  // The air loop's one branch names its components with the nodes between them.
  const auto air = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), "Air").value();
  // Fields are read by position here: 4 is the branch list, 6 the supply inlet node and 9 the
  // supply outlet node. A missing name becomes an empty string, and the lookup by that name then
  // decides whether the test can go on.
  const auto branchList = engine.getObjectByTypeAndName(T(T::BranchList), air.getString(4).value_or("")).value();
  ASSERT_EQ(branchList.numExtensibleGroups(), 1U);
  const auto branch = engine.getObjectByTypeAndName(T(T::Branch), branchList.extensibleGroups()[0].getString(0).value_or(""));
  ASSERT_TRUE(branch);
  std::vector<std::string> types;
  // Starts at the loop's supply inlet and walks the branch. Each component's inlet, field 2, must
  // be the outlet, field 3, of the one before. With three components this checks three joints, and
  // the comparison after the loop adds the fourth, from the fan to the loop's supply outlet.
  std::string previousOutlet = air.getString(6).value_or("");
  for (const auto& group : branch->extensibleGroups()) {
    types.push_back(group.getString(0).value_or(""));
    // The inlet is compared as an optional, without a fallback, so a component with no inlet field
    // at all fails even if the name before it was empty.
    EXPECT_EQ(group.getString(2), previousOutlet);
    previousOutlet = group.getString(3).value_or("");
  }
  EXPECT_EQ(types, (std::vector<std::string>{"AirLoopHVAC:OutdoorAirSystem", "Coil:Heating:Water", "Fan:VariableVolume"}));
  EXPECT_EQ(previousOutlet, air.getString(9).value_or(""));  // ends at the supply outlet

  // The fan's own nodes are the branch's.
  const auto fan = engine.getObjectByTypeAndName(T(T::Fan_VariableVolume), "Supply Fan").value();
  // The walk ended with the fan, so previousOutlet is still the outlet that the branch gives for
  // it. The fan object must name the same node itself, since the engine joins the two by name
  // alone.
  EXPECT_EQ(fan.getString(fan.iddObject().getFieldIndex("Air Outlet Node Name").value()), previousOutlet);
  EXPECT_EQ(fan.getString(fan.iddObject().getFieldIndex("Pressure Rise").value()), "500");

  // Each water coil's controller is listed by its loop, senses the coil's air
  // outlet and moves its water inlet; a cooling coil acts in reverse.
  for (const auto& [loopName, coilType, coilName, action] :
       std::vector<std::tuple<std::string, T::domain, std::string, std::string>>{
         {"Air", T::Coil_Heating_Water, "Heating Coil", "Normal"},
         {"Dual", T::Coil_Cooling_Water, "Cold Deck Coil", "Reverse"}}) {
    const auto loop = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), loopName).value();
    const auto list =
      engine.getObjectByTypeAndName(T(T::AirLoopHVAC_ControllerList), fieldOf(loop, "Controller List Name"));
    ASSERT_TRUE(list) << loopName;
    // Stops the test here because the first group is indexed right after. It also makes sure that
    // neither loop lists the other one's controller.
    ASSERT_EQ(list->numExtensibleGroups(), 1U) << loopName;
    EXPECT_EQ(list->extensibleGroups()[0].getString(0), "Controller:WaterCoil");
    const auto controller = engine.getObjectByTypeAndName(T(T::Controller_WaterCoil),
                                                          list->extensibleGroups()[0].getString(1).value_or(""));
    ASSERT_TRUE(controller) << loopName;
    const auto coil = engine.getObjectByTypeAndName(T(coilType), coilName).value();
    EXPECT_EQ(fieldOf(*controller, "Sensor Node Name"), fieldOf(coil, "Air Outlet Node Name"));
    EXPECT_EQ(fieldOf(*controller, "Actuator Node Name"), fieldOf(coil, "Water Inlet Node Name"));
    EXPECT_EQ(fieldOf(*controller, "Action"), action);
  }
  // The name given to the controller in the model must survive as well, since the lookup goes by
  // it. The value is compared as text, so a different way of printing the number would fail too.
  EXPECT_EQ(fieldOf(engine.getObjectByTypeAndName(T(T::Controller_WaterCoil), "Heating Coil Controller").value(),
                    "Controller Convergence Tolerance"),
            "0.002");

  // The dual-duct loop names its two outlets and inlets through node lists.
  const auto dual = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), "Dual").value();
  // Field 8 holds the demand inlets and field 9 the supply outlets. With two nodes on each, the
  // field can't name a node directly and has to name a list that holds both, one for each deck.
  for (const unsigned field : {8U, 9U}) {
    const auto list = engine.getObjectByTypeAndName(T(T::NodeList), dual.getString(field).value_or(""));
    ASSERT_TRUE(list) << field;
    EXPECT_EQ(list->numExtensibleGroups(), 2U);
  }

  // A return path lists what the air passes in its order: the plenum above
  // the hall, then the zone mixer, whose outlet is the path's.
  const auto returnPath = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_ReturnPath), "Air Return Path").value();
  // Only the types are collected, in the order of the path. The office has no plenum and goes
  // straight to the mixer, so the hall's plenum is the one entry before it.
  std::vector<std::string> passed;
  for (const auto& group : returnPath.extensibleGroups()) {
    passed.push_back(group.getString(0).value_or(""));
  }
  EXPECT_EQ(passed, (std::vector<std::string>{"AirLoopHVAC:ReturnPlenum", "AirLoopHVAC:ZoneMixer"}));
  // Only faults of the kind LoopSide are ruled out here, not the report as a whole. The test with
  // the unfinished water loop deals with set-point findings that the finished model may have as
  // well.
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.of(EngineInputFault::LoopSide).empty()) << report;
}

// Forward, print, read and reverse: the same loops, chains and zones.
TEST(HVACTranslation, aPrintedTranslationReadsBackAsTheSameLoops) {
  const Model model = loopsModel();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);

  energyplus::ReverseTranslator reverse;
  // The workspace is built from the printed file and not from the translator's own result, so
  // whatever printing or loading would lose counts as a loss in this test.
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty()) << textOf(reverse.untranslatedIdfObjects());
  EXPECT_EQ(problemsOf(back), std::vector<std::string>());
  // This covers the order of the components on the loops and on the outdoor-air path, but not the
  // names of nodes, which chainsOf blanks out. The loop over the names further down makes up for
  // that.
  EXPECT_EQ(chainsOf(back), chainsOf(model)) << textOf(reverse.warnings());
  const auto hall = back.getModelObjectByName<ThermalZone>("Hall");
  ASSERT_TRUE(hall);
  ASSERT_TRUE(hall->airLoopHVAC());
  EXPECT_EQ(hall->airLoopHVAC()->nameString(), "Air");
  EXPECT_EQ(hall->airLoopHVAC()->availabilitySchedule().nameString(), "Air Hours");
  EXPECT_TRUE(back.getModelObjectByName<ThermalZone>("Ceiling")->isPlenum());
  EXPECT_TRUE(back.getModelObjectByName<ThermalZone>("Floor Void")->isPlenum());
  const auto oa = back.getModelObjectByName<AirLoopHVACOutdoorAirSystem>("OA System");
  ASSERT_TRUE(oa);
  EXPECT_EQ(oa->getControllerOutdoorAir().nameString(), "OA Controller");
  EXPECT_TRUE(back.getModelObjectByName<AirLoopHVAC>("Dual")->isDualDuct());
  // Nodes on the loops' branches keep their names: results are keyed by them.
  for (const char* loopName : {"Air", "Dual", "Hot Water"}) {
    auto named = [](const std::vector<ModelObject>& objects) {
      std::vector<std::string> out;
      for (const auto& object : objects) {
        out.push_back(object.nameString());
      }
      return out;
    };
    // Asking for the base type Loop lets the same lines handle the two air loops and the water
    // loop.
    const auto original = model.getModelObjectByName<Loop>(loopName).value();
    const auto read = back.getModelObjectByName<Loop>(loopName).value();
    // Compares the whole supply side by name, nodes included. Of the demand side only the outlet
    // node is compared by name and, for the water loop below, the first component at its inlet.
    EXPECT_EQ(named(read.supplyComponents()), named(original.supplyComponents())) << loopName;
    EXPECT_EQ(read.demandOutletNode().nameString(), original.demandOutletNode().nameString()) << loopName;
  }
  const auto water = back.getModelObjectByName<Loop>("Hot Water").value();
  const auto waterBefore = model.getModelObjectByName<Loop>("Hot Water").value();
  EXPECT_EQ(water.demandComponents().front().nameString(), waterBefore.demandComponents().front().nameString());
  const auto coil = back.getModelObjectByName<HVACComponent>("Heating Coil");
  ASSERT_TRUE(coil);
  // The coil must be found again from both of its sides. Reading it back on the air loop alone
  // would leave the water loop without its load.
  EXPECT_EQ(coil->plantLoop()->nameString(), "Hot Water");
  EXPECT_EQ(coil->airLoopHVAC()->nameString(), "Air");
  const auto controller = back.getModelObjectByName<CoilHeatingWater>("Heating Coil")->controllerWaterCoil();
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->nameString(), "Heating Coil Controller");
  // The fallback of 0.0 is far from 0.002, so a controller that lost its tolerance fails here and
  // doesn't throw.
  EXPECT_DOUBLE_EQ(controller->controllerConvergenceTolerance().value_or(0.0), 0.002);
  // One controller for each water coil, heating and cooling. The exact count catches a reader that
  // makes a new controller beside the one it has read.
  EXPECT_EQ(back.getConcreteModelObjects<ControllerWaterCoil>().size(), 2U);
}

namespace {

  // Says where the test puts the component, and so which call places it and where its nodes are
  // looked for afterwards: on branches, in the outdoor-air equipment list or in an air
  // distribution unit.
  enum class Place
  {
    AirSupply,
    OutdoorAir,
    WaterCoil,  // air side on the air loop, water side on a demand branch
    Terminal,
    DualDuctTerminal,
    PlantSupplyInlet,
    PlantSupplyBranch,
    PlantDemandBranch,
  };

  // One row of the table of components. The model's type and the engine's are kept apart because
  // they need not share a name: the gas coil is written as Coil_Heating_Fuel.
  struct ComponentCase
  {
    const char* what;
    T::domain type;
    Place place;
    T::domain engineType;
    // The engine's node fields, inlet before outlet, one pair per flow path.
    std::vector<std::string> nodeFields;

    // GoogleTest prints a parameter with this operator when a case fails, so the message shows the
    // component in words and not the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const ComponentCase& c) { return os << c.what; }
  };

  class ComponentTranslation : public ::testing::TestWithParam<ComponentCase>
  {};

  const std::vector<std::string> airNodes{"Air Inlet Node Name", "Air Outlet Node Name"};
  const std::vector<std::string> plainNodes{"Inlet Node Name", "Outlet Node Name"};

  // The (inlet, outlet) pairs with which branches name the component.
  std::vector<std::pair<std::string, std::string>> branchNodes(const Workspace& engine, const std::string& name) {
    // Matches by name alone, whatever the type. A water coil stands on an air branch and on a
    // demand branch and so yields two pairs; a component that no branch names yields an empty
    // list.
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      for (const auto& group : branch.extensibleGroups()) {
        if (group.getString(1) == name) {
          result.emplace_back(group.getString(2).value_or(""), group.getString(3).value_or(""));
        }
      }
    }
    return result;
  }

}  // namespace

// Each component the loops name is written with the nodes its branch,
// outdoor-air list or air distribution unit names.
TEST_P(ComponentTranslation, isWrittenWithTheNodesAroundIt) {
  const ComponentCase& c = GetParam();
  Model model;
  AirLoopHVAC air(model);
  AirLoopHVAC dual(model, true);
  PlantLoop plant(model);
  AirLoopHVACOutdoorAirSystem oa(model, ControllerOutdoorAir(model));
  auto airOutlet = air.supplyOutletNode();
  oa.addToNode(airOutlet);
  ThermalZone zone(model);
  ThermalZone dualZone(model);
  auto subject = add(model, c.type, "Subject");
  // An air loop that serves no zone is left out of the engine input, and its components with it.
  // Each loop therefore gets an ordinary terminal and zone, unless the subject is itself the
  // terminal for that zone and is placed there by the switch below.
  if (c.place != Place::Terminal) {
    auto terminal = add(model, T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, "Zone Terminal");
    air.multiAddBranchForZone(zone, terminal);
  }
  if (c.place != Place::DualDuctTerminal) {
    auto terminal = add(model, T::VT_AirTerminal_DualDuct_ConstantVolume, "Dual Terminal");
    dual.multiAddBranchForZone(dualZone, terminal);
  }
  bool placed = false;
  switch (c.place) {
    case Place::AirSupply:
      placed = subject.addToNode(airOutlet);
      break;
    case Place::OutdoorAir: {
      auto outdoor = oa.outboardOANode().value();
      placed = subject.addToNode(outdoor);
      break;
    }
    case Place::WaterCoil:
      // A water coil counts as placed only when both sides take it. If the air side refuses, the
      // plant side isn't tried.
      placed = subject.addToNode(airOutlet) && plant.addDemandBranchForComponent(subject);
      break;
    case Place::Terminal:
      placed = air.multiAddBranchForZone(zone, subject);
      break;
    case Place::DualDuctTerminal:
      placed = dual.multiAddBranchForZone(dualZone, subject);
      break;
    case Place::PlantSupplyInlet: {
      auto inlet = plant.supplyInletNode();
      placed = subject.addToNode(inlet);
      break;
    }
    case Place::PlantSupplyBranch:
      placed = plant.addSupplyBranchForComponent(subject);
      break;
    case Place::PlantDemandBranch:
      placed = plant.addDemandBranchForComponent(subject);
      break;
  }
  ASSERT_TRUE(placed);
  // Runs once everything is in place. A water loop without its set-point is left out together with
  // the coils on it, and the subject would then not be found in the engine input.
  finishLoops(model);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const auto written = engine.getObjectByTypeAndName(T(c.engineType), "Subject");
  ASSERT_TRUE(written) << textOf(forward.warnings());
  std::vector<std::pair<std::string, std::string>> pairs;
  // Steps through the fields two at a time. Four fields give the pairs (0, 1) and (2, 3), one for
  // each flow path. The dual-duct terminals name their single outlet twice, because their hot and
  // cold paths both end there.
  for (std::size_t i = 0; i + 1 < c.nodeFields.size(); i += 2) {
    pairs.emplace_back(fieldOf(*written, c.nodeFields[i]), fieldOf(*written, c.nodeFields[i + 1]));
    // Without this, a blank node on the component and a blank node on the branch would compare as
    // equal further down.
    EXPECT_FALSE(pairs.back().first.empty()) << c.nodeFields[i];
    EXPECT_FALSE(pairs.back().second.empty()) << c.nodeFields[i + 1];
  }
  if (c.place == Place::OutdoorAir) {
    const auto list = engine.getObjectsByType(T(T::AirLoopHVAC_OutdoorAirSystem_EquipmentList)).at(0);
    // The subject is the only component put on the outdoor path, so it has to be the first entry.
    // This place has no branch to compare with, so its nodes are only checked for being filled in.
    EXPECT_EQ(list.extensibleGroups().at(0).getString(1), "Subject");
  } else if (c.place == Place::Terminal || c.place == Place::DualDuctTerminal) {
    // The comparison sits inside the search and would never run if no unit named the subject. The
    // flag turns that silence into a failure.
    bool inUnit = false;
    for (const auto& unit : engine.getObjectsByType(T(T::ZoneHVAC_AirDistributionUnit))) {
      if (fieldOf(unit, "Air Terminal Name") == "Subject") {
        inUnit = true;
        EXPECT_EQ(fieldOf(unit, "Air Distribution Unit Outlet Node Name"), fieldOf(*written, "Air Outlet Node Name"));
      }
    }
    EXPECT_TRUE(inUnit);
  } else {
    auto named = branchNodes(engine, "Subject");
    auto expected = pairs;
    // Branches are visited in the order the engine input holds them, which says nothing about the
    // order of nodeFields. Sorting both lists lets a coil's air and water pairs match either way
    // round, while a pair too many or too few still fails.
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);
  }
}

// Each row becomes a test of its own, named from its description through caseName, because
// GoogleTest allows only letters, digits and underscores in such names and wants them unique. To
// cover another component, add a row with its place and its node fields, inlet before outlet.
INSTANTIATE_TEST_SUITE_P(
  HVAC, ComponentTranslation,
  ::testing::Values(
    ComponentCase{"constant volume fan", T::VT_Fan_ConstantVolume, Place::AirSupply, T::Fan_ConstantVolume, airNodes},
    ComponentCase{"variable volume fan", T::VT_Fan_VariableVolume, Place::AirSupply, T::Fan_VariableVolume, airNodes},
    ComponentCase{"on off fan", T::VT_Fan_OnOff, Place::AirSupply, T::Fan_OnOff, airNodes},
    ComponentCase{"duct", T::VT_Duct, Place::AirSupply, T::Duct, plainNodes},
    ComponentCase{"gas coil", T::VT_Coil_Heating_Gas, Place::AirSupply, T::Coil_Heating_Fuel, airNodes},
    ComponentCase{"electric preheat coil", T::VT_Coil_Heating_Electric, Place::OutdoorAir, T::Coil_Heating_Electric,
                  airNodes},
    ComponentCase{"heat exchanger", T::VT_HeatExchanger_AirToAir_SensibleAndLatent, Place::OutdoorAir,
                  T::HeatExchanger_AirToAir_SensibleAndLatent,
                  {"Supply Air Inlet Node Name", "Supply Air Outlet Node Name", "Exhaust Air Inlet Node Name",
                   "Exhaust Air Outlet Node Name"}},
    ComponentCase{"hot water coil", T::VT_Coil_Heating_Water, Place::WaterCoil, T::Coil_Heating_Water,
                  {"Air Inlet Node Name", "Air Outlet Node Name", "Water Inlet Node Name", "Water Outlet Node Name"}},
    ComponentCase{"chilled water coil", T::VT_Coil_Cooling_Water, Place::WaterCoil, T::Coil_Cooling_Water,
                  {"Air Inlet Node Name", "Air Outlet Node Name", "Water Inlet Node Name", "Water Outlet Node Name"}},
    ComponentCase{"constant volume terminal", T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, Place::Terminal,
                  T::AirTerminal_SingleDuct_ConstantVolume_NoReheat, airNodes},
    ComponentCase{"VAV terminal", T::VT_AirTerminal_SingleDuct_VAV_NoReheat, Place::Terminal,
                  T::AirTerminal_SingleDuct_VAV_NoReheat, airNodes},
    ComponentCase{"dual duct constant volume terminal", T::VT_AirTerminal_DualDuct_ConstantVolume,
                  Place::DualDuctTerminal, T::AirTerminal_DualDuct_ConstantVolume,
                  {"Hot Air Inlet Node Name", "Air Outlet Node Name", "Cold Air Inlet Node Name", "Air Outlet Node Name"}},
    ComponentCase{"dual duct VAV terminal", T::VT_AirTerminal_DualDuct_VAV, Place::DualDuctTerminal,
                  T::AirTerminal_DualDuct_VAV,
                  {"Hot Air Inlet Node Name", "Air Outlet Node Name", "Cold Air Inlet Node Name", "Air Outlet Node Name"}},
    ComponentCase{"constant speed pump", T::VT_Pump_ConstantSpeed, Place::PlantSupplyInlet, T::Pump_ConstantSpeed,
                  plainNodes},
    ComponentCase{"variable speed pump", T::VT_Pump_VariableSpeed, Place::PlantSupplyInlet, T::Pump_VariableSpeed,
                  plainNodes},
    ComponentCase{"boiler", T::VT_Boiler_HotWater, Place::PlantSupplyBranch, T::Boiler_HotWater,
                  {"Boiler Water Inlet Node Name", "Boiler Water Outlet Node Name"}},
    ComponentCase{"pipe", T::VT_Pipe_Adiabatic, Place::PlantDemandBranch, T::Pipe_Adiabatic, plainNodes}),
  [](const ::testing::TestParamInfo<ComponentCase>& info) { return caseName(info.param.what); });

// An input whose branch names a component it does not hold still reads as
// sound loops, without that component, and says so.
TEST(HVACTranslation, aMissingBranchComponentIsNamedAndLeftOff) {
  energyplus::ForwardTranslator forward;
  std::ostringstream printed;
  forward.translateModel(loopsModel()).toIdfFile().print(printed);
  std::string text = printed.str();
  // Searches for the fan object itself, in the layout in which the file is printed: the type, a
  // line break, two spaces and the name. The assertion has to come before the erase, which throws
  // when given npos as its start.
  const auto start = text.find("Fan:VariableVolume,\n  Supply Fan,");
  ASSERT_NE(start, std::string::npos);
  // An object ends at its first semicolon, and the length counts that character too. With the
  // start at 100 and the semicolon at 340, 341 - 100 = 241 characters go. The branch keeps its
  // entry for the fan, which now points at nothing.
  text.erase(start, text.find(";", start) + 1 - start);
  std::istringstream input(text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_EQ(problemsOf(back), std::vector<std::string>());
  EXPECT_NE(textOf(reverse.warnings()).find("Fan:VariableVolume 'Supply Fan' is not in the model"), std::string::npos)
    << textOf(reverse.warnings());
  const auto air = back.getModelObjectByName<AirLoopHVAC>("Air");
  ASSERT_TRUE(air);
  // With the fan the chain would be seven long. Leaving it off also removes the node between coil
  // and fan, so the neighbours are joined up and no gap is left.
  EXPECT_EQ(air->supplyComponents().size(), 5U);  // node, outdoor air, node, coil, node
  EXPECT_EQ(air->thermalZones().size(), 2U);
}

// What the engine cannot take is named, not written half.
// The same loops before the hot water has its set-point: the water loop is
// left out, and with it the coils it fed on both air loops; the heating
// coil's controller goes with the loop. The air loops stay, their branches
// passing straight through in the coils' places; nothing written names what
// was left out.
TEST(HVACTranslation, loopsWithAnUnfinishedWaterLoopLeaveItOutWholly) {
  const Model model = loopsModel(false);
  const auto exported = exportAndCheck(model);
  // The air loops hold their coils at no set-point, finished or not:
  // leaving the water loop out adds no fault of its own.
  const std::string finished = exportAndCheck(loopsModel()).report.text();
  for (const auto& finding : exported.report.findings) {
    EXPECT_EQ(finding.fault, EngineInputFault::ControllerSetpoint) << exported.report;
    EXPECT_NE(finished.find(finding.message), std::string::npos) << finding.message;
  }
  // Whatever the warnings say is left out must not turn up in the output. The warnings themselves
  // are checked below, one for the water loop and one for each of the two coils it fed.
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  const std::string warnings = joined(exported.warnings);
  for (const char* leftOut : {"Plant Loop 'Hot Water' is left out", "Coil:Heating:Water 'Heating Coil' is left out",
                              "Coil:Cooling:Water 'Cold Deck Coil' is left out"}) {
    EXPECT_NE(warnings.find(leftOut), std::string::npos) << leftOut << "\n" << warnings;
  }

  // Translated once more to count objects directly. Both air loops must survive while nothing of
  // the water side does, not even the controllers.
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), 2U);
  for (const T::domain type : {T::PlantLoop, T::Controller_WaterCoil, T::Coil_Heating_Water, T::Coil_Cooling_Water}) {
    EXPECT_EQ(engine.numObjectsOfType(T(type)), 0U) << T(type).valueDescription();
  }
  // The outdoor-air system's list keeps its controller; no air loop lists a controller any more.
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC_ControllerList)), 1U);
}

TEST(HVACTranslation, aLoopWithoutZonesOrComponentsIsNamed) {
  Model model;
  AirLoopHVAC air(model);
  air.setName("Empty");
  // Added to the model but never to a node, so a single translation covers both cases: a loop
  // without zones and a component without a loop.
  add(model, T::VT_Fan_ConstantVolume, "Loose Fan");
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const std::string warnings = textOf(forward.warnings());
  EXPECT_NE(warnings.find("'Empty' is left out: it serves no zone"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("'Loose Fan' is left out: it is on no loop"), std::string::npos) << warnings;
  EXPECT_EQ(engine.numObjectsOfType(T(T::Fan_ConstantVolume)), 0U);
  // Nothing of the loop is written, not even the duct an empty supply side gets.
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Duct)), 0U);
}

// A zone fed straight from its branch gets the terminal the engine needs there.
TEST(HVACTranslation, aZoneWithoutATerminalIsFedThroughOne) {
  Model model;
  AirLoopHVAC air(model);
  auto outlet = air.supplyOutletNode();
  add(model, T::VT_Fan_ConstantVolume, "Fan").addToNode(outlet);
  ThermalZone zone(model);
  zone.setName("Store");
  // No terminal is passed along with the zone. The translator has to supply one in the engine
  // input, named after the zone, here "Store Direct Air".
  ASSERT_TRUE(air.multiAddBranchForZone(zone));
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const auto terminal = engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_ConstantVolume_NoReheat), "Store Direct Air");
  ASSERT_TRUE(terminal);
  const auto splitter = engine.getObjectsByType(T(T::AirLoopHVAC_ZoneSplitter)).at(0);
  // Follows the air by its node names: the splitter's first outlet is the terminal's inlet, field
  // 2, and the terminal's outlet, field 3, is the node where the zone takes its air in. A break at
  // either joint would leave the zone without supply.
  EXPECT_EQ(splitter.extensibleGroups().at(0).getString(0), terminal->getString(2));
  const auto connections = engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections)).at(0);
  EXPECT_EQ(connections.getString(2), terminal->getString(3));
  EXPECT_EQ(connections.getString(4), "Store Air Node");
}

// A model file from before terminals were kept off the return path: the
// export names the misplaced terminal as an error and writes the path past
// it, so that what it writes is whole.
TEST(HVACTranslation, aTerminalOnAReturnPathIsAnError) {
  Model model;
  auto air = addSystemType7(model);
  auto zones = addThermostatZones(model, 2);
  for (auto& zone : zones) {
    ASSERT_TRUE(air.multiAddBranchForZone(zone));
  }
  // The mixer gets a name so that the end of the test can find it again in the engine input.
  air.zoneMixer().setName("Return Mixer");
  AirTerminalSingleDuctVAVReheat misplaced(model);
  misplaced.setName("Misplaced");
  // The list from the zone to the mixer starts with the zone itself, so index 1 is the node right
  // behind it, where its return air comes out.
  auto returnNode = air.demandComponents(zones[0], air.zoneMixer()).at(1).cast<Node>();
  // The public call refuses this place, and the test relies on that. The state wanted here is one
  // that only an older file could hold, so the next step joins the ports through the detail
  // function, which doesn't refuse.
  ASSERT_FALSE(misplaced.addToNode(returnNode));
  const IddObject idd = misplaced.iddObject();
  model::detail::insertOnNode(misplaced.getImpl(), *idd.getFieldIndex("Inlet Port"), *idd.getFieldIndex("Outlet Port"),
                       returnNode.getImpl());
  const Model file = reloaded(model);
  // Two zones with a reheat terminal each and the misplaced one make 3. This shows that the
  // terminal is still on the loop after saving and loading, without which the rest of the test
  // would prove nothing.
  ASSERT_EQ(file.getModelObjectByName<AirLoopHVAC>(air.nameString())->demandComponents(T(misplaced.iddObjectType())).size(),
            3u);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(file);
  // The whole text is compared, line break included, so any second error fails as well. The names
  // of the zone and the loop come from the helper functions that build them, and a change there
  // has to be repeated here.
  EXPECT_EQ(textOf(forward.errors()),
            "Air Terminal Single Duct VAV Reheat 'Misplaced' lies behind Thermal Zone 'Zone 1' on the return path of Air "
            "Loop HVAC 'Packaged Rooftop VAV with Reheat', where the engine takes no terminal; it is left out: place it "
            "between the zone splitter and its zone\n");
  EXPECT_FALSE(engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_VAV_Reheat), "Misplaced"));
  // The mixer takes the zone's air where the zone lets it out.
  const auto mixer = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_ZoneMixer), "Return Mixer");
  ASSERT_TRUE(mixer);
  // The first inlet belongs to the first zone attached, the one the terminal was put behind.
  // returnNode is from the model before it was reloaded, so only its name can be compared.
  EXPECT_EQ(mixer->extensibleGroups().at(0).getString(0), returnNode.nameString());
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

}  // namespace vantora::test
