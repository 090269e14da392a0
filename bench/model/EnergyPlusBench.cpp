// Engine input of the large model (10,000 spaces in zones of their own,
// 60,000 surfaces, 2,000 space types with loads, 2,000 schedule rulesets):
// forward translation, printing, reading back and reverse translation, each
// alone and the four in a row. The model is generated once per run.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <roriruveru/core/LargeHeapPages.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/core/AtomicFile.hpp>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <sstream>

using namespace vantora;

namespace {

const model::Model& largeModel() {
  static const model::Model model = [] {
    bench::LargeModelSize size;
    size.thermalZones = size.spaces;
    model::Model model = bench::makeLargeModel(size);
    // Every surface takes its construction from the building's set.
    model::StandardOpaqueMaterial concrete(model);
    model::Construction construction(model);
    construction.insertLayer(0, concrete);
    model::DefaultSurfaceConstructions surfaces(model);
    surfaces.setFloorConstruction(construction);
    surfaces.setWallConstruction(construction);
    surfaces.setRoofCeilingConstruction(construction);
    model::DefaultConstructionSet set(model);
    set.setDefaultExteriorSurfaceConstructions(surfaces);
    set.setDefaultGroundContactSurfaceConstructions(surfaces);
    model.getUniqueModelObject<model::Building>().setDefaultConstructionSet(set);
    return model;
  }();
  return model;
}

Workspace forward() {
  energyplus::ForwardTranslator translator;
  return translator.translateModel(largeModel());
}

// The engine input as the workflow runner prints it, here into one string.
std::string printed(const Workspace& workspace) {
  return workspace.idfText();
}

IdfFile readBack(const std::string& text) {
  std::istringstream input(text);
  auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  if (!file) {
    throw std::runtime_error("the printed input did not read back");
  }
  return *file;
}

void BM_ForwardTranslation(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(forward());
  }
}

void BM_PrintInput(benchmark::State& state) {
  const Workspace workspace = forward();
  for (auto _ : state) {
    benchmark::DoNotOptimize(printed(workspace));
  }
}

void BM_ReadInput(benchmark::State& state) {
  const std::string text = printed(forward());
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(readBack(text));
  }
}

void BM_ReverseTranslation(benchmark::State& state) {
  const Workspace workspace(readBack(printed(forward())), StrictnessLevel::Minimal);
  for (auto _ : state) {
    energyplus::ReverseTranslator translator;
    benchmark::DoNotOptimize(translator.translateWorkspace(workspace));
  }
}

// Zones with a space each whose ceiling height, volume and floor area the
// model does not hold: every space's values are named, once, however many
// messages came before, so the time grows with the spaces and not faster.
void BM_ReverseTranslationNamedValues(benchmark::State& state) {
  std::string text = "Version, 22.2;\n";
  for (int64_t i = 0; i < state.range(0); ++i) {
    const std::string n = std::to_string(i);
    text += "Zone, Zone " + n + ";\nSpace, Space " + n + ", Zone " + n + ", 3, 120, 40;\n";
  }
  const Workspace workspace(readBack(text), StrictnessLevel::Minimal);
  for (auto _ : state) {
    energyplus::ReverseTranslator translator;
    benchmark::DoNotOptimize(translator.translateWorkspace(workspace));
  }
  state.SetComplexityN(state.range(0));
}

// The target: all four together under 2 s.
void BM_ForwardPrintReadReverse(benchmark::State& state) {
  for (auto _ : state) {
    const Workspace workspace = forward();
    const IdfFile file = readBack(printed(workspace));
    energyplus::ReverseTranslator translator;
    benchmark::DoNotOptimize(translator.translateWorkspace(Workspace(file, StrictnessLevel::Minimal)));
  }
  state.counters["objects"] = static_cast<double>(forward().numObjects());
}

// What the translation left out, once, so that a figure is not bought by dropping objects.
void reportLeftOut() {
  energyplus::ForwardTranslator translator;
  const Workspace workspace = translator.translateModel(largeModel());
  std::cerr << workspace.numObjects() << " engine objects, " << translator.warnings().size() << " warnings, "
            << translator.errors().size() << " errors";
  if (!translator.warnings().empty()) {
    std::cerr << "; first: " << translator.warnings().front().logMessage();
  }
  std::cerr << "\n";
}

BENCHMARK(BM_ForwardTranslation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintInput)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadInput)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReverseTranslation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ForwardPrintReadReverse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReverseTranslationNamedValues)
  ->Arg(1000)
  ->Arg(2000)
  ->Arg(4000)
  ->Arg(8000)
  ->Unit(benchmark::kMillisecond)
  ->Complexity();

}  // namespace

// The heap the application and the command-line tool run with.
VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  // For comparing builds byte for byte: the engine input of the large model
  // and the model read back from it.
  if (argc == 4 && std::strcmp(argv[1], "--write-translations") == 0) {
    const std::string text = printed(forward());
    energyplus::ReverseTranslator translator;
    const model::Model back = translator.translateWorkspace(Workspace(readBack(text), StrictnessLevel::Minimal));
    return writeFileAtomically(path(argv[2]), text) && writeFileAtomically(path(argv[3]), toVtmText(back)) ? 0 : 1;
  }
  reportLeftOut();
  return bench::runSelectedBenchmarks(argc, argv);
}
