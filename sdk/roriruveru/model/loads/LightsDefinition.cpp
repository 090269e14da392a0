/*
 * Creates lights definitions in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/LightsDefinition.hpp>

namespace vantora::model {

LightsDefinition::LightsDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
