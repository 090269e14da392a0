// The application's one document: the relays of its menu, closing it with
// "Save Changes?", quitting, opening files and the version report.

#include "AppFixture.hpp"

#include "src/vantora_lib/Screenshots.hpp"
#include "support/DamagedLoops.hpp"
#include "support/LoopbackHttpServer.hpp"

#include <vantora_app/RecoveryCopies.hpp>
#include <vantora_lib/document/VerticalTabID.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QFileOpenEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <boost/filesystem/operations.hpp>

#include <chrono>
#include <future>
#include <optional>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Drives the application through the life of its one document: menu signals, closing, quitting,
  // opening files and reports on what loading changed. Each test begins on a saved, unmodified
  // model and queues the answers to the dialogs it expects before it triggers anything, because a
  // dialog is answered while the action is still running. The trigger is a signal, a call by name
  // or an event; afterwards the test compares the document pointer, the modified mark, the dialogs
  // shown and the answers still pending. Much of the work is queued, so runQueuedCalls or
  // runEventLoop has to come before checks that depend on it.
  class Documents : public AppFixture
  {
   protected:
    // A saved model, so that the document starts unmodified.
    void SetUp() override {
      AppFixture::SetUp();
      startOnSavedModel();
      // A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs on a
      // document that is already modified.
      ASSERT_FALSE(document()->modified());
    }

    bool closeDocument() {
      bool closed = false;
      // The return value needs a direct connection. If the method were not found by name, the
      // result would stay false, the same as a refused close.
      QMetaObject::invokeMethod(&app(), "closeDocument", Qt::DirectConnection, Q_RETURN_ARG(bool, closed));
      return closed;
    }

    // Runs the event loop with `action` as its first event; the loop's result,
    // or 99 when nothing ended it.
    int runEventLoop(const std::function<void()>& action) {
      QTimer::singleShot(0, &app(), action);
      // A time limit, so that an exit that never comes fails the test instead of hanging the
      // suite. The application is the timer's context, so destroying it also drops a limit that
      // has not yet fired.
      QTimer::singleShot(20000, &app(), [] { QCoreApplication::exit(99); });
      return QCoreApplication::exec();
    }
  };

  // A menu command and the dialog its slot shows (none: it hands an address
  // to the desktop); some put a new document in place.
  struct RelayCase
  {
    const char* name;
    std::function<void(VTDocument&)> emitSignal;
    // Selects which kind of answer the test queues; without a value no answer is queued and no
    // dialog is expected.
    std::optional<Kind> kind;
    const char* title;
    // When set, document() must return another pointer once the queued calls have run; otherwise
    // it must return the same one.
    bool replacesDocument = false;
    bool opensAddress = false;
  };

  // GoogleTest prints a failing parameter through this operator. It has to live in the namespace
  // of RelayCase to be found.
  std::ostream& operator<<(std::ostream& out, const RelayCase& c) {
    return out << c.name;
  }

  class Relays
    : public Documents
    , public ::testing::WithParamInterface<RelayCase>
  {
  };

  // Sees the "Save Changes?" box and answers it with `answer`.
  class SaveChangesRecorder : public ScriptedDialogs
  {
   public:
    using ScriptedDialogs::ScriptedDialogs;

    // Copies the details out before the base class gives the scripted answer, so the test can
    // compare them after the close has returned. Boxes with other titles go straight to the base
    // class.
    int exec(QMessageBox& box) override {
      if (box.windowTitle() == "Save Changes?") {
        saveShortcut = box.button(QMessageBox::Save)->shortcut();
        discardShortcut = box.button(QMessageBox::Discard)->shortcut();
        isSaveDefault = box.defaultButton() == box.button(QMessageBox::Save);
        informativeText = box.informativeText();
        parent = box.parentWidget();
      }
      return ScriptedDialogs::exec(box);
    }

    QKeySequence saveShortcut;
    QKeySequence discardShortcut;
    bool isSaveDefault = false;
    QString informativeText;
    QWidget* parent = nullptr;
  };

}  // namespace

