// The 3-D preview's translation: the large generated model (10,000 spaces,
// 60,000 surfaces) drawn as a triangulated three.js scene and written as
// compact JSON text, as the preview does before handing it to its page.
// Target: under 1 s for both together.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>

#include <benchmark/benchmark.h>

namespace {

const vantora::model::Model& largeModel() {
  static const vantora::model::Model model = vantora::bench::makeLargeModel();
  return model;
}

void BM_ModelToThreeJSAndJson(benchmark::State& state) {
  const auto& model = largeModel();
  std::size_t bytes = 0;
  for (auto _ : state) {
    vantora::model::ThreeJSForwardTranslator translator;
    const auto scene = translator.modelToThreeJS(model, true);
    const std::string json = scene.toJSON(false);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ModelToThreeJSAndJson)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two halves apart, to see where the time goes.
void BM_ModelToThreeJS(benchmark::State& state) {
  const auto& model = largeModel();
  for (auto _ : state) {
    vantora::model::ThreeJSForwardTranslator translator;
    benchmark::DoNotOptimize(translator.modelToThreeJS(model, true).objects().size());
  }
}
BENCHMARK(BM_ModelToThreeJS)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThreeSceneToJson(benchmark::State& state) {
  const auto scene = vantora::model::ThreeJSForwardTranslator().modelToThreeJS(largeModel(), true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.toJSON(false).size());
  }
}
BENCHMARK(BM_ThreeSceneToJson)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return vantora::bench::runSelectedBenchmarks(argc, argv);
}
