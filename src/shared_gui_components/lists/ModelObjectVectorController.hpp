#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTVECTORCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTVECTORCONTROLLER_HPP

// The base of the drop-zone controllers that show something belonging to one
// model object (the construction or schedule a field names). It watches the
// attached object through the SDK's observer signals, synchronously, and its
// model through the application's object notices, queued; each event reaches
// a virtual hook. The notices are not filtered: a subclass that cares
// filters by type or object. Without an application notifier the model is
// not watched, and the controller still reports what it is asked for.

#include "shared_gui_components/items/ItemLookups.hpp"
#include "shared_gui_components/items/ModelObjectMetaTypes.hpp"
#include "VTVectorController.hpp"

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/optional.hpp>

#include <QMetaObject>
#include <QMutex>

#include <memory>
#include <optional>

namespace vantora {

class DropAdditions;

namespace detail {
  class WorkspaceObject_Impl;
}

class ModelObjectVectorController
  : public VTVectorController
  , public ItemLookups
{
  Q_OBJECT

 public:
  // Detached: no object, no model.
  ModelObjectVectorController() = default;
  ~ModelObjectVectorController() override;

  // Detaches first, so connections are never doubled; then watches the
  // object and its model. Reports nothing by itself.
  virtual void attach(const model::ModelObject& modelObject);
  // Watches the model's additions and removals (after dropping any earlier
  // watch); the object, if any, stays attached.
  virtual void attach(const model::Model& model);

  // Ends all watching and drops the object and the model.
  void detach();

 public slots:
  // A burst of changes in one turn ends in one report, on the next turn.
  void reportItemsLater();

 protected:
  // The construction a dropped id stands for, ready for the attached object's
  // model: one of that model as it is, one of the component library copied
  // into it, or the construction of a library component inserted into it,
  // both through `additions`. Empty for anything that is no construction, and
  // without an attached object.
  boost::optional<model::ConstructionBase> constructionFromItemId(const VTItemId& itemId, DropAdditions& additions);

  // The hooks; the base does nothing. The object handed to the two notice
  // hooks may have left its model by the time they run (its handle is null).
  virtual void onObjectAdded(const model::ModelObject& modelObject, const IddObjectType& iddObjectType,
                             const UUID& handle);
  virtual void onObjectRemoved(const model::ModelObject& modelObject, const IddObjectType& iddObjectType,
                               const UUID& handle);
  virtual void onChangeRelationship(const model::ModelObject& modelObject, int index, Handle newHandle,
                                    Handle oldHandle);
  virtual void onDataChange(const model::ModelObject& modelObject);
  virtual void onChange(const model::ModelObject& modelObject);

  std::optional<model::ModelObject> m_modelObject;
  std::optional<model::Model> m_model;

 protected slots:
  void objectAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl, vantora::IddObjectType iddObjectType,
                   vantora::UUID handle);
  void objectRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                     vantora::IddObjectType iddObjectType, vantora::UUID handle);
  void changeRelationship(int index, Handle newHandle, Handle oldHandle);
  void dataChange();
  void change();

 private:
  void disconnectModel();
  // Emits the items once when a report is pending; a call while another
  // report runs (from a nested event loop) is served by a later turn.
  void reportPendingItems();

  QMetaObject::Connection m_addedConnection;
  QMetaObject::Connection m_removedConnection;
  bool m_reportPending = false;
  QMutex m_reportMutex;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTVECTORCONTROLLER_HPP
