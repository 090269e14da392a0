/*
 * Stores a surface's polygon, derives its geometry and decides which construction applies to it.
 * The geometry starts from one area vector, computed afresh from the stored vertices: its
 * direction gives normal, tilt and azimuth, its length the area. A construction is looked up on
 * the surface first and then in the default sets found through its space and the building.
 * Constructors of concrete surfaces pass their polygon through requireVertices, which removes the
 * new object if setVertices refuses it.
 */
#include <roriruveru/model/geometry/PlanarSurface.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>

#include <algorithm>
#include <cmath>

namespace vantora::model {

namespace {

  constexpr double pi = 3.14159265358979323846;

  // Newell's sum: twice the area vector of the polygon.
  PlanarSurface::Vertex areaVector(const std::vector<PlanarSurface::Vertex>& points) {
    PlanarSurface::Vertex sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& a = points[i];
      // The modulo joins the last vertex to the first, so the polygon is closed without repeating
      // a vertex.
      const auto& b = points[(i + 1) % points.size()];
      sum.x += (a.y - b.y) * (a.z + b.z);
      sum.y += (a.z - b.z) * (a.x + b.x);
      // For the unit square (0,0), (1,0), (1,1), (0,1) at z = 0 only the third edge adds
      // something: (1 - 0) * (1 + 1) = 2. The sum (0, 0, 2) is twice the area and points up, as
      // the vertices run counterclockwise seen from above; the reverse order would point it down.
      sum.z += (a.x - b.x) * (a.y + b.y);
    }
    return sum;
  }

  double length(const PlanarSurface::Vertex& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  }

}  // namespace

std::vector<PlanarSurface::Vertex> PlanarSurface::vertices() const {
  // Read by field index: a group object for each vertex would cost more than its numbers.
  const IddObject idd = iddObject();
  // The vertex groups follow the fixed fields, so the number of fixed fields is the index of the
  // first x. With 4 fixed fields and groups of 3, the y of group 2 is field 4 + 2 * 3 + 1 = 11.
  const unsigned first = idd.numFields();
  const unsigned size = idd.extensibleGroupSize();
  const unsigned count = numExtensibleGroups();
  const auto coordinate = [&](unsigned group, unsigned k) {
    // An empty coordinate, or one beyond the group's size, reads as 0, so the result has one
    // vertex for each group.
    return k < size ? getDouble(first + group * size + k).value_or(0.0) : 0.0;
  };
  std::vector<Vertex> result;
  result.reserve(count);
  for (unsigned group = 0; group < count; ++group) {
    result.push_back(Vertex{coordinate(group, 0), coordinate(group, 1), coordinate(group, 2)});
  }
  return result;
}

bool PlanarSurface::setVertices(const std::vector<Vertex>& vertices) {
  if (vertices.size() < 3) {
    return false;
  }
  std::vector<std::vector<std::string>> groups;
  for (const auto& vertex : vertices) {
    // NaN or infinity in one vertex refuses the whole list; nothing has been written yet, so the
    // old polygon stays.
    if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z)) {
      return false;
    }
    groups.push_back({vantora::detail::formatDouble(vertex.x), vantora::detail::formatDouble(vertex.y),
                      vantora::detail::formatDouble(vertex.z)});
  }
  return setExtensibleGroups(groups);
}

std::optional<ConstructionBase> PlanarSurface::construction() const {
  if (auto own = ownConstruction()) {
    return own;
  }
  // Without a construction field of its own kind, a surface takes no default either.
  if (!initialized() || !iddObject().getFieldIndex("Construction Name")) {
    return std::nullopt;
  }
  const auto slot = DefaultConstructionSet::defaultConstructionSlot(*this);
  // An empty slot means the sets have no default for this kind of surface, so searching them is
  // pointless.
  if (slot == DefaultConstructionSet::Slot()) {
    return std::nullopt;
  }
  // The order of the sets decides: the first one with a construction for the slot wins.
  for (const auto& set : defaultConstructionSets(model(), space())) {
    if (auto found = set.getDefaultConstruction(slot)) {
      return found;
    }
  }
  return std::nullopt;
}

