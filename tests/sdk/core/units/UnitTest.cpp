/*
 * Checks how unit strings are parsed by createUnit, printed in standard and pretty form, compared
 * and sorted into unit systems. Most tests run a table of strings through the unit helper, which
 * parses a string that must be valid. Standard strings are parsed again and compared with the
 * first unit, so parser, printer and equality are tested against one another. One test feeds
 * generated strings to the parser to reach combinations the tables lack.
 */
#include <roriruveru/core/units/Unit.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vantora::createUnit;
using vantora::Unit;
using vantora::UnitSystem;

// A refused string is recorded as a failure with its text, and the test then goes on with a
// default Unit. That unit equals the one parsed from an empty string, so later checks on it may
// pass; the recorded failure is what counts.
Unit unit(const std::string& text) {
  auto made = createUnit(text);
  EXPECT_TRUE(made.has_value()) << text;
  return made.value_or(Unit());
}

TEST(Unit, refusesUnknownUnitStrings) {
  for (const std::string text : {"foo", "m^", "W/", "x(m)", "MBtu", "m/s/s", "(m"}) {
    EXPECT_FALSE(createUnit(text).has_value()) << text;
  }
}

TEST(Unit, emptyStringIsThePlainNumberUnit) {
  for (const std::string text : {"", "  "}) {
    const Unit empty = unit(text);
    EXPECT_EQ(empty, Unit());
    EXPECT_EQ(empty.standardString(true), "");
    EXPECT_EQ(empty.prettyString(true), "");
    EXPECT_EQ(empty.description().factor, 1.0);
  }
  // W/W cancels to the plain number with factor 1. A percent has no dimensions either, yet it must
  // stay distinct because its values need scaling.
  EXPECT_EQ(Unit(), unit("W/W"));
  EXPECT_NE(Unit(), unit("%"));
}

TEST(Unit, standardStringMakesTheSameUnitAgain) {
  const std::vector<std::string> texts = {
    "m", "ft", "in", "deg", "m^2", "ft^2", "W/m*K", "Btu*in/hr*ft^2*R", "m^3/s", "gal/min", "m^3", "ft^3",
    "m^2/person", "ft^2/person", "kg/m^3", "lb/ft^3", "J/kg*K", "Btu/lb*R", "C", "F", "kW", "m^3/s*W",
    "ft^3*hr/min*Btu", "m(min^2*ton/ft^3*R)", "inH_{2}O", "W*m^{-2}", "%", "",
  };
  for (const auto& text : texts) {
    const Unit first = unit(text);
    // The second parse goes through the helper, so a printed form that the parser refuses also
    // fails here. Comparing the strings as well shows that printing has settled after one pass.
    const Unit again = unit(first.standardString(true));
    EXPECT_EQ(again, first) << text;
    EXPECT_EQ(again.standardString(true), first.standardString(true)) << text;
  }
}

TEST(Unit, standardStringDropsSpacesAndWritesProductsWithAStar) {
  EXPECT_EQ(unit(" W / m^2 \u00b7 K ").standardString(true), "W/m^2*K");
  EXPECT_EQ(unit("( m )").standardString(true), "(m)");
  EXPECT_EQ(unit("Btu/hr").standardString(true), "Btu/hr");
}

TEST(Unit, standardStringWithoutScaleIsTheCoherentSiUnit) {
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"Btu/hr", "kg*m^2/s^3"}, {"C", "K"}, {"ft", "m"}, {"1/hr", "1/s"}, {"", ""}, {"%", ""},
    {"W/m^2*K", "kg/s^3*K"}, {"people/ft^2", "people/m^2"}, {"deg", "rad"}, {"lux", "lm/m^2"},
    {"ft^3*hr/min*Btu", "m*s^2/kg"},
  };
  for (const auto& [text, expected] : cases) {
    const Unit scaled = unit(text);
    // Factors after the slash all divide: ft^3*hr/min*Btu has dimensions m^3*s/(s*kg*m^2/s^2),
    // which reduces to m*s^2/kg. Factor and offset are dropped, so C gives K.
    EXPECT_EQ(scaled.standardString(false), expected) << text;
    const Unit base = unit(expected);
    EXPECT_EQ(base.description().dimensions, scaled.description().dimensions) << text;
    EXPECT_EQ(base.description().factor, 1.0) << text;
    EXPECT_EQ(base.description().offset, 0.0) << text;
  }
}

TEST(Unit, prettyStringReadsAsWritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"W/m^2*K", "W/(m\u00b2\u00b7K)"},
    {"Btu*in/hr*ft^2*R", "Btu\u00b7in/(hr\u00b7ft\u00b2\u00b7R)"},
    {"m^3/s", "m\u00b3/s"},
    {"m^3/s*W", "m\u00b3/(s\u00b7W)"},
    {"(m^3/s)*W", "(m\u00b3/s)\u00b7W"},
    {"W*m^-2", "W\u00b7m\u207b\u00b2"},
    {"W*m^{-2}", "W\u00b7m\u207b\u00b2"},
    {"m^+2", "m\u00b2"},
    {"m2", "m2"},
    {"C", "C"},
    {"1/hr", "1/hr"},
    {"inH_{2}O", "inH\u2082O"},
    {"lb_m", "lb_m"},
    {"m(min^2*ton/ft^3*R)", "m(min\u00b2\u00b7ton/(ft\u00b3\u00b7R))"},
    {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    // The pretty form brackets a denominator of several factors, so W/m^2*K cannot be misread. In
    // (m^3/s)*W the written brackets stay, as they keep W out of the denominator.
    EXPECT_EQ(unit(text).prettyString(true), expected) << text;
  }
  EXPECT_EQ(unit("Btu/hr").prettyString(false), "kg\u00b7m\u00b2/s\u00b3");
}

TEST(Unit, everyAcceptedStringHasStandardAndPrettyForms) {
  // Unit strings come from model files; whatever the parser accepts must print.
  const std::string alphabet = "mkgsCFKRWBtuf^/*()_{}-+0123456789 %\xc2\xb7";
  // A fixed seed gives the same strings on each run, so a failure can be repeated. Unsigned
  // arithmetic wraps at 32 bits, and the low 8 bits are dropped because they repeat with short
  // periods in such a generator.
  std::uint32_t state = 4711;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const auto length = next() % 12;
    for (std::uint32_t j = 0; j < length; ++j) {
      // The middle dot is two bytes in the alphabet, drawn separately, so the parser also meets
      // half a character.
      text += alphabet[next() % alphabet.size()];
    }
    if (const auto made = createUnit(text)) {
      ++accepted;
      EXPECT_EQ(unit(made->standardString(true)), *made) << text;
      (void)made->prettyString(true);
    }
  }
  // Without this check the test would pass even if the parser refused everything.
  EXPECT_GT(accepted, 0);
}

TEST(Unit, systemFollowsTheSymbols) {
  const std::vector<std::pair<std::string, UnitSystem>> cases = {
    {"m", UnitSystem::SI},          {"kW", UnitSystem::SI},        {"W/m^2*K", UnitSystem::SI},
    {"ft", UnitSystem::IP},         {"miles/hr", UnitSystem::IP},  {"Btu/hr*ft^2*R", UnitSystem::IP},
    {"people/ft^2", UnitSystem::IP}, {"W/ft^2", UnitSystem::Mixed}, {"m(min^2*ton/ft^3)", UnitSystem::IP},
    {"mkg/m*s", UnitSystem::SI},    {"s", UnitSystem::SI},         {"1/hr", UnitSystem::SI},
    {"deg", UnitSystem::SI},        {"", UnitSystem::SI},
  };
  for (const auto& [text, expected] : cases) {
    // Neutral symbols such as s or people leave the choice to the others: people/ft^2 is IP, while
    // W/ft^2 joins an SI symbol to an IP one and is Mixed.
    EXPECT_EQ(unit(text).system(), expected) << text;
  }
}

TEST(Unit, equalWhenValuesNeedNoConversion) {
  struct Case
  {
    std::string a;
    std::string b;
    bool equal;
  };
  const std::vector<Case> cases = {
    {"Btu/h", "Btu/hr", true}, {"W", "J/s", true},     {"cfm", "ft^3/min", true}, {"m^2", "m2", true},
    {"K", "deltaC", true},     {"W/W", "", true},      {"C", "K", false},         {"F", "R", false},
    {"m", "ft", false},        {"W", "kW", false},     {"%", "", false},          {"m", "s", false},
    {"deg", "rad", false},     {"W/m*K", "W/m*C", true},
  };
  for (const auto& c : cases) {
    // Both directions are compared, so equality must be symmetric. C differs from K by its offset,
    // but inside W/m*C only the size of a degree matters, so that equals W/m*K.
    EXPECT_EQ(unit(c.a) == unit(c.b), c.equal) << c.a << " == " << c.b;
    EXPECT_EQ(unit(c.b) == unit(c.a), c.equal) << c.b << " == " << c.a;
  }
}

TEST(Unit, streamWritesTheStandardString) {
  std::ostringstream out;
  out << unit("Btu * in / hr*ft^2*R") << '|' << Unit();
  EXPECT_EQ(out.str(), "Btu*in/hr*ft^2*R|");
}

}  // namespace
