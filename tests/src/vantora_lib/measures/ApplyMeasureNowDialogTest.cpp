// Apply Measure Now over a saved document: the temporary workflow while the
// dialog lives, the arguments of the chosen measure, runs of the test build
// of the tool that end in each outcome, tools that are missing, crash or
// leave broken output, a tool still running when the dialog goes, and
// accepting the changed model.

#include "../AssertionLog.hpp"
#include "../Screenshots.hpp"
#include "ApplyMeasureNowSupport.hpp"
#include "src/shared_gui_components/EditorMeasure.hpp"
#include "src/vantora_lib/window/MenuPath.hpp"

#include <vantora_lib/measures/DataPointJobItemView.hpp>
#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/InputController.hpp>
#include <shared_gui_components/measures/InputViews.hpp>
#include <shared_gui_components/measures/TextEditDialog.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>

#include <sys/types.h>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// Base of all the tests here. The parameterised suites add WithParamInterface to it, so they share
// its document, dialog and scripted message boxes with the plain tests.
class ApplyMeasureNowDialogTest : public ApplyMeasureNowFixture
{
 protected:
  static QString labelText(const QLabel* label) { return label->text(); }
  static DataPointJobHeaderView& header(ApplyMeasureNowDialog& dialog) {
    return *dialog.jobItemView()->m_dataPointJobHeaderView;
  }
  // Returns the label's text as it was set, markup included, which is why the expected messages
  // contain tags and colours.
  static QString messages(ApplyMeasureNowDialog& dialog) {
    return dialog.jobItemView()->m_dataPointJobContentView->m_textLabel->text();
  }
  // True once the model is back on the workflow it had before any dialog replaced it. The tests
  // ask this after each way the dialog can end.
  bool modelHasOwnWorkflow() const { return m_document->model().workflowJSON() == m_ownWorkflow; }
};

}  // namespace

// The dialog replaces the model's workflow as soon as it is made, before it is shown, so the first
// check comes without a show().
TEST_F(ApplyMeasureNowDialogTest, theTemporaryWorkflowIsTheModelsWhileTheDialogShowsAndEveryWayOutPutsItsOwnBack) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  EXPECT_EQ(m_document->model().workflowJSON(), dialog.tempWorkflow());
  const WorkflowJSON temp = dialog.tempWorkflow();
  // value_or turns a path that is not set into an empty one, so the comparison fails with a
  // message and no empty optional is read.
  EXPECT_EQ(temp.vtwPath().value_or(path()), dialog.workDir() / "temp.vtw");
  EXPECT_TRUE(fs::is_regular_file(dialog.workDir() / "temp.vtw"));
  // The workflow starts from the measure manager's temporary model, so a run does not read the
  // document's own file.
  EXPECT_EQ(temp.seedFile().value_or(path()), app().measureManager().tempModelPath());
  ASSERT_FALSE(temp.filePaths().empty());
  EXPECT_EQ(temp.filePaths().front(), dialog.workDir() / "generated_files");
  EXPECT_EQ(dialog.workDir(), toPath(m_document->modelTempDir()) / "ApplyMeasureNow");

  // Cancel, Escape and the window's close each put the model's own back.
  const std::vector<std::function<void(ApplyMeasureNowDialog&)>> waysOut = {
    [](ApplyMeasureNowDialog& d) { d.cancelButton()->click(); },
    [](ApplyMeasureNowDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    [](ApplyMeasureNowDialog& d) { d.close(); },
  };
  // One dialog goes through all the ways out. Each pass therefore also checks that showing it
  // again after the previous close brings the temporary workflow back into the model.
  for (const auto& wayOut : waysOut) {
    dialog.show();
    EXPECT_EQ(m_document->model().workflowJSON(), dialog.tempWorkflow());
    wayOut(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(modelHasOwnWorkflow());
  }
  // Shown again, it is the temporary one's again; destroyed, the model's own.
  dialog.show();
  EXPECT_EQ(m_document->model().workflowJSON(), dialog.tempWorkflow());
  m_dialog.reset();
  EXPECT_TRUE(modelHasOwnWorkflow());
  // Nothing of the model changed.
  EXPECT_FALSE(m_document->modified());
}

TEST_F(ApplyMeasureNowDialogTest, aShownMeasureWithCompleteArgumentsCanBeAppliedAtOnce) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  // Nothing is chosen yet, so there is nothing to run and nothing to go back to.
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  EXPECT_EQ(dialog.okButton()->text(), "Apply Measure");
  EXPECT_TRUE(dialog.backButton()->isVisible() || !dialog.backButton()->isHidden());
  EXPECT_FALSE(dialog.backButton()->isEnabled());
  dialog.resize(dialog.sizeHint());
  saveScreenshot(dialog, "apply_measure_now_empty");

  // This is the fixture's helper, which brings up the measure with the given id in the dialog; it
  // is not QWidget::show.
  show(dialog, kRenameBuilding);
  ASSERT_NE(dialog.stepItem(), nullptr);
  EXPECT_EQ(dialog.argumentsPane()->currentIndex(), dialog.argumentsOkPageIdx());
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_EQ(dialog.stepItem()->name(), "Rename Building");
  EXPECT_EQ(dialog.editController()->measureStepItem(), dialog.stepItem());
  // The temporary workflow names the library measure where it lies.
  const auto steps = dialog.tempWorkflow().workflowSteps();
  ASSERT_EQ(steps.size(), 1U);
  // The step holds only the folder's name. Together with the first measure path, the user's
  // measures folder, it leads to the library's own folder.
  EXPECT_EQ(steps.front().optionalCast<MeasureStep>()->measureDirName(), "rename_building");
  EXPECT_EQ(dialog.tempWorkflow().measurePaths().front(), userMeasuresDir());
  saveScreenshot(dialog, "apply_measure_now_arguments");

  // Required arguments without a value keep the run disabled until given.
  const QMXMeasure editMe = makeEditorMeasure(userMeasuresDir() / "edit_me");
  // The measure has just been written to disk, and the lists must be refreshed before it can be
  // looked up by its id.
  app().measureManager().updateMeasuresLists();
  // toString puts the id in braces, 38 characters in all; substr(1, 36) leaves the 36 between
  // them, the form show() is given.
  show(dialog, toString(editMe.uuid()).substr(1, 36));
  ASSERT_NE(dialog.stepItem(), nullptr);
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  // Finds an input by its argument's name, so the test does not depend on the order of the inputs.
  // It returns null for an unknown name, and the callers use the result directly, so the names
  // must be those the editor measure declares.
  const auto input = [&](const std::string& name) -> QWidget* {
    for (const auto& controller : dialog.editController()->inputControllers()) {
      if (controller->argument().name() == name) {
        return controller->m_inputView.data();
      }
    }
    return nullptr;
  };
  QLineEdit* depth = qobject_cast<LineInputView*>(input("depth"))->m_lineEdit;
  QTest::keyClicks(depth, "1.5");
  QTest::mouseClick(qobject_cast<BoolInputView*>(input("heated"))->m_checkBox, Qt::LeftButton);
  // Depth and heated have values now, but weather is still missing. One open required argument is
  // enough to keep the run disabled.
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  QTest::keyClicks(qobject_cast<LineInputView*>(input("weather"))->m_lineEdit, "/w/Oslo.epw");
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  // Emptied again, the run is disabled again.
  depth->selectAll();
  // Deletes the whole selected text with one key, as a user would, so the change passes through
  // the line edit's own signals.
  QTest::keyClick(depth, Qt::Key_Backspace);
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  // Emptying the input removes the argument from the step. It is not kept there as an empty text,
  // which would count as a value.
  EXPECT_FALSE(dialog.stepItem()->step().getArgument("depth"));
}

