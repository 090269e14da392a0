#ifndef RORIRUVERU_MODEL_SPACELOAD_HPP
#define RORIRUVERU_MODEL_SPACELOAD_HPP

// SpaceLoad: a load that a space or a space type holds (people, lights,
// equipment, internal mass, infiltration). A load of a space type applies to
// every space of that type.

#include <roriruveru/model/SpaceItem.hpp>

namespace vantora::model {

class SpaceType;

class SpaceLoad : public SpaceItem
{
  VANTORA_MODEL_ABSTRACT_CLASS(SpaceLoad, SpaceItem, SpaceLoad)

 public:
  // Empty while the load belongs to no space type (for instance to a space).
  std::optional<SpaceType> spaceType() const;
  // Moves the load to the space type; false for one of another model or a removed one.
  bool setSpaceType(const SpaceType& spaceType);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACELOAD_HPP
