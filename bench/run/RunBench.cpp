// `vantora run` over the large model (10,000 spaces in zones of their own,
// 60,000 surfaces) with the stand-in engine: the whole run, and the engine
// alone on the same input, so that "all but the engine" is their difference.
// And the standard report over 1,000 hourly variables for a year.

#include "BenchmarkMain.hpp"
#include "HourlyOutputSql.hpp"
#include "LargeModel.hpp"
#include "StandardReport.hpp"
#include "WorkflowRunner.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/LargeHeapPages.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

#include <sys/wait.h>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

const fs::path& scratch() {
  static const fs::path dir = [] {
    const fs::path folder = fs::temp_directory_path() / fs::unique_path("vantora-bench-run-%%%%-%%%%");
    fs::create_directories(folder);
    return folder;
  }();
  return dir;
}

// The large model saved as the seed of a workflow that carries the standard reporting measure.
const fs::path& workflowFile() {
  static const fs::path file = [] {
    const fs::path folder = scratch() / "model";
    bench::LargeModelSize size;
    size.thermalZones = size.spaces;
    const model::Model model = bench::makeLargeModel(size);
    fs::create_directories(folder);
    if (!saveVtmFile(model, folder / "seed.vtm")) {
      throw std::runtime_error("cannot write the seed");
    }
    const fs::path measure = folder / "measures" / "vantora_results";
    fs::create_directories(measure);
    const fs::path shipped =
      fs::path(vantora::test::shippedLibrary()) / "measures" / standardReportsMeasureUID / "19e59649-b1c2-4d1f-a64e-b300041f78cc";
    for (fs::directory_iterator it(shipped), end; it != end; ++it) {
      fs::copy_file(it->path(), measure / it->path().filename(), fs::copy_options::overwrite_existing);
    }
    WorkflowJSON workflow;
    workflow.setSeedFile(toPath("seed.vtm"));
    workflow.setWorkflowSteps({MeasureStep("vantora_results")});
    if (!workflow.saveAs(folder / "workflow.vtw")) {
      throw std::runtime_error("cannot write the workflow");
    }
    return folder / "workflow.vtw";
  }();
  return file;
}

double g_wholeRun = 0;
double g_engineAlone = 0;

// Keeps what a run writes, each line led by the milliseconds since the run
// began: the progress lines show where a run spends its time.
class StampedLines : public std::streambuf
{
 public:
  StampedLines() : m_start(std::chrono::steady_clock::now()) {}
  const std::string& text() const { return m_text; }

 protected:
  // Whole pieces at a time, as the program's own buffered output takes
  // them: a character at a time would time this keeper, not the run.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    std::string_view rest(text, static_cast<std::size_t>(count));
    while (!rest.empty()) {
      if (m_atLineStart) {
        stamp();
      }
      const std::size_t end = rest.find('\n');
      const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
      m_text.append(rest.substr(0, length));
      m_atLineStart = end != std::string_view::npos;
      rest.remove_prefix(length);
    }
    return count;
  }

  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    if (m_atLineStart) {
      stamp();
    }
    const char text = traits_type::to_char_type(c);
    m_text += text;
    m_atLineStart = text == '\n';
    return c;
  }

 private:
  void stamp() {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    m_text += "+" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + " ms ";
  }

  std::chrono::steady_clock::time_point m_start;
  std::string m_text;
  bool m_atLineStart = true;
};

void BM_WholeRunWithStandInEngine(benchmark::State& state) {
  setenv("ENERGYPLUS_EXE_PATH", vantora::test::testSimulator(), 1);
  const fs::path file = workflowFile();
  const cli::BuiltInMeasures measures = cli::BuiltInMeasures::standard();
  const cli::NoMeasureScripts scripts;
  cli::RunOptions options;
  options.workflowFile = file;
  for (auto _ : state) {
    StampedLines lines;
    std::ostream out(&lines);
    const auto start = std::chrono::steady_clock::now();
    const int code = cli::WorkflowRunner(measures, scripts).run(options, out);
    g_wholeRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (code != 0) {
      state.SkipWithError(("the run failed:\n" + lines.text()).c_str());
      return;
    }
    if (std::getenv("VANTORA_BENCH_SHOW_RUN")) {
      std::cout << lines.text();
    }
  }
}
BENCHMARK(BM_WholeRunWithStandInEngine)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two largest parts of a run that are not the runner's own: reading the
// seed and translating it.
void BM_LoadSeed(benchmark::State& state) {
  const fs::path seed = workflowFile().parent_path() / "seed.vtm";
  for (auto _ : state) {
    vtversion::VersionTranslator translator;
    benchmark::DoNotOptimize(translator.loadModel(seed));
  }
}
BENCHMARK(BM_LoadSeed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TranslateSeed(benchmark::State& state) {
  vtversion::VersionTranslator loader;
  const auto model = loader.loadModel(workflowFile().parent_path() / "seed.vtm");
  for (auto _ : state) {
    energyplus::ForwardTranslator translator;
    benchmark::DoNotOptimize(translator.translateModel(*model));
  }
}
BENCHMARK(BM_TranslateSeed)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the engine's part of a run costs: the stand-in on the run's own input.
void BM_StandInEngineAlone(benchmark::State& state) {
  const fs::path run = workflowFile().parent_path() / "run";
  const fs::path out = scratch() / "engine-alone";
  fs::create_directories(out);
  const std::string command = std::string("'") + vantora::test::testSimulator() + "' -d '" + out.string() + "' '"
                              + (run / "in.idf").string() + "' > /dev/null";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    g_engineAlone = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError("the stand-in engine failed");
      return;
    }
  }
}
BENCHMARK(BM_StandInEngineAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

// A year of hourly values of 1,000 variables, written once.
const fs::path& hourlySql() {
  static const fs::path file = [] {
    const fs::path path = scratch() / "hourly.sql";
    bench::writeHourlyOutputSql(path, 1000);
    return path;
  }();
  return file;
}

void BM_StandardReportOf1000HourlyVariables(benchmark::State& state) {
  const fs::path sql = hourlySql();
  for (auto _ : state) {
    std::string error;
    if (!cli::writeStandardReport(sql, scratch() / "report.html", cli::ReportSections(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
}
BENCHMARK(BM_StandardReportOf1000HourlyVariables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The heap the application and the command-line tool run with.
VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  // For comparing builds byte for byte: the seed's engine input and the
  // translation's messages, one a line.
  if (argc == 4 && std::strcmp(argv[1], "--write-seed-translation") == 0) {
    vtversion::VersionTranslator loader;
    const auto model = loader.loadModel(workflowFile().parent_path() / "seed.vtm");
    energyplus::ForwardTranslator translator;
    const Workspace workspace = translator.translateModel(*model);
    std::string messages;
    for (const auto& list : {translator.warnings(), translator.errors()}) {
      for (const auto& message : list) {
        messages += message.logMessage() + "\n";
      }
    }
    boost::system::error_code ec;
    fs::remove_all(scratch(), ec);
    return writeFileAtomically(toPath(argv[2]), workspace.idfText()) && writeFileAtomically(toPath(argv[3]), messages)
             ? 0
             : 1;
  }
  const int result = bench::runSelectedBenchmarks(argc, argv);
  if (g_wholeRun > 0 && g_engineAlone > 0) {
    std::printf("Large model run, all but the stand-in engine (last iteration): %.0f ms (whole run %.0f ms, engine alone %.0f ms)\n",
                (g_wholeRun - g_engineAlone) * 1000, g_wholeRun * 1000, g_engineAlone * 1000);
  }
  boost::system::error_code ec;
  fs::remove_all(scratch(), ec);
  return result;
}
