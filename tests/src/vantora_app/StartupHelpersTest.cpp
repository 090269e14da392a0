// The small pieces of start-up that need no application object: integers of
// the environment, the start tab, the pause's deadline, the touch filter, a
// free port and a job's exception.

#include <vantora_app/Environment.hpp>
#include <vantora_app/FutureResult.hpp>
#include <vantora_app/LoopbackPort.hpp>
#include <vantora_app/ProgramEntry.hpp>
#include <vantora_app/TouchEater.hpp>
#include <vantora_app/VantoraApp.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QTcpServer>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace vantora::test {

namespace {

  // No value means that the text is not accepted as an integer, which the tests keep apart from a
  // valid 0.
  struct IntegerCase
  {
    const char* text;
    std::optional<long long> value;
  };

  std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
    return out << '"' << c.text << '"';
  }

  class CInteger : public ::testing::TestWithParam<IntegerCase>
  {
  };

  struct TabCase
  {
    const char* value;  // null: not set
    int tab;
  };

  std::ostream& operator<<(std::ostream& out, const TabCase& c) {
    return out << (c.value != nullptr ? '"' + std::string(c.value) + '"' : std::string("unset"));
  }

  class StartTab : public ::testing::TestWithParam<TabCase>
  {
   protected:
    // Each case writes the process's environment, so it is cleared before the next test can read
    // it.
    void TearDown() override { qunsetenv("VANTORA_APPLICATION_START_TAB_INDEX"); }
  };

}  // namespace

TEST_P(CInteger, readsDecimalHexadecimalAndOctal) {
  EXPECT_EQ(GetParam().value, parseCInteger(GetParam().text)) << GetParam().text;
}

// The prefix chooses the base, as in C: "010" is 8, and "08" fails because 8 is no octal digit.
// Blanks around the number are accepted, but other trailing text is not, and a number too large
// for the type gives no value rather than the nearest limit.
INSTANTIATE_TEST_SUITE_P(Texts, CInteger,
                         ::testing::Values(IntegerCase{"16", 16}, IntegerCase{"0x10", 16}, IntegerCase{"010", 8},
                                           IntegerCase{"-5", -5}, IntegerCase{"0", 0}, IntegerCase{" 7 ", 7},
                                           IntegerCase{"abc", std::nullopt}, IntegerCase{"", std::nullopt},
                                           IntegerCase{"12abc", std::nullopt}, IntegerCase{"0x", std::nullopt},
                                           IntegerCase{"08", std::nullopt},
                                           IntegerCase{"99999999999999999999", std::nullopt}));

TEST_P(StartTab, isAnIntegerFromZeroToFourteenElseZero) {
  if (GetParam().value != nullptr) {
    qputenv("VANTORA_APPLICATION_START_TAB_INDEX", GetParam().value);
  } else {
    // TearDown clears only after a test, so a value from the shell could otherwise reach the first
    // one.
    qunsetenv("VANTORA_APPLICATION_START_TAB_INDEX");
  }
  EXPECT_EQ(GetParam().tab, startTabIndexFromEnvironment());
}

// Values outside the range are not clamped: "15" gives 0, not 14. "0x3" gives 3, so hexadecimal is
// accepted here too.
INSTANTIATE_TEST_SUITE_P(Values, StartTab,
                         ::testing::Values(TabCase{nullptr, 0}, TabCase{"", 0}, TabCase{"15", 0}, TabCase{"-1", 0},
                                           TabCase{"abc", 0}, TabCase{"0x3", 3}, TabCase{"14", 14},
                                           TabCase{"7", 7}));

TEST(SleepDeadline, addsTheSecondsAndSaturatesAtTheClocksEnd) {
  using Clock = std::chrono::steady_clock;
  const auto now = Clock::now();
  EXPECT_EQ(now + std::chrono::seconds(16), sleepDeadline(now, 16));
  // The clock counts in units finer than a second, so converting this many seconds would overflow;
  // the deadline has to stop at the last time point instead.
  EXPECT_EQ(Clock::time_point::max(), sleepDeadline(now, std::numeric_limits<long long>::max()));
}

TEST(TouchEater, swallowsTheStartOfATouchAndLetsEverythingElsePass) {
  TouchEater eater;
  QObject target;
  QEvent touchBegin(QEvent::TouchBegin);
  QEvent touchUpdate(QEvent::TouchUpdate);
  QEvent press(QEvent::MouseButtonPress);
  QEvent key(QEvent::KeyPress);
  // True from an event filter stops the event before it reaches the target; false lets it go on.
  EXPECT_TRUE(eater.eventFilter(&target, &touchBegin));
  EXPECT_FALSE(eater.eventFilter(&target, &touchUpdate));
  EXPECT_FALSE(eater.eventFilter(&target, &press));
  EXPECT_FALSE(eater.eventFilter(&target, &key));
}

TEST(LoopbackPort, isOneAServerCanTakeAtOnce) {
  const unsigned short port = freeLoopbackPort();
  // Checked first because listening on port 0 asks the system to choose one, so the next check
  // would pass without proving anything.
  ASSERT_NE(0, port);
  QTcpServer server;
  EXPECT_TRUE(server.listen(QHostAddress::LocalHost, port));
  // Two asks in a row are two ports while the first is taken.
  EXPECT_NE(port, freeLoopbackPort());
}

TEST(FutureResult, raisesAJobsOwnExceptionAgain) {
  int argc = 1;
  char name[] = "test";
  // QCoreApplication keeps referring to argc and argv, so they are declared before it and outlive
  // it. The name is a writable array because argv is not const.
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  QFutureWatcher<int> watcher;
  watcher.setFuture(QtConcurrent::run([]() -> int { throw std::runtime_error("the library job failed"); }));
  // The catch names the job's own type: an exception wrapped in another type would escape it and
  // fail the test.
  try {
    takeFutureResult(watcher);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("the library job failed", e.what());
  }

  // The same watcher takes a second job, so the earlier exception must not come back with the new
  // result.
  watcher.setFuture(QtConcurrent::run([] { return 42; }));
  EXPECT_EQ(42, takeFutureResult(watcher));
}

}  // namespace vantora::test
