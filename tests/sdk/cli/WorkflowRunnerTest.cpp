// The workflow runner driven in process, with the stand-in engine and the
// test build's measures.

#include "FixtureMeasures.hpp"
#include "RunTestSupport.hpp"
#include "SimulationInput.hpp"
#include "WorkflowRunner.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/workflow/filetypes/RunOutputs.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <json/json.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

struct RunResult
{
  // Not an exit code the tests expect, so a result that was never filled in fails their checks.
  int exitCode = -1;
  std::string out;
};

// Runs the workflow inside the test program, so variables changed with setenv or unsetenv count
// for the run, and returns what it wrote to its output stream. A new runner is made for each call;
// state passes from one run to the next only through the folder.
RunResult runWorkflow(const path& workflowFile, bool measuresOnly = false, bool verbose = false) {
  // Made once and shared by the runs of the whole test program.
  static const cli::BuiltInMeasures measures = fixtureMeasures();
  const cli::NoMeasureScripts scripts;
  cli::RunOptions options;
  options.workflowFile = workflowFile;
  options.measuresOnly = measuresOnly;
  options.verbose = verbose;
  std::ostringstream out;
  RunResult result;
  result.exitCode = cli::WorkflowRunner(measures, scripts).run(options, out);
  result.out = out.str();
  return result;
}

// The run's log lines of one level: "<0>" warnings, "<1>" errors.
std::vector<std::string> records(const std::string& out, const std::string& level) {
  std::vector<std::string> found;
  for (const auto& line : linesOf(out)) {
    // A record has its level between a closing bracket and a blank, as in "] <0> [vantora.run]
    // ...". Looking for the bracket too keeps a level mentioned inside a message from counting.
    if (line.find("] " + level + " ") != std::string::npos) {
      found.push_back(line);
    }
  }
  return found;
}

std::vector<std::string> errorRecords(const std::string& out) { return records(out, "<1>"); }
std::vector<std::string> warningRecords(const std::string& out) { return records(out, "<0>"); }

bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != std::string::npos; });
}

// The progress of a full run with one model measure and one reporting measure, compared as a
// whole: a line missing, added or out of order fails. The ep_measures state is reported although
// it has no step to apply.
const std::vector<std::string> fullRunLines = {
  "Starting state initialization",     "Started",
  "Returned from state initialization", "Starting state vt_measures",
  "Applying Rename Building",          "Applied Rename Building",
  "Returned from state vt_measures",   "Starting state translator",
  "Returned from state translator",    "Starting state ep_measures",
  "Returned from state ep_measures",   "Starting state preprocess",
  "Returned from state preprocess",    "Starting state simulation",
  "Returned from state simulation",    "Starting state reporting_measures",
  "Applying Vantora Results",          "Applied Vantora Results",
  "Returned from state reporting_measures", "Starting state postprocess",
  "Returned from state postprocess",   "Complete"};

class WorkflowRunnerTest : public ::testing::Test
{
 protected:
  WorkflowRunnerTest() : m_engine("ENERGYPLUS_EXE_PATH", std::string(standInEngine)), m_mode("VANTORA_TEST_SIMULATOR_MODE", std::nullopt) {}

  // The smallest workflow that passes through both kinds of built-in measure, one changing the
  // model and one reporting on the results. It names no weather file.
  void makeFullWorkflow() {
    m_run.writeSeed();
    m_run.addStep("rename_building");
    m_run.addStep("vantora_results", "Vantora Results");
  }

  ScopedVariable m_engine;
  ScopedVariable m_mode;
  RunFolder m_run;
};

}  // namespace

// Follows one successful run from end to end: its log, the files it leaves and removes, the
// changed model, the input made from that model, and the result written to out.vtw.
TEST_F(WorkflowRunnerTest, aFullRunWritesTheRunAndReportFoldersAndOutVtw) {
  makeFullWorkflow();
  // Old results of an earlier run are gone afterwards, whatever they were.
  writeText(m_run / "reports" / "old.html", "<html><head><title>Old</title></head></html>");
  writeText(m_run / "run" / "stale.txt", "stale");
  // The log marks run/ as a folder some run made. Without it the runner would refuse to clear
  // stale.txt and the run would fail.
  writeText(m_run / "run" / "run.log", "an earlier run's log");

  const RunResult result = runWorkflow(m_run.workflowFile());
  ASSERT_EQ(0, result.exitCode) << result.out;
  EXPECT_EQ(fullRunLines, progressLines(result.out));
  EXPECT_TRUE(errorRecords(result.out).empty()) << result.out;
  // The engine's own output arrives as info records, never as bare lines.
  EXPECT_TRUE(anyContains(linesOf(result.out), "] <-1> [vantora.energyplus] EnergyPlus Completed Successfully."));
  // The engine's command line: the output folder, then the input last.
  EXPECT_TRUE(anyContains(linesOf(result.out), "Stand-in simulation of " + (m_run / "run" / "in.idf").string()));

  EXPECT_FALSE(fs::exists(m_run / "reports" / "old.html"));
  EXPECT_FALSE(fs::exists(m_run / "run" / "stale.txt"));
  // The engine's output is in the log, as checked above, so no files of it may be left in the
  // workflow's folder.
  EXPECT_FALSE(fs::exists(m_run / "stdout"));
  EXPECT_FALSE(fs::exists(m_run / "stderr"));
  for (const char* file : {"run/in.idf", "run/in.vtm", "run/run.log", "run/eplusout.sql", "reports/eplustbl.htm",
                           "reports/vantora_results.html"}) {
    EXPECT_TRUE(fs::is_regular_file(m_run / file)) << file;
  }
  const std::string idf = filetypes::readFile(m_run / "run" / "in.idf").value_or("");
  EXPECT_NE(idf.find("Output:SQLite,\n  SimpleAndTabular"), std::string::npos);
  EXPECT_NE(idf.find("OutputControl:Table:Style,\n  HTML"), std::string::npos);
  const std::string log = filetypes::readFile(m_run / "run" / "run.log").value_or("");
  EXPECT_NE(log.find("Renamed the building to Renamed Building."), std::string::npos);

  // The changed model is the one that was simulated.
  vtversion::VersionTranslator translator;
  const auto changed = translator.loadModel(m_run / "run" / "in.vtm");
  ASSERT_TRUE(changed);
  EXPECT_EQ("Renamed Building", changed->getUniqueModelObject<model::Building>().nameString());
  // Translated after the model measures, though written side by side with in.vtm.
  EXPECT_NE(idf.find("Building,\n  Renamed Building"), std::string::npos) << idf.substr(0, 2000);
  // The input is the changed model's translation as printed whole, though
  // printed a piece at a time on several threads.
  energyplus::ForwardTranslator forward;
  // Makes the input again from the saved model: translated, given the report requests, then set to
  // the sizing periods because there is no weather file. The texts are compared whole, so a change
  // to how the runner prepares its input has to be repeated here.
  Workspace translated = forward.translateModel(*changed);
  cli::addReportOutputRequests(translated);
  cli::runSizingPeriodsOnly(translated);
  std::ostringstream printed;
  translated.printIdf(printed);
  EXPECT_EQ(printed.str(), idf);

  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  EXPECT_EQ("Success", out->completedStatus().value_or(""));
  EXPECT_TRUE(out->completedAt());
  const auto steps = out->workflowSteps();
  ASSERT_EQ(2u, steps.size());
  for (const auto& step : steps) {
    ASSERT_TRUE(step.result());
    // The first value() opens the optional, the second gives the enumeration's value to compare.
    EXPECT_EQ(StepResult::Success, step.result()->stepResult().value().value());
    EXPECT_TRUE(step.result()->startedAt() && step.result()->completedAt());
  }
  // The workflow the Run tab owns is only read.
  EXPECT_FALSE(WorkflowJSON::load(m_run.workflowFile())->completedStatus());
}

