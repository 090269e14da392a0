/*
 * Works out which space each object of the input belongs to, and which spaces a load reaches with
 * what share of it. The constructor fills maps keyed by upper-case name, so lookups ignore case
 * while answers keep a space's own spelling. After that, placeOf gives an object a single space,
 * while loadPlaces goes through placesNamed and zonePlaces and may give several spaces with
 * shares. The fields that name a place, and the places that pointer fields lead to, are looked up
 * on first need and kept.
 */
#include <roriruveru/energyplus/InputPlaces.hpp>

#include <roriruveru/energyplus/InputGeometry.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/Space_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

namespace vantora::energyplus {

void UniqueNames::take(const std::string& name) {
  m_taken.insert(asciiUpper(name));
}

// The insert both tests a name and reserves it, so a name given out is never given again. With
// "Office" and "OFFICE 1" taken, "Office" gives "Office 2", since names are compared in upper
// case.
std::string UniqueNames::unique(const std::string& base) {
  std::string unique = base;
  for (int n = 1; !m_taken.insert(asciiUpper(unique)).second; ++n) {
    unique = base + " " + std::to_string(n);
  }
  return unique;
}

// The order of the steps matters. Names of the input's spaces are all taken before any space is
// made, so a made name can't equal one of them. Floor areas and lists come after the zones because
// they look up the spaces settled there.
InputPlaces::InputPlaces(const Workspace& input, const InputGeometry& geometry, UniqueNames& names,
                         const std::function<void(const std::string&)>& warn) {
  for (const auto& space : input.getObjectsByType(IddObjectType::Space)) {
    const std::string name = space.nameString();
    names.take(name);
    m_spaceOfName.emplace(asciiUpper(name), name);
    const std::string zone = space.getString(SpaceFields::ZoneName).value_or("");
    if (!zone.empty()) {
      m_zoneSpaces[asciiUpper(zone)].push_back(name);
    }
  }
  // Surfaces of every type, those given by position and size too; read
  // only for zones of several spaces, which most inputs have none of.
  std::optional<std::vector<InputGeometry::Surface>> surfaces;
  const auto allSurfaces = [&]() -> const std::vector<InputGeometry::Surface>& {
    if (!surfaces) {
      surfaces = geometry.surfaces();
    }
    return *surfaces;
  };
  // Filled at the first zone with several spaces, then reused for the others.
  std::optional<std::unordered_set<std::string>> zonesWithSurfacesOfNoSpace;
  // A zone without spaces of its own gets one, named after it; one with
  // several gets a remainder space where some of its surfaces name none.
  for (const auto& zone : input.getObjectsByType(IddObjectType::Zone)) {
    const std::string name = zone.nameString();
    const std::string upper = asciiUpper(name);
    // Indexing adds an empty entry for a zone that no space names, so after this loop each zone of
    // the input has at least one space.
    auto& spaces = m_zoneSpaces[upper];
    if (spaces.empty()) {
      spaces.push_back(names.unique(name));
    } else if (spaces.size() > 1) {
      if (!zonesWithSurfacesOfNoSpace) {
        zonesWithSurfacesOfNoSpace.emplace();
        for (const auto& surface : allSurfaces()) {
          if (!surface.namesSpace) {
            zonesWithSurfacesOfNoSpace->insert(asciiUpper(surface.zone));
          }
        }
      }
      if (zonesWithSurfacesOfNoSpace->count(upper) != 0) {
        // The remainder goes last, which the test after this block relies on.
        spaces.push_back(names.unique(name + "-Remainder"));
      }
    }
    // A last space that is not the input's own can only be the remainder. What names just the zone
    // goes there, or else to the zone's first space: spaces A and B of zone Z, with a surface
    // naming no space, give "Z-Remainder"; without such a surface, A.
    const bool remainder = spaces.size() > 1 && !isInputSpace(spaces.back());
    m_spaceOfZone.emplace(upper, remainder ? spaces.back() : spaces.front());
  }
  // Floor areas share a zone's loads among its spaces; a zone's one space takes all.
  std::unordered_set<std::string> sharingSpaces;
  for (const auto& [zone, spaces] : m_zoneSpaces) {
    if (spaces.size() > 1) {
      for (const auto& space : spaces) {
        sharingSpaces.insert(asciiUpper(space));
      }
    }
  }
  if (!sharingSpaces.empty()) {
    for (const auto& surface : allSurfaces()) {
      if (!surface.floor) {
        continue;
      }
      // This needs the space of each zone to be settled already, and placeOf keeps what it finds
      // for pointers, so calling it earlier would keep incomplete answers. A floor naming only its
      // zone counts towards the remainder where there is one.
      if (const auto space = placeOf(surface.object)) {
        if (std::string upper = asciiUpper(*space); sharingSpaces.count(upper) != 0) {
          if (const auto corners = geometry.corners(surface.object)) {
            m_floorAreas[std::move(upper)] += polygonArea(*corners);
          }
        }
      }
    }
  }
  for (const auto type : {IddObjectType::ZoneList, IddObjectType::SpaceList}) {
    for (const auto& list : input.getObjectsByType(type)) {
      InputList entry{list, type == IddObjectType::ZoneList, {}};
      for (const auto& group : list.extensibleGroups()) {
        const std::string member = group.getString(0).value_or("");
        if (member.empty()) {
          continue;  // names nothing of the input, which the workspace reports
        }
        // A member that fails this is left out with a warning, and the list keeps its other
        // members.
        if (entry.ofZones ? m_zoneSpaces.count(asciiUpper(member)) == 0 : !isInputSpace(member)) {
          warn(describe(list) + " names '" + member + "', which is no " + (entry.ofZones ? "zone" : "space")
               + " of the input");
          continue;
        }
        entry.members.push_back(entry.ofZones ? member : m_spaceOfName.at(asciiUpper(member)));
      }
      m_lists.emplace(asciiUpper(list.nameString()), std::move(entry));
    }
  }
}

// False for spaces the constructor made, since only those read from the input are in this map.
bool InputPlaces::isInputSpace(const std::string& spaceName) const {
  return m_spaceOfName.count(asciiUpper(spaceName)) != 0;
}

std::optional<std::string> InputPlaces::spaceOfZone(const std::string& zoneName) const {
  const auto it = m_spaceOfZone.find(asciiUpper(zoneName));
  if (it == m_spaceOfZone.end()) {
    return std::nullopt;
  }
  return it->second;
}

// Where the field may name either, a space wins over a zone of the same name.
std::optional<std::string> InputPlaces::spaceNamed(const std::string& name, PlaceKind kind) const {
  if (kind != PlaceKind::Zone) {
    if (const auto it = m_spaceOfName.find(asciiUpper(name)); it != m_spaceOfName.end()) {
      return it->second;
    }
  }
  return kind == PlaceKind::Space ? std::nullopt : spaceOfZone(name);
}

// The order of the names below is the order in which callers try the fields, so a space named by
// an object comes before its zone. A type with none of these fields keeps an empty list and is not
// searched again.
const std::vector<InputPlaces::PlaceField>& InputPlaces::placeFields(const WorkspaceObject& object) const {
  auto fields = m_placeFields.find(object.iddObjectType().value());
  if (fields == m_placeFields.end()) {
    std::vector<PlaceField> found;
    const IddObject idd = object.iddObject();
    for (const auto& [field, kind] : {std::pair{"Space Name", PlaceKind::Space},
                                      {"Space or SpaceList Name", PlaceKind::Space},
                                      {"Zone or ZoneList or Space or SpaceList Name", PlaceKind::Either},
                                      {"Zone Name", PlaceKind::Zone},
                                      {"Zone or ZoneList Name", PlaceKind::Zone}}) {
      if (const auto index = idd.getFieldIndex(field)) {
        found.push_back({*index, kind});
      }
    }
    fields = m_placeFields.emplace(object.iddObjectType().value(), std::move(found)).first;
  }
  return fields->second;
}

std::optional<std::string> InputPlaces::placeOf(const WorkspaceObject& object) const {
  const auto impl = object.getImpl<detail::WorkspaceObject_Impl>();
  const auto& stored = impl->storedFields();
  for (const auto& [index, kind] : placeFields(object)) {
    if (index >= stored.size() || stored[index].empty()) {
      continue;
    }
    // Without a workspace, or in a field that is no pointer, the stored text is itself the name.
    // Otherwise it identifies the target and serves as the key for the kept answer.
    if (impl->workspace() == nullptr || !impl->iddObject().impl().isPointerField(index)) {
      return spaceNamed(stored[index], kind);
    }
    auto known = m_placeOfPointer.find(stored[index]);
    if (known == m_placeOfPointer.end()) {
      // The target itself says whether a zone or a space is named.
      std::optional<std::optional<std::string>> place;
      const auto target = impl->getTarget(index);
      if (const auto name = impl->getString(index); target && name && !name->empty()) {
        const auto type = target->iddObjectType();
        place = type == IddObjectType::Space  ? spaceNamed(*name, PlaceKind::Space)
                : type == IddObjectType::Zone ? spaceOfZone(*name)
                                              : std::nullopt;
      }
      known = m_placeOfPointer.emplace(stored[index], std::move(place)).first;
    }
    // The outer optional is empty where the pointer gave no target or no name, and then the next
    // field is tried. Where it is set, its answer stands, even an empty one, as for a target that
    // is neither space nor zone.
    if (known->second) {
      return *known->second;
    }
  }
  return std::nullopt;
}

// Shares of a zone's spaces add up to 1. Floor areas of 30 and 10 give 0.75 and 0.25, and a space
// without floor beside them gets 0. Where no space has any floor area the split is even, which
// also avoids dividing by zero.
std::vector<InputPlaces::LoadPlace> InputPlaces::zonePlaces(const std::string& zoneName) const {
  const auto it = m_zoneSpaces.find(asciiUpper(zoneName));
  if (it == m_zoneSpaces.end()) {
    return {};
  }
  if (it->second.size() == 1) {
    return {{it->second.front(), 1.0}};
  }
  double total = 0.0;
  for (const auto& space : it->second) {
    const auto area = m_floorAreas.find(asciiUpper(space));
    total += area == m_floorAreas.end() ? 0.0 : area->second;
  }
  std::vector<LoadPlace> places;
  for (const auto& space : it->second) {
    const auto area = m_floorAreas.find(asciiUpper(space));
    const double share = total > 0.0 ? (area == m_floorAreas.end() ? 0.0 : area->second) / total
                                     : 1.0 / static_cast<double>(it->second.size());
    places.push_back({space, share});
  }
  return places;
}

// Tries a space, then a zone, then a list, leaving out what the kind rules out. The result is
// empty where nothing fits.
InputPlaces::LoadReach InputPlaces::placesNamed(const std::string& name, PlaceKind kind) const {
  const std::string upper = asciiUpper(name);
  if (kind != PlaceKind::Zone && isInputSpace(name)) {
    return {{{m_spaceOfName.at(upper), 1.0}}, std::nullopt};
  }
  if (kind != PlaceKind::Space) {
    if (auto places = zonePlaces(name); !places.empty()) {
      return {std::move(places), std::nullopt};
    }
  }
  const auto list = m_lists.find(upper);
  if (list == m_lists.end() || (kind == PlaceKind::Space && list->second.ofZones)
      || (kind == PlaceKind::Zone && !list->second.ofZones)) {
    return {};
  }
  LoadReach reach;
  for (const auto& member : list->second.members) {
    // Shares add up to 1 for each zone, not over the whole list: two zones of one space each give
    // two places of 1.0.
    const auto reached = list->second.ofZones ? zonePlaces(member) : std::vector<LoadPlace>{{member, 1.0}};
    reach.places.insert(reach.places.end(), reached.begin(), reached.end());
  }
  // The list is reported only where it reaches some space, so a caller never gets a list without
  // places.
  if (!reach.places.empty()) {
    reach.list = list->second.list;
  }
  return reach;
}

// The first field that is filled in decides, even where its name reaches nothing. Unlike placeOf,
// this follows lists too.
InputPlaces::LoadReach InputPlaces::loadPlaces(const WorkspaceObject& load) const {
  for (const auto& [index, kind] : placeFields(load)) {
    if (const auto name = load.getString(index); name && !name->empty()) {
      return placesNamed(*name, kind);
    }
  }
  return {};
}

}  // namespace vantora::energyplus
