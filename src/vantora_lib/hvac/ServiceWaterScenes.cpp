#include "ServiceWaterScenes.hpp"

#include "ServiceWaterItems.hpp"

#include <vantora_lib/document/MainRightColumnController.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/WaterUseEquipment.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/utilities/idf/Workspace_Impl.hpp>

#include <QScopedValueRollback>
#include <QTimer>

namespace vantora {

namespace {

  template <typename Scene>
  void listenToModel(Scene* scene, const model::Model& model) {
    if (auto* application = VTAppBase::instance()) {
      QObject::connect(application, &VTAppBase::workspaceObjectAddedPtr, scene, &Scene::onAddedWorkspaceObject,
                       Qt::QueuedConnection);
    }
    model.getImpl()->removeWorkspaceObjectPtr.template connect<&Scene::onRemovedWorkspaceObject>(scene);
  }

  template <typename T>
  bool isA(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) {
    return static_cast<bool>(IdfObject::optionalCastImpl<T>(impl));
  }

}  // namespace

// ---------------------------------------------------------------- common

void ServiceWaterSceneBase::scheduleLayout() {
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
    const QScopedValueRollback<bool> building(m_inLayout, true);
    clear();
    build();
  }
  if (m_dirty) {
    QTimer::singleShot(0, this, &ServiceWaterSceneBase::layout);
  }
  emit drawingRebuilt();
}

// ---------------------------------------------------------------- all systems

ServiceWaterScene::ServiceWaterScene(const model::Model& model) : m_model(model) {
  setItemIndexMethod(QGraphicsScene::NoIndex);
  listenToModel(this, m_model);
  layout();
}

ServiceWaterScene::~ServiceWaterScene() {
  clear();
}

void ServiceWaterScene::onAddedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                               const IddObjectType& /*type*/, const UUID& /*uuid*/) {
  if (isA<model::WaterUseConnections>(impl)) {
    scheduleLayout();
  }
}

void ServiceWaterScene::onRemovedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                 IddObjectType /*type*/, UUID /*uuid*/) {
  if (isA<model::WaterUseConnections>(impl)) {
    scheduleLayout();
  }
}

void ServiceWaterScene::build() {
  new ServiceWaterItem(this);
}

// ---------------------------------------------------------------- one object

WaterUseConnectionsDetailScene::WaterUseConnectionsDetailScene(const model::WaterUseConnections& waterUseConnections)
  : m_waterUseConnections(waterUseConnections), m_handle(waterUseConnections.handle()) {
  setItemIndexMethod(QGraphicsScene::NoIndex);
  if (!m_handle.isNull()) {
    listenToModel(this, m_waterUseConnections.model());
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

void WaterUseConnectionsDetailScene::onAddedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                            const IddObjectType& /*type*/, const UUID& /*uuid*/) {
  if (isA<model::WaterUseEquipment>(impl)) {
    scheduleLayout();
  }
}

// Arrives while the object leaves: only note it, the items stay untouched.
void WaterUseConnectionsDetailScene::onRemovedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                              IddObjectType /*type*/, UUID uuid) {
  if (uuid == m_handle) {
    // Drawing a removed object would offer its equipment for editing.
    scheduleLayout();
    QTimer::singleShot(0, this, &WaterUseConnectionsDetailScene::goToServiceWaterSceneClicked);
  } else if (isA<model::WaterUseEquipment>(impl)) {
    scheduleLayout();
  }
}

void WaterUseConnectionsDetailScene::build() {
  if (!m_waterUseConnections.handle().isNull()) {
    new WaterUseConnectionsDetailItem(this);
  }
}

}  // namespace vantora
