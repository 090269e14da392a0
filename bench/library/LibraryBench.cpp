// The local measure library over 1,000 library measures spread over every
// sub-group and the four measure types, plus 100 user measures: the time of
// LocalLibraryController::reset (every leaf list filled, filtered and
// sorted, its rows built, every count emitted, the old rows gone), for the
// right column's tree and for the model-measures-only tree of Apply Measure
// Now. The measure lists are read once, before the timing, from folders
// written with the SDK. Runs on Qt's offscreen platform.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/SharedGuiComponentsResources.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCoreApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

using bench::benchApp;
using bench::settle;

// Every first- and second-level pair of the measure taxonomy.
const std::vector<std::string>& tags() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> result;
    for (const std::string& group : QMXMeasure::suggestedFirstLevelTaxonomyTerms()) {
      for (const std::string& subGroup : QMXMeasure::suggestedSecondLevelTaxonomyTerms(group)) {
        result.push_back(group + "." + subGroup);
      }
    }
    return result;
  }();
  return all;
}

QMXMeasure writeMeasure(const path& folder, int i) {
  const MeasureType types[] = {MeasureType::ModelMeasure, MeasureType::EnergyPlusMeasure,
                               MeasureType::UtilityMeasure, MeasureType::ReportingMeasure};
  QMXMeasure measure = test::makeMeasure(folder, "Measure " + std::to_string(i), types[i % 4]);
  measure.setTaxonomyTag(tags()[static_cast<std::size_t>(i) % tags().size()]);
  measure.save();
  return measure;
}

// The measure folders and the manager's lists, made once for every benchmark.
struct Measures
{
  test::ScratchDir dir;
  LoopbackHttpServer server{LoopbackHttpServer::Reply{200, "application/json", "{}", false}};

  Measures() {
    registerSharedGuiComponentsResources();
    setUserMeasuresDir(dir / "My Measures");
    for (int i = 0; i < 1000; ++i) {
      const QMXMeasure written = writeMeasure(dir / "download" / std::to_string(i), i);
      LocalQMX::instance().installMeasure(written.directory());
    }
    for (int i = 1000; i < 1100; ++i) {
      writeMeasure(dir / "My Measures" / std::to_string(i), i);
    }
    benchApp()->measureManager().setUrl(QUrl(server.baseUrl()));
    benchApp()->measureManager().updateMeasuresLists(true);
  }

  ~Measures() { QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir"); }
};

// The measures listed in the whole tree.
int listedMeasures(const LocalLibraryController& controller) {
  const auto tree = qSharedPointerObjectCast<LibraryTypeListController>(controller.libraryListView()->listController());
  int count = 0;
  for (const auto& type : tree->items()) {
    for (const auto& group : type->libraryGroupListController()->items()) {
      for (const auto& subGroup : group->librarySubGroupListController()->items()) {
        count += subGroup->libraryListController()->count();
      }
    }
  }
  return count;
}

void resetLibrary(benchmark::State& state, bool onlyShowModelMeasures) {
  LocalLibraryController controller(benchApp(), onlyShowModelMeasures);
  settle();
  for (auto _ : state) {
    controller.reset();
    settle();
  }
  state.counters["measures"] = listedMeasures(controller);
}

void BM_ResetRightColumnLibrary(benchmark::State& state) {
  resetLibrary(state, false);
}

void BM_ResetModelMeasuresLibrary(benchmark::State& state) {
  resetLibrary(state, true);
}

// Building the whole panel, as a host does once.
void BM_BuildLibrary(benchmark::State& state) {
  for (auto _ : state) {
    LocalLibraryController controller(benchApp(), false);
    settle();
  }
}

}  // namespace

BENCHMARK(BM_ResetRightColumnLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResetModelMeasuresLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<Measures>(argc, argv);
}
