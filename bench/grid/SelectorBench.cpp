// The grid's object selector over a registry of 10,000 space rows and 10
// columns (100,000 cells), and again with the select column listing each
// space's 6 surfaces as sub-rows: registering every record, selecting all,
// clearing the selection, a new filter, a new lock test, and restyling one
// row at two grid sizes (the time must not grow with the rows). A receiver
// counts the announced cell changes, as a grid's controller listens.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <shared_gui_components/grid/VTObjectSelector.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <unordered_set>
#include <vector>

using namespace vantora;

namespace {

constexpr std::size_t spaceCount = 10000;
constexpr int columnCount = 10;
constexpr int selectColumn = 0;
constexpr int nameColumn = 1;

struct Grid
{
  std::vector<model::Space> spaces;
  std::vector<std::vector<model::ModelObject>> surfaces;
};

const Grid& benchGrid() {
  static const model::Model model = bench::makeLargeModel({spaceCount, 6, 50});
  static const Grid grid = [] {
    Grid result;
    result.spaces = model.getConcreteModelObjects<model::Space>();
    for (const model::Space& space : result.spaces) {
      std::vector<model::ModelObject> objects;
      for (const model::Surface& surface : space.surfaces()) {
        objects.push_back(surface);
      }
      result.surfaces.push_back(std::move(objects));
    }
    return result;
  }();
  return grid;
}

// The rows of the first `rows` spaces: a select box (one per surface with
// sub-rows), the name as the row's parent, and plain value cells.
void registerRows(VTObjectSelector& selector, std::size_t rows, bool subRows) {
  const Grid& grid = benchGrid();
  for (std::size_t i = 0; i < rows; ++i) {
    const int modelRow = static_cast<int>(i);
    const int gridRow = modelRow + 1;
    const model::ModelObject space = grid.spaces[i];
    if (subRows) {
      const auto& surfaces = grid.surfaces[i];
      for (std::size_t s = 0; s < surfaces.size(); ++s) {
        selector.addObject(surfaces[s], nullptr, modelRow, gridRow, selectColumn, static_cast<int>(s), true, false,
                           false);
      }
    } else {
      selector.addObject(space, nullptr, modelRow, gridRow, selectColumn, std::nullopt, true, false, false);
    }
    selector.addObject(space, nullptr, modelRow, gridRow, nameColumn, std::nullopt, false, true, false);
    for (int column = 2; column < columnCount; ++column) {
      selector.addObject(space, nullptr, modelRow, gridRow, column, std::nullopt, false, false, false);
    }
  }
}

// A selector as a grid's controller holds it, with a listener.
struct Listened
{
  Listened() {
    QObject::connect(&selector, &VTObjectSelector::gridCellChanged,
                     [this](const GridCellLocation&, const GridCellInfo& info) { changes += info.isVisible() ? 1 : 2; });
  }
  VTObjectSelector selector;
  long changes = 0;
};

// Every n-th row object and sub-row object, by handle, as a Spaces filter
// collects the objects it excludes.
VTObjectSelector::ObjectTest excludingEvery(std::size_t n, bool accept) {
  auto excluded = std::make_shared<std::unordered_set<UUID>>();
  const Grid& grid = benchGrid();
  for (std::size_t i = 0; i < grid.spaces.size(); i += n) {
    excluded->insert(grid.spaces[i].handle());
    for (const auto& surface : grid.surfaces[i]) {
      excluded->insert(surface.handle());
    }
  }
  for (std::size_t i = 1; i < grid.spaces.size(); i += n) {
    if (!grid.surfaces[i].empty()) {
      excluded->insert(grid.surfaces[i].front().handle());
    }
  }
  return [excluded, accept](const model::ModelObject& object) {
    return (excluded->count(object.handle()) == 0) == accept;
  };
}

void setCounters(benchmark::State& state, const VTObjectSelector& selector) {
  state.counters["cells"] = static_cast<double>(selector.cellCount());
}

void BM_RegisterEveryRecord(benchmark::State& state) {
  const bool subRows = state.range(0) != 0;
  benchGrid();
  for (auto _ : state) {
    state.PauseTiming();
    auto listened = std::make_unique<Listened>();
    state.ResumeTiming();
    registerRows(listened->selector, spaceCount, subRows);
    state.PauseTiming();
    setCounters(state, listened->selector);
    listened.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegisterEveryRecord)->ArgName("subRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state) {
  Listened listened;
  registerRows(listened.selector, spaceCount, state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    listened.selector.clearSelection();
    state.ResumeTiming();
    listened.selector.selectAll();
  }
  setCounters(state, listened.selector);
}
BENCHMARK(BM_SelectAll)->ArgName("subRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ClearSelection(benchmark::State& state) {
  Listened listened;
  registerRows(listened.selector, spaceCount, state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    listened.selector.selectAll();
    state.ResumeTiming();
    listened.selector.clearSelection();
  }
  setCounters(state, listened.selector);
}
BENCHMARK(BM_ClearSelection)->ArgName("subRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each filter differs from the one before, so rows change both ways.
void BM_NewFilter(benchmark::State& state) {
  Listened listened;
  registerRows(listened.selector, spaceCount, state.range(0) != 0);
  const VTObjectSelector::ObjectTest filters[] = {excludingEvery(7, true), excludingEvery(5, true)};
  std::size_t next = 0;
  for (auto _ : state) {
    listened.selector.setObjectFilter(filters[next++ % 2]);
  }
  setCounters(state, listened.selector);
}
BENCHMARK(BM_NewFilter)->ArgName("subRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A lock never lifts, so each run starts from a registry without locks.
void BM_NewLockTest(benchmark::State& state) {
  const bool subRows = state.range(0) != 0;
  const VTObjectSelector::ObjectTest isLocked = excludingEvery(3, false);
  for (auto _ : state) {
    state.PauseTiming();
    auto listened = std::make_unique<Listened>();
    registerRows(listened->selector, spaceCount, subRows);
    state.ResumeTiming();
    listened->selector.setObjectIsLocked(isLocked);
    state.PauseTiming();
    setCounters(state, listened->selector);
    listened.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewLockTest)->ArgName("subRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One row restyled, at 1,000 and 10,000 rows: the time stays the same.
void BM_RowNeedsStyle(benchmark::State& state) {
  const auto rows = static_cast<std::size_t>(state.range(0));
  Listened listened;
  registerRows(listened.selector, rows, state.range(1) != 0);
  listened.selector.setObjectFilter(excludingEvery(2, true));
  listened.selector.setObjectIsLocked(excludingEvery(3, false));
  int modelRow = 0;
  for (auto _ : state) {
    listened.selector.onRowNeedsStyle(modelRow, modelRow + 1);
    modelRow = (modelRow + 97) % static_cast<int>(rows);
  }
  setCounters(state, listened.selector);
}
BENCHMARK(BM_RowNeedsStyle)
  ->ArgNames({"rows", "subRows"})
  ->Args({1000, 0})
  ->Args({10000, 0})
  ->Args({1000, 1})
  ->Args({10000, 1})
  ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}
