/*
 * Builds a ScheduleDayView over a small day and checks the scene drawn from it. The day's steps
 * become a chain of segments whose x runs over the 86400 seconds of the day and whose value is a
 * level between the view limits; dividers link neighbours. The tests run the queued calls after
 * making a view or asking for a refresh, and then read the scene. They cover view and type limits,
 * tooltips, degenerate days, finding the item at a point, and splitting a segment.
 */
#include "SchedulesFixture.hpp"

#include <vantora_lib/schedules/DayScheduleScene.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>

#include <QDoubleSpinBox>

#include <gtest/gtest.h>

#include <cmath>

namespace vantora::test {

namespace {

  // A segment's extent and level copied out of its item, so the checks need not hold on to scene
  // items.
  struct Span
  {
    // Seconds from midnight, since scene x and time share one scale.
    double start;
    double end;
    double value;  // normalised
  };

  std::vector<Span> spansOf(const DayScheduleScene& scene) {
    std::vector<Span> spans;
    for (const CalendarSegmentItem* segment : scene.segments()) {
      spans.push_back({segment->scenePos().x(), segment->endTime(), segment->value()});
    }
    return spans;
  }

}  // namespace

class DayScheduleSceneTest : public SchedulesFixture
{
 protected:
  // A day of the given (hour, value) steps under `limits`.
  model::ScheduleDay day(const std::vector<std::pair<int, double>>& steps,
                         std::optional<model::ScheduleTypeLimits> typeLimits = std::nullopt) {
    model::ScheduleDay result(m_model);
    if (typeLimits) {
      result.setScheduleTypeLimits(*typeLimits);
    }
    for (const auto& [hour, value] : steps) {
      // The hour is where a step ends: {8, 2.0}, {12, 4.0} means 2.0 until 8:00 and 4.0 from there
      // to 12:00. Callers list the steps in time order and close the day with 24.
      result.addValue(Time(0, hour, 0, 0), value);
    }
    return result;
  }
};

TEST_F(DayScheduleSceneTest, aDayBecomesAChainOfSegmentsWithinTheViewLimits) {
  const auto single = day({{24, 0.5}});
  ScheduleDayView singleView(false, single, nullptr);
  runQueuedCalls();
  auto spans = spansOf(*singleView.dayScheduleScene());
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_DOUBLE_EQ(spans[0].start, 0.0);
  EXPECT_DOUBLE_EQ(spans[0].end, 86400.0);
  EXPECT_NEAR(spans[0].value, 0.5, 1e-9);
  EXPECT_EQ(spans.size(), 1u);

  // Values beyond the view limits widen them.
  const auto office = day({{8, 2.0}, {12, 4.0}, {18, 1.0}, {24, -2.0}});
  ScheduleDayView view(false, office, nullptr);
  runQueuedCalls();
  ScheduleLimitsView* limits = view.scheduleLimitsView();
  EXPECT_DOUBLE_EQ(limits->upperViewLimit(), 4.0);
  EXPECT_DOUBLE_EQ(limits->lowerViewLimit(), -2.0);
  spans = spansOf(*view.dayScheduleScene());
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_DOUBLE_EQ(spans[1].start, 8 * 3600.0);
  EXPECT_DOUBLE_EQ(spans[1].end, 12 * 3600.0);
  // The view spans 6 units, from -2 to 4, so 2.0 lies at (2 + 2) / 6 and -2.0 at the bottom, 0.
  EXPECT_NEAR(spans[0].value, 4.0 / 6.0, 1e-9);
  EXPECT_NEAR(spans[3].value, 0.0, 1e-9);
  // A long divider spans from the higher line to the lower one.
  const CalendarSegmentItem* second = view.dayScheduleScene()->segments()[1];
  const VCalendarSegmentItem* fall = second->m_nextVCalendarItem;
  ASSERT_NE(fall, nullptr);
  EXPECT_DOUBLE_EQ(fall->time(), 12 * 3600.0);
  // Scene y grows downwards, so the divider starts at the line with the higher value: the second
  // segment at 4.0, above the third at 1.0.
  EXPECT_NEAR(fall->scenePos().y(), second->lineY(), 1e-6);
  // The drop from 4.0 to 1.0 is 3 of the 6 units in view, half the scene's height of 86400.
  EXPECT_NEAR(fall->m_length, 86400.0 * 3.0 / 6.0, 1e-6);

  // The spin boxes cannot be set inside the day's values.
  limits->upperViewLimitSpinBox()->setValue(3.0);
  limits->lowerViewLimitSpinBox()->setValue(0.0);
  // 3.0 would cut off the step at 4.0, and 0.0 the one at -2.0, so both limits stay.
  EXPECT_DOUBLE_EQ(limits->upperViewLimit(), 4.0);
  EXPECT_DOUBLE_EQ(limits->lowerViewLimit(), -2.0);
}

TEST_F(DayScheduleSceneTest, typeLimitsDrawDashedLinesAndMarkValuesBeyondThem) {
  const auto typeLimits = limits("Dimensionless", -50.0, 150.0);
  const auto office = day({{8, -50.0}, {12, 200.0}, {24, 150.0}}, typeLimits);
  ScheduleDayView view(false, office, nullptr);
  runQueuedCalls();
  DayScheduleScene* scene = view.dayScheduleScene();
  // Limits below 0 and above 99.99 are kept as they are.
  EXPECT_DOUBLE_EQ(view.scheduleLimitsView()->lowerTypeLimit().value_or(0.0), -50.0);
  EXPECT_DOUBLE_EQ(view.lowerViewLimit(), -50.0);
  // The value 200 lies beyond the type limit of 150 and carries the view up with it.
  EXPECT_DOUBLE_EQ(view.upperViewLimit(), 200.0);
  const auto segments = scene->segments();
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_FALSE(segments[0]->m_isOutOfTypeLimits);  // equal to the lower limit
  // 200 is above 150; the last segment's 150 equals the limit and is not marked.
  EXPECT_TRUE(segments[1]->m_isOutOfTypeLimits);
  EXPECT_FALSE(segments[2]->m_isOutOfTypeLimits);
  // The lower limit lies on the lower edge: no line; the upper one inside.
  EXPECT_EQ(scene->lowerLimitItem(), nullptr);
  // 150 sits at (150 + 50) / 250 = 0.8 of the height, away from the edge, so its line is drawn.
  ASSERT_NE(scene->upperLimitItem(), nullptr);
  EXPECT_EQ(scene->upperLimitItem()->toolTip(), "150 - Upper Limit");
  EXPECT_EQ(segments[1]->toolTip(), "200 - Double click to cut segment");
}

TEST_F(DayScheduleSceneTest, tooltipsShowThreeDigitsAndTheDisplayUnit) {
  const auto typeLimits = limits("Temperature", std::nullopt, std::nullopt);
  const auto hot = day({{24, 1234.5}}, typeLimits);
  ScheduleDayView view(false, hot, nullptr);
  runQueuedCalls();
  const auto segments = view.dayScheduleScene()->segments();
  ASSERT_EQ(segments.size(), 1u);
  // Three significant digits turn 1234.5 into 1.23e+03.
  EXPECT_EQ(segments[0]->toolTip(), "1.23e+03 (C) - Double click to cut segment");

  // In IP units the values are converted for display.
  ScheduleDayView ipView(true, day({{24, 100.0}}, typeLimits), nullptr);
  runQueuedCalls();
  // 100 °C x 1.8 + 32 = 212 °F, so the view limit is held in the display unit, not in the stored
  // one.
  EXPECT_NEAR(ipView.upperViewLimit(), 212.0, 1e-6);
  EXPECT_EQ(ipView.dayScheduleScene()->segments()[0]->toolTip(), "212 (F) - Double click to cut segment");
}

TEST_F(DayScheduleSceneTest, anEmptyRangeOrARemovedDayDrawsNoNaN) {
  model::ScheduleDay flat = day({{24, 0.0}});
  ScheduleDayView view(false, flat, nullptr);
  runQueuedCalls();
  // Every value and both view limits equal.
  view.scheduleLimitsView()->upperViewLimitSpinBox()->setValue(0.0);
  runQueuedCalls();
  EXPECT_DOUBLE_EQ(view.upperViewLimit(), view.lowerViewLimit());
  for (const CalendarSegmentItem* segment : view.dayScheduleScene()->segments()) {
    EXPECT_TRUE(std::isfinite(segment->value()));
    EXPECT_TRUE(std::isfinite(segment->scenePos().y()));
  }

  // The view outlives the day it shows, so the refresh below has to cope with a day that has left
  // the model.
  flat.remove();
  view.dayScheduleScene()->scheduleRefresh();
  runQueuedCalls();
  EXPECT_TRUE(view.dayScheduleScene()->segments().empty());
}

// A point to probe, given relative to a segment's line so that the rows need not know where the
// line lies.
struct HitCase
{
  const char* name;
  double x;
  double dy;  // scene units from the segment's line
  double zoom;
  const char* expected;  // "segment", "divider" or "none"
};

class DayScheduleSceneHit
  : public DayScheduleSceneTest
  , public testing::WithParamInterface<HitCase>
{};

TEST_P(DayScheduleSceneHit, findsSegmentsFirstThenDividersWithinAZoomedTolerance) {
  const auto& c = GetParam();
  // 0.2 until 12:00, then 0.8: the divider spans between the two lines.
  ScheduleDayView view(false, day({{12, 0.2}, {24, 0.8}}), nullptr);
  runQueuedCalls();
  DayScheduleScene* scene = view.dayScheduleScene();
  const auto segments = scene->segments();
  ASSERT_EQ(segments.size(), 2u);
  // The rows lie at or left of 12:00, so dy is measured from the 0.2 line, which is the divider's
  // lower end; a negative dy points up along the divider.
  const CalendarSegmentItem* target = c.x <= 43200.0 ? segments[0] : segments[1];
  QGraphicsItem* hit = scene->segmentOrDividerAt(c.x, target->lineY() + c.dy, c.zoom);
  std::string what = "none";
  // A cast of a null pointer gives null, so a miss passes both branches and stays "none".
  if (dynamic_cast<CalendarSegmentItem*>(hit) != nullptr) {
    what = "segment";
  } else if (dynamic_cast<VCalendarSegmentItem*>(hit) != nullptr) {
    what = "divider";
  }
  EXPECT_EQ(what, c.expected);
}

// The rows fit a reach of 1500 scene units divided by the zoom, with the edge itself outside: 1499
// hits and 1500 misses. At zoom 4 the reach is 375, so 374 hits and 376 misses. dividerBelowItsEnd
// is 200 units beside the divider and 20000 below its lower end, and the divider is still found
// there.
INSTANTIATE_TEST_SUITE_P(
  Points, DayScheduleSceneHit,
  testing::Values(HitCase{"onTheLine", 3600.0, 0.0, 1.0, "segment"},
                  HitCase{"justAbove", 3600.0, -1499.0, 1.0, "segment"},
                  HitCase{"tooFarAbove", 3600.0, -1500.0, 1.0, "none"},
                  HitCase{"dividerBelowItsEnd", 43000.0, 20000.0, 1.0, "divider"},
                  HitCase{"dividerAtZoomFour", 43200.0 - 374.0, -30000.0, 4.0, "divider"},
                  HitCase{"outsideZoomedTolerance", 43200.0 - 376.0, -30000.0, 4.0, "none"}),
  [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(DayScheduleSceneTest, splittingKeepsTheChainInOrder) {
  ScheduleDayView view(false, day({{12, 0.2}, {24, 0.8}}), nullptr);
  runQueuedCalls();
  DayScheduleScene* scene = view.dayScheduleScene();
  // 6:00 falls inside the first segment, which ends at 12:00; the call returns the earlier half.
  CalendarSegmentItem* head = scene->splitSegment(6 * 3600.0);
  ASSERT_NE(head, nullptr);
  const auto spans = spansOf(*scene);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_DOUBLE_EQ(spans[0].end, 6 * 3600.0);
  EXPECT_DOUBLE_EQ(spans[1].start, 6 * 3600.0);
  EXPECT_DOUBLE_EQ(spans[1].end, 12 * 3600.0);
  // Both halves keep the level of the segment they came from.
  EXPECT_NEAR(spans[0].value, spans[1].value, 1e-9);
  EXPECT_EQ(scene->segments().front(), head);
  // Equal neighbours get a short divider centred on their common line.
  const VCalendarSegmentItem* cut = head->m_nextVCalendarItem;
  ASSERT_NE(cut, nullptr);
  // Two lines at one height would give a length of 0, so the divider gets 9000 units instead, half
  // above the line and half below.
  EXPECT_DOUBLE_EQ(cut->m_length, 9000.0);
  EXPECT_NEAR(cut->scenePos().y() + 4500.0, head->lineY(), 1e-6);
  // 90000 s lies beyond the day's 86400, so there is no segment to split.
  EXPECT_EQ(scene->splitSegment(90000.0), nullptr);
}

}  // namespace vantora::test
