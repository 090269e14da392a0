/*
 * Exercises the enum classes that VANTORA_ENUM generates from row lists of name, value and
 * description. Three small enums cover ordinary rows, texts that clash and values that repeat.
 * Construction from a number or a text goes through lookup tables shared by the whole class, so
 * the tests check both what the tables hold and that they stay in place under concurrent use.
 */
#include <roriruveru/core/Enum.hpp>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace {

// The values are signed and leave gaps on purpose: -3, 1 and 5 match no row and serve as the
// rejected numbers.
#define TEST_SAMPLE_ROWS(X)          \
  X(Negative, -2, "")                \
  X(MinusOne, -1, "Minus One")       \
  X(Zero, 0, "")                     \
  X(Bool, 4, "Boolean Value")

VANTORA_ENUM(SampleEnum, TEST_SAMPLE_ROWS)

// Rows 1 and 2 differ only in case; row 4's description matches row 3's name.
#define TEST_CLASH_ROWS(X)     \
  X(alpha, 1, "")              \
  X(ALPHA, 2, "")              \
  X(Beta, 3, "")               \
  X(Gamma, 4, "beta")
VANTORA_ENUM(ClashEnum, TEST_CLASH_ROWS)

// A later row with the same value replaces the earlier one entirely.
#define TEST_DUPLICATE_ROWS(X) \
  X(Old, 7, "Old Text")        \
  X(New, 7, "New Text")
VANTORA_ENUM(DuplicateEnum, TEST_DUPLICATE_ROWS)

std::string errorOf(auto&& construct) {
  // A construction that wrongly succeeds yields "no error", which then shows up as a text mismatch
  // in the calling test.
  try {
    construct();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(EnumTest, constructsFromValuesNamesAndDescriptionsInAnyCase) {
  EXPECT_EQ(SampleEnum(-2).value(), SampleEnum::Negative);
  EXPECT_EQ(SampleEnum(SampleEnum::Bool).value(), SampleEnum::Bool);
  // Without a space this matches the name MinusOne; with one, as on the next line, it matches the
  // description.
  EXPECT_EQ(SampleEnum("minusone").value(), SampleEnum::MinusOne);
  EXPECT_EQ(SampleEnum("MINUS one").value(), SampleEnum::MinusOne);
  EXPECT_EQ(SampleEnum("boolean value").value(), SampleEnum::Bool);
  EXPECT_EQ(SampleEnum("bool").value(), SampleEnum::Bool);
}

TEST(EnumTest, rejectsUnknownValuesAndTextsWithExactMessages) {
  EXPECT_EQ(errorOf([] { SampleEnum(5); }), "Unknown Vantora Enum Value = 5 for Enum SampleEnum");
  EXPECT_EQ(errorOf([] { SampleEnum(-3); }), "Unknown Vantora Enum Value = -3 for Enum SampleEnum");
  EXPECT_EQ(errorOf([] { SampleEnum(1); }), "Unknown Vantora Enum Value = 1 for Enum SampleEnum");
  // The message shows the text in upper case, the form in which it is looked up.
  EXPECT_EQ(errorOf([] { SampleEnum(std::string("bools")); }),
            "Unknown Vantora Enum Value 'BOOLS' for Enum SampleEnum");
  // Spaces are not trimmed, so a leading one makes the text unknown.
  EXPECT_EQ(errorOf([] { SampleEnum(std::string(" Bool")); }),
            "Unknown Vantora Enum Value ' BOOL' for Enum SampleEnum");
  EXPECT_EQ(errorOf([] { SampleEnum{std::string()}; }), "Unknown Vantora Enum Value '' for Enum SampleEnum");
  // A row without a description is not found by the empty text.
  EXPECT_EQ(errorOf([] { SampleEnum(std::string("")); }), "Unknown Vantora Enum Value '' for Enum SampleEnum");
}

TEST(EnumTest, descriptionFallsBackToName) {
  EXPECT_EQ(SampleEnum(0).valueName(), "Zero");
  EXPECT_EQ(SampleEnum(0).valueDescription(), "Zero");
  EXPECT_EQ(SampleEnum(-1).valueDescription(), "Minus One");
  // Only rows with a description enter this map; the fallback to the name happens on reading.
  EXPECT_EQ(SampleEnum::valueDescriptionMap().count(0), 0u);
}

TEST(EnumTest, ordersBySignedValue) {
  EXPECT_TRUE(SampleEnum(-2) < SampleEnum(-1));
  // An unsigned comparison would fail here, as -1 would become the largest value.
  EXPECT_TRUE(SampleEnum(-1) < SampleEnum(0));
  EXPECT_FALSE(SampleEnum(0) < SampleEnum(0));
  EXPECT_TRUE(SampleEnum(4) == SampleEnum("bool"));
  EXPECT_TRUE(SampleEnum(4) != SampleEnum(0));
}

TEST(EnumTest, laterRowsWinTextAndValueClashes) {
  // Both names fold to ALPHA, so the second row takes over the entry and even the exact spelling
  // "alpha" gives value 2.
  EXPECT_EQ(ClashEnum("alpha").value(), ClashEnum::ALPHA);
  EXPECT_EQ(ClashEnum("Alpha").value(), ClashEnum::ALPHA);
  // The description of Gamma folds to the same text as the name Beta and comes later, so it wins.
  EXPECT_EQ(ClashEnum("BETA").value(), ClashEnum::Gamma);
  EXPECT_EQ(DuplicateEnum(7).valueName(), "New");
  EXPECT_EQ(DuplicateEnum(7).valueDescription(), "New Text");
  // The replaced row must leave no texts behind, or an old name would lead to a value now called
  // New.
  EXPECT_THROW(DuplicateEnum(std::string("Old")), std::runtime_error);
  EXPECT_THROW(DuplicateEnum(std::string("Old Text")), std::runtime_error);
}

TEST(EnumTest, tablesAreBuiltOnceAndSharedAcrossThreads) {
  const auto* before = &SampleEnum::textLookupMap();
  std::vector<std::future<int>> results;
  for (int i = 0; i < 8; ++i) {
    // The async policy forces real threads; the default could defer the work to get() and run it
    // one by one.
    results.push_back(std::async(std::launch::async, [] {
      int sum = 0;
      for (int n = 0; n < 1000; ++n) {
        // Each round adds 4 and -1, so 1000 rounds give 3000.
        sum += SampleEnum("Boolean Value").value() + SampleEnum(-1).value();
      }
      return sum;
    }));
  }
  for (auto& result : results) {
    EXPECT_EQ(result.get(), 3000);
  }
  // The same address as before shows that the table was not rebuilt.
  EXPECT_EQ(before, &SampleEnum::textLookupMap());
}
