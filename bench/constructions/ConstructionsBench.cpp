// The Constructions and Construction Sets sub-tabs over the generated
// material library plus 1,000 layered constructions of 3 to 12 layers and
// 200 construction sets: building the Constructions sub-tab until painted,
// selecting a 12-layer construction or a construction set until painted, and
// one layer drop until the zone shows it. Runs on Qt's offscreen platform;
// prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "LargeModel.hpp"
#include "NotifierFeed.hpp"

#include <vantora_lib/constructions/ConstructionObjectVectorController.hpp>
#include <vantora_lib/constructions/ConstructionPages.hpp>
#include <vantora_lib/constructions/ConstructionsView.hpp>
#include <vantora_lib/constructions/DefaultConstructionSetsView.hpp>

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantora;

namespace {

using bench::benchApp;
using bench::settle;

constexpr std::size_t materialCount = 3000;
constexpr std::size_t constructionCount = 1000;
constexpr std::size_t setCount = 200;

struct Library;
// How the benchmark functions, which receive only a State, reach the fixture. Set as the
// constructor's last step and cleared as the destructor's first, so it never points at a
// half-built library.
Library* currentLibrary = nullptr;

struct Library
{
  // Needs the application to exist, since it hangs the resolver on it. The model is filled before
  // the feed is made over it, and the generated library must hold at least one opaque material, as
  // their count is a divisor below.
  Library() {
    bench::addMaterialLibrary(model, materialCount);
    const auto opaque = model.getModelObjects<model::StandardOpaqueMaterial>();
    for (std::size_t i = 0; i < constructionCount; ++i) {
      model::Construction construction(model);
      construction.setName("Construction " + std::to_string(i));
      // Runs through 3 to 12 as i % 10 runs through 0 to 9: construction 7 gets ten layers,
      // construction 9 twelve.
      const std::size_t layers = 3 + i % 10;
      for (std::size_t l = 0; l < layers; ++l) {
        // Layers take neighbouring materials, and each construction starts seven further on than
        // the last: construction 2 starts at material 14. The modulo wraps round at the end of the
        // list.
        construction.insertLayer(static_cast<unsigned>(l), opaque[(i * 7 + l) % opaque.size()]);
      }
      constructions.push_back(construction);
      // True for i = 9, 19, 29 and so on to 999, which makes 100 of the 1,000.
      if (layers == 12) {
        twelveLayers.push_back(construction);
      }
    }
    for (std::size_t i = 0; i < setCount; ++i) {
      model::DefaultConstructionSet set(model);
      set.setName("Set " + std::to_string(i));
      model::DefaultSurfaceConstructions exterior(model);
      // Each set refers to six constructions in a row, from its own index on: set 0 uses 0 to 5,
      // set 199 uses 199 to 204. Neighbouring sets therefore share five of them.
      exterior.setWallConstruction(constructions[i % constructionCount]);
      exterior.setFloorConstruction(constructions[(i + 1) % constructionCount]);
      exterior.setRoofCeilingConstruction(constructions[(i + 2) % constructionCount]);
      set.setDefaultExteriorSurfaceConstructions(exterior);
      model::DefaultSubSurfaceConstructions windows(model);
      windows.setFixedWindowConstruction(constructions[(i + 3) % constructionCount]);
      windows.setDoorConstruction(constructions[(i + 4) % constructionCount]);
      set.setDefaultExteriorSubSurfaceConstructions(windows);
      set.setSpaceShadingConstruction(constructions[(i + 5) % constructionCount]);
      sets.push_back(set);
    }
    auto resolver = std::make_shared<test::FakeItemResolver>();
    resolver->model = model;
    benchApp()->resolver = resolver;
    feed = std::make_unique<test::NotifierFeed>(model, *benchApp());
    currentLibrary = this;
  }
  // Lets go of the feed and the resolver first, then runs what is still queued. The model outlives
  // this body, as members are destroyed after it, so late deletions still find it in place.
  ~Library() {
    currentLibrary = nullptr;
    feed.reset();
    benchApp()->resolver.reset();
    settle();
  }

