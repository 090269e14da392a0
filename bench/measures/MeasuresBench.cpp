// Measure children. Targets: one child started and answered in under 0.3 s;
// the arguments of 50 measures in under 5 s cold and under 0.1 s from the
// server's cache; a trivial model measure on the 10,000-space model (save,
// load in the child, run, save, load back) in under 3 s.
//
// With the real bindings built (build/<preset>/lib/measure_bindings) the
// children are the real hosts; without them the first three use a stand-in
// host that answers at once (so they time the interpreter and the parent's
// side), and the large-model figure is skipped.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"
#include "MeasureHost.hpp"
#include "MeasureManagerHandlers.hpp"
#include "ScriptMeasureRunner.hpp"

#include <roriruveru/core/LargeHeapPages.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <iostream>
#include <stdexcept>
#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

const char* const standInHost = R"PY(import json, shutil, sys
with open(sys.argv[-1]) as f:
    req = json.load(f)
if req["action"] == "arguments":
    answer = {"ok": True, "arguments": [{"name": "ratio", "type": "Double", "required": True,
                                         "model_dependent": False, "default_value": 0.4}]}
else:
    if req.get("output_model_path"):
        shutil.copyfile(req["model_path"], req["output_model_path"])
    answer = {"ok": True, "result": "Success", "info": [], "warnings": [], "errors": [],
              "initial_condition": None, "final_condition": None, "values": []}
with open(req["result_path"], "w") as f:
    json.dump(answer, f)
)PY";

const fs::path& scratch() {
  static const fs::path dir = [] {
    const fs::path folder = fs::temp_directory_path() / fs::unique_path("vantora-bench-measures-%%%%-%%%%");
    fs::create_directories(folder / "stand_in");
    writeFileAtomically(folder / "stand_in" / "measure_host.py", standInHost);
    return folder;
  }();
  return dir;
}

bool realBindings() {
  const auto settings = cli::MeasureHostSettings::standard();
  boost::system::error_code ec;
  return fs::is_regular_file(settings.bindingsDir / "measure_host.py", ec)
         && fs::is_regular_file(settings.bindingsDir / "roriruveru.py", ec);
}

cli::MeasureHostSettings hostSettings() {
  cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  if (!realBindings()) {
    settings.bindingsDir = scratch() / "stand_in";
  }
  return settings;
}

const char* hostLabel() {
  return realBindings() ? "real bindings" : "stand-in host";
}

// A model measure as the SDK makes a new one: no arguments, a run that succeeds.
QMXMeasure trivialMeasure(const std::string& name, bool ruby = false) {
  const fs::path folder = scratch() / "measures" / (name + (ruby ? "_rb" : "_py"));
  if (fs::exists(folder / "measure.xml")) {
    return QMXMeasure(folder);
  }
  return QMXMeasure(name, QMXMeasure::makeClassName(name), folder, "Whole Building.Space Types",
                    MeasureType::ModelMeasure, "Does nothing.", "Does nothing.",
                    ruby ? MeasureLanguage::Ruby : MeasureLanguage::Python);
}

// Benchmark arguments: {ruby (0/1), preload (0/1)}.
bool rubyArgument(const benchmark::State& state) {
  return state.range(0) != 0 && realBindings();
}

cli::MeasureHostSettings hostSettings(const benchmark::State& state) {
  cli::MeasureHostSettings settings = hostSettings();
  settings.preload = state.range(1) != 0;
  return settings;
}

std::string label(const benchmark::State& state) {
  return std::string(hostLabel()) + (rubyArgument(state) ? ", Ruby" : ", Python")
         + (state.range(1) != 0 ? ", pre-loaded host forking a child per request" : ", an interpreter per request");
}

void languagesAndHosts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"ruby", "preload"});
  for (int ruby : {0, 1}) {
    for (int preload : {0, 1}) {
      benchmark->Args({ruby, preload});
    }
  }
}

const fs::path& smallModel() {
  static const fs::path file = [] {
    model::Model model;
    model.getUniqueModelObject<model::Building>().setName("Bench Building");
    if (!saveVtmFile(model, scratch() / "small.vtm")) {
      throw std::runtime_error("cannot write the model");
    }
    return scratch() / "small.vtm";
  }();
  return file;
}

std::string argumentsRequest(const QMXMeasure& measure) {
  return R"({"measure_dir": ")" + toString(measure.directory()) + R"(", "vtm_path": ")" + toString(smallModel())
         + R"("})";
}

// With a pre-loaded host, the host is started before the timing: the figure
// is one child forked and answered.
void BM_StartOneMeasureChild(benchmark::State& state) {
  const cli::MeasureHost host(hostSettings(state));
  const QMXMeasure measure = trivialMeasure("start_one", rubyArgument(state));
  if (state.range(1) != 0) {
    const fs::path dir = scratch() / "call";
    fs::create_directories(dir);
    host.call(measure, cli::MeasureHost::request("arguments", measure), dir, dir, std::chrono::seconds(60));
  }
  for (auto _ : state) {
    const fs::path dir = scratch() / "call";
    fs::create_directories(dir);
    const auto answer = host.call(measure, cli::MeasureHost::request("arguments", measure), dir, dir,
                                  std::chrono::seconds(60));
    if (!answer.answer) {
      state.SkipWithError(answer.failure.c_str());
      return;
    }
  }
  state.SetLabel(label(state));
}
BENCHMARK(BM_StartOneMeasureChild)->Unit(benchmark::kMillisecond)->Iterations(10)->Apply(languagesAndHosts);

