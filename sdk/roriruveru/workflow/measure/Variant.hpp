#ifndef RORIRUVERU_MEASURE_VARIANT_HPP
#define RORIRUVERU_MEASURE_VARIANT_HPP

// One argument value saved in a measure step: a bool, a double, an int or a
// text. A value type; reading it as another type throws.

#include <roriruveru/core/Enum.hpp>

#include <string>
#include <variant>

namespace vantora {

#define VANTORA_VARIANT_TYPE_ROWS(X) \
  X(Boolean, 0, "Boolean")           \
  X(Double, 1, "Double")             \
  X(Integer, 2, "Integer")           \
  X(String, 3, "String")

VANTORA_ENUM(VariantType, VANTORA_VARIANT_TYPE_ROWS)

class Variant
{
 public:
  explicit Variant(bool value);
  explicit Variant(double value);
  explicit Variant(int value);
  explicit Variant(const std::string& value);
  // Without it a string literal would become a bool.
  explicit Variant(const char* value);

  VariantType variantType() const;

  // Each throws vantora::Exception when the variant holds another type;
  // valueAsDouble also reads an Integer.
  bool valueAsBoolean() const;
  double valueAsDouble() const;
  int valueAsInteger() const;
  std::string valueAsString() const;

  // Same type and same value.
  bool operator==(const Variant& other) const = default;

 private:
  std::variant<bool, double, int, std::string> m_value;
};

}  // namespace vantora

#endif  // RORIRUVERU_MEASURE_VARIANT_HPP
