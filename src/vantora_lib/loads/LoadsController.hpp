#ifndef VANTORA_LIB_LOADS_LOADSCONTROLLER_HPP
#define VANTORA_LIB_LOADS_LOADSCONTROLLER_HPP

// The Loads sub-tab: adds, copies, removes (with the loads that use the
// definition, after asking) and purges load definitions, and takes
// definitions dropped from the component library. Owns its LoadsView.

#include <shared_gui_components/tabs/ModelSubTabController.hpp>

namespace vantora {

class LoadsController : public ModelSubTabController
{
  Q_OBJECT

 public:
  // The view is built under `viewParent`, when given.
  LoadsController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~LoadsController() override = default;

 public slots:
  void toggleUnits(bool displayIP);

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onInspectItem(VTItem* item) override;
  void onAddObject(const model::ModelObject& modelObject) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  void onCopyObject(const model::ModelObject& modelObject) override;
  void onRemoveObject(model::ModelObject modelObject) override;
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) override;
  void onPurgeObjects(const IddObjectType& iddObjectType) override;

  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_LOADSCONTROLLER_HPP
