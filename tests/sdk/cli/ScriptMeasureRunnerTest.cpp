// Measure scripts run in a child interpreter, through the workflow runner,
// with stand-in hosts in place of the real ones: what the child is given,
// how its answer becomes the step's result, and that a child that fails,
// crashes or hangs fails only its step.

#include "FixtureMeasures.hpp"
#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "ScriptMeasureRunner.hpp"
#include "WorkflowRunner.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// What one workflow run gave back. The exit code starts at -1, which is neither the 0 nor the 1
// the tests expect, so a result left unfilled cannot pass for a real one.
struct RunResult
{
  int exitCode = -1;
  std::string out;
};

class ScriptMeasureRunnerTest : public ::testing::Test
{
 protected:
  ScriptMeasureRunnerTest()
    : m_engine("ENERGYPLUS_EXE_PATH", std::string(standInEngine)), m_mode("VANTORA_TEST_SIMULATOR_MODE", std::nullopt) {
    // The success mode swaps the words "Seed Building" for "Scripted Building" in the model's
    // text, so the checks for the new name depend on the seed's building bearing the old one.
    m_run.writeSeed();
  }

  // A stand-in measure in the workflow's measures folder, with a step on it.
  MeasureStep addScriptStep(const std::string& name, const std::string& mode,
                            const MeasureType& type = MeasureType::ModelMeasure,
                            const MeasureLanguage& language = MeasureLanguage::Python) {
    // The step refers to the measure by its folder name, so `name` serves for both. Steps run in
    // the order they are added here. A caller that sets arguments on the returned step has to set
    // the workflow's steps and save again, as the run reads the workflow from its file.
    writeScriptMeasure(m_run / "measures" / name, mode, type, language);
    MeasureStep step(name);
    auto steps = m_run.workflow().workflowSteps();
    steps.push_back(step);
    m_run.workflow().setWorkflowSteps(steps);
    m_run.save();
    return step;
  }

  RunResult run(bool measuresOnly = true, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    // Shared by the tests that run in this process and built at the first call. The script runner
    // below is made anew each time because its settings depend on this test's host folder and
    // timeout.
    static const cli::BuiltInMeasures builtIns = fixtureMeasures();
    const cli::ScriptMeasureRunner scripts(m_host.settings(timeout));
    cli::RunOptions options;
    options.workflowFile = m_run.workflowFile();
    options.measuresOnly = measuresOnly;
    std::ostringstream out;
    RunResult result;
    result.exitCode = cli::WorkflowRunner(builtIns, scripts).run(options, out);
    result.out = out.str();
    return result;
  }

  // Reads the file afresh at each call, so it has to come after run(). It throws because
  // GoogleTest's fatal assertions work only in functions that return void; the exception still
  // fails the test.
  WorkflowJSON outWorkflow() {
    auto out = WorkflowJSON::load(m_run / "out.vtw");
    if (!out) {
      throw std::runtime_error("no out.vtw");
    }
    return *out;
  }

  // A file that cannot be loaded gives "(none)", so a comparison fails with a readable value and
  // the test goes on to its other checks.
  std::string buildingNameIn(const path& file) {
    vtversion::VersionTranslator translator;
    const auto model = translator.loadModel(file);
    return model ? model->getUniqueModelObject<model::Building>().nameString() : std::string("(none)");
  }

  ScopedVariable m_engine;
  ScopedVariable m_mode;
  StandInHost m_host;
  RunFolder m_run;
};

}  // namespace

