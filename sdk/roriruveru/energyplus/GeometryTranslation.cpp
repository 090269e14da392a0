// Spaces and what bounds or shades them. The model keeps vertices relative to
// their space (and group); the engine input gets them relative to the
// building, with zones at the origin, so one frame holds every surface.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputGeometry.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/model/idd/FenestrationSurface_Detailed_FieldEnums.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idd/WindowShadingControl_FieldEnums.hpp>
#include <roriruveru/model/idd/ZoneGroup_FieldEnums.hpp>
#include <roriruveru/model/idd/Zone_FieldEnums.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <cmath>

namespace vantora::energyplus {

using vantora::detail::formatDouble;
using vantora::detail::parseDouble;

using model::PlanarSurface;

namespace {

  // Origin and clockwise turn from the frame it sits in.
  struct Frame
  {
    double north = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
  };

  template <typename Placed>
  Frame frameOf(const Placed& placed) {
    return {placed.directionofRelativeNorth(), placed.xOrigin(), placed.yOrigin(), placed.zOrigin()};
  }

  Vertices placed(const Vertices& vertices, const Frame& frame) {
    const ZoneFrame placing(frame.north, {frame.x, frame.y, frame.z});
    Vertices result;
    result.reserve(vertices.size());
    for (const auto& v : vertices) {
      const Point3d p = placing.toBuilding({v.x, v.y, v.z});
      result.push_back({p.x, p.y, p.z});
    }
    return result;
  }

