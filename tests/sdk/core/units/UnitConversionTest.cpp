/*
 * Checks conversion between units written as text. describeUnits reads a text into a factor, an
 * offset and dimensions, and convert gives a value only when both texts can be read and their
 * dimensions match. The tests compare known factors, rounded results, grammar and refusals, then
 * run pairs there and back and feed in random text. Failure shows as an empty optional, so the
 * loops check has_value before reading a number.
 */
#include <roriruveru/core/units/UnitConversion.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace {

using vantora::convert;
using vantora::describeUnits;

struct KnownFactor
{
  double value;
  std::string from;
  std::string to;
  double expected;
};

// Relative tolerance, absolute near zero.
void expectNear(double actual, double expected, const std::string& what) {
  const double tolerance = 1e-9 * std::max(1.0, std::abs(expected));
  EXPECT_NEAR(actual, expected, tolerance) << what;
}

TEST(UnitConversion, knownFactors) {
  // Compound factors come from the simple ones. 1 s/m is 1/60 min per 1/0.3048 ft, so 0.3048 / 60.
  // For the last entry the thousandths cancel, and kg/(m*s) equals W*s^2/m^3, which leaves the m^3
  // in a ft^3 divided by 60^2 and by the watts in a ton.
  const std::vector<KnownFactor> cases = {
    {1.0, "ft", "m", 0.3048},
    {1.0, "in", "m", 0.0254},
    {1.0, "m", "cm", 100.0},
    {1.0, "m", "mm", 1000.0},
    {1.0, "miles/hr", "m/s", 0.44704},
    {1.0, "ft^2", "m^2", 0.09290304},
    {1.0, "m^2", "m2", 1.0},
    {1.0, "ft^3", "m^3", 0.028316846592},
    {1.0, "L", "m^3", 0.001},
    {1.0, "gal", "L", 3.785411784},
    {1.0, "hr", "s", 3600.0},
    {1.0, "day", "h", 24.0},
    {90.0, "min", "hr", 1.5},
    {1.0, "lb", "kg", 0.45359237},
    {1.0, "lb_m", "g", 453.59237},
    {1.0, "kWh", "MJ", 3.6},
    {1.0, "Btu", "J", 1055.05585262},
    {1.0, "kBtu", "Btu", 1000.0},
    {1.0, "therm", "kBtu", 100.0},
    {1.0, "GJ", "kWh", 277.77777777777777},
    {1.0, "W", "Btu/h", 3.412141633},
    {1.0, "W", "Btu/hr", 3.412141633},
    {1.0, "ton", "Btu/hr", 12000.0},
    {1.0, "kW", "W", 1000.0},
    {1.0, "psi", "kPa", 6.894757293168361},
    {1.0, "inHg", "Pa", 3386.389},
    {1.0, "inH_{2}O", "Pa", 249.0889},
    {1.0, "m^3/s", "cfm", 2118.880003},
    {1.0, "m^3/s", "ft^3/min", 2118.880003},
    {1.0, "m^3/s", "gal/min", 15850.32314},
    {1.0, "m^3/s", "L/s", 1000.0},
    {0.0, "C", "F", 32.0},
    {100.0, "C", "F", 212.0},
    {-40.0, "C", "F", -40.0},
    {0.0, "C", "K", 273.15},
    {0.0, "F", "R", 459.67},
    {0.0, "K", "C", -273.15},
    {1.0, "K", "R", 1.8},
    {1.0, "deltaC", "deltaF", 1.8},
    {1.0, "W/m^2*K", "Btu/ft^2*hr*R", 0.17611018},
    {1.0, "m^2*K/W", "ft^2*h*R/Btu", 5.678263337},
    {1.0, "W/m*K", "Btu*in/hr*ft^2*R", 6.933471799},
    {1.0, "W/m*K", "Btu/hr*ft*R", 0.5777893165},
    {1.0, "J/kg*K", "Btu/lb*R", 2.388458966e-4},
    {1.0, "kg/m^3", "lb/ft^3", 0.06242796058},
    {1.0, "W/m^2", "W/ft^2", 0.09290304},
    {1.0, "lux", "fc", 0.09290304},
    {1.0, "fc", "lux", 10.763910417},
    {1.0, "people/m^2", "people/ft^2", 0.09290304},
    {1.0, "W/person", "Btu/hr*person", 3.412141633},
    {180.0, "deg", "rad", std::numbers::pi},
    {1.0, "1/m", "1/ft", 0.3048},
    {1.0, "s/m", "min/ft", 0.3048 / 60.0},
    {1.0, "m^3/s*W", "L/s*W", 1000.0},
    {1.0, "m^3/s*W", "ft^3*hr/min*Btu", 2118.880003 / 3.412141633},
    {1.0, "m^3/s*m^2", "ft^3/min*ft^2", 196.850394},
    {50.0, "%", "", 0.5},
    {1.0, "W/W", "", 1.0},
    {1.0, "mkg/m*s", "kg/m*s", 0.001},
    {1.0, "mkg/m*s", "m(min^2*ton/ft^3)", 0.028316846592 / (3600.0 * 3516.8528420667)},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.value) + " " + c.from + " -> " + c.to;
    const auto result = convert(c.value, c.from, c.to);
    ASSERT_TRUE(result.has_value()) << what;
    // Relative to the expected value: the last factor is about 2.2e-9, and the fixed 1e-9 that
    // expectNear allows near zero would let it be off by almost half.
    const double tolerance = 1e-6 * std::max(1e-12, std::abs(c.expected));
    EXPECT_NEAR(*result, c.expected, tolerance) << what;
  }
}

