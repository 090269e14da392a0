#include <roriruveru/model/hvac/WaterToAirComponent.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

namespace vantora::model {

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
  if (removed) {
    detail::settleWaterCoilController(getImpl());
  }
  return removed;
}

}  // namespace vantora::model
