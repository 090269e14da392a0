// The refrigeration editor showing a system of 100 cases and 20 compressors:
// zoomed in, from the zoom to the first frame grabbed, with the cases
// collapsed and expanded; and as a thumbnail of the grid, from the grid's
// rebuild to its first frame. Runs on Qt's offscreen platform with settings
// and folders of its own; the target is under 0.2 s each.

#include "DocumentBenchApp.hpp"

#include <vantora_lib/refrigeration/RefrigerationController.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemView.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>

#include <QGraphicsView>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantora;

namespace {

// Sizes of the generated system; the counters of BM_ZoomIn report these same constants, not a
// count taken from the model.
constexpr int caseCount = 100;
constexpr int compressorCount = 20;

// Handling one event can post others, so the queue is drained in three rounds. The last call names
// DeferredDelete because objects given to deleteLater are not destroyed by processEvents while no
// event loop is running, as here, where the benchmarks run straight from main.
void settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first call builds the model and its document; later calls, from either benchmark, find the
// document and only look the system up. It must run after the application exists, since the
// document is kept there.
model::RefrigerationSystem bigSystem() {
  auto* app = bench::documentBenchApp();
  if (!app->document) {
    // Static, so that the folder holding the document's path outlasts this call and is removed
    // only at program exit, after main has destroyed the application and its document.
    static const QTemporaryDir folder;
    model::Model model;
    model::RefrigerationSystem system(model);
    system.setName("Supermarket");
    model::RefrigerationCondenserAirCooled condenser(model);
    system.setRefrigerationCondenser(condenser);
    system.setMechanicalSubcooler(model::RefrigerationSubcoolerMechanical(model));
    system.setLiquidSuctionHeatExchangerSubcooler(model::RefrigerationSubcoolerLiquidSuction(model));
    for (int i = 0; i < compressorCount; ++i) {
      system.addCompressor(model::RefrigerationCompressor(model));
    }
    for (int i = 0; i < caseCount; ++i) {
      model::RefrigerationCase refrigerationCase(model);
      refrigerationCase.setName("Display Case " + std::to_string(i + 1));
      system.addCase(refrigerationCase);
    }
    app->document = std::make_shared<VTDocument>(model::Model(), path(), model, folder.path() + "/cases.vtm");
    settle();
  }
  // Looked up in the document's model, which works whether or not this call built it; front()
  // relies on the one system added above.
  return app->document->model().getConcreteModelObjects<model::RefrigerationSystem>().front();
}

// The editor as the HVAC Systems tab shows it.
std::unique_ptr<RefrigerationController> shownEditor() {
  auto controller = std::make_unique<RefrigerationController>();
  controller->refrigerationView()->resize(1200, 900);
  controller->refrigerationView()->show();
  settle();
  return controller;
}

// Kept out of line, so that a profile shows it as a function of its own. The grab renders the
// viewport at once instead of waiting for a paint event, so the frame's drawing falls within the
// measured time.
[[gnu::noinline]] QPixmap zoomIn(RefrigerationController& controller, const model::RefrigerationSystem& system,
                                 bool expanded) {
  controller.zoomInOnSystem(system);
  settle();
  if (expanded) {
    controller.detailView()->setCasesExpanded(true);
  }
  return controller.refrigerationView()->graphicsView->viewport()->grab();
}

void BM_ZoomIn(benchmark::State& state) {
  const model::RefrigerationSystem system = bigSystem();
  const auto controller = shownEditor();
  // Arg(0) measures the collapsed cases, Arg(1) the expanded ones.
  const bool expanded = state.range(0) != 0;
  for (auto _ : state) {
    const QPixmap frame = zoomIn(*controller, system, expanded);
    benchmark::DoNotOptimize(frame.cacheKey());
    // Going back to the grid is untimed, so each iteration zooms in from the grid.
    state.PauseTiming();
    controller->zoomOutToSystemGridView();
    settle();
    state.ResumeTiming();
  }
  state.SetLabel(expanded ? "cases expanded" : "cases collapsed");
  state.counters["cases"] = caseCount;
  state.counters["compressors"] = compressorCount;
}
BENCHMARK(BM_ZoomIn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] QPixmap showGrid(RefrigerationController& controller) {
  controller.zoomOutToSystemGridView();
  settle();
  return controller.refrigerationView()->graphicsView->viewport()->grab();
}

void BM_Thumbnail(benchmark::State& state) {
  // Called for the document it sets up, since this benchmark may be the only one selected; the
  // returned system is not needed.
  bigSystem();
  const auto controller = shownEditor();
  for (auto _ : state) {
    const QPixmap frame = showGrid(*controller);
    benchmark::DoNotOptimize(frame.cacheKey());
  }
}
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Declared before the application, so the settings folder is removed only after the application
  // is gone.
  const QTemporaryDir home;
  bench::prepareDocumentBench(home, QStringLiteral("bench_refrigeration"));
  bench::DocumentBenchApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
