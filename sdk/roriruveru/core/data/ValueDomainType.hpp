#ifndef RORIRUVERU_UTILITIES_DATA_VALUEDOMAINTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_VALUEDOMAINTYPE_HPP

// How data values are described: the kind of a value's domain, the basic
// type of a value and the scope a piece of data applies to.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_VALUE_DOMAIN_TYPE_ROWS(X) \
  X(Interval, 0, "")                      \
  X(Enumeration, 1, "Enum")

VANTORA_ENUM(ValueDomainType, VANTORA_VALUE_DOMAIN_TYPE_ROWS)

// Value 2 is unused.
#define VANTORA_BASIC_VALUE_TYPE_ROWS(X) \
  X(Boolean, 0, "Bool")                  \
  X(Double, 1, "Double")                 \
  X(Integer, 3, "Int")                   \
  X(String, 4, "String")

VANTORA_ENUM(BasicValueType, VANTORA_BASIC_VALUE_TYPE_ROWS)

#define VANTORA_DATA_SCOPE_TYPE_ROWS(X) \
  X(Field, 0, "")                       \
  X(Object, 1, "")                      \
  X(Collection, 2, "")

VANTORA_ENUM(DataScopeType, VANTORA_DATA_SCOPE_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_VALUEDOMAINTYPE_HPP
