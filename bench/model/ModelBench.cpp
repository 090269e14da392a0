// Model file, object store and load list benchmarks. The large model (10,000
// spaces, 60,000 surfaces with vertices, 2,000 space types with loads) is
// generated once per run into a temporary folder. The peak memory of a load
// (getrusage of a child) is taken in a fresh process, this program started
// again with --load-only, so that the generator's and the benchmarks' memory
// do not count.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <roriruveru/core/LargeHeapPages.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

struct ChildRun
{
  double peakMemory = -1.0;  // bytes; -1 when the run failed
  double seconds = 0.0;      // wall time from the start to the end of the run
};

// Runs this program again with `arguments`. The run starts from a fresh
// image, but Linux counts the spawning process's memory at the time of the
// start into the peak, so this is called while this process is still small.
ChildRun timeSelf(const std::vector<std::string>& arguments) {
  ChildRun run;
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> words = {self};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return run;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return run;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMemory = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
  return run;
}

double runSelf(const std::vector<std::string>& arguments) {
  return timeSelf(arguments).peakMemory;
}

// The large model's file, written by a child process so that generating it
// leaves this process small; the model itself is loaded on first use.
struct LargeModelFile
{
  path dir;
  path file;
  double peakLoadMemory = -1.0;
  std::optional<model::Model> loaded;

  LargeModelFile() {
    dir = fs::temp_directory_path() / fs::unique_path("vantora-bench-%%%%-%%%%");
    fs::create_directories(dir);
    file = dir / "large.vtm";
    if (runSelf({"--write-model", file.string()}) < 0.0) {
      throw std::runtime_error("cannot write the benchmark model");
    }
    peakLoadMemory = runSelf({"--load-only", file.string()});
  }
  ~LargeModelFile() {
    boost::system::error_code ec;
    fs::remove_all(dir, ec);
  }

  model::Model& model() {
    if (!loaded) {
      vtversion::VersionTranslator translator;
      auto model = translator.loadModel(file);
      if (!model) {
        throw std::runtime_error("cannot load the benchmark model");
      }
      loaded = *model;
    }
    return *loaded;
  }
};

LargeModelFile& largeModelFile() {
  static LargeModelFile file;
  return file;
}

