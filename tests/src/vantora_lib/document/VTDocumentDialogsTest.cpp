// The document's library and measure commands: the "Offline" check, the
// save-first question of Apply Measure Now, the My Measures folder, and the
// library dialogs the document keeps and what their closing refreshes.

#include "src/vantora_lib/shell/RightColumnSupport.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include "support/LoopbackHttpServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/library/BuildingComponentDialog.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using Kind = vantora::ScriptedDialogs::Kind;

namespace {

// Drives the document's library and measure commands with scripted dialogs in place of a user.
// Each test queues the answers it expects, calls the command or triggers the signal or button
// bound to it, and then reads what was shown and what changed in the document. A pending count of
// zero at the end shows that each queued answer was used, so a box that failed to appear is
// noticed too. The online library is played by a loopback server, or by an address where nothing
// answers.
class VTDocumentDialogsTest : public test::DocumentFixture
{
};

TEST_F(VTDocumentDialogsTest, onlineLibrariesNeedAConnectionAndTheLocalOneDoesNot) {
  // The command and the accessor of its dialog are member pointers, so one loop body can run all
  // three libraries through the same steps.
  struct SlotCase
  {
    void (VTDocument::*slot)();
    BuildingComponentDialog* (VTDocument::*dialog)() const;
    bool needsConnection;
    const char* title;
  };
  const std::vector<SlotCase> cases = {
    {&VTDocument::openQmxDlg, &VTDocument::onlineComponentsDialog, true, "Online QMX"},
    {&VTDocument::openMeasuresQmxDlg, &VTDocument::onlineMeasuresDialog, true, "Online QMX"},
    {&VTDocument::openLibDlg, &VTDocument::localLibraryDialog, false, "Local Library"}};
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "dialogs.vtm"));
  MainWindow* window = document->mainWindow();

  // Nothing answers at the library's address.
  RemoteQMX::setBaseUrl("http://127.0.0.1:1/");
  // First round, without a connection: the two online commands must stop at the box, and the local
  // library must open all the same.
  for (const SlotCase& c : cases) {
    if (c.needsConnection) {
      dialogs().acknowledge(Kind::Information, "Offline");
    }
    ((*document).*c.slot)();
    BuildingComponentDialog* dialog = ((*document).*c.dialog)();
    if (c.needsConnection) {
      EXPECT_EQ(dialogs().shown().back().text,
                "You appear to be offline, please connect to the internet to access the QMX.");
      // The connection is checked before the dialog is made, so the accessor still returns null
      // after the refusal.
      EXPECT_EQ(dialog, nullptr) << c.title;
    } else {
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(dialog->isVisible());
    }
  }

  LoopbackHttpServer library(LoopbackHttpServer::Reply{});
  RemoteQMX::setBaseUrl(library.baseUrl().toStdString());
  // Second round, with a server that answers. The local library's dialog is still visible from the
  // first round, so its first call here meets an open dialog.
  for (const SlotCase& c : cases) {
    ((*document).*c.slot)();
    // A QPointer turns null if the dialog is deleted, so the comparisons below would notice a
    // dialog that was thrown away and built anew.
    QPointer<BuildingComponentDialog> dialog = ((*document).*c.dialog)();
    ASSERT_TRUE(dialog) << c.title;
    EXPECT_EQ(dialog->windowTitle(), c.title);
    EXPECT_EQ(dialog->parent(), window);
    EXPECT_TRUE(dialog->isVisible());
    // A dialog that opens takes the main window's place and size. For the local library this is
    // still the placement from the first round.
    EXPECT_EQ(dialog->geometry(), window->geometry());

    // Opening it again while it shows leaves it where the user moved it.
    dialog->move(dialog->pos() + QPoint(40, 30));
    // The dialog now lies 40 to the right and 30 down from the window, so a command that placed it
    // again would show in the comparison.
    const QRect moved = dialog->geometry();
    ((*document).*c.slot)();
    EXPECT_EQ(((*document).*c.dialog)(), dialog.data());
    EXPECT_EQ(dialog->geometry(), moved);

    // Closed and opened again: the same dialog, over the main window.
    dialog->hide();
    ((*document).*c.slot)();
    EXPECT_EQ(((*document).*c.dialog)(), dialog.data());
    EXPECT_TRUE(dialog->isVisible());
    // Opening after a hide places the dialog afresh, so the offset from the move above is gone.
    EXPECT_EQ(dialog->geometry(), window->geometry());
    // hide() does not emit the dialog's rejected signal, so the refresh that follows a real close
    // stays out of this test.
    dialog->hide();
  }
  // Two "Offline" answers were queued, one for each online library, and both have been used.
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(VTDocumentDialogsTest, closingAnOnlineDialogRefreshesOnlyAfterADownload) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "close.vtm"));
  LoopbackHttpServer library(LoopbackHttpServer::Reply{});
  RemoteQMX::setBaseUrl(library.baseUrl().toStdString());

  document->openQmxDlg();
  BuildingComponentDialog* components = document->onlineComponentsDialog();
  ASSERT_NE(components, nullptr);
  // A refresh replaces the tab controller, so a changed pointer is the sign of one. The old
  // pointer serves only for comparison and must not be dereferenced after the refresh.
  const MainTabController* before = document->mainTabController();
  components->reject();
  EXPECT_EQ(document->mainTabController(), before);

  document->openQmxDlg();
  // Sets by hand the flag that stands for a download, so no component has to be fetched.
  components->setHasNewComponents(true);
  components->reject();
  EXPECT_NE(document->mainTabController(), before);
  // Closing clears the flag; otherwise the next close would refresh again without a new download.
  EXPECT_FALSE(components->hasNewComponents());

  // The measure dialog always asks the library for updates of the local measures.
  document->openMeasuresQmxDlg();
  BuildingComponentDialog* measures = document->onlineMeasuresDialog();
  ASSERT_NE(measures, nullptr);
  // Nothing was downloaded here, yet the box must come: this close asks for updates whatever the
  // flag says.
  dialogs().acknowledge(Kind::Information, "Measures Updated");
  measures->reject();
  EXPECT_EQ(dialogs().shown().back().text, "All measures are up-to-date.");

  document->openMeasuresQmxDlg();
  // Uses the pointer from the first opening, which relies on the document keeping one measure
  // dialog and showing it again.
  measures->setHasNewComponents(true);
  dialogs().acknowledge(Kind::Information, "Measures Updated");
  measures->reject();
  EXPECT_FALSE(measures->hasNewComponents());
  // The main window has to take input again once the update is over.
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(VTDocumentDialogsTest, theMeasureLibrarysFindButtonOpensTheOnlineMeasureLibrary) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "find.vtm"));
  LoopbackHttpServer library(LoopbackHttpServer::Reply{});
  RemoteQMX::setBaseUrl(library.baseUrl().toStdString());
  // The panel is reached through the right column, which is first set to the measures tab.
  test::configureFor(test::mainRightColumn(*document), MEASURES, 0);
  const auto panel = document->mainRightColumnController()->measuresLibraryController()->localLibraryView();
  ASSERT_TRUE(panel);
  // A real click tests the whole way from the button to the document, not just the command at its
  // end.
  QTest::mouseClick(panel->qmxDownloadButton, Qt::LeftButton);
  ASSERT_NE(document->onlineMeasuresDialog(), nullptr);
  EXPECT_TRUE(document->onlineMeasuresDialog()->isVisible());
  // Hidden and not rejected: a reject would start the update check and bring up a box for which no
  // answer is queued.
  document->onlineMeasuresDialog()->hide();
}

