#ifndef VANTORA_LIB_LOCATION_UTILITYBILLSCONTROLLER_HPP
#define VANTORA_LIB_LOCATION_UTILITYBILLSCONTROLLER_HPP

// The controller of the utility-bills page. It owns the page, so deleting it
// takes the lists and the editor with it. Add makes a bill of the current
// section's fuel and Remove removes the selected bill; copy, purge and
// library drops take no part.

#include <shared_gui_components/tabs/ModelSubTabController.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora {

class UtilityBillsInspectorView;
class UtilityBillsView;

class UtilityBillsController : public ModelSubTabController
{
  Q_OBJECT

 public:
  explicit UtilityBillsController(const model::Model& model);
  ~UtilityBillsController() override = default;

  UtilityBillsView* utilityBillsView() const;

 public slots:
  void enableAddNewObjectButton(bool enable);

 protected:
  void onSelectItem(VTItem* item) override;
  void onClearSelection() override;
  void onDrop(const VTItemId& itemId) override;
  void onInspectItem(VTItem* item) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  void onAddObject(const model::ModelObject& modelObject) override;
  void onCopyObject(const model::ModelObject& modelObject) override;
  void onRemoveObject(model::ModelObject modelObject) override;
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) override;
  void onPurgeObjects(const IddObjectType& iddObjectType) override;
  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
  using ModelSubTabController::onPurgeObjects;

 private:
  void loadSelectedBill();

  // Null, with the failure logged, for a page built otherwise.
  UtilityBillsInspectorView* inspector() const;

  bool m_loadPending = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_UTILITYBILLSCONTROLLER_HPP
