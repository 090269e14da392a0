/*
 * Rebuilds a model from a drawn scene of triangle meshes in two stages: every mesh is first
 * reduced to an outline, and only when all of them succeed are model objects made. One pass over
 * the scene's objects then creates surfaces, sub-surfaces, shading and partitions, while spaces,
 * stories, zones, space types and construction sets come from registries that make each on its
 * first mention. Links from a sub-surface to its parent and between adjacent surfaces wait in
 * lists until that pass ends, because the mesh they name may come later. The handle mapping,
 * errors and warnings are cleared when a translation starts.
 */
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/geometry/ThreeJS.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <cmath>
#include <unordered_map>

namespace vantora::model {

namespace {

  constexpr const char* channel = "vantora.model.ThreeJSReverseTranslator";

  using Key = std::tuple<long long, long long, long long>;

  // The standard library has no hash for tuples. The shifts make the order of the coordinates
  // count, so points with swapped coordinates do not simply cancel to the same value.
  struct KeyHash
  {
    std::size_t operator()(const Key& k) const {
      return std::hash<long long>()(std::get<0>(k)) ^ (std::hash<long long>()(std::get<1>(k)) << 1)
             ^ (std::hash<long long>()(std::get<2>(k)) << 2);
    }
  };

  // Rounds to a millionth of a unit, so that corners which differ only by floating-point noise
  // become one: 1.0000004 and 1.0 both give 1000000, while 1.0000006 gives 1000001.
  Key keyOf(const Point3d& p) {
    return {std::llround(p.x * 1e6), std::llround(p.y * 1e6), std::llround(p.z * 1e6)};
  }

  // The outer outline of a triangle mesh: the longest loop of edges that only
  // one triangle uses, in the triangles' turning sense. Empty when the mesh
  // has no closed outline.
  std::vector<PlanarSurface::Vertex> outlineOf(const std::vector<double>& positions) {
    std::vector<Point3d> corners;
    std::unordered_map<Key, std::size_t, KeyHash> index;
    std::vector<std::size_t> ids;
    for (std::size_t i = 0; i + 2 < positions.size(); i += 3) {
      // Drawn (X, Z, -Y) back to the model's (X, Y, Z).
      const Point3d p{positions[i], -positions[i + 2], positions[i + 1]};
      // The value offered is the id the corner would get if it were new. For a known corner
      // emplace changes nothing and yields the earlier id, so an id is always a position in
      // `corners`.
      auto [it, added] = index.emplace(keyOf(p), corners.size());
      if (added) {
        corners.push_back(p);
      }
      ids.push_back(it->second);
    }
    // Edges are directed, from a to b as the triangle turns. Corners that were merged into one
    // give an edge of no length, which is skipped.
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    for (std::size_t t = 0; t + 2 < ids.size(); t += 3) {
      for (int e = 0; e < 3; ++e) {
        const std::size_t a = ids[t + e];
        const std::size_t b = ids[t + (e + 1) % 3];
        if (a != b) {
          ++edges[{a, b}];
        }
      }
    }
    std::unordered_map<std::size_t, std::size_t> next;
    for (const auto& [edge, count] : edges) {
      // An edge inside the mesh is walked in both directions by its two triangles; one on the rim
      // has no reverse. Triangles 0-1-2 and 0-2-3 share 2-0 and 0-2, which leaves the rim 0-1,
      // 1-2, 2-3, 3-0. This needs triangles that all turn the same way.
      if (edges.count({edge.second, edge.first}) == 0) {
        next[edge.first] = edge.second;
      }
    }
    std::vector<std::size_t> best;
    double bestArea = 0.0;
    while (!next.empty()) {
      std::vector<std::size_t> loop;
      std::size_t at = next.begin()->first;
      // Each step uses up the edge it follows, so the walk ends at a corner with no edge left and
      // the outer loop always comes to an end.
      while (next.count(at)) {
        loop.push_back(at);
        const std::size_t to = next[at];
        next.erase(at);
        at = to;
      }
      // A closed loop ends where it began; an open chain ends elsewhere and is dropped, as is
      // anything with fewer than three corners.
      if (loop.size() < 3 || at != loop.front()) {
        continue;
      }
      std::vector<Point3d> points;
      for (auto id : loop) {
        points.push_back(corners[id]);
      }
      // Area decides, not the number of corners: the rim of a hole encloses less than the outline
      // around it and so loses.
      const double area = polygonArea(points);
      if (area > bestArea) {
        bestArea = area;
        best = loop;
      }
    }
    std::vector<PlanarSurface::Vertex> result;
    // A sliver below this area counts as no outline at all; the empty result makes the caller
    // report the mesh.
    if (bestArea > 1e-9) {
      for (auto id : best) {
        result.push_back({corners[id].x, corners[id].y, corners[id].z});
      }
    }
    return result;
  }