// The arguments pane has two pages, the editor and a failure text. A measure whose arguments
// cannot be computed switches to the text and leaves the run disabled, and the next good measure
// must undo both.
TEST_F(ApplyMeasureNowDialogTest, argumentsThatCannotBeComputedShowTheFailurePage) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  show(dialog, kBadArguments);
  EXPECT_EQ(dialog.argumentsPane()->currentIndex(), dialog.argumentsFailedPageIdx());
  const QString text = dialog.failureText()->toPlainText();
  EXPECT_TRUE(text.startsWith("Failed to Show Arguments")) << text.toStdString();
  EXPECT_TRUE(text.contains("Failed to display measure:")) << text.toStdString();
  EXPECT_TRUE(text.contains("Colour")) << text.toStdString();
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  dialog.resize(dialog.sizeHint());
  saveScreenshot(dialog, "apply_measure_now_arguments_failed");

  // Another measure brings the editor back.
  show(dialog, kNotApplicable);
  EXPECT_EQ(dialog.argumentsPane()->currentIndex(), dialog.argumentsOkPageIdx());
  EXPECT_TRUE(dialog.okButton()->isEnabled());
}

// One measure and what the output page must show for it. The texts are looked for inside the
// message label's markup, na is empty when the label is to stay blank, and accept tells whether
// the changed model may be taken over.
struct Outcome
{
  const char* uid;
  const char* picture;
  const char* status;
  QString errors;
  QString warnings;
  QString na;
  QStringList texts;
  bool accept;
};

class ApplyMeasureNowOutcomeTest
  : public ApplyMeasureNowDialogTest
  , public ::testing::WithParamInterface<Outcome>
{
};