// Three steps are given and two are run. The scripted step and the missing weather file would each
// fail a whole run, so exit code 0 shows that neither is checked here.
TEST_F(WorkflowRunnerTest, measuresOnlyStopsAfterTheModelMeasuresAndChecksOnlyThem) {
  m_run.writeSeed();
  m_run.addStep("not_applicable");
  m_run.addStep("rename_building");
  // A scripted reporting step is no concern of a measures-only run.
  m_run.addStep("scripted_report");
  // Nor is a missing weather file.
  m_run.workflow().setWeatherFile(toPath("nowhere.epw"));
  m_run.save();
  // An earlier whole run's reports go, and no empty reports/ takes their place.
  writeText(m_run / "reports" / "eplustbl.htm", "<html></html>");
  // Lets the runner take run/ for an earlier run's, so that it clears the old outputs instead of
  // refusing.
  writeText(m_run / "run" / "run.log", "an earlier run's log");

  const RunResult result = runWorkflow(m_run.workflowFile(), true);
  ASSERT_EQ(0, result.exitCode) << result.out;
  // Goes from the model measures straight to "Complete", with no translator or simulation state
  // between. A measure that does not apply is still announced as applying and applied.
  const std::vector<std::string> expected = {"Starting state initialization", "Started",
                                             "Returned from state initialization", "Starting state vt_measures",
                                             "Applying Not Applicable", "Applied Not Applicable",
                                             "Applying Rename Building", "Applied Rename Building",
                                             "Returned from state vt_measures", "Complete"};
  EXPECT_EQ(expected, progressLines(result.out));
  EXPECT_TRUE(fs::exists(m_run / "run" / "in.vtm"));
  EXPECT_TRUE(fs::exists(m_run / "run" / "run.log"));
  // The changed model is the last thing such a run makes; no input for the engine is translated
  // from it.
  EXPECT_FALSE(fs::exists(m_run / "run" / "in.idf"));
  EXPECT_FALSE(fs::exists(m_run / "reports"));

  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  EXPECT_EQ("Success", out->completedStatus().value_or(""));
  const auto steps = out->workflowSteps();
  ASSERT_EQ(3u, steps.size());
  // "Not applicable" is a result of its own and does not fail the run: the step after it is
  // applied, and the workflow still ends as "Success".
  EXPECT_EQ(StepResult::NA, steps[0].result()->stepResult()->value());
  EXPECT_EQ(std::vector<std::string>{"The model has nothing this measure changes."}, steps[0].result()->stepInfo());
  EXPECT_EQ(StepResult::Success, steps[1].result()->stepResult()->value());
  // The step that was never run is kept in out.vtw, without a result.
  EXPECT_FALSE(steps[2].result());
}

// What a measure registers is in the log as well as in out.vtw.
TEST_F(WorkflowRunnerTest, everythingAMeasureRegistersIsLogged) {
  m_run.writeSeed();
  m_run.addStep("not_applicable");
  m_run.addStep("rename_building");
  m_run.save();
  const RunResult result = runWorkflow(m_run.workflowFile(), true);
  ASSERT_EQ(0, result.exitCode) << result.out;
  // In the order in which the measures registered them: the initial condition first, then the
  // message, the final condition and the values. The last value is the length of the new name, as
  // "Renamed Building" has 16 characters.
  const std::vector<std::string> expected = {
    "Not Applicable: The model has nothing this measure changes.",
    "Not Applicable: not applicable",
    "Rename Building: initial condition: The building is named Seed Building.",
    "Rename Building: Renamed the building to Renamed Building.",
    "Rename Building: final condition: The building is named Renamed Building.",
    "Rename Building: value building_name = Renamed Building",
    "Rename Building: value name_length = 16 characters",
  };
  std::vector<std::string> logged;
  for (const auto& line : linesOf(filetypes::readFile(m_run / "run" / "run.log").value_or(""))) {
    // Takes the records that name one of the two measures and leaves out the runner's other lines.
    const auto text = line.find("[vantora.run] ");
    if (text != std::string::npos && (line.find("Not Applicable: ") != std::string::npos
                                      || line.find("Rename Building: ") != std::string::npos)) {
      // "[vantora.run] " is 14 characters long, so what is kept begins with the measure's name and
      // is free of time and level.
      logged.push_back(line.substr(text + 14));
    }
  }
  EXPECT_EQ(expected, logged);
  EXPECT_NE(result.out.find("Rename Building: value name_length = 16 characters"), std::string::npos);
}

// A key the runner does not read (a hand-written workflow's misspelt one) is
// named in the run's log with where it stands and the keys taken there; the
// run goes on without it, or fails as before where the file lacks a key it needs.
TEST_F(WorkflowRunnerTest, aKeyTheRunnerDoesNotReadIsNamedWithWhereItStands) {
  // Part of two of the expected warnings, which list every key a step takes. A key added to the
  // format has to be added here too.
  const std::string stepKeys = R"("measure_dir_name", "arguments", "name", "description", "modeler_description", )"
                               R"("measure_type", "result")";
  struct Case
  {
    const char* what;
    // Counts from 0, while the warning counts from 1: 1 here is "Step 2" there.
    int step;             // -1: the workflow itself
    std::string renamed;  // the key given another name, or none where one is added
    std::string key;
    int exitCode;
    std::string warning;
  };
  // The first two runs go on without the key. In the third the misspelt key is the one that names
  // the measure, so the warning is followed by a failure.
  const std::vector<Case> cases = {
    {"arguments misspelt", 1, "arguments", "argument", 0,
     R"(Step 2 (measure folder 'rename_building') has the key "argument", which the runner does not read; it is )"
     "ignored. A step takes " + stepKeys + "."},
    {"a key of the workflow's own", -1, "", "seed", 0,
     R"(The workflow has the key "seed", which the runner does not read; it is ignored. A workflow takes "root", )"
     R"("seed_file", "weather_file", "file_paths", "measure_paths", "steps", "completed_status", "completed_at".)"},
    {"the measure folder's key misspelt", 0, "measure_dir_name", "measure_dir", 1,
     R"(Step 1 (which names no measure folder) has the key "measure_dir", which the runner does not read; it is )"
     "ignored. A step takes " + stepKeys + "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder run;
    run.writeSeed();
    run.addStep("not_applicable");
    run.addStep("rename_building");
    // Gives rename_building, the second model measure, an argument, so that its "arguments" holds
    // something when the first case renames it.
    run.workflow().getMeasureSteps(MeasureType::ModelMeasure)[1].setArgument("building_name", "Named By Hand");
    run.save();
    Json::Value root = test::parseJson(filetypes::readFile(run.workflowFile()).value_or(""));
    Json::Value& holder = c.step < 0 ? root : root["steps"][c.step];
    // With a key to rename, its value is copied under the new name and the old one removed, so
    // "arguments" becomes "argument" with the same content. Otherwise a new key with a text value
    // is added.
    holder[c.key] = c.renamed.empty() ? Json::Value("other.vtm") : holder[c.renamed];
    holder.removeMember(c.renamed);
    writeText(run.workflowFile(), root.toStyledString());

    const RunResult result = runWorkflow(run.workflowFile(), true);
    EXPECT_EQ(c.exitCode, result.exitCode) << result.out;
    const auto warnings = warningRecords(result.out);
    // Exactly one, so the readable keys of the same file must raise no warning of their own.
    ASSERT_EQ(warnings.size(), 1u) << result.out;
    EXPECT_NE(warnings[0].find("[vantora.run] " + c.warning), std::string::npos) << warnings[0];
    if (c.exitCode == 0) {
      EXPECT_NE(filetypes::readFile(run / "run" / "run.log").value_or("").find(c.warning), std::string::npos);
    } else {
      // The unread key is a warning in this case too; what fails the run is the missing one, and
      // that needs an error of its own.
      EXPECT_FALSE(errorRecords(result.out).empty()) << result.out;
    }
  }
}

// The failing measure comes first, so the step behind it shows that the run stops there: it is not
// announced, gets no result, and no changed model is saved.
TEST_F(WorkflowRunnerTest, aFailingMeasureFailsTheRunWithItsMessagesAndNoChangedModel) {
  m_run.writeSeed();
  m_run.addStep("failing_measure");
  m_run.addStep("rename_building");

  const RunResult result = runWorkflow(m_run.workflowFile(), true);
  EXPECT_EQ(1, result.exitCode);
  EXPECT_EQ("Failure", progressLines(result.out).back());
  EXPECT_FALSE(anyContains(progressLines(result.out), "Applying Rename Building"));
  EXPECT_FALSE(fs::exists(m_run / "run" / "in.vtm"));
  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  EXPECT_EQ("Fail", out->completedStatus().value_or(""));
  const auto failed = out->workflowSteps().at(0).result();
  ASSERT_TRUE(failed);
  EXPECT_EQ(StepResult::Fail, failed->stepResult()->value());
  EXPECT_EQ(std::vector<std::string>{"The measure cannot work on this model."}, failed->stepErrors());
  // Warnings registered before the failure are kept beside the error.
  EXPECT_EQ(2u, failed->stepWarnings().size());
  EXPECT_FALSE(out->workflowSteps().at(1).result());
}

// A setting the engine has no object for is lost to the simulation: the run
// says so as a warning, and still runs.
TEST_F(WorkflowRunnerTest, aSettingTheEngineCannotTakeIsAWarningOfTheRun) {
  model::Model seed;
  // The object made here stays in `seed` when the temporary it was made through is gone.
  model::ProgramControl(seed).setNumberofThreadsAllowed(4);
  // Without a weather file the run needs a design day; lacking one, it would fail before the
  // engine and never come to exit code 0.
  model::DesignDay(seed).setName("Summer Design Day");
  m_run.writeSeed(seed);

  const RunResult result = runWorkflow(m_run.workflowFile());
  ASSERT_EQ(0, result.exitCode) << result.out;
  const auto lines = linesOf(result.out);
  // Both parts have to be in the same line, so that it is this message which has the level of a
  // warning.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("] <0> ") != std::string::npos && line.find("has no program control") != std::string::npos;
  })) << result.out;
}

