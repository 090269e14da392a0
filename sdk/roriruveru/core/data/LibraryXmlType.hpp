#ifndef RORIRUVERU_UTILITIES_DATA_LIBRARYXMLTYPE_HPP
#define RORIRUVERU_UTILITIES_DATA_LIBRARYXMLTYPE_HPP

// The kinds of XML description a library entry (component or measure) has.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_LIBRARY_XML_TYPE_ROWS(X) \
  X(ComponentXML, 0, "ComponentXML")     \
  X(MeasureXML, 1, "MeasureXML")

VANTORA_ENUM(LibraryXmlType, VANTORA_LIBRARY_XML_TYPE_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_LIBRARYXMLTYPE_HPP
