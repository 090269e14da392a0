// Sizing objects, thermostats and humidistats written as engine input and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <boost/filesystem/fstream.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

using namespace vantora;
using namespace vantora::model;
using T = IddObjectType;

namespace {

using vantora::test::textOf;

// Adds a constant schedule and its own type limits to the model and returns the schedule. The
// limits take their name from the schedule, so "Heating Setpoint" comes with "Heating Setpoint
// Limits"; give each call on one model a different name. A setter that refuses its value fails the
// test through EXPECT, but the helper still runs on and returns the schedule.
ScheduleConstant schedule(const Model& model, const std::string& name, const std::string& unitType, double value) {
  ScheduleTypeLimits limits(model);
  limits.setName(name + " Limits");
  EXPECT_TRUE(limits.setUnitType(unitType));
  // Only percent schedules get bounds, 0 to 100, and the humidity set-point of 40 lies within
  // them. The temperature schedules stay unbounded.
  if (unitType == "Percent") {
    EXPECT_TRUE(limits.setLowerLimitValue(0));
    EXPECT_TRUE(limits.setUpperLimitValue(100));
  }
  ScheduleConstant result(model);
  result.setName(name);
  EXPECT_TRUE(result.setScheduleTypeLimits(limits));
  result.setValue(value);
  return result;
}

// Two zones sharing a thermostat, one with a humidistat, an air loop serving
// both and a plant loop.
Model controlledModel() {
  // The starting model of several tests below. Its sizing values are chosen away from the
  // defaults: 13 for East's cooling supply air where the default is 14, 12 for the air loop where
  // it is 12.8, 60 for the plant loop where it is 82. A translation that drops a value and falls
  // back on the default therefore shows up. Keep that difference when changing a number here.
  Model model;
  for (const char* name : {"East", "West"}) {
    ThermalZone zone(model);
    zone.setName(name);
    Space space(model);
    space.setName(std::string(name) + " Space");
    space.setThermalZone(zone);
  }
  // The loop's own zone variables are gone by now, so both zones are fetched by name. What is set
  // through these copies lands in the model, since they refer to the same objects. The dereference
  // relies on the loop having made both names.
  auto east = *model.getModelObjectByName<ThermalZone>("East");
  auto west = *model.getModelObjectByName<ThermalZone>("West");
  ThermostatSetpointDualSetpoint thermostat(model);
  thermostat.setName("Office Thermostat");
  EXPECT_TRUE(thermostat.setHeatingSetpointTemperatureSchedule(schedule(model, "Heating Setpoint", "Temperature", 21)));
  EXPECT_TRUE(thermostat.setCoolingSetpointTemperatureSchedule(schedule(model, "Cooling Setpoint", "Temperature", 24)));
  // Both zones are given the one thermostat on purpose: the export is expected to write a single
  // set-point object that two zone controls name, while the import is expected to give each zone a
  // separate one.
  EXPECT_TRUE(east.setThermostatSetpointDualSetpoint(thermostat));
  EXPECT_TRUE(west.setThermostatSetpointDualSetpoint(thermostat));
  ZoneControlHumidistat humidistat(model);
  humidistat.setName("East Humidistat");
  // One schedule serves as both the humidifying and the dehumidifying set-point, so the tests look
  // for the same name, "Humidity Setpoint", on either side.
  const auto humidity = schedule(model, "Humidity Setpoint", "Percent", 40);
  EXPECT_TRUE(humidistat.setHumidifyingRelativeHumiditySetpointSchedule(humidity));
  EXPECT_TRUE(humidistat.setDehumidifyingRelativeHumiditySetpointSchedule(humidity));
  EXPECT_TRUE(east.setZoneControlHumidistat(humidistat));
  // Only East's sizing is changed; West's stays at its defaults. Tests that check these values
  // must therefore pick out East's object and not just take the first one.
  auto sizing = east.sizingZone();
  EXPECT_TRUE(sizing.setZoneCoolingDesignSupplyAirTemperature(13.0));
  EXPECT_TRUE(sizing.setZoneHeatingSizingFactor(1.25));
  EXPECT_TRUE(sizing.setCoolingDesignAirFlowMethod("DesignDayWithLimit"));
  EXPECT_TRUE(sizing.setDesignZoneAirDistributionEffectivenessinHeatingMode(0.8));
  AirLoopHVAC air(model);
  air.setName("Air");
  EXPECT_TRUE(air.sizingSystem().setCentralCoolingDesignSupplyAirTemperature(12.0));
  EXPECT_TRUE(air.sizingSystem().setHeatingDesignAirFlowMethod("Flow/System"));
  EXPECT_TRUE(air.multiAddBranchForZone(east));
  EXPECT_TRUE(air.multiAddBranchForZone(west));
  PlantLoop plant(model);
  plant.setName("Hot Water");
  EXPECT_TRUE(plant.sizingPlant().setDesignLoopExitTemperature(60.0));
  test::finishLoops(model);
  return model;
}

// Reads a field by its name in the object's schema. An unset field gives "", so it looks the same
// as an empty one. A name the schema does not know makes value() throw, so a misspelt field name
// fails the test instead of passing for an empty field.
std::string fieldOf(const WorkspaceObject& object, const std::string& field) {
  return object.getString(object.iddObject().getFieldIndex(field).value()).value_or("");
}

}  // namespace

