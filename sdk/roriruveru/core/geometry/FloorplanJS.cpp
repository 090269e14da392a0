/*
 * Turns a floor plan kept as a JSON document into a scene of extruded floors, roofs, walls and
 * windows in metres. load parses the text and refuses one of the wrong shape, and the accessors
 * then work on the same JSON value in place. toThreeScene walks the stories from the bottom up,
 * collects meshes in one growing list and pairs the surfaces that spaces share through text keys
 * made from rounded coordinates. The order matters there: a story's walls must exist before its
 * windows are placed, and wall boundaries are settled after the last story.
 */
#include <roriruveru/core/geometry/FloorplanJS.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace vantora {

namespace {

  constexpr double feet = 0.3048;
  // The plan's lists of named objects, each entry with id, handle, name and colour.
  const char* const listKeys[] = {"stories", "thermal_zones", "space_types", "construction_sets",
                                  "window_definitions"};

  double numberOf(const Json::Value& v, const char* key, double fallback) {
    const Json::Value& member = jsonMember(v, key);
    return member.isNumeric() && std::isfinite(member.asDouble()) ? member.asDouble() : fallback;
  }

  // A number is turned into text, so an id written as 7 matches a reference written as "7".
  // Anything else, such as an object, gives an empty text, which callers treat as not given.
  std::string textOf(const Json::Value& v, const char* key) {
    const Json::Value& member = jsonMember(v, key);
    return member.isString() ? member.asString() : member.isNumeric() ? member.asString() : std::string();
  }

  // Null passes because a list may be left out, and looping over a null Json::Value visits
  // nothing.
  bool isListOfObjects(const Json::Value& v) {
    if (v.isNull()) {
      return true;
    }
    if (!v.isArray()) {
      return false;
    }
    return std::all_of(v.begin(), v.end(), [](const Json::Value& item) { return item.isObject(); });
  }

  // A face walks each of its edges forwards (1) or backwards (0).
  bool isEdgeOrder(const Json::Value& order) {
    if (order.isNull()) {
      return true;
    }
    return order.isArray() && std::all_of(order.begin(), order.end(), [](const Json::Value& step) {
             return step.isNumeric() && (step.asDouble() == 0.0 || step.asDouble() == 1.0);
           });
  }

  // Checks the types that toThreeScene relies on, not whether ids resolve: a space whose face is
  // missing still loads and is skipped when the scene is built. A units text other than "si" or
  // "ip" is refused here, since toThreeScene would take it for metres.
  bool hasPlanShape(const Json::Value& root) {
    if (!root.isObject()) {
      return false;
    }
    for (const char* key : listKeys) {
      if (!isListOfObjects(jsonMember(root, key))) {
        return false;
      }
    }
    const Json::Value& project = jsonMember(root, "project");
    if (!project.isNull() && !project.isObject()) {
      return false;
    }
    const std::string units = textOf(jsonMember(project, "config"), "units");
    if (!units.empty() && units != "si" && units != "ip") {
      return false;
    }
    for (const auto& story : jsonMember(root, "stories")) {
      const Json::Value& geometry = jsonMember(story, "geometry");
      if (!geometry.isNull()
          && (!geometry.isObject() || !isListOfObjects(jsonMember(geometry, "vertices"))
              || !isListOfObjects(jsonMember(geometry, "edges")) || !isListOfObjects(jsonMember(geometry, "faces")))) {
        return false;
      }
      if (!isListOfObjects(jsonMember(story, "spaces")) || !isListOfObjects(jsonMember(story, "windows"))) {
        return false;
      }
      for (const auto& face : jsonMember(geometry, "faces")) {
        if (!isEdgeOrder(jsonMember(face, "edge_order"))) {
          return false;
        }
      }
    }
    return true;
  }

  struct P2
  {
    double x;
    double y;
  };

  // An entry of one of the plan's lists, by its id.
  const Json::Value* entryById(const Json::Value& list, const std::string& id) {
    // Without this test a space that names no zone would match the first entry that has no id, as
    // both read as empty text.
    if (id.empty()) {
      return nullptr;
    }
    for (const auto& item : list) {
      if (textOf(item, "id") == id) {
        return &item;
      }
    }
    return nullptr;
  }