TEST(UnitConversion, roundAnswersComeOutRound) {
  // Compared by value: the conversion must give the double nearest the decimal.
  const std::vector<KnownFactor> cases = {
    {32.0, "F", "C", 0.0},       {21.0, "C", "F", 69.8},      {212.0, "F", "C", 100.0},
    {-40.0, "F", "C", -40.0},    {98.6, "F", "C", 37.0},      {20.0, "C", "K", 293.15},
    {293.15, "K", "C", 20.0},    {459.67, "R", "F", 0.0},     {0.0, "F", "K", 255.372222222},
    {22.2, "C", "F", 71.96},     {1.0, "Btu/h", "W", 0.293071070172},
    {0.1, "m", "ft", 0.328083989501},
  };
  for (const auto& c : cases) {
    const auto result = convert(c.value, c.from, c.to);
    ASSERT_TRUE(result.has_value()) << c.from << " -> " << c.to;
    // An exact comparison. 0 F is 255.37222... K without end, yet must come back as 255.372222222,
    // so convert has to round its result, here to 12 significant digits.
    EXPECT_EQ(*result, c.expected) << c.value << " " << c.from << " -> " << c.to;
  }
}

TEST(UnitConversion, refusesUnknownOrMismatchedUnits) {
  // Besides differing dimensions, these cover texts that cannot be read: a second slash, an
  // operator without a factor, an unpaired bracket, a prefix or exponent that is not accepted. foo
  // to foo and m^999 to itself show that equal texts are not passed through without being read.
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"m", "s"},
    {"W", "J"},
    {"C", "W"},
    {"deg", ""},
    {"people/m^2", "1/m^2"},
    {"foo", "m"},
    {"m", "foo"},
    {"foo", "foo"},
    {"m^", "m"},
    {"m^x", "m"},
    {"m/s/s", "m/s^2"},
    {"m*", "m"},
    {"*m", "m"},
    {"/m", "1/m"},
    {"(m", "m"},
    {"m)", "m"},
    {"x(m)", "m"},
    {"m^999", "m^999"},
    {"0/m", "1/m"},
    {"MBtu", "Btu"},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_FALSE(convert(1.0, from, to).has_value()) << from << " -> " << to;
  }
}

