/*
 * Adjusts the export model and the handle map that pairs objects of the open model (keys) with
 * those of the export model (values). removePlenumZones() has to run before reattachPlenums(): the
 * other way round, a plenum would already have left its own zone, which would then hold no space
 * and stay behind. The open model is only read throughout.
 */
#include "FloorplanExportRepair.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/Facility.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vantora::floorplanexport {

namespace {

  // Case matters and the word must come last: "Attic Plenum" counts, "Plenum 2" and "attic plenum"
  // do not.
  bool endsWithPlenum(const std::string& name) {
    return boost::algorithm::ends_with(name, "Plenum");
  }

  // The open model knows its plenums by their flag or by name.
  bool isOpenModelPlenum(const model::Space& space) {
    return space.isPlenum() || boost::algorithm::icontains(space.nameString(), "plenum");
  }

  // The neighbours of one space: `above` lies beyond a ceiling, `below` beyond a floor. Empty
  // means there is none or it is no plenum.
  struct Plenums
  {
    std::optional<model::Space> above;
    std::optional<model::Space> below;
  };

  // The spaces beyond the space's ceilings and floors that `counts` takes for
  // plenums; a later surface overrides an earlier one.
  Plenums plenumsOf(const model::Space& space, const std::function<bool(const model::Space&)>& counts) {
    Plenums found;
    for (const model::Surface& surface : space.surfaces()) {
      const std::string type = surface.surfaceType();
      const bool ceiling = boost::algorithm::iequals(type, "RoofCeiling");
      if (!ceiling && !boost::algorithm::iequals(type, "Floor")) {
        continue;
      }
      if (const auto adjacent = surface.adjacentSurface()) {
        (ceiling ? found.above : found.below) = adjacent->space();
      }
    }
    // The test comes after the loop, so it sees just the last neighbour found on each side. With
    // one ceiling under a plenum and a later one under an ordinary room, `above` ends up empty.
    for (auto* plenum : {&found.above, &found.below}) {
      if (*plenum && !counts(**plenum)) {
        plenum->reset();
      }
    }
    return found;
  }

  template <typename T>
  void pairUnique(const model::Model& openModel, const model::Model& exportModel, std::map<UUID, UUID>& mapping) {
    // Looked up only: a preview must leave the open model as it is.
    if (const auto open = openModel.getOptionalUniqueModelObject<T>()) {
      // An entry already there for this handle is replaced. When the open model lacks the object,
      // no pair is made.
      mapping[open->handle()] = exportModel.getUniqueModelObject<T>().handle();
    }
  }

}  // namespace

// A plenum drawn alone in a zone of its own gets no zone: it joins the one
// its counterpart in the open model uses.
bool removePlenumZones(const model::Model& exportModel, std::map<UUID, UUID>& mapping) {
  bool removedAny = false;
  for (const model::Space& space : exportModel.objectsOfType<model::Space>()) {
    if (!endsWithPlenum(space.nameString())) {
      continue;
    }
    // A plenum without a zone, or one sharing its zone with other spaces, is left alone.
    if (auto zone = space.thermalZone(); zone && zone->spaces().size() == 1) {
      // The merge would take a pair naming the removed zone for a broken one.
      const UUID removed = zone->handle();
      // The handle was copied beforehand because the zone is about to go. Pairs are matched by
      // value, as the keys are handles of the open model.
      std::erase_if(mapping, [&](const auto& pair) { return pair.second == removed; });
      zone->remove();
      removedAny = true;
    }
  }
  return removedAny;
}

// Suppose the open model's Office lies under a plenum in zone Z1, and the map pairs Office and Z1
// with their export versions. The plenum above the exported Office is then put into the exported
// Z1. The plenum itself needs no pair, because it is found through the space beside it. One that
// borders several spaces is set for each in turn, and the last one decides.
void reattachPlenums(const model::Model& openModel, const model::Model& exportModel,
                     const std::map<UUID, UUID>& mapping) {
  // Empty when the handle has no pair or the export model has no such space under the paired
  // handle.
  const auto mappedSpace = [&](const UUID& handle) -> std::optional<model::Space> {
    const auto found = mapping.find(handle);
    return found == mapping.end() ? std::nullopt
                                                     : exportModel.objectByHandle<model::Space>(found->second);
  };
  const auto mappedZone = [&](const model::Space& openPlenum) -> std::optional<model::ThermalZone> {
    const auto zone = openPlenum.thermalZone();
    if (!zone) {
      return std::nullopt;
    }
    const auto found = mapping.find(zone->handle());
    return found == mapping.end() ? std::nullopt
                                                     : exportModel.objectByHandle<model::ThermalZone>(found->second);
  };
  const auto exportPlenum = [](const model::Space& space) { return endsWithPlenum(space.nameString()); };

  for (const model::Space& space : openModel.objectsOfType<model::Space>()) {
    const Plenums open = plenumsOf(space, isOpenModelPlenum);
    const auto counterpart = mappedSpace(space.handle());
    if (!counterpart) {
      continue;
    }
    Plenums exported = plenumsOf(*counterpart, exportPlenum);
    // Pairs above with above and below with below; the export side is not const because its zone
    // gets set.
    const std::pair<const std::optional<model::Space>*, std::optional<model::Space>*> pairs[] = {
      {&open.above, &exported.above}, {&open.below, &exported.below}};
    for (const auto& [openPlenum, exportedPlenum] : pairs) {
      if (!*openPlenum || !*exportedPlenum) {
        continue;
      }
      // Without a zone for the open plenum, or a pair for that zone, the exported plenum stays as
      // it is.
      if (const auto zone = mappedZone(**openPlenum)) {
        (*exportedPlenum)->setThermalZone(*zone);
      }
    }
  }
}

void pairUniqueObjects(const model::Model& openModel, const model::Model& exportModel,
                       std::map<UUID, UUID>& mapping) {
  pairUnique<model::Site>(openModel, exportModel, mapping);
  pairUnique<model::Facility>(openModel, exportModel, mapping);
  pairUnique<model::Building>(openModel, exportModel, mapping);
}

}  // namespace vantora::floorplanexport
