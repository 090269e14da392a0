// The measure-manager server as the application runs it: the real tool on a
// free loopback port, killed from outside, replaced by a tool that crashes,
// is missing or never answers.

#include "AppFixture.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QProcess>
#include <QTcpSocket>

#include <csignal>
#include <memory>
#include <vector>
#include <sys/types.h>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // The stand-in tool in `mode` takes the real one's place from the next start.
  void useStandIn(const char* mode, int startWaitMsec = 10000) {
    // The mode is set in the environment of the test process itself, so it outlasts this call and
    // stays in force until TearDown removes it.
    qputenv("VANTORA_TEST_TOOL_MODE", mode);
    MeasureServerLaunch::set({[] { return path(vantora::test::toolStandIn()); }, startWaitMsec});
  }

  // Common ground of the server tests: the log sink, the box counter and the process probe. Each
  // test starts the application itself, so that it can set up the tool, the answers and the log
  // level first.
  class MeasureServerProcess : public AppFixture
  {
   protected:
    void TearDown() override {
      AppFixture::TearDown();
      qunsetenv("VANTORA_TEST_TOOL_MODE");
    }

    // Signal 0 delivers nothing and only asks whether the process exists. A process that has ended
    // but has not been waited for still counts as existing, so false after a quit means it was
    // also reaped.
    static bool isRunning(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

    int countShown(const QString& title) {
      int count = 0;
      for (const auto& shown : dialogs().shown()) {
        count += shown.title == title ? 1 : 0;
      }
      return count;
    }

    // Fatal lines of this one channel, in the order they were logged; fatal messages of other
    // channels are left out, so callers can check an exact count.
    std::vector<LogMessage> fatalLines() const {
      std::vector<LogMessage> lines;
      for (const auto& message : m_log.logMessages()) {
        if (message.logLevel() == Fatal && message.logChannel() == "vantora.VTAppBase") {
          lines.push_back(message);
        }
      }
      return lines;
    }

    StringStreamLogSink m_log;
  };

  struct BrokenTool
  {
    const char* name;
    // Run by the test once the real server is up, so it affects the restarts and not the first
    // start.
    std::function<void()> install;
    const char* output;  // what each box ends with
  };

  // GoogleTest prints a parameter with this operator, found through the type's own namespace;
  // without it a failure would show the raw bytes of the struct.
  std::ostream& operator<<(std::ostream& out, const BrokenTool& c) {
    return out << c.name;
  }

  class BrokenTools
    : public MeasureServerProcess
    , public ::testing::WithParamInterface<BrokenTool>
  {
  };

  // Answers the start-up's Timeout box by bringing up a real server on the
  // measure manager's address at try `serverAtTry`, and Retry every time.
  class LateServer : public ScriptedDialogs
  {
   public:
    LateServer(int serverAtTry) : ScriptedDialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); }),
                                  m_serverAtTry(serverAtTry) {}
    // The server lives as long as this object. If the chosen try never came, nothing was started
    // and both calls return at once.
    ~LateServer() override {
      m_server.kill();
      m_server.waitForFinished();
    }

    QMessageBox::StandardButton critical(QWidget*, const QString& title, const QString&, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override {
      EXPECT_EQ("Timeout", title);
      // Counted from 1, one per box. With serverAtTry 2 the first box only gets Retry, the second
      // brings the server up before its Retry, and the application finds it on try 3.
      if (++m_tries == m_serverAtTry) {
        const quint16 port = static_cast<quint16>(VantoraApp::instance()->measureManager().url().port());
        m_server.start(toQString(getCLIPath()), {"measure", "-s", QString::number(port)});
        // Retry must not be returned before the port accepts connections, or the next short wait
        // could run out too and bring one more box. Each poll uses a fresh socket. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(waitFor([port] {
          QTcpSocket probe;
          probe.connectToHost(QHostAddress::LocalHost, port);
          return probe.waitForConnected(100);
        }));
      }
      return QMessageBox::Retry;
    }

    int tries() const { return m_tries; }

   private:
    int m_serverAtTry;
    int m_tries = 0;
    QProcess m_server;
  };

}  // namespace