TEST_P(Relays, reachTheApplicationsCommands) {
  const RelayCase& c = GetParam();
  const auto script = [&] {
    if (!c.kind) {
      return;
    }
    switch (*c.kind) {
      case Kind::Dialog:
        dialogs().answerDialog(c.title, [](QDialog&) { return int(QDialog::Rejected); });
        break;
      case Kind::OpenFileName:
        // A null path is what Qt's file dialogs return on cancel, so the command ends without
        // opening a file.
        dialogs().answerPath(*c.kind, c.title, QString());
        break;
      case Kind::MessageBox:
        dialogs().clickButton(c.title, QMessageBox::Ok);
        break;
      case Kind::Question:
        dialogs().answerQuestion(c.title, QMessageBox::No);
        break;
      default:
        dialogs().acknowledge(*c.kind, c.title);
    }
  };
  script();
  // Keeps the document alive for the second signal below, even in the cases where the command has
  // put a new one in its place.
  const auto current = document();
  c.emitSignal(*current);
  runQueuedCalls();
  // No answer left over means the expected dialog did appear; the queue alone would not show a
  // command that did nothing.
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_EQ(c.opensAddress ? 1 : 0, desktop().openedUrls().size());
  EXPECT_EQ(c.replacesDocument, current != document());
  // The language is the process's; later tests start in English.
  app().switchLanguage("en");

  // Without the relays the command goes nowhere.
  const auto shown = dialogs().shown().size();
  app().disconnectVTDocumentSignals();
  c.emitSignal(*current);
  runQueuedCalls();
  EXPECT_EQ(shown, dialogs().shown().size());
  app().connectVTDocumentSignals();
}

// Each row runs as a test of its own, numbered by position: importIdf is 0 and about is 14. A row
// inserted in the middle renumbers those after it; the name field appears only in the printed
// parameter.
INSTANTIATE_TEST_SUITE_P(
  MenuCommands, Relays,
  ::testing::Values(
    RelayCase{"importIdf", [](VTDocument& d) { emit d.importClicked(); }, Kind::OpenFileName, "Import Idf"},
    RelayCase{"importgbXML", [](VTDocument& d) { emit d.importgbXMLClicked(); }, Kind::OpenFileName,
              "Import gbXML"},
    RelayCase{"importSDD", [](VTDocument& d) { emit d.importSDDClicked(); }, Kind::OpenFileName, "Import SDD"},
    RelayCase{"importIFC", [](VTDocument& d) { emit d.importIFCClicked(); }, Kind::Dialog, "BIMserver Settings"},
    RelayCase{"open", [](VTDocument& d) { emit d.loadFileClicked(); }, Kind::OpenFileName, "Open"},
    RelayCase{"dropped", [](VTDocument& d) { emit d.vtmDropped("/nowhere/dropped.vtm"); }, Kind::MessageBox, ""},
    RelayCase{"changeDefaultLibraries", [](VTDocument& d) { emit d.changeDefaultLibrariesClicked(); }, Kind::Dialog,
              ""},
    RelayCase{"configureExternalTools", [](VTDocument& d) { emit d.configureExternalToolsClicked(); }, Kind::Dialog,
              ""},
    RelayCase{"changeLanguage", [](VTDocument& d) { emit d.changeLanguageClicked("xx"); }, Kind::Question,
              "Restart required"},
    RelayCase{"loadLibrary", [](VTDocument& d) { emit d.loadLibraryClicked(); }, Kind::OpenFileName,
              "Select Library"},
    RelayCase{"loadExampleModel", [](VTDocument& d) { emit d.loadExampleModelClicked(); }, std::nullopt, "",
              true},
    RelayCase{"newModel", [](VTDocument& d) { emit d.newClicked(); }, std::nullopt, "", true},
    RelayCase{"help", [](VTDocument& d) { emit d.helpClicked(); }, std::nullopt, "", false, true},
    RelayCase{"checkForUpdate", [](VTDocument& d) { emit d.checkForUpdateClicked(); }, Kind::MessageBox,
              "Check for Updates"},
    RelayCase{"about", [](VTDocument& d) { emit d.aboutClicked(); }, Kind::MessageBox, "About VantoraApp"}));

