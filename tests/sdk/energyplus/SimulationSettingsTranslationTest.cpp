// The settings of the whole simulation, as the Simulation Settings tab edits
// them: each value set away from its default reaches the engine input and
// reads back; a setting the engine has no object for is warned of once it
// holds more than its defaults.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/RadianceParameters.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/simulation/ZoneAirContaminantBalance.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // One field of a settings object, the value the modeller gives it and the
  // engine type it arrives in, under the same field name.
  struct Setting
  {
    // The type that holds the field in the model. Reading back looks for the value here again,
    // whatever engine type carried it in between.
    T::domain modelType;
    const char* field;
    // Always given as text, numbers too, because the fields are set and compared as text fields of
    // the object.
    const char* value;
    // This need not be the counterpart of the model type: the convergence tolerances, solar
    // distribution and warmup days sit in the model's simulation control but arrive in the
    // engine's Building.
    T::domain engineType;
  };

  // Every field the Simulation Settings tab edits that the engine has, each
  // away from its default.
  const std::vector<Setting> settings = {
    {T::VT_SimulationControl, "Do Zone Sizing Calculation", "Yes", T::SimulationControl},
    {T::VT_SimulationControl, "Do System Sizing Calculation", "Yes", T::SimulationControl},
    {T::VT_SimulationControl, "Do Plant Sizing Calculation", "Yes", T::SimulationControl},
    {T::VT_SimulationControl, "Run Simulation for Sizing Periods", "No", T::SimulationControl},
    {T::VT_SimulationControl, "Run Simulation for Weather File Run Periods", "No", T::SimulationControl},
    {T::VT_SimulationControl, "Do HVAC Sizing Simulation for Sizing Periods", "Yes", T::SimulationControl},
    {T::VT_SimulationControl, "Maximum Number of HVAC Sizing Simulation Passes", "2", T::SimulationControl},
    {T::VT_SimulationControl, "Loads Convergence Tolerance Value", "0.02", T::Building},
    {T::VT_SimulationControl, "Temperature Convergence Tolerance Value", "0.2", T::Building},
    {T::VT_SimulationControl, "Solar Distribution", "FullInteriorAndExterior", T::Building},
    {T::VT_SimulationControl, "Maximum Number of Warmup Days", "20", T::Building},
    {T::VT_SimulationControl, "Minimum Number of Warmup Days", "3", T::Building},
    {T::VT_Sizing_Parameters, "Heating Sizing Factor", "1.25", T::Sizing_Parameters},
    {T::VT_Sizing_Parameters, "Cooling Sizing Factor", "1.15", T::Sizing_Parameters},
    {T::VT_Sizing_Parameters, "Timesteps in Averaging Window", "2", T::Sizing_Parameters},
    {T::VT_Timestep, "Number of Timesteps per Hour", "4", T::Timestep},
    {T::VT_RunPeriod, "Begin Month", "3", T::RunPeriod},
    {T::VT_RunPeriod, "Begin Day of Month", "15", T::RunPeriod},
    {T::VT_RunPeriod, "End Month", "10", T::RunPeriod},
    {T::VT_RunPeriod, "End Day of Month", "20", T::RunPeriod},
    {T::VT_RunPeriod, "Use Weather File Holidays and Special Days", "No", T::RunPeriod},
    {T::VT_RunPeriod, "Use Weather File Daylight Saving Period", "No", T::RunPeriod},
    {T::VT_RunPeriod, "Use Weather File Rain Indicators", "No", T::RunPeriod},
    {T::VT_RunPeriod, "Use Weather File Snow Indicators", "No", T::RunPeriod},
    {T::VT_RunPeriod, "Apply Weekend Holiday Rule", "Yes", T::RunPeriod},
    {T::VT_OutputControl_ReportingTolerances, "Tolerance for Time Heating Setpoint Not Met", "0.5",
     T::OutputControl_ReportingTolerances},
    {T::VT_OutputControl_ReportingTolerances, "Tolerance for Time Cooling Setpoint Not Met", "0.4",
     T::OutputControl_ReportingTolerances},
    {T::VT_ConvergenceLimits, "Maximum HVAC Iterations", "30", T::ConvergenceLimits},
    {T::VT_ConvergenceLimits, "Minimum Plant Iterations", "3", T::ConvergenceLimits},
    {T::VT_ConvergenceLimits, "Maximum Plant Iterations", "10", T::ConvergenceLimits},
    {T::VT_ConvergenceLimits, "Minimum System Timestep", "5", T::ConvergenceLimits},
    {T::VT_ShadowCalculation, "Shading Calculation Update Frequency", "10", T::ShadowCalculation},
    {T::VT_ShadowCalculation, "Maximum Figures in Shadow Overlap Calculations", "20000", T::ShadowCalculation},
    {T::VT_ShadowCalculation, "Polygon Clipping Algorithm", "ConvexWeilerAtherton", T::ShadowCalculation},
    {T::VT_ShadowCalculation, "Sky Diffuse Modeling Algorithm", "DetailedSkyDiffuseModeling", T::ShadowCalculation},
    {T::VT_SurfaceConvectionAlgorithm_Inside, "Algorithm", "CeilingDiffuser", T::SurfaceConvectionAlgorithm_Inside},
    {T::VT_SurfaceConvectionAlgorithm_Outside, "Algorithm", "TARP", T::SurfaceConvectionAlgorithm_Outside},
    {T::VT_HeatBalanceAlgorithm, "Algorithm", "ConductionFiniteDifference", T::HeatBalanceAlgorithm},
    {T::VT_HeatBalanceAlgorithm, "Surface Temperature Upper Limit", "250", T::HeatBalanceAlgorithm},
    {T::VT_HeatBalanceAlgorithm, "Minimum Surface Convection Heat Transfer Coefficient Value", "0.2",
     T::HeatBalanceAlgorithm},
    {T::VT_HeatBalanceAlgorithm, "Maximum Surface Convection Heat Transfer Coefficient Value", "500",
     T::HeatBalanceAlgorithm},
    {T::VT_ZoneAirHeatBalanceAlgorithm, "Algorithm", "AnalyticalSolution", T::ZoneAirHeatBalanceAlgorithm},
    {T::VT_ZoneAirContaminantBalance, "Carbon Dioxide Concentration", "Yes", T::ZoneAirContaminantBalance},
    {T::VT_ZoneCapacitanceMultiplier_ResearchSpecial, "Temperature Capacity Multiplier", "2",
     T::ZoneCapacitanceMultiplier_ResearchSpecial},
    {T::VT_ZoneCapacitanceMultiplier_ResearchSpecial, "Humidity Capacity Multiplier", "3",
     T::ZoneCapacitanceMultiplier_ResearchSpecial},
    {T::VT_ZoneCapacitanceMultiplier_ResearchSpecial, "Carbon Dioxide Capacity Multiplier", "4",
     T::ZoneCapacitanceMultiplier_ResearchSpecial},
    {T::VT_Output_JSON, "Option Type", "TimeSeries", T::Output_JSON},
    {T::VT_Output_JSON, "Output JSON", "No", T::Output_JSON},
    {T::VT_Output_JSON, "Output CBOR", "Yes", T::Output_JSON},
    {T::VT_Output_JSON, "Output MessagePack", "Yes", T::Output_JSON},
    {T::VT_Output_Table_SummaryReports, "Report Name", "AllSummary", T::Output_Table_SummaryReports},
    {T::VT_Output_Diagnostics, "Key", "DisplayExtraWarnings", T::Output_Diagnostics},
  };

  // The model's one object of the type, made when missing.
  WorkspaceObject settingsObject(Model& model, T::domain type) {
    // An object already there is reused, so the twelve simulation control rows of the table fill
    // one object and not twelve. The test relies on this when it later asks for exactly one object
    // of each type.
    const auto existing = model.getObjectsByType(IddObjectType(type));
    return existing.empty() ? *model.addObject(IdfObject(IddObjectType(type))) : existing.front();
  }

  // Whether one message holds every text.
  bool mentions(const std::vector<LogMessage>& messages, const std::vector<std::string>& texts) {
    // All texts have to be in the same message; two messages holding one each do not count. With
    // no texts given, the presence of one message is enough.
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) {
      return std::all_of(texts.begin(), texts.end(),
                         [&](const auto& text) { return m.logMessage().find(text) != std::string::npos; });
    });
  }
  bool mentions(const std::vector<LogMessage>& messages, const std::string& text) {
    // The vector type is written out so that the call goes to the overload above.
    return mentions(messages, std::vector<std::string>{text});
  }

  // The translator is passed in by the caller, who can then ask it for its warnings and
  // untranslated objects after the model has been returned.
  Model readBack(const IdfFile& file, energyplus::ReverseTranslator& reverse) {
    return reverse.translateWorkspace(Workspace(file), nullptr, true);
  }

  // The result is optional, and callers check it before they use the file.
  std::optional<IdfFile> parsed(const std::string& text) {
    std::istringstream input(text);
    return IdfFile::load(input, IddFileType::EnergyPlus);
  }

}  // namespace