TEST(HVACDesignTranslation, sizingAndControlsBecomeValidEngineInput) {
  const Model model = controlledModel();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Errors stop the test here, because the checks below would say little about a translation that
  // failed.
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  std::ostringstream report;
  report << engine.validityReport(StrictnessLevel::Draft);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << report.str();
  // The warnings are searched as one text, so a single object reported as left out is enough to
  // fail. Other warnings are allowed.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  // The counts follow from the model: two zones give two zone sizings, two air distribution
  // objects and two thermostat controls, but the shared thermostat is written once and only East
  // has a humidistat. The types are listed as plain enum values and wrapped in T for each call.
  for (const auto& [type, count] : std::vector<std::pair<T::domain, std::size_t>>{
         {T::Sizing_Zone, 2}, {T::DesignSpecification_ZoneAirDistribution, 2}, {T::Sizing_System, 1},
         {T::Sizing_Plant, 1}, {T::ThermostatSetpoint_DualSetpoint, 1}, {T::ZoneControl_Thermostat, 2},
         {T::ZoneControl_Humidistat, 1}}) {
    EXPECT_EQ(engine.numObjectsOfType(T(type)), count) << T(type).valueDescription();
  }
  const auto sizing = engine.getObjectsByType(T(T::Sizing_Zone));
  // East is searched for by the zone name in its sizing object, so the test does not depend on the
  // order in which the translator writes the zones. The assertion after it keeps the end iterator
  // from being dereferenced.
  const auto east = std::find_if(sizing.begin(), sizing.end(),
                                 [](const auto& o) { return fieldOf(o, "Zone or ZoneList Name") == "East"; });
  ASSERT_NE(east, sizing.end());
  EXPECT_EQ(fieldOf(*east, "Zone Cooling Design Supply Air Temperature"), "13");
  EXPECT_EQ(fieldOf(*east, "Zone Heating Sizing Factor"), "1.25");
  EXPECT_EQ(fieldOf(*east, "Cooling Design Air Flow Method"), "DesignDayWithLimit");
  const auto system = engine.getObjectsByType(T(T::Sizing_System)).front();
  EXPECT_EQ(fieldOf(system, "Central Cooling Design Supply Air Temperature"), "12");
  // The model calls this the heating design air flow method; the engine's field has another name,
  // but the value "Flow/System" passes through unchanged.
  EXPECT_EQ(fieldOf(system, "Heating Supply Air Flow Rate Method"), "Flow/System");
  const auto thermostats = engine.getObjectsByType(T(T::ZoneControl_Thermostat));
  for (const auto& control : thermostats) {
    EXPECT_EQ(fieldOf(control, "Control 1 Object Type"), "ThermostatSetpoint:DualSetpoint");
    EXPECT_EQ(fieldOf(control, "Control 1 Name"), "Office Thermostat");
    // The control names its control type schedule, so the schedule is looked up by that name and
    // its value read. The model never made such a schedule: the translator adds it, with 4
    // standing for dual set-point control.
    const auto controlType =
      engine.getObjectByTypeAndName(T(T::Schedule_Constant), fieldOf(control, "Control Type Schedule Name"));
    ASSERT_TRUE(controlType);
    EXPECT_EQ(fieldOf(*controlType, "Hourly Value"), "4");
  }
  const auto humidistat = engine.getObjectsByType(T(T::ZoneControl_Humidistat)).front();
  EXPECT_EQ(fieldOf(humidistat, "Zone Name"), "East");
  EXPECT_EQ(fieldOf(humidistat, "Humidifying Relative Humidity Setpoint Schedule Name"), "Humidity Setpoint");
}

