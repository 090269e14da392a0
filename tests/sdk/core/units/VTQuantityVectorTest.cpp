/*
 * Checks that a VTQuantityVector converts pushed quantities to its own units and refuses those of
 * another dimension.
 */
#include <roriruveru/core/units/VTQuantityVector.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vantora::createUnit;
using vantora::Quantity;
using vantora::VTQuantityVector;

TEST(VTQuantityVector, collectsValuesInItsOwnUnits) {
  VTQuantityVector fahrenheit(*createUnit("F"));
  EXPECT_TRUE(fahrenheit.push_back(Quantity(50.0, *createUnit("F"))));
  EXPECT_TRUE(fahrenheit.push_back(Quantity(100.0, *createUnit("C"))));
  EXPECT_TRUE(fahrenheit.push_back(Quantity(273.15, *createUnit("K"))));
  ASSERT_EQ(fahrenheit.size(), 3u);
  EXPECT_EQ(fahrenheit.values()[0], 50.0);
  // 100 C is 100*9/5+32 = 212 F, and 273.15 K is 0 C, thus 32 F. Converted values get a tolerance;
  // the first needed no conversion and must match exactly.
  EXPECT_NEAR(fahrenheit.values()[1], 212.0, 1e-9);
  EXPECT_NEAR(fahrenheit.values()[2], 32.0, 1e-9);
  EXPECT_EQ(fahrenheit.units().standardString(), "F");
}

TEST(VTQuantityVector, refusesAQuantityOfAnotherDimension) {
  VTQuantityVector watts(*createUnit("W"), {1.0, 2.0});
  EXPECT_FALSE(watts.push_back(Quantity(1.0, *createUnit("J"))));
  EXPECT_FALSE(watts.push_back(Quantity(1.0)));
  // Refused pushes must leave the stored values untouched.
  EXPECT_EQ(watts.values(), (std::vector<double>{1.0, 2.0}));
}

}  // namespace
