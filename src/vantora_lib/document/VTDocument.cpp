/*
 * Holds one open model with its main window, and rebuilds the parts of the window that depend on
 * the model or the chosen tab. setModel swaps the model in, makes a new right column and reopens
 * the live tab through onVerticalTabSelected, which has createTab ask the shell for the page. The
 * window's modified flag is the document's record of unsaved changes; model and workflow signals
 * set it unless an UnmarkedChanges guard or a lent workflow holds them back. Work that needs a
 * finished window is queued with zero timers. Calls into the measure manager can run the event
 * loop, so the document watches itself with a QPointer across them.
 */
#include "VTDocument.hpp"

#include "DocumentShell.hpp"
#include "ModelFormatTable.hpp"
#include "RightColumn.hpp"
#include "VTAppBase.hpp"
#include "VerticalTabID.hpp"
#include "WeatherFileFix.hpp"

#include <vantora_lib/ApplicationResources.hpp>
#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <shared_gui_components/library/BuildingComponentDialog.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/InitializeModelObjects.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <boost/assert.hpp>

#include <exception>
#include <optional>
#include <stdexcept>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.VTDocument";

  // The style sheet is read once per process, and given to each application
  // object once: a relaunch builds a new one that has none yet.
  void applyApplicationStyleSheet() {
    static QString styleSheet;
    static QPointer<QCoreApplication> styledApplication;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The QPointer turns null when its application is destroyed, so a new application built at the
    // same address is not mistaken for the styled one.
    if (application == nullptr || styledApplication == application) {
      return;
    }
    if (styleSheet.isEmpty()) {
      styleSheet = applicationStyleSheet();
      if (styleSheet.isEmpty()) {
        logFree(Error, "VTDocument", "Failed to open roriruveru.qss");
        // Leaves the application unrecorded, so the next document tries to read the sheet again.
        return;
      }
    }
    application->setStyleSheet(styleSheet);
    styledApplication = application;
  }

  // What composes the tabs; the application installs it before any document.
  DocumentShell& shell() {
    DocumentShell* installed = DocumentShell::instance();
    if (installed == nullptr) {
      // The constructor calls this first for its window, so a document cannot be built without a
      // shell.
      throw std::logic_error("No document shell is installed");
    }
    return *installed;
  }

  // Whatever path re-enables the document, it is re-enabled.
  class EnableOnExit
  {
   public:
    explicit EnableOnExit(VTDocument* document) : m_document(document) {}
    ~EnableOnExit() {
      // The document may be destroyed while the guard lives; the pointer is then null and nothing
      // is called.
      if (m_document) {
        m_document->enable();
      }
    }
    EnableOnExit(const EnableOnExit&) = delete;
    EnableOnExit& operator=(const EnableOnExit&) = delete;

   private:
    QPointer<VTDocument> m_document;
  };

}  // namespace

path extendedLengthPath(const path& componentPath) {
  const std::string text = componentPath.string();
  if (text.size() > 260 && componentPath.has_root_name() && componentPath.has_root_directory()) {
    return path("\\\\?\\" + text);
  }
  return componentPath;
}

