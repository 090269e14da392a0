// Measure scripts of both languages through the workflow runner with this
// build's own bindings and host scripts: the model measure changes the model
// the run goes on with. A language whose bindings are not built is skipped.

#include "FixtureMeasures.hpp"
#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "ScriptMeasureRunner.hpp"
#include "WorkflowRunner.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

class RealMeasureScripts : public ::testing::TestWithParam<MeasureLanguage>
{
 protected:
  // Set in the constructor, so the variable is in place before a test body starts a run. The test
  // that leaves measuresOnly off depends on it.
  RealMeasureScripts() : m_engine("ENERGYPLUS_EXE_PATH", std::string(standInEngine)) {}

  bool python() const { return GetParam() == MeasureLanguage::Python; }

  // Why this language cannot run here, if it cannot.
  std::optional<std::string> missing() const { return missingBindings(GetParam()); }

  // A seed with two lights definitions, and a step on the test's lighting measure.
  void prepare(double power) {
    // Two definitions let a test tell a change to both from a change to one, and give the sums
    // more than one term. A failed ASSERT in here ends prepare, not the test that called it.
    model::Model model;
    model::LightsDefinition(model).setName("Office Lights");
    model::LightsDefinition(model).setName("Corridor Lights");
    ASSERT_TRUE(saveVtmFile(model, m_run / "seed.vtm"));
    m_run.workflow().setSeedFile(toPath("seed.vtm"));

    installTestMeasure(m_run / "measures" / "set_lighting_power", "set_lighting_power", "SetLightingPower", GetParam());

    // The step finds its measure by the folder name under measures, so this text and the folder
    // installed above have to agree.
    MeasureStep step("set_lighting_power");
    step.setArgument("lighting_power", power);
    m_run.workflow().setWorkflowSteps({step});
    // The runner is given the path of the workflow file, so whatever is changed in memory after
    // this has to be saved again before run.
    m_run.save();
  }

  // Returns the runner's exit code, 0 for success, and hands its printed text back through out,
  // which the tests show when an expectation fails.
  int run(std::string& out) {
    // Built at the first call and shared by later runs in the same process.
    static const cli::BuiltInMeasures builtIns = fixtureMeasures();
    const cli::ScriptMeasureRunner scripts;
    cli::RunOptions options;
    options.workflowFile = m_run.workflowFile();
    // Stops short of the simulation, as these tests look at what the measures did to the model and
    // the workflow.
    options.measuresOnly = true;
    std::ostringstream stream;
    const int code = cli::WorkflowRunner(builtIns, scripts).run(options, stream);
    out = stream.str();
    return code;
  }

  // Reads the result back from the out.vtw the run wrote, not from the workflow in memory. It fits
  // workflows of a single step; value() throws if that step carries no result.
  WorkflowStepResult stepResult() {
    const auto out = WorkflowJSON::load(m_run / "out.vtw");
    EXPECT_TRUE(out);
    const auto steps = out->workflowSteps();
    EXPECT_EQ(1u, steps.size());
    return steps.at(0).result().value();
  }

  ScopedVariable m_engine;
  RunFolder m_run;
};

}  // namespace

TEST_P(RealMeasureScripts, aModelMeasureSetsTheLightingPowerOfTheModelTheRunGoesOnWith) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  // 12.5 has an exact binary form, so it comes back from the text of the model file unchanged.
  prepare(12.5);
  std::string out;
  ASSERT_EQ(0, run(out)) << out;

  vtversion::VersionTranslator translator;
  // in.vtm in the run folder is the model after the measures. The seed is a separate file and
  // would not show the change.
  const auto changed = translator.loadModel(m_run / "run" / "in.vtm");
  ASSERT_TRUE(changed);
  const auto definitions = changed->getConcreteModelObjects<model::LightsDefinition>();
  // Guards the loop, which would pass without checking anything if the model had no definitions.
  ASSERT_EQ(2u, definitions.size());
  for (const auto& definition : definitions) {
    // A definition without a power counts as -1.0 and so fails with its name in the message
    // instead of throwing.
    EXPECT_DOUBLE_EQ(12.5, definition.lightingLevel().value_or(-1.0)) << definition.nameString();
  }
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Success, result.stepResult()->value());
  EXPECT_EQ("2 lights definitions.", result.initialCondition().value_or(""));
}

