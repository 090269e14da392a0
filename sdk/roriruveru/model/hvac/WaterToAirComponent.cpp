/*
 * Answers loop and node questions for a coil with two separate flow paths, "air" and "water". Each
 * public method picks a path by name and leaves the walk to the shared topology helpers, so the
 * two sides can be connected or removed independently.
 */
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

namespace vantora::model {

namespace {

  // Looks only at the first neighbour on the given path. If that is missing or is not a node, the
  // result is empty; the search does not go on to a node further away.
  std::optional<Node> nodeBeside(const WaterToAirComponent& coil, const char* path, bool inlet) {
    const detail::Hop at{coil.getImpl(), path, -1};
    const auto beside = inlet ? detail::upstream(at) : detail::downstream(at);
    if (beside.empty() || !detail::isNode(*beside.front().object)) {
      return std::nullopt;
    }
    return IdfObject::optionalCastImpl<Node>(beside.front().object);
  }

}  // namespace

std::optional<AirLoopHVAC> WaterToAirComponent::airLoopHVAC() const {
  if (auto side = detail::loopOf(getImpl(), "air")) {
    return IdfObject::optionalCastImpl<AirLoopHVAC>(side->loop);
  }
  return std::nullopt;
}

std::optional<PlantLoop> WaterToAirComponent::plantLoop() const {
  if (auto side = detail::loopOf(getImpl(), "water")) {
    return IdfObject::optionalCastImpl<PlantLoop>(side->loop);
  }
  return std::nullopt;
}

bool WaterToAirComponent::removeFromAirLoopHVAC() {
  return removeFromLoopOnPath("air");
}

bool WaterToAirComponent::removeFromPlantLoop() {
  // Alone on its branch, the coil takes the branch along.
  const bool removed = removeFromLoopOnPath("water");
  // Settling must follow the removal: it checks plantLoop(), and while the coil was still
  // connected it would keep the controller instead of deleting it. A failed removal leaves the
  // controller untouched.
  if (removed) {
    detail::settleWaterCoilController(getImpl());
  }
  return removed;
}

std::optional<Node> WaterToAirComponent::airInletNode() const {
  return nodeBeside(*this, "air", true);
}

std::optional<Node> WaterToAirComponent::airOutletNode() const {
  return nodeBeside(*this, "air", false);
}

std::optional<Node> WaterToAirComponent::waterInletNode() const {
  return nodeBeside(*this, "water", true);
}

std::optional<Node> WaterToAirComponent::waterOutletNode() const {
  return nodeBeside(*this, "water", false);
}

}  // namespace vantora::model
