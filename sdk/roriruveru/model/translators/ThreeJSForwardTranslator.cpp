/*
 * Turns a model into a scene for three.js: one mesh for each surface, sub-surface, shading surface
 * and interior partition with a usable outline, plus materials and metadata. modelToThreeJS first
 * lists stories, zones, space types and construction sets with their colours, then gathers what
 * each space shares, then walks the four kinds of surface. Every mesh goes through fillShared,
 * which names its materials, and into a SceneBuilder, which collects geometry, materials and
 * bounds until finish hands them over. A mesh's surface type and boundary must be set before
 * fillShared, because the material names and the construction lookup depend on them.
 */
#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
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
#include <roriruveru/model/translators/ThreeJSPlacement.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace vantora::model {

namespace {

  constexpr const char* channel = "vantora.model.ThreeJSForwardTranslator";

  // Handle and name of an object the scene refers to. Both are empty when there is no such object,
  // and an empty handle is what objectMaterial tests.
  struct Named
  {
    std::string handle;
    std::string name;
  };

  template <typename T>
  Named named(const std::optional<T>& object) {
    return object ? Named{toString(object->handle()), object->nameString()} : Named{};
  }

  // What every surface of one space shares.
  struct SpaceInfo
  {
    Placement placement;
    // Each is left empty where the space has none; constructionSet may come from the space type,
    // story or building instead of the space itself.
    Named space, spaceType, thermalZone, story, constructionSet;
  };

  // Gives a colour as 0xRRGGBB. Red 255, green 128, blue 0 become 0xff0000 | 0x8000 | 0 =
  // 0xff8000; each channel must lie in 0 to 255 or it would spill into its neighbour.
  unsigned colorOf(const std::optional<RenderingColor>& color, const Handle& handle) {
    if (color) {
      return (static_cast<unsigned>(color->renderingRedValue()) << 16)
             | (static_cast<unsigned>(color->renderingGreenValue()) << 8)
             | static_cast<unsigned>(color->renderingBlueValue());
    }
    // A steady colour of its own for an object that has none.
    const std::size_t hash = std::hash<std::string>()(toString(handle));
    // The remainder is at most 0xbfbfbe, so the sum runs from 0x404040 to 0xfffffe. It fits in 24
    // bits, avoids the darkest values and cannot be the plain white that colorFor falls back on.
    return 0x404040u + static_cast<unsigned>(hash % 0xbfbfbfu);
  }

  struct SurfaceTypeColor
  {
    const char* name;
    unsigned color;
    // Below 1.0 the material is also marked transparent, as for the window, skylight and glass
    // door rows.
    double opacity;
  };

  // The surface-type materials, each with its back ("_Int") twin.
  const SurfaceTypeColor surfaceTypeColors[] = {
    {"Undefined", 0xffffff, 1.0},      {"NormalMaterial", 0x5c8ac7, 1.0},    {"Floor", 0x808080, 1.0},
    {"Wall", 0xccb266, 1.0},           {"RoofCeiling", 0x994c4c, 1.0},       {"FixedWindow", 0x66b2cc, 0.6},
    {"OperableWindow", 0x66b2cc, 0.6}, {"Door", 0x99854c, 1.0},              {"GlassDoor", 0x66b2cc, 0.6},
    {"OverheadDoor", 0x99854c, 1.0},   {"Skylight", 0x66b2cc, 0.6},          {"TubularDaylightDome", 0x66b2cc, 0.6},
    {"TubularDaylightDiffuser", 0x66b2cc, 0.6}, {"SiteShading", 0x4b7c95, 1.0}, {"BuildingShading", 0x714c99, 1.0},
    {"SpaceShading", 0x4c6eb2, 1.0},   {"InteriorPartitionSurface", 0x9ebc8f, 1.0},
  };

