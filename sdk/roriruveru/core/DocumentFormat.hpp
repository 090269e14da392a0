#ifndef RORIRUVERU_UTILITIES_CORE_DOCUMENTFORMAT_HPP
#define RORIRUVERU_UTILITIES_CORE_DOCUMENTFORMAT_HPP

// The kinds of document that formatted text (unit strings, reports) can be
// written for.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_DOCUMENT_FORMAT_ROWS(X) \
  X(COUT, 0, "")                        \
  X(LaTeX, 1, "")                       \
  X(XHTML, 2, "")

VANTORA_ENUM(DocumentFormat, VANTORA_DOCUMENT_FORMAT_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_DOCUMENTFORMAT_HPP
