/*
 * Finds an item's space by casting its parent, and moves it to another space by changing that
 * parent.
 */
#include <roriruveru/model/geometry/SpaceItem.hpp>

#include <roriruveru/model/geometry/Space.hpp>

namespace vantora::model {

std::optional<Space> SpaceItem::space() const {
  if (auto parent = this->parent()) {
    return parent->optionalCast<Space>();
  }
  return std::nullopt;
}

bool SpaceItem::setSpace(const Space& space) {
  return setParent(space);
}

}  // namespace vantora::model
