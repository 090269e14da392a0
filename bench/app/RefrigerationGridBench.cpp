// The refrigeration grid page, 1600 x 1000 offscreen, on a model of 2,000
// display cases and 500 walk-ins spread over 20 systems and 50 zones: the
// page opening until the case grid has built its first row, both grids
// their layouts, and a frame is drawn; and a switch of the case grid's category until its new first row is
// built and drawn. A benchmark, not a test: it prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"

#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>

#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using bench::settle;

const model::Model& refrigerationModel() {
  static const model::Model model = [] {
    model::Model made;
    std::vector<model::ThermalZone> zones;
    for (int i = 0; i < 50; ++i) {
      zones.emplace_back(made);
      zones.back().setName("Sales Floor " + std::to_string(i));
    }
    std::vector<model::RefrigerationSystem> systems;
    for (int i = 0; i < 20; ++i) {
      systems.emplace_back(made);
      systems.back().setName("Rack " + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) {
      model::ScheduleConstant schedule(made);
      schedule.setName("Store Hours " + std::to_string(i));
    }
    for (int i = 0; i < 2000; ++i) {
      model::RefrigerationCase refrigerationCase(made);
      refrigerationCase.setName("Case " + std::to_string(i));
      refrigerationCase.addToSystem(systems[i % systems.size()]);
      refrigerationCase.setThermalZone(zones[i % zones.size()]);
    }
    for (int i = 0; i < 500; ++i) {
      model::RefrigerationWalkIn walkIn(made);
      walkIn.setName("Walk In " + std::to_string(i));
      walkIn.addToSystem(systems[i % systems.size()]);
      walkIn.setZoneBoundaryThermalZone(zones[i % zones.size()]);
    }
    return made;
  }();
  return model;
}

std::vector<VTGridView*> gridsOf(const QWidget& page) {
  const auto views = page.findChildren<VTGridView*>();
  return std::vector<VTGridView*>(views.begin(), views.end());
}

// The top grid's first row has its widgets; the grids below it, under the
// fold of 2,000 rows, have their layouts but no widgets yet.
bool firstRowsBuilt(const std::vector<VTGridView*>& grids) {
  for (const VTGridView* grid : grids) {
    if (grid->gridLayoutCount() == 0) {
      return false;
    }
  }
  return !grids.empty() && grids.front()->isRowBuilt(1);
}

// A few turns, so that deferred rebuilds have run, then until the rows are there.
void waitForFirstRows(const std::vector<VTGridView*>& grids) {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
  while (!firstRowsBuilt(grids)) {
    QCoreApplication::processEvents();
  }
}

std::unique_ptr<RefrigerationGridView> openPage(const model::Model& model) {
  auto page = std::make_unique<RefrigerationGridView>(false, model);
  page->resize(1600, 1000);
  page->show();
  return page;
}

void BM_OpenRefrigerationGridPage(benchmark::State& state) {
  const model::Model& model = refrigerationModel();
  for (auto _ : state) {
    auto page = openPage(model);
    waitForFirstRows(gridsOf(*page));
    benchmark::DoNotOptimize(page->grab());
    state.PauseTiming();
    page.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["cases"] = static_cast<double>(model.getConcreteModelObjects<model::RefrigerationCase>().size());
  state.counters["walk-ins"] = static_cast<double>(model.getConcreteModelObjects<model::RefrigerationWalkIn>().size());
}
BENCHMARK(BM_OpenRefrigerationGridPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// Through the seven categories of the case grid, one switch per iteration.
void BM_CaseGridCategorySwitch(benchmark::State& state) {
  auto page = openPage(refrigerationModel());
  const auto grids = gridsOf(*page);
  waitForFirstRows(grids);
  settle();
  VTGridView& cases = *grids.front();
  int category = 0;
  for (auto _ : state) {
    category = (category + 1) % 7;
    cases.gridController()->onCategorySelected(category);
    waitForFirstRows({&cases});
    benchmark::DoNotOptimize(page->grab());
    state.PauseTiming();
    settle();
    state.ResumeTiming();
  }
  page.reset();
  settle();
}
BENCHMARK(BM_CaseGridCategorySwitch)->Unit(benchmark::kMillisecond)->Iterations(14);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
