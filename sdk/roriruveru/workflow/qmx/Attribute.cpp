/*
 * Converts named, typed values to and from XML and JSON. The held alternative of m_value decides
 * the type, and the writers store that type's name beside the value so that the readers know how
 * to interpret it. A value may itself be a list of attributes, so the readers and writers call
 * themselves for the children. Input that does not fit gives none instead of an exception, and one
 * bad child refuses the whole tree. The typed accessors, by contrast, throw when asked for a type
 * that is not held.
 */
#include <roriruveru/workflow/qmx/Attribute.hpp>

#include <roriruveru/core/Exception.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantora {

namespace {

  // Returns a reference into the variant that was passed in; the public accessors return copies of
  // it. The attribute itself is needed only for the error message.
  template <typename T>
  const T& get(const Attribute& attribute, const auto& value, const char* wanted) {
    if (const T* held = std::get_if<T>(&value)) {
      return *held;
    }
    throw Exception("Attribute '" + attribute.name() + "' holds a " + attribute.valueType().valueName() + ", not a "
                    + wanted);
  }

  // Strict on purpose of exact files: blanks around the number, a leading plus, trailing
  // characters and overflow all give none. For unsigned, "-1" fails as well, because
  // std::from_chars accepts a minus sign for signed types only.
  template <typename T>
  boost::optional<T> parseNumber(const std::string& text) {
    T result{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, result);
    if (text.empty() || ec != std::errc() || ptr != end) {
      return boost::none;
    }
    return result;
  }

  // The shortest text that parses back to the same double, so a value survives being written by
  // appendXml and read by fromXml.
  std::string formatDouble(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::to_string(value);
  }

  // A std::runtime_error from building the enum becomes none, so the readers refuse such an
  // attribute instead of throwing.
  boost::optional<AttributeValueType> valueTypeFromText(const std::string& text) {
    try {
      return AttributeValueType(text);
    } catch (const std::runtime_error&) {
      return boost::none;
    }
  }

  // Builds a scalar attribute from the text form its file keeps.
  boost::optional<Attribute> scalarFromText(const std::string& name, const AttributeValueType& type,
                                            const std::string& text) {
    switch (type.value()) {
      case AttributeValueType::Boolean:
        // Only the two spellings scalarText writes are taken; "True" and "1" are refused.
        if (text == "true") {
          return Attribute(name, true);
        }
        if (text == "false") {
          return Attribute(name, false);
        }
        return boost::none;
      case AttributeValueType::Double:
        // std::from_chars reads "inf" and "nan" as numbers, hence the finite test.
        if (auto number = parseNumber<double>(text); number && std::isfinite(*number)) {
          return Attribute(name, *number);
        }
        return boost::none;
      case AttributeValueType::Integer:
        if (auto number = parseNumber<int>(text)) {
          return Attribute(name, *number);
        }
        return boost::none;
      case AttributeValueType::Unsigned:
        if (auto number = parseNumber<unsigned>(text)) {
          return Attribute(name, *number);
        }
        return boost::none;
      case AttributeValueType::String:
        return Attribute(name, text);
      // An AttributeVector has no text form; fromXml handles it before coming here.
      default:
        return boost::none;
    }
  }

  // The counterpart of scalarFromText: a change to one form needs the same change in the other. It
  // must not be given a list, for which valueAsString throws.
  std::string scalarText(const Attribute& attribute) {
    switch (attribute.valueType().value()) {
      case AttributeValueType::Boolean:
        return attribute.valueAsBoolean() ? "true" : "false";
      case AttributeValueType::Double:
        return formatDouble(attribute.valueAsDouble());
      case AttributeValueType::Integer:
        return std::to_string(attribute.valueAsInteger());
      case AttributeValueType::Unsigned:
        return std::to_string(attribute.valueAsUnsigned());
      default:
        return attribute.valueAsString();
    }
  }

}  // namespace