TEST_F(Documents, exitWithAnUnmodifiedDocumentQuitsWithoutAsking) {
  const auto current = document();
  // Noted inside the event, right after the signal: the document must still be in place there and
  // gone once the loop has ended.
  bool queued = false;
  const int result = runEventLoop([&] {
    emit current->exitClicked();
    // Queued: the window that asked finishes its event first.
    queued = app().currentDocument() == current;
  });
  // An orderly quit gives 0, whereas the time limit in runEventLoop would give 99.
  EXPECT_EQ(0, result);
  EXPECT_TRUE(queued);
  EXPECT_EQ(nullptr, document());
}

TEST_F(Documents, closeOfTheWindowClosesTheDocumentAndQuits) {
  const auto current = document();
  // No answer is queued, since an unmodified document closes without the "Save Changes?" box.
  EXPECT_EQ(0, runEventLoop([&] { current->mainWindow()->close(); }));
  EXPECT_EQ(nullptr, document());
}

TEST_F(Documents, cancelInSaveChangesKeepsTheModifiedDocumentOpen) {
  const auto current = document();
  current->markAsModified();
  dialogs().clickButton("Save Changes?", QMessageBox::Cancel);
  const int result = runEventLoop([&] {
    emit current->exitClicked();
    // Ends the loop with a result of its own after the refused exit. Had the exit gone through,
    // the result would be 0 and the document gone.
    QTimer::singleShot(0, &app(), [] { QCoreApplication::exit(42); });
  });
  EXPECT_EQ(42, result);
  EXPECT_EQ(current, document());
  EXPECT_TRUE(current->modified());
}

TEST_F(Documents, saveThatDoesNotSucceedKeepsTheDocumentOpen) {
  const auto current = document();
  // A plain file where the model's folder should be: the save fails.
  const QString blocker = writeText("blocker", "not a folder");
  current->setSavePath(blocker + "/start.vtm");
  current->markAsModified();
  // The answers are used in this order: Save is clicked, the save fails and its warning is
  // acknowledged. The close must then be refused, or the edits would be lost.
  dialogs().clickButton("Save Changes?", QMessageBox::Save).acknowledge(Kind::Warning, "Failed to save model");
  EXPECT_FALSE(closeDocument());
  EXPECT_EQ(current, document());
}

TEST_F(Documents, discardClosesAndReleasesTheDocumentLater) {
  auto current = document();
  // Becomes null when the document is destroyed, and does not keep it alive as `current` does.
  const QPointer<VTDocument> watched(current.get());
  // Taken now, because the path is still needed after the document is gone.
  const QString tempDir = current->modelTempDir();
  current->markAsModified();
  dialogs().clickButton("Save Changes?", QMessageBox::Discard);
  EXPECT_TRUE(closeDocument());
  EXPECT_EQ(nullptr, document());
  EXPECT_FALSE(current->mainWindow()->isVisible());
  // A document is never destroyed under code of its own that may be on the stack.
  EXPECT_FALSE(watched.isNull());
  runQueuedCalls();
  EXPECT_FALSE(watched.isNull());
  // Until here this pointer alone kept the closed document alive. After it is dropped and the
  // queued calls have run, both the document and its temporary folder must be gone.
  current.reset();
  runQueuedCalls();
  EXPECT_TRUE(watched.isNull());
  EXPECT_FALSE(QFileInfo::exists(tempDir));
}

