// What `main` does: the process set-up from the environment, and whole passes
// of the application with the box of an escaped exception and the relaunch.
// Only the last test runs the built program, as a child.

#include "AppFixture.hpp"
#include "ChildProcesses.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_app/ProgramEntry.hpp>
#include <vantora_app/RecoveryCopies.hpp>

#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/DesktopServices.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <sys/types.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;
  using Clock = std::chrono::steady_clock;

  // SetUp and TearDown unset all of these, so neither the developer's shell nor an earlier test
  // can steer a case. A variable that a new test or the set-up writes belongs in this list, or it
  // leaks into the tests after it.
  const char* const kVariables[] = {"VANTORA_APPLICATION_DEBUG", "VANTORA_APPLICATION_SLEEP_AT_START",
                                    "VANTORA_APPLICATION_LOGFILE_PATH", "QTWEBENGINE_CHROMIUM_FLAGS",
                                    "QTWEBENGINE_REMOTE_DEBUGGING", "QT_NO_GLIB"};

  // Leaves the process as it found it: environment, message handler and the
  // standard-output sink's level.
  class ProgramEntry : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      for (const char* name : kVariables) {
        qunsetenv(name);
      }
      // The level lets debug lines into this sink, whatever the standard-output sink is set to;
      // countLogged reads only from here.
      m_log.setLogLevel(Trace);
    }
    void TearDown() override {
      AppFixture::TearDown();
      for (const char* name : kVariables) {
        qunsetenv(name);
      }
      // A null handler gives Qt its default one back, so a handler installed by the set-up does
      // not serve the next test.
      qInstallMessageHandler(nullptr);
      Logger::instance().standardOutLogger().setLogLevel(Warn);
    }

    // Runs the set-up alone, with the pause replaced by a recorder: no test really sleeps, and
    // m_sleptUntil stays empty when no pause was asked for. The reset matters because one test may
    // call this several times. Here argc is the size of the vector, and no closing null is added.
    ProcessSetup setUp(std::vector<const char*> arguments = {"VantoraApp"}) {
      m_sleptUntil.reset();
      ProgramOptions options;
      options.sleepUntil = [this](Clock::time_point deadline) { m_sleptUntil = deadline; };
      return setUpProcess(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()), options);
    }

    // A real main finds a null at argv[argc], so one is appended and then left out of the count:
    // {"VantoraApp", "plant.vtm"} becomes three entries with argc 2. Only pointers are stored, so
    // the caller's strings must live until this returns.
    int run(const ProgramOptions& options, std::vector<const char*> arguments = {"VantoraApp"}) {
      arguments.push_back(nullptr);
      return runProgram(static_cast<int>(arguments.size()) - 1, const_cast<char**>(arguments.data()), options);
    }

    // Qt has no getter for the handler. Installing null returns the current one, and the second
    // call puts it back at once.
    static QtMessageHandler installedHandler() {
      const QtMessageHandler handler = qInstallMessageHandler(nullptr);
      qInstallMessageHandler(handler);
      return handler;
    }

    // Level and channel must match exactly, the text only at its start, since rfind from position
    // 0 can match nowhere else. An empty prefix therefore counts every line of that level and
    // channel. Lines add up over the whole test, across repeated calls of setUp.
    int countLogged(LogLevel level, const std::string& channel, const std::string& prefix) const {
      int count = 0;
      for (const auto& message : m_log.logMessages()) {
        count += message.logLevel() == level && message.logChannel() == channel
                     && message.logMessage().rfind(prefix, 0) == 0
                   ? 1
                   : 0;
      }
      return count;
    }

    // Each pass: once its document stands and has settled (its first
    // modified marks are queued), `act` runs from the event loop.
    static ProgramOptions actWhenReady(std::function<void(VantoraApp&, int pass)> act) {
      ProgramOptions options;
      // A relaunch then loops inside the same runProgram call, which is what lets `pass` reach 2.
      options.relaunchMode = RelaunchMode::SameProcess;
      // The count is shared through the heap because this function has returned long before the
      // first pass, and copies of the callback must go on with the same number.
      auto passes = std::make_shared<int>(0);
      options.onApplicationBuilt = [act = std::move(act), passes](VantoraApp& app) {
        const int pass = ++*passes;
        // As a child of the application the timer goes away with its pass, so none is left to fire
        // into the next one.
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, act, pass] {
          if (app.currentDocument() != nullptr) {
            // Stopped first, since running the queued calls or `act` may let the timer fire again
            // and `act` would run twice. What `act` throws leaves from this slot, so it escapes
            // through the event loop.
            poll->stop();
            runQueuedCalls();
            act(app, pass);
          }
        });
        poll->start(10);
      };
      return options;
    }

    std::optional<Clock::time_point> m_sleptUntil;
    StringStreamLogSink m_log;
  };

  // One row of the pause test. The announced number and the real pause are separate because they
  // can differ: "-5" is announced as -5 but pauses for 0 seconds. No announced value means that no
  // line is logged at all.
  struct SleepCase
  {
    const char* debug;  // null: not set
    const char* sleep;
    std::optional<long long> announced;
    long long pause;  // seconds; 0: none
  };

  // Names the row in googletest's failure output. The null check is needed because a std::string
  // must not be built from a null pointer.
  std::ostream& operator<<(std::ostream& out, const SleepCase& c) {
    return out << "debug " << (c.debug != nullptr ? '"' + std::string(c.debug) + '"' : std::string("unset")) << ", sleep \""
               << c.sleep << '"';
  }

  // ProgramEntry already derives from googletest's Test, so the parameter comes in through
  // WithParamInterface; TestWithParam would bring in a second Test base.
  class SleepAtStart
    : public ProgramEntry
    , public ::testing::WithParamInterface<SleepCase>
  {
  };

}  // namespace

