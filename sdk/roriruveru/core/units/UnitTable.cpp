/*
 * Holds the fixed tables behind unit parsing and answers lookups in them by exact, case-sensitive
 * text. A symbol's row gives its dimensions and its map to SI, a prefix gives a plain multiplier,
 * and two name lists decide which system a symbol counts towards. The parser in UnitConversion
 * combines these: for "kW" it takes 1000 from the prefix, 1.0 from the "W" row, and classes the
 * unit by "W". The tables are constants and the lookups keep no state, so they can be called in
 * any order.
 */
#include <roriruveru/core/units/UnitTable.hpp>

#include <algorithm>
#include <numbers>

namespace vantora {

namespace {

  // These lengths, in metres, also build the compound rows, which keeps those consistent with
  // "ft". For example, cfm is 0.3048 cubed over 60, about 0.000471947 m^3/s, and fc is 1 / 0.3048
  // squared, about 10.7639 lux.
  constexpr double kFoot = 0.3048;
  constexpr double kInch = 0.0254;
  constexpr double kPound = 0.45359237;
  constexpr double kBtu = 1055.05585262;  // International Table
  // Kelvin per Fahrenheit-sized degree, shared by F, R and deltaF. The F row's offset is 459.67 of
  // these, about 255.372, so 32 F gives 17.778 + 255.372 = 273.15 K. The offset survives for a
  // lone symbol, but multiplying units drops it, so "W/m^2*F" converts by factor alone.
  constexpr double kRankine = 5.0 / 9.0;

