/*
 * Creates a construction, setting no layers or other fields here.
 */
#include <roriruveru/model/constructions/Construction.hpp>

namespace vantora::model {

Construction::Construction(const Model& model) : LayeredConstruction(iddObjectType(), model) {}

}  // namespace vantora::model
