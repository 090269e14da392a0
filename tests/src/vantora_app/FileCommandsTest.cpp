// The File menu's own commands: Open, a dropped file and the operating
// system's file-open event, New, the example model, Revert to Saved and the
// reload of the model after a measure was applied.

#include "AppFixture.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QFileOpenEvent>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Runs the file commands against a document already open on a saved model with one space, and
  // checks whether each command replaces that document, keeps it or reloads into it. Dialog
  // answers are queued before the command, and a count of pending answers shows whether they were
  // used. Some effects, such as the modified flag and the start tab, arrive through the event
  // loop, so tests call runQueuedCalls before they look at them.
  class FileCommands : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      m_startFile = startOnSavedModel();
    }

    // Asks for the current document on each call, so the count follows a command that replaces it.
    std::size_t spaceCount() { return document()->model().getObjectsByType(IddObjectType::VT_Space).size(); }

    // The path of the model open at the start; a refused open must leave it as the save path.
    QString m_startFile;
  };

  // The ways a file reaches the application.
  enum class Route
  {
    // The order of these values must match the routes array in badOpenName, which is indexed by
    // them.
    OpenDialog,
    Drop,
    FileOpenEvent
  };

  // The file is made by a function because the cases are built before a test has its folder.
  struct BadFile
  {
    // Becomes part of the test's name, so it is limited to letters, digits and underscores.
    const char* name;
    // The file to open, made in `folder`.
    std::function<QString(const QString& folder)> make;
  };

  // A fatal ASSERT cannot be used in a function that returns a value, so a failed open is recorded
  // and the function goes on. The file is closed on return, before anyone reads it.
  QString writeFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    EXPECT_TRUE(out.open(QFile::WriteOnly));
    out.write(bytes);
    return file;
  }

  // The corrupt model breaks off inside an object. The binary one gives its length of 11
  // explicitly, because its zero bytes would otherwise end the text early.
  const BadFile kBadFiles[] = {
    {"corrupt", [](const QString& f) { return writeFile(f + "/corrupt.vtm", "VT:Version,{0b7e4b0e},1.5.0\nVT:Space,"); }},
    {"empty", [](const QString& f) { return writeFile(f + "/empty.vtm", ""); }},
    {"notAModel", [](const QString& f) { return writeFile(f + "/notes.vtm", "Dear diary,\n"); }},
    {"binary", [](const QString& f) { return writeFile(f + "/image.vtm", QByteArray("\x89PNG\r\n\x1a\n\0\0\xff", 11)); }},
    {"newerThanTheSdk",
     [](const QString& f) {
       // A well-formed version object, so the file is refused for its version and not for its
       // syntax.
       return writeFile(f + "/future.vtm", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},99.0.0;\n");
     }},
    {"aFolder",
     [](const QString& f) {
       QDir().mkpath(f + "/folder.vtm");
       return f + "/folder.vtm";
     }},
    {"aNetworkPathThatIsGone", [](const QString&) { return QStringLiteral("//gone-server/share/model.vtm"); }},
  };

  using BadOpen = std::tuple<BadFile, Route>;

  // Pairs each of the 7 bad files with each of the 3 routes, 21 tests in all.
  class BadFiles
    : public FileCommands
    , public ::testing::WithParamInterface<BadOpen>
  {
  };

  // Joins file and route, for example corrupt_Drop.
  std::string badOpenName(const ::testing::TestParamInfo<BadOpen>& info) {
    static const char* const routes[] = {"OpenDialog", "Drop", "FileOpenEvent"};
    return std::string(std::get<0>(info.param).name) + "_" + routes[static_cast<int>(std::get<1>(info.param))];
  }

}  // namespace

TEST_P(BadFiles, leaveTheDocumentAsItWasAndSayWhy) {
  const auto& [bad, route] = GetParam();
  const QString file = bad.make(folder());
  const auto before = document();
  // Noted now, because a failed open must not remove the temporary folder that the open document
  // still uses.
  const QString tempDir = before->modelTempDir();

  // Only this route asks for a file. For the others the answer would stay queued and the check of
  // pending would fail.
  if (route == Route::OpenDialog) {
    dialogs().answerPath(Kind::OpenFileName, "Open", file);
  }
  dialogs().clickButton(QString(), QMessageBox::Ok);
  switch (route) {
    case Route::OpenDialog:
      app().open();
      break;
    case Route::Drop:
      emit before->mainWindow()->vtmDropped(file);
      break;
    case Route::FileOpenEvent: {
      QFileOpenEvent event(file);
      // sendEvent gives back what the application's handler returned, which is expected to be
      // false for a file that did not open.
      EXPECT_FALSE(QCoreApplication::sendEvent(&app(), &event));
      break;
    }
  }
  // Lets calls that a route has posted run before the results are checked.
  runQueuedCalls();

  EXPECT_EQ(0, dialogs().pending());
  ASSERT_FALSE(dialogs().shown().empty());
  const auto& box = dialogs().shown().back();
  EXPECT_EQ("Failed to open file at " + file + ".", box.text);
  // The translator's reasons.
  EXPECT_FALSE(box.detailedText.isEmpty());
  EXPECT_EQ(before, document());
  EXPECT_EQ(m_startFile, document()->savePath());
  EXPECT_FALSE(document()->modified());
  EXPECT_TRUE(QFileInfo(tempDir).isDir());
}

