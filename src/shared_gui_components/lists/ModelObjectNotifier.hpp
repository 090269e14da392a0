#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTNOTIFIER_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTNOTIFIER_HPP

// The open model's object-added and object-removed notices as Qt signals.
// The application owns one and emits through it for every object that joins
// or leaves the open model; lists and vector controllers below the
// application find it through BaseApp::modelObjectNotifier() and connect
// queued, so they answer on a later turn of the event loop, after the SDK
// call that caused the notice has returned.

#include "shared_gui_components/items/ModelObjectMetaTypes.hpp"

#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QObject>

namespace vantora {

class ModelObjectNotifier : public QObject
{
  Q_OBJECT

 public:
  explicit ModelObjectNotifier(QObject* parent = nullptr);
  ~ModelObjectNotifier() override = default;

  // The running application's notifier; null without an application that
  // implements BaseApp, in which case nothing is notified.
  static ModelObjectNotifier* current();

 signals:
  // An object joined the open model: its implementation, type and handle.
  void workspaceObjectAddedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                               vantora::IddObjectType type, vantora::UUID uuid);
  // An object is leaving the open model; it still reads its fields while the
  // signal is emitted, and its handle is null by the time a queued receiver
  // runs, so `uuid` is the handle it had.
  void workspaceObjectRemovedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                                 vantora::IddObjectType type, vantora::UUID uuid);
  // The same notices with the object itself; for direct connections.
  void workspaceObjectAdded(const vantora::WorkspaceObject& workspaceObject, const vantora::IddObjectType& type,
                            const vantora::UUID& uuid);
  void workspaceObjectRemoved(const vantora::WorkspaceObject& workspaceObject, const vantora::IddObjectType& type,
                              const vantora::UUID& uuid);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTNOTIFIER_HPP
