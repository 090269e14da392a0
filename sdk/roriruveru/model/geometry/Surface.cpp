/*
 * Sets up heat transfer surfaces, pairs them with neighbours and cuts windows into them. An
 * adjacency is a pointer on both sides plus boundary, sun and wind values, so making or breaking
 * one edits both surfaces and their former partners. Setting a window to wall ratio has two
 * stages: the outline, the kept doors and the wanted band are laid out in flat coordinates on the
 * surface's plane, and once no refusal can follow, the old openings are removed and the new
 * windows made as children.
 */
#include <roriruveru/model/geometry/Surface.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace vantora::model {

namespace {

  using F = VT_SurfaceFields;
  using Batch = vantora::detail::WorkspaceObject_Impl::EditBatch;
  using Vertex = PlanarSurface::Vertex;

  // Wall left beside and above a window band, and the narrowest piece of band
  // worth a window where doors cut it.
  constexpr double kBandMargin = 0.025;
  constexpr double kNarrowestPiece = 0.1;

  bool isWindow(const SubSurface& sub) {
    const std::string type = sub.subSurfaceType();
    return type == "FixedWindow" || type == "OperableWindow";
  }

  bool isDoor(const SubSurface& sub) {
    const std::string type = sub.subSurfaceType();
    return type == "Door" || type == "GlassDoor" || type == "OverheadDoor";
  }

  struct Point2
  {
    double u = 0.0;
    double v = 0.0;
  };

  // A surface's plane: u runs across it, to the right seen from outside, and
  // v up it, both from its first vertex.
  class Plane
  {
   public:
    // The normal must have unit length and must not point straight up or down: u is built from its
    // horizontal part, so a level surface would divide by zero. For the normal (0, -1, 0), u is
    // (1, 0, 0) and v is (0, 0, 1).
    Plane(const Vertex& origin, const Vertex& normal) : m_origin(origin) {
      const double across = std::hypot(normal.y, normal.x);
      m_u = {-normal.y / across, normal.x / across, 0.0};
      // The cross product of normal and u, so u and v are perpendicular unit vectors, and inSpace
      // undoes onPlane for points on the plane.
      m_v = {normal.y * m_u.z - normal.z * m_u.y, normal.z * m_u.x - normal.x * m_u.z,
             normal.x * m_u.y - normal.y * m_u.x};
    }

    Point2 onPlane(const Vertex& p) const {
      const Vertex d{p.x - m_origin.x, p.y - m_origin.y, p.z - m_origin.z};
      return {d.x * m_u.x + d.y * m_u.y + d.z * m_u.z, d.x * m_v.x + d.y * m_v.y + d.z * m_v.z};
    }

    Vertex inSpace(const Point2& p) const {
      return {m_origin.x + p.u * m_u.x + p.v * m_v.x, m_origin.y + p.u * m_u.y + p.v * m_v.y,
              m_origin.z + p.u * m_u.z + p.v * m_v.z};
    }

   private:
    Vertex m_origin;
    Vertex m_u;
    Vertex m_v;
  };