INSTANTIATE_TEST_SUITE_P(Files, BadFiles,
                         ::testing::Combine(::testing::ValuesIn(kBadFiles),
                                            ::testing::Values(Route::OpenDialog, Route::Drop, Route::FileOpenEvent)),
                         badOpenName);

TEST_F(FileCommands, openRemembersTheFolderAndOpensTheChosenModel) {
  QDir().mkpath(folder() + "/models");
  const QString file = writeModel("models/three.vtm", 3);
  dialogs().answerPath(Kind::OpenFileName, "Open", file);
  app().open();
  EXPECT_EQ(file, document()->savePath());
  EXPECT_EQ(3u, spaceCount());
  EXPECT_EQ(folder() + "/models", store().value("lastPath").toString());
  EXPECT_EQ(folder() + "/models", app().lastPathOrHome());
}

TEST_F(FileCommands, aDroppedModelOpensWithoutTouchingTheRememberedFolder) {
  const QString file = writeModel("dropped.vtm", 2);
  emit document()->mainWindow()->vtmDropped(file);
  EXPECT_EQ(file, document()->savePath());
  // Unlike Open, which stores the folder of the chosen file, a drop leaves the remembered folder
  // at home.
  EXPECT_EQ(home(), store().value("lastPath").toString());
}

TEST_F(FileCommands, aReadOnlyModelOpens) {
  const QString file = writeModel("readonly.vtm", 2);
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  EXPECT_TRUE(app().openModelFile(file, false));
  EXPECT_EQ(2u, spaceCount());
}

