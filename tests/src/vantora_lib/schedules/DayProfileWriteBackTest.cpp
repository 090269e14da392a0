/*
 * Checks that writeBackDay turns drawn segments, each an end in seconds and a level between two
 * view limits, into the times and values of a ScheduleDay. The fixture fills a day with a known
 * profile and then counts change signals, so a test can tell a write from a day left alone. The
 * table covers edits, roundings and refusals without a unit; separate tests cover the stored clock
 * time, values shown in another unit, and a unit that does not convert. The limits used to build
 * the levels must be those passed to the call, or the values would not map back.
 */
#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/schedules/DayProfileWriteBack.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/core/units/Unit.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantora::test {

namespace {

  constexpr double hour = 3600.0;
  // Arithmetic on NaN yields NaN, so the level computed from this is no number either.
  const double nan = std::numeric_limits<double>::quiet_NaN();

  // A drawn segment as its end and its value in display units.
  using Drawn = std::pair<double, double>;

  // One row of the table: what is drawn, the view limits it is drawn between, and the result, ends
  // and values expected of the day afterwards. For refused and unchanged rows the expected day is
  // the office profile itself.
  struct WriteBackCase
  {
    const char* name;
    std::vector<Drawn> drawn;
    double lower;
    double upper;
    WriteBackResult result;
    std::vector<long long> seconds;
    std::vector<double> values;
  };

  // 0.2 until 8:00, 0.8 until 18:00, 0.2 until 24:00.
  const std::vector<long long> officeSeconds = {8 * 3600, 18 * 3600, 86400};
  const std::vector<double> officeValues = {0.2, 0.8, 0.2};

  // View limits that put the stored values at levels with rounding in them.
  constexpr double oddLower = -0.37;
  constexpr double oddUpper = 1.91;

}  // namespace

class DayProfileWriteBackTest : public testing::TestWithParam<WriteBackCase>
{
 protected:
  // Fills the day before connecting the counter, so that clearing and adding the starting values
  // do not count as changes.
  void SetUp() override {
    m_day.clearValues();
    for (std::size_t i = 0; i < officeSeconds.size(); ++i) {
      // The whole time goes in as seconds: 8:00 is passed as 28800 seconds with zero hours and
      // minutes.
      m_day.addValue(Time(0, 0, 0, static_cast<int>(officeSeconds[i])), officeValues[i]);
    }
    m_changes = m_day.getImpl()->onChange.connect([this] { ++m_changeCount; });
  }

  // The slot captures this, so it is disconnected while the counter it raises still exists.
  void TearDown() override { m_day.getImpl()->onChange.disconnect(m_changes); }

  // The segments as the scene reports them: levels between the view limits.
  static std::vector<DrawnSegment> segments(const std::vector<Drawn>& drawn, double lower, double upper) {
    std::vector<DrawnSegment> result;
    for (const auto& [end, value] : drawn) {
      // With the limits -0.37 and 1.91 the value 0.2 becomes 0.57 / 2.28, about 0.25, and 0.8
      // becomes 1.17 / 2.28, about 0.513. The limits must differ, or this divides by zero. A value
      // above the upper limit gives a level above 1, as 7.0 does between 0 and 1.
      result.push_back({end, (value - lower) / (upper - lower)});
    }
    return result;
  }

  std::vector<long long> seconds() const {
    std::vector<long long> result;
    for (const Time& time : m_day.times()) {
      result.push_back(time.totalSeconds());
    }
    return result;
  }

  // Declared before the day, which is built from it.
  model::Model m_model;
  model::ScheduleDay m_day{m_model};
  Nano::ConnectionId m_changes = 0;
  int m_changeCount = 0;
};

TEST_P(DayProfileWriteBackTest, theDayHoldsWhatWasDrawnOrStaysAsItWas) {
  const WriteBackCase& c = GetParam();
  const WriteBackResult result = writeBackDay(m_day, segments(c.drawn, c.lower, c.upper), c.lower, c.upper, std::nullopt);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(seconds(), c.seconds);
  const std::vector<double> values = m_day.values();
  // Stops here on a different count, because the loop indexes both vectors with the same i.
  ASSERT_EQ(values.size(), c.values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Values that did not move come back bit for bit; moved ones as computed.
    EXPECT_NEAR(values[i], c.values[i], 1e-9) << i;
  }
  // One edit, one change; none when nothing is written.
  EXPECT_EQ(m_changeCount, result == WriteBackResult::Written ? 1 : 0);
}

// In aZeroWidthSegment and twoEndsInOneSecond the second segment closes in the same second as the
// first, 28800; the first one's 0.2 is kept and the 0.5 dropped, and what remains equals the
// stored profile, hence Unchanged. aCut and aMerge expect equal neighbours to stay separate
// entries. A last end of 18:00 is refused as too early and one of 86405 s as too late.
INSTANTIATE_TEST_SUITE_P(
  Profiles, DayProfileWriteBackTest,
  testing::Values(
    WriteBackCase{"nothingMoved", {{8 * hour, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}}, oddLower, oddUpper,
                  WriteBackResult::Unchanged, officeSeconds, officeValues},
    WriteBackCase{"aRaisedSegment", {{8 * hour, 0.2}, {18 * hour, 1.5}, {24 * hour, 0.2}}, 0.0, 2.0,
                  WriteBackResult::Written, officeSeconds, {0.2, 1.5, 0.2}},
    WriteBackCase{"aMovedDivider", {{6 * hour + 0.7, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}}, oddLower, oddUpper,
                  WriteBackResult::Written, {6 * 3600, 18 * 3600, 86400}, officeValues},
    WriteBackCase{"aCut",
                  {{4 * hour, 0.2}, {8 * hour, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}},
                  oddLower,
                  oddUpper,
                  WriteBackResult::Written,
                  {4 * 3600, 8 * 3600, 18 * 3600, 86400},
                  {0.2, 0.2, 0.8, 0.2}},
    WriteBackCase{"aMerge", {{18 * hour, 0.2}, {24 * hour, 0.2}}, oddLower, oddUpper, WriteBackResult::Written,
                  {18 * 3600, 86400}, {0.2, 0.2}},
    WriteBackCase{"aZeroWidthSegment",
                  {{8 * hour, 0.2}, {8 * hour, 0.5}, {18 * hour, 0.8}, {24 * hour, 0.2}},
                  0.0,
                  1.0,
                  WriteBackResult::Unchanged,
                  officeSeconds,
                  officeValues},
    WriteBackCase{"twoEndsInOneSecond",
                  {{8 * hour + 0.2, 0.2}, {8 * hour + 0.9, 0.5}, {18 * hour, 0.8}, {24 * hour, 0.2}},
                  0.0,
                  1.0,
                  WriteBackResult::Unchanged,
                  officeSeconds,
                  officeValues},
    WriteBackCase{"beyondTheViewLimits", {{8 * hour, 0.2}, {18 * hour, 7.0}, {24 * hour, 0.2}}, 0.0, 1.0,
                  WriteBackResult::Written, officeSeconds, {0.2, 7.0, 0.2}},
    WriteBackCase{"aLevelThatIsNoNumber", {{8 * hour, 0.2}, {18 * hour, nan}, {24 * hour, 0.2}}, 0.0, 1.0,
                  WriteBackResult::Refused, officeSeconds, officeValues},
    WriteBackCase{"shortOfMidnight", {{8 * hour, 0.2}, {18 * hour, 0.5}}, 0.0, 1.0, WriteBackResult::Refused,
                  officeSeconds, officeValues},
    WriteBackCase{"pastMidnight", {{8 * hour, 0.2}, {24 * hour + 5.0, 0.5}}, 0.0, 1.0, WriteBackResult::Refused,
                  officeSeconds, officeValues},
    WriteBackCase{"noSegments", {}, 0.0, 1.0, WriteBackResult::Refused, officeSeconds, officeValues}),
  [](const testing::TestParamInfo<WriteBackCase>& info) { return std::string(info.param.name); });

// Rounding to the nearest second would give 6:00:01, since 21600.7 is closer to 21601. The clock
// parts are checked besides the total, so that the stored time also reads as 6:00:00.
TEST_F(DayProfileWriteBackTest, anEndAfterSixByAFractionStoresSixOClock) {
  const std::vector<DrawnSegment> drawn = {{21600.7, 0.4}, {86400.0, 0.6}};
  EXPECT_EQ(writeBackDay(m_day, drawn, 0.0, 1.0, std::nullopt), WriteBackResult::Written);
  EXPECT_EQ(seconds(), (std::vector<long long>{21600, 86400}));
  const Time six = m_day.times().front();
  EXPECT_EQ((std::vector<int>{six.hours(), six.minutes(), six.seconds()}), (std::vector<int>{6, 0, 0}));
  EXPECT_NEAR(m_day.values()[0], 0.4, 1e-12);
  EXPECT_NEAR(m_day.values()[1], 0.6, 1e-12);
}

TEST_F(DayProfileWriteBackTest, valuesShownInIPAreStoredInTheLimitsSIUnit) {
  model::ScheduleTypeLimits limits(m_model);
  ASSERT_TRUE(limits.setUnitType("Temperature"));
  ASSERT_TRUE(m_day.setScheduleTypeLimits(limits));
  const auto fahrenheit = limits.units(true);
  ASSERT_TRUE(fahrenheit);

  // 75 °F between view limits of 32 and 212 °F; the unmoved 0.2 °C stays as stored.
  const double level = (75.0 - 32.0) / 180.0;
  // 0.2 °C is 32.36 °F, so its level is 0.36 / 180 = 0.002.
  const double storedLevel = (0.2 * 1.8 + 32.0 - 32.0) / 180.0;
  const std::vector<DrawnSegment> drawn = {{8 * hour, storedLevel}, {18 * hour, level}, {24 * hour, storedLevel}};
  EXPECT_EQ(writeBackDay(m_day, drawn, 32.0, 212.0, fahrenheit), WriteBackResult::Written);
  const std::vector<double> values = m_day.values();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[1], 23.8889, 1e-4);
  // Compared exactly: going to Fahrenheit and back could leave a rounding error, so the untouched
  // segment must keep the stored number itself.
  EXPECT_EQ(values[0], 0.2);
  EXPECT_EQ(values[2], 0.2);

  // Shown in the SI unit itself, the value is stored as computed.
  const std::vector<DrawnSegment> si = {{8 * hour, 0.5}, {24 * hour, 0.25}};
  // 0.5 of the range 0 to 40 is 20 and 0.25 of it is 10; the three stored steps become two.
  EXPECT_EQ(writeBackDay(m_day, si, 0.0, 40.0, limits.units(false)), WriteBackResult::Written);
  EXPECT_NEAR(m_day.values()[0], 20.0, 1e-9);
  EXPECT_NEAR(m_day.values()[1], 10.0, 1e-9);
}

TEST_F(DayProfileWriteBackTest, aValueThatCannotBeConvertedWritesNothing) {
  model::ScheduleTypeLimits limits(m_model);
  ASSERT_TRUE(limits.setUnitType("Temperature"));
  ASSERT_TRUE(m_day.setScheduleTypeLimits(limits));
  // A length, which has no conversion to the temperature unit of the day's limits.
  const auto metres = createUnit("m");
  ASSERT_TRUE(metres);
  // Starts the count afresh after the type limits were attached, so that the zero below speaks for
  // the write-back alone.
  m_changeCount = 0;
  const AssertionLog log;
  const std::vector<DrawnSegment> drawn = {{8 * hour, 0.9}, {24 * hour, 0.1}};
  EXPECT_EQ(writeBackDay(m_day, drawn, 0.0, 1.0, metres), WriteBackResult::Refused);
  // Exactly one failed assertion is expected, on the expression result; a second one would fail
  // this comparison too.
  EXPECT_EQ(log.expressions(), std::vector<std::string>{"result"});
  EXPECT_EQ(seconds(), officeSeconds);
  EXPECT_EQ(m_day.values(), officeValues);
  EXPECT_EQ(m_changeCount, 0);
}

}  // namespace vantora::test
