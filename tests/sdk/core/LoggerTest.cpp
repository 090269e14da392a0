/*
 * Exercises the process-wide logger through its sinks: a test attaches a string or file sink,
 * sends records with logFree and compares the formatted text or the stored messages. A record is
 * kept when the sink is enabled, its level is reached and its channel matches the sink's regex. A
 * string sink leaves the logger with its last handle, while a file sink stays attached after its
 * handle is gone. The standard sinks are shared by the whole program, so tests that change the
 * level of the output sink put the old level back.
 */
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Regex.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace vantora;

namespace {

// A scratch folder removed at the end of the test.
class ScratchFolder
{
 public:
  // unique_path replaces every % with a random hex digit, so test programs running side by side
  // get separate folders.
  ScratchFolder()
    : m_path(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-log-%%%%-%%%%-%%%%")) {
    boost::filesystem::create_directories(m_path);
  }
  // Removal goes through the error_code overload because an exception leaving a destructor would
  // end the process.
  ~ScratchFolder() {
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_path, ec);
  }
  const boost::filesystem::path& path() const { return m_path; }

 private:
  boost::filesystem::path m_path;
};

// A file that cannot be opened gives an empty list, which callers notice through their comparison
// or line count.
std::vector<std::string> readLines(const boost::filesystem::path& path) {
  std::ifstream file(path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(LoggerTest, standardSinksStartAsDocumented) {
  // A fresh process: an assertion elsewhere in this program may have enabled
  // the error sink already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code is what carries the result back to the parent, so the four conditions are folded
  // into one bool; a failed EXPECT inside the child would not be counted here.
  EXPECT_EXIT(
    {
      auto out = Logger::instance().standardOutLogger();
      auto err = Logger::instance().standardErrLogger();
      const bool ok = out.isEnabled() && out.logLevel() == Warn && !err.isEnabled() && err.logLevel() == Warn;
      std::exit(ok ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

TEST(LoggerTest, standardSinkHandlesShareOneSink) {
  auto first = Logger::instance().standardOutLogger();
  auto second = Logger::instance().standardOutLogger();
  // The level belongs to the shared sink and outlives this test, so it is saved here and restored
  // at the end.
  const LogLevel before = first.logLevel();
  first.setLogLevel(Debug);
  EXPECT_EQ(second.logLevel(), Debug);
  first.setLogLevel(before);
}

TEST(LoggerTest, formatsOneLinePerRecord) {
  StringStreamLogSink sink;
  sink.setLogLevel(Trace);
  logFree(Info, "vantora.VTDocument", "Opened model");
  logFree(Fatal, "BOOST_ASSERT", "Assertion x failed");
  EXPECT_EQ(sink.string(), "[vantora.VTDocument] <Info> Opened model\n[BOOST_ASSERT] <Fatal> Assertion x failed\n");
  ASSERT_EQ(sink.logMessages().size(), 2u);
  EXPECT_EQ(sink.logMessages()[1].logLevel(), Fatal);
  EXPECT_EQ(sink.logMessages()[1].logChannel(), "BOOST_ASSERT");
  EXPECT_EQ(sink.logMessages()[1].logMessage(), "Assertion x failed");
  // Resetting empties both views of the sink: the formatted text and the list of stored messages.
  sink.resetStringStream();
  EXPECT_EQ(sink.string(), "");
  EXPECT_TRUE(sink.logMessages().empty());
}

// Tries all 36 pairs of sink and message level. A Warn sink, for example, must end with three
// lines: Warn, Error and Fatal.
TEST(LoggerTest, sinkPassesMessagesAtOrAboveItsLevel) {
  const std::vector<LogLevel> levels{Trace, Debug, Info, Warn, Error, Fatal};
  for (LogLevel sinkLevel : levels) {
    // A new sink per level starts with empty text, and the previous one has already left the
    // logger, so no lines carry over.
    StringStreamLogSink sink;
    sink.setLogLevel(sinkLevel);
    for (LogLevel messageLevel : levels) {
      logFree(messageLevel, "LoggerTest", logLevelName(messageLevel));
    }
    std::string expected;
    for (LogLevel messageLevel : levels) {
      if (messageLevel >= sinkLevel) {
        expected += "[LoggerTest] <" + logLevelName(messageLevel) + "> " + logLevelName(messageLevel) + "\n";
      }
    }
    EXPECT_EQ(sink.string(), expected) << "sink level " << logLevelName(sinkLevel);
  }
}

// The numbers rise with severity, which the >= comparison in the test above depends on.
TEST(LoggerTest, levelsHaveTheirNumbers) {
  const std::map<LogLevel, int> numbers{{Trace, -3}, {Debug, -2}, {Info, -1}, {Warn, 0}, {Error, 1}, {Fatal, 2}};
  for (const auto& [level, number] : numbers) {
    EXPECT_EQ(static_cast<int>(level), number);
  }
}

TEST(LoggerTest, disabledSinkWritesNothingUntilEnabledAgain) {
  StringStreamLogSink sink;
  EXPECT_TRUE(sink.isEnabled());
  // Records sent while a sink is disabled are dropped, not queued: enabling it again brings back
  // nothing, and "kept" is the first line.
  sink.disable();
  logFree(Error, "LoggerTest", "dropped");
  EXPECT_EQ(sink.string(), "");
  sink.enable();
  logFree(Error, "LoggerTest", "kept");
  EXPECT_EQ(sink.string(), "[LoggerTest] <Error> kept\n");
}

TEST(LoggerTest, channelRegexMustMatchTheWholeChannel) {
  StringStreamLogSink sink;
  sink.setLogLevel(Error);
  // Level and channel must both pass. The first two records do, the third fails on its channel,
  // and the fourth has a matching channel but is below Error.
  sink.setChannelRegex(".*EpwFile.*");
  logFree(Error, "vantora.EpwFile", "bad header");
  logFree(Error, "vantora.EpwFileReader", "bad row");
  logFree(Error, "vantora.Model", "other");
  logFree(Warn, "vantora.EpwFile", "below level");
  EXPECT_EQ(sink.string(), "[vantora.EpwFile] <Error> bad header\n[vantora.EpwFileReader] <Error> bad row\n");

  // "EpwFile" covers just a part of "vantora.EpwFile", so the record is refused. The count stays
  // at two because changing the regex does not clear earlier messages.
  sink.setChannelRegex("EpwFile");
  logFree(Error, "vantora.EpwFile", "partial match only");
  EXPECT_EQ(sink.logMessages().size(), 2u);

  sink.resetChannelRegex();
  logFree(Error, "vantora.Model", "any channel");
  EXPECT_EQ(sink.logMessages().size(), 3u);
}

TEST(LoggerTest, malformedChannelRegexThrowsAndKeepsTheFilter) {
  StringStreamLogSink sink;
  sink.setChannelRegex("a.*");
  // The refused pattern must leave "a.*" in force, so "abc" still passes and "xyz" does not.
  EXPECT_THROW(sink.setChannelRegex("(unclosed"), Exception);
  logFree(Error, "abc", "passes");
  logFree(Error, "xyz", "filtered");
  EXPECT_EQ(sink.string(), "[abc] <Error> passes\n");
}

TEST(LoggerTest, stringSinkLeavesTheLoggerWithItsLastHandle) {
  {
    StringStreamLogSink sink;
    // The copy is a second handle to the same sink, so the record shows up once in its text.
    StringStreamLogSink copy = sink;
    logFree(Error, "LoggerTest", "while alive");
    EXPECT_EQ(copy.string(), "[LoggerTest] <Error> while alive\n");
  }
  // Logging after the sink is gone must not touch it.
  logFree(Error, "LoggerTest", "after");
  // A sink that is gone has nothing to inspect, so getting here without a crash is the check.
  SUCCEED();
}

TEST(LoggerTest, fileSinkKeepsWritingAfterItsHandleIsDropped) {
  ScratchFolder folder;
  const auto path = folder.path() / "run.log";
  {
    // The only handle ends with this block, before any record is sent, yet the level set through
    // it must still apply afterwards.
    FileLogSink sink(path);
    sink.setLogLevel(Debug);
    EXPECT_TRUE(sink.isEnabled());
  }
  logFree(Trace, "LoggerTest", "below level");
  logFree(Debug, "LoggerTest", "after the handle went");
  // The file is read while its sink is still attached, so a record has to reach the file without
  // waiting for the sink to close.
  EXPECT_EQ(readLines(path), std::vector<std::string>{"[LoggerTest] <Debug> after the handle went"});
}

TEST(LoggerTest, fileSinkOnAnUnwritablePathIsDisabledAndReported) {
  // Attached before the file sink is built, since the failure is reported as a log record and
  // would otherwise be missed.
  StringStreamLogSink errors;
  errors.setLogLevel(Error);
  ScratchFolder folder;
  // The folder "missing" is not created, so the file cannot be opened.
  const auto path = folder.path() / "missing" / "run.log";
  FileLogSink sink(path);
  EXPECT_FALSE(sink.isEnabled());
  ASSERT_EQ(errors.logMessages().size(), 1u);
  EXPECT_EQ(errors.logMessages()[0].logChannel(), "vantora.FileLogSink");
  EXPECT_EQ(errors.logMessages()[0].logMessage(), "Cannot open log file '" + path.generic_string() + "'");
}

TEST(LoggerTest, recordsFromManyThreadsArriveWhole) {
  ScratchFolder folder;
  const auto path = folder.path() / "threads.log";
  FileLogSink sink(path);
  sink.setLogLevel(Info);
  StringStreamLogSink memory;
  memory.setLogLevel(Info);
  // Keeps records from other channels out of the count checked at the end.
  memory.setChannelRegex("thread\\.\\d+");
  auto quiet = Logger::instance().standardOutLogger();
  const LogLevel outLevel = quiet.logLevel();
  quiet.setLogLevel(Fatal);

  constexpr int threadCount = 8;
  constexpr int recordsPerThread = 400;
  // Long records make a torn write likely if writes were not serialised.
  const std::string padding(300, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    // The thread number is captured by value because the loop changes t while threads run; padding
    // can be a reference because it outlives the joins below.
    threads.emplace_back([t, &padding] {
      for (int n = 0; n < recordsPerThread; ++n) {
        logFree(Info, "thread." + std::to_string(t), std::to_string(n) + " " + padding + " end");
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  quiet.setLogLevel(outLevel);
  // The file sink would stay attached after its handle goes, so it is switched off before the
  // scratch folder is removed.
  sink.disable();

  // match covers the whole line, so a line holding pieces of two records, or padding that is not
  // exactly 300 long, fails.
  const Regex line(R"(\[thread\.(\d+)\] <Info> (\d+) x{300} end)");
  // A thread number seen for the first time starts at 0, which is also the number of its first
  // record; later ones must follow without gaps.
  std::map<int, int> nextRecord;
  const auto lines = readLines(path);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(threadCount * recordsPerThread));
  for (const auto& text : lines) {
    const auto match = line.match(text);
    ASSERT_TRUE(match) << text.substr(0, 80);
    const int thread = std::stoi(*(*match)[1]);
    // Each thread's records keep their order.
    EXPECT_EQ(std::stoi(*(*match)[2]), nextRecord[thread]++);
  }
  EXPECT_EQ(memory.logMessages().size(), static_cast<std::size_t>(threadCount * recordsPerThread));
}