VTDocument::VTDocument(const model::Model& componentLibrary, const path& resourcesPath,
                       boost::optional<model::Model> model, QString filePath, bool isPlugin, int startTabIndex,
                       int startSubTabIndex)
  : m_componentLibrary(componentLibrary),
    m_resourcesPath(resourcesPath),
    m_savePath(std::move(filePath)),
    m_isPlugin(isPlugin) {
  // Comes before the window is made, so that its widgets are created with the style already in
  // force.
  applyApplicationStyleSheet();

  m_mainWindow = shell().makeMainWindow(m_isPlugin);
  adoptQObject(m_mainWindow);

  bool isNewModel = false;
  if (!model) {
    model = model::Model();
    isNewModel = true;
  }

  path tempDir;
  if (!m_savePath.isEmpty()) {
    // Gives the temporary folder the model works in. With a save path the file's own location is
    // passed along; an untitled model has none.
    tempDir = model::initializeModel(*model, toPath(m_savePath));
    // Qt replaces the [*] with its modified sign while the window's modified flag is set and hides
    // it otherwise. A path ending in office.vtm gives the title office.vtm[*].
    m_mainWindow->setWindowTitle(QFileInfo(m_savePath).fileName() + QStringLiteral("[*]"));
  } else {
    tempDir = model::initializeModel(*model);
    m_mainWindow->setWindowTitle(QStringLiteral("Untitled[*]"));
    // A model handed in without a path counts as new as well, so it too gets the new-model objects
    // here and the standard measure later.
    isNewModel = true;
  }
  m_modelTempDir = toQString(tempDir);
  // Before the model is watched: what every new model holds is no change.
  if (isNewModel) {
    model::addNewModelObjects(*model);
  }

  m_liveTabId = 0;
  // One remembered sub-tab for each vertical tab, all starting at 0. The assertion ties the count
  // to RESULTS_SUMMARY being the last tab id, since the ids index this list.
  m_subTabIds.assign(verticalTabCount, 0);
  BOOST_ASSERT(m_subTabIds.size() == static_cast<unsigned>(RESULTS_SUMMARY + 1));

  // The start sub-tab is remembered before any tab is built, so that the
  // start tab opens on it (the first tab too) and a reopened document shows
  // the sub-tab the old one showed.
  const bool startTabValid = isVerticalTabId(startTabIndex);
  if (!startTabValid) {
    logFree(Warn, kChannel, "Start tab " + std::to_string(startTabIndex) + " is no tab; showing the first one");
  } else if (startSubTabIndex >= 0) {
    // A negative sub-tab means no wish, and the 0 stays. With start tab 3 and sub-tab 2, entry 3
    // becomes 2 and is read when that tab is opened.
    m_subTabIds.at(static_cast<std::size_t>(startTabIndex)) = startSubTabIndex;
  }

  // Runs before the window's signals are connected below, so what the window emits during this
  // first build is not heard here. It opens the first tab, as m_liveTabId is still 0.
  setModel(*model, false, false);

  connect(m_mainWindow, &MainWindow::downloadComponentsClicked, this, &VTDocument::openQmxDlg);
  connect(m_mainWindow, &MainWindow::openLibDlgClicked, this, &VTDocument::openLibDlg);
  connect(m_mainWindow, &MainWindow::closeClicked, this, &VTDocument::closeClicked);
  connect(m_mainWindow, &MainWindow::verticalTabSelected, this, &VTDocument::onVerticalTabSelected);
  connect(m_mainWindow, &MainWindow::importClicked, this, &VTDocument::importClicked);
  connect(m_mainWindow, &MainWindow::importgbXMLClicked, this, &VTDocument::importgbXMLClicked);
  connect(m_mainWindow, &MainWindow::importSDDClicked, this, &VTDocument::importSDDClicked);
  connect(m_mainWindow, &MainWindow::importIFCClicked, this, &VTDocument::importIFCClicked);
  connect(m_mainWindow, &MainWindow::loadFileClicked, this, &VTDocument::loadFileClicked);
  connect(m_mainWindow, &MainWindow::changeDefaultLibrariesClicked, this, &VTDocument::changeDefaultLibrariesClicked);
  connect(m_mainWindow, &MainWindow::configureExternalToolsClicked, this, &VTDocument::configureExternalToolsClicked);
  connect(m_mainWindow, &MainWindow::changeLanguageClicked, this, &VTDocument::changeLanguageClicked);
  connect(m_mainWindow, &MainWindow::loadLibraryClicked, this, &VTDocument::loadLibraryClicked);
  connect(m_mainWindow, &MainWindow::loadExampleModelClicked, this, &VTDocument::loadExampleModelClicked);
  connect(m_mainWindow, &MainWindow::newClicked, this, &VTDocument::newClicked);
  connect(m_mainWindow, &MainWindow::exitClicked, this, &VTDocument::exitClicked);
  connect(m_mainWindow, &MainWindow::helpClicked, this, &VTDocument::helpClicked);
  connect(m_mainWindow, &MainWindow::checkForUpdateClicked, this, &VTDocument::checkForUpdateClicked);
  connect(m_mainWindow, &MainWindow::aboutClicked, this, &VTDocument::aboutClicked);
  connect(m_mainWindow, &MainWindow::vtmDropped, this, &VTDocument::vtmDropped);
  connect(m_mainWindow, &MainWindow::exportClicked, this, &VTDocument::exportIdf);
  connect(m_mainWindow, &MainWindow::exportgbXMLClicked, this, &VTDocument::exportgbXML);
  connect(m_mainWindow, &MainWindow::exportSDDClicked, this, &VTDocument::exportSDD);
  connect(m_mainWindow, &MainWindow::saveAsFileClicked, this, &VTDocument::saveAs);
  connect(m_mainWindow, &MainWindow::saveFileClicked, this, &VTDocument::save);
  // The application's revert is not part of the interface every application
  // has, so it is found by name.
  QObject* application = VTAppBase::instance();
  // Looked up by text at run time: a renamed signal or slot still compiles, and connect then
  // returns false, which the assertion catches in debug builds.
  const bool isConnected =
    application != nullptr && connect(m_mainWindow, SIGNAL(revertFileClicked()), application, SLOT(revertToSaved()));
  BOOST_ASSERT(isConnected);
  connect(m_mainWindow, &MainWindow::scanForToolsClicked, this, &VTDocument::scanForTools);
  connect(m_mainWindow, &MainWindow::showRunManagerPreferencesClicked, this, &VTDocument::showRunManagerPreferences);
  connect(m_mainWindow, &MainWindow::toggleUnitsClicked, this, &VTDocument::toggleUnitsClicked);
  connect(m_mainWindow, &MainWindow::applyMeasureClicked, this, &VTDocument::openMeasuresDlg);
  connect(m_mainWindow, &MainWindow::downloadMeasuresClicked, this, &VTDocument::openMeasuresQmxDlg);
  connect(m_mainWindow, &MainWindow::changeMyMeasuresDir, this, &VTDocument::openChangeMeasuresDirDlg);
  connect(m_mainWindow, &MainWindow::changeQmxLogin, this, &VTDocument::changeQmxLogin);
  connect(this, &VTDocument::downloadComponentsClicked, this, &VTDocument::openQmxDlg);
  connect(this, &VTDocument::openLibDlgClicked, this, &VTDocument::openLibDlg);

  // These calls wait for the event loop, when the constructor has returned and the document can be
  // used by whoever made it.
  QTimer::singleShot(0, this, &VTDocument::updateWindowFilePath);
  if (isNewModel) {
    QTimer::singleShot(0, this, &VTDocument::addStandardMeasures);
  }
  // setModel has already opened tab 0, so a start tab of 0 needs no second build.
  if (startTabValid && startTabIndex != m_liveTabId) {
    QTimer::singleShot(0, this, [this, startTabIndex] { onVerticalTabSelected(startTabIndex); });
  }
}

