// The Run Simulation panel driving this build's command-line tool on the
// stand-in engine, over the panel's socket and over standard output, with
// failing, hanging, killed and missing runners.

#include "../DocumentFixture.hpp"
#include "../Screenshots.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScopedVariable.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/results/ResultsTabView.hpp>
#include <vantora_lib/results/ResultsView.hpp>
#include <vantora_lib/run/RunTabView.hpp>
#include <vantora_lib/run/RunView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>

#include <model_editor/DesktopServices.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <boost/filesystem/operations.hpp>

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

using namespace vantora;
using namespace vantora::test;

namespace {

// Long enough for a slow, shared machine; a passing run takes about a second.
constexpr int kRunLimitMs = 120000;

// One visible log line with its look. The defaulted comparison lets whole logs be compared at
// once, so a failed check covers text, colour, size and order together.
struct LogEntry
{
  QString text;
  QRgb colour;
  int pointSize;

  bool operator==(const LogEntry& other) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LogEntry. The colour is printed in hex to match the literals in the tests, and the stream goes
// back to decimal before the point size.
void PrintTo(const LogEntry& entry, std::ostream* out) {
  *out << '"' << entry.text.toStdString() << "\" #" << std::hex << (entry.colour & 0xffffff) << std::dec << ' '
       << entry.pointSize;
}

// Reads the log back from the text document, one entry for each block that has text. An empty
// document still holds one empty block, which the skip keeps out of the result.
std::vector<LogEntry> logOf(const RunView& view) {
  std::vector<LogEntry> entries;
  for (QTextBlock block = view.log()->document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) {
      continue;
    }
    // The look comes from the block's first fragment, so a line is taken to have a single format.
    // A block with text has at least one fragment, which makes the dereference valid after the
    // check above.
    const QTextCharFormat format = block.begin().fragment().charFormat();
    entries.push_back({block.text(), format.foreground().color().rgb() & 0xffffff,
                       static_cast<int>(format.fontPointSize())});
  }
  return entries;
}

// The entries among `log` whose text is one of `texts`, in their order.
std::vector<LogEntry> entriesNamed(const std::vector<LogEntry>& log, const QStringList& texts) {
  // Repeats are kept as well as the order, so comparing the result with an expected list also
  // catches a message logged twice.
  std::vector<LogEntry> found;
  for (const LogEntry& entry : log) {
    if (texts.contains(entry.text)) {
      found.push_back(entry);
    }
  }
  return found;
}

// Counts exact matches of the whole text, whatever their colour or size.
int countOf(const std::vector<LogEntry>& log, const QString& text) {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogEntry& e) { return e.text == text; }));
}

// These stand in the order in which a successful run reports them. The preprocess state is absent
// because it moves the bar without a message.
const QStringList kStateMessages = {"Initializing workflow.",
                                    "Processing Vantora Measures.",
                                    "Translating the Vantora Model to EnergyPlus.",
                                    "Processing EnergyPlus Measures.",
                                    "Starting Simulation.",
                                    "Processing Reporting Measures.",
                                    "Gathering Reports.",
                                    "Completed."};

// Pairs with entriesNamed(log, kStateMessages): equality means that each state was shown once, in
// order, in black at 18 points.
std::vector<LogEntry> stateEntries() {
  std::vector<LogEntry> entries;
  for (const QString& text : kStateMessages) {
    entries.push_back({text, 0x000000, 18});
  }
  return entries;
}