TEST(HVACDesignTranslation, readsBackOntoTheZonesAndLoops) {
  // This round trip starts from the translation as printed and loads it into a new workspace,
  // instead of handing over the workspace in memory.
  const auto file = test::printedTranslation(controlledModel());
  ASSERT_TRUE(file);

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  const auto east = model.getModelObjectByName<ThermalZone>("East");
  const auto west = model.getModelObjectByName<ThermalZone>("West");
  ASSERT_TRUE(east && west);
  // The thermostat the zones shared comes back as one of each zone's own.
  ASSERT_TRUE(east->thermostatSetpointDualSetpoint());
  ASSERT_TRUE(west->thermostatSetpointDualSetpoint());
  EXPECT_NE(east->thermostatSetpointDualSetpoint(), west->thermostatSetpointDualSetpoint());
  // Although the thermostats are now separate objects, both must still point to the heating
  // schedule that the shared one had.
  for (const auto& zone : {*east, *west}) {
    EXPECT_EQ(zone.thermostatSetpointDualSetpoint()->heatingSetpointTemperatureSchedule()->nameString(),
              "Heating Setpoint");
  }
  ASSERT_TRUE(east->zoneControlHumidistat());
  // West had no humidistat, so East's must not spread to it on the way back.
  EXPECT_FALSE(west->zoneControlHumidistat());
  EXPECT_EQ(east->zoneControlHumidistat()->dehumidifyingRelativeHumiditySetpointSchedule()->nameString(),
            "Humidity Setpoint");

  const auto sizing = east->sizingZone();
  EXPECT_DOUBLE_EQ(sizing.zoneCoolingDesignSupplyAirTemperature(), 13.0);
  EXPECT_EQ(sizing.zoneHeatingSizingFactor(), 1.25);
  EXPECT_EQ(sizing.coolingDesignAirFlowMethod(), "DesignDayWithLimit");
  // In engine input this value sits in a separate air distribution object, not in the zone's
  // sizing. Reading back has to bring it home to the sizing object of the right zone.
  EXPECT_DOUBLE_EQ(sizing.designZoneAirDistributionEffectivenessinHeatingMode(), 0.8);
  // Two zones must end with exactly two sizing objects: the import has to fill the one that
  // belongs to the zone and not leave a second beside it. The plant sizing is counted below for
  // the same reason.
  EXPECT_EQ(model.getConcreteModelObjects<SizingZone>().size(), 2U);
  const auto air = model.getModelObjectByName<AirLoopHVAC>("Air");
  ASSERT_TRUE(air);
  EXPECT_DOUBLE_EQ(air->sizingSystem().centralCoolingDesignSupplyAirTemperature(), 12.0);
  EXPECT_EQ(air->sizingSystem().heatingDesignAirFlowMethod(), "Flow/System");
  const auto plant = model.getModelObjectByName<PlantLoop>("Hot Water");
  ASSERT_TRUE(plant);
  EXPECT_DOUBLE_EQ(plant->sizingPlant().designLoopExitTemperature(), 60.0);
  EXPECT_EQ(model.getConcreteModelObjects<SizingPlant>().size(), 1U);
}

// The zone controls' "dual setpoint" control type is what the model's
// thermostat type says already: read back, it makes no schedule of its own.
// A control type schedule of another value stays a schedule of the model.
TEST(HVACDesignTranslation, theControlTypeScheduleComesBackOnlyWhenItMeansMore) {
  struct Case
  {
    const char* what;
    double value;
    bool kept;
  };
  for (const Case& c : {Case{"dual setpoint", 4, false}, Case{"heating only", 1, true}}) {
    const auto file = test::printedTranslation(controlledModel());
    ASSERT_TRUE(file);
    Workspace engine(*file, StrictnessLevel::None);
    // Only the first control's schedule is altered, and its name is kept so that the model can be
    // searched for it after the import. The value is overwritten in the workspace, before reading
    // back. With 4 no schedule of that name may turn up in the model; with 1 it must.
    const auto control = engine.getObjectsByType(T(T::ZoneControl_Thermostat)).front();
    const std::string name = fieldOf(control, "Control Type Schedule Name");
    auto controlType = engine.getObjectByTypeAndName(T(T::Schedule_Constant), name);
    ASSERT_TRUE(controlType) << c.what;
    controlType->setDouble(controlType->iddObject().getFieldIndex("Hourly Value").value(), c.value);

    energyplus::ReverseTranslator reverse;
    const Model model = reverse.translateWorkspace(engine);
    ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
    EXPECT_EQ(model.getModelObjectByName<ScheduleConstant>(name).has_value(), c.kept) << c.what;
    // The zone has its dual set-point thermostat in both cases. A control type schedule that is
    // kept comes in addition to the thermostat and does not replace it.
    const auto east = model.getModelObjectByName<ThermalZone>("East");
    ASSERT_TRUE(east && east->thermostatSetpointDualSetpoint()) << c.what;
  }
}

