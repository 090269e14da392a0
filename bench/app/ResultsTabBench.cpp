// The Results Summary tab built over the companion folder of a run with 1,000
// hourly report variables and its standard report: the web view made, the
// folders walked, the report titles read and the list filled. The page's
// paint, which the web engine does on its own time, is not counted. Runs on
// Qt's offscreen platform.

#include "BenchmarkMain.hpp"
#include "HourlyOutputSql.hpp"
#include "StandardReport.hpp"

#include <vantora_lib/results/ResultsView.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// The companion folder as a saved model has it after one run.
const fs::path& companionFolder() {
  static const QTemporaryDir scratch;
  static const fs::path folder = [] {
    const fs::path companion = getCompanionFolder(fs::path(scratch.path().toStdString()) / "office.vtm");
    const fs::path run = companion / "run" / "1-EnergyPlus-0";
    const fs::path reports = companion / "reports";
    fs::create_directories(run);
    fs::create_directories(reports);
    bench::writeHourlyOutputSql(run / "eplusout.sql", 1000);
    std::string error;
    if (!cli::writeStandardReport(run / "eplusout.sql", reports / "report.html", cli::ReportSections(), error)) {
      throw std::runtime_error("cannot write the standard report: " + error);
    }
    QFile table(QString::fromStdString((reports / "eplustbl.htm").string()));
    table.open(QIODevice::WriteOnly);
    table.write("<html><body><table><tr><td>Site Energy</td></tr></table></body></html>");
    return companion;
  }();
  return folder;
}

// Seconds to build the tab's view and fill it; the view is left to the caller.
double buildTab(std::unique_ptr<ResultsView>& view) {
  const fs::path& companion = companionFolder();
  QElapsedTimer clock;
  clock.start();
  view = std::make_unique<ResultsView>();
  view->findExistingResults(companion / "run", companion / "reports");
  return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

// After the first build, which also starts the web engine (printed apart).
void BM_ResultsTabBuilt(benchmark::State& state) {
  const fs::path companion = companionFolder();
  for (auto _ : state) {
    std::unique_ptr<ResultsView> view;
    state.SetIterationTime(buildTab(view));
    if (view->reportList()->count() != 2) {
      state.SkipWithError("the two reports were not listed");
      return;
    }
    state.PauseTiming();
    view.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["report_kB"] =
    static_cast<double>(fs::file_size(companion / "reports" / "report.html")) / 1024.0;
}
BENCHMARK(BM_ResultsTabBuilt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  companionFolder();
  std::unique_ptr<ResultsView> first;
  const double firstSeconds = buildTab(first);
  first.reset();
  QCoreApplication::processEvents();
  std::printf("Results Summary tab built first in the process, web engine started with it: %.0f ms\n",
              firstSeconds * 1000);
  return bench::runSelectedBenchmarks(argc, argv);
}
