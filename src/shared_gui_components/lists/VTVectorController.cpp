/*
 * Hands each request of a view on to a virtual handler, which does nothing unless a subclass
 * overrides it. reportItems calls makeVector afresh each time and keeps no copy, so a report
 * reflects the list at that moment.
 */
#include "VTVectorController.hpp"

namespace vantora {

void VTVectorController::reportItems() {
  emit itemIds(makeVector());
}

void VTVectorController::removeItem(VTItem* item) {
  onRemoveItem(item);
}

void VTVectorController::replaceItem(VTItem* currentItem, const VTItemId& replacementItemId) {
  onReplaceItem(currentItem, replacementItemId);
}

void VTVectorController::drop(const VTItemId& itemId) {
  onDrop(itemId);
}

void VTVectorController::makeNewItem() {
  onMakeNewItem();
}

void VTVectorController::onRemoveItem(VTItem* /*item*/) {}

void VTVectorController::onReplaceItem(VTItem* /*currentItem*/, const VTItemId& /*replacementItemId*/) {}

void VTVectorController::onDrop(const VTItemId& /*itemId*/) {}

void VTVectorController::onMakeNewItem() {}

}  // namespace vantora