TEST(SimulationSettingsTranslation, everySettingTheTabEditsReachesTheEngineAndReadsBack) {
  Model model;
  for (const Setting& setting : settings) {
    auto object = settingsObject(model, setting.modelType);
    // A field that cannot be set stops the test here by name, instead of showing up later as a
    // value that did not arrive.
    ASSERT_TRUE(energyplus::setField(object, setting.field, setting.value)) << setting.field;
  }
  energyplus::ForwardTranslator forward;
  // This run is made for its warnings only, and the workspace it returns is dropped. The values
  // are checked in the printed file below.
  forward.translateModel(model);
  EXPECT_FALSE(mentions(forward.warnings(), "Not written for the engine")) << textOf(forward.warnings());
  EXPECT_FALSE(mentions(forward.warnings(), "is left out")) << textOf(forward.warnings());

  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  for (const Setting& setting : settings) {
    const auto written = file->getObjectsByType(IddObjectType(setting.engineType));
    // Exactly one object is required, both because front() is used on the next line and because
    // the rows of one type have to end up together, not each in an object of its own.
    ASSERT_EQ(written.size(), 1u) << IddObjectType(setting.engineType).valueName();
    // EXPECT_PRED2 prints both values when they differ. The comparison is left to sameFieldValue
    // and is not a plain comparison of strings.
    EXPECT_PRED2(energyplus::sameFieldValue, fieldOf(written.front(), setting.field), setting.value) << setting.field;
  }

  energyplus::ReverseTranslator reverse;
  const Model back = readBack(*file, reverse);
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty());
  for (const Setting& setting : settings) {
    const auto read = back.getObjectsByType(IddObjectType(setting.modelType));
    // The lookup is by model type this time. A warmup day limit, for example, was written to
    // Building and has to come back in the simulation control.
    ASSERT_EQ(read.size(), 1u) << IddObjectType(setting.modelType).valueName();
    EXPECT_PRED2(energyplus::sameFieldValue, fieldOf(read.front(), setting.field), setting.value) << setting.field;
  }
}

