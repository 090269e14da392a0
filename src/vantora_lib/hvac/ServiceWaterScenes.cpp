/*
 * Keeps two service water diagrams in step with the model by rebuilding them whole. A change
 * signal reaches the base class, which asks the derived scene through draws() whether the object
 * matters, marks the drawing dirty and posts layout() to the event loop. layout() then empties the
 * scene and calls the derived build(). The constructors call layout() directly, so a new scene
 * doesn't wait for the event loop.
 */
#include "ServiceWaterScenes.hpp"

#include "ServiceWaterItems.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <QScopedValueRollback>
#include <QTimer>

namespace vantora {

namespace {

  template <typename T>
  bool isA(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) {
    return static_cast<bool>(IdfObject::optionalCastImpl<T>(impl));
  }

}  // namespace

// ---------------------------------------------------------------- common

void ServiceWaterSceneBase::listenTo(const model::Model& model) {
  // Queued, so the slot runs from the event loop after the code that added the object has
  // returned. Without an application only removals are heard.
  if (auto* application = VTAppBase::instance()) {
    connect(application, &VTAppBase::workspaceObjectAddedPtr, this, &ServiceWaterSceneBase::onAddedWorkspaceObject,
            Qt::QueuedConnection);
  }
  model.getImpl()->removeWorkspaceObjectPtr.connect<&ServiceWaterSceneBase::onRemovedWorkspaceObject>(this);
}

void ServiceWaterSceneBase::onAddedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                   const IddObjectType& /*type*/, const UUID& /*uuid*/) {
  if (draws(impl)) {
    scheduleLayout();
  }
}

void ServiceWaterSceneBase::onRemovedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                     IddObjectType /*type*/, UUID uuid) {
  // Runs before the draws() test because the detail scene must learn that its connections object
  // is leaving, and draws() there accepts only equipment.
  removing(uuid);
  if (draws(impl)) {
    scheduleLayout();
  }
}

void ServiceWaterSceneBase::scheduleLayout() {
  // Three changes in one turn post three timers, but the first layout() clears the flag and the
  // other two return at once.
  m_dirty = true;
  QTimer::singleShot(0, this, &ServiceWaterSceneBase::layout);
}

void ServiceWaterSceneBase::layout() {
  if (!m_dirty || m_inLayout) {
    return;
  }
  // Cleared first: a change while the drawing is built asks for one more.
  m_dirty = false;
  {
    // A layout() call made during build() returns early because of this flag. The rollback resets
    // it even when build() throws.
    const QScopedValueRollback<bool> building(m_inLayout, true);
    // Deletes the items of the last drawing, so no pointer to an item may be kept across a layout.
    clear();
    build();
  }
  // The timer of a request made during build() may already have fired and been turned away by
  // m_inLayout, so a new one is posted here.
  if (m_dirty) {
    QTimer::singleShot(0, this, &ServiceWaterSceneBase::layout);
  }
  emit drawingRebuilt();
}

// ---------------------------------------------------------------- all systems

ServiceWaterScene::ServiceWaterScene(const model::Model& model) : m_model(model) {
  setItemIndexMethod(QGraphicsScene::NoIndex);
  listenTo(m_model);
  // Called from the derived constructor because build() is still pure virtual while the base is
  // constructed. m_dirty starts as true, so this call does build.
  layout();
}

ServiceWaterScene::~ServiceWaterScene() {
  // Deletes the items while the scene's own members still exist; the base destructor would do it
  // only after they are gone.
  clear();
}

bool ServiceWaterScene::draws(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) const {
  return isA<model::WaterUseConnections>(impl);
}

void ServiceWaterScene::build() {
  new ServiceWaterItem(this);
}

// ---------------------------------------------------------------- one object

WaterUseConnectionsDetailScene::WaterUseConnectionsDetailScene(const model::WaterUseConnections& waterUseConnections)
  : m_waterUseConnections(waterUseConnections), m_handle(waterUseConnections.handle()) {
  setItemIndexMethod(QGraphicsScene::NoIndex);
  // An object already gone has a null handle: nothing is listened to, and build() leaves the scene
  // empty.
  if (!m_handle.isNull()) {
    listenTo(m_waterUseConnections.model());
  }
  layout();
  if (auto* application = VTAppBase::instance()) {
    if (auto document = application->currentDocument()) {
      if (auto column = document->mainRightColumnController()) {
        model::OptionalModelObject shown = model::ModelObject(m_waterUseConnections);
        column->inspectModelObject(shown, false);
      }
    }
  }
}

WaterUseConnectionsDetailScene::~WaterUseConnectionsDetailScene() {
  clear();
}

bool WaterUseConnectionsDetailScene::draws(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) const {
  return isA<model::WaterUseEquipment>(impl);
}

void WaterUseConnectionsDetailScene::removing(const UUID& uuid) {
  if (uuid == m_handle) {
    // Drawing a removed object would offer its equipment for editing.
    scheduleLayout();
    // Deferred so that a receiver may replace this scene without deleting it in the middle of the
    // removal signal. Bound to this, the timer is dropped if the scene goes first.
    QTimer::singleShot(0, this, &WaterUseConnectionsDetailScene::goToServiceWaterSceneClicked);
  }
}

void WaterUseConnectionsDetailScene::build() {
  if (!m_waterUseConnections.handle().isNull()) {
    new WaterUseConnectionsDetailItem(this);
  }
}

}  // namespace vantora