// A file that cannot be opened reads as empty, so a test can poll for output before the file is
// there.
QByteArray readFile(const path& file) {
  QFile input(toQString(file));
  return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// A process that is gone or only waits to be reaped.
bool processEnded(pid_t pid) {
  // Signal 0 delivers nothing and just asks whether the process can be signalled. ESRCH means
  // there is no such process; another error, such as lacking permission, means that it still
  // exists.
  if (::kill(pid, 0) != 0) {
    return errno == ESRCH;
  }
  // A process that has exited but is not yet reaped still answers kill(), so its state is read
  // from /proc. The line begins with pid, name and state, as in "4711 (engine) Z", and reading by
  // words needs a name without blanks. If the file is gone by now, state stays empty and the
  // answer is false; the callers poll and ask again.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  stat >> pidText >> name >> state;
  return state == "Z";
}

// A path that is set but names no file, so the process is asked to start and cannot.
path missingTool() {
  return path("/nonexistent/folder/vantora");
}

// The other way to have no runner: the locator finds nothing and returns an empty path.
path noTool() {
  return path();
}

// A runner of the test's own: it writes its lines in pieces, each once the
// test has answered on its standard input.
path& scriptedRunner() {
  // The locator handed to RunView takes no arguments, so the script's path reaches it through this
  // shared value. It is empty until scriptRunner() sets it, which therefore has to come before the
  // run.
  static path script;
  return script;
}

path locateScriptedRunner() {
  return scriptedRunner();
}

class RunViewTest : public DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    // The path is the same for all tests of the fixture, so a process id left by an earlier test
    // would otherwise be taken for this test's engine.
    QFile::remove(toQString(m_pidFile));
  }

  // A model the engine can run without a weather file.
  static model::Model withDesignDay() {
    model::Model model;
    model::DesignDay(model).setName("Summer Design Day");
    return model;
  }

  // A document saved where the suite keeps its files, so that the runner has a seed.
  std::shared_ptr<VTDocument> savedDocument(const std::string& name, const model::Model& model = withDesignDay()) {
    // Saved once here so that the run starts from an unmodified document with a path, and no save
    // dialog comes up.
    auto document = openDocument(model, toQString(toPath(suiteDir().path()) / (name + ".vtm")));
    EXPECT_TRUE(document->save());
    EXPECT_FALSE(document->modified());
    return document;
  }

  // The ids of the tabs whose buttons can be pressed, in rising order. It relies on the buttons
  // being found in the order of the tab ids, since the position in the list is used as the id.
  static std::vector<int> enabledTabs(const VTDocument& document) {
    std::vector<int> ids;
    const auto buttons = document.mainWindow()->verticalTabWidget()->findChildren<QPushButton*>();
    for (int id = 0; id < verticalTabCount; ++id) {
      if (buttons.at(id)->isEnabled()) {
        ids.push_back(id);
      }
    }
    return ids;
  }

  // The ids 0 to verticalTabCount - 1, which is what enabledTabs() gives when no run holds the
  // tabs.
  static std::vector<int> allTabs() {
    std::vector<int> ids(verticalTabCount);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
  }

  // The folder in the document's temporary copy where the run finds workflow.vtw and writes stdout
  // and stderr.
  static path resourcesOf(const VTDocument& document) { return toPath(document.modelTempDir()) / "resources"; }

  // The button must be up beforehand, because a click on a checked button stops a run instead of
  // starting one. A failed ASSERT leaves only this helper, not the test that called it.
  static void start(RunView& view) {
    ASSERT_FALSE(view.runButton()->isChecked());
    view.runButton()->click();
  }

  // qWaitFor processes events while it waits, and the signals of the process and the socket need
  // that to get through. It returns at once when the run is already over and gives false after
  // kRunLimitMs, so callers assert on it.
  static bool waitForEnd(RunView& view) {
    return QTest::qWaitFor([&] { return !view.running(); }, kRunLimitMs);
  }

  // The stand-in engine's process id, once it has started.
  pid_t enginePid() const {
    // Stays 0 if no id appears in time, and callers must check for that: to kill() a 0 means the
    // caller's own process group, not one process.
    pid_t pid = 0;
    (void)QTest::qWaitFor(
      [&] {
        // Opened anew on each poll, as the file may not exist yet or may still be empty. The
        // extraction succeeds once a number can be read.
        std::ifstream input(m_pidFile.string());
        return static_cast<bool>(input >> pid);
      },
      kRunLimitMs);
    return pid;
  }

  // The Results Summary tab as the modeller opens it after a run.
  static ResultsView* resultsTab(VTDocument& document) {
    // Passing through another tab makes the choice of the results tab a real change even when it
    // is already open, as on the second call in the stopped-run test. The queued calls are run
    // after each step so that the switch is complete before the controller is read. The result is
    // null if the results tab did not come up.
    document.onVerticalTabSelected(SITE);
    runQueuedCalls();
    document.onVerticalTabSelected(RESULTS_SUMMARY);
    runQueuedCalls();
    auto* controller = qobject_cast<ResultsTabController*>(document.mainTabController());
    return controller != nullptr ? controller->resultsTabView()->resultsView() : nullptr;
  }

  // Creates the parent folders first, so a test can name a file in a subfolder such as run/old
  // directly.
  static void writeText(const path& file, const QByteArray& text) {
    QDir().mkpath(toQString(file.parent_path()));
    QFile out(toQString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file;
    out.write(text);
  }

  // A shell script of the suite's, run as the runner.
  static void scriptRunner(const std::string& name, const std::string& script) {
    // Stored for locateScriptedRunner(), which the view is given as its locator.
    scriptedRunner() = toPath(suiteDir().path()) / name;
    {
      // The inner scope closes the stream, so the whole script is on disk before it is made
      // executable and run.
      std::ofstream file(scriptedRunner().string());
      file << "#!/bin/sh\n" << script;
    }
    // The shell needs to read the script and the system needs to execute it. The owner has no
    // write permission from here on, so a test that writes a script gives it a name of its own.
    ASSERT_TRUE(QFile::setPermissions(toQString(scriptedRunner()), QFile::ReadOwner | QFile::ExeOwner));
  }

  ScopedVariable m_engine{"ENERGYPLUS_EXE_PATH", std::string(vantora::test::testSimulator())};
  ScopedVariable m_mode{"VANTORA_TEST_SIMULATOR_MODE", std::nullopt};
  // Has to be declared before m_pid, whose initializer uses it: members are initialized in the
  // order of their declaration.
  path m_pidFile = toPath(suiteDir().path()) / "run_view_engine.pid";
  ScopedVariable m_pid{"VANTORA_TEST_SIMULATOR_PIDFILE", m_pidFile.string()};
};

}  // namespace

