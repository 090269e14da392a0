// The measures docs/measure-writing.md shows, in Ruby and Python, run by the
// real program as Apply Measure Now runs one (`vantora run -m`) and checked in
// the model it saved; and the code the document shows is theirs, word for
// word. A language whose bindings are not built is skipped.

#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "VantoraProcess.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/core/time/Time.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;
namespace fs = boost::filesystem;

namespace {

// One value for each hour of the day, paired below with the times 1:00 to 24:00: the eighth value,
// 0.5, belongs to 8:00 and the ninth, 0.9, to 9:00.
const std::vector<double> officeHours = {0.05, 0.05, 0.05, 0.05, 0.05, 0.1, 0.2, 0.5, 0.9, 0.9, 0.9, 0.8,
                                         0.8,  0.9,  0.9,  0.9,  0.7,  0.4, 0.2, 0.1, 0.05, 0.05, 0.05, 0.05};

// The boundary condition matters as much as the type: a wall that two spaces share is a wall too,
// but does not face outdoors.
bool isExteriorWall(const model::Surface& surface) {
  return surface.surfaceType() == "Wall" && surface.outsideBoundaryCondition() == "Outdoors";
}

// Keeps the construction's own order, outermost layer first, so comparing the result checks the
// order as well as the names.
std::vector<std::string> layerNames(const model::Construction& construction) {
  std::vector<std::string> names;
  for (const auto& layer : construction.layers()) {
    names.push_back(layer.nameString());
  }
  return names;
}

// One measure to try. `folder` is both the measure's folder name and the name its step gives, so
// the two cannot differ; `arguments` fills in the step before the run.
struct Example
{
  const char* folder;
  const char* className;
  std::function<void(MeasureStep&)> arguments;
  // Checks the model the run saved.
  std::function<void(const model::Model&)> check;
};

class MeasureWritingExamples : public ::testing::TestWithParam<MeasureLanguage>
{
 protected:
  // Skips when the bindings of this language are missing, and passes on the reason it was given.
  void SetUp() override {
    if (const auto why = missingBindings(GetParam())) {
      GTEST_SKIP() << *why;
    }
  }

  // The example model with an occupancy schedule of 0.3, 0.05 at weekends.
  static model::Model seed() {
    model::Model model = model::exampleModel();
    // The value given here is the default day's, used on days that no rule covers. With the
    // weekend rule below, that leaves Monday to Friday at 0.3 for the measure to replace.
    model::ScheduleRuleset occupancy(model, 0.3);
    occupancy.setName("Office Occupancy");
    model::ScheduleRule weekend(occupancy, model::ScheduleDay(model, 0.05));
    weekend.setApplySaturday(true);
    weekend.setApplySunday(true);
    return model;
  }