  // Why the engine cannot take the polygon, or empty.
  std::optional<std::string> polygonProblem(const Vertices& vertices) {
    if (vertices.size() < 3) {
      return std::string("it has fewer than three vertices");
    }
    for (const auto& v : vertices) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        return std::string("a vertex has a coordinate that is not a finite number");
      }
    }
    return std::nullopt;
  }

  // The vertices of a surface in the building frame, after the checks; empty
  // (and the surface left out with a warning) when the engine cannot take them.
  // A set-back moves them against their outward normal first.
  std::optional<Vertices> buildingVertices(ForwardContext& context, const PlanarSurface& surface,
                                           const std::vector<Frame>& frames, double setBack = 0.0) {
    Vertices vertices = surface.vertices();
    if (const auto problem = polygonProblem(vertices)) {
      context.leaveOut(surface, *problem);
      return std::nullopt;
    }
    // The normal is worked out from the polygon: only a set-back needs it.
    if (setBack > 0.0) {
      if (const auto normal = surface.outwardNormal()) {
        for (auto& v : vertices) {
          v = {v.x - setBack * normal->x, v.y - setBack * normal->y, v.z - setBack * normal->z};
        }
      }
    }
    for (const auto& frame : frames) {
      vertices = placed(vertices, frame);
    }
    return vertices;
  }

  bool isFloorFactor(const model::ConstructionBase& construction) {
    return construction.iddObjectType() == IddObjectType::VT_Construction_FfactorGroundFloor;
  }

  bool isWallFactor(const model::ConstructionBase& construction) {
    return construction.iddObjectType() == IddObjectType::VT_Construction_CfactorUndergroundWall;
  }

  bool isAirBoundary(const model::ConstructionBase& construction) {
    return construction.iddObjectType() == IddObjectType::VT_Construction_AirBoundary;
  }

  // Why the engine refuses the construction on a sub-surface or partition,
  // or on a surface other than by its ground factor; empty where it takes it.
  std::optional<std::string> refusal(const PlanarSurface& surface, const model::ConstructionBase& construction) {
    if (isFloorFactor(construction) || isWallFactor(construction)) {
      return "its construction " + describe(construction)
             + " describes a floor or wall on the ground, which the engine takes nowhere else";
    }
    if (!isAirBoundary(construction)) {
      return std::nullopt;
    }
    if (surface.optionalCast<model::InteriorPartitionSurface>()) {
      return "its construction " + describe(construction)
             + " is an air boundary, which holds no mass for the engine to take";
    }
    // Open to the space beyond: the surface, or the wall an opening lies in, must face one.
    auto wall = surface.optionalCast<model::Surface>();
    if (const auto opening = surface.optionalCast<model::SubSurface>()) {
      wall = opening->surface();
    }
    if (!wall || !istringEqual(wall->outsideBoundaryCondition(), "Surface")) {
      return "its construction " + describe(construction)
             + " is an air boundary, which the engine takes only between two spaces";
    }
    return std::nullopt;
  }

  double distance(const PlanarSurface::Vertex& a, const PlanarSurface::Vertex& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
  }

  // How far the floor's edges run along the foot of the walls of its spaces
  // that face neither another space nor an adiabatic side: the edge through
  // which a slab loses its heat to the outside. The spaces are those of the
  // floor's zone: the engine writes a floor in its space and the walls of
  // the zone in another.
  double exposedPerimeter(const model::Surface& floor, const std::vector<model::Space>& spaces) {
    constexpr double tolerance = 0.01;  // m, off the edge's line
    std::vector<std::pair<PlanarSurface::Vertex, PlanarSurface::Vertex>> wallEdges;
    for (const auto& space : spaces) {
      for (const auto& wall : space.surfaces()) {
        const std::string boundary = wall.outsideBoundaryCondition();
        if (!istringEqual(wall.surfaceType(), "Wall") || istringEqual(boundary, "Surface")
            || istringEqual(boundary, "Adiabatic")) {
          continue;
        }
        const auto corners = wall.vertices();
        for (std::size_t i = 0; i < corners.size(); ++i) {
          wallEdges.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
        }
      }
    }
    const auto corners = floor.vertices();
    double exposed = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const auto& a = corners[i];
      const auto& b = corners[(i + 1) % corners.size()];
      const double length = distance(a, b);
      if (length < tolerance) {
        continue;
      }
      const PlanarSurface::Vertex along{(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
      const auto at = [&](const PlanarSurface::Vertex& p) {
        return (p.x - a.x) * along.x + (p.y - a.y) * along.y + (p.z - a.z) * along.z;
      };
      const auto onEdgeLine = [&](const PlanarSurface::Vertex& p) {
        const double t = at(p);
        return distance(p, {a.x + t * along.x, a.y + t * along.y, a.z + t * along.z}) <= tolerance;
      };
      // The stretches of the edge that walls stand on, each counted once.
      std::vector<std::pair<double, double>> covered;
      for (const auto& [c, d] : wallEdges) {
        if (onEdgeLine(c) && onEdgeLine(d)) {
          const double from = std::max(0.0, std::min(at(c), at(d)));
          const double to = std::min(length, std::max(at(c), at(d)));
          if (to > from) {
            covered.emplace_back(from, to);
          }
        }
      }
      std::sort(covered.begin(), covered.end());
      double reached = 0.0;
      for (const auto& [from, to] : covered) {
        if (to > reached) {
          exposed += to - std::max(from, reached);
          reached = to;
        }
      }
    }
    return exposed;
  }

  // What the floor is written with where it differs from what its F-factor
  // construction gives, which the engine would otherwise have read: the area
  // from the floor's corners, the perimeter from the walls of its zone.
  void warnOfOwnFloorFactors(ForwardContext& context, const model::Surface& floor,
                             const model::ConstructionBase& construction, double area, double perimeter) {
    // Beyond what the rounding of a value as the input gave it accounts for.
    const auto differs = [](double written, double own) {
      return std::abs(written - own) > 0.01 + 1e-3 * std::max(std::abs(written), std::abs(own));
    };
    const auto shown = [](double value) { return formatDouble(std::round(value * 100.0) / 100.0); };
    const auto slab = construction.cast<model::FFactorGroundFloorConstruction>();
    std::vector<std::string> written;
    std::vector<std::string> given;
    std::vector<std::string> sources;
    if (differs(area, slab.area())) {
      written.push_back("an area of " + shown(area) + " m2");
      given.push_back(shown(slab.area()) + " m2");
      sources.emplace_back("its corners");
    }
    if (differs(perimeter, slab.perimeterExposed())) {
      written.push_back("an exposed perimeter of " + shown(perimeter) + " m");
      given.push_back(shown(slab.perimeterExposed()) + " m");
      sources.emplace_back("the walls of its zone");
    }
    if (written.empty()) {
      return;
    }
    const bool both = written.size() > 1;
    context.warn(describe(floor) + " is written with " + written.front() + (both ? " and " + written.back() : "")
                 + ", as " + sources.front() + (both ? " and " + sources.back() + " give them" : " give it")
                 + "; its construction " + describe(construction) + " gives " + given.front()
                 + (both ? " and " + given.back() : ""));
  }

  double heightOf(const PlanarSurface& surface) {
    const auto corners = surface.vertices();
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                                 [](const auto& a, const auto& b) { return a.z < b.z; });
    return high->z - low->z;
  }

  // A floor or wall whose construction gives its F- or C-factor meets the
  // ground by that factor, with a construction that describes it alone: the
  // engine reads the floor's area and exposed perimeter, the wall's height,
  // off it. One only that surface takes keeps the construction's name. False,
  // with the surface left out, where the engine cannot take it so.
  bool setGroundFactorConstruction(ForwardContext& context, const model::Surface& surface, const model::Space& space,
                                   const model::ConstructionBase& construction, IdfObject& engine) {
    const bool floor = isFloorFactor(construction);
    const std::string kind = floor ? "floor" : "wall";
    const std::string boundary = surface.outsideBoundaryCondition();
    if (!istringEqual(surface.surfaceType(), kind)) {
      context.leaveOut(surface, "its construction " + describe(construction) + " describes a " + kind
                                  + " on the ground, and it is no " + kind);
      return false;
    }
    if (!istringEqual(boundary, "Ground") && !istringEqual(boundary, "GroundFCfactorMethod")) {
      context.leaveOut(surface, "its construction " + describe(construction)
                                  + " meets the ground by its factor, and its outside boundary condition is "
                                  + boundary);
      return false;
    }
    const double size = floor ? surface.grossArea() : heightOf(surface);
    if (!(size > 0.0)) {
      context.leaveOut(surface, floor ? "its area is zero" : "its height is zero");
      return false;
    }
    const TranslationRow& row = *rowForModelType(construction.iddObjectType());
    IdfObject own = context.copied(construction, row, row.engineType);
    std::string name = context.engineName(construction);
    if (context.surfacesTaking(construction) > 1) {
      name = context.uniqueName(row.engineType, name + " " + context.engineName(surface));
    }
    own.setName(name);
    if (floor) {
      const auto& zone = context.zoneOf(space);
      const double perimeter = exposedPerimeter(surface, zone ? zone->spaces() : std::vector<model::Space>{space});
      context.setField(own, "Area", formatDouble(size));
      context.setField(own, "PerimeterExposed", formatDouble(perimeter));
      warnOfOwnFloorFactors(context, surface, construction, size, perimeter);
    } else {
      context.setField(own, "Height", formatDouble(size));
    }
    context.add(own);
    context.setField(engine, "Construction Name", name);
    context.setField(engine, "Outside Boundary Condition", "GroundFCfactorMethod");
    return true;
  }

  // The construction the surface takes, set on the engine object with the
  // outside boundary condition the engine requires of it; false, with the
  // surface left out, where the engine would refuse the surface with it.
  bool setConstruction(ForwardContext& context, const PlanarSurface& planar, const model::Space& space,
                       IdfObject& engine) {
    const auto construction = context.constructionOf(planar, space);
    if (!construction) {
      return true;  // left out once the input is whole, as the engine requires one
    }
    const auto surface = planar.optionalCast<model::Surface>();
    if (surface && (isFloorFactor(*construction) || isWallFactor(*construction))) {
      return setGroundFactorConstruction(context, *surface, space, *construction, engine);
    }
    if (const auto reason = refusal(planar, *construction)) {
      context.leaveOut(planar, *reason);
      return false;
    }
    if (surface && istringEqual(surface->outsideBoundaryCondition(), "GroundFCfactorMethod")) {
      context.warn(describe(planar) + " meets the ground by the F- and C-factor method, which takes only those"
                   " constructions; with " + describe(*construction) + " it meets the ground as such");
      context.setField(engine, "Outside Boundary Condition", "Ground");
    }
    context.setField(engine, "Construction Name", context.engineName(*construction));
    return true;
  }

  // The space and zone a surface of a space belongs to, or empty with a warning.
  std::optional<std::pair<model::Space, model::ThermalZone>> placeOf(ForwardContext& context, const IdfObject& object,
                                                                    const std::optional<model::Space>& space) {
    if (!space) {
      context.leaveOut(object, "it belongs to no space");
      return std::nullopt;
    }
    const auto& zone = context.zoneOf(*space);
    if (!zone) {
      context.leaveOut(object, "its space '" + space->nameString() + "' has no thermal zone");
      return std::nullopt;
    }
    return std::make_pair(*space, *zone);
  }

}  // namespace

