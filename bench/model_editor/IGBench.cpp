// The generic inspector of a space with 441 objects under it (40 walls with
// 10 windows each): the time from asking for the inspector to its rows being
// shown, in SI and in IP units, and the time to scroll down one page (child
// inspectors are built as they come into view). Runs on Qt's offscreen platform.

#include "BenchmarkMain.hpp"

#include <model_editor/FieldsGadget.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vantora;

namespace {

struct LargeSpace
{
  model::Model model;
  model::Space space{model};
  std::size_t objects = 1;

  LargeSpace() {
    using V = model::PlanarSurface::Vertex;
    for (int wall = 0; wall < 40; ++wall) {
      const double x = wall;
      model::Surface surface(std::vector<V>{{x, 0, 3}, {x, 0, 0}, {x + 1, 0, 0}, {x + 1, 0, 3}}, model);
      surface.setSpace(space);
      ++objects;
      for (int window = 0; window < 10; ++window) {
        const double z = 0.1 + 0.25 * window;
        model::SubSurface sub(std::vector<V>{{x + 0.1, 0, z + 0.2}, {x + 0.1, 0, z}, {x + 0.9, 0, z}, {x + 0.9, 0, z + 0.2}},
                              model);
        sub.setSurface(surface);
        ++objects;
      }
    }
  }
};

LargeSpace& largeSpace() {
  static LargeSpace space;
  return space;
}

void BM_InspectLargeSpace(benchmark::State& state) {
  LargeSpace& large = largeSpace();
  const int unitSystem = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto* gadget = new InspectorGadget();
    gadget->setUnitSystem(unitSystem);
    gadget->layoutObject(large.space, false, true, false, false);
    gadget->resize(600, 900);
    gadget->show();
    // Until what is on screen is built and laid out.
    for (int turn = 0; turn < 10; ++turn) {
      QApplication::processEvents();
    }

    state.PauseTiming();  // tearing the widgets down is not part of showing them
    delete gadget;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(large.objects);
  state.SetLabel(unitSystem == 1 ? "IP" : "SI");
}
BENCHMARK(BM_InspectLargeSpace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Scrolling down one page at a time: what comes into view is built then.
void BM_ScrollOnePage(benchmark::State& state) {
  LargeSpace& large = largeSpace();
  InspectorGadget gadget;
  gadget.layoutObject(large.space, false, true, false, false);
  gadget.resize(600, 900);
  gadget.show();
  QApplication::processEvents();
  QScrollBar* bar = gadget.findChild<QScrollArea*>()->verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(bar->value() + bar->pageStep());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  QApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}