// A new zone's and loops' sizing holds its schema's defaults, and the engine
// gets them: each value the inspector shows is one the file carries.
TEST(HVACDesignTranslation, sizingLeftAtItsDefaultsIsWrittenWithThem) {
  // No sizing setter is called in this test, so the values found in the engine input can come only
  // from defaults.
  Model model;
  ThermalZone zone(model);
  zone.setName("Zone");
  AirLoopHVAC air(model);
  air.setName("Air");
  EXPECT_TRUE(air.multiAddBranchForZone(zone));
  PlantLoop plant(model);
  plant.setName("Plant");
  test::finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);

  struct Case
  {
    T::domain engineType;
    const char* field;
    const char* value;
  };
  // These rows pin exact values under the engine's field names, compared as text: "0.0085" and
  // "autosize" must be written just so. The loop further down covers more fields but asks only
  // that they are not empty.
  const std::vector<Case> shown = {
    {T::Sizing_Zone, "Zone Cooling Design Supply Air Temperature", "14"},
    {T::Sizing_Zone, "Zone Heating Design Supply Air Temperature", "40"},
    {T::Sizing_Zone, "Zone Cooling Design Supply Air Humidity Ratio", "0.0085"},
    {T::Sizing_Zone, "Zone Heating Design Supply Air Humidity Ratio", "0.008"},
    {T::Sizing_Zone, "Zone Cooling Design Supply Air Temperature Input Method", "SupplyAirTemperature"},
    {T::Sizing_System, "Type of Load to Size On", "Sensible"},
    {T::Sizing_System, "Central Cooling Design Supply Air Temperature", "12.8"},
    {T::Sizing_System, "Central Heating Design Supply Air Temperature", "16.7"},
    {T::Sizing_System, "Design Outdoor Air Flow Rate", "autosize"},
    {T::Sizing_Plant, "Design Loop Exit Temperature", "82"},
  };
  for (const auto& c : shown) {
    const auto written = engine.getObjectsByType(T(c.engineType));
    // One zone, one air loop and one plant loop mean one sizing object of each type. The assertion
    // also guards the call to front() below it.
    ASSERT_EQ(written.size(), 1U) << T(c.engineType).valueDescription();
    EXPECT_EQ(fieldOf(written.front(), c.field), c.value) << c.field;
  }

  // Every field whose default the model holds arrives, under its engine name.
  const std::vector<std::pair<ModelObject, T::domain>> sizing = {
    {zone.sizingZone(), T::Sizing_Zone}, {air.sizingSystem(), T::Sizing_System}, {plant.sizingPlant(), T::Sizing_Plant}};
  // Walks the model object's schema field by field, works out what the engine calls each field,
  // and looks there for a value. A default added to the schema later is thus checked without a new
  // row in the list above.
  for (const auto& [object, engineType] : sizing) {
    const auto* row = energyplus::rowForModelType(object.iddObjectType());
    ASSERT_NE(row, nullptr);
    const auto written = engine.getObjectsByType(T(engineType)).front();
    const IddObject idd = object.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      // Only a field that has a default in the schema and that the object itself leaves empty is
      // followed further. A field without a default, or one holding a value of its own, is passed
      // over.
      if (!field || !field->defaultValue() || !object.isEmpty(i)) {
        continue;
      }
      std::string name = field->name();
      // The name starts out as the model's and is exchanged where the translation row lists it as
      // renamed. A field in none of the pairs keeps its name.
      for (const auto& [modelName, engineName] : row->renamedFields) {
        name = modelName == name ? engineName : name;
      }
      // Some model fields have no counterpart in this engine object, as with the air distribution
      // effectiveness, which goes to an object of its own. They are skipped, not counted as
      // failures.
      if (written.iddObject().getFieldIndex(name)) {
        EXPECT_FALSE(fieldOf(written, name).empty()) << object.iddObjectType().valueDescription() << ": " << name;
      }
    }
  }
}

