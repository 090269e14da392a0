/*
 * Keeps a drop zone's items in step with the attached object's model and turns drops, replacements
 * and removals into edits of a loop's availability manager list. Attaching connects to the model's
 * change signal, so the handlers edit the loop and leave the refresh of the items to the report
 * that a change triggers. They look the loop up afresh and do nothing once it is gone. A manager
 * from the component library is first copied into the model and taken out again if the loop
 * refuses it.
 */
#include "HVACControlsVectorControllers.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <boost/assert.hpp>


namespace vantora {

// Disconnects before the members and the base go, so that a model change cannot reach a controller
// that is being destroyed.
HVACControlsVectorController::~HVACControlsVectorController() {
  stopWatchingModel();
}

void HVACControlsVectorController::attach(const model::ModelObject& modelObject) {
  stopWatchingModel();
  ModelObjectVectorController::attach(modelObject);
  if (m_model) {
    // Records which model was connected to, so that stopWatchingModel disconnects from that one
    // even after m_model has changed.
    m_watchedModel = m_model;
    m_watchedModel->onChange().connect<&HVACControlsVectorController::reportItemsLater>(this);
  }
  // Reports without waiting for a change, so that the newly attached object's items appear even if
  // its model stays untouched.
  reportItemsLater();
}

void HVACControlsVectorController::stopWatchingModel() {
  if (m_watchedModel) {
    m_watchedModel->onChange().disconnect<&HVACControlsVectorController::reportItemsLater>(this);
    m_watchedModel.reset();
  }
}

void HVACControlsVectorController::onDropZoneItemClicked(VTItem* item) {
  auto* application = VTAppBase::instance();
  const auto document = application != nullptr ? application->currentDocument() : nullptr;
  if (const auto column = document ? document->mainRightColumnController() : nullptr) {
    column->inspectModelObjectByItem(item, false);
  }
}

std::vector<VTItemId> AvailabilityManagerObjectVectorController::makeVector() {
  std::vector<VTItemId> result;
  if (const auto loop = attached<model::Loop>()) {
    for (const auto& manager : loop->availabilityManagers()) {
      result.push_back(itemIdFromModelObject(manager, false));
    }
  }
  return result;
}

namespace {

  // The manager behind the id, ready for `loop`'s list: the model's own, or a
  // copy of the library's made only now, when it is about to be assigned.
  struct DroppedManager
  {
    model::AvailabilityManager manager;
    // Set only for a library copy. Empty means the manager was the model's own, which discard must
    // leave in place.
    std::optional<DropAdditions> additions;

    // Takes the copy out of the model again.
    void discard() {
      if (additions) {
        additions->removeAdded();
      }
    }
  };

  std::optional<DroppedManager> droppedManager(const VTItemId& itemId, const model::Loop& loop) {
    const auto object = ItemLookups::getModelObject(itemId);
    const auto manager = object ? object->optionalCast<model::AvailabilityManager>() : std::nullopt;
    if (!manager) {
      return std::nullopt;
    }
    if (!ItemLookups::fromComponentLibrary(itemId)) {
      return DroppedManager{*manager, std::nullopt};
    }
    DropAdditions additions(loop.model());
    const auto copy = additions.copyIn(*manager).optionalCast<model::AvailabilityManager>();
    if (!copy) {
      additions.removeAdded();
      return std::nullopt;
    }
    return DroppedManager{*copy, std::move(additions)};
  }

  // The listed manager an item of the zone shows.
  std::optional<model::AvailabilityManager> itemManager(VTItem* item) {
    auto* modelObjectItem = qobject_cast<ModelObjectItem*>(item);
    BOOST_ASSERT(modelObjectItem);
    if (modelObjectItem == nullptr) {
      return std::nullopt;
    }
    const auto object = modelObjectItem->modelObject();
    // An item on display can outlive its object until the next report; a null handle marks that
    // case.
    if (object.handle().isNull()) {
      return std::nullopt;
    }
    return object.optionalCast<model::AvailabilityManager>();
  }

}  // namespace

void AvailabilityManagerObjectVectorController::onDrop(const VTItemId& itemId) {
  auto loop = attached<model::Loop>();
  // With maxManagers at 10, a loop that lists 9 takes one more and a loop that lists 10 ignores
  // the drop. The test comes before droppedManager, so a full list causes no library copy.
  if (!loop || loop->availabilityManagers().size() >= static_cast<std::size_t>(maxManagers)) {
    return;
  }
  if (auto dropped = droppedManager(itemId, *loop)) {
    if (!loop->addAvailabilityManager(dropped->manager)) {
      dropped->discard();
    }
  }
}

void AvailabilityManagerObjectVectorController::onRemoveItem(VTItem* item) {
  auto loop = attached<model::Loop>();
  if (!loop) {
    return;
  }
  if (const auto manager = itemManager(item)) {
    loop->removeAvailabilityManager(*manager);
  }
}

void AvailabilityManagerObjectVectorController::onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) {
  auto loop = attached<model::Loop>();
  if (!loop) {
    return;
  }
  // The target first: nothing is copied for a drop that cannot be placed.
  const auto replaced = itemManager(currentItem);
  if (!replaced) {
    return;
  }
  // 0 stands for a manager that is not in the loop's list.
  const unsigned priority = loop->availabilityManagerPriority(*replaced);
  if (priority == 0) {
    return;
  }
  auto dropped = droppedManager(replacementItemId, *loop);
  // A manager dropped on itself stops here; going on would end with its removal from the list.
  if (!dropped || dropped->manager.handle() == replaced->handle()) {
    return;
  }
  if (loop->availabilityManagerPriority(dropped->manager) != 0) {
    // Listed already: it moves to the replaced one's place.
    loop->setAvailabilityManagerPriority(dropped->manager, priority);
  } else if (!loop->addAvailabilityManager(dropped->manager, priority)) {
    // Returning here keeps the replaced manager assigned when the loop refuses the new one.
    dropped->discard();
    return;
  }
  // A replaced manager left assigned would still run beside the one that took its place.
  loop->removeAvailabilityManager(*replaced);
}

}  // namespace vantora