  // These names must match what boundaryMaterialName returns. A condition it newly passes through
  // needs a row here, or meshes would name a material the scene does not hold.
  const std::pair<const char*, unsigned> boundaryColors[] = {
    {"Boundary_Surface", 0x009900},          {"Boundary_Adiabatic", 0xff0000},
    {"Boundary_Space", 0xff0000},            {"Boundary_Outdoors", 0xa3cccc},
    {"Boundary_Outdoors_Sun", 0x28cccc},     {"Boundary_Outdoors_Wind", 0x099fa2},
    {"Boundary_Outdoors_SunWind", 0x4477a1}, {"Boundary_Ground", 0xccb77a},
    {"Boundary_Foundation", 0x751e7a},       {"Boundary_OtherSideCoefficients", 0x3f3f3f},
    {"Boundary_OtherSideConditionsModel", 0x99004c},
  };

  // Moves each channel halfway to white, rounding down: 0x80 gives (128 + 255) / 2 = 191 = 0xbf,
  // so the floor's 0x808080 becomes 0xbfbfbf. White stays white, and since no channel passes 255
  // nothing carries into the next one.
  unsigned lighter(unsigned color) {
    unsigned result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const unsigned c = (color >> shift) & 0xffu;
      result |= ((c + 255u) / 2u) << shift;
    }
    return result;
  }

  // Collects the parts of one scene. finish moves the collected vectors out, so a builder serves a
  // single scene.
  class SceneBuilder
  {
   public:
    // The fixed materials are added whether or not a mesh uses them. addMesh relies on "Undefined"
    // being among them.
    explicit SceneBuilder(bool triangulate) : m_triangulate(triangulate) {
      for (const auto& t : surfaceTypeColors) {
        // The last argument is the three.js side: 0 draws the front face, 1 the back, 2 both. The
        // twins share an opacity but the back is lighter, so the inside and outside of a wall can
        // be told apart.
        ThreeMaterial front = material(t.name, t.color, 0);
        front.opacity = t.opacity;
        front.transparent = t.opacity < 1.0;
        add(front);
        ThreeMaterial back = material(std::string(t.name) + "_Int", lighter(t.color), 1);
        back.opacity = t.opacity;
        back.transparent = t.opacity < 1.0;
        add(back);
      }
      for (const auto& [name, color] : boundaryColors) {
        add(material(name, color, 2));
      }
    }

    // The count is an upper bound, since surfaces that are skipped add no mesh.
    void reserve(std::size_t meshes) {
      m_geometries.reserve(meshes);
      m_objects.reserve(meshes);
    }

    // Returns the material's name and adds the material the first time that name is asked for;
    // later calls ignore the colour. The kind in front keeps a zone and a space type both called
    // "Core" apart, as "ThermalZone_Core" and "SpaceType_Core". No object gives an empty name and
    // no material.
    std::string objectMaterial(const std::string& kind, const Named& object, unsigned color) {
      if (object.handle.empty()) {
        return {};
      }
      std::string name = kind + "_" + object.name;
      if (m_materialUuids.count(name) == 0) {
        add(material(name, color, 2));
      }
      return name;
    }

    // Expects world coordinates that are finite. The callers check the outline first, as one
    // infinite coordinate would stretch the scene's bounds without limit.
    void addMesh(const std::vector<Point3d>& outline, const std::vector<std::vector<Point3d>>& holes,
                 ThreeUserData userData) {
      ThreeGeometry geometry = makeThreeGeometry(nextId(), outline, holes, m_triangulate);
      // The outline alone sets the bounds; holes are cut out of it and add no extent.
      for (const auto& p : outline) {
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
      }
      ThreeSceneObject object;
      object.uuid = nextId();
      object.name = userData.name;
      object.geometryUuid = geometry.uuid;
      auto found = m_materialUuids.find(userData.surfaceTypeMaterialName);
      // A surface type without a row in surfaceTypeColors is drawn as "Undefined". The mesh itself
      // carries only the surface-type material; the others travel as names in userData.
      object.materialUuid = found != m_materialUuids.end() ? found->second : m_materialUuids.at("Undefined");
      // Moved only after its name and material name have been read above; likewise the geometry's
      // uuid is taken before the geometry is moved.
      object.userData = std::move(userData);
      m_geometries.push_back(std::move(geometry));
      m_objects.push_back(std::move(object));
    }

    ThreeScene finish(ThreeSceneMetadata metadata) {
      auto& box = metadata.boundingBox;
      // With no meshes, or no point seen, the bounds still hold their starting extremes, so the
      // box keeps its defaults and only gets a view radius of 1.
      if (m_objects.empty() || m_min.x > m_max.x) {
        box.lookAtR = 1.0;
      } else {
        // The three values after the corners are the centre. Bounds from (0, 0, 0) to (10, 8, 3)
        // give the centre (5, 4, 1.5).
        box = {m_min.x, m_min.y, m_min.z, m_max.x, m_max.y, m_max.z, (m_min.x + m_max.x) / 2,
               (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2, 0.0};
        const double dx = m_max.x - m_min.x, dy = m_max.y - m_min.y, dz = m_max.z - m_min.z;
        // Half the diagonal, at least 1: for extents of 10, 8 and 3 that is the root of 173, about
        // 13.15, halved to about 6.58. The floor keeps a tiny model from getting a radius near
        // zero.
        box.lookAtR = std::max(1.0, std::sqrt(dx * dx + dy * dy + dz * dz) / 2);
      }
      return ThreeScene(std::move(metadata), std::move(m_geometries), std::move(m_materials), std::move(m_objects));
    }

   private:
    // Ids unique to this scene, without asking the system for randomness each time.
    std::string nextId() { return m_idPrefix + std::to_string(++m_idCount); }

    ThreeMaterial material(std::string name, unsigned color, int side) {
      ThreeMaterial m;
      m.uuid = nextId();
      m.name = std::move(name);
      m.color = color;
      m.specular = lighter(color);
      m.side = side;
      return m;
    }
    // Registers the name before the material is moved away. emplace keeps the first uuid for a
    // name, so a repeated name would leave the lookup on the earlier material; objectMaterial
    // checks for that first.
    void add(ThreeMaterial m) {
      m_materialUuids.emplace(m.name, m.uuid);
      m_materials.push_back(std::move(m));
    }

    bool m_triangulate;
    // Made once for each builder. nextId puts the running count behind this fixed-length prefix,
    // so no two geometries, materials or meshes of the scene share an id.
    std::string m_idPrefix = toString(createUUID()).substr(1, 24);
    std::size_t m_idCount = 0;
    std::vector<ThreeGeometry> m_geometries;
    std::vector<ThreeMaterial> m_materials;
    std::vector<ThreeSceneObject> m_objects;
    // Material name to uuid, covering both the fixed materials and those added by objectMaterial.
    std::unordered_map<std::string, std::string> m_materialUuids;
    // The bounds start inside out, so the first point replaces both ends.
    Point3d m_min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  std::numeric_limits<double>::max()};
    // lowest() and not min(), which for a double is the smallest positive value and would give
    // wrong bounds for a model lying wholly at negative coordinates.
    Point3d m_max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                  std::numeric_limits<double>::lowest()};
  };

  // Names the material for a boundary condition; only "Outdoors" looks at exposure. "Outdoors"
  // with "SunExposed" and a wind value other than "WindExposed" gives "Boundary_Outdoors_Sun".
  std::string boundaryMaterialName(const std::string& condition, const std::string& sun, const std::string& wind) {
    if (condition == "Outdoors") {
      const bool sunExposed = sun == "SunExposed";
      const bool windExposed = wind == "WindExposed";
      return sunExposed && windExposed ? "Boundary_Outdoors_SunWind"
             : sunExposed              ? "Boundary_Outdoors_Sun"
             : windExposed             ? "Boundary_Outdoors_Wind"
                                       : "Boundary_Outdoors";
    }
    // Matches on the beginning, so every condition that starts with "Ground" shares one material.
    if (condition.rfind("Ground", 0) == 0) {
      return "Boundary_Ground";
    }
    // Other conditions pass straight through, "Adiabatic" becoming "Boundary_Adiabatic"; an empty
    // condition gives an empty name, not a bare prefix.
    return condition.empty() ? std::string() : "Boundary_" + condition;
  }

  // One NaN or infinite coordinate is enough to fail. An empty list passes, so this does not
  // replace the polygon check beside it.
  bool allFinite(const std::vector<Point3d>& points) {
    return std::all_of(points.begin(), points.end(), [](const Point3d& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    });
  }

  // Whether two outlines cover the same corners, in any order.
  bool coincide(std::vector<Point3d> a, std::vector<Point3d> b) {
    // Two empty outlines do not count as coinciding.
    if (a.size() != b.size() || a.empty()) {
      return false;
    }
    const auto less = [](const Point3d& p, const Point3d& q) {
      return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
    };
    // Rounds to three decimals so that small differences from two placements vanish: 1.0004 and
    // 0.9996 both become 1.0.
    const auto round = [](std::vector<Point3d>& points) {
      for (auto& p : points) {
        p = {std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000, std::round(p.z * 1000) / 1000};
      }
    };
    // Rounding must come before sorting. Otherwise a tiny difference in x could order two corners
    // differently in each list, and the pairwise comparison would fail.
    round(a);
    round(b);
    // Sorting removes the starting corner and the direction of travel, which usually differ
    // between two surfaces that face each other. The arguments are copies, so the callers'
    // outlines keep their order.
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) {
        return false;
      }
    }
    return true;
  }

}  // namespace