VTDocument::~VTDocument() {
  // No model change may reach this document while its parts go, and none of
  // its signals the application. destroyed() stays: Qt's own bookkeeping
  // listens to it.
  disconnectAllSignals();
  const QMetaObject& meta = staticMetaObject;
  // Starting at methodOffset leaves out the methods inherited from QObject, destroyed() among
  // them. An empty method as the last argument disconnects the signal from every slot of every
  // receiver.
  for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
    const QMetaMethod method = meta.method(index);
    if (method.methodType() == QMetaMethod::Signal) {
      disconnect(this, method, nullptr, QMetaMethod());
    }
  }
  // The tab goes before the column, and the folder last, so that neither controller finds it gone
  // while it is being destroyed.
  m_mainTabController.reset();
  m_mainRightColumnController.reset();
  model::removeModelTempDir(toPath(m_modelTempDir));
}

void VTDocument::setModel(const model::Model& model, bool modified, bool /*saveCurrentTabs*/) {
  m_installingModel = true;
  // The guard clears the flag on every way out, an exception included; otherwise the document
  // would seem to be installing for good.
  const auto installed = qScopeGuard([this] { m_installingModel = false; });
  // The window is hidden while its contents are exchanged and shown again at the end only if it
  // was visible. On the first call it is not, and the queued showStartTabAndStartSubTab brings it
  // up.
  const bool wasVisible = m_mainWindow->isVisible();
  m_mainWindow->hide();

  VTAppBase* application = VTAppBase::instance();
  WaitDialog* waitDialog = application != nullptr ? application->waitDialog() : nullptr;
  if (waitDialog != nullptr) {
    waitDialog->show();
  }
  // Lets the wait dialog be drawn.
  for (int round = 0; round < 5; ++round) {
    ApplicationSingleton::instance().processEvents();
  }

  // A model that is let go no longer marks this document modified.
  m_model.onChange().disconnect<&VTDocument::onModelChanged>(this);
  m_model.onWorkflowChange().disconnect<&VTDocument::onWorkflowChanged>(this);
  m_model = model;
  // A weather setting changed or lost makes the model modified; the mark is
  // scheduled below with the rest, so that it is not undone there.
  const WeatherFileFix weather = vantora::fixWeatherFileInTemp(m_model, toPath(m_modelTempDir), savePathAsPath(), true);
  if (weather.markModified) {
    modified = true;
  }
  if (!weather.usable) {
    // Queued, so that listeners hear of it after the new model is in place rather than halfway
    // through the exchange.
    QTimer::singleShot(0, this, &VTDocument::weatherFileReset);
  }

  if (application != nullptr) {
    application->relayModelObjectSignals(m_model);
  }
  // Connected before the column and tab are built, so changes made by building them do reach
  // onModelChanged.
  m_model.onChange().connect<&VTDocument::onModelChanged>(this);
  m_model.onWorkflowChange().connect<&VTDocument::onWorkflowChanged>(this);

  // The column of the previous model goes before the new one is shown.
  m_mainRightColumnController.reset();
  m_mainRightColumnController = shell().makeRightColumn(*this, m_model, m_resourcesPath);
  m_mainWindow->setMainRightColumnView(m_mainRightColumnController->mainRightColumnView());

  // Queued, so that this mark is set after the column and tab below are built and has the last
  // word over any mark their building caused.
  if (modified) {
    QTimer::singleShot(0, this, &VTDocument::markAsModified);
  } else {
    QTimer::singleShot(0, this, &VTDocument::markAsUnmodified);
  }

  // The buttons belong to the window, which outlives the model; adding them again on a later call
  // would double them.
  if (!m_tabButtonsBuilt) {
    m_tabButtonsBuilt = true;
    shell().addVerticalTabButtons(*m_mainWindow);
  }
  // Reopens the tab that was live, now on the new model, with its remembered sub-tab.
  onVerticalTabSelected(m_liveTabId);

  QTimer::singleShot(0, this, &VTDocument::initializeModel);

  if (waitDialog != nullptr) {
    waitDialog->hide();
  }
  if (wasVisible) {
    m_mainWindow->show();
  }
  QTimer::singleShot(0, this, &VTDocument::showStartTabAndStartSubTab);
}

