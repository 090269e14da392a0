// The Simulation Settings form and the Output Variables list over the
// 10,000-space model: building and binding the form, the list's first fill,
// and the one rebuild after a burst of 1,000 object additions. Runs on Qt's
// offscreen platform; prints its figures.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/simulation/SimSettingsView.hpp>
#include <vantora_lib/simulation/VariablesTabView.hpp>

#include <roriruveru/model/geometry/Space.hpp>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

model::Model& largeModel() {
  static model::Model model = bench::makeLargeModel();
  return model;
}

void BM_BuildAndBindSettingsForm(benchmark::State& state) {
  model::Model model = largeModel();
  for (auto _ : state) {
    auto form = std::make_unique<SimSettingsView>(false, model, nullptr);
    benchmark::DoNotOptimize(form.get());
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildAndBindSettingsForm)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFillOfVariablesList(benchmark::State& state) {
  model::Model model = largeModel();
  std::size_t rows = 0;
  for (auto _ : state) {
    auto list = std::make_unique<VariablesList>(model);
    rows = list->variableListItems().size();
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FirstFillOfVariablesList)->Unit(benchmark::kMillisecond)->Iterations(5);

// The additions themselves are not timed: only the one rebuild they schedule.
void BM_RebuildAfterThousandAdditions(benchmark::State& state) {
  model::Model model = largeModel().clone();
  VariablesList list(model);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 1000; ++i) {
      model::Space space(model);
    }
    const auto before = list.variableListItems();
    state.ResumeTiming();
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (list.variableListItems() == before) {
      state.SkipWithError("no rebuild");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RebuildAfterThousandAdditions)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  QApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}
