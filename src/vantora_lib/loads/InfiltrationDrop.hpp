#ifndef VANTORA_LIB_LOADS_INFILTRATIONDROP_HPP
#define VANTORA_LIB_LOADS_INFILTRATIONDROP_HPP

// An infiltration object dropped on a space or a space type in a grid.

#include <shared_gui_components/DropAdditions.hpp>

#include <boost/assert.hpp>

#include <functional>
#include <optional>

namespace vantora {

// Gives `owner` an infiltration object like `dropped` through `attach`
// (setSpace or setSpaceType): a copy when `dropped` belongs to a space or a
// space type, or to another model, so that the original keeps its place and
// no link crosses models; a free object of the owner's model itself.
template <typename T, typename Owner, typename Attach>
bool attachDroppedInfiltration(const Owner& owner, const T& dropped, Attach attach) {
  const bool takeAsIs = !dropped.space() && !dropped.spaceType() && dropped.model() == owner.model();
  DropAdditions additions(owner.model());
  std::optional<T> infiltration;
  if (takeAsIs) {
    infiltration = dropped;
  } else {
    infiltration = additions.copyIn(dropped).template optionalCast<T>();
    BOOST_ASSERT(infiltration);
    if (!infiltration) {
      return false;
    }
  }
  const bool success = std::invoke(attach, *infiltration, owner);
  BOOST_ASSERT(success);
  if (!success && !takeAsIs) {
    // A copy nobody holds would only clutter the model.
    additions.removeAdded();
  }
  return success;
}

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_INFILTRATIONDROP_HPP
