/*
 * Records the handles of the model's objects, so that whatever came later can be removed.
 * Construct it before the drop adds anything, or those objects count as old and stay.
 */
#include "DropAdditions.hpp"

#include "UnmarkedChanges.hpp"

#include <roriruveru/model/core/Component.hpp>

namespace vantora {

DropAdditions::DropAdditions(const model::Model& model) : m_model(model) {
  for (const auto& object : m_model.allObjects()) {
    m_before.insert(object.handle());
  }
}

model::ModelObject DropAdditions::copyIn(const model::ModelObject& libraryObject) {
  // Named so that it lives until the function returns; an unnamed temporary would be gone before
  // the clone.
  const UnmarkedChanges upkeep;
  return libraryObject.clone(m_model);
}

std::optional<model::ComponentData> DropAdditions::insert(const model::Component& component) {
  const UnmarkedChanges upkeep;
  return m_model.insertComponent(component);
}

void DropAdditions::removeAdded() {
  const UnmarkedChanges upkeep;
  for (auto& object : m_model.allObjects()) {
    // Removing one added object may already have taken others along.
    if (!object.handle().isNull() && !m_before.count(object.handle())) {
      object.remove();
    }
  }
}

}  // namespace vantora
