#include <roriruveru/model/InternalMass.hpp>

#include <roriruveru/model/InternalMassDefinition.hpp>

namespace vantora::model {

InternalMass::InternalMass(const InternalMassDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
