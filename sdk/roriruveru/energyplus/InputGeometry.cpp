/*
 * Turns the surfaces, openings and shades of an engine input into corner points and rectangles,
 * and works out what lies on the far side of those that face another zone or surface. Two tables
 * of types drive it: they tell which types give vertices and which a position and size, and they
 * settle which object a name stands for. The constructor reads the input's geometry rules, then
 * records in one map the counterparts and mismatches that beyond() later looks up. Corners are
 * worked out anew on each request: a surface by itself, an opening from its base surface, and an
 * overhang or fin from its window, which leads back to that surface.
 */
#include <roriruveru/energyplus/InputGeometry.hpp>

#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/GlobalGeometryRules_FieldEnums.hpp>
#include <roriruveru/model/idd/Zone_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;

  double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

  // The engine's sines of whole quarter turns are exact; ours would leave
  // dust like 1e-15 in every corner.
  double tidy(double value) {
    const double rounded = std::round(value * 1e9) / 1e9;
    // The comparison also catches negative zero, so -1e-15 comes back as plain 0.0 and not as
    // -0.0.
    return rounded == 0.0 ? 0.0 : rounded;
  }

  // What a type is, for those the engine reads as surfaces.
  enum class Kind
  {
    Detailed,      // gives its vertices and its outside boundary condition
    Rectangular,   // by position and size, its boundary by its type
    Interzone,     // the same, naming the surface or zone it faces
  };

  // What the type of a surface says that a detailed one gives in its fields
  // (null: its own field); the detailed types of one kind say only their kind.
  struct SurfaceType
  {
    T::domain type;
    Kind kind;
    const char* surfaceType;
    const char* boundary;

    // A null boundary means the object's own field decides, so false here does not settle it for a
    // detailed type; readBoundaries also looks at that field.
    bool adiabatic() const { return boundary != nullptr && std::string_view(boundary) == "Adiabatic"; }
    bool floor() const { return surfaceType != nullptr && std::string_view(surfaceType) == "Floor"; }
  };

  const std::vector<SurfaceType>& surfaceTypes() {
    // The order matters: firstOfTypes prefers the earlier type when objects of several types share
    // a name, and surfaces() lists its results in this order.
    static const std::vector<SurfaceType> types = {
      {T::BuildingSurface_Detailed, Kind::Detailed, nullptr, nullptr},
      {T::Wall_Detailed, Kind::Detailed, "Wall", nullptr},
      {T::RoofCeiling_Detailed, Kind::Detailed, "RoofCeiling", nullptr},
      {T::Floor_Detailed, Kind::Detailed, "Floor", nullptr},
      {T::Wall_Exterior, Kind::Rectangular, "Wall", "Outdoors"},
      {T::Wall_Adiabatic, Kind::Rectangular, "Wall", "Adiabatic"},
      {T::Wall_Underground, Kind::Rectangular, "Wall", "Ground"},
      {T::Wall_Interzone, Kind::Interzone, "Wall", "Surface"},
      {T::Roof, Kind::Rectangular, "RoofCeiling", "Outdoors"},
      {T::Ceiling_Adiabatic, Kind::Rectangular, "RoofCeiling", "Adiabatic"},
      {T::Ceiling_Interzone, Kind::Interzone, "RoofCeiling", "Surface"},
      {T::Floor_GroundContact, Kind::Rectangular, "Floor", "Ground"},
      {T::Floor_Adiabatic, Kind::Rectangular, "Floor", "Adiabatic"},
      {T::Floor_Interzone, Kind::Interzone, "Floor", "Surface"},
    };
    return types;
  }

  // With the model's sub-surface type each says (null: its own field).
  struct OpeningType
  {
    T::domain type;
    Kind kind;
    const char* subSurfaceType;
  };

  const std::vector<OpeningType>& openingTypes() {
    static const std::vector<OpeningType> types = {
      {T::FenestrationSurface_Detailed, Kind::Detailed, nullptr},
      {T::Window, Kind::Rectangular, "FixedWindow"},
      {T::Door, Kind::Rectangular, "Door"},
      {T::GlazedDoor, Kind::Rectangular, "GlassDoor"},
      {T::Window_Interzone, Kind::Interzone, "FixedWindow"},
      {T::Door_Interzone, Kind::Interzone, "Door"},
      {T::GlazedDoor_Interzone, Kind::Interzone, "GlassDoor"},
    };
    return types;
  }

  // Null for a type that is no surface, which callers use as the test for one. The pointer goes
  // into the static table, so it stays valid.
  const SurfaceType* surfaceType(IddObjectType type) {
    const auto& types = surfaceTypes();
    const auto it = std::find_if(types.begin(), types.end(), [&](const SurfaceType& t) { return type == t.type; });
    return it == types.end() ? nullptr : &*it;
  }

  const OpeningType* openingType(IddObjectType type) {
    const auto& types = openingTypes();
    const auto it = std::find_if(types.begin(), types.end(), [&](const OpeningType& t) { return type == t.type; });
    return it == types.end() ? nullptr : &*it;
  }

  // Empty for a type that is no opening, so comparing the result with Kind::Detailed is false for
  // surfaces and shades too.
  std::optional<Kind> openingKind(IddObjectType type) {
    const auto* opening = openingType(type);
    return opening != nullptr ? std::optional<Kind>(opening->kind) : std::nullopt;
  }

  // Of the objects (in the input's order), the first of the type that comes
  // first in `types`.
  template <typename Types>
  std::optional<WorkspaceObject> firstOfTypes(const std::vector<WorkspaceObject>& objects, const Types& types) {
    std::optional<WorkspaceObject> found;
    // The rank is the table position of the best match so far, and the inner loop looks only below
    // it. With a Floor_Detailed (3) followed by two Wall_Detailed (1), the first wall replaces the
    // floor, and the second is not taken because only position 0 is still searched. Objects of
    // types outside the table never match.
    std::size_t rank = types.size();
    for (const auto& object : objects) {
      const auto type = object.iddObjectType().value();
      for (std::size_t i = 0; i < rank; ++i) {
        if (types[i].type == type) {
          found = object;
          rank = i;
          break;
        }
      }
    }
    return found;
  }

  std::string text(const WorkspaceObject& object, const char* field) {
    const auto index = object.iddObject().getFieldIndex(field);
    // A type without the field gives empty text, not an error. windowOf relies on this, since
    // zoneOf hands it objects of any type.
    return index ? object.getString(*index, true).value_or("") : std::string();
  }

  // The field's number, its default where it is empty, else 0 as the engine reads a blank.
  double number(const WorkspaceObject& object, const char* field) {
    // A field name that the type does not have also reads as 0, so a misspelt name shows up only
    // as wrong geometry.
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getDouble(*index, true).value_or(0.0) : 0.0;
  }

  // Any other word, or none, counts as relative to the zone.
  bool isWorld(const std::string& system) { return istringEqual(system, "World") || istringEqual(system, "Absolute"); }

  Rectangle turned(const Rectangle& r, const ZoneFrame& frame, bool toBuilding) {
    Rectangle result = r;
    // The corner is a point, so it is turned and shifted by the zone's origin; the two edge
    // directions below are only turned. Length and height are the same in both frames.
    result.corner = toBuilding ? frame.toBuilding(r.corner) : frame.fromBuilding(r.corner);
    result.right = toBuilding ? frame.turnedToBuilding(r.right) : frame.turnedFromBuilding(r.right);
    result.up = toBuilding ? frame.turnedToBuilding(r.up) : frame.turnedFromBuilding(r.up);
    return result;
  }

  std::vector<Point3d> tidied(std::vector<Point3d> corners) {
    for (auto& p : corners) {
      p = {tidy(p.x), tidy(p.y), tidy(p.z)};
    }
    return corners;
  }

}  // namespace

