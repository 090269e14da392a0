#ifndef SHARED_GUI_COMPONENTS_VTITEMTYPE_HPP
#define SHARED_GUI_COMPONENTS_VTITEMTYPE_HPP

// The kind of an item entry, which decides the entry's size and appearance:
// a collapsible list's header, an entry of an item list or of a library list,
// or an entry shown inside a drop zone (square or rectangular).

#include <roriruveru/core/Enum.hpp>

namespace vantora {

#define VANTORA_VT_ITEM_TYPE_ROWS(X) \
  X(CollapsibleListHeader, 0, "")    \
  X(ListItem, 1, "")                 \
  X(LibraryItem, 2, "")              \
  X(DropzoneSquare, 3, "")           \
  X(DropzoneRectangle, 4, "")

VANTORA_ENUM(VTItemType, VANTORA_VT_ITEM_TYPE_ROWS)

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTITEMTYPE_HPP
