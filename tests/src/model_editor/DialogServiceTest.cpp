/*
 * Checks the dialog layer in two ways: through a script that answers dialogs in place of a user,
 * and through the real service on a platform without a screen. A ScriptedDialogs object becomes
 * the service that DialogService::instance() returns, so each test builds one, adds the expected
 * dialogs in order and then calls the service as application code would. Mismatches go to a
 * reporter, which either fails the test or collects the messages for checking. BoxInspector
 * replaces the service in the same way to look at a single message box.
 */
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"

#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using vantora::DialogService;
using vantora::ScriptedDialogs;
using Kind = vantora::ScriptedDialogs::Kind;

namespace {

// Collects what the script reports instead of failing, so that the failure
// paths of the script itself can be checked.
struct ReportedFailures
{
  QStringList messages;
  // The returned function keeps a pointer to this object, so the object has to be declared before
  // the ScriptedDialogs that reports to it and outlive it.
  ScriptedDialogs::FailureReporter reporter() {
    return [this](const QString& message) { messages << message; };
  }
};

// ADD_FAILURE marks the test as failed but lets it run on, so one unexpected dialog does not hide
// the results of the later ones.
ScriptedDialogs::FailureReporter failTest() {
  return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
}

}  // namespace

TEST(ScriptedDialogs, answersEveryKindInScriptOrder) {
  ScriptedDialogs dialogs(failTest());
  dialogs.answerQuestion("Save Changes?", QMessageBox::Discard)
    .acknowledge(Kind::Warning, "Warning")
    .answerText("Proxy Password", "secret")
    .answerColor("Choose Rendering Color", QColor(10, 20, 30))
    .answerPath(Kind::OpenFileName, "Open", "/tmp/a.vtm")
    .answerPath(Kind::SaveFileName, "Save", "/tmp/b.vtm")
    .answerPath(Kind::ExistingDirectory, "Select My Measures Directory", QString());

  auto& service = DialogService::instance();
  // Constructing the script was enough to install it; there is no separate step.
  EXPECT_EQ(&service, &dialogs);
  EXPECT_EQ(service.question(nullptr, "Save Changes?", "The document has been modified.",
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel),
            QMessageBox::Discard);
  EXPECT_EQ(service.warning(nullptr, "Warning", "Something"), QMessageBox::Ok);
  // Starts as false, so that the true checked below can only come from the call.
  bool ok = false;
  EXPECT_EQ(service.getText(nullptr, "Proxy Password", "Enter the password", QLineEdit::Password, QString(), &ok),
            "secret");
  EXPECT_TRUE(ok);
  EXPECT_EQ(service.getColor(Qt::white, nullptr, "Choose Rendering Color"), QColor(10, 20, 30));
  EXPECT_EQ(service.getOpenFileName(nullptr, "Open"), "/tmp/a.vtm");
  EXPECT_EQ(service.getSaveFileName(nullptr, "Save"), "/tmp/b.vtm");
  // An empty scripted path plays the user who cancels the file dialog.
  EXPECT_TRUE(service.getExistingDirectory(nullptr, "Select My Measures Directory").isEmpty());

  EXPECT_EQ(dialogs.pending(), 0);
  // Each of the seven calls left one record, in the order shown; the assertion guards the indexing
  // that follows.
  ASSERT_EQ(dialogs.shown().size(), 7u);
  EXPECT_EQ(dialogs.shown()[0].text, "The document has been modified.");
}

TEST(ScriptedDialogs, clicksCustomAndStandardButtonsOfABox) {
  ScriptedDialogs dialogs(failTest());
  // Two entries with the same title are used up in order: the first pass of the loop gets
  // Relaunch, the second gets Close.
  dialogs.clickButton("Unhandled Exception", "Relaunch").clickButton("Unhandled Exception", QMessageBox::Close);

  for (bool relaunch : {true, false}) {
    QMessageBox box(QMessageBox::Critical, "Unhandled Exception", "An unhandled exception has occurred.",
                    QMessageBox::Retry | QMessageBox::Close);
    // The script names the button "Relaunch" without the mnemonic's ampersand and still finds it.
    // Renaming leaves it the standard Retry button, which is why exec() answers Retry.
    box.button(QMessageBox::Retry)->setText("&Relaunch");
    const int result = DialogService::instance().exec(box);
    if (relaunch) {
      EXPECT_EQ(result, QMessageBox::Retry);
      EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Retry));
    } else {
      EXPECT_EQ(result, QMessageBox::Close);
      EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Close));
    }
  }

  // A button added by the caller answers through clickedButton().
  dialogs.clickButton("Update", "Open");
  QMessageBox box(QMessageBox::Information, "Update", "A new version is available");
  QPushButton* open = box.addButton("Open", QMessageBox::AcceptRole);
  box.addButton("Ignore", QMessageBox::RejectRole);
  // The returned number is not checked here, because an added button has no standard button value;
  // clickedButton() identifies it instead.
  DialogService::instance().exec(box);
  EXPECT_EQ(box.clickedButton(), open);
}