// ---------------------------------------------------------------- frames

ZoneFrame::ZoneFrame(double north, const Point3d& origin)
  : m_origin(origin), m_cos(std::cos(radians(north))), m_sin(std::sin(radians(north))) {}

// Turned first, then shifted, because the origin is given in building coordinates. With north 90
// and origin (10, 0, 0), the point (0, 1, 0) turns to (1, 0, 0) and lands at (11, 0, 0).
Point3d ZoneFrame::toBuilding(const Point3d& p) const { return m_origin + turnedToBuilding(p); }

// Undoes toBuilding in the reverse order: the origin comes off before the turn back.
Point3d ZoneFrame::fromBuilding(const Point3d& p) const { return turnedFromBuilding(p - m_origin); }

Point3d ZoneFrame::turnedToBuilding(const Point3d& v) const {
  // A clockwise turn seen from above, as compass angles run: at 90 degrees the zone's y axis
  // points along the building's x axis. Heights are untouched.
  return {v.x * m_cos + v.y * m_sin, -v.x * m_sin + v.y * m_cos, v.z};
}

Point3d ZoneFrame::turnedFromBuilding(const Point3d& v) const {
  // The transpose of the matrix in turnedToBuilding, which is its inverse; a change to the signs
  // of one needs the same change in the other.
  return {v.x * m_cos - v.y * m_sin, v.x * m_sin + v.y * m_cos, v.z};
}

