#ifndef VANTORA_LIB_WINDOW_MAINMENU_HPP
#define VANTORA_LIB_WINDOW_MAINMENU_HPP

// The main window's menu bar: File, Preferences, Components & Measures and
// Help. Every action becomes a signal, delivered on the next turn of the
// event loop after the menu closed; the window relays them. The bar keeps the
// check marks of units, language and analytics consent, and switches whole
// groups of actions on and off for the window.

#include <QMenuBar>
#include <QString>

#include <vector>

class QAction;
class QMenu;

namespace vantora {

class MainMenu : public QMenuBar
{
  Q_OBJECT

 public:
  MainMenu(bool isIP, bool isPlugin, const QString& currentLanguage, bool allowAnalytics, QWidget* parent = nullptr);
  ~MainMenu() override;

  bool allowAnalytics() const { return m_allowAnalytics; }

 signals:
  void exportClicked();
  void exportgbXMLClicked();
  void exportSDDClicked();
  void importClicked();
  void importgbXMLClicked();
  void importSDDClicked();
  void importIFCClicked();
  void loadFileClicked();
  void changeDefaultLibrariesClicked();
  void configureExternalToolsClicked();
  void loadLibraryClicked();
  void loadExampleModelClicked();
  void revertFileClicked();
  void saveAsFileClicked();
  void saveFileClicked();
  void newClicked();
  void exitClicked();
  void helpClicked();
  void checkForUpdateClicked();
  // The consent changed (or was confirmed); the check mark already shows it.
  void allowAnalyticsClicked(bool allowAnalytics);
  void aboutClicked();
  void showRubyConsoleClicked();
  void scanForToolsClicked();
  void showRunManagerPreferencesClicked();
  // The units entry chosen; its check mark is already set.
  void toggleUnitsClicked(bool displayIP);
  // A language chosen; its check mark is already set.
  void changeLanguageClicked(const QString& rLanguage);
  void openLibDlgClicked();
  void configureProxyClicked();
  void applyMeasureClicked();
  void downloadMeasuresClicked();
  void downloadComponentsClicked();
  void changeMyMeasuresDir();
  void changeQmxLogin();

 public slots:
  void enableRevertToSavedAction(bool enable);
  void enableFileImportActions(bool enable);
  void enablePreferencesActions(bool enable);
  void enableComponentsMeasuresActions(bool enable);
  void enableAnalytics(bool enable);
  void toggleAnalytics();
  void displaySIUnitsClicked();
  void displayIPUnitsClicked();
  void langEnglishClicked();
  void langFrenchClicked();
  void langSpanishClicked();
  void langFarsiClicked();
  void langItalianClicked();
  void langChineseClicked();
  void langGreekClicked();
  void langPolishClicked();
  void langCatalanClicked();
  void langHindiClicked();
  void langVietnameseClicked();
  void langJapaneseClicked();
  void langGermanClicked();
  void langHebrewClicked();
  void addingNewLanguageClicked();

 private:
  void buildFileMenu();
  void buildPreferencesMenu();
  void buildComponentsMeasuresMenu();
  void buildHelpMenu();
  // A new action of the bar, its triggered queued to `receiver`'s `member`.
  template <typename Receiver, typename Member>
  QAction* addAction(QMenu* menu, const QString& text, Receiver* receiver, Member member);
  // Checks the language at `index` of the menu alone, and says so.
  void chooseLanguage(std::size_t index);
  void checkLanguage(std::size_t index);

  bool m_isIP;
  bool m_isPlugin;
  QString m_currLang;
  bool m_allowAnalytics;

  QMenu* m_fileMenu = nullptr;
  QMenu* m_preferencesMenu = nullptr;
  QMenu* m_componentsMeasuresMenu = nullptr;
  QMenu* m_helpMenu = nullptr;

  QAction* m_revertToSavedAction = nullptr;
  QAction* m_displaySIUnitsAction = nullptr;
  QAction* m_displayIPUnitsAction = nullptr;
  std::vector<QAction*> m_languageActions;
  QAction* m_allowAnalyticsAction = nullptr;

  std::vector<QAction*> m_fileImportActions;
  std::vector<QAction*> m_preferencesActions;
  std::vector<QAction*> m_componentsMeasuresActions;
};

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_MAINMENU_HPP
