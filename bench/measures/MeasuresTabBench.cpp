// The Measures tab over a workflow of 50 measure steps, one measure each,
// spread over its three sections, with this build's measure-manager server.
// Target: under 0.2 s from the show until every row is built and every
// warning icon set, with the argument cache filled. Beside it, the same with
// the cache and the server's own memory emptied first: one server request per
// measure. Runs on Qt's offscreen platform.

#include "FakeAppBench.hpp"
#include "support/MeasureServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <shared_gui_components/measures/WorkflowViews.hpp>
#include <vantora_lib/measures/ScriptsTabView.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QSettings>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantora;

namespace {

constexpr int kModelSteps = 20;
constexpr int kEnergyPlusSteps = 15;
constexpr int kReportingSteps = 15;
constexpr int kSteps = kModelSteps + kEnergyPlusSteps + kReportingSteps;

// The model, its workflow of 50 steps and the server, made once.
class Workflow50
{
 public:
  Workflow50() {
    auto& app = *bench::benchApp();
    app.model = model::Model();
    m_tempDir = model::initializeModel(*app.model);
    app.modelTempDir = m_tempDir;

    WorkflowJSON workflow = app.model->workflowJSON();
    const std::pair<MeasureType, int> sections[] = {{MeasureType::ModelMeasure, kModelSteps},
                                                    {MeasureType::EnergyPlusMeasure, kEnergyPlusSteps},
                                                    {MeasureType::ReportingMeasure, kReportingSteps}};
    for (const auto& [type, count] : sections) {
      std::vector<MeasureStep> steps;
      for (int i = 0; i < count; ++i) {
        const std::string name = type.valueName() + " " + std::to_string(i);
        const auto copy = workflow.addMeasure(test::makeMeasure(m_scratch / name, name, type));
        if (!copy) {
          throw std::runtime_error("cannot put measure '" + name + "' into the project");
        }
        MeasureStep step(copy->directory().filename().string());
        step.setName(name);
        steps.push_back(step);
      }
      if (!workflow.setMeasureSteps(type, steps)) {
        throw std::runtime_error("cannot write the steps of " + type.valueName());
      }
    }

    m_server = std::make_unique<test::MeasureServer>(m_scratch / "library");
    if (!m_server->started()) {
      throw std::runtime_error("cannot start the measure-manager server");
    }
    app.measureManager().setUrl(m_server->url());
    if (!app.measureManager().waitForStarted(20000)) {
      throw std::runtime_error("the measure-manager server does not answer");
    }
    app.measureManager().saveTempModel(m_tempDir);
  }
  ~Workflow50() {
    m_server.reset();
    bench::benchApp()->model.reset();
    model::removeModelTempDir(m_tempDir);
  }

 private:
  test::ScratchDir m_scratch;
  path m_tempDir;
  std::unique_ptr<test::MeasureServer> m_server;
};

// The tab's view with its list model, as the tab controller wires it.
struct MeasuresTab
{
  MeasuresTab() {
    view.resize(900, 700);
    view.sectionListView()->setListController(controller);
    view.sectionListView()->setDelegate(delegate);
  }

  // Every row of every section, with its warning icon set.
  int shownSteps() const {
    int steps = 0;
    for (QWidget* widget : view.sectionListView()->rowWidgets()) {
      if (auto* section = qobject_cast<measuretab::WorkflowSectionView*>(widget)) {
        steps += static_cast<int>(section->m_content->m_workflowStepsView->rowWidgets().size());
      }
    }
    return steps;
  }

  QSharedPointer<measuretab::WorkflowController> controller =
    QSharedPointer<measuretab::WorkflowController>::create(bench::benchApp());
  QSharedPointer<measuretab::WorkflowSectionItemDelegate> delegate =
    QSharedPointer<measuretab::WorkflowSectionItemDelegate>::create();
  ScriptsTabView view;
};

void showTab(benchmark::State& state, bool coldCache) {
  MeasureManager& manager = bench::benchApp()->measureManager();
  MeasuresTab tab;
  tab.view.show();  // fills the cache
  bench::settle();
  for (auto _ : state) {
    state.PauseTiming();
    tab.view.hide();
    if (coldCache) {
      manager.postReset();
      manager.saveTempModel(*bench::benchApp()->modelTempDir);
    }
    bench::settle();
    state.ResumeTiming();

    tab.view.show();
    if (tab.shownSteps() != kSteps) {
      state.SkipWithError("not every step was shown");
      break;
    }
  }
  state.counters["steps"] = kSteps;
  state.counters["measures"] = kSteps;
}

void BM_MeasuresTabShow50Steps(benchmark::State& state) {
  showTab(state, false);
}
BENCHMARK(BM_MeasuresTabShow50Steps)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MeasuresTabShow50StepsColdCache(benchmark::State& state) {
  showTab(state, true);
}
BENCHMARK(BM_MeasuresTabShow50StepsColdCache)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<Workflow50>(argc, argv);
}
