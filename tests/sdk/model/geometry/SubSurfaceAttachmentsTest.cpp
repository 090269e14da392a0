/*
 * Exercises what can be attached to a window: shading controls, frames with dividers and light
 * shelves, as well as the type a sub-surface takes from its shape. The fixture builds one wall
 * with two windows, so a test can attach something to one window and watch the other. Two kinds of
 * tie appear: a frame or a control is a separate object that several windows may name, while a
 * shelf belongs to one window and goes with it. Setters answer false for what they refuse, and the
 * tests then read the object back through the window or the attachment to see what it holds.
 */
#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>
#include <roriruveru/core/Exception.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace vantora;
using namespace vantora::model;

namespace {

using V = PlanarSurface::Vertex;

// Two windows in one wall of a space.
class WindowFixture : public ::testing::Test
{
 protected:
  // Members are built in the order they are declared, and the space and surfaces below all take
  // the model, so it has to stay first.
  Model model;
  Space space{model};
  Surface wall{std::vector<V>{{0, 0, 3}, {0, 0, 0}, {8, 0, 0}, {8, 0, 3}}, model};
  SubSurface left{std::vector<V>{{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model};
  SubSurface right{std::vector<V>{{5, 0, 2}, {5, 0, 1}, {7, 0, 1}, {7, 0, 2}}, model};

  // The links are made here and not in the initialisers because they can be refused. A failed
  // ASSERT in SetUp keeps the test body from running on unattached windows.
  void SetUp() override {
    ASSERT_TRUE(wall.setSpace(space));
    ASSERT_TRUE(left.setSurface(wall));
    ASSERT_TRUE(right.setSurface(wall));
  }
};

}  // namespace

TEST_F(WindowFixture, aShadingControlServesTheSubSurfacesAddedToIt) {
  ShadingControl control(model);
  EXPECT_EQ(control.shadingType(), "InteriorShade");
  EXPECT_EQ(control.shadingControlType(), "OnIfScheduleAllows");
  EXPECT_TRUE(control.isShadingControlTypeDefaulted());
  const auto shadingTypes = ShadingControl::shadingTypeValues();
  EXPECT_NE(std::find(shadingTypes.begin(), shadingTypes.end(), "ExteriorBlind"), shadingTypes.end());
  EXPECT_FALSE(ShadingControl::shadingControlTypeValues().empty());
  EXPECT_FALSE(control.setShadingType("Curtain"));
  // Keys match without regard to case, and the getter then gives the schema's spelling, not the
  // caller's.
  EXPECT_TRUE(control.setShadingType("exteriorblind"));
  EXPECT_EQ(control.shadingType(), "ExteriorBlind");

  EXPECT_TRUE(control.addSubSurface(left));
  EXPECT_TRUE(control.addSubSurface(right));
  EXPECT_EQ(control.subSurfaces(), (std::vector<SubSurface>{left, right}));
  EXPECT_EQ(left.shadingControl(), control);

  // A window has one control at a time, so adding it to a second control takes it out of the first
  // one's list.
  ShadingControl other(model);
  EXPECT_TRUE(other.addSubSurface(right));
  EXPECT_EQ(control.subSurfaces(), std::vector<SubSurface>{left});
  // Clearing the link from the window's side is enough to empty the control's list as well.
  left.resetShadingControl();
  EXPECT_TRUE(control.subSurfaces().empty());

  // The same outline in another model is refused, since a link cannot cross models.
  Model elsewhere;
  SubSurface foreign({{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, elsewhere);
  EXPECT_FALSE(control.addSubSurface(foreign));

  const ScheduleRuleset schedule(model);
  EXPECT_TRUE(control.setSchedule(schedule));
  EXPECT_EQ(control.schedule(), schedule);
  // The right window was moved to this control, and removing the control leaves the window with
  // none instead of a dangling link.
  other.remove();
  EXPECT_FALSE(right.shadingControl());
}

TEST_F(WindowFixture, aFrameAndDividerIsSharedAndKeepsItsLimits) {
  WindowPropertyFrameAndDivider frame(model);
  ASSERT_TRUE(left.setWindowPropertyFrameAndDivider(frame));
  ASSERT_TRUE(right.setWindowPropertyFrameAndDivider(frame));
  EXPECT_EQ(WindowPropertyFrameAndDivider::dividerTypeValues(), (std::vector<std::string>{"DividedLite", "Suspended"}));
  EXPECT_EQ(frame.dividerType(), "DividedLite");
  EXPECT_TRUE(frame.isDividerTypeDefaulted());
  EXPECT_TRUE(frame.setDividerType("suspended"));
  // Read through the right window, though the change was made on the frame, which shows that both
  // windows name one object.
  EXPECT_EQ(right.windowPropertyFrameAndDivider()->dividerType(), "Suspended");

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each setter call is wrapped so that it runs inside the loop, where a failure can be reported
  // with its label.
  const std::vector<std::pair<std::string, std::function<bool()>>> refused = {
    {"negative frame width", [&] { return frame.setFrameWidth(-0.01); }},
    {"NaN conductance", [&] { return frame.setFrameConductance(nan); }},
    {"absorptance above one", [&] { return frame.setFrameSolarAbsorptance(1.2); }},
    {"emissivity of zero", [&] { return frame.setDividerThermalHemisphericalEmissivity(0.0); }},
    {"a negative number of dividers", [&] { return frame.setNumberOfHorizontalDividers(-1); }},
    {"a ratio of zero", [&] { return frame.setRatioOfFrameEdgeGlassConductanceToCenterOfGlassConductance(0.0); }},
  };
  for (const auto& [what, set] : refused) {
    EXPECT_FALSE(set()) << what;
  }
  // The refused values left no trace: the width still counts as defaulted and not as an entered
  // zero.
  EXPECT_EQ(frame.frameWidth(), 0.0);
  EXPECT_TRUE(frame.isFrameWidthDefaulted());
  EXPECT_EQ(frame.numberOfHorizontalDividers(), 0);

  EXPECT_TRUE(frame.setNumberOfVerticalDividers(2));
  EXPECT_TRUE(frame.setInsideRevealSolarAbsorptance(0.4));
  EXPECT_EQ(frame.numberOfVerticalDividers(), 2);
  EXPECT_EQ(frame.insideRevealSolarAbsorptance(), 0.4);
  frame.resetInsideRevealSolarAbsorptance();
  EXPECT_TRUE(frame.isInsideRevealSolarAbsorptanceDefaulted());
  // Detaching the frame from one window leaves it in the model and on the other window.
  right.resetWindowPropertyFrameAndDivider();
  EXPECT_FALSE(right.windowPropertyFrameAndDivider());
  EXPECT_EQ(left.windowPropertyFrameAndDivider(), frame);
}

TEST_F(WindowFixture, aLightShelfBelongsToItsWindowAndLeavesWithIt) {
  EXPECT_FALSE(left.daylightingDeviceShelf());
  // Constructing the shelf attaches it to the window. A window that already has one makes the
  // constructor throw, and the count below shows that the failed attempt leaves no second shelf in
  // the model.
  DaylightingDeviceShelf shelf(left);
  EXPECT_EQ(left.daylightingDeviceShelf(), shelf);
  EXPECT_EQ(shelf.subSurface(), left);
  EXPECT_EQ(shelf.parent(), left);
  EXPECT_THROW(DaylightingDeviceShelf{left}, Exception);
  EXPECT_EQ(model.getConcreteModelObjects<DaylightingDeviceShelf>().size(), 1u);

  // The wall lies at y = 0 with its outward normal towards negative y, so the inside shelf reaches
  // to y = 0.5 and the outside one to y = -0.5.
  InteriorPartitionSurface inside({{1, 0.5, 2}, {1, 0, 2}, {3, 0, 2}, {3, 0.5, 2}}, model);
  ShadingSurface outside({{1, 0, 2}, {1, -0.5, 2}, {3, -0.5, 2}, {3, 0, 2}}, model);
  EXPECT_TRUE(shelf.setInsideShelf(inside));
  EXPECT_TRUE(shelf.setOutsideShelf(outside));
  EXPECT_EQ(shelf.insideShelf(), inside);
  EXPECT_EQ(shelf.outsideShelf(), outside);
  // The view factor has no default to fall back on, so it is empty until set; as a fraction it
  // cannot be 1.5.
  EXPECT_FALSE(shelf.viewFactortoOutsideShelf());
  EXPECT_FALSE(shelf.setViewFactortoOutsideShelf(1.5));
  EXPECT_TRUE(shelf.setViewFactortoOutsideShelf(0.3));
  EXPECT_EQ(shelf.viewFactortoOutsideShelf(), 0.3);

  // Copying the wall copies its windows, and the left window's copy brings a shelf along.
  const auto copy = wall.clone().cast<Surface>();
  ASSERT_EQ(copy.subSurfaces().size(), 2u);
  EXPECT_TRUE(copy.subSurfaces().front().daylightingDeviceShelf());

  // The shelf goes with its window, but the two surfaces it named are independent objects and stay
  // in the model.
  left.remove();
  EXPECT_FALSE(shelf.initialized());
  EXPECT_TRUE(inside.initialized());
  EXPECT_TRUE(outside.initialized());
}

TEST_F(WindowFixture, aSubSurfaceTypeResetsToTheTypeItsShapeGives) {
  // The corners run anticlockwise seen from above, so the normal points up, and the opening is
  // taken for a skylight without belonging to any roof.
  SubSurface skylight(std::vector<V>{{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}}, model);
  struct Case
  {
    const char* name;
    // A reference, so the setters can be called although the list of cases is const.
    SubSurface& subSurface;
    const char* shapeType;
  };
  const std::vector<Case> cases = {{"wall window", left, "FixedWindow"}, {"roof opening", skylight, "Skylight"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.subSurface.subSurfaceType(), c.shapeType) << c.name;
    EXPECT_TRUE(c.subSurface.isSubSurfaceTypeDefaulted()) << c.name;
    // A door is a valid choice for both shapes but the default of neither, so the reset has
    // something to undo.
    ASSERT_TRUE(c.subSurface.setSubSurfaceType("Door")) << c.name;
    EXPECT_FALSE(c.subSurface.isSubSurfaceTypeDefaulted()) << c.name;
    c.subSurface.resetSubSurfaceType();
    EXPECT_EQ(c.subSurface.subSurfaceType(), c.shapeType) << c.name;
    EXPECT_TRUE(c.subSurface.isSubSurfaceTypeDefaulted()) << c.name;
  }
}
