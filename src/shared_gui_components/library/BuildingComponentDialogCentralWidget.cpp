/*
 * Searches the online library and works through a queue of downloads. setTid replaces the cards
 * with one page of results and ends with componentsReady. The Download button puts checked cards
 * into m_pendingDownloads, and a timer tick then takes one step: it hands over the notice of an
 * ended download, starts the next entry, or gives up on one that has run too long.
 * m_currentDownload names the entry whose notice is still awaited, so a late notice can be told
 * apart and dropped.
 */
#include "BuildingComponentDialogCentralWidget.hpp"

#include "CollapsibleComponent.hpp"
#include "CollapsibleComponentHeader.hpp"
#include "CollapsibleComponentList.hpp"
#include "Component.hpp"
#include "ComponentList.hpp"

#include "../BaseApp.hpp"
#include "shared_gui_components/measures/MeasureManager.hpp"
#include "shared_gui_components/widgets/ProgressBarWithError.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora.BuildingComponentDialog";
  constexpr int kPumpMilliseconds = 500;

}  // namespace

BuildingComponentDialogCentralWidget::BuildingComponentDialogCentralWidget(QWidget* parent)
  : QWidget(parent), m_timer(new QTimer(this)) {
  createLayout();
  connect(m_timer, &QTimer::timeout, this, &BuildingComponentDialogCentralWidget::downloadNextComponent);
  m_timer->start(kPumpMilliseconds);
}

// Stops the timer and empties the queue first, so that nothing new starts while the running
// download is waited for; only then is its client released.
BuildingComponentDialogCentralWidget::~BuildingComponentDialogCentralWidget() {
  m_timer->stop();
  m_pendingDownloads.clear();
  // The notice of the download still under way must not reach a widget
  // being taken apart.
  disconnectAllSignals();
  if (m_remoteQMX) {
    m_remoteQMX->waitForComponentDownload();
  }
  m_remoteQMX.reset();
  m_currentDownload.reset();
}

void BuildingComponentDialogCentralWidget::createLayout() {
  auto* upperPushButton = new QPushButton(tr("Check All"), this);
  connect(upperPushButton, &QPushButton::clicked, this, &BuildingComponentDialogCentralWidget::upperPushButtonClicked);
  auto* upperLayout = new QHBoxLayout();
  upperLayout->addStretch();
  upperLayout->addWidget(upperPushButton);

  m_collapsibleComponentList = new CollapsibleComponentList(this);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::headerClicked, this,
          &BuildingComponentDialogCentralWidget::headerClicked);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::componentClicked, this,
          &BuildingComponentDialogCentralWidget::componentClicked);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::collapsibleComponentClicked, this,
          &BuildingComponentDialogCentralWidget::collapsibleComponentClicked);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::getComponentsByPage, this,
          &BuildingComponentDialogCentralWidget::getComponentsByPage);
  connect(m_collapsibleComponentList, &CollapsibleComponentList::getComponentsByPage, this,
          &BuildingComponentDialogCentralWidget::on_getComponentsByPage);

  m_componentList = new ComponentList();
  auto* header = new CollapsibleComponentHeader("Constructions", 100, 5);
  m_collapsibleComponentList->addCollapsibleComponent(new CollapsibleComponent(header, m_componentList));

  m_progressBar = new ProgressBarWithError(this);
  m_progressBar->setVisible(false);
  auto* lowerPushButton = new QPushButton(tr("Download"), this);
  connect(lowerPushButton, &QPushButton::clicked, this, &BuildingComponentDialogCentralWidget::lowerPushButtonClicked);
  auto* lowerLayout = new QHBoxLayout();
  lowerLayout->addStretch();
  lowerLayout->addWidget(m_progressBar);
  lowerLayout->addWidget(lowerPushButton);

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->addLayout(upperLayout);
  mainLayout->addWidget(m_collapsibleComponentList, 0, Qt::AlignTop);
  mainLayout->addLayout(lowerLayout);
}

