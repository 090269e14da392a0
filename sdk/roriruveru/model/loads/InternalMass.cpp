/*
 * Builds internal mass from its definition, with the setup left to the space load base.
 */
#include <roriruveru/model/loads/InternalMass.hpp>

#include <roriruveru/model/loads/InternalMassDefinition.hpp>

namespace vantora::model {

InternalMass::InternalMass(const InternalMassDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
