/*
 * Passes drop-zone clicks on in two steps: the inspector's signal is emitted again as the page's
 * own dropZoneItemClicked, and the page's slot for it then emits dropZoneItemSelected with the
 * read-only flag.
 */
#include "ModelSubTabView.hpp"

#include "shared_gui_components/items/ItemLookups.hpp"
#include "ModelObjectPaneView.hpp"
#include "shared_gui_components/items/VTItem.hpp"

namespace vantora {

ModelSubTabView::ModelSubTabView(VTItemSelector* itemSelector, ModelObjectInspectorView* modelObjectInspectorView,
                                 bool gridSubTabLayout, QWidget* parent)
  : SubTabView(itemSelector, modelObjectInspectorView, gridSubTabLayout, parent),
    m_modelObjectInspectorView(modelObjectInspectorView) {
  connect(this, &ModelSubTabView::dropZoneItemClicked, this, &ModelSubTabView::onDropZoneItemClicked);
  connect(m_modelObjectInspectorView, &ModelObjectInspectorView::dropZoneItemClicked, this,
          &ModelSubTabView::dropZoneItemClicked);
}

void ModelSubTabView::onDropZoneItemClicked(VTItem* item) {
  if (!ItemLookups::currentResolver()) {
    return;
  }
  if (item != nullptr) {
    emit dropZoneItemSelected(item, item->itemId().isDefaulted());
  } else {
    // A null item is still announced; with no item id to ask, readOnly is false.
    emit dropZoneItemSelected(nullptr, false);
  }
}

}  // namespace vantora
