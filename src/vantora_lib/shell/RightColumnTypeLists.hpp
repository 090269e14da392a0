#ifndef VANTORA_LIB_SHELL_RIGHTCOLUMNTYPELISTS_HPP
#define VANTORA_LIB_SHELL_RIGHTCOLUMNTYPELISTS_HPP

// Which object types the right column's "My Model" and "Library" lists show
// for each tab and sub-tab, as data: rows of (object type, section title) in
// the order the sections are added. Each section added goes on top, so the
// last row is the top section.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <vector>

namespace vantora {

struct TypeListRow
{
  // An enumerator rather than a number, so that a type the schema drops no
  // longer compiles here.
  IddObjectType::domain type;
  const char* displayName;
};

using TypeList = std::vector<TypeListRow>;

struct RightColumnLists
{
  // No value: the page stays empty (no widget at all).
  std::optional<TypeList> myModel;
  std::optional<TypeList> library;
  // Whether the library list shows the local component library's components too.
  bool libraryComponents = false;
};

// The lists of the tab (vertical id) on sub-tab `subTabId`; none for a tab
// whose lists are no type lists or for a sub-tab the tab does not know.
std::optional<RightColumnLists> rightColumnLists(int verticalTabId, int subTabId);

}  // namespace vantora

#endif  // VANTORA_LIB_SHELL_RIGHTCOLUMNTYPELISTS_HPP