  // Counts the edges that a ray from p towards larger u crosses; an odd count means inside. An
  // edge counts when its ends lie on different sides of p's height, which also keeps level edges,
  // and with them a division by zero, out of the formula.
  bool inside(const std::vector<Point2>& polygon, const Point2& p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const Point2& a = polygon[i];
      const Point2& b = polygon[j];
      if ((a.v > p.v) != (b.v > p.v) && p.u < (b.u - a.u) * (p.v - a.v) / (b.v - a.v) + a.u) {
        in = !in;
      }
    }
    return in;
  }

  // The rectangle lies in the polygon: its corners are inside and no corner
  // of the polygon pokes into it.
  bool contains(const std::vector<Point2>& polygon, double u0, double u1, double v0, double v1) {
    const Point2 corners[] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const bool cornersIn =
      std::all_of(std::begin(corners), std::end(corners), [&](const Point2& c) { return inside(polygon, c); });
    return cornersIn && std::none_of(polygon.begin(), polygon.end(), [&](const Point2& p) {
             return p.u > u0 && p.u < u1 && p.v > v0 && p.v < v1;
           });
  }

  std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }

  std::optional<std::vector<SubSurface>> refuse(std::string* reason, const std::string& why) {
    if (reason) {
      *reason = why;
    }
    return std::nullopt;
  }

  // The construction the windows name themselves over most of their area,
  // the first named on a tie; empty when none names one.
  std::optional<ConstructionBase> windowsConstruction(const std::vector<SubSurface>& subs) {
    std::vector<std::pair<ConstructionBase, double>> areas;
    for (const SubSurface& sub : subs) {
      const auto construction = isWindow(sub) ? sub.ownConstruction() : std::nullopt;
      if (!construction) {
        continue;
      }
      const auto known = std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return a.first == *construction; });
      if (known == areas.end()) {
        areas.emplace_back(*construction, sub.grossArea());
      } else {
        known->second += sub.grossArea();
      }
    }
    // max_element gives the first of equal areas, which is how a tie goes to the construction met
    // first.
    const auto most = std::max_element(areas.begin(), areas.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == areas.end() ? std::nullopt : std::optional<ConstructionBase>(most->first);
  }

  // Clears the neighbour pointer along with the boundary, as a surface with the pointer left would
  // still answer adjacentSurface. The exposures give up the NoSun and NoWind that an adjacency
  // sets.
  void faceOutdoors(Surface& surface) {
    surface.setString(F::OutsideBoundaryCondition, "Outdoors");
    surface.resetField(F::OutsideBoundaryConditionObject);
    surface.resetSunExposure();
    surface.resetWindExposure();
  }

}  // namespace

Surface::Surface(const std::vector<Vertex>& vertices, const Model& model) : PlanarSurface(iddObjectType(), model) {
  Batch batch(*getImpl());
  requireVertices(vertices);
  // Needs the vertices stored first. A 45 degree roof has a z of about 0.71 and is a RoofCeiling;
  // a 70 degree one has about 0.34 and is a Wall. Without a normal z is 0, which also gives a
  // Wall.
  const double z = outwardNormal() ? outwardNormal()->z : 0.0;
  if (z < -0.5) {
    setString(F::SurfaceType, "Floor");
    setString(F::OutsideBoundaryCondition, "Ground");
    setString(F::SunExposure, "NoSun");
    setString(F::WindExposure, "NoWind");
  } else {
    setString(F::SurfaceType, z > 0.5 ? "RoofCeiling" : "Wall");
    setString(F::OutsideBoundaryCondition, "Outdoors");
  }
}

bool Surface::setOutsideBoundaryCondition(const std::string& condition) {
  // "Surface" needs a partner, so here it merely confirms an adjacency that already exists and
  // changes nothing.
  if (condition.empty() || istringEqual(condition, "Surface")) {
    return istringEqual(condition, "Surface") && adjacentSurface().has_value();
  }
  // Checked before the first edit, so an unknown value leaves the adjacency intact.
  if (!iddObject().getField(F::OutsideBoundaryCondition)->getKey(condition)) {
    return false;
  }
  Batch batch(*getImpl());
  if (auto other = adjacentSurface()) {
    Batch otherBatch(*other->getImpl());
    faceOutdoors(*other);
  }
  resetField(F::OutsideBoundaryConditionObject);
  return setString(F::OutsideBoundaryCondition, condition);
}

std::optional<Surface> Surface::adjacentSurface() const {
  return getModelObjectTarget<Surface>(F::OutsideBoundaryConditionObject);
}