// ---------------------------------------------------------------- building

void addBuildingAndGeometryRules(ForwardContext& context) {
  static const TranslationRow buildingRow{IddObjectType::VT_Building, IddObjectType::Building, {}};
  IdfObject building(IddObjectType::Building);
  if (const auto modelBuilding = context.model().getOptionalUniqueModelObject<model::Building>()) {
    context.copyInto(*modelBuilding, building, buildingRow);
  }
  // The convergence and warm-up settings live in the model's simulation control.
  if (const auto control = context.model().getOptionalUniqueModelObject<model::SimulationControl>()) {
    copyFieldsByName(*control, building, buildingRow, true);
  }
  context.add(building);

  IdfObject rules(IddObjectType::GlobalGeometryRules);
  setField(rules, "Starting Vertex Position", "UpperLeftCorner");
  setField(rules, "Vertex Entry Direction", "Counterclockwise");
  setField(rules, "Coordinate System", "Relative");
  context.add(rules);
}

void forwardBuilding(ForwardContext& /*context*/, const model::ModelObject& /*object*/, const TranslationRow& /*row*/) {
  // Written once by addBuildingAndGeometryRules, whether the model has one or not.
}

void reverseBuilding(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  context.add(context.copied(object, row, row.modelType));
  IdfObject control(IddObjectType::VT_SimulationControl);
  context.copyInto(object, control, row);
  context.add(control);
}

