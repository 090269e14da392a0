// The system templates at scale: 500 template calls cycling through systems
// 3 to 10, two zones on each air loop (1,000 zones), then service hot water
// loops until the model has at least 100 plant loops. Building that model,
// saving it and loading it back are timed apart, and so are the sizing runs
// its simulation control answers (with those of 10,000 zones without
// equipment, where the answer takes a look at every zone).

#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <benchmark/benchmark.h>

#include <boost/filesystem.hpp>

#include <stdexcept>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// 500 calls over 8 templates leave a remainder of 4, so the first four systems in the array get 63
// loops and the last four 62. The zones are added here, after the template has returned its loop.
model::Model buildModel() {
  using Template = model::AirLoopHVAC (*)(model::Model&);
  const Template templates[] = {model::addSystemType3, model::addSystemType4, model::addSystemType5,
                                model::addSystemType6, model::addSystemType7, model::addSystemType8,
                                model::addSystemType9, model::addSystemType10};
  model::Model model;
  for (int i = 0; i < 500; ++i) {
    auto loop = templates[i % 8](model);
    for (int z = 0; z < 2; ++z) {
      model::ThermalZone zone(model);
      loop.multiAddBranchForZone(zone);
    }
  }
  // The count is taken again before each pass, so the templates' own plant loops count towards the
  // 100. The loop ends because addSHWLoop adds to that count.
  while (model.getModelObjects<model::PlantLoop>().size() < 100) {
    model::addSHWLoop(model);
  }
  return model;
}

// Owns a scratch folder with the model file that the load benchmark reads; the folder goes when
// the object does.
struct SavedModel
{
  // Must stay declared before file, whose initializer reads it: members are initialized in order
  // of declaration.
  fs::path dir = fs::temp_directory_path() / fs::unique_path("vantora-bench-%%%%-%%%%");
  fs::path file = dir / "templates.vtm";
  SavedModel() {
    fs::create_directories(dir);
    if (!saveVtmFile(buildModel(), file)) {
      throw std::runtime_error("cannot write the benchmark model");
    }
  }
  ~SavedModel() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    boost::system::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Built on the first call, so a run that selects neither saving nor loading does not pay for it.
// Both callers make that call before their timed loop.
SavedModel& savedModel() {
  static SavedModel saved;
  return saved;
}

void BM_BuildTemplateModel(benchmark::State& state) {
  for (auto _ : state) {
    auto model = buildModel();
    state.counters["objects"] = static_cast<double>(model.objects().size());
    state.counters["plantLoops"] = static_cast<double>(model.getModelObjects<model::PlantLoop>().size());
  }
}
BENCHMARK(BM_BuildTemplateModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveTemplateModel(benchmark::State& state) {
  // A name of its own, so that templates.vtm stays as the load benchmark expects it.
  const auto model = buildModel();
  const auto target = savedModel().dir / "saved.vtm";
  for (auto _ : state) {
    if (!saveVtmFile(model, target)) {
      state.SkipWithError("the model did not save");
      break;
    }
  }
}
BENCHMARK(BM_SaveTemplateModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadTemplateModel(benchmark::State& state) {
  const auto file = savedModel().file;
  for (auto _ : state) {
    vtversion::VersionTranslator translator;
    if (!translator.loadModel(file)) {
      state.SkipWithError("the model did not load");
      break;
    }
  }
}
BENCHMARK(BM_LoadTemplateModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The control object is fetched before the loop, which leaves just the three answers in the
// timing.
void sizingRuns(benchmark::State& state, const model::Model& model) {
  const auto control = model.getUniqueModelObject<model::SimulationControl>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(control.doZoneSizingCalculation());
    benchmark::DoNotOptimize(control.doSystemSizingCalculation());
    benchmark::DoNotOptimize(control.doPlantSizingCalculation());
  }
}

void BM_SizingRunsOfTemplateModel(benchmark::State& state) {
  sizingRuns(state, buildModel());
}
BENCHMARK(BM_SizingRunsOfTemplateModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SizingRunsOfZonesWithoutEquipment(benchmark::State& state) {
  model::Model model;
  for (int i = 0; i < 10000; ++i) {
    // The local variable ends with each pass, but the zone stays in the model.
    model::ThermalZone zone(model);
  }
  sizingRuns(state, model);
}
BENCHMARK(BM_SizingRunsOfZonesWithoutEquipment)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
