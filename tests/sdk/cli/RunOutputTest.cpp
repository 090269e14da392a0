// The runner's two outputs: log records and progress lines.

#include "ProgressChannel.hpp"
#include "RunLog.hpp"
#include "RunTestSupport.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

TEST(RunOutputTest, logRecordsCarryTheLevelMarkOneLineEach) {
  struct Case
  {
    LogLevel level;
    bool verbose;
    std::string text;
    std::vector<std::string> expected;  // what follows the time stamp
  };
  // The Warn text shows how a record is split: the carriage return is dropped, the empty line
  // between the breaks gives no record, and the three lines left each repeat the mark and the
  // channel name.
  const std::vector<Case> cases = {
    {Error, false, "Cannot write run/in.idf", {"<1> [vantora.run] Cannot write run/in.idf"}},
    {Fatal, false, "stop", {"<2> [vantora.run] stop"}},
    {Warn, false, "first\nsecond\r\n\nthird", {"<0> [vantora.run] first", "<0> [vantora.run] second", "<0> [vantora.run] third"}},
    {Info, false, "Seed model: a.vtm", {"<-1> [vantora.run] Seed model: a.vtm"}},
    {Debug, false, "hidden", {}},
    {Debug, true, "shown", {"<-2> [vantora.run] shown"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ostringstream out;
    cli::RunLog log(out, c.verbose);
    log.log(c.level, c.text);
    const auto lines = linesOf(out.str());
    ASSERT_EQ(c.expected.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(isLogRecord(lines[i])) << lines[i];
      // A stamp such as "[12:34:56.789] " takes 15 characters with its trailing space, so the
      // comparison starts at the level mark and doesn't depend on the clock.
      EXPECT_EQ(c.expected[i], lines[i].substr(15));
    }
    EXPECT_EQ(out.str(), log.text());
  }
}

namespace {

// Keeps what reached it and how much had reached it at each flush.
class FlushRecorder : public std::stringbuf
{
 public:
  std::vector<std::size_t> flushedSizes;

 protected:
  // A stream's flush ends up here. The size noted is the total so far, not the part added since
  // the last flush, so it can be compared with the whole log text.
  int sync() override {
    flushedSizes.push_back(str().size());
    return 0;
  }
};

}  // namespace

// A watcher sees each record as it comes, but a batch of them (a
// translation's thousands of warnings) is flushed once, whole, at its end.
TEST(RunOutputTest, recordsAreFlushedOneByOneOrOnceForAWholeBatch) {
  FlushRecorder recorder;
  std::ostream out(&recorder);
  cli::RunLog log(out, false);
  log.info("Seed model: a.vtm");
  log.warn("two\nlines");
  log.debug("not shown, not flushed");
  // One flush is for the info record and one for the warning, whose two lines count as a single
  // call; the hidden debug record adds none.
  ASSERT_EQ(2u, recorder.flushedSizes.size());
  EXPECT_EQ(log.text().size(), recorder.flushedSizes.back());
  {
    // Batches nest: the end of the inner one must not flush, because the outer one is still open.
    const cli::RunLog::Batch outer(log);
    {
      const cli::RunLog::Batch inner(log);
      for (int i = 0; i < 1000; ++i) {
        log.warn("warning " + std::to_string(i));
      }
    }
    log.error("last of the batch");
    EXPECT_EQ(2u, recorder.flushedSizes.size()) << "nothing is flushed while a batch is open";
  }
  ASSERT_EQ(3u, recorder.flushedSizes.size());
  EXPECT_EQ(log.text().size(), recorder.flushedSizes.back());
  EXPECT_EQ(recorder.str(), log.text());
  // 1 info line, 2 from the split warning, 1000 from the loop and 1 error make 1004.
  EXPECT_EQ(1004u, linesOf(log.text()).size());
  log.info("after the batch");
  EXPECT_EQ(4u, recorder.flushedSizes.size());
}

TEST(RunOutputTest, progressLinesAreWholeLinesOverTheConnectionOrStandardOutput) {
  std::ostringstream fallback;
  {
    ProgressListener listener;
    {
      // The channel's scope must end before text() is called, since text() waits until the sender
      // closes the connection.
      cli::ProgressChannel channel(fallback);
      std::string error;
      ASSERT_TRUE(channel.connect(listener.port(), error)) << error;
      channel.send("Started");
      channel.send("Applying Set\nWindow\r\nRatio");
    }
    // Each break character becomes one space, so "\r\n" leaves two between Window and Ratio and
    // the message stays on one line.
    EXPECT_EQ("Started\nApplying Set Window  Ratio\n", listener.text());
  }
  EXPECT_TRUE(fallback.str().empty());

  cli::ProgressChannel unconnected(fallback);
  unconnected.send("Complete");
  EXPECT_EQ("Complete\n", fallback.str());
}
