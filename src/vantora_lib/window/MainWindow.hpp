#ifndef VANTORA_LIB_WINDOW_MAINWINDOW_HPP
#define VANTORA_LIB_WINDOW_MAINWINDOW_HPP

// The top-level window of the open document: the vertical tab column with
// the current main tab, the right column, the menu bar and a status bar. It
// relays every menu command as a signal of its own (the document connects
// them), keeps its geometry and a few choices in the settings store, accepts
// a dropped model file, and asks once whether usage statistics may be sent.
// It holds no model data.

#include <QMainWindow>
#include <QString>

class QSplitter;
class QStackedWidget;

namespace vantora {

class AnalyticsHelper;
class MainMenu;
class MainTabView;
class VerticalTabWidget;

class MainWindow : public QMainWindow
{
  Q_OBJECT

 public:
  explicit MainWindow(bool isPlugin, QWidget* parent = nullptr);
  ~MainWindow() override = default;

  QSize sizeHint() const override;

  void addVerticalTabButton(int id, const QString& toolTip, const QString& selectedImagePath,
                            const QString& unSelectedImagePath, const QString& disabledImagePath);
  // Shows `view` in the tab column and selects the button of `id`.
  void setMainTabView(MainTabView* view, int id);
  MainTabView* currentTabView() const;
  VerticalTabWidget* verticalTabWidget() const { return m_verticalTabWidget; }

  // Shows `widget` in the right column; the widget shown before is taken out, not deleted.
  void setMainRightColumnView(QWidget* widget);

  void closeSidebar();
  void openSidebar();

  bool displayIP() const { return m_displayIP; }
  bool verboseOutput() const { return m_verboseOutput; }
  QString currentLanguage() const { return m_currLang; }
  QString analyticsId() const { return m_analyticsId; }
  MainMenu* mainMenu() const { return m_mainMenu; }

  // The last folder used when it still exists, else the home folder.
  QString lastPath() const;

 signals:
  // The user asked to close the window; the application decides.
  void closeClicked();
  // The tab column's selection moved to the tab of `id`.
  void verticalTabSelected(int id);
  void exportClicked();
  void exportgbXMLClicked();
  void exportSDDClicked();
  void importClicked();
  void importgbXMLClicked();
  void importSDDClicked();
  void importIFCClicked();
  void loadFileClicked();
  // A file (or folder) was dropped on the window; `path` is its local path.
  void vtmDropped(const QString& path);
  void changeDefaultLibrariesClicked();
  void configureExternalToolsClicked();
  // The window has stored the language already.
  void changeLanguageClicked(const QString& rLanguage);
  void loadLibraryClicked();
  void loadExampleModelClicked();
  void saveAsFileClicked();
  void saveFileClicked();
  void revertFileClicked();
  void scanForToolsClicked();
  void showRunManagerPreferencesClicked();
  void newClicked();
  void exitClicked();
  void helpClicked();
  void checkForUpdateClicked();
  void aboutClicked();
  void showRubyConsoleClicked();
  // The window has stored the unit system already.
  void toggleUnitsClicked(bool displayIP);
  void downloadComponentsClicked();
  void openLibDlgClicked();
  void changeMyMeasuresDir();
  void changeQmxLogin();
  void applyMeasureClicked();
  void downloadMeasuresClicked();
  void enableRevertToSaved(bool enable);
  void enableFileImports(bool enable);
  void enablePreferences(bool enable);
  void enableComponentsMeasures(bool enable);
  void enableAnalytics(bool enable);
  void sendAnalytics(const QString& analyticsId, int verticalTabId);

 public slots:
  // Sends the usage hit of a tab change when the user allowed statistics.
  void onVerticalTabSelected(int verticalTabId);
  void toggleVerboseOutput(bool verboseOutput);
  // Asks whether usage statistics may be sent, unless the user has answered before.
  void promptAnalytics();
  void toggleAnalytics(bool allowAnalytics);

 protected:
  // The window never closes itself: an enabled window saves its settings and
  // asks through closeClicked; a disabled one ignores the request.
  void closeEvent(QCloseEvent* event) override;
  // The first window of the process applies the stored proxy.
  void showEvent(QShowEvent* event) override;
  // A first window is fitted again once the window manager has framed it.
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private slots:
  void toggleUnits(bool displayIP);
  void changeLanguage(const QString& rLanguage);
  // Runs the proxy dialog; an accepted proxy that passes its test is installed.
  void configureProxyClicked();
  // Tests and installs the stored proxy; a failing one opens the dialog.
  void loadProxySettings();

 private:
  void readSettings();
  void writeSettings();
  // Moves or shrinks the window so that its frame, as the window manager
  // drew it, stays on the screen; once, when the frame is first known.
  void fitFramedWindow();
  void queueFitFramedWindow();
  void tellProxyError();

  bool m_isPlugin;
  QStackedWidget* m_mainRightColumnContainer;
  VerticalTabWidget* m_verticalTabWidget;
  QSplitter* m_mainSplitter;
  AnalyticsHelper* m_analyticsHelper = nullptr;
  MainMenu* m_mainMenu = nullptr;
  bool m_displayIP = true;
  bool m_verboseOutput = false;
  QString m_currLang = QStringLiteral("en");
  QString m_lastPath;
  QString m_analyticsId;
  // Placed from no stored geometry, and not yet fitted with its real frame.
  bool m_fitWhenFramed = false;
  bool m_fitQueued = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_MAINWINDOW_HPP