TEST(ScriptedDialogs, letsTheScriptFillInAGenericDialog) {
  ScriptedDialogs dialogs(failTest());
  QString seen;
  // The callback gets the dialog itself, so a script can read or fill in its widgets; the number
  // it returns becomes both the answer of exec() and the dialog's result.
  dialogs.answerDialog("Library Paths", [&seen](QDialog& dialog) {
    seen = dialog.objectName();
    return int(QDialog::Accepted);
  });
  QDialog dialog;
  dialog.setObjectName("libraryDialog");
  dialog.setWindowTitle("Library Paths");
  EXPECT_EQ(DialogService::instance().exec(dialog), QDialog::Accepted);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(seen, "libraryDialog");
}

TEST(ScriptedDialogs, reportsUnexpectedAndMissingDialogsAndAnswersCancel) {
  // Declared outside the inner block, because the script reports entries that were never shown
  // only when it is destroyed at the end of that block.
  ReportedFailures failures;
  {
    ScriptedDialogs dialogs(failures.reporter());
    dialogs.answerQuestion("Expected", QMessageBox::Yes).answerPath(Kind::OpenFileName, "Never", "/x");

    // Wrong title, then the right one: the wrong one is refused, the script keeps its place.
    EXPECT_EQ(DialogService::instance().question(nullptr, "Other", "?"), QMessageBox::NoButton);
    EXPECT_EQ(DialogService::instance().question(nullptr, "Expected", "?"), QMessageBox::Yes);
    // A scripted button the dialog does not offer.
    dialogs.acknowledge(Kind::Critical, "Error", QMessageBox::Retry);
    // The file dialog was scripted before the error box, so it has to be answered first.
    EXPECT_EQ(DialogService::instance().getOpenFileName(nullptr, "Never"), "/x");
    // The box offers no Retry, so the answer is NoButton. The entry is used up all the same;
    // otherwise it would add a fifth message at the end.
    EXPECT_EQ(DialogService::instance().critical(nullptr, "Error", "bad"), QMessageBox::NoButton);
    // Nothing left in the script.
    bool ok = true;
    // Here ok starts as true, so the false checked next shows that the refusal resets it.
    EXPECT_TRUE(DialogService::instance().getText(nullptr, "Name", "label", QLineEdit::Normal, "x", &ok).isEmpty());
    EXPECT_FALSE(ok);
    // Left unanswered on purpose, to be reported when the block ends.
    dialogs.answerPath(Kind::SaveFileName, "Forgotten", "/y");
  }
  // Four messages are due: the wrong title, the button not offered, the dialog after the end of
  // the script and the entry left over.
  ASSERT_EQ(failures.messages.size(), 4) << failures.messages.join('\n').toStdString();
  EXPECT_TRUE(failures.messages[0].contains("'Other'"));
  EXPECT_TRUE(failures.messages[1].contains("no button"));
  EXPECT_TRUE(failures.messages[2].contains("'Name'"));
  EXPECT_TRUE(failures.messages[3].contains("'Forgotten' was never shown"));
}

// A dialog that may come at any point (a race of the machine, say) gets its
// standing answer as often as it comes, unless the script expects it next;
// one whose text does not fit is unexpected, and one that never came is no failure.
TEST(ScriptedDialogs, answersAStandingDialogWheneverItComes) {
  ReportedFailures failures;
  // Shows one box through the service and tells which standard button was clicked; a refused box
  // has no clicked button, which reads as NoButton.
  const auto box = [](const QString& text) {
    QMessageBox shown(QMessageBox::Warning, "Crashed", text, QMessageBox::Ok);
    shown.setDetailedText("details of " + text);
    DialogService::instance().exec(shown);
    return shown.standardButton(shown.clickedButton());
  };
  {
    ScriptedDialogs dialogs(failures.reporter());
    // The text is matched as a part of the box's text: "port taken" is found in "the port taken,
    // twice" but not in "a real crash".
    dialogs.answerWhenever(Kind::MessageBox, "Crashed", "port taken", QMessageBox::Ok)
      .answerWhenever(Kind::Question, "Never asked", "", QMessageBox::Yes)
      .answerQuestion("Save Changes?", QMessageBox::Discard);

    // The script expects the question next, yet this box is answered without using up that entry
    // or losing its place.
    EXPECT_EQ(box("the port taken, twice"), QMessageBox::Ok);
    EXPECT_EQ(DialogService::instance().question(nullptr, "Save Changes?", "?", QMessageBox::Save | QMessageBox::Discard),
              QMessageBox::Discard);
    EXPECT_EQ(box("port taken again"), QMessageBox::Ok);
    // The script's own box of that title comes first.
    dialogs.clickButton("Crashed", QMessageBox::Ok);
    // Both the standing answer and the script fit this box. The script wins, so the box is
    // recorded in shown() and not in answeredWhenever().
    EXPECT_EQ(box("port taken, but scripted"), QMessageBox::Ok);
    EXPECT_EQ(box("a real crash"), QMessageBox::NoButton);

    ASSERT_EQ(dialogs.answeredWhenever().size(), 2u);
    EXPECT_EQ(dialogs.answeredWhenever()[1].text, "port taken again");
    EXPECT_EQ(dialogs.answeredWhenever()[1].detailedText, "details of port taken again");
    // The three are the question, the scripted box and the refused crash; boxes that got the
    // standing answer are kept apart.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[1].text, "port taken, but scripted");
    EXPECT_EQ(dialogs.shown()[1].detailedText, "details of port taken, but scripted");
    EXPECT_EQ(dialogs.pending(), 0);
  }
  ASSERT_EQ(failures.messages.size(), 1) << failures.messages.join('\n').toStdString();
  EXPECT_TRUE(failures.messages[0].contains("a real crash"));
}