TEST_P(ApplyMeasureNowOutcomeTest, theOutputPageShowsWhatTheMeasureReported) {
  const Outcome& outcome = GetParam();
  ApplyMeasureNowDialog& dialog = makeDialog();
  dialog.resize(dialog.sizeHint());
  show(dialog, outcome.uid);
  dialog.okButton()->click();
  // The page changes within the click itself, before any event is processed, while the tool is
  // still running.
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.runningPageIdx());
  EXPECT_TRUE(dialog.okButton()->isHidden());
  EXPECT_TRUE(dialog.backButton()->isHidden());
  saveScreenshot(dialog, "apply_measure_now_running");
  // Waiting this way keeps the event loop turning, which the dialog needs to hear that its tool
  // has finished. A plain sleep would never see the run end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRunning(); }, kMeasureRunLimitMs));
  // The labels below belong to the output page, so there is no point in reading them if the run
  // ended elsewhere.
  ASSERT_EQ(dialog.mainPane()->currentIndex(), dialog.outputPageIdx());
  saveScreenshot(dialog, outcome.picture);

  DataPointJobHeaderView& head = header(dialog);
  EXPECT_EQ(head.m_statusLabel->text(), outcome.status);
  EXPECT_EQ(head.m_errorsLabel->text(), outcome.errors);
  EXPECT_EQ(head.m_warningsLabel->text(), outcome.warnings);
  EXPECT_EQ(head.m_naLabel->text(), outcome.na);
  // The colour is set only along with the text; without "NA" the label has no style sheet at all.
  EXPECT_EQ(head.m_naLabel->styleSheet(), outcome.na.isEmpty() ? QString() : "QLabel { color : #C47B06; }");
  EXPECT_FALSE(head.m_timeLabel->text().isEmpty());
  for (const QString& text : outcome.texts) {
    EXPECT_TRUE(messages(dialog).contains(text)) << text.toStdString() << "\n" << messages(dialog).toStdString();
  }
  EXPECT_TRUE(dialog.runProblemLabel()->isHidden()) << dialog.runProblemLabel()->text().toStdString();
  // The same button has two jobs: it starts the run on the input page and takes over the result on
  // the output page.
  EXPECT_EQ(dialog.okButton()->text(), "Accept Changes");
  EXPECT_EQ(dialog.okButton()->isEnabled(), outcome.accept);
  EXPECT_TRUE(dialog.backButton()->isEnabled());
  // The advanced text is markup: each section opens with a bold heading, and line ends have become
  // <br>, so no raw newline may be left in it.
  EXPECT_TRUE(dialog.advancedText().startsWith("<b>Standard Output:</b><br>"));
  EXPECT_TRUE(dialog.advancedText().contains("<b>run.log:</b><br>"));
  EXPECT_FALSE(dialog.advancedText().contains("\n"));
  // The open model is untouched until the user accepts.
  EXPECT_EQ(m_document->model().getUniqueModelObject<model::Building>().nameString(), "Head Office");
}

// A measure that does not apply still counts as a success and may be accepted. Only the failing
// one disables the button. Its counts also show the wording: one gives "1 Error", two give "2
// Warnings", and zero takes the plural.
INSTANTIATE_TEST_SUITE_P(
  EachResult, ApplyMeasureNowOutcomeTest,
  ::testing::Values(
    Outcome{kRenameBuilding, "apply_measure_now_output_success", "Success", "0 Errors", "0 Warnings", "",
            {"<b style=\"color:blue\">Initial Condition</b>: The building is named",
             "<b style=\"color:green\">Info</b>: Renamed the building to Renamed Building.<br></br>"},
            true},
    Outcome{kNotApplicable, "apply_measure_now_output_na", "Success", "0 Errors", "0 Warnings", "   NA",
            {"<b style=\"color:green\">Info</b>: The model has nothing this measure changes.<br></br>"}, true},
    Outcome{kFailingMeasure, "apply_measure_now_output_fail", "Fail", "1 Error", "2 Warnings", "",
            {"<b style=\"color:red\">Error</b>: The measure cannot work on this model.<br></br>",
             "<b style=\"color:#C47B06\">Warning</b>: The second warning."},
            false}));

TEST_F(ApplyMeasureNowDialogTest, acceptingCopiesTheGeneratedFilesAndAsksTheApplicationToLoadTheChangedModel) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  // The dialog has to be visible first, otherwise finding it not visible after the click would
  // prove nothing.
  dialog.show();
  show(dialog, kRenameBuilding);
  applyAndWait(dialog);
  ASSERT_TRUE(dialog.okButton()->isEnabled());
  // Written by hand after the run, in place of output from the measure. It could not be put there
  // earlier, because starting a run empties the working folder.
  const path generated = dialog.workDir() / "generated_files" / "report.csv";
  std::ofstream(generated.string()) << "a,b";
  // The first files folder of the model's own workflow is where the generated files must arrive.
  const path filesDir = m_ownWorkflow.absoluteFilePaths().front();

  // Requests are counted relative to this value, so any made earlier do not matter.
  const auto before = app().reloadRequests.size();
  dialog.okButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(modelHasOwnWorkflow());
  EXPECT_TRUE(fs::is_regular_file(filesDir / "report.csv"));
  // Queued: it arrives once the dialog has closed.
  EXPECT_EQ(app().reloadRequests.size(), before);
  runQueuedCalls();
  ASSERT_EQ(app().reloadRequests.size(), before + 1);
  const auto& request = app().reloadRequests.back();
  EXPECT_EQ(toPath(request.vtmPath), dialog.workDir() / "run" / "in.vtm");
  // The changed model exists only in the temporary folder, so the application is told to treat it
  // as unsaved and to stay on the current tabs.
  EXPECT_TRUE(request.modified);
  EXPECT_TRUE(request.saveCurrentTabs);
  // The model the application is asked to load is the changed one.
  vtversion::VersionTranslator translator;
  // Reading the file back proves that it is a complete model with the new name, not just that a
  // path was passed on.
  const auto changed = translator.loadModel(toPath(request.vtmPath));
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->getUniqueModelObject<model::Building>().nameString(), "Renamed Building");
}