TEST_F(VTDocumentDialogsTest, changeQmxLoginSaysItIsNotAvailable) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "login.vtm"));
  dialogs().acknowledge(Kind::Information, "Change QMX Login Information");
  // Emits the window's signal instead of calling the document, so the connection between the two
  // is tested as well.
  emit document->mainWindow()->changeQmxLogin();
  EXPECT_EQ(dialogs().shown().back().text, "Not yet available.\nMiddleware testing required.");
}

TEST_F(VTDocumentDialogsTest, theChosenMyMeasuresFolderIsStoredAndACancelChangesNothing) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "mine.vtm"));
  const path before = userMeasuresDir();
  // A file dialog returns an empty path when it is cancelled.
  dialogs().answerPath(Kind::ExistingDirectory, "Select My Measures Directory", QString());
  document->openChangeMeasuresDirDlg();
  EXPECT_EQ(userMeasuresDir(), before);

  QTemporaryDir folder;
  const QString chosen = folder.path() + "/my measures";
  // Making the measure also creates the chosen folder, so the list has exactly one entry to find
  // there.
  test::makeMeasure(toPath(chosen) / "kept", "Kept In The New Folder");
  dialogs().answerPath(Kind::ExistingDirectory, "Select My Measures Directory", chosen);
  document->openChangeMeasuresDirDlg();
  EXPECT_EQ(userMeasuresDir(), toPath(chosen));
  EXPECT_TRUE(boost::filesystem::is_directory(toPath(chosen)));
  // The lists follow the new folder at once.
  const auto mine = app().measureManager().userMeasures();
  // One entry means that the new folder's measure is listed and none from the former folder is
  // left. The assertion also guards the index below.
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].displayName(), "Kept In The New Folder");
  EXPECT_EQ(dialogs().pending(), 0);
}