TEST_P(SleepAtStart, pausesOnlyInDebugModeForTheSecondsGiven) {
  const SleepCase& c = GetParam();
  if (c.debug != nullptr) {
    qputenv("VANTORA_APPLICATION_DEBUG", c.debug);
  }
  qputenv("VANTORA_APPLICATION_SLEEP_AT_START", c.sleep);
  // Taken before the set-up so that the deadline can be bracketed: for "0x10" it must lie between
  // this moment plus 16 seconds and the moment after the set-up plus 16 seconds.
  const auto before = Clock::now();
  setUp();
  // Counting by the bare prefix also catches a line with a wrong number, which the exact count
  // below would miss.
  const int lines = countLogged(Warn, "VantoraApp.main", "Will sleep for ");
  if (c.announced) {
    EXPECT_EQ(1, lines);
    EXPECT_EQ(1, countLogged(Warn, "VantoraApp.main", "Will sleep for " + std::to_string(*c.announced) + " seconds now"));
  } else {
    EXPECT_EQ(0, lines);
  }
  if (c.pause > 0) {
    ASSERT_TRUE(m_sleptUntil);
    EXPECT_GE(*m_sleptUntil, before + std::chrono::seconds(c.pause));
    EXPECT_LE(*m_sleptUntil, Clock::now() + std::chrono::seconds(c.pause));
  } else {
    EXPECT_FALSE(m_sleptUntil);
  }
}

// Text that is no integer falls back to 60 seconds, while an empty text counts as no request. In
// the last two rows a valid "5" has no effect, because the debug variable is missing or empty.
INSTANTIATE_TEST_SUITE_P(Values, SleepAtStart,
                         ::testing::Values(SleepCase{"1", "abc", 60, 60}, SleepCase{"1", "0", 0, 0},
                                           SleepCase{"1", "-5", -5, 0}, SleepCase{"1", "0x10", 16, 16},
                                           SleepCase{"1", "", std::nullopt, 0}, SleepCase{nullptr, "5", std::nullopt, 0},
                                           SleepCase{"", "5", std::nullopt, 0}));

TEST_F(ProgramEntry, debugModeMakesTheToolkitAndTheLogTalkative) {
  EXPECT_FALSE(setUp().debugMode);
  EXPECT_EQ(&quietMessageHandler, installedHandler());
  EXPECT_EQ(Warn, Logger::instance().standardOutLogger().logLevel());

  // Set but empty still means off; "yes" below shows that the value need not be a number.
  qputenv("VANTORA_APPLICATION_DEBUG", "");
  EXPECT_FALSE(setUp().debugMode);

  qputenv("VANTORA_APPLICATION_DEBUG", "yes");
  EXPECT_TRUE(setUp({"VantoraApp", "plant.vtm"}).debugMode);
  EXPECT_EQ(&verboseMessageHandler, installedHandler());
  EXPECT_EQ(Debug, Logger::instance().standardOutLogger().logLevel());
  // One match is enough to prove the line belongs to the third set-up: it alone passes two
  // arguments.
  EXPECT_EQ(1, countLogged(Debug, "VantoraApp.main", "main received argc=2 arguments"));
  EXPECT_EQ(1, countLogged(Debug, "VantoraApp.main", "Argument 1=plant.vtm"));
}

