/*
 * Drives the day profile editor with mouse, keyboard and button input and checks what its scene
 * and signals show afterwards. The fixture prepares a day that is 0.2 until 8:00, 0.8 until 18:00
 * and 0.2 until midnight; open() then builds the view, so a test that needs other values or limits
 * sets them first. Helpers turn seconds and display values into viewport pixels, send events
 * there, and read ends and values back from the segments. Edits are announced by
 * dayScheduleSceneChanged on a SchedulesView that stays outside the window.
 */
#include "SchedulesFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/schedules/DayScheduleScene.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>
#include <vantora_lib/schedules/SchedulesView.hpp>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vantora::test {

// A day profile editor in a top-level window of fixed size, fitted before
// any point is mapped.
class ScheduleDayViewTest : public SchedulesFixture
{
 protected:
  void SetUp() override {
    SchedulesFixture::SetUp();
    m_schedule = ruleset("Office", 0.0);
    m_day = m_schedule.defaultDaySchedule();
    // Drops whatever the default day came with, which leaves exactly the three steps below.
    m_day.clearValues();
    m_day.addValue(Time(0, 8, 0, 0), 0.2);
    m_day.addValue(Time(0, 18, 0, 0), 0.8);
    m_day.addValue(Time(0, 24, 0, 0), 0.2);
  }

  void TearDown() override {
    // The window goes before the base fixture is torn down and takes the day view with it, so
    // m_dayView must not be used after this.
    m_window.reset();
    SchedulesFixture::TearDown();
  }

  // Builds and shows the editor and waits until it is ready for input. A failed assertion in here
  // leaves open() but not its caller, so tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  void open() {
    m_schedulesView = std::make_unique<SchedulesView>(false, m_model);
    m_window = std::make_unique<QWidget>();
    m_window->setLayout(new QVBoxLayout());
    m_dayView = new ScheduleDayView(false, m_day, m_schedulesView.get());
    // Adding the view to the layout makes the window its parent and so its owner, which is why a
    // plain pointer is kept.
    m_window->layout()->addWidget(m_dayView);
    m_window->resize(900, 600);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    // The plot starts at 86,400 px square; wait until it is fitted.
    ASSERT_TRUE(QTest::qWaitFor([this] {
      // Once the day fits a window of 900 px, the scale is at most about 900 / 86400, roughly 0.01
      // px per second and well under the 0.1 waited for. Points mapped before the fit would miss
      // their items after it.
      runQueuedCalls(1);
      return plot()->width() < 2000 && plot()->transform().m11() < 0.1 && plot()->transform().m22() < 0.1;
    }));
  }

  DaySchedulePlotArea* plot() const { return m_dayView->scheduleDayEditor()->plotArea(); }
  DayScheduleScene* scene() const { return m_dayView->dayScheduleScene(); }
  QWidget* viewport() const { return plot()->viewport(); }
  // Rounds to whole pixels, and with the whole day in view one pixel covers at least 96 seconds,
  // so checks on dragged positions need a tolerance or rely on snapping.
  QPoint at(double seconds, double y) const { return plot()->mapFromScene(QPointF(seconds, y)); }
  QPoint onSegment(std::size_t index, double seconds) const {
    return at(seconds, scene()->segments().at(index)->lineY());
  }
  // The y of a value in display units.
  double yOf(double value) const {
    // Scene y grows downwards, from the upper limit at 0 to the lower limit at 86400: with limits
    // 0 and 1, the value 0.8 lies at 17280 and 0.2 at 69120.
    const double lower = m_dayView->lowerViewLimit();
    const double upper = m_dayView->upperViewLimit();
    return 86400.0 * (1.0 - (value - lower) / (upper - lower));
  }
  // Turns a segment's level back into display units: with limits 10 and 30, a level of 0.25 reads
  // as 15.
  double displayValue(std::size_t index) const {
    const double lower = m_dayView->lowerViewLimit();
    const double upper = m_dayView->upperViewLimit();
    return scene()->segments().at(index)->value() * (upper - lower) + lower;
  }
  std::vector<double> boundaries() const {
    std::vector<double> times;
    for (const CalendarSegmentItem* segment : scene()->segments()) {
      times.push_back(segment->endTime());
    }
    return times;
  }
  void press(const QPoint& point) { QTest::mousePress(viewport(), Qt::LeftButton, {}, point); }
  // Builds the event by hand so that the held buttons can be chosen: the left one for a drag, none
  // for hovering.
  void move(const QPoint& point, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent event(QEvent::MouseMove, QPointF(point), viewport()->mapToGlobal(QPointF(point)), Qt::NoButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
  }
  void release(const QPoint& point) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, point); }

  // Both members start as fresh objects and are replaced in SetUp by the Office ruleset and its
  // default day.
  model::ScheduleRuleset m_schedule{m_model};
  model::ScheduleDay m_day{m_model};
  std::unique_ptr<SchedulesView> m_schedulesView;
  std::unique_ptr<QWidget> m_window;
  ScheduleDayView* m_dayView = nullptr;
};