TEST_F(Documents, saveChangesOffersSAndDAsKeysAndSaveAsDefault) {
  SaveChangesRecorder inspector([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  // The box goes to this recorder and not to the fixture's dialogs, so the answer has to be queued
  // here. Cancel keeps the document, whose window is compared below.
  inspector.clickButton("Save Changes?", QMessageBox::Cancel);
  document()->markAsModified();
  EXPECT_FALSE(closeDocument());
  // Plain S and D, with no modifier key.
  EXPECT_EQ(QKeySequence(Qt::Key_S), inspector.saveShortcut);
  EXPECT_EQ(QKeySequence(Qt::Key_D), inspector.discardShortcut);
  EXPECT_TRUE(inspector.isSaveDefault);
  EXPECT_EQ("Do you want to save your changes?", inspector.informativeText);
  EXPECT_EQ(document()->mainWindow(), inspector.parent);
}

// The floor-plan editor keeps edits outside the model until they are merged:
// a stand-in asks its question when the document is about to close.
TEST_F(Documents, closingLetsTheViewsAskAboutTheirEditsBeforeSaveChanges) {
  const auto current = document();
  QObject::connect(current.get(), &VTDocument::aboutToClose, &app(), [] {
    DialogService::instance().question(nullptr, "Unmerged Changes", "Merge now?", QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No);
  });
  current->markAsModified();
  // Both answers are queued before the close. If "Save Changes?" came first, the order would not
  // match the script.
  dialogs().answerQuestion("Unmerged Changes", QMessageBox::No).clickButton("Save Changes?", QMessageBox::Cancel);
  EXPECT_FALSE(closeDocument());
  EXPECT_EQ(0, dialogs().pending()) << "in this order";

  // Also unmodified: edits held outside the model may not have marked it yet.
  current->markAsUnmodified();
  // The cancelled close left the document and its connection in place, so the question comes
  // again. "Save Changes?" has no answer queued this time, as an unmodified document must not show
  // it.
  dialogs().answerQuestion("Unmerged Changes", QMessageBox::No);
  EXPECT_TRUE(closeDocument());
  EXPECT_EQ(0, dialogs().pending());
}

// Building the Measures tab waits for the measure server's arguments while
// the window takes input: an edit made meanwhile is the user's, and Close
// asks to save it.
TEST_F(Documents, anEditMadeWhileTheMeasuresTabWaitsForArgumentsIsSavedOrAskedAbout) {
  // A new model, so that its workflow holds the standard measure.
  app().newModel();
  runQueuedCalls();
  const auto current = document();
  // The workflow needs at least one measure step, or the tab would have no arguments to ask for
  // and the edit would never be made.
  ASSERT_FALSE(current->model().workflowJSON().workflowSteps().empty());
  ASSERT_FALSE(current->modified());

  std::promise<void> edited;
  std::future<void> editDone = edited.get_future();
  // This handler waits for the GUI thread, so it must not run on that thread: the queued edit
  // could then never be delivered during the wait.
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
    // A valid future means the edit is still to be made. Only the first request for arguments
    // makes it, since a promise can be fulfilled only once.
    if (request.path == "/compute_arguments" && editDone.valid()) {
      // The edit comes through the GUI thread's event loop, as a click would.
      QMetaObject::invokeMethod(
        &app(),
        [&] {
          current->model().getUniqueModelObject<model::Building>().setName("Renamed meanwhile");
          edited.set_value();
        },
        Qt::QueuedConnection);
      // The reply is held back until the edit is done, which places the edit in the middle of the
      // tab's wait. The limit keeps a blocked GUI thread from hanging the suite.
      editDone.wait_for(std::chrono::seconds(20));
      // Emptying the future marks the edit as handled, both for later requests and for the
      // assertion after the click.
      editDone = {};
      return LoopbackHttpServer::Reply{200, "application/json", R"({"arguments": []})"};
    }
    return LoopbackHttpServer::Reply{200, "application/json", "{}"};
  });
  app().measureManager().setUrl(QUrl(server.baseUrl()));

  // The tab's constant serves as an index into the buttons, so this relies on the buttons being
  // found in the order of the tab numbers.
  QTest::mouseClick(current->mainWindow()->verticalTabWidget()->findChildren<QPushButton*>().at(MEASURES),
                    Qt::LeftButton);
  runQueuedCalls();
  ASSERT_FALSE(editDone.valid()) << "the tab asked for no arguments";
  EXPECT_EQ(current->model().getUniqueModelObject<model::Building>().nameString(), "Renamed meanwhile");

  // This answer is used only if the document counts as modified, so the pending check below proves
  // that building the tab did not clear the mark set by the edit.
  dialogs().clickButton("Save Changes?", QMessageBox::Cancel);
  EXPECT_FALSE(closeDocument());
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_EQ(current.get(), document().get());
}

