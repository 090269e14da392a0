/*
 * Assembles the library panel and answers for it: the taxonomy becomes a tree, the tree is shown
 * by a list view, and the view goes into a LocalLibraryView whose buttons are connected to slots
 * here. Most slots pass the request on to the app; opening the user's folder is handled on the
 * spot. The selected measure is not stored but looked up in the tree's shared selection at each
 * question. A reset refills the tree first and then decides whether the hint for an empty library
 * shows.
 */
#include "LocalLibraryController.hpp"

#include "LocalLibraryView.hpp"

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QUrl>

#include <sstream>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.LocalLibraryController";

  QDomDocument readTaxonomy() {
    QDomDocument document(QStringLiteral("taxonomy"));
    QFile file(QStringLiteral(":/shared_gui_components/taxonomy.xml"));
    // The caller gets an empty document and no error, so the panel still comes up.
    if (!file.open(QFile::ReadOnly)) {
      logFree(Error, kChannel, "Failed to open taxonomy.xml");
      return document;
    }
    // A resource that does not parse leaves the tree with "Measures" alone.
    static_cast<void>(document.setContent(&file));
    return document;
  }

  // The measures the tree lists, over every term.
  int listedMeasures(const LibraryTypeListController& tree) {
    // Measures whose tag names no term, or whose version range excludes this SDK, are in no leaf
    // and do not count. The hint can therefore show although the manager has measures.
    int total = 0;
    for (const auto& type : tree.items()) {
      for (const auto& group : type->libraryGroupListController()->items()) {
        for (const auto& subGroup : group->librarySubGroupListController()->items()) {
          total += subGroup->libraryListController()->count();
        }
      }
    }
    return total;
  }

}  // namespace

LocalLibraryController::LocalLibraryController(BaseApp* app, bool onlyShowModelMeasures)
  : m_app(app) {
  std::ostringstream pointer;
  pointer << static_cast<const void*>(app);
  logFree(Debug, kChannel, "Creating LocalLibraryController with base app " + pointer.str());

  // Must exist before the list view and updateEmptyHint(), which both use it.
  m_tree = createLibraryTree(readTaxonomy(), LibrarySource::Combined, app, onlyShowModelMeasures);

  // True makes this outer list the scrolling one; the lists nested in it are created with false.
  auto* listView = new VTListView(true);
  // Set once on the outer list, the rules reach every row below it, so rows carry no style sheet
  // themselves.
  listView->setStyleSheet(LibraryItemView::styleRules());
  listView->setContentsMargins(0, 0, 0, 0);
  listView->setSpacing(0);
  listView->setDelegate(QSharedPointer<LibraryTypeItemDelegate>::create(app));
  listView->setListController(m_tree);
  m_libraryListView = listView;

  m_localLibraryView = new LocalLibraryView();
  m_localLibraryView->mainViewSwitcher->setView(listView);
  updateEmptyHint();

  if (m_app != nullptr) {
    m_app->refreshSelectedMeasureState();
  }

  // With this controller as receiver, the connections end when it goes, even if a host keeps the
  // panel longer.
  connect(m_localLibraryView->addMeasureButton, &QPushButton::clicked, this, &LocalLibraryController::addMeasure);
  connect(m_localLibraryView->duplicateMeasureButton, &QPushButton::clicked, this,
          &LocalLibraryController::duplicateSelectedMeasure);
  connect(m_localLibraryView->myMeasuresFolderButton, &QPushButton::clicked, this,
          &LocalLibraryController::showMyMeasuresFolder);
  connect(m_localLibraryView->qmxDownloadButton, &QPushButton::clicked, this, &LocalLibraryController::openQmxDlg);
  connect(m_localLibraryView->checkForUpdatesButton, &QPushButton::clicked, this,
          &LocalLibraryController::checkForRemoteQMXUpdates);
}

LocalLibraryController::~LocalLibraryController() {
  // A panel that no host took would be nobody's.
  if (m_localLibraryView && m_localLibraryView->parent() == nullptr) {
    delete m_localLibraryView.data();
  }
}

QPointer<LibraryItem> LocalLibraryController::selectedItem() const {
  if (!m_tree) {
    return nullptr;
  }
  const auto selection = m_tree->selectionController();
  if (!selection) {
    return nullptr;
  }
  const auto selected = selection->selectedItems();
  if (selected.empty() || !selected.front()) {
    return nullptr;
  }
  // Only the first selected item counts, and one that is no LibraryItem gives null. The result is
  // guarded, so it turns null when a refill finally destroys the item.
  return qobject_cast<LibraryItem*>(selected.front().data());
}

boost::optional<UUID> LocalLibraryController::selectedMeasureUUID() const {
  if (const QPointer<LibraryItem> item = selectedItem()) {
    // The UUID is a copy and stays usable after the item is gone.
    return item->uuid();
  }
  return boost::none;
}

void LocalLibraryController::reset() {
  // The hint counts the rows in the leaves, so the refill has to come first.
  m_tree->reset();
  updateEmptyHint();
}

void LocalLibraryController::updateEmptyHint() {
  if (m_localLibraryView) {
    m_localLibraryView->emptyLibraryLabel->setVisible(listedMeasures(*m_tree) == 0);
  }
}

void LocalLibraryController::showMeasures() {
  // Either widget may have gone with its host; the app is still told below.
  if (m_localLibraryView && m_libraryListView) {
    m_localLibraryView->mainViewSwitcher->setView(m_libraryListView);
  }
  if (m_app != nullptr) {
    m_app->refreshSelectedMeasureState();
  }
}

void LocalLibraryController::showMyMeasuresFolder() {
  const path dir = userMeasuresDir();
  // A local folder is opened without further checks; only a network path is first asked whether it
  // can be reached, and the message below appears when it cannot.
  if (!isNetworkPath(dir) || isNetworkPathAvailable(dir)) {
    DesktopServices::instance().openUrl(QUrl::fromLocalFile(QDir::toNativeSeparators(toQString(dir))));
    return;
  }
  DialogService::instance().information(
    QApplication::activeWindow(), QStringLiteral("Cannot Open Directory"),
    QString::fromUtf8(userMeasuresDirUnavailableText()),
    QMessageBox::Ok);
}

// The slots from here on only forward to the app and do nothing without one. None of them refills
// the tree: a new measure shows up with the next reset().
void LocalLibraryController::addMeasure() {
  if (m_app != nullptr) {
    m_app->addMeasure();
  }
}

void LocalLibraryController::duplicateSelectedMeasure() {
  if (m_app != nullptr) {
    m_app->duplicateSelectedMeasure();
  }
}

void LocalLibraryController::downloadUpdatedQMXMeasures() {
  if (m_app != nullptr) {
    m_app->downloadUpdatedQMXMeasures();
  }
}

void LocalLibraryController::openQmxDlg() {
  if (m_app != nullptr) {
    m_app->openQmxDlg();
  }
}

void LocalLibraryController::checkForRemoteQMXUpdates() {
  if (m_app != nullptr) {
    m_app->checkForRemoteQMXUpdates();
  }
}

}  // namespace vantora
