#include <roriruveru/core/units/UnitConversion.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace vantora {

namespace {

  constexpr std::string_view kMiddleDot = "\u00b7";
  // Limits what a hostile or mistyped string can make the parser do.
  constexpr int kMaxExponent = 100;
  constexpr int kMaxNesting = 16;
  constexpr int kSignificantDigits = 12;

  UnitDescription multiply(const UnitDescription& a, const UnitDescription& b, int sign) {
    UnitDescription result;
    for (std::size_t i = 0; i < kUnitDimensionCount; ++i) {
      result.dimensions[i] = a.dimensions[i] + sign * b.dimensions[i];
    }
    result.factor = sign > 0 ? a.factor * b.factor : a.factor / b.factor;
    result.usesSiSymbols = a.usesSiSymbols || b.usesSiSymbols;
    result.usesIpSymbols = a.usesIpSymbols || b.usesIpSymbols;
    return result;
  }

  UnitDescription power(const UnitDescription& base, int exponent) {
    if (exponent == 1) {
      return base;
    }
    UnitDescription result;
    for (std::size_t i = 0; i < kUnitDimensionCount; ++i) {
      result.dimensions[i] = base.dimensions[i] * exponent;
    }
    result.factor = std::pow(base.factor, exponent);
    result.usesSiSymbols = base.usesSiSymbols;
    result.usesIpSymbols = base.usesIpSymbols;
    return result;
  }

  // Recursive descent over:
  //   expression := product ['/' product]
  //   product    := factor {('*' | '·') factor}
  //   factor     := (group | symbol | digits) [exponent]
  //   group      := [prefix] '(' expression ')'
  //   exponent   := '^' ['{'] ['-' | '+'] digits ['}']
  // A symbol may also end in digits as its exponent ("m2").
  class UnitParser
  {
   public:
    explicit UnitParser(std::string_view text) : m_text(text) {}

    std::optional<UnitDescription> parse() {
      skipSpaces();
      if (atEnd()) {
        return UnitDescription{};
      }
      auto result = expression();
      skipSpaces();
      if (!result || !atEnd()) {
        return std::nullopt;
      }
      return result;
    }

   private:
    std::optional<UnitDescription> expression() {
      auto numerator = product();
      if (!numerator) {
        return std::nullopt;
      }
      skipSpaces();
      if (!consume('/')) {
        return numerator;
      }
      auto denominator = product();
      if (!denominator) {
        return std::nullopt;
      }
      return multiply(*numerator, *denominator, -1);
    }

    std::optional<UnitDescription> product() {
      auto result = factor();
      while (result) {
        skipSpaces();
        if (!consume('*') && !consume(kMiddleDot)) {
          return result;
        }
        auto next = factor();
        if (!next) {
          return std::nullopt;
        }
        result = multiply(*result, *next, 1);
      }
      return result;
    }

    std::optional<UnitDescription> factor() {
      skipSpaces();
      const std::string_view token = symbolToken();
      std::optional<UnitDescription> base;
      if (peek() == '(') {
        base = group(token);
      } else if (token.empty()) {
        return std::nullopt;
      } else if (token.find_first_not_of("0123456789") == std::string_view::npos) {
        base = number(token);
      } else {
        base = symbol(token);
      }
      if (!base) {
        return std::nullopt;
      }
      if (!consume('^')) {
        return base;
      }
      auto exponent = exponentValue();
      if (!exponent) {
        return std::nullopt;
      }
      return power(*base, *exponent);
    }

    std::optional<UnitDescription> group(std::string_view prefix) {
      double scale = 1.0;
      if (!prefix.empty()) {
        auto prefixFactor = findUnitPrefix(prefix);
        if (!prefixFactor) {
          return std::nullopt;
        }
        scale = *prefixFactor;
      }
      if (++m_depth > kMaxNesting) {
        return std::nullopt;
      }
      consume('(');
      auto inner = expression();
      skipSpaces();
      --m_depth;
      if (!inner || !consume(')')) {
        return std::nullopt;
      }
      // A prefixed group is a new unit of its own, so a lone temperature inside loses its offset.
      if (prefix.empty()) {
        return inner;
      }
      UnitDescription scaled = *inner;
      scaled.factor *= scale;
      scaled.offset = 0.0;
      return scaled;
    }

    static std::optional<UnitDescription> number(std::string_view digits) {
      if (digits.size() > 15) {
        return std::nullopt;
      }
      UnitDescription result;
      result.factor = std::stod(std::string(digits));
      if (result.factor == 0.0) {
        return std::nullopt;
      }
      return result;
    }

    static std::optional<UnitDescription> fromRow(const UnitSymbol& row, double scale, bool keepOffset) {
      UnitDescription result;
      result.dimensions = row.dimensions;
      result.factor = row.factor * scale;
      result.offset = keepOffset ? row.offset : 0.0;
      const UnitSymbolSystem system = unitSymbolSystem(row.symbol);
      result.usesSiSymbols = system == UnitSymbolSystem::SI;
      result.usesIpSymbols = system == UnitSymbolSystem::IP;
      return result;
    }

