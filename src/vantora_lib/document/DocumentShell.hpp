#ifndef VANTORA_LIB_DOCUMENT_DOCUMENTSHELL_HPP
#define VANTORA_LIB_DOCUMENT_DOCUMENTSHELL_HPP

// What composes the tabs into a document: the main window, the tab table, the
// right column with its per-tab configuration, and the dialogs a tab owns.
// It sits above the tabs, and the tabs sit above the document, so the
// document asks for these through this interface. The application installs
// the implementation once at start, before it opens a document.

#include <roriruveru/core/Path.hpp>

#include <memory>

class QDialog;

namespace vantora {

namespace model {
  class Model;
}

class MainTabController;
class MainWindow;
class RightColumn;
class VTDocument;

class DocumentShell
{
 public:
  virtual ~DocumentShell() = default;

  // The installed shell; null until one is installed.
  static DocumentShell* instance();
  // Installs `shell` for the rest of the process, replacing the one before.
  static void install(std::unique_ptr<DocumentShell> shell);

  // A document's main window, with no tab buttons yet.
  virtual MainWindow* makeMainWindow(bool isPlugin) = 0;
  // One button per tab in the window's column.
  virtual void addVerticalTabButtons(MainWindow& window) = 0;
  // The right column over `model` for `document`, following its unit choice.
  virtual std::shared_ptr<RightColumn> makeRightColumn(VTDocument& document, const model::Model& model,
                                                       const path& resourcesPath) = 0;
  // The controller of tab `verticalId` over the document's model; null when
  // it cannot be built.
  virtual std::shared_ptr<MainTabController> makeTab(VTDocument& document, int verticalId) = 0;
  // Connects the tab just shown to the document and its right column.
  virtual void connectTab(VTDocument& document, int verticalId, MainTabController& controller) = 0;
  // Configures the document's right column for the tab's sub-tab, then runs
  // the tab's own hook for it.
  virtual void configureRightColumn(VTDocument& document, int verticalId, int subTabId) = 0;
  // Apply Measure Now over the document's model, not shown yet.
  virtual std::unique_ptr<QDialog> makeApplyMeasureNowDialog() = 0;
  // Shows whether a measure is selected in the library the measure manager
  // reads: Apply Measure Now's while it shows, else the right column's.
  virtual void refreshSelectedMeasureState(VTDocument& document, bool measureSelected) = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_DOCUMENTSHELL_HPP