// ---------------------------------------------------------------- spaces

void forwardSpace(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto space = object.cast<model::Space>();
  const auto zone = space.thermalZone();
  if (!zone) {
    context.leaveOut(space, "it has no thermal zone");
    return;
  }
  IdfObject engine = context.copied(space, row, row.engineType);
  context.setField(engine, "Zone Name", context.engineName(*zone));
  if (const auto spaceType = space.spaceType()) {
    context.setField(engine, "Space Type", spaceType->nameString());
  }
  context.add(engine);
}

namespace {

  // Where a zone stands, and where its space takes it. By index: every zone and space asks.
  constexpr std::pair<unsigned, unsigned> zonePlacement[] = {
    {ZoneFields::DirectionofRelativeNorth, VT_SpaceFields::DirectionofRelativeNorth},
    {ZoneFields::XOrigin, VT_SpaceFields::XOrigin},
    {ZoneFields::YOrigin, VT_SpaceFields::YOrigin},
    {ZoneFields::ZOrigin, VT_SpaceFields::ZOrigin},
  };

  // Vertices relative to a zone put its spaces where the zone stands.
  void placeLikeZone(const ReverseContext& context, const WorkspaceObject& zone, IdfObject& space) {
    if (context.worldCoordinates()) {
      return;
    }
    for (const auto& [zoneField, spaceField] : zonePlacement) {
      if (const auto value = zone.getString(zoneField); value && !value->empty()) {
        setFieldAt(space, spaceField, *value);
      }
    }
  }

  // A space for the zone, where the zone has none of its own in the input.
  void addSpace(ReverseContext& context, const std::string& spaceName, const WorkspaceObject& zone) {
    IdfObject space(IddObjectType::VT_Space);
    space.setName(spaceName);
    setField(space, "Thermal Zone Name", zone.nameString());
    placeLikeZone(context, zone, space);
    context.add(space);
  }

}  // namespace

namespace {

  bool listsZone(const WorkspaceObject& list, const WorkspaceObject& zone) {
    const auto groups = list.extensibleGroups();
    return std::any_of(groups.begin(), groups.end(), [&](const auto& group) {
      return istringEqual(group.getString(0).value_or(""), zone.nameString());
    });
  }

  // The engine multiplies each zone of a zone group's list by the group's
  // multiplier on top of the zone's own: the model's zone holds the product,
  // so that every multiplied total stays. The engine refuses a zone in two groups.
  void multiplyByZoneGroup(ReverseContext& context, const WorkspaceObject& zone, IdfObject& modelZone) {
    std::optional<WorkspaceObject> taken;
    for (const auto& group : context.workspace().getObjectsByType(IddObjectType::ZoneGroup)) {
      const auto list = group.getTarget(ZoneGroupFields::ZoneListName);
      if (!list || !listsZone(*list, zone)) {
        continue;
      }
      if (taken) {
        context.warn(describe(zone) + " is also in " + describe(group) + ", which the engine does not allow: it takes the"
                     " multiplier of " + describe(*taken) + " only");
        continue;
      }
      taken = group;
      context.readWith(group, zone);
      context.readWith(*list, zone);
      const int factor = group.getInt(ZoneGroupFields::ZoneListMultiplier, true).value_or(1);
      const int own = getIntField(modelZone, "Multiplier").value_or(1);
      if (factor != 1) {
        setField(modelZone, "Multiplier", std::to_string(own * factor));
        context.warn(describe(zone) + " is in " + describe(group) + ", whose Zone List Multiplier " + std::to_string(factor)
                     + " the engine applies on top of the zone's own " + std::to_string(own) + ": its multiplier is "
                     + std::to_string(own * factor));
      }
    }
  }

}  // namespace