  // Rounds to whole millimetres, so that tiny differences left by scaling or cutting need not keep
  // equal points apart. The point (1.2344, 2) gives "1234,2000".
  std::string roundKey(double x, double y) {
    return std::to_string(std::llround(x * 1000)) + "," + std::to_string(std::llround(y * 1000));
  }

  // Puts the smaller key first, so two spaces that walk one wall in opposite directions get the
  // same key: (4, 0) to (0, 0) and the way back both give "0,0|4000,0".
  std::string segmentKey(const P2& a, const P2& b) {
    std::string ka = roundKey(a.x, a.y);
    std::string kb = roundKey(b.x, b.y);
    return ka < kb ? ka + "|" + kb : kb + "|" + ka;
  }

  // Sorting makes the key independent of the starting corner and the direction of the walk. The
  // triangle (2, 0), (2, 1), (0, 0) gives "0,0;2000,0;2000,1000;".
  std::string polygonKey(const std::vector<P2>& polygon) {
    std::vector<std::string> keys;
    for (const auto& p : polygon) {
      keys.push_back(roundKey(p.x, p.y));
    }
    std::sort(keys.begin(), keys.end());
    std::string joined;
    for (const auto& k : keys) {
      joined += k + ";";
    }
    return joined;
  }

  // A surface while the scene is being built. Its data and holes can still change after it joins
  // the list, so triangles are made only in the last loop of toThreeScene.
  struct Mesh
  {
    std::vector<Point3d> outline;
    std::vector<std::vector<Point3d>> holes;
    ThreeUserData data;
    // Where a wall stands in the plan, for windows to find it.
    P2 from{0, 0};
    P2 to{0, 0};
    double bottom = 0;
    double top = 0;
  };

  // Keeps the exposures and the material name in step with the condition: "Ground" gives NoSun,
  // NoWind and "Boundary_Ground". For "Surface" the caller must also set the handle of the surface
  // on the other side.
  void setBoundary(ThreeUserData& d, const std::string& condition) {
    d.outsideBoundaryCondition = condition;
    const bool outdoors = condition == "Outdoors";
    d.sunExposure = outdoors ? "SunExposed" : "NoSun";
    d.windExposure = outdoors ? "WindExposed" : "NoWind";
    d.boundaryMaterialName = outdoors ? "Boundary_Outdoors_SunWind" : "Boundary_" + condition;
  }

}  // namespace

FloorplanJS::FloorplanJS() {
  m_value["version"] = "1.0";
  m_value["application"]["name"] = "Vantora";
  Json::Value& project = m_value["project"];
  project["config"]["units"] = "si";
  project["config"]["north_axis"] = 0.0;
  project["map"]["latitude"] = 0.0;
  project["map"]["longitude"] = 0.0;
  for (const char* key : listKeys) {
    m_value[key] = Json::Value(Json::arrayValue);
  }
}

FloorplanJS::FloorplanJS(Json::Value value) : m_value(std::move(value)) {}

std::optional<FloorplanJS> FloorplanJS::load(const std::string& json) {
  JsonLimits limits;
  limits.maxDepth = 16;
  auto root = parseJson(json, nullptr, limits);
  if (!root || !hasPlanShape(*root)) {
    return std::nullopt;
  }
  for (const char* key : listKeys) {
    if (!root->isMember(key)) {
      (*root)[key] = Json::Value(Json::arrayValue);
    }
  }
  return FloorplanJS(std::move(*root));
}

std::string FloorplanJS::toJSON(bool prettyPrint) const {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = prettyPrint ? "  " : "";
  builder["commentStyle"] = "None";
  return Json::writeString(builder, m_value);
}

double FloorplanJS::northAxis() const {
  return numberOf(jsonMember(jsonMember(m_value, "project"), "config"), "north_axis", 0.0);
}

void FloorplanJS::setNorthAxis(double northAxis) {
  // JsonCpp's operator[] adds project and config when a loaded plan left them out.
  m_value["project"]["config"]["north_axis"] = northAxis;
}

