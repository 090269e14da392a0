/*
 * Constructs the infrared transparent layer in the given model, setting no field itself.
 */
#include <roriruveru/model/constructions/InfraredTransparentMaterial.hpp>

namespace vantora::model {

InfraredTransparentMaterial::InfraredTransparentMaterial(const Model& model) : OpaqueMaterial(iddObjectType(), model) {}

}  // namespace vantora::model
