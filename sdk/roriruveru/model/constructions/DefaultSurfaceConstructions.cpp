/*
 * Constructs the surface defaults object in the given model, setting no field itself.
 */
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>

namespace vantora::model {

DefaultSurfaceConstructions::DefaultSurfaceConstructions(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