// Follows one step all the way: arguments into the request, the model out to the child and back,
// and the child's answer into the step's result in out.vtw.
TEST_F(ScriptMeasureRunnerTest, aModelMeasureChangesTheModelAndReportsIntoItsStep) {
  MeasureStep step = addScriptStep("change_model", "success");
  // One argument of each kind, a truth value, a fraction, a whole number and a text, so that the
  // request can be checked for keeping their JSON types apart.
  step.setArgument("flag", true);
  step.setArgument("ratio", 0.4);
  step.setArgument("count", 3);
  // By C++ overload rules a bare literal converts to bool sooner than to std::string, so the type
  // is spelled out.
  step.setArgument("side", std::string("South"));
  // Replaces the step saved by addScriptStep, which had no arguments yet. Without this save the
  // runner would read the old one from the file.
  m_run.workflow().setWorkflowSteps({step});
  m_run.save();

  const RunResult result = run();
  ASSERT_EQ(0, result.exitCode) << result.out;
  EXPECT_EQ("Scripted Building", buildingNameIn(m_run / "run" / "in.vtm"));

  const auto steps = outWorkflow().workflowSteps();
  // Fatal, as the lines below index into the list; the same goes for the tests on the result and
  // on the number of values.
  ASSERT_EQ(1u, steps.size());
  const auto stepResult = steps[0].result();
  ASSERT_TRUE(stepResult);
  EXPECT_EQ(StepResult::Success, stepResult->stepResult()->value());
  EXPECT_EQ(std::vector<std::string>{"Changed the model."}, stepResult->stepInfo());
  EXPECT_EQ(std::vector<std::string>{"A warning."}, stepResult->stepWarnings());
  EXPECT_EQ("Before", stepResult->initialCondition().value_or(""));
  EXPECT_EQ("After", stepResult->finalCondition().value_or(""));
  ASSERT_EQ(2u, stepResult->stepValues().size());
  EXPECT_EQ(3, stepResult->stepValues()[0]["value"].asInt());
  EXPECT_EQ("m2", stepResult->stepValues()[1]["units"].asString());

  // What the child wrote lands in the run's log.
  const std::string log = filetypes::readFile(m_run / "run" / "run.log").value_or("");
  EXPECT_NE(log.find("stand-in host: success"), std::string::npos) << log;
  EXPECT_NE(log.find("stand-in host on stderr"), std::string::npos) << log;

  // The request: the contract's members, the step's arguments with their JSON types.
  const auto calls = m_host.calls();
  // One child for the whole step: the run does not start another to ask for the measure's
  // arguments first.
  ASSERT_EQ(1u, calls.size());
  const Json::Value& request = calls[0]["request"];
  EXPECT_EQ("run", request["action"].asString());
  EXPECT_EQ("Python", request["language"].asString());
  EXPECT_EQ("StandInMeasure", request["class_name"].asString());
  EXPECT_EQ("ModelMeasure", request["measure_type"].asString());
  EXPECT_EQ(toString(completeAndNormalize(m_run / "measures" / "change_model" / "measure.py")),
            request["script"].asString());
  EXPECT_TRUE(request["arguments"]["flag"].isBool());
  EXPECT_DOUBLE_EQ(0.4, request["arguments"]["ratio"].asDouble());
  EXPECT_TRUE(request["arguments"]["count"].isInt());
  EXPECT_EQ("South", request["arguments"]["side"].asString());
  EXPECT_TRUE(request["model_path"].isString());
  EXPECT_TRUE(request["output_model_path"].isString());
  EXPECT_FALSE(request.isMember("workspace_path"));
  // python3 <bindings>/measure_host.py <request.json>, the bindings on PYTHONPATH.
  EXPECT_EQ(2u, calls[0]["argv"].size());
  // Python's sys.argv leaves out the interpreter, which is why the script comes first and the
  // request file makes two.
  EXPECT_EQ(toString(m_host.dir() / "measure_host.py"), calls[0]["argv"][0].asString());
  EXPECT_EQ(toString(m_host.dir()), calls[0]["pythonpath"].asString());
  // Its scratch files are gone afterwards.
  EXPECT_FALSE(fs::exists(toPath(request["model_path"].asString())));
}

TEST_F(ScriptMeasureRunnerTest, aRubyMeasureRunsUnderRubyWithTheBindingsOnItsLoadPath) {
  if (m_host.settings().ruby.empty()) {
    GTEST_SKIP() << "no ruby on PATH";
  }
  addScriptStep("ruby_measure", "success", MeasureType::ModelMeasure, MeasureLanguage::Ruby);
  const RunResult result = run();
  ASSERT_EQ(0, result.exitCode) << result.out;
  EXPECT_EQ("Scripted Building", buildingNameIn(m_run / "run" / "in.vtm"));
  const auto calls = m_host.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ("Ruby", calls[0]["request"]["language"].asString());
  EXPECT_TRUE(calls[0]["load_path_has_bindings"].asBool());
  EXPECT_EQ(std::vector<std::string>{"Ruby ran."}, outWorkflow().workflowSteps()[0].result()->stepInfo());
}

