/*
 * Builds the Measures tab page and wires it to the application. The controller creates the view,
 * saves the temporary model, refreshes the measure lists while the document is disabled, and only
 * then gives the section list its controller and delegate. From there on the view rebuilds the
 * list on each show and after each run of the sync dialog. Both classes reach the application
 * through BaseApp::instance(); when that is null the button does nothing and the list gets neither
 * controller nor delegate.
 */
#include "ScriptsTabView.hpp"

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/DisabledDocument.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/library/SyncMeasuresDialog.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <shared_gui_components/measures/WorkflowViews.hpp>

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

namespace vantora {

// The base class is built before the members, so contentParent() can already be called here. The
// list and the button start without a parent and get one when they are added to a layout.
ScriptsTabView::ScriptsTabView(QWidget* parent)
  : MainTabView(tr("Measures"), MAIN_TAB, parent),
    m_mainContent(new QWidget(contentParent())),
    m_workflowView(new VTListView(true)),
    m_updateMeasuresButton(new GrayButton()) {
  auto* mainLayout = new QVBoxLayout(m_mainContent);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);
  mainLayout->setAlignment(Qt::AlignTop);

  m_workflowView->setContentsMargins(0, 0, 0, 0);
  m_workflowView->setSpacing(0);
  mainLayout->addWidget(m_workflowView);

  auto* footer = new QWidget();
  footer->setObjectName("Footer");
  // The selector matches the object name set above, which keeps the border and gradient off the
  // button inside the footer.
  footer->setStyleSheet(QStringLiteral("QWidget#Footer {"
                                       "border-top: 1px solid black; "
                                       "background-color: qlineargradient(x1:0,y1:0,x2:0,y2:1,stop: 0 #B6B5B6, "
                                       "stop: 1 #737172); "
                                       "}"));
  auto* footerLayout = new QHBoxLayout(footer);
  footerLayout->setSpacing(0);
  // The stretch takes the spare width, which pushes the button to the footer's far end.
  footerLayout->addStretch();
  footerLayout->addWidget(m_updateMeasuresButton);
  mainLayout->addWidget(footer);

  m_updateMeasuresButton->setText(tr("Sync Project Measures with Library"));
  m_updateMeasuresButton->setToolTip(
    tr("Check the Library for Newer Versions of the Measures in Your Project and Provides Sync Option"));
  connect(m_updateMeasuresButton, &QPushButton::clicked, this, &ScriptsTabView::openUpdateMeasuresDlg);

  addTabWidget(m_mainContent);
}

ScriptsTabView::~ScriptsTabView() = default;

void ScriptsTabView::showEvent(QShowEvent* event) {
  MainTabView::showEvent(event);
  m_workflowView->refreshAllViews();
}

void ScriptsTabView::openUpdateMeasuresDlg() {
  BaseApp* app = BaseApp::instance();
  if (app == nullptr) {
    return;
  }
  // Off while the dialog runs, so that a second click cannot start another sync. The guard below
  // turns it on again at every later return, including the one taken when there is no model.
  m_updateMeasuresButton->setEnabled(false);
  const DisabledDocument disabled(app->currentItemResolver());
  // Declared after the document's guard, so the button comes back before the document does.
  const auto enableButton = qScopeGuard([this] { m_updateMeasuresButton->setEnabled(true); });

  const auto model = app->currentModel();
  if (!model) {
    return;
  }
  m_syncMeasuresDialog = std::make_shared<SyncMeasuresDialog>(model->workflowJSON(), &app->measureManager());
  if (QWidget* window = app->mainWidget()) {
    m_syncMeasuresDialog->setGeometry(window->geometry());
  }
  // The result is ignored, so the editor reset and the rebuild below run however the dialog was
  // closed.
  DialogService::instance().exec(*m_syncMeasuresDialog);

  if (auto editor = app->measuresEditController()) {
    editor->reset();
  }
  m_workflowView->refreshAllViews();
}

// The base takes the new view first; the member is then read back from it. As a QPointer it turns
// null if the view is destroyed before the controller.
ScriptsTabController::ScriptsTabController(QWidget* viewParent)
  : MainTabController(new ScriptsTabView(viewParent)), m_scriptsTabView(qobject_cast<ScriptsTabView*>(mainTabView())) {
  BaseApp* app = BaseApp::instance();
  if (app == nullptr) {
    return;
  }

  const auto tempDir = app->tempDir();
  // Where asserts are compiled out, a missing directory only skips the save and the setup goes on.
  BOOST_ASSERT(tempDir);
  if (tempDir) {
    app->measureManager().saveTempModel(*tempDir);
  }

  {
    // The block ends the guard's life here, so the document is released before the list gets its
    // controller.
    const DisabledDocument disabled(app->currentItemResolver());
    app->measureManager().updateMeasuresLists();
  }

  // The members hold a share of both objects, keeping them alive at least as long as this
  // controller.
  m_workflowController = QSharedPointer<measuretab::WorkflowController>::create(app);
  m_workflowSectionItemDelegate = QSharedPointer<measuretab::WorkflowSectionItemDelegate>::create();
  m_scriptsTabView->sectionListView()->setListController(m_workflowController);
  m_scriptsTabView->sectionListView()->setDelegate(m_workflowSectionItemDelegate);
}

ScriptsTabController::~ScriptsTabController() = default;

}  // namespace vantora
