/*
 * Builds the main window, the right column and the controller of each vertical tab for a document,
 * and joins them with Qt signal connections. What differs between tabs is read from the table
 * behind mainTabRow, so the code here tests for a particular tab in one place only, for MEASURES.
 * makeTab yields a controller without the row's connections; connectTab then walks the row's list
 * and makes them, skipping those to the right column while the document has none. A sub-tab click
 * comes back through configureRightColumn, which finds the column's slot by name at run time.
 */
#include "MainShell.hpp"

#include "MainRightColumnController.hpp"
#include "MainTabTable.hpp"

#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/measures/ApplyMeasureNowDialog.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <shared_gui_components/RefusalNotices.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QMetaMethod>
#include <QPointer>
#include <QStatusBar>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.VTDocument";
  // In milliseconds, as QStatusBar::showMessage counts its timeout, so 10000 is ten seconds.
  constexpr int refusalShownMs = 10000;

  // The right column's configure slot of the tab; invalid when the column has none.
  QMetaMethod rightColumnSlot(const MainTabRow& row) {
    const QMetaObject& meta = MainRightColumnController::staticMetaObject;
    // indexOfSlot matches a full signature, so "configureForSiteSubTab" is looked up as
    // "configureForSiteSubTab(int)". The name is plain text: a renamed slot still compiles and
    // gives -1 here, so the table and the column's class must change together.
    const int index = meta.indexOfSlot((QByteArray(row.rightColumnSlot) + "(int)").constData());
    return index >= 0 ? meta.method(index) : QMetaMethod();
  }

}  // namespace

void MainShell::install() {
  DocumentShell::install(std::make_unique<MainShell>());
}

MainWindow* MainShell::makeMainWindow(bool isPlugin) {
  // The window is the context object of the connection below, so Qt drops the connection when the
  // window goes and the lambda cannot reach a destroyed status bar.
  auto* window = new MainWindow(isPlugin);
  // A drop or a typed value that changed nothing says why where the modeller
  // looks next; long enough to read, gone before it goes stale.
  QObject::connect(&RefusalNotices::instance(), &RefusalNotices::refused, window, [window](const QString& reason) {
    window->statusBar()->showMessage(reason, refusalShownMs);
  });
  return window;
}

void MainShell::addVerticalTabButtons(MainWindow& window) {
  // Buttons are added in table order, which is id order too, since mainTabRow uses the id as
  // index.
  for (const MainTabRow& row : mainTabRows()) {
    window.addVerticalTabButton(row.id, QString::fromLatin1(row.label), tabImagePath(row, TabImage::Selected),
                                tabImagePath(row, TabImage::Unselected), tabImagePath(row, TabImage::Disabled));
  }
}

std::shared_ptr<RightColumn> MainShell::makeRightColumn(VTDocument& document, const model::Model& model,
                                                        const path& resourcesPath) {
  auto column = std::make_shared<MainRightColumnController>(model, resourcesPath);
  // The column hears unit changes straight from the document, so it follows them even on tabs
  // whose row has no Units entry.
  QObject::connect(&document, &VTDocument::toggleUnitsClicked, column.get(),
                   &MainRightColumnController::toggleUnitsClicked);
  return column;
}

std::shared_ptr<MainTabController> MainShell::makeTab(VTDocument& document, int verticalId) {
  const MainTabRow* row = mainTabRow(verticalId);
  if (row == nullptr) {
    return nullptr;
  }
  MainWindow* window = document.mainWindow();
  // Filled by position, in the order MainTabContext declares its fields.
  const MainTabContext context{window->displayIP(), document.model(), document.modelTempDir(),
                               window->verticalTabWidget()->viewParent()};
  return createMainTab(*row, context);
}