void reverseZone(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject zone = context.copied(object, row, row.modelType);
  multiplyByZoneGroup(context, object, zone);
  context.add(zone);
  // Where the zone stands goes to its spaces (placeLikeZone).
  for (const auto& placement : zonePlacement) {
    context.readField(object, placement.first);
  }
  if (const auto spaceName = context.spaceOfZone(object.nameString()); spaceName && !context.isInputSpace(*spaceName)) {
    addSpace(context, *spaceName, object);
  }
}

void reverseSpace(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  using F = SpaceFields;
  IdfObject space = context.copied(object, row, row.modelType);
  // The space type's word is the model's space types' to read.
  context.readField(object, F::SpaceType);
  if (const auto zone = object.getTarget(F::ZoneName)) {
    placeLikeZone(context, *zone, space);
  }
  // The engine's space type is a word; the model's, an object its spaces share.
  if (const auto word = object.getString(F::SpaceType); word && !word->empty()) {
    setFieldAt(space, VT_SpaceFields::SpaceTypeName, context.spaceType(*word));
  }
  // The model works these out from the surfaces.
  std::vector<std::string> values;
  for (const auto& [index, field] :
       {std::pair{F::CeilingHeight, "Ceiling Height"}, {F::Volume, "Volume"}, {F::FloorArea, "Floor Area"}}) {
    if (const auto value = object.getString(index); value && !value->empty() && !istringEqual(*value, "autocalculate")) {
      values.push_back("'" + std::string(field) + "' ('" + *value + "')");
    }
  }
  if (!values.empty()) {
    context.warn(describe(object) + " is read without " + commaJoined(values) + ": the model holds no such field");
  }
  std::string tags;
  for (const auto& group : object.extensibleGroups()) {
    if (const auto tag = group.getString(0); tag && !tag->empty()) {
      tags += (tags.empty() ? "'" : ", '") + *tag + "'";
    }
  }
  if (!tags.empty()) {
    context.warn(describe(object) + " is read without its tags " + tags + ": the model holds no tags");
  }
  context.add(space);
}

// ---------------------------------------------------------------- surfaces

void forwardSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto surface = object.cast<model::Surface>();
  const auto place = placeOf(context, surface, surface.space());
  if (!place) {
    return;
  }
  const auto vertices = buildingVertices(context, surface, {frameOf(place->first)});
  if (!vertices) {
    return;
  }
  IdfObject engine = context.copied(surface, row, row.engineType, false);
  context.setField(engine, "Zone Name", context.engineName(place->second));
  context.setField(engine, "Space Name", context.engineName(place->first));
  if (!setConstruction(context, surface, place->first, engine)) {
    return;
  }
  if (istringEqual(surface.surfaceType(), "RoofCeiling") && !istringEqual(surface.outsideBoundaryCondition(), "Outdoors")) {
    context.setField(engine, "Surface Type", "Ceiling");
  }
  context.addWithVertices(surface, engine, *vertices);
}

void reverseSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  // The space is found first, so that the copy takes it instead of the input's own field.
  const auto space = context.placeOf(object);
  if (!space) {
    context.copied(object, row, row.modelType);  // for what it warns of, before the space's warning
    context.spaceOf(object);
    return;
  }
  const GivenValues values = givenSurfaceFields(context, object);
  // Views of the values: a detailed surface, most of a large input, gives none.
  std::vector<GivenField> given(values.begin(), values.end());
  given.emplace_back(VT_SurfaceFields::SpaceName, *space);
  IdfObject surface = context.copied(object, row, row.modelType, given);
  if (!readVertices(context, surface, object)) {
    return;
  }
  context.add(surface);
  addOtherSide(context, object, surface);
}

void forwardSubSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto subSurface = object.cast<model::SubSurface>();
  const auto surface = subSurface.surface();
  if (!surface) {
    context.leaveOut(subSurface, "it belongs to no surface");
    return;
  }
  const auto place = placeOf(context, subSurface, surface->space());
  if (!place) {
    return;
  }
  // The engine takes the outside reveal from how far the window sits behind its wall.
  const auto frame = subSurface.windowPropertyFrameAndDivider();
  const double reveal = frame ? frame->outsideRevealDepth() : 0.0;
  const auto vertices =
    buildingVertices(context, subSurface, {frameOf(place->first)}, std::isfinite(reveal) ? reveal : 0.0);
  if (!vertices) {
    return;
  }
  IdfObject engine = context.copied(subSurface, row, row.engineType, false);
  if (!setConstruction(context, subSurface, place->first, engine)) {
    return;
  }
  context.addWithVertices(subSurface, engine, *vertices);
}

namespace {

  // How far an input window sits behind the plane of its base surface, and
  // the way that surface faces; empty for a window in the plane or in front of it.
  std::optional<std::pair<double, Point3d>> setBackOf(const ReverseContext& context, const WorkspaceObject& window) {
    const auto base = window.getTarget(FenestrationSurface_DetailedFields::BuildingSurfaceName);
    const auto points = inputPoints(window);
    // In the model's order, whatever type the base is.
    const auto basePoints =
      base ? context.inputGeometry().corners(*base).value_or(std::vector<Point3d>()) : std::vector<Point3d>();
    const auto normal = polygonNormal(basePoints);
    if (!normal || points.empty()) {
      return std::nullopt;
    }
    Point3d centre;
    const double share = 1.0 / static_cast<double>(points.size());
    for (const auto& p : points) {
      centre = {centre.x + p.x * share, centre.y + p.y * share, centre.z + p.z * share};
    }
    const Point3d& p = basePoints.front();
    const double depth = (p.x - centre.x) * normal->x + (p.y - centre.y) * normal->y + (p.z - centre.z) * normal->z;
    if (!std::isfinite(depth) || depth < 1e-6) {
      return std::nullopt;
    }
    return std::make_pair(depth, *normal);
  }

}  // namespace

void reverseSubSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  const GivenValues values = givenOpeningFields(context, object);
  IdfObject subSurface = context.copied(object, row, row.modelType, {values.begin(), values.end()});
  if (!readVertices(context, subSurface, object)) {
    return;
  }
  // A framed window set back into its wall is the frame's outside reveal: the
  // model keeps the window in the wall's plane and the depth in the frame.
  // One given by position and size lies in its wall's plane.
  const bool detailed = object.iddObjectType() == IddObjectType::FenestrationSurface_Detailed;
  const auto setBack = detailed && object.getTarget(FenestrationSurface_DetailedFields::FrameandDividerName)
                         ? setBackOf(context, object)
                         : std::nullopt;
  if (setBack) {
    const auto& [depth, normal] = *setBack;
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : subSurface.extensibleGroups()) {
      groups.push_back({formatDouble(group.getDouble(0).value_or(0.0) + depth * normal.x),
                        formatDouble(group.getDouble(1).value_or(0.0) + depth * normal.y),
                        formatDouble(group.getDouble(2).value_or(0.0) + depth * normal.z)});
    }
    subSurface.setExtensibleGroups(groups);
  }
  // The engine's controls list their windows; the model's window names its one
  // control, the first in the engine's deployment order.
  const auto controls = object.getSources(IddObjectType::WindowShadingControl);
  const auto sequence = [](const WorkspaceObject& control) {
    return control.getInt(WindowShadingControlFields::ShadingControlSequenceNumber, true).value_or(1);
  };
  std::optional<WorkspaceObject> control;
  for (const auto& candidate : controls) {
    if (!control || sequence(candidate) < sequence(*control)) {
      control = candidate;
    }
  }
  if (control) {
    if (controls.size() > 1) {
      context.warn(describe(object) + " is listed by several shading controls; it keeps " + describe(*control));
    }
    setField(subSurface, "Shading Control Name", control->nameString());
  }
  context.add(subSurface);
  addOtherSide(context, object, subSurface);
}

// The outside reveal is taken from the first window that names the frame.
void reverseFrameAndDivider(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject frame = context.copied(object, row, row.modelType);
  const auto windows = object.getSources(IddObjectType::FenestrationSurface_Detailed);
  if (const auto setBack = windows.empty() ? std::nullopt : setBackOf(context, windows.front())) {
    setField(frame, "Outside Reveal Depth", formatDouble(setBack->first));
  }
  context.add(frame);
}