bool Surface::setAdjacentSurface(Surface& other) {
  if (other == *this || !other.initialized() || !initialized() || other.model() != model()) {
    return false;
  }
  const auto space = this->space();
  if (space && space == other.space()) {
    return false;
  }
  // A file may hold a one-sided link; only a mutual one is already done.
  if (adjacentSurface() == other && other.adjacentSurface() == *this) {
    return true;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other.getImpl());
  // Either side may be paired elsewhere. Those partners must face Outdoors before the new pointers
  // overwrite the links by which they are found.
  if (auto previous = adjacentSurface()) {
    faceOutdoors(*previous);
  }
  if (auto previous = other.adjacentSurface()) {
    faceOutdoors(*previous);
  }
  for (Surface* side : {this, &other}) {
    Surface& facing = side == this ? other : *this;
    side->setString(F::OutsideBoundaryCondition, "Surface");
    side->setPointer(F::OutsideBoundaryConditionObject, facing.handle());
    side->setString(F::SunExposure, "NoSun");
    side->setString(F::WindExposure, "NoWind");
  }
  return true;
}

void Surface::resetAdjacentSurface() {
  // Fetched before the edits, since faceOutdoors clears the pointer that leads to it.
  auto other = adjacentSurface();
  if (!other) {
    return;
  }
  Batch batch(*getImpl());
  Batch otherBatch(*other->getImpl());
  faceOutdoors(*other);
  faceOutdoors(*this);
}

std::vector<SubSurface> Surface::subSurfaces() const {
  return childrenOfType<SubSurface>();
}

double Surface::absoluteAzimuth() const {
  double degrees = 0.0;
  if (const auto space = this->space()) {
    degrees += space->directionofRelativeNorth();
  }
  if (const auto building = model().getOptionalUniqueModelObject<Building>()) {
    degrees += building->northAxis();
  }
  const double turn = 2.0 * std::numbers::pi;
  // fmod keeps the sign of its first argument, so a negative angle gets a full turn added. In
  // degrees, 350 turned by 30 gives 380 and comes out as 20; 10 turned by -40 gives -30 and comes
  // out as 330.
  const double angle = std::fmod(azimuth() + degrees * std::numbers::pi / 180.0, turn);
  return angle < 0.0 ? angle + turn : angle;
}

double Surface::windowToWallRatio() const {
  const double gross = grossArea();
  if (gross <= 0.0) {
    return 0.0;
  }
  double glazed = 0.0;
  for (const SubSurface& sub : subSurfaces()) {
    if (isWindow(sub)) {
      glazed += sub.grossArea();
    }
  }
  return glazed / gross;
}