std::vector<DefaultConstructionSet> PlanarSurface::defaultConstructionSets(const Model& model,
                                                                           const std::optional<Space>& space) {
  // A set without a construction for a kind of surface passes the question on.
  std::vector<std::optional<DefaultConstructionSet>> sets;
  if (space) {
    sets.push_back(space->defaultConstructionSet());
    // Space::spaceType() falls back to the building's space type, so for a space without its own
    // type the building's type ranks here, ahead of the story.
    if (auto spaceType = space->spaceType()) {
      sets.push_back(spaceType->defaultConstructionSet());
    }
    if (auto story = space->buildingStory()) {
      sets.push_back(story->defaultConstructionSet());
    }
  }
  if (auto building = model.getOptionalUniqueModelObject<Building>()) {
    sets.push_back(building->defaultConstructionSet());
    // With a space, the building's space type has had its turn through the space; only a surface
    // outside any space needs it added here, after the building's own set.
    if (!space) {
      if (auto spaceType = building->spaceType()) {
        sets.push_back(spaceType->defaultConstructionSet());
      }
    }
  }
  std::vector<DefaultConstructionSet> result;
  // Drops the levels that name no set and keeps the order of the rest.
  for (auto& set : sets) {
    if (set) {
      result.push_back(std::move(*set));
    }
  }
  return result;
}

std::optional<ConstructionBase> PlanarSurface::ownConstruction() const {
  const auto index = iddObject().getFieldIndex("Construction Name");
  return index ? getModelObjectTarget<ConstructionBase>(*index) : std::nullopt;
}

bool PlanarSurface::setConstruction(const ConstructionBase& construction) {
  const auto index = iddObject().getFieldIndex("Construction Name");
  // A surface type without a construction field gives false before any pointer is set.
  return index && setPointerTo(*index, construction);
}

void PlanarSurface::resetConstruction() {
  if (const auto index = iddObject().getFieldIndex("Construction Name")) {
    resetField(*index);
  }
}

bool PlanarSurface::isConstructionDefaulted() const {
  const auto index = iddObject().getFieldIndex("Construction Name");
  // A type without the field counts as defaulted, although construction() finds nothing for it.
  return !index || isEmpty(*index);
}

// Climbs from the parent upwards, through a group or another surface if need be, and looks at no
// more than eight ancestors.
std::optional<Space> PlanarSurface::space() const {
  std::optional<ParentObject> current = parent();
  // Parents never loop: each level is a different kind of object.
  for (int depth = 0; current && depth < 8; ++depth) {
    if (auto found = current->optionalCast<Space>()) {
      return found;
    }
    current = current->parent();
  }
  return std::nullopt;
}

std::optional<PlanarSurface::Vertex> PlanarSurface::outwardNormal() const {
  const auto sum = areaVector(vertices());
  const double size = length(sum);
  // Fewer than three vertices, or vertices all on one line, enclose no area; stopping here avoids
  // a division by zero.
  if (size <= 0.0) {
    return std::nullopt;
  }
  return Vertex{sum.x / size, sum.y / size, sum.z / size};
}

double PlanarSurface::tilt() const {
  const auto normal = outwardNormal();
  // Rounding can push z slightly past 1, where acos gives NaN, hence the clamp. A normal pointing
  // up gives 0, a wall pi/2, a normal pointing down pi. No normal also gives 0.
  return normal ? std::acos(std::clamp(normal->z, -1.0, 1.0)) : 0.0;
}

double PlanarSurface::azimuth() const {
  const auto normal = outwardNormal();
  // A horizontal surface faces no compass direction; without this test, rounding noise in x and y
  // would pick one.
  if (!normal || (std::abs(normal->x) < 1e-12 && std::abs(normal->y) < 1e-12)) {
    return 0.0;
  }
  // x comes first, unlike the usual atan2(y, x), so that the angle starts at north and grows
  // towards east: (0, 1) gives 0 and (1, 0) gives pi/2. West, (-1, 0), gives -pi/2, which the next
  // step turns into 3 pi/2.
  double angle = std::atan2(normal->x, normal->y);
  if (angle < 0.0) {
    angle += 2.0 * pi;
  }
  return angle;
}

double PlanarSurface::grossArea() const {
  // The area vector is twice as long as the area, hence the half. Sub-surfaces are not deducted.
  return 0.5 * length(areaVector(vertices()));
}

void PlanarSurface::requireVertices(const std::vector<Vertex>& vertices) {
  if (!setVertices(vertices)) {
    // The type's name is read for the message before the object leaves the model.
    const std::string type = iddObjectType().valueDescription();
    // Without this the throw would leave a surface without a valid polygon in the model.
    remove();
    throw Exception("A " + type + " needs at least three finite vertices");
  }
}

}  // namespace vantora::model