// A modified model is saved first; Cancel, or a save that does not happen, stops the command.
TEST_F(VTDocumentDialogsTest, applyMeasureNowSavesAModifiedModelFirst) {
  QTemporaryDir folder;
  // Opened without a path, so the first save has to ask for a file name.
  const auto document = openDocument(model::Model());
  document->markAsModified();

  dialogs().clickButton(QString(), QMessageBox::Cancel);
  document->openMeasuresDlg();
  EXPECT_EQ(dialogs().shown().back().text, "You must save your model before applying a measure.");

  // The user agrees to save but then cancels the file dialog. Nothing is written, the document
  // stays modified and the command stops there.
  dialogs().clickButton(QString(), QMessageBox::Save).answerPath(Kind::SaveFileName, "Save", QString());
  document->openMeasuresDlg();
  EXPECT_TRUE(document->modified());

  // Three answers in the order they are needed: save the model, name the file, then turn down the
  // measure dialog itself.
  dialogs()
    .clickButton(QString(), QMessageBox::Save)
    .answerPath(Kind::SaveFileName, "Save", folder.path() + "/measured")
    .answerDialog("Apply Measure Now", [](QDialog&) { return QDialog::Rejected; });
  document->openMeasuresDlg();
  EXPECT_FALSE(document->modified());
  // The typed name had no extension; "measured" became "measured.vtm".
  EXPECT_EQ(document->savePath(), folder.path() + "/measured.vtm");
  // The last thing shown is the command's own dialog, so it went on after the save.
  EXPECT_EQ(dialogs().shown().back().kind, Kind::Dialog);

  // Unmodified: no question.
  dialogs().answerDialog("Apply Measure Now", [](QDialog&) { return QDialog::Rejected; });
  // Only the dialog's answer is queued, because the save above cleared the modified mark and there
  // is nothing to ask first.
  document->openMeasuresDlg();
  EXPECT_EQ(dialogs().pending(), 0);
}

}  // namespace

TEST_F(VTDocumentDialogsTest, theApplicationsMeasureCommandsReachTheMeasureManager) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "commands.vtm"));
  RemoteQMX::setBaseUrl("");
  // One answer for each of the two commands that follow, the update check and the download.
  dialogs().acknowledge(Kind::Information, "Offline").acknowledge(Kind::Information, "Offline");
  app().checkForRemoteQMXUpdates();
  app().downloadUpdatedQMXMeasures();
  // The dialog is turned down, so the command is reached but no measure is made.
  dialogs().answerDialog("Create New Measure", [](QDialog&) { return QDialog::Rejected; });
  app().addMeasure();
  // The only check of this test: each of the three commands must have used up its answer.
  EXPECT_EQ(dialogs().pending(), 0);
}