// Loads one page into the list. A new category or search text starts at page 0, while an unchanged
// one loads the page asked for: with category 7 shown, a call for category 9 and page 3 loads page
// 0, but the same call made again loads page 3.
void BuildingComponentDialogCentralWidget::setTid(const std::string& filterType, int tids, int pageIdx,
                                                  const QString& title, const QString& searchString) {
  int page = pageIdx;
  if (tids != m_tid || searchString != m_searchString) {
    // Stored before firstPage is called, because the nested request it may raise is built from
    // these members; with the old values it would load the category just left.
    m_filterType = filterType;
    m_tid = tids;
    m_searchString = searchString;
    m_pageIdx = 0;
    page = 0;
    // On a later page this asks for page 0, which comes back here first.
    m_collapsibleComponentList->firstPage();
  } else {
    m_filterType = filterType;
  }

  // Pointers from checkedComponent end here: the cards of the previous page are deleted before the
  // new ones are added.
  for (Component* card : m_componentList->components()) {
    delete card;
  }

  // A client of its own, so a search does not replace the download client held in m_remoteQMX.
  RemoteQMX remote;
  // The lower bound of 1 is applied before the cast, since a negative value such as -1 would turn
  // into a huge unsigned number.
  remote.setTimeOutSeconds(static_cast<unsigned>(std::max(m_timeoutSeconds, 1)));
  std::vector<QMXSearchResult> results;
  const unsigned tid = static_cast<unsigned>(std::max(tids, 0));
  const unsigned pageNumber = static_cast<unsigned>(std::max(page, 0));
  bool searched = true;
  if (filterType == "components") {
    results = remote.searchComponentLibrary(toString(searchString), tid, pageNumber);
  } else if (filterType == "measures") {
    results = remote.searchMeasureLibrary(toString(searchString), tid, pageNumber);
  } else {
    searched = false;
  }
  for (const QMXSearchResult& result : results) {
    m_componentList->addComponent(new Component(result, true, true, nullptr));
  }

  // An unanswered search must not pass for an empty category.
  if (searched && remote.lastSearchFailed()) {
    m_collapsibleComponentList->setText(title.isEmpty()
                                          ? tr("The online library could not be reached")
                                          : tr("%1: the online library could not be reached").arg(title));
    logFree(Warn, kChannel, "The online library could not be searched");
  } else {
    m_collapsibleComponentList->setText(title);
  }
  m_collapsibleComponentList->setNumResults(searched ? remote.lastTotalResults() : 0);
  m_collapsibleComponentList->setNumPages(searched ? remote.numResultPages() : 0);

  if (CollapsibleComponent* group = m_collapsibleComponentList->firstCollapsibleComponent()) {
    group->on_headerClicked(true);
  }
  if (Component* first = m_componentList->firstComponent()) {
    first->setChecked(true);
  } else {
    emit noComponents();
  }
  // Emitted after failed and empty searches too, since the dialog shows its busy page until this
  // arrives.
  emit componentsReady();
}

Component* BuildingComponentDialogCentralWidget::checkedComponent() const {
  return m_collapsibleComponentList->checkedComponent();
}

void BuildingComponentDialogCentralWidget::setHasNewComponents(bool hasNewComponents) {
  m_hasNewComponents = hasNewComponents;
}

// Asks the owner for the page instead of searching here; the dialog then shows its busy page and
// calls setTid with the title.
void BuildingComponentDialogCentralWidget::on_getComponentsByPage(int pageIdx) {
  m_pageIdx = pageIdx;
  emit requestComponents(m_filterType, m_tid, pageIdx, m_searchString);
}

void BuildingComponentDialogCentralWidget::upperPushButtonClicked() {
  for (Component* card : m_collapsibleComponentList->components()) {
    if (card->isCheckBoxEnabled()) {
      card->setCheckBoxChecked(true);
    }
  }
}

void BuildingComponentDialogCentralWidget::lowerPushButtonClicked() {
  for (Component* card : m_collapsibleComponentList->components()) {
    if (card->isCheckBoxChecked() && card->isCheckBoxEnabled()) {
      // The disabled box marks the card as queued, so a second click on Download does not queue it
      // again.
      card->setCheckBoxEnabled(false);
      card->msg()->setVisible(false);
      // The filter type is kept with the uid, because m_filterType may have changed by the time
      // the entry is started.
      m_pendingDownloads.emplace_back(card->uid(), m_filterType);
    }
  }
  // Counts what waits now, not the entry under way: with 2 left over from an earlier click and 3
  // new ones the total is 5.
  m_totalPendingDownloads = static_cast<int>(m_pendingDownloads.size());
}

void BuildingComponentDialogCentralWidget::downloadNextComponent() {
  if (m_remoteQMX) {
    // The SDK hands over the notice of an ended download on the owner's
    // thread; the next tick then starts the next entry.
    if (m_remoteQMX->deliverDownloads()) {
      return;
    }
  }
  if (!m_remoteQMX) {
    if (m_pendingDownloads.empty()) {
      m_progressBar->setValue(0);
      m_progressBar->setMinimum(0);
      m_progressBar->setMaximum(0);
      m_progressBar->setVisible(false);
    } else {
      startDownload();
    }
    return;
  }
  if (m_downloadTimer.isValid() && m_downloadTimer.elapsed() > static_cast<qint64>(m_timeoutSeconds) * 1000) {
    // No tick may come in while the old client is waited for and the failures are reported.
    m_timer->stop();
    const std::string uid = m_currentDownload ? m_currentDownload->first : std::string();
    // Its notice, if it comes now, is the failure reported below.
    const std::shared_ptr<RemoteQMX> client = m_remoteQMX;
    // Clears m_currentDownload before the wait, so a notice that arrives during it no longer
    // matches; the local pointer keeps the client alive meanwhile.
    endDownload();
    client->waitForComponentDownload();
    logFree(Warn, kChannel, "The download of " + uid + " timed out");
    downloadFailed(uid);
    // Without a connection each queued entry could use up its own time limit before failing, so
    // the whole queue is failed at once.
    if (!RemoteQMX::isOnline()) {
      while (!m_pendingDownloads.empty()) {
        const std::string queued = m_pendingDownloads.front().first;
        m_pendingDownloads.pop_front();
        downloadFailed(queued);
      }
    }
    m_timer->start(kPumpMilliseconds);
  }
}

