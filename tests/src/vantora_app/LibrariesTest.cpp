// Changing the component library: the dialog, the file prompt, the question
// after failed files, and the rebuild that hands the open document a new library.

#include "AppFixture.hpp"

#include <vantora_app/ComponentLibraryBuild.hpp>
#include <vantora_app/LibraryDialog.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <future>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Each test here starts with the application running and library.vtm as the one stored library.
  // That file brings two spaces, which is why adding a file of four makes six.
  class Libraries : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      m_library = folder() + "/library.vtm";
      startApp();
      // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
      // against an application that is still loading.
      ASSERT_TRUE(waitUntilReady());
    }

    // Reads the settings store afresh, so it shows what was written rather than what the
    // application holds in memory. The resources path is needed because entries inside that folder
    // are stored relative to it.
    std::vector<path> storedList() {
      QSettings settings = store();
      return readLibraryPaths(settings, app().resourcesPath(), {});
    }

    // Counts in the open document's library, not in its model. Tests poll this to learn when a
    // rebuild has reached the document, since that happens after the call that started it has
    // returned.
    std::size_t spacesInLibrary() {
      return app().currentDocument()->componentLibrary().getObjectsByType(IddObjectType::VT_Space).size();
    }

    QString m_library;
  };

  // Matches the label without its mnemonic mark, so "&Add" is found as "Add". text() returns a
  // copy, so the button keeps its mark. The result is null when no label matches, and callers
  // click it directly.
  QPushButton* buttonOf(QDialog& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
      if (button->text().remove('&') == text) {
        return button;
      }
    }
    return nullptr;
  }

  class LibraryDialogTest : public AppFixture
  {
  };

  // Holds the worker threads until released, so that the jobs started
  // meanwhile wait in line, in the order they were started.
  class ThreadPoolHold
  {
   public:
    // The old limit is saved before it is lowered to one, and the gate job then takes that one
    // worker. This counts on an idle pool, because lowering the limit stops no job already
    // running. share() keeps the lambda copyable, and the 60 second limit ends the wait if nobody
    // releases it.
    ThreadPoolHold() : m_maxThreads(QThreadPool::globalInstance()->maxThreadCount()) {
      QThreadPool::globalInstance()->setMaxThreadCount(1);
      QThreadPool::globalInstance()->start(
        [gate = m_gate.get_future().share()] { gate.wait_for(std::chrono::seconds(60)); });
    }
    ThreadPoolHold(const ThreadPoolHold&) = delete;
    ThreadPoolHold& operator=(const ThreadPoolHold&) = delete;
    // The application's end removes the pool; the next application's is new.
    ~ThreadPoolHold() {
      release();
      if (QThreadPool* pool = QThreadPool::globalInstance()) {
        pool->setMaxThreadCount(m_maxThreads);
      }
    }

    void release() {
      // A second set_value() would throw, and release() can be called by a test, by TearDown and
      // by the destructor. exchange() lets just the first call through.
      if (!m_released.exchange(true)) {
        m_gate.set_value();
      }
    }

   private:
    int m_maxThreads;
    std::promise<void> m_gate;
    std::atomic<bool> m_released{false};
  };

  // A rebuild the user superseded before it could start reading.
  class SupersededRebuild : public Libraries
  {
   protected:
    void SetUp() override {
      Libraries::SetUp();
      m_log.setLogLevel(Error);
      m_log.setChannelRegex("VantoraApp");
      // Only now: the start-up jobs need the workers.
      m_hold = std::make_unique<ThreadPoolHold>();
    }
    void TearDown() override {
      // The gate opens before the application closes, because closing waits for the jobs in line
      // and would otherwise last until the gate times out. The hold itself goes last, when the
      // pool it used may be gone. It is null if SetUp failed early.
      if (m_hold) {
        m_hold->release();
      }
      Libraries::TearDown();
      m_hold.reset();
    }

    // The dialog's answer: the list holds `files` and nothing else.
    void answerLibraryList(const QStringList& files) {
      // The files are captured by value because the answer runs later, when
      // changeDefaultLibraries() opens the dialog.
      dialogs().answerDialog(QString(), [files](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        list->clear();
        list->addItems(files);
        return int(QDialog::Accepted);
      });
    }

    // A rebuild of a good and a broken file, then, while it still waits in
    // line, one of a library of four spaces.
    void supersedeAWaitingRebuild() {
      // The space counts tell the outcomes apart: two is the start-up library, three would be the
      // superseded rebuild, four is the one that replaced it. notes.vtm is plain text, so reading
      // it leaves an error in the log.
      answerLibraryList({writeModel("first.vtm", 3), writeText("notes.vtm", "just some notes\n")});
      app().changeDefaultLibraries();
      // Attached between the two requests. The first job is still held at the gate, so whatever it
      // reports once it runs would be recorded here.
      m_progress = std::make_unique<QSignalSpy>(&app(), &VantoraApp::updateWaitDialog);
      answerLibraryList({writeModel("more.vtm", 4)});
      app().changeDefaultLibraries();
    }

    // The superseded rebuild read its broken file.
    bool brokenFileRead() const {
      for (const auto& message : m_log.logMessages()) {
        if (message.logMessage().find("Failed to load library") != std::string::npos) {
          return true;
        }
      }
      return false;
    }

    std::unique_ptr<ThreadPoolHold> m_hold;
    StringStreamLogSink m_log;
    std::unique_ptr<QSignalSpy> m_progress;
  };

}  // namespace

