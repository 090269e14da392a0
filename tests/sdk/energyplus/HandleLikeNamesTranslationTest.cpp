// Engine files written by other tools often name objects like handles, in
// braces. In engine input a reference is a name, whatever it looks like: such
// names come in, go out and survive a save like any other.

#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"
#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

using namespace vantora;
using namespace vantora::model;

namespace {

using vantora::test::textOf;

// Names as tools write them: a handle in braces, in lower and upper case.
const char* const handleLikeNames[] = {"{6b5ec96d-bccd-45b7-8936-6ef68acc6b2f}",
                                       "{6B5EC96D-BCCD-45B7-8936-6EF68ACC6B2F}"};

// Checks that names shaped like handles work as ordinary names on every path between engine input
// and the model. The parameterized tests take one spelling per run from handleLikeNames: one sends
// it from engine text into a model, the other from a model out to engine input, through a save and
// out again. The plain tests after them take no parameter; one pits a name against a real handle
// inside a single workspace, the other runs a whole office file through import, save, reopen and
// export. Lookups that return an optional are mostly asserted before they are dereferenced, so a
// failed step ends its test there.
class HandleLikeNames : public ::testing::TestWithParam<const char*>
{
};

// The translator belongs to the caller because its warnings and untranslated objects are read
// after the import, as explanations of a failure and as checks of their own.
Model importText(const std::string& text, energyplus::ReverseTranslator& translator) {
  std::istringstream input(text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  EXPECT_TRUE(file);
  return translator.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), *file);
}

// The thermostats of a file written by another tool reach their zones.
TEST_P(HandleLikeNames, nameTheThermostatsAndSchedulesOfAnImport) {
  const std::string name = GetParam();
  // The same name goes to a schedule and to a thermostat, so the text alone does not settle a
  // reference. The heating field of the setpoint object must find the schedule, while the last
  // field of the zone control must find the thermostat.
  const std::string text = "Version, 9.4;\n"
                           "Zone, Office;\n"
                           "Schedule:Constant, " + name + ", , 21;\n"
                           "Schedule:Constant, Cooling, , 24;\n"
                           "Schedule:Constant, Control Type, , 4;\n"
                           "ThermostatSetpoint:DualSetpoint, " + name + ", " + name + ", Cooling;\n"
                           "ZoneControl:Thermostat, Office Thermostat, Office, Control Type, "
                           "ThermostatSetpoint:DualSetpoint, " + name + ";\n"
                           "Lights, Office Lights, Office, " + name + ", LightingLevel, 400;\n";
  energyplus::ReverseTranslator translator;
  const Model model = importText(text, translator);
  const auto zone = model.getModelObjectByName<ThermalZone>("Office");
  ASSERT_TRUE(zone);
  const auto thermostat = zone->thermostatSetpointDualSetpoint();
  ASSERT_TRUE(thermostat) << textOf(translator.warnings());
  ASSERT_TRUE(thermostat->heatingSetpointTemperatureSchedule());
  EXPECT_EQ(name, thermostat->heatingSetpointTemperatureSchedule()->nameString());
  const auto lights = model.getConcreteModelObjects<Lights>();
  ASSERT_EQ(1u, lights.size());
  ASSERT_TRUE(lights.front().schedule()) << textOf(translator.warnings());
  EXPECT_EQ(name, lights.front().schedule()->nameString());
  // Every object of the input must have been taken up, including those not looked at above, such
  // as the control type schedule.
  EXPECT_TRUE(translator.untranslatedIdfObjects().empty()) << textOf(translator.untranslatedIdfObjects());
}

// A model whose objects bear such names exports, saves and reopens whole.
TEST_P(HandleLikeNames, nameWhatTheExportWritesBeforeAndAfterASave) {
  const std::string name = GetParam();
  Model model;
  ThermalZone zone(model);
  zone.setName("Office");
  Space space(model);
  space.setThermalZone(zone);
  ScheduleConstant schedule(model);
  schedule.setName(name);
  schedule.setValue(1.0);
  LightsDefinition definition(model);
  Lights lights(definition);
  lights.setName("Office Lights");
  lights.setSpace(space);
  ASSERT_TRUE(lights.setSchedule(schedule));
  // Guards the comparisons below: had setName altered the text, they would no longer be about a
  // handle-like name.
  ASSERT_EQ(name, schedule.nameString());

  // Exports the model and returns the schedule name written in its one Lights object. Fields count
  // from zero: name 0, place 1, schedule 2. With no Lights written it returns an empty string,
  // which fails the caller's comparison instead of reading the front of an empty list.
  const auto exported = [](const Model& exportedModel) {
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(exportedModel);
    const auto written = engine.getObjectsByType(IddObjectType::Lights);
    EXPECT_EQ(1u, written.size()) << textOf(forward.warnings());
    // The search text matches the object type as well as the name "Office Lights", so a warning
    // that mentions either one fails here.
    EXPECT_EQ(std::string::npos, textOf(forward.warnings()).find("Lights")) << textOf(forward.warnings());
    return written.empty() ? std::string() : written.front().getString(2).value_or("");
  };
  // Exporting before the save as well as after it tells a fault of the export from one of saving
  // or reopening.
  EXPECT_EQ(name, exported(model));

  std::istringstream saved(toVtmText(model));
  vtversion::VersionTranslator translator;
  const auto reopened = translator.loadModel(saved);
  ASSERT_TRUE(reopened);
  const auto reopenedLights = reopened->getConcreteModelObjects<Lights>();
  ASSERT_EQ(1u, reopenedLights.size());
  ASSERT_TRUE(reopenedLights.front().schedule());
  EXPECT_EQ(name, reopenedLights.front().schedule()->nameString());
  EXPECT_EQ(name, exported(*reopened));
  const auto printed = test::printedTranslation(*reopened);
  ASSERT_TRUE(printed);
  // Of the faults reported, just those about references count here; the model is a bare minimum
  // and is not judged on the rest.
  const auto report = test::checkEngineInput(Workspace(*printed, StrictnessLevel::Minimal));
  EXPECT_TRUE(report.of(test::EngineInputFault::Reference).empty()) << report;
}