// Needs a non-empty queue. With a total of 3 the bar is given the values 1, 2 and 3 against a
// maximum of 4, so it is not full while the last download still runs.
void BuildingComponentDialogCentralWidget::startDownload() {
  m_currentDownload = m_pendingDownloads.front();
  m_pendingDownloads.pop_front();
  m_progressBar->setValue(m_totalPendingDownloads - static_cast<int>(m_pendingDownloads.size()));
  m_progressBar->setMinimum(0);
  m_progressBar->setMaximum(m_totalPendingDownloads + 1);
  m_progressBar->setVisible(true);

  // Copies, because endDownload clears m_currentDownload while the uid is still needed for the
  // report.
  const auto [uid, filterType] = *m_currentDownload;
  bool started = false;
  if (filterType == "components") {
    m_remoteQMX = std::make_shared<RemoteQMX>();
    m_remoteQMX->setTimeOutSeconds(static_cast<unsigned>(std::max(m_timeoutSeconds, 1)));
    // Connected before the download starts, so that its notice cannot be missed.
    m_remoteQMX->componentDownloaded.connect<&BuildingComponentDialogCentralWidget::onComponentDownloaded>(this);
    started = m_remoteQMX->downloadComponent(uid);
  } else if (filterType == "measures") {
    m_remoteQMX = std::make_shared<RemoteQMX>();
    m_remoteQMX->setTimeOutSeconds(static_cast<unsigned>(std::max(m_timeoutSeconds, 1)));
    m_remoteQMX->measureDownloaded.connect<&BuildingComponentDialogCentralWidget::onMeasureDownloaded>(this);
    started = m_remoteQMX->downloadMeasure(uid);
  } else {
    m_currentDownload.reset();
    return;
  }
  if (started) {
    m_downloadTimer.start();
  } else {
    // A download that cannot start has failed: its card may be queued again.
    endDownload();
    logFree(Warn, kChannel, "The download of " + uid + " could not start");
    downloadFailed(uid);
  }
}

// Frees the pump: a null client lets the next tick start an entry, and the invalid timer rules out
// a time-out until then.
void BuildingComponentDialogCentralWidget::endDownload() {
  m_remoteQMX.reset();
  m_downloadTimer.invalidate();
  m_currentDownload.reset();
}

// On the widget's own thread the call runs at once, from another thread it is queued; the lambda
// holds copies, so the arguments outlive the notice.
void BuildingComponentDialogCentralWidget::onComponentDownloaded(const std::string& uid,
                                                                 const boost::optional<QMXComponent>& component) {
  QMetaObject::invokeMethod(
    this, [this, uid, component] { componentDownloadComplete(uid, component); }, Qt::AutoConnection);
}

void BuildingComponentDialogCentralWidget::onMeasureDownloaded(const std::string& uid,
                                                               const boost::optional<QMXMeasure>& measure) {
  QMetaObject::invokeMethod(
    this, [this, uid, measure] { measureDownloadComplete(uid, measure); }, Qt::AutoConnection);
}

void BuildingComponentDialogCentralWidget::componentDownloadComplete(const std::string& uid,
                                                                     const boost::optional<QMXComponent>& component) {
  if (!m_currentDownload || m_currentDownload->first != uid) {
    return;  // already reported, at its time-out
  }
  if (component) {
    auto older = LocalQMX::instance().getComponent(component->uid(), "");
    // A local copy found under the same uid is removed when its version id differs; one with an
    // equal version id stays.
    if (older && older->versionId() != component->versionId()) {
      LocalQMX::instance().removeComponent(*older);
    }
    m_hasNewComponents = true;
  } else {
    downloadFailed(uid);
  }
  endDownload();
}

void BuildingComponentDialogCentralWidget::measureDownloadComplete(const std::string& uid,
                                                                   const boost::optional<QMXMeasure>& measure) {
  if (!m_currentDownload || m_currentDownload->first != uid) {
    return;  // already reported, at its time-out
  }
  if (measure) {
    auto older = LocalQMX::instance().getMeasure(measure->uid(), "");
    if (older && older->versionId() != measure->versionId()) {
      LocalQMX::instance().removeMeasure(*older);
    }
    m_hasNewComponents = true;
    if (BaseApp* app = BaseApp::instance()) {
      // Only fills the manager's argument cache.
      try {
        // An exception here is swallowed: the measure has already arrived, and failing to read its
        // arguments does not make that a failed download.
        app->measureManager().getArguments(*measure);
      } catch (...) {
      }
    }
  } else {
    downloadFailed(uid);
  }
  endDownload();
}

// Reports on the first card with this uid. If the page now shown has no such card, only the log
// tells of the failure.
void BuildingComponentDialogCentralWidget::downloadFailed(const std::string& uid) {
  logFree(Warn, kChannel, "The download of " + uid + " failed");
  for (Component* card : m_collapsibleComponentList->components()) {
    if (card->uid() == uid) {
      card->setCheckBoxEnabled(true);
      card->msg()->setText(tr("The download failed"));
      card->msg()->setVisible(true);
      return;
    }
  }
}

}  // namespace vantora
