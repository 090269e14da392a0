/*
 * Exercises workflow steps as shared handles that hold a folder name, typed arguments and a
 * result. Steps are built in memory, changed through setters and read back, first directly and
 * then through toJSON and fromJSON. Equality means identity here: a copied handle equals its
 * source, while a step read from JSON has the same contents yet compares unequal. The remaining
 * tests feed in folder names and JSON objects that must be refused.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace vantora;

TEST(WorkflowStepTest, handlesOntoOneStepCompareEqualAndShareChanges) {
  MeasureStep step("add_overhangs");
  MeasureStep copy = step;
  EXPECT_TRUE(copy == step);
  copy.setName("Overhangs");
  EXPECT_EQ(step.name().value(), "Overhangs");

  // The twin ends up with the same folder and name as the step, so only identity can tell them
  // apart.
  MeasureStep twin("add_overhangs");
  twin.setName("Overhangs");
  EXPECT_FALSE(twin == step);
}

TEST(WorkflowStepTest, argumentsKeepTheirType) {
  MeasureStep step("m");
  step.setArgument("flag", true);
  step.setArgument("ratio", 0.5);
  step.setArgument("count", 3);
  // A string literal converts to bool more readily than to std::string under overload rules, so
  // this checks that "north" is kept as text.
  step.setArgument("label", "north");
  EXPECT_EQ(step.getArgument("flag")->variantType().value(), VariantType::Boolean);
  EXPECT_EQ(step.getArgument("ratio")->variantType().value(), VariantType::Double);
  EXPECT_EQ(step.getArgument("count")->variantType().value(), VariantType::Integer);
  EXPECT_EQ(step.getArgument("label")->valueAsString(), "north");
  EXPECT_TRUE(step.removeArgument("label"));
  EXPECT_FALSE(step.removeArgument("label"));
  EXPECT_FALSE(step.getArgument("label"));
  EXPECT_EQ(step.arguments().size(), 3u);
}

TEST(WorkflowStepTest, measureFolderMustBeAPlainName) {
  MeasureStep step("m");
  for (const std::string name : {"", ".", "..", "../x", "a/b", "a\\b", "/abs", "C:x"}) {
    EXPECT_FALSE(step.setMeasureDirName(name)) << name;
  }
  // A refused name leaves the earlier one in place, so after eight refusals the folder is still
  // "m".
  EXPECT_EQ(step.measureDirName(), "m");
  EXPECT_TRUE(step.setMeasureDirName("my measure 1"));
}

TEST(WorkflowStepTest, jsonRoundTripKeepsContentsButMakesANewStep) {
  MeasureStep step("m");
  step.setName("Name");
  step.setDescription("Description");
  step.setModelerDescription("Modeler");
  step.setArgument("ratio", 2.0);
  step.setArgument("count", 2);
  WorkflowStepResult result;
  result.setStepResult(StepResult::NA);
  result.setInitialCondition("before");
  result.addStepWarning("careful");
  // The line break checks that a message of several lines survives the JSON text.
  result.addStepError("broken\nbadly");
  step.setResult(result);

  auto read = WorkflowStep::fromJSON(step.toJSON());
  ASSERT_TRUE(read);
  EXPECT_FALSE(*read == step);
  auto measureStep = read->optionalCast<MeasureStep>();
  ASSERT_TRUE(measureStep);
  EXPECT_EQ(measureStep->name().value(), "Name");
  EXPECT_EQ(measureStep->description().value(), "Description");
  EXPECT_EQ(measureStep->modelerDescription().value(), "Modeler");
  EXPECT_EQ(measureStep->arguments(), step.arguments());
  // The ratio is the whole number 2.0, which JSON could easily hand back as the integer 2; the
  // type must still be Double.
  EXPECT_EQ(measureStep->getArgument("ratio")->variantType().value(), VariantType::Double);
  ASSERT_TRUE(measureStep->result());
  EXPECT_TRUE(*measureStep->result() == result);
  EXPECT_EQ(measureStep->result()->stepResult()->value(), StepResult::NA);
}

TEST(WorkflowStepTest, refusesMalformedStepObjects) {
  for (const char* text : {R"([])", R"({})", R"({"measure_dir_name": 3})",
                           R"({"measure_dir_name": "m", "arguments": []})",
                           R"({"measure_dir_name": "m", "arguments": {"a": null}})",
                           R"({"measure_dir_name": "m", "result": {"step_result": "Maybe"}})",
                           R"({"measure_dir_name": "m", "measure_type": "Other"})"}) {
    // In order: not an object, no folder name, a folder name that is a number, arguments as an
    // array, a null argument, an unknown result text and an unknown measure type.
    EXPECT_FALSE(WorkflowStep::fromJSON(test::parseJson(text))) << text;
  }
}
