/*
 * Checks a value paired with its units: converting it, keeping its units when the value changes,
 * and telling its unit system. Tests build units from text through `unit`, then pass quantities to
 * convert, which returns nothing when the dimensions differ. The field pairs are converted there
 * and back, while the typed values are compared with known results, since a round trip alone would
 * not notice a wrong factor used both ways.
 */
#include <roriruveru/core/units/Quantity.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using vantora::convert;
using vantora::createUnit;
using vantora::Quantity;
using vantora::Unit;
using vantora::UnitSystem;

Unit unit(const std::string& text) {
  auto made = createUnit(text);
  EXPECT_TRUE(made.has_value()) << text;
  // An unreadable text is reported above; the test then goes on with the plain-number unit instead
  // of reading an empty optional.
  return made.value_or(Unit());
}

void expectNear(double actual, double expected, const std::string& what) {
  // Relative above 1, absolute below it: 1e6 may be off by 1e-3, and 0 by 1e-9.
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

struct FieldUnits
{
  std::string si;
  std::string ip;
};

// SI and IP units as the schema pairs them on its real fields.
const std::vector<FieldUnits> kFieldUnits = {
  {"m", "ft"},           {"m", "in"},           {"deg", "deg"},          {"m^2", "ft^2"},
  {"W/m*K", "Btu*in/hr*ft^2*R"},                {"m^3/s", "gal/min"},    {"m^3", "ft^3"},
  {"m^2/person", "ft^2/person"},                {"kg/m^3", "lb/ft^3"},   {"J/kg*K", "Btu/lb*R"},
  {"C", "F"},            {"K", "R"},            {"W", "Btu/h"},          {"Pa", "inHg"},
  {"m/s", "miles/hr"},   {"", ""},
};

TEST(Quantity, convertsBetweenSiAndIpAndBack) {
  for (const auto& [si, ip] : kFieldUnits) {
    const Unit siUnit = unit(si);
    const Unit ipUnit = unit(ip);
    // Zero and a negative value bring out the temperature offset, which a factor alone would miss.
    for (const double value : {-12.5, 0.0, 1.0, 23.5, 1.0e6}) {
      const auto there = convert(Quantity(value, siUnit), ipUnit);
      ASSERT_TRUE(there.has_value()) << si << " -> " << ip;
      EXPECT_EQ(there->units().standardString(), ipUnit.standardString());
      const auto back = convert(*there, siUnit);
      ASSERT_TRUE(back.has_value()) << ip << " -> " << si;
      expectNear(back->value(), value, si + " -> " + ip + " -> " + si);
    }
  }
}

TEST(Quantity, typingInIpModeStoresTheSiEquivalent) {
  struct Case
  {
    FieldUnits units;
    double typed;
    double stored;
  };
  // 10 F is (10 - 32) / 1.8 = -12.2222 C: a typed temperature is a reading, not a difference.
  const std::vector<Case> cases = {
    {{"m", "ft"}, 10.0, 3.048},
    {{"C", "F"}, 50.0, 10.0},
    {{"C", "F"}, 10.0, -12.222222222222},
    {{"W/m*K", "Btu*in/hr*ft^2*R"}, 10.0, 1.4422788},
    {{"m^3/s", "gal/min"}, 10.0, 6.30901964e-4},
    {{"kg/m^3", "lb/ft^3"}, 10.0, 160.18463374},
    {{"J/kg*K", "Btu/lb*R"}, 10.0, 41868.0},
    {{"m^2/person", "ft^2/person"}, 10.0, 0.9290304},
    {{"deg", "deg"}, 10.0, 10.0},
  };
  for (const auto& c : cases) {
    const auto stored = convert(Quantity(c.typed, unit(c.units.ip)), unit(c.units.si));
    ASSERT_TRUE(stored.has_value()) << c.units.ip;
    EXPECT_NEAR(stored->value(), c.stored, 1e-6 * std::abs(c.stored)) << c.units.ip << " -> " << c.units.si;
  }
}

TEST(Quantity, refusesUnitsOfAnotherDimension) {
  // People count as a dimension of their own, so people/m^2 is not 1/m^2; % is a plain number and
  // cannot become a length.
  const std::vector<FieldUnits> cases = {
    {"m", "s"}, {"C", "W"}, {"", "m"}, {"%", "m"}, {"people/m^2", "1/m^2"}, {"W", "J"},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_FALSE(convert(Quantity(1.0, unit(from)), unit(to)).has_value()) << from << " -> " << to;
  }
}

TEST(Quantity, emptyUnitsAreAPlainNumber) {
  const Quantity number(0.5);
  EXPECT_EQ(number.units(), Unit());
  EXPECT_EQ(number.units().standardString(), "");
  EXPECT_EQ(convert(number, Unit())->value(), 0.5);
  EXPECT_EQ(convert(number, unit("W/W"))->value(), 0.5);
  expectNear(convert(number, unit("%"))->value(), 50.0, "0.5 -> %");
  EXPECT_FALSE(convert(number, unit("m")).has_value());
}

TEST(Quantity, equalUnitsGiveTheValueBackUnchanged) {
  // 0.1 has no exact binary form, so multiplying and dividing by a factor could change its last
  // digits. The two spellings name one unit, so the value must come back exactly, under the
  // target's spelling.
  const double value = 0.1;
  const auto same = convert(Quantity(value, unit("Btu/h")), unit("Btu/hr"));
  ASSERT_TRUE(same);
  EXPECT_EQ(same->value(), value);
  EXPECT_EQ(same->units().standardString(), "Btu/hr");
}

TEST(Quantity, setValueKeepsTheUnits) {
  Quantity quantity(1.0, unit("ft"));
  quantity.setValue(-2.5);
  EXPECT_EQ(quantity.value(), -2.5);
  EXPECT_EQ(quantity.units().standardString(), "ft");
  EXPECT_EQ(quantity.system(), UnitSystem::IP);
  EXPECT_EQ(Quantity(1.0, unit("m")).system(), UnitSystem::SI);
}

}  // namespace
