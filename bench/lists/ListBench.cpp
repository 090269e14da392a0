// The model-object list over the 2,000 space types of the large model: the
// time of one report (the ids made and every entry rebuilt, until the list
// is settled on screen), and the time from purging 1,000 unused space types
// until the list has settled after their removal notices. Runs on Qt's
// offscreen platform.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "LargeModel.hpp"
#include "NotifierFeed.hpp"

#include <shared_gui_components/lists/ModelObjectListView.hpp>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::BenchApplication;
using bench::benchApp;
using bench::settle;

struct ListedModel
{
  model::Model model = bench::makeLargeModel();
  std::shared_ptr<test::FakeItemResolver> resolver = std::make_shared<test::FakeItemResolver>();
  std::unique_ptr<test::NotifierFeed> feed;
  std::unique_ptr<ModelObjectListView> view;

  ListedModel() {
    resolver->model = model;
    benchApp()->resolver = resolver;
    feed = std::make_unique<test::NotifierFeed>(model, *benchApp());
    view = std::make_unique<ModelObjectListView>(IddObjectType::VT_SpaceType, model, true, false);
    view->resize(300, 900);
    view->show();
    settle();
  }

  ~ListedModel() {
    view.reset();
    feed.reset();
    benchApp()->resolver.reset();
    settle();
  }
};

void BM_ReportSpaceTypes(benchmark::State& state) {
  ListedModel listed;
  for (auto _ : state) {
    emit listed.view->itemsRequested();
    settle();
  }
  state.counters["entries"] = static_cast<double>(listed.view->items().size());
}
BENCHMARK(BM_ReportSpaceTypes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MakeSpaceTypeIds(benchmark::State& state) {
  ListedModel listed;
  for (auto _ : state) {
    benchmark::DoNotOptimize(listed.view->vectorController()->makeVector());
  }
}
BENCHMARK(BM_MakeSpaceTypeIds)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PurgeThousandSettles(benchmark::State& state) {
  ListedModel listed;
  for (auto _ : state) {
    state.PauseTiming();
    bench::addNamedObjects(listed.model, IddObjectType::VT_SpaceType, "Unused", 1000);
    settle();
    state.ResumeTiming();
    listed.model.purgeUnusedResourceObjects(IddObjectType::VT_SpaceType);
    settle();
  }
  state.counters["entries"] = static_cast<double>(listed.view->items().size());
}
BENCHMARK(BM_PurgeThousandSettles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}

