/*
 * Builds measure arguments through named factories and checks each value against the argument's
 * type before it is stored. The setters wrap their input in a Variant and pass it to assign(),
 * which asks convert() for the form the type keeps and writes the slot only on success. The
 * current value and the default live in separate slots, and neither stands in for the other when
 * read. The readers therefore find a value already in its stored form, and throw when the slot is
 * empty or the form does not fit.
 */
#include <roriruveru/workflow/measure/VTArgument.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantora::measure {

namespace {

  // Text of nothing but blanks comes back empty, which the parsers below refuse.
  std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
      return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
  }

  std::optional<double> parseDouble(const std::string& text) {
    const std::string value = trimmed(text);
    double result = 0.0;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over to
    // let "+5" parse.
    if (!value.empty() && *begin == '+') {
      ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, result);
    // The whole text must be used up: "12 kW" stops at the blank and is refused. "inf" and "nan"
    // do parse, so the finite test has to turn them away.
    if (value.empty() || ec != std::errc() || ptr != end || !std::isfinite(result)) {
      return std::nullopt;
    }
    return result;
  }

  std::optional<int> parseInteger(const std::string& text) {
    const std::string value = trimmed(text);
    int result = 0;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    if (!value.empty() && *begin == '+') {
      ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, result);
    // "2.0" is refused because parsing stops at the point, and "3000000000" because it overflows a
    // 32-bit int, which sets ec.
    if (value.empty() || ec != std::errc() || ptr != end) {
      return std::nullopt;
    }
    return result;
  }

  std::optional<bool> parseBool(const std::string& text) {
    const std::string value = trimmed(text);
    if (istringEqual(value, "true") || value == "1") {
      return true;
    }
    if (istringEqual(value, "false") || value == "0") {
      return false;
    }
    return std::nullopt;
  }

  // Without a precision, std::to_chars writes the shortest text that reads back as the same
  // double: 0.1 gives "0.1" and 3.0 gives "3".
  std::string formatDouble(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
  }

  std::string asText(const Variant& value) {
    switch (value.variantType().value()) {
      case VariantType::Boolean:
        return value.valueAsBoolean() ? "true" : "false";
      case VariantType::Double:
        return formatDouble(value.valueAsDouble());
      case VariantType::Integer:
        return std::to_string(value.valueAsInteger());
      // Text is what remains, and it is returned as it was stored.
      default:
        return value.valueAsString();
    }
  }

  // Returns a reference into the caller's optional, so it must be used before that slot is
  // assigned or cleared. `what` only completes the error message.
  const Variant& requireValue(const std::optional<Variant>& value, const std::string& name, const char* what) {
    if (!value) {
      throw Exception("Argument '" + name + "' has no " + what);
    }
    return *value;
  }

}  // namespace

VTArgument::VTArgument(const std::string& name, VTArgumentType type, bool required, bool modelDependent)
  : m_name(name), m_type(type), m_required(required), m_modelDependent(modelDependent) {}

VTArgument VTArgument::makeBoolArgument(const std::string& name, bool required, bool modelDependent) {
  return VTArgument(name, VTArgumentType::Boolean, required, modelDependent);
}

VTArgument VTArgument::makeDoubleArgument(const std::string& name, bool required, bool modelDependent) {
  return VTArgument(name, VTArgumentType::Double, required, modelDependent);
}

VTArgument VTArgument::makeIntegerArgument(const std::string& name, bool required, bool modelDependent) {
  return VTArgument(name, VTArgumentType::Integer, required, modelDependent);
}

VTArgument VTArgument::makeStringArgument(const std::string& name, bool required, bool modelDependent) {
  return VTArgument(name, VTArgumentType::String, required, modelDependent);
}

VTArgument VTArgument::makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                          const std::vector<std::string>& displayNames, bool required,
                                          bool modelDependent) {
  VTArgument argument(name, VTArgumentType::Choice, required, modelDependent);
  argument.m_choices = choices;
  // Both lists must have the same length, because convert() uses a position found in the display
  // names as an index into the choices.
  argument.m_displayNames = displayNames.size() == choices.size() ? displayNames : choices;
  return argument;
}

VTArgument VTArgument::makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                          bool required, bool modelDependent) {
  // The choices double as their own display names.
  return makeChoiceArgument(name, choices, choices, required, modelDependent);
}

VTArgument VTArgument::makePathArgument(const std::string& name, bool isRead, const std::string& extension,
                                        bool required, bool modelDependent) {
  VTArgument argument(name, VTArgumentType::Path, required, modelDependent);
  argument.m_isRead = isRead;
  argument.m_extension = extension;
  return argument;
}

VTArgument VTArgument::makeSeparatorArgument(const std::string& name, bool modelDependent) {
  return VTArgument(name, VTArgumentType::Separator, false, modelDependent);
}

const std::string& VTArgument::displayName() const {
  return m_displayName.empty() ? m_name : m_displayName;
}

// An empty text brings the name back, since displayName() tests for empty.
void VTArgument::setDisplayName(const std::string& displayName) {
  m_displayName = displayName;
}

void VTArgument::setDescription(const std::string& description) {
  m_description = description;
}

void VTArgument::setUnits(const std::string& units) {
  m_units = units;
}

