/*
 * Fills and empties the three pages of the right column as tabs change, and shows the inspector
 * when an object is selected. Most configure slots go either to configureTypeLists, which looks up
 * the lists for a tab, or to closingConfiguration, which clears the pages and closes the sidebar.
 * All page changes go through the three set...View methods, which decide whether the outgoing
 * widget is deleted or only taken out because a controller still uses it. The Edit page is shared
 * by the inspector and the measure editor, and emptying it of either also clears the inspected
 * object.
 */
#include "MainRightColumnController.hpp"

#include "MainTabTable.hpp"
#include "RightColumnTypeLists.hpp"
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QStackedWidget>

#include <boost/assert.hpp>

#include <sstream>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.vantora_lib.MainRightColumnController";

  void logWidget(const char* text, const QWidget* widget) {
    std::ostringstream message;
    message << text << static_cast<const void*>(widget);
    logFree(Debug, kChannel, message.str());
  }

  // Null when there is no application or no open document; the callers here test for that before
  // they touch the sidebar or look up objects.
  std::shared_ptr<VTDocument> currentDocument() {
    VTAppBase* application = VTAppBase::instance();
    return application != nullptr ? application->currentDocument() : nullptr;
  }

  QStackedWidget* makePage() {
    auto* page = new QStackedWidget();
    page->setStyleSheet(QStringLiteral("QStackedWidget { border-top: 1px solid black; }"));
    return page;
  }

  // Takes the page's widget out; the caller decides whether it dies.
  QWidget* takeCurrentWidget(QStackedWidget* page) {
    QWidget* widget = page->currentWidget();
    if (widget != nullptr) {
      // Qt's removeWidget does not delete the widget or change its parent. One that is taken out
      // and kept remains a child of the page until it is added elsewhere.
      page->removeWidget(widget);
    }
    return widget;
  }

  // Null is accepted and leaves the page as it is, which is how the setters below empty a page. A
  // newly added widget is not always the current one, so it is selected explicitly.
  void showWidget(QStackedWidget* page, QWidget* widget) {
    if (widget != nullptr) {
      page->addWidget(widget);
      page->setCurrentWidget(widget);
    }
  }

  // Makes an empty list; fillTypeList adds its sections after the list has been put in its page.
  // Items can be dragged out but not removed here.
  ModelObjectTypeListView* makeTypeList(const model::Model& model, bool isLibrary) {
    auto* list = new ModelObjectTypeListView(model, true, VTItemType::CollapsibleListHeader, isLibrary);
    list->setItemsDraggable(true);
    list->setItemsRemoveable(false);
    list->setItemsType(VTItemType::LibraryItem);
    return list;
  }

  // Adds the sections of `rows`, each on top of the ones before. The list is
  // filled where it is shown: moving a built list into the styled column
  // would restyle every one of its widgets again.
  void fillTypeList(ModelObjectTypeListView& list, const TypeList& rows) {
    // The sections are collected first and handed over in one call, in the order of the rows.
    std::vector<std::pair<IddObjectType, std::string>> sections;
    sections.reserve(rows.size());
    for (const TypeListRow& row : rows) {
      sections.emplace_back(IddObjectType(row.type), row.displayName);
    }
    list.addModelObjectTypes(sections);
  }

}  // namespace

MainRightColumnController::MainRightColumnController(const model::Model& model, const path& resourcesPath)
  : m_measureEditController(new EditController(false)),
    m_horizontalTabWidget(new HorizontalTabWidget()),
    m_myModelView(nullptr),
    m_libraryView(nullptr),
    m_editView(nullptr),
    m_model(model),
    m_resourcesPath(resourcesPath) {
  // The measure library is built when the Measures tab first shows it; the
  // previous column's library must not be reset or asked for a selection
  // meanwhile.
  if (BaseApp* app = BaseApp::instance()) {
    app->measureManager().setLibraryController(nullptr);
  }
  adoptQObject(m_horizontalTabWidget);

  // The pages must exist before any setter runs, since the setters use these pointers without a
  // check. The same holds for the inspector controller made below, which setEditView needs.
  m_myModelView = makePage();
  m_horizontalTabWidget->addTab(m_myModelView, MY_MODEL, QStringLiteral("My Model"));
  m_libraryView = makePage();
  m_horizontalTabWidget->addTab(m_libraryView, LIBRARY, QStringLiteral("Library"));
  m_editView = makePage();
  m_horizontalTabWidget->addTab(m_editView, EDIT, QStringLiteral("Edit"));

  m_inspectorController = std::make_shared<InspectorController>();
  connect(this, &MainRightColumnController::toggleUnitsClicked, m_inspectorController.get(),
          &InspectorController::toggleUnitsClicked);
  // The inspector's removal signals lead back to slots here that empty the Edit page. The remove
  // button first passes through the current item, and does nothing if that item is gone.
  connect(m_inspectorController.get(), &InspectorController::removeButtonClicked, this,
          &MainRightColumnController::onRemoveButtonClicked);
  connect(m_inspectorController.get(), &InspectorController::workspaceObjectRemoved, this,
          &MainRightColumnController::onWorkspaceObjectRemoved);
  connect(m_inspectorController.get(), &InspectorController::itemRemoveClicked, this,
          &MainRightColumnController::onItemRemoveClicked);
}