// A followed contaminant takes its outdoor level from the modeller's schedule;
// without one, the engine, which requires it, gets a constant level and the
// modeller a warning.
TEST(SimulationSettingsTranslation, aFollowedContaminantHasItsOutdoorScheduleOrAStandIn) {
  Model model;
  ScheduleConstant outdoor(model);
  outdoor.setName("Outdoor CO2");
  outdoor.setValue(420.0);
  auto balance = model.getUniqueModelObject<ZoneAirContaminantBalance>();
  balance.setCarbonDioxideConcentrationNoFail(true);
  ASSERT_TRUE(balance.setOutdoorCarbonDioxideSchedule(outdoor));
  ASSERT_TRUE(energyplus::setField(balance, "Generic Contaminant Concentration", "Yes"));

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectsByType(IddObjectType::ZoneAirContaminantBalance);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(fieldOf(written.front(), "Outdoor Carbon Dioxide Schedule Name"), "Outdoor CO2");
  const std::string standIn = fieldOf(written.front(), "Outdoor Generic Contaminant Schedule Name");
  const auto standInSchedule = engine.getObjectByTypeAndName(IddObjectType(IddObjectType::Schedule_Constant), standIn);
  ASSERT_TRUE(standInSchedule) << standIn;
  EXPECT_EQ(fieldOf(*standInSchedule, "Hourly Value"), "0");
  EXPECT_TRUE(mentions(forward.warnings(), "follows a generic contaminant without an outdoor schedule"))
    << textOf(forward.warnings());
  // Carbon dioxide has its schedule, so the warning must not be given for it as well.
  EXPECT_FALSE(mentions(forward.warnings(), "follows carbon dioxide")) << textOf(forward.warnings());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);

  energyplus::ReverseTranslator reverse;
  const Model back = readBack(*printedTranslation(model), reverse);
  // The optional getter is used so that a balance that was not read is seen as such; the other
  // getter could make a new one with defaults.
  const auto read = back.getOptionalUniqueModelObject<ZoneAirContaminantBalance>();
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->carbonDioxideConcentration());
  ASSERT_TRUE(read->outdoorCarbonDioxideSchedule());
  EXPECT_EQ(read->outdoorCarbonDioxideSchedule()->nameString(), "Outdoor CO2");
}

