/*
 * Ties a drop-zone controller to one model object and to the model around it. Attaching connects
 * the object's own signals directly and the application's notices queued; private-side slots turn
 * both into hook calls carrying model objects. Detaching undoes the connections before the object
 * is let go. Two further services build on this: turning a dropped id into a construction in the
 * attached object's model, and gathering many report requests into one, with a pending flag and a
 * mutex shared between the request and the timer's slot.
 */
#include "ModelObjectVectorController.hpp"

#include "ModelObjectNotifier.hpp"
#include "shared_gui_components/DropAdditions.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QTimer>

namespace vantora {

ModelObjectVectorController::~ModelObjectVectorController() {
  // Before the members go, so that no change of the object reaches a
  // half-destroyed controller.
  disconnectAllSignals();
}

void ModelObjectVectorController::attach(const model::ModelObject& modelObject) {
  detach();
  m_modelObject = modelObject;
  try {
    attach(modelObject.model());
  } catch (const Exception&) {
    // The object's model is gone: there is no model to watch, only the object.
  }
  // The observer signals belong to the shared implementation, so detach() has to reach the same
  // one to disconnect.
  const auto impl = m_modelObject->getImpl();
  impl->onRelationshipChange.connect<&ModelObjectVectorController::changeRelationship>(this);
  impl->onDataChange.connect<&ModelObjectVectorController::dataChange>(this);
  impl->onChange.connect<&ModelObjectVectorController::change>(this);
}

void ModelObjectVectorController::attach(const model::Model& model) {
  // The old connections go before the new ones overwrite their handles; otherwise they could no
  // longer be dropped and notices would arrive twice.
  disconnectModel();
  m_model = model;
  // Without an application there is nobody to tell us; the model is kept all the same.
  if (ModelObjectNotifier* notifier = ModelObjectNotifier::current()) {
    m_addedConnection = connect(notifier, &ModelObjectNotifier::workspaceObjectAddedPtr, this,
                                &ModelObjectVectorController::objectAdded, Qt::QueuedConnection);
    m_removedConnection = connect(notifier, &ModelObjectNotifier::workspaceObjectRemovedPtr, this,
                                  &ModelObjectVectorController::objectRemoved, Qt::QueuedConnection);
  }
}

void ModelObjectVectorController::detach() {
  // The object is needed to reach its signals, so it is reset after the three disconnects. With no
  // object attached, just the model watch is dropped.
  if (m_modelObject) {
    const auto impl = m_modelObject->getImpl();
    impl->onRelationshipChange.disconnect<&ModelObjectVectorController::changeRelationship>(this);
    impl->onDataChange.disconnect<&ModelObjectVectorController::dataChange>(this);
    impl->onChange.disconnect<&ModelObjectVectorController::change>(this);
    m_modelObject.reset();
  }
  disconnectModel();
}

void ModelObjectVectorController::disconnectModel() {
  // Disconnecting a handle that was never connected does nothing, so this also serves a controller
  // that watched no model. A notice already queued at this point is still delivered, so a notice
  // hook can run after detach().
  disconnect(m_addedConnection);
  disconnect(m_removedConnection);
  m_model.reset();
}

void ModelObjectVectorController::objectAdded(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                              IddObjectType iddObjectType, UUID handle) {
  // A workspace object that is no model object gives an empty cast, and its notice ends here.
  if (auto modelObject = IdfObject::optionalCastImpl<model::ModelObject>(impl)) {
    onObjectAdded(*modelObject, iddObjectType, handle);
  }
}

void ModelObjectVectorController::objectRemoved(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                IddObjectType iddObjectType, UUID handle) {
  if (auto modelObject = IdfObject::optionalCastImpl<model::ModelObject>(impl)) {
    onObjectRemoved(*modelObject, iddObjectType, handle);
  }
}

void ModelObjectVectorController::changeRelationship(int index, Handle newHandle, Handle oldHandle) {
  if (m_modelObject) {
    onChangeRelationship(*m_modelObject, index, newHandle, oldHandle);
  }
}

void ModelObjectVectorController::dataChange() {
  if (m_modelObject) {
    onDataChange(*m_modelObject);
  }
}

void ModelObjectVectorController::change() {
  if (m_modelObject) {
    onChange(*m_modelObject);
  }
}

void ModelObjectVectorController::onObjectAdded(const model::ModelObject& /*modelObject*/,
                                                const IddObjectType& /*iddObjectType*/, const UUID& /*handle*/) {}

void ModelObjectVectorController::onObjectRemoved(const model::ModelObject& /*modelObject*/,
                                                  const IddObjectType& /*iddObjectType*/, const UUID& /*handle*/) {}

void ModelObjectVectorController::onChangeRelationship(const model::ModelObject& /*modelObject*/, int /*index*/,
                                                       Handle /*newHandle*/, Handle /*oldHandle*/) {}

void ModelObjectVectorController::onDataChange(const model::ModelObject& /*modelObject*/) {}

void ModelObjectVectorController::onChange(const model::ModelObject& /*modelObject*/) {}

boost::optional<model::ConstructionBase> ModelObjectVectorController::constructionFromItemId(const VTItemId& itemId,
                                                                                     DropAdditions& additions) {
  // A null handle means the object has left its model, so there is nothing to add a construction
  // to.
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return boost::none;
  }
  const model::Model target = m_modelObject->model();
  // The id is tried as an existing object first, then as a library component. The type is checked
  // before copying, so a dropped object of another kind leaves the model unchanged.
  if (auto object = getModelObject(itemId)) {
    if (!object->optionalCast<model::ConstructionBase>()) {
      return boost::none;
    }
    // A construction of the model itself is shared, never copied.
    if (fromComponentLibrary(itemId)) {
      object = additions.copyIn(*object);
    }
    if (auto construction = object->optionalCast<model::ConstructionBase>()) {
      return *construction;
    }
    return boost::none;
  }
  // Reached when the id names no model object. The component's primary object is checked before
  // the insertion, so a component of another kind adds nothing.
  const auto component = getComponent(itemId);
  if (!component || !component->primaryObject().optionalCast<model::ConstructionBase>()) {
    return boost::none;
  }
  const auto data = additions.insert(*component);
  if (!data) {
    return boost::none;
  }
  // The result is taken from the inserted data, not from the component, whose primary object is
  // the library's own.
  if (auto construction = data->primaryComponentObject().optionalCast<model::ConstructionBase>()) {
    return *construction;
  }
  return boost::none;
}

void ModelObjectVectorController::reportItemsLater() {
  // One timer per turn: the rest of a burst finds the report pending.
  if (m_reportPending) {
    return;
  }
  m_reportPending = true;
  QTimer::singleShot(0, this, &ModelObjectVectorController::reportPendingItems);
}

void ModelObjectVectorController::reportPendingItems() {
  // A nested event loop can bring this call in on the thread that already holds the mutex; lock()
  // would then wait for itself, while tryLock() returns at once.
  if (!m_reportMutex.tryLock()) {
    // The running report cannot see what changed since it began: ask again.
    if (m_reportPending) {
      QTimer::singleShot(0, this, &ModelObjectVectorController::reportPendingItems);
    }
    return;
  }
  if (m_reportPending) {
    // Cleared before reporting, so a change made during the report sets the flag again and starts
    // a new timer. Clearing it afterwards would lose that request.
    m_reportPending = false;
    // The qualified name runs the base class's report even if a subclass has its own.
    VTVectorController::reportItems();
  }
  m_reportMutex.unlock();
}

}  // namespace vantora