bool VTDocument::modified() const {
  return m_mainWindow->isWindowModified();
}

void VTDocument::prepareToClose() {
  emit aboutToClose();
}

void VTDocument::setComponentLibrary(const model::Model& library) {
  m_componentLibrary = library;
  // Builds the open tab again, because its page and the right column may still show the former
  // library.
  onVerticalTabSelected(m_currentTabId);
}

int VTDocument::currentVerticalTabIndex() const {
  return m_mainWindow->verticalTabWidget()->currentIndex();
}

int VTDocument::currentSubTabId() const {
  // Tab ids index the list directly, so the check keeps an invalid id from throwing; 0 is the
  // answer then.
  return isVerticalTabId(m_liveTabId) ? m_subTabIds.at(static_cast<std::size_t>(m_liveTabId)) : 0;
}

// ---------------------------------------------------------------- item resolution

QString VTDocument::modelSourceId() const {
  return sourceIdOfModel(m_model);
}

QString VTDocument::librarySourceId() const {
  return sourceIdOfModel(m_componentLibrary);
}

bool VTDocument::isFromQmx(const VTItemId& itemId) const {
  return itemId.sourceId() == qmxSourceId;
}

bool VTDocument::isFromComponentLibrary(const VTItemId& itemId) const {
  return itemId.sourceId() == librarySourceId();
}

bool VTDocument::isFromModel(const VTItemId& itemId) const {
  return itemId.sourceId() == modelSourceId();
}

boost::optional<model::ModelObject> VTDocument::findModelObject(const VTItemId& itemId) const {
  // An item's source id says which model its handle belongs to. The open model is asked first,
  // then the library; an item from elsewhere has no object here.
  const model::Model* source = isFromModel(itemId)              ? &m_model
                               : isFromComponentLibrary(itemId) ? &m_componentLibrary
                                                                : nullptr;
  if (source == nullptr) {
    return boost::none;
  }
  if (const auto object = source->getObject(toUUID(itemId.itemId()))) {
    // A workspace object that is not a model object counts as not found.
    if (auto modelObject = object->optionalCast<model::ModelObject>()) {
      return *modelObject;
    }
  }
  return boost::none;
}

boost::optional<model::Component> VTDocument::findComponent(const VTItemId& itemId) const {
  // Deals with downloaded components alone; items of the model or the library are found by
  // findModelObject.
  if (!isFromQmx(itemId)) {
    return boost::none;
  }
  const auto component = LocalQMX::instance().getComponent(toString(itemId.itemId()), "");
  if (!component) {
    return boost::none;
  }
  const std::vector<std::string> files = component->files("vtc");
  // With no component file, or with several, there is no telling which to load, so the answer is
  // none.
  if (files.size() != 1) {
    return boost::none;
  }
  // The version translator reads the file, so a component saved by an earlier version is brought
  // up to date as it loads.
  vtversion::VersionTranslator translator;
  return translator.loadComponent(extendedLengthPath(path(files.front())));
}

