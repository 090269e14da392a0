// The Schedules sub-tab's editor over the bench model plus 500 rulesets, one
// of them with 60 rules of varied dates and weekdays, and days of 1,440
// values: building and painting the sub-tab, selecting a rule until its page
// and year overview are painted, rebuilding a 1,440-value day's scene, and
// one mouse move while dragging on it. Runs on Qt's offscreen platform.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/schedules/DayScheduleScene.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>
#include <vantora_lib/schedules/ScheduleRuleView.hpp>
#include <vantora_lib/schedules/SchedulesView.hpp>

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantora;

namespace {

using bench::settle;

constexpr int rulesetCount = 500;
constexpr int ruleCount = 60;

// A profile that changes every minute.
void fillMinutes(model::ScheduleDay day) {
  day.clearValues();
  for (int minute = 1; minute <= 1440; ++minute) {
    // Minute 96 gives 96/97 and minute 97 drops to 0, so neighbouring values always differ and
    // stay below 1. The last time, minute 1,440, is 24:00.
    day.addValue(Time(0, 0, minute, 0), (minute % 97) / 97.0);
  }
}

struct SchedulesModel
{
  SchedulesModel() : model(bench::makeLargeModel()) {
    const int year = model.getUniqueModelObject<model::YearDescription>().assumedYear();
    for (int i = 0; i < rulesetCount; ++i) {
      model::ScheduleRuleset ruleset(model, 0.1);
      ruleset.setName("Bench Ruleset " + std::to_string(1000 + i));
      if (i == 0) {
        // The first ruleset becomes the big one. The dereferences after the loop rely on this, so
        // rulesetCount must be at least 1.
        big = ruleset;
      }
    }
    fillMinutes(big->defaultDaySchedule());
    for (int r = 0; r < ruleCount; ++r) {
      model::ScheduleRule rule(*big);
      rule.setName("Bench Rule " + std::to_string(r));
      // Rule 13 starts on 14 February and ends on 28 June. Rule 11 starts on 12 December and ends
      // on 28 February of the same year, so some ranges have their end before their start. Start
      // days stop at 20 and end days are 28, which exist in every month.
      const int month = 1 + r % 12;
      rule.setStartDate(Date(monthOfYear(month), 1 + static_cast<unsigned>(r % 20), year));
      rule.setEndDate(Date(monthOfYear(1 + (month + r % 5) % 12), 28, year));
      // No rule is left without a weekday: those divisible by 4 are even and get Monday, and all
      // others get Wednesday.
      rule.setApplyMondayNoFail(r % 2 == 0);
      rule.setApplyTuesdayNoFail(r % 3 == 0);
      rule.setApplyWednesdayNoFail(r % 4 != 0);
      rule.setApplySaturdayNoFail(r % 5 == 0);
      rule.setApplySundayNoFail(r % 7 == 0);
      // Rules 0, 10, 20, 30, 40 and 50 get the minute profile, so six of the 60 have heavy days.
      if (r % 10 == 0) {
        fillMinutes(rule.daySchedule());
      }
    }
  }