  model::Model model;
  std::vector<model::Construction> constructions;
  std::vector<model::Construction> twelveLayers;
  std::vector<model::DefaultConstructionSet> sets;
  std::unique_ptr<test::NotifierFeed> feed;
};

// Valid only while the fixture lives; there is no check for null.
Library& library() {
  return *currentLibrary;
}

// Builds a view from the given arguments and returns it already painted. The settling lets queued
// work finish first, and repaint() then paints at once, where update() would leave the painting to
// a later turn of the event loop.
template <typename View, typename... Args>
std::unique_ptr<View> shown(Args&&... args) {
  auto view = std::make_unique<View>(std::forward<Args>(args)...);
  view->resize(1100, 900);
  view->show();
  settle();
  view->repaint();
  return view;
}

void BM_BuildConstructionsSubTabAndPaint(benchmark::State& state) {
  const model::Model& model = library().model;
  for (auto _ : state) {
    auto view = shown<ConstructionsView>(false, model);
    state.PauseTiming();
    // Destroys the view while the clock stands still, and settles so that its deferred deletions
    // are not charged to the next build.
    view.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["constructions"] = static_cast<double>(library().constructions.size());
}
BENCHMARK(BM_BuildConstructionsSubTabAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectTwelveLayerConstructionUntilPainted(benchmark::State& state) {
  auto view = shown<ConstructionsView>(false, library().model);
  auto* inspector = static_cast<ConstructionsInspectorView*>(view->modelObjectInspectorView());
  const auto& twelve = library().twelveLayers;
  std::size_t next = 0;
  for (auto _ : state) {
    // Takes the next construction each time, so the 50 iterations select 50 different ones out of
    // 100 and none is selected twice running.
    inspector->selectModelObject(twelve[next++ % twelve.size()]);
    settle();
    // Asks for the page again after settling, so that the one painted is the one the selection
    // left current.
    inspector->currentPage()->repaint();
  }
  auto* page = static_cast<ConstructionPageView*>(inspector->currentPage());
  state.counters["layers"] = static_cast<double>(page->layersZone()->items().size());
}
BENCHMARK(BM_SelectTwelveLayerConstructionUntilPainted)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SelectConstructionSetUntilPainted(benchmark::State& state) {
  auto view = shown<DefaultConstructionSetsView>(library().model);
  auto* inspector = static_cast<DefaultConstructionSetInspectorView*>(view->modelObjectInspectorView());
  const auto& sets = library().sets;
  std::size_t next = 0;
  for (auto _ : state) {
    inspector->selectModelObject(sets[next++ % sets.size()]);
    settle();
    inspector->repaint();
  }
  std::size_t shownItems = 0;
  // Counted after the loop, so outside the timing, and for the last set selected only.
  for (auto* zone : inspector->dropZones()) {
    shownItems += zone->items().size();
  }
  state.counters["zones"] = static_cast<double>(inspector->dropZones().size());
  state.counters["items"] = static_cast<double>(shownItems);
}
BENCHMARK(BM_SelectConstructionSetUntilPainted)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_LayerDropUntilZoneShowsIt(benchmark::State& state) {
  auto view = shown<ConstructionsView>(false, library().model);
  auto* inspector = static_cast<ConstructionsInspectorView*>(view->modelObjectInspectorView());
  model::Construction target = library().constructions[7];  // ten layers
  inspector->selectModelObject(target);
  settle();
  auto* page = static_cast<ConstructionPageView*>(inspector->currentPage());
  const auto material = library().model.getModelObjects<model::StandardOpaqueMaterial>().front();
  const VTItemId id = itemIdFromModelObject(material, false);
  int reports = 0;
  // Counts each report of the layer list, those caused by the untimed erase as well as those of
  // the drop.
  QObject::connect(page->layersController(), &VTVectorController::itemIds, [&reports] { ++reports; });
  for (auto _ : state) {
    page->layersController()->onDrop(id);
    settle();
    page->layersZone()->repaint();
    state.PauseTiming();
    // Takes the last layer off again, untimed, so that an appended layer does not stay. Otherwise
    // the construction would grow with each of the 50 iterations and later drops would be measured
    // on a longer list.
    target.eraseLayer(target.numLayers() - 1);
    settle();
    state.ResumeTiming();
  }
  // Halved because each iteration changes the layers twice, by the drop and by the erase: 100
  // reports in 50 iterations give 1.
  state.counters["reportsPerDrop"] = static_cast<double>(reports) / (2.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LayerDropUntilZoneShowsIt)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

// The Library is the fixture, so it is built after the application and before the first benchmark,
// and its building is in no figure.
int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<Library>(argc, argv);
}
