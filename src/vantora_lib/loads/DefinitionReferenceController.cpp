#include "DefinitionReferenceController.hpp"

namespace vantora::loads {

DropAdditions::DropAdditions(const model::Model& model) : m_model(model) {
  for (const auto& object : m_model.allObjects()) {
    m_before.insert(object.handle());
  }
}

void DropAdditions::removeAdded() {
  for (auto& object : m_model.allObjects()) {
    // Removing one added object may already have taken others along.
    if (!object.handle().isNull() && !m_before.count(object.handle())) {
      object.remove();
    }
  }
}

}  // namespace vantora::loads