// ---------------------------------------------------------------- shading controls

// The engine's control serves the windows of one zone, so a control whose
// windows lie in several zones is written once for each.
void forwardShadingControl(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto control = object.cast<model::ShadingControl>();
  std::vector<std::pair<model::ThermalZone, std::vector<std::string>>> zones;
  for (const auto& subSurface : control.subSurfaces()) {
    const auto surface = subSurface.surface();
    const auto space = surface ? surface->space() : std::nullopt;
    const auto zone = space ? space->thermalZone() : std::nullopt;
    if (!zone || polygonProblem(subSurface.vertices())) {
      continue;  // the window itself is left out, with its own warning
    }
    auto it = std::find_if(zones.begin(), zones.end(), [&](const auto& entry) { return entry.first == *zone; });
    if (it == zones.end()) {
      it = zones.insert(zones.end(), {*zone, {}});
    }
    it->second.push_back(context.engineName(subSurface));
  }
  if (zones.empty()) {
    context.leaveOut(control, "it serves no window of a thermal zone");
    return;
  }
  const auto schedule = control.schedule();
  if (!schedule && istringEqual(control.shadingControlType(), "OnIfScheduleAllows")) {
    context.leaveOut(control, "it follows a schedule and has none");
    return;
  }
  // A material the engine does not get cannot be named there.
  const auto material = control.shadingMaterial();
  const bool materialWritten = material && rowForModelType(material->iddObjectType()) != nullptr;
  if (material && !materialWritten) {
    context.warn(describe(control) + " names " + describe(*material)
                 + ", which is not written for the engine; the control keeps its construction only");
  }
  if (!materialWritten && !control.constructionWithShading()) {
    context.leaveOut(control, "it names neither a construction with shading nor a shading material the engine gets");
    return;
  }
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const auto& [zone, windows] = zones[i];
    IdfObject engine = context.copied(control, row, row.engineType);
    if (i > 0) {
      engine.setName(context.uniqueName(row.engineType, context.engineName(control) + " " + context.engineName(zone)));
    }
    setField(engine, "Zone Name", context.engineName(zone));
    setField(engine, "Shading Control Sequence Number",
             std::to_string(context.nextNumber("shading control of " + toString(zone.handle()))));
    setField(engine, "Shading Control Is Scheduled", schedule ? "Yes" : "No");
    if (!materialWritten) {
      setField(engine, "Shading Device Material Name", "");
    }
    std::vector<std::vector<std::string>> groups;
    for (const auto& window : windows) {
      groups.push_back({window});
    }
    engine.setExtensibleGroups(groups);
    context.add(engine);
  }
}

// ---------------------------------------------------------------- shading

void forwardShadingSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto shading = object.cast<model::ShadingSurface>();
  const auto group = shading.shadingSurfaceGroup();
  if (!group) {
    context.leaveOut(shading, "it belongs to no shading surface group");
    return;
  }
  std::vector<Frame> frames{frameOf(*group)};
  IddObjectType engineType = IddObjectType::Shading_Building_Detailed;
  std::optional<model::Surface> base;
  if (istringEqual(group->shadingSurfaceType(), "Site")) {
    engineType = IddObjectType::Shading_Site_Detailed;
  } else if (istringEqual(group->shadingSurfaceType(), "Space")) {
    const auto space = group->space();
    const auto surfaces = space ? space->surfaces() : std::vector<model::Surface>();
    if (surfaces.empty()) {
      context.leaveOut(shading, "its space has no surface for the engine to attach it to");
      return;
    }
    engineType = IddObjectType::Shading_Zone_Detailed;
    base = surfaces.front();
    frames.push_back(frameOf(*space));
  }
  const auto vertices = buildingVertices(context, shading, frames);
  if (!vertices) {
    return;
  }
  IdfObject engine = context.copied(shading, row, engineType, false);
  if (base) {
    setField(engine, "Base Surface Name", context.engineName(*base));
  }
  context.addWithVertices(shading, engine, *vertices);
}

void reverseShadingSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject shading = context.copied(object, row, row.modelType);
  if (!context.setVertices(shading, object)) {
    return;
  }
  // Each kind of input shading gathers in one group of the matching type.
  std::string groupType = "Building";
  std::optional<std::string> space;
  if (object.iddObjectType() == IddObjectType::Shading_Site_Detailed) {
    groupType = "Site";
  } else if (object.iddObjectType() == IddObjectType::Shading_Zone_Detailed) {
    groupType = "Space";
    const auto base = object.getTarget(object.iddObject().getFieldIndex("Base Surface Name").value_or(0));
    space = base ? context.placeOf(*base) : std::nullopt;
    context.readField(object, "Base Surface Name");
    if (!space) {
      context.warn(describe(object) + " is attached to no surface of the input");
      context.untranslated(object);
      return;
    }
  }
  setField(shading, "Shading Surface Group Name", context.shadingGroup(groupType, space));
  context.add(shading);
}

void forwardInteriorPartition(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto partition = object.cast<model::InteriorPartitionSurface>();
  if (!partition.converttoInternalMass()) {
    context.leaveOut(partition, "the engine takes interior partitions only as internal mass");
    return;
  }
  const auto group = partition.interiorPartitionSurfaceGroup();
  const auto place = placeOf(context, partition, group ? group->space() : std::nullopt);
  if (!place) {
    return;
  }
  if (const auto problem = polygonProblem(partition.vertices())) {
    context.leaveOut(partition, *problem);
    return;
  }
  const double area = partition.surfaceArea().value_or(partition.grossArea()) * static_cast<double>(group->multiplier());
  if (!(area > 0.0)) {
    context.leaveOut(partition, "its area is zero");
    return;
  }
  IdfObject engine = context.copied(partition, row, row.engineType);
  setField(engine, "Zone or ZoneList Name", context.engineName(place->second));
  setField(engine, "Space or SpaceList Name", context.engineName(place->first));
  setField(engine, "Surface Area", formatDouble(area));
  if (!setConstruction(context, partition, place->first, engine)) {
    return;
  }
  context.add(engine);
}

void forwardGroundFactorConstruction(ForwardContext& context, const model::ModelObject& object,
                                     const TranslationRow& row) {
  if (context.surfacesTaking(object.cast<model::ConstructionBase>()) == 0) {
    context.add(context.copied(object, row, row.engineType));
  }
}

void forwardInternalSourceConstruction(ForwardContext& context, const model::ModelObject& object,
                                       const TranslationRow& row) {
  const IdfObject construction = context.copied(object, row, row.engineType);
  context.add(construction);
  const TranslationRow& sourceRow = *rowForEngineType(IddObjectType::ConstructionProperty_InternalHeatSource);
  IdfObject source = context.copied(object, sourceRow, sourceRow.engineType, false);
  source.setName(context.uniqueName(sourceRow.engineType, construction.nameString() + " Heat Source"));
  setField(source, "Construction Name", construction.nameString());
  context.add(source);
}

namespace {

  // The input's internal heat source that names the construction, if any.
  std::optional<WorkspaceObject> heatSourceOf(const Workspace& input, const std::string& construction) {
    for (const auto& source : input.getObjectsByType(IddObjectType::ConstructionProperty_InternalHeatSource)) {
      if (istringEqual(getField(source, "Construction Name").value_or(""), construction)) {
        return source;
      }
    }
    return std::nullopt;
  }

}  // namespace

void reverseConstruction(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  // Read with its heat source, as the one model construction the two make.
  if (heatSourceOf(context.workspace(), object.nameString())) {
    return;
  }
  context.add(context.copied(object, row, row.modelType));
}

void reverseInternalSourceConstruction(ReverseContext& context, const WorkspaceObject& object,
                                       const TranslationRow& row) {
  const auto construction = context.workspace().getObjectByTypeAndName(
    IddObjectType::Construction, getField(object, "Construction Name").value_or(""));
  if (!construction) {
    context.warn(describe(object) + " is left out: it names no construction of the input");
    context.untranslated(object);
    return;
  }
  if (heatSourceOf(context.workspace(), construction->nameString())->handle() != object.handle()) {
    context.warn(describe(object) + " is left out: " + describe(*construction) + " takes the heat source listed before it");
    context.untranslated(object);
    return;
  }
  // The model construction takes the input construction's name, which surfaces give.
  IdfObject made = context.copied(*construction, *rowForModelType(IddObjectType::VT_Construction), row.modelType);
  context.copyInto(object, made, row);
  made.setName(construction->nameString());
  context.readField(object, "Construction Name");
  context.add(made);
}

}  // namespace vantora::energyplus