// ---------------------------------------------------------------- rectangles

// Seen from outside, the bottom edge runs to the right, level, and the side
// goes up the surface; the outward normal, right x up, points at the azimuth
// and is tilted from straight up by the tilt.
Rectangle Rectangle::facing(double azimuth, double tilt, const Point3d& corner, double length, double height) {
  const double a = radians(azimuth);
  const double t = radians(tilt);
  Rectangle r;
  r.corner = corner;
  // For azimuth 180 and tilt 90, right is (1, 0, 0) and up is (0, 0, 1), so right x up is (0, -1,
  // 0): a wall facing south. With tilt 0, up becomes (0, 1, 0) and the normal points straight up.
  r.right = {-std::cos(a), std::sin(a), 0.0};
  r.up = {-std::cos(t) * std::sin(a), -std::cos(t) * std::cos(a), std::sin(t)};
  r.length = length;
  r.height = height;
  return r;
}

std::vector<Point3d> Rectangle::corners() const {
  const Point3d across = length * right;
  const Point3d rise = height * up;
  // Upper left, lower left, lower right, upper right: counterclockwise seen from outside, the same
  // sense that polygonOf gives.
  return tidied({corner + rise, corner, corner + across, corner + across + rise});
}

// ---------------------------------------------------------------- the input

InputGeometry::InputGeometry(const Workspace& input) : m_input(input) {
  for (const auto& rules : input.getObjectsByType(T::GlobalGeometryRules)) {
    // Should the input hold several rules objects, the last one read decides; with none, the
    // members keep their initial values.
    m_clockwise = istringEqual(rules.getString(GlobalGeometryRulesFields::VertexEntryDirection).value_or(""), "Clockwise");
    m_worldVertices = isWorld(rules.getString(GlobalGeometryRulesFields::CoordinateSystem, true).value_or(""));
    m_worldRectangles =
      isWorld(rules.getString(GlobalGeometryRulesFields::RectangularSurfaceCoordinateSystem, true).value_or(""));
    const std::string start = rules.getString(GlobalGeometryRulesFields::StartingVertexPosition).value_or("");
    // Steps from the starting vertex to the lower left one, going counterclockwise. From the upper
    // left it is the next vertex, 1; from the lower right the one before, -1; from the upper right
    // two before, -2. Counting backwards keeps the steps independent of the number of vertices.
    // Anything else is taken as the upper left.
    m_lowerLeftStep = istringEqual(start, "LowerLeftCorner")    ? 0
                      : istringEqual(start, "LowerRightCorner") ? -1
                      : istringEqual(start, "UpperRightCorner") ? -2
                                                                : 1;
  }
  readBoundaries();
}

namespace {

  // A field of every object of one type by its name, looked up once.
  class FieldOf
  {
   public:
    // The index belongs to one type's field list, so an instance must be used only with objects of
    // the type it was made from.
    FieldOf(const IddObject& idd, const char* field) : m_index(idd.getFieldIndex(field)) {}
    std::string operator()(const WorkspaceObject& object) const {
      return m_index ? object.getString(*m_index).value_or("") : std::string();
    }
    // The text as stored, for a field that names no object: no copy.
    std::string_view stored(const WorkspaceObject& object) const {
      const auto& fields = object.getImpl()->storedFields();
      // An object may store fewer fields than its type has, hence the check of the size. The view
      // points into the object's own fields, so it has to be copied to outlive them or a change to
      // them.
      return m_index && *m_index < fields.size() ? std::string_view(fields[*m_index]) : std::string_view();
    }

   private:
    std::optional<unsigned> m_index;
  };

}  // namespace

std::vector<InputGeometry::Surface> InputGeometry::surfaces() const {
  std::vector<Surface> result;
  for (const auto& type : surfaceTypes()) {
    const auto objects = m_input.getObjectsByType(type.type);
    if (objects.empty()) {
      continue;
    }
    const IddObject idd = objects.front().iddObject();
    const FieldOf zone(idd, "Zone Name");
    const FieldOf space(idd, "Space Name");
    const FieldOf kind(idd, "Surface Type");
    for (const auto& surface : objects) {
      // A floor is known either by its type or, for types that leave it to a field, by its Surface
      // Type. The third value tells whether the surface names a space.
      result.push_back(
        {surface, zone(surface), !space(surface).empty(), type.floor() || istringEqual(kind(surface), "Floor")});
    }
  }
  return result;
}

