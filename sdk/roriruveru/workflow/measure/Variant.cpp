/*
 * Holds one value in a std::variant and hands it back only as the type it was stored with, apart
 * from an int read as a double.
 */
#include <roriruveru/workflow/measure/Variant.hpp>

#include <roriruveru/core/Exception.hpp>

namespace vantora {

namespace {

  // Being noreturn lets the readers end with this call and no return statement.
  [[noreturn]] void throwWrongType(const Variant& variant, const char* wanted) {
    throw Exception("Variant holds a " + variant.variantType().valueName() + ", not a " + wanted);
  }

}  // namespace

Variant::Variant(bool value) : m_value(value) {}
Variant::Variant(double value) : m_value(value) {}
Variant::Variant(int value) : m_value(value) {}
Variant::Variant(const std::string& value) : m_value(value) {}
// `value` must not be null, since a std::string cannot be built from a null pointer.
Variant::Variant(const char* value) : m_value(std::string(value)) {}

VariantType Variant::variantType() const {
  // The numbers are positions in the declaration of m_value, so reordering its alternatives means
  // changing these cases too.
  switch (m_value.index()) {
    case 0:
      return VariantType::Boolean;
    case 1:
      return VariantType::Double;
    case 2:
      return VariantType::Integer;
    default:
      return VariantType::String;
  }
}

bool Variant::valueAsBoolean() const {
  if (const bool* value = std::get_if<bool>(&m_value)) {
    return *value;
  }
  throwWrongType(*this, "Boolean");
}

double Variant::valueAsDouble() const {
  if (const double* value = std::get_if<double>(&m_value)) {
    return *value;
  }
  // The widening is exact, as a double represents each 32-bit int.
  if (const int* value = std::get_if<int>(&m_value)) {
    return *value;
  }
  throwWrongType(*this, "Double");
}

int Variant::valueAsInteger() const {
  // A stored double is not narrowed, so even 2.0 throws here.
  if (const int* value = std::get_if<int>(&m_value)) {
    return *value;
  }
  throwWrongType(*this, "Integer");
}

std::string Variant::valueAsString() const {
  if (const std::string* value = std::get_if<std::string>(&m_value)) {
    return *value;
  }
  throwWrongType(*this, "String");
}

}  // namespace vantora
