// Ground heat exchangers and pipes written between the nodes of their loop
// with the objects the engine needs around them, read back from the printed
// input; what the engine would refuse (a pipe without its construction, a
// central heat pump without modules, a scheduled temperature source without
// its schedule) left off its branch; a set-point controlled fluid heat
// exchanger's set-point node; a chiller's heat-recovery loop.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // Writes through a local copy because setString is called on a non-const object while callers
  // may pass a const one. The copy still refers to the object in the model, which is why the later
  // translations see the value. A misspelt field name has no index, so value() throws and the test
  // fails there instead of going on with the field unset.
  void set(const ModelObject& object, const std::string& field, const std::string& value) {
    auto target = object;
    EXPECT_TRUE(target.setString(target.iddObject().getFieldIndex(field).value(), value)) << field;
  }

  // Gives an empty string when the field yields no value, so a comparison fails with a readable
  // message instead of dereferencing nothing. An unknown field name still throws through value().
  std::string valueIn(const ModelObject& object, const std::string& field) {
    return object.getString(object.iddObject().getFieldIndex(field).value(), true).value_or("");
  }

  // Numbers may be spelt differently once written, so "12" and "12.0" have to match. If either
  // side does not parse as a number, the two texts must be identical, as for "UBHWTcalc" or an
  // object name.
  bool sameValue(const std::string& written, const std::string& expected) {
    const auto a = vantora::detail::parseDouble(written);
    const auto b = vantora::detail::parseDouble(expected);
    // The tolerance is relative above 1 and absolute below it: for an expected 2400000 it is
    // 0.0024, for 0.06 it is 1e-9. The floor of 1.0 keeps an expected value of 0, such as the
    // surface temperature amplitude, from demanding an exact match.
    return a && b ? std::abs(*a - *b) <= 1e-9 * std::max(1.0, std::abs(*b)) : written == expected;
  }

  // A ground loop through a vertical bore field and a trench, its demand side
  // through an indoor and an outdoor pipe.
  Model groundLoop() {
    // The setters below give values that the tests look for again by number. Fields left alone,
    // such as the bore hole length, are expected with the value they have without being set, so
    // changing a value here means changing the tables in the tests.
    Model model;
    auto loop = named(PlantLoop(model), "Ground Loop");
    auto vertical = add(model, T::VT_GroundHeatExchanger_Vertical, "Geothermal Field");
    set(vertical, "Number of Bore Holes", "12");
    set(vertical, "Bore Hole Radius", "0.06");
    set(vertical, "Ground Temperature", "11.5");
    set(vertical, "Ground Thermal Heat Capacity", "2400000");
    set(vertical, "U-Tube Distance", "0.03");
    set(vertical, "Depth of Top of Borehole", "2.5");
    set(vertical, "Grout Thermal Heat Capacity", "3500000");
    set(vertical, "Pipe Thermal Heat Capacity", "1600000");
    set(vertical, "Borehole Spacing", "7.5");
    set(vertical, "g-Function Calculation Method", "UBHWTcalc");
    // EXPECT is used instead of ASSERT because this helper returns a Model, and GoogleTest's fatal
    // assertions can be used only in functions returning void.
    EXPECT_TRUE(loop.addSupplyBranchForComponent(vertical));
    auto trench = add(model, T::VT_GroundHeatExchanger_HorizontalTrench, "Trench");
    set(trench, "Number of Trenches", "3");
    set(trench, "Soil Density", "1500");
    EXPECT_TRUE(loop.addSupplyBranchForComponent(trench));

    // The construction needs a layer before it stands for a pipe wall. Both pipes share this one
    // construction, and the read-back test looks for its name on both of them.
    StandardOpaqueMaterial wall(model);
    wall.setName("Pipe Steel");
    auto construction = named(Construction(model), "Pipe Wall");
    EXPECT_TRUE(construction.insertLayer(0, wall));
    auto indoor = named(PipeIndoor(model), "Indoor Pipe");
    // The refusal test later resets this construction to show that a pipe without one is dropped,
    // so the fixture has to start with it set.
    EXPECT_TRUE(indoor.setConstruction(construction));
    set(indoor, "Pipe Length", "12");
    EXPECT_TRUE(loop.addDemandBranchForComponent(indoor));
    auto outdoor = named(PipeOutdoor(model), "Outdoor Pipe");
    EXPECT_TRUE(outdoor.setConstruction(construction));
    set(outdoor, "Pipe Inside Diameter", "0.08");
    EXPECT_TRUE(loop.addDemandBranchForComponent(outdoor));
    // Runs once the supply and demand branches are all in place, so that it works on the complete
    // loop.
    finishLoops(model);
    return model;
  }

  // One expected value: the object is found by type and name, then the named field is compared
  // through sameValue. The forward test fills it with engine types, the read-back test with model
  // types.
  struct Written
  {
    T::domain type;
    std::string name;
    std::string field;
    std::string value;
  };

}  // namespace