// The tab makes every settings object when it opens; one the engine has no
// object for is left out silently while it holds its defaults, and with a
// warning saying why once the modeller changed it.
TEST(SimulationSettingsTranslation, aSettingTheEngineHasNoObjectForIsWarnedOfOnceChanged) {
  // A name for failure messages, an edit made to an empty model, and the text expected in the
  // warning.
  struct Case
  {
    const char* name;
    std::function<void(Model&)> edit;
    const char* warning;  // empty: none
  };
  // Each object is tried once as made and once changed. The coarse radiance settings count as
  // unchanged and give no warning, while the fine ones do, so what matters is the values held and
  // not whether a setter was called.
  const std::vector<Case> cases = {
    {"program control as made", [](Model& m) { ProgramControl control(m); }, ""},
    {"threads allowed", [](Model& m) { ProgramControl(m).setNumberofThreadsAllowed(4); },
     "release 22.2 of the engine has no program control"},
    {"radiance as made", [](Model& m) { m.getUniqueModelObject<RadianceParameters>(); }, ""},
    {"coarse radiance", [](Model& m) { m.getUniqueModelObject<RadianceParameters>().applyCoarseSettings(); }, ""},
    {"fine radiance", [](Model& m) { m.getUniqueModelObject<RadianceParameters>().applyFineSettings(); },
     "the engine has no radiance parameters"},
  };
  for (const Case& c : cases) {
    // Each case starts from a new model, so a setting changed by one cannot cause a warning in the
    // next.
    Model model;
    c.edit(model);
    energyplus::ForwardTranslator forward;
    forward.translateModel(model);
    if (std::string(c.warning).empty()) {
      // No warning of any kind is allowed here, not just none about this setting; the models hold
      // nothing else that could call for one.
      EXPECT_TRUE(forward.warnings().empty()) << c.name << "\n" << textOf(forward.warnings());
    } else {
      // The vector type has to be written out: a bare pair of char pointers in braces could also
      // be taken for the begin and end of one string. Both texts have to be in the same message,
      // so the reason stands beside the notice.
      EXPECT_TRUE(mentions(forward.warnings(), std::vector<std::string>{"Not written for the engine", c.warning}))
        << c.name << "\n" << textOf(forward.warnings());
      EXPECT_EQ(forward.warnings().front().logLevel(), LogLevel::Warn) << c.name;
    }
  }
}

