/*
 * Makes units from strings, compares them and writes them out. createUnit has the string described
 * first and keeps a normalized copy of the text beside that description. standardString returns
 * this text or rebuilds one from the dimension exponents alone. prettyString passes either through
 * prettyExpression, which splits at the slash and leaves the factors to prettyProduct; that one
 * calls back for whatever stands in brackets. Equality looks at the description and never at the
 * text.
 */
#include <roriruveru/core/units/Unit.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string_view>
#include <utility>

namespace vantora {

namespace {

  constexpr std::string_view kMiddleDot = "\u00b7";

  // Base symbol of each dimension, in the order the base form writes them
  // (mass before length, as in "kg*m^2/s^3"). Current and amount of substance
  // are never met, since no symbol of the table carries them.
  struct BaseSymbol
  {
    // Index into UnitDimensions, kept explicit because the writing order differs from the index
    // order.
    std::size_t dimension;
    std::string_view symbol;
  };

  constexpr BaseSymbol kBaseSymbols[] = {
    {1, "kg"}, {0, "m"}, {2, "s"}, {3, "K"}, {4, "A"}, {5, "mol"}, {6, "lm"}, {7, "people"}, {8, "rad"},
  };
  // Fails the build when a dimension is added without a symbol. Only the counts are compared, so
  // each index must still be listed once.
  static_assert(std::size(kBaseSymbols) == kUnitDimensionCount);

  // The tolerance is relative to the larger magnitude, but never to less than `floor`. With floor
  // 1, 0 and 1e-13 are equal; with floor 0 they are not.
  bool nearlyEqual(double a, double b, double floor) {
    return std::abs(a - b) <= 1e-12 * std::max({floor, std::abs(a), std::abs(b)});
  }

  std::string normalized(const std::string& unitString) {
    std::string text;
    text.reserve(unitString.size());
    for (std::size_t i = 0; i < unitString.size(); ++i) {
      if (unitString[i] == ' ') {
        continue;
      }
      if (std::string_view(unitString).substr(i).starts_with(kMiddleDot)) {
        text += '*';
        // The dot takes several bytes in UTF-8; the loop's own increment steps over the last one.
        i += kMiddleDot.size() - 1;
        continue;
      }
      text += unitString[i];
    }
    return text;
  }

  // Writes the factors whose exponent has the given sign, as positive powers. For kg 1, m 2 and s
  // -3, sign 1 gives "kg*m^2" and sign -1 gives "s^3".
  std::string baseFactors(const UnitDimensions& dimensions, int sign) {
    std::string text;
    for (const auto& [dimension, symbol] : kBaseSymbols) {
      const int exponent = sign * dimensions[dimension];
      if (exponent <= 0) {
        continue;
      }
      if (!text.empty()) {
        text += '*';
      }
      text += symbol;
      if (exponent != 1) {
        text += '^' + std::to_string(exponent);
      }
    }
    return text;
  }

  std::string baseString(const UnitDimensions& dimensions) {
    const std::string numerator = baseFactors(dimensions, 1);
    const std::string denominator = baseFactors(dimensions, -1);
    if (denominator.empty()) {
      return numerator;
    }
    // A lone denominator needs a 1 above it, as in "1/s". When both sides are empty, the earlier
    // return has already given the empty string.
    return (numerator.empty() ? "1" : numerator) + "/" + denominator;
  }

  std::string_view superscript(char c) {
    switch (c) {
      case '0': return "\u2070";
      case '1': return "\u00b9";
      case '2': return "\u00b2";
      case '3': return "\u00b3";
      case '4': return "\u2074";
      case '5': return "\u2075";
      case '6': return "\u2076";
      case '7': return "\u2077";
      case '8': return "\u2078";
      case '9': return "\u2079";
      case '-': return "\u207b";
      default: return {};  // a plus sign adds nothing to read
    }
  }

  // Takes digits only, as the character directly indexes the table; prettyProduct checks the whole
  // subscript before calling.
  std::string_view subscript(char c) {
    static constexpr std::string_view digits[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                                  "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    return digits[c - '0'];
  }

  // Position of the ')' closing the '(' at `open`, or the end.
  std::size_t closingBracket(std::string_view text, std::size_t open) {
    // Depth counts nested pairs, so for "(a*(b))" the result is the last bracket, not the first
    // one closed.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
      if (text[i] == '(') {
        ++depth;
      } else if (text[i] == ')' && --depth == 0) {
        return i;
      }
    }
    return text.size();
  }

