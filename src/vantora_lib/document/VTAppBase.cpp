/*
 * Sets up the Qt application and stands between shared measure, library and workflow code and
 * whichever document is open. Calls that concern a document ask currentDocument() afresh and do
 * nothing, or return an empty value, when there is none; measure commands go straight to the
 * measure manager. Object additions and removals travel from the model's own signals to the
 * private handlers, on to the notifier, and from there to this object's signals of the same names.
 * That chain works for a model once relayModelObjectSignals has been called with it.
 */
#include "VTAppBase.hpp"

#include "DocumentShell.hpp"
#include "RightColumn.hpp"
#include "VTDocument.hpp"

#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/lists/ModelObjectNotifier.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QDir>
#include <QTimer>

#include <boost/optional.hpp>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.VTAppBase";

}  // namespace

// The notifier is a child of this object, so Qt deletes it and no destructor code is needed for
// it.
VTAppBase::VTAppBase(int& argc, char** argv, const QSharedPointer<MeasureManager>& measureManager)
  : QApplication(argc, argv), m_measureManager(measureManager), m_modelObjectNotifier(new ModelObjectNotifier(this)) {
  // Made here, where this object is whole, when the caller could not.
  if (!m_measureManager) {
    m_measureManager = QSharedPointer<MeasureManager>::create(this);
  }

  // Qt must know these types by name before a queued connection can copy them into an event;
  // without the registration such a delivery fails at run time.
  qRegisterMetaType<vantora::IddObjectType>("vantora::IddObjectType");
  qRegisterMetaType<vantora::UUID>("vantora::UUID");
  qRegisterMetaType<std::shared_ptr<vantora::detail::WorkspaceObject_Impl>>(
    "std::shared_ptr<vantora::detail::WorkspaceObject_Impl>");
  qRegisterMetaType<vantora::path>("vantora::path");

  // Whoever follows the application rather than its notifier hears the same.
  connect(m_modelObjectNotifier, &ModelObjectNotifier::workspaceObjectAddedPtr, this,
          &VTAppBase::workspaceObjectAddedPtr);
  connect(m_modelObjectNotifier, &ModelObjectNotifier::workspaceObjectRemovedPtr, this,
          &VTAppBase::workspaceObjectRemovedPtr);
  connect(m_modelObjectNotifier, &ModelObjectNotifier::workspaceObjectAdded, this, &VTAppBase::workspaceObjectAdded);
  connect(m_modelObjectNotifier, &ModelObjectNotifier::workspaceObjectRemoved, this,
          &VTAppBase::workspaceObjectRemoved);

  const path measuresDir = userMeasuresDir();
  // A network folder out of reach is neither checked for existence nor created, only reported.
  if (isNetworkPath(measuresDir) && !isNetworkPathAvailable(measuresDir)) {
    // Put off until the event loop runs: the message needs mainWidget(), which calls
    // currentDocument(), and that is still pure virtual while this constructor runs.
    QTimer::singleShot(0, this, &VTAppBase::showMeasureUpdateDlg);
  } else {
    logFree(Debug, kChannel, "Measures dir: " + toString(measuresDir));
    if (!QDir().exists(toQString(measuresDir))) {
      // Creates it; a folder that cannot be made stays missing.
      setUserMeasuresDir(measuresDir);
    }
  }

  // A widget may be built only once the QApplication base exists, as it does here.
  m_waitDialog = std::make_unique<WaitDialog>(QStringLiteral("Loading Model"), QStringLiteral("Loading Model"));
}

VTAppBase::~VTAppBase() {
  // The dialog is a widget and must go while the application still exists. The manager's reset
  // gives up this object's share; a caller that passed the manager in may still hold its own.
  m_waitDialog.reset();
  m_measureManager.reset();
}

VTAppBase* VTAppBase::instance() {
  // The cast also gives null when no application object exists at all.
  return qobject_cast<VTAppBase*>(QCoreApplication::instance());
}

path VTAppBase::kurvixPath() const {
  return {};
}

