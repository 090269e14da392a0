// The Facility tab over the generated model (10,000 spaces on 20 stories)
// with 100 more stories, 200 site and building shading groups holding
// 1,000 surfaces, and 300 exterior lights, fuel and water equipment objects,
// 1400 x 800 offscreen: a switch of sub-tab until its first screen of rows
// is painted, the first paint of the stories and shading grids, a change of
// the Z and of the tilt filter with the next frame, and a purge of the
// stories that hold no spaces. A benchmark, not a test: it prints its figures.

#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/facility/FacilityShadingGridView.hpp>
#include <vantora_lib/facility/FacilityStoriesGridView.hpp>
#include <vantora_lib/facility/FacilityTabController.hpp>

#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/loads/ExteriorFuelEquipment.hpp>
#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/loads/ExteriorLights.hpp>
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipment.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantora;

namespace {

using bench::settle;

constexpr std::size_t addedStories = 100;
constexpr std::size_t shadingGroups = 200;
constexpr std::size_t surfacesPerGroup = 5;
constexpr std::size_t equipmentPerKind = 100;

// As a modeller waits for a frame: a few turns of the event loop.
void turn() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
}

void addEmptyStories(const model::Model& model, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    model::BuildingStory story(model);
    story.setName("Empty Story " + std::to_string(i + 1));
    story.setNominalZCoordinate(70.0 + 3.5 * static_cast<double>(i));
  }
}

const model::Model& facilityModel() {
  static const model::Model model = [] {
    model::Model result = bench::makeLargeModel();
    addEmptyStories(result, addedStories);
    for (std::size_t g = 0; g < shadingGroups; ++g) {
      model::ShadingSurfaceGroup group(result, g % 2 == 0 ? "Site" : "Building");
      group.setName("Shading Group " + std::to_string(g + 1));
      for (std::size_t s = 0; s < surfacesPerGroup; ++s) {
        const double z = static_cast<double>(s);
        model::ShadingSurface surface({{0, 0, z}, {2, 0, z}, {2, 1, z + static_cast<double>(s) * 0.5}}, result);
        surface.setName("Shade " + std::to_string(g + 1) + "-" + std::to_string(s + 1));
        surface.setShadingSurfaceGroup(group);
      }
    }
    for (std::size_t i = 0; i < equipmentPerKind; ++i) {
      model::ExteriorLights(model::ExteriorLightsDefinition(result)).setName("Lights " + std::to_string(i + 1));
      model::ExteriorFuelEquipment(model::ExteriorFuelEquipmentDefinition(result))
        .setName("Fuel " + std::to_string(i + 1));
      model::ExteriorWaterEquipment(model::ExteriorWaterEquipmentDefinition(result))
        .setName("Water " + std::to_string(i + 1));
    }
    return result;
  }();
  return model;
}

void addCounters(benchmark::State& state) {
  const model::Model& model = facilityModel();
  state.counters["spaces"] = static_cast<double>(model.getConcreteModelObjects<model::Space>().size());
  state.counters["stories"] = static_cast<double>(model.getConcreteModelObjects<model::BuildingStory>().size());
  state.counters["shading surfaces"] =
    static_cast<double>(model.getConcreteModelObjects<model::ShadingSurface>().size());
}

// Until the first grid row is built, when the page is a grid, then the frame.
void paint(QWidget* page, QWidget* window) {
  if (const auto* grid = qobject_cast<GridViewSubTab*>(page)) {
    while (!grid->gridView()->isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
  }
  benchmark::DoNotOptimize(window->grab());
}

// From the "Building" page to the sub-tab, with its first frame.
void BM_SwitchSubTab(benchmark::State& state) {
  const int subTab = static_cast<int>(state.range(0));
  FacilityTabController tab(false, facilityModel());
  QWidget* view = tab.mainTabView();
  view->resize(1400, 800);
  view->show();
  for (auto _ : state) {
    state.PauseTiming();
    tab.setSubTab(0);
    settle();
    state.ResumeTiming();
    tab.setSubTab(subTab);
    paint(tab.currentView(), view);
  }
  addCounters(state);
}
BENCHMARK(BM_SwitchSubTab)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

template <typename Page>
void firstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto page = std::make_unique<Page>(false, facilityModel());
    page->resize(1400, 800);
    page->show();
    paint(page.get(), page.get());
    state.PauseTiming();
    page.reset();
    settle();
    state.ResumeTiming();
  }
  addCounters(state);
}

void BM_FirstPaintStories(benchmark::State& state) {
  firstPaint<FacilityStoriesGridView>(state);
}
BENCHMARK(BM_FirstPaintStories)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstPaintShading(benchmark::State& state) {
  firstPaint<FacilityShadingGridView>(state);
}
BENCHMARK(BM_FirstPaintShading)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each iteration times one change from no filter; the reset is untimed.
template <typename Page>
void filterChange(benchmark::State& state, QLineEdit* (Page::*edit)() const, const QString& bound) {
  Page page(false, facilityModel());
  page.resize(1400, 800);
  page.show();
  settle();
  QLineEdit* field = (page.*edit)();
  for (auto _ : state) {
    state.PauseTiming();
    field->setText(QString());
    emit field->editingFinished();
    settle();
    state.ResumeTiming();
    field->setText(bound);
    emit field->editingFinished();
    turn();
    benchmark::DoNotOptimize(page.grab());
  }
  state.counters["shown"] = static_cast<double>(page.gridController()->selectableObjects().size());
}

void BM_StoriesZFilterChange(benchmark::State& state) {
  filterChange<FacilityStoriesGridView>(state, &FacilityStoriesGridView::greaterThanFilter, QStringLiteral("30"));
}
BENCHMARK(BM_StoriesZFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShadingTiltFilterChange(benchmark::State& state) {
  filterChange<FacilityShadingGridView>(state, &FacilityShadingGridView::tiltGreaterThanFilter,
                                        QStringLiteral("15"));
}
BENCHMARK(BM_ShadingTiltFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

// The purge button with 100 stories that hold no spaces, in a model of
// 10,000 spaces; the model gets them back untimed, and the grid's widgets
// settle untimed.
void BM_StoriesPurge(benchmark::State& state) {
  model::Model model = facilityModel().clone();
  FacilityStoriesGridView page(false, model);
  page.resize(1400, 800);
  page.show();
  settle();
  auto* purge = page.itemSelectorButtons()->findChild<QPushButton*>(QStringLiteral("PurgeButton"));
  std::size_t removed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t before = model.getConcreteModelObjects<model::BuildingStory>().size();
    if (before == 20) {
      addEmptyStories(model, addedStories);
    }
    settle();
    const std::size_t stories = model.getConcreteModelObjects<model::BuildingStory>().size();
    state.ResumeTiming();
    // The purge with the model's removal notices, which the grid hears at
    // once; its widgets follow on later turns.
    purge->click();
    state.PauseTiming();
    removed = stories - model.getConcreteModelObjects<model::BuildingStory>().size();
    settle();
    state.ResumeTiming();
  }
  state.counters["removed"] = static_cast<double>(removed);
  state.counters["spaces"] = static_cast<double>(model.getConcreteModelObjects<model::Space>().size());
}
BENCHMARK(BM_StoriesPurge)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