std::vector<QMXMeasure> fiftyMeasures(bool ruby) {
  std::vector<QMXMeasure> measures;
  for (int i = 0; i < 50; ++i) {
    measures.push_back(trivialMeasure("measure_" + std::to_string(i), ruby));
  }
  return measures;
}

// Cold: a new server, whose pre-loaded host (if any) starts with the first request.
void BM_ComputeArgumentsOf50MeasuresCold(benchmark::State& state) {
  const auto measures = fiftyMeasures(rubyArgument(state));
  LocalQMX library(scratch() / "cache", fs::path());
  for (auto _ : state) {
    const cli::MeasureHost host(hostSettings(state));
    cli::MeasureManagerHandlers handlers(library, &host);
    for (const auto& measure : measures) {
      const auto reply = handlers.handle("POST", "/compute_arguments", argumentsRequest(measure));
      if (reply.status != 200) {
        state.SkipWithError(reply.body.c_str());
        return;
      }
    }
  }
  state.SetLabel(label(state));
}
BENCHMARK(BM_ComputeArgumentsOf50MeasuresCold)->Unit(benchmark::kMillisecond)->Iterations(2)->Apply(languagesAndHosts);

void BM_ComputeArgumentsOf50MeasuresFromTheCache(benchmark::State& state) {
  const auto measures = fiftyMeasures(rubyArgument(state));
  const cli::MeasureHost host(hostSettings(state));
  LocalQMX library(scratch() / "cache", fs::path());
  cli::MeasureManagerHandlers handlers(library, &host);
  for (const auto& measure : measures) {
    handlers.handle("POST", "/compute_arguments", argumentsRequest(measure));
  }
  for (auto _ : state) {
    for (const auto& measure : measures) {
      const auto reply = handlers.handle("POST", "/compute_arguments", argumentsRequest(measure));
      if (reply.status != 200) {
        state.SkipWithError(reply.body.c_str());
        return;
      }
    }
  }
  state.SetLabel(label(state));
}
BENCHMARK(BM_ComputeArgumentsOf50MeasuresFromTheCache)
  ->Unit(benchmark::kMillisecond)
  ->Iterations(5)
  ->Apply(languagesAndHosts);

// As a run has it: one interpreter kept, a child forked from it per measure.
cli::MeasureHostSettings runSettings() {
  cli::MeasureHostSettings settings = hostSettings();
  settings.preload = true;
  return settings;
}

bool runTrivialMeasure(benchmark::State& state, const cli::ScriptMeasureRunner& runner, model::Model& model,
                       const QMXMeasure& measure, const MeasureStep& step) {
  WorkflowStepResult result;
  cli::MeasureContext context(measure, step, result);
  context.model = &model;
  if (!runner.run(context)) {
    state.SkipWithError(result.stepErrors().empty() ? "the measure failed" : result.stepErrors().front().c_str());
    return false;
  }
  return true;
}

// The first measure of a run: the interpreter starts, the model is written
// and loaded.
void BM_TrivialModelMeasureOnTheLargeModel(benchmark::State& state) {
  if (!realBindings()) {
    state.SkipWithError("the measure bindings are not built (roriruveru_python); nothing to time yet");
    return;
  }
  model::Model model = bench::makeLargeModel(bench::LargeModelSize());
  const QMXMeasure measure = trivialMeasure("large_model");
  const MeasureStep step("large_model");
  for (auto _ : state) {
    const cli::ScriptMeasureRunner runner(runSettings());
    if (!runTrivialMeasure(state, runner, model, measure, step)) {
      return;
    }
  }
}
BENCHMARK(BM_TrivialModelMeasureOnTheLargeModel)->Unit(benchmark::kMillisecond)->Iterations(2);

// A measure after another that left the model as it was.
void BM_TrivialModelMeasureAfterAnother(benchmark::State& state) {
  if (!realBindings()) {
    state.SkipWithError("the measure bindings are not built (roriruveru_python); nothing to time yet");
    return;
  }
  model::Model model = bench::makeLargeModel(bench::LargeModelSize());
  const QMXMeasure measure = trivialMeasure("large_model");
  const MeasureStep step("large_model");
  const cli::ScriptMeasureRunner runner(runSettings());
  if (!runTrivialMeasure(state, runner, model, measure, step)) {
    return;
  }
  for (auto _ : state) {
    if (!runTrivialMeasure(state, runner, model, measure, step)) {
      return;
    }
  }
}
BENCHMARK(BM_TrivialModelMeasureAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The heap the application and the command-line tool run with.
VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  const int code = vantora::bench::runSelectedBenchmarks(argc, argv);
  boost::system::error_code ec;
  fs::remove_all(scratch(), ec);
  return code;
}
