/*
 * Builds the menu bar's actions and turns each triggered one into a signal or a small state
 * change. The constructor fills the menus from its arguments; every action goes through addAction,
 * which queues the command, and some are also collected in vectors so that the enable slots can
 * grey out a whole group. Units, language and analytics differ from plain commands: their slots
 * first set the check marks, then emit the new value. Languages are tied together by position, so
 * the kLanguages table, the slot array, m_languageActions and the numbers passed to chooseLanguage
 * must keep the same order.
 */
#include "MainMenu.hpp"

#include <model_editor/DialogService.hpp>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <array>

namespace vantora {

namespace {

  // One entry of the language menu. Its position in kLanguages is its identity: "de" stands at
  // index 12, so its action is m_languageActions[12] and langGermanClicked passes 12.
  struct Language
  {
    // Untranslated source text; QT_TRANSLATE_NOOP only marks it for extraction, and
    // buildPreferencesMenu passes it to tr() at run time. The context in the macro must match the
    // class, or the lookup finds no translation.
    const char* menuText;
    // Sent out by changeLanguageClicked and compared exactly with the constructor's
    // currentLanguage.
    const char* code;
  };

  // The codes are those the application's language switch understands.
  constexpr std::array<Language, 14> kLanguages = {{
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "English"), "en"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "French"), "fr"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Spanish"), "es"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Farsi"), "fa"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Italian"), "it"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Chinese"), "zh_CN"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Greek"), "el"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Polish"), "pl"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Catalan"), "ca"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Hindi"), "hi"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Vietnamese"), "vi"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Japanese"), "ja"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "German"), "de"},
    {QT_TRANSLATE_NOOP("vantora::MainMenu", "Hebrew"), "he"},
  }};

  // Where volunteers write to offer a translation.
  const char* const kTranslationContact = "translations@quillaro.example";

}  // namespace

// The members are set before the builders run because these read them. The order of the calls is
// the order of the menus in the bar. The units signal is still pending when the constructor
// returns, so an owner that connects right afterwards receives it.
MainMenu::MainMenu(bool isIP, bool isPlugin, const QString& currentLanguage, bool allowAnalytics, QWidget* parent)
  : QMenuBar(parent),
    m_isIP(isIP),
    m_isPlugin(isPlugin),
    m_currLang(currentLanguage),
    m_allowAnalytics(allowAnalytics) {
  buildFileMenu();
  buildPreferencesMenu();
  buildComponentsMeasuresMenu();
  buildHelpMenu();
}

// Not a blanket disconnect of everything we send: the style sheet's cache
// hears of our destruction through our destroyed() signal, and would keep a
// dangling pointer without it. Qt drops the calls queued to us anyway.
MainMenu::~MainMenu() = default;

// The shared path for all entries of the bar. Slots and signals both serve as `member`, and the
// checked flag that triggered() carries is dropped where the member takes no argument. The
// returned action lets the caller add a shortcut, make it checkable or put it into a group.
template <typename Receiver, typename Member>
QAction* MainMenu::addAction(QMenu* menu, const QString& text, Receiver* receiver, Member member) {
  // Owned by the bar, not by the menu that shows it, so the pointers kept in the group vectors
  // last as long as the bar does.
  auto* action = new QAction(text, this);
  // Queued: the command runs once the menu has closed.
  connect(action, &QAction::triggered, receiver, member, Qt::QueuedConnection);
  menu->addAction(action);
  return action;
}

