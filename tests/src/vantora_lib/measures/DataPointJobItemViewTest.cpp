// The output view of one measure run, filled from output workflows made in
// memory: counters, the not-applicable mark, the order of the messages, and
// what shows without an output workflow.

#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <vantora_lib/measures/DataPointJobItemView.hpp>

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QLabel>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

// Made once and returned by value. The folder is declared before the measure, so it exists first
// and, as statics are destroyed in reverse order, goes last.
QMXMeasure renameMeasure() {
  static const test::ScratchDir dir;
  static const QMXMeasure made("Rename Building", "RenameBuilding", dir / "rename_building", "Envelope.Form",
                               MeasureType::ModelMeasure, "Renames", "Renames the building", MeasureLanguage::Ruby);
  return made;
}

// Makes a workflow of one step with numbered messages: two errors give "error 0" and "error 1".
// The completed status is "Fail" for a failed step and "Success" for any other result, including
// NA.
WorkflowJSON outWorkflow(int errors, int warnings, const StepResult& result) {
  WorkflowStepResult stepResult;
  stepResult.setStepResult(result);
  for (int i = 0; i < errors; ++i) {
    stepResult.addStepError("error " + std::to_string(i));
  }
  for (int i = 0; i < warnings; ++i) {
    stepResult.addStepWarning("warning " + std::to_string(i));
  }
  // Built from the inside out: the result is filled before the step takes it, and the step before
  // the workflow does, so it does not matter whether the setters copy.
  MeasureStep step("rename_building");
  step.setResult(stepResult);
  WorkflowJSON workflow;
  workflow.setWorkflowSteps({step});
  workflow.setCompletedStatus(result == StepResult::Fail ? "Fail" : "Success");
  return workflow;
}

}  // namespace

// The step is a failed one for each count, even zero, which shows that the status label follows
// the completed status and not the number of errors.
TEST(DataPointJobItemViewTest, countersSaySingularForExactlyOneAndColourOnlyWhenNotZero) {
  struct Case
  {
    int count;
    QString errors;
    QString warnings;
    bool coloured;
  };
  // One count feeds both labels: 0 is plural and uncoloured, 1 is singular, and 2 is plural again
  // but coloured.
  for (const Case& c : {Case{0, "0 Errors", "0 Warnings", false}, Case{1, "1 Error", "1 Warning", true},
                        Case{2, "2 Errors", "2 Warnings", true}}) {
    // A new view for each case, so a colour set by an earlier case cannot leak into the next.
    DataPointJobItemView view;
    view.update(renameMeasure(), outWorkflow(c.count, c.count, StepResult::Fail));
    const DataPointJobHeaderView& header = *view.m_dataPointJobHeaderView;
    EXPECT_EQ(header.m_errorsLabel->text(), c.errors);
    EXPECT_EQ(header.m_warningsLabel->text(), c.warnings);
    EXPECT_EQ(header.m_errorsLabel->styleSheet(), c.coloured ? "QLabel { color : red; }" : "");
    EXPECT_EQ(header.m_warningsLabel->styleSheet(), c.coloured ? "QLabel { color : #C47B06; }" : "");
    EXPECT_EQ(header.m_statusLabel->text(), "Fail");
    EXPECT_EQ(header.m_naLabel->text(), "");
  }
}

// The helper gives this workflow the completed status "Success", so the mark must come from the
// step's own result. The leading spaces are part of the label's text.
TEST(DataPointJobItemViewTest, aNotApplicableStepIsMarkedInOrange) {
  DataPointJobItemView view;
  view.update(renameMeasure(), outWorkflow(0, 0, StepResult::NA));
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_naLabel->text(), "   NA");
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_naLabel->styleSheet(), "QLabel { color : #C47B06; }");

  // The next run's result clears it.
  view.update(renameMeasure(), outWorkflow(0, 0, StepResult::Success));
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_naLabel->text(), "");
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_naLabel->styleSheet(), "");
}

// The messages are added in a different order from the one expected: info goes in first and comes
// out last, and the final condition is set before the initial one. The display order therefore
// depends on the kind of message. The line break inside "first\nsecond" turns into a single <br>,
// while each message ends with <br></br>.
TEST(DataPointJobItemViewTest, messagesComeInTheirOrderWithLineBreaksAsHtml) {
  WorkflowStepResult result;
  result.setStepResult(StepResult::Success);
  result.addStepInfo("info one");
  result.addStepWarning("careful");
  result.addStepError("first\nsecond");
  result.setFinalCondition("after");
  result.setInitialCondition("before");
  MeasureStep step("rename_building");
  step.setResult(result);
  // Built by hand because outWorkflow sets a completed status, and the last two checks need a
  // workflow without one.
  WorkflowJSON workflow;
  workflow.setWorkflowSteps({step});

  DataPointJobItemView view;
  view.update(renameMeasure(), workflow);
  EXPECT_EQ(view.m_dataPointJobContentView->m_textLabel->text(),
            "<b style=\"color:blue\">Initial Condition</b>: before<br></br>"
            "<b style=\"color:blue\">Final Condition</b>: after<br></br>"
            "<b style=\"color:red\">Error</b>: first<br>second<br></br>"
            "<b style=\"color:#C47B06\">Warning</b>: careful<br></br>"
            "<b style=\"color:green\">Info</b>: info one<br></br>");
  // No completed status yet.
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_statusLabel->text(), "Unknown");
  EXPECT_EQ(view.m_dataPointJobHeaderView->m_timeLabel->text(), "");
}

// The view is filled with two errors and a warning first, so the empty labels prove that the
// second update clears old content instead of merely leaving a new view blank. The name shown is
// the class name "RenameBuilding", without the space of the display name.
TEST(DataPointJobItemViewTest, withoutAnOutputWorkflowOnlyTheClassNameShows) {
  DataPointJobItemView view;
  view.update(renameMeasure(), outWorkflow(2, 1, StepResult::Fail));
  // boost::none stands for a run that has left no output workflow.
  view.update(renameMeasure(), boost::none);
  const DataPointJobHeaderView& header = *view.m_dataPointJobHeaderView;
  EXPECT_EQ(header.m_nameLabel->text(), "RenameBuilding");
  EXPECT_EQ(header.m_errorsLabel->text(), "");
  EXPECT_EQ(header.m_warningsLabel->text(), "");
  EXPECT_EQ(view.m_dataPointJobContentView->m_textLabel->text(), "");
}