TEST_F(ApplyMeasureNowDialogTest, aFailedCopyOfTheGeneratedFilesIsReportedAndNothingIsReloaded) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  dialog.show();
  show(dialog, kRenameBuilding);
  applyAndWait(dialog);
  ASSERT_TRUE(dialog.okButton()->isEnabled());
  // A file stands where the model's files folder should be.
  const path filesDir = m_ownWorkflow.absoluteFilePaths().front();
  // The folder must go before a plain file can take its name. With the file there, the folder can
  // neither be created nor copied into.
  fs::remove_all(filesDir);
  fs::create_directories(filesDir.parent_path());
  std::ofstream(filesDir.string()) << "in the way";

  // The answer is registered before the click, because the message box opens inside it and the
  // click does not return until the box is closed.
  dialogs().clickButton("Apply Measure Now", QMessageBox::Ok);
  const auto before = app().reloadRequests.size();
  dialog.okButton()->click();
  runQueuedCalls();
  EXPECT_EQ(app().reloadRequests.size(), before);
  // A failed copy stops the acceptance: the dialog stays on the output page with its result, and
  // no reload is requested even after the queued calls have run.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.outputPageIdx());
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_TRUE(dialogs().shown().back().text.contains("could not be copied"));
  // Takes the obstacle away again, so that the files folder can be created later.
  fs::remove(filesDir);
}

TEST_F(ApplyMeasureNowDialogTest, backAndASecondRunStartFromAnEmptyWorkingFolder) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  show(dialog, kRenameBuilding);
  applyAndWait(dialog);
  // The marker is added after the first run. If it is still there after the second, the folder was
  // reused without being emptied.
  const path leftover = dialog.workDir() / "generated_files" / "leftover.txt";
  std::ofstream(leftover.string()) << "first run";

  dialog.backButton()->click();
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.inputPageIdx());
  EXPECT_EQ(dialog.okButton()->text(), "Apply Measure");
  // Going back keeps the chosen measure and its arguments, so it can be run again without choosing
  // it anew.
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_FALSE(dialog.backButton()->isEnabled());

  applyAndWait(dialog);
  EXPECT_FALSE(fs::exists(leftover));
  // The emptied folder has been filled again: the second run has written its own changed model.
  EXPECT_TRUE(fs::is_regular_file(dialog.workDir() / "run" / "in.vtm"));
}

TEST_F(ApplyMeasureNowDialogTest, theAdvancedOutputShowsTheToolsOutputAndLog) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  // Nothing run yet.
  dialogs().acknowledge(ScriptedDialogs::Kind::Information, "Advanced Output");
  dialog.advancedButton()->click();
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_EQ(dialogs().shown().back().text, "No advanced output.");

  show(dialog, kFailingMeasure);
  applyAndWait(dialog);
  dialog.resize(700, 500);
  QString shown;
  // The handler runs while the advanced dialog is open, inside the click further down. The text is
  // copied out because that dialog is gone by the time it is checked.
  dialogs().answerDialog("Advanced Output", [&](QDialog& advanced) {
    auto& textDialog = dynamic_cast<TextEditDialog&>(advanced);
    shown = textDialog.textEdit()->toPlainText();
    EXPECT_TRUE(textDialog.textEdit()->isReadOnly());
    EXPECT_TRUE(textDialog.cancelButton()->isHidden());
    // The text dialog asks for the size the main dialog has at that moment, 700 by 500 as set
    // above.
    EXPECT_EQ(textDialog.sizeHint(), QSize(700, 500));
    textDialog.resize(textDialog.sizeHint());
    saveScreenshot(textDialog, "apply_measure_now_advanced_output");
    return QDialog::Accepted;
  });
  dialog.advancedButton()->click();
  // As plain text the markup is gone: "<b>Standard Output:</b><br>" in the dialog's advanced text
  // reads "Standard Output:" and a line end here.
  EXPECT_TRUE(shown.contains("Standard Output:\n")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("run.log:\n")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("The measure cannot work on this model.")) << shown.toStdString();
}

// One way for the tool to go wrong. The name serves both as the script's name and as the end of
// the test's name, so it may hold only letters, digits and underscores. The problem is a part of
// the message that must appear.
struct BrokenTool
{
  const char* name;
  // A shell script body; empty: a program that does not exist.
  std::string script;
  QString problem;
};

