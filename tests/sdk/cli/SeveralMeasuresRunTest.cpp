// A workflow of several script measures that add objects, run through the
// workflow runner with this build's bindings: each measure's process is
// forked from an interpreter kept for the run, and whatever the languages'
// order, every object it adds has a handle of its own.

#include "FixtureMeasures.hpp"
#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "ScriptMeasureRunner.hpp"
#include "WorkflowRunner.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// One case: a step is made for each language, in this order, and the name ends the test's name.
struct Sequence
{
  const char* name;
  std::vector<MeasureLanguage> languages;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sequence. Without it a failing case would be printed as raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* os) {
  *os << sequence.name;
}

class SeveralMeasuresRun : public ::testing::TestWithParam<Sequence>
{
};

// Equal handles fall together in the set, so a set smaller than the model's object list means that
// two objects share one.
std::set<std::string> handlesOf(const model::Model& model) {
  std::set<std::string> handles;
  for (const auto& object : model.objects()) {
    handles.insert(toString(object.handle()));
  }
  return handles;
}

}  // namespace

TEST_P(SeveralMeasuresRun, everyObjectTheStepsAddIsSavedWithAHandleOfItsOwn) {
  const Sequence& sequence = GetParam();
  // Each language is checked before anything is set up, so a build with one binding missing skips
  // the mixed cases and still runs the others.
  for (const auto& language : sequence.languages) {
    if (const auto why = missingBindings(language)) {
      GTEST_SKIP() << *why;
    }
  }
  ScopedVariable engine("ENERGYPLUS_EXE_PATH", std::string(standInEngine));
  RunFolder run;
  const model::Model seed = model::exampleModel();
  ASSERT_TRUE(saveVtmFile(seed, run / "seed.vtm"));
  run.workflow().setSeedFile(toPath("seed.vtm"));
  std::vector<WorkflowStep> steps;
  std::vector<std::string> labels;
  for (const auto& language : sequence.languages) {
    // A language that occurs twice uses the same folder, written again with the same script. Its
    // steps then differ only in their label.
    const std::string folder = "add_three_objects_" + language.valueName();
    installTestMeasure(run / "measures" / folder, "add_three_objects", "AddThreeObjects", language);
    // Counted before the step is added, so the first is "Step 1". The label keeps the names of the
    // objects apart.
    labels.push_back("Step " + std::to_string(steps.size() + 1));
    MeasureStep step(folder);
    step.setArgument("label", labels.back());
    steps.push_back(step);
  }
  run.workflow().setWorkflowSteps(steps);
  run.save();

  static const cli::BuiltInMeasures builtIns = fixtureMeasures();
  const cli::ScriptMeasureRunner scripts;
  cli::RunOptions options;
  options.workflowFile = run.workflowFile();
  options.measuresOnly = true;
  std::ostringstream out;
  ASSERT_EQ(cli::WorkflowRunner(builtIns, scripts).run(options, out), 0) << out.str();

  vtversion::VersionTranslator translator;
  const auto changed = translator.loadModel(run / "run" / "in.vtm");
  ASSERT_TRUE(changed) << out.str();
  const std::set<std::string> before = handlesOf(seed);
  const std::set<std::string> after = handlesOf(*changed);
  for (const auto& handle : before) {
    EXPECT_TRUE(after.count(handle)) << "the seed's object " << handle << " is gone";
  }
  // The measure adds three objects for each step, so three steps must add nine handles. If an
  // added object reused a handle, the set would come out smaller.
  EXPECT_EQ(after.size(), before.size() + 3 * labels.size());
  EXPECT_EQ(after.size(), changed->objects().size()) << "a handle is held twice";
  for (const auto& label : labels) {
    // Looked up by name, such as "Step 2 Lights", to show that each step's own objects were saved
    // and not just the right number of them.
    for (const char* kind : {"Schedule", "Lights", "Construction"}) {
      EXPECT_TRUE(changed->getModelObjectByName<model::ModelObject>(label + " " + kind)) << label << " " << kind;
    }
  }
}

// The mixed orders return to their first language after the other has changed the model, so the
// third step's process comes from an interpreter already used before that change.
INSTANTIATE_TEST_SUITE_P(
  Languages, SeveralMeasuresRun,
  ::testing::Values(Sequence{"Ruby", {MeasureLanguage::Ruby, MeasureLanguage::Ruby, MeasureLanguage::Ruby}},
                    Sequence{"Python", {MeasureLanguage::Python, MeasureLanguage::Python, MeasureLanguage::Python}},
                    Sequence{"RubyPythonRuby", {MeasureLanguage::Ruby, MeasureLanguage::Python, MeasureLanguage::Ruby}},
                    Sequence{"PythonRubyPython",
                             {MeasureLanguage::Python, MeasureLanguage::Ruby, MeasureLanguage::Python}}),
  [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });
