/*
 * Checks the colours of schedule rules and the year calendar that paints each day in the colour of
 * the rule applying to it. YearOverview keeps one rule index per day of the year; a month's
 * calendar looks up the index for a date and paints the cell through the palette, with the default
 * colour where no rule applies. Tests paint single cells into an image and read a pixel back, so
 * no window is needed. Model changes are gathered and recomputed in one queued call, hence
 * runQueuedCalls() before the checks that follow them.
 */
#include "SchedulesFixture.hpp"

#include <vantora_lib/schedules/SchedulePalette.hpp>
#include <vantora_lib/schedules/YearOverview.hpp>

#include <roriruveru/core/time/Date.hpp>

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace vantora::test {

namespace {

  // The colour a calendar paints a date's cell with, away from the day number.
  QColor cellColor(const YearOverview& overview, int month, QDate date) {
    QImage image(40, 30, QImage::Format_ARGB32);
    // A fresh QImage has undefined content; filling it makes a cell that paints no background read
    // as white, not as a random colour.
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      overview.monthView(month)->calendar()->paintCell(&painter, QRect(0, 0, 40, 30), date);
    }
    return image.pixelColor(2, 2);
  }

  // The same colour as the last palette entry, so a day under rule 12 looks like a day without a
  // rule.
  const QColor defaultDayColor(136, 204, 238);

}  // namespace

TEST(SchedulePalette, holdsThirteenOpaqueColoursInOneSharedInstance) {
  const auto palette = makeColorPalette();
  ASSERT_EQ(palette.size(), 13u);
  EXPECT_EQ(palette[0], QColor(170, 68, 153));
  EXPECT_EQ(palette[11], QColor(80, 80, 80));
  EXPECT_EQ(palette[12], QColor(136, 204, 238));
  for (const QColor& color : palette) {
    EXPECT_EQ(color.alpha(), 255);
  }
  // Equal content first, then equal address: repeated calls must return a reference to one
  // instance, not a new copy.
  EXPECT_EQ(colorPalette(), palette);
  EXPECT_EQ(&colorPalette(), &colorPalette());
  // An index outside 0 to 12, on either side, falls back to the last entry.
  EXPECT_EQ(ruleColor(-1), palette[12]);
  EXPECT_EQ(ruleColor(13), palette[12]);
  EXPECT_EQ(ruleColor(3), palette[3]);
}

class YearOverviewTest : public SchedulesFixture
{};

TEST_F(YearOverviewTest, paintsEachDayInTheColourOfItsRule) {
  auto year = m_model.getUniqueModelObject<model::YearDescription>();
  const int y = year.assumedYear();
  model::ScheduleRuleset schedule = ruleset("Office");
  // 14 rules: rule i applies in the (i + 1)-th week of January; the last
  // created has priority 0.
  for (int i = 13; i >= 0; --i) {
    model::ScheduleRule rule = everyDayRule(schedule, "Rule " + std::to_string(i));
    // Rule i covers January days 1 + 2i and 2 + 2i: rule 0 has days 1 and 2, rule 11 days 23 and
    // 24, rule 13 days 27 and 28. Days 29 to 31 are left without a rule.
    rule.setStartDate(Date(MonthOfYear::Jan, static_cast<unsigned>(1 + 2 * i), y));
    rule.setEndDate(Date(MonthOfYear::Jan, static_cast<unsigned>(2 + 2 * i), y));
  }
  YearOverview overview(schedule);
  ASSERT_EQ(overview.activeRuleIndices().size(), QDate(y, 1, 1).daysInYear() == 366 ? 366u : 365u);

  struct Case
  {
    int day;
    QColor color;
  };
  const std::vector<Case> cases = {
    {1, QColor(170, 68, 153)},  // rule 0
    {23, QColor(80, 80, 80)},   // rule 11
    {25, defaultDayColor},      // rule 12 shares the default colour
    {27, defaultDayColor},      // rule 13
    {30, defaultDayColor},      // no rule
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cellColor(overview, 1, QDate(y, 1, c.day)), c.color) << c.day;
  }
  // Days of the neighbouring months are grey.
  EXPECT_EQ(cellColor(overview, 2, QDate(y, 1, 31)), QColor(230, 230, 230));
  // A date past the end of the indices has no rule.
  EXPECT_EQ(cellColor(overview, 12, QDate(2024, 12, 31)), defaultDayColor);
}

TEST_F(YearOverviewTest, aRulesetWithoutRulesPaintsTheDefaultColourAndNamesItsMonths) {
  model::ScheduleRuleset schedule = ruleset("Plain");
  YearOverview overview(schedule);
  const int y = overview.year();
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(cellColor(overview, month, QDate(y, month, 15)), defaultDayColor) << month;
  }
  EXPECT_EQ(overview.monthView(1)->monthLabel()->text(), "Jan");
  EXPECT_EQ(overview.monthView(12)->monthLabel()->text(), "Dec");
  EXPECT_EQ(overview.monthView(2)->calendar()->maximumDate(), QDate(y, 2, QDate(y, 2, 1).daysInMonth()));
}

TEST_F(YearOverviewTest, followsRuleChangesRemovalsAndTheAssumedYearOncePerBurst) {
  auto year = m_model.getUniqueModelObject<model::YearDescription>();
  // A set year pins the weekdays that the dates below rely on.
  year.setCalendarYear(2023);
  model::ScheduleRuleset schedule = ruleset("Office");
  model::ScheduleRule rule = everyDayRule(schedule, "Weekdays");
  YearOverview overview(schedule);
  EXPECT_EQ(cellColor(overview, 3, QDate(2023, 3, 1)), QColor(170, 68, 153));

  const int before = overview.recomputeCount();
  rule.setApplyWednesdayNoFail(false);  // 1 March 2023 is a Wednesday
  rule.setApplyThursdayNoFail(false);
  rule.setApplyFridayNoFail(false);
  runQueuedCalls();
  EXPECT_EQ(overview.recomputeCount(), before + 1);
  EXPECT_EQ(cellColor(overview, 3, QDate(2023, 3, 1)), defaultDayColor);
  // A Sunday, to which the rule still applies, so the change removed only the chosen weekdays.
  EXPECT_EQ(cellColor(overview, 3, QDate(2023, 3, 5)), QColor(170, 68, 153));

  year.setCalendarYear(2024);
  runQueuedCalls();
  EXPECT_EQ(overview.year(), 2024);
  // The leap year moves the end of February and lengthens the indices to 366.
  EXPECT_EQ(overview.monthView(2)->calendar()->maximumDate(), QDate(2024, 2, 29));
  EXPECT_EQ(overview.activeRuleIndices().size(), 366u);

  rule.remove();
  runQueuedCalls();
  // This is a Sunday, which the rule covered until now, so the default colour comes from the
  // removal.
  EXPECT_EQ(cellColor(overview, 3, QDate(2024, 3, 3)), defaultDayColor);
}

TEST_F(YearOverviewTest, watchesRulesAddedToItsOwnRulesetOnly) {
  model::ScheduleRuleset schedule = ruleset("Office");
  model::ScheduleRuleset other = ruleset("Other");
  YearOverview overview(schedule);
  model::ScheduleRule own(schedule);
  model::ScheduleRule foreign(other);
  // Takes in both new rules first, so that the count below reflects only the weekday changes.
  runQueuedCalls();

  const int before = overview.recomputeCount();
  foreign.setApplyMondayNoFail(true);
  runQueuedCalls();
  // A change to another ruleset's rule must not cost a recompute here.
  EXPECT_EQ(overview.recomputeCount(), before);
  own.setApplyMondayNoFail(true);
  runQueuedCalls();
  EXPECT_EQ(overview.recomputeCount(), before + 1);
  const int y = overview.year();
  QDate monday(y, 1, 1);
  // Qt numbers weekdays from Monday as 1, so this takes at most six steps and stays in January.
  while (monday.dayOfWeek() != 1) {
    monday = monday.addDays(1);
  }
  EXPECT_EQ(cellColor(overview, 1, monday), QColor(170, 68, 153));
}

}  // namespace vantora::test
