#ifndef RORIRUVERU_MODEL_INTERNALMASS_HPP
#define RORIRUVERU_MODEL_INTERNALMASS_HPP

// Internal mass in a space or space type, sized by its definition.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/InternalMassAccessors.hpp>

namespace vantora::model {

class InternalMassDefinition;

class InternalMass : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(InternalMass, SpaceLoadInstance, VT_InternalMass)
  VANTORA_GENERATED_ACCESSORS(InternalMass)

 public:
  explicit InternalMass(const InternalMassDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INTERNALMASS_HPP