// Translates the fixture forward and checks it from two sides: first the field values, including
// those of helper objects the model does not hold itself, then the branch entries, whose node
// names must agree with the nodes the objects name.
TEST(PlantGroundAndPipesTranslation, eachIsWrittenOnItsBranchWithWhatTheEngineNeedsAroundIt) {
  const Model model = groundLoop();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // These are phrases the translator puts in its warnings when it drops something; the refusal
  // test below looks for the first one. Their absence shows that the whole fixture got through,
  // which a lack of errors alone would not, as a dropped component is reported as a warning.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(textOf(forward.warnings()).find("Not written"), std::string::npos) << textOf(forward.warnings());

  // One model exchanger becomes a system, an array, a properties object and a ground temperature,
  // linked by names built from its own. Several values are derived: 12 bore holes become a 4 by 3
  // array, and a radius of 0.06 becomes a diameter of 0.12. A specific heat of 1200 gives back the
  // heat capacity of 2400000 with a density of 2000.
  const std::vector<Written> written = {
    {T::GroundHeatExchanger_System, "Geothermal Field", "Design Flow Rate", "0.0033"},
    {T::GroundHeatExchanger_System, "Geothermal Field", "Ground Thermal Heat Capacity", "2400000"},
    {T::GroundHeatExchanger_System, "Geothermal Field", "Undisturbed Ground Temperature Model Name",
     "Geothermal Field Ground Temperature"},
    {T::GroundHeatExchanger_System, "Geothermal Field", "GHE:Vertical:Array Object Name", "Geothermal Field Bore Field"},
    {T::GroundHeatExchanger_Vertical_Array, "Geothermal Field Bore Field", "Number of Boreholes in X-Direction", "4"},
    {T::GroundHeatExchanger_Vertical_Array, "Geothermal Field Bore Field", "Number of Boreholes in Y-Direction", "3"},
    {T::GroundHeatExchanger_Vertical_Array, "Geothermal Field Bore Field", "GHE:Vertical:Properties Object Name",
     "Geothermal Field Properties"},
    {T::GroundHeatExchanger_Vertical_Array, "Geothermal Field Bore Field", "Borehole Spacing", "7.5"},
    {T::GroundHeatExchanger_System, "Geothermal Field", "g-Function Calculation Method", "UBHWTcalc"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "Depth of Top of Borehole", "2.5"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "Grout Thermal Heat Capacity", "3500000"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "Pipe Thermal Heat Capacity", "1600000"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "Borehole Diameter", "0.12"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "U-Tube Distance", "0.03"},
    {T::GroundHeatExchanger_Vertical_Properties, "Geothermal Field Properties", "Borehole Length", "76.2"},
    {T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, "Geothermal Field Ground Temperature",
     "Average Soil Surface Temperature", "11.5"},
    {T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, "Geothermal Field Ground Temperature",
     "Average Amplitude of Surface Temperature", "0"},
    // The model's heat capacity, kept through the density and specific heat together.
    {T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, "Geothermal Field Ground Temperature", "Soil Specific Heat",
     "1200"},
    {T::GroundHeatExchanger_HorizontalTrench, "Trench", "Number of Trenches", "3"},
    {T::GroundHeatExchanger_HorizontalTrench, "Trench", "Horizontal Spacing Between Pipes", "2"},
    {T::GroundHeatExchanger_HorizontalTrench, "Trench", "Undisturbed Ground Temperature Model Name",
     "Trench Ground Temperature"},
    {T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, "Trench Ground Temperature", "Soil Density", "1500"},
    {T::Pipe_Indoor, "Indoor Pipe", "Construction Name", "Pipe Wall"},
    {T::Pipe_Indoor, "Indoor Pipe", "Pipe Length", "12"},
    {T::Pipe_Indoor, "Indoor Pipe", "Pipe Inside Diameter", "0.05"},
    {T::Pipe_Outdoor, "Outdoor Pipe", "Construction Name", "Pipe Wall"},
    {T::Pipe_Outdoor, "Outdoor Pipe", "Pipe Inside Diameter", "0.08"},
    {T::Pipe_Outdoor, "Outdoor Pipe", "Ambient Temperature Outdoor Air Node Name", "Outdoor Pipe Outdoor Air Node"},
  };
  for (const auto& w : written) {
    const auto object = engine.getObjectByTypeAndName(T(w.type), w.name);
    // Stops the test here, since the next line dereferences the object. The warnings are printed
    // because they may say why it was not written.
    ASSERT_TRUE(object) << w.name << "\n" << textOf(forward.warnings());
    EXPECT_TRUE(sameValue(fieldOf(*object, w.field), w.value)) << w.name << " " << w.field << ": " << fieldOf(*object, w.field);
  }

  // Each sits on the loop's branch between the nodes it names.
  const auto members = plantBranchMembers(engine, "Ground Loop");
  // The node field names are part of the row because they differ by type: the pipes call theirs
  // "Fluid Inlet Node Name", the ground heat exchangers plain "Inlet Node Name".
  struct OnBranch
  {
    T::domain type;
    std::string name, inletField, outletField;
  };
  for (const auto& b : std::vector<OnBranch>{
         {T::GroundHeatExchanger_System, "Geothermal Field", "Inlet Node Name", "Outlet Node Name"},
         {T::GroundHeatExchanger_HorizontalTrench, "Trench", "Inlet Node Name", "Outlet Node Name"},
         {T::Pipe_Indoor, "Indoor Pipe", "Fluid Inlet Node Name", "Fluid Outlet Node Name"},
         {T::Pipe_Outdoor, "Outdoor Pipe", "Fluid Inlet Node Name", "Fluid Outlet Node Name"}}) {
    const auto object = engine.getObjectByTypeAndName(T(b.type), b.name);
    ASSERT_TRUE(object) << b.name;
    // Checked before the nodes are compared, since two empty names would be equal and let an
    // unconnected component pass.
    EXPECT_FALSE(fieldOf(*object, b.inletField).empty()) << b.name;
    // A member row holds the engine type name, the object name, the inlet node and the outlet
    // node, in that order. Type and name are both matched, so an object of another type with the
    // same name cannot stand in.
    const auto member = std::find_if(members.begin(), members.end(), [&](const auto& m) {
      return m[0] == T(b.type).valueDescription() && m[1] == b.name;
    });
    // Has to be fatal, because the lines after it dereference the iterator.
    ASSERT_NE(member, members.end()) << b.name;
    EXPECT_EQ((*member)[2], fieldOf(*object, b.inletField)) << b.name;
    EXPECT_EQ((*member)[3], fieldOf(*object, b.outletField)) << b.name;
  }
  // The pipe naming its outdoor air node is not enough; the node must also be listed as an outdoor
  // air node. The flag gathers over all lists and their groups, so the test does not depend on
  // which list holds the entry or where.
  bool outdoorNodeListed = false;
  for (const auto& list : engine.getObjectsByType(T(T::OutdoorAir_NodeList))) {
    for (const auto& group : list.extensibleGroups()) {
      outdoorNodeListed = outdoorNodeListed || group.getString(0).value_or("") == "Outdoor Pipe Outdoor Air Node";
    }
  }
  EXPECT_TRUE(outdoorNodeListed);
}

