/*
 * Links a load to a space type through the parent relation, with no field of its own for the type.
 */
#include <roriruveru/model/SpaceLoad.hpp>

#include <roriruveru/model/SpaceType.hpp>

namespace vantora::model {

// A load held by a space does have a parent, but the cast to SpaceType fails, so the result is
// empty just as for a load with no parent.
std::optional<SpaceType> SpaceLoad::spaceType() const {
  if (auto parent = this->parent()) {
    return parent->optionalCast<SpaceType>();
  }
  return std::nullopt;
}

// The space type becomes the parent, in place of the space or type that held the load before.
bool SpaceLoad::setSpaceType(const SpaceType& spaceType) {
  return setParent(spaceType);
}

}  // namespace vantora::model
