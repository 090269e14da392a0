#ifndef VANTORA_LIB_SHELL_MAINSHELL_HPP
#define VANTORA_LIB_SHELL_MAINSHELL_HPP

// The document's composition of the tabs: builds the window, the tabs from
// the tab table and the right column, and wires each tab to both.

#include <vantora_lib/document/DocumentShell.hpp>

namespace vantora {

class MainShell : public DocumentShell
{
 public:
  // Installs a MainShell as the process's shell; the application calls this
  // before it opens a document.
  static void install();

  MainWindow* makeMainWindow(bool isPlugin) override;
  void addVerticalTabButtons(MainWindow& window) override;
  std::shared_ptr<RightColumn> makeRightColumn(VTDocument& document, const model::Model& model,
                                               const path& resourcesPath) override;
  std::shared_ptr<MainTabController> makeTab(VTDocument& document, int verticalId) override;
  void connectTab(VTDocument& document, int verticalId, MainTabController& controller) override;
  void configureRightColumn(VTDocument& document, int verticalId, int subTabId) override;
  std::unique_ptr<QDialog> makeApplyMeasureNowDialog() override;
  void refreshSelectedMeasureState(VTDocument& document, bool measureSelected) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SHELL_MAINSHELL_HPP