void VTAppBase::relayModelObjectSignals(const model::Model& model) {
  // Needed for each newly installed model, since the connections belong to that model's
  // implementation and not to the document. As an observer, this object is disconnected when it is
  // destroyed.
  auto impl = model.getImpl();
  impl->addWorkspaceObjectPtr.connect<&VTAppBase::onAddedPtr>(this);
  impl->removeWorkspaceObjectPtr.connect<&VTAppBase::onRemovedPtr>(this);
  impl->addWorkspaceObject.connect<&VTAppBase::onAdded>(this);
  impl->removeWorkspaceObject.connect<&VTAppBase::onRemoved>(this);
}

void VTAppBase::onAddedPtr(std::shared_ptr<detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle) {
  // Emits the notifier's signal rather than this object's own: the constructor's connections
  // repeat it, so emitting both would tell the application's followers twice.
  emit m_modelObjectNotifier->workspaceObjectAddedPtr(std::move(object), type, handle);
}

void VTAppBase::onRemovedPtr(std::shared_ptr<detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle) {
  emit m_modelObjectNotifier->workspaceObjectRemovedPtr(std::move(object), type, handle);
}

void VTAppBase::onAdded(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle) {
  emit m_modelObjectNotifier->workspaceObjectAdded(object, type, handle);
}

void VTAppBase::onRemoved(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle) {
  emit m_modelObjectNotifier->workspaceObjectRemoved(object, type, handle);
}

QWidget* VTAppBase::mainWidget() {
  const auto document = currentDocument();
  // Without a document the result is null, which leaves a dialog without a parent.
  return document ? document->mainWindow() : nullptr;
}

MeasureManager& VTAppBase::measureManager() {
  // The constructor guarantees a manager, so the dereference holds until the destructor resets it.
  return *m_measureManager;
}

// The duplicate button follows the selection of the library the measure
// manager reads; which one that is, the shell knows.
void VTAppBase::refreshSelectedMeasureState() {
  const auto document = currentDocument();
  DocumentShell* shell = DocumentShell::instance();
  if (document && shell != nullptr) {
    shell->refreshSelectedMeasureState(*document, m_measureManager->isMeasureSelected());
  }
}

void VTAppBase::addMeasure() {
  m_measureManager->addMeasure();
}

void VTAppBase::duplicateSelectedMeasure() {
  m_measureManager->duplicateSelectedMeasure();
}

void VTAppBase::downloadUpdatedQMXMeasures() {
  m_measureManager->downloadQMXMeasures();
}

void VTAppBase::openQmxDlg() {
  if (const auto document = currentDocument()) {
    document->openMeasuresQmxDlg();
  }
}

void VTAppBase::checkForRemoteQMXUpdates() {
  m_measureManager->checkForRemoteQMXUpdates();
}

void VTAppBase::chooseEditTab() {
  if (const auto document = currentDocument()) {
    // A document can be without a column while it exchanges one model's column for the next, hence
    // the second check.
    if (const auto column = document->mainRightColumnController()) {
      column->chooseEditTab();
    }
  }
}

QSharedPointer<EditController> VTAppBase::measuresEditController() {
  if (const auto document = currentDocument()) {
    if (const auto column = document->mainRightColumnController()) {
      return column->measuresEditController();
    }
  }
  return {};
}

boost::optional<path> VTAppBase::tempDir() {
  const auto document = currentDocument();
  if (!document) {
    return boost::none;
  }
  // This is the open model's temporary folder, which the document removes when it is destroyed.
  return toPath(document->modelTempDir());
}

boost::optional<model::Model> VTAppBase::currentModel() {
  const auto document = currentDocument();
  if (!document) {
    return boost::none;
  }
  return document->model();
}

std::shared_ptr<ItemResolver> VTAppBase::currentItemResolver() {
  // The document is itself the resolver; the returned pointer shares its ownership and is empty
  // when none is open.
  return currentDocument();
}

ModelObjectNotifier* VTAppBase::modelObjectNotifier() {
  return m_modelObjectNotifier;
}

void VTAppBase::showMeasureUpdateDlg() {
  DialogService::instance().information(
    mainWidget(), QStringLiteral("Cannot Update User Measures"),
    QString::fromUtf8(userMeasuresDirUnavailableText()),
    QMessageBox::Ok);
}

// Does nothing here; a derived application overrides it to offer the command.
void VTAppBase::configureExternalTools() {}

}  // namespace vantora
