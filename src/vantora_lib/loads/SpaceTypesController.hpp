#ifndef VANTORA_LIB_LOADS_SPACETYPESCONTROLLER_HPP
#define VANTORA_LIB_LOADS_SPACETYPESCONTROLLER_HPP

// The Space Types sub-tab: its one page is the space types grid, held by a
// one-page inspector, with the Add, Copy, Remove and Purge buttons below
// it. The controller owns its SpaceTypesView; the view owns the inspector,
// which owns the grid.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/tabs/ModelSubTabController.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>

namespace vantora {

class SpaceTypesGridView;

class SpaceTypeInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  SpaceTypeInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpaceTypeInspectorView() override = default;

  bool supportsMultipleObjectSelection() const override { return true; }
  // The rows ticked in the grid: space types, or loads in "Loads".
  std::set<model::ModelObject> selectedObjects() const override;

  // Builds the grid in the inspector's page; the view calls it once the
  // inspector is in place. Until then gridView() is null.
  void buildGrid();
  SpaceTypesGridView* gridView() const { return m_gridView; }

 public slots:
  void toggleUnits(bool displayIP) override;

 protected:
  void onClearSelection() override {}
  void onSelectModelObject(const model::ModelObject& /*modelObject*/) override {}
  void onUpdate() override {}

 private:
  bool m_isIP;
  SpaceTypesGridView* m_gridView = nullptr;
};

class SpaceTypesView : public ModelSubTabView
{
  Q_OBJECT

 public:
  SpaceTypesView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpaceTypesView() override = default;
};

class SpaceTypesController : public ModelSubTabController
{
  Q_OBJECT

 public:
  // The view is built under `viewParent`, when given.
  SpaceTypesController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~SpaceTypesController() override = default;

  // The buttons' operations, public for the tab (Remove from the right
  // column) and for scripted use.
  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
  using ModelSubTabController::onPurgeObjects;
  using ModelSubTabController::onRemoveItem;

  void onDrop(const VTItemId& itemId) override;
  void onInspectItem(VTItem* item) override;
  // A new space type for a selected space type; for a selected load, a new
  // load with a new definition of its kind on the load's space type.
  void onAddObject(const model::ModelObject& modelObject) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  void onCopyObject(const model::ModelObject& modelObject) override;
  void onRemoveObject(model::ModelObject modelObject) override;
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) override;
  // Removes every space type that no space and not the building uses.
  void onPurgeObjects(const IddObjectType& iddObjectType) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_SPACETYPESCONTROLLER_HPP
