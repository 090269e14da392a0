/*
 * Clones a fixture building into a second model, once keeping the handles and once renewing them,
 * and checks that links between the copied objects lead to other copies while edits to the copy
 * leave the source untouched.
 */
#include "sdk/model/GeometryFixture.hpp"

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;

TEST(ModelCloneTest, keepsOrRenewsHandlesAndKeepsLinks) {
  for (const bool keepHandles : {true, false}) {
    SCOPED_TRACE(keepHandles);
    test::SmallBuilding building;
    const Model copy = building.model.clone(keepHandles);
    EXPECT_NE(copy, building.model);
    EXPECT_EQ(copy.numObjects(), building.model.numObjects());

    const auto found = copy.getModelObjectByName<Space>("West Room");
    ASSERT_TRUE(found);
    // Comparing with the flag covers both passes: the handles must match when it is true and must
    // differ when it is false.
    EXPECT_EQ(found->handle() == building.west.handle(), keepHandles);
    // Pointers follow the copies, never the original's objects.
    ASSERT_TRUE(found->thermalZone());
    EXPECT_EQ(found->thermalZone()->nameString(), "Zone 1");
    EXPECT_EQ(found->thermalZone()->model(), copy);
    EXPECT_EQ(found->surfaces().size(), 6u);
    const auto window = copy.getModelObjectByName<SubSurface>("West Window");
    ASSERT_TRUE(window && window->surface());
    EXPECT_EQ(window->surface()->nameString(), "West South Wall");

    // Editing the copy leaves the original alone.
    copy.getModelObjectByName<Space>("East Room")->remove();
    EXPECT_EQ(building.model.getConcreteModelObjects<Space>().size(), 2u);
    EXPECT_EQ(building.east.surfaces().size(), 6u);
  }
}
