/*
 * Creates an air boundary construction without setting any field itself.
 */
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>

namespace vantora::model {

ConstructionAirBoundary::ConstructionAirBoundary(const Model& model) : ConstructionBase(iddObjectType(), model) {}

}  // namespace vantora::model