  // Derived units are composed by the parser (Btu/hr, ft^3/min, W/m^2*K), so
  // only symbols of their own appear here.
  // clang-format off
  constexpr UnitSymbol kUnitSymbols[] = {
    // symbol       L   M   T   Θ   I   N   J   P   A    factor to SI                 offset              prefix
    {"%",         { 0,  0,  0,  0,  0,  0,  0,  0,  0}, 0.01,                         0.0,                false},
    // length
    {"m",         { 1,  0,  0,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"ft",        { 1,  0,  0,  0,  0,  0,  0,  0,  0}, kFoot,                        0.0,                false},
    {"in",        { 1,  0,  0,  0,  0,  0,  0,  0,  0}, kInch,                        0.0,                false},
    {"mi",        { 1,  0,  0,  0,  0,  0,  0,  0,  0}, 1609.344,                     0.0,                false},
    {"miles",     { 1,  0,  0,  0,  0,  0,  0,  0,  0}, 1609.344,                     0.0,                false},
    // volume
    {"L",         { 3,  0,  0,  0,  0,  0,  0,  0,  0}, 0.001,                        0.0,                true},
    {"gal",       { 3,  0,  0,  0,  0,  0,  0,  0,  0}, 0.003785411784,               0.0,                false},
    // time
    {"s",         { 0,  0,  1,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"min",       { 0,  0,  1,  0,  0,  0,  0,  0,  0}, 60.0,                         0.0,                false},
    {"h",         { 0,  0,  1,  0,  0,  0,  0,  0,  0}, 3600.0,                       0.0,                false},
    {"hr",        { 0,  0,  1,  0,  0,  0,  0,  0,  0}, 3600.0,                       0.0,                false},
    {"day",       { 0,  0,  1,  0,  0,  0,  0,  0,  0}, 86400.0,                      0.0,                false},
    // mass; viscosities are written in "mkg", a thousandth of a kilogram, so kg takes a prefix too
    {"kg",        { 0,  1,  0,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"g",         { 0,  1,  0,  0,  0,  0,  0,  0,  0}, 0.001,                        0.0,                true},
    {"lb",        { 0,  1,  0,  0,  0,  0,  0,  0,  0}, kPound,                       0.0,                false},
    {"lb_m",      { 0,  1,  0,  0,  0,  0,  0,  0,  0}, kPound,                       0.0,                false},
    // temperature: absolute scales carry an offset, differences do not
    {"K",         { 0,  0,  0,  1,  0,  0,  0,  0,  0}, 1.0,                          0.0,                false},
    {"C",         { 0,  0,  0,  1,  0,  0,  0,  0,  0}, 1.0,                          273.15,             false},
    {"F",         { 0,  0,  0,  1,  0,  0,  0,  0,  0}, kRankine,                     459.67 * kRankine,  false},
    {"R",         { 0,  0,  0,  1,  0,  0,  0,  0,  0}, kRankine,                     0.0,                false},
    {"deltaC",    { 0,  0,  0,  1,  0,  0,  0,  0,  0}, 1.0,                          0.0,                false},
    {"deltaF",    { 0,  0,  0,  1,  0,  0,  0,  0,  0}, kRankine,                     0.0,                false},
    // energy
    {"J",         { 2,  1, -2,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"Wh",        { 2,  1, -2,  0,  0,  0,  0,  0,  0}, 3600.0,                       0.0,                true},
    {"Btu",       { 2,  1, -2,  0,  0,  0,  0,  0,  0}, kBtu,                         0.0,                false},
    {"kBtu",      { 2,  1, -2,  0,  0,  0,  0,  0,  0}, 1.0e3 * kBtu,                 0.0,                false},
    {"therm",     { 2,  1, -2,  0,  0,  0,  0,  0,  0}, 1.0e5 * kBtu,                 0.0,                false},
    // power; ton is the ton of refrigeration, 12000 Btu/h
    {"W",         { 2,  1, -3,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"ton",       { 2,  1, -3,  0,  0,  0,  0,  0,  0}, 12000.0 * kBtu / 3600.0,      0.0,                false},
    // pressure
    {"Pa",        {-1,  1, -2,  0,  0,  0,  0,  0,  0}, 1.0,                          0.0,                true},
    {"psi",       {-1,  1, -2,  0,  0,  0,  0,  0,  0}, 6894.757293168361,            0.0,                false},
    {"inHg",      {-1,  1, -2,  0,  0,  0,  0,  0,  0}, 3386.389,                     0.0,                false},
    {"inH_{2}O",  {-1,  1, -2,  0,  0,  0,  0,  0,  0}, 249.0889,                     0.0,                false},
    {"inH2O",     {-1,  1, -2,  0,  0,  0,  0,  0,  0}, 249.0889,                     0.0,                false},
    // volume flow
    {"cfm",       { 3,  0, -1,  0,  0,  0,  0,  0,  0}, kFoot * kFoot * kFoot / 60.0, 0.0,                false},
    // light
    {"lm",        { 0,  0,  0,  0,  0,  0,  1,  0,  0}, 1.0,                          0.0,                false},
    {"lux",       {-2,  0,  0,  0,  0,  0,  1,  0,  0}, 1.0,                          0.0,                false},
    {"lx",        {-2,  0,  0,  0,  0,  0,  1,  0,  0}, 1.0,                          0.0,                false},
    {"fc",        {-2,  0,  0,  0,  0,  0,  1,  0,  0}, 1.0 / (kFoot * kFoot),        0.0,                false},
    // occupants
    {"people",    { 0,  0,  0,  0,  0,  0,  0,  1,  0}, 1.0,                          0.0,                false},
    {"person",    { 0,  0,  0,  0,  0,  0,  0,  1,  0}, 1.0,                          0.0,                false},
    // angle
    {"rad",       { 0,  0,  0,  0,  0,  0,  0,  0,  1}, 1.0,                          0.0,                false},
    {"deg",       { 0,  0,  0,  0,  0,  0,  0,  0,  1}, std::numbers::pi / 180.0,     0.0,                false},
  };

  struct UnitPrefix
  {
    std::string_view prefix;
    // Multiplies the symbol's own factor, so "mkg" is 1e-3 * 1.0 kg. It never touches an offset,
    // because the parser drops the offset of a prefixed symbol.
    double factor;
  };

  // The parser tries prefixes of one or two bytes in front of a symbol, and the micro sign takes
  // two bytes in UTF-8; a longer entry would match only in front of a parenthesised group. Whole
  // symbols are looked up first, so "min" is minutes and "kg" uses its own row. A prefix counts
  // only where the row allows it: "kBtu" needs a row of its own because "Btu" takes none.
  constexpr UnitPrefix kUnitPrefixes[] = {
    {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\u00b5", 1e-6}, {"m", 1e-3}, {"c", 1e-2},
    {"k", 1e3},   {"M", 1e6},  {"G", 1e9},  {"T", 1e12},
  };
  // clang-format on

  constexpr std::string_view kIpSymbols[] = {
    "ft", "in", "mi", "miles", "gal", "lb", "lb_m", "F", "R", "deltaF", "Btu", "kBtu", "therm", "ton",
    "psi", "inHg", "inH_{2}O", "inH2O", "cfm", "fc",
  };

  // A symbol in neither this list nor the one above is classed as SI. A new row for an IP or
  // shared unit therefore needs an entry here or above as well, in each spelling it has, as with
  // "inH_{2}O" and "inH2O".
  constexpr std::string_view kSharedSymbols[] = {
    "%", "s", "min", "h", "hr", "day", "people", "person", "rad", "deg",
  };

}  // namespace

// Scans the table from the top and returns a copy of the row, whose `symbol` views a string
// literal and so stays valid for the whole run. Text that matches no row, the empty string
// included, gives an empty result. Prefixes and trailing exponents are not understood here: "kW"
// and "m2" find nothing, and the parser splits them before asking again. Checking `takesPrefix` is
// also left to the caller.
std::optional<UnitSymbol> findUnitSymbol(std::string_view symbol) {
  const auto* it = std::find_if(std::begin(kUnitSymbols), std::end(kUnitSymbols),
                                [symbol](const UnitSymbol& row) { return row.symbol == symbol; });
  if (it == std::end(kUnitSymbols)) {
    return std::nullopt;
  }
  return *it;
}

// Does not check that the symbol exists: unknown text falls through to SI like "m" or "K". The
// parser avoids this by passing the symbol of a row it has already found, without any prefix.
UnitSymbolSystem unitSymbolSystem(std::string_view symbol) {
  if (std::find(std::begin(kIpSymbols), std::end(kIpSymbols), symbol) != std::end(kIpSymbols)) {
    return UnitSymbolSystem::IP;
  }
  if (std::find(std::begin(kSharedSymbols), std::end(kSharedSymbols), symbol) != std::end(kSharedSymbols)) {
    return UnitSymbolSystem::Both;
  }
  return UnitSymbolSystem::SI;
}

// Matches the whole text, so "k" gives 1000 while "kW" and the empty string give nothing. The
// parser skips this call for a group with no prefix and uses a scale of 1.
std::optional<double> findUnitPrefix(std::string_view prefix) {
  const auto* it = std::find_if(std::begin(kUnitPrefixes), std::end(kUnitPrefixes),
                                [prefix](const UnitPrefix& row) { return row.prefix == prefix; });
  if (it == std::end(kUnitPrefixes)) {
    return std::nullopt;
  }
  return it->factor;
}

}  // namespace vantora
