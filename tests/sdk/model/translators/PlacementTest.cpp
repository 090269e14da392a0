/*
 * Checks that placing a space's shading surface applies two frames in order, first that of its
 * shading group and then that of the space.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/translators/ThreeJSPlacement.hpp>

#include <gtest/gtest.h>

namespace vantora {

namespace {

  struct ShadePlacementCase
  {
    const char* what;
    double groupX;
    double groupNorth;
    model::PlanarSurface::Vertex vertex;
    Point3d expected;
  };

}  // namespace

// The space sits at (10, 0, 0), turned 90 degrees; its shading group has a
// frame of its own inside it.
TEST(PlacementTest, aSpaceShadeGoesThroughItsGroupsFrameThenItsSpaces) {
  // A relative north of 90 turns (1, 0) to (0, -1). The moved group takes (0, 0, 3) to (1, 0, 3),
  // which the space turns and shifts to (10, -1, 3). The turned group takes (1, 0, 0) to (0, -1,
  // 0), then the space to (9, 0, 0).
  const ShadePlacementCase cases[] = {
    {"moved group", 1, 0, {0, 0, 3}, {10, -1, 3}},
    {"turned group", 0, 90, {1, 0, 0}, {9, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::Model model;
    model::Space space(model);
    space.setXOrigin(10);
    space.setDirectionofRelativeNorth(90);
    model::ShadingSurfaceGroup group(model, "Space");
    ASSERT_TRUE(group.setSpace(space));
    group.setXOrigin(c.groupX);
    group.setDirectionofRelativeNorth(c.groupNorth);
    model::ShadingSurface shade({{0, 0, 3}, {1, 0, 3}, {1, 1, 3}}, model);
    ASSERT_TRUE(shade.setShadingSurfaceGroup(group));

    const Point3d placed = model::placementOf(shade).apply(c.vertex);
    EXPECT_NEAR(placed.x, c.expected.x, 1e-9);
    EXPECT_NEAR(placed.y, c.expected.y, 1e-9);
    EXPECT_NEAR(placed.z, c.expected.z, 1e-9);
  }
}

}  // namespace vantora
