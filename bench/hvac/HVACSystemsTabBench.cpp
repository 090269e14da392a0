// The HVAC Systems tab on the model of the loop drawing benchmark (an air
// loop of 50 supply components and 100 zones): opening the tab, from its
// controller's construction to the painted page after the first deferred
// update, and choosing the large loop in the system list, from the choice to
// the painted page. Runs on Qt's offscreen platform; read the CPU column
// beside the wall time on a shared machine.

#include "FakeAppBench.hpp"
#include "LargeAirLoop.hpp"

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <vantora_lib/hvac/HVACSystemKeys.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>

#include <model_editor/Conversions.hpp>

#include <QGraphicsScene>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::largeLoop;
using bench::settle;

// The page as the modeller sees it: laid out, its pending updates run (the
// tab's, then the drawing's own deferred build), painted.
void showPage(HVACSystemsController& controller) {
  auto* page = controller.hvacSystemsView();
  page->resize(800, 550);
  page->show();
  settle();
  benchmark::DoNotOptimize(page->grab());
}

void choose(HVACSystemsController& controller, const QString& data) {
  auto* list = controller.hvacSystemsView()->hvacToolbarView->systemComboBox;
  list->setCurrentIndex(list->findData(data));
}

void BM_OpenHVACSystemsTab(benchmark::State& state) {
  auto& data = largeLoop();
  for (auto _ : state) {
    auto controller = std::make_unique<HVACSystemsController>(false, data.model);
    showPage(*controller);
    state.PauseTiming();
    controller.reset();
    settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenHVACSystemsTab)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ChooseLargeLoopInTheList(benchmark::State& state) {
  auto& data = largeLoop();
  HVACSystemsController controller(false, data.model);
  showPage(controller);
  settle();
  const QString loop = toQString(data.air.handle());
  int builds = 0;
  for (auto _ : state) {
    choose(controller, loop);
    showPage(controller);
    state.PauseTiming();
    builds = controller.buildCount();
    choose(controller, SHW);
    settle();
    state.ResumeTiming();
  }
  state.counters["builds"] = builds;
  choose(controller, loop);
  showPage(controller);
  // The drawing counts only when it is there.
  const auto* view = qobject_cast<HVACGraphicsView*>(controller.currentPageView());
  state.counters["drawn_items"] = view && view->scene() ? static_cast<double>(view->scene()->items().size()) : 0.0;
}
BENCHMARK(BM_ChooseLargeLoopInTheList)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