Attribute::Attribute(const std::string& name, bool value) : m_name(name), m_value(value) {}
Attribute::Attribute(const std::string& name, double value) : m_name(name), m_value(value) {}
Attribute::Attribute(const std::string& name, int value) : m_name(name), m_value(value) {}
Attribute::Attribute(const std::string& name, unsigned value) : m_name(name), m_value(value) {}
Attribute::Attribute(const std::string& name, const std::string& value) : m_name(name), m_value(value) {}
Attribute::Attribute(const std::string& name, const char* value) : m_name(name), m_value(std::string(value)) {}
Attribute::Attribute(const std::string& name, const std::vector<Attribute>& values) : m_name(name), m_value(values) {}

void Attribute::setDisplayName(const std::string& displayName) {
  m_displayName = displayName;
}

void Attribute::setUnits(const std::string& units) {
  m_units = units;
}

AttributeValueType Attribute::valueType() const {
  // Indexed by the position of the held alternative, so this order has to match the order of types
  // in m_value. A mismatch would compile and label values with the wrong type.
  static const AttributeValueType::domain types[] = {AttributeValueType::Boolean, AttributeValueType::Double,
                                                     AttributeValueType::Integer, AttributeValueType::Unsigned,
                                                     AttributeValueType::String, AttributeValueType::AttributeVector};
  return types[m_value.index()];
}

bool Attribute::valueAsBoolean() const {
  return get<bool>(*this, m_value, "Boolean");
}

// No widening takes place: an attribute holding an Integer throws here, unlike
// Variant::valueAsDouble.
double Attribute::valueAsDouble() const {
  return get<double>(*this, m_value, "Double");
}

int Attribute::valueAsInteger() const {
  return get<int>(*this, m_value, "Integer");
}

unsigned Attribute::valueAsUnsigned() const {
  return get<unsigned>(*this, m_value, "Unsigned");
}

std::string Attribute::valueAsString() const {
  return get<std::string>(*this, m_value, "String");
}

// Copies the whole list with its nested children, so changes to the result do not reach this
// attribute.
std::vector<Attribute> Attribute::valueAsAttributeVector() const {
  return get<std::vector<Attribute>>(*this, m_value, "AttributeVector");
}

boost::optional<Attribute> Attribute::fromXml(const pugi::xml_node& element) {
  if (!element || std::string(element.name()) != "attribute") {
    return boost::none;
  }
  const std::string name = element.child_value("name");
  auto type = valueTypeFromText(element.child_value("datatype"));
  // child_value gives an empty text for a missing element, so a missing name and an empty one are
  // refused alike.
  if (name.empty() || !type) {
    return boost::none;
  }
  boost::optional<Attribute> result;
  if (*type == AttributeValueType::AttributeVector) {
    std::vector<Attribute> values;
    // Without a value element this loop runs zero times and the result is an empty list, whereas a
    // scalar without one is refused.
    for (const auto& child : element.child("value").children("attribute")) {
      auto value = fromXml(child);
      if (!value) {
        return boost::none;
      }
      values.push_back(*value);
    }
    result = Attribute(name, values);
  } else {
    // child_value cannot tell a missing element from an empty one. The test keeps them apart: an
    // empty value element is a valid empty String, a missing one is an error.
    if (!element.child("value")) {
      return boost::none;
    }
    result = scalarFromText(name, *type, element.child_value("value"));
    if (!result) {
      return boost::none;
    }
  }
  // Presence is tested, not content, so an empty element sets an empty display name rather than
  // leaving it unset.
  if (element.child("display_name")) {
    result->setDisplayName(element.child_value("display_name"));
  }
  if (element.child("units")) {
    result->setUnits(element.child_value("units"));
  }
  return result;
}

// A pugi node is a handle, so appending here changes the caller's document. The optional elements
// are written only when set, which lets fromXml restore the difference between unset and empty.
void Attribute::appendXml(pugi::xml_node& parent) const {
  pugi::xml_node element = parent.append_child("attribute");
  element.append_child("name").text().set(m_name.c_str());
  if (m_displayName) {
    element.append_child("display_name").text().set(m_displayName->c_str());
  }
  element.append_child("datatype").text().set(valueType().valueName().c_str());
  pugi::xml_node value = element.append_child("value");
  if (valueType() == AttributeValueType::AttributeVector) {
    // The children go inside the value element, where fromXml looks for them.
    for (const auto& child : valueAsAttributeVector()) {
      child.appendXml(value);
    }
  } else {
    value.text().set(scalarText(*this).c_str());
  }
  if (m_units) {
    element.append_child("units").text().set(m_units->c_str());
  }
}