// Goes through the printed text instead of handing over the workspace directly, so printing and
// parsing are covered too. The loops are compared as a whole first, then single values, which must
// come back in the model's own terms.
TEST(PlantGroundAndPipesTranslation, readsBackFromPrintWithTheSameLoopAndValues) {
  const Model model = groundLoop();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // Compares against the original model instead of a written-out expectation, so the fixture's
  // loop can change without this line being touched.
  EXPECT_EQ(plantLoopsStructure(back), plantLoopsStructure(model)) << textOf(reverse.warnings());

  // The derived engine values have to be turned back: the 4 by 3 array into 12 bore holes, the
  // 0.12 diameter into a radius of 0.06, and density times specific heat into 2400000. The ground
  // temperature of 11.5 has to return from the separate ground temperature object.
  const std::vector<Written> values = {
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Number of Bore Holes", "12"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Bore Hole Radius", "0.06"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Bore Hole Length", "76.2"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Ground Temperature", "11.5"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Ground Thermal Heat Capacity", "2400000"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "U-Tube Distance", "0.03"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Depth of Top of Borehole", "2.5"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Grout Thermal Heat Capacity", "3500000"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Pipe Thermal Heat Capacity", "1600000"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "Borehole Spacing", "7.5"},
    {T::VT_GroundHeatExchanger_Vertical, "Geothermal Field", "g-Function Calculation Method", "UBHWTcalc"},
    {T::VT_GroundHeatExchanger_HorizontalTrench, "Trench", "Number of Trenches", "3"},
    {T::VT_GroundHeatExchanger_HorizontalTrench, "Trench", "Soil Density", "1500"},
    {T::VT_Pipe_Indoor, "Indoor Pipe", "Pipe Length", "12"},
    {T::VT_Pipe_Outdoor, "Outdoor Pipe", "Pipe Inside Diameter", "0.08"},
  };
  for (const auto& v : values) {
    std::optional<ModelObject> object;
    // Searches among objects of the expected type, so one that came back under the right name but
    // as another type leaves the optional empty and fails the assertion below.
    for (const auto& candidate : back.getObjectsByType(T(v.type))) {
      if (candidate.nameString() == v.name) {
        object = candidate.cast<ModelObject>();
      }
    }
    ASSERT_TRUE(object) << v.name;
    EXPECT_TRUE(sameValue(valueIn(*object, v.field), v.value)) << v.name << " " << v.field << ": " << valueIn(*object, v.field);
  }
  // Must follow the table above: both pipes have rows there, and a missing one ends the test
  // before these lookups are dereferenced.
  for (const auto& pipe : std::vector<std::optional<ConstructionBase>>{
         back.getModelObjectByName<PipeIndoor>("Indoor Pipe")->construction(),
         back.getModelObjectByName<PipeOutdoor>("Outdoor Pipe")->construction()}) {
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->nameString(), "Pipe Wall");
  }
}