// Sizing left at its defaults runs for what the model autosizes; a sizing
// run the modeller switched off that the model needs is a warning of the
// run, in its log, saying that the engine will stop and why.
TEST_F(WorkflowRunnerTest, aNeededSizingRunSwitchedOffIsAWarningOfTheRun) {
  // The first pass is the control: the same model with its sizing untouched must raise no such
  // warning.
  for (const bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff ? "zone sizing switched off" : "left at its defaults");
    RunFolder run;
    model::Model seed;
    model::ThermalZone zone(seed);
    // An air system serving the zone leaves values to be autosized, which is what makes the zone
    // sizing run needed.
    model::addSystemType3(seed).multiAddBranchForZone(zone);
    model::DesignDay(seed).setName("Summer Design Day");
    if (switchedOff) {
      seed.getUniqueModelObject<model::SimulationControl>().setDoZoneSizingCalculationNoFail(false);
    }
    run.writeSeed(seed);

    const RunResult result = runWorkflow(run.workflowFile());
    ASSERT_EQ(0, result.exitCode) << result.out;
    const std::string stops = "switches zone sizing off, which ";
    const std::string why = ": the engine stops before it simulates";
    // Matches the beginning and the end of the message and leaves open what stands between them.
    const auto warned = [&](const std::string& line) {
      return line.find(stops) != std::string::npos && line.find(why) != std::string::npos;
    };
    const auto warnings = warningRecords(result.out);
    // Compared with `switchedOff`, so a warning fails the first pass and the lack of one fails the
    // second.
    EXPECT_EQ(std::any_of(warnings.begin(), warnings.end(), warned), switchedOff) << result.out;
    const auto logged = linesOf(filetypes::readFile(run / "run" / "run.log").value_or(""));
    EXPECT_EQ(std::any_of(logged.begin(), logged.end(), warned), switchedOff);
    const auto input = IdfFile::load(run / "run" / "in.idf", IddFileType::EnergyPlus);
    ASSERT_TRUE(input);
    const auto controls = input->getObjectsByType(IddObjectType::SimulationControl);
    ASSERT_EQ(1u, controls.size());
    // Fields 0 and 1 are the zone and the system sizing switches. The modeller's "No" reaches the
    // input although the engine will stop on it: the runner warns and does not overrule. System
    // sizing was left alone and is still "Yes".
    EXPECT_EQ((std::vector<std::string>{switchedOff ? "No" : "Yes", "Yes"}),
              (std::vector<std::string>{controls[0].getString(0).value_or(""), controls[0].getString(1).value_or("")}));
  }
}

