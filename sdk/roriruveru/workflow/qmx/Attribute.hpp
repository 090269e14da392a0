#ifndef RORIRUVERU_UTILITIES_QMX_ATTRIBUTE_HPP
#define RORIRUVERU_UTILITIES_QMX_ATTRIBUTE_HPP

// A named, typed value that describes a library component or measure, such
// as "Vantora Type" or "Intended Use Case". A value type; reading the value
// as another type throws.

#include <roriruveru/core/Enum.hpp>

#include <json/value.h>
#include <pugixml.hpp>

#include <boost/optional.hpp>

#include <string>
#include <variant>
#include <vector>

namespace vantora {

#define VANTORA_ATTRIBUTE_VALUE_TYPE_ROWS(X)   \
  X(Boolean, 0, "Boolean")                     \
  X(Double, 1, "Double")                       \
  X(Integer, 4, "Integer")                     \
  X(Unsigned, 5, "Unsigned")                   \
  X(String, 6, "String")                       \
  X(AttributeVector, 7, "AttributeVector")

VANTORA_ENUM(AttributeValueType, VANTORA_ATTRIBUTE_VALUE_TYPE_ROWS)

class Attribute
{
 public:
  Attribute(const std::string& name, bool value);
  Attribute(const std::string& name, double value);
  Attribute(const std::string& name, int value);
  Attribute(const std::string& name, unsigned value);
  Attribute(const std::string& name, const std::string& value);
  // Without it a string literal would become a bool.
  Attribute(const std::string& name, const char* value);
  Attribute(const std::string& name, const std::vector<Attribute>& values);

  // An <attribute> element with <name>, <datatype> (a value type name),
  // <value> or, for a vector, child <attribute> elements, and optional
  // <display_name> and <units>. Empty for anything else.
  static boost::optional<Attribute> fromXml(const pugi::xml_node& element);
  // Appends an <attribute> element to `parent`.
  void appendXml(pugi::xml_node& parent) const;
  // The same members as JSON: name, datatype, value, display_name, units.
  static boost::optional<Attribute> fromJSON(const Json::Value& value);
  Json::Value toJSON() const;

  const std::string& name() const { return m_name; }
  const boost::optional<std::string>& displayName() const { return m_displayName; }
  void setDisplayName(const std::string& displayName);
  const boost::optional<std::string>& units() const { return m_units; }
  void setUnits(const std::string& units);

  AttributeValueType valueType() const;
  // Each throws vantora::Exception when the attribute holds another type.
  bool valueAsBoolean() const;
  double valueAsDouble() const;
  int valueAsInteger() const;
  unsigned valueAsUnsigned() const;
  std::string valueAsString() const;
  std::vector<Attribute> valueAsAttributeVector() const;

  bool operator==(const Attribute& other) const = default;

 private:
  std::string m_name;
  boost::optional<std::string> m_displayName;
  boost::optional<std::string> m_units;
  std::variant<bool, double, int, unsigned, std::string, std::vector<Attribute>> m_value;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_ATTRIBUTE_HPP
