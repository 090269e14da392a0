#ifndef SHARED_GUI_COMPONENTS_SCRIPTITEM_HPP
#define SHARED_GUI_COMPONENTS_SCRIPTITEM_HPP

// The list entry of a measure script file or folder on disk: its file name
// with the scripts icon. It knows only its path.

#include "VTItem.hpp"

#include <roriruveru/core/Path.hpp>

namespace vantora {

// The path in generic form (forward slashes) under the name of the folder
// that holds it; not defaulted, no other data.
VTItemId itemIdFromScriptPath(const path& scriptPath);

class ScriptItem : public VTItem
{
  Q_OBJECT

 public:
  ScriptItem(const path& scriptPath, VTItemType type, QWidget* parent = nullptr);
  ~ScriptItem() override = default;

  // An entry with an equal item id.
  bool equal(const VTItem* other) const override;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_SCRIPTITEM_HPP