TEST_F(MeasureServerProcess, aServerKilledFromOutsideGivesOneBoxAndOneNewServerOnANewPort) {
  VantoraApp& app = startApp();
  ASSERT_TRUE(waitUntilReady());
  QProcess* first = app.measureManagerProcess();
  // The pid and port are copied now because the restart replaces the process object; `first` must
  // not be used after the kill.
  const qint64 firstPid = first->processId();
  const int firstPort = app.measureManager().url().port();

  // The answer is queued before the kill, as the box appears while waitFor below is running.
  dialogs().clickButton("Measure Manager has crashed", QMessageBox::Ok);
  ASSERT_EQ(0, ::kill(static_cast<pid_t>(firstPid), SIGKILL));
  // The process is asked for anew at each poll, since it may be null or a different object while
  // the restart is under way.
  ASSERT_TRUE(waitFor([&] {
    return dialogs().pending() == 0 && app.measureManagerProcess() != nullptr
           && app.measureManagerProcess()->state() == QProcess::Running;
  }));
  runQueuedCalls();

  EXPECT_EQ(1, countShown("Measure Manager has crashed"));
  const QString text = dialogs().shown().back().text;
  EXPECT_TRUE(text.startsWith("Measure Manager has crashed, attempting to restart\n\n"));
  // What the killed server printed last.
  EXPECT_TRUE(text.contains("Measure manager listening on http://127.0.0.1:" + QString::number(firstPort)))
    << text.toStdString();

  QProcess* second = app.measureManagerProcess();
  EXPECT_NE(firstPid, second->processId());
  const int secondPort = app.measureManager().url().port();
  EXPECT_NE(firstPort, secondPort);
  EXPECT_EQ(QString::number(secondPort), second->arguments().last());
  // The old process object is gone, released outside its own signal.
  EXPECT_EQ(1, app.findChildren<QProcess*>().size());
  EXPECT_TRUE(app.measureManager().waitForStarted(10000));
}

// Between the choice of a free port and the server's listen, another program
// may take the port (here a socket bound to it, as a connection's own end
// takes a free port): the server says so and ends, which is shown as any
// ending, and after OK a new server runs on another port. A test that meets
// this race unscripted gets the fixture's standing answer.
TEST_F(MeasureServerProcess, aPortTakenBeforeTheServerListensShowsTheBoxAndANewServerOnANewPort) {
  for (const bool scripted : {true, false}) {
    SCOPED_TRACE(scripted ? "scripted" : "left to the fixture");
    // Shared ownership, because the launch settings keep the lambda, and with it the socket and
    // the list, beyond this round of the loop.
    auto other = std::make_shared<QTcpSocket>();
    auto ports = std::make_shared<std::vector<int>>();
    MeasureServerLaunch::set({[other, ports] {
                                // The URL already holds the chosen port when the tool's path is
                                // asked for, so binding it here falls between choice and listen.
                                // Only the first start is disturbed; later ones are just recorded.
                                const int port = VantoraApp::instance()->measureManager().url().port();
                                ports->push_back(port);
                                if (ports->size() == 1) {
                                  EXPECT_TRUE(other->bind(QHostAddress::LocalHost, static_cast<quint16>(port),
                                                          QAbstractSocket::DontShareAddress));
                                }
                                return getCLIPath();
                              },
                              10000});
    // The dialog records carry over from one round to the next, so each round compares with its
    // own starting counts: the scripted one adds 1 and 0, the other 0 and 1.
    const std::size_t shownBefore = dialogs().shown().size();
    const std::size_t answeredBefore = dialogs().answeredWhenever().size();
    if (scripted) {
      dialogs().clickButton("Measure Manager has crashed", QMessageBox::Ok);
    }
    VantoraApp& app = startApp();
    ASSERT_TRUE(waitUntilReady());

    EXPECT_EQ(shownBefore + (scripted ? 1 : 0), dialogs().shown().size());
    EXPECT_EQ(answeredBefore + (scripted ? 0 : 1), dialogs().answeredWhenever().size());
    const auto& boxes = scripted ? dialogs().shown() : dialogs().answeredWhenever();
    ASSERT_FALSE(boxes.empty());
    ASSERT_GE(ports->size(), 2u);
    EXPECT_EQ("Measure Manager has crashed, attempting to restart\n\nvantora: cannot listen on 127.0.0.1:"
                + QString::number(ports->at(0)) + ": Address already in use\n",
              boxes.back().text);
    EXPECT_NE(ports->at(0), ports->back());
    EXPECT_EQ(ports->back(), app.measureManager().url().port());
    EXPECT_TRUE(app.measureManager().waitForStarted(10000));
    EXPECT_EQ(QProcess::Running, app.measureManagerProcess()->state());
    closeApp();
  }
}