InputGeometry::Facing InputGeometry::facingOf(const WorkspaceObject& surface) const {
  const IddObject idd = surface.iddObject();
  // Where the type has no such field the text is empty. zoneFaced and surfaceFaced therefore look
  // at the boundary condition only for detailed types.
  return {FieldOf(idd, "Outside Boundary Condition")(surface), FieldOf(idd, "Outside Boundary Condition Object")(surface)};
}

// Only a surface that names what it faces can differ from the model's: the
// rest, mostly all of tens of thousands, are passed over by their boundary
// condition, read where it lies.
void InputGeometry::readBoundaries() {
  // A surface that may face something, with its texts read once, so that the second pass needs no
  // further field lookups for it.
  struct Facer
  {
    WorkspaceObject object;
    std::string zone;
    Facing facing;
  };
  std::vector<Facer> facers;
  for (const auto& type : surfaceTypes()) {
    // These types have their boundary fixed by the table and name nothing beyond it.
    if (type.kind == Kind::Rectangular) {
      continue;
    }
    const auto objects = m_input.getObjectsByType(type.type);
    if (objects.empty()) {
      continue;
    }
    const IddObject idd = objects.front().iddObject();
    const FieldOf zone(idd, "Zone Name");
    const FieldOf boundary(idd, "Outside Boundary Condition");
    const FieldOf other(idd, "Outside Boundary Condition Object");
    for (const auto& surface : objects) {
      const std::string_view given = boundary.stored(surface);
      // Interzone types always pass: their type alone says that they face something.
      if (type.kind == Kind::Detailed && !istringEqual(given, "Zone") && !istringEqual(given, "Surface")) {
        continue;
      }
      facers.push_back({surface, zone(surface), {std::string(given), other(surface)}});
    }
  }

  const auto isAdiabatic = [&](const WorkspaceObject& surface) {
    // The lookup cannot be null here, because the lambda is given only what surfaceFaced returns,
    // and that comes from the surface table.
    return surfaceType(surface.iddObjectType())->adiabatic() || istringEqual(facingOf(surface).boundary, "Adiabatic");
  };
  bool counterparts = false;
  for (const auto& surface : facers) {
    if (const auto zone = zoneFaced(surface.object, surface.facing)) {
      Beyond& beyond = m_beyond[surface.object.handle()];
      // A counterpart is made only in a zone that exists and is not the surface's own; otherwise
      // the name given is kept in missingZone. For example, wall W1 of zone A facing zone B gets a
      // counterpart iz-W1 in B.
      if (const auto faced = zoneNamed(*zone); faced && !istringEqual(*zone, surface.zone)) {
        beyond.counterpart = Counterpart{madeName(surface.object.nameString()), faced->nameString(), ""};
        counterparts = true;
      } else {
        beyond.missingZone = *zone;
      }
    }
    if (const auto other = surfaceFaced(surface.object, surface.facing)) {
      // Recorded on the adiabatic surface, not on the one that faces it, and only across zones. If
      // several surfaces face it, the first in table and input order is kept.
      if (isAdiabatic(*other) && !istringEqual(zoneOf(*other), surface.zone)) {
        auto& facedBy = m_beyond[other->handle()].facedBy;
        if (!facedBy) {
          facedBy = surface.object;
        }
      }
    }
  }

  // An opening in a surface made to face its own faces one made on that
  // surface; an interzone one naming a zone, one made on the surface its own
  // faces, or nothing. Without such surfaces, only interzone ones can.
  for (const auto& openings : openingTypes()) {
    // This pass has to follow the one over the surfaces, because it looks up the counterparts made
    // there for the openings' base surfaces.
    if (!counterparts && openings.kind != Kind::Interzone) {
      continue;
    }
    const auto objects = m_input.getObjectsByType(openings.type);
    if (objects.empty()) {
      continue;
    }
    const IddObject idd = objects.front().iddObject();
    const FieldOf baseName(idd, "Building Surface Name");
    const FieldOf other(idd, "Outside Boundary Condition Object");
    for (const auto& opening : objects) {
      const std::string named = other(opening);
      const auto surface = surfaceNamed(baseName(opening));
      // An opening without a base surface has no place to be mirrored to, and one that names an
      // existing opening already has its other side.
      if (!surface || openingNamed(named)) {
        continue;
      }
      std::optional<Counterpart> side;
      // Looked up with find, since indexing would add an empty entry for every base surface and
      // beyond() would then report it.
      if (const auto made = m_beyond.find(surface->handle()); made != m_beyond.end() && made->second.counterpart) {
        side = made->second.counterpart;
      } else if (openings.kind == Kind::Interzone) {
        if (const auto faced = surfaceFaced(*surface, facingOf(*surface))) {
          // The base faces a surface that is in the input, so that surface itself carries the made
          // opening and no new one is needed.
          side = Counterpart{faced->nameString(), zoneOf(*faced), ""};
        }
      }
      if (side) {
        // The new opening takes its zone and base surface from the side found. If W1's counterpart
        // is iz-W1 in zone B, a window Win on W1 gets iz-Win in B on iz-W1.
        m_beyond[opening.handle()].counterpart = Counterpart{madeName(opening.nameString()), side->zone, side->name};
      } else if (openings.kind == Kind::Interzone) {
        // Keeps the name the opening gave, which matched no opening and whose base surface leads
        // to no other side.
        m_beyond[opening.handle()].unmatched = named;
      }
    }
  }
}