// Builds the whole scene in one call. Lookups by handle are filled before the loops that read
// them, and surfaces that cannot be drawn become warnings instead of stopping the translation.
// progress may be empty; otherwise it gets values from 0 to 100 that do not decrease.
ThreeScene ThreeJSForwardTranslator::modelToThreeJS(const Model& model, bool triangulateSurfaces,
                                                    const std::function<void(double)>& progress) {
  m_errors.clear();
  m_warnings.clear();
  if (progress) {
    progress(0.0);
  }
  SceneBuilder builder(triangulateSurfaces);
  ThreeSceneMetadata metadata;
  const auto building = model.getOptionalUniqueModelObject<Building>();
  metadata.northAxis = building ? building->northAxis() : 0.0;

  for (const auto& story : model.getConcreteModelObjects<BuildingStory>()) {
    metadata.buildingStoryNames.push_back(story.nameString());
    metadata.modelObjectMetadata.push_back({story.iddObjectType().valueDescription(), toString(story.handle()),
                                            story.nameString(),
                                            toHexColor(colorOf(story.renderingColor(), story.handle())),
                                            story.nominalZCoordinate()});
  }
  // Sorted so the list does not depend on the order in which the model returns its stories;
  // modelObjectMetadata keeps the model's order.
  std::sort(metadata.buildingStoryNames.begin(), metadata.buildingStoryNames.end());
  for (const auto& zone : model.getConcreteModelObjects<ThermalZone>()) {
    metadata.modelObjectMetadata.push_back({zone.iddObjectType().valueDescription(), toString(zone.handle()),
                                            zone.nameString(),
                                            toHexColor(colorOf(zone.renderingColor(), zone.handle())), std::nullopt});
  }
  for (const auto& spaceType : model.getConcreteModelObjects<SpaceType>()) {
    metadata.modelObjectMetadata.push_back(
      {spaceType.iddObjectType().valueDescription(), toString(spaceType.handle()), spaceType.nameString(),
       toHexColor(colorOf(spaceType.renderingColor(), spaceType.handle())), std::nullopt});
  }
  // Construction sets are given no rendering colour here, so theirs is derived from the handle.
  for (const auto& set : model.getConcreteModelObjects<DefaultConstructionSet>()) {
    metadata.modelObjectMetadata.push_back({set.iddObjectType().valueDescription(), toString(set.handle()),
                                            set.nameString(), toHexColor(colorOf(std::nullopt, set.handle())),
                                            std::nullopt});
  }
  // Air loops are listed with an empty colour, since no mesh material is made for them.
  for (const auto& loop : model.getObjectsByType(IddObjectType::VT_AirLoopHVAC)) {
    metadata.modelObjectMetadata.push_back(
      {loop.iddObjectType().valueDescription(), toString(loop.handle()), loop.nameString(), {}, std::nullopt});
  }

  // Colours of the objects that give materials, by handle.
  std::unordered_map<std::string, unsigned> colors;
  // Reading the colours back from the metadata makes a story's, zone's, space type's or set's
  // material match the colour listed for it.
  for (const auto& entry : metadata.modelObjectMetadata) {
    if (auto color = fromHexColor(entry.color)) {
      colors.emplace(entry.handle, *color);
    }
  }
  // White stands for an object without a listed colour. For an empty Named the value does not
  // matter, because objectMaterial then makes no material.
  const auto colorFor = [&](const Named& object) {
    auto found = colors.find(object.handle);
    return found != colors.end() ? found->second : 0xffffffu;
  };

  // Worked out once for each space, so its surfaces need not repeat the search for story, zone and
  // construction set.
  std::unordered_map<Handle, SpaceInfo> spaces;
  for (const auto& space : model.getConcreteModelObjects<Space>()) {
    SpaceInfo info;
    info.placement = placementOf(space);
    info.space = {toString(space.handle()), space.nameString()};
    const auto spaceType = space.spaceType();
    const auto story = space.buildingStory();
    info.spaceType = named(spaceType);
    info.thermalZone = named(space.thermalZone());
    info.story = named(story);
    // The nearest construction set that applies.
    std::optional<DefaultConstructionSet> set = space.defaultConstructionSet();
    // The order is space, space type, story, building, and the first hit wins: a space without a
    // set of its own takes its type's set even if its story has one too.
    if (!set && spaceType) {
      set = spaceType->defaultConstructionSet();
    }
    if (!set && story) {
      set = story->defaultConstructionSet();
    }
    if (!set && building) {
      set = building->defaultConstructionSet();
    }
    info.constructionSet = named(set);
    spaces.emplace(space.handle(), std::move(info));
  }

  const auto surfaces = model.getConcreteModelObjects<Surface>();
  const auto subSurfaces = model.getConcreteModelObjects<SubSurface>();
  const auto shadingSurfaces = model.getConcreteModelObjects<ShadingSurface>();
  const auto partitions = model.getConcreteModelObjects<InteriorPartitionSurface>();
  // Counts all four kinds, including surfaces that will be skipped, so each loop must call step
  // for those as well or the percentage would stop short.
  const double total = static_cast<double>(surfaces.size() + subSurfaces.size() + shadingSurfaces.size()
                                           + partitions.size());
  builder.reserve(static_cast<std::size_t>(total));
  std::size_t done = 0;
  int reported = 0;
  // Reports only when the whole percentage grows. With 2000 surfaces that is every 20th call: at
  // 19 the value is still 0, at 20 it becomes 1.
  const auto step = [&] {
    ++done;
    if (progress && total > 0) {
      const int percent = static_cast<int>(100.0 * static_cast<double>(done) / total);
      if (percent > reported) {
        reported = percent;
        // Held at 99 because finish still has to run after the last surface; 100 is sent once the
        // scene exists.
        progress(std::min(99.0, static_cast<double>(percent)));
      }
    }
  };

  // spaceInfoOf returns references to this object or into the spaces map. Both outlive the loops
  // below, and the map must not change while they run.
  const SpaceInfo noSpace;
  const auto spaceInfoOf = [&](const std::optional<Space>& space) -> const SpaceInfo& {
    if (!space) {
      return noSpace;
    }
    auto found = spaces.find(space->handle());
    return found != spaces.end() ? found->second : noSpace;
  };

  // Default constructions already looked up, including the answer that there is none, which is
  // stored as an empty optional.
  std::unordered_map<std::string, std::optional<ConstructionBase>> defaultConstructions;
  // Fills the data common to all kinds of surface. d.surfaceType must be set beforehand, and
  // d.outsideBoundaryCondition too where the surface has one, because both are read here.
  const auto fillShared = [&](ThreeUserData& d, const PlanarSurface& surface, const SpaceInfo& info) {
    d.handle = toString(surface.handle());
    d.name = surface.nameString();
    d.spaceHandle = info.space.handle;
    d.spaceName = info.space.name;
    d.spaceTypeHandle = info.spaceType.handle;
    d.spaceTypeName = info.spaceType.name;
    d.thermalZoneHandle = info.thermalZone.handle;
    d.thermalZoneName = info.thermalZone.name;
    d.buildingStoryHandle = info.story.handle;
    d.buildingStoryName = info.story.name;
    d.constructionSetHandle = info.constructionSet.handle;
    d.constructionSetName = info.constructionSet.name;
    // A defaulted construction comes from the sets, the same for every surface of
    // one space, kind, type and boundary: look it up once for them all.
    std::optional<ConstructionBase> constructionObject;
    // A construction set on the surface itself must bypass the cache: stored under the shared key,
    // it would be given to its defaulted neighbours too.
    if (!surface.isConstructionDefaulted()) {
      constructionObject = surface.construction();
    } else {
      // Outdoor walls of one space share a key ending in "|Wall|Outdoors", while its roof gets
      // another. Surfaces without a space share the empty handle in front.
      std::string key = info.space.handle + '|' + d.surfaceType + '|' + d.outsideBoundaryCondition;
      auto found = defaultConstructions.find(key);
      if (found == defaultConstructions.end()) {
        found = defaultConstructions.emplace(std::move(key), surface.construction()).first;
      }
      constructionObject = found->second;
    }
    const Named construction = named(constructionObject);
    d.constructionHandle = construction.handle;
    d.constructionName = construction.name;
    d.surfaceTypeMaterialName = d.surfaceType;
    if (constructionObject) {
      // Constructions are not in the metadata, so the colour comes from the handle and not from
      // colorFor.
      d.constructionMaterialName =
        builder.objectMaterial("Construction", construction, colorOf(std::nullopt, constructionObject->handle()));
    }
    d.thermalZoneMaterialName = builder.objectMaterial("ThermalZone", info.thermalZone, colorFor(info.thermalZone));
    d.spaceTypeMaterialName = builder.objectMaterial("SpaceType", info.spaceType, colorFor(info.spaceType));
    d.buildingStoryMaterialName = builder.objectMaterial("BuildingStory", info.story, colorFor(info.story));
    d.constructionSetMaterialName =
      builder.objectMaterial("ConstructionSet", info.constructionSet, colorFor(info.constructionSet));
  };

  // Records why a surface has no mesh. It does not count progress, so each caller still calls
  // step.
  const auto skipped = [&](const PlanarSurface& surface, const std::string& why) {
    m_warnings.emplace_back(LogLevel::Warn, channel,
                            surface.iddObject().name() + " '" + surface.nameString() + "': not drawn, " + why);
  };

  // Sub-surfaces by the surface they are cut from, in world coordinates.
  std::unordered_map<Handle, std::vector<std::vector<Point3d>>> openings;
  // World outlines of all surfaces, gathered before any mesh is built: an adjacent surface may
  // come later in the list, and it may lie in another space with its own placement.
  std::unordered_map<Handle, std::vector<Point3d>> outlines;
  for (const auto& surface : surfaces) {
    outlines.emplace(surface.handle(), spaceInfoOf(surface.space()).placement.apply(surface.vertices()));
  }

  for (const auto& surface : surfaces) {
    const SpaceInfo& info = spaceInfoOf(surface.space());
    const auto& outline = outlines.at(surface.handle());
    // The finite check stands first, so polygonNormal is not asked to work on NaN or infinite
    // coordinates.
    if (!allFinite(outline) || !polygonNormal(outline)) {
      skipped(surface, "its vertices do not make a plane polygon");
      step();
      continue;
    }
    ThreeUserData d;
    d.surfaceType = surface.surfaceType();
    d.outsideBoundaryCondition = surface.outsideBoundaryCondition();
    d.sunExposure = surface.sunExposure();
    d.windExposure = surface.windExposure();
    // Comes after the type and boundary lines above, which it reads to form the construction key
    // and the surface-type material name.
    fillShared(d, surface, info);
    d.boundaryMaterialName = boundaryMaterialName(d.outsideBoundaryCondition, d.sunExposure, d.windExposure);
    if (auto adjacent = surface.adjacentSurface()) {
      d.outsideBoundaryConditionObjectHandle = toString(adjacent->handle());
      d.outsideBoundaryConditionObjectName = adjacent->nameString();
      auto found = outlines.find(adjacent->handle());
      // True only if the corners match. A 10 m wall paired with a 6 m one names its neighbour but
      // is not coincident, nor is a wall whose neighbour has no outline here.
      d.coincidentWithOutsideObject = found != outlines.end() && coincide(outline, found->second);
    }
    // Sub-surfaces use the placement of the wall's space, so the holes line up with its outline.
    // The sub-surfaces get meshes of their own in the next loop.
    std::vector<std::vector<Point3d>> holes;
    for (const auto& sub : surface.subSurfaces()) {
      holes.push_back(info.placement.apply(sub.vertices()));
    }
    builder.addMesh(outline, holes, std::move(d));
    step();
  }

  for (const auto& sub : subSurfaces) {
    const auto parent = sub.surface();
    // A sub-surface has no space of its own here and is placed through its parent; without a
    // parent it falls back to noSpace.
    const SpaceInfo& info = spaceInfoOf(parent ? parent->space() : std::nullopt);
    const auto outline = info.placement.apply(sub.vertices());
    if (!allFinite(outline) || !polygonNormal(outline)) {
      skipped(sub, "its vertices do not make a plane polygon");
      step();
      continue;
    }
    ThreeUserData d;
    d.surfaceType = sub.subSurfaceType();
    // Exposure and boundary are the parent's, so a window in an outdoor wall gets the wall's
    // boundary material. This must precede fillShared, whose construction key includes the
    // boundary.
    if (parent) {
      d.surfaceHandle = toString(parent->handle());
      d.surfaceName = parent->nameString();
      d.outsideBoundaryCondition = parent->outsideBoundaryCondition();
      d.sunExposure = parent->sunExposure();
      d.windExposure = parent->windExposure();
      d.boundaryMaterialName = boundaryMaterialName(d.outsideBoundaryCondition, d.sunExposure, d.windExposure);
    }
    fillShared(d, sub, info);
    // Only the neighbour's handle and name are recorded; the outlines of paired sub-surfaces are
    // not compared.
    if (auto adjacent = sub.adjacentSubSurface()) {
      d.outsideBoundaryConditionObjectHandle = toString(adjacent->handle());
      d.outsideBoundaryConditionObjectName = adjacent->nameString();
    }
    builder.addMesh(outline, {}, std::move(d));
    step();
  }

  for (const auto& shading : shadingSurfaces) {
    const auto group = shading.shadingSurfaceGroup();
    Placement placement;
    // Used when the surface has no group, which gives "BuildingShading".
    std::string type = "Building";
    // A pointer, since a reference could not be switched to the group's space below.
    const SpaceInfo* info = &noSpace;
    if (group) {
      type = group->shadingSurfaceType();
      info = &spaceInfoOf(group->space());
      // The placement comes from the group, not from its space's SpaceInfo, which here only
      // supplies names and materials.
      placement = placementOf(*group);
    }
    const auto outline = placement.apply(shading.vertices());
    if (!allFinite(outline) || !polygonNormal(outline)) {
      skipped(shading, "its vertices do not make a plane polygon");
      step();
      continue;
    }
    ThreeUserData d;
    // The result must equal a row of surfaceTypeColors: a type of "Site" gives "SiteShading". Any
    // other text would be drawn as "Undefined".
    d.surfaceType = type + "Shading";
    fillShared(d, shading, *info);
    builder.addMesh(outline, {}, std::move(d));
    step();
  }

  for (const auto& partition : partitions) {
    const auto group = partition.interiorPartitionSurfaceGroup();
    // Unlike shading, a partition is placed by the space of its group; without a group or space it
    // uses noSpace.
    const SpaceInfo& info = spaceInfoOf(group ? group->space() : std::nullopt);
    const auto outline = info.placement.apply(partition.vertices());
    if (!allFinite(outline) || !polygonNormal(outline)) {
      skipped(partition, "its vertices do not make a plane polygon");
      step();
      continue;
    }
    ThreeUserData d;
    // Spelled as in surfaceTypeColors, where addMesh looks it up.
    d.surfaceType = "InteriorPartitionSurface";
    fillShared(d, partition, info);
    builder.addMesh(outline, {}, std::move(d));
    step();
  }

  // metadata is moved from here on and finish adds the bounding box to it, so anything that reads
  // or extends it must come earlier.
  ThreeScene scene = builder.finish(std::move(metadata));
  if (progress) {
    progress(100.0);
  }
  return scene;
}

}  // namespace vantora::model
