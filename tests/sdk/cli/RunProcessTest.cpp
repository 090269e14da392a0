// The real `vantora run`, started as the Run tab and Apply Measure Now start it.

#include "RunTestSupport.hpp"
#include "VantoraProcess.hpp"
#include "WorkflowRunner.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;
namespace fs = boost::filesystem;

namespace {

// The whole progress of a successful run whose one step is the reporting measure, in order. The
// two measure states before the simulation have nothing between their start and return lines, and
// the step's own pair of lines falls inside reporting_measures.
const std::vector<std::string> reportOnlyLines = {
  "Starting state initialization", "Started", "Returned from state initialization", "Starting state vt_measures",
  "Returned from state vt_measures", "Starting state translator", "Returned from state translator",
  "Starting state ep_measures", "Returned from state ep_measures", "Starting state preprocess",
  "Returned from state preprocess", "Starting state simulation", "Returned from state simulation",
  "Starting state reporting_measures", "Applying Vantora Results", "Applied Vantora Results",
  "Returned from state reporting_measures", "Starting state postprocess", "Returned from state postprocess",
  "Complete"};

std::string engineVariable() {
  return std::string("ENERGYPLUS_EXE_PATH=") + standInEngine;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A process that is gone or only waits to be reaped.
bool processEnded(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means that it
  // is gone; another error, such as a lack of permission, still means that it is there.
  if (::kill(pid, 0) != 0) {
    return errno == ESRCH;
  }
  // A process that has ended but is not yet reaped still answers signal 0, so its state is read
  // from the third field of the stat file, where Z marks it. If the process vanishes before the
  // file is opened, the state stays empty and the answer is false; a caller that polls gets ESRCH
  // the next time.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  stat >> pidText >> name >> state;
  return state == "Z";
}

// The stand-in engine's process id once it has written it to `pidFile`; 0 when it never does.
pid_t startedEngine(const path& pidFile) {
  for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    // A file that is missing and one that is created but still empty both read as empty text here,
    // so both mean to wait another 10 ms.
    const std::string text = filetypes::readFile(pidFile).value_or("");
    if (!text.empty()) {
      return static_cast<pid_t>(std::stol(text));
    }
    std::this_thread::sleep_for(10ms);
  }
  return 0;
}

// Whether the engine of a killed runner ends; one that does not is ended here.
bool engineEnds(pid_t engine) {
  // Polls for up to 30 s, because the engine may end a little after its runner. The result is
  // settled before the clean-up kill, so an engine that had to be ended here still counts as a
  // failure.
  bool ended = false;
  for (auto end = std::chrono::steady_clock::now() + 30s; !ended && std::chrono::steady_clock::now() < end;) {
    ended = processEnded(engine);
    if (!ended) {
      std::this_thread::sleep_for(10ms);
    }
  }
  if (!ended) {
    ::kill(engine, SIGKILL);
  }
  return ended;
}

}  // namespace

TEST(RunProcessTest, sendsProgressOverTheSocketAndRecordsOnStandardOutput) {
  RunFolder run;
  run.writeSeed();
  run.addStep("vantora_results", "Vantora Results");
  ProgressListener listener;
  VantoraProcess vantora(run.scratch(), {"run", "-s", std::to_string(listener.port()), "-w", run.workflowFile().string()},
                         {engineVariable()});
  // A run that does not end in time has no exit code and shows up as -1, which keeps it apart from
  // the codes the tests expect: 0 for success, 1 for a failed or refused run and 2 for a usage
  // error.
  ASSERT_EQ(0, vantora.waitForExit(60s).value_or(-1)) << vantora.standardOutput() << vantora.standardError();

  // Reading the listener is right only now that the runner has ended, because text() waits for the
  // connection to close. The lines must match exactly, so an extra, lost or reordered one fails.
  EXPECT_EQ(reportOnlyLines, linesOf(listener.text()));
  const auto out = linesOf(vantora.standardOutput());
  EXPECT_FALSE(out.empty());
  // With the progress going to the socket, no progress line may slip in among the records on
  // standard output.
  for (const auto& line : out) {
    EXPECT_TRUE(isLogRecord(line)) << line;
  }
  EXPECT_TRUE(vantora.standardError().empty()) << vantora.standardError();

  const auto written = WorkflowJSON::load(run / "out.vtw");
  ASSERT_TRUE(written);
  EXPECT_EQ("Success", written->completedStatus().value_or(""));
  const std::string report = filetypes::readFile(run / "reports" / "vantora_results.html").value_or("");
  EXPECT_TRUE(contains(report, std::string("<title>") + standardReportsTitle + "</title>"));
  EXPECT_TRUE(fs::exists(run / "reports" / "eplustbl.htm"));
}