TEST_F(Documents, openingAFileThatIsNoModelKeepsTheDocumentAndSaysWhy) {
  // The sink collects only what is logged during its life, so it is created before the file is
  // opened.
  StringStreamLogSink log;
  const auto current = document();
  // The name contains markup characters, and the message must hold them exactly as they are,
  // neither escaped nor dropped.
  const QString file = writeText("<b>notes<i> & co.vtm", "not a model\n");
  dialogs().clickButton(QString(), QMessageBox::Ok);
  EXPECT_FALSE(app().openModelFile(file, false));
  EXPECT_EQ(current, document());
  ASSERT_EQ(1u, dialogs().shown().size());
  EXPECT_EQ("Failed to open file at " + file + ".", dialogs().shown()[0].text);
  bool warned = false;
  for (const auto& message : log.logMessages()) {
    // rfind with position 0 tests only the start of the message, so the path that follows does not
    // matter.
    warned |= message.logChannel() == "Vantora" && message.logLevel() == Warn
              && message.logMessage().rfind("Could not open file at ", 0) == 0;
  }
  EXPECT_TRUE(warned);
  EXPECT_FALSE(app().openModelFile(QString(), false));
}

TEST_F(Documents, openingAnOlderModelUpdatesItAndMarksItModified) {
  dialogs().clickButton(QString(), QMessageBox::Ok);
  const QString file = testData("models/version_1_4_0.vtm");
  ASSERT_TRUE(app().openModelFile(file, false));
  EXPECT_EQ("Model updated from 1.4.0 to 1.6.0.", dialogs().shown().back().text);
  EXPECT_EQ(file, document()->savePath());
  // The mark is checked after the queued calls, so that one of them clearing it again would be
  // noticed.
  runQueuedCalls();
  EXPECT_TRUE(document()->modified());
}

TEST_F(Documents, openingAModelWithRubyScriptsRemovesThemAndSaysSo) {
  const QString file = writeModel("scripted.vtm", 1);
  const path scripts = getCompanionFolder(toPath(file)) / "scripts" / "idf_scripts";
  boost::filesystem::create_directories(scripts);
  // Opening for writing creates an empty file, which closes as the temporary object goes. Its
  // presence in the companion folder is all the test needs.
  QFile(toQString(scripts / "old.rb")).open(QFile::WriteOnly);
  dialogs().clickButton(QString(), QMessageBox::Ok);

  ASSERT_TRUE(app().openModelFile(file, false));
  EXPECT_EQ("Existing Ruby scripts have been removed.\n"
            "Ruby scripts are no longer supported and have been replaced by measures.",
            dialogs().shown().back().text);
  // Looks at the document's working copy in its temporary folder, not at the folder beside the
  // user's file.
  EXPECT_FALSE(QFileInfo::exists(document()->modelTempDir() + "/resources/scripts/idf_scripts"));
  runQueuedCalls();
  EXPECT_TRUE(document()->modified());
}

