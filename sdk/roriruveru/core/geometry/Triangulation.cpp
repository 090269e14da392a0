/*
 * Splits a flat 3-D polygon with holes into triangles, and measures a polygon's area and normal.
 * triangulate takes the plane from the normal, projects the corners to 2-D and keeps with each one
 * an index into a list of 3-D corners. A convex outline without usable holes becomes a fan;
 * anything else has its holes bridged into one ring, which is then cut ear by ear. The 2-D steps
 * rely on an anticlockwise outline and clockwise holes, which triangulate sets up before calling
 * them. The indices finally lead back to 3-D points.
 */
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantora {

namespace {

  struct P2
  {
    double x;
    double y;
    std::size_t id;  // index into the 3-D corners
  };

  // Compared with cross products and areas, so it is in squared length units, unlike the 1e-9
  // distance in same().
  constexpr double tolerance = 1e-12;

  // Divides by the length unchecked, so the argument must not be a zero vector; triangulate picks
  // its helper axis to ensure that.
  Point3d unit(const Point3d& a) {
    const double length = std::sqrt(dot(a, a));
    return {a.x / length, a.y / length, a.z / length};
  }

  // Twice the signed area of triangle o, a, b: positive when the path turns left at a, negative
  // when it turns right, near zero when straight.
  double cross2(const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

  // Shoelace sum, positive for an anticlockwise ring: (0,0), (1,0), (1,1), (0,1) gives 1, and the
  // reverse order gives -1. An empty ring gives 0, because the loop body does not run.
  double signedArea(const std::vector<P2>& polygon) {
    double area = 0.0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return area / 2.0;
  }

  bool insideOrOn(const std::vector<P2>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const auto& a = polygon[i];
      const auto& b = polygon[j];
      // Counts the edges to the right of the point; an odd count means inside. Testing one end
      // with > and comparing the results counts a vertex at height y for one of two edges passing
      // through it, and skips level edges, which would divide by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside;
  }

  bool same(const P2& a, const P2& b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

  // Whether the open segments ab and cd cross; touching at shared ends does not count.
  bool properlyCross(const P2& a, const P2& b, const P2& c, const P2& d) {
    if (same(a, c) || same(a, d) || same(b, c) || same(b, d)) {
      return false;
    }
    const double d1 = cross2(c, d, a);
    const double d2 = cross2(c, d, b);
    const double d3 = cross2(a, b, c);
    const double d4 = cross2(a, b, d);
    return ((d1 > tolerance && d2 < -tolerance) || (d1 < -tolerance && d2 > tolerance))
           && ((d3 > tolerance && d4 < -tolerance) || (d3 < -tolerance && d4 > tolerance));
  }

  // The ring may contain a or b itself, since properlyCross ignores edges that share an end with
  // the segment.
  bool crossesAny(const P2& a, const P2& b, const std::vector<P2>& ring) {
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      if (properlyCross(a, b, ring[j], ring[i])) {
        return true;
      }
    }
    return false;
  }

  // Joins each hole to the ring by a two-way bridge, so that one ring remains.
  void mergeHoles(std::vector<P2>& ring, std::vector<std::vector<P2>> holes) {
    // The hole reaching furthest right is joined first, so one with maximum x 8 precedes one with
    // 3, and later holes can bridge to corners it added to the ring. Holes must not be empty here,
    // as the maximum is dereferenced.
    std::sort(holes.begin(), holes.end(), [](const auto& a, const auto& b) {
      const auto maxX = [](const auto& h) {
        return std::max_element(h.begin(), h.end(), [](const P2& p, const P2& q) { return p.x < q.x; })->x;
      };
      return maxX(a) > maxX(b);
    });
    for (std::size_t h = 0; h < holes.size(); ++h) {
      const auto& hole = holes[h];
      const std::size_t m = static_cast<std::size_t>(
        std::max_element(hole.begin(), hole.end(), [](const P2& p, const P2& q) { return p.x < q.x; }) - hole.begin());
      const P2& from = hole[m];
      std::size_t best = ring.size();
      double bestDistance = std::numeric_limits<double>::max();
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const double distance = (ring[i].x - from.x) * (ring[i].x - from.x) + (ring[i].y - from.y) * (ring[i].y - from.y);
        // Takes the nearest ring corner whose bridge crosses neither the ring nor this hole. The
        // cheap distance test comes first and spares the edge walks.
        if (distance >= bestDistance || crossesAny(from, ring[i], ring) || crossesAny(from, ring[i], hole)) {
          continue;
        }
        bool blocked = false;
        // Holes still waiting are not part of the ring yet, so they need their own crossing test.
        for (std::size_t other = h + 1; other < holes.size() && !blocked; ++other) {
          blocked = crossesAny(from, ring[i], holes[other]);
        }
        if (!blocked) {
          best = i;
          bestDistance = distance;
        }
      }
      if (best == ring.size()) {
        continue;  // no clear bridge: the hole is left in place
      }
      std::vector<P2> merged;
      merged.reserve(ring.size() + hole.size() + 2);
      merged.insert(merged.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(best) + 1);
      // Runs to hole.size() inclusive, so the hole's start corner is repeated and the path can
      // return over the bridge. A ring of 4 and a hole of 4 become 4 + 4 + 2 = 10 entries.
      for (std::size_t k = 0; k <= hole.size(); ++k) {
        merged.push_back(hole[(m + k) % hole.size()]);
      }
      merged.push_back(ring[best]);
      merged.insert(merged.end(), ring.begin() + static_cast<std::ptrdiff_t>(best) + 1, ring.end());
      ring = std::move(merged);
    }
  }

  // Whether p lies in or on the triangle abc without being one of its corners.
  bool insideOrOnTriangle(const P2& p, const P2& a, const P2& b, const P2& c) {
    if (same(p, a) || same(p, b) || same(p, c)) {
      return false;
    }
    return cross2(a, b, p) >= -tolerance && cross2(b, c, p) >= -tolerance && cross2(c, a, p) >= -tolerance;
  }

  // Expects an anticlockwise ring. Each cut removes one corner, so n entries give n - 2 triangles
  // if no straight corner is dropped: the 10 entries of a square with a square hole give 8.
  std::vector<std::array<std::size_t, 3>> clipEars(std::vector<P2> ring) {
    std::vector<std::array<std::size_t, 3>> triangles;
    std::size_t guard = 0;
    while (ring.size() > 3 && guard < ring.size()) {
      bool clipped = false;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::size_t prev = (i + ring.size() - 1) % ring.size();
        const std::size_t next = (i + 1) % ring.size();
        const P2& a = ring[prev];
        const P2& b = ring[i];
        const P2& c = ring[next];
        const double turn = cross2(a, b, c);
        if (turn <= tolerance) {
          // A corner on a straight line adds no area: drop it.
          if (std::abs(turn) <= tolerance && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) > 0) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
          }
          continue;
        }
        // Only a reflex corner can reach into the candidate ear.
        bool ear = true;
        for (std::size_t k = 0; k < ring.size() && ear; ++k) {
          if (k == prev || k == i || k == next) {
            continue;
          }
          const P2& before = ring[(k + ring.size() - 1) % ring.size()];
          const P2& after = ring[(k + 1) % ring.size()];
          // The second test catches the tip of a spike, whose neighbours coincide: its turn is
          // zero, so the first test would miss it.
          if (cross2(before, ring[k], after) < -tolerance || same(before, after)) {
            ear = !insideOrOnTriangle(ring[k], a, b, c);
          }
        }
        if (ear) {
          // The ids are copied before the erase, because a, b and c refer into the ring and the
          // erase shifts its elements.
          triangles.push_back({a.id, b.id, c.id});
          ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
          clipped = true;
          break;
        }
      }
      guard = clipped ? 0 : guard + 1;
      if (!clipped) {
        // Nothing clips cleanly (a self-touching ring): cut the first convex corner anyway.
        for (std::size_t i = 0; i < ring.size(); ++i) {
          const std::size_t prev = (i + ring.size() - 1) % ring.size();
          const std::size_t next = (i + 1) % ring.size();
          if (cross2(ring[prev], ring[i], ring[next]) > tolerance) {
            triangles.push_back({ring[prev].id, ring[i].id, ring[next].id});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
          }
        }
        // No convex corner is left, so the triangles found so far are returned.
        if (!clipped) {
          break;
        }
        guard = 0;
      }
    }
    if (ring.size() == 3 && cross2(ring[0], ring[1], ring[2]) > tolerance) {
      triangles.push_back({ring[0].id, ring[1].id, ring[2].id});
    }
    return triangles;
  }

  // A straight corner also gives false, which sends the ring to clipEars, where such corners can
  // be dropped, instead of to the fan.
  bool isConvex(const std::vector<P2>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (cross2(ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]) <= tolerance) {
        return false;
      }
    }
    return true;
  }

}  // namespace