TEST(RunProcessTest, withoutAnEngineFailsOnStandardOutputAndSimulatesNothing) {
  RunFolder run;
  run.writeSeed();
  run.addStep("vantora_results", "Vantora Results");
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    std::vector<std::string> args = {"run", "--show-stdout", "-w", run.workflowFile().string()};
    if (verbose) {
      // The verbose switch belongs to the program and not to its run command, so it has to come
      // before "run".
      args.insert(args.begin(), "--verbose");
    }
    VantoraProcess vantora(run.scratch(), args, {"ENERGYPLUS_EXE_PATH="});
    EXPECT_EQ(1, vantora.waitForExit(60s).value_or(-1));
    const std::string out = vantora.standardOutput();
    const auto progress = progressLines(out);
    ASSERT_FALSE(progress.empty());
    // The last three lines place the failure: the simulation state is entered and left, and
    // Failure follows at once, so the reporting measures never start.
    EXPECT_EQ("Starting state simulation", progress[progress.size() - 3]);
    EXPECT_EQ("Returned from state simulation", progress[progress.size() - 2]);
    EXPECT_EQ("Failure", progress.back());
    EXPECT_TRUE(contains(out, std::string("] <1> [vantora.run] ") + cli::noEngineMessage));
    // Debug records must appear in the verbose pass and be absent from the quiet one, so this
    // checks both directions.
    EXPECT_EQ(verbose, contains(out, "] <-2> "));
    EXPECT_FALSE(fs::exists(run / "run" / "eplusout.sql"));
    EXPECT_FALSE(fs::exists(run / "reports" / "vantora_results.html"));
    EXPECT_EQ("Fail", WorkflowJSON::load(run / "out.vtw")->completedStatus().value_or(""));
  }
}

TEST(RunProcessTest, aPortNobodyListensOnFallsBackToStandardOutputWithAWarning) {
  RunFolder run;
  run.writeSeed();
  std::optional<unsigned short> port;
  {
    ProgressListener closed;  // a port that was free a moment ago and is free again
    port = closed.port();
  }
  VantoraProcess vantora(run.scratch(), {"run", "-s", std::to_string(*port), "-w", run.workflowFile().string()},
                         {engineVariable()});
  EXPECT_EQ(0, vantora.waitForExit(60s).value_or(-1)) << vantora.standardOutput();
  const std::string out = vantora.standardOutput();
  EXPECT_TRUE(contains(out, "] <0> [vantora.run] Cannot connect to 127.0.0.1:" + std::to_string(*port)));
  const auto progress = progressLines(out);
  ASSERT_FALSE(progress.empty());
  // The first progress line is on standard output as well as the last, so the fallback is in place
  // before any progress is sent.
  EXPECT_EQ("Starting state initialization", progress.front());
  EXPECT_EQ("Complete", progress.back());
}

TEST(RunProcessTest, applyMeasureNowsRunWritesTheChangedModelLogAndOutVtw) {
  RunFolder run;
  run.writeSeed();
  run.addStep("rename_building");
  // With -m the run needs no engine variable, and its progress is on standard output although
  // --show-stdout is not given.
  VantoraProcess vantora(run.scratch(), {"run", "-m", "-w", run.workflowFile().string()}, {},
                         vantora::test::withTestMeasures());
  EXPECT_EQ(0, vantora.waitForExit(60s).value_or(-1)) << vantora.standardOutput();
  EXPECT_EQ("Complete", progressLines(vantora.standardOutput()).back());
  EXPECT_TRUE(contains(filetypes::readFile(run / "run" / "in.vtm").value_or(""), "Renamed Building"));
  EXPECT_TRUE(contains(filetypes::readFile(run / "run" / "run.log").value_or(""), "Renamed the building"));
  EXPECT_EQ("Success", WorkflowJSON::load(run / "out.vtw")->completedStatus().value_or(""));
}

TEST(RunProcessTest, aKilledRunnerLeavesNoEngineAndNoOutVtw) {
  RunFolder run;
  run.writeSeed();
  const path pidFile = run / "engine.pid";
  VantoraProcess vantora(run.scratch(), {"run", "--show-stdout", "-w", run.workflowFile().string()},
                         {engineVariable(), "VANTORA_TEST_SIMULATOR_MODE=hang",
                          "VANTORA_TEST_SIMULATOR_PIDFILE=" + pidFile.string()});
  const pid_t engine = startedEngine(pidFile);
  ASSERT_NE(0, engine) << vantora.standardOutput();
  // The engine must be seen alive before the kill; otherwise its absence afterwards would prove
  // nothing.
  EXPECT_FALSE(processEnded(engine));
  vantora.kill();
  EXPECT_TRUE(engineEnds(engine));
  EXPECT_FALSE(fs::exists(run / "out.vtw"));
}