TEST_F(ProgramEntry, setsTheWebEnginesFlagsUnlessTheyAreSetEvenEmpty) {
  setUp();
  // The block list goes under today's name too, so that software GL gives WebGL.
  EXPECT_EQ("--ignore-gpu-blacklist --blink-settings=forceDarkModeEnabled=false --blink-settings=darkModeEnabled=false "
            "--ignore-gpu-blocklist",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "");
  setUp();
  // qgetenv returns an empty array for an unset variable too, so only this check shows that the
  // user's empty value was left in place.
  EXPECT_TRUE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
  EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty());
}

// The geometry editor's page calls are answered only under Qt's own event dispatcher.
TEST_F(ProgramEntry, choosesQtsOwnEventDispatcherUnlessTheUserChose) {
  setUp();
  EXPECT_EQ("1", qgetenv("QT_NO_GLIB"));
  // Set but empty asks for GLib's dispatcher again.
  qputenv("QT_NO_GLIB", "");
  // This second set-up must not write "1" over the empty value.
  setUp();
  EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
  EXPECT_TRUE(qgetenv("QT_NO_GLIB").isEmpty());
}

TEST_F(ProgramEntry, aLogFileOutsideDebugModeGetsWarningsAndWorse) {
  const QString file = folder() + "/app.log";
  qputenv("VANTORA_APPLICATION_LOGFILE_PATH", file.toUtf8());
  setUp();
  // One line below the threshold and two at or above it. The two that must arrive show that the
  // file is really written, without which the missing first line would prove nothing.
  logFree(Info, "VantoraApp.main", "an informative line");
  logFree(Warn, "VantoraApp.main", "a warning line");
  logFree(Fatal, "VantoraApp.main", "a fatal line");
  QFile log(file);
  ASSERT_TRUE(log.open(QFile::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_FALSE(text.contains("an informative line"));
  EXPECT_TRUE(text.contains("a warning line"));
  EXPECT_TRUE(text.contains("a fatal line"));
}

TEST_F(ProgramEntry, aPassThatEndsNormallyReturnsTheEventLoopsResultAndClearsThePolicy) {
  // 7 cannot be mistaken for the 0 that a closed exception box returns, so it must have come from
  // the event loop.
  const int result = run(actWhenReady([](VantoraApp&, int) { QCoreApplication::exit(7); }));
  EXPECT_EQ(7, result);
  // The policy store is a singleton that outlives the application object, so the pass has to empty
  // it itself.
  EXPECT_EQ(nullptr, model::AccessPolicyStore::instance().getPolicy(IddObjectType::VT_AirLoopHVAC_SupplyPlenum));
  // Qt allows one application object at a time: a pass that left its own behind would block the
  // next pass or test.
  EXPECT_EQ(nullptr, QCoreApplication::instance());
}

TEST_F(ProgramEntry, eachPassOpensTheModelOfTheCommandLine) {
  const QString model = writeModel("plant.vtm", 1);
  // Held in a named variable because run keeps only the pointer, and the second pass reads the
  // argument again.
  const QByteArray argument = model.toLocal8Bit();
  // Answers are scripted before run, which does not return until the last pass has ended.
  dialogs().clickButton("Unhandled Exception", "Relaunch");
  QStringList opened;
  run(actWhenReady([&](VantoraApp& app, int pass) {
        opened << app.currentDocument()->savePath();
        if (pass == 1) {
          throw std::runtime_error("again");
        }
        QCoreApplication::exit(0);
      }),
      {"VantoraApp", argument.constData()});
  EXPECT_EQ((QStringList{model, model}), opened);
}

TEST_F(ProgramEntry, anEscapedExceptionIsShownAndCloseEndsTheProgramWithZero) {
  dialogs().clickButton("Unhandled Exception", QMessageBox::Close);
  const int result = run(actWhenReady([](VantoraApp&, int) { throw std::runtime_error("the <b>plant</b> broke"); }));
  EXPECT_EQ(0, result);
  // The box's main text is fixed. The exception's own words, markup included, are looked for in
  // the log line below.
  EXPECT_EQ("An unhandled exception has occurred.", dialogs().shown().back().text);
  EXPECT_EQ(1, countLogged(Fatal, "Vantora", "An unhandled exception has occurred: the <b>plant</b> broke"));

  // The first run's new model was untouched: nothing is offered to recover.
  dialogs().clickButton("Unknown Exception", QMessageBox::Close);
  // An int is no std::exception, so there is no message to show: the box has another title and the
  // log line ends without a cause.
  EXPECT_EQ(0, run(actWhenReady([](VantoraApp&, int) { throw 42; })));
  EXPECT_EQ(1, countLogged(Fatal, "Vantora", "An unknown exception has occurred."));
}

TEST_F(ProgramEntry, anExceptionWhileTheApplicationIsBuiltGetsTheSameBox) {
  // The function that names the tool throws, so the failure comes while the application is being
  // built and not from a slot of the running event loop.
  MeasureServerLaunch::set({[]() -> path { throw std::runtime_error("no tool to start"); }, 10000});
  dialogs().clickButton("Unhandled Exception", QMessageBox::Close);
  EXPECT_EQ(0, run(ProgramOptions{RelaunchMode::SameProcess, {}, {}}));
  EXPECT_EQ(1, countLogged(Fatal, "Vantora", "An unhandled exception has occurred: no tool to start"));
}

TEST_F(ProgramEntry, aServerThatNeverAnswersEndsInTheTimeoutBoxThenTheRelaunchBox) {
  qputenv("VANTORA_TEST_TOOL_MODE", "silent");
  MeasureServerLaunch::set({[] { return path(vantora::test::toolStandIn()); }, 200});
  // Two boxes in this order: the timeout is acknowledged first, then the exception it leads to
  // reaches the same box as any other.
  dialogs()
    .acknowledge(Kind::Critical, "Timeout", QMessageBox::Close)
    .clickButton("Unhandled Exception", QMessageBox::Close);
  EXPECT_EQ(0, run(ProgramOptions{RelaunchMode::SameProcess, {}, {}}));
  // Not among kVariables, so it is cleared by hand; left set, it would be inherited by the tools
  // that later tests start. The check above is an EXPECT, so a failure there still gets here.
  qunsetenv("VANTORA_TEST_TOOL_MODE");
}

namespace {

  // A file that cannot be opened gives an empty array, so a deleted model shows up as a difference
  // from its saved bytes.
  QByteArray fileBytes(const QString& file) {
    QFile in(file);
    return in.open(QFile::ReadOnly) ? in.readAll() : QByteArray();
  }

  // Sorted, so that the tests can compare with a written list without relying on the order in
  // which the model returns its objects.
  std::vector<std::string> spaceNames(const model::Model& model) {
    std::vector<std::string> names;
    for (const model::Space& space : model.objectsOfType<model::Space>()) {
      names.push_back(space.nameString());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The first pass adds a space to the model of the command line, leaves it
  // unsaved and fails.
  void addSpaceAndFail(VantoraApp& app) {
    model::Space space(app.currentDocument()->model());
    space.setName("Unsaved space");
    // Only a document with unsaved changes gets a recovery copy, so the mark is checked before the
    // throw. It must stay an EXPECT: an ASSERT would return from here without throwing, and the
    // pass's event loop would never end.
    EXPECT_TRUE(app.currentDocument()->modified());
    throw std::runtime_error("the plant broke");
  }

}  // namespace

TEST_F(ProgramEntry, anExceptionKeepsTheUnsavedChangesBesideTheSettingsAndNeverInTheUsersFile) {
  const QString file = writeModel("plant.vtm", 1);
  const QByteArray argument = file.toLocal8Bit();
  const QByteArray saved = fileBytes(file);
  dialogs().clickButton("Unhandled Exception", QMessageBox::Close);
  EXPECT_EQ(0, run(actWhenReady([](VantoraApp& app, int) { addSpaceAndFail(app); }), {"VantoraApp", argument.constData()}));

  EXPECT_EQ(saved, fileBytes(file)) << "the user's file is written only by the user's save";
  // Recovery copies live in a folder beside the settings file, so the path is derived from the
  // fixture's store.
  const RecoveryCopies recovery(QFileInfo(store().fileName()).absolutePath() + "/recovery");
  const std::vector<RecoveryCopy> copies = recovery.copies();
  ASSERT_EQ(1u, copies.size());
  EXPECT_EQ(file, copies[0].originalFile);
  EXPECT_TRUE(copies[0].modelFile.startsWith(recovery.folder() + "/"));
  // Loading the copy as a model shows that it is complete and readable, not merely present.
  vtversion::VersionTranslator translator;
  const auto kept = translator.loadModel(toPath(copies[0].modelFile));
  ASSERT_TRUE(kept);
  EXPECT_EQ((std::vector<std::string>{"Space 1", "Unsaved space"}), spaceNames(*kept));

  // The next start offers it before its start document; Discard deletes it.
  dialogs().clickButton("Recover Unsaved Changes", QMessageBox::Discard);
  startApp({file});
  ASSERT_TRUE(waitUntilReady());
  EXPECT_EQ(file, document()->savePath());
  EXPECT_EQ((std::vector<std::string>{"Space 1"}), spaceNames(document()->model()));
  // The same object is asked again: copies() reflects what is on disk now, not what it found
  // before the discard.
  EXPECT_TRUE(recovery.copies().empty());
  EXPECT_FALSE(QFileInfo::exists(copies[0].folder));
}

TEST_F(ProgramEntry, aRelaunchOffersTheUnsavedChangesAndRecoverOpensThemUnsavedForTheUsersFile) {
  const QString file = writeModel("plant.vtm", 1);
  const QByteArray argument = file.toLocal8Bit();
  const QByteArray saved = fileBytes(file);
  // The first answer ends pass 1 and starts pass 2; the offer then comes up before pass 2 has its
  // document, and so before `act` runs.
  dialogs().clickButton("Unhandled Exception", "Relaunch").clickButton("Recover Unsaved Changes", "Recover");
  QString recoveredPath;
  bool recoveredModified = false;
  std::vector<std::string> recoveredSpaces;
  // The results are copied into locals because the document and its application are gone once run
  // returns.
  run(actWhenReady([&](VantoraApp& app, int pass) {
        if (pass == 1) {
          addSpaceAndFail(app);
        }
        const auto document = app.currentDocument();
        // Its modified mark is set once the event loop has run.
        recoveredModified = QTest::qWaitFor([&] { return document->modified(); }, 5000);
        recoveredPath = document->savePath();
        recoveredSpaces = spaceNames(document->model());
        QCoreApplication::exit(0);
      }),
      {"VantoraApp", argument.constData()});
  // Nothing pending means that both scripted boxes really appeared.
  EXPECT_EQ(0, dialogs().pending());
  const auto offer = std::find_if(dialogs().shown().begin(), dialogs().shown().end(),
                                  [](const auto& shown) { return shown.title == "Recover Unsaved Changes"; });
  ASSERT_NE(offer, dialogs().shown().end());
  EXPECT_TRUE(offer->text.contains(QDir::toNativeSeparators(file)));
  // The recovered document points at the user's file, not at the copy, so the next save goes where
  // the user expects. Until then the bytes on disk stay as they were.
  EXPECT_EQ(file, recoveredPath);
  EXPECT_TRUE(recoveredModified);
  EXPECT_EQ((std::vector<std::string>{"Space 1", "Unsaved space"}), recoveredSpaces);
  EXPECT_EQ(saved, fileBytes(file));
  EXPECT_TRUE(RecoveryCopies(QFileInfo(store().fileName()).absolutePath() + "/recovery").copies().empty())
    << "the recovered document holds it now";
}

TEST_F(ProgramEntry, aDocumentWithoutUnsavedChangesLeavesNoRecoveryCopy) {
  const QString file = writeModel("plant.vtm", 1);
  const QByteArray argument = file.toLocal8Bit();
  dialogs().clickButton("Unhandled Exception", QMessageBox::Close);
  // This pass fails without touching its document, which is the only difference from the tests
  // above that do find a copy.
  run(actWhenReady([](VantoraApp&, int) { throw std::runtime_error("the plant broke"); }),
      {"VantoraApp", argument.constData()});
  EXPECT_TRUE(RecoveryCopies(QFileInfo(store().fileName()).absolutePath() + "/recovery").copies().empty());
}

// A second pass in the same process starts clean: the policy loads without
// complaint, the application registers afresh, the debugging port stays.
TEST_F(ProgramEntry, relaunchInTheSameProcessRunsASecondCleanPass) {
  qputenv("VANTORA_APPLICATION_DEBUG", "1");
  dialogs().clickButton("Unhandled Exception", "Relaunch");
  std::vector<QByteArray> ports;
  std::vector<bool> registered;
  const int result = run(actWhenReady([&](VantoraApp& app, int pass) {
    // Read inside each pass. The first pass picks a port and leaves it in the environment, where
    // the second finds it set and keeps it.
    ports.push_back(qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"));
    registered.push_back(ApplicationSingleton::instance().application(true) == &app);
    if (pass == 1) {
      throw std::runtime_error("first pass fails");
    }
    QCoreApplication::exit(5);
  }));
  // 5 is the second pass's result; the failure of the first leaves no trace in it.
  EXPECT_EQ(5, result);
  ASSERT_EQ(2u, ports.size());
  EXPECT_FALSE(ports[0].isEmpty());
  EXPECT_EQ(ports[0], ports[1]);
  EXPECT_EQ((std::vector<bool>{true, true}), registered);
  // This warning would show that the policy was loaded on top of the one from the first pass.
  EXPECT_EQ(0, countLogged(Warn, "AccessParser", "2 entries of same type"));
  EXPECT_EQ(0, countLogged(Fatal, "BOOST_ASSERT", ""));
}

TEST_F(ProgramEntry, aDebuggingPortThatIsSetIsKept) {
  qputenv("VANTORA_APPLICATION_DEBUG", "1");
  qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "9222");
  run(actWhenReady([](VantoraApp&, int) { QCoreApplication::exit(0); }));
  EXPECT_EQ("9222", qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"));
}

TEST_F(ProgramEntry, outsideDebugModeNoDebuggingPortIsOpened) {
  run(actWhenReady([](VantoraApp&, int) { QCoreApplication::exit(0); }));
  // SetUp unset the variable, so a value found here could only have come from the program.
  EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
}

TEST_F(ProgramEntry, relaunchStartsTheProgramAgainWithTheSameArguments) {
  const QString model = writeModel("plant.vtm", 1);
  const QByteArray modelArgument = model.toLocal8Bit();
  RecordingDesktopServices desktop;
  dialogs().clickButton("Unhandled Exception", "Relaunch");
  int passes = 0;
  // Throws on every pass, so a relaunch that stayed in this process would push the count above 1.
  ProgramOptions options = actWhenReady([&](VantoraApp&, int) {
    ++passes;
    throw std::runtime_error("fails");
  });
  // Overrides the helper's SameProcess: the relaunch is now a program start, which the recorder
  // lists, and run returns 0 after it.
  options.relaunchMode = RelaunchMode::NewProcess;
  EXPECT_EQ(0, run(options, {"VantoraApp", modelArgument.constData(), "noSavePath"}));
  EXPECT_EQ(1, passes);
  ASSERT_EQ(1u, desktop.started().size());
  // The program's own name is not among the arguments; the remaining ones are passed on in their
  // order.
  EXPECT_EQ((QStringList{model, "noSavePath"}), desktop.started()[0].arguments);
  EXPECT_FALSE(desktop.started()[0].program.isEmpty());
}

// The built program: it starts into its pass loop and its measure server.
TEST_F(ProgramEntry, theBuiltProgramStartsItsServer) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Offscreen needs no display, and the settings folder of the fixture keeps the child away from
  // the user's own settings.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", settingsDir());
  // Without debug mode the log file would take warnings and worse only, and the argc line checked
  // below would be missing.
  environment.insert("VANTORA_APPLICATION_DEBUG", "1");
  environment.insert("VANTORA_APPLICATION_LOGFILE_PATH", folder() + "/child.log");
  program.setProcessEnvironment(environment);
  program.start(QString::fromUtf8(vantora::test::applicationProgram()), {});
  ASSERT_TRUE(program.waitForStarted());
  // Opens and reads the whole file at each call, as the child is still appending; before the file
  // exists the text is empty.
  const auto logText = [this] {
    QFile log(folder() + "/child.log");
    return log.open(QFile::ReadOnly) ? log.readAll() : QByteArray();
  };
  // No application here: wait on the child's output, for at most 30 s.
  QElapsedTimer clock;
  clock.start();
  while (!logText().contains("Starting measure manager server at http://127.0.0.1:") && clock.elapsed() < 30000
         && program.state() == QProcess::Running) {
    // The wait also paces the loop at up to 100 ms a turn. The output is read and dropped so that
    // it does not pile up in the buffer.
    program.waitForReadyRead(100);
    program.readAll();
  }
  EXPECT_TRUE(logText().contains("Starting measure manager server at http://127.0.0.1:"));
  EXPECT_TRUE(logText().contains("main received argc=1 arguments"));
  EXPECT_EQ(QProcess::Running, program.state());

  // Killed, it cannot end its server itself.
  const std::vector<qint64> servers = childProcesses(program.processId());
  program.kill();
  program.waitForFinished();
  for (const qint64 server : servers) {
    ::kill(static_cast<pid_t>(server), SIGKILL);
  }
}

}  // namespace vantora::test
