/*
 * Shows the results of the saved model in a main tab. On construction the view derives the model's
 * companion folder and hands its run and reports folders to the results view; later, a change of
 * units travels from the controller through the tab to that same view.
 */
#include "ResultsTabView.hpp"

#include "ResultsView.hpp"

#include <model_editor/Conversions.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Logger.hpp>

namespace vantora {

namespace {

  std::string unitLogLine(bool isIP) {
    return std::string("onUnitSystemChange ") + (isIP ? "1" : "0") + " reloading results";
  }

  // The saved model's file; empty without a document or for a model never saved.
  QString currentSavePath() {
    VTAppBase* app = VTAppBase::instance();
    if (app == nullptr) {
      return {};
    }
    const std::shared_ptr<VTDocument> document = app->currentDocument();
    return document ? document->savePath() : QString();
  }

}  // namespace

ResultsTabView::ResultsTabView(const QString& label, MainTabView::TabType type, QWidget* parent)
  : MainTabView(label, type, parent), m_resultsView(new ResultsView(contentParent())) {
  m_resultsView->setAutoFillBackground(false);
  addTabWidget(m_resultsView);

  const QString savePath = currentSavePath();
  // Without a saved file there is no companion folder to derive, so neither the search nor the
  // check for a failed run takes place.
  if (savePath.isEmpty()) {
    return;
  }
  // Both the result search and the failed-run state are taken from this one folder.
  const path companion = getCompanionFolder(toPath(savePath));
  m_resultsView->findExistingResults(companion / "run", companion / "reports");
  m_resultsView->setFailedRun(ResultsView::failedRun(companion));
}

void ResultsTabView::onUnitSystemChange(bool t_isIP) {
  logFree(Debug, "vantora::ResultsTabView", unitLogLine(t_isIP));
  m_resultsView->onUnitSystemChange(t_isIP);
}

ResultsTabController::ResultsTabController(QWidget* viewParent)
  : MainTabController(new ResultsTabView(tr("Results Summary"), MainTabView::MAIN_TAB, viewParent)) {}

ResultsTabView* ResultsTabController::resultsTabView() const {
  // Gives null when the main view is missing or of another class, so callers have to check the
  // result.
  return qobject_cast<ResultsTabView*>(mainTabView());
}

void ResultsTabController::onUnitSystemChange(bool isIP) {
  logFree(Debug, "vantora::ResultsTabController", std::string("onUnitSystemChange isIP ") + (isIP ? "1" : "0"));
  // Without a view the change is logged but goes no further.
  if (ResultsTabView* view = resultsTabView()) {
    view->onUnitSystemChange(isIP);
  }
}

}  // namespace vantora