double FloorplanJS::latitude() const {
  return numberOf(jsonMember(jsonMember(m_value, "project"), "map"), "latitude", 0.0);
}

double FloorplanJS::longitude() const {
  return numberOf(jsonMember(jsonMember(m_value, "project"), "map"), "longitude", 0.0);
}

std::string FloorplanJS::units() const {
  const std::string units = textOf(jsonMember(jsonMember(m_value, "project"), "config"), "units");
  return units.empty() ? "si" : units;
}

bool FloorplanJS::setUnits(const std::string& units) {
  if (units != "si" && units != "ip") {
    return false;
  }
  // Only the label changes; stored lengths are not converted. A coordinate of 10 that stood for 10
  // m stands for 10 ft, or 3.048 m in the scene, after a switch to "ip".
  m_value["project"]["config"]["units"] = units;
  return true;
}

ThreeScene FloorplanJS::toThreeScene(bool breakSurfaces) const {
  const double scale = units() == "ip" ? feet : 1.0;
  const Json::Value& zones = jsonMember(m_value, "thermal_zones");
  const Json::Value& spaceTypes = jsonMember(m_value, "space_types");
  const Json::Value& constructionSets = jsonMember(m_value, "construction_sets");
  const Json::Value& windowDefinitions = jsonMember(m_value, "window_definitions");

  ThreeSceneMetadata metadata;
  metadata.northAxis = northAxis();
  // Meshes are referred to by position, as a reference into the vector can dangle once push_back
  // makes it grow. Nothing is removed from the list, so a position stays right to the end.
  std::vector<Mesh> meshes;
  // Walls by their footprint, roofs by story and outline: what neighbours share.
  std::map<std::string, std::vector<std::size_t>> wallsBySegment;
  std::map<std::string, std::size_t> roofsBelow;
  double z = 0.0;
  int storyIndex = 0;
  for (const auto& story : jsonMember(m_value, "stories")) {
    const double below = numberOf(story, "below_floor_plenum_height", 0.0) * scale;
    // The default is 3 m in either unit system, because dividing by the scale undoes the
    // multiplication: a plan in feet gets about 9.84 ft times 0.3048.
    const double height = numberOf(story, "floor_to_ceiling_height", 3.0 / scale) * scale;
    const double above = numberOf(story, "above_ceiling_plenum_height", 0.0) * scale;
    const double floorZ = z + below;
    const double ceilingZ = floorZ + height;
    ThreeModelObjectMetadata storyEntry{"VT:BuildingStory", textOf(story, "handle"), textOf(story, "name"),
                                        textOf(story, "color"), z};
    metadata.buildingStoryNames.push_back(storyEntry.name);
    metadata.modelObjectMetadata.push_back(storyEntry);

    const Json::Value& geometry = jsonMember(story, "geometry");
    std::map<std::string, P2> vertices;
    for (const auto& v : jsonMember(geometry, "vertices")) {
      vertices[textOf(v, "id")] = {numberOf(v, "x", 0.0) * scale, numberOf(v, "y", 0.0) * scale};
    }
    std::map<std::string, std::pair<std::string, std::string>> edges;
    for (const auto& e : jsonMember(geometry, "edges")) {
      const Json::Value& ids = jsonMember(e, "vertex_ids");
      if (ids.isArray() && ids.size() == 2 && ids[0].isString() && ids[1].isString()) {
        edges[textOf(e, "id")] = {ids[0].asString(), ids[1].asString()};
      }
    }
    std::vector<P2> storyCorners;
    for (const auto& [id, p] : vertices) {
      storyCorners.push_back(p);
    }

    std::map<std::string, std::size_t> roofsHere;
    for (const auto& space : jsonMember(story, "spaces")) {
      const Json::Value* face = entryById(jsonMember(geometry, "faces"), textOf(space, "face_id"));
      if (!face) {
        continue;
      }
      std::vector<P2> polygon;
      const Json::Value& edgeIds = jsonMember(*face, "edge_ids");
      const Json::Value& edgeOrder = jsonMember(*face, "edge_order");
      bool complete = edgeIds.isArray();
      for (Json::ArrayIndex i = 0; complete && i < edgeIds.size(); ++i) {
        auto edge = edges.find(edgeIds[i].isString() ? edgeIds[i].asString() : std::string());
        complete = edge != edges.end();
        if (complete) {
          // Each edge adds just the corner where its walk starts, since the next edge brings the
          // other end. An edge from v1 to v2 adds v1 when forwards and v2 when backwards; a
          // missing or short edge_order counts as forwards.
          const bool forward = !edgeOrder.isArray() || i >= edgeOrder.size() || edgeOrder[i].asDouble() != 0.0;
          auto vertex = vertices.find(forward ? edge->second.first : edge->second.second);
          complete = vertex != vertices.end();
          if (complete) {
            polygon.push_back(vertex->second);
          }
        }
      }
      // One edge or vertex that cannot be found drops the whole space, rather than extruding a
      // shape with a corner missing.
      if (!complete || polygon.size() < 3) {
        continue;
      }
      double area = 0.0;
      // The shoelace sum is twice the signed area, positive when counterclockwise: (0, 0), (2, 0),
      // (2, 1), (0, 1) give 4 for an area of 2. j trails i by one corner and starts at the last,
      // which closes the ring.
      for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
      }
      if (std::abs(area) < 1e-9) {
        continue;
      }
      // From here on the polygon runs counterclockwise seen from above. The roof takes this order
      // and faces up, the floor takes it backwards and faces down, and the walls face outwards
      // because of it.
      if (area < 0) {
        std::reverse(polygon.begin(), polygon.end());
      }

      ThreeUserData shared;
      shared.spaceHandle = textOf(space, "handle");
      shared.spaceName = textOf(space, "name");
      shared.buildingStoryHandle = storyEntry.handle;
      shared.buildingStoryName = storyEntry.name;
      if (const auto* zone = entryById(zones, textOf(space, "thermal_zone_id"))) {
        shared.thermalZoneHandle = textOf(*zone, "handle");
        shared.thermalZoneName = textOf(*zone, "name");
      }
      if (const auto* spaceType = entryById(spaceTypes, textOf(space, "space_type_id"))) {
        shared.spaceTypeHandle = textOf(*spaceType, "handle");
        shared.spaceTypeName = textOf(*spaceType, "name");
      }
      if (const auto* set = entryById(constructionSets, textOf(space, "construction_set_id"))) {
        shared.constructionSetHandle = textOf(*set, "handle");
        shared.constructionSetName = textOf(*set, "name");
      }
      const auto addMesh = [&](std::vector<Point3d> outline, const std::string& type, const std::string& name) {
        Mesh mesh;
        mesh.outline = std::move(outline);
        mesh.data = shared;
        mesh.data.handle = toString(createUUID());
        mesh.data.name = name;
        mesh.data.surfaceType = type;
        mesh.data.surfaceTypeMaterialName = type;
        meshes.push_back(std::move(mesh));
        return meshes.size() - 1;
      };

      std::vector<Point3d> floor;
      std::vector<Point3d> roof;
      for (auto it = polygon.rbegin(); it != polygon.rend(); ++it) {
        floor.push_back({it->x, it->y, floorZ});
      }
      for (const auto& p : polygon) {
        roof.push_back({p.x, p.y, ceilingZ});
      }
      const std::size_t floorIndex = addMesh(floor, "Floor", shared.spaceName + " Floor");
      const std::size_t roofIndex = addMesh(roof, "RoofCeiling", shared.spaceName + " Roof");
      const std::string key = polygonKey(polygon);
      roofsHere[key] = roofIndex;
      // A floor on a roof of the story below shares it, when no plenum parts them.
      auto under = roofsBelow.find(key);
      // The height test catches a plenum above the ceiling of the story underneath: with that roof
      // at 3 and a plenum of 0.5 on it, this floor lies at 3.5 and the two stay apart.
      if (under != roofsBelow.end() && below == 0.0 && std::abs(meshes[under->second].outline[0].z - floorZ) < 1e-6) {
        setBoundary(meshes[floorIndex].data, "Surface");
        // Overwrites the "Outdoors" that the roof got when its own story was built.
        setBoundary(meshes[under->second].data, "Surface");
        meshes[floorIndex].data.outsideBoundaryConditionObjectHandle = meshes[under->second].data.handle;
        meshes[under->second].data.outsideBoundaryConditionObjectHandle = meshes[floorIndex].data.handle;
      } else {
        setBoundary(meshes[floorIndex].data, storyIndex == 0 ? "Ground" : "Outdoors");
      }
      setBoundary(meshes[roofIndex].data, "Outdoors");

      int wallNumber = 0;
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const P2 a = polygon[i];
        const P2 b = polygon[(i + 1) % polygon.size()];
        std::vector<double> cuts = {0.0, 1.0};
        if (breakSurfaces) {
          const double dx = b.x - a.x, dy = b.y - a.y;
          const double length2 = dx * dx + dy * dy;
          for (const auto& c : storyCorners) {
            // t is the corner's place along the wall, 0 at a and 1 at b, and offLine its distance
            // from the wall's line in metres. On a wall from (0, 0) to (4, 0) the corner (1, 0)
            // gives t = 4 / 16 = 0.25 and splits it into 1 m and 3 m. The margins keep out the
            // wall's own ends.
            const double t = ((c.x - a.x) * dx + (c.y - a.y) * dy) / length2;
            const double offLine = std::abs((c.x - a.x) * dy - (c.y - a.y) * dx) / std::sqrt(length2);
            if (t > 1e-6 && t < 1 - 1e-6 && offLine < 1e-6) {
              cuts.push_back(t);
            }
          }
          std::sort(cuts.begin(), cuts.end());
        }
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
          const P2 from{a.x + (b.x - a.x) * cuts[k], a.y + (b.y - a.y) * cuts[k]};
          const P2 to{a.x + (b.x - a.x) * cuts[k + 1], a.y + (b.y - a.y) * cuts[k + 1]};
          // The outline goes down at the start of the segment and up at its end, which is
          // counterclockwise seen from outside the space. The window opening below uses the same
          // order.
          const std::size_t index =
            addMesh({{from.x, from.y, ceilingZ}, {from.x, from.y, floorZ}, {to.x, to.y, floorZ}, {to.x, to.y, ceilingZ}},
                    "Wall", shared.spaceName + " Wall " + std::to_string(++wallNumber));
          meshes[index].from = from;
          meshes[index].to = to;
          meshes[index].bottom = floorZ;
          meshes[index].top = ceilingZ;
          wallsBySegment[segmentKey(from, to) + "@" + std::to_string(storyIndex)].push_back(index);
        }
      }
    }

    // Windows sit on the outside wall under their point of the edge.
    for (const auto& window : jsonMember(story, "windows")) {
      // This loop must follow the one over spaces, as only then does a segment's list tell whether
      // a second space shares the wall.
      const Json::Value* definition = entryById(windowDefinitions, textOf(window, "window_definition_id"));
      auto edge = edges.find(textOf(window, "edge_id"));
      if (!definition || edge == edges.end() || !vertices.count(edge->second.first)
          || !vertices.count(edge->second.second)) {
        continue;
      }
      const P2 a = vertices[edge->second.first];
      const P2 b = vertices[edge->second.second];
      const double alpha = std::clamp(numberOf(window, "alpha", 0.5), 0.0, 1.0);
      const P2 at{a.x + (b.x - a.x) * alpha, a.y + (b.y - a.y) * alpha};
      const double width = numberOf(*definition, "width", 0.0) * scale;
      const double height = numberOf(*definition, "height", 0.0) * scale;
      const double sill = numberOf(*definition, "sill_height", 0.0) * scale;
      const std::string storySuffix = "@" + std::to_string(storyIndex);
      bool placed = false;
      for (const auto& [segment, indices] : wallsBySegment) {
        // The "@" is part of the compared ending, so story 1 with "@1" does not match a key that
        // ends in "@11".
        const bool thisStory = segment.size() > storySuffix.size()
                               && segment.compare(segment.size() - storySuffix.size(), storySuffix.size(), storySuffix) == 0;
        // Only an outside wall, one no other space shares, takes a window.
        if (placed || !thisStory || indices.size() != 1) {
          continue;
        }
        for (const std::size_t index : indices) {
          Mesh& wall = meshes[index];
          const double dx = wall.to.x - wall.from.x, dy = wall.to.y - wall.from.y;
          const double length = std::sqrt(dx * dx + dy * dy);
          const double t = ((at.x - wall.from.x) * dx + (at.y - wall.from.y) * dy) / (length * length);
          const double offLine = std::abs((at.x - wall.from.x) * dy - (at.y - wall.from.y) * dx) / length;
          // Places along the wall are fractions of its length: a window 1 m wide in the middle of
          // a 4 m wall has half 0.125 and reaches from 0.375 to 0.625. The opening must lie
          // strictly inside the wall on all four sides; a window that fits no wall is left out,
          // not shrunk.
          const double half = width / 2 / length;
          const bool fits = offLine < 1e-6 && t - half > 1e-6 && t + half < 1 - 1e-6 && width > 0 && height > 0
                            && wall.bottom + sill + height < wall.top - 1e-6 && sill > 1e-6;
          if (!fits) {
            continue;
          }
          const P2 left{wall.from.x + dx * (t - half), wall.from.y + dy * (t - half)};
          const P2 right{wall.from.x + dx * (t + half), wall.from.y + dy * (t + half)};
          const double low = wall.bottom + sill;
          const double high = low + height;
          std::vector<Point3d> opening = {
            {left.x, left.y, high}, {left.x, left.y, low}, {right.x, right.y, low}, {right.x, right.y, high}};
          wall.holes.push_back(opening);
          Mesh mesh;
          mesh.outline = opening;
          mesh.data = wall.data;
          mesh.data.handle = toString(createUUID());
          mesh.data.name = textOf(*definition, "name") + " " + std::to_string(meshes.size() + 1);
          const std::string type = textOf(*definition, "window_type");
          mesh.data.surfaceType = type.empty() ? "FixedWindow" : type;
          mesh.data.surfaceTypeMaterialName = mesh.data.surfaceType;
          // The wall's handle and name are read before push_back, which may move the list and
          // leave the wall reference dangling.
          mesh.data.surfaceHandle = wall.data.handle;
          mesh.data.surfaceName = wall.data.name;
          meshes.push_back(std::move(mesh));
          placed = true;
        }
      }
    }
    // Replaced rather than added to, so a floor is compared only with roofs of the story directly
    // below. A story without spaces leaves an empty map, and the floors above it find no partner.
    roofsBelow = std::move(roofsHere);
    z += below + height + above;
    ++storyIndex;
  }

  // Walls two spaces share face each other; the rest face outdoors.
  for (const auto& [segment, indices] : wallsBySegment) {
    // The two walls name each other through 1 - k, which turns 0 into 1 and 1 into 0. A segment
    // with more than two walls goes to the other branch, since the handle field names just one
    // opposite surface.
    if (indices.size() == 2) {
      for (int k = 0; k < 2; ++k) {
        setBoundary(meshes[indices[k]].data, "Surface");
        meshes[indices[k]].data.outsideBoundaryConditionObjectHandle = meshes[indices[1 - k]].data.handle;
      }
    } else {
      for (const std::size_t index : indices) {
        if (meshes[index].data.outsideBoundaryCondition.empty()) {
          setBoundary(meshes[index].data, "Outdoors");
        }
      }
    }
  }

  std::vector<ThreeGeometry> geometries;
  std::vector<ThreeSceneObject> objects;
  for (auto& mesh : meshes) {
    ThreeGeometry geometry = makeThreeGeometry(toString(createUUID()), mesh.outline, mesh.holes, true);
    // Braced values are evaluated left to right, so the name is read before mesh.data is moved
    // away, and geometry.uuid is read before the geometry itself moves into the list.
    ThreeSceneObject object{toString(createUUID()), mesh.data.name, geometry.uuid, {}, std::move(mesh.data)};
    geometries.push_back(std::move(geometry));
    objects.push_back(std::move(object));
  }
  return ThreeScene(std::move(metadata), std::move(geometries), {}, std::move(objects));
}

}  // namespace vantora