boost::optional<IddObjectType> VTDocument::getIddObjectType(const VTItemId& itemId) const {
  // A downloaded item is answered from its attributes, without loading its file. Other items, and
  // downloaded ones whose attributes give no type, go on to findModelObject.
  if (isFromQmx(itemId)) {
    if (const auto component = LocalQMX::instance().getComponent(toString(itemId.itemId()), "")) {
      for (const auto& attribute : component->attributes()) {
        if (!istringEqual(attribute.name(), "Vantora Type")) {
          continue;
        }
        // A value that is no text, or names no type, leaves the next attribute to answer.
        try {
          return IddObjectType(attribute.valueAsString());
        } catch (const std::exception&) {
        }
      }
    }
  }
  if (const auto object = findModelObject(itemId)) {
    return object->iddObjectType();
  }
  return boost::none;
}

model::Model VTDocument::componentLibrary() const {
  return m_componentLibrary;
}

bool VTDocument::isMouseOverInspectorView() const {
  return m_mainRightColumnController && m_mainRightColumnController->isMouseOverInspectorView();
}

// ---------------------------------------------------------------- tabs

void VTDocument::onVerticalTabSelected(int verticalId) {
  if (!isVerticalTabId(verticalId)) {
    BOOST_ASSERT(false);
    return;
  }
  // The column reports the selection of the tab createTab is showing; that
  // tab is being built already.
  if (verticalId == m_tabBeingBuilt) {
    return;
  }
  // Set before anything is built, so it names the wanted tab even if createTab fails;
  // setComponentLibrary and the component dialog use it to build the tab again.
  m_currentTabId = verticalId;
  // The tab shown so far goes first, outside the guard below: what its page
  // does as it goes at the user's word (a merge accepted on leaving the
  // geometry editor) is the user's change.
  m_mainTabController.reset();
  // What building the page writes (a settings object it makes with its
  // defaults) is no change of the user's.
  const UnmarkedChanges shown;
  // The My Model page is hidden only while the Measures tab is shown.
  if (verticalId != MEASURES && m_mainRightColumnController && m_mainRightColumnController->isMyModelTabHidden()) {
    m_mainRightColumnController->hideMyModelTab(false);
  }

  createTab(verticalId);
  // The shell made no page, so there is no sub-tab to choose and no column to set up; the menu
  // states stay as they were.
  if (!m_mainTabController) {
    return;
  }
  // Read before the view is told, since its tabSelected signal can write this entry through
  // updateSubTabSelected.
  const int subTabId = m_subTabIds.at(static_cast<std::size_t>(verticalId));
  // A view with sub-tabs emits tabSelected, which builds that page,
  // configures the right column and writes the memory back; a MAIN_TAB view
  // ignores it, and the column is configured here.
  MainTabView* view = m_mainWindow->currentTabView();
  if (view == nullptr || !view->selectSubTab(subTabId)) {
    shell().configureRightColumn(*this, verticalId, subTabId);
  }

  // While the geometry tab is open, file imports, preferences and the components and measures menu
  // are off; opening another tab turns them on again.
  const bool enabled = verticalId != GEOMETRY;
  emit m_mainWindow->enableFileImports(enabled);
  emit m_mainWindow->enablePreferences(enabled);
  emit m_mainWindow->enableComponentsMeasures(enabled);
}

void VTDocument::createTab(int verticalId) {
  if (!isVerticalTabId(verticalId)) {
    BOOST_ASSERT(false);
    return;
  }
  m_mainTabController.reset();
  // From here on sub-tab selections are remembered for the new tab, which is why this precedes the
  // building of its view.
  m_liveTabId = verticalId;

  // Held here too, so that nothing reached from setMainTabView can destroy
  // it while it is wired.
  const std::shared_ptr<MainTabController> controller = shell().makeTab(*this, verticalId);
  if (!controller || controller->mainTabView() == nullptr) {
    m_mainTabController.reset();
    return;
  }
  m_mainTabController = controller;

  // Marks the span in which setMainTabView may report this same tab as selected. Without the mark,
  // onVerticalTabSelected would destroy the controller being installed and start over.
  m_tabBeingBuilt = verticalId;
  m_mainWindow->setMainTabView(controller->mainTabView(), verticalId);
  m_tabBeingBuilt = -1;

  // Comes after the view is in the window, and before the caller selects the sub-tab, so the
  // signal of that selection finds its receivers connected.
  shell().connectTab(*this, verticalId, *controller);
}

void VTDocument::updateSubTabSelected(int id) {
  if (isVerticalTabId(m_liveTabId)) {
    // Files the selection under the live tab, the one whose view sent it. If sub-tab 2 is chosen
    // while tab 5 is live, entry 5 becomes 2 and tab 5 opens there next time.
    m_subTabIds.at(static_cast<std::size_t>(m_liveTabId)) = id;
  }
}

