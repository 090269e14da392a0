// Solar collectors (the PVT collector among them) with their performance
// objects, chilled-water storage, the tempering valve, the plant load profile
// and the system-model fan: written to the engine with their values, checked
// against the engine's dictionary, and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;
using T = IddObjectType;

namespace {

using vantora::test::textOf;

// Fields are found by their dictionary name, not by position. A name the dictionary does not have
// makes value() throw, so a misspelled field fails the test instead of passing as empty; a field
// that is there but unset reads as an empty string.
std::string fieldOf(const IdfObject& object, const std::string& field) {
  return object.getString(object.iddObject().getFieldIndex(field).value()).value_or("");
}

// A service water loop heated by five collectors (two PVT collectors the
// engine cannot take) through a tempering valve, serving a load profile; a
// chilled-water tank between two loops; a system-model fan on an air loop.
Model plantModel() {
  // Both tests start from this model and look its objects up by the names given here, so a changed
  // name or value has to be changed in the tests as well. The setters are checked with EXPECT
  // because ASSERT returns without a value and cannot be used in a function that returns a model.
  Model model;
  ShadingSurfaceGroup roof(model, "Site");
  // One tilted rectangle, 2 wide and rising from 3 to 3.5 over a depth of 1. The collectors that
  // are given a surface all share it.
  ShadingSurface panel({{0, 0, 3}, {2, 0, 3}, {2, 1, 3.5}, {0, 1, 3.5}}, model);
  panel.setName("Collector Panel");
  panel.setShadingSurfaceGroup(roof);

  PlantLoop service(model);
  service.setName("Service Water");
  SolarCollectorFlatPlateWater flatPlate(model);
  flatPlate.setName("Flat Plate");
  EXPECT_TRUE(flatPlate.setSurface(panel));
  EXPECT_TRUE(flatPlate.setMaximumFlowRate(0.002));
  // The collector already has its performance object; what is fetched here refers to that object
  // and is no separate copy. The values set through it are therefore the ones expected in the
  // written collector's rating.
  auto performance = flatPlate.solarCollectorPerformance();
  performance.setName("Flat Plate Rating");
  EXPECT_TRUE(performance.setGrossArea(2.4));
  EXPECT_TRUE(performance.setTestCorrelationType("Average"));
  EXPECT_TRUE(service.addSupplyBranchForComponent(flatPlate));
  SolarCollectorIntegralCollectorStorage storage(model);
  storage.setName("Storage Collector");
  EXPECT_TRUE(storage.setSurface(panel));
  auto parameters = storage.solarCollectorPerformance();
  parameters.setName("Storage Collector Rating");
  EXPECT_TRUE(parameters.setNumberofCovers(1));
  EXPECT_TRUE(service.addSupplyBranchForComponent(storage));
  SolarCollectorFlatPlatePhotovoltaicThermal pvt(model);
  pvt.setName("PVT Collector");
  EXPECT_TRUE(pvt.setSurface(panel));
  EXPECT_TRUE(pvt.setDesignFlowRate(0.001));
  auto pvtRating = pvt.solarCollectorPerformance();
  pvtRating.setName("PVT Rating");
  EXPECT_TRUE(pvtRating.setFractionofSurfaceAreawithActiveThermalCollector(0.8));
  // The input mode is not set here, yet the table of written values expects the mode Fixed next to
  // this 0.25.
  EXPECT_TRUE(pvtRating.setValueforThermalConversionEfficiencyifFixed(0.25));
  EXPECT_TRUE(service.addSupplyBranchForComponent(pvt));
  // The engine lays a collector on a surface and rates it by its performance
  // object: one without either is left out.
  SolarCollectorFlatPlatePhotovoltaicThermal bare(model);
  // It is put on a branch like the others, so that the translation has to drop it both as an
  // object and as a component of its branch.
  bare.setName("Bare PVT");
  EXPECT_TRUE(service.addSupplyBranchForComponent(bare));
  SolarCollectorFlatPlatePhotovoltaicThermal unrated(model);
  unrated.setName("Unrated PVT");
  EXPECT_TRUE(unrated.setSurface(panel));
  // Its performance object cannot leave while the collector stays, so it is written.
  auto unratedPerformance = unrated.solarCollectorPerformance();
  // remove() returns the objects it removed, so an empty result means that the removal was refused
  // and the collector still has its rating.
  EXPECT_TRUE(unratedPerformance.remove().empty());
  EXPECT_TRUE(service.addSupplyBranchForComponent(unrated));
  TemperingValve valve(model);
  valve.setName("Valve");
  EXPECT_TRUE(service.addSupplyBranchForComponent(valve));
  // The valve names its other nodes as the engine does, by name.
  const auto setNode = [&valve](const char* field, const Node& node) {
    // The field is given the node's name as text. As in fieldOf, an unknown field name throws at
    // value() instead of being passed over.
    EXPECT_TRUE(valve.setString(valve.iddObject().getFieldIndex(field).value(), node.nameString()));
  };
  // The second stream and the pump outlet both use the loop's supply inlet node, while the
  // setpoint is taken at the first supply outlet node.
  setNode("Stream 2 Source Node Name", service.supplyInletNode());
  setNode("Temperature Setpoint Node Name", service.supplyOutletNodes().front());
  setNode("Pump Outlet Node Name", service.supplyInletNode());

  LoadProfilePlant profile(model);
  profile.setName("Process Load");
  ScheduleConstant load(model);
  load.setName("Process Load Watts");
  ScheduleConstant fraction(model);
  fraction.setName("Process Flow Fraction");
  EXPECT_TRUE(profile.setLoadSchedule(load));
  EXPECT_TRUE(profile.setFlowRateFractionSchedule(fraction));
  EXPECT_TRUE(profile.setPeakFlowRate(0.003));
  EXPECT_TRUE(profile.setPlantLoopFluidType("Water"));
  // The load goes on the demand side, opposite the collectors and the valve, so that the loop has
  // something to serve.
  EXPECT_TRUE(service.addDemandBranchForComponent(profile));

  PlantLoop chilled(model);
  chilled.setName("Chilled Water");
  PlantLoop charging(model);
  charging.setName("Charging Water");
  ThermalStorageChilledWaterStratified tank(model);
  tank.setName("Chilled Tank");
  EXPECT_TRUE(tank.setTankVolume(40.0));
  EXPECT_TRUE(tank.setNumberofNodes(6));
  EXPECT_TRUE(tank.setInletMode("Seeking"));
  // The tank belongs to two loops at once, on the supply side of this one and on the demand side
  // of the charging loop. Both connections are needed for its four node fields, two for the use
  // side and two for the source side, to be filled.
  EXPECT_TRUE(chilled.addSupplyBranchForComponent(tank));
  EXPECT_TRUE(charging.addDemandBranchForComponent(tank));

  AirLoopHVAC air(model);
  air.setName("Air");
  FanSystemModel fan(model);
  fan.setName("System Fan");
  EXPECT_TRUE(fan.setDesignPressureRise(650.0));
  EXPECT_TRUE(fan.setSpeedControlMethod("Continuous"));
  auto outlet = air.supplyOutletNode();
  // Adding the fan at the supply outlet node is what makes it part of the air loop, which the
  // reading test asks for at its end.
  EXPECT_TRUE(fan.addToNode(outlet));
  // Comes last, once the loops above have their components.
  test::finishLoops(model);
  return model;
}

// One row states that a named engine object of a given type holds a given text in a given field.
struct WrittenCase
{
  T::domain engineType;
  const char* name;
  // Has to be the dictionary's own spelling, since fieldOf throws on a name it cannot find.
  const char* field;
  // Compared as text, so the way numbers are printed counts: the volume set as 40.0 is expected as
  // 40 and the pressure rise of 650.0 as 650.
  const char* value;
};

// Most rows repeat a value that plantModel sets, or a link to another object by its name. The
// collector's working fluid Water and the efficiency mode Fixed are not set there, so those two
// rows check what the model or the translation supplies by itself.
const std::vector<WrittenCase> writtenCases = {
  {T::SolarCollector_FlatPlate_Water, "Flat Plate", "SolarCollectorPerformance Name", "Flat Plate Rating"},
  {T::SolarCollector_FlatPlate_Water, "Flat Plate", "Surface Name", "Collector Panel"},
  {T::SolarCollector_FlatPlate_Water, "Flat Plate", "Maximum Flow Rate", "0.002"},
  {T::SolarCollectorPerformance_FlatPlate, "Flat Plate Rating", "Gross Area", "2.4"},
  {T::SolarCollectorPerformance_FlatPlate, "Flat Plate Rating", "Test Correlation Type", "Average"},
  {T::SolarCollector_IntegralCollectorStorage, "Storage Collector", "IntegralCollectorStorageParameters Name",
   "Storage Collector Rating"},
  {T::SolarCollectorPerformance_IntegralCollectorStorage, "Storage Collector Rating", "Number of Covers", "1"},
  {T::SolarCollector_FlatPlate_PhotovoltaicThermal, "PVT Collector", "Photovoltaic-Thermal Model Performance Name",
   "PVT Rating"},
  {T::SolarCollector_FlatPlate_PhotovoltaicThermal, "PVT Collector", "Surface Name", "Collector Panel"},
  {T::SolarCollector_FlatPlate_PhotovoltaicThermal, "PVT Collector", "Thermal Working Fluid Type", "Water"},
  {T::SolarCollector_FlatPlate_PhotovoltaicThermal, "PVT Collector", "Design Flow Rate", "0.001"},
  {T::SolarCollectorPerformance_PhotovoltaicThermal_Simple, "PVT Rating",
   "Fraction of Surface Area with Active Thermal Collector", "0.8"},
  {T::SolarCollectorPerformance_PhotovoltaicThermal_Simple, "PVT Rating",
   "Thermal Conversion Efficiency Input Mode Type", "Fixed"},
  {T::SolarCollectorPerformance_PhotovoltaicThermal_Simple, "PVT Rating",
   "Value for Thermal Conversion Efficiency if Fixed", "0.25"},
  {T::LoadProfile_Plant, "Process Load", "Load Schedule Name", "Process Load Watts"},
  {T::LoadProfile_Plant, "Process Load", "Peak Flow Rate", "0.003"},
  {T::ThermalStorage_ChilledWater_Stratified, "Chilled Tank", "Tank Volume", "40"},
  {T::ThermalStorage_ChilledWater_Stratified, "Chilled Tank", "Inlet Mode", "Seeking"},
  {T::ThermalStorage_ChilledWater_Stratified, "Chilled Tank", "Number of Nodes", "6"},
  {T::Fan_SystemModel, "System Fan", "Design Pressure Rise", "650"},
  {T::Fan_SystemModel, "System Fan", "Speed Control Method", "Continuous"},
};

}  // namespace

