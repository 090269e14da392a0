/*
 * Constructs the sub-surface defaults object in the given model, setting no field itself.
 */
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>

namespace vantora::model {

DefaultSubSurfaceConstructions::DefaultSubSurfaceConstructions(const Model& model)
  : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