  // Position of the first `c` outside brackets, or npos.
  std::size_t findTopLevel(std::string_view text, char c) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '(') {
        // Lands on the closing bracket, which the loop then steps past. Without a closing one the
        // index reaches the end and the search gives npos.
        i = closingBracket(text, i);
      } else if (text[i] == c) {
        return i;
      }
    }
    return std::string_view::npos;
  }

  // Declared ahead because it and prettyProduct call each other.
  std::string prettyExpression(std::string_view text);

  // The text is a standard string the parser accepted, so its marks are well formed.
  std::string prettyProduct(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const char c = text[pos];
      if (c == '(') {
        const std::size_t close = closingBracket(text, pos);
        // The inside may hold a slash of its own, so it is treated as a full expression.
        out += '(' + prettyExpression(text.substr(pos + 1, close - pos - 1)) + ')';
        pos = close + 1;
      } else if (c == '*') {
        out += kMiddleDot;
        ++pos;
      } else if (c == '^') {
        ++pos;
        // An exponent may be written "^2" or "^{-2}"; the braces are skipped and only the sign and
        // digits are raised.
        const bool braced = pos < text.size() && text[pos] == '{';
        pos += braced ? 1 : 0;
        while (pos < text.size() && (std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '-' ||
                                     text[pos] == '+')) {
          out += superscript(text[pos++]);
        }
        pos += braced ? 1 : 0;
      } else if (text.substr(pos).starts_with("_{")) {
        const std::size_t close = text.find('}', pos);
        if (close == std::string_view::npos) {
          out += text.substr(pos);
          break;
        }
        const std::string_view inner = text.substr(pos + 2, close - pos - 2);
        // Only subscripts made wholly of digits are lowered: "_{2}" becomes "₂", while any other
        // keeps its marks as written.
        if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string_view::npos) {
          for (const char digit : inner) {
            out += subscript(digit);
          }
        } else {
          out += text.substr(pos, close + 1 - pos);
        }
        pos = close + 1;
      } else {
        out += c;
        ++pos;
      }
    }
    return out;
  }

  // One slash divides by everything after it, which reads plainly only when
  // a denominator of several factors is bracketed.
  std::string prettyExpression(std::string_view text) {
    const std::size_t slash = findTopLevel(text, '/');
    if (slash == std::string_view::npos) {
      return prettyProduct(text);
    }
    const std::string_view denominator = text.substr(slash + 1);
    std::string out = prettyProduct(text.substr(0, slash)) + '/';
    // Only a '*' outside brackets calls for a new pair: "W/m^2*K" becomes "W/(m²·K)", and
    // "W/(m^2*K)" keeps the single pair it has.
    if (findTopLevel(denominator, '*') != std::string_view::npos) {
      out += '(' + prettyProduct(denominator) + ')';
    } else {
      out += prettyProduct(denominator);
    }
    return out;
  }

}  // namespace

Unit::Unit(std::string text, const UnitDescription& description)
  : m_text(std::move(text)), m_description(description) {}

std::string Unit::standardString(bool withScale) const {
  // The base form carries neither factor nor offset, so units of one dimension share it whatever
  // their scale.
  return withScale ? m_text : baseString(m_description.dimensions);
}

std::string Unit::prettyString(bool withScale) const {
  return prettyExpression(standardString(withScale));
}

UnitSystem Unit::system() const {
  if (m_description.usesIpSymbols) {
    return m_description.usesSiSymbols ? UnitSystem::Mixed : UnitSystem::IP;
  }
  return UnitSystem::SI;
}

bool operator==(const Unit& a, const Unit& b) {
  const UnitDescription& x = a.m_description;
  const UnitDescription& y = b.m_description;
  // Factors are compared purely by ratio, so very small ones still differ from each other. Offsets
  // can be zero, where a ratio means nothing, hence the floor of 1.
  return x.dimensions == y.dimensions && nearlyEqual(x.factor, y.factor, 0.0) && nearlyEqual(x.offset, y.offset, 1.0);
}

std::optional<Unit> createUnit(const std::string& unitString) {
  // The original string is described, and a Unit is built only once that succeeds, so text and
  // description belong together.
  const auto description = describeUnits(unitString);
  if (!description) {
    return std::nullopt;
  }
  return Unit(normalized(unitString), *description);
}

std::ostream& operator<<(std::ostream& os, const Unit& unit) {
  return os << unit.standardString(true);
}

}  // namespace vantora
