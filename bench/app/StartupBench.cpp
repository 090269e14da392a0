// Start-up as `main` does it, offscreen: from the call of runProgram to a
// usable window (shown and enabled, the wait dialog hidden, the start tab
// built, the event queue idle). Once with no model, once with the generated
// model of 10,000 spaces given on the command line. Targets: 1.5 s and 3 s.
// Settings, home and library cache are folders of the benchmark's own.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <vantora_app/ProgramEntry.hpp>
#include <vantora_app/VantoraApp.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

const QTemporaryDir& benchFolder() {
  static const QTemporaryDir folder;
  return folder;
}

QString saveModel(const model::Model& model, const QString& name) {
  const QString file = benchFolder().path() + "/" + name;
  const path tempDir = model::initializeModel(model);
  model::saveModel(model, toPath(file), tempDir);
  model::removeModelTempDir(tempDir);
  return file;
}

const QString& largeModelFile() {
  static const QString file = saveModel(bench::makeLargeModel(), "large.vtm");
  return file;
}

bool isUsable(VantoraApp& app) {
  const auto document = app.currentDocument();
  return document != nullptr && document->mainWindow()->isVisible() && document->mainWindow()->isEnabled()
         && !app.waitDialog()->isVisible() && document->mainTabController() != nullptr
         && document->mainWindow()->currentTabView() != nullptr;
}

struct Startup
{
  double seconds = 0.0;
  // Spaces of the model the window shows.
  std::size_t spaces = 0;
};

// From the start of runProgram to a usable window and a settled queue.
Startup timeToUsableWindow(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string program = "VantoraApp";
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (auto& argument : copies) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  QElapsedTimer clock;
  Startup startup;
  ProgramOptions options;
  options.relaunchMode = RelaunchMode::SameProcess;
  options.onApplicationBuilt = [&](VantoraApp& app) {
    auto* poll = new QTimer(&app);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, &clock, &startup] {
      if (!isUsable(app)) {
        return;
      }
      poll->stop();
      // Idle: a round of the event loop that finds nothing to do.
      for (int round = 0; round < 1000; ++round) {
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
          break;
        }
      }
      startup.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
      startup.spaces = app.currentDocument()->model().numObjectsOfType(IddObjectType::VT_Space);
      QCoreApplication::exit(0);
    });
    poll->start();
  };
  clock.start();
  runProgram(static_cast<int>(argv.size()) - 1, argv.data(), options);
  return startup;
}

void BM_StartupNewModel(benchmark::State& state) {
  for (auto _ : state) {
    state.SetIterationTime(timeToUsableWindow({}).seconds);
  }
}
BENCHMARK(BM_StartupNewModel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupLargeModel(benchmark::State& state) {
  const QString file = largeModelFile();
  std::size_t spaces = 0;
  for (auto _ : state) {
    const Startup startup = timeToUsableWindow({file.toStdString()});
    state.SetIterationTime(startup.seconds);
    spaces = startup.spaces;
  }
  state.counters["spaces"] = static_cast<double>(spaces);
}
BENCHMARK(BM_StartupLargeModel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  bench::useApplicationEnvironment();
  const QString folder = benchFolder().path();
  qputenv("HOME", folder.toUtf8());
  qputenv("VANTORA_LOCAL_LIBRARY", (folder + "/library").toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + "/settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/settings");

  // A small library of the benchmark's own: the default files are not shipped.
  model::Model library;
  model::Space space(library);
  QSettings settings(QString::fromLatin1(VantoraApp::kOrganizationName), QString::fromLatin1(VantoraApp::kApplicationName));
  settings.setValue("analyticsId", "DISABLED");
  settings.beginWriteArray("library");
  settings.setArrayIndex(0);
  settings.setValue("path", saveModel(library, "library.vtm"));
  settings.endArray();
  settings.sync();

  return bench::runSelectedBenchmarks(argc, argv);
}