    static std::optional<UnitDescription> symbol(std::string_view token) {
      if (auto row = findUnitSymbol(token)) {
        return fromRow(*row, 1.0, true);
      }
      // A metric prefix ("kW", "mm"); prefixed symbols never carry an offset.
      for (std::size_t length = 1; length < token.size() && length <= 2; ++length) {
        auto prefix = findUnitPrefix(token.substr(0, length));
        auto row = findUnitSymbol(token.substr(length));
        if (prefix && row && row->takesPrefix) {
          return fromRow(*row, *prefix, false);
        }
      }
      // Trailing digits as the exponent ("m2", "ft3").
      const std::size_t digitsAt = token.find_last_not_of("0123456789") + 1;
      if (digitsAt > 0 && digitsAt < token.size() && token.size() - digitsAt <= 2) {
        auto base = symbol(token.substr(0, digitsAt));
        if (base) {
          return power(*base, std::stoi(std::string(token.substr(digitsAt))));
        }
      }
      return std::nullopt;
    }

    std::optional<int> exponentValue() {
      const bool braced = consume('{');
      int sign = 1;
      if (consume('-')) {
        sign = -1;
      } else {
        consume('+');
      }
      int value = 0;
      std::size_t digits = 0;
      while (!atEnd() && std::isdigit(static_cast<unsigned char>(peek())) && digits < 4) {
        value = value * 10 + (peek() - '0');
        ++m_pos;
        ++digits;
      }
      if (digits == 0 || value > kMaxExponent || (braced && !consume('}'))) {
        return std::nullopt;
      }
      return sign * value;
    }

    // Everything up to the next operator, bracket or space.
    std::string_view symbolToken() {
      const std::size_t start = m_pos;
      while (!atEnd()) {
        const char c = peek();
        if (c == '*' || c == '/' || c == '^' || c == '(' || c == ')' || c == ' ' ||
            m_text.substr(m_pos).starts_with(kMiddleDot)) {
          break;
        }
        // "inH_{2}O": braces belong to the symbol after an underscore.
        if (c == '_' && m_text.substr(m_pos).starts_with("_{")) {
          const std::size_t close = m_text.find('}', m_pos);
          if (close == std::string_view::npos) {
            break;
          }
          m_pos = close + 1;
          continue;
        }
        ++m_pos;
      }
      return m_text.substr(start, m_pos - start);
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    bool consume(char c) {
      if (peek() != c || atEnd()) {
        return false;
      }
      ++m_pos;
      return true;
    }

    bool consume(std::string_view text) {
      if (!m_text.substr(m_pos).starts_with(text)) {
        return false;
      }
      m_pos += text.size();
      return true;
    }

    void skipSpaces() {
      while (!atEnd() && peek() == ' ') {
        ++m_pos;
      }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
  };

}  // namespace

std::optional<UnitDescription> describeUnits(const std::string& units) {
  return UnitParser(units).parse();
}

std::optional<double> convert(double value, const std::string& fromUnits, const std::string& toUnits) {
  const auto from = describeUnits(fromUnits);
  const auto to = describeUnits(toUnits);
  if (!from || !to || from->dimensions != to->dimensions) {
    return std::nullopt;
  }
  if (fromUnits == toUnits) {
    return value;
  }
  return convert(value, *from, *to);
}

std::optional<double> convert(double value, const UnitDescription& from, const UnitDescription& to) {
  if (from.dimensions != to.dimensions) {
    return std::nullopt;
  }
  // One affine map, value * scale + shift: going through SI and back would
  // add and take away the large offsets of absolute temperatures and leave
  // rounding noise where the answer is a round number (32 F is 5.7e-14 C).
  const double scale = from.factor / to.factor;
  const double shift = (from.offset - to.offset) / to.factor;
  const double scaled = value * scale;
  const double result = scaled + shift;
  if (scale == 1.0 && shift == 0.0) {
    return result;
  }
  // The unit factors hold about 12 significant digits, so nothing finer than
  // that, measured against the larger of the two terms, is information.
  const double magnitude = std::max(std::abs(scaled), std::abs(shift));
  if (!std::isfinite(result) || magnitude == 0.0) {
    return result;
  }
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude))) - (kSignificantDigits - 1);
  if (exponent < -300 || exponent > 300) {
    return result;
  }
  // Dividing by an exact power of ten (or multiplying by one) gives the double
  // nearest to the decimal, so 69.8 comes out as 69.8.
  const double rounded = exponent < 0 ? std::round(result * std::pow(10.0, -exponent)) / std::pow(10.0, -exponent)
                                      : std::round(result / std::pow(10.0, exponent)) * std::pow(10.0, exponent);
  return std::isfinite(rounded) ? rounded : result;
}

}  // namespace vantora