// Runs the same view twice, first verbose and then quiet. The second run shows that the files and
// the log start afresh and that the two command lines differ by "--verbose" alone.
TEST_F(RunViewTest, aSocketRunFollowsTheRunnerAndKeepsItsOutputWithTheModel) {
  const auto document = savedDocument("socket_run");
  // Set before the view is built, so that the ticked box below shows the view taking its start
  // from the window's setting.
  document->mainWindow()->toggleVerboseOutput(true);
  RunView view;
  view.resize(900, 520);
  EXPECT_TRUE(view.verboseOutputBox()->isChecked());
  // The server listens on the loopback address, so connections from other machines do not reach
  // it.
  EXPECT_EQ(view.progressServer()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
  const QString port = QString::number(view.progressServer()->serverPort());
  // QTcpServer reports port 0 when it is not listening, and the run would then go over standard
  // output instead.
  ASSERT_NE(port, "0");
  const path resources = resourcesOf(*document);

  start(view);
  // No events are processed between the click and these checks, so the press itself must mark the
  // run as started and lock the tabs.
  EXPECT_TRUE(view.running());
  EXPECT_TRUE(view.runButton()->isChecked());
  // While a run is under way, its own tab is the one that stays enabled.
  EXPECT_EQ(enabledTabs(*document), std::vector<int>{RUN_SIMULATION});
  EXPECT_FALSE(view.showSimulationButton()->isEnabled());
  ASSERT_TRUE(waitForEnd(view));

  const QString workflow = QDir::toNativeSeparators(toQString(resources / "workflow.vtw"));
  EXPECT_EQ(view.runProcess()->arguments(), QStringList({"--verbose", "run", "-s", port, "-w", workflow}));
  EXPECT_EQ(view.runProcess()->exitCode(), 0);
  const auto log = logOf(view);
  EXPECT_EQ(entriesNamed(log, kStateMessages), stateEntries());
  // Verbose records come on standard output, in the look of their level;
  // with a socket, progress never comes from there.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry& e) {
    return e.text.contains("] <-2>") && e.colour == 0xc0c0c0 && e.pointSize == 10;
  }));
  // The bar's maximum is 9, one more than the 8 of the last state, so it is full once the run has
  // ended.
  EXPECT_EQ(view.progressBar()->value(), 9);
  // An empty style sheet is the mark of success here: a failed run colours the bar red through it.
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
  EXPECT_FALSE(view.runButton()->isChecked());
  EXPECT_TRUE(view.showSimulationButton()->isEnabled());
  EXPECT_EQ(enabledTabs(*document), allTabs());

  const QByteArray out = readFile(resources / "stdout");
  EXPECT_TRUE(out.contains("] <-2>"));
  // A successful run may print no errors, so the file is asked to exist, not to hold text.
  EXPECT_TRUE(boost::filesystem::exists(resources / "stderr"));
  // The finish saved the document, which took the run's output beside the model.
  EXPECT_FALSE(document->modified());
  const path companion = getCompanionFolder(toPath(document->savePath()));
  // The copy beside the model must be byte for byte the one in the temporary folder.
  EXPECT_EQ(readFile(companion / "stdout"), out);
  saveScreenshot(view, "run_view_completed");

  // A second, quiet run starts from empty files and an empty log.
  for (const char* name : {"stdout", "stderr"}) {
    // The marker tells a file that is emptied from one that is appended to: if the second run kept
    // the old content, this line would still be in it.
    QFile file(toQString(resources / name));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("left by the first run\n");
  }
  // The click must reach the window's setting too, which the next line reads back.
  view.verboseOutputBox()->click();
  EXPECT_FALSE(document->mainWindow()->verboseOutput());
  start(view);
  ASSERT_TRUE(waitForEnd(view));
  EXPECT_EQ(view.runProcess()->arguments(), QStringList({"run", "-s", port, "-w", workflow}));
  // With the first run's log still in place the count would be 2.
  EXPECT_EQ(countOf(logOf(view), "Completed."), 1);
  EXPECT_FALSE(readFile(resources / "stdout").contains("left by the first run"));
  EXPECT_FALSE(readFile(resources / "stderr").contains("left by the first run"));
  EXPECT_FALSE(readFile(resources / "stdout").contains("] <-2>"));
}

TEST_F(RunViewTest, withoutAPortProgressComesFromStandardOutput) {
  const auto document = savedDocument("stdout_run");
  RunView view;
  // Closing the server before the run brings its port to 0, which sends the view down its other
  // path: "--show-stdout" takes the place of "-s" and a port number.
  view.progressServer()->close();
  ASSERT_EQ(view.progressServer()->serverPort(), 0);

  start(view);
  ASSERT_TRUE(waitForEnd(view));

  const QString workflow = QDir::toNativeSeparators(toQString(resourcesOf(*document) / "workflow.vtw"));
  EXPECT_EQ(view.runProcess()->arguments(), QStringList({"run", "--show-stdout", "-w", workflow}));
  const auto log = logOf(view);
  // Guards the two index reads below, which would go past the end of a shorter log.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], (LogEntry{"Could not open socket connection to Vantora CLI.", 0xff0000, 15}));
  EXPECT_EQ(log[1], (LogEntry{"Falling back to stdout/stderr parsing, live updates might be slower.", 0xff0000, 12}));
  EXPECT_EQ(entriesNamed(log, kStateMessages), stateEntries());
  // Info records show although verbose output was not asked for.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry& e) {
    return e.text.contains("] <-1>") && e.colour == 0xa0a0a4 && e.pointSize == 10;
  }));
  // Progress lines show only as what they mean, never as themselves.
  EXPECT_EQ(countOf(log, "Starting state simulation"), 0);
  EXPECT_EQ(view.progressBar()->value(), 9);
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
  // The raw line stays in the file even though the log shows its message instead.
  EXPECT_TRUE(readFile(resourcesOf(*document) / "stdout").contains("Starting state simulation"));
}

// Blocks that end inside a line, or leave the last line unfinished, still
// give whole lines; the stdout file keeps the blocks as they came.
TEST_F(RunViewTest, linesCutBetweenBlocksAreReadWhole) {
  const auto document = savedDocument("cut_lines");
  // Each "read answer" holds the script until the test writes to it, so two pieces cannot run
  // together into one block. The first cut falls inside "simulation" and the second inside
  // "Complete". No newline follows "lete", so the last line can be completed only by the end of
  // the output.
  scriptRunner("cut_lines_runner.sh",
               "printf 'Starting state simu'\n"
               "read answer\n"
               "printf 'lation\\nComp'\n"
               "read answer\n"
               "printf 'lete'\n");
  RunView view(&locateScriptedRunner);
  // The script makes no connection, so its lines have to be taken from standard output.
  view.progressServer()->close();
  start(view);
  const path out = resourcesOf(*document) / "stdout";
  // The two pieces match the two reads of the script. Seeing a piece in the file shows that the
  // view has received that block, and only then does "go" release the next one.
  for (const char* written : {"Starting state simu", "lation\nComp"}) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFile(out).endsWith(written); }, kRunLimitMs)) << written;
    view.runProcess()->write("go\n");
  }
  ASSERT_TRUE(waitForEnd(view));

  EXPECT_EQ(readFile(out), "Starting state simulation\nComplete");
  const auto log = logOf(view);
  // The black line at 18 points shows that the joined text was recognized as a state; a piece such
  // as "lation" would have been logged as itself at 12 points.
  EXPECT_EQ(entriesNamed(log, {"Starting Simulation.", "Completed."}),
            (std::vector<LogEntry>{{"Starting Simulation.", 0x000000, 18}, {"Completed.", 0x000000, 18}}));
  // The two red lines of a run without a socket, the two states, and nothing else.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(view.progressBar()->value(), 9);
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
}