std::optional<std::vector<SubSurface>> Surface::setWindowToWallRatio(double ratio, double sillHeight, bool keepDoors,
                                                                     std::string* reason) {
  // isfinite is needed for NaN, which would slip past both comparisons.
  if (!std::isfinite(ratio) || ratio < 0.0 || ratio >= 1.0) {
    return refuse(reason, "a window to wall ratio must lie from 0 up to 1, not " + number(ratio));
  }
  if (!std::isfinite(sillHeight) || sillHeight < 0.0) {
    return refuse(reason, "a sill height cannot be negative");
  }
  const auto normal = outwardNormal();
  if (!normal || std::hypot(normal->x, normal->y) < 1e-3) {
    return refuse(reason, "it faces up or down, so it has no sill");
  }
  const std::vector<Vertex> corners = vertices();
  const Plane plane(corners.front(), *normal);
  std::vector<Point2> outline;
  for (const Vertex& corner : corners) {
    outline.push_back(plane.onPlane(corner));
  }
  // u and v are measured from the first vertex, which need not be the lowest or leftmost, so the
  // extremes are searched for and may be negative.
  const auto [left, right] = std::minmax_element(outline.begin(), outline.end(),
                                                 [](const Point2& a, const Point2& b) { return a.u < b.u; });
  const auto [bottom, top] = std::minmax_element(outline.begin(), outline.end(),
                                                 [](const Point2& a, const Point2& b) { return a.v < b.v; });

  // The band across the surface, less what the doors it keeps take.
  std::vector<std::pair<double, double>> pieces{{left->u + kBandMargin, right->u - kBandMargin}};
  std::vector<SubSurface> doomed;
  for (SubSurface& sub : subSurfaces()) {
    if (!keepDoors || !isDoor(sub)) {
      doomed.push_back(sub);
      continue;
    }
    // The span starts inverted so that the door's corners set both ends. A door from 4 to 5 m
    // takes 3.975 to 5.025 with its margins.
    double from = right->u;
    double to = left->u;
    for (const Vertex& corner : sub.vertices()) {
      const double u = plane.onPlane(corner).u;
      from = std::min(from, u - kBandMargin);
      to = std::max(to, u + kBandMargin);
    }
    std::vector<std::pair<double, double>> cut;
    for (const auto& [start, end] : pieces) {
      if (to <= start || from >= end) {
        cut.emplace_back(start, end);
        continue;
      }
      // Where the door covers an end of the piece, that part comes out with a negative width, and
      // the erase after the loop drops it. On a 10 m wall the door from 4 to 5 m leaves 0.025 to
      // 3.975 and 5.025 to 9.975.
      cut.emplace_back(start, from);
      cut.emplace_back(to, end);
    }
    pieces = std::move(cut);
  }
  std::erase_if(pieces, [](const auto& piece) { return piece.second - piece.first < kNarrowestPiece; });

  std::vector<std::array<Point2, 4>> bands;
  if (ratio > 0.0) {
    double width = 0.0;
    for (const auto& [start, end] : pieces) {
      width += end - start;
    }
    if (width <= 0.0) {
      return refuse(reason, keepDoors ? "its doors leave no room for a window" : "it is too narrow for a window");
    }
    // Height makes up for the width lost to margins and doors. A wall of 10 by 3 m at ratio 0.4
    // needs 12 m2: over 9.95 m that is about 1.21 m high, and over the 8.9 m left beside a 1 m
    // door about 1.35 m.
    const double height = ratio * grossArea() / width;
    const double ceiling = top->v - kBandMargin;
    // A sill within the frame goes up to it, as one too high comes down.
    const double sill = std::min(bottom->v + std::max(sillHeight, kBandMargin), ceiling - height);
    // On that wall without doors, a 0.9 m sill stands at ratio 0.4, as the top allows up to 1.77
    // m. At 0.9 the band is about 2.71 m high and the sill drops to 0.26 m. At 0.98 it would drop
    // to 0.02 m, inside the bottom margin, and the call is refused.
    if (sill < bottom->v + kBandMargin) {
      return refuse(reason, "a band of window " + number(height) + " m high does not fit on it");
    }
    for (const auto& [start, end] : pieces) {
      if (!contains(outline, start, end, sill, sill + height)) {
        return refuse(reason, "its shape does not hold a band of window at that height");
      }
      // The corners run anticlockwise seen from outside, so the window faces the same way as the
      // surface.
      bands.push_back({Point2{start, sill}, Point2{end, sill}, Point2{end, sill + height}, Point2{start, sill + height}});
    }
  }

  // The band keeps the glazing the old windows named; without one it takes
  // the construction sets' default, as they did.
  const auto glazing = windowsConstruction(doomed);
  // The refusals lie above this point, so a refused call leaves the surface as it was. The old
  // windows' glazing has to be read before they go.
  for (SubSurface& sub : doomed) {
    sub.remove();
  }
  std::vector<SubSurface> windows;
  for (const auto& band : bands) {
    std::vector<Vertex> points;
    for (const Point2& p : band) {
      points.push_back(plane.inSpace(p));
    }
    SubSurface window(points, model());
    // On a surface tilted far enough upwards the constructor picks Skylight, which
    // windowToWallRatio does not count.
    window.setSubSurfaceType("FixedWindow");
    window.setSurface(*this);
    window.setName(nameString() + " Window" + (bands.size() > 1 ? " " + std::to_string(windows.size() + 1) : ""));
    if (glazing) {
      window.setConstruction(*glazing);
    }
    windows.push_back(window);
  }
  // At ratio 0 this is an empty list, as distinct from the empty optional of a refusal.
  return windows;
}

}  // namespace vantora::model