TEST_F(Libraries, acceptingTheDialogUnchangedWritesNothingAndBuildsNothing) {
  const QSignalSpy progress(&app(), &VantoraApp::updateWaitDialog);
  dialogs().answerDialog(QString(), [](QDialog&) { return int(QDialog::Accepted); });
  app().changeDefaultLibraries();
  // Progress may still be waiting in the event queue, so the queue is emptied before the count is
  // taken as final.
  runQueuedCalls();
  EXPECT_EQ(std::vector<path>{toPath(m_library)}, storedList());
  EXPECT_EQ(0, progress.count());
}

TEST_F(Libraries, restoringTheDefaultsForgetsTheListAndRebuildsIntoANewLibrary) {
  const auto document = app().currentDocument();
  const model::Model before = document->componentLibrary();
  const std::size_t modelSpaces = document->model().getObjectsByType(IddObjectType::VT_Space).size();
  const int shownBefore = int(dialogs().shown().size());
  dialogs().answerDialog(QString(), [](QDialog& dialog) {
    buttonOf(dialog, "Restore Defaults")->click();
    return int(QDialog::Accepted);
  });

  app().changeDefaultLibraries();
  // The settings change before the call returns, while the new library arrives later. The group is
  // removed altogether instead of being filled with the default paths.
  EXPECT_FALSE(store().childGroups().contains("library"));
  ASSERT_TRUE(waitFor([&] { return !(document->componentLibrary() == before); }));
  runQueuedCalls();

  // The shipped defaults load without a failure box.
  EXPECT_EQ(shownBefore + 1, int(dialogs().shown().size()));
  EXPECT_FALSE(document->componentLibrary().getObjectsByType(IddObjectType::VT_SpaceType).empty());
  // Zero shows that library.vtm and its two spaces are gone, not merely joined by the defaults.
  EXPECT_EQ(0u, spacesInLibrary());
  // The document's own model is never touched by a rebuild.
  EXPECT_EQ(modelSpaces, document->model().getObjectsByType(IddObjectType::VT_Space).size());
}

TEST_F(Libraries, addingALibraryFileStoresItAndBuildsItIn) {
  // Picking a file that is already listed leaves one entry, not two.
  dialogs().answerPath(Kind::OpenFileName, "Select Library", m_library);
  app().loadLibrary();
  runQueuedCalls();
  EXPECT_EQ(std::vector<path>{toPath(m_library)}, storedList());

  const QString more = writeModel("more.vtm", 4);
  dialogs().answerPath(Kind::OpenFileName, "Select Library", more);
  app().loadLibrary();
  EXPECT_EQ((std::vector<path>{toPath(m_library), toPath(more)}), storedList());
  // Two spaces from library.vtm plus four from more.vtm.
  ASSERT_TRUE(waitFor([&] { return spacesInLibrary() == 6u; }));
  EXPECT_EQ(6u, app().componentLibrary().getObjectsByType(IddObjectType::VT_Space).size());
}

TEST_F(Libraries, openAfterFailedLibrariesOpensTheDialog) {
  dialogs().clickButton("Failed to load library", QMessageBox::Open);
  dialogs().answerDialog(QString(), [](QDialog&) { return int(QDialog::Rejected); });
  app().promptFailedLibraries({"/gone/plant.vtm"});
  // Zero pending answers shows that both the failure box and the library dialog were asked.
  // Rejecting the dialog leaves the stored list as it was.
  EXPECT_EQ(0, dialogs().pending());
  EXPECT_EQ(std::vector<path>{toPath(m_library)}, storedList());
  // Nothing failed: nothing asked.
  app().promptFailedLibraries({});
}