TEST_F(FileCommands, newModelAsksToSaveChangesFirst) {
  const auto before = document();
  before->markAsModified();
  dialogs().clickButton("Save Changes?", QMessageBox::Cancel);
  app().newModel();
  EXPECT_EQ(before, document());
  EXPECT_TRUE(before->modified());
  // The flag must be on again after a cancel as well as after a swap of documents, or closing the
  // last window would no longer end the program.
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

  dialogs().clickButton("Save Changes?", QMessageBox::Discard);
  app().newModel();
  EXPECT_NE(before, document());
  EXPECT_TRUE(document()->savePath().isEmpty());
  EXPECT_EQ(0u, spaceCount());
  EXPECT_FALSE(app().waitDialog()->isVisible());
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(FileCommands, theExampleModelHasNoFile) {
  const auto before = document();
  app().loadExampleModel();
  EXPECT_NE(before, document());
  EXPECT_TRUE(document()->savePath().isEmpty());
  EXPECT_GT(spaceCount(), 0u);
  EXPECT_FALSE(app().waitDialog()->isVisible());
}

TEST_F(FileCommands, revertReopensTheSavedFileOnTheSameTabAndSubTab) {
  // A new document turns to its start tab through a queued call. Running it now keeps it from
  // undoing the tab chosen below.
  runQueuedCalls();
  const auto before = document();
  VerticalTabWidget* tabs = before->mainWindow()->verticalTabWidget();
  tabs->setCurrentIndex(tabs->getIndex(LOADS));
  before->updateSubTabSelected(1);
  ASSERT_EQ(LOADS, before->currentVerticalTabIndex());
  // The unsaved edit: a second space, which the count of 1 after the revert shows to be gone.
  model::Space extra(before->model());
  // The document learns of the new object through queued calls, so it counts as modified only
  // after this.
  runQueuedCalls();
  ASSERT_TRUE(before->modified());

  // No: nothing happens.
  dialogs().answerQuestion("Revert to Saved", QMessageBox::No);
  app().revertToSaved();
  EXPECT_EQ(before, document());
  EXPECT_TRUE(before->modified());

  dialogs().answerQuestion("Revert to Saved", QMessageBox::Yes);
  app().revertToSaved();
  EXPECT_EQ("Are you sure you want to revert to the last saved version?", dialogs().shown().back().text);
  EXPECT_NE(before, document());
  EXPECT_EQ(m_startFile, document()->savePath());
  EXPECT_EQ(1u, spaceCount());
  // The new document turns to its start tab once the event loop runs.
  runQueuedCalls();
  EXPECT_EQ(LOADS, document()->currentVerticalTabIndex());
  EXPECT_EQ(1, document()->currentSubTabId());
  EXPECT_FALSE(document()->modified());
}

TEST_F(FileCommands, revertOfAModelNeverSavedOffersANewOne) {
  app().loadExampleModel();
  const auto example = document();
  // With unsaved changes a normal close would ask whether to save them, so the test can show that
  // the revert does not.
  example->markAsModified();
  dialogs().answerQuestion("Revert to Saved", QMessageBox::Yes);
  app().revertToSaved();
  EXPECT_EQ("This model has never been saved.\nDo you want to create a new model?", dialogs().shown().back().text);
  // No "Save Changes?" came.
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_NE(example, document());
  EXPECT_EQ(0u, spaceCount());
}

TEST_F(FileCommands, revertAsksTheViewsNothingAboutEditsTheUserDrops) {
  runQueuedCalls();
  const auto before = document();
  int asked = 0;
  // The application is the context object, so the connection does not depend on anything local to
  // the test.
  QObject::connect(before.get(), &VTDocument::aboutToClose, &app(), [&asked] { ++asked; });
  before->markAsModified();
  dialogs().answerQuestion("Revert to Saved", QMessageBox::Yes);
  app().revertToSaved();
  EXPECT_NE(before, document());
  EXPECT_EQ(0, asked);

  // The next close asks again.
  runQueuedCalls();
  // An unmodified document makes sure that newModel has no question about saving, for which no
  // answer is queued.
  ASSERT_FALSE(document()->modified());
  int askedNext = 0;
  QObject::connect(document().get(), &VTDocument::aboutToClose, &app(), [&askedNext] { ++askedNext; });
  app().newModel();
  // The silence holds for the reverted document's close only.
  EXPECT_EQ(1, askedNext);
}

TEST_F(FileCommands, aRevertWhoseFileNoLongerLoadsKeepsTheChanges) {
  runQueuedCalls();
  const auto before = document();
  before->markAsModified();
  // The file is overwritten once its model is open, so just the reload by the revert meets the bad
  // content.
  writeFile(m_startFile, "no longer a model");
  // Two dialogs follow each other, the question and then the report of the failure, and both
  // answers are queued up front.
  dialogs().answerQuestion("Revert to Saved", QMessageBox::Yes).clickButton(QString(), QMessageBox::Ok);
  app().revertToSaved();
  EXPECT_EQ("Failed to open file at " + m_startFile + ".", dialogs().shown().back().text);
  EXPECT_EQ(before, document());
  EXPECT_TRUE(before->modified());
}

TEST_F(FileCommands, reloadInstallsTheFileInTheSameDocumentWithItsWorkflow) {
  const auto before = document();
  const path workflowFile = toPath(before->modelTempDir()) / "resources" / "workflow.vtw";
  auto workflow = WorkflowJSON::load(workflowFile);
  ASSERT_TRUE(workflow);
  // The root folder serves as a marker: finding it in the reloaded model shows that the workflow
  // came from the document's temporary folder.
  workflow->setRootDir(toPath(folder()));
  ASSERT_TRUE(workflow->saveAs(workflowFile));

  // A relative path is taken from the current folder.
  const QString current = QDir::currentPath();
  QDir::setCurrent(folder());
  writeModel("applied.vtm", 3);
  app().reloadFile("applied.vtm", true, true);
  // The current folder is shared by the whole process, so it is put back before the checks.
  QDir::setCurrent(current);
  EXPECT_EQ(before, document());
  EXPECT_EQ(3u, spaceCount());
  EXPECT_EQ(toPath(folder()), document()->model().workflowJSON().rootDir());
  runQueuedCalls();
  EXPECT_TRUE(document()->modified());
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(FileCommands, aReloadThatDoesNotLoadKeepsTheModel) {
  dialogs().acknowledge(Kind::Warning, "Failed to load model");
  app().reloadFile(writeText("broken.vtm", "broken"), true, true);
  EXPECT_EQ("Failed to load model", dialogs().shown().back().text);
  // The start model's single space is still there.
  EXPECT_EQ(1u, spaceCount());
}

TEST_F(FileCommands, reloadAndAboutWithoutADocumentAreAnAssertionOnly) {
  document()->markAsModified();
  dialogs().clickButton("Save Changes?", QMessageBox::Discard);
  bool closed = false;
  // Called by name through the meta-object system. The direct connection runs it at once, which is
  // needed to get its result back.
  QMetaObject::invokeMethod(&app(), "closeDocument", Qt::DirectConnection, Q_RETURN_ARG(bool, closed));
  ASSERT_TRUE(closed);

  StringStreamLogSink log;
  log.setChannelRegex("BOOST_ASSERT");
  app().reloadFile(writeModel("other.vtm", 2), false, false);
  app().showAbout();
  // One message from each of the two calls; the sink was created after the close, so it counts
  // nothing earlier.
  EXPECT_EQ(2u, log.logMessages().size());
  EXPECT_EQ(nullptr, document());
  // The one dialog is the question of the close, so neither call opened another.
  EXPECT_EQ(1u, dialogs().shown().size());
}

}  // namespace vantora::test