void MainMenu::buildFileMenu() {
  m_fileMenu = new QMenu(tr("&File"), this);
  addMenu(m_fileMenu);

  addAction(m_fileMenu, tr("&New"), this, &MainMenu::newClicked)->setShortcut(QKeySequence(QKeySequence::New));
  addAction(m_fileMenu, tr("&Open"), this, &MainMenu::loadFileClicked)->setShortcut(QKeySequence(QKeySequence::Open));
  m_fileMenu->addSeparator();
  // Kept in a member because enableRevertToSavedAction switches it separately from the groups.
  m_revertToSavedAction = addAction(m_fileMenu, tr("&Revert to Saved"), this, &MainMenu::revertFileClicked);
  m_revertToSavedAction->setShortcut(QKeySequence(tr("Ctrl+R")));
  addAction(m_fileMenu, tr("&Save"), this, &MainMenu::saveFileClicked)->setShortcut(QKeySequence(QKeySequence::Save));
  // The keys are spelled out, so the shortcut does not depend on the platform defining a standard
  // one for this command.
  addAction(m_fileMenu, tr("Save &As"), this, &MainMenu::saveAsFileClicked)
    ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  m_fileMenu->addSeparator();

  QMenu* importMenu = m_fileMenu->addMenu(tr("&Import"));
  // These entries and Load Library below form the group that enableFileImportActions switches.
  // Exports and the example model are not in it and stay available when imports are off.
  m_fileImportActions.push_back(addAction(importMenu, tr("&IDF"), this, &MainMenu::importClicked));
  m_fileImportActions.push_back(addAction(importMenu, tr("&gbXML"), this, &MainMenu::importgbXMLClicked));
  m_fileImportActions.push_back(addAction(importMenu, tr("&SDD"), this, &MainMenu::importSDDClicked));
  m_fileImportActions.push_back(addAction(importMenu, tr("I&FC"), this, &MainMenu::importIFCClicked));

  QMenu* exportMenu = m_fileMenu->addMenu(tr("&Export"));
  addAction(exportMenu, tr("&IDF"), this, &MainMenu::exportClicked);
  addAction(exportMenu, tr("&gbXML"), this, &MainMenu::exportgbXMLClicked);
  addAction(exportMenu, tr("&SDD"), this, &MainMenu::exportSDDClicked);

  m_fileImportActions.push_back(addAction(m_fileMenu, tr("&Load Library"), this, &MainMenu::loadLibraryClicked));

  QMenu* examplesMenu = m_fileMenu->addMenu(tr("E&xamples"));
  addAction(examplesMenu, tr("&Example Model"), this, &MainMenu::loadExampleModelClicked);

  // A plugin gets no Exit entry, since it runs inside a host program.
  if (!m_isPlugin) {
    m_fileMenu->addSeparator();
    m_fileMenu->addSeparator();
    // setShortcuts takes every key the platform binds to Quit, whereas the entries above take just
    // the primary one.
    addAction(m_fileMenu, tr("E&xit"), this, &MainMenu::exitClicked)->setShortcuts(QKeySequence::Quit);
  }
}

// Must run before anything calls checkLanguage or the units slots, which use the actions created
// here. The group collects single actions rather than submenus, so Units and Language still open
// while their entries are greyed out.
void MainMenu::buildPreferencesMenu() {
  m_preferencesMenu = new QMenu(tr("&Preferences"), this);
  addMenu(m_preferencesMenu);

  QMenu* unitsMenu = m_preferencesMenu->addMenu(tr("&Units"));
  // The two units entries are not in an exclusive QActionGroup; their slots keep exactly one of
  // them checked.
  m_displaySIUnitsAction = addAction(unitsMenu, tr("Metric (&SI)"), this, &MainMenu::displaySIUnitsClicked);
  m_displaySIUnitsAction->setCheckable(true);
  m_preferencesActions.push_back(m_displaySIUnitsAction);
  m_displayIPUnitsAction = addAction(unitsMenu, tr("English (&I-P)"), this, &MainMenu::displayIPUnitsClicked);
  m_displayIPUnitsAction->setCheckable(true);
  m_preferencesActions.push_back(m_displayIPUnitsAction);

  m_preferencesActions.push_back(
    addAction(m_preferencesMenu, tr("&Change My Measures Directory"), this, &MainMenu::changeMyMeasuresDir));
  m_preferencesActions.push_back(
    addAction(m_preferencesMenu, tr("&Change Default Libraries"), this, &MainMenu::changeDefaultLibrariesClicked));
  m_preferencesActions.push_back(
    addAction(m_preferencesMenu, tr("&Configure External Tools"), this, &MainMenu::configureExternalToolsClicked));

  QMenu* languageMenu = m_preferencesMenu->addMenu(tr("&Language"));
  using Slot = void (MainMenu::*)();
  // Slot i belongs to kLanguages[i]. The shared size makes a surplus slot a compile error, but a
  // missing one would silently become a null pointer at the end, so extend both lists together.
  constexpr std::array<Slot, kLanguages.size()> languageSlots = {
    &MainMenu::langEnglishClicked, &MainMenu::langFrenchClicked,     &MainMenu::langSpanishClicked,
    &MainMenu::langFarsiClicked,   &MainMenu::langItalianClicked,    &MainMenu::langChineseClicked,
    &MainMenu::langGreekClicked,   &MainMenu::langPolishClicked,     &MainMenu::langCatalanClicked,
    &MainMenu::langHindiClicked,   &MainMenu::langVietnameseClicked, &MainMenu::langJapaneseClicked,
    &MainMenu::langGermanClicked,  &MainMenu::langHebrewClicked};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    QAction* action = addAction(languageMenu, tr(kLanguages[i].menuText), this, languageSlots[i]);
    action->setCheckable(true);
    // Pushed in table order, because checkLanguage compares positions in this vector with the
    // language index.
    m_languageActions.push_back(action);
    m_preferencesActions.push_back(action);
  }
  // Left out of m_languageActions: it is a command, not a language, and must not take part in the
  // check marks.
  m_preferencesActions.push_back(
    addAction(languageMenu, tr("Add a new language"), this, &MainMenu::addingNewLanguageClicked));

  m_preferencesActions.push_back(
    addAction(m_preferencesMenu, tr("&Configure Internet Proxy"), this, &MainMenu::configureProxyClicked));

  // The constructed units choice is announced on the first turn of the event loop.
  if (m_isIP) {
    // trigger() flips the check mark at once, while the slot waits in the event queue; by the time
    // it emits toggleUnitsClicked the owner has connected.
    m_displayIPUnitsAction->trigger();
  } else {
    m_displaySIUnitsAction->trigger();
  }
  std::size_t current = 0;  // English unless another code matches
  // Starts at 1 because 0 is already the fallback. "de" stops at 12; "de_DE" equals no code and
  // leaves English checked.
  for (std::size_t i = 1; i < kLanguages.size(); ++i) {
    if (m_currLang == QLatin1String(kLanguages[i].code)) {
      current = i;
      break;
    }
  }
  // Sets the mark without emitting changeLanguageClicked, so unlike the units the starting
  // language is not announced.
  checkLanguage(current);
}

