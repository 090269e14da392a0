#include "ScheduleSetsController.hpp"

#include "ScheduleSetsView.hpp"

#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/core/Logger.hpp>

namespace vantora {

ScheduleSetsController::ScheduleSetsController(const model::Model& model)
  : ResourceSubTabController(new ScheduleSetsView(model, nullptr), model) {}

void ScheduleSetsController::onDrop(const VTItemId& itemId) {
  // Only a library set is copied in: one of the model is there already.
  if (const auto object = getModelObject(itemId)) {
    if (object->optionalCast<model::DefaultScheduleSet>() && fromComponentLibrary(itemId)) {
      object->clone(m_model);
    }
  }
}

void ScheduleSetsController::onAddObject(const IddObjectType& iddObjectType) {
  if (iddObjectType != model::DefaultScheduleSet::iddObjectType()) {
    // The list offers only sets; log rather than throw into the event loop.
    logFree(Fatal, "ScheduleSetsController", "Unknown IddObjectType '" + iddObjectType.valueName() + "'");
    return;
  }
  model::DefaultScheduleSet{m_model};
}

}  // namespace vantora
