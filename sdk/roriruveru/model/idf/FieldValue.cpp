#include <roriruveru/model/idf/FieldValue.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vantora::detail {

namespace {

  // Powers of ten that a double holds exactly.
  constexpr std::array<double, 23> exactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();

  // A plain decimal ("-12.5", "3e-2") whose digits make an integer below 2^53
  // and whose scale is a power of ten a double holds: the one division or
  // multiplication rounds once, exactly as a full reader would. Empty for any
  // other text, which the full reader decides. Stored numbers are nearly all
  // of this kind, and each is read again on every check and look-up.
  std::optional<double> parsePlainDecimal(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative) {
      ++at;
    }
    constexpr std::uint64_t exactLimit = std::uint64_t{1} << 53;
    // Wraps past nineteen digits, which the count then refuses.
    std::uint64_t digits = 0;
    const auto readDigits = [&] {
      const char* first = at;
      for (unsigned digit = 0; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) < 10; ++at) {
        digits = digits * 10 + digit;
      }
      return at - first;
    };
    const auto wholeCount = readDigits();
    if (wholeCount == 0) {
      return std::nullopt;
    }
    std::ptrdiff_t fractionCount = 0;
    if (at != end && *at == '.') {
      ++at;
      fractionCount = readDigits();
      if (fractionCount == 0) {
        return std::nullopt;
      }
    }
    if (wholeCount + fractionCount > 19) {
      return std::nullopt;
    }
    int scale = -static_cast<int>(fractionCount);
    if (at != end && (*at == 'e' || *at == 'E')) {
      ++at;
      const bool negativeExponent = at != end && *at == '-';
      if (at != end && (*at == '-' || *at == '+')) {
        ++at;
      }
      const char* first = at;
      int exponent = 0;
      for (; at != end && *at >= '0' && *at <= '9' && at - first < 4; ++at) {
        exponent = exponent * 10 + (*at - '0');
      }
      if (at == first) {
        return std::nullopt;
      }
      scale += negativeExponent ? -exponent : exponent;
    }
    if (at != end || digits >= exactLimit || scale < -22 || scale > 22) {
      return std::nullopt;
    }
    auto value = static_cast<double>(digits);
    value = scale < 0 ? value / exactPowersOfTen[static_cast<unsigned>(-scale)]
                      : value * exactPowersOfTen[static_cast<unsigned>(scale)];
    return negative ? -value : value;
  }

}  // namespace

std::optional<double> parseDouble(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == ' ') {
    return std::nullopt;
  }
  if (const auto plain = parsePlainDecimal(text)) {
    return plain;
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> parseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+') {
    return std::nullopt;
  }
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && ptr == text.data() + text.size()) {
    return value;
  }
  // "3.0" and "3e2" are whole numbers too.
  const auto real = parseDouble(text);
  if (real && std::trunc(*real) == *real && *real >= std::numeric_limits<int>::min()
      && *real <= std::numeric_limits<int>::max()) {
    return static_cast<int>(*real);
  }
  return std::nullopt;
}

namespace {

  // The text std::to_chars gives for a value that a decimal of at most
  // fifteen digits reads back as, or null for any other value. Such a
  // decimal is the only one of so few digits that reads back as the value,
  // so it is the shortest; the full writer's search for it cost more than
  // the rest of setting a number. Writes at most 24 characters.
  char* formatShortDecimal(double value, char* out) {
    if (value == 0) {
      if (std::signbit(value)) {
        *out++ = '-';
      }
      *out++ = '0';
      return out;
    }
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) {
      return nullptr;
    }
    // The fewest decimals whose digits, divided back (both exact, so rounded
    // once, as a reader does), give the value.
    std::uint64_t digits = 0;
    int decimals = 0;
    for (;; ++decimals) {
      if (decimals >= static_cast<int>(exactPowersOfTen.size())) {
        return nullptr;
      }
      const double power = exactPowersOfTen[static_cast<unsigned>(decimals)];
      const double scaled = std::nearbyint(magnitude * power);
      if (scaled >= 1e15) {
        return nullptr;
      }
      if (scaled / power == magnitude) {
        digits = static_cast<std::uint64_t>(scaled);
        break;
      }
    }
    char text[20];
    int count = static_cast<int>(std::to_chars(text, text + sizeof(text), digits).ptr - text);
    // value = text * 10^exponent, without trailing zeros.
    int exponent = -decimals;
    while (count > 1 && text[count - 1] == '0') {
      --count;
      ++exponent;
    }
    // Fixed unless scientific is shorter, as std::to_chars chooses; the
    // scientific exponent has two digits within this range.
    const int scientificExponent = exponent + count - 1;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 4;
    const int fixedLength = exponent >= 0 ? count + exponent : (count + exponent > 0 ? count + 1 : 2 - exponent);
    if (value < 0) {
      *out++ = '-';
    }
    if (fixedLength <= scientificLength) {
      if (exponent >= 0) {
        out = std::copy(text, text + count, out);
        return std::fill_n(out, exponent, '0');
      }
      const int whole = count + exponent;
      if (whole > 0) {
        out = std::copy(text, text + whole, out);
        *out++ = '.';
        return std::copy(text + whole, text + count, out);
      }
      *out++ = '0';
      *out++ = '.';
      out = std::fill_n(out, -whole, '0');
      return std::copy(text, text + count, out);
    }
    *out++ = text[0];
    if (count > 1) {
      *out++ = '.';
      out = std::copy(text + 1, text + count, out);
    }
    *out++ = 'e';
    *out++ = scientificExponent < 0 ? '-' : '+';
    const int absolute = std::abs(scientificExponent);
    *out++ = static_cast<char>('0' + absolute / 10);
    *out++ = static_cast<char>('0' + absolute % 10);
    return out;
  }

}  // namespace