TEST_P(BrokenTools, aToolThatKeepsEndingAtOnceIsGivenUpAfterThreeRestarts) {
  VantoraApp& app = startApp();
  ASSERT_TRUE(waitUntilReady());
  const qint64 firstPid = app.measureManagerProcess()->processId();

  GetParam().install();
  // Four boxes for three restarts: the killed real server gives the first, the tool ending after
  // restarts one and two gives the next two, and its end after restart three gives the last.
  dialogs()
    .clickButton("Measure Manager has crashed", QMessageBox::Ok)
    .clickButton("Measure Manager has crashed", QMessageBox::Ok)
    .clickButton("Measure Manager has crashed", QMessageBox::Ok)
    .clickButton("Measure Manager Unavailable", QMessageBox::Ok);
  ASSERT_EQ(0, ::kill(static_cast<pid_t>(firstPid), SIGKILL));
  ASSERT_TRUE(waitFor([&] { return dialogs().pending() == 0; }));
  runQueuedCalls();

  EXPECT_EQ(nullptr, app.measureManagerProcess());
  ASSERT_EQ(4u, dialogs().shown().size());
  const QString output = QString::fromUtf8(GetParam().output);
  // Box 0 is skipped because it carries the real server's output; boxes 1 and 2 carry the tool's.
  // Box 3 has another wording and is checked below.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ("Measure Manager has crashed, attempting to restart\n\n" + output, dialogs().shown()[i].text);
  }
  EXPECT_TRUE(dialogs().shown()[3].text.contains("Measures are unavailable until the application restarts."));
  EXPECT_TRUE(dialogs().shown()[3].text.endsWith(output));
}

INSTANTIATE_TEST_SUITE_P(
  Tools, BrokenTools,
  ::testing::Values(BrokenTool{"crashing", [] { useStandIn("crash"); }, "stand-in failure\nstand-in output\n"},
                    BrokenTool{"exiting", [] { useStandIn("exit"); }, "stand-in failure\nstand-in output\n"},
                    BrokenTool{"missing",
                               [] {
                                 MeasureServerLaunch::set({[] { return path("/nowhere/vantora"); }, 10000});
                               },
                               ""},
                    // Not found at all: the start fails inside QProcess::start itself.
                    BrokenTool{"notFound", [] { MeasureServerLaunch::set({[] { return path(); }, 10000}); }, ""}));

TEST_F(MeasureServerProcess, aServerThatNeverAnswersIsOfferedARetryAndCloseEndsThePass) {
  m_log.setLogLevel(Debug);
  useStandIn("silent", 200);
  dialogs()
    .acknowledge(Kind::Critical, "Timeout", QMessageBox::Retry)
    .acknowledge(Kind::Critical, "Timeout", QMessageBox::Close);
  VantoraApp& app = startApp();
  // The start-up ends in an exception here, so the test waits for that instead of for readiness.
  ASSERT_TRUE(waitFor([&] { return app.hasUnhandledException(); }));
  EXPECT_EQ(nullptr, app.currentDocument());
  EXPECT_EQ("Failed to start the Measure Manager. Would you like to retry?", dialogs().shown()[0].text);

  try {
    std::rethrow_exception(app.takeUnhandledException());
  } catch (const std::exception& e) {
    EXPECT_TRUE(std::string(e.what()).ends_with(" : Exit after measure manager failed to start in given time."))
      << e.what();
  }
  const auto lines = fatalLines();
  // One line for each of the two timed-out tries and one for the exit; the assertion also guards
  // the indexing below.
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("Failed to start the Measure Manager on try 1, timeout reached.", lines[0].logMessage());
  EXPECT_EQ("Failed to start the Measure Manager on try 2, timeout reached.", lines[1].logMessage());
  EXPECT_EQ("Exit after measure manager failed to start in given time.", lines[2].logMessage());
}

TEST_F(MeasureServerProcess, aServerThatAnswersAfterTwoRetriesIsTakenOnTryThree) {
  // The recovery message is logged at Info, so the sink has to let that level through before the
  // application starts.
  m_log.setLogLevel(Info);
  useStandIn("silent", 300);
  // Built before the start so that it is there to answer the first Timeout box, and kept to the
  // end of the test because its destructor kills the server.
  LateServer late(2);
  VantoraApp& app = startApp();
  ASSERT_TRUE(waitUntilReady());
  EXPECT_EQ(2, late.tries());
  const std::string expected = "Recovered from Measure Manager problem, managed to start it on try 3 at: "
                               + toString(app.measureManager().url().toString());
  bool recovered = false;
  for (const auto& message : m_log.logMessages()) {
    recovered |= message.logLevel() == Info && message.logMessage() == expected;
  }
  EXPECT_TRUE(recovered) << m_log.string();
}

TEST_F(MeasureServerProcess, quittingWhileTheServerRunsShowsNoBoxAndEndsIt) {
  VantoraApp& app = startApp();
  ASSERT_TRUE(waitUntilReady());
  // Read before closing, while the process object still exists. The check that it runs gives the
  // later false its meaning: the server was there and closing ended it.
  const qint64 pid = app.measureManagerProcess()->processId();
  ASSERT_TRUE(isRunning(pid));
  closeApp();
  EXPECT_FALSE(isRunning(pid));
  EXPECT_TRUE(dialogs().shown().empty());
}

}  // namespace vantora::test