TEST_F(ScheduleDayViewTest, aVerticalDragSetsTheValueWithinTheViewLimitsAndAnnouncesOnRelease) {
  ASSERT_NO_FATAL_FAILURE(open());
  saveScreenshot(*m_window, "schedule_day_view");
  QSignalSpy changed(m_schedulesView.get(), &SchedulesView::dayScheduleSceneChanged);

  press(onSegment(1, 12 * 3600.0));
  move(at(12 * 3600.0, yOf(0.5)));
  // The tolerance absorbs the rounding of the target to a pixel row.
  EXPECT_NEAR(displayValue(1), 0.5, 0.02);
  // A move changes the scene but announces nothing while the button is down.
  EXPECT_TRUE(changed.isEmpty());
  // Above the top the segment stays at the upper view limit.
  move(at(12 * 3600.0, -5000.0));
  // Scene y -5000 would stand for about 1.06, but the drag ends at the limit of 1.0.
  EXPECT_NEAR(displayValue(1), 1.0, 1e-9);
  release(at(12 * 3600.0, -5000.0));
  ASSERT_EQ(changed.size(), 1);
  // The signal carries the scene and the lower and upper view limits, with which a receiver can
  // turn levels back into values.
  EXPECT_EQ(changed.at(0).at(0).value<DayScheduleScene*>(), scene());
  EXPECT_DOUBLE_EQ(changed.at(0).at(1).toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(changed.at(0).at(2).toDouble(), 1.0);
  EXPECT_EQ(plot()->currentItem(), nullptr);

  // A press and release without a move still announces.
  press(onSegment(0, 3600.0));
  release(onSegment(0, 3600.0));
  EXPECT_EQ(changed.size(), 2);
}

struct CutCase
{
  const char* name;
  int minutes;  // where the double click falls, from midnight
  double cut;   // seconds
};

class ScheduleDayViewCut
  : public ScheduleDayViewTest
  , public testing::WithParamInterface<CutCase>
{};

TEST_P(ScheduleDayViewCut, aDoubleClickCutsAtTheNearestHourOrHalfwayExactly) {
  ASSERT_NO_FATAL_FAILURE(open());
  QSignalSpy changed(m_schedulesView.get(), &SchedulesView::dayScheduleSceneChanged);
  const double x = GetParam().minutes * 60.0;
  // Exactly at the time, not at the nearest pixel, so that halfway is halfway.
  const QPointF point = plot()->viewportTransform().map(QPointF(x, scene()->segments()[0]->lineY()));
  // The sequence of a real double click: press, release, the double click in place of a second
  // press, and a last release.
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
    // The event states the buttons held after it, which is none for a release.
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, point, viewport()->mapToGlobal(point), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
  }
  const auto times = boundaries();
  ASSERT_EQ(times.size(), 4u);
  // 89 minutes is 5340 s and goes to 3600, 91 is 5460 s and goes to 7200, while 90, at 5400 s
  // equally far from both hours, cuts where it is.
  EXPECT_NEAR(times[0], GetParam().cut, 1e-6);
  EXPECT_DOUBLE_EQ(times[1], 8 * 3600.0);
  // Each of the two releases and the double click announce.
  EXPECT_EQ(changed.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Hourly, ScheduleDayViewCut,
                         testing::Values(CutCase{"before", 89, 3600.0}, CutCase{"halfway", 90, 5400.0},
                                         CutCase{"after", 91, 7200.0}),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(ScheduleDayViewTest, doubleClickingADividerMergesItsSegments) {
  ASSERT_NO_FATAL_FAILURE(open());
  // Halfway between the lines at 0.2 and 0.8 the point is 25920 units from either, far from both
  // segments, so the divider is what gets hit.
  const double middle = (scene()->segments()[0]->lineY() + scene()->segments()[1]->lineY()) / 2.0;
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(8 * 3600.0, middle));
  // The boundary at 8:00 is gone, and the merged segment keeps the left one's 0.2.
  EXPECT_EQ(boundaries(), (std::vector<double>{18 * 3600.0, 86400.0}));
  EXPECT_NEAR(displayValue(0), 0.2, 1e-9);
  // A double click on empty plot space does nothing.
  QSignalSpy changed(m_schedulesView.get(), &SchedulesView::dayScheduleSceneChanged);
  // Sent without the press and releases that go with it, so an announcement could come only from
  // the double click itself. At 0.9 the point is well above the 0.2 line, and it is hours away
  // from the remaining divider.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at(2 * 3600.0, yOf(0.9))), QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &doubleClick);
  EXPECT_TRUE(changed.isEmpty());
  EXPECT_EQ(boundaries().size(), 2u);
}

TEST_F(ScheduleDayViewTest, aHorizontalDragSnapsTheDividerAndKeepsItsNeighbours) {
  ASSERT_NO_FATAL_FAILURE(open());
  QSignalSpy changed(m_schedulesView.get(), &SchedulesView::dayScheduleSceneChanged);
  const double middle = (scene()->segments()[0]->lineY() + scene()->segments()[1]->lineY()) / 2.0;
  press(at(8 * 3600.0, middle));
  move(at(10 * 3600.0 + 700.0, middle));
  // 36700 s snaps to the full hour at 36000.
  EXPECT_DOUBLE_EQ(boundaries()[0], 10 * 3600.0);
  // Towards the right neighbour's end it stops one hour before it.
  move(at(23 * 3600.0, middle));
  // The right neighbour ends at 18:00, and one snap step of 3600 s is kept for it.
  EXPECT_DOUBLE_EQ(boundaries()[0], 17 * 3600.0);
  // Past the left edge it keeps one hour of the first segment.
  move(at(100.0, middle));
  EXPECT_DOUBLE_EQ(boundaries()[0], 3600.0);
  release(at(100.0, middle));
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(boundaries(), (std::vector<double>{3600.0, 18 * 3600.0, 86400.0}));
}

TEST_F(ScheduleDayViewTest, aDividerBetweenShortNeighboursStaysBetweenThem) {
  // Changed before open(), so the view is built from these four steps.
  m_day.clearValues();
  m_day.addValue(Time(0, 8, 0, 0), 0.2);
  m_day.addValue(Time(0, 8, 20, 0), 0.8);
  m_day.addValue(Time(0, 8, 40, 0), 0.5);
  m_day.addValue(Time(0, 24, 0, 0), 0.2);
  ASSERT_NO_FATAL_FAILURE(open());
  const auto segments = scene()->segments();
  // The divider at 8:20 has twenty minutes on either side, less than a snap.
  const double middle = (segments[1]->lineY() + segments[2]->lineY()) / 2.0;
  press(at(8 * 3600.0 + 20 * 60.0, middle));
  ASSERT_NE(dynamic_cast<VCalendarSegmentItem*>(plot()->currentItem()), nullptr);
  // One target lies before the neighbouring dividers at 8:00 and 8:40, and two lie after them.
  for (const double x : {7 * 3600.0, 9 * 3600.0, 12 * 3600.0}) {
    move(at(x, middle));
    const auto times = boundaries();
    ASSERT_EQ(times.size(), 4u);
    // Strictly rising ends mean that no segment here shrinks to nothing or ends before it starts.
    EXPECT_LT(times[0], times[1]);
    EXPECT_LT(times[1], times[2]);
  }
  release(at(12 * 3600.0, middle));
}

TEST_F(ScheduleDayViewTest, typedValuesSetTheHoveredSegmentOnReturn) {
  ASSERT_NO_FATAL_FAILURE(open());
  QSignalSpy changed(m_schedulesView.get(), &SchedulesView::dayScheduleSceneChanged);
  QLabel* prompt = m_dayView->scheduleDayEditor()->keyboardPromptLabel();
  // Typed keys act on the segment under the pointer, so it is hovered first, with no button held.
  move(onSegment(1, 12 * 3600.0), Qt::NoButton);
  ASSERT_NE(dynamic_cast<CalendarSegmentItem*>(plot()->currentHoverItem()), nullptr);
  // The second period is dropped, since the text already holds one, which leaves 1.5.
  for (const Qt::Key key : {Qt::Key_1, Qt::Key_Period, Qt::Key_5, Qt::Key_Period}) {
    QTest::keyClick(plot(), key);
  }
  EXPECT_EQ(plot()->keyboardInputValue(), "1.5");
  EXPECT_TRUE(prompt->text().contains("       1.5</span>")) << prompt->text().toStdString();

  // Above the view limits it is taken as typed.
  QTest::keyClick(plot(), Qt::Key_Return);
  // 1.5 exceeds the upper view limit of 1.0, at which a drag would have stopped.
  EXPECT_NEAR(displayValue(1), 1.5, 1e-9);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(prompt->text(), "Mouse over horizontal line to set value");

  // A minus replaces what was typed; a lone minus is no number.
  move(onSegment(0, 3600.0), Qt::NoButton);
  for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Minus}) {
    QTest::keyClick(plot(), key);
  }
  EXPECT_EQ(plot()->keyboardInputValue(), "-");
  QTest::keyClick(plot(), Qt::Key_Return);
  // Still just the announcement of the 1.5: the entry that is no number neither announces nor
  // changes the 0.2.
  EXPECT_EQ(changed.size(), 1);
  EXPECT_NEAR(displayValue(0), 0.2, 1e-9);
}