void VTDocument::showStartTabAndStartSubTab() {
  m_mainWindow->show();
}

void VTDocument::enableTabButtons(int except, bool enable) {
  VerticalTabWidget* column = m_mainWindow->verticalTabWidget();
  for (int id = 0; id < verticalTabCount; ++id) {
    if (id != except) {
      column->enableTabButton(id, enable);
    }
  }
  // One refresh after the loop draws the new states together.
  column->refreshTabButtons();
}

void VTDocument::disable() {
  m_mainWindow->setEnabled(false);
  // No tab has the id -1, so no button is excepted.
  enableTabButtons(-1, false);
}

void VTDocument::enable() {
  m_mainWindow->setEnabled(true);
  enableTabButtons(-1, true);
  m_mainWindow->promptAnalytics();
}

void VTDocument::disableTabsDuringRun() {
  // Makes a repeated call harmless, and pairs this with enableTabsAfterRun, which acts only after
  // a call here has switched the buttons off.
  if (!m_runTabsEnabled) {
    return;
  }
  m_runTabsEnabled = false;
  // The Run Simulation button stays usable, so the user can come back to the tab that shows the
  // run.
  enableTabButtons(RUN_SIMULATION, false);
}

void VTDocument::enableTabsAfterRun() {
  if (m_runTabsEnabled) {
    return;
  }
  m_runTabsEnabled = true;
  enableTabButtons(RUN_SIMULATION, true);
}

// ---------------------------------------------------------------- model

void VTDocument::onModelChanged() {
  // Guards held by onVerticalTabSelected and addStandardMeasures end up here: while one is alive,
  // a change in the model leaves the document's mark alone.
  if (!UnmarkedChanges::active()) {
    markAsModified();
  }
}

void VTDocument::onWorkflowChanged() {
  // While the workflow is lent, its changes are not counted as the user's; other model changes
  // still are, as they arrive through onModelChanged.
  if (!m_workflowLent) {
    onModelChanged();
  }
}

void VTDocument::setWorkflowLent(bool lent) {
  m_workflowLent = lent;
}

void VTDocument::markAsModified() {
  if (!m_mainWindow->isWindowModified()) {
    m_mainWindow->setWindowModified(true);
  }
  // A document that was never saved has no file to go back to, so its revert command stays off.
  // This is checked even when the flag was already set, because a save path may have been given
  // since.
  if (!m_savePath.isEmpty()) {
    emit m_mainWindow->enableRevertToSaved(true);
  }
}

void VTDocument::markAsUnmodified() {
  m_mainWindow->setWindowModified(false);
  emit m_mainWindow->enableRevertToSaved(false);
}

void VTDocument::initializeModel() {
  model::initializeModelObjects(m_model);
}

void VTDocument::addStandardMeasures() {
  VTAppBase* application = VTAppBase::instance();
  if (application == nullptr) {
    return;
  }
  // Keeps the user out of the window while events are processed below, so that no command starts
  // on a half-finished workflow.
  disable();
  // The measure manager pumps the event loop while it waits for its server,
  // so this document may be gone when a call returns.
  const QPointer<VTDocument> alive(this);
  // Declared after the pointer and before the unmarked guard: on leaving, the guard ends first and
  // the window is enabled after it, on early returns as well.
  const EnableOnExit enableOnExit(this);
  // The standard measure comes with every new model: it is saved with the
  // model's next save, and adding it is no change of the user's. A mark
  // asked for meanwhile (the event loop runs here) still counts.
  const UnmarkedChanges unmarked;
  MeasureManager& measureManager = application->measureManager();

  measureManager.saveTempModel(toPath(m_modelTempDir));
  // Returning is all that may be done here, since each member used below would belong to a
  // destroyed document.
  if (!alive) {
    return;
  }
  WorkflowJSON workflow = m_model.workflowJSON();

  boost::optional<QMXMeasure> measure = LocalQMX::instance().getMeasure(standardReportsMeasureUID, "");
  // The server is asked only when the measure is not held locally and there is a connection;
  // offline, a missing measure leads to the warning at the end.
  if (!measure && RemoteQMX::isOnline()) {
    measure = RemoteQMX().getMeasure(standardReportsMeasureUID, "");
  }

  std::optional<MeasureStep> step;
  if (measure) {
    try {
      // The step below refers to the measure by the folder name returned here. If the update
      // reports failure no step is made, and the warning follows.
      const auto [copied, folderName] = measureManager.updateMeasure(*measure);
      if (!alive) {
        return;
      }
      if (copied) {
        // The names and descriptions are read from the measure's directory after the update, so
        // the step shows what that folder now holds.
        if (const auto loaded = QMXMeasure::load(measure->directory())) {
          MeasureStep measureStep(folderName);
          measureStep.setName(loaded->displayName());
          measureStep.setDescription(loaded->description());
          measureStep.setModelerDescription(loaded->modelerDescription());
          step = measureStep;
        }
      }
    } catch (const std::exception& e) {
      // A failing server is a measure not found, not a crash of the event loop.
      logFree(Error, kChannel, std::string("Adding the standard reporting measure failed: ") + e.what());
      if (!alive) {
        return;
      }
    }
  }

  if (step) {
    // Replaces the whole list of steps with this one, which suits a new model and would discard
    // the user's steps in any other.
    workflow.setWorkflowSteps({*step});
  } else {
    DialogService::instance().warning(m_mainWindow, tr("Vantora Results Measure Not Found"),
                                      tr("Could not find or download Vantora Results Measure."), QMessageBox::Ok);
  }
}