// The headline figure: what a user waits for when opening the model, the
// first load in a fresh process (schema, caches and all), not a warm repeat.
void BM_FirstLoadInFreshProcess(benchmark::State& state) {
  LargeModelFile& large = largeModelFile();
  for (auto _ : state) {
    const ChildRun run = timeSelf({"--load-only", large.file.string()});
    if (run.peakMemory < 0.0) {
      state.SkipWithError("the model did not load");
      return;
    }
    state.SetIterationTime(run.seconds);
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(large.file)) / 1e6;
}
BENCHMARK(BM_FirstLoadInFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The same load repeated in this process, warm.
void BM_LoadModelFile(benchmark::State& state) {
  LargeModelFile& large = largeModelFile();
  std::size_t objects = 0;
  for (auto _ : state) {
    vtversion::VersionTranslator translator;
    auto model = translator.loadModel(large.file);
    if (!model) {
      state.SkipWithError("the model did not load");
      return;
    }
    objects = model->numObjects();
    state.PauseTiming();  // freeing the model is not part of loading it
    model.reset();
    state.ResumeTiming();
  }
  const double fileSize = static_cast<double>(fs::file_size(large.file));
  state.counters["file_MB"] = fileSize / 1e6;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["peak_RSS_MB"] = large.peakLoadMemory / 1e6;
  state.counters["peak_per_file_size"] = large.peakLoadMemory / fileSize;
}
BENCHMARK(BM_LoadModelFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveModelFile(benchmark::State& state) {
  LargeModelFile& large = largeModelFile();
  model::Model& model = large.model();
  const path tempDir = model::initializeModel(model);
  const path target = large.dir / "saved.vtm";
  for (auto _ : state) {
    if (!model::saveModel(model, target, tempDir)) {
      state.SkipWithError("the model did not save");
      break;
    }
  }
  model::removeModelTempDir(tempDir);
}
BENCHMARK(BM_SaveModelFile)->Unit(benchmark::kMillisecond)->Iterations(3);

struct ChangeCounter : Nano::Observer
{
  std::size_t changes = 0;
  void onChange() { ++changes; }
};

void BM_SetFieldWithTenObservers(benchmark::State& state) {
  model::Model model;
  bench::addNamedObjects(model, IddObjectType::VT_Space, "Space", 1);
  auto space = model.getObjectsByType(IddObjectType::VT_Space).front();
  auto impl = space.getImpl<detail::WorkspaceObject_Impl>();
  std::vector<std::unique_ptr<ChangeCounter>> observers;
  for (int i = 0; i < 10; ++i) {
    observers.push_back(std::make_unique<ChangeCounter>());
    impl->onChange.connect<&ChangeCounter::onChange>(observers.back().get());
  }
  const unsigned xOrigin = *impl->iddObject().getFieldIndex("X Origin");
  double value = 0.0;
  for (auto _ : state) {
    value += 1.0;
    benchmark::DoNotOptimize(space.setDouble(xOrigin, value));
  }
  if (observers.front()->changes != static_cast<std::size_t>(state.iterations())) {
    state.SkipWithError("not every change reached the observers");
  }
}
BENCHMARK(BM_SetFieldWithTenObservers);

// What the loads grid of the Spaces tab reads of a space or space type: its
// eleven load lists, and the definition of every load that has one.
template <typename Holder>
std::size_t readLoads(const Holder& holder) {
  std::size_t count = 0;
  auto visit = [&count](const auto& loads) {
    for (const auto& load : loads) {
      if constexpr (std::is_base_of_v<model::SpaceLoadInstance, std::decay_t<decltype(load)>>) {
        benchmark::DoNotOptimize(load.definition());
      }
      ++count;
    }
  };
  visit(holder.internalMass());
  visit(holder.people());
  visit(holder.lights());
  visit(holder.luminaires());
  visit(holder.electricEquipment());
  visit(holder.gasEquipment());
  visit(holder.hotWaterEquipment());
  visit(holder.steamEquipment());
  visit(holder.otherEquipment());
  visit(holder.spaceInfiltrationDesignFlowRates());
  visit(holder.spaceInfiltrationEffectiveLeakageAreas());
  return count;
}

// Every space of the large model with its own loads and its space type's.
void BM_ReadLoadListsOfAllSpaces(benchmark::State& state) {
  model::Model& model = largeModelFile().model();
  const auto spaces = model.getConcreteModelObjects<model::Space>();
  std::size_t loads = 0;
  for (auto _ : state) {
    loads = 0;
    for (const auto& space : spaces) {
      loads += readLoads(space);
      if (const auto spaceType = space.spaceType()) {
        loads += readLoads(*spaceType);
      }
    }
    benchmark::DoNotOptimize(loads);
  }
  state.counters["spaces"] = static_cast<double>(spaces.size());
  state.counters["loads_read"] = static_cast<double>(loads);
}
BENCHMARK(BM_ReadLoadListsOfAllSpaces)->Unit(benchmark::kMillisecond);

// The same 100 thermal zones in a small and in a large model: the time
// should follow the 100, not the size of the model.
void BM_GetObjectsByType(benchmark::State& state) {
  model::Model model;
  bench::addNamedObjects(model, IddObjectType::VT_ThermalZone, "Zone", 100);
  bench::addNamedObjects(model, IddObjectType::VT_Space, "Space", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto zones = model.getObjectsByType(IddObjectType::VT_ThermalZone);
    benchmark::DoNotOptimize(zones.data());
  }
  state.counters["model_objects"] = static_cast<double>(model.numObjects());
}
BENCHMARK(BM_GetObjectsByType)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The heap the application and the command-line tool run with.
VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  // Helpers for the peak-memory measurement and for profiling by hand.
  if (argc == 3 && std::strcmp(argv[1], "--load-only") == 0) {
    vtversion::VersionTranslator translator;
    const auto model = translator.loadModel(path(argv[2]));
    // Freeing the model is not part of loading it (BM_LoadModelFile leaves it
    // out too): the system takes the memory back at once at the exit.
    std::fflush(nullptr);
    std::_Exit(model ? 0 : 1);
  }
  if (argc == 3 && std::strcmp(argv[1], "--write-model") == 0) {
    return writeFileAtomically(path(argv[2]), toVtmText(bench::makeLargeModel())) ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--save-only") == 0) {
    vtversion::VersionTranslator translator;
    auto model = translator.loadModel(path(argv[2]));
    return model && writeFileAtomically(path(argv[2]), toVtmText(*model)) ? 0 : 1;
  }
  return bench::runSelectedBenchmarks(argc, argv);
}
