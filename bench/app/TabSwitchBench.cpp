// A vertical tab switch on the generated model of 10,000 spaces: from the
// click to the new tab shown and the event loop settled, for each of the 15
// tabs, and the worst of them in one pass. Runs on Qt's offscreen platform
// with settings and folders of its own, and with this build's measure-manager
// server (`vantora measure -s PORT`, beside the program) on a loopback port,
// as the application has one: the Measures tab asks it for its lists. When
// the server does not answer, the Measures tab is left out with an error
// instead of waiting out every request.
//
// With VANTORA_BENCH_PICTURES set to a folder, it measures nothing and
// leaves there a picture of the window at each tab instead, for comparing
// how the window looks before and after a change.

#include <roriruveru/core/LargeHeapPages.hpp>
#include <LargeModel.hpp>

#include "support/MeasureServer.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <utilities/ApplicationPaths.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include "DocumentBenchApp.hpp"
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

using namespace vantora;

namespace {

using BenchApplication = bench::DocumentBenchApplication;

// Whether the measure-manager server answered; without it a switch to the
// Measures tab would wait out the start-up time of each of its requests.
bool measureServerAnswers = false;

// Points the application's measure manager at `server` and waits, within a
// bound, for its answer.
bool useMeasureServer(test::MeasureServer& server) {
  if (!server.started()) {
    const path program = getCLIPath();
    std::cerr << "bench_app: the measure-manager server did not start: "
              << (program.empty() ? std::string("no vantora beside the program") : program.string()) << "\n";
    return false;
  }
  MeasureManager& manager = bench::documentBenchApp()->measureManager();
  manager.setUrl(server.url());
  if (!manager.waitForStarted(20000)) {
    std::cerr << "bench_app: the measure-manager server at " << server.url().toString().toStdString()
              << " does not answer\n";
    return false;
  }
  return true;
}

bool canVisit(int id) {
  return id != MEASURES || measureServerAnswers;
}

void settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VTDocument& largeDocument() {
  auto* app = bench::documentBenchApp();
  if (!app->document) {
    static const QTemporaryDir folder;
    app->document = std::make_shared<VTDocument>(model::Model(), path(), bench::makeLargeModel(),
                                                 folder.path() + "/large.vtm");
    settle();
  }
  return *app->document;
}

// The untimed and the timed switch are functions of their own, so that a
// profile tells them apart.
[[gnu::noinline]] void leaveForAnotherTab(VTDocument& document, int id) {
  int other = (id + 1) % verticalTabCount;
  while (!canVisit(other)) {
    other = (other + 1) % verticalTabCount;
  }
  document.onVerticalTabSelected(other);
  settle();
}

[[gnu::noinline]] void timedSwitch(VTDocument& document, int id) {
  document.onVerticalTabSelected(id);
  settle();
}

// Seconds of one switch to `id`, coming from another tab.
double switchTo(VTDocument& document, int id) {
  leaveForAnotherTab(document, id);
  QElapsedTimer clock;
  clock.start();
  timedSwitch(document, id);
  return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

void BM_TabSwitch(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  if (!canVisit(id)) {
    state.SkipWithError("no measure-manager server answers: the Measures tab is not measured");
    return;
  }
  VTDocument& document = largeDocument();
  for (auto _ : state) {
    state.SetIterationTime(switchTo(document, id));
  }
  state.SetLabel(mainTabRow(id)->label);
  state.counters["spaces"] = static_cast<double>(document.model().numObjectsOfType(IddObjectType::VT_Space));
}
BENCHMARK(BM_TabSwitch)
  ->DenseRange(0, verticalTabCount - 1)
  ->UseManualTime()
  ->Unit(benchmark::kMillisecond)
  ->Iterations(5);

// The headline figure: the slowest of the 15 switches, which must stay under 0.2 s.
void BM_WorstTabSwitch(benchmark::State& state) {
  VTDocument& document = largeDocument();
  double worst = 0.0;
  for (auto _ : state) {
    double slowest = 0.0;
    for (int id = 0; id < verticalTabCount; ++id) {
      if (canVisit(id)) {
        slowest = std::max(slowest, switchTo(document, id));
      }
    }
    state.SetIterationTime(slowest);
    worst = std::max(worst, slowest);
  }
  state.counters["worst_ms"] = worst * 1000.0;
  if (!canVisit(MEASURES)) {
    state.SetLabel("without Measures: no measure-manager server");
  }
}
BENCHMARK(BM_WorstTabSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The window at each tab, in a fixed size, as "<id>.png" in `folder`.
void savePictures(const QString& folder) {
  VTDocument& document = largeDocument();
  QWidget* window = document.mainWindow();
  window->resize(1400, 900);
  window->show();
  QDir().mkpath(folder);
  for (int id = 0; id < verticalTabCount; ++id) {
    if (!canVisit(id)) {
      continue;
    }
    switchTo(document, id);
    settle();
    window->grab().save(QStringLiteral("%1/%2.png").arg(folder).arg(id, 2, 10, QLatin1Char('0')));
  }
}

}  // namespace

// The heap the application and the command-line tool run with.
VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  const QTemporaryDir home;
  bench::prepareDocumentBench(home, QStringLiteral("bench_app"));
  BenchApplication app(argc, argv);
  // Before the document, as in the application, which starts it first thing.
  test::MeasureServer server(toPath(home.path() + "/library"));
  measureServerAnswers = useMeasureServer(server);
  if (const QString folder = qEnvironmentVariable("VANTORA_BENCH_PICTURES"); !folder.isEmpty()) {
    savePictures(folder);
  } else {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  // The document goes while the server still answers whatever it asks on the way out.
  app.document.reset();
  server.kill();
  return 0;
}

