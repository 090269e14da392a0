/*
 * Finds a one-path component's neighbours by asking the topology for the hops around it and taking
 * the first; a node is looked up under an empty path, other components under "main".
 */
#include <roriruveru/model/hvac/StraightComponent.hpp>

#include <roriruveru/model/hvac/HVACTopology.hpp>

namespace vantora::model {

std::optional<ModelObject> StraightComponent::inletModelObject() const {
  const auto previous = detail::upstream({getImpl(), detail::isNode(*getImpl()) ? "" : "main", -1});
  // A loop object found upstream counts as no inlet, so the caller gets empty.
  if (previous.empty() || detail::isLoop(*previous.front().object)) {
    return std::nullopt;
  }
  return fromImpl(previous.front().object);
}

std::optional<ModelObject> StraightComponent::outletModelObject() const {
  const auto next = detail::downstream({getImpl(), detail::isNode(*getImpl()) ? "" : "main", -1});
  if (next.empty()) {
    return std::nullopt;
  }
  return fromImpl(next.front().object);
}

}  // namespace vantora::model
