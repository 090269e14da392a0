/*
 * Shows a list of measures as pages of cards and passes the ticked ones to the measure manager.
 * m_measures holds the full list, while cards exist only for the page shown and are rebuilt at
 * each page change. A card does not lead back to its measure here: Update works out the index from
 * the card's position and m_pageIdx, so cards must stay in the order of m_measures. A checked card
 * and a ticked check box are separate states, and only the tick decides what is updated.
 */
#include "SyncMeasuresDialogCentralWidget.hpp"

#include "CollapsibleComponent.hpp"
#include "CollapsibleComponentHeader.hpp"
#include "CollapsibleComponentList.hpp"
#include "Component.hpp"
#include "ComponentList.hpp"

#include "shared_gui_components/measures/MeasureManager.hpp"
#include "shared_gui_components/widgets/ProgressBarWithError.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora.SyncMeasuresDialog";
  // The page count, the slice of a page and the index in lowerPushButtonClicked() all rest on this
  // one value.
  constexpr int kPageSize = 10;

}  // namespace

SyncMeasuresDialogCentralWidget::SyncMeasuresDialogCentralWidget(const WorkflowJSON& workflow,
                                                                 MeasureManager* measureManager, QWidget* parent)
  : QWidget(parent), m_workflow(workflow), m_measureManager(measureManager) {
  createLayout();
}

void SyncMeasuresDialogCentralWidget::createLayout() {
  auto* upperPushButton = new QPushButton(tr("Check All"), this);
  connect(upperPushButton, &QPushButton::clicked, this, &SyncMeasuresDialogCentralWidget::upperPushButtonClicked);
  auto* upperLayout = new QHBoxLayout();
  upperLayout->addStretch();
  upperLayout->addWidget(upperPushButton);

  m_collapsibleComponentList = new CollapsibleComponentList(this);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::componentClicked, this,
          &SyncMeasuresDialogCentralWidget::componentClicked);
  // A page request is both passed on and handled here. Qt calls connections in the order they were
  // made, so outside listeners hear of it before the cards change.
  connect(m_collapsibleComponentList, &CollapsibleComponentList::getComponentsByPage, this,
          &SyncMeasuresDialogCentralWidget::getComponentsByPage);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::getComponentsByPage, this,
          &SyncMeasuresDialogCentralWidget::on_getComponentsByPage);

  m_componentList = new ComponentList();
  auto* header = new CollapsibleComponentHeader("Updates", 100, 5);
  m_collapsibleComponentList->addCollapsibleComponent(new CollapsibleComponent(header, m_componentList));

  m_progressBar = new ProgressBarWithError(this);
  m_progressBar->setOrientation(Qt::Horizontal);
  // Stays hidden until the dialog's search shows it.
  m_progressBar->setVisible(false);
  m_progressBar->setTextVisible(false);

  m_lowerPushButton = new QPushButton(tr("Update"), this);
  connect(m_lowerPushButton, &QPushButton::clicked, this, &SyncMeasuresDialogCentralWidget::lowerPushButtonClicked);
  auto* lowerLayout = new QHBoxLayout();
  lowerLayout->addWidget(m_progressBar);
  lowerLayout->addStretch();
  lowerLayout->addWidget(m_lowerPushButton);

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->addLayout(upperLayout);
  mainLayout->addWidget(m_collapsibleComponentList, 0, Qt::AlignTop);
  mainLayout->addLayout(lowerLayout);
}

void SyncMeasuresDialogCentralWidget::setMeasures(const std::vector<QMXMeasure>& measures) {
  // Stored before the list is touched, since a page request raised by the calls below would read
  // it.
  m_measures = measures;
  const int count = static_cast<int>(m_measures.size());
  m_collapsibleComponentList->setNumResults(count);
  // Rounds up: 23 measures give 32 / 10 = 3 pages, 20 give 2, and none gives 0.
  m_collapsibleComponentList->setNumPages((count + kPageSize - 1) / kPageSize);
  m_collapsibleComponentList->firstPage();
  m_pageIdx = 0;
  // Called directly, so the cards are rebuilt even if the list reports no page change.
  showPage(0);
}

Component* SyncMeasuresDialogCentralWidget::checkedComponent() const {
  return m_collapsibleComponentList->checkedComponent();
}

void SyncMeasuresDialogCentralWidget::on_getComponentsByPage(int pageIdx) {
  m_pageIdx = pageIdx;
  showPage(pageIdx);
}

void SyncMeasuresDialogCentralWidget::showPage(int pageIdx) {
  // The old page goes first, so that the position of a card counts from the start of the new page.
  for (Component* card : m_componentList->components()) {
    delete card;
  }
  const int count = static_cast<int>(m_measures.size());
  const int first = std::max(pageIdx, 0) * kPageSize;
  // Both ends are inclusive. With 23 measures, page 2 runs from 20 to min(29, 22) = 22; with none,
  // last is -1 and the loop does not run.
  const int last = std::min(first + kPageSize - 1, count - 1);
  for (int i = first; i <= last; ++i) {
    m_componentList->addComponent(new Component(m_measures[static_cast<std::size_t>(i)], true, true, nullptr));
  }
  if (CollapsibleComponent* group = m_collapsibleComponentList->firstCollapsibleComponent()) {
    group->on_headerClicked(true);
  }
  if (Component* firstCard = m_componentList->firstComponent()) {
    firstCard->setChecked(true);
  } else {
    emit noComponents();
  }
  // Each page starts with its enabled boxes ticked. Ticks live only on the cards, so a box cleared
  // by the user is ticked again after leaving the page and coming back.
  upperPushButtonClicked();
}

void SyncMeasuresDialogCentralWidget::upperPushButtonClicked() {
  for (Component* card : m_collapsibleComponentList->components()) {
    if (card->isCheckBoxEnabled()) {
      card->setCheckBoxChecked(true);
    }
  }
}

void SyncMeasuresDialogCentralWidget::lowerPushButtonClicked() {
  std::vector<QMXMeasure> taken;
  std::size_t position = 0;
  for (Component* card : m_collapsibleComponentList->components()) {
    // The position advances for unticked cards too, which keeps it in step with m_measures: the
    // second card of page 2 is 1 + 10 * 2 = 21.
    const std::size_t index = position++ + static_cast<std::size_t>(kPageSize) * static_cast<std::size_t>(m_pageIdx);
    if (card->isCheckBoxChecked() && card->isCheckBoxEnabled() && index < m_measures.size()) {
      taken.push_back(m_measures[index]);
    }
  }
  // With nothing ticked, or without a manager, the button only closes the dialog.
  if (!taken.empty() && m_measureManager != nullptr) {
    // The manager reports each measure's outcome; whatever else goes wrong
    // must not keep the dialog open.
    try {
      m_measureManager->updateMeasures(taken, true);
      // Runs only if the update did not throw.
      m_measureManager->postReset();
    } catch (const std::exception& e) {
      logFree(Error, kChannel, std::string("Updating the project's measures failed: ") + e.what());
    } catch (...) {
      logFree(Error, kChannel, "Updating the project's measures failed");
    }
  }
  // Reached after a failure as well, since both handlers end the exception.
  emit closeDlg();
}

}  // namespace vantora