namespace {

  // Newell's sum: twice the polygon's area vector.
  Point3d newellSum(const std::vector<Point3d>& polygon) {
    Point3d n;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Point3d& a = polygon[i];
      const Point3d& b = polygon[(i + 1) % polygon.size()];
      n.x += (a.y - b.y) * (a.z + b.z);
      n.y += (a.z - b.z) * (a.x + b.x);
      n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
  }

}  // namespace

// Half the length of the Newell sum: a unit square in the XY plane sums to (0, 0, 2), giving 1.
// The result does not depend on the winding.
double polygonArea(const std::vector<Point3d>& polygon) {
  if (polygon.size() < 3) {
    return 0.0;
  }
  const Point3d n = newellSum(polygon);
  return 0.5 * std::sqrt(dot(n, n));
}

std::optional<Point3d> polygonNormal(const std::vector<Point3d>& polygon) {
  if (polygon.size() < 3) {
    return std::nullopt;
  }
  const Point3d n = newellSum(polygon);
  const double length = std::sqrt(dot(n, n));
  // Rejects collinear or coincident corners, and coordinates that are infinite or not numbers.
  if (!std::isfinite(length) || length < 1e-12) {
    return std::nullopt;
  }
  return Point3d{n.x / length, n.y / length, n.z / length};
}

