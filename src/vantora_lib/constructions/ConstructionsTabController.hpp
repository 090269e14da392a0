#ifndef VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSTABCONTROLLER_HPP
#define VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSTABCONTROLLER_HPP

// The Constructions main tab and its three sub-tabs (Construction Sets,
// Constructions, Materials). The tab keeps exactly one sub-tab alive: a
// choice destroys the page of the previous one and builds the new one. The
// three sub-tab controllers add, copy, remove, purge and take library drops.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <shared_gui_components/tabs/ModelSubTabController.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

// What the three sub-tabs share: Copy clones into the model, Remove removes,
// a drop onto a listed object changes nothing and Purge removes the unused
// objects of the section's type. Each sub-tab adds its own Add and drop.
class ResourceSubTabController : public ModelSubTabController
{
  Q_OBJECT

 public:
  ~ResourceSubTabController() override = default;

 protected:
  ResourceSubTabController(ModelSubTabView* subTabView, const model::Model& model);

  void onAddObject(const model::ModelObject& modelObject) override;
  void onCopyObject(const model::ModelObject& modelObject) override;
  void onRemoveObject(model::ModelObject modelObject) override;
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) override;
  void onPurgeObjects(const IddObjectType& iddObjectType) override;

  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
};

class ConstructionsController : public ResourceSubTabController
{
  Q_OBJECT

 public:
  ConstructionsController(bool isIP, const model::Model& model);
  ~ConstructionsController() override = default;

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  using ResourceSubTabController::onAddObject;
};

class DefaultConstructionSetsController : public ResourceSubTabController
{
  Q_OBJECT

 public:
  explicit DefaultConstructionSetsController(const model::Model& model);
  ~DefaultConstructionSetsController() override = default;

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  // A set's sub-objects that no other set uses go with it.
  void onRemoveObject(model::ModelObject modelObject) override;
  // Unused sets, then the sub-objects of both kinds they no longer use.
  void onPurgeObjects(const IddObjectType& iddObjectType) override;
  using ResourceSubTabController::onAddObject;
};

class MaterialsController : public ResourceSubTabController
{
  Q_OBJECT

 public:
  MaterialsController(bool isIP, const model::Model& model);
  ~MaterialsController() override = default;

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  using ResourceSubTabController::onAddObject;
};

class ConstructionsTabView : public MainTabView
{
  Q_OBJECT

 public:
  // The model is not used; the controller adds the sub-tab buttons.
  ConstructionsTabView(const model::Model& model, const QString& tabLabel, QWidget* parent = nullptr);
  ~ConstructionsTabView() override = default;
};

class ConstructionsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  ConstructionsTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~ConstructionsTabController() override;

  // The page of the sub-tab shown; null before the first choice.
  ModelSubTabController* currentController() const { return m_currentController.get(); }
  int currentIndex() const { return m_currentIndex; }
  bool isIP() const { return m_isIP; }

 public slots:
  void setSubTab(int index) override;
  void toggleUnits(bool displayIP);

 private:
  model::Model m_model;
  bool m_isIP;
  std::unique_ptr<ModelSubTabController> m_currentController;
  int m_currentIndex = -1;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSTABCONTROLLER_HPP
