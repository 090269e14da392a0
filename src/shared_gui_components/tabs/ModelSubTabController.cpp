/*
 * Works out which model objects, or which object type, a request from the page is about and hands
 * them to the subclass's operation. Add, copy and remove ask the inspector first, since one that
 * supports multiple selection supplies the objects itself. Otherwise add uses the type of the list
 * shown, copy the selected entry and remove the entry passed in. Replace works on its entry and
 * purge on the list's type, whatever the inspector supports.
 */
#include "ModelSubTabController.hpp"

#include "ModelObjectPaneView.hpp"
#include "shared_gui_components/items/ModelObjectItem.hpp"
#include "shared_gui_components/lists/ModelObjectListView.hpp"
#include "shared_gui_components/lists/ModelObjectTypeListView.hpp"

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // The object of a model-object entry, unless it was removed; any other
  // entry (or none) is a caller's fault, logged.
  boost::optional<model::ModelObject> liveObjectOfItem(VTItem* item) {
    auto* modelObjectItem = qobject_cast<ModelObjectItem*>(item);
    BOOST_ASSERT(modelObjectItem);
    // An assertion can be compiled out, so this test still has to stop a wrong or null item.
    if (modelObjectItem == nullptr) {
      return boost::none;
    }
    model::ModelObject modelObject = modelObjectItem->modelObject();
    if (modelObject.handle().isNull()) {
      return boost::none;
    }
    return modelObject;
  }

}  // namespace

ModelSubTabController::ModelSubTabController(ModelSubTabView* subTabView, const model::Model& model)
  : SubTabController(subTabView), m_model(model) {
  connect(subTabView, &ModelSubTabView::modelObjectSelected, this, &ModelSubTabController::modelObjectSelected);
  // This is the signal ModelSubTabView declares itself, distinct from the SubTabView one that the
  // base constructor ties to inspectItem.
  connect(subTabView, &ModelSubTabView::dropZoneItemClicked, this, &ModelSubTabController::dropZoneItemClicked);
  connect(subTabView, &ModelSubTabView::dropZoneItemSelected, this, &ModelSubTabController::dropZoneItemSelected);
}

ModelObjectInspectorView* ModelSubTabController::inspector() const {
  // The cast relies on the page being the ModelSubTabView given to the constructor.
  return static_cast<ModelSubTabView*>(subTabView())->modelObjectInspectorView();
}

IddObjectType ModelSubTabController::currentIddObjectType() const {
  VTItemSelector* selector = subTabView()->itemSelector();
  if (auto* listView = qobject_cast<ModelObjectListView*>(selector)) {
    return listView->iddObjectType();
  }
  if (auto* typeListView = qobject_cast<ModelObjectTypeListView*>(selector)) {
    return typeListView->currentIddObjectType();
  }
  return IddObjectType();
}

boost::optional<model::ModelObject> ModelSubTabController::selectedModelObject() const {
  VTItemSelector* selector = subTabView()->itemSelector();
  // A model object selected in any other kind of selector does not count. The handle is not
  // checked here, so callers have to do that.
  if (qobject_cast<ModelObjectListView*>(selector) == nullptr && qobject_cast<ModelObjectTypeListView*>(selector) == nullptr) {
    return boost::none;
  }
  if (auto* modelObjectItem = qobject_cast<ModelObjectItem*>(selector->selectedItem())) {
    return modelObjectItem->modelObject();
  }
  return boost::none;
}

void ModelSubTabController::onAddObject() {
  const IddObjectType iddObjectType = currentIddObjectType();
  if (inspector()->supportsMultipleObjectSelection()) {
    const auto selected = inspector()->selectedObjects();
    // Three selected rows give three calls and no add by type. An empty selection falls through to
    // the add by type, unlike copy and remove, which then do nothing.
    if (!selected.empty()) {
      for (const auto& modelObject : selected) {
        onAddObject(modelObject);
      }
      return;
    }
  }
  onAddObject(iddObjectType);
}

void ModelSubTabController::onCopyObject() {
  if (inspector()->supportsMultipleObjectSelection()) {
    for (const auto& modelObject : inspector()->selectedObjects()) {
      if (!modelObject.handle().isNull()) {
        onCopyObject(modelObject);
      }
    }
    // There is no fallback to the list's entry, even when the inspector has nothing selected.
    return;
  }
  if (auto modelObject = selectedModelObject(); modelObject && !modelObject->handle().isNull()) {
    onCopyObject(*modelObject);
  }
}

void ModelSubTabController::onRemoveItem(VTItem* item) {
  // In this mode `item` is ignored and the inspector's whole selection is removed.
  if (inspector()->supportsMultipleObjectSelection()) {
    for (const auto& modelObject : inspector()->selectedObjects()) {
      onRemoveObject(modelObject);
    }
    return;
  }
  if (auto modelObject = liveObjectOfItem(item)) {
    onRemoveObject(*modelObject);
  }
}

void ModelSubTabController::onReplaceItem(VTItem* item, const VTItemId& replacementItemId) {
  if (auto modelObject = liveObjectOfItem(item)) {
    onReplaceObject(*modelObject, replacementItemId);
  }
}

void ModelSubTabController::onPurgeObjects() {
  // For a selector that is neither model-object list this is the default type, which subclasses
  // have to expect.
  onPurgeObjects(currentIddObjectType());
}

void ModelSubTabController::onInspectItem(VTItem* /*item*/) {}

}  // namespace vantora