// The system sizing values beyond the supply temperatures reach the engine and come back.
TEST(HVACDesignTranslation, systemSizingValuesGoBothWays) {
  Model original = controlledModel();
  auto air = *original.getModelObjectByName<AirLoopHVAC>("Air");
  auto sizing = air.sizingSystem();
  // These setters use ASSERT because the rest of the test compares exactly these values: if one
  // were refused, the later mismatches would point at the translation and not at the setter.
  ASSERT_TRUE(sizing.setSystemOutdoorAirMethod("Standard62.1VentilationRateProcedure"));
  ASSERT_TRUE(sizing.setAllOutdoorAirinHeating(true));
  // The method and the rate belong together: the engine uses the flow per floor area only when the
  // method asks for it.
  ASSERT_TRUE(sizing.setCoolingDesignAirFlowMethod("FlowPerFloorArea"));
  ASSERT_TRUE(sizing.setCoolingSupplyAirFlowRatePerFloorArea(0.005));
  ASSERT_TRUE(sizing.setHeatingDesignCapacity(9000.0));
  ASSERT_TRUE(sizing.setPrecoolDesignTemperature(11.5));

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(original);
  const auto written = engine.getObjectsByType(T(T::Sizing_System)).front();
  EXPECT_EQ(fieldOf(written, "System Outdoor Air Method"), "Standard62.1VentilationRateProcedure");
  // The model's true becomes the engine's "Yes", and must come back as true below.
  EXPECT_EQ(fieldOf(written, "All Outdoor Air in Heating"), "Yes");
  EXPECT_EQ(fieldOf(written, "Cooling Supply Air Flow Rate Method"), "FlowPerFloorArea");
  EXPECT_EQ(fieldOf(written, "Cooling Supply Air Flow Rate Per Floor Area"), "0.005");
  EXPECT_EQ(fieldOf(written, "Heating Design Capacity"), "9000");
  EXPECT_EQ(fieldOf(written, "Precool Design Temperature"), "11.5");

  const auto file = test::printedTranslation(original);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto back = model.getModelObjectByName<AirLoopHVAC>("Air")->sizingSystem();
  EXPECT_EQ(back.systemOutdoorAirMethod(), "Standard62.1VentilationRateProcedure");
  EXPECT_TRUE(back.allOutdoorAirinHeating());
  EXPECT_EQ(back.coolingDesignAirFlowMethod(), "FlowPerFloorArea");
  EXPECT_EQ(back.coolingSupplyAirFlowRatePerFloorArea(), 0.005);
  EXPECT_EQ(back.heatingDesignCapacity(), 9000.0);
  EXPECT_DOUBLE_EQ(back.precoolDesignTemperature(), 11.5);
}

// The engine's own five-zone example: each zone's control lists a single
// cooling, a single heating and a dual set-point. Wherever the dual one
// stands, each zone keeps it; where the control lists only the singles,
// the zones get a dual one made of their schedules. What the model's zones
// cannot hold is named, and the export still controls all five zones.
namespace {

struct ExampleThermostatsCase
{
  // Also serves as the last part of the test's name, so it must be unique and made of letters,
  // digits or underscores, as GoogleTest requires.
  const char* what;
  // The controls each zone control lists, in place of the example's.
  const char* controls;
  // The first zone's thermostat (the others' copies of it are named after
  // their zone, or each after its own control), and the warning each zone
  // control gives.
  const char* thermostat;
  // When true, each zone's thermostat is expected to be called after its control, as in "SPACE2-1
  // Control".
  bool namedAfterEachControl;
  // Only the middle of the expected sentence; the test puts the control's name before it and the
  // unused schedule after it. An empty string means that no control may give a warning.
  const char* warning;
  // The single set-points listed as not imported: those no zone's thermostat is made of.
  std::size_t singlesLeftOut;
  // GoogleTest prints a parameter with this operator, so a failure shows the case's short name and
  // not the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const ExampleThermostatsCase& c) { return os << c.what; }
};

// This must match the example file character for character, spacing and field comments included.
// The last line ends the object with a semicolon, so a replacement must end with one too. Engine
// names ignore case, which is why "CoolingSetPoint" here can stand for the "CoolingSetpoint" of
// the warnings.
constexpr const char* exampleControls =
  "    ThermostatSetpoint:SingleCooling,  !- Control 1 Object Type\n"
  "    CoolingSetPoint,         !- Control 1 Name\n"
  "    ThermostatSetpoint:SingleHeating,  !- Control 2 Object Type\n"
  "    HeatingSetpoint,         !- Control 2 Name\n"
  "    ThermostatSetpoint:DualSetpoint,  !- Control 3 Object Type\n"
  "    DualSetPoint;            !- Control 3 Name\n";

class ExampleThermostats : public ::testing::TestWithParam<ExampleThermostatsCase>
{};

}  // namespace