MainRightColumnController::~MainRightColumnController() {
  // The inspector's view sits in the Edit page, which goes with the column:
  // the controller must not delete it a second time, and nothing the view
  // says on its way out may reach this half-destroyed column.
  if (m_inspectorController) {
    disconnect(m_inspectorController.get(), nullptr, this, nullptr);
  }
  // This drops the column's own reference. The measure library was also given to the measure
  // manager, so its controller may outlive this reset.
  m_measureEditController.reset();
  m_systemItemMap.clear();
  m_measureLibraryController.reset();
  m_inspectorController.reset();
}

// Builds the library on the first call and returns the same view afterwards. The controller member
// is set before measureLibraryView() is asked, because that method reads it.
QWidget* MainRightColumnController::ensureMeasureLibraryView() {
  if (!m_measureLibraryController) {
    m_measureLibraryController = std::make_shared<LocalLibraryController>(BaseApp::instance(), false);
    if (QWidget* library = measureLibraryView()) {
      // The page's style sheet also reaches stacked widgets nested inside it. This closer rule
      // removes the top border there, so the line is not drawn twice.
      library->setStyleSheet(QStringLiteral("QStackedWidget { border-top: 0px; }"));
    }
    if (BaseApp* app = BaseApp::instance()) {
      app->measureManager().setLibraryController(m_measureLibraryController);
    }
  }
  return measureLibraryView();
}

QWidget* MainRightColumnController::measureLibraryView() const {
  return m_measureLibraryController ? m_measureLibraryController->localLibraryView().data() : nullptr;
}

QWidget* MainRightColumnController::measureEditView() const {
  return m_measureEditController ? m_measureEditController->editView() : nullptr;
}

VTItem* MainRightColumnController::currentItem() const {
  return m_currentItem;
}

void MainRightColumnController::hideMyModelTab(bool hide) {
  // isMyModelTabHidden reports this flag rather than asking the tab widget, so both must be
  // changed together.
  m_myModelTabIsHidden = hide;
  m_horizontalTabWidget->hideTab(m_myModelView, hide);
}

void MainRightColumnController::addSystemItem(const UUID& loopHandle, SystemItem* item) {
  // The map holds bare pointers and is not told when a drawing is destroyed, so the entry has to
  // be removed before its drawing goes away.
  m_systemItemMap[loopHandle] = item;
}

bool MainRightColumnController::isMouseOverInspectorView() const {
  const InspectorView* view = m_inspectorController ? m_inspectorController->inspectorView() : nullptr;
  return view != nullptr && view->mouseOverInspectorView();
}

SystemItem* MainRightColumnController::findSystemItem(const UUID& loopHandle) const {
  // Uses find rather than the index operator, which would insert a null entry for an unknown loop.
  const auto it = m_systemItemMap.find(loopHandle);
  return it != m_systemItemMap.end() ? it->second : nullptr;
}

void MainRightColumnController::removeSystemItem(const UUID& loopHandle) {
  m_systemItemMap.erase(loopHandle);
}

// ---------------------------------------------------------------- pages

void MainRightColumnController::setMyModelView(QWidget* widget) {
  // The old widget is deleted before the new one is shown, so the widget already on the page must
  // not be passed in again.
  delete takeCurrentWidget(m_myModelView);
  showWidget(m_myModelView, widget);
}

void MainRightColumnController::setLibraryView(QWidget* widget) {
  // The measure library's panel belongs to its controller: only taken out.
  QWidget* old = takeCurrentWidget(m_libraryView);
  // Until the library is built measureLibraryView() is null, and whatever was on the page is
  // deleted. Once built, it may be passed in while already shown: it is taken out, kept and added
  // back.
  if (old != nullptr && old != measureLibraryView()) {
    delete old;
  }
  showWidget(m_libraryView, widget);
}

