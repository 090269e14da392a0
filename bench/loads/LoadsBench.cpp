// The Loads tab over a generated model with 6,000 load definitions, spread
// over the nine kinds: building the tab and showing its list until the event
// loop is idle. Runs on Qt's offscreen platform; prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "LargeModel.hpp"
#include "NotifierFeed.hpp"

#include <vantora_lib/loads/LoadsTabController.hpp>
#include <vantora_lib/loads/LoadsView.hpp>

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::BenchApplication;
using bench::benchApp;
using bench::settle;

// The total wanted, counting the definitions the generated model already holds, not the number to
// add.
constexpr std::size_t definitionCount = 6000;

model::Model definitionsModel() {
  model::Model model = bench::makeLargeModel({100, 1, 10, 10});
  const auto& sections = loadDefinitionSections();
  std::size_t existing = model.getModelObjects<model::SpaceLoadDefinition>().size();
  for (std::size_t i = 0; i < sections.size() && existing < definitionCount; ++i) {
    // Each section gets an equal share of what is still missing; the last divides by one and takes
    // the remainder, so rounding down loses nothing. With 100 existing and nine sections, four get
    // 655 and five get 656, 5,900 in all. The loop's test on existing keeps this unsigned
    // subtraction from wrapping.
    const std::size_t count = (definitionCount - existing) / (sections.size() - i);
    bench::addNamedObjects(model, sections[i].type, sections[i].title, count);
    existing += count;
  }
  return model;
}

void BM_BuildLoadsTabAndShowList(benchmark::State& state) {
  model::Model model = definitionsModel();
  auto resolver = std::make_shared<test::FakeItemResolver>();
  resolver->model = model;
  benchApp()->resolver = resolver;
  auto feed = std::make_unique<test::NotifierFeed>(model, *benchApp());
  for (auto _ : state) {
    auto tab = std::make_unique<LoadsTabController>(false, model);
    tab->mainTabView()->resize(1100, 800);
    tab->mainTabView()->show();
    settle();
    // Destroying the tab and settling afterwards stay out of the figure, and the next iteration
    // starts with no tab left.
    state.PauseTiming();
    tab.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["definitions"] = static_cast<double>(model.getModelObjects<model::SpaceLoadDefinition>().size());
  // The feed refers to both the model and the application, so it goes first, while both are alive.
  feed.reset();
  benchApp()->resolver.reset();
  settle();
}
BENCHMARK(BM_BuildLoadsTabAndShowList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}