// Engine input may hold what the model's one set of settings cannot: that is
// told, and the rest read.
TEST(SimulationSettingsTranslation, whatTheModelCannotHoldOfAnInputsSettingsIsWarnedOf) {
  // The first multiplier names a zone and the second leaves the zone blank, which makes it apply
  // everywhere. The shadow calculation has an update frequency of 7 and, after its blank fields,
  // two zone groups.
  const auto file = parsed("Version, 22.2;\nZone, Lab;\n"
                           "ZoneCapacitanceMultiplier:ResearchSpecial, Lab Only, Lab, 5, 5, 5, 5;\n"
                           "ZoneCapacitanceMultiplier:ResearchSpecial, Everywhere, , 2.5, 1.5;\n"
                           "ShadowCalculation, PolygonClipping, Periodic, 7, , , , , , , , Core Zones, Perimeter;\n");
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = readBack(*file, reverse);

  const auto multipliers = model.getModelObjects<ZoneCapacitanceMultiplierResearchSpecial>();
  // The zone's multiplier comes first in the file with values of 5, so reading 2.5 and 1.5 below
  // proves that the second object was chosen for its blank zone and not for its place.
  ASSERT_EQ(multipliers.size(), 1u);
  EXPECT_DOUBLE_EQ(multipliers.front().temperatureCapacityMultiplier(), 2.5);
  EXPECT_DOUBLE_EQ(multipliers.front().humidityCapacityMultiplier(), 1.5);
  EXPECT_TRUE(mentions(reverse.warnings(), "'Lab Only' is left out: it serves 'Lab' only"))
    << textOf(reverse.warnings());
  // Only one object counts as untranslated. The shadow calculation is not among them, though it
  // loses its zone groups, because the rest of it is read.
  ASSERT_EQ(reverse.untranslatedIdfObjects().size(), 1u);

  const auto shadow = model.getOptionalUniqueModelObject<ShadowCalculation>();
  ASSERT_TRUE(shadow);
  // The frequency is still read although the zone groups of the same object cannot be kept.
  EXPECT_EQ(shadow->shadingCalculationUpdateFrequency(), 7);
  EXPECT_TRUE(mentions(reverse.warnings(), "its shading zone groups 'Core Zones', 'Perimeter' are left out"))
    << textOf(reverse.warnings());
}

namespace {

  // Two zones, each with a packaged rooftop unit from the templates, with
  // thermostats and two design days: a model as everyday use makes it.
  Model twoRooftopUnits() {
    Model model;
    // Each zone gets an air system of its own, so the model holds two separate units and not one
    // that serves both zones.
    for (auto& zone : addThermostatZones(model, 2)) {
      addSystemType3(model).multiAddBranchForZone(zone);
    }
    // The temporary is only a handle; the design day it made stays in the model after the
    // statement ends.
    DesignDay(model).setName("Summer Design Day");
    DesignDay(model).setName("Winter Design Day");
    return model;
  }

  // Gives the zone, system and plant runs in that order, as the engine input spells them. A run
  // that was not written one way or the other gives an empty string.
  std::vector<std::string> sizingRunsOf(const Workspace& engine) {
    const auto controls = engine.getObjectsByType(IddObjectType::SimulationControl);
    if (controls.size() != 1) {
      // With no control or several, a single line saying so is returned. It can never equal the
      // three expected values, so the comparison fails with a readable reason, and front() below
      // is not reached on an empty list.
      return {"SimulationControl written " + std::to_string(controls.size()) + " times"};
    }
    return {fieldOf(controls.front(), "Do Zone Sizing Calculation"),
            fieldOf(controls.front(), "Do System Sizing Calculation"),
            fieldOf(controls.front(), "Do Plant Sizing Calculation")};
  }

  // Counts fields and not objects, over the whole engine input, so an object with three autosized
  // fields adds three.
  std::size_t autosizedFields(const Workspace& engine) {
    std::size_t count = 0;
    for (const auto& object : engine.objects()) {
      for (unsigned i = 0; i < object.numFields(); ++i) {
        // The whole field has to be the word, and an unset field is compared as an empty string,
        // so it is not counted.
        count += istringEqual(object.getString(i).value_or(""), "autosize") ? 1 : 0;
      }
    }
    return count;
  }

}  // namespace

