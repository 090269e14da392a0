// The output variables list asks every object of the model for the output
// variables it offers, each time it fills. Target: walking the large model
// (10,000 spaces, 60,000 surfaces, 2,000 space types with their loads) and
// gathering every object's names under 100 ms. The second benchmark also
// keeps the names once each, in order, as the list does.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

using namespace vantora;

namespace {

model::Model& largeModel() {
  static model::Model model = bench::makeLargeModel();
  return model;
}

void gatherOutputVariableNames(benchmark::State& state) {
  const auto& model = largeModel();
  std::size_t objects = 0;
  for (auto _ : state) {
    std::size_t names = 0;
    objects = 0;
    for (const auto& object : model.objects()) {
      if (const auto modelObject = object.optionalCast<model::ModelObject>()) {
        names += modelObject->outputVariableNames().size();
        ++objects;
      }
    }
    benchmark::DoNotOptimize(names);
  }
  state.counters["objects"] = static_cast<double>(objects);
}

void gatherDistinctOutputVariableNames(benchmark::State& state) {
  const auto& model = largeModel();
  std::size_t distinct = 0;
  for (auto _ : state) {
    std::map<std::string, std::string> rows;
    for (const auto& object : model.objects()) {
      if (const auto modelObject = object.optionalCast<model::ModelObject>()) {
        for (const auto& name : modelObject->outputVariableNames()) {
          rows.try_emplace(name + "*", name);
        }
      }
    }
    distinct = rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["names"] = static_cast<double>(distinct);
}

}  // namespace

BENCHMARK(gatherOutputVariableNames)->Unit(benchmark::kMillisecond);
BENCHMARK(gatherDistinctOutputVariableNames)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  largeModel();
  return bench::runSelectedBenchmarks(argc, argv);
}
