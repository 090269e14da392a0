// The Spaces tab over the generated model (10,000 spaces on 20 stories,
// 60,000 surfaces, 40,000 windows, 500 thermal zones), 1400 x 800 offscreen:
// opening the tab on its Properties, Surfaces and Subsurfaces sub-tabs until the first screen
// of rows is painted, and a change of the Story filter, of the Space Name
// filter, and of the Story filter back to "All", each with the grid's restyle and the next
// frame. The Loads sub-tab likewise: its first screen (every space lists
// its space type's loads) and a change of its Load Type filter. The
// openings also count how long the grid then reads its other rows while
// idle; the filter changes start once it has.
// A benchmark, not a test: it prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/spaces/SpacesLoadsGridView.hpp>
#include <vantora_lib/spaces/SpacesSpacesGridView.hpp>
#include <vantora_lib/spaces/SpacesTabController.hpp>

#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>

#include <roriruveru/model/geometry/Space.hpp>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::BenchApplication;
using bench::settle;

// As a modeller waits for a frame: a few turns of the event loop.
void turn() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
}

// Until the grid has read the records of every row, as it does while idle
// after its first screen; the milliseconds that took.
double readAllRows(const GridViewSubTab& grid) {
  QElapsedTimer elapsed;
  elapsed.start();
  const VTObjectSelector* selector = grid.gridController()->objectSelector();
  while (selector->deferredRowCount() > 0) {
    QCoreApplication::processEvents();
  }
  return static_cast<double>(elapsed.elapsed());
}

// The grid rows built, which the first screen needs.
int builtRows(const GridViewSubTab& grid) {
  int rows = 0;
  while (grid.gridView()->isRowBuilt(rows + 1)) {
    ++rows;
  }
  return rows;
}

const model::Model& spacesModel() {
  static const model::Model model = bench::makeLargeModel({10000, 6, 2000, 2000, 500, 1});
  return model;
}

void openSubTab(benchmark::State& state, int subTab) {
  const model::Model& model = spacesModel();
  for (auto _ : state) {
    auto tab = std::make_unique<SpacesTabController>(false, model);
    QWidget* view = tab->mainTabView();
    view->resize(1400, 800);
    view->show();
    tab->setSubTab(subTab);
    // Until the rows on screen are built (the first fill builds them all
    // at once; rows below the screen follow turn by turn), then the frame.
    const auto* grid = qobject_cast<GridViewSubTab*>(tab->currentView());
    while (!grid->gridView()->isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(view->grab());
    state.PauseTiming();
    state.counters["rows built"] = builtRows(*grid);
    state.counters["rows read while idle (ms)"] = readAllRows(*grid);
    tab.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["spaces"] = static_cast<double>(model.getConcreteModelObjects<model::Space>().size());
}

void BM_OpenPropertiesSubTab(benchmark::State& state) {
  openSubTab(state, 0);
}
BENCHMARK(BM_OpenPropertiesSubTab)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenSurfacesSubTab(benchmark::State& state) {
  openSubTab(state, 2);
}
BENCHMARK(BM_OpenSurfacesSubTab)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenSubsurfacesSubTab(benchmark::State& state) {
  openSubTab(state, 3);
}
BENCHMARK(BM_OpenSubsurfacesSubTab)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenLoadsSubTab(benchmark::State& state) {
  openSubTab(state, 1);
}
BENCHMARK(BM_OpenLoadsSubTab)->Unit(benchmark::kMillisecond)->Iterations(3);

// The Properties grid with the Space Name filter that the sub-tabs of
// sub-surfaces and shading add to it.
class FilteredSpacesGrid : public SpacesSubtabGridView
{
 public:
  explicit FilteredSpacesGrid(const model::Model& model) : SpacesSubtabGridView(false, model) {
    addStoryFilter();
    addSpaceNameFilter();
    m_gridController = new SpacesSpacesGridController(false, QStringLiteral("SpacesBench"),
                                                      model::Space::iddObjectType(), model, m_spaces);
    installSpacesGrid();
  }

 protected:
  void onSelectItem() override {}
  void onClearSelection() override {}
};

enum class Change
{
  Story,
  SpaceName,
  BackToAll
};

// Each iteration times one change; the state it starts from is set untimed.
void changeFilter(benchmark::State& state, Change change) {
  FilteredSpacesGrid grid(spacesModel());
  grid.resize(1400, 800);
  grid.show();
  settle();
  // A modeller reaches for a filter once the grid has read its rows.
  readAllRows(grid);
  const auto setName = [&grid](const QString& text) {
    grid.spaceNameFilter()->setText(text);
    emit grid.spaceNameFilter()->editingFinished();
  };
  for (auto _ : state) {
    state.PauseTiming();
    grid.storyFilter()->setCurrentIndex(change == Change::BackToAll ? 3 : 0);
    setName(QString());
    settle();
    state.ResumeTiming();
    switch (change) {
      case Change::Story:
        grid.storyFilter()->setCurrentIndex(3);
        break;
      case Change::SpaceName:
        setName(QStringLiteral("space 12"));
        break;
      case Change::BackToAll:
        grid.storyFilter()->setCurrentIndex(0);
        break;
    }
    turn();
    benchmark::DoNotOptimize(grid.grab());
  }
  state.counters["shown"] = static_cast<double>(grid.gridController()->selectableObjects().size());
}

void BM_StoryFilterChange(benchmark::State& state) {
  changeFilter(state, Change::Story);
}
BENCHMARK(BM_StoryFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpaceNameFilterChange(benchmark::State& state) {
  changeFilter(state, Change::SpaceName);
}
BENCHMARK(BM_SpaceNameFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiltersBackToAll(benchmark::State& state) {
  changeFilter(state, Change::BackToAll);
}
BENCHMARK(BM_FiltersBackToAll)->Unit(benchmark::kMillisecond)->Iterations(5);

// One change of the Load Type filter from "All" to one kind, with the
// grid's restyle and the next frame; the way back is untimed.
void BM_LoadTypeFilterChange(benchmark::State& state) {
  SpacesLoadsGridView grid(false, spacesModel());
  grid.resize(1400, 800);
  grid.show();
  settle();
  readAllRows(grid);
  for (auto _ : state) {
    state.PauseTiming();
    grid.loadTypeFilter()->setCurrentIndex(0);
    settle();
    state.ResumeTiming();
    grid.loadTypeFilter()->setCurrentText(QStringLiteral("Lights"));
    turn();
    benchmark::DoNotOptimize(grid.grab());
  }
  state.counters["loads"] = static_cast<double>(grid.gridController()->selectorObjects().size());
  state.counters["shown"] = static_cast<double>(grid.gridController()->selectableObjects().size());
}
BENCHMARK(BM_LoadTypeFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  BenchApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}