// Sizing left at its defaults means what the model needs: the runs its
// autosized fields need are written on, whether or not the model holds a
// simulation control yet, and the engine sizes them.
TEST(SimulationSettingsTranslation, sizingRunsLeftAtTheirDefaultsAreOnForWhatTheModelAutosizes) {
  // Making the simulation control without setting anything must not change the outcome, so both
  // rounds expect the same runs.
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "simulation control made with its defaults" : "no simulation control");
    Model model = twoRooftopUnits();
    if (opened) {
      model.getUniqueModelObject<SimulationControl>();
    }
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    // The zone and system runs are written on while the plant run stays blank, so the three are
    // decided one by one and not switched together.
    EXPECT_EQ(sizingRunsOf(engine), (std::vector<std::string>{"Yes", "Yes", ""}));
    // A lower bound is enough: it shows that there really is something to size, and further
    // autosized fields do not break the test.
    EXPECT_GE(autosizedFields(engine), 14u);
    const auto exported = exportAndCheck(model);
    // The check of the exported input has to pass as well, which ties the runs written above to
    // the fields that need them.
    EXPECT_TRUE(exported.report.passes()) << exported.report;
    EXPECT_EQ(joined(exported.warnings), "");
  }
  // Nothing autosized, nothing to size: no simulation control is added.
  Model bare;
  addThermostatZones(bare, 2);
  // Compare the row bothByDefaultNothingAutosized of the table below: there the model holds a
  // simulation control, so one is written, with its runs blank.
  EXPECT_TRUE(energyplus::ForwardTranslator().translateModel(bare).getObjectsByType(IddObjectType::SimulationControl).empty());
}

// A run the modeller switched off stays off, and the run is told why the
// engine will stop: the check stops at the same place.
TEST(SimulationSettingsTranslation, aNeededSizingRunSwitchedOffIsWarnedOfNamingAnAutosizedField) {
  Model model = twoRooftopUnits();
  auto control = model.getUniqueModelObject<SimulationControl>();
  // Setting false is not the same as leaving the default. Here the modeller's choice is kept,
  // while in the test above the same model has the run switched on.
  control.setDoZoneSizingCalculationNoFail(false);

  const auto exported = exportAndCheck(model);
  // There are two rooftop units, yet one warning is expected for the run, with one autosized field
  // named as the example.
  ASSERT_EQ(exported.warnings.size(), 1u) << joined(exported.warnings);
  EXPECT_EQ(exported.warnings.front(),
            "Simulation Control switches zone sizing off, which Air Terminal Single Duct Constant Volume No Reheat "
            "'Air Terminal Single Duct Constant Volume No Reheat 1 1' needs for its autosized Maximum Air Flow Rate: "
            "the engine stops before it simulates");
  // The check of the exported input has to find the same fault on its own, and only once.
  const auto stops = exported.report.of(EngineInputFault::SizingRun);
  ASSERT_EQ(stops.size(), 1u) << exported.report;
  EXPECT_NE(stops.front().message.find("needs zone sizing"), std::string::npos) << stops.front().message;

  energyplus::ForwardTranslator forward;
  // System sizing was left at its default and is still written on; switching zone sizing off does
  // not take it along.
  EXPECT_EQ(sizingRunsOf(forward.translateModel(model)), (std::vector<std::string>{"No", "Yes", ""}));
}

// Zone sizing left at its default is written on whenever system sizing is,
// however that was asked for; set off by hand it stays off, and the run is
// told what needs it.
struct SystemSizingAsked
{
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from row to row.
  const char* name;
  bool rooftopUnits;  // else zones with thermostats and nothing autosized
  // The optional keeps three states apart: left alone, switched on and switched off. A plain bool
  // could not tell a default from a run switched off by hand.
  std::optional<bool> system;  // empty: left at its default
  std::optional<bool> zone;
  // Compared as a whole with what sizingRunsOf returns, so an empty string stands for a field left
  // blank.
  std::vector<std::string> runs;  // zone, system, plant as written
  // It also decides whether the exported input should pass its check: it should not when this text
  // says that the engine stops.
  std::string warning;            // how the one warning begins; empty: none
};

