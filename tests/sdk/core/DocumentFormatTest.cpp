/*
 * Pins the values, names and error text of a small enum whose rows carry no descriptions.
 */
#include <roriruveru/core/DocumentFormat.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantora;

TEST(DocumentFormatTest, hasThreeRowsWithoutDescriptions) {
  EXPECT_EQ(DocumentFormat::enumName(), "DocumentFormat");
  EXPECT_EQ(DocumentFormat(0).value(), DocumentFormat::COUT);
  EXPECT_EQ(DocumentFormat(1).valueName(), "LaTeX");
  EXPECT_EQ(DocumentFormat(2).value(), DocumentFormat::XHTML);
  // With no description given, the name stands in for it, though the description map stays empty.
  EXPECT_EQ(DocumentFormat(2).valueDescription(), "XHTML");
  EXPECT_EQ(DocumentFormat(std::string("latex")).value(), DocumentFormat::LaTeX);
  EXPECT_TRUE(DocumentFormat::valueDescriptionMap().empty());
}

TEST(DocumentFormatTest, rejectsValuesOutsideTheTable) {
  // These lie just outside the valid range of 0 to 2, one on each side.
  for (int value : {-1, 3}) {
    try {
      DocumentFormat format(value);
      // Reached only when the constructor accepts the bad value.
      ADD_FAILURE() << value;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Unknown Vantora Enum Value = " + std::to_string(value) + " for Enum DocumentFormat");
    }
  }
}
