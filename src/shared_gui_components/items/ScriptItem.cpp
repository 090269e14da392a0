#include "ScriptItem.hpp"

#include <model_editor/Conversions.hpp>

namespace vantora {

namespace {

  // Backslashes are separators on Windows only; reading the path back from
  // its generic text splits it the same way everywhere.
  path genericPath(const path& scriptPath) {
    return toPath(toQString(scriptPath));
  }

}  // namespace

VTItemId itemIdFromScriptPath(const path& scriptPath) {
  const path generic = genericPath(scriptPath);
  return VTItemId(toQString(generic), toQString(generic.parent_path().filename()), false, QString());
}

ScriptItem::ScriptItem(const path& scriptPath, VTItemType type, QWidget* parent)
  : VTItem(itemIdFromScriptPath(scriptPath), type, parent) {
  setText(toQString(genericPath(scriptPath).filename()));
  setIconPixmap(QPixmap(QStringLiteral(":/images/icon_scripts.png")));
}

bool ScriptItem::equal(const VTItem* other) const {
  return other != nullptr && other->itemId() == itemId();
}

}  // namespace vantora