class ApplyMeasureNowBrokenToolTest
  : public ApplyMeasureNowDialogTest
  , public ::testing::WithParamInterface<BrokenTool>
{
};

TEST_P(ApplyMeasureNowBrokenToolTest, theOutputPageSaysWhatHappenedAndNothingCanBeAccepted) {
  const BrokenTool& tool = GetParam();
  if (tool.script.empty()) {
    // Not even the folder exists, so the process cannot start at all, which differs from starting
    // and then failing.
    standInTool() = path("/nonexistent/folder/vantora");
  } else {
    useScript(tool.name, tool.script);
  }
  // The locator makes the dialog run the program set up above instead of the test build of the
  // tool.
  ApplyMeasureNowDialog& dialog = makeDialog(&locateStandInTool);
  dialog.resize(dialog.sizeHint());
  show(dialog, kRenameBuilding);
  applyAndWait(dialog);

  EXPECT_FALSE(dialog.okButton()->isEnabled());
  EXPECT_FALSE(dialog.runProblemLabel()->isHidden());
  EXPECT_TRUE(dialog.runProblemLabel()->text().contains(tool.problem))
    << dialog.runProblemLabel()->text().toStdString();
  // The measure is named in the header even though the tool left no result that could supply the
  // name.
  EXPECT_EQ(header(dialog).m_nameLabel->text(), "RenameBuilding");
  EXPECT_TRUE(dialog.backButton()->isEnabled());
  EXPECT_EQ(m_document->model().getUniqueModelObject<model::Building>().nameString(), "Head Office");
  if (tool.script.empty()) {
    // A program that never started has no output to show, so the process error comes first in the
    // advanced text.
    EXPECT_TRUE(dialog.advancedText().startsWith("<b>Process Error:</b><br>")) << dialog.advancedText().toStdString();
    saveScreenshot(dialog, "apply_measure_now_output_no_tool");
  }
  // The model's own workflow, with its steps, is as it was.
  m_dialog.reset();
  EXPECT_TRUE(modelHasOwnWorkflow());
}

// The scripts rely on the fourth argument being the path of temp.vtw, whose folder is the working
// folder. Each one breaks a single thing: not_json leaves a file at run/in.vtm so that only
// out.vtw is bad, while no_model writes a readable out.vtw that reports success but leaves no
// in.vtm.
INSTANTIATE_TEST_SUITE_P(
  EachFault, ApplyMeasureNowBrokenToolTest,
  ::testing::Values(
    BrokenTool{"missing", "", "could not be started"},
    BrokenTool{"exits", "echo partial output; echo trouble >&2; exit 2", "ended with exit code 2"},
    BrokenTool{"crashes", "kill -SEGV $$", "stopped unexpectedly"},
    BrokenTool{"not_json",
               "d=$(dirname \"$4\"); mkdir -p \"$d/run\"; echo '{broken' > \"$d/out.vtw\"; "
               "cp \"$d/temp.vtw\" \"$d/run/in.vtm\"",
               "cannot be read"},
    BrokenTool{"no_model",
               "d=$(dirname \"$4\"); printf '{\"completed_status\": \"Success\", \"steps\": []}' > \"$d/out.vtw\"",
               "no changed model"}),
  [](const ::testing::TestParamInfo<BrokenTool>& info) { return std::string(info.param.name); });

TEST_F(ApplyMeasureNowDialogTest, aRunningToolKeepsTheDialogOpenAndEndsWithIt) {
  const path pidFile = toPath(suiteDir().path()) / "sleeper.pid";
  fs::remove(pidFile);
  // exec replaces the shell with sleep under the same process id. The id in the file is therefore
  // that of the process the dialog has to end, and no child is left behind by the shell.
  useScript("sleeper", "echo $$ > '" + pidFile.string() + "'; exec sleep 60");
  ApplyMeasureNowDialog& dialog = makeDialog(&locateStandInTool);
  dialog.show();
  show(dialog, kRenameBuilding);
  // Catches the assertion provoked below, so it can be checked by its text.
  AssertionLog assertions;

  // Reading a number fails while the file is missing or still empty, so the wait goes on until the
  // script has written its id. Removing the file afterwards makes the next call wait for the next
  // run instead of reading the old id.
  const auto startedPid = [&] {
    pid_t pid = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(std::ifstream(pidFile.string()) >> pid); },
                                kMeasureRunLimitMs));
    fs::remove(pidFile);
    return pid;
  };
  // Signal 0 is not delivered; it only asks whether the process exists. A child that has ended but
  // has not been waited for still exists, so true also means that it has been reaped.
  const auto ended = [](pid_t pid) { return ::kill(pid, 0) != 0; };

  dialog.okButton()->click();
  const pid_t first = startedPid();
  // Escape and the window's close are refused while it runs; OK is not there.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.runningPageIdx());
  // The hidden button cannot be clicked, so the slot is called by name. During a run it must end
  // in its failing assertion, whose condition reads "false". Renaming the slot or changing its
  // parameter breaks this call without a compile error.
  QMetaObject::invokeMethod(&dialog, "on_okButton", Q_ARG(bool, false));
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"false"});

  // Cancel goes back to the input page; the tool goes on.
  dialog.cancelButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.inputPageIdx());
  EXPECT_FALSE(dialog.okButton()->isHidden());
  // From here on the visible page and the process disagree: the input page is showing while the
  // first tool still runs. The next click has to deal with that.
  EXPECT_TRUE(dialog.isRunning());
  EXPECT_FALSE(ended(first));

  // A new run starts once the earlier one has ended.
  dialog.okButton()->click();
  const pid_t second = startedPid();
  // The second id appears only when the second script has started, and by then the first process
  // must be gone. Two tools would otherwise write into the same working folder.
  EXPECT_TRUE(ended(first));
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.runningPageIdx());

  // Going, the dialog takes its tool along; nothing of it comes back.
  m_dialog.reset();
  // Checked right after the destructor, without turning the event loop, so the destructor itself
  // has to end the tool and wait for it.
  EXPECT_TRUE(ended(second));
  // Delivers whatever was still queued when the dialog was destroyed. None of it may reach the
  // dialog or change the model's workflow.
  runQueuedCalls();
  EXPECT_TRUE(modelHasOwnWorkflow());
}

