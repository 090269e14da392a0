#ifndef VANTORA_LIB_HVAC_SERVICEWATERSCENES_HPP
#define VANTORA_LIB_HVAC_SERVICEWATERSCENES_HPP

// The scenes of the service hot water systems: every water use connections
// object of the model, and one connections object with its equipment. Each
// builds its drawing whole, once per turn of the event loop after a change
// that matters to it.

#include "GridScene.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <memory>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

// Folds requests into one build and keeps a build from starting inside another.
class ServiceWaterSceneBase : public GridScene
{
  Q_OBJECT

 signals:
  // Fires after each build.
  void drawingRebuilt();

 public slots:
  void layout();
  // Both ask for a build when the object is of the kind drawn.
  void onAddedWorkspaceObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                              const vantora::IddObjectType& type, const vantora::UUID& uuid);
  // Arrives while the object leaves: only notes it, the items stay untouched.
  void onRemovedWorkspaceObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                                vantora::IddObjectType type, vantora::UUID uuid);

 protected:
  using GridScene::GridScene;
  // Listens to the additions of the application and the removals of `model`.
  void listenTo(const model::Model& model);
  // Builds the drawing of an empty scene.
  virtual void build() = 0;
  // Whether a change of the object asks for a new drawing.
  virtual bool draws(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) const = 0;
  virtual void removing(const UUID& /*uuid*/) {}
  void scheduleLayout();

 private:
  bool m_dirty = true;
  bool m_inLayout = false;
};

class ServiceWaterScene : public ServiceWaterSceneBase
{
  Q_OBJECT

 public:
  // Builds the drawing before it returns.
  explicit ServiceWaterScene(const model::Model& model);
  ~ServiceWaterScene() override;

  model::Model model() const { return m_model; }

 protected:
  void build() override;
  bool draws(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) const override;

 private:
  model::Model m_model;
};

class WaterUseConnectionsDetailScene : public ServiceWaterSceneBase
{
  Q_OBJECT

 public:
  // Builds the drawing and shows the object in the inspector.
  explicit WaterUseConnectionsDetailScene(const model::WaterUseConnections& waterUseConnections);
  ~WaterUseConnectionsDetailScene() override;

  model::WaterUseConnections waterUseConnections() const { return m_waterUseConnections; }

 signals:
  // Also sent, from the event loop, once the shown object has left the model.
  void goToServiceWaterSceneClicked();

 protected:
  void build() override;
  bool draws(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) const override;
  void removing(const UUID& uuid) override;

 private:
  model::WaterUseConnections m_waterUseConnections;
  UUID m_handle;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_SERVICEWATERSCENES_HPP