void MainMenu::buildComponentsMeasuresMenu() {
  // The doubled ampersand shows as one literal "&"; a single one would mark a mnemonic.
  m_componentsMeasuresMenu = new QMenu(tr("&Components && Measures"), this);
  addMenu(m_componentsMeasuresMenu);

  QAction* applyMeasure =
    addAction(m_componentsMeasuresMenu, tr("&Apply Measure Now"), this, &MainMenu::applyMeasureClicked);
  applyMeasure->setShortcut(QKeySequence(tr("Ctrl+M")));
  m_componentsMeasuresActions.push_back(applyMeasure);
  m_componentsMeasuresActions.push_back(
    addAction(m_componentsMeasuresMenu, tr("Find &Measures"), this, &MainMenu::downloadMeasuresClicked));
  m_componentsMeasuresActions.push_back(
    addAction(m_componentsMeasuresMenu, tr("Find &Components"), this, &MainMenu::downloadComponentsClicked));
}

void MainMenu::buildHelpMenu() {
  m_helpMenu = new QMenu(tr("&Help"), this);
  addMenu(m_helpMenu);

  addAction(m_helpMenu, tr("Vantora &Help"), this, &MainMenu::helpClicked);
  addAction(m_helpMenu, tr("Check For &Update"), this, &MainMenu::checkForUpdateClicked);
  m_allowAnalyticsAction = addAction(m_helpMenu, tr("Allow Analytics"), this, &MainMenu::toggleAnalytics);
  m_allowAnalyticsAction->setCheckable(true);
  // setChecked does not emit triggered, so showing the stored consent does not run
  // toggleAnalytics.
  m_allowAnalyticsAction->setChecked(m_allowAnalytics);
  // Sits in the Help menu but is switched together with the preferences.
  m_preferencesActions.push_back(m_allowAnalyticsAction);
  addAction(m_helpMenu, tr("&About"), this, &MainMenu::aboutClicked);
}

void MainMenu::enableRevertToSavedAction(bool enable) {
  // Only a saved model with changes has anything to revert to.
  m_revertToSavedAction->setText(tr("&Revert to Saved"));
  // A disabled action ignores its shortcut too, so Ctrl+R does nothing while there is nothing to
  // revert to.
  m_revertToSavedAction->setEnabled(enable);
}