TEST_F(Documents, openingAModelThatTheLoadPutRightSaysWhatChangedAndMarksItModified) {
  // The air loop's supply inlet port names an object of another type. Loading has to drop that
  // reference, which leaves the loop without its supply inlet node, as the details checked below
  // say.
  const QString file = writeText(
    "damaged.vtm", QByteArray::fromStdString(damagedLoopFile(
                     {DamagedLoopKind::Air, "Supply Inlet Port", LoopPortDamage::NamesAnotherType})));
  dialogs().clickButton(QString(), QMessageBox::Ok);

  ASSERT_TRUE(app().openModelFile(file, false));
  ASSERT_FALSE(dialogs().shown().empty());
  const auto& box = dialogs().shown().back();
  EXPECT_EQ("Opening " + file + " changed the model to put damaged objects right; the details list each change.",
            box.text);
  EXPECT_TRUE(box.detailedText.contains("'Supply Inlet Port' named the")) << box.detailedText.toStdString();
  EXPECT_TRUE(box.detailedText.contains("'Damaged Loop' is left without its supply inlet node"))
    << box.detailedText.toStdString();
  runQueuedCalls();
  EXPECT_TRUE(document()->modified());
}

// The model the load put right is no file the user opened: a measure's
// output loaded in place of the model, or a recovered copy. The report names
// the user's model all the same.
TEST_F(Documents, aModelLoadedInPlaceOrRecoveredThatTheLoadPutRightNamesTheUsersModel) {
  const QByteArray damaged = QByteArray::fromStdString(
    damagedLoopFile({DamagedLoopKind::Air, "Supply Inlet Port", LoopPortDamage::NamesAnotherType}));
  const auto reportFor = [](const QString& file) {
    return "Opening " + file + " changed the model to put damaged objects right; the details list each change.";
  };

  const QString saved = document()->savePath();
  // Takes a picture of each box while it is open. The hook is removed further down, so the boxes
  // of the recovery part do not overwrite the picture.
  dialogs().lookAtBoxes([](QMessageBox& box) { vantora::test::saveScreenshot(box, "model_put_right_after_measure"); });
  dialogs().clickButton(QString(), QMessageBox::Ok);
  app().reloadFile(writeText("run_in.vtm", damaged), true, true);
  ASSERT_EQ(1u, dialogs().shown().size());
  EXPECT_EQ(reportFor(saved), dialogs().shown().back().text);
  // The content came from "run_in.vtm", yet a later save must still go to the user's own file.
  EXPECT_EQ(saved, document()->savePath());
  dialogs().lookAtBoxes({});

  // A copy kept of the user's file, then damaged, is offered at the next start.
  const QString file = writeModel("plant.vtm", 1);
  // The folder beside the settings file is where the application looks for copies at its next
  // start.
  const RecoveryCopies recovery(QFileInfo(store().fileName()).absolutePath() + "/recovery");
  const model::Model kept;
  const path temp = model::initializeModel(kept);
  // Ties the copy to the user's path. The temporary folder is an input here, so it is removed only
  // afterwards.
  ASSERT_TRUE(recovery.keep(kept, temp, file));
  model::removeModelTempDir(temp);
  ASSERT_EQ(1u, recovery.copies().size());
  // Only the content of the kept model is overwritten. The record that it belongs to "plant.vtm"
  // stays, and that is the name the report must show.
  QFile copy(recovery.copies().front().modelFile);
  ASSERT_TRUE(copy.open(QFile::WriteOnly | QFile::Truncate));
  copy.write(damaged);
  copy.close();
  // Two boxes in sequence: the offer to recover, then the report about the damaged copy.
  dialogs().clickButton("Recover Unsaved Changes", "Recover").clickButton(QString(), QMessageBox::Ok);
  startApp({file});
  ASSERT_TRUE(waitUntilReady());
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_EQ(reportFor(file), dialogs().shown().back().text);
  EXPECT_EQ(file, document()->savePath());
}