std::vector<std::array<Point3d, 3>> triangulate(const std::vector<Point3d>& outer,
                                                const std::vector<std::vector<Point3d>>& holes) {
  std::vector<std::array<Point3d, 3>> result;
  const auto normal = polygonNormal(outer);
  if (!normal) {
    return result;
  }
  // A basis of the plane with u x v = normal, so the outer ring turns counter-clockwise.
  const Point3d helper = std::abs(normal->x) < 0.9 ? Point3d{1, 0, 0} : Point3d{0, 1, 0};
  const Point3d u = unit(cross(helper, *normal));
  const Point3d v = cross(*normal, u);
  const Point3d origin = outer.front();

  std::vector<Point3d> corners;
  auto project = [&](const Point3d& p) {
    const Point3d d = p - origin;
    const double along = dot(d, *normal);
    // Stores the corner moved along the normal onto the plane through the first outer corner, so
    // slightly warped input comes back flat: over an outline at z = 0, a hole corner at z = 0.01
    // returns at z = 0.
    corners.push_back({p.x - along * normal->x, p.y - along * normal->y, p.z - along * normal->z});
    return P2{dot(d, u), dot(d, v), corners.size() - 1};
  };

  std::vector<P2> ring;
  for (const auto& p : outer) {
    ring.push_back(project(p));
  }
  if (std::abs(signedArea(ring)) < tolerance) {
    return result;
  }

  std::vector<std::vector<P2>> flatHoles;
  for (const auto& hole : holes) {
    if (hole.size() < 3) {
      continue;
    }
    std::vector<P2> flat;
    for (const auto& p : hole) {
      flat.push_back(project(p));
    }
    // One corner outside the outline discards the whole hole. Its projected corners stay in the
    // list, so later ids remain valid.
    const bool inside = std::all_of(flat.begin(), flat.end(), [&](const P2& p) { return insideOrOn(ring, p.x, p.y); });
    if (!inside || std::abs(signedArea(flat)) < tolerance) {
      continue;
    }
    // Holes run clockwise, opposite to the outline, so that the material stays on the left all
    // along the merged ring.
    if (signedArea(flat) > 0) {
      std::reverse(flat.begin(), flat.end());
    }
    flatHoles.push_back(std::move(flat));
  }

  std::vector<std::array<std::size_t, 3>> triangles;
  if (flatHoles.empty() && isConvex(ring)) {
    // A quad gives (0, 1, 2) and (0, 2, 3).
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
      triangles.push_back({ring[0].id, ring[i].id, ring[i + 1].id});
    }
  } else {
    mergeHoles(ring, std::move(flatHoles));
    triangles = clipEars(std::move(ring));
  }
  result.reserve(triangles.size());
  for (const auto& t : triangles) {
    // Triangles keep the outline's winding, so they face the same way as its normal.
    result.push_back({corners[t[0]], corners[t[1]], corners[t[2]]});
  }
  return result;
}

}  // namespace vantora