// Gives the value in the form this type stores, or nullopt to refuse it. Numeric types settle on
// one form here, so a Double argument holds a double even when it was given an int or a text.
// `forDefault` matters to Choice alone.
std::optional<Variant> VTArgument::convert(const Variant& value, bool forDefault) const {
  const VariantType given = value.variantType();
  switch (m_type.value()) {
    case VTArgumentType::Boolean:
      if (given == VariantType::Boolean) {
        return value;
      }
      if (given == VariantType::String) {
        if (auto parsed = parseBool(value.valueAsString())) {
          return Variant(*parsed);
        }
      }
      return std::nullopt;
    case VTArgumentType::Double:
    case VTArgumentType::Quantity:
      if (given == VariantType::Double) {
        // Infinity and NaN are refused here just as parseDouble refuses them in text.
        return std::isfinite(value.valueAsDouble()) ? std::optional<Variant>(value) : std::nullopt;
      }
      if (given == VariantType::Integer) {
        return Variant(static_cast<double>(value.valueAsInteger()));
      }
      if (given == VariantType::String) {
        if (auto parsed = parseDouble(value.valueAsString())) {
          return Variant(*parsed);
        }
      }
      return std::nullopt;
    case VTArgumentType::Integer:
      if (given == VariantType::Integer) {
        return value;
      }
      if (given == VariantType::Double) {
        const double number = value.valueAsDouble();
        // A double passes only when it is whole and fits: 4.0 becomes 4, while 4.5 and 3e9 are
        // refused. The range is tested before the cast because casting a double outside the range
        // of int is undefined.
        if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max()) {
          return Variant(static_cast<int>(number));
        }
        return std::nullopt;
      }
      if (given == VariantType::String) {
        // Text is held to integer syntax, so "4.0" is refused although the double 4.0 is taken.
        if (auto parsed = parseInteger(value.valueAsString())) {
          return Variant(*parsed);
        }
      }
      return std::nullopt;
    case VTArgumentType::String:
    case VTArgumentType::Path:
      if (given == VariantType::String) {
        return value;
      }
      // Numbers and bools are not turned into text; the caller has to pass a string.
      return std::nullopt;
    case VTArgumentType::Choice: {
      if (given != VariantType::String) {
        return std::nullopt;
      }
      const std::string text = value.valueAsString();
      // A default is kept exactly as given, so even a display name is not mapped to its choice.
      // With no choices there is nothing to check against and any text passes.
      if (forDefault || m_choices.empty()) {
        return value;
      }
      // Values are searched before display names, so a text that is the value of one choice and
      // the display name of another selects the former.
      auto it = std::find(m_choices.begin(), m_choices.end(), text);
      if (it != m_choices.end()) {
        return value;
      }
      // The stored value is the choice, not its label: with choices {"a", "b"} and names {"Low",
      // "High"}, "High" is found at position 1 and becomes "b". Of two equal display names the
      // first wins.
      auto named = std::find(m_displayNames.begin(), m_displayNames.end(), text);
      if (named != m_displayNames.end()) {
        return Variant(m_choices[static_cast<std::size_t>(named - m_displayNames.begin())]);
      }
      return std::nullopt;
    }
    case VTArgumentType::Separator:
      return std::nullopt;
  }
  return std::nullopt;
}

bool VTArgument::valueAsBool() const {
  const Variant& value = requireValue(m_value, m_name, "value");
  return value.valueAsBoolean();
}

double VTArgument::valueAsDouble() const {
  // This also works for an Integer argument, because Variant reads an int as a double. The reverse
  // does not hold: valueAsInteger throws for a Double argument, even one holding 3.0.
  return requireValue(m_value, m_name, "value").valueAsDouble();
}

int VTArgument::valueAsInteger() const {
  return requireValue(m_value, m_name, "value").valueAsInteger();
}

std::string VTArgument::valueAsString() const {
  return asText(requireValue(m_value, m_name, "value"));
}

bool VTArgument::defaultValueAsBool() const {
  return requireValue(m_defaultValue, m_name, "default value").valueAsBoolean();
}

double VTArgument::defaultValueAsDouble() const {
  return requireValue(m_defaultValue, m_name, "default value").valueAsDouble();
}

int VTArgument::defaultValueAsInteger() const {
  return requireValue(m_defaultValue, m_name, "default value").valueAsInteger();
}

std::string VTArgument::defaultValueAsString() const {
  return asText(requireValue(m_defaultValue, m_name, "default value"));
}

// Conversion finishes before the slot is touched, which is what keeps the old value after a
// refusal. The method can be const because the slot comes in by reference from the non-const
// setters.
bool VTArgument::assign(std::optional<Variant>& slot, const Variant& value, bool forDefault) const {
  auto converted = convert(value, forDefault);
  if (!converted) {
    return false;
  }
  slot = std::move(converted);
  return true;
}

bool VTArgument::setValue(bool value) {
  return assign(m_value, Variant(value), false);
}

bool VTArgument::setValue(double value) {
  return assign(m_value, Variant(value), false);
}

bool VTArgument::setValue(int value) {
  return assign(m_value, Variant(value), false);
}

bool VTArgument::setValue(const std::string& value) {
  return assign(m_value, Variant(value), false);
}

bool VTArgument::setValue(const char* value) {
  return assign(m_value, Variant(value), false);
}

// The default stays, and reading the value now throws until a new one is set.
void VTArgument::clearValue() {
  m_value.reset();
}

// The `true` passed by this group of setters relaxes the check on choices; the other types treat a
// default exactly like a value.
bool VTArgument::setDefaultValue(bool value) {
  return assign(m_defaultValue, Variant(value), true);
}

bool VTArgument::setDefaultValue(double value) {
  return assign(m_defaultValue, Variant(value), true);
}

bool VTArgument::setDefaultValue(int value) {
  return assign(m_defaultValue, Variant(value), true);
}

bool VTArgument::setDefaultValue(const std::string& value) {
  return assign(m_defaultValue, Variant(value), true);
}

bool VTArgument::setDefaultValue(const char* value) {
  return assign(m_defaultValue, Variant(value), true);
}

}  // namespace vantora::measure