void VTDocument::toggleUnits(bool /*displayIP*/) {}

// ---------------------------------------------------------------- window

void VTDocument::closeSidebar() {
  m_mainWindow->closeSidebar();
}

void VTDocument::openSidebar() {
  m_mainWindow->openSidebar();
}

void VTDocument::setSavePath(const QString& savePath) {
  m_savePath = savePath;
  // Keeps the title in step with the path; an empty path turns the document back into an untitled
  // one.
  updateWindowFilePath();
}

void VTDocument::updateWindowFilePath() {
  if (m_savePath.isEmpty()) {
    m_mainWindow->setWindowTitle(QStringLiteral("Untitled[*]"));
  } else {
    m_mainWindow->setWindowFilePath(m_savePath);
    m_mainWindow->setWindowTitle(QFileInfo(m_savePath).fileName() + QStringLiteral("[*]"));
  }
}

void VTDocument::showRunManagerPreferences() {
  emit toolsUpdated();
}

void VTDocument::scanForTools() {
  emit toolsUpdated();
}

// ---------------------------------------------------------------- library and measure dialogs

bool VTDocument::checkOnline() {
  // Both online dialogs ask this first and do not open when it is false; the user has been told by
  // then.
  if (RemoteQMX::isOnline()) {
    return true;
  }
  DialogService::instance().information(m_mainWindow, tr("Offline"),
                                        tr("You appear to be offline, please connect to the internet to access the QMX."),
                                        QMessageBox::Ok);
  return false;
}

BuildingComponentDialog* VTDocument::showLibraryDialog(BuildingComponentDialog*& member, const char* filterType,
                                                       bool isRemote) {
  // The member is a reference to the caller's pointer field, so a dialog made here is kept there
  // and reused the next time it is asked for.
  const bool created = member == nullptr;
  if (created) {
    member = new BuildingComponentDialog(filterType, isRemote, m_mainWindow);
    // Empties the field when the dialog is destroyed, so the next call makes a new one. With this
    // document as the context, the connection ends with it and the lambda cannot write into a
    // destroyed document.
    connect(member, &QObject::destroyed, this, [&member] { member = nullptr; });
  }
  if (!member->isVisible()) {
    member->setGeometry(m_mainWindow->geometry());
    member->show();
  }
  // Tells the caller of a new dialog only. The callers connect the closing signal to what they
  // get; if a reused dialog came back too, the second opening would connect it again and the
  // handler would run twice.
  return created ? member : nullptr;
}

void VTDocument::openQmxDlg() {
  if (!checkOnline()) {
    return;
  }
  if (BuildingComponentDialog* created = showLibraryDialog(m_onlineComponentsDialog, "components", true)) {
    connect(created, &BuildingComponentDialog::rejected, this, &VTDocument::on_closeQmxDlg);
  }
}

void VTDocument::openMeasuresQmxDlg() {
  if (!checkOnline()) {
    return;
  }
  if (BuildingComponentDialog* created = showLibraryDialog(m_onlineMeasuresDialog, "measures", true)) {
    connect(created, &BuildingComponentDialog::rejected, this, &VTDocument::on_closeMeasuresQmxDlg);
  }
}

void VTDocument::openLibDlg() {
  // The library is local, so no connection is needed.
  showLibraryDialog(m_localLibraryDialog, "components", false);
}

void VTDocument::on_closeQmxDlg() {
  // Closing the dialog without having downloaded anything leaves the tab as it is, sparing the
  // rebuild.
  if (m_onlineComponentsDialog && m_onlineComponentsDialog->hasNewComponents()) {
    // Rebuilding the tab rebuilds the right column's lists, so the new components show.
    onVerticalTabSelected(m_currentTabId);
    m_onlineComponentsDialog->setHasNewComponents(false);
  }
}