TEST(UnitConversion, emptyUnitsAreAPlainNumber) {
  EXPECT_EQ(convert(0.25, "", ""), 0.25);
  EXPECT_EQ(convert(0.25, " ", ""), 0.25);
  const auto empty = describeUnits("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->factor, 1.0);
  EXPECT_EQ(empty->dimensions, vantora::UnitDimensions{});
}

TEST(UnitConversion, oneSlashDividesByTheWholeDenominator) {
  // m^3/s*W is m^3 / (s*W), not (m^3/s)*W.
  const auto split = describeUnits("m^3/s*W");
  const auto grouped = describeUnits("m^3*s^-1*W^-1");
  const auto product = describeUnits("(m^3/s)*W");
  ASSERT_TRUE(split && grouped && product);
  // m^3 s^-1 W^-1 against m^3 s^-1 W: the brackets move W from below the line to above it.
  EXPECT_EQ(split->dimensions, grouped->dimensions);
  EXPECT_NE(split->dimensions, product->dimensions);
  EXPECT_TRUE(convert(1.0, "W/m^2*K", "W*m^-2*K^{-1}").has_value());
}

TEST(UnitConversion, middleDotJoinsFactorsLikeAStar) {
  const auto dot = convert(1.0, "W/m^2\u00b7K", "Btu/ft^2*hr*R");
  const auto star = convert(1.0, "W/m^2*K", "Btu/ft^2*hr*R");
  ASSERT_TRUE(dot && star);
  EXPECT_DOUBLE_EQ(*dot, *star);
}

TEST(UnitConversion, temperatureOffsetAppliesOnlyToALoneAbsoluteTemperature) {
  // In a compound unit C and F measure differences.
  expectNear(*convert(1.0, "W/m*C", "W/m*K"), 1.0, "W/m*C");
  expectNear(*convert(1.0, "C^2", "K^2"), 1.0, "C^2");
  // 1 Btu/hr is 1055.05585262 / 3600 W, and a difference of 1 F is 1/1.8 K, so dividing by it
  // multiplies by 1.8.
  expectNear(*convert(1.0, "Btu/hr*F", "W/K"), 1055.05585262 / 3600.0 * 1.8, "Btu/hr*F");
  // A prefixed group is a scaled unit of its own.
  EXPECT_EQ(describeUnits("k(C)")->offset, 0.0);
  EXPECT_EQ(describeUnits("(C)")->offset, 273.15);
}

TEST(UnitConversion, roundTripsBetweenSiAndIp) {
  // (model or SI units, IP units) pairs the editors and grids hand to the conversion.
  const std::vector<std::pair<std::string, std::string>> pairs = {
    {"W", "Btu/h"}, {"W", "Btu/hr"}, {"W/m^2", "W/ft^2"}, {"W/m^2", "Btu/hr*ft^2"},
    {"W/person", "Btu/hr*person"}, {"m^3/s*W", "ft^3*hr/min*Btu"}, {"L/s*W", "ft^3*hr/min*Btu"},
    {"C", "F"}, {"K", "R"}, {"m^3/s*m^2", "ft^3/min*ft^2"}, {"m^3/s", "ft^3/min"}, {"m^3/s", "gal/min"},
    {"W/m^2*K", "Btu/ft^2*hr*R"}, {"m", "ft"}, {"m", "in"}, {"W/m*K", "Btu/hr*ft*R"},
    {"W/m*K", "Btu*in/hr*ft^2*R"}, {"W/m*K^2", "Btu*in/hr*ft^2*R^2"}, {"m^2", "ft^2"}, {"m2", "ft^2"},
    {"1/hr", "1/hr"}, {"J/kg*K", "Btu/lb*R"}, {"J/kg*K^2", "Btu/lb*R^2"}, {"m^2*K/W", "ft^2*h*R/Btu"},
    {"kg/m^3", "lb/ft^3"}, {"1/m", "1/ft"}, {"s/m", "min/ft"}, {"mkg/m*s", "m(min^2*ton/ft^3)"},
    {"mkg/m*s*K", "m(min^2*ton/ft^3*R)"}, {"m/s", "miles/hr"}, {"Pa", "inHg"}, {"deg", "deg"},
    {"deg", "rad"}, {"people/m^2", "people/ft^2"}, {"m^2/person", "ft^2/person"}, {"W/m", "W/ft"},
    {"W/m", "Btu/hr*ft"}, {"kg/m", "lb/ft"}, {"kg", "lb"}, {"", ""},
  };
  for (const auto& [si, ip] : pairs) {
    // 0 and the negative value show an offset left out in one direction; 1e6 is allowed an error
    // of 1e-3 by expectNear, which leaves room for rounding in both conversions.
    for (const double value : {-12.5, 0.0, 1.0, 273.15, 1.0e6}) {
      const auto there = convert(value, si, ip);
      ASSERT_TRUE(there.has_value()) << si << " -> " << ip;
      const auto back = convert(*there, ip, si);
      ASSERT_TRUE(back.has_value()) << ip << " -> " << si;
      expectNear(*back, value, si + " -> " + ip + " -> " + si);
    }
  }
}

TEST(UnitConversion, compoundDimensionsMatchTheirIpForm) {
  // The viscosity forms: a thousandth of kg/(m*s) against a thousandth of min^2*ton/ft^3.
  const auto si = describeUnits("mkg/m*s*K");
  const auto ip = describeUnits("m(min^2*ton/ft^3*R)");
  ASSERT_TRUE(si && ip);
  EXPECT_EQ(si->dimensions, ip->dimensions);
  EXPECT_EQ(si->offset, 0.0);
  EXPECT_EQ(ip->offset, 0.0);
}

TEST(UnitConversion, arbitraryTextNeverBreaksTheParser) {
  // Unit strings can come from model files; any text must give a value or nothing.
  const std::string alphabet = "mkgsCFKRWBtu^/*()_{}-+0123456789 %\xc2\xb7";
  // A fixed start gives the same 20000 texts on each run, so a failure can be repeated. The
  // unsigned product wraps at 2^32 by the language's rules, and the shift drops the low bits,
  // which repeat after short cycles in this kind of generator.
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const auto length = next() % 16;
    for (std::uint32_t j = 0; j < length; ++j) {
      // Picks single bytes, so the two bytes of the middle dot can also turn up apart or in the
      // wrong order; a text has 0 to 15 bytes.
      text += alphabet[next() % alphabet.size()];
    }
    (void)convert(1.0, text, "m");
  }
  // Depth has to be limited: a parser that calls itself for each bracket could run out of stack at
  // 10000, while four levels must still be read.
  EXPECT_FALSE(describeUnits(std::string(10000, '(') + "m" + std::string(10000, ')')).has_value());
  EXPECT_TRUE(describeUnits("((((m))))").has_value());
}

TEST(UnitConversion, sameUnitsGiveTheValueBack) {
  for (const std::string units : {"W", "C", "ft^3*hr/min*Btu", ""}) {
    // An empty optional is not equal to 3.25, so this also proves that a value came back. For C,
    // adding and taking away an offset must not disturb the last digits.
    EXPECT_EQ(convert(3.25, units, units), 3.25) << units;
  }
}

}  // namespace