// Each case starts from the working ground loop and makes one change that leaves a component the
// engine would not accept. The translator must drop that component, say why, and still produce
// valid input for the rest.
TEST(PlantGroundAndPipesTranslation, whatTheEngineWouldRefuseIsLeftOffItsBranch) {
  struct Case
  {
    // Changes a fresh copy of the fixture, either by taking something away from a pipe or by
    // adding an incomplete component to the supply side.
    std::function<void(Model&)> edit;
    T::domain type;
    std::string name;
    // A piece of the warning text that must appear besides the name, so that a component dropped
    // for some other reason does not pass.
    std::string reason;
  };
  // The case lambdas capture this by reference, so it has to be declared before the table and
  // outlive the loop that runs them; both hold inside this test body.
  const auto onGroundLoop = [](Model& model, const HVACComponent& component) {
    EXPECT_TRUE(model.getModelObjectByName<PlantLoop>("Ground Loop")->addSupplyBranchForComponent(component));
  };
  const std::vector<Case> cases = {
    {[](Model& model) { model.getModelObjectByName<PipeIndoor>("Indoor Pipe")->resetConstruction(); }, T::Pipe_Indoor,
     "Indoor Pipe", "Construction Name is empty"},
    {[](Model& model) { model.getModelObjectByName<PipeOutdoor>("Outdoor Pipe")->resetConstruction(); }, T::Pipe_Outdoor,
     "Outdoor Pipe", "Construction Name is empty"},
    {[&](Model& model) {
       // The type is set to "Scheduled" and no schedule is given, which is the fault under test.
       // The next test adds the schedule and expects the same source to be written.
       auto source = named(PlantComponentTemperatureSource(model), "Lake");
       set(source, "Temperature Specification Type", "Scheduled");
       onGroundLoop(model, source);
     },
     T::PlantComponent_TemperatureSource, "Lake", "scheduled temperature without its schedule"},
    {[&](Model& model) { onGroundLoop(model, named(CentralHeatPumpSystem(model), "Central Heat Pump")); },
     T::CentralHeatPumpSystem, "Central Heat Pump", "no chiller-heater module"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so an earlier edit, such as a pipe losing its construction, cannot
    // add its own warning or missing object to a later case.
    Model model = groundLoop();
    c.edit(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    const std::string warnings = textOf(forward.warnings());
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << c.name << "\n" << reportOf(engine);
    EXPECT_FALSE(engine.getObjectByTypeAndName(T(c.type), c.name)) << c.name;
    // Dropping the object is not enough. A branch entry left behind would name an object that is
    // not in the input, so the branches are searched for the name as well.
    for (const auto& member : plantBranchMembers(engine, "Ground Loop")) {
      EXPECT_NE(member[1], c.name) << c.name;
    }
    // The name is matched with its quotes and the words that follow it, which ties the warning to
    // this component and not merely to some mention of it.
    EXPECT_NE(warnings.find("'" + c.name + "' is left out"), std::string::npos) << c.name << "\n" << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << c.name << "\n" << warnings;
    // The untouched ground heat exchanger has to survive; otherwise a translator that gave up on
    // the whole loop would pass the checks above.
    EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::GroundHeatExchanger_System), "Geothermal Field")) << c.name;
  }
}