TEST_F(ApplyMeasureNowDialogTest, withoutTheDocumentsTemporaryFolderNoRunStartsAndNothingIsRemoved) {
  ApplyMeasureNowDialog& dialog = makeDialog();
  show(dialog, kRenameBuilding);
  const path tempDir = toPath(m_document->modelTempDir());
  // A name beside the original keeps the folder on the same file system, so moving it away and
  // back is a plain rename.
  const path moved = tempDir.parent_path() / (tempDir.filename().string() + "-moved");
  fs::rename(tempDir, moved);

  dialogs().clickButton("Apply Measure Now", QMessageBox::Ok);
  dialog.okButton()->click();
  // Put back before the first check, because a failing ASSERT leaves the test at once and the
  // document would be left without its folder.
  fs::rename(moved, tempDir);
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_TRUE(dialogs().shown().back().text.contains("does not exist")) << dialogs().shown().back().text.toStdString();
  EXPECT_FALSE(dialog.isRunning());
  EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.inputPageIdx());
}

TEST_F(ApplyMeasureNowDialogTest, withoutADocumentNothingIsWrittenBesideTheProgram) {
  const QString cwd = QDir::currentPath();
  // Kept so that the application can be given the same document again at the end.
  const auto document = m_document;
  app().setCurrentDocument(nullptr);
  ApplyMeasureNowDialog& dialog = makeDialog();
  // Without a document there is no base folder. Appending the folder name to an empty path would
  // give a relative one, which lands in the current directory, so the working folder has to stay
  // empty.
  EXPECT_TRUE(dialog.workDir().empty());
  EXPECT_FALSE(QDir(cwd).exists("ApplyMeasureNow"));
  // Even so, a run is refused with a reason.
  dialogs().clickButton("Apply Measure Now", QMessageBox::Ok);
  // No measure is chosen, so the button is disabled and a click would do nothing. Calling the slot
  // reaches the refusal behind it.
  QMetaObject::invokeMethod(&dialog, "on_okButton", Q_ARG(bool, false));
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_TRUE(dialogs().shown().back().text.contains("no temporary folder"));
  EXPECT_FALSE(dialog.isRunning());
  EXPECT_FALSE(QDir(cwd).exists("ApplyMeasureNow"));
  // The dialog goes while there is still no current document, so its cleanup is exercised in that
  // state as well.
  m_dialog.reset();
  app().setCurrentDocument(document);
}

TEST_F(ApplyMeasureNowDialogTest, theDocumentOpensTheDialogAndTheLibrarySelectionShowsInIt) {
  // The checks live in a handler. If the dialog never opened, they would be skipped without a
  // sound, and this flag turns that into a failure.
  bool answered = false;
  dialogs().answerDialog("Apply Measure Now", [&](QDialog& shown) {
    auto& dialog = dynamic_cast<ApplyMeasureNowDialog&>(shown);
    answered = true;
    EXPECT_EQ(m_document->applyMeasureNowDialog(), &dialog);
    EXPECT_EQ(m_document->model().workflowJSON(), dialog.tempWorkflow());
    dialog.show();
    QPushButton* duplicate = dialog.libraryController()->localLibraryView()->duplicateMeasureButton;

    // The application's selection refresh shows the measure in the dialog.
    const auto item = libraryItem(*dialog.libraryController(), kRenameBuilding);
    EXPECT_TRUE(item);
    // An ASSERT cannot be used in a handler that returns a value. It would also skip the cancel
    // click below that ends the dialog.
    if (item) {
      item->setSelected(true);
      EXPECT_NE(dialog.stepItem(), nullptr);
      EXPECT_TRUE(duplicate->isEnabled());
      // A cleared selection leaves the measure shown.
      item->setSelected(false);
      EXPECT_NE(dialog.stepItem(), nullptr);
      // Duplicating works on the library's selection, not on the measure shown, so it is disabled
      // while the measure stays in the dialog.
      EXPECT_FALSE(duplicate->isEnabled());
    }
    dialog.cancelButton()->click();
    return dialog.result();
  });
  m_document->openMeasuresDlg();
  EXPECT_TRUE(answered);
  // The document lets go of the dialog when the call returns, so no pointer to a finished dialog
  // is left.
  EXPECT_EQ(m_document->applyMeasureNowDialog(), nullptr);
  EXPECT_TRUE(modelHasOwnWorkflow());
  EXPECT_FALSE(app().measureManager().isMeasureSelected());
}

