#ifndef RORIRUVERU_ENERGYPLUS_INPUTGEOMETRY_HPP
#define RORIRUVERU_ENERGYPLUS_INPUTGEOMETRY_HPP

// The surfaces, openings and shading of an engine input where the engine puts
// them. Those given by position and size (a wall by its azimuth, tilt,
// starting corner, length and height; a window by where it starts on its
// wall; an overhang or fin by its window) get the corners the engine makes of
// them. Every corner is in the frame of the model space the object comes into:
// its zone's, or the building's where the input's vertices are in world
// coordinates. What each faces is worked out once per translation, the rest
// read as it is asked for.

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantora::energyplus {

// A zone's frame in the building's: its origin, and its axes turned
// clockwise by its north, in degrees.
class ZoneFrame
{
 public:
  ZoneFrame() = default;
  ZoneFrame(double north, const Point3d& origin);

  Point3d toBuilding(const Point3d& p) const;
  Point3d fromBuilding(const Point3d& p) const;
  // A direction, turned only.
  Point3d turnedToBuilding(const Point3d& v) const;
  Point3d turnedFromBuilding(const Point3d& v) const;

 private:
  Point3d m_origin;
  double m_cos = 1.0;
  double m_sin = 0.0;
};

// A rectangle as the engine places one: its lower left corner seen from
// outside, unit vectors along its bottom edge (to the right) and up its side,
// and its size along each.
struct Rectangle
{
  Point3d corner;
  Point3d right{1.0, 0.0, 0.0};
  Point3d up{0.0, 0.0, 1.0};
  double length = 0.0;
  double height = 0.0;

  // Facing where the azimuth (clockwise from north) and tilt (from facing up) say.
  static Rectangle facing(double azimuth, double tilt, const Point3d& corner, double length, double height);
  // Upper left first, counter-clockwise seen from outside, as the model keeps vertices.
  std::vector<Point3d> corners() const;
};

class InputGeometry
{
 public:
  explicit InputGeometry(const Workspace& input);

  // A heat-transfer surface of the input, of any type, and where it lies.
  struct Surface
  {
    WorkspaceObject object;
    std::string zone;
    bool namesSpace = false;
    bool floor = false;
  };
  // In the input's order within each type; read on asking.
  std::vector<Surface> surfaces() const;
  // As GlobalGeometryRules give them: vertices listed clockwise seen from
  // outside, and detailed vertices in world coordinates rather than the zone's.
  bool clockwise() const { return m_clockwise; }
  bool worldVertices() const { return m_worldVertices; }
  // Whether the type is one the engine places by position and size.
  static bool isRectangular(IddObjectType type);
  // What an input type of surface says that a detailed surface gives in its
  // fields: the model's surface type ("Wall") and outside boundary condition
  // ("Adiabatic"); null for what the object's own fields give.
  static const char* surfaceTypeOf(IddObjectType type);
  static const char* boundaryOf(IddObjectType type);
  // The model's sub-surface type an input type of opening says ("FixedWindow"), or null.
  static const char* subSurfaceTypeOf(IddObjectType type);
  // The zone a surface names, or an opening's base surface names.
  std::string zoneOf(const WorkspaceObject& object) const;

  // The corners of a surface or opening, in the model's order and frame;
  // empty where it cannot be placed (an opening on no surface of the input).
  std::optional<std::vector<Point3d>> corners(const WorkspaceObject& object) const;
  // Where a rectangular surface or opening lies, or a detailed one as the
  // engine places what is put on it: from its lowest corner along its bottom edge and up.
  std::optional<Rectangle> rectangleOf(const WorkspaceObject& object) const;
  // The shading surfaces a shading object of position and size makes, each
  // with its corners (a fin two, left then right). Empty where it cannot be placed.
  struct Shade
  {
    std::string suffix;  // after the object's name: " Left", " Right" or nothing
    std::vector<Point3d> corners;
  };
  std::vector<Shade> shadesOf(const WorkspaceObject& shading) const;
  // The window or door a shading object is attached to.
  std::optional<WorkspaceObject> windowOf(const WorkspaceObject& shading) const;
  // The surface an opening lies on.
  std::optional<WorkspaceObject> baseOf(const WorkspaceObject& opening) const;

  // The other side of a surface or opening that faces another zone's air where
  // the input has no surface of its own: the engine makes one there, reversed,
  // named "iz-" and its name. An opening's lies on its base surface's other side.
  struct Counterpart
  {
    std::string name;
    std::string zone;
    // The surface it lies on, for an opening.
    std::string base;
  };
  // What lies beyond a surface or opening where the model's boundary differs from its input's.
  struct Beyond
  {
    std::optional<Counterpart> counterpart;
    // The zone whose air it faces, where that is no other zone of the input.
    std::optional<std::string> missingZone;
    // For an adiabatic surface, the interzone surface of another zone that faces it.
    std::optional<WorkspaceObject> facedBy;
    // For an interzone opening in a surface that faces no other zone, what it names.
    std::optional<std::string> unmatched;
  };
  // Empty where nothing differs.
  const Beyond* beyond(const WorkspaceObject& object) const;
  // Corners from one zone's frame into another's.
  std::vector<Point3d> moved(const std::vector<Point3d>& corners, const std::string& fromZone,
                             const std::string& toZone) const;

 private:
  // What the input gives of where a surface or opening lies and what it faces, read once.
  struct Facing
  {
    std::string boundary;  // a detailed surface's outside boundary condition
    std::string object;    // what it names as the other side
  };
  void readBoundaries();
  Facing facingOf(const WorkspaceObject& surface) const;
  // The zone whose air a surface faces, named instead of a surface, or empty.
  std::optional<std::string> zoneFaced(const WorkspaceObject& surface, const Facing& facing) const;
  // The surface or opening of the input an interzone one names, or empty.
  std::optional<WorkspaceObject> surfaceFaced(const WorkspaceObject& surface, const Facing& facing) const;
  std::optional<WorkspaceObject> zoneNamed(const std::string& name) const;
  ZoneFrame frameOf(const std::string& zone) const;
  std::optional<WorkspaceObject> surfaceNamed(const std::string& name) const;
  std::optional<WorkspaceObject> openingNamed(const std::string& name) const;
  // A detailed polygon's corners in the model's order.
  std::vector<Point3d> polygonOf(const WorkspaceObject& object) const;
  std::optional<Rectangle> rectangleOfPolygon(const std::vector<Point3d>& corners) const;
  std::string madeName(const std::string& name);

  Workspace m_input;
  bool m_clockwise = false;
  // Steps from the input's starting corner to its lower left one, counter-clockwise.
  int m_lowerLeftStep = 1;
  bool m_worldVertices = false;
  bool m_worldRectangles = false;
  std::unordered_map<Handle, Beyond> m_beyond;
  std::unordered_set<std::string> m_madeNames;  // upper-case names of the other sides made
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_INPUTGEOMETRY_HPP
