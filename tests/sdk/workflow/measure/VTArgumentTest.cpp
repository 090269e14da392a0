/*
 * Checks the value rules of Variant and of measure arguments. A Variant is tagged with the type it
 * was built from and gives its value back through typed getters that throw on a mismatch. A
 * VTArgument comes from a factory that fixes its type, then takes values and defaults as text or
 * as typed data. Setters report a refusal by returning false, whereas getters throw, and value and
 * default are kept apart.
 */
#include <roriruveru/workflow/measure/VTArgument.hpp>
#include <roriruveru/core/Exception.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantora::Variant;
using vantora::VariantType;
using vantora::measure::VTArgument;
using vantora::measure::VTArgumentType;

TEST(VariantTest, readsOnlyItsOwnType) {
  EXPECT_EQ(Variant(true).variantType().value(), VariantType::Boolean);
  EXPECT_EQ(Variant(2.5).variantType().value(), VariantType::Double);
  EXPECT_EQ(Variant(3).variantType().value(), VariantType::Integer);
  EXPECT_EQ(Variant("text").variantType().value(), VariantType::String);
  EXPECT_EQ(Variant("text").valueAsString(), "text");
  // Integer to double is the one conversion accepted here, as 3 reads as 3.0. The reverse throws
  // for 2.5, and the text "true" does not read as a boolean.
  EXPECT_DOUBLE_EQ(Variant(3).valueAsDouble(), 3.0);
  EXPECT_THROW(Variant(2.5).valueAsInteger(), vantora::Exception);
  EXPECT_THROW(Variant("true").valueAsBoolean(), vantora::Exception);
  EXPECT_THROW(Variant(true).valueAsString(), vantora::Exception);
  // Equality takes the type into account, so integer 1 and double 1.0 differ.
  EXPECT_FALSE(Variant(1) == Variant(1.0));
}

TEST(VTArgumentTest, factoriesSetTypeAndFlags) {
  const auto separator = VTArgument::makeSeparatorArgument("heading", true);
  EXPECT_EQ(separator.type().value(), VTArgumentType::Separator);
  // A separator is not required, and the true passed to its factory shows up as model dependence
  // instead.
  EXPECT_FALSE(separator.required());
  EXPECT_TRUE(separator.modelDependent());

  const auto path = VTArgument::makePathArgument("weather", true, "*.epw", false, false);
  EXPECT_EQ(path.type().value(), VTArgumentType::Path);
  EXPECT_TRUE(path.isRead());
  EXPECT_EQ(path.extension(), "*.epw");
  EXPECT_FALSE(path.required());

  const auto flag = VTArgument::makeBoolArgument("flag");
  // With only a name given, a boolean argument is required, has neither value nor default, and
  // shows its name as display name.
  EXPECT_TRUE(flag.required());
  EXPECT_FALSE(flag.hasValue());
  EXPECT_FALSE(flag.hasDefaultValue());
  EXPECT_EQ(flag.displayName(), "flag");
  EXPECT_FALSE(flag.description().has_value());
  EXPECT_FALSE(flag.units().has_value());
}

TEST(VTArgumentTest, choiceDisplayNamesFallBackToValuesWhenLengthsDiffer) {
  // Three values against two display names cannot be paired, so the names are dropped as a whole
  // and the values stand in for them, giving a, b, c rather than A, B, c.
  const auto mismatched = VTArgument::makeChoiceArgument("c", {"a", "b", "c"}, {"A", "B"});
  EXPECT_EQ(mismatched.choiceValueDisplayNames(), (std::vector<std::string>{"a", "b", "c"}));
  const auto named = VTArgument::makeChoiceArgument("c", {"a", "b"}, {"A", "B"});
  EXPECT_EQ(named.choiceValueDisplayNames(), (std::vector<std::string>{"A", "B"}));
}

namespace {

// One text given to a fresh argument. The stored text matters only when the value is accepted, so
// refused cases leave it empty.
struct ValueCase
{
  const char* label;
  VTArgument argument;
  std::string text;
  bool accepted;
  std::string stored;  // valueAsString afterwards
};

}  // namespace