bool InputGeometry::isRectangular(IddObjectType type) {
  if (const auto* surface = surfaceType(type)) {
    // Interzone types count as rectangular too: they differ from the others in their boundary, not
    // in how they give their shape.
    return surface->kind != Kind::Detailed;
  }
  const auto kind = openingKind(type);
  return (kind && *kind != Kind::Detailed) || type == T::Shading_Site || type == T::Shading_Building
         || type == T::Shading_Overhang || type == T::Shading_Overhang_Projection || type == T::Shading_Fin
         || type == T::Shading_Fin_Projection;
}

// Null has two meanings: the type is no surface, or it is one whose own field holds the answer.
// The same goes for boundaryOf and subSurfaceTypeOf.
const char* InputGeometry::surfaceTypeOf(IddObjectType type) {
  const auto* surface = surfaceType(type);
  return surface != nullptr ? surface->surfaceType : nullptr;
}

const char* InputGeometry::boundaryOf(IddObjectType type) {
  const auto* surface = surfaceType(type);
  return surface != nullptr ? surface->boundary : nullptr;
}

const char* InputGeometry::subSurfaceTypeOf(IddObjectType type) {
  const auto* opening = openingType(type);
  return opening != nullptr ? opening->subSurfaceType : nullptr;
}

// Follows the chain up to a surface: a fin leads to its window, the window to its base surface,
// and that names the zone. Empty when a link is missing, or for a shade that belongs to no window.
std::string InputGeometry::zoneOf(const WorkspaceObject& object) const {
  if (surfaceType(object.iddObjectType()) != nullptr) {
    return text(object, "Zone Name");
  }
  if (const auto base = baseOf(object)) {
    return zoneOf(*base);
  }
  if (const auto window = windowOf(object)) {
    return zoneOf(*window);
  }
  return {};
}

std::optional<WorkspaceObject> InputGeometry::zoneNamed(const std::string& name) const {
  return m_input.getObjectByTypeAndName(T::Zone, name);
}

ZoneFrame InputGeometry::frameOf(const std::string& zone) const {
  const auto object = zoneNamed(zone);
  // An unknown or empty zone name gives the default frame, so callers need no check of their own.
  if (!object) {
    return {};
  }
  const auto value = [&](unsigned field) { return object->getDouble(field, true).value_or(0.0); };
  return {value(ZoneFields::DirectionofRelativeNorth),
          {value(ZoneFields::XOrigin), value(ZoneFields::YOrigin), value(ZoneFields::ZOrigin)}};
}

// Looked up in the input's own index of names, as they are asked for: most
// surfaces name no other.
std::optional<WorkspaceObject> InputGeometry::surfaceNamed(const std::string& name) const {
  // Objects of other kinds may carry the same name; those outside the surface table are passed
  // over.
  return firstOfTypes(m_input.getObjectsByName(name), surfaceTypes());
}

std::optional<WorkspaceObject> InputGeometry::openingNamed(const std::string& name) const {
  return firstOfTypes(m_input.getObjectsByName(name), openingTypes());
}

