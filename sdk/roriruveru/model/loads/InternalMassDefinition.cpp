/*
 * Creates the internal mass definition in the given model through its base constructor.
 */
#include <roriruveru/model/loads/InternalMassDefinition.hpp>

namespace vantora::model {

InternalMassDefinition::InternalMassDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