// Test names may hold just letters, digits and underscores, so the braced values cannot serve as
// suffixes. Index 0 becomes lowerCase and any other upperCase; a third entry in handleLikeNames
// would repeat a name, which GoogleTest rejects, so it needs a branch of its own here.
INSTANTIATE_TEST_SUITE_P(Cases, HandleLikeNames, ::testing::ValuesIn(handleLikeNames), [](const auto& info) {
  return info.index == 0 ? std::string("lowerCase") : std::string("upperCase");
});

// In engine input a name is a name even where it is the handle of another
// object: the object of that name is meant.
TEST(HandleLikeNames, inEngineInputAreNamesBeforeHandles) {
  Workspace input(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  auto named = input.addObject(IdfObject(IddObjectType::Schedule_Constant));
  auto other = input.addObject(IdfObject(IddObjectType::Schedule_Constant));
  ASSERT_TRUE(named && other);
  other->setName("Other");
  // The text is taken from a live object, so it fits two objects at once: the handle of one
  // schedule and the name of the other.
  const std::string handleText = toString(other->handle());
  ASSERT_TRUE(named->setName(handleText));
  auto lights = input.addObject(IdfObject(IddObjectType::Lights));
  ASSERT_TRUE(lights);
  ASSERT_TRUE(lights->setString(2, handleText));
  ASSERT_TRUE(lights->getTarget(2));
  // Had the handle been tried first, the target would be the schedule called "Other".
  EXPECT_EQ(named->handle(), lights->getTarget(2)->handle());
}


// The office another tool wrote names each zone's thermostat like a handle:
// imported, saved as a model file and reopened, every zone keeps its
// thermostat under that name with its schedules, and the reopened model's
// export gives every zone its thermostat by that name.
TEST(HandleLikeNames, ofAToolsThermostatsOutliveASaveAndReopen) {
  // Serves as the expectation twice, for the reopened model and for its export. Whole maps are
  // compared, so a missing or an additional zone fails just as a wrong name does.
  const std::map<std::string, std::string> thermostatOfZone = {
    {"Open Office", "{7a67d3f9-0046-486f-9074-b87aff7ca0a9}"},
    {"Meeting Room", "{89be7f85-b06f-4ab7-ba24-c0c82ae9f1b3}"}};
  energyplus::ReverseTranslator reverse;
  const auto imported = reverse.loadModel(path(test::testDataDir()) / "idf" / "FanCoilOffice_v9.4.idf");
  ASSERT_TRUE(imported) << textOf(reverse.errors());
  std::istringstream saved(toVtmText(*imported));
  vtversion::VersionTranslator translator;
  const auto reopened = translator.loadModel(saved);
  ASSERT_TRUE(reopened);

  std::map<std::string, std::string> kept;
  for (const auto& zone : reopened->getConcreteModelObjects<ThermalZone>()) {
    const auto thermostat = zone.thermostatSetpointDualSetpoint();
    // A zone that lost its thermostat stays in the map as "none", so the failure output shows
    // which zone it was.
    kept[zone.nameString()] = thermostat ? thermostat->nameString() : std::string("none");
    if (thermostat) {
      EXPECT_TRUE(thermostat->heatingSetpointTemperatureSchedule()) << zone.nameString();
      EXPECT_TRUE(thermostat->coolingSetpointTemperatureSchedule()) << zone.nameString();
    }
  }
  EXPECT_EQ(thermostatOfZone, kept);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(*reopened);
  std::map<std::string, std::string> written;
  // In a zone control, counted from zero, field 1 is the zone and field 4 the name of the setpoint
  // object, as in "Office Thermostat, Office, Control Type, ThermostatSetpoint:DualSetpoint,
  // name".
  for (const auto& control : engine.getObjectsByType(IddObjectType::ZoneControl_Thermostat)) {
    const std::string setpoint = control.getString(4).value_or("");
    written[control.getString(1).value_or("")] = setpoint;
    // The right name in the control is not enough: a setpoint object of that name must have been
    // written too, or the reference would lead nowhere.
    EXPECT_TRUE(engine.getObjectByTypeAndName(IddObjectType::ThermostatSetpoint_DualSetpoint, setpoint)) << setpoint;
  }
  EXPECT_EQ(thermostatOfZone, written) << textOf(forward.warnings());
}

}  // namespace