std::string formatDouble(double value) {
  char buffer[32];
  if (const char* end = formatShortDecimal(value, buffer)) {
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
  }
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

std::optional<std::string> normalizedNumberText(const IddFieldData& field, double value) {
  const int kind = std::fpclassify(value);
  // Subnormals go the long way: the reader refuses some of them.
  if (kind == FP_NORMAL || kind == FP_ZERO) {
    if (field.type == IddFieldType::RealType) {
      // The shortest text reads back as exactly `value`, so the bounds see
      // what they would see after reading it.
      if (!withinFieldLimits(field, value)) {
        return std::nullopt;
      }
      return formatDouble(value);
    }
    if (field.type == IddFieldType::IntegerType) {
      // A whole number in range is stored as its plain digits ("-0" as "0").
      if (std::trunc(value) != value || value < std::numeric_limits<int>::min()
          || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      const int whole = static_cast<int>(value);
      if (!withinFieldLimits(field, whole)) {
        return std::nullopt;
      }
      char buffer[16];
      const char* end = std::to_chars(buffer, buffer + sizeof(buffer), whole).ptr;
      return std::string(buffer, static_cast<std::size_t>(end - buffer));
    }
  }
  return normalizedFieldValue(field, formatDouble(value));
}

bool isAutosizeText(std::string_view text) {
  return istringEqual(text, autosizeWord);
}

bool isAutocalculateText(std::string_view text) {
  return istringEqual(text, autocalculateWord);
}

bool withinFieldLimits(const IddFieldData& field, double value) {
  if (field.minimum) {
    if (field.minimumExclusive ? !(value > *field.minimum) : !(value >= *field.minimum)) {
      return false;
    }
  }
  if (field.maximum) {
    if (field.maximumExclusive ? !(value < *field.maximum) : !(value <= *field.maximum)) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> normalizedFieldValue(const IddField& field, std::string_view text) {
  return normalizedFieldValue(field.properties(), text);
}

std::optional<std::string> normalizedFieldValue(const IddFieldData& field, std::string_view text) {
  std::string scratch;
  const auto view = normalizedFieldView(field, text, scratch);
  if (!view) {
    return std::nullopt;
  }
  return std::string(*view);
}

std::optional<std::string_view> normalizedFieldView(const IddFieldData& field, std::string_view text,
                                                    std::string& scratch) {
  if (text.empty()) {
    return text;
  }
  switch (field.type) {
    case IddFieldType::IntegerType:
    case IddFieldType::RealType: {
      if (isAutosizeText(text)) {
        return field.autosizable ? std::optional<std::string_view>(autosizeWord) : std::nullopt;
      }
      if (isAutocalculateText(text)) {
        return field.autocalculatable ? std::optional<std::string_view>(autocalculateWord) : std::nullopt;
      }
      if (field.type == IddFieldType::IntegerType) {
        const auto value = parseInt(text);
        if (!value || !withinFieldLimits(field, *value)) {
          return std::nullopt;
        }
        char buffer[16];
        const char* end = std::to_chars(buffer, buffer + sizeof(buffer), *value).ptr;
        const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
        if (digits == text) {
          return text;
        }
        scratch.assign(digits);
        return std::string_view(scratch);
      }
      const auto value = parseDouble(text);
      if (!value || !withinFieldLimits(field, *value)) {
        return std::nullopt;
      }
      return text.front() == '+' ? text.substr(1) : text;
    }
    case IddFieldType::ChoiceType: {
      for (const auto& key : field.keys) {
        if (istringEqual(key, text)) {
          return std::string_view(key);
        }
      }
      return std::nullopt;
    }
    case IddFieldType::HandleType:
      return std::nullopt;
    default:
      return text;
  }
}

}  // namespace vantora::detail
