#ifndef RORIRUVERU_MODEL_PEOPLE_HPP
#define RORIRUVERU_MODEL_PEOPLE_HPP

// The occupants of a space or space type, counted by their definition.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/PeopleAccessors.hpp>

namespace vantora::model {

class PeopleDefinition;

class People : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(People, SpaceLoadInstance, VT_People)
  VANTORA_GENERATED_ACCESSORS(People)

 public:
  explicit People(const PeopleDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PEOPLE_HPP