void VTDocument::on_closeMeasuresQmxDlg() {
  const QPointer<VTDocument> alive(this);
  if (VTAppBase* application = VTAppBase::instance()) {
    application->checkForRemoteQMXUpdates();
  }
  // The update check can process events, so both the document and the dialog are looked at again
  // before they are used.
  if (!alive || !m_onlineMeasuresDialog || !m_onlineMeasuresDialog->hasNewComponents()) {
    return;
  }
  if (VTAppBase* application = VTAppBase::instance()) {
    disable();
    application->measureManager().updateMeasuresLists();
    // Enabling is done by hand here, and only after this check; a document destroyed during the
    // update has no window to enable.
    if (!alive) {
      return;
    }
    enable();
  }
  // Checked once more, because the dialog may have been destroyed while the lists were updated.
  // Clearing the flag keeps the next closing from updating them again for the same downloads.
  if (m_onlineMeasuresDialog) {
    m_onlineMeasuresDialog->setHasNewComponents(false);
  }
}

void VTDocument::openChangeMeasuresDirDlg() {
  const path current = userMeasuresDir();
  // The chooser starts in the present folder unless that lies on a network drive out of reach;
  // then it gets no starting folder.
  const bool currentUnavailable = isNetworkPath(current) && !isNetworkPathAvailable(current);
  const QString chosen = DialogService::instance().getExistingDirectory(
    m_mainWindow, tr("Select My Measures Directory"), currentUnavailable ? QString() : toQString(current),
    QFileDialog::ShowDirsOnly);
  // The user cancelled, and the present folder stays.
  if (chosen.isEmpty()) {
    return;
  }
  const path dir = toPath(chosen);
  if (isNetworkPath(dir) && !isNetworkPathAvailable(dir)) {
    DialogService::instance().information(
      m_mainWindow, tr("Invalid Directory"),
      tr("The My Measures Directory you chose appears to be on a network drive that is not currently available.\nYou "
         "can change your specified My Measures Directory using 'Preferences->Change My Measures Directory'."),
      QMessageBox::Ok);
    return;
  }
  // If the new folder cannot be set, the lists are left alone, as they still match the former one.
  if (!setUserMeasuresDir(dir)) {
    return;
  }
  if (VTAppBase* application = VTAppBase::instance()) {
    const QPointer<VTDocument> alive(this);
    disable();
    application->measureManager().updateMeasuresLists();
    if (alive) {
      enable();
    }
  }
}

void VTDocument::openMeasuresDlg() {
  // A measure is applied to a saved model: the user either saves now or gives up the command.
  if (modified()) {
    QMessageBox box(m_mainWindow);
    box.setText(tr("You must save your model before applying a measure."));
    box.setInformativeText(tr("Do you want to save your model now?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.button(QMessageBox::Save)->setShortcut(QKeySequence(Qt::Key_S));
    box.setIcon(QMessageBox::Question);
    DialogService::instance().exec(box);
    // Cancelling, closing the box and a save that fails or is itself cancelled all end here,
    // before the measure dialog is made.
    if (box.clickedButton() != box.button(QMessageBox::Save) || !save()) {
      return;
    }
  }
  if (VTAppBase* application = VTAppBase::instance()) {
    const QPointer<VTDocument> alive(this);
    // Puts the model's present state into the temporary folder before the dialog is made. This may
    // process events, hence the check after it.
    application->measureManager().saveTempModel(toPath(m_modelTempDir));
    if (!alive) {
      return;
    }
  }
  // Held only while it runs; the application's selection refresh finds it here.
  const QPointer<VTDocument> alive(this);
  const std::unique_ptr<QDialog> dialog = shell().makeApplyMeasureNowDialog();
  m_applyMeasureNowDialog = dialog.get();
  // Declared after the dialog and so run before it is destroyed: the field is emptied first and
  // never points at a deleted dialog. If the document went while the dialog ran, the field is gone
  // too and is not touched.
  const auto forget = qScopeGuard([this, alive] {
    if (alive) {
      m_applyMeasureNowDialog = nullptr;
    }
  });
  DialogService::instance().exec(*dialog);
  // The dialog has no parent to hand the keyboard back to: without this the
  // window's shortcuts (Save) would wait for a click into it.
  if (alive) {
    m_mainWindow->activateWindow();
  }
}

void VTDocument::changeQmxLogin() {
  DialogService::instance().information(m_mainWindow, tr("Change QMX Login Information"),
                                        tr("Not yet available.\nMiddleware testing required."), QMessageBox::Ok);
}

}  // namespace vantora
