#ifndef VANTORA_LIB_LOADS_LOADCOLUMNS_HPP
#define VANTORA_LIB_LOADS_LOADCOLUMNS_HPP

// What the grids that list loads in sub-rows share (the Space Types grid and
// the Spaces tab's loads grid): the loads of a space or space type in the
// order of the load kinds, the per-column lists that line up with them (an
// empty entry where a load has no value for the column), and the adapter
// that calls a load kind's operation from a column's callable.

#include "LoadKinds.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/assert.hpp>

#include <optional>
#include <type_traits>
#include <vector>

namespace vantora {

using LoadEntries = std::vector<std::optional<model::ModelObject>>;

// The loads `holder` (a model::Space or model::SpaceType) holds itself,
// kind by kind in the order of loadKinds(), each kind in the SDK's order.
template <typename Holder>
std::vector<model::ModelObject> loadsHeldBy(const Holder& holder);

// One entry per load, in the same order: the load itself where it has the
// value, empty elsewhere.
LoadEntries loadInstanceEntries(const std::vector<model::ModelObject>& loads);
LoadEntries loadScheduleEntries(const std::vector<model::ModelObject>& loads);
LoadEntries peopleEntries(const std::vector<model::ModelObject>& loads);
// The definition of each of the nine instance kinds; empty for infiltration.
LoadEntries loadDefinitionEntries(const std::vector<model::ModelObject>& loads);

// The load's kind when it has the operation; null otherwise.
template <typename Operation>
const LoadKind* loadKindWith(const model::ModelObject& load, Operation LoadKind::*operation) {
  const LoadKind* kind = loadKindOf(load);
  if (kind == nullptr || kind->*operation == nullptr) {
    return nullptr;
  }
  return kind;
}

// A load column's callable: the operation of the load's kind. A load whose
// kind lacks it answers empty, false or nothing; where the column's list
// should never have handed it such a load (a setter reached through "Apply
// to Selected" on a load of another kind), that is reported.
template <typename Operation>
auto byLoadKind(Operation LoadKind::*operation, bool reportMissing) {
  return [operation, reportMissing](model::ModelObject* load, const auto&... arguments) {
    const LoadKind* kind = loadKindWith(*load, operation);
    using Result = decltype((kind->*operation)(*load, arguments...));
    if (kind == nullptr) {
      if (reportMissing) {
        BOOST_ASSERT(false);
      }
      if constexpr (std::is_void_v<Result>) {
        return;
      } else {
        return Result{};
      }
    }
    return (kind->*operation)(*load, arguments...);
  };
}

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_LOADCOLUMNS_HPP
