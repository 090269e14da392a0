#ifndef VANTORA_LIB_DOCUMENT_VTDOCUMENT_HPP
#define VANTORA_LIB_DOCUMENT_VTDOCUMENT_HPP

// The one open model document. It owns the model's temporary folder (gone
// with the document), the main window and the live main-tab controller, and
// relays the window's menu commands to the application. Selecting a vertical
// tab destroys the tab controller shown so far and builds the new one; each
// tab remembers the sub-tab it showed last. It also answers what list items
// and dropped items stand for.

#include <shared_gui_components/ItemResolver.hpp>
#include <shared_gui_components/VTQObjectController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

#include <boost/optional.hpp>

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

class QDialog;

namespace vantora {

class BuildingComponentDialog;
class MainTabController;
class MainWindow;
class RightColumn;

class VTDocument
  : public VTQObjectController
  , public ItemResolver
{
  Q_OBJECT

 public:
  // `model` empty: a new empty model. `filePath` empty: a model without a
  // file (new, imported or example), which gets the standard reporting
  // measure. The window shows the start tab, and the start sub-tab when
  // that tab has sub-tabs, once the event loop runs.
  VTDocument(const model::Model& componentLibrary, const path& resourcesPath,
             boost::optional<model::Model> model = boost::none, QString filePath = QString(), bool isPlugin = false,
             int startTabIndex = 0, int startSubTabIndex = 0);
  ~VTDocument() override;

  // Installs `model`; `modified` gives the modified mark. The current tab is rebuilt.
  void setModel(const model::Model& model, bool modified, bool saveCurrentTabs);

  // True while setModel lets the event loop run: the document must not be
  // released or replaced then, so callers defer that.
  bool isInstallingModel() const { return m_installingModel; }

  MainWindow* mainWindow() const { return m_mainWindow; }
  // The library dialogs, kept from their first use; null until then.
  BuildingComponentDialog* onlineComponentsDialog() const { return m_onlineComponentsDialog; }
  BuildingComponentDialog* onlineMeasuresDialog() const { return m_onlineMeasuresDialog; }
  BuildingComponentDialog* localLibraryDialog() const { return m_localLibraryDialog; }
  // Apply Measure Now while it runs; null otherwise.
  QDialog* applyMeasureNowDialog() const { return m_applyMeasureNowDialog; }
  std::shared_ptr<RightColumn> mainRightColumnController() const { return m_mainRightColumnController; }
  model::Model model() const { return m_model; }
  QString modelTempDir() const { return m_modelTempDir; }
  // The model file; empty for a model never saved.
  QString savePath() const { return m_savePath; }
  // Also refreshes the window's title and file path.
  void setSavePath(const QString& savePath);
  // The main window's modified mark.
  bool modified() const;

  // Called by the application when it is about to close this document,
  // before it asks "Save Changes?": views holding edits that are not in the
  // model yet (the floor-plan editor) ask about them now, while they can
  // still reach the model. It may run the event loop.
  void prepareToClose();

  // The formats of exportFile.
  enum fileType
  {
    SDD = 0,
    gbXML = 1
  };

  // Brings the weather file copy in the temporary folder and the model's
  // weather file object in step with the user's file; false when the weather
  // file is unusable (while opening, its object is then removed).
  bool fixWeatherFileInTemp(bool opening);

  // Replaces the library of the right column's lists and rebuilds the current tab.
  void setComponentLibrary(const model::Model& library);

  // The live tab controller; null after a failed build.
  MainTabController* mainTabController() const { return m_mainTabController.get(); }
  // The tab selected in the window's column; -1 before the first selection.
  int currentVerticalTabIndex() const;
  // The sub-tab shown now in the live tab (0 for a tab without sub-tabs).
  int currentSubTabId() const;

  // ItemResolver
  bool isFromQmx(const VTItemId& itemId) const override;
  bool isFromComponentLibrary(const VTItemId& itemId) const override;
  bool isFromModel(const VTItemId& itemId) const override;
  boost::optional<model::ModelObject> findModelObject(const VTItemId& itemId) const override;
  boost::optional<model::Component> findComponent(const VTItemId& itemId) const override;
  boost::optional<IddObjectType> getIddObjectType(const VTItemId& itemId) const override;
  model::Model componentLibrary() const override;
  bool isMouseOverInspectorView() const override;

 signals:
  void closeClicked();
  void importClicked();
  void importgbXMLClicked();
  void importSDDClicked();
  void importIFCClicked();
  void loadFileClicked();
  void vtmDropped(const QString& path);
  void changeDefaultLibrariesClicked();
  void configureExternalToolsClicked();
  void changeLanguageClicked(const QString& rLanguage);
  void loadLibraryClicked();
  void loadExampleModelClicked();
  void newClicked();
  void exitClicked();
  void helpClicked();
  void checkForUpdateClicked();
  void aboutClicked();
  // Just before the model is written to `t_path`.
  void modelSaving(const vantora::path& t_path);
  // See prepareToClose.
  void aboutToClose();
  void downloadComponentsClicked();
  void openLibDlgClicked();
  void toolsUpdated();
  // The window has stored the unit system already.
  void toggleUnitsClicked(bool displayIP);
  void treeChanged(const vantora::UUID& t_uuid);
  void enableRevertToSaved(bool enable);

 public slots:
  void markAsModified();
  void markAsUnmodified();
  void exportIdf();
  void exportgbXML();
  void exportSDD();
  void exportFile(fileType type);
  bool save();
  bool saveAs();
  void showRunManagerPreferences();
  void scanForTools();
  void closeSidebar();
  void openSidebar();
  void openQmxDlg();
  void openMeasuresQmxDlg();
  void openMeasuresDlg();
  void openChangeMeasuresDirDlg();
  // Drops the live tab and builds tab `verticalId`, on its remembered sub-tab.
  void onVerticalTabSelected(int verticalId);
  void showStartTabAndStartSubTab();
  void initializeModel();
  void toggleUnits(bool displayIP);
  void openLibDlg();
  void changeQmxLogin();
  void on_closeQmxDlg();
  void on_closeMeasuresQmxDlg();
  void weatherFileReset();
  void updateWindowFilePath();
  // Remembers `id` as the sub-tab of the live tab.
  void updateSubTabSelected(int id);
  void addStandardMeasures();
  // Disable the window and every tab button while the application is busy.
  void enable() override;
  void disable() override;
  // Every tab button but Run Simulation stays disabled while a simulation runs.
  void enableTabsAfterRun();
  void disableTabsDuringRun();
  // While a dialog has lent the model a temporary workflow of its own (Apply
  // Measure Now), what the dialog does to that workflow is no change of the
  // model.
  void setWorkflowLent(bool lent);

 private:
  // The model or its workflow changed: marks the document, unless the change
  // came from a page being shown or from what every new model gets.
  void onModelChanged();
  void onWorkflowChanged();
  void createTab(int verticalId);
  void enableTabButtons(int except, bool enable);
  // True when the online library answers; otherwise tells the user "Offline".
  bool checkOnline();
  // Creates the dialog in `member` on first use, then shows it over the
  // main window unless it is showing already.
  BuildingComponentDialog* showLibraryDialog(BuildingComponentDialog*& member, const char* filterType, bool isRemote);
  // The model file as a path; empty for a model never saved.
  path savePathAsPath() const;
  // Writes the model to `filePath`: true on success, else the failure box.
  bool writeModel(const path& filePath);
  // Where export dialogs start: the model file's folder, else the window's last folder.
  QString exportStartFolder() const;
  // The model's source id and the component library's, as items carry them.
  QString modelSourceId() const;
  QString librarySourceId() const;

  model::Model m_model;
  model::Model m_componentLibrary;
  path m_resourcesPath;
  MainWindow* m_mainWindow = nullptr;
  // Children of the main window, so they go with it; null once gone.
  BuildingComponentDialog* m_onlineComponentsDialog = nullptr;
  BuildingComponentDialog* m_onlineMeasuresDialog = nullptr;
  BuildingComponentDialog* m_localLibraryDialog = nullptr;
  QDialog* m_applyMeasureNowDialog = nullptr;
  std::shared_ptr<MainTabController> m_mainTabController;
  std::shared_ptr<RightColumn> m_mainRightColumnController;
  QString m_savePath;
  QString m_modelTempDir;
  bool m_isPlugin;
  int m_currentTabId = 0;
  int m_liveTabId = 0;
  std::vector<int> m_subTabIds;
  bool m_runTabsEnabled = true;
  bool m_tabButtonsBuilt = false;
  bool m_installingModel = false;
  bool m_workflowLent = false;
  // The tab whose controller createTab is building; its own selection in the
  // column must not rebuild it.
  int m_tabBeingBuilt = -1;
};

// `componentPath` in the form that passes the 260-character limit of Windows
// paths: an absolute path longer than that gets the "\\?\" prefix.
path extendedLengthPath(const path& componentPath);

}  // namespace vantora

// modelSaving may be received queued.
Q_DECLARE_METATYPE(vantora::path)

#endif  // VANTORA_LIB_DOCUMENT_VTDOCUMENT_HPP
