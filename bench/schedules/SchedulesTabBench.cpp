// The Schedules tab's model edits over the bench model: writing a drawn
// 1,440-segment day back into its day, purging 500 unused rulesets, and
// opening "Define New Schedule" the first time in a model. Runs on Qt's
// offscreen platform.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/schedules/DayProfileWriteBack.hpp>
#include <vantora_lib/schedules/ScheduleDialog.hpp>
#include <vantora_lib/schedules/SchedulesTabController.hpp>

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using bench::settle;

constexpr int minutes = 1440;
constexpr int rulesetCount = 500;

model::Model& benchModel() {
  static model::Model model = bench::makeLargeModel();
  return model;
}

// Every segment moves each time: the two drawings alternate.
void BM_WriteBackMinuteDay(benchmark::State& state) {
  model::Model& model = benchModel();
  model::ScheduleRuleset ruleset(model, 0.0);
  model::ScheduleDay day = ruleset.defaultDaySchedule();
  std::vector<DrawnSegment> drawings[2];
  for (int minute = 1; minute <= minutes; ++minute) {
    drawings[0].push_back({minute * 60.0, (minute % 97) / 97.0});
    drawings[1].push_back({minute * 60.0, (minute % 89) / 89.0});
  }
  int next = 0;
  for (auto _ : state) {
    const auto result = writeBackDay(day, drawings[next++ % 2], 0.0, 1.0, std::nullopt);
    benchmark::DoNotOptimize(result);
  }
  state.counters["times"] = static_cast<double>(day.times().size());
  ruleset.remove();
}
BENCHMARK(BM_WriteBackMinuteDay)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_PurgeUnusedRulesets(benchmark::State& state) {
  model::Model& model = benchModel();
  SchedulesTabController controller(false, model);
  // The bench model's own unused rulesets go first, untimed.
  controller.purgeUnusedScheduleRulesets();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < rulesetCount; ++i) {
      model::ScheduleRuleset(model, 0.5).setName("Unused " + std::to_string(i));
    }
    state.ResumeTiming();
    controller.purgeUnusedScheduleRulesets();
  }
  state.counters["rulesets_left"] =
    static_cast<double>(model.getConcreteModelObjects<model::ScheduleRuleset>().size());
}
BENCHMARK(BM_PurgeUnusedRulesets)->Unit(benchmark::kMillisecond)->Iterations(5);

// A fresh copy of the bench model each time, so the limits objects are made anew.
void BM_OpenScheduleDialogFirstTime(benchmark::State& state) {
  double built = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = std::make_unique<model::Model>(bench::makeLargeModel());
    // What making the model queued is not the dialog's.
    settle();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    auto dialog = std::make_unique<ScheduleDialog>(false, *copy, nullptr);
    built += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    dialog->show();
    settle();
    state.PauseTiming();
    state.counters["limits"] = static_cast<double>(copy->getConcreteModelObjects<model::ScheduleTypeLimits>().size());
    dialog.reset();
    // The model goes untimed too.
    copy.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["built_ms"] = built / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenScheduleDialogFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
