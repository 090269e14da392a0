/*
 * Finds or cuts the up to three plant loop links of one component, keyed by a path name. The
 * primary calls use "supply", the secondary "demand" and the tertiary "tertiary"; each getter and
 * its remover must keep the same name.
 */
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>

#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

namespace vantora::model {

namespace {

  // Empty when the path has no loop side; otherwise the owning loop is cast to PlantLoop.
  std::optional<PlantLoop> plantLoopOn(const ModelObject& object, const char* path) {
    if (auto side = detail::loopOf(object.getImpl(), path)) {
      return IdfObject::optionalCastImpl<PlantLoop>(side->loop);
    }
    return std::nullopt;
  }

}  // namespace

std::optional<PlantLoop> WaterToWaterComponent::plantLoop() const {
  return plantLoopOn(*this, "supply");
}

std::optional<PlantLoop> WaterToWaterComponent::secondaryPlantLoop() const {
  return plantLoopOn(*this, "demand");
}

std::optional<PlantLoop> WaterToWaterComponent::tertiaryPlantLoop() const {
  return plantLoopOn(*this, "tertiary");
}

bool WaterToWaterComponent::removeFromPlantLoop() {
  return removeFromLoopOnPath("supply");
}

bool WaterToWaterComponent::removeFromSecondaryPlantLoop() {
  return removeFromLoopOnPath("demand");
}

bool WaterToWaterComponent::removeFromTertiaryPlantLoop() {
  return removeFromLoopOnPath("tertiary");
}

}  // namespace vantora::model