// A step saved before its measure lost an argument still runs; the value it
// gives is named as ignored.
TEST_P(RealMeasureScripts, anArgumentTheMeasureDoesNotDeclareIsAWarningOfAStepThatSucceeds) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  prepare(12.5);
  // The name lacks an "e", so it matches no declared argument, while lighting_power keeps the 12.5
  // from prepare. The second save brings the addition into the file the runner reads.
  m_run.workflow().workflowSteps().at(0).optionalCast<MeasureStep>()->setArgument("lighting_powr", 3.0);
  m_run.save();
  std::string out;
  ASSERT_EQ(0, run(out)) << out;
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Success, result.stepResult()->value());
  const std::string warning = "The measure has no argument named 'lighting_powr'; its value was ignored.";
  // Compares the whole list, so a second warning would fail the test as well. The line after it
  // looks for the same text in the printed output.
  EXPECT_EQ(result.stepWarnings(), std::vector<std::string>{warning});
  EXPECT_NE(out.find(warning), std::string::npos) << out;
}

TEST_P(RealMeasureScripts, anErrorTheMeasureRegistersFailsTheRunAndLeavesTheModelAlone) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  // A negative power is a value the measure itself refuses, so the failure comes from an error it
  // registers rather than from a crash or a missing argument.
  prepare(-1.0);
  std::string out;
  EXPECT_NE(0, run(out)) << out;

  // A failed run writes out.vtw too, and the step's errors are read from there.
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Fail, result.stepResult()->value());
  // Has to be an ASSERT, because front() on an empty list is undefined.
  ASSERT_FALSE(result.stepErrors().empty());
  EXPECT_NE(result.stepErrors().front().find("is negative"), std::string::npos) << result.stepErrors().front();
}

// A measure of each type made the way the new-measure dialog makes one runs
// unchanged: its skeleton is a measure the hosts accept as it is.
TEST_P(RealMeasureScripts, newMeasuresOfEveryTypeRunUnchanged) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  model::Model model;
  model::LightsDefinition(model).setName("Office Lights");
  // Something for the engine to run without a weather file.
  model::DesignDay(model).setName("Summer Design Day");
  ASSERT_TRUE(saveVtmFile(model, m_run / "seed.vtm"));
  m_run.workflow().setSeedFile(toPath("seed.vtm"));

  struct NewMeasure
  {
    const char* className;
    MeasureType type;
  };
  // The order of this list is also the order of the workflow steps: model, then EnergyPlus, then
  // reporting.
  const std::vector<NewMeasure> measures = {{"NewModelMeasure", MeasureType::ModelMeasure},
                                            {"NewEnergyPlusMeasure", MeasureType::EnergyPlusMeasure},
                                            {"NewReportingMeasure", MeasureType::ReportingMeasure}};
  std::vector<WorkflowStep> steps;
  for (const auto& measure : measures) {
    const path folder = m_run / "measures" / measure.className;
    // The quotes inside the name check that the generated script stays valid when the text it is
    // made from contains them. The class name doubles as the folder name, which the step below
    // refers to.
    QMXMeasure created(std::string("A \"new\" measure: ") + measure.className, measure.className, folder,
                       "Envelope.Form", measure.type, "What it does.", "How it does it.", GetParam());
    ASSERT_TRUE(created.save());
    EXPECT_TRUE(fs::exists(folder / (python() ? "measure.py" : "measure.rb")));
    steps.push_back(MeasureStep(measure.className));
  }
  m_run.workflow().setWorkflowSteps(steps);
  m_run.save();

  static const cli::BuiltInMeasures builtIns = fixtureMeasures();
  const cli::ScriptMeasureRunner scripts;
  // measuresOnly stays at its default here, so the run goes on past the measures to the engine,
  // and the reporting measure gets its turn.
  cli::RunOptions options;
  options.workflowFile = m_run.workflowFile();
  std::ostringstream stream;
  ASSERT_EQ(0, cli::WorkflowRunner(builtIns, scripts).run(options, stream)) << stream.str();

  const auto out = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(out);
  // Each step must have come back, otherwise the loop could pass over a shorter list without
  // noticing.
  ASSERT_EQ(measures.size(), out->workflowSteps().size());
  for (const auto& step : out->workflowSteps()) {
    const auto result = step.result();
    ASSERT_TRUE(result && result->stepResult());
    EXPECT_EQ(StepResult::Success, result->stepResult()->value()) << stream.str();
  }
}

// A measure that only reads the model: the sum of its lighting powers.
const char* const sumPython = R"PY(import vantora


class StandInMeasure(vantora.measure.ModelMeasure):
    def name(self):
        return "Sum Lighting"

    def arguments(self, model):
        return vantora.measure.VTArgumentVector()

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        runner.registerValue("lighting_sum", sum(d.lightingLevel() or 0.0 for d in model.getLightsDefinitions()))
        return True