// The counterpart of the "Lake" case above: the source and its setting are the same, and the
// schedule is the one thing added. Together the two tests show that the missing schedule decides
// whether the source is written.
TEST(PlantGroundAndPipesTranslation, aScheduledTemperatureSourceWithItsScheduleIsWritten) {
  Model model = groundLoop();
  auto source = named(PlantComponentTemperatureSource(model), "Lake");
  set(source, "Temperature Specification Type", "Scheduled");
  ScheduleConstant lakeTemperature(model);
  lakeTemperature.setName("Lake Temperature");
  EXPECT_TRUE(source.setSourceTemperatureSchedule(lakeTemperature));
  EXPECT_TRUE(model.getModelObjectByName<PlantLoop>("Ground Loop")->addSupplyBranchForComponent(source));
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::PlantComponent_TemperatureSource), "Lake");
  ASSERT_TRUE(written) << textOf(forward.warnings());
  EXPECT_EQ(fieldOf(*written, "Source Temperature Schedule Name"), "Lake Temperature");
}

// Runs the same two-loop model once per control type. Types that work to a set point must name the
// exchanger's supply side outlet as their set-point node, and the other two must leave the field
// empty.
TEST(PlantGroundAndPipesTranslation, aSetpointControlledFluidExchangerNamesItsSupplyOutletAsSetpointNode) {
  const std::vector<std::pair<std::string, bool>> controls = {
    {"HeatingSetpointModulated", true},         {"CoolingSetpointOnOff", true},
    {"DualDeadbandSetpointModulated", true},    {"CoolingSetpointOnOffWithComponentOverride", true},
    {"UncontrolledOn", false},                  {"OperationSchemeModulated", false},
  };
  for (const auto& [control, namesNode] : controls) {
    Model model;
    auto exchanger = named(HeatExchangerFluidToFluid(model), "Exchanger");
    // The exchanger joins two loops: it supplies the first and is a demand on the second. The
    // supply side outlet checked below is therefore its outlet on the chilled water side.
    EXPECT_TRUE(named(PlantLoop(model), "Chilled Water").addSupplyBranchForComponent(exchanger));
    EXPECT_TRUE(named(PlantLoop(model), "Condenser Water").addDemandBranchForComponent(exchanger));
    set(exchanger, "Control Type", control);
    finishLoops(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    const auto written = engine.getObjectByTypeAndName(T(T::HeatExchanger_FluidToFluid), "Exchanger");
    ASSERT_TRUE(written) << control << "\n" << textOf(forward.warnings());
    const std::string node = fieldOf(*written, "Heat Exchanger Setpoint Node Name");
    if (namesNode) {
      // Without this check an empty set-point node would equal an empty outlet node, and the
      // comparison below would pass with nothing written.
      EXPECT_FALSE(node.empty()) << control;
      EXPECT_EQ(node, fieldOf(*written, "Loop Supply Side Outlet Node Name")) << control;
    } else {
      EXPECT_TRUE(node.empty()) << control << ": " << node;
    }
  }
}

// Follows a chiller on three loops through the forward translation and back from print. The heat
// recovery loop is the delicate one, since it is a second demand side connection and could be
// mistaken for the condenser's.
TEST(PlantGroundAndPipesTranslation, aChillersHeatRecoveryLoopIsWrittenAndComesBack) {
  Model model;
  auto chiller = named(ChillerElectricEIR(model), "Chiller");
  auto chilled = named(PlantLoop(model), "Chilled Water");
  auto condenser = named(PlantLoop(model), "Condenser Water");
  auto recovery = named(PlantLoop(model), "Heat Recovery Water");
  EXPECT_TRUE(chilled.addSupplyBranchForComponent(chiller));
  EXPECT_TRUE(condenser.addDemandBranchForComponent(chiller));
  // The chiller is already on the demand side of the condenser loop, so the extra argument asks
  // for the third connection. The checks below make sure that it is made and that the condenser
  // loop keeps its place as the secondary one.
  EXPECT_TRUE(recovery.addDemandBranchForComponent(chiller, true));
  ASSERT_TRUE(chiller.tertiaryPlantLoop());
  EXPECT_EQ(chiller.tertiaryPlantLoop()->nameString(), "Heat Recovery Water");
  ASSERT_TRUE(chiller.secondaryPlantLoop());
  EXPECT_EQ(chiller.secondaryPlantLoop()->nameString(), "Condenser Water");

  finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::Chiller_Electric_EIR), "Chiller");
  ASSERT_TRUE(written) << textOf(forward.warnings());
  const std::string inlet = fieldOf(*written, "Heat Recovery Inlet Node Name");
  EXPECT_FALSE(inlet.empty());
  // Counted instead of merely found, so that a chiller entered twice on the recovery loop fails as
  // well as one that is missing.
  int onRecoveryLoop = 0;
  for (const auto& member : plantBranchMembers(engine, "Heat Recovery Water")) {
    if (member[1] == "Chiller") {
      ++onRecoveryLoop;
      EXPECT_EQ(member[2], inlet);
      EXPECT_EQ(member[3], fieldOf(*written, "Heat Recovery Outlet Node Name"));
    }
  }
  EXPECT_EQ(onRecoveryLoop, 1);

  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_EQ(plantLoopsStructure(back), plantLoopsStructure(model)) << textOf(reverse.warnings());
  // Equal loop structures do not show which connection of the chiller belongs to which loop, so
  // each of the three is asked for by its role.
  const auto read = back.getModelObjectByName<ChillerElectricEIR>("Chiller");
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->plantLoop());
  EXPECT_EQ(read->plantLoop()->nameString(), "Chilled Water");
  ASSERT_TRUE(read->secondaryPlantLoop()) << textOf(reverse.warnings());
  EXPECT_EQ(read->secondaryPlantLoop()->nameString(), "Condenser Water");
  ASSERT_TRUE(read->tertiaryPlantLoop()) << textOf(reverse.warnings());
  EXPECT_EQ(read->tertiaryPlantLoop()->nameString(), "Heat Recovery Water");
}