boost::optional<Attribute> Attribute::fromJSON(const Json::Value& value) {
  // The object test comes first because looking up a key is only valid on an object. A missing key
  // reads as null, which is not a string, so it is refused too.
  if (!value.isObject() || !value["name"].isString() || !value["datatype"].isString()) {
    return boost::none;
  }
  const std::string name = value["name"].asString();
  auto type = valueTypeFromText(value["datatype"].asString());
  if (name.empty() || !type) {
    return boost::none;
  }
  const Json::Value& data = value["value"];
  boost::optional<Attribute> result;
  // Each case sets the result only if the JSON kind matches the declared datatype; otherwise it
  // stays empty and is refused after the switch.
  switch (type->value()) {
    case AttributeValueType::Boolean:
      if (data.isBool()) {
        result = Attribute(name, data.asBool());
      }
      break;
    case AttributeValueType::Double:
      // Any JSON number will do, so 3 is read as 3.0.
      if (data.isNumeric()) {
        result = Attribute(name, data.asDouble());
      }
      break;
    case AttributeValueType::Integer:
      // isInt checks the range as well, so 3000000000 is refused here instead of making asInt
      // throw. Likewise isUInt refuses -1.
      if (data.isInt()) {
        result = Attribute(name, data.asInt());
      }
      break;
    case AttributeValueType::Unsigned:
      if (data.isUInt()) {
        result = Attribute(name, data.asUInt());
      }
      break;
    case AttributeValueType::String:
      if (data.isString()) {
        result = Attribute(name, data.asString());
      }
      break;
    case AttributeValueType::AttributeVector: {
      if (!data.isArray()) {
        break;
      }
      std::vector<Attribute> values;
      for (const auto& entry : data) {
        auto child = fromJSON(entry);
        if (!child) {
          // Returns at once, so a list is never passed on with entries left out.
          return boost::none;
        }
        values.push_back(*child);
      }
      result = Attribute(name, values);
      break;
    }
  }
  if (!result) {
    return boost::none;
  }
  // These two are optional: a missing one, or one that is not a string, is ignored and does not
  // refuse the attribute.
  if (value["display_name"].isString()) {
    result->setDisplayName(value["display_name"].asString());
  }
  if (value["units"].isString()) {
    result->setUnits(value["units"].asString());
  }
  return result;
}

// Scalars keep their JSON kind here instead of becoming text as in appendXml, and fromJSON relies
// on that: a Boolean written as "true" in quotes would be refused.
Json::Value Attribute::toJSON() const {
  Json::Value value(Json::objectValue);
  value["name"] = m_name;
  value["datatype"] = valueType().valueName();
  switch (valueType().value()) {
    case AttributeValueType::Boolean:
      value["value"] = valueAsBoolean();
      break;
    case AttributeValueType::Double:
      value["value"] = valueAsDouble();
      break;
    case AttributeValueType::Integer:
      value["value"] = valueAsInteger();
      break;
    case AttributeValueType::Unsigned:
      value["value"] = valueAsUnsigned();
      break;
    case AttributeValueType::String:
      value["value"] = valueAsString();
      break;
    case AttributeValueType::AttributeVector: {
      Json::Value array(Json::arrayValue);
      for (const auto& child : valueAsAttributeVector()) {
        array.append(child.toJSON());
      }
      value["value"] = array;
      break;
    }
  }
  // Unset texts get no key at all, so they are still unset after fromJSON.
  if (m_displayName) {
    value["display_name"] = *m_displayName;
  }
  if (m_units) {
    value["units"] = *m_units;
  }
  return value;
}

}  // namespace vantora
