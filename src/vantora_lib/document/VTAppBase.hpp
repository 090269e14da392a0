#ifndef VANTORA_LIB_DOCUMENT_VTAPPBASE_HPP
#define VANTORA_LIB_DOCUMENT_VTAPPBASE_HPP

// The application class: a QApplication that answers BaseApp for measure,
// library and workflow code, and relays the current model's object additions
// and removals as Qt signals that any view may follow. It emits them through
// its ModelObjectNotifier, which lists below the application connect to, and
// repeats them as its own signals. The application object derives from it and
// supplies the current document. GUI thread only.

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>

#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QApplication>
#include <QMetaType>
#include <QSharedPointer>

#include <memory>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

namespace model {
  class Model;
}

class VTDocument;
class WaitDialog;

class VTAppBase
  : public QApplication
  , public BaseApp
  , public Nano::Observer
{
  Q_OBJECT
  Q_INTERFACES(vantora::BaseApp)

 public:
  // Shares `measureManager`; without one the application makes its own, over itself.
  VTAppBase(int& argc, char** argv, const QSharedPointer<MeasureManager>& measureManager);
  ~VTAppBase() override;

  // The running application as a VTAppBase; null when it is of another kind.
  static VTAppBase* instance();

  // The open document; empty when none is open. Holding it keeps it alive.
  virtual std::shared_ptr<VTDocument> currentDocument() const = 0;

  // The external results viewer; empty unless the application knows one.
  virtual path kurvixPath() const;

  // The "Loading Model" dialog, shown while a model is installed.
  WaitDialog* waitDialog() const { return m_waitDialog.get(); }

  // Relays `model`'s object additions and removals as the four signals below,
  // until the model or the application goes.
  void relayModelObjectSignals(const model::Model& model);

  QWidget* mainWidget() override;
  MeasureManager& measureManager() override;
  void refreshSelectedMeasureState() override;
  void addMeasure() override;
  void duplicateSelectedMeasure() override;
  void downloadUpdatedQMXMeasures() override;
  void openQmxDlg() override;
  void checkForRemoteQMXUpdates() override;
  void chooseEditTab() override;
  QSharedPointer<EditController> measuresEditController() override;
  boost::optional<path> tempDir() override;
  boost::optional<model::Model> currentModel() override;
  std::shared_ptr<ItemResolver> currentItemResolver() override;
  ModelObjectNotifier* modelObjectNotifier() override;

 signals:
  // An object joined the current model. Emitted inside the change, so only
  // direct connections can take the object.
  void workspaceObjectAdded(const vantora::WorkspaceObject& workspaceObject, const vantora::IddObjectType& type,
                            const vantora::UUID& uuid);
  // The same; the pointer keeps the object readable for a queued receiver.
  void workspaceObjectAddedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                               const vantora::IddObjectType& type, const vantora::UUID& uuid);
  // An object is leaving the current model; it still reads its fields.
  void workspaceObjectRemoved(const vantora::WorkspaceObject& workspaceObject, const vantora::IddObjectType& type,
                              const vantora::UUID& uuid);
  // The same; a queued receiver gets the object with its handle already null.
  void workspaceObjectRemovedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                                 const vantora::IddObjectType& type, const vantora::UUID& uuid);

 public slots:
  // Loads a model file into the current document.
  virtual void reloadFile(const QString& vtmPath, bool modified, bool saveCurrentTabs) = 0;
  void showMeasureUpdateDlg();
  virtual void configureExternalTools();

 private:
  void onAddedPtr(std::shared_ptr<detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle);
  void onRemovedPtr(std::shared_ptr<detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle);
  void onAdded(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);
  void onRemoved(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);

  QSharedPointer<MeasureManager> m_measureManager;
  std::unique_ptr<WaitDialog> m_waitDialog;
  ModelObjectNotifier* m_modelObjectNotifier;
};

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_VTAPPBASE_HPP
