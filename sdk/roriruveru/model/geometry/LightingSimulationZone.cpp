/*
 * Creates a lighting simulation zone in a model and sets no values on it.
 */
#include <roriruveru/model/geometry/LightingSimulationZone.hpp>

namespace vantora::model {

LightingSimulationZone::LightingSimulationZone(const Model& model) : ModelObject(iddObjectType(), model) {}

}  // namespace vantora::model
