// The runner's two outputs: log records and progress lines.

#include "ProgressChannel.hpp"
#include "RunLog.hpp"
#include "RunTestSupport.hpp"

#include <gtest/gtest.h>

#include <sstream>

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
      EXPECT_EQ(c.expected[i], lines[i].substr(15));
    }
    EXPECT_EQ(out.str(), log.text());
  }
}

TEST(RunOutputTest, progressLinesAreWholeLinesOverTheConnectionOrStandardOutput) {
  std::ostringstream fallback;
  {
    ProgressListener listener;
    {
      cli::ProgressChannel channel(fallback);
      std::string error;
      ASSERT_TRUE(channel.connect(listener.port(), error)) << error;
      channel.send("Started");
      channel.send("Applying Set\nWindow\r\nRatio");
    }
    EXPECT_EQ("Started\nApplying Set Window  Ratio\n", listener.text());
  }
  EXPECT_TRUE(fallback.str().empty());

  cli::ProgressChannel unconnected(fallback);
  unconnected.send("Complete");
  EXPECT_EQ("Complete\n", fallback.str());
}