// The test is the runner's connection here: the first connection of a run
// reports, its cut lines are joined, and what it leaves unfinished is read
// when the runner ends.
TEST_F(RunViewTest, theRunsConnectionIsReadWholeToTheEnd) {
  const auto document = savedDocument("cut_socket_lines");
  // The script prints nothing and ends when it is told to, which leaves the test in charge of both
  // the connection and the length of the run.
  scriptRunner("waiting_runner.sh", "read answer\n");
  RunView view(&locateScriptedRunner);
  start(view);
  QTcpSocket runner;
  runner.connectToHost(QHostAddress::LocalHost, view.progressServer()->serverPort());
  // The system completes a connection to a listening port before the server accepts it, so this
  // blocking wait succeeds although the view's events are not being processed.
  ASSERT_TRUE(runner.waitForConnected(kRunLimitMs));
  runner.write("Starting state simulation\nComp");
  // Six is the position of the simulation state, so reaching it shows that the view has accepted
  // the connection and read the first line. "Comp" is in its hands or on the way, and the next
  // write completes it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.progressBar()->value() == 6; }, kRunLimitMs));
  runner.write("lete\nApplying Last");
  // Sends the bytes out before the runner is released, without running the event loop. The view
  // may therefore still have them unread when the end of the process comes, and has to read the
  // connection to its end.
  ASSERT_TRUE(runner.waitForBytesWritten(kRunLimitMs));
  view.runProcess()->write("go\n");
  ASSERT_TRUE(waitForEnd(view));

  // The whole log is compared, so the red lines of a run without a socket must be absent as well.
  // "Applying Last" had no newline, yet it has the 15 points of an "Applying" line, so the tail
  // went through the same rules as a finished line.
  EXPECT_EQ(logOf(view), (std::vector<LogEntry>{{"Starting Simulation.", 0x000000, 18},
                                                {"Completed.", 0x000000, 18},
                                                {"Applying Last", 0x000000, 15}}));
  EXPECT_EQ(view.progressBar()->value(), 9);
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
}

TEST_F(RunViewTest, aFailingEngineEndsInARedBarAndGivesTheTabsBack) {
  // Set before the view is built, since the view takes the environment at that moment.
  const ScopedVariable failing("VANTORA_TEST_SIMULATOR_MODE", std::string("fail"));
  const auto document = savedDocument("failing_run");
  RunView view;
  start(view);
  ASSERT_TRUE(waitForEnd(view));

  const int code = view.runProcess()->exitCode();
  // The exact code is left open; the closing line is checked against whatever the process
  // returned.
  EXPECT_NE(code, 0);
  const auto log = logOf(view);
  // This line comes from the progress report, while the closing line with the exit code is the
  // view's own, so a failed run shows both.
  EXPECT_EQ(countOf(log, "Failed."), 1);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), (LogEntry{QString("Simulation failed to run, with exit code %1").arg(code), 0xff0000, 18}));
  // A failed run fills the bar just as a successful one does, and the red chunk is what tells them
  // apart.
  EXPECT_EQ(view.progressBar()->value(), 9);
  EXPECT_EQ(view.progressBar()->styleSheet(), "QProgressBar::chunk{background-color: #FF0000;}");
  EXPECT_FALSE(view.runButton()->isChecked());
  EXPECT_EQ(enabledTabs(*document), allTabs());
  // The document is saved at the end of a failed run too, which puts its output beside the model.
  EXPECT_FALSE(document->modified());
}

// A model with neither a weather file nor a design day leaves the engine
// nothing to run: the run fails before the engine, saying why.
TEST_F(RunViewTest, aModelWithNothingToSimulateFailsBeforeTheEngineSayingWhy) {
  const auto document = savedDocument("nothing_to_simulate", model::Model());
  RunView view;
  view.resize(900, 520);
  start(view);
  ASSERT_TRUE(waitForEnd(view));

  const int code = view.runProcess()->exitCode();
  EXPECT_NE(code, 0);
  const auto log = logOf(view);
  // The reason comes as an error record, so it has the look of that level, 0x800000 at 12 points,
  // and not the bright red of the closing lines.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry& e) {
    return e.text.contains("neither a weather file nor a design day") && e.colour == 0x800000 && e.pointSize == 12;
  }));
  EXPECT_EQ(countOf(log, "Failed."), 1);
  EXPECT_EQ(countOf(log, "Completed."), 0);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), (LogEntry{QString("Simulation failed to run, with exit code %1").arg(code), 0xff0000, 18}));
  EXPECT_EQ(view.progressBar()->styleSheet(), "QProgressBar::chunk{background-color: #FF0000;}");
  // SetUp() removed the file and the engine writes it when it starts, so its absence shows that
  // the run ended before that.
  EXPECT_FALSE(QFile::exists(toQString(m_pidFile))) << "the engine was started";
  saveScreenshot(view, "run_view_nothing_to_simulate");
}

