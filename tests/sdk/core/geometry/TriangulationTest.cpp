/*
 * Checks that triangulate turns an outline with holes into triangles that cover exactly the face
 * left open. One parameterised test runs over a table of named polygons: it sums the triangles'
 * areas, compares the sum with an area worked out by hand, and then compares each triangle's
 * normal with the outline's. An area here has no sign, so the normals are what reveals a triangle
 * wound the wrong way.
 */
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vantora;

namespace {

// Half the length of the cross product of the two edges leaving t[0]; three points on a line give
// 0.
double area(const std::array<Point3d, 3>& t) {
  const Point3d a{t[1].x - t[0].x, t[1].y - t[0].y, t[1].z - t[0].z};
  const Point3d b{t[2].x - t[0].x, t[2].y - t[0].y, t[2].z - t[0].z};
  const Point3d c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / 2;
}

struct Case
{
  std::string name;
  std::vector<Point3d> outer;
  std::vector<std::vector<Point3d>> holes;
  double area;
};

// A south wall 10 m wide and 3 m high, drawn counter-clockwise from outside.
const std::vector<Point3d> wall = {{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}};
const std::vector<Point3d> window = {{2, 0, 2}, {2, 0, 1}, {4, 0, 1}, {4, 0, 2}};
// The bottom edge is 0.0001 above the wall's, which leaves a sliver below the opening; the area is
// 1 x 1.9999.
const std::vector<Point3d> door = {{6, 0, 2}, {6, 0, 0.0001}, {7, 0, 0.0001}, {7, 0, 2}};

class TriangulationTest : public ::testing::TestWithParam<Case>
{};

}  // namespace

TEST_P(TriangulationTest, coversTheOutlineLessItsOpenings) {
  const Case& c = GetParam();
  const auto triangles = triangulate(c.outer, c.holes);
  double total = 0;
  for (const auto& t : triangles) {
    total += area(t);
  }
  EXPECT_NEAR(total, c.area, 1e-6);
  // Every triangle faces as the outline does.
  const auto normal = polygonNormal(c.outer);
  for (const auto& t : triangles) {
    const auto n = polygonNormal({t[0], t[1], t[2]});
    ASSERT_TRUE(n);
    // For unit normals the product is the cosine of the angle between them: 0.99 allows about 8
    // degrees, and a flipped triangle gives about -1.
    EXPECT_GT(n->x * normal->x + n->y * normal->y + n->z * normal->z, 0.99);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Polygons, TriangulationTest,
  ::testing::Values(Case{"square", wall, {}, 30.0}, Case{"window cut out", wall, {window}, 28.0},
                    Case{"two openings", wall, {window, door}, 30.0 - 2.0 - 1.9999},
                    // Holes given either way round are cut the same.
                    Case{"reversed hole", wall, {{window.rbegin(), window.rend()}}, 28.0},
                    Case{"hole outside is left out", wall, {{{12, 0, 2}, {12, 0, 1}, {14, 0, 1}, {14, 0, 2}}}, 30.0},
                    Case{"L shaped floor",
                         {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}},
                         {},
                         75.0},
                    Case{"collinear corner", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {}, 100.0},
                    Case{"degenerate line", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {}, 0.0},
                    Case{"too few corners", {{0, 0, 0}, {5, 0, 0}}, {}, 0.0}),
  [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in a test name, so "L shaped floor"
    // becomes L_shaped_floor.
    for (char& ch : name) {
      ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
  });
