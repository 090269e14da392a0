/*
 * Pins the number and name of each value in two enumerations, and the error text for numbers
 * outside them. The first test hands the expected rows to a shared table check, and the second
 * probes the edges of the ranges that those rows define. Adding a value therefore means changing
 * both: a sixth VTItemType would make 5 valid.
 */
#include "sdk/core/data/EnumTableCheck.hpp"

#include <shared_gui_components/widgets/MeasureBadgeType.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <gtest/gtest.h>

using vantora::test::errorText;

TEST(ItemEnumerations, everyTypeMatchesItsTable) {
  vantora::test::expectEnumTable<vantora::VTItemType>("VTItemType", {
                                                                      {0, "CollapsibleListHeader", ""},
                                                                      {1, "ListItem", ""},
                                                                      {2, "LibraryItem", ""},
                                                                      {3, "DropzoneSquare", ""},
                                                                      {4, "DropzoneRectangle", ""},
                                                                    });
  vantora::test::expectEnumTable<vantora::MeasureBadgeType>("MeasureBadgeType", {
                                                                                  {0, "QMXMeasure", ""},
                                                                                  {1, "MyMeasure", ""},
                                                                                  {2, "VTMeasure", ""},
                                                                                });
}

// The tables run from 0 to 4 and from 0 to 2, so 5, -1 and 3 are the nearest numbers outside them.
TEST(ItemEnumerations, rejectsValuesJustOutsideTheTable) {
  EXPECT_EQ(errorText([] { vantora::VTItemType{5}; }), "Unknown Vantora Enum Value = 5 for Enum VTItemType");
  EXPECT_EQ(errorText([] { vantora::VTItemType{-1}; }), "Unknown Vantora Enum Value = -1 for Enum VTItemType");
  EXPECT_EQ(errorText([] { vantora::MeasureBadgeType{3}; }),
            "Unknown Vantora Enum Value = 3 for Enum MeasureBadgeType");
  // Lookup by name ignores case: the all-lowercase text finds DropzoneSquare.
  EXPECT_EQ(vantora::VTItemType("dropzonesquare").value(), vantora::VTItemType::DropzoneSquare);
}