TEST(PlantComponentsTranslation, writesEachComponentWholeBetweenItsNodes) {
  const Model model = plantModel();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Stops here on an error, since the lookups below would then only repeat the same failure in
  // less clear words.
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  for (const auto& c : writtenCases) {
    // Performance objects are looked up like the components, by type and name, which shows that
    // each is written as an object of its own and not just named by its collector.
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), c.name);
    // The object is dereferenced on the next line, so a missing one ends the test. The warnings
    // are printed with it because a component that is left out is reported there.
    ASSERT_TRUE(written) << c.name << "\n" << textOf(forward.warnings());
    EXPECT_EQ(fieldOf(*written, c.field), c.value) << c.name << " " << c.field;
  }
  // Every written object passes the engine dictionary's check.
  for (const auto& object : engine.objects()) {
    // This goes over the whole workspace and not just the table's objects, so nodes, branches and
    // loops written along with the components are checked too.
    EXPECT_TRUE(object.isValid(StrictnessLevel::Draft)) << object.iddObject().name() << " " << object.nameString();
  }
  // The nodes are the loops' own: each component sits between two nodes its branch names.
  for (const auto& [type, name] : std::vector<std::pair<T::domain, const char*>>{
         {T::SolarCollector_FlatPlate_Water, "Flat Plate"}, {T::TemperingValve, "Valve"},
         {T::LoadProfile_Plant, "Process Load"}}) {
    const auto written = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(written) << name;
    EXPECT_FALSE(fieldOf(*written, "Inlet Node Name").empty()) << name;
    // The same node at both ends would mean that the component was not set between two nodes of
    // its branch.
    EXPECT_NE(fieldOf(*written, "Inlet Node Name"), fieldOf(*written, "Outlet Node Name")) << name;
  }
  // The PVT collector's node fields have names of their own, with Water in front, so it cannot
  // join the loop above.
  const auto pvt = engine.getObjectByTypeAndName(T(T::SolarCollector_FlatPlate_PhotovoltaicThermal), "PVT Collector");
  ASSERT_TRUE(pvt);
  EXPECT_FALSE(fieldOf(*pvt, "Water Inlet Node Name").empty());
  EXPECT_NE(fieldOf(*pvt, "Water Inlet Node Name"), fieldOf(*pvt, "Water Outlet Node Name"));
  // Its performance object could not be removed in plantModel, so unlike the bare collector it has
  // both a surface and a rating and is written.
  EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::SolarCollector_FlatPlate_PhotovoltaicThermal), "Unrated PVT"));
  // A collector without a surface is named among the warnings, and no branch names it.
  for (const std::string leftOut : {"Bare PVT"}) {
    EXPECT_FALSE(engine.getObjectByTypeAndName(T(T::SolarCollector_FlatPlate_PhotovoltaicThermal), leftOut));
    EXPECT_NE(textOf(forward.warnings()).find(leftOut), std::string::npos) << textOf(forward.warnings());
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      // Each extensible group of a branch describes one component, and index 1, the second field
      // of the group, is the component's name. A branch still naming the bare collector would send
      // the engine to an object that is not in its input.
      for (unsigned g = 0; g < branch.numExtensibleGroups(); ++g) {
        EXPECT_NE(branch.getExtensibleGroup(g).getString(1).value_or(""), leftOut) << branch.nameString();
      }
    }
  }
  const auto valve = engine.getObjectByTypeAndName(T(T::TemperingValve), "Valve");
  ASSERT_TRUE(valve);
  // Checks that the node name given as plain text in plantModel also reaches the engine object.
  EXPECT_FALSE(fieldOf(*valve, "Stream 2 Source Node Name").empty());
  const auto tank = engine.getObjectByTypeAndName(T(T::ThermalStorage_ChilledWater_Stratified), "Chilled Tank");
  ASSERT_TRUE(tank);
  // All four have to be filled, which takes both loops: a tank connected to just one of them would
  // have a pair of empty nodes.
  for (const char* node : {"Use Side Inlet Node Name", "Use Side Outlet Node Name", "Source Side Inlet Node Name",
                           "Source Side Outlet Node Name"}) {
    EXPECT_FALSE(fieldOf(*tank, node).empty()) << node;
  }
}