std::optional<WorkspaceObject> InputGeometry::baseOf(const WorkspaceObject& opening) const {
  // The result is a surface and never another opening, so zoneOf and rectangleOf go at most one
  // step further from here.
  if (!openingKind(opening.iddObjectType())) {
    return std::nullopt;
  }
  return surfaceNamed(text(opening, "Building Surface Name"));
}

std::optional<WorkspaceObject> InputGeometry::windowOf(const WorkspaceObject& shading) const {
  const std::string window = text(shading, "Window or Door Name");
  return window.empty() ? std::nullopt : openingNamed(window);
}

// Not the name of any surface or opening of the input, nor one made before.
std::string InputGeometry::madeName(const std::string& name) {
  const std::string base = "iz-" + name;
  std::string made = base;
  // The name is entered in the set only once the input is known not to use it, and the loop ends
  // when that succeeds. Upper case makes names that differ only in case clash. If a wall and a
  // window are both called X, the first gets iz-X and the second iz-X 1.
  for (int n = 1; surfaceNamed(made) || openingNamed(made) || !m_madeNames.insert(asciiUpper(made)).second; ++n) {
    made = base + " " + std::to_string(n);
  }
  return made;
}

// ---------------------------------------------------------------- boundaries

std::optional<std::string> InputGeometry::zoneFaced(const WorkspaceObject& surface, const Facing& facing) const {
  // Must be given an object of the surface table, since the type found is used directly. For any
  // one surface at most one of zoneFaced and surfaceFaced gives a result.
  const auto* type = surfaceType(surface.iddObjectType());
  if (type->kind == Kind::Detailed) {
    return istringEqual(facing.boundary, "Zone") ? std::optional<std::string>(facing.object) : std::nullopt;
  }
  // An interzone surface names the surface it faces, or else the zone.
  return type->kind == Kind::Interzone && !surfaceNamed(facing.object) ? std::optional<std::string>(facing.object)
                                                                        : std::nullopt;
}

std::optional<WorkspaceObject> InputGeometry::surfaceFaced(const WorkspaceObject& surface, const Facing& facing) const {
  const auto* type = surfaceType(surface.iddObjectType());
  const bool faces =
    type->kind == Kind::Interzone || (type->kind == Kind::Detailed && istringEqual(facing.boundary, "Surface"));
  const auto other = faces ? surfaceNamed(facing.object) : std::nullopt;
  // A surface that names itself faces nothing here, so no link from a surface to itself gets
  // recorded.
  return other && other->handle() != surface.handle() ? other : std::nullopt;
}

const InputGeometry::Beyond* InputGeometry::beyond(const WorkspaceObject& object) const {
  if (m_beyond.empty()) {
    return nullptr;  // most inputs: no handle to hash
  }
  const auto it = m_beyond.find(object.handle());
  return it == m_beyond.end() ? nullptr : &it->second;
}

std::vector<Point3d> InputGeometry::moved(const std::vector<Point3d>& corners, const std::string& fromZone,
                                          const std::string& toZone) const {
  // World vertices already share one frame for all zones. Otherwise each point goes through the
  // building's frame: between unturned zones with origins (0, 0, 0) and (10, 0, 0), the point (10,
  // 0, 3) becomes (0, 0, 3). The order of the corners stays the same.
  if (m_worldVertices) {
    return corners;
  }
  const ZoneFrame from = frameOf(fromZone);
  const ZoneFrame to = frameOf(toZone);
  std::vector<Point3d> result;
  result.reserve(corners.size());
  for (const auto& p : corners) {
    result.push_back(to.fromBuilding(from.toBuilding(p)));
  }
  return tidied(result);
}

// ---------------------------------------------------------------- corners

std::vector<Point3d> InputGeometry::polygonOf(const WorkspaceObject& object) const {
  auto points = inputPoints(object);
  // The result runs counterclockwise whatever the input's rule. Reversing puts the input's
  // starting vertex last, which rectangleOfPolygon allows for.
  if (m_clockwise) {
    std::reverse(points.begin(), points.end());
  }
  return points;
}