void MainShell::connectTab(VTDocument& document, int verticalId, MainTabController& controller) {
  const MainTabRow* row = mainTabRow(verticalId);
  if (row == nullptr) {
    return;
  }
  MainTabView* view = controller.mainTabView();
  const std::shared_ptr<RightColumn> column = document.mainRightColumnController();
  // Order matters for entries on the same signal, because Qt runs slots in the order they were
  // connected. The rows name RightColumn before SubTabMemory, so a sub-tab click configures the
  // column first and then reaches updateSubTabSelected. Call this once per controller; a second
  // call would double most connections.
  for (const TabConnection kind : row->connections) {
    switch (kind) {
      case TabConnection::SubTabMemory:
        QObject::connect(view, &MainTabView::tabSelected, &document, &VTDocument::updateSubTabSelected);
        break;
      case TabConnection::OnlineLibrary:
        QObject::connect(&controller, &MainTabController::downloadComponentsClicked, &document,
                         &VTDocument::downloadComponentsClicked);
        break;
      case TabConnection::LibraryDialog:
        QObject::connect(&controller, &MainTabController::openLibDlgClicked, &document,
                         &VTDocument::openLibDlgClicked);
        break;
      case TabConnection::ToolsModified:
        // The document's own connection; one is enough however often the tab is built.
        QObject::connect(&document, &VTDocument::toolsUpdated, &document, &VTDocument::markAsModified,
                         Qt::UniqueConnection);
        break;
      case TabConnection::Units:
      case TabConnection::RunTools:
      case TabConnection::ResultsTree:
        // These kinds reach into the tab's concrete class. wire is called without a null check, so
        // a row that lists one of them must set it.
        row->wire(kind, controller, document);
        break;
      case TabConnection::RightColumn:
        // The lambda keeps this, so the shell must outlive the connection, which ends with the
        // view or the document.
        if (column) {
          // Through the shell, so a sub-tab click also runs the tab's
          // after-configure hook.
          QObject::connect(view, &MainTabView::tabSelected, &document,
                           [this, &document, verticalId](int subTabId) {
                             configureRightColumn(document, verticalId, subTabId);
                           });
        }
        break;
      case TabConnection::Inspect:
        if (column) {
          QObject::connect(&controller, &MainTabController::modelObjectSelected, column.get(),
                           &RightColumn::inspectModelObject);
        }
        break;
      case TabConnection::InspectItem:
        if (column) {
          QObject::connect(&controller, &MainTabController::dropZoneItemSelected, column.get(),
                           &RightColumn::inspectModelObjectByItem);
        }
        break;
      case TabConnection::Remove:
        // The signal is declared on the concrete class, hence the cast; it also gives null for an
        // empty column, so no separate check is needed.
        if (auto* concrete = qobject_cast<MainRightColumnController*>(column.get())) {
          QObject::connect(concrete, &MainRightColumnController::itemRemoveClicked, &controller,
                           &MainTabController::itemRemoveClicked);
        }
        break;
    }
  }
}

void MainShell::configureRightColumn(VTDocument& document, int verticalId, int subTabId) {
  const MainTabRow* row = mainTabRow(verticalId);
  // Held, so that the column lives to the end of its slot whatever the slot does.
  const std::shared_ptr<RightColumn> column = document.mainRightColumnController();
  if (row == nullptr || !column) {
    return;
  }
  // Done before the tab's slot runs, so whatever the slot does to the column's pages has the last
  // word.
  if (verticalId == MEASURES) {
    column->hideMyModelTab(true);
  }
  const QMetaMethod slot = rightColumnSlot(*row);
  // A direct connection runs the slot before invoke returns, so the hook below finds the column
  // already configured.
  if (!slot.isValid() || !slot.invoke(column.get(), Qt::DirectConnection, Q_ARG(int, subTabId))) {
    logFree(Error, kChannel, std::string("The right column has no slot ") + row->rightColumnSlot);
    return;
  }
  // The hook gets the controller the document holds now, which is not compared with verticalId, so
  // a hook has to check the type itself, as hvacSceneSelection does.
  if (row->rightColumnConfigured != nullptr && document.mainTabController() != nullptr) {
    row->rightColumnConfigured(*document.mainTabController());
  }
}

std::unique_ptr<QDialog> MainShell::makeApplyMeasureNowDialog() {
  return std::make_unique<ApplyMeasureNowDialog>();
}

void MainShell::refreshSelectedMeasureState(VTDocument& document, bool measureSelected) {
  const auto column = document.mainRightColumnController();
  if (!column) {
    return;
  }
  std::shared_ptr<LocalLibraryController> library = column->measuresLibraryController();
  auto* dialog = qobject_cast<ApplyMeasureNowDialog*>(document.applyMeasureNowDialog());
  // A visible dialog takes over from the column: the button updated below is then the one in the
  // dialog's library. With a hidden dialog or none, the column's library is used.
  if (dialog != nullptr && dialog->isVisible()) {
    library = dialog->libraryController();
    // A cleared selection leaves the dialog on the measure it shows.
    if (measureSelected) {
      dialog->displayMeasure();
    }
  }
  if (library) {
    if (const QPointer<LocalLibraryView> view = library->localLibraryView()) {
      view->duplicateMeasureButton->setEnabled(measureSelected);
    }
  }
}

}  // namespace vantora