// Two workflows in one folder share its run/, reports/ and out.vtw: while
// one runs, a run of the other is refused, naming the first, and touches
// nothing. A run that was killed holds the folder no longer.
TEST(RunProcessTest, aSecondRunInTheFolderOfARunUnderWayIsRefusedNamingIt) {
  RunFolder run;
  run.writeSeed();
  const path second = run / "second.vtw";
  fs::copy_file(run.workflowFile(), second);
  const path pidFile = run.scratch() / "engine.pid";
  VantoraProcess first(run.scratch(), {"run", "--show-stdout", "-w", run.workflowFile().string()},
                       {engineVariable(), "VANTORA_TEST_SIMULATOR_MODE=hang",
                        "VANTORA_TEST_SIMULATOR_PIDFILE=" + pidFile.string()});
  const pid_t engine = startedEngine(pidFile);
  ASSERT_NE(0, engine) << first.standardOutput();
  // What the first run has written so far.
  const auto outputs = [&] {
    std::vector<std::string> entries;
    for (fs::recursive_directory_iterator it(run / "run"), end; it != end; ++it) {
      entries.push_back(it->path().string() + ": " + filetypes::readFile(it->path()).value_or(""));
    }
    std::sort(entries.begin(), entries.end());
    entries.push_back(fs::exists(run / "out.vtw") ? "out.vtw" : "no out.vtw");
    return entries;
  };
  const std::vector<std::string> before = outputs();
  // Makes sure that the snapshot holds something; two empty lists would compare equal whatever the
  // refused runs did.
  ASSERT_TRUE(fs::exists(run / "run" / "run.log"));

  // Both ways of running are tried, since a run with -m would write to the same run/ folder as a
  // full one.
  for (const std::vector<std::string>& mode : {std::vector<std::string>{"--show-stdout"}, {"-m"}}) {
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), mode.begin(), mode.end());
    args.insert(args.end(), {"-w", second.string()});
    VantoraProcess refused(run.scratch(), args, {engineVariable()});
    EXPECT_EQ(1, refused.waitForExit(60s).value_or(-1));
    EXPECT_TRUE(contains(refused.standardOutput(),
                         "] <1> [vantora.run] Another run is under way in " + run.folder().string() + ": the workflow "
                           + run.workflowFile().string() + " (process " + std::to_string(first.pid())
                           + "). Wait for it to end, or stop it, and run again. Nothing was run or removed."))
      << refused.standardOutput();
    // Equal contents also mean that the refusal was not written to the first run's log.
    EXPECT_EQ(before, outputs());
    // A wait of zero seconds only asks: no exit code means that the first run is still going,
    // untouched by the refused one.
    EXPECT_TRUE(first.waitForExit(0s) == boost::none) << "the first run ended";
  }

  first.kill();
  EXPECT_TRUE(engineEnds(engine));
  // The killed runner had no chance to tidy up, so this success shows that what it left in the
  // folder does not block the next run. It starts only after the wait for the old engine.
  VantoraProcess after(run.scratch(), {"run", "--show-stdout", "-w", second.string()}, {engineVariable()});
  EXPECT_EQ(0, after.waitForExit(60s).value_or(-1)) << after.standardOutput();
  EXPECT_EQ("Success", WorkflowJSON::load(run / "out.vtw")->completedStatus().value_or(""));
}

TEST(RunProcessTest, commandLinesItDoesNotTakeAreUsageErrors) {
  // In order: no options, -w without a value, no workflow, no choice of output, port 0, a port
  // that is no number, one above 65535, both outputs at once, and an unknown option at the end.
  const std::vector<std::vector<std::string>> cases = {
    {"run"},
    {"run", "-w"},
    {"run", "--show-stdout"},
    {"run", "-w", "a.vtw"},
    {"run", "-s", "0", "-w", "a.vtw"},
    {"run", "-s", "port", "-w", "a.vtw"},
    {"run", "-s", "70000", "-w", "a.vtw"},
    {"run", "-s", "4000", "--show-stdout", "-w", "a.vtw"},
    {"run", "--show-stdout", "-w", "a.vtw", "--extra"},
  };
  // No a.vtw is ever created here, yet the exit code must be 2 and not the 1 of a failed run: the
  // command line is judged before the workflow counts.
  ScratchDir dir;
  for (const auto& args : cases) {
    std::string line;
    for (const auto& arg : args) {
      line += arg + " ";
    }
    SCOPED_TRACE(line);
    VantoraProcess vantora(dir, args);
    EXPECT_EQ(2, vantora.waitForExit(30s).value_or(-1));
    EXPECT_TRUE(contains(vantora.standardError(), "usage: vantora [--verbose] run (-s PORT | --show-stdout)"));
    EXPECT_TRUE(vantora.standardOutput().empty());
  }
}

// Runs only where ENERGYPLUS_EXE_PATH names a real engine.
TEST(RunProcessTest, aRealEngineRunsTheWorkflow) {
  const char* engine = std::getenv("ENERGYPLUS_EXE_PATH");
  if (!engine || !*engine || fs::path(engine) == fs::path(standInEngine)) {
    GTEST_SKIP() << "ENERGYPLUS_EXE_PATH names no engine";
  }
  RunFolder run;
  run.writeSeed();
  run.addStep("vantora_results", "Vantora Results");
  // No engine variable is passed this time, since the check above has found one in the
  // environment.
  VantoraProcess vantora(run.scratch(), {"run", "--show-stdout", "-w", run.workflowFile().string()}, {});
  EXPECT_EQ(0, vantora.waitForExit(std::chrono::seconds(600)).value_or(-1)) << vantora.standardOutput();
  EXPECT_TRUE(fs::exists(run / "run" / "eplusout.sql"));
  EXPECT_TRUE(fs::exists(run / "reports" / "vantora_results.html"));
}