// After a failed run the Results Summary tab says so, and names the run's
// log, rather than asking for a first run.
TEST_F(RunViewTest, aFailedRunIsWhatTheResultsTabReportsWithItsLog) {
  const ScopedVariable failing("VANTORA_TEST_SIMULATOR_MODE", std::string("fail"));
  const auto document = savedDocument("failed_results");
  {
    // The view is gone before the results tab is opened, so what the tab says has to come from the
    // document and its files, not from a panel still in memory.
    RunView view;
    start(view);
    ASSERT_TRUE(waitForEnd(view));
  }
  const path log = getCompanionFolder(toPath(document->savePath())) / "run" / "run.log";
  ASSERT_TRUE(boost::filesystem::exists(log));

  document->onVerticalTabSelected(RESULTS_SUMMARY);
  runQueuedCalls();
  auto* controller = qobject_cast<ResultsTabController*>(document->mainTabController());
  ASSERT_NE(controller, nullptr);
  ResultsView* results = controller->resultsTabView()->resultsView();
  const QLabel* hint = results->emptyResultsLabel();
  // isVisibleTo() asks whether the label would show if its parent did, so the check does not need
  // the widget to be on screen.
  EXPECT_TRUE(hint->isVisibleTo(results));
  EXPECT_EQ(hint->text(), "The last simulation failed, so it left no results. Its log is at\n"
                            + QDir::toNativeSeparators(toQString(log))
                            + "\nMend what the log names, then run the simulation again on the Run Simulation tab.");
  results->resize(900, 400);
  saveScreenshot(*results, QStringLiteral("results_summary_failed_run"));
}

// A run killed by an older release, or files put there by hand, leave
// run/, reports/ and out.vtw in the companion folder that no run made: the
// runner would refuse them, so the run moves them, as they are, into
// set-aside/ of the model's copy, says so, and goes; the save keeps them
// with the model.
TEST_F(RunViewTest, whatNoRunMadeInTheCompanionFolderIsSetAsideAndTheRunGoes) {
  const path file = toPath(suiteDir().path()) / "set_aside.vtm";
  // From a companion folder no run has written into yet.
  boost::filesystem::remove_all(getCompanionFolder(file));
  {
    // Writes the model file once and closes it, so that the stray files below are in the companion
    // folder before the document is opened again and its temporary copy is made.
    const auto first = savedDocument("set_aside");
    closeDocument();
  }
  const path companion = getCompanionFolder(file);
  writeText(companion / "run" / "notes.txt", "mine");
  // The name is one that a run itself would use, and it is still counted among the files no run
  // wrote.
  writeText(companion / "run" / "in.idf", "an older run's input");
  // Nested on purpose: the message has to name it by its path below run/, and the move has to keep
  // the subfolder.
  writeText(companion / "run" / "old" / "eplusout.err", "an older run's errors");
  writeText(companion / "reports" / "mine.html", "<html><head><title>Mine</title></head></html>");
  writeText(companion / "out.vtw", "my notes");
  // A file of the user's that bears the name of the Run tab's stop mark.
  writeText(companion / "stopped", "my notes on stopping");
  const auto document = openDocument(withDesignDay(), toQString(file));
  RunView view;
  view.resize(900, 420);
  start(view);
  ASSERT_TRUE(waitForEnd(view));

  EXPECT_EQ(view.runProcess()->exitCode(), 0);
  // The messages show paths with the platform's separators, so the expected text is built the same
  // way.
  const auto native = [](const path& p) { return QDir::toNativeSeparators(toQString(p)); };
  const QString moved = "A run would replace it, so it was moved, as it is, to %1, where the model keeps it.";
  // The names in a message are sorted and those in subfolders carry their folder: in.idf,
  // notes.txt, old/eplusout.err. All three lines have the warning look, 0x808000 at 12 points.
  const std::vector<LogEntry> expected = {
    {native(companion / "run") + " holds files no run wrote (in.idf, notes.txt, old/eplusout.err). "
       + moved.arg(native(companion / "set-aside" / "run")),
     0x808000, 12},
    {native(companion / "reports") + " holds files no run wrote (mine.html). "
       + moved.arg(native(companion / "set-aside" / "reports")),
     0x808000, 12},
    {native(companion / "out.vtw") + " is no result of a run. "
       + moved.arg(native(companion / "set-aside" / "out.vtw")),
     0x808000, 12},
  };
  const auto log = logOf(view);
  std::vector<LogEntry> told;
  // copy_if keeps the log's order, so the comparison also fixes the sequence run, reports, out.vtw
  // and rules out a fourth line.
  std::copy_if(log.begin(), log.end(), std::back_inserter(told),
               [](const LogEntry& e) { return e.text.contains("A run would replace it"); });
  EXPECT_EQ(told, expected);
  EXPECT_EQ(countOf(log, "Completed."), 1);
  saveScreenshot(view, "run_view_set_aside");

  EXPECT_EQ(readFile(companion / "set-aside" / "run" / "notes.txt"), "mine");
  EXPECT_EQ(readFile(companion / "set-aside" / "run" / "old" / "eplusout.err"), "an older run's errors");
  EXPECT_TRUE(readFile(companion / "set-aside" / "reports" / "mine.html").contains("Mine"));
  EXPECT_EQ(readFile(companion / "set-aside" / "out.vtw"), "my notes");
  // The name now belongs to the new run's result, while the user's text is under set-aside/.
  EXPECT_EQ(WorkflowJSON::load(companion / "out.vtw")->completedStatus().value_or(""), "Success");
  EXPECT_FALSE(boost::filesystem::exists(companion / "run" / "notes.txt"));
  // The file shares the name of the stop mark but not its meaning, so it stays where it is with
  // its text unchanged.
  EXPECT_EQ(readFile(companion / "stopped"), "my notes on stopping");

  // The next run finds only what a run made, and sets nothing aside.
  start(view);
  ASSERT_TRUE(waitForEnd(view));
  EXPECT_EQ(view.runProcess()->exitCode(), 0);
  const auto second = logOf(view);
  EXPECT_FALSE(std::any_of(second.begin(), second.end(),
                           [](const LogEntry& e) { return e.text.contains("A run would replace it"); }));
  EXPECT_EQ(readFile(companion / "set-aside" / "run" / "notes.txt"), "mine");
  // The folder from the first run is still there, and no second one has been put beside it under
  // another name.
  EXPECT_FALSE(boost::filesystem::exists(companion / "set-aside" / "run-2"));
}