TEST(VTArgumentTest, textValuesAreCheckedAgainstTheType) {
  const auto choice = VTArgument::makeChoiceArgument("c", {"a", "b"}, {"Alpha", "Beta"});
  // Accepted text is normalised by type: "TRUE" is stored as true, "0" as false, " 0.25 " loses
  // its spaces and "1e3" becomes 1000. A choice given by display name is stored as its value, so
  // Alpha becomes a. The number 99999999999 is refused because it does not fit a 32-bit integer.
  const std::vector<ValueCase> cases = {
    {"bool true", VTArgument::makeBoolArgument("b"), "TRUE", true, "true"},
    {"bool zero", VTArgument::makeBoolArgument("b"), "0", true, "false"},
    {"bool word", VTArgument::makeBoolArgument("b"), "yes", false, ""},
    {"double", VTArgument::makeDoubleArgument("d"), " 0.25 ", true, "0.25"},
    {"double exponent", VTArgument::makeDoubleArgument("d"), "1e3", true, "1000"},
    {"double junk", VTArgument::makeDoubleArgument("d"), "1.5x", false, ""},
    {"double empty", VTArgument::makeDoubleArgument("d"), "", false, ""},
    {"double nan", VTArgument::makeDoubleArgument("d"), "nan", false, ""},
    {"integer", VTArgument::makeIntegerArgument("i"), "-42", true, "-42"},
    {"integer fraction", VTArgument::makeIntegerArgument("i"), "4.5", false, ""},
    {"integer overflow", VTArgument::makeIntegerArgument("i"), "99999999999", false, ""},
    {"string", VTArgument::makeStringArgument("s"), "any text", true, "any text"},
    {"choice value", choice, "b", true, "b"},
    {"choice display name", choice, "Alpha", true, "a"},
    {"choice unknown", choice, "c", false, ""},
    {"path", VTArgument::makePathArgument("p", true, "*"), "/tmp/x.epw", true, "/tmp/x.epw"},
    {"separator", VTArgument::makeSeparatorArgument("s"), "x", false, ""},
  };
  // Each case is copied because setValue changes the argument and the table is const.
  for (auto c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.argument.setValue(c.text), c.accepted);
    // The arguments start without a value, so a refused text must leave them without one.
    EXPECT_EQ(c.argument.hasValue(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(c.argument.valueAsString(), c.stored);
    }
  }
}

TEST(VTArgumentTest, typedValuesAndDefaults) {
  auto number = VTArgument::makeDoubleArgument("d");
  EXPECT_TRUE(number.setValue(3));
  EXPECT_DOUBLE_EQ(number.valueAsDouble(), 3.0);
  // A refused value does not clear the old one: after the boolean is turned down, the argument
  // still holds 3.0.
  EXPECT_FALSE(number.setValue(true));
  EXPECT_DOUBLE_EQ(number.valueAsDouble(), 3.0);

  auto count = VTArgument::makeIntegerArgument("i");
  // A double is accepted for an integer argument only when it is whole, so 4.0 is stored as 4 and
  // 4.5 is refused.
  EXPECT_TRUE(count.setValue(4.0));
  EXPECT_EQ(count.valueAsInteger(), 4);
  EXPECT_FALSE(count.setValue(4.5));
  EXPECT_THROW(count.valueAsBool(), vantora::Exception);

  auto flag = VTArgument::makeBoolArgument("b");
  EXPECT_THROW(flag.valueAsBool(), vantora::Exception);
  // A default does not count as a value: hasValue stays false after this call, and clearValue
  // later removes the value but keeps the default.
  EXPECT_TRUE(flag.setDefaultValue(true));
  EXPECT_TRUE(flag.defaultValueAsBool());
  EXPECT_FALSE(flag.hasValue());
  EXPECT_TRUE(flag.setValue(false));
  flag.clearValue();
  EXPECT_FALSE(flag.hasValue());
  EXPECT_TRUE(flag.hasDefaultValue());

  auto text = VTArgument::makeStringArgument("s");
  // An overload taking bool would win over one taking std::string for a literal, so this checks
  // that the text itself is stored.
  EXPECT_TRUE(text.setValue("literal"));
  EXPECT_EQ(text.valueAsString(), "literal");
}

TEST(VTArgumentTest, choiceDefaultMayNameNoChoice) {
  auto choice = VTArgument::makeChoiceArgument("c", {"a", "b"});
  // A default is not checked against the choices, so "z" is kept as a default but refused as a
  // value.
  EXPECT_TRUE(choice.setDefaultValue("z"));
  EXPECT_EQ(choice.defaultValueAsString(), "z");
  EXPECT_FALSE(choice.setValue("z"));
}

TEST(VTArgumentTest, copiesAreIndependent) {
  auto original = VTArgument::makeDoubleArgument("d");
  original.setDisplayName("Depth");
  original.setUnits("m");
  auto copy = original;
  EXPECT_TRUE(copy == original);
  // Changing the copy must not reach the original, unlike workflow steps, whose copies share their
  // state.
  copy.setValue(1.0);
  EXPECT_FALSE(original.hasValue());
  EXPECT_FALSE(copy == original);
  EXPECT_EQ(copy.displayName(), "Depth");
  EXPECT_EQ(copy.units().value(), "m");
}