TEST_P(ExampleThermostats, controlEveryZoneAfterImportAndExport) {
  boost::filesystem::ifstream file(path(test::testDataDir()) / "idf" / "5ZoneAirCooled.idf");
  // The extra parentheses around the first iterator keep the compiler from reading this line as a
  // function declaration.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int replaced = 0;
  // The search goes on behind the text just put in. In the DualLast case the replacement equals
  // the pattern, so without moving on the loop would find the same place for ever.
  for (auto at = text.find(exampleControls); at != std::string::npos; at = text.find(exampleControls, at)) {
    text.replace(at, std::string(exampleControls).size(), GetParam().controls);
    at += std::string(GetParam().controls).size();
    ++replaced;
  }
  // One replacement for each of the five zone controls. A file that could not be read, or whose
  // layout no longer matches the pattern, gives fewer and stops the test here.
  ASSERT_EQ(replaced, 5);
  std::istringstream input(text);
  const auto idf = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(idf);

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*idf, StrictnessLevel::None));
  std::vector<std::string> warnings;
  for (const auto& warning : reverse.warnings()) {
    // Keeps only messages that begin with the control's type. The whole list is later compared in
    // order, so the warnings are expected from zone 1 to zone 5.
    if (warning.logMessage().rfind("ZoneControl:Thermostat", 0) == 0) {
      warnings.push_back(warning.logMessage());
    }
  }
  std::vector<std::string> expected;
  for (int zone = 1; zone <= 5; ++zone) {
    const std::string name = "SPACE" + std::to_string(zone) + "-1";
    const auto read = model.getModelObjectByName<ThermalZone>(name);
    ASSERT_TRUE(read) << name;
    const auto thermostat = read->thermostatSetpointDualSetpoint();
    ASSERT_TRUE(thermostat) << name;
    // In DualLast, zone 1 keeps "DualSetPoint" and zone 2 gets "DualSetPoint SPACE2-1". In
    // SinglesOnly the names are "SPACE1-1 Control", "SPACE2-1 Control" and so on, and the case's
    // thermostat name is not used.
    const std::string own = GetParam().namedAfterEachControl ? name + " Control"
                            : zone == 1                      ? std::string(GetParam().thermostat)
                                                             : std::string(GetParam().thermostat) + " " + name;
    EXPECT_EQ(thermostat->nameString(), own);
    EXPECT_EQ(thermostat->heatingSetpointTemperatureSchedule()->nameString(), "Htg-SetP-Sch");
    EXPECT_EQ(thermostat->coolingSetpointTemperatureSchedule()->nameString(), "Clg-SetP-Sch");
    if (*GetParam().warning) {
      expected.push_back("ZoneControl:Thermostat '" + name + " Control' controls its zone at all times by "
                         + GetParam().warning + "; its control type schedule 'Zone Control Type Sched' goes unused");
    }
  }
  EXPECT_EQ(warnings, expected);
  // The plenum has no control in the list of controlled zones, so the import must not give it a
  // thermostat.
  EXPECT_FALSE(model.getModelObjectByName<ThermalZone>("PLENUM-1")->thermostatSetpointDualSetpoint());
  const auto untranslated = reverse.untranslatedIdfObjects();
  // Four single set-points stay untranslated while the dual one is used. In SinglesOnly the
  // thermostats are made from two of them, which leaves 4 - 2 = 2.
  EXPECT_EQ(std::count_if(untranslated.begin(), untranslated.end(),
                          [](const IdfObject& object) {
                            return object.iddObjectType() == T::ThermostatSetpoint_SingleHeating
                                   || object.iddObjectType() == T::ThermostatSetpoint_SingleCooling;
                          }),
            GetParam().singlesLeftOut);

  const auto exported = test::exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(test::joined(exported.errors), "");
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Compared as a set, so the order of the controls does not matter, but a missing zone or an
  // extra one such as the plenum fails.
  std::set<std::string> controlled;
  for (const auto& control : engine.getObjectsByType(T(T::ZoneControl_Thermostat))) {
    EXPECT_EQ(fieldOf(control, "Control 1 Object Type"), "ThermostatSetpoint:DualSetpoint");
    controlled.insert(fieldOf(control, "Zone or ZoneList Name"));
  }
  EXPECT_EQ(controlled, (std::set<std::string>{"SPACE1-1", "SPACE2-1", "SPACE3-1", "SPACE4-1", "SPACE5-1"}));
}