// A run stopped with the button is named as stopped on the Results Summary
// tab, with what it printed, not as a failure to mend; a later run that
// fails is a failure again.
TEST_F(RunViewTest, aStoppedRunIsNamedAsStoppedOnTheResultsTab) {
  // Held in an optional because the mode changes midway: emplace() destroys the old setting before
  // it makes the new one, so the two never overlap.
  std::optional<ScopedVariable> mode;
  mode.emplace("VANTORA_TEST_SIMULATOR_MODE", std::string("hang"));
  const auto document = savedDocument("stopped_run");
  const path companion = getCompanionFolder(toPath(document->savePath()));
  RunView view;
  view.resize(900, 360);
  start(view);
  const pid_t engine = enginePid();
  ASSERT_GT(engine, 0);
  // Waiting for position 6 makes sure that the simulation state has been reported, so there is
  // printed output for the results tab to point at.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.progressBar()->value() == 6; }, kRunLimitMs));
  // The button is down while the run goes on, so this click is the stop.
  view.runButton()->click();
  ASSERT_TRUE(waitForEnd(view));
  // The engine is a process of its own and may end a little after the runner, so its end is polled
  // for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return processEnded(engine); }, kRunLimitMs));
  saveScreenshot(view, "run_view_stopped");

  ResultsView* results = resultsTab(*document);
  ASSERT_NE(results, nullptr);
  const QLabel* hint = results->emptyResultsLabel();
  EXPECT_TRUE(hint->isVisibleTo(results));
  // A stopped run points at what it printed and asks for another run; it has no "Mend what the log
  // names", which belongs to a failure.
  EXPECT_EQ(hint->text(), "The last simulation was stopped before it ended, so it left no results. What it printed is at\n"
                            + QDir::toNativeSeparators(toQString(companion / "stdout"))
                            + "\nRun the simulation again on the Run Simulation tab.");
  EXPECT_FALSE(readFile(companion / "stdout").isEmpty());
  results->resize(900, 400);
  saveScreenshot(*results, QStringLiteral("results_summary_stopped_run"));

  // A panel takes the runner's environment when it is built.
  mode.emplace("VANTORA_TEST_SIMULATOR_MODE", std::string("fail"));
  RunView failing;
  start(failing);
  ASSERT_TRUE(waitForEnd(failing));
  EXPECT_NE(failing.runProcess()->exitCode(), 0);
  // Fetched again because the switch of tabs may have replaced the earlier view, and the old
  // pointer must not be used after it.
  results = resultsTab(*document);
  ASSERT_NE(results, nullptr);
  // The mark left by the stopped run must not outlive the next one, or this failure would be
  // reported as a stop.
  EXPECT_TRUE(results->emptyResultsLabel()->text().startsWith("The last simulation failed, so it left no results. "
                                                              "Its log is at\n"
                                                              + QDir::toNativeSeparators(toQString(companion / "run" / "run.log"))))
    << results->emptyResultsLabel()->text().toStdString();
}

// A runner that dies before it writes its log leaves run/run.log empty: the
// Results Summary tab points at what it printed, which says why.
TEST_F(RunViewTest, aRunThatDiesBeforeItsLogIsToldByWhatItPrinted) {
  const auto document = savedDocument("died_run");
  // The loop over the arguments leaves the last one in "last". The command line ends with "-w" and
  // the workflow file, so dirname gives the folder of the run. The redirection leaves run.log
  // there with no content, and exit 3 makes the run a failure.
  scriptRunner("dying_runner.sh",
               "for last; do :; done\n"
               ": > \"$(dirname \"$last\")/run/run.log\"\n"
               "echo 'Starting state initialization'\n"
               "echo 'The runner ran out of memory.'\n"
               "exit 3\n");
  const path companion = getCompanionFolder(toPath(document->savePath()));
  {
    RunView view(&locateScriptedRunner);
    // The script reports on standard output, so the view is made to read progress from there.
    view.progressServer()->close();
    start(view);
    ASSERT_TRUE(waitForEnd(view));
  }
  // Confirms the starting point: the log exists beside the model but has nothing in it.
  ASSERT_TRUE(boost::filesystem::is_empty(companion / "run" / "run.log"));

  ResultsView* results = resultsTab(*document);
  ASSERT_NE(results, nullptr);
  // The wording is that of any failed run; the difference is that the path names stdout in place
  // of run/run.log.
  EXPECT_EQ(results->emptyResultsLabel()->text(),
            "The last simulation failed, so it left no results. Its log is at\n"
              + QDir::toNativeSeparators(toQString(companion / "stdout"))
              + "\nMend what the log names, then run the simulation again on the Run Simulation tab.");
  EXPECT_TRUE(readFile(companion / "stdout").contains("The runner ran out of memory."));
  results->resize(900, 400);
  saveScreenshot(*results, QStringLiteral("results_summary_died_run"));
}