TEST(PlantComponentsTranslation, readsBackWithTheirValuesAndPerformance) {
  // The model is translated and printed first, so the values below have passed through the
  // engine's text form and back. The result can be empty, hence the check before it is used.
  const auto file = test::printedTranslation(plantModel());
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  // The workspace is made at strictness None, so this test is about what the translator reads; the
  // writing test is the one that checks the objects at Draft.
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  // Objects are found again by type and name, as the names are what the engine's text carries from
  // one model to the other.
  const auto flatPlate = model.getModelObjectByName<SolarCollectorFlatPlateWater>("Flat Plate");
  ASSERT_TRUE(flatPlate);
  // Exact comparison of doubles works here because 2.4 printed in short decimal form and parsed
  // again gives the same double as the literal. A value rounded on the way would fail.
  EXPECT_EQ(flatPlate->solarCollectorPerformance().grossArea(), 2.4);
  EXPECT_EQ(flatPlate->solarCollectorPerformance().testCorrelationType(), "Average");
  ASSERT_TRUE(flatPlate->surface());
  EXPECT_EQ(flatPlate->surface()->nameString(), "Collector Panel");
  EXPECT_EQ(flatPlate->maximumFlowRate(), 0.002);
  // The collector's own object does not name its loop. Finding the loop again shows that the
  // branches were read and the collector was put back on them.
  ASSERT_TRUE(flatPlate->loop());
  EXPECT_EQ(flatPlate->loop()->nameString(), "Service Water");
  const auto storage = model.getModelObjectByName<SolarCollectorIntegralCollectorStorage>("Storage Collector");
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->solarCollectorPerformance().numberofCovers(), 1);

  const auto pvt = model.getModelObjectByName<SolarCollectorFlatPlatePhotovoltaicThermal>("PVT Collector");
  ASSERT_TRUE(pvt);
  // The name tells the performance object read from the input apart from a new one that the
  // collector might have been given; the two values below confirm it.
  EXPECT_EQ(pvt->solarCollectorPerformance().nameString(), "PVT Rating");
  EXPECT_EQ(pvt->solarCollectorPerformance().fractionofSurfaceAreawithActiveThermalCollector(), 0.8);
  EXPECT_EQ(pvt->solarCollectorPerformance().valueforThermalConversionEfficiencyifFixed(), 0.25);
  ASSERT_TRUE(pvt->surface());
  EXPECT_EQ(pvt->surface()->nameString(), "Collector Panel");
  EXPECT_EQ(pvt->designFlowRate(), 0.001);
  ASSERT_TRUE(pvt->loop());
  EXPECT_EQ(pvt->loop()->nameString(), "Service Water");

  const auto profile = model.getModelObjectByName<LoadProfilePlant>("Process Load");
  // Both are checked in one step: if the profile is missing the second half is not evaluated, and
  // the schedule is dereferenced on the next line.
  ASSERT_TRUE(profile && profile->loadSchedule());
  EXPECT_EQ(profile->loadSchedule()->nameString(), "Process Load Watts");
  EXPECT_EQ(profile->peakFlowRate(), 0.003);
  const auto tank = model.getModelObjectByName<ThermalStorageChilledWaterStratified>("Chilled Tank");
  ASSERT_TRUE(tank);
  EXPECT_EQ(tank->tankVolume(), 40.0);
  // The node count is compared as a whole number, while the volume above it is a double.
  EXPECT_EQ(tank->numberofNodes(), 6);
  EXPECT_EQ(tank->inletMode(), "Seeking");
  const auto fan = model.getModelObjectByName<FanSystemModel>("System Fan");
  ASSERT_TRUE(fan);
  EXPECT_EQ(fan->designPressureRise(), 650.0);
  EXPECT_EQ(fan->speedControlMethod(), "Continuous");
  // The fan has to be back on an air loop, not merely present in the model with its values.
  ASSERT_TRUE(fan->airLoopHVAC());
  const auto valve = model.getModelObjectByName<TemperingValve>("Valve");
  ASSERT_TRUE(valve);
  // Asks just that the source node is named, not which node it is, so the test does not depend on
  // how nodes are named after the import.
  EXPECT_FALSE(valve->getString(valve->iddObject().getFieldIndex("Stream 2 Source Node Name").value())
                 .value_or("")
                 .empty());
}
