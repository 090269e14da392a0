#include "UtilityBillsController.hpp"

#include "UtilityBillAllFuelTypesListView.hpp"
#include "UtilityBillsView.hpp"

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/site/UtilityBill.hpp>

#include <boost/assert.hpp>

#include <QTimer>

namespace vantora {

UtilityBillsController::UtilityBillsController(const model::Model& model)
  : ModelSubTabController(new UtilityBillsView(model), model) {
  VTItemSelectorButtons* buttons = subTabView()->itemSelectorButtons();
  buttons->disableCopyButton();
  buttons->disablePurgeButton();
  buttons->hideDropZone();
  auto* view = utilityBillsView();
  connect(this, &ModelSubTabController::toggleUnitsClicked, view->modelObjectInspectorView(),
          &ModelObjectInspectorView::toggleUnitsClicked);
  if (UtilityBillsInspectorView* billInspector = inspector()) {
    connect(billInspector, &UtilityBillsInspectorView::enableAddNewObjectButton, this,
            &UtilityBillsController::enableAddNewObjectButton);
    // The inspector told of the dates while it was being built, before this
    // connection: the buttons start from what it knows now.
    enableAddNewObjectButton(billInspector->runPeriodDates().has_value());
  }
  buttons->disableRemoveButton();
}

UtilityBillsView* UtilityBillsController::utilityBillsView() const {
  return static_cast<UtilityBillsView*>(subTabView());
}

UtilityBillsInspectorView* UtilityBillsController::inspector() const {
  auto* utilityBillsInspectorView =
    qobject_cast<UtilityBillsInspectorView*>(utilityBillsView()->modelObjectInspectorView());
  BOOST_ASSERT(utilityBillsInspectorView);
  return utilityBillsInspectorView;
}

void UtilityBillsController::enableAddNewObjectButton(bool enable) {
  if (enable) {
    subTabView()->itemSelectorButtons()->enableAddButton();
  } else {
    subTabView()->itemSelectorButtons()->disableAddButton();
  }
}

void UtilityBillsController::onSelectItem(VTItem* /*item*/) {
  // Every section's first listing selects its top bill, so a page opening
  // selects up to twelve bills in a row: the editor loads only the one the
  // selection settles on, on the next turn.
  if (!m_loadPending) {
    m_loadPending = true;
    QTimer::singleShot(0, this, &UtilityBillsController::loadSelectedBill);
  }
  subTabView()->itemSelectorButtons()->disableAddButton();
  subTabView()->itemSelectorButtons()->enableRemoveButton();
}

void UtilityBillsController::loadSelectedBill() {
  m_loadPending = false;
  // A selection cleared meanwhile has already emptied the editor.
  if (VTItem* item = subTabView()->itemSelector()->selectedItem()) {
    subTabView()->inspectorView()->selectItem(item);
  }
}

void UtilityBillsController::onClearSelection() {
  UtilityBillsInspectorView* billInspector = inspector();
  if (billInspector == nullptr) {
    return;
  }
  // Any section that empties says so, also one that is not selected; the
  // bill shown in another section stays.
  auto* list = qobject_cast<UtilityBillAllFuelTypesListView*>(subTabView()->itemSelector());
  if (list != nullptr && list->selectedModelObject()) {
    return;
  }
  billInspector->clearSelection();
  subTabView()->itemSelectorButtons()->disableRemoveButton();
  enableAddNewObjectButton(billInspector->runPeriodDates().has_value());
}

void UtilityBillsController::onDrop(const VTItemId& /*itemId*/) {}

void UtilityBillsController::onInspectItem(VTItem* item) {
  subTabView()->inspectorView()->selectItem(item);
}

void UtilityBillsController::onAddObject(const IddObjectType& /*iddObjectType*/) {
  // The section decides the fuel; the type the framework passes is not ours.
  auto* list = qobject_cast<UtilityBillAllFuelTypesListView*>(subTabView()->itemSelector());
  BOOST_ASSERT(list);
  UtilityBillsInspectorView* billInspector = inspector();
  if (list == nullptr || billInspector == nullptr || !billInspector->runPeriodDates()) {
    return;
  }
  model::UtilityBill(list->currentFuelType(), model());
}

void UtilityBillsController::onAddObject(const model::ModelObject& /*modelObject*/) {}

void UtilityBillsController::onCopyObject(const model::ModelObject& /*modelObject*/) {}

void UtilityBillsController::onRemoveObject(model::ModelObject modelObject) {
  modelObject.remove();
}

void UtilityBillsController::onReplaceObject(model::ModelObject /*modelObject*/, const VTItemId& /*replacementItemId*/) {}

void UtilityBillsController::onPurgeObjects(const IddObjectType& /*iddObjectType*/) {}

}  // namespace vantora