void MainRightColumnController::setEditView(QWidget* widget) {
  if (QWidget* old = m_editView->currentWidget()) {
    logWidget("Removing old edit widget: ", old);
    m_editView->removeWidget(old);
    // Both views belong to controllers and are used again later, so they are only taken out. The
    // inspector is then laid out with no object, so that it does not keep showing the old one
    // while off the page. Any other widget is deleted.
    if (old == m_inspectorController->inspectorView() || old == measureEditView()) {
      model::OptionalModelObject none;
      m_inspectorController->layoutModelObject(none, false);
    } else {
      logWidget("Deleting old edit widget: ", old);
      delete old;
    }
  }
  if (widget != nullptr) {
    logWidget("Setting new edit widget: ", widget);
    showWidget(m_editView, widget);
  }
}

void MainRightColumnController::clearColumn() {
  setLibraryView(nullptr);
  setMyModelView(nullptr);
  setEditView(nullptr);
}

void MainRightColumnController::setRemoveButtonVisible(bool visible) {
  InspectorView* inspector = m_inspectorController->inspectorView();
  // The button belongs to the view the inspector currently shows. Without an inspector view or a
  // current view there is nothing to switch, and the call does nothing.
  BaseInspectorView* view = inspector != nullptr ? inspector->currentView() : nullptr;
  if (view == nullptr) {
    return;
  }
  if (visible) {
    view->libraryTabWidget()->showRemoveButton();
  } else {
    view->libraryTabWidget()->hideRemoveButton();
  }
}

// ---------------------------------------------------------------- configure slots

void MainRightColumnController::configureTypeLists(int verticalTabId, int subTabID) {
  const std::shared_ptr<VTDocument> document = currentDocument();
  const std::optional<RightColumnLists> lists = rightColumnLists(verticalTabId, subTabID);
  // Emptied first in every case, so the inspector is cleared before the lists are replaced. If
  // there is no document, or the tab has no lists, the other two pages are emptied as well and the
  // sidebar is left as it was.
  setEditView(nullptr);
  if (!document || !lists) {
    setMyModelView(nullptr);
    setLibraryView(nullptr);
    return;
  }
  // Either list may be absent for a tab. Its page is then emptied by passing null, and the filling
  // step is skipped.
  ModelObjectTypeListView* myModel = lists->myModel ? makeTypeList(m_model, false) : nullptr;
  setMyModelView(myModel);
  if (myModel != nullptr) {
    fillTypeList(*myModel, *lists->myModel);
  }
  // The library is read at every call: the document may have been given a new one.
  ModelObjectTypeListView* library =
    lists->library ? makeTypeList(document->componentLibrary(), lists->libraryComponents) : nullptr;
  setLibraryView(library);
  if (library != nullptr) {
    fillTypeList(*library, *lists->library);
  }
  document->openSidebar();
}

void MainRightColumnController::closingConfiguration() {
  // The pages are cleared even without a document; only closing the sidebar depends on one.
  const std::shared_ptr<VTDocument> document = currentDocument();
  clearColumn();
  if (document) {
    document->closeSidebar();
  }
}

void MainRightColumnController::configureForSiteSubTab(int subTabID) {
  const std::shared_ptr<VTDocument> document = currentDocument();
  clearColumn();
  if (!document) {
    return;
  }
  // Sub tab 0 closes the sidebar and the others open it, although the pages are empty in both
  // cases.
  if (subTabID == 0) {
    document->closeSidebar();
  } else {
    document->openSidebar();
  }
}

void MainRightColumnController::configureForSchedulesSubTab(int subTabID) {
  configureTypeLists(SCHEDULES, subTabID);
}

void MainRightColumnController::configureForConstructionsSubTab(int subTabID) {
  configureTypeLists(CONSTRUCTIONS, subTabID);
}

void MainRightColumnController::configureForGeometrySubTab(int subTabID) {
  const std::shared_ptr<VTDocument> document = currentDocument();
  clearColumn();
  // Other sub tabs leave the sidebar open or closed as they found it, unlike the Site tab, which
  // sets it each time.
  if (document && (subTabID == 0 || subTabID == 1)) {
    document->closeSidebar();
  }
}

void MainRightColumnController::configureForLoadsSubTab(int subTabID) {
  configureTypeLists(LOADS, subTabID);
}

void MainRightColumnController::configureForSpaceTypesSubTab(int subTabID) {
  // Only sub tab 0 is expected here; the assertion stops on another value in builds where
  // assertions are enabled.
  BOOST_ASSERT(subTabID == 0);
  configureTypeLists(SPACE_TYPES, subTabID);
}

