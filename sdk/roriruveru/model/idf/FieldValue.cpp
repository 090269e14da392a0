#include <roriruveru/model/idf/FieldValue.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace vantora::detail {

std::optional<double> parseDouble(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == ' ') {
    return std::nullopt;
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

std::string formatDouble(double value) {
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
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