// Builds its engine input by hand, because the forward translator leaves out a central heat pump
// without modules, as the refusal test shows. What must come back is the component, its three
// loops and a warning about the module set that was not read.
TEST(PlantGroundAndPipesTranslation, aCentralHeatPumpReadsBackOnItsThreeLoopsWithoutItsModules) {
  // The engine input of a chiller on three loops, the chiller then swapped for a central heat pump.
  Model model;
  auto chiller = named(ChillerElectricEIR(model), "Chiller");
  EXPECT_TRUE(named(PlantLoop(model), "Chilled Water").addSupplyBranchForComponent(chiller));
  EXPECT_TRUE(named(PlantLoop(model), "Source Water").addDemandBranchForComponent(chiller));
  EXPECT_TRUE(named(PlantLoop(model), "Hot Water").addDemandBranchForComponent(chiller, true));
  finishLoops(model);
  energyplus::ForwardTranslator forward;
  Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::Chiller_Electric_EIR), "Chiller");
  ASSERT_TRUE(written);
  // Stands on its own until addObject near the end, so it can be filled while the chiller is still
  // in the workspace to copy node names from.
  IdfObject central(T::CentralHeatPumpSystem);
  central.setName("Central Heat Pump");
  // Pairs each node field with the chiller field that plays the same part: chilled water becomes
  // cooling, condenser becomes source and heat recovery becomes heating. Swapping two pairs would
  // put the heat pump on the wrong loops in the checks at the end.
  for (const auto& [field, chillerField] : std::vector<std::pair<std::string, std::string>>{
         {"Cooling Loop Inlet Node Name", "Chilled Water Inlet Node Name"},
         {"Cooling Loop Outlet Node Name", "Chilled Water Outlet Node Name"},
         {"Source Loop Inlet Node Name", "Condenser Inlet Node Name"},
         {"Source Loop Outlet Node Name", "Condenser Outlet Node Name"},
         {"Heating Loop Inlet Node Name", "Heat Recovery Inlet Node Name"},
         {"Heating Loop Outlet Node Name", "Heat Recovery Outlet Node Name"}}) {
    EXPECT_TRUE(central.setString(central.iddObject().getFieldIndex(field).value(), fieldOf(*written, chillerField)));
  }
  EXPECT_TRUE(central.setString(central.iddObject().getFieldIndex("Ancillary Power").value(), "350"));
  // One group is added, and its last value is 2. The warning expected at the end says 1 module
  // set, so it counts groups and not that value.
  central.setExtensibleGroups({{"ChillerHeaterPerformance:Electric:EIR", "Module", "Always On", "2"}});
  // The chiller is listed on a branch of each of its three loops, so the search goes on after a
  // match. Type and name are replaced and the node names stay, which keeps the entries in line
  // with the nodes copied above.
  for (auto& branch : engine.getObjectsByType(T(T::Branch))) {
    for (auto group : branch.extensibleGroups()) {
      if (group.getString(1).value_or("") == "Chiller") {
        EXPECT_TRUE(group.setString(0, "CentralHeatPumpSystem"));
        EXPECT_TRUE(group.setString(1, "Central Heat Pump"));
      }
    }
  }
  // Comes after the copying, as the node names are read from this object. With the chiller gone,
  // the heat pump alone uses those nodes when it is added.
  engine.removeObjects({written->handle()});
  ASSERT_TRUE(engine.addObject(central));

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine);
  const auto read = back.getModelObjectByName<CentralHeatPumpSystem>("Central Heat Pump");
  ASSERT_TRUE(read) << textOf(reverse.warnings());
  EXPECT_EQ(valueIn(*read, "Ancillary Power"), "350");
  // The order of roles matters: plantLoop is the cooling side, secondaryPlantLoop the source side
  // and tertiaryPlantLoop the heating side.
  const std::vector<std::pair<std::optional<PlantLoop>, std::string>> loops = {
    {read->plantLoop(), "Chilled Water"}, {read->secondaryPlantLoop(), "Source Water"}, {read->tertiaryPlantLoop(), "Hot Water"}};
  for (const auto& [loop, name] : loops) {
    ASSERT_TRUE(loop) << name << "\n" << textOf(reverse.warnings());
    EXPECT_EQ(loop->nameString(), name);
  }
  EXPECT_NE(textOf(reverse.warnings()).find("without its 1 chiller-heater module set(s)"), std::string::npos)
    << textOf(reverse.warnings());
}

}  // namespace vantora::test