TEST_F(ScheduleDayViewTest, zoomSetsTheWindowSnapAndOverviewBox) {
  ASSERT_NO_FATAL_FAILURE(open());
  DayScheduleOverview* overview = m_dayView->dayScheduleOverview();
  EXPECT_TRUE(m_dayView->zoomButton(0)->isChecked());
  // At zoom 1 the box covers the whole overview less one pixel, as width / zoom - 1 gives.
  EXPECT_EQ(overview->focusWindow()->width(), overview->width() - 1);

  m_dayView->zoomButton(2)->click();
  EXPECT_DOUBLE_EQ(m_dayView->zoom(), 60.0);
  EXPECT_DOUBLE_EQ(m_dayView->snap(), 60.0);
  // At zoom 60 the window is 1440 s long, so a start of 84000 still fits before midnight.
  m_dayView->setFocusStartTime(84000.0);
  m_dayView->zoomButton(1)->click();
  EXPECT_TRUE(m_dayView->zoomButton(1)->isChecked());
  EXPECT_FALSE(m_dayView->zoomButton(2)->isChecked());
  EXPECT_DOUBLE_EQ(m_dayView->snap(), 900.0);
  // At zoom 4 the window is 21600 s long and can start no later than 86400 - 21600 = 64800, so the
  // earlier 84000 is pulled back.
  EXPECT_DOUBLE_EQ(m_dayView->focusStartTime(), 64800.0);
  EXPECT_EQ(overview->focusWindow()->x(), static_cast<int>(overview->width() * 64800.0 / 86400.0));
  EXPECT_EQ(overview->focusWindow()->width(), static_cast<int>(overview->width() / 4.0 - 1.0));
  // The plot shows the window from 18:00.
  // The fit leaves a margin of about two pixels.
  EXPECT_NEAR(plot()->mapToScene(QPoint(2, 0)).x(), 64800.0, 86400.0 / 4.0 / plot()->width() * 3.0);

  // Dragging the box scrolls the plot.
  const QPoint inBox(overview->focusWindow()->x() + 5, 50);
  QTest::mousePress(overview, Qt::LeftButton, {}, inBox);
  // A quarter of the overview's width stands for 21600 s, so the window should move from 18:00 to
  // about 12:00.
  QMouseEvent drag(QEvent::MouseMove, QPointF(inBox - QPoint(overview->width() / 4, 0)), QPointF(), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(overview, &drag);
  QTest::mouseRelease(overview, Qt::LeftButton, {}, inBox - QPoint(overview->width() / 4, 0));
  // Allows two overview pixels, because the box and the pointer sit on whole pixels.
  EXPECT_NEAR(m_dayView->focusStartTime(), 64800.0 - 21600.0, 86400.0 / overview->width() * 2.0);
  saveScreenshot(*m_window, "schedule_day_view_quarter_hours");
}

TEST_F(ScheduleDayViewTest, aRebuildForgetsThePressedAndHoveredItems) {
  ASSERT_NO_FATAL_FAILURE(open());
  press(onSegment(1, 12 * 3600.0));
  move(at(12 * 3600.0, yOf(0.6)));
  ASSERT_NE(plot()->currentItem(), nullptr);
  ASSERT_NE(plot()->currentHoverItem(), nullptr);
  // Changes the day while the button is still down, so the rebuild falls in the middle of a drag.
  m_day.addValue(Time(0, 12, 0, 0), 0.4);
  runQueuedCalls();
  // A pointer kept to an item of the old build would be used by the next key or move.
  EXPECT_EQ(plot()->currentItem(), nullptr);
  EXPECT_EQ(plot()->currentHoverItem(), nullptr);
  // Keys and moves after the rebuild touch nothing of the old build.
  QTest::keyClick(plot(), Qt::Key_5);
  move(at(12 * 3600.0, yOf(0.9)));
  release(at(12 * 3600.0, yOf(0.9)));
  // The step added at 12:00 splits the stretch from 8:00 to 18:00 in two; the late move and
  // release leave that count as it is.
  EXPECT_EQ(boundaries().size(), 4u);
}

TEST_F(ScheduleDayViewTest, theDayShowsItsOwnLimitsAndUnit) {
  // The limits are set on the ruleset, and the view of its default day is expected to show them.
  m_schedule.setScheduleTypeLimits(limits("Temperature", 10.0, 30.0));
  ASSERT_NO_FATAL_FAILURE(open());
  // The type limits run from 10 to 30, but the day's 0.2 lies below them and pulls the lower view
  // limit down, while the upper one stays at 30.
  EXPECT_DOUBLE_EQ(m_dayView->lowerViewLimit(), 0.2);
  EXPECT_DOUBLE_EQ(m_dayView->upperViewLimit(), 30.0);
  EXPECT_EQ(m_dayView->scheduleDayEditor()->unitsLabel()->text(), "C");
  ASSERT_TRUE(m_dayView->units());
}

}  // namespace vantora::test