// The runner hangs in the engine: the window stays live, a stranger's
// connection is turned away, and unchecking the button ends runner and engine.
TEST_F(RunViewTest, killingAHangingRunEndsRunnerAndEngine) {
  const ScopedVariable hanging("VANTORA_TEST_SIMULATOR_MODE", std::string("hang"));
  const auto document = savedDocument("hanging_run");
  RunView view;
  view.resize(900, 360);
  start(view);
  const pid_t engine = enginePid();
  ASSERT_GT(engine, 0);
  // By now the runner has reported over its own connection, so the one opened below is the second
  // of the run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.progressBar()->value() == 6; }, kRunLimitMs));

  QTcpSocket stranger;
  stranger.connectToHost(QHostAddress::LocalHost, view.progressServer()->serverPort());
  // The socket leaves the unconnected state as soon as connectToHost() is called, so finding it
  // there again means that the connection was ended. The wait processes the view's events too,
  // which it needs in order to turn the caller away.
  EXPECT_TRUE(QTest::qWaitFor([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }, kRunLimitMs));
  EXPECT_TRUE(view.running());
  saveScreenshot(view, "run_view_running");

  view.runButton()->click();
  EXPECT_FALSE(view.runButton()->isChecked());
  // "Aborted" is logged by the click itself, with no events processed in between.
  EXPECT_EQ(logOf(view).back(), (LogEntry{"Aborted", 0xff0000, 18}));
  // Still under way until the runner's end comes through: a new press starts nothing.
  EXPECT_EQ(enabledTabs(*document), std::vector<int>{RUN_SIMULATION});
  // The button is already up although the run is not over, so this press has to be refused and the
  // button must come up again.
  view.runButton()->click();
  EXPECT_FALSE(view.runButton()->isChecked());
  EXPECT_TRUE(view.running());
  EXPECT_EQ(logOf(view).back(), (LogEntry{"Aborted", 0xff0000, 18}));
  ASSERT_TRUE(waitForEnd(view));

  const auto log = logOf(view);
  const auto aborted = std::find(log.begin(), log.end(), LogEntry{"Aborted", 0xff0000, 18});
  // The abort line must still be in the log after the end, followed by the closing line with the
  // exit code. The code itself is left open, as it belongs to a process that was killed.
  ASSERT_NE(aborted, log.end());
  EXPECT_TRUE(log.back().text.startsWith("Simulation failed to run, with exit code "));
  EXPECT_EQ(view.progressBar()->value(), 9);
  EXPECT_FALSE(view.progressBar()->styleSheet().isEmpty());
  EXPECT_EQ(enabledTabs(*document), allTabs());
  EXPECT_TRUE(view.showSimulationButton()->isEnabled());
  EXPECT_FALSE(document->modified());
  EXPECT_TRUE(QTest::qWaitFor([&] { return processEnded(engine); }, kRunLimitMs));
  saveScreenshot(view, "run_view_aborted");
}

TEST_F(RunViewTest, aViewDestroyedDuringARunEndsTheRunner) {
  const ScopedVariable hanging("VANTORA_TEST_SIMULATOR_MODE", std::string("hang"));
  const auto document = savedDocument("destroyed_run");
  // Held by pointer so that the view can be destroyed in the middle of its run.
  auto view = std::make_unique<RunView>();
  start(*view);
  const pid_t engine = enginePid();
  ASSERT_GT(engine, 0);
  // A QPointer turns null when its object is deleted, so the process can be checked after the view
  // that ran it is gone.
  const QPointer<QProcess> runner = view->runProcess();
  view.reset();
  // Lets deletions that were put off to the event loop take place before the pointer is checked.
  runQueuedCalls();
  EXPECT_TRUE(runner.isNull());
  EXPECT_TRUE(QTest::qWaitFor([&] { return processEnded(engine); }, kRunLimitMs));
  // The tabs were locked for the run, and destroying the view has to give them back, since no end
  // of the run will reach it.
  EXPECT_EQ(enabledTabs(*document), allTabs());
}

TEST_F(RunViewTest, aRunnerThatCannotStartEndsTheRunWithoutSaving) {
  // Both ways of having no runner, a path that leads nowhere and an empty path, must end in the
  // same way.
  for (RunView::ProgramLocator locator : {&missingTool, &noTool}) {
    const auto document = savedDocument("missing_tool");
    // Created after savedDocument(), so the save made there is not counted.
    QSignalSpy saves(document.get(), &VTDocument::modelSaving);
    RunView view(locator);
    start(view);
    ASSERT_TRUE(waitForEnd(view));

    const auto log = logOf(view);
    ASSERT_FALSE(log.empty());
    // Error 0 is QProcess::FailedToStart. No process has run, so this message takes the place of
    // an exit code.
    EXPECT_EQ(log.front(),
              (LogEntry{"onRunProcessErrored: Simulation failed to run, QProcess::ProcessError: 0", 0xff0000, 18}));
    EXPECT_EQ(view.progressBar()->value(), 9);
    EXPECT_FALSE(view.progressBar()->styleSheet().isEmpty());
    EXPECT_FALSE(view.runButton()->isChecked());
    EXPECT_TRUE(view.showSimulationButton()->isEnabled());
    EXPECT_EQ(enabledTabs(*document), allTabs());
    EXPECT_EQ(saves.count(), 0);
    // The next pass opens a document of the same name, so this one has to be closed first.
    closeDocument();
  }
}

// A model never saved is saved before a run, modified or not.
TEST_F(RunViewTest, aCancelledSaveStartsNothing) {
  for (const bool modified : {true, false}) {
    SCOPED_TRACE(modified ? "modified" : "as it opened");
    const auto document = openDocument(model::Model());
    if (modified) {
      document->markAsModified();
    }
    // An empty path is the answer of a cancelled file dialog. It is laid out before start(),
    // because the dialog comes up inside the click.
    dialogs().answerPath(ScriptedDialogs::Kind::SaveFileName, "Save", QString());
    RunView view;
    start(view);

    EXPECT_FALSE(view.runButton()->isChecked());
    EXPECT_FALSE(view.running());
    EXPECT_EQ(view.runProcess()->state(), QProcess::NotRunning);
    // Not even the red lines may appear: the save is settled before the run touches the log.
    EXPECT_TRUE(view.log()->document()->isEmpty());
    EXPECT_EQ(enabledTabs(*document), allTabs());
    // The prepared answer has been used, so the dialog did come up, also for the document that was
    // not modified.
    EXPECT_EQ(dialogs().pending(), 0);
    closeDocument();
  }
}

