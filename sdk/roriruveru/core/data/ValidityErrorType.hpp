/*
 * Pairs each kind of validity error with a number and a readable explanation, in one row list that
 * VANTORA_ENUM turns into ValidityErrorType. Keeping them in one row means that a new kind cannot
 * be added without its text.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_VALIDITYERRORTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_VALIDITYERRORTYPE_HPP

// The kinds of error a validity check of model data reports.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// The texts are lower-case phrases without a full stop, so they fit inside a longer message.
// Numbering starts at 0, which is a real error, NoIdd, and so cannot stand for "no error".
#define VANTORA_VALIDITY_ERROR_TYPE_ROWS(X)                                                                 \
  X(NoIdd, 0, "input data definition is missing or empty")                                                  \
  X(NotInitialized, 1, "data is not ready for use or has been removed from collection")                     \
  X(DataType, 2, "field-level data is of an incorrect type")                                                \
  X(NumericBound, 3, "numeric data violates a min or max bound")                                            \
  X(NameConflict, 4, "two objects of the same type or with overlapping references also have the same name") \
  X(NullAndRequired, 5, "required data is missing")                                                         \
  X(NumberOfFields, 6, "object has too few or too many fields")                                             \
  X(Duplicate, 7, "unique data is duplicated")

// Must follow the list, as the rows are expanded here.
VANTORA_ENUM(ValidityErrorType, VANTORA_VALIDITY_ERROR_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_VALIDITYERRORTYPE_HPP
