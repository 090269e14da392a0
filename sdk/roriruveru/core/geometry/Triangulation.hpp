#ifndef RORIRUVERU_UTILITIES_GEOMETRY_TRIANGULATION_HPP
#define RORIRUVERU_UTILITIES_GEOMETRY_TRIANGULATION_HPP

// Triangles of a planar polygon in 3-D, with holes cut out: what a surface
// looks like once its windows and doors are taken out of it.

#include <array>
#include <optional>
#include <vector>

namespace vantora {

struct Point3d
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// As vectors.
inline Point3d operator+(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3d operator-(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3d operator*(double k, const Point3d& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Newell's normal of a polygon, of unit length; empty for a degenerate one.
std::optional<Point3d> polygonNormal(const std::vector<Point3d>& polygon);
// The area of a planar polygon; 0 for fewer than three corners.
double polygonArea(const std::vector<Point3d>& polygon);

// Triangles covering `outer` minus `holes`, each wound as `outer` is. Holes
// are projected onto the outer polygon's plane; a hole that does not lie
// inside it is left out. Empty for a polygon with fewer than three corners
// or no area.
std::vector<std::array<Point3d, 3>> triangulate(const std::vector<Point3d>& outer,
                                                const std::vector<std::vector<Point3d>>& holes = {});

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_GEOMETRY_TRIANGULATION_HPP