// The smallest rectangle around the polygon that has its bottom edge along `right`; a polygon that
// is no rectangle is enclosed, not matched. Empty when the corners give no normal.
std::optional<Rectangle> InputGeometry::rectangleOfPolygon(const std::vector<Point3d>& corners) const {
  const auto normal = polygonNormal(corners);
  if (!normal) {
    return std::nullopt;
  }
  const Point3d n = *normal;
  Point3d right;
  const double level = std::hypot(n.x, n.y);
  if (level > 1e-9) {
    // The level direction within the surface, running to the right seen from outside: a normal of
    // (0, -1, 0) gives (1, 0, 0). A level surface has no such single direction, so its own edge is
    // used below.
    right = {-n.y / level, n.x / level, 0.0};
  } else {
    // Level surfaces run along their bottom edge, from the input's lower left corner.
    const int count = static_cast<int>(corners.size());
    const int start = m_clockwise ? count - 1 : 0;
    // The remainder is taken twice because C++ keeps the sign of a negative one. Four clockwise
    // corners from the upper left, once reversed, start at index 3, and (3 + 1) % 4 gives lower
    // left 0. Counterclockwise from the lower right, 0 - 1 gives 3.
    const int lowerLeft = ((start + m_lowerLeftStep) % count + count) % count;
    Point3d edge =
      corners[static_cast<std::size_t>((lowerLeft + 1) % count)] - corners[static_cast<std::size_t>(lowerLeft)];
    // Takes out any part along the normal, so that right lies in the surface even if the corners
    // are not quite in one plane. This needs a normal of length one.
    edge = edge - dot(edge, n) * n;
    const double size = std::sqrt(dot(edge, edge));
    // If the first two corners coincide, the edge has no direction, and the x axis stands in to
    // avoid dividing by zero.
    right = size > 1e-12 ? (1.0 / size) * edge : Point3d{1.0, 0.0, 0.0};
  }
  const Point3d up = cross(n, right);
  double lowU = std::numeric_limits<double>::max();
  double lowV = lowU;
  double highU = std::numeric_limits<double>::lowest();
  double highV = highU;
  for (const auto& p : corners) {
    lowU = std::min(lowU, dot(p, right));
    highU = std::max(highU, dot(p, right));
    lowV = std::min(lowV, dot(p, up));
    highV = std::max(highV, dot(p, up));
  }
  Rectangle r;
  // The two lowest extents place the corner within the plane, and the last term moves it out to
  // the plane itself. For a south wall at y = 5 from x = 2 to 6 and z = 0 to 3, the corner is (2,
  // 5, 0), the length 4 and the height 3.
  r.corner = lowU * right + lowV * up + dot(corners.front(), n) * n;
  r.right = right;
  r.up = up;
  r.length = highU - lowU;
  r.height = highV - lowV;
  return r;
}

std::optional<Rectangle> InputGeometry::rectangleOf(const WorkspaceObject& object) const {
  const auto* surface = surfaceType(object.iddObjectType());
  const auto opening = openingKind(object.iddObjectType());
  if ((surface != nullptr && surface->kind == Kind::Detailed) || opening == Kind::Detailed) {
    return rectangleOfPolygon(polygonOf(object));
  }
  if (surface != nullptr) {
    // Types with a Width field give their second side under that name, the others under Height.
    const bool level = object.iddObject().getFieldIndex("Width").has_value();
    Rectangle r = Rectangle::facing(number(object, "Azimuth Angle"), number(object, "Tilt Angle"),
                                    {number(object, "Starting X Coordinate"), number(object, "Starting Y Coordinate"),
                                     number(object, "Starting Z Coordinate")},
                                    number(object, "Length"), number(object, level ? "Width" : "Height"));
    // Into the frame the model's spaces have: the zone's or the building's.
    if (m_worldRectangles != m_worldVertices) {
      r = turned(r, frameOf(zoneOf(object)), !m_worldRectangles);
    }
    return r;
  }
  if (opening) {
    const auto base = baseOf(object);
    const auto onto = base ? rectangleOf(*base) : std::nullopt;
    if (!onto) {
      return std::nullopt;
    }
    Rectangle r = *onto;
    // The offsets run along the base's own edges, so on a sloped roof Z is measured up the slope.
    // A base at (2, 0, 0) in the plane y = 0 facing south, with offsets 1 and 0.9, puts the corner
    // at (3, 0, 0.9). The base is already in the right frame, so nothing is turned again.
    r.corner = onto->corner + number(object, "Starting X Coordinate") * onto->right
               + number(object, "Starting Z Coordinate") * onto->up;
    r.length = number(object, "Length");
    r.height = number(object, "Height");
    return r;
  }
  return std::nullopt;
}