// DualLast puts the example's own controls back unchanged, DualOnly leaves nothing to warn about,
// and SinglesOnly makes the import build the thermostat itself. The lambda at the end names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(
  FiveZoneExample, ExampleThermostats,
  ::testing::Values(
    ExampleThermostatsCase{"DualLast", exampleControls, "DualSetPoint", false,
                           "ThermostatSetpoint:DualSetpoint 'DualSetPoint'; left out: ThermostatSetpoint:SingleCooling "
                           "'CoolingSetpoint' and ThermostatSetpoint:SingleHeating 'HeatingSetpoint'",
                           4},
    ExampleThermostatsCase{"DualOnly",
                           "    ThermostatSetpoint:DualSetpoint,  !- Control 1 Object Type\n"
                           "    DualSetPoint;            !- Control 1 Name\n",
                           "DualSetPoint", false, "", 4},
    ExampleThermostatsCase{"SinglesOnly",
                           "    ThermostatSetpoint:SingleCooling,  !- Control 1 Object Type\n"
                           "    CoolingSetPoint,         !- Control 1 Name\n"
                           "    ThermostatSetpoint:SingleHeating,  !- Control 2 Object Type\n"
                           "    HeatingSetpoint;         !- Control 2 Name\n",
                           "SPACE1-1 Control", true,
                           "a dual set-point thermostat made of ThermostatSetpoint:SingleCooling 'CoolingSetpoint' and "
                           "ThermostatSetpoint:SingleHeating 'HeatingSetpoint'",
                           2}),
  [](const auto& info) { return std::string(info.param.what); });

namespace {

// Each zone's thermostat, by zone name.
std::map<std::string, ThermostatSetpointDualSetpoint> thermostatsOf(const Model& model, const std::vector<std::string>& zones) {
  // A zone that is not found fails the test but does not stop the loop, and a zone without a
  // thermostat is simply left out of the map. Callers therefore compare the size of the result
  // with the number of zones they asked for.
  std::map<std::string, ThermostatSetpointDualSetpoint> result;
  for (const auto& name : zones) {
    const auto zone = model.getModelObjectByName<ThermalZone>(name);
    EXPECT_TRUE(zone) << name;
    if (const auto thermostat = zone ? zone->thermostatSetpointDualSetpoint() : std::nullopt) {
      result.emplace(name, *thermostat);
    }
  }
  return result;
}

}  // namespace

