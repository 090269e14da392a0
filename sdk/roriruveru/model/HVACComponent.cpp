/*
 * Both containment queries answer empty. The ZoneHVACComponent include is needed because
 * std::optional requires the complete type.
 */
#include <roriruveru/model/HVACComponent.hpp>

#include <roriruveru/model/ZoneHVACComponent.hpp>

namespace vantora::model {

std::optional<HVACComponent> HVACComponent::containingHVACComponent() const {
  return std::nullopt;
}

std::optional<ZoneHVACComponent> HVACComponent::containingZoneHVACComponent() const {
  return std::nullopt;
}

}  // namespace vantora::model
