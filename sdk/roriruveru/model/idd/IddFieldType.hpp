#ifndef RORIRUVERU_UTILITIES_IDD_IDDFIELDTYPE_HPP
#define RORIRUVERU_UTILITIES_IDD_IDDFIELDTYPE_HPP

// Small enumerations of the schema: the data type of a field, how strictly a
// workspace validates, and which dictionary a file or workspace follows.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_IDD_FIELD_TYPE_ROWS(X) \
  X(UnknownType, 0, "unknown")         \
  X(IntegerType, 1, "integer")         \
  X(RealType, 2, "real")               \
  X(AlphaType, 3, "alpha")             \
  X(ChoiceType, 4, "choice")           \
  X(NodeType, 5, "node")               \
  X(ObjectListType, 6, "object-list")  \
  X(ExternalListType, 7, "external-list") \
  X(URLType, 8, "url")                 \
  X(HandleType, 9, "handle")
VANTORA_ENUM(IddFieldType, VANTORA_IDD_FIELD_TYPE_ROWS)

#define VANTORA_STRICTNESS_LEVEL_ROWS(X) \
  X(None, 0, "")                         \
  X(Minimal, 1, "")                      \
  X(Draft, 2, "")                        \
  X(Final, 3, "")
VANTORA_ENUM(StrictnessLevel, VANTORA_STRICTNESS_LEVEL_ROWS)

// The model's own dictionary is Vantora; EnergyPlus input files follow the
// EnergyPlus one; UserCustom is a dictionary loaded from a file at run time.
#define VANTORA_IDD_FILE_TYPE_ROWS(X) \
  X(UserCustom, 0, "")                \
  X(Vantora, 1, "Vantora")            \
  X(EnergyPlus, 2, "EnergyPlus")
VANTORA_ENUM(IddFileType, VANTORA_IDD_FILE_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDD_IDDFIELDTYPE_HPP
