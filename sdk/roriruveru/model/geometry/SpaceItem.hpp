#ifndef RORIRUVERU_MODEL_SPACEITEM_HPP
#define RORIRUVERU_MODEL_SPACEITEM_HPP

// SpaceItem: an object that a space holds as its parent, such as a load. It
// leaves and is copied with its space.

#include <roriruveru/model/core/ModelObject.hpp>

namespace vantora::model {

class Space;

class SpaceItem : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(SpaceItem, ModelObject, SpaceItem)

 public:
  // Empty while the item belongs to no space (for instance to a space type).
  std::optional<Space> space() const;
  // Moves the item to the space; false for a space of another model or a removed one.
  bool setSpace(const Space& space);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACEITEM_HPP