TEST_F(Documents, openingASoundModelOfThisVersionShowsNoReport) {
  const QString file = writeModel("sound.vtm", 2);
  ASSERT_TRUE(app().openModelFile(file, false));
  // The counterpart of the tests above: with no update, no removed scripts and nothing put right,
  // no box appears and the document stays unmodified.
  EXPECT_TRUE(dialogs().shown().empty());
  runQueuedCalls();
  EXPECT_FALSE(document()->modified());
}

TEST_F(Documents, aModelOfAFutureVersionIsReportedAsSuch) {
  const QString file = writeText("future.vtm", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},99.0.0;\n");
  vtversion::VersionTranslator translator;
  // The report draws on what the translator learned from a load, so the load comes first. A future
  // version does load here, although a library build lists such a file as failed.
  ASSERT_TRUE(translator.loadModel(toPath(file)));
  dialogs().clickButton(QString(), QMessageBox::Ok);
  app().reportVersionTranslation(translator, true, file, path());
  EXPECT_EQ("Opening future version 99.0.0 using 1.6.0.", dialogs().shown().back().text);
}

TEST_F(Documents, aFileOpenEventAsksToSaveChangesFirst) {
  const QString file = writeModel("event.vtm", 1);
  document()->markAsModified();
  dialogs().clickButton("Save Changes?", QMessageBox::Discard);
  QFileOpenEvent event(file);
  // sendEvent delivers at once, so the question is answered and the new document is in place when
  // it returns.
  EXPECT_TRUE(QCoreApplication::sendEvent(&app(), &event));
  EXPECT_EQ(file, document()->savePath());
}

TEST_F(Documents, newFromTemplateGivesAnEmptyModelWhateverTheTemplate) {
  const auto before = document();
  // The call matches the argument by its type name, so the qualified name is needed; a mismatch
  // makes invokeMethod return false, hence the assertion.
  ASSERT_TRUE(QMetaObject::invokeMethod(&app(), "newFromTemplateSlot",
                                        Q_ARG(vantora::NewFromTemplateEnum, static_cast<NewFromTemplateEnum>(7))));
  runQueuedCalls();
  EXPECT_NE(before, document());
  EXPECT_TRUE(document()->savePath().isEmpty());
  EXPECT_TRUE(document()->model().getObjectsByType(IddObjectType::VT_Space).empty());
}

// An Exit that arrives while a new document is being built waits for it.
TEST_F(Documents, anExitDuringTheInstallationOfAModelActsAfterwards) {
  const QString file = writeModel("next.vtm", 1);
  QString opened;
  const int result = runEventLoop([&] {
    // The quit is posted before the opening starts, so any event handling during the load could
    // deliver it. It must take effect only after openModelFile has returned true and the new path
    // has been noted.
    QMetaObject::invokeMethod(&app(), "quit", Qt::QueuedConnection);
    ASSERT_TRUE(app().openModelFile(file, false));
    opened = app().currentDocument()->savePath();
  });
  EXPECT_EQ(0, result);
  EXPECT_EQ(file, opened);
  EXPECT_EQ(nullptr, document());
}

TEST_F(Documents, withoutADocumentTheRelaysAreAnAssertionOnly) {
  // The document has to be closed first, and being modified it asks; Discard lets the close go
  // ahead.
  dialogs().clickButton("Save Changes?", QMessageBox::Discard);
  document()->markAsModified();
  ASSERT_TRUE(closeDocument());
  StringStreamLogSink log;
  // Limits the sink to assertion messages, so the count of one is not disturbed by other logging.
  log.setChannelRegex("BOOST_ASSERT");
  app().connectVTDocumentSignals();
  EXPECT_EQ(1u, log.logMessages().size());
  // Nothing is checked after this call; without a document it only has to return.
  app().disconnectVTDocumentSignals();
}

}  // namespace vantora::test