// A model never saved has no file for the runner to start from: the run
// saves it first, modified or not, and then runs on the file just saved.
TEST_F(RunViewTest, theFirstRunOfAModelNeverSavedRunsOnTheFileItsSaveWrote) {
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "as it opened");
    const auto document = openDocument(withDesignDay());
    ASSERT_TRUE(document->savePath().isEmpty());
    if (modified) {
      document->markAsModified();
    }
    ASSERT_EQ(document->modified(), modified);
    // Each pass has its own file, so the second does not find the companion folder of the first.
    const path file = toPath(suiteDir().path()) / (modified ? "first_run_modified.vtm" : "first_run.vtm");
    RunView view;
    // Gathers what is seen whenever the dialog is up. A true value is kept, so one sighting of a
    // running view is enough to fail the check below.
    bool ranDuringTheSave = false;
    dialogs()
      .whileShown([&](const QString&) { ranDuringTheSave = ranDuringTheSave || view.running(); })
      .answerPath(ScriptedDialogs::Kind::SaveFileName, "Save", toQString(file));
    start(view);
    ASSERT_TRUE(waitForEnd(view));

    EXPECT_EQ(dialogs().pending(), 0) << "the run asked for the save";
    EXPECT_FALSE(ranDuringTheSave) << "the runner waits for the save";
    EXPECT_EQ(toPath(document->savePath()), file);
    const auto log = logOf(view);
    // This text would show that the runner was started on a workflow without a model file.
    EXPECT_FALSE(std::any_of(log.begin(), log.end(),
                             [](const LogEntry& e) { return e.text.contains("names no seed model"); }));
    EXPECT_EQ(view.runProcess()->exitCode(), 0);
    EXPECT_EQ(countOf(log, "Completed."), 1);
    // The workflow handed to the runner must name the file just chosen, which shows that it was
    // written after the save and not before.
    const auto workflow = WorkflowJSON::load(resourcesOf(*document) / "workflow.vtw");
    ASSERT_TRUE(workflow);
    ASSERT_TRUE(workflow->seedFile());
    EXPECT_EQ(*workflow->seedFile(), file);
    EXPECT_TRUE(boost::filesystem::is_directory(getCompanionFolder(file) / "run")) << "the run's output is the file's";
    EXPECT_FALSE(document->modified());
    closeDocument();
  }
}

TEST_F(RunViewTest, showSimulationOpensTheRunFolderOfASavedModel) {
  RecordingDesktopServices desktop;
  {
    const auto document = openDocument(model::Model());
    RunView view;
    // Prepared before the click, since the message box has to be answered while the click is still
    // being handled.
    dialogs().acknowledge(ScriptedDialogs::Kind::Critical, "Unable to open simulation");
    view.showSimulationButton()->click();
    EXPECT_TRUE(desktop.openedUrls().isEmpty());
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().shown()[0].text, "Please save the Vantora Model to view the simulation.");
    closeDocument();
  }
  const auto document = savedDocument("shown_run");
  RunView view;
  // No run is needed first: a saved document is enough for the folder's address to be known.
  view.showSimulationButton()->click();
  const path runFolder = getCompanionFolder(toPath(document->savePath())) / "run";
  ASSERT_EQ(desktop.openedUrls().size(), 1);
  const QUrl url = desktop.openedUrls().front();
  EXPECT_EQ(url, QUrl::fromLocalFile(toQString(runFolder)));
  EXPECT_TRUE(url.toString().startsWith("file:///"));
  EXPECT_FALSE(url.toString().startsWith("file:////"));
}

TEST_F(RunViewTest, theRunTabsToolChangesMarkTheDocument) {
  const auto document = openDocument(model::Model(), toQString(toPath(suiteDir().path()) / "run_tools.vtm"));
  // Goes through the real tab button, so that the controller and its connections to the document
  // are set up as in use.
  QTest::mouseClick(document->mainWindow()->verticalTabWidget()->findChildren<QPushButton*>().at(RUN_SIMULATION),
                    Qt::LeftButton);
  auto* controller = qobject_cast<RunTabController*>(document->mainTabController());
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(document->mainWindow()->currentTabView()->findChild<RunView*>(), nullptr);
  ASSERT_FALSE(document->modified());
  // The signal is emitted by hand, so the test covers the connection to the document and not the
  // tools that would raise it.
  emit controller->toolsUpdated();
  EXPECT_TRUE(document->modified());
}

TEST_F(RunViewTest, theRunTabHoldsTheRunPanel) {
  const auto document = openDocument(model::Model(), toQString(toPath(suiteDir().path()) / "run_tab.vtm"));
  // Built straight on the model, without the main window's tabs or a controller.
  RunTabView tabView(document->model());
  ASSERT_NE(tabView.runView(), nullptr);
  EXPECT_EQ(tabView.findChildren<RunView*>().size(), 1);
  EXPECT_EQ(tabView.runView()->runButton()->text(), "Run");
  EXPECT_EQ(tabView.runView()->runButton()->iconSize(), QSize(35, 35));
  // Positions 1 to 8 belong to the states of a run, and 9 is left for its end.
  EXPECT_EQ(tabView.runView()->progressBar()->maximum(), 9);
  EXPECT_EQ(tabView.runView()->showSimulationButton()->objectName(), "StandardGrayButton");
  EXPECT_TRUE(tabView.runView()->log()->isReadOnly());
  // The button is checked while a run goes on, and the icon needs a picture for that state too.
  EXPECT_FALSE(tabView.runView()->runButton()->icon().pixmap(35, 35, QIcon::Normal, QIcon::On).isNull());
}