// Without a weather file the engine can run only the sizing periods: the
// input asks for those whatever the model's simulation control says, and a
// model without a design day fails before the engine. With a weather file
// the modeller's settings stand.
TEST_F(WorkflowRunnerTest, withoutAWeatherFileTheEngineRunsTheDesignDaysOrNothing) {
  struct Case
  {
    const char* what;
    bool weatherFile;
    bool designDay;
    // The input's "Run Simulation for Sizing Periods" and "… for Weather File Run Periods"; empty: the run fails.
    std::vector<std::string> runs;
  };
  // The model asks for {"No", "Yes"} in all three cases. With a weather file that stands; without
  // one it is turned round to {"Yes", "No"}; with no design day either, there is nothing left to
  // run.
  const Case cases[] = {
    {"neither", false, false, {}},
    {"design days only", false, true, {"Yes", "No"}},
    {"a weather file", true, true, {"No", "Yes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder run;
    model::Model seed;
    // The modeller asks for the weather-file run periods only.
    auto control = seed.getUniqueModelObject<model::SimulationControl>();
    // The opposite of what a run without a weather file needs, so the expected values cannot come
    // from the model itself.
    control.setRunSimulationforSizingPeriodsNoFail(false);
    control.setRunSimulationforWeatherFileRunPeriodsNoFail(true);
    seed.getUniqueModelObject<model::RunPeriod>();
    if (c.designDay) {
      model::DesignDay(seed).setName("Summer Design Day");
    }
    run.writeSeed(seed);
    const path weather = run / "files" / "site.epw";
    if (c.weatherFile) {
      writeText(weather, "LOCATION,Stand-in\n");
      run.workflow().setWeatherFile(toPath("files/site.epw"));
      run.save();
    }

    const RunResult result = runWorkflow(run.workflowFile());
    const auto lines = linesOf(result.out);
    if (c.runs.empty()) {
      EXPECT_EQ(1, result.exitCode) << result.out;
      // The run gets as far as the simulation state and leaves it again in due order before it
      // reports the failure.
      const std::vector<std::string> end = {"Starting state simulation", "Returned from state simulation", "Failure"};
      const auto progress = progressLines(result.out);
      // Guards the step back by three from the end just below.
      ASSERT_GE(progress.size(), end.size());
      EXPECT_EQ(end, std::vector<std::string>(progress.end() - 3, progress.end()));
      EXPECT_EQ(1u, errorRecords(result.out).size()) << result.out;
      EXPECT_TRUE(anyContains(errorRecords(result.out), cli::nothingToSimulateMessage)) << result.out;
      EXPECT_FALSE(anyContains(lines, "Stand-in simulation of")) << "the engine was started";
      EXPECT_FALSE(anyContains(lines, "the engine runs the design days only")) << result.out;
      const std::string log = filetypes::readFile(run / "run" / "run.log").value_or("");
      EXPECT_NE(log.find(cli::nothingToSimulateMessage), std::string::npos);
      const auto out = WorkflowJSON::load(run / "out.vtw");
      ASSERT_TRUE(out);
      EXPECT_EQ("Fail", out->completedStatus().value_or(""));
      // What follows is about a run that succeeded.
      continue;
    }
    ASSERT_EQ(0, result.exitCode) << result.out;
    EXPECT_TRUE(anyContains(lines, c.weatherFile ? "site.epw" : "Weather: none")) << result.out;
    // The message and the weather file exclude each other, so this checks one case where it must
    // be there and one where it must not.
    EXPECT_EQ(anyContains(lines, "The workflow names no weather file; the engine runs the design days only."),
              !c.weatherFile);
    const auto input = IdfFile::load(run / "run" / "in.idf", IddFileType::EnergyPlus);
    ASSERT_TRUE(input);
    const auto controls = input->getObjectsByType(IddObjectType::SimulationControl);
    ASSERT_EQ(1u, controls.size());
    // Fields 3 and 4 of the object, counted from 0.
    EXPECT_EQ(c.runs, (std::vector<std::string>{controls[0].getString(3).value_or(""),
                                                 controls[0].getString(4).value_or("")}));
  }
}

// The example model runs as it is: without a weather file, on the design days
// of its own site, with none of its loads or surfaces left out on the way.
TEST_F(WorkflowRunnerTest, theExampleModelRunsOnTheDesignDaysOfItsSite) {
  // No weather file and no design day is added here, so the run can succeed only on what the
  // example model brings with it.
  m_run.writeSeed(model::exampleModel());
  m_run.addStep("vantora_results", "Vantora Results");

  const RunResult result = runWorkflow(m_run.workflowFile());
  ASSERT_EQ(0, result.exitCode) << result.out;
  EXPECT_TRUE(errorRecords(result.out).empty()) << result.out;
  const auto lines = linesOf(result.out);
  EXPECT_TRUE(anyContains(lines, "The workflow names no weather file; the engine runs the design days only."));
  // These two texts stand for parts of the model lost on the way to the input. The run could
  // succeed without them, so exit code 0 alone would not tell.
  EXPECT_FALSE(anyContains(lines, "left out")) << result.out;
  EXPECT_FALSE(anyContains(lines, "Not written for the engine")) << result.out;
  const auto input = IdfFile::load(m_run / "run" / "in.idf", IddFileType::EnergyPlus);
  ASSERT_TRUE(input);
  // The design days have to reach the input itself, not just the model.
  EXPECT_EQ(2u, input->getObjectsByType(IddObjectType::SizingPeriod_DesignDay).size());
  EXPECT_EQ("Success", WorkflowJSON::load(m_run / "out.vtw")->completedStatus().value_or(""));
}

// Old results are moved aside and removed while the run goes on; none of
// them, nor what an interrupted run left of its own removal, is there once
// the run has ended, failed or not.
TEST_F(WorkflowRunnerTest, leavesNoOldResultsBehind) {
  // Names the entries directly in the workflow's folder that begin with ".cleared", as the folders
  // of results moved aside do.
  const auto setAside = [&] {
    std::vector<std::string> names;
    for (fs::directory_iterator it(m_run.workflowFile().parent_path()), end; it != end; ++it) {
      if (it->path().filename().string().rfind(".cleared", 0) == 0) {
        names.push_back(it->path().filename().string());
      }
    }
    return names;
  };
  m_run.writeSeed();
  // The failing run has to come second, since the variable it unsets is not set again within the
  // test. Old results are laid out anew for both.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "a failed run" : "a run");
    writeText(m_run / "run" / "stale.txt", "stale");
    writeText(m_run / "run" / "run.log", "an earlier run's log");
    writeText(m_run / "reports" / "old.html", "<html></html>");
    // Carries a status and a time, which makes it the result of a run and thus the runner's to
    // replace; a bare "{}" would be refused.
    writeText(m_run / "out.vtw", R"({"completed_status": "Fail", "completed_at": "2000-01-01T00:00:00Z"})");
    writeText(m_run / ".cleared-outputs-left-by-a-crash" / "run" / "in.idf", "old");
    // A folder of the user's that only bears the prefix is not the runner's.
    writeText(m_run / ".cleared-outputs-mine" / "notes.txt", "mine");
    if (fails) {
      unsetenv("ENERGYPLUS_EXE_PATH");  // the simulation step fails
    }
    const RunResult result = runWorkflow(m_run.workflowFile());
    EXPECT_EQ(fails ? 1 : 0, result.exitCode) << result.out;
    // Both names begin alike, yet the leftover that holds a run/ is gone and the one with just a
    // note remains. What the runner itself moved aside during this run must have gone as well.
    EXPECT_EQ(setAside(), std::vector<std::string>{".cleared-outputs-mine"});
    EXPECT_EQ(filetypes::readFile(m_run / ".cleared-outputs-mine" / "notes.txt").value_or(""), "mine");
    EXPECT_FALSE(fs::exists(m_run / "run" / "stale.txt"));
    EXPECT_FALSE(fs::exists(m_run / "reports" / "old.html"));
    EXPECT_TRUE(fs::is_regular_file(m_run / "run" / "run.log"));
    EXPECT_TRUE(fs::is_regular_file(m_run / "out.vtw"));
    const auto out = WorkflowJSON::load(m_run / "out.vtw");
    ASSERT_TRUE(out);
    // The fallback is the old time, so a result without any time fails here just as one left over
    // from the earlier run does.
    EXPECT_NE("2000-01-01T00:00:00Z", out->completedAt().value_or("2000-01-01T00:00:00Z"));
  }
}

// Bad input after the old results were cleared: an error record, Failure, exit 1, out.vtw with "Fail".
struct BadRun
{
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Spoils the folder or the environment before the run. It is called in the test, after the
  // fixture has set its variables.
  std::function<void(RunFolder&)> arrange;
  std::string expectedError;
  bool simulated;  // whether run/in.idf was written before the failure
};

// The fixture's folder and engine, with one BadRun as the parameter.
class WorkflowRunnerFailure : public WorkflowRunnerTest, public ::testing::WithParamInterface<BadRun>
{};

// Whatever went wrong, the run has to end in the same orderly way: the error in a record,
// "Failure" as the last progress line, and an out.vtw and a run.log that are written all the same.
TEST_P(WorkflowRunnerFailure, isReportedAndRecorded) {
  GetParam().arrange(m_run);
  const RunResult result = runWorkflow(m_run.workflowFile());
  EXPECT_EQ(1, result.exitCode) << result.out;
  const auto lines = progressLines(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ("Failure", lines.back());
  EXPECT_FALSE(anyContains(lines, "Complete"));
  EXPECT_TRUE(anyContains(errorRecords(result.out), GetParam().expectedError)) << result.out;
  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  EXPECT_EQ("Fail", out->completedStatus().value_or(""));
  // Tells at which point the run failed: input that is wrong in itself must be refused before the
  // translation, while trouble with the engine comes after it.
  EXPECT_EQ(GetParam().simulated, fs::exists(m_run / "run" / "in.idf"));
  EXPECT_TRUE(fs::exists(m_run / "run" / "run.log"));
  EXPECT_FALSE(fs::exists(m_run / "reports" / "vantora_results.html"));
}

namespace {

// Like the fixture's workflow without the model measure. It is a free function because the cases
// are given a folder and not the fixture.
void fullWorkflow(RunFolder& run) {
  run.writeSeed();
  run.addStep("vantora_results", "Vantora Results");
}

// Returns a function so that the variable is set when the test runs. Set while the list of cases
// is built, it would be undone by the fixture, which clears the mode. `mode` is copied into the
// function, which outlives this call.
std::function<void(RunFolder&)> withMode(const std::string& mode) {
  return [mode](RunFolder& run) {
    fullWorkflow(run);
    setenv("VANTORA_TEST_SIMULATOR_MODE", mode.c_str(), 1);
  };
}

// A full workflow with a step on the scripted measure, whose script is
// measure.py and whose measure.xml lacks `element`.
std::function<void(RunFolder&)> scriptedPythonWithout(const std::string& element) {
  return [element](RunFolder& run) {
    fullWorkflow(run);
    // Puts the step in first; the measure's folder it refers to is then rewritten in place.
    run.addStep("scripted_measure");
    const path folder = run / "measures" / "scripted_measure";
    std::string xml = withoutElement(filetypes::readFile(folder / "measure.xml").value_or(""), element);
    // The description has to name the new script, so that the missing element stays the only thing
    // wrong with the measure.
    boost::algorithm::replace_all(xml, "measure.rb", "measure.py");
    writeText(folder / "measure.xml", xml);
    fs::remove(folder / "measure.rb");
    writeText(folder / "measure.py", "import vantora\n");
  };
}

}  // namespace

// The cases with `false` are faults in the workflow, its seed, its weather file or its measures;
// those with `true` come from the engine or its output. Two cases share the "fail" mode to check
// two errors of one run: the exit code's and the line taken from the engine's error file.
INSTANTIATE_TEST_SUITE_P(
  WorkflowRunner, WorkflowRunnerFailure,
  ::testing::Values(
    BadRun{"noSeed", [](RunFolder& run) { run.addStep("vantora_results"); },
           "workflow.vtw names no seed model: set its \"seed_file\" to the model (.vtm) to start from.", false},
    BadRun{"missingSeed",
           [](RunFolder& run) {
             // Names a seed without writing one, unlike the first case, where no seed is named at
             // all.
             run.workflow().setSeedFile(toPath("gone.vtm"));
             run.save();
           },
           "The seed model gone.vtm does not exist.", false},
    BadRun{"corruptSeed",
           [](RunFolder& run) {
             fullWorkflow(run);
             // Overwrites the good seed, so the file exists and only its content is at fault.
             writeText(run / "seed.vtm", "This is no model file.\n");
           },
           "cannot be loaded", false},
    BadRun{"seedNewerThanTheSdk",
           [](RunFolder& run) {
             fullWorkflow(run);
             // A well-formed version object with a number far above any the SDK would know.
             writeText(run / "seed.vtm", "VT:Version,\n  {00000000-0000-0000-0000-000000000001},\n  99.0.0;\n");
           },
           "cannot be loaded", false},
    BadRun{"weatherFileNotFound",
           [](RunFolder& run) {
             fullWorkflow(run);
             run.workflow().setWeatherFile(toPath("nowhere.epw"));
             run.save();
           },
           "The weather file nowhere.epw was not found", false},
    BadRun{"missingMeasureFolder",
           [](RunFolder& run) {
             fullWorkflow(run);
             // The step still names the folder, which is now gone.
             fs::remove_all(run / "measures" / "vantora_results");
           },
           "Measure folder 'vantora_results' was not found; searched", false},
    BadRun{"badMeasureXml",
           [](RunFolder& run) {
             fullWorkflow(run);
             // Cut off in the middle of an element, so it cannot be parsed at all.
             writeText(run / "measures" / "vantora_results" / "measure.xml", "<measure><uid>");
           },
           "measures/vantora_results cannot be read", false},
    // Neither is guessed: a folder holding only measure.py is not taken for Ruby's.
    BadRun{"measureWithoutLanguage", scriptedPythonWithout("language"), "has no <language>; it takes Ruby or Python",
           false},
    BadRun{"measureWithoutType", scriptedPythonWithout("measure_type"),
           "has no <measure_type>; it takes ModelMeasure, EnergyPlusMeasure, UtilityMeasure or ReportingMeasure", false},
    BadRun{"scriptedModelMeasure",
           [](RunFolder& run) {
             fullWorkflow(run);
             run.addStep("scripted_measure");
           },
           "Measure 'scripted_measure' was not run: vantora runs only its built-in measures, not Ruby or Python "
           "measure scripts.",
           false},
    BadRun{"scriptedReportingMeasure",
           [](RunFolder& run) {
             fullWorkflow(run);
             run.addStep("scripted_report");
           },
           "Measure 'scripted_report' was not run", false},
    BadRun{"noEngine",
           [](RunFolder& run) {
             fullWorkflow(run);
             // The input is already written when this is noticed, hence the `true`.
             unsetenv("ENERGYPLUS_EXE_PATH");
           },
           cli::noEngineMessage, true},
    BadRun{"engineIsNoProgram",
           [](RunFolder& run) {
             fullWorkflow(run);
             // The path exists but is a model file, so finding a file there must not be enough to
             // take it for an engine.
             setenv("ENERGYPLUS_EXE_PATH", (run / "seed.vtm").c_str(), 1);
           },
           cli::noEngineMessage, true},
    BadRun{"engineFails", withMode("fail"), "EnergyPlus failed with exit code 1.", true},
    BadRun{"engineErrorsBecomeRecords", withMode("fail"), "** Severe  ** Stand-in failure", true},
    BadRun{"corruptSqlOutput", withMode("corrupt-sql"), "EnergyPlus wrote a corrupt eplusout.sql", true},
    BadRun{"noSqlOutput", withMode("no-sql"), "EnergyPlus wrote no eplusout.sql.", true}),
  [](const ::testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

// The scripted step is the last of three. The two before it are sound, yet neither is applied, so
// the steps are checked before the first one runs.
TEST_F(WorkflowRunnerTest, aScriptedStepIsRefusedWithItsResultBeforeAnythingRuns) {
  makeFullWorkflow();
  m_run.addStep("scripted_measure");
  const RunResult result = runWorkflow(m_run.workflowFile());
  EXPECT_EQ(1, result.exitCode);
  EXPECT_FALSE(anyContains(progressLines(result.out), "Applying"));
  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  const auto steps = out->workflowSteps();
  ASSERT_EQ(3u, steps.size());
  ASSERT_TRUE(steps[2].result());
  // The refusal is recorded on the step that caused it and not just in the log, so out.vtw shows
  // which one has to go.
  EXPECT_EQ(StepResult::Fail, steps[2].result()->stepResult()->value());
  EXPECT_EQ(std::vector<std::string>{"Measure 'scripted_measure' was not run: vantora runs only its built-in measures, "
                                     "not Ruby or Python measure scripts."},
            steps[2].result()->stepErrors());
}

// Input refused before the run may touch the folder: what -w names is no
// workflow (missing, a folder, a file that is no JSON object), or the folder
// is not the run's to clear (a link in it, files no run wrote, another run
// under way). Neither the user's files in run/ and reports/ nor an earlier
// out.vtw goes, and nothing is written: no out.vtw, no run.log, no lock file.
struct UnwrittenRun
{
  const char* name;
  std::function<path(RunFolder&)> arrange;  // answers the workflow file to run
  std::string expectedError;
};

// The fixture's folder and engine, with one UnwrittenRun as the parameter.
class WorkflowRunnerRefusal : public WorkflowRunnerTest, public ::testing::WithParamInterface<UnwrittenRun>
{};

namespace {

// Every path in `folder`, a file's with what it holds.
std::vector<std::string> listingOf(const path& folder) {
  // Comparing two of these lists shows a file added, removed or changed. Folders and links are
  // listed by path alone.
  std::vector<std::string> entries;
  for (fs::recursive_directory_iterator it(folder), end; it != end; ++it) {
    // symlink_status looks at the link itself, so a link is not read as the file it points to.
    const bool file = fs::is_regular_file(fs::symlink_status(it->path()));
    entries.push_back(it->path().string() + (file ? ": " + filetypes::readFile(it->path()).value_or("") : ""));
  }
  // Directories are read in no fixed order, so two lists of the same folder could differ without
  // this.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

// Runs the refused input four times, with and without -m and an earlier out.vtw, and compares the
// folder before and after each run. The refusal must not depend on which outputs the command would
// have made.
TEST_P(WorkflowRunnerRefusal, writesAndRemovesNothing) {
  makeFullWorkflow();
  // There is no run.log beside it, so run/ does not count as a run's folder. The same holds for
  // the file in reports/.
  writeText(m_run / "run" / "notes.txt", "mine");
  writeText(m_run / "reports" / "old.html", "old");
  // Called once for all four runs, which is sound only because none of them may change the folder.
  const path workflowFile = GetParam().arrange(m_run);
  const auto listing = [&] { return listingOf(m_run.folder()); };
  for (const bool earlierOutVtw : {true, false}) {
    for (const bool measuresOnly : {false, true}) {
      SCOPED_TRACE(std::string(measuresOnly ? "vantora run -m" : "vantora run")
                   + (earlierOutVtw ? ", an earlier out.vtw" : ", no out.vtw"));
      if (earlierOutVtw) {
        // Not a result a run wrote, just text, so its survival is checked by content as well as by
        // name.
        writeText(m_run / "out.vtw", "old");
      } else {
        fs::remove(m_run / "out.vtw");
      }
      const std::vector<std::string> before = listing();

      const RunResult result = runWorkflow(workflowFile, measuresOnly);
      EXPECT_EQ(1, result.exitCode);
      EXPECT_EQ("Failure", progressLines(result.out).back());
      EXPECT_TRUE(anyContains(errorRecords(result.out), GetParam().expectedError)) << result.out;
      EXPECT_EQ(before, listing());
      EXPECT_EQ(earlierOutVtw, fs::exists(m_run / "out.vtw"));
    }
  }
}

namespace {

// Holds the workflow's folder as a runner under way does, for the rest of the test program.
void holdFolder(const RunFolder& run) {
  // Keeps the descriptor open after the function returns, as closing it gives up the lock. The
  // next call closes the one before, so one folder is held at a time.
  static int held = -1;
  if (held >= 0) {
    ::close(held);
  }
  // The folder itself is opened and locked, so there is no lock file to show up in the listing.
  // flock belongs to the opened descriptor, so another open of the folder is shut out even within
  // this process.
  held = ::open(run.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::flock(held, LOCK_EX | LOCK_NB);
}

// A file of `text` in the workflow's folder, given as the workflow.
std::function<path(RunFolder&)> fileHolding(const std::string& name, const std::string& text) {
  // Copies the name and the text, as the function is called long after the list of cases was
  // built.
  return [=](RunFolder& run) {
    writeText(run / name, text);
    return run / name;
  };
}

}  // namespace

// The messages include the JSON parser's own position, so they depend on the exact text: in "{ not
// json" the first wrong character is the third, hence "Column 3". Where workflow.vtw itself is
// overwritten, the seed and the measures stay sound.
INSTANTIATE_TEST_SUITE_P(
  WorkflowRunner, WorkflowRunnerRefusal,
  ::testing::Values(
    UnwrittenRun{"missingWorkflow", [](RunFolder& run) { return run / "gone.vtw"; }, "does not exist"},
    UnwrittenRun{"aTextFile", fileHolding("notes.txt", "Ask about the chiller.\n"),
                 "notes.txt is not a workflow: it is not JSON (* Line 1, Column 1 Syntax error: value, object or "
                 "array expected.). Nothing was run or removed."},
    UnwrittenRun{"notJson", fileHolding("workflow.vtw", "{ not json"),
                 "workflow.vtw is not a workflow: it is not JSON (* Line 1, Column 3 Missing '}' or object member "
                 "name). Nothing was run or removed."},
    UnwrittenRun{"aList", fileHolding("workflow.vtw", "[]"),
                 "workflow.vtw is not a workflow: it is a list, not a workflow object. Nothing was run or removed."},
    UnwrittenRun{"aFolder",
                 [](RunFolder& run) {
                   fs::create_directories(run / "office");
                   return run / "office";
                 },
                 "office is a folder, not a workflow file. Nothing was run or removed."},
    // A workflow, but what run/ and reports/ hold is no run's: run/ has no run.log.
    UnwrittenRun{"aWorkflowBesideFilesNoRunWrote", [](RunFolder& run) { return run.workflowFile(); },
                 "run holds files no run wrote"},
    UnwrittenRun{"aWorkflowBesideReportsNoRunWrote",
                 [](RunFolder& run) {
                   // With run/ out of the way, the complaint can only be about reports/.
                   fs::remove_all(run / "run");
                   return run.workflowFile();
                 },
                 "reports holds files no run wrote"},
    UnwrittenRun{"runFolderIsALink",
                 [](RunFolder& run) {
                   // Replaces run/ by a link to a folder with a file in it. Clearing through the
                   // link would remove that file, which the listing would show.
                   fs::remove_all(run / "run");
                   fs::create_directories(run / "elsewhere");
                   writeText(run / "elsewhere" / "keep.txt", "keep");
                   fs::create_directory_symlink(run / "elsewhere", run / "run");
                   return run.workflowFile();
                 },
                 "is a link"},
    UnwrittenRun{"reportsFolderIsALink",
                 [](RunFolder& run) {
                   // The fixture's run/ with its unknown file is still there, yet the link has to
                   // be named among the errors.
                   fs::remove_all(run / "reports");
                   fs::create_directories(run / "elsewhere");
                   writeText(run / "elsewhere" / "keep.html", "keep");
                   fs::create_directory_symlink(run / "elsewhere", run / "reports");
                   return run.workflowFile();
                 },
                 "is a link"},
    UnwrittenRun{"anotherRunnerHoldsTheLock",
                 [](RunFolder& run) {
                   // The lock is held until another case takes it over, so it covers all four
                   // runs.
                   holdFolder(run);
                   return run.workflowFile();
                 },
                 "Another run is under way in"}),
  [](const ::testing::TestParamInfo<UnwrittenRun>& info) { return std::string(info.param.name); });

// Input that is no workflow beside an earlier run that succeeded: the run
// is refused before it touches the folder, and the earlier run's outputs,
// with a note of the user's among them, stay. A .vtw file that cannot be
// read is a failed run of that workflow, so the earlier result, which
// would still say it succeeded, goes and the refusal says so.
struct NoWorkflow
{
  const char* name;
  std::function<path(RunFolder&)> arrange;  // answers what -w names
  std::string expectedError;
  // True where the given file bears the .vtw extension but holds no readable workflow; in that
  // case the earlier out.vtw is the one thing to go.
  bool resultRemoved;
};

// The fixture's folder and engine, with one NoWorkflow as the parameter.
class WorkflowRunnerBesideAnEarlierRun : public WorkflowRunnerTest, public ::testing::WithParamInterface<NoWorkflow>
{};

// Starts with a real run, so the outputs at stake are genuine and the runner would be free to
// clear them for a proper workflow. The listing afterwards must be the one from before, less
// out.vtw where the case says so.
TEST_P(WorkflowRunnerBesideAnEarlierRun, changesNothingButAResultItNoLongerTells) {
  makeFullWorkflow();
  ASSERT_EQ(0, runWorkflow(m_run.workflowFile()).exitCode);
  ASSERT_EQ("Success", WorkflowJSON::load(m_run / "out.vtw")->completedStatus().value_or(""));
  // A file of the user's among the run's own, which must stay like the rest.
  writeText(m_run / "reports" / "notes.txt", "mine");
  const path given = GetParam().arrange(m_run);
  // Taken after arrange(), so the files the case itself puts there are expected too.
  std::vector<std::string> expected = listingOf(m_run.folder());
  if (GetParam().resultRemoved) {
    // A listed file is its path, ": " and its content. With the colon, the match is on out.vtw
    // alone and not on a longer name that begins the same way.
    const std::string result = (m_run / "out.vtw").string() + ": ";
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [&](const std::string& entry) { return entry.rfind(result, 0) == 0; }),
                   expected.end());
  }
  // Once the result is gone, a refusal has nothing left to remove.
  std::string outcome = GetParam().resultRemoved ? "Nothing was run; the earlier result " + (m_run / "out.vtw").string()
                                                     + " was removed, as it no longer tells how this workflow ran."
                                                 : "Nothing was run or removed.";
  for (const bool measuresOnly : {false, true}) {
    SCOPED_TRACE(measuresOnly ? "vantora run -m" : "vantora run");
    const RunResult result = runWorkflow(given, measuresOnly);
    EXPECT_EQ(1, result.exitCode);
    EXPECT_EQ("Failure", progressLines(result.out).back());
    const auto errors = errorRecords(result.out);
    // One record holds both the reason and what became of the earlier result; a second one would
    // fail.
    ASSERT_EQ(1u, errors.size()) << result.out;
    EXPECT_NE(errors[0].find(GetParam().expectedError), std::string::npos) << errors[0];
    // Checks that the record ends with `outcome`: one of 100 characters that ends with the 27 of
    // "Nothing was run or removed." has it at 73.
    EXPECT_EQ(errors[0].size() - outcome.size(), errors[0].rfind(outcome)) << errors[0];
    EXPECT_EQ(expected, listingOf(m_run.folder()));
    // The first run has taken the result away where it was to go, so the second has to say that
    // nothing was removed.
    outcome = "Nothing was run or removed.";
  }
}

namespace {

// The workflow's own file with its last brace taken away.
path withoutItsLastBrace(RunFolder& run) {
  // Removes the brace that closes the workflow object, so everything before it is still sound and
  // the fault is found at the end of the file. The line number in the expected message therefore
  // changes with the length of the saved workflow.
  std::string text = filetypes::readFile(run.workflowFile()).value_or("");
  text.erase(text.find_last_of('}'), 1);
  writeText(run.workflowFile(), text);
  return run.workflowFile();
}

}  // namespace

// The same content is judged by the name it bears: a list or a settings object called .vtw costs
// the earlier result, while package.json and notes.txt leave it alone. A lock held by another run
// leaves it alone too, as does giving out.vtw itself.
INSTANTIATE_TEST_SUITE_P(
  WorkflowRunner, WorkflowRunnerBesideAnEarlierRun,
  ::testing::Values(
    NoWorkflow{"aTextFile", fileHolding("notes.txt", "Ask about the chiller.\n"),
               "notes.txt is not a workflow: it is not JSON", false},
    NoWorkflow{"aWorkflowBrokenByHand", withoutItsLastBrace,
               "workflow.vtw is not a workflow: it is not JSON (* Line 16, Column 1 Missing ',' or '}' in object "
               "declaration).",
               true},
    NoWorkflow{"aListNamedAsAWorkflow", fileHolding("workflow.vtw", "[]"),
               "workflow.vtw is not a workflow: it is a list, not a workflow object.", true},
    NoWorkflow{"aSettingsFile", fileHolding("package.json", R"({"name": "office", "private": true})"),
               R"(package.json is not a workflow: it holds none of a workflow's keys ("root", "seed_file", )"
               R"("weather_file", "file_paths", "measure_paths", "steps", "completed_status", "completed_at").)",
               false},
    NoWorkflow{"aSettingsFileNamedAsAWorkflow", fileHolding("settings.vtw", R"({"units": "SI"})"),
               "settings.vtw is not a workflow: it holds none of a workflow's keys", true},
    NoWorkflow{"theFoldersOwnResult", [](RunFolder& run) { return run / "out.vtw"; },
               "out.vtw is what an earlier run in its folder wrote, and a run there replaces it: give -w the "
               "workflow that run came from.",
               false},
    NoWorkflow{"theFoldersOwnResultThroughALink",
               [](RunFolder& run) {
                 // A name other than out.vtw for the same file. It has to be recognised through
                 // the link, or the run would treat its own earlier result as the workflow to run.
                 fs::create_symlink(run / "out.vtw", run / "result.vtw");
                 return run / "result.vtw";
               },
               "result.vtw is what an earlier run in its folder wrote", false},
    NoWorkflow{"aFolder",
               [](RunFolder& run) {
                 fs::create_directories(run / "office");
                 return run / "office";
               },
               "office is a folder, not a workflow file.", false},
    NoWorkflow{"aWorkflowWhileAnotherRunHoldsTheFolder",
               [](RunFolder& run) {
                 // A sound workflow under another name, so the lock is the sole reason for the
                 // refusal, and the earlier result stays although a .vtw was given.
                 writeText(run / "second.vtw", filetypes::readFile(run.workflowFile()).value_or(""));
                 holdFolder(run);
                 return run / "second.vtw";
               },
               "Another run is under way in", false}),
  [](const ::testing::TestParamInfo<NoWorkflow>& info) { return std::string(info.param.name); });

// Each output is the run's to replace only where a run made it, each folder
// by a mark of its own: a reports/ made by hand beside a measures-only run,
// which makes none, is no run's, and neither is an out.vtw a run did not
// write. Each is named with what to do, and nothing is removed.
TEST_F(WorkflowRunnerTest, anOutputNoRunMadeIsNamedAndKept) {
  struct Case
  {
    const char* what;
    std::function<void(RunFolder&)> arrange;
    // What follows the folder's path and a slash in the error.
    std::string named;
  };
  const std::vector<Case> cases = {
    {"notes in a reports/ made by hand", [](RunFolder& run) { writeText(run / "reports" / "notes.txt", "mine"); },
     "reports holds files no run wrote"},
    {"a file named reports", [](RunFolder& run) { writeText(run / "reports", "mine"); },
     "reports is a file, not a folder a run made"},
    {"an out.vtw of the user's", [](RunFolder& run) { writeText(run / "out.vtw", "{}"); },
     "out.vtw is no result of a run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder run;
    run.writeSeed();
    run.addStep("rename_building");
    // A measures-only run makes run/ and out.vtw its own but leaves no reports/, so anything found
    // there later is not a run's. It also shows that the workflow is sound before the case adds
    // its file.
    ASSERT_EQ(0, runWorkflow(run.workflowFile(), true).exitCode);
    ASSERT_FALSE(fs::exists(run / "reports"));
    c.arrange(run);
    const std::vector<std::string> before = listingOf(run.folder());
    // A run with -m would write no reports/ and must refuse all the same, as it clears an earlier
    // run's reports too.
    for (const bool measuresOnly : {false, true}) {
      const RunResult result = runWorkflow(run.workflowFile(), measuresOnly);
      EXPECT_EQ(1, result.exitCode);
      const auto errors = errorRecords(result.out);
      EXPECT_TRUE(anyContains(errors, "Refusing to run: " + run.folder().string() + "/" + c.named)) << result.out;
      EXPECT_TRUE(anyContains(errors, "move these elsewhere and run again. Nothing was run or removed."))
        << result.out;
      // The refusal covers the whole folder: run/, which is the runner's to clear, stays as well.
      EXPECT_EQ(before, listingOf(run.folder()));
    }
  }
}

namespace {

// A workflow the runner cannot read, made from the readable one's JSON.
struct UnreadableWorkflow
{
  const char* name;
  // Given the readable workflow's JSON and returns the text to write in its place. The value is a
  // copy, which the function may change freely.
  std::function<std::string(Json::Value)> unreadable;
  // What the error says after "cannot be read: ".
  std::string why;
};

// Turns the changed JSON back into the text of a workflow file.
std::string written(const Json::Value& workflow) {
  return Json::writeString(Json::StreamWriterBuilder(), workflow);
}

// The workflow's step at `index` with `key` set to `value`, or removed for a missing value.
std::function<std::string(Json::Value)> withStepKey(Json::ArrayIndex index, const char* key,
                                                    std::optional<Json::Value> value) {
  // `index` counts from 0, while the messages count steps from 1.
  return [=](Json::Value workflow) {
    Json::Value& step = workflow["steps"][index];
    // A JSON null is still a value and would be set; only an empty optional removes the key.
    if (value) {
      step[key] = *value;
    } else {
      step.removeMember(key);
    }
    return written(workflow);
  };
}

// The fixture's folder and engine, with one UnreadableWorkflow as the parameter.
class WorkflowRunnerUnreadable : public WorkflowRunnerTest, public ::testing::WithParamInterface<UnreadableWorkflow>
{};

}  // namespace

// An earlier run's outputs are removed however a workflow (a JSON object)
// fails to be read, so that none is taken for this run's; the log and
// run/run.log name what made it unreadable.
TEST_P(WorkflowRunnerUnreadable, leavesNoEarlierOutputsAndNamesTheFault) {
  // Unlike text that is no JSON object, such a file counts as a workflow, so the run begins: the
  // old outputs are cleared and a new log is written before the reading fails.
  makeFullWorkflow();
  for (const bool measuresOnly : {false, true}) {
    SCOPED_TRACE(measuresOnly ? "vantora run -m" : "vantora run");
    // Writes the readable workflow again, as the pass before left the spoilt one in its place.
    m_run.save();
    // A real run in the same mode leaves the outputs that have to disappear, and shows that the
    // workflow is sound before it is spoilt.
    ASSERT_EQ(0, runWorkflow(m_run.workflowFile(), measuresOnly).exitCode);
    ASSERT_EQ("Success", WorkflowJSON::load(m_run / "out.vtw")->completedStatus().value_or(""));
    ASSERT_TRUE(fs::exists(m_run / "run" / "in.vtm"));
    // Made from the file just run, so the one change is all that sets the two apart.
    writeText(m_run.workflowFile(),
              GetParam().unreadable(test::parseJson(filetypes::readFile(m_run.workflowFile()).value_or(""))));

    const RunResult result = runWorkflow(m_run.workflowFile(), measuresOnly);
    EXPECT_EQ(1, result.exitCode) << result.out;
    EXPECT_EQ("Failure", progressLines(result.out).back());
    // The full stop at the end makes sure that nothing follows the expected reason.
    const std::string error = " cannot be read: " + GetParam().why + ".";
    EXPECT_TRUE(anyContains(errorRecords(result.out), error)) << result.out;
    // The earlier result goes and no new one takes its place.
    EXPECT_FALSE(fs::exists(m_run / "out.vtw"));
    EXPECT_FALSE(fs::exists(m_run / "run" / "in.vtm"));
    EXPECT_FALSE(fs::exists(m_run / "run" / "in.idf"));
    // -m makes no reports/ of its own.
    if (measuresOnly) {
      EXPECT_FALSE(fs::exists(m_run / "reports"));
    } else {
      // Nothing but the mark of the run that made it.
      EXPECT_EQ(1, std::distance(fs::directory_iterator(m_run / "reports"), fs::directory_iterator()));
      EXPECT_TRUE(fs::is_regular_file(m_run / "reports" / RunOutputs::markerName));
    }
    const std::string log = filetypes::readFile(m_run / "run" / "run.log").value_or("");
    EXPECT_NE(log.find(error), std::string::npos) << log;
    // The earlier run applied a measure and logged it, so finding "Applied" would mean that its
    // log was kept or added to.
    EXPECT_EQ(log.find("Applied"), std::string::npos) << log;
  }
}

// Step 1 is rename_building and step 2 vantora_results. A message gives the step's number and its
// measure folder, or says that it names none when that very key is missing or is not text.
INSTANTIATE_TEST_SUITE_P(
  WorkflowRunner, WorkflowRunnerUnreadable,
  ::testing::Values(
    UnreadableWorkflow{"stepsNotAList",
                       [](Json::Value workflow) {
                         // Text in place of the list, so the fault is the workflow's and the
                         // message names no step.
                         workflow["steps"] = "none";
                         return written(workflow);
                       },
                       "\"steps\" is text, not a list"},
    UnreadableWorkflow{"seedFileANumber",
                       [](Json::Value workflow) {
                         workflow["seed_file"] = 3;
                         return written(workflow);
                       },
                       "\"seed_file\" is a number, not text"},
    UnreadableWorkflow{"measureDirForMeasureDirName",
                       [](Json::Value workflow) {
                         // Moves the folder's name to a key the runner does not read, so the
                         // message must be about the key that is now missing.
                         Json::Value& step = workflow["steps"][1];
                         step["measure_dir"] = step["measure_dir_name"];
                         step.removeMember("measure_dir_name");
                         return written(workflow);
                       },
                       "in step 2 (which names no measure folder), \"measure_dir_name\" is missing"},
    UnreadableWorkflow{"measureDirNameANumber", withStepKey(0, "measure_dir_name", Json::Value(7)),
                       "in step 1 (which names no measure folder), \"measure_dir_name\" is a number, not text"},
    UnreadableWorkflow{"aNullArgument",
                       [](Json::Value workflow) {
                         // A Json::Value made without an argument is null.
                         workflow["steps"][0]["arguments"]["building_name"] = Json::Value();
                         return written(workflow);
                       },
                       "in step 1 (measure folder 'rename_building'), the argument \"building_name\" is null, not "
                       "true, false, a number or text"},
    UnreadableWorkflow{"argumentsAList", withStepKey(0, "arguments", Json::Value(Json::arrayValue)),
                       "in step 1 (measure folder 'rename_building'), \"arguments\" is a list, not an object"},
    UnreadableWorkflow{"nameFalse", withStepKey(1, "name", Json::Value(false)),
                       "in step 2 (measure folder 'vantora_results'), \"name\" is false, not text"},
    UnreadableWorkflow{"unknownMeasureType", withStepKey(1, "measure_type", Json::Value("GeometryMeasure")),
                       "in step 2 (measure folder 'vantora_results'), \"measure_type\" is 'GeometryMeasure', which is "
                       "no measure type"},
    UnreadableWorkflow{"aStepResultOfNoKind",
                       [](Json::Value workflow) {
                         // Sets the key inside the step's "result", made here if there is none.
                         // The message names both levels, as "step_result" is no key of the step
                         // itself.
                         workflow["steps"][1]["result"]["step_result"] = "Maybe";
                         return written(workflow);
                       },
                       "in step 2 (measure folder 'vantora_results'), in its \"result\", \"step_result\" is 'Maybe', "
                       "which is no step result"},
    UnreadableWorkflow{"aStepNoObject",
                       [](Json::Value workflow) {
                         // Appended behind the two good steps, hence "step 3". Being text, it has
                         // no keys from which a measure folder could be named.
                         workflow["steps"].append("rename_building");
                         return written(workflow);
                       },
                       "in step 3 (which names no measure folder), the step is text, not an object"}),
  [](const ::testing::TestParamInfo<UnreadableWorkflow>& info) { return std::string(info.param.name); });
