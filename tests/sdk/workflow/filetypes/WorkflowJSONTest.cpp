/*
 * Checks WorkflowJSON as a file format, as an object that several handles share, and as the owner
 * of a folder of measures. The fixture saves a workflow under a scratch folder and counts its
 * change signals, so a test can edit it, put real measures beside it and compare names, paths and
 * counts. Steps know only the folder name of their measure, and the grouping by type therefore
 * depends on the measure.xml files on disk. The == operator tells whether two handles share one
 * object; equal content is compared through string().
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

class WorkflowJSONTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // Gives the workflow a root folder, resources/, that relative paths and the measures folder
    // start from. Nothing creates that folder beforehand, so saveAs has to. If this assertion
    // fails, gtest skips the test body.
    ASSERT_TRUE(m_workflow.saveAs(m_dir / "resources" / "workflow.vtw"));
    // Connected after the save, so the count starts at 0 with what the test itself does.
    m_workflow.onChange().connect([this] { ++m_changes; });
  }

  // A measure of `type` in the workflow's own measures folder.
  QMXMeasure projectMeasure(const std::string& folder, const MeasureType& type) {
    // `folder` serves as the display name as well, and a step finds the measure by that folder
    // name.
    return test::makeMeasure(m_workflow.absoluteMeasureDir() / folder, folder, type);
  }

  // Folder names of the steps grouped under `type`, in workflow order. It asks the workflow anew
  // on each call, so it shows changes made to the measures on disk.
  std::vector<std::string> stepNames(const MeasureType& type) const {
    std::vector<std::string> names;
    for (const auto& step : m_workflow.getMeasureSteps(type)) {
      names.push_back(step.measureDirName());
    }
    return names;
  }

  // Declared first and so destroyed last: the folder is still there while the workflow goes.
  test::ScratchDir m_dir;
  WorkflowJSON m_workflow;
  int m_changes = 0;
};

}  // namespace

TEST_F(WorkflowJSONTest, saveLoadRoundTripKeepsEverything) {
  m_workflow.setSeedFile("../in.vtm");
  m_workflow.setWeatherFile("weather.epw");
  // Has to be added by name: the first path added takes the place of the default "files", so
  // "/abs/files" alone would be the only entry.
  m_workflow.addFilePath("files");
  m_workflow.addFilePath("/abs/files");
  m_workflow.addMeasurePath("/lib/measures");
  MeasureStep step("first");
  step.setName("First");
  step.setArgument("depth", 1.5);
  m_workflow.setWorkflowSteps({step, MeasureStep("second")});
  m_workflow.setCompletedStatus("Success");
  ASSERT_TRUE(m_workflow.save());

  auto loaded = WorkflowJSON::load(*m_workflow.vtwPath());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->string(), m_workflow.string());
  EXPECT_EQ(loaded->vtwPath(), m_workflow.vtwPath());
  EXPECT_EQ(loaded->seedFile().value(), path("../in.vtm"));
  EXPECT_EQ(loaded->filePaths(), (std::vector<path>{"files", "/abs/files"}));
  EXPECT_EQ(loaded->completedStatus().value(), "Success");
  // No time was set by the test; a completed status is expected to bring one with it.
  EXPECT_TRUE(loaded->completedAt());
  ASSERT_EQ(loaded->workflowSteps().size(), 2u);
  auto first = loaded->workflowSteps()[0].optionalCast<MeasureStep>();
  EXPECT_EQ(first->name().value(), "First");
  EXPECT_DOUBLE_EQ(first->getArgument("depth")->valueAsDouble(), 1.5);
  // Equal text but a separate object, so == is false.
  EXPECT_FALSE(*loaded == m_workflow);
}

// A workflow made from text has no file path, whereas its content is the same. A clone has steps
// of its own, which is why its first step is not == to the original's although the texts match.
TEST_F(WorkflowJSONTest, stringRoundTripAndClone) {
  m_workflow.setWorkflowSteps({MeasureStep("a")});
  auto copy = WorkflowJSON::fromString(m_workflow.string());
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->vtwPath());
  EXPECT_EQ(copy->string(), m_workflow.string());

  WorkflowJSON clone = m_workflow.clone();
  EXPECT_EQ(clone.string(), m_workflow.string());
  EXPECT_FALSE(clone.workflowSteps()[0] == m_workflow.workflowSteps()[0]);
}

TEST_F(WorkflowJSONTest, loadRefusesFilesThatAreNotWorkflows) {
  // The 5000 open brackets test very deep nesting, which must give an empty result like the others
  // and not an exception. The objects each have one key with a value of the wrong kind, or a step
  // without its folder name.
  const std::vector<std::string> texts = {
    "",
    "not json",
    std::string(5000, '['),
    "[1, 2]",
    R"({"steps": {}})",
    R"({"steps": [{"name": "no folder"}]})",
    R"({"seed_file": 4})",
    R"({"file_paths": ["a", 1]})",
    R"({"measure_paths": "m"})",
    R"({"completed_status": false})",
  };
  for (const auto& text : texts) {
    const path file = m_dir / "bad.vtw";
    test::writeText(file, text);
    EXPECT_FALSE(WorkflowJSON::load(file)) << text;
    // The same text is tried from a file and from a string, so both ways in must refuse the same
    // things.
    EXPECT_FALSE(WorkflowJSON::fromString(text)) << text;
  }
  EXPECT_FALSE(WorkflowJSON::load(m_dir / "missing.vtw"));
  // No key is required: an empty object is a workflow.
  EXPECT_TRUE(WorkflowJSON::fromString("{}"));
}

// Every key the workflow writes is one it takes, and any other is named,
// even in a file that cannot be loaded for want of a key it needs.
TEST_F(WorkflowJSONTest, unknownKeysAreTheKeysNoWorkflowReads) {
  const WorkflowJSON workflow = test::workflowWithEveryKey();
  const Json::Value written = test::parseJson(workflow.string());
  for (const auto& key : written.getMemberNames()) {
    EXPECT_NE(std::find(WorkflowJSON::keys().begin(), WorkflowJSON::keys().end(), key), WorkflowJSON::keys().end())
      << key;
  }
  // The names in a JSON object are distinct and each was found in keys(), so equal counts mean
  // that no key is left unwritten. A new key therefore needs a value in workflowWithEveryKey too.
  EXPECT_EQ(written.getMemberNames().size(), WorkflowJSON::keys().size());
  EXPECT_EQ(written["steps"][0].getMemberNames().size(), MeasureStep::keys().size());
  EXPECT_TRUE(WorkflowJSON::unknownKeys(workflow.string()).empty());

  // "Name" inside "arguments" is not reported, because argument names are up to the measure. The
  // second step lacks its folder name and the third is a number, so the text does not load, yet
  // its keys are still looked through.
  const std::string text = R"({"seed_file": "in.vtm", "seed": "x", "steps": [
    {"measure_dir_name": "first", "argument": {"depth": 2}, "arguments": {"Name": 1}},
    {"measure_dir": "second"}, 3]})";
  EXPECT_FALSE(WorkflowJSON::fromString(text));
  const auto unknown = WorkflowJSON::unknownKeys(text);
  ASSERT_EQ(unknown.size(), 3u);
  EXPECT_EQ(unknown[0].key, "seed");
  EXPECT_FALSE(unknown[0].step);
  EXPECT_EQ(unknown[1].key, "argument");
  // No step here has index 9, so an empty optional fails the comparison instead of passing as step
  // 0.
  EXPECT_EQ(unknown[1].step.value_or(9), 0u);
  EXPECT_EQ(unknown[1].measureDirName, "first");
  EXPECT_EQ(unknown[2].key, "measure_dir");
  EXPECT_EQ(unknown[2].step.value_or(9), 1u);
  EXPECT_EQ(unknown[2].measureDirName, "");
  // Text that is not JSON, or whose steps are no list, has no unknown keys to name, and asking
  // must not throw.
  for (const std::string notAWorkflow : {"", "not json", "[1]", R"({"steps": 4})"}) {
    EXPECT_TRUE(WorkflowJSON::unknownKeys(notAWorkflow).empty()) << notAWorkflow;
  }
}

// Copying a WorkflowJSON copies a handle: a change through one shows in the other. clone() is the
// way to a separate workflow, and a newly made one is never == to this.
TEST_F(WorkflowJSONTest, handlesShareOneWorkflow) {
  WorkflowJSON other = m_workflow;
  other.setWeatherFile("a.epw");
  EXPECT_EQ(m_workflow.weatherFile().value(), path("a.epw"));
  EXPECT_TRUE(other == m_workflow);
  EXPECT_FALSE(WorkflowJSON() == m_workflow);
}

TEST_F(WorkflowJSONTest, changeSignalFiresOncePerRealChange) {
  // Setting the value it already has is no change, so the second call leaves the count at 1.
  m_workflow.setWeatherFile("a.epw");
  EXPECT_EQ(m_changes, 1);
  m_workflow.setWeatherFile("a.epw");
  EXPECT_EQ(m_changes, 1);

  MeasureStep step("m");
  m_workflow.setWorkflowSteps({step});
  EXPECT_EQ(m_changes, 2);
  // `step` is a handle to the step the workflow holds, so editing it here signals the workflow.
  // The name makes 3 and the first argument 4; the same argument value again adds nothing.
  step.setName("renamed");
  step.setArgument("x", 1);
  step.setArgument("x", 1);
  EXPECT_EQ(m_changes, 4);

  // A step the workflow no longer holds does not reach it.
  m_workflow.resetWorkflowSteps();
  EXPECT_EQ(m_changes, 5);
  step.setName("again");
  EXPECT_EQ(m_changes, 5);

  // Saving is no change.
  m_workflow.save();
  m_workflow.saveAs(m_dir / "copy.vtw");
  EXPECT_EQ(m_changes, 5);
}

// The steps are set in the order report, model, EnergyPlus without saying their types, so the
// grouping has to read the types from the measures made here.
TEST_F(WorkflowJSONTest, measureStepsAreGroupedByTheirMeasuresType) {
  projectMeasure("model_a", MeasureType::ModelMeasure);
  projectMeasure("model_b", MeasureType::ModelMeasure);
  projectMeasure("report", MeasureType::ReportingMeasure);
  projectMeasure("eplus", MeasureType::EnergyPlusMeasure);
  MeasureStep report("report");
  MeasureStep modelA("model_a");
  MeasureStep eplus("eplus");
  ASSERT_TRUE(m_workflow.setWorkflowSteps({report, modelA, eplus}));

  EXPECT_EQ(stepNames(MeasureType::ModelMeasure), (std::vector<std::string>{"model_a"}));
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), (std::vector<std::string>{"report"}));
  EXPECT_TRUE(m_workflow.getMeasureSteps(MeasureType::ModelMeasure)[0] == modelA);

  // Replacing one type keeps the others and puts the types in run order.
  MeasureStep modelB("model_b");
  // A step may be new, as model_b is, or already there; the order given within the type is kept.
  ASSERT_TRUE(m_workflow.setMeasureSteps(MeasureType::ModelMeasure, {modelB, modelA}));
  std::vector<std::string> order;
  for (const auto& step : m_workflow.workflowSteps()) {
    order.push_back(step.optionalCast<MeasureStep>()->measureDirName());
  }
  // The types run in the order model, EnergyPlus, reporting, so eplus now comes before report,
  // although it was set after it.
  EXPECT_EQ(order, (std::vector<std::string>{"model_b", "model_a", "eplus", "report"}));

  // A step whose measure has another type, or one listed twice, is refused.
  const std::string before = m_workflow.string();
  EXPECT_FALSE(m_workflow.setMeasureSteps(MeasureType::ModelMeasure, {modelA, report}));
  EXPECT_FALSE(m_workflow.setMeasureSteps(MeasureType::ModelMeasure, {modelA, modelA}));
  // A refused list is refused whole: modelA alone would have been fine, but nothing of the list is
  // taken over.
  EXPECT_EQ(m_workflow.string(), before);

  // An empty list is valid and removes the steps of that type only.
  EXPECT_TRUE(m_workflow.setMeasureSteps(MeasureType::ModelMeasure, {}));
  EXPECT_TRUE(stepNames(MeasureType::ModelMeasure).empty());
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), (std::vector<std::string>{"report"}));
}

TEST_F(WorkflowJSONTest, aStepFollowsItsMeasureWhenTheMeasureChangesType) {
  QMXMeasure measure = projectMeasure("shifty", MeasureType::ModelMeasure);
  // Written an hour ago, so that its type may be remembered.
  const path xml = measure.directory() / "measure.xml";
  // The file time is in seconds, so this moves it back an hour. The save below then gives the file
  // a clearly different time.
  fs::last_write_time(xml, fs::last_write_time(xml) - 3600);
  ASSERT_TRUE(m_workflow.setMeasureSteps(MeasureType::ModelMeasure, {MeasureStep("shifty")}));
  ASSERT_EQ(stepNames(MeasureType::ModelMeasure), (std::vector<std::string>{"shifty"}));

  // Rewritten, as an update of the measure does: read again, not remembered.
  measure.setMeasureType(MeasureType::ReportingMeasure);
  ASSERT_TRUE(measure.save());
  EXPECT_TRUE(stepNames(MeasureType::ModelMeasure).empty());
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), (std::vector<std::string>{"shifty"}));

  // A measure.xml gone or broken leaves the type the step was set with.
  fs::remove(xml);
  // Back to the model type given to setMeasureSteps, not the reporting type that was read from the
  // file just before it was removed.
  EXPECT_EQ(stepNames(MeasureType::ModelMeasure), (std::vector<std::string>{"shifty"}));
}

// With no measure to read, the type given to setMeasureSteps decides. It is part of the workflow's
// text, so the step is still grouped by it after a round trip through a string.
TEST_F(WorkflowJSONTest, stepWithoutItsMeasureKeepsTheTypeItWasSetWith) {
  MeasureStep orphan("gone");
  ASSERT_TRUE(m_workflow.setMeasureSteps(MeasureType::EnergyPlusMeasure, {orphan}));
  EXPECT_EQ(stepNames(MeasureType::EnergyPlusMeasure), (std::vector<std::string>{"gone"}));
  auto loaded = WorkflowJSON::fromString(m_workflow.string());
  EXPECT_EQ(loaded->getMeasureSteps(MeasureType::EnergyPlusMeasure).size(), 1u);
  EXPECT_FALSE(m_workflow.getQMXMeasure(orphan));
}

TEST_F(WorkflowJSONTest, measureFolderNamesNeverLeaveTheMeasurePaths) {
  // A real measure next to the measures folder, so that "../outside" leads to something that
  // exists and is refused for its name, not because nothing is there.
  test::makeMeasure(m_dir / "resources" / "outside", "Outside");
  projectMeasure("inside", MeasureType::ModelMeasure);
  // Shows that a plain folder name is found, so the refusals below are not just a search that
  // never works.
  EXPECT_TRUE(m_workflow.findMeasure("inside"));
  const std::vector<std::string> names = {"../outside", "..", ".", "", "sub/inside",
                                         (m_dir / "resources" / "outside").string()};
  for (const auto& name : names) {
    EXPECT_FALSE(m_workflow.findMeasure(name)) << name;
    EXPECT_FALSE(m_workflow.getQMXMeasure(MeasureStep(name))) << name;
  }
}

TEST_F(WorkflowJSONTest, pathsResolveAgainstTheRootFolder) {
  // The expected paths go through the same normalization as the workflow's, since the temporary
  // folder may be spelled in another way.
  const path root = completeAndNormalize(m_dir / "resources");
  EXPECT_EQ(m_workflow.absoluteRootDir(), root);
  EXPECT_EQ(m_workflow.absoluteMeasureDir(), root / "measures");
  EXPECT_EQ(m_workflow.absoluteFilePaths(), (std::vector<path>{root / "files"}));
  // An added measure path is searched before the project's own measures folder, which stays in the
  // list. "../lib" is taken from resources/, so it means lib beside it, and the folder need not
  // exist.
  m_workflow.addMeasurePath("../lib");
  EXPECT_EQ(m_workflow.absoluteMeasurePaths(),
            (std::vector<path>{completeAndNormalize(m_dir / "lib"), root / "measures"}));

  test::writeText(root / "files" / "weather.epw", "x");
  // A bare name is looked up in the file paths and comes back as a full path; a name that is not
  // there gives an empty result.
  EXPECT_EQ(m_workflow.findFile("weather.epw").value(), root / "files" / "weather.epw");
  EXPECT_FALSE(m_workflow.findFile("other.epw"));

  // The default "files" holds only while no file path has been added; resetFilePaths brings it
  // back.
  m_workflow.addFilePath("/first");
  EXPECT_EQ(m_workflow.filePaths(), (std::vector<path>{"/first"}));
  m_workflow.resetFilePaths();
  EXPECT_EQ(m_workflow.filePaths(), (std::vector<path>{"files"}));
}

TEST_F(WorkflowJSONTest, addMeasureCopiesIntoTheProjectAndReplacesOlderVersionsInPlace) {
  // The source folder is called v1, so the name of the copy's folder must come from the measure
  // and not from where it lies.
  const QMXMeasure library = test::makeMeasure(m_dir / "library" / "v1", "Add Overhangs");
  auto copy = m_workflow.addMeasure(library);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->directory(), m_workflow.absoluteMeasureDir() / "add_overhangs");
  EXPECT_EQ(copy->uuid(), library.uuid());
  // Adding a measure to the project counts as one change, even though no step uses it yet.
  EXPECT_EQ(m_changes, 1);
  ASSERT_TRUE(m_workflow.getQMXMeasureByUUID(library.uuid()));

  MeasureStep step("add_overhangs");
  m_workflow.setWorkflowSteps({step});

  // A newer version of the same measure, from elsewhere, lands in the same folder.
  QMXMeasure newer = *library.clone(m_dir / "library" / "v2");
  newer.incrementVersionId();
  newer.setDisplayName("Add Overhangs v2");
  ASSERT_TRUE(newer.save());
  auto replaced = m_workflow.addMeasure(newer);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->directory(), copy->directory());
  EXPECT_EQ(replaced->versionUUID(), newer.versionUUID());
  // The step was not touched. It still names the same folder and so gets the newer measure.
  EXPECT_EQ(m_workflow.getQMXMeasure(step)->displayName(), "Add Overhangs v2");
  EXPECT_EQ(QMXMeasure::getMeasuresInDir(m_workflow.absoluteMeasureDir()).size(), 1u);

  // Another measure with the same name gets its own folder.
  const QMXMeasure namesake = test::makeMeasure(m_dir / "library" / "other", "Add Overhangs");
  auto second = m_workflow.addMeasure(namesake);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->directory().filename().string(), "add_overhangs 1");
}

TEST_F(WorkflowJSONTest, addMeasureRefusesWhatItCannotCopy) {
  // Never saved, so it has no project folder a measure could be copied into.
  WorkflowJSON unsaved;
  const QMXMeasure measure = test::makeMeasure(m_dir / "library" / "m", "M");
  EXPECT_FALSE(unsaved.addMeasure(measure));
  // The measure object can be made from a folder that does not exist; it is the add that returns
  // nothing, without an exception and without a change signal.
  EXPECT_FALSE(m_workflow.addMeasure(QMXMeasure(m_dir / "missing")));
  EXPECT_EQ(m_changes, 0);
}