std::optional<std::vector<Point3d>> InputGeometry::corners(const WorkspaceObject& object) const {
  const auto* surface = surfaceType(object.iddObjectType());
  // Detailed objects keep their polygon as given; going through rectangleOf would replace a gable,
  // say, by the rectangle around it.
  if ((surface != nullptr && surface->kind == Kind::Detailed) || openingKind(object.iddObjectType()) == Kind::Detailed) {
    return polygonOf(object);
  }
  const auto r = rectangleOf(object);
  return r ? std::optional<std::vector<Point3d>>(r->corners()) : std::nullopt;
}

// An overhang leaves its window's plane along the top of the window, at its
// tilt from the window below; a fin along the window's side, at its tilt from
// the window beside it. Each is rectangular, its depth away from the wall.
std::vector<InputGeometry::Shade> InputGeometry::shadesOf(const WorkspaceObject& shading) const {
  const auto type = shading.iddObjectType();
  if (type == T::Shading_Site || type == T::Shading_Building) {
    // These stand on their own and belong to no zone, so no zone's frame is applied.
    const auto r = Rectangle::facing(number(shading, "Azimuth Angle"), number(shading, "Tilt Angle"),
                                     {number(shading, "Starting X Coordinate"), number(shading, "Starting Y Coordinate"),
                                      number(shading, "Starting Z Coordinate")},
                                     number(shading, "Length"), number(shading, "Height"));
    return {{"", r.corners()}};
  }
  const auto window = windowOf(shading);
  const auto w = window ? rectangleOf(*window) : std::nullopt;
  if (!w) {
    return {};
  }
  // The window's outward normal. The shade is built from the window's rectangle and so shares its
  // frame.
  const Point3d out = cross(w->right, w->up);
  std::vector<Shade> shades;
  const auto add = [&](const std::string& suffix, const Rectangle& r) {
    // A side without a size is simply left out, so a fin object with a right depth of 0 gives only
    // its left shade.
    if (r.length > 0.0 && r.height > 0.0) {
      shades.push_back({suffix, r.corners()});
    }
  };
  if (type == T::Shading_Overhang || type == T::Shading_Overhang_Projection) {
    const double tilt = radians(number(shading, "Tilt Angle from Window/Door"));
    const double left = number(shading, "Left extension from Window/Door Width");
    Rectangle r;
    // Starts at the top of the window, raised by the gap and moved left by the extension. A window
    // 2 long and 1.5 high at (0, 0, 1) facing south, with gap 0.1 and extensions 0.2 left and 0.3
    // right, gives corner (-0.2, 0, 2.6) and length 2.5.
    r.corner = w->corner - left * w->right + (w->height + number(shading, "Height above Window or Door")) * w->up;
    r.right = w->right;
    // At 0 degrees the overhang would hang down over the window, at 90 it stands straight out. The
    // normal, right x up, then points down at the window.
    r.up = -std::cos(tilt) * w->up + std::sin(tilt) * out;
    r.length = w->length + left + number(shading, "Right extension from Window/Door Width");
    r.height = type == T::Shading_Overhang ? number(shading, "Depth")
                                           : number(shading, "Depth as Fraction of Window/Door Height") * w->height;
    add("", r);
    return shades;
  }
  if (type == T::Shading_Fin || type == T::Shading_Fin_Projection) {
    for (const std::string side : {"Left", "Right"}) {
      // The two sides' fields differ only in their first word, so the texts below must complete
      // the names exactly.
      const auto field = [&](const std::string& rest) { return number(shading, (side + " " + rest).c_str()); };
      const bool isLeft = side == "Left";
      const double tilt = radians(field("Tilt Angle from Window/Door"));
      const double extension = field("Extension from Window/Door");
      const double depth =
        type == T::Shading_Fin ? field("Depth") : field("Depth as Fraction of Window/Door Width") * w->length;
      const double below = field("Distance Below Bottom of Window");
      // Towards the window, away from the wall.
      const Point3d away = (isLeft ? std::cos(tilt) : -std::cos(tilt)) * w->right + std::sin(tilt) * out;
      const Point3d foot = w->corner + (isLeft ? -extension : w->length + extension) * w->right - below * w->up;
      Rectangle r;
      // Each faces its window: the left one runs from its outer edge back to the wall.
      r.corner = isLeft ? foot + depth * away : foot;
      r.right = isLeft ? -1.0 * away : away;
      r.up = w->up;
      r.length = depth;
      // The foot was lowered by `below`, so that distance is added here for the fin to still reach
      // above the window's top.
      r.height = w->height + below + field("Distance Above Top of Window");
      add(" " + side, r);
    }
  }
  return shades;
}

}  // namespace vantora::energyplus
