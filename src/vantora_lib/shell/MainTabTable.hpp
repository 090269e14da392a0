#ifndef VANTORA_LIB_SHELL_MAINTABTABLE_HPP
#define VANTORA_LIB_SHELL_MAINTABTABLE_HPP

// The 15 vertical tabs of the main window, one row each: label, images, the
// right column's slot for the tab, the connections the shell makes when the
// document builds the tab, and the factory of the tab's controller. A tab whose
// controller does not exist yet shows a placeholder page that says so.

#include <vantora_lib/document/VerticalTabID.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace vantora {

class MainTabController;
class VTDocument;

// What the document connects when it builds a tab, in the row's order.
enum class TabConnection
{
  RightColumn,     // the view's tabSelected to the row's right-column slot
  SubTabMemory,    // the view's tabSelected to VTDocument::updateSubTabSelected
  Units,           // the document's unit choice to the controller
  Inspect,         // the controller's modelObjectSelected to the right column
  InspectItem,     // the controller's dropZoneItemSelected to the right column
  OnlineLibrary,   // the controller's downloadComponentsClicked to the document's
  LibraryDialog,   // the controller's openLibDlgClicked to the document's
  Remove,          // the right column's itemRemoveClicked to the controller
  RunTools,        // the run controller's toolsUpdated to VTDocument::markAsModified
  ToolsModified,   // the document's toolsUpdated to its markAsModified
  ResultsTree      // the document's treeChanged to the results view
};

// What a tab's controller is built from.
struct MainTabContext
{
  bool isIP;
  model::Model model;
  QString modelTempDir;
  // Where the tab's view is built, so that it is styled once; null builds it
  // on its own.
  QWidget* viewParent = nullptr;
};

struct MainTabRow;

using MainTabFactory = std::unique_ptr<MainTabController> (*)(const MainTabRow& row, const MainTabContext& context);

struct MainTabRow
{
  VerticalTabID id;
  // Plain text: the button's tool tip and the placeholder's title.
  const char* label;
  // ":/images/on_<stem>_tab.png", "off_" and "disabled_".
  const char* imageStem;
  // The right column's slot that configures it for the tab's sub-tab.
  const char* rightColumnSlot;
  std::vector<TabConnection> connections;
  MainTabFactory create;
  // Makes the Units, RunTools and ResultsTree connections, which reach into
  // the tab's own classes.
  void (*wire)(TabConnection kind, MainTabController& controller, VTDocument& document);
  // Called after the document has configured the right column for the tab;
  // null for tabs with nothing to do then.
  void (*rightColumnConfigured)(MainTabController& controller);
};

// The row of tab `id`; null outside 0 to 14.
const MainTabRow* mainTabRow(int id);
const std::array<MainTabRow, verticalTabCount>& mainTabRows();

enum class TabImage
{
  Selected,
  Unselected,
  Disabled
};
QString tabImagePath(const MainTabRow& row, TabImage image);

// The controller of `row`'s tab, from its factory or the one put in its place.
std::unique_ptr<MainTabController> createMainTab(const MainTabRow& row, const MainTabContext& context);

// Tests of the frame build tab `id` with `factory` until they put nullptr back.
void replaceMainTabFactory(int id, MainTabFactory factory);

}  // namespace vantora

#endif  // VANTORA_LIB_SHELL_MAINTABTABLE_HPP
