/*
 * Compares the measures known to the manager with those in the project and offers the ones that
 * differ. The constructor does the whole search before it returns: it builds both panes, then
 * hands the result to the central widget, which shows it page by page. Signals from that widget
 * come back to fill the right pane with a details card or to close the dialog.
 */
#include "SyncMeasuresDialog.hpp"

#include "Component.hpp"
#include "SyncMeasuresDialogCentralWidget.hpp"

#include "shared_gui_components/measures/MeasureManager.hpp"
#include "shared_gui_components/widgets/ProgressBarWithError.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>

namespace vantora {

namespace {

  QScrollArea* grayScrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameStyle(QFrame::NoFrame);
    area->setObjectName(QStringLiteral("GrayWidget"));
    area->setWidgetResizable(true);
    return area;
  }

}  // namespace

SyncMeasuresDialog::SyncMeasuresDialog(const WorkflowJSON& workflow, MeasureManager* measureManager, QWidget* parent)
  : QDialog(parent), m_workflow(workflow), m_measureManager(measureManager) {
  // The panes and connections must exist first: the search drives the central widget's progress
  // bar, and an empty result emits noComponents at once, which fills the right pane.
  createLayout();
  findUpdates();
}

void SyncMeasuresDialog::createLayout() {
  setWindowTitle(tr("Updates Available in Library"));
  // Adds to the flags the dialog already has instead of replacing them.
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                 | Qt::WindowCloseButtonHint);
  setModal(true);
  setSizeGripEnabled(true);
  setObjectName(QStringLiteral("BlueGradientWidget"));

  m_centralWidget = new SyncMeasuresDialogCentralWidget(m_workflow, m_measureManager);
  connect(m_centralWidget, &SyncMeasuresDialogCentralWidget::componentClicked, this,
          &SyncMeasuresDialog::on_componentClicked);
  connect(m_centralWidget, &SyncMeasuresDialogCentralWidget::noComponents, this, &SyncMeasuresDialog::on_noComponents);
  connect(m_centralWidget, &SyncMeasuresDialogCentralWidget::closeDlg, this, &SyncMeasuresDialog::closeDlg);

  QScrollArea* leftScrollArea = grayScrollArea(this);
  leftScrollArea->setWidget(m_centralWidget);
  m_rightScrollArea = grayScrollArea(this);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(leftScrollArea);
  splitter->addWidget(m_rightScrollArea);
  auto* mainLayout = new QHBoxLayout(this);
  mainLayout->addWidget(splitter);

  m_centralWidget->lowerPushButton()->setFocus();
}

void SyncMeasuresDialog::findUpdates() {
  // Stays empty without a manager, so the dialog then offers nothing.
  std::vector<QMXMeasure> measures;
  if (m_measureManager != nullptr) {
    m_measureManager->updateMeasuresLists();
    measures = m_measureManager->combinedMeasures();
  }
  m_measuresNeedingUpdates.clear();

  ProgressBarWithError* progressBar = m_centralWidget->progressBar();
  progressBar->setVisible(true);
  progressBar->setStatusTip(tr("Checking for updates"));
  progressBar->setMinimum(0);
  progressBar->setMaximum(static_cast<int>(measures.size()));
  for (std::size_t i = 0; i < measures.size(); ++i) {
    progressBar->setValue(static_cast<int>(i));
    const auto projectCopy = m_workflow.getQMXMeasureByUUID(measures[i].uuid());
    // A measure the project does not hold is skipped. The test is for a different version id, so
    // it does not tell which copy is newer.
    if (projectCopy && projectCopy->versionUUID() != measures[i].versionUUID()) {
      m_measuresNeedingUpdates.push_back(measures[i]);
    }
  }
  progressBar->setVisible(false);
  progressBar->reset();
  progressBar->setStatusTip(QString());

  m_centralWidget->setMeasures(m_measuresNeedingUpdates);
}

// The scroll area takes ownership of the card; m_expandedComponent only points at it and is
// replaced together with it.
void SyncMeasuresDialog::showDetails(Component* card) {
  card->setCheckable(false);
  // The pane deletes the card it held.
  m_rightScrollArea->setWidget(card);
  m_expandedComponent = card;
}

void SyncMeasuresDialog::on_componentClicked(bool /*checked*/) {
  if (Component* checked = m_centralWidget->checkedComponent()) {
    // The pane gets a copy, because it deletes what it holds and the original must stay in the
    // list on the left.
    showDetails(new Component(*checked));
  }
}

// Replaces the details card, so none from an earlier measure stays beside an empty list.
void SyncMeasuresDialog::on_noComponents() {
  showDetails(new Component(false, false, nullptr));
}

void SyncMeasuresDialog::closeDlg() {
  close();
}

}  // namespace vantora