void MainRightColumnController::configureForFacilitySubTab(int subTabID) {
  configureTypeLists(FACILITY, subTabID);
}

void MainRightColumnController::configureForSpacesSubTab(int subTabID) {
  configureTypeLists(SPACES, subTabID);
}

void MainRightColumnController::configureForThermalZonesSubTab(int subTabID) {
  configureTypeLists(THERMAL_ZONES, subTabID);
}

void MainRightColumnController::configureForHVACSystemsSubTab(int subTabID) {
  configureTypeLists(HVAC_SYSTEMS, subTabID);
}

void MainRightColumnController::configureForOutputVariablesSubTab(int /*subTabID*/) {
  closingConfiguration();
}

void MainRightColumnController::configureForSimulationSettingsSubTab(int /*subTabID*/) {
  closingConfiguration();
}

void MainRightColumnController::configureForScriptsSubTab(int /*subTabID*/) {
  const std::shared_ptr<VTDocument> document = currentDocument();
  // The argument is evaluated first, so the library controller exists by the time setLibraryView
  // checks whether the old widget is the library's own view.
  setLibraryView(ensureMeasureLibraryView());
  setMyModelView(nullptr);
  // This calls the editor's own reset and keeps the controller. It is not the smart pointer's
  // reset, which the destructor uses to let the controller go.
  m_measureEditController->reset();
  setEditView(measureEditView());
  if (document) {
    document->openSidebar();
  }
}

void MainRightColumnController::configureForRunSimulationSubTab(int /*subTabID*/) {
  closingConfiguration();
}

void MainRightColumnController::configureForResultsSummarySubTab(int /*subTabID*/) {
  closingConfiguration();
}

// ---------------------------------------------------------------- inspection

void MainRightColumnController::inspectModelObject(model::OptionalModelObject& modelObject, bool readOnly) {
  if (modelObject) {
    m_horizontalTabWidget->setCurrentId(EDIT);
    // If the inspector is already on the page, this takes it out, lays it out empty and adds it
    // back. The layout with the real object therefore has to come after this call.
    setEditView(m_inspectorController->inspectorView());
  }
  m_inspectorController->layoutModelObject(modelObject, readOnly);
  // No list item stands behind an object given directly, so the remove button is hidden.
  setRemoveButtonVisible(false);
}

void MainRightColumnController::inspectModelObjectByItem(VTItem* item, bool readOnly) {
  // Kept in a QPointer, which turns null when the item is destroyed. onRemoveButtonClicked uses it
  // to find its target.
  m_currentItem = item;
  if (item == nullptr) {
    setEditView(nullptr);
    return;
  }
  model::OptionalModelObject modelObject;
  if (const std::shared_ptr<VTDocument> document = currentDocument()) {
    // The object is looked up before any view changes, because clearing the inspector may let the
    // item go. If nothing is found, the tab stays where it is and the inspector is laid out empty.
    modelObject = document->findModelObject(item->itemId());
  }
  if (modelObject) {
    m_horizontalTabWidget->setCurrentId(EDIT);
    setEditView(m_inspectorController->inspectorView());
  }
  m_inspectorController->layoutModelObject(modelObject, readOnly);
  // The layout may have let the item go; a vanished item cannot be removed.
  setRemoveButtonVisible(m_currentItem && !m_currentItem->itemId().isDefaulted());
}

void MainRightColumnController::toggleUnits(bool /*displayIP*/) {}

void MainRightColumnController::chooseEditTab() {
  m_horizontalTabWidget->setCurrentId(EDIT);
  if (const std::shared_ptr<VTDocument> document = currentDocument()) {
    document->openSidebar();
  }
}

void MainRightColumnController::onItemRemoveClicked(VTItem* /*item*/) {
  setEditView(nullptr);
}

void MainRightColumnController::emitItemRemoveClicked(VTItem* item) {
  emit itemRemoveClicked(item);
}

void MainRightColumnController::onRemoveButtonClicked(bool /*checked*/) {
  if (!m_currentItem) {
    return;
  }
  // Removing the item runs code outside this class that may destroy this controller. The guard is
  // a local copy on the stack, so it can still be tested afterwards without touching a member.
  const QPointer<MainRightColumnController> self(this);
  m_currentItem->onRemoveClicked();
  if (self) {
    setEditView(nullptr);
  }
}

void MainRightColumnController::onWorkspaceObjectRemoved() {
  // Takes the inspector's view off the page and clears it, so it does not go on showing an object
  // that has left the model.
  setEditView(nullptr);
}

}  // namespace vantora