  bool isSubSurfaceType(const std::string& type) {
    for (const auto& valid : SubSurface::validSubSurfaceTypeValues()) {
      if (valid == type) {
        return true;
      }
    }
    return false;
  }

  // Objects the scene names by handle and name, made once each in the new model.
  template <typename T>
  class Registry
  {
   public:
    Registry(Model& model, std::map<UUID, UUID>& mapping) : m_model(model), m_mapping(mapping) {}

    std::optional<T> get(const std::string& handle, const std::string& name) {
      if (handle.empty() && name.empty()) {
        return std::nullopt;
      }
      // A handle, when there is one, decides identity: one name under two handles makes two
      // objects, and a name given with a later mention is ignored. The prefix keeps a bare name
      // from matching a handle with the same text.
      const std::string key = handle.empty() ? "name:" + name : handle;
      if (auto found = m_made.find(key); found != m_made.end()) {
        return found->second;
      }
      T object(m_model);
      if (!name.empty()) {
        object.setName(name);
      }
      // Text that does not parse as a UUID still works as a key here but gets no entry in the
      // mapping.
      if (const UUID old = toUUID(handle); !old.isNull()) {
        m_mapping[old] = object.handle();
      }
      m_made.emplace(key, object);
      return object;
    }

   private:
    // Both are references to what the caller holds, so the model and the mapping must outlive the
    // registry.
    Model& m_model;
    std::map<UUID, UUID>& m_mapping;
    std::unordered_map<std::string, T> m_made;
  };

}  // namespace

std::optional<Model> ThreeJSReverseTranslator::modelFromThreeJS(const ThreeScene& scene) {
  m_handleMapping.clear();
  m_errors.clear();
  m_warnings.clear();

  std::unordered_map<std::string, const ThreeGeometry*> geometries;
  for (const auto& g : scene.geometries()) {
    geometries.emplace(g.uuid, &g);
  }
  // Every outline first: one broken mesh and there is no model.
  std::vector<std::vector<PlanarSurface::Vertex>> outlines;
  for (const auto& object : scene.objects()) {
    auto found = geometries.find(object.geometryUuid);
    // A triangle takes nine numbers, three corners of three coordinates: 18 values are two
    // triangles, 12 are refused. Infinite and NaN values are refused before keyOf, as llround
    // gives no defined result for them.
    const bool finite = found != geometries.end() && found->second->positions.size() % 9 == 0
                        && std::all_of(found->second->positions.begin(), found->second->positions.end(),
                                       [](double v) { return std::isfinite(v); });
    auto outline = finite ? outlineOf(found->second->positions) : std::vector<PlanarSurface::Vertex>();
    if (outline.empty()) {
      m_errors.emplace_back(LogLevel::Error, channel,
                            "The mesh '" + object.name + "' has no geometry that makes a surface");
    }
    // Pushed even when empty, so that `outlines` keeps one entry per scene object and every broken
    // mesh is reported in the same run.
    outlines.push_back(std::move(outline));
  }
  if (!m_errors.empty()) {
    m_handleMapping.clear();
    return std::nullopt;
  }

  Model model;
  Registry<BuildingStory> stories(model, m_handleMapping);
  Registry<ThermalZone> zones(model, m_handleMapping);
  Registry<SpaceType> spaceTypes(model, m_handleMapping);
  Registry<DefaultConstructionSet> constructionSets(model, m_handleMapping);
  Registry<Space> spaces(model, m_handleMapping);

  // Stories keep their height and colour from the scene's metadata.
  for (const auto& entry : scene.metadata().modelObjectMetadata) {
    if (entry.iddObjectType != "VT:BuildingStory") {
      continue;
    }
    // Made even if no mesh refers to it; a space that names the same story later gets this object
    // from the registry.
    auto story = stories.get(entry.handle, entry.name);
    if (!story) {
      // Neither handle nor name: no space can name it either.
      continue;
    }
    if (entry.nominalZCoordinate) {
      story->setNominalZCoordinate(*entry.nominalZCoordinate);
    }
    if (auto color = fromHexColor(entry.color)) {
      RenderingColor rendering(model);
      // The colour is one number with red in the high byte: 0xFF8000 splits into 255, 128 and 0.
      rendering.setRenderingRedValue(static_cast<int>((*color >> 16) & 0xff));
      rendering.setRenderingGreenValue(static_cast<int>((*color >> 8) & 0xff));
      rendering.setRenderingBlueValue(static_cast<int>(*color & 0xff));
      story->setRenderingColor(rendering);
    }
  }

  // Keyed by the scene's handle text, not the new model's handle. Both lists below hold such texts
  // too, to be looked up here once all surfaces exist.
  std::unordered_map<std::string, Surface> surfacesByOldHandle;
  std::unordered_map<std::string, ShadingSurfaceGroup> shadingGroups;
  std::unordered_map<std::string, InteriorPartitionSurfaceGroup> partitionGroups;
  std::vector<std::pair<SubSurface, std::string>> subSurfaces;
  std::vector<std::pair<Surface, std::string>> adjacencies;

  for (std::size_t i = 0; i < scene.objects().size(); ++i) {
    const ThreeUserData& d = scene.objects()[i].userData;
    const auto& outline = outlines[i];
    // Each mesh repeats the links of its space, so they are set again each time; where meshes
    // disagree, the last one that names a story, zone, type or set wins.
    std::optional<Space> space = spaces.get(d.spaceHandle, d.spaceName);
    if (space) {
      if (auto story = stories.get(d.buildingStoryHandle, d.buildingStoryName)) {
        space->setBuildingStory(*story);
      }
      if (auto zone = zones.get(d.thermalZoneHandle, d.thermalZoneName)) {
        space->setThermalZone(*zone);
      }
      if (auto spaceType = spaceTypes.get(d.spaceTypeHandle, d.spaceTypeName)) {
        space->setSpaceType(*spaceType);
      }
      if (auto set = constructionSets.get(d.constructionSetHandle, d.constructionSetName)) {
        space->setDefaultConstructionSet(*set);
      }
    }
    std::optional<PlanarSurface> made;
    if (d.surfaceType == "Floor" || d.surfaceType == "Wall" || d.surfaceType == "RoofCeiling") {
      Surface surface(outline, model);
      surface.setSurfaceType(d.surfaceType);
      if (space) {
        surface.setSpace(*space);
      }
      // The condition \"Surface\" needs a partner, so it is not set here but left to the adjacency
      // step at the end.
      if (!d.outsideBoundaryCondition.empty() && d.outsideBoundaryCondition != "Surface") {
        surface.setOutsideBoundaryCondition(d.outsideBoundaryCondition);
      }
      if (d.outsideBoundaryCondition == "Surface" && !d.outsideBoundaryConditionObjectHandle.empty()) {
        adjacencies.emplace_back(surface, d.outsideBoundaryConditionObjectHandle);
      }
      if (!d.handle.empty()) {
        surfacesByOldHandle.emplace(d.handle, surface);
      }
      made = surface;
    } else if (isSubSurfaceType(d.surfaceType)) {
      SubSurface sub(outline, model);
      sub.setSubSurfaceType(d.surfaceType);
      subSurfaces.emplace_back(sub, d.surfaceHandle);
      made = sub;
    } else if (d.surfaceType == "SiteShading" || d.surfaceType == "BuildingShading" || d.surfaceType == "SpaceShading") {
      // Cuts the seven letters of \"Shading\": \"SiteShading\" becomes \"Site\", \"SpaceShading\"
      // becomes \"Space\".
      const std::string groupType = d.surfaceType.substr(0, d.surfaceType.size() - 7);
      // Space shading gets one group per space, while all site shading shares one group and all
      // building shading another.
      const std::string groupKey = groupType == "Space" ? groupType + d.spaceHandle + d.spaceName : groupType;
      auto found = shadingGroups.find(groupKey);
      if (found == shadingGroups.end()) {
        ShadingSurfaceGroup group(model, groupType);
        if (groupType == "Space" && space) {
          group.setSpace(*space);
        }
        found = shadingGroups.emplace(groupKey, group).first;
      }
      ShadingSurface shading(outline, model);
      shading.setShadingSurfaceGroup(found->second);
      made = shading;
    } else if (d.surfaceType == "InteriorPartitionSurface") {
      const std::string groupKey = d.spaceHandle + d.spaceName;
      auto found = partitionGroups.find(groupKey);
      if (found == partitionGroups.end()) {
        InteriorPartitionSurfaceGroup group(model);
        if (space) {
          group.setSpace(*space);
        }
        found = partitionGroups.emplace(groupKey, group).first;
      }
      InteriorPartitionSurface partition(outline, model);
      partition.setInteriorPartitionSurfaceGroup(found->second);
      made = partition;
    } else {
      m_warnings.emplace_back(LogLevel::Warn, channel,
                              "The mesh '" + scene.objects()[i].name + "' has the unknown surface type '"
                                + d.surfaceType + "'; it is left out");
      // `made` is still empty here, so the naming and mapping below must be skipped.
      continue;
    }
    if (!d.name.empty()) {
      made->setName(d.name);
    }
    if (const UUID old = toUUID(d.handle); !old.isNull()) {
      m_handleMapping[old] = made->handle();
    }
  }

  for (auto& [orphanOrChild, parentHandle] : subSurfaces) {
    SubSurface& sub = orphanOrChild;
    const Handle subHandle = sub.handle();
    auto parent = surfacesByOldHandle.find(parentHandle);
    if (parent == surfacesByOldHandle.end()) {
      m_warnings.emplace_back(LogLevel::Warn, channel,
                              "The sub-surface '" + sub.nameString() + "' has no surface to sit in; it is left out");
      // The mapping is keyed by the old handle, so the entry is searched by its value. It has to
      // go with the object, or the mapping would lead to something the model no longer holds.
      if (const auto old = std::find_if(m_handleMapping.begin(), m_handleMapping.end(),
                                        [&](const auto& pair) { return pair.second == subHandle; });
          old != m_handleMapping.end()) {
        m_handleMapping.erase(old);
      }
      sub.remove();
      continue;
    }
    sub.setSurface(parent->second);
  }
  for (auto& [surface, otherHandle] : adjacencies) {
    auto other = surfacesByOldHandle.find(otherHandle);
    // A handle that no surface has, or the surface's own, leaves it unpaired.
    if (other != surfacesByOldHandle.end() && other->second.handle() != surface.handle()) {
      surface.setAdjacentSurface(other->second);
    }
  }
  return model;
}

}  // namespace vantora::model