// The dialog takes the keyboard while it shows; once it is over, however it
// ends, the window has it back: Ctrl+S saves without a click into the window.
TEST_F(ApplyMeasureNowDialogTest, theWindowHasTheKeyboardBackWhenTheDialogEnds) {
  MainWindow& window = *m_document->mainWindow();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QAction* save = test::menuAction(*window.mainMenu(), {"&File", "&Save"});
  ASSERT_NE(save, nullptr);
  // The three ways to end the dialog, each with a name for the failure trace. Accepting is called
  // directly, as no measure has been run and the button would be disabled.
  const std::vector<std::pair<const char*, std::function<void(ApplyMeasureNowDialog&)>>> ends = {
    {"cancelled", [](ApplyMeasureNowDialog& d) { d.cancelButton()->click(); }},
    {"escaped", [](ApplyMeasureNowDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    {"accepted", [](ApplyMeasureNowDialog& d) { d.accept(); }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    bool tookTheKeyboard = false;
    // The capture end = end makes a copy under the same name, because a lambda in C++17 cannot
    // capture a structured binding by reference.
    dialogs().answerDialog("Apply Measure Now", [&, end = end](QDialog& shown) {
      auto& dialog = dynamic_cast<ApplyMeasureNowDialog&>(shown);
      dialog.show();
      // Without this the test could pass although the dialog never had the keyboard, and there
      // would be nothing to give back.
      tookTheKeyboard = QTest::qWaitForWindowActive(&dialog);
      end(dialog);
      return dialog.result();
    });
    m_document->openMeasuresDlg();
    EXPECT_TRUE(tookTheKeyboard);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::activeWindow(), &window);
    // Made anew in each pass and only after the dialog has ended, so exactly one trigger must come
    // from the one key press.
    QSignalSpy saved(save, &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1);
    runQueuedCalls();
  }
}

namespace {

// Ten seconds for each single wait, not for a whole test.
constexpr int kXLimitMs = 10000;

// Keys pressed as a person presses them: through the X server, to the window
// the window manager has focused.
bool pressOnX(const QString& keys) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
  // The exit code means something only once the process has finished, hence the order. If xdotool
  // cannot be started, the wait fails and the result is false.
  return xdotool.waitForFinished(kXLimitMs) && xdotool.exitCode() == 0;
}

// The window the window manager reports as active; 0 when it reports none.
WId activeOnX() {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
  // No exit code is needed here: output that is not a number, or none at all, converts to 0 just
  // as a timeout does.
  return xdotool.waitForFinished(kXLimitMs) ? xdotool.readAllStandardOutput().trimmed().toULongLong() : 0;
}

// Waits, without the program's event loop, until the X server shows a window
// of this title.
bool mappedOnX(const QString& title) {
  // Blocking on the process is the point: QTest::qWaitFor would process events, and the program
  // would learn of the mapping too early. The deadline is looked at between searches, so the last
  // one may run past it.
  QDeadlineTimer deadline(kXLimitMs);
  while (!deadline.hasExpired()) {
    QProcess xdotool;
    // The search takes a pattern, so the title is escaped and anchored: "Save?" becomes ^Save\?$
    // and matches neither "Save" nor a longer title.
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    if (xdotool.waitForFinished(kXLimitMs) && xdotool.exitCode() == 0) {
      return true;
    }
  }
  return false;
}

// Who holds Qt's keyboard state, for a failure message.
std::string keyboardHolders() {
  // Describes a widget by its class and the title of its top-level window, and any other object by
  // its title property. "(hidden)" marks a widget that still holds the state although its window
  // is gone from the screen.
  const auto name = [](const QObject* object) {
    if (object == nullptr) {
      return std::string("none");
    }
    const auto* widget = qobject_cast<const QWidget*>(object);
    const QString title = widget != nullptr ? widget->window()->windowTitle() : object->property("title").toString();
    return std::string(object->metaObject()->className()) + " in '" + title.toStdString() + "'"
           + (widget != nullptr && !widget->window()->isVisible() ? " (hidden)" : "");
  };
  // Qt keeps the focus window apart from the active window and focus widget of the widget layer.
  // All three are printed, since a failure may lie in their disagreeing.
  const QWindow* focusWindow = QGuiApplication::focusWindow();
  return "focus window " + (focusWindow != nullptr ? "'" + focusWindow->title().toStdString() + "'" : std::string("none"))
         + (focusWindow != nullptr && !focusWindow->isVisible() ? " (hidden)" : "") + ", active window "
         + name(QApplication::activeWindow()) + ", focus widget " + name(QApplication::focusWidget());
}

}  // namespace

// In a real X window with a window manager: Accept Changes has the changed
// model loaded into the document, which hides the window behind the
// application-modal wait dialog and shows it again. Afterwards the window
// has Qt's keyboard as it has the window manager's focus, so Ctrl+S saves and
// Alt+F opens the File menu without a click into the window. The wait dialog
// shown and hidden at once, before the window manager has mapped it, is the
// sharpest case of the same. (Run by tests/support/run-on-x.sh.)
TEST_F(ApplyMeasureNowDialogTest, DISABLED_onXTheWindowKeepsTheKeyboardAfterTheWaitDialog) {
  // Other platforms have no X window manager to hand the focus around, so the test is skipped
  // there and not failed.
  if (QGuiApplication::platformName() != QLatin1String("xcb")
      || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    GTEST_SKIP() << "needs an X display with a window manager, and xdotool";
  }
  MainWindow& window = *m_document->mainWindow();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kXLimitMs));
  QAction* save = test::menuAction(*window.mainMenu(), {"&File", "&Save"});
  QAction* file = test::menuAction(*window.mainMenu(), {"&File"});
  ASSERT_TRUE(save != nullptr && file != nullptr && file->menu() != nullptr);

  // Each case must leave the document modified and the window shown again after the wait dialog;
  // the loop below waits for both before it presses a key.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
    {"changes accepted and loaded",
     [&] {
       bool shownActive = false;
       dialogs().answerDialog("Apply Measure Now", [&](QDialog& shown) {
         // exec() blocks until the dialog ends, so the work is queued first and runs inside its
         // event loop. There it waits for the dialog to become active and then accepts it, which
         // lets exec() return.
         QTimer::singleShot(0, &shown, [&] {
           shownActive = QTest::qWaitForWindowActive(&shown, kXLimitMs);
           shown.accept();
         });
         return shown.exec();
       });
       m_document->openMeasuresDlg();
       EXPECT_TRUE(shownActive);
       // What the application does with the model the dialog wrote: loads
       // it into the document, modified.
       const auto changed = vtversion::VersionTranslator().loadModel(toPath(m_document->savePath()));
       ASSERT_TRUE(changed);
       m_document->setModel(*changed, true, true);
     }},
    // The race at its sharpest: the window manager has mapped the dialog,
    // and the program learns it only after the dialog is hidden.
    {"the wait dialog hidden before its mapping reached the program",
     [&] {
       // The case loads no model, so it marks the document itself; otherwise there would be
       // nothing for Ctrl+S to clear.
       m_document->markAsModified();
       WaitDialog* wait = app().waitDialog();
       wait->show();
       // The X server already shows the dialog, but no event has been processed since show(), so
       // hide() comes before Qt has heard of the mapping.
       ASSERT_TRUE(mappedOnX(wait->windowTitle()));
       wait->hide();
     }},
  };
  // All three levels must point at the window: Qt's focus window, the active widget window, and a
  // focus widget inside it. A hidden dialog could still hold one of them while the others look
  // right.
  const auto windowHasTheKeyboard = [&] {
    const QWidget* focus = QApplication::focusWidget();
    return QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() == &window
           && focus != nullptr && focus->window() == &window;
  };
  for (const auto& [name, hideBehindTheWaitDialog] : cases) {
    SCOPED_TRACE(name);
    hideBehindTheWaitDialog();
    // Waits for the window manager first and for Qt afterwards. A failure here means that the
    // window was never focused on the desktop; one in the next step means that Qt did not follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_document->modified() && activeOnX() == window.winId(); }, kXLimitMs))
      << "the window manager did not focus the window again";
    ASSERT_TRUE(QTest::qWaitFor(windowHasTheKeyboard, kXLimitMs)) << keyboardHolders();

    QSignalSpy saved(save, &QAction::triggered);
    ASSERT_TRUE(pressOnX(QStringLiteral("ctrl+s")));
    // Both parts are needed: the shortcut fired exactly once, and the save went through and
    // cleared the modified mark.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1 && !m_document->modified(); }, kXLimitMs))
      << keyboardHolders();
    // Saving may itself show and hide something, so the keyboard is checked again before the menu
    // is tried.
    EXPECT_TRUE(windowHasTheKeyboard()) << keyboardHolders();

    ASSERT_TRUE(pressOnX(QStringLiteral("alt+f")));
    // Comparing with the File menu itself proves that the key reached this window's menu bar and
    // not just that some popup opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file->menu(); }, kXLimitMs))
      << keyboardHolders();
    // Closes the menu before the next case. An open popup would hold the keyboard and distort the
    // checks that follow.
    ASSERT_TRUE(pressOnX(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, kXLimitMs));
  }
}