// Sees the box that plainTextBox builds, and clicks its Open button.
class BoxInspector : public DialogService
{
 public:
  // Replaces the service for as long as the object lives; the destructor takes it out again, so
  // later tests do not call a destroyed object.
  BoxInspector() { DialogService::install(this); }
  ~BoxInspector() override { DialogService::install(nullptr); }

  int exec(QMessageBox& box) override {
    format = box.textFormat();
    text = box.text();
    detailedText = box.detailedText();
    isDefault = box.defaultButton() == box.button(QMessageBox::Open);
    // Clicking sets the clicked button and the result without showing the box or starting an event
    // loop. The box must offer Open, or there is no button to click.
    box.button(QMessageBox::Open)->click();
    return box.result();
  }

  // The starting values differ from what the test expects, so a box that never arrives cannot pass
  // for a correct one.
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  QString detailedText;
  bool isDefault = false;
};

TEST(DialogService, plainTextBoxShowsOutsideTextAsWrittenAndAnswersTheButton) {
  BoxInspector inspector;
  // With Qt's automatic text format this name would be taken for markup and lose its tags on
  // screen.
  const QString fileName = "<b>plant</b> & co.vtm";
  const auto answer = DialogService::instance().plainTextBox(QMessageBox::Question, nullptr, "Failed to load library",
                                                             fileName, QMessageBox::RestoreDefaults | QMessageBox::Open,
                                                             QMessageBox::Open, "details <i>here</i>");
  EXPECT_EQ(answer, QMessageBox::Open);
  EXPECT_EQ(inspector.format, Qt::PlainText);
  EXPECT_EQ(inspector.text, fileName);
  EXPECT_EQ(inspector.detailedText, "details <i>here</i>");
  EXPECT_TRUE(inspector.isDefault);
}

TEST(DialogService, realDialogsAreRefusedOnTheHeadlessPlatformInsteadOfBlocking) {
  // The sink has to exist before the calls, since it collects what is logged from then on.
  vantora::StringStreamLogSink log;
  log.setLogLevel(vantora::Error);
  auto& real = DialogService::instance();
  EXPECT_EQ(real.question(nullptr, "Save Changes?", "?"), QMessageBox::NoButton);
  EXPECT_TRUE(real.getOpenFileName(nullptr, "Open").isEmpty());
  QMessageBox box(QMessageBox::Critical, "Box", "text");
  EXPECT_EQ(real.exec(box), QMessageBox::NoButton);
  // Each of the three refusals logs one error, so a dialog that did not open leaves a trace.
  EXPECT_EQ(log.logMessages().size(), 3u);
}

TEST(DesktopServices, recordingStandInTakesEveryRequestAndTheRealOneStaysHeadless) {
  {
    vantora::RecordingDesktopServices desktop;
    EXPECT_TRUE(vantora::DesktopServices::instance().openUrl(QUrl("https://example.org/releases")));
    EXPECT_TRUE(vantora::DesktopServices::instance().startDetached("kurvix", {"a.sql"}, "/tmp"));
    ASSERT_EQ(desktop.openedUrls().size(), 1);
    EXPECT_EQ(desktop.openedUrls()[0], QUrl("https://example.org/releases"));
    ASSERT_EQ(desktop.started().size(), 1u);
    EXPECT_EQ(desktop.started()[0].arguments, QStringList{"a.sql"});
  }
  // The recorder is gone by now, so this call reaches the real service, which answers false when
  // headless.
  EXPECT_FALSE(vantora::DesktopServices::instance().openUrl(QUrl("https://example.org")));
}