  model::Model model;
  // Empty until the constructor has made the first ruleset. Declared after the model, so it is
  // destroyed before the model it refers to.
  std::optional<model::ScheduleRuleset> big;
};

// Built by whichever benchmark runs first and shared by the rest. Callers ask for it ahead of
// their timing loops, which keeps the building out of the figures.
SchedulesModel& schedulesModel() {
  static SchedulesModel instance;
  return instance;
}

void paint(QWidget& widget) {
  // Renders the widget synchronously and drops the pixmap; only the cost of painting matters.
  widget.grab();
}

void BM_BuildAndPaintSchedulesSubTab(benchmark::State& state) {
  auto& data = schedulesModel();
  double built = 0.0;
  double shown = 0.0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto view = std::make_unique<SchedulesView>(false, data.model);
    built += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    view->resize(1400, 900);
    view->show();
    settle();
    // The timer is not restarted, so this figure includes the building: 3 ms to build and 10 ms to
    // show add 13 ms here. Painting comes after it and counts only in the benchmark's own time.
    shown += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    paint(*view);
    state.PauseTiming();
    view.reset();
    // Events left over from the destroyed view are run here, untimed, so they do not fall into the
    // next iteration.
    settle();
    state.ResumeTiming();
  }
  state.counters["built_ms"] = built / static_cast<double>(state.iterations());
  state.counters["shown_ms"] = shown / static_cast<double>(state.iterations());
  state.counters["rulesets"] = static_cast<double>(data.model.getConcreteModelObjects<model::ScheduleRuleset>().size());
}
BENCHMARK(BM_BuildAndPaintSchedulesSubTab)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectRuleUntilPainted(benchmark::State& state) {
  auto& data = schedulesModel();
  auto view = std::make_unique<SchedulesView>(false, data.model);
  view->resize(1400, 900);
  view->show();
  settle();
  const auto rules = data.big->scheduleRules();
  std::size_t next = 0;
  for (auto _ : state) {
    // Each iteration moves on to another rule, so a selection never repeats the previous one; the
    // modulo wraps round should the iterations outnumber the rules.
    view->showScheduleRule(rules[next++ % rules.size()]);
    settle();
    paint(*view);
  }
}
BENCHMARK(BM_SelectRuleUntilPainted)->Unit(benchmark::kMillisecond)->Iterations(10);

// A 1,440-value day in an editor of its own, shown and fitted.
struct MinuteDayEditor
{
  MinuteDayEditor() {
    auto& data = schedulesModel();
    view = std::make_unique<ScheduleDayView>(false, data.big->defaultDaySchedule(), nullptr);
    view->resize(1000, 600);
    view->show();
    settle();
  }
  std::unique_ptr<ScheduleDayView> view;
};

void BM_RebuildMinuteDayScene(benchmark::State& state) {
  MinuteDayEditor editor;
  DayScheduleScene* scene = editor.view->dayScheduleScene();
  // The rebuild alone; the views' repaint and what the scene queues for its
  // new items run between rebuilds, untimed, as the event loop would.
  double painted = 0.0;
  for (auto _ : state) {
    scene->scheduleRefresh();
    scene->refresh();
    state.PauseTiming();
    QElapsedTimer timer;
    timer.start();
    QApplication::processEvents();
    painted += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.ResumeTiming();
  }
  state.counters["then_painted_ms"] = painted / static_cast<double>(state.iterations());
  state.counters["segments"] = static_cast<double>(scene->segments().size());
}
BENCHMARK(BM_RebuildMinuteDayScene)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DragMoveOnMinuteDay(benchmark::State& state) {
  MinuteDayEditor editor;
  DaySchedulePlotArea* plot = editor.view->scheduleDayEditor()->plotArea();
  DayScheduleScene* scene = editor.view->dayScheduleScene();
  QWidget* viewport = plot->viewport();
  // With one segment a minute in time order, index 700 covers 11:40 to 11:41, well inside the day.
  const CalendarSegmentItem* segment = scene->segments().at(700);
  // The scene point is mapped to viewport coordinates because the events below are sent straight
  // to the viewport, not to the plot area.
  const QPoint start = plot->mapFromScene(QPointF(segment->scenePos().x() + 30.0, segment->lineY()));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // Pressed once, outside the loop: every timed move belongs to the same drag, and the release
  // after the loop ends it.
  QApplication::sendEvent(viewport, &press);
  int step = 0;
  for (auto _ : state) {
    // Only the height changes, from 50 to 249 one pixel at a time, so 200 iterations use each
    // height once and no move repeats the last position.
    const QPointF to(start.x(), 50 + (step++ % 200));
    QMouseEvent move(QEvent::MouseMove, to, QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // Runs inside the timing, so the work a move queues, such as repainting, is charged to that
    // move.
    QApplication::processEvents();
  }
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(start), QPointF(), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
}
BENCHMARK(BM_DragMoveOnMinuteDay)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

// The BENCHMARK lines only register functions before main. The model and the widgets are first
// made inside those functions, since Qt widgets need an application object to exist; do not move
// them to globals.
int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