// The fixture has no state of its own; it only gives the test its parameter type.
class SystemSizingNeedsZoneSizing : public ::testing::TestWithParam<SystemSizingAsked>
{
};

TEST_P(SystemSizingNeedsZoneSizing, asTheEngineInputSaysIt) {
  const auto& c = GetParam();
  Model model = twoRooftopUnits();
  if (!c.rooftopUnits) {
    // The whole model is replaced, so nothing of the rooftop units remains. The design day has to
    // be added again because it went with the old model.
    model = Model();
    addThermostatZones(model, 2);
    DesignDay(model).setName("Summer Design Day");
  }
  // The control is made in every row, so one is written even when nothing is autosized and no run
  // is asked for.
  auto control = model.getUniqueModelObject<SimulationControl>();
  // The setter is called only when the row has a value, as calling it with the default would
  // already count as a choice.
  if (c.system) {
    control.setDoSystemSizingCalculationNoFail(*c.system);
  }
  if (c.zone) {
    control.setDoZoneSizingCalculationNoFail(*c.zone);
  }
  // This is the engine input as the translator writes it; the export below adds the warnings and
  // the check.
  EXPECT_EQ(sizingRunsOf(energyplus::ForwardTranslator().translateModel(model)), c.runs);
  const auto exported = exportAndCheck(model);
  if (c.warning.empty()) {
    EXPECT_EQ(joined(exported.warnings), "");
  } else {
    ASSERT_EQ(exported.warnings.size(), 1u) << joined(exported.warnings);
    // Only the beginning is compared, so a row may leave out how the message goes on.
    EXPECT_TRUE(exported.warnings.front().starts_with(c.warning)) << exported.warnings.front();
  }
  // Passing is expected exactly when the warning does not contain "stops". With nothing autosized
  // and zone sizing off, the text says only that no system is sized, so the check passes; with the
  // rooftop units it says "the engine stops before it simulates", so the check has to fail.
  EXPECT_EQ(exported.report.passes(), c.warning.find("stops") == std::string::npos) << exported.report;
}

// The rows cross three things: whether anything is autosized, how system sizing was asked for and
// whether zone sizing was switched off. System sizing on with zone sizing untouched gives "Yes",
// "Yes" even with nothing autosized, whereas system sizing off leaves the zone run blank. The last
// two rows differ only in the rooftop units, which changes both the warning and the result of the
// check.
INSTANTIATE_TEST_SUITE_P(
  SimulationSettingsTranslation, SystemSizingNeedsZoneSizing,
  ::testing::Values(
    SystemSizingAsked{"systemSetOnNothingAutosized", false, true, std::nullopt, {"Yes", "Yes", ""}, ""},
    SystemSizingAsked{"systemSetOnRooftopUnits", true, true, std::nullopt, {"Yes", "Yes", ""}, ""},
    SystemSizingAsked{"bothByDefaultNothingAutosized", false, std::nullopt, std::nullopt, {"", "", ""}, ""},
    SystemSizingAsked{"bothByDefaultRooftopUnits", true, std::nullopt, std::nullopt, {"Yes", "Yes", ""}, ""},
    SystemSizingAsked{"systemSetOffNothingAutosized", false, false, std::nullopt, {"", "No", ""}, ""},
    SystemSizingAsked{"zoneSetOffSystemSetOnNothingAutosized", false, true, false, {"No", "Yes", ""},
                      "Simulation Control switches zone sizing off, which its system sizing works from: the engine "
                      "sizes no system without the zones' sizing"},
    SystemSizingAsked{"zoneSetOffSystemSetOnRooftopUnits", true, true, false, {"No", "Yes", ""},
                      "Simulation Control switches zone sizing off, which Air Terminal Single Duct Constant Volume No "
                      "Reheat 'Air Terminal Single Duct Constant Volume No Reheat 1 1' needs for its autosized Maximum "
                      "Air Flow Rate: the engine stops before it simulates"}),
  [](const ::testing::TestParamInfo<SystemSizingAsked>& info) { return std::string(info.param.name); });

}  // namespace vantora::test