StandInMeasure().registerWithApplication()
)PY";

// The Ruby twin of sumPython, with the same value name. A definition without a power adds 0.0, and
// exactly one value is registered, which is what sumOf in the test below expects.
const char* const sumRuby = R"RB(class StandInMeasure < Vantora::Measure::ModelMeasure
  def name
    'Sum Lighting'
  end

  def arguments(_model)
    Vantora::Measure::VTArgumentVector.new
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    runner.registerValue('lighting_sum', model.getLightsDefinitions.sum { |d| d.lightingLevel || 0.0 })
    true
  end
end

StandInMeasure.new.registerWithApplication
)RB";

// Each measure works on the model as the one before it left it, also where
// the model is handed on without being written again: after a measure that
// only read it, and after a change the run made itself (a built-in measure).
TEST_P(RealMeasureScripts, eachMeasureWorksOnTheModelTheOneBeforeLeft) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  // Used for its seed and the installed lighting measure; the one-step workflow it saves is
  // replaced further down.
  prepare(10.0);
  const path sum = m_run / "measures" / "sum_lighting";
  writeScriptMeasure(sum, "unused", MeasureType::ModelMeasure, GetParam());
  writeText(sum / (python() ? "measure.py" : "measure.rb"), python() ? sumPython : sumRuby);
  m_run.addStep("rename_building");

  MeasureStep allTen("set_lighting_power");
  allTen.setArgument("lighting_power", 10.0);
  // Limits the change to the definition named here. allTen gives no scope, and the measure then
  // sets both.
  MeasureStep officeTwenty("set_lighting_power");
  officeTwenty.setArgument("lighting_power", 20.0);
  officeTwenty.setArgument("scope", std::string("named"));
  officeTwenty.setArgument("definition_name", std::string("Office Lights"));
  MeasureStep sumFirst("sum_lighting");
  // Both sum steps run the same measure, so the names tell them apart.
  sumFirst.setName("Sum after the first change");
  MeasureStep sumLast("sum_lighting");
  sumLast.setName("Sum at the end");
  // Worked through: allTen leaves 10 + 10, so the first sum is 20. The rename touches no lights,
  // then the office goes to 20, so the last sum is 20 + 10 = 30.
  m_run.workflow().setWorkflowSteps({allTen, sumFirst, MeasureStep("rename_building"), officeTwenty, sumLast});
  m_run.save();

  std::string out;
  ASSERT_EQ(0, run(out)) << out;

  const auto outWorkflow = WorkflowJSON::load(m_run / "out.vtw");
  ASSERT_TRUE(outWorkflow);
  const auto steps = outWorkflow->workflowSteps();
  ASSERT_EQ(5u, steps.size());
  // Gives -1.0 when the step has no result or not exactly one value. No correct sum here is
  // negative, so the expectations below fail clearly instead of reading a wrong entry.
  const auto sumOf = [](const WorkflowStep& step) {
    const auto result = step.result();
    if (!result || result->stepValues().size() != 1) {
      return -1.0;
    }
    return result->stepValues().front()["value"].asDouble();
  };
  EXPECT_DOUBLE_EQ(20.0, sumOf(steps[1])) << out;
  // A measure handed the model from before officeTwenty would report 20 again, so 30 proves that
  // the last change was passed on.
  EXPECT_DOUBLE_EQ(30.0, sumOf(steps[4])) << out;

  vtversion::VersionTranslator translator;
  const auto changed = translator.loadModel(m_run / "run" / "in.vtm");
  ASSERT_TRUE(changed);
  // The rename is made by the built-in measure and the next change by a script. Finding both in
  // the final model shows that the script started from the renamed one.
  EXPECT_EQ("Renamed Building", changed->getUniqueModelObject<model::Building>().nameString());
  for (const auto& definition : changed->getConcreteModelObjects<model::LightsDefinition>()) {
    // The corridor keeps the 10 from the first step, so a scope that was ignored would show up
    // here as 20.
    EXPECT_DOUBLE_EQ(definition.nameString() == "Office Lights" ? 20.0 : 10.0, definition.lightingLevel().value_or(-1.0))
      << definition.nameString();
  }
}

// Gives each test above one run in Ruby and one in Python, told apart by the value name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Languages, RealMeasureScripts, ::testing::Values(MeasureLanguage::Ruby, MeasureLanguage::Python),
                         [](const ::testing::TestParamInfo<MeasureLanguage>& info) {
                           return std::string(info.param.valueName());
                         });
