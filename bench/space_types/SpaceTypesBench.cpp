// The Space Types tab over the generated model (2,000 space types with
// 6,000 loads, 10,000 spaces, 1,000 thermal zones), 1400 x 800 offscreen:
// opening the tab until the first screen of rows is painted, choosing each
// other category until its first screen is painted, a change of the
// "Load Type" filter with the next frame, and a Purge of space types.
// A benchmark, not a test: it prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/loads/SpaceTypesController.hpp>
#include <vantora_lib/loads/SpaceTypesGridView.hpp>
#include <vantora_lib/loads/SpaceTypesTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::BenchApplication;
using bench::settle;

const model::Model& spaceTypesModel() {
  static const model::Model model = bench::makeLargeModel({10000, 6, 2000, 2000, 1000});
  return model;
}

SpaceTypeInspectorView& inspectorOf(SpaceTypesTabController& tab) {
  auto* view = static_cast<ModelSubTabView*>(tab.spaceTypesController()->subTabView());
  return *static_cast<SpaceTypeInspectorView*>(view->modelObjectInspectorView());
}

std::unique_ptr<SpaceTypesTabController> openTab(const model::Model& model) {
  auto tab = std::make_unique<SpaceTypesTabController>(false, model);
  QWidget* view = tab->mainTabView();
  view->resize(1400, 800);
  view->show();
  return tab;
}

// Until the first row is built (the first fill builds the screen at once),
// then the frame.
void paintFirstScreen(SpaceTypesTabController& tab) {
  VTGridView* grid = inspectorOf(tab).gridView()->gridView();
  while (!grid->isRowBuilt(1)) {
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(tab.mainTabView()->grab());
}

void BM_OpenSpaceTypesTab(benchmark::State& state) {
  const model::Model& model = spaceTypesModel();
  for (auto _ : state) {
    auto tab = openTab(model);
    paintFirstScreen(*tab);
    state.PauseTiming();
    tab.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["space types"] = static_cast<double>(model.getConcreteModelObjects<model::SpaceType>().size());
}
BENCHMARK(BM_OpenSpaceTypesTab)->Unit(benchmark::kMillisecond)->Iterations(3);

// Until the rows show the category's columns, then the frame.
void paintCategory(SpaceTypesTabController& tab) {
  SpaceTypesGridView& page = *inspectorOf(tab).gridView();
  const SpaceTypesGridController& controller = *page.gridController();
  const int column = controller.columnCount() - 1;
  const auto shown = [&]() {
    const VTCellWrapper* cell = page.gridView()->cellAt(1, column);
    return cell != nullptr && cell->baseConcept() == controller.baseConcept(column);
  };
  while (!shown()) {
    QCoreApplication::processEvents();
  }
  benchmark::DoNotOptimize(tab.mainTabView()->grab());
}

// From "General", untimed, to the category.
void BM_ChooseCategory(benchmark::State& state) {
  const int category = static_cast<int>(state.range(0));
  auto tab = openTab(spaceTypesModel());
  paintFirstScreen(*tab);
  settle();
  SpaceTypesGridController& controller = *inspectorOf(*tab).gridView()->gridController();
  for (auto _ : state) {
    state.PauseTiming();
    controller.onCategorySelected(0);
    settle();
    state.ResumeTiming();
    controller.onCategorySelected(category);
    paintCategory(*tab);
  }
}
BENCHMARK(BM_ChooseCategory)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// In "Loads": from every load to people, and back.
void BM_LoadTypeFilterChange(benchmark::State& state) {
  auto tab = openTab(spaceTypesModel());
  paintFirstScreen(*tab);
  SpaceTypesGridView& page = *inspectorOf(*tab).gridView();
  page.gridController()->onCategorySelected(1);
  paintCategory(*tab);
  settle();
  bool toPeople = true;
  for (auto _ : state) {
    page.loadTypeFilter()->setCurrentText(toPeople ? QStringLiteral("People") : QStringLiteral("Show all loads"));
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(tab->mainTabView()->grab());
    toPeople = !toPeople;
  }
  state.counters["shown"] = static_cast<double>(page.gridController()->selectableObjects().size());
}
BENCHMARK(BM_LoadTypeFilterChange)->Unit(benchmark::kMillisecond)->Iterations(6);

// 500 unused space types among the 2,000 that spaces use, purged in one
// pass over the spaces; the tab is not shown.
void BM_PurgeSpaceTypes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<model::Model>(spaceTypesModel().clone());
    for (int i = 0; i < 500; ++i) {
      model::SpaceType{*model};
    }
    auto controller = std::make_unique<SpaceTypesController>(false, *model);
    settle();
    state.ResumeTiming();
    controller->onPurgeObjects(model::SpaceType::iddObjectType());
    state.PauseTiming();
    state.counters["left"] = static_cast<double>(model->getConcreteModelObjects<model::SpaceType>().size());
    // The copy of the model and the sub-tab go untimed.
    controller.reset();
    settle();
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PurgeSpaceTypes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  BenchApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}