  // Runs the example alone on the seed; the model the run saved.
  std::optional<model::Model> run(const Example& example) {
    // The order is seed, measure, step, save, run: the program is a separate process and sees only
    // what is on disk when it starts.
    RunFolder folder;
    folder.writeSeed(seed());
    installTestMeasure(folder / "measures" / example.folder, example.folder, example.className, GetParam());
    MeasureStep step(example.folder);
    example.arguments(step);
    folder.workflow().setWorkflowSteps({step});
    folder.save();
    VantoraProcess vantora(folder.scratch(), {"run", "-m", "-w", folder.workflowFile().string()});
    // Holds nothing when the program did not end in time; the -1 below then fails the comparison
    // with 0. These are EXPECTs, so the output is printed and the saved files are still looked at.
    const auto code = vantora.waitForExit(120s);
    EXPECT_EQ(0, code.value_or(-1)) << vantora.standardOutput() << vantora.standardError();
    // The exit code alone is not enough: the workflow file the run wrote must be readable and say
    // "Success" as well.
    const auto out = WorkflowJSON::load(folder / "out.vtw");
    EXPECT_TRUE(out && out->completedStatus() == std::optional<std::string>("Success")) << vantora.standardOutput();
    vtversion::VersionTranslator translator;
    // Reads the model back from the file in run/, so the checks see what was saved and not
    // something held in memory.
    if (auto model = translator.loadModel(folder / "run" / "in.vtm")) {
      return *model;
    }
    return std::nullopt;
  }
};

TEST_P(MeasureWritingExamples, eachExampleChangesTheSavedModelAsItSays) {
  const std::vector<Example> examples = {
    {"add_exterior_insulation", "AddExteriorInsulation", [](MeasureStep& step) { step.setArgument("thickness", 0.08); },
     [](const model::Model& model) {
       std::size_t walls = 0;
       for (const auto& surface : model.getConcreteModelObjects<model::Surface>()) {
         const auto construction = surface.construction();
         // A surface that is no exterior wall may have no construction at all; if it has one, it
         // must not be the insulated one.
         if (!isExteriorWall(surface)) {
           EXPECT_TRUE(!construction || construction->nameString().find("Insulated") == std::string::npos)
             << surface.nameString();
           continue;
         }
         ++walls;
         // An ASSERT in here only leaves this lambda. The test goes on with the next example, and
         // the failure is still recorded.
         ASSERT_TRUE(construction) << surface.nameString();
         const auto insulated = construction->optionalCast<model::Construction>();
         ASSERT_TRUE(insulated) << surface.nameString();
         EXPECT_EQ(insulated->nameString(), "Exterior Wall Insulated");
         // The new layer must come first, on the outside. Its name carries the thickness in
         // millimetres: the argument 0.08 gives "80mm".
         EXPECT_EQ(layerNames(*insulated),
                   (std::vector<std::string>{"Exterior Insulation 80mm", "Concrete 200mm", "Insulation R3.5"}));
         const auto outer = insulated->layers().front().optionalCast<model::StandardOpaqueMaterial>();
         ASSERT_TRUE(outer);
         EXPECT_DOUBLE_EQ(outer->thickness(), 0.08);
       }
       // Two boxes have 8 walls; the shared one counts once in each box and faces outdoors in
       // neither, which leaves 6. The count also catches a model without exterior walls, on which
       // the loop would check nothing.
       EXPECT_EQ(walls, 6u) << "the two boxes' walls but the one they share";
       // The construction the walls had before must still be there with its two layers, so the
       // measure has to work on a copy and not add the layer to the original.
       const auto original = model.getModelObjectByName<model::Construction>("Exterior Wall");
       ASSERT_TRUE(original);
       EXPECT_EQ(layerNames(*original), (std::vector<std::string>{"Concrete 200mm", "Insulation R3.5"}));
     }},
    {"replace_weekday_profile", "ReplaceWeekdayProfile",
     [](MeasureStep& step) { step.setArgument("schedule_name", std::string("Office Occupancy")); },
     [](const model::Model& model) {
       const auto ruleset = model.getModelObjectByName<model::ScheduleRuleset>("Office Occupancy");
       ASSERT_TRUE(ruleset);
       const auto rules = ruleset->scheduleRules();
       ASSERT_EQ(rules.size(), 2u);
       // Rule 0 is the measure's own, placed before the weekend rule, which moves to index 1.
       EXPECT_EQ(rules[0].nameString(), "Office Occupancy Weekdays");
       const auto profile = rules[0].daySchedule();
       std::vector<Time> hours;
       for (int hour = 1; hour <= 24; ++hour) {
         hours.emplace_back(0, hour, 0, 0);
       }
       EXPECT_EQ(profile.times(), hours);
       EXPECT_EQ(profile.values(), officeHours);
       // Monday 1 January 2024 to Sunday 7 January: the new rule on weekdays, the old at the weekend.
       EXPECT_EQ(ruleset->getActiveRuleIndices(Date(MonthOfYear::Jan, 1, 2024), Date(MonthOfYear::Jan, 7, 2024)),
                 (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
       // The measure may touch weekdays only: the weekend rule keeps 0.05 and the default day 0.3.
       EXPECT_EQ(rules[1].daySchedule().values(), std::vector<double>{0.05});
       EXPECT_EQ(ruleset->defaultDaySchedule().values(), std::vector<double>{0.3});
     }},
    {"set_lighting_power_density", "SetLightingPowerDensity",
     [](MeasureStep& step) { step.setArgument("watts_per_area", 6.5); },
     [](const model::Model& model) {
       const auto spaces = model.getConcreteModelObjects<model::Space>();
       ASSERT_EQ(spaces.size(), 2u);
       for (const auto& space : spaces) {
         // A space without a figure gives -1 and so fails the comparison instead of being passed
         // over.
         EXPECT_DOUBLE_EQ(space.lightingPowerPerFloorArea().value_or(-1), 6.5) << space.nameString();
         ASSERT_EQ(space.lights().size(), 1u) << space.nameString();
       }
       // With one light found in each space, an equal total means that no lights remain anywhere
       // else in the model, such as on a space type.
       EXPECT_EQ(model.getConcreteModelObjects<model::Lights>().size(), spaces.size())
         << "the space type's lights gave way";
     }},
  };
  for (const auto& example : examples) {
    SCOPED_TRACE(example.folder);
    const auto saved = run(example);
    // Without a saved model there is nothing to check, so this ends the test and later examples
    // are not run.
    ASSERT_TRUE(saved);
    example.check(*saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MeasureWritingExamples,
                         ::testing::Values(MeasureLanguage::Ruby, MeasureLanguage::Python),
                         [](const ::testing::TestParamInfo<MeasureLanguage>& info) {
                           // The language's name becomes the suffix of the test's name.
                           return std::string(info.param.valueName());
                         });

// The lines of `text`, each without its indentation.
std::string unindented(const std::string& text) {
  std::istringstream lines(text);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    // On a blank line `find_first_not_of` gives npos, and the `min` turns that into the line's
    // length, so `substr` yields an empty string instead of throwing. Only spaces are stripped,
    // not tabs.
    result += line.substr(std::min(line.find_first_not_of(' '), line.size())) + "\n";
  }
  return result;
}

// Each code block of the document that names a test measure above it
// ("<!-- tests/data/measures/x/measure.py -->") is that measure's code, as
// its lines follow one another there (indented as the document likes).
TEST(MeasureWritingDocument, showsTheMeasuresCodeAsTheTestsRunIt) {
  std::istringstream lines(filetypes::readFile(path(sourceDir()) / "docs" / "measure-writing.md").value_or(""));
  std::size_t shown = 0;
  std::string source;
  std::string block;
  bool inBlock = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("<!-- tests/data/measures/")) {
      // Cuts the 5 characters of "<!-- " from the front and the 4 of " -->" from the end, 9 in
      // all, which leaves the path, such as "tests/data/measures/x/measure.py".
      source = line.substr(5, line.size() - 9);
    } else if (line.starts_with("```") && !source.empty()) {
      // A second fence closes the block, and only then is the collected code compared. Both sides
      // lose their indentation first, but the lines must still follow one another without a gap.
      if (inBlock) {
        const std::string script = filetypes::readFile(path(sourceDir()) / source).value_or("");
        EXPECT_FALSE(script.empty()) << source;
        EXPECT_NE(unindented(script).find(unindented(block)), std::string::npos)
          << "the document's code is not in " << source << ":\n" << block;
        ++shown;
        // Forgetting the source makes the loop ignore the fences of later blocks until another
        // marker names a file.
        source.clear();
        block.clear();
      }
      inBlock = !inBlock;
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  // Also fails when the markers are gone or changed, in which case nothing above would have been
  // compared.
  EXPECT_EQ(shown, 6u) << "three examples in each language";
}

}  // namespace