void MainMenu::enableFileImportActions(bool enable) {
  for (QAction* action : m_fileImportActions) {
    action->setEnabled(enable);
  }
}

void MainMenu::enablePreferencesActions(bool enable) {
  for (QAction* action : m_preferencesActions) {
    action->setEnabled(enable);
  }
}

void MainMenu::enableComponentsMeasuresActions(bool enable) {
  for (QAction* action : m_componentsMeasuresActions) {
    action->setEnabled(enable);
  }
}

// Sets the consent from outside, for instance after the window's question. It emits even when the
// value is unchanged, so a first "No" still reaches the window and gets stored.
void MainMenu::enableAnalytics(bool enable) {
  m_allowAnalytics = enable;
  m_allowAnalyticsAction->setChecked(enable);
  emit allowAnalyticsClicked(enable);
}

// Runs for a click on the entry. The new value comes from m_allowAnalytics rather than from the
// mark Qt has already flipped, and the mark is then set to agree with it.
void MainMenu::toggleAnalytics() {
  m_allowAnalytics = !m_allowAnalytics;
  m_allowAnalyticsAction->setChecked(m_allowAnalytics);
  emit allowAnalyticsClicked(m_allowAnalytics);
}

// Qt toggles a checkable action before it triggers, so both marks are set
// explicitly: choosing the checked entry again keeps it checked.
void MainMenu::displaySIUnitsClicked() {
  m_displaySIUnitsAction->setChecked(true);
  m_displayIPUnitsAction->setChecked(false);
  emit toggleUnitsClicked(false);
}

void MainMenu::displayIPUnitsClicked() {
  m_displaySIUnitsAction->setChecked(false);
  m_displayIPUnitsAction->setChecked(true);
  emit toggleUnitsClicked(true);
}

// Marks one entry and clears the rest without emitting anything, so it also suits start-up.
void MainMenu::checkLanguage(std::size_t index) {
  for (std::size_t i = 0; i < m_languageActions.size(); ++i) {
    m_languageActions[i]->setChecked(i == index);
  }
}

// `index` must be below kLanguages.size(), as it is used unchecked. Choosing the current language
// again emits again and keeps its mark.
void MainMenu::chooseLanguage(std::size_t index) {
  checkLanguage(index);
  emit changeLanguageClicked(QString::fromLatin1(kLanguages[index].code));
}

// Each of these slots passes its language's fixed position in kLanguages. Moving or inserting a
// table entry means renumbering the slots after it.
void MainMenu::langEnglishClicked() {
  chooseLanguage(0);
}
void MainMenu::langFrenchClicked() {
  chooseLanguage(1);
}
void MainMenu::langSpanishClicked() {
  chooseLanguage(2);
}
void MainMenu::langFarsiClicked() {
  chooseLanguage(3);
}
void MainMenu::langItalianClicked() {
  chooseLanguage(4);
}
// Index 5 makes chooseLanguage emit "zh_CN", the one code here that includes a region.
void MainMenu::langChineseClicked() {
  chooseLanguage(5);
}
void MainMenu::langGreekClicked() {
  chooseLanguage(6);
}
void MainMenu::langPolishClicked() {
  chooseLanguage(7);
}
void MainMenu::langCatalanClicked() {
  chooseLanguage(8);
}
void MainMenu::langHindiClicked() {
  chooseLanguage(9);
}
void MainMenu::langVietnameseClicked() {
  chooseLanguage(10);
}
void MainMenu::langJapaneseClicked() {
  chooseLanguage(11);
}
void MainMenu::langGermanClicked() {
  chooseLanguage(12);
}
void MainMenu::langHebrewClicked() {
  chooseLanguage(13);
}

// Changes no setting and emits nothing; it just shows how to offer a translation. Translations of
// the text must keep %1, where the contact goes.
void MainMenu::addingNewLanguageClicked() {
  const QString text =
    tr("Adding a new language requires almost no coding skill, but it does require language skills: the only thing "
       "to do is to translate each sentence/word with the help of a dedicated software.\n"
       "If you would like to see Vantora in your own language, please write to %1 and tell us which language "
       "you would like to add.")
      .arg(QString::fromLatin1(kTranslationContact));
  DialogService::instance().information(nullptr, tr("Adding a new language"), text, QMessageBox::Ok);
}

}  // namespace vantora