TEST_F(ScriptMeasureRunnerTest, aNotApplicableMeasureIsSkippedAndTheRunGoesOn) {
  addScriptStep("nothing_to_do", "na");
  addScriptStep("change_model", "success");
  const RunResult result = run();
  ASSERT_EQ(0, result.exitCode) << result.out;
  const auto steps = outWorkflow().workflowSteps();
  EXPECT_EQ(StepResult::NA, steps[0].result()->stepResult()->value());
  EXPECT_EQ(std::vector<std::string>{"Nothing to change."}, steps[0].result()->stepInfo());
  EXPECT_EQ(StepResult::Success, steps[1].result()->stepResult()->value());
  // The second step can make this change only if it was given a model that still says "Seed
  // Building", so the skipped step must have handed the model on intact.
  EXPECT_EQ("Scripted Building", buildingNameIn(m_run / "run" / "in.vtm"));
}

// A child that does not answer as agreed fails its step, with the reason, and
// leaves the run's model as it was.
struct FailingChild
{
  // Becomes the last part of the test's name, where GoogleTest allows letters, digits and
  // underscores.
  const char* name;
  std::string mode;
  // Looked for anywhere in the step's first error, so the wording around it may vary.
  std::string expectedError;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ScriptMeasureFailure : public ScriptMeasureRunnerTest, public ::testing::WithParamInterface<FailingChild>
{};

// The measure that would succeed stands second on purpose: a run that carried on after the failure
// would give it a result, and the test looks for none.
TEST_P(ScriptMeasureFailure, failsOnlyItsStepWithTheReason) {
  addScriptStep("broken", GetParam().mode);
  addScriptStep("change_model", "success");
  const RunResult result = run();
  EXPECT_EQ(1, result.exitCode);
  EXPECT_EQ("Failure", progressLines(result.out).back());
  // A failed run saves no model for the engine, not even the one it had before the failing step.
  EXPECT_FALSE(fs::exists(m_run / "run" / "in.vtm"));

  const WorkflowJSON out = outWorkflow();
  EXPECT_EQ("Fail", out.completedStatus().value_or(""));
  const auto failed = out.workflowSteps().at(0).result();
  ASSERT_TRUE(failed);
  EXPECT_EQ(StepResult::Fail, failed->stepResult()->value());
  ASSERT_FALSE(failed->stepErrors().empty());
  EXPECT_NE(failed->stepErrors().front().find(GetParam().expectedError), std::string::npos)
    << failed->stepErrors().front();
  EXPECT_FALSE(out.workflowSteps().at(1).result()) << "the step after a failed one does not run";
}

INSTANTIATE_TEST_SUITE_P(
  Children, ScriptMeasureFailure,
  ::testing::Values(FailingChild{"registersAnError", "fail", "The measure cannot work on this model."},
                    FailingChild{"raises", "raise", "NameError: undefined local variable or method `foo'"},
                    FailingChild{"killsItself", "kill", "was ended by signal 9"},
                    FailingChild{"writesNoAnswer", "no-answer", "ended without an answer: stand-in host on stderr"},
                    FailingChild{"writesBadJson", "bad-json", "gave an answer that is not a JSON object"},
                    FailingChild{"exitsWithAnError", "exit", "failed with exit code 3: Traceback: the host broke"},
                    FailingChild{"savesAnUnreadableModel", "bad-model", "changed model cannot be loaded"}),
  [](const ::testing::TestParamInfo<FailingChild>& info) { return std::string(info.param.name); });

// Calls the script runner directly, without the workflow runner, so that the model in memory can
// be compared before and after.
TEST_F(ScriptMeasureRunnerTest, aFailedStepLeavesTheModelItWasGivenUnchanged) {
  const QMXMeasure measure = writeScriptMeasure(m_run / "measures" / "bad_model", "bad-model");
  model::Model model;
  model.getUniqueModelObject<model::Building>().setName("Seed Building");
  const MeasureStep step("bad_model");
  WorkflowStepResult result;
  cli::MeasureContext context(measure, step, result);
  context.model = &model;
  const cli::ScriptMeasureRunner scripts(m_host.settings());
  // The child itself reports success here. The false comes from its model file failing to load, so
  // the runner must not touch the caller's model until the new one has been read.
  EXPECT_FALSE(scripts.run(context));
  EXPECT_EQ("Seed Building", model.getUniqueModelObject<model::Building>().nameString());
}

// Handles the caller holds stay good when the measure changed nothing: it
// gave back the same bytes, or said so and gave back no file at all.
TEST_F(ScriptMeasureRunnerTest, aMeasureThatLeavesTheModelAsItWasKeepsTheModelItWasGiven) {
  for (const std::string mode : {"unchanged", "untouched"}) {
    SCOPED_TRACE(mode);
    const QMXMeasure measure = writeScriptMeasure(m_run / "measures" / mode, mode);
    model::Model model;
    model::Building building = model.getUniqueModelObject<model::Building>();
    building.setName("Seed Building");
    // Kept to be compared after the run. A model read back from a file could have the same content
    // and name yet another implementation behind it, and `building` would then belong to a model
    // no longer in use.
    const auto store = model.getImpl();
    const MeasureStep step(mode);
    WorkflowStepResult result;
    cli::MeasureContext context(measure, step, result);
    context.model = &model;
    {
      // Has a block of its own so that the runner is destroyed before onChange() is checked at the
      // end; while it lives it may still be listening.
      const cli::ScriptMeasureRunner scripts(m_host.settings());
      ASSERT_TRUE(scripts.run(context));
    }
    EXPECT_TRUE(result.stepErrors().empty());
    EXPECT_EQ(store, model.getImpl());
    EXPECT_TRUE(model == building.model());
    EXPECT_EQ("Seed Building", building.nameString());
    // The runner watched the model only while it lived.
    EXPECT_TRUE(model.onChange().isEmpty());
  }
}

TEST_F(ScriptMeasureRunnerTest, aChildThatNeverAnswersIsStoppedWithWhatItStarted) {
  const path pids = m_run.scratch() / "pids";
  // The program the child starts is known by its unusual argument.
  const std::string sleepSeconds = "600." + std::to_string(::getpid());
  // With a process id of 4242 the sleeper is started as "sleep 600.4242", so one belonging to
  // another test process is not mistaken for it.
  addScriptStep("hangs", "hang " + pids.string() + " " + sleepSeconds);
  // Three seconds against sleeps of ten minutes: the child cannot finish by itself, and the limit
  // reappears in the expected message.
  const RunResult result = run(true, std::chrono::seconds(3));
  EXPECT_EQ(1, result.exitCode);
  const auto failed = outWorkflow().workflowSteps().at(0).result();
  ASSERT_TRUE(failed);
  ASSERT_FALSE(failed->stepErrors().empty());
  EXPECT_EQ("The measure's Python process did not finish within 3 s and was stopped.", failed->stepErrors().front());

  // Neither the child nor the program it started is left.
  EXPECT_FALSE(anyProcessRuns(sleepSeconds));
  std::ifstream in(pids.string());
  long child = 0;
  long grandchild = 0;
  // A child stopped before it got as far as writing leaves no file. The ids are then unknown, and
  // the search by command line above is the check that remains.
  if (in >> child >> grandchild) {
    EXPECT_TRUE(processGoneWithin(child, std::chrono::seconds(10)));
    EXPECT_TRUE(processGoneWithin(grandchild, std::chrono::seconds(10)));
  }
}

// One run with a built-in measure, an EnergyPlus measure and a reporting measure, to show that
// each script kind gets the paths that suit it.
TEST_F(ScriptMeasureRunnerTest, energyPlusAndReportingMeasuresWorkOnTheEngineInputAndTheRunFolder) {
  m_run.addStep("rename_building");  // a built-in measure beside the scripts
  addScriptStep("add_output", "success", MeasureType::EnergyPlusMeasure);
  addScriptStep("stand_in_report", "success", MeasureType::ReportingMeasure);
  // The run has to go past the measures, as it is the engine input and the reports folder that are
  // looked at.
  const RunResult result = run(false);
  ASSERT_EQ(0, result.exitCode) << result.out;

  const std::string idf = filetypes::readFile(m_run / "run" / "in.idf").value_or("");
  EXPECT_NE(idf.find("Stand-in Variable"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(m_run / "reports" / "stand_in_report.html"));

  const auto calls = m_host.calls();
  // Two calls for three steps, because the built-in measure starts no child. The indexes below
  // rely on the steps' order.
  ASSERT_EQ(2u, calls.size());
  const Json::Value& energyPlus = calls[0]["request"];
  EXPECT_EQ("EnergyPlusMeasure", energyPlus["measure_type"].asString());
  EXPECT_TRUE(energyPlus["workspace_path"].isString());
  EXPECT_FALSE(energyPlus.isMember("model_path"));
  const Json::Value& reporting = calls[1]["request"];
  EXPECT_EQ(toString(m_run / "run"), reporting["run_dir"].asString());
  EXPECT_EQ(toString(m_run / "run" / "eplusout.sql"), reporting["sql_path"].asString());
  EXPECT_FALSE(reporting.isMember("output_model_path"));
}

// An EnergyPlus measure that gives its input back as a release the reader
// cannot bring to ours fails its step with the reason: the run goes on with
// no input read a field off.
TEST_F(ScriptMeasureRunnerTest, anEnergyPlusMeasureGivingBackAnInputOfAnUnknownReleaseFailsItsStep) {
  addScriptStep("old_input", "old-input", MeasureType::EnergyPlusMeasure);
  // An EnergyPlus measure works on the engine input, so the run must not stop after the model
  // measures.
  const RunResult result = run(false);
  EXPECT_NE(0, result.exitCode) << result.out;
  EXPECT_FALSE(fs::exists(m_run / "run" / "in.idf"));
  const auto steps = outWorkflow().workflowSteps();
  ASSERT_EQ(1u, steps.size());
  const auto stepResult = steps[0].result();
  ASSERT_TRUE(stepResult);
  EXPECT_EQ(StepResult::Fail, stepResult->stepResult()->value());
  ASSERT_EQ(1u, stepResult->stepErrors().size());
  // rfind with position 0 can match only at the very start, so the result is 0 when the error
  // begins with this text and npos otherwise. The rest of the message is left open.
  EXPECT_EQ(0u, stepResult->stepErrors()[0].rfind("The measure's changed EnergyPlus input cannot be loaded: The file "
                                                  "is written for release 8.4",
                                                  0))
    << stepResult->stepErrors()[0];
}

// Without what a script needs, the run is refused before anything runs.
struct MissingPiece
{
  const char* name;
  // Takes one piece out of otherwise working settings, so the refusal can have no other cause.
  std::function<void(cli::MeasureHostSettings&)> remove;
  // The beginning of the step's one error. The last case stops right before the folder, whose path
  // differs from run to run.
  std::string expectedError;
};

class ScriptMeasureRefusal : public ScriptMeasureRunnerTest, public ::testing::WithParamInterface<MissingPiece>
{};

// Builds its runner itself instead of calling run(), which would use the host's intact settings.
TEST_P(ScriptMeasureRefusal, refusesTheRunWithTheReason) {
  addScriptStep("change_model", "success");
  cli::MeasureHostSettings settings = m_host.settings();
  // Has to happen before the runner is made below, since that is where the settings are handed
  // over.
  GetParam().remove(settings);
  const cli::BuiltInMeasures builtIns = cli::BuiltInMeasures::standard();
  const cli::ScriptMeasureRunner scripts(settings);
  cli::RunOptions options;
  options.workflowFile = m_run.workflowFile();
  options.measuresOnly = true;
  std::ostringstream out;
  EXPECT_EQ(1, cli::WorkflowRunner(builtIns, scripts).run(options, out));
  // No step was announced and, by the next check, no child left a request: the missing piece was
  // noticed before the first step. The calls are read from the host's own folder, so this holds
  // for the changed bindings folder too.
  EXPECT_EQ(out.str().find("Applying"), std::string::npos);
  EXPECT_TRUE(m_host.calls().empty());
  // A refused run still writes out.vtw, with the reason on the step that cannot run.
  const auto refused = outWorkflow().workflowSteps().at(0).result();
  ASSERT_TRUE(refused);
  ASSERT_EQ(1u, refused->stepErrors().size());
  EXPECT_EQ(0u, refused->stepErrors()[0].find(GetParam().expectedError)) << refused->stepErrors()[0];
}

// The interpreter, the folder setting and the host script inside the folder are removed in turn,
// each with its own message. "nowhere" gives a folder that is set but holds no measure_host.py,
// unlike the empty path before it.
INSTANTIATE_TEST_SUITE_P(
  Pieces, ScriptMeasureRefusal,
  ::testing::Values(
    MissingPiece{"noInterpreter", [](cli::MeasureHostSettings& s) { s.python.clear(); },
                 "Measure 'change_model' cannot run: no Python interpreter (python3) was found on PATH."},
    MissingPiece{"noBindingsFolder", [](cli::MeasureHostSettings& s) { s.bindingsDir.clear(); },
                 "Measure 'change_model' cannot run: the Python measure bindings are not installed (no bindings "
                 "folder is set)."},
    MissingPiece{"noHostScript", [](cli::MeasureHostSettings& s) { s.bindingsDir = s.bindingsDir / "nowhere"; },
                 "Measure 'change_model' cannot run: the Python measure bindings are not installed (no "
                 "measure_host.py in "}),
  [](const ::testing::TestParamInfo<MissingPiece>& info) { return std::string(info.param.name); });