// Zones whose controls name one thermostat in the input each get a
// thermostat of their own with its schedules, as when set zone by zone: a
// schedule given to one zone's leaves the others' as they were. Written
// again, each zone's control names its own, with the same schedules.
TEST(HVACDesignTranslation, eachZoneReadHasAThermostatOfItsOwn) {
  const std::string fiveZones = [] {
    boost::filesystem::ifstream file(path(test::testDataDir()) / "idf" / "5ZoneAirCooled.idf");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }();
  // Two zones sharing a dual set-point, two sharing the single set-points a thermostat is made of.
  const std::string small = R"(
Version, 22.2;
Zone, East;
Zone, West;
Zone, North;
Zone, South;
Schedule:Constant, Heat, , 20;
Schedule:Constant, Cool, , 25;
ThermostatSetpoint:DualSetpoint, Shared, Heat, Cool;
ThermostatSetpoint:SingleHeating, Shared Heating, Heat;
ThermostatSetpoint:SingleCooling, Shared Cooling, Cool;
Schedule:Constant, Dual Control, , 4;
ZoneControl:Thermostat, East Control, East, Dual Control, ThermostatSetpoint:DualSetpoint, Shared;
ZoneControl:Thermostat, West Control, West, Dual Control, ThermostatSetpoint:DualSetpoint, Shared;
ZoneControl:Thermostat, North Control, North, Dual Control, ThermostatSetpoint:SingleHeating, Shared Heating,
  ThermostatSetpoint:SingleCooling, Shared Cooling;
ZoneControl:Thermostat, South Control, South, Dual Control, ThermostatSetpoint:SingleHeating, Shared Heating,
  ThermostatSetpoint:SingleCooling, Shared Cooling;
)";
  struct Case
  {
    const char* what;
    // Points to one of the two texts above, which outlive the loop; the small text serves two
    // cases.
    const std::string* text;
    std::vector<std::string> zones;
    const char* heating;
    const char* cooling;
  };
  for (const Case& c : {Case{"5ZoneAirCooled", &fiveZones, {"SPACE1-1", "SPACE2-1", "SPACE3-1", "SPACE4-1", "SPACE5-1"},
                             "Htg-SetP-Sch", "Clg-SetP-Sch"},
                        Case{"shared dual", &small, {"East", "West"}, "Heat", "Cool"},
                        Case{"shared singles", &small, {"North", "South"}, "Heat", "Cool"}}) {
    SCOPED_TRACE(c.what);
    std::istringstream input(*c.text);
    const auto idf = IdfFile::load(input, IddFileType::EnergyPlus);
    ASSERT_TRUE(idf);
    energyplus::ReverseTranslator reverse;
    Model model = reverse.translateWorkspace(Workspace(*idf, StrictnessLevel::None));
    const auto thermostats = thermostatsOf(model, c.zones);
    ASSERT_EQ(thermostats.size(), c.zones.size());
    // Thermostats that are really one object share a handle and collapse in the set: East and West
    // on a shared thermostat would give a size of 1 instead of 2.
    std::set<Handle> own;
    for (const auto& [zone, thermostat] : thermostats) {
      own.insert(thermostat.handle());
      EXPECT_EQ(thermostat.heatingSetpointTemperatureSchedule()->nameString(), c.heating) << zone;
      EXPECT_EQ(thermostat.coolingSetpointTemperatureSchedule()->nameString(), c.cooling) << zone;
    }
    EXPECT_EQ(own.size(), c.zones.size()) << "each zone has a thermostat of its own";

    // As a schedule dropped on one zone's cooling thermostat cell sets it.
    ScheduleConstant night(model);
    night.setName("Night Cooling");
    night.setValue(28.0);
    // The map is const, so the setter is called on a copy. The copy refers to the same model
    // object, and the change shows when the thermostats are fetched again below.
    auto first = thermostats.at(c.zones.front());
    ASSERT_TRUE(first.setCoolingSetpointTemperatureSchedule(night));
    // With East first, East must now show "Night Cooling" and West still "Cool". If the two shared
    // an object, West would have changed along with it.
    for (const auto& [zone, thermostat] : thermostatsOf(model, c.zones)) {
      EXPECT_EQ(thermostat.coolingSetpointTemperatureSchedule()->nameString(),
                zone == c.zones.front() ? std::string("Night Cooling") : std::string(c.cooling))
        << zone;
    }

    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    // Collects the controls of the whole input and not just the case's zones: for the small text
    // that is four entries, though each of its cases names only two zones.
    std::map<std::string, std::string> setpointOfZone;
    for (const auto& control : engine.getObjectsByType(T(T::ZoneControl_Thermostat))) {
      setpointOfZone[fieldOf(control, "Zone or ZoneList Name")] = fieldOf(control, "Control 1 Name");
    }
    std::set<std::string> written;
    for (const auto& zone : c.zones) {
      // Checked before at(), which would throw for a zone that has no control.
      ASSERT_EQ(setpointOfZone.count(zone), 1U) << zone;
      written.insert(setpointOfZone.at(zone));
      const auto setpoint = engine.getObjectByTypeAndName(T(T::ThermostatSetpoint_DualSetpoint), setpointOfZone.at(zone));
      ASSERT_TRUE(setpoint) << zone;
      EXPECT_EQ(fieldOf(*setpoint, "Cooling Setpoint Temperature Schedule Name"),
                zone == c.zones.front() ? std::string("Night Cooling") : std::string(c.cooling))
        << zone;
    }
    EXPECT_EQ(written.size(), c.zones.size()) << "each zone's control names its own set-point";
    // The small text has four controlled zones, so exactly four dual set-points may be written. A
    // fifth would mean that the shared one from the input had been kept beside the zones' own.
    EXPECT_EQ(engine.numObjectsOfType(T(T::ThermostatSetpoint_DualSetpoint)), setpointOfZone.size())
      << "no set-point is written that no zone names";
  }
}