TEST_F(Libraries, aFileInsideTheResourcesIsStoredRelativeToThem) {
  const path inside = app().resourcesPath() / "default" / "office_default.vtm";
  app().writeLibraryPaths({inside, toPath(m_library)});
  // Read key by key instead of through storedList(), which would turn the entries back into paths
  // and hide how they are stored.
  QSettings settings = store();
  settings.beginReadArray("library");
  settings.setArrayIndex(0);
  EXPECT_EQ("default/office_default.vtm", settings.value("path").toString());
  EXPECT_TRUE(settings.value("is_resource").toBool());
  settings.setArrayIndex(1);
  EXPECT_EQ(m_library, settings.value("path").toString());
  EXPECT_FALSE(settings.value("is_resource").toBool());
  settings.endArray();
}

TEST_F(SupersededRebuild, isCancelledAndNeitherItsProgressNorItsResultArrive) {
  const int shownBefore = int(dialogs().shown().size());
  supersedeAWaitingRebuild();

  m_hold->release();
  ASSERT_TRUE(waitFor([&] { return spacesInLibrary() == 4u; }));
  // The four spaces only show that the second rebuild has arrived. Waiting for the pool and then
  // running the queued calls gives the superseded one its chance to deliver something too.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
  runQueuedCalls();

  EXPECT_FALSE(brokenFileRead());
  for (const QList<QVariant>& line : *m_progress) {
    EXPECT_FALSE(line.at(1).toString().contains("first.vtm")) << line.at(1).toString().toStdString();
    EXPECT_FALSE(line.at(1).toString().contains("notes.vtm")) << line.at(1).toString().toStdString();
  }
  // Shows that the spy does receive progress, so the absence of the first two files above means
  // something.
  EXPECT_TRUE(m_progress->contains(QList<QVariant>{4u, folder() + "/more.vtm"}));
  // Neither its library nor its failed file.
  EXPECT_EQ(4u, spacesInLibrary());
  // The two are the library dialogs themselves; a failure box for notes.vtm would make three.
  EXPECT_EQ(shownBefore + 2, int(dialogs().shown().size()));
}

TEST_F(SupersededRebuild, isCancelledAndWaitedForAtQuit) {
  // Without a receiver object the lambda runs directly in the thread that destroys the document,
  // so it needs no event loop during shutdown. The raw pointer keeps no share in the document,
  // which could otherwise never be destroyed here.
  supersedeAWaitingRebuild();
  // The workers go on once the application has let its document go, late in its end.
  QObject::connect(document().get(), &QObject::destroyed, [this] { m_hold->release(); });

  closeApp();

  EXPECT_FALSE(brokenFileRead());
}

TEST_F(LibraryDialogTest, addsRemovesAndRestoresEntries) {
  startApp();
  const path resources = toPath(folder()) / "Resources";
  const std::vector<path> defaults = defaultLibraryPaths(resources);
  LibraryDialog dialog({toPath(folder() + "/a.vtm"), toPath(folder() + "/b.vtm")}, defaults, resources);
  auto* list = dialog.findChild<QListWidget*>();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(Qt::ElideLeft, list->textElideMode());
  EXPECT_EQ(Qt::NoFocus, list->focusPolicy());
  EXPECT_TRUE(dialog.windowTitle().isEmpty());

  // The first Add picks a path already in the list, the second is a cancelled file prompt. The
  // dialog keeps the duplicate and ignores the cancel, so a, b becomes a, b, a.
  dialogs()
    .answerPath(Kind::OpenFileName, "Select Vantora Library", folder() + "/a.vtm")
    .answerPath(Kind::OpenFileName, "Select Vantora Library", QString());
  buttonOf(dialog, "Add")->click();
  buttonOf(dialog, "Add")->click();
  EXPECT_EQ((std::vector<path>{toPath(folder() + "/a.vtm"), toPath(folder() + "/b.vtm"), toPath(folder() + "/a.vtm")}),
            dialog.paths());

  // Row 1 is b.vtm; removal goes by selected row, so both entries for a.vtm stay.
  list->item(1)->setSelected(true);
  buttonOf(dialog, "Remove")->click();
  EXPECT_EQ((std::vector<path>{toPath(folder() + "/a.vtm"), toPath(folder() + "/a.vtm")}), dialog.paths());

  // Saves a picture only when the variable names a folder. The dialog is never shown, so it is
  // given its preferred size before it is grabbed.
  if (const QByteArray renderDir = qgetenv("VANTORA_TEST_RENDER_DIR"); !renderDir.isEmpty()) {
    dialog.resize(dialog.sizeHint());
    dialog.grab().save(QString::fromLocal8Bit(renderDir) + "/LibraryDialog.png");
  }

  // Replaces the whole list, including the entries added by hand, rather than appending the
  // defaults.
  buttonOf(dialog, "Restore Defaults")->click();
  EXPECT_EQ(defaults, dialog.paths());
}

}  // namespace vantora::test
