// The menu bar: every entry reaches its signal once the menu has closed, the
// check marks follow the choices, and the window can switch action groups.

#include "MenuPath.hpp"
#include "src/vantora_lib/WindowFixture.hpp"
#include "support/ScriptedDialogs.hpp"

#include <vantora_lib/window/MainMenu.hpp>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace vantora;
using test::menuAction;
using test::runQueuedCalls;

namespace {

// Triggers entries of a MainMenu by their text path and checks the signals, check marks and
// enabled states that follow. A triggered entry emits from a queued call, so the tests run the
// queued calls between the trigger and the count. Construction queues a signal as well, which
// makeMenu uses up so that a spy attached afterwards starts from zero. The finders below turn a
// path into an action or a submenu, and the parameterized suite runs one body over a table of
// paths and signals.
std::unique_ptr<MainMenu> makeMenu(bool isIP = false, bool isPlugin = false, const QString& language = "en",
                                   bool allowAnalytics = false) {
  auto menu = std::make_unique<MainMenu>(isIP, isPlugin, language, allowAnalytics);
  runQueuedCalls();  // the constructed units choice
  return menu;
}

QAction* action(const MainMenu& menu, const QStringList& path) {
  // EXPECT is used because ASSERT needs a function returning void. The caller still gets the null
  // pointer after the failure has been noted, so a test that goes on to use it checks it first or
  // relies on the entry being there.
  QAction* found = menuAction(menu, path);
  EXPECT_NE(found, nullptr) << path.join(" > ").toStdString();
  return found;
}

QMenu* topMenu(const MainMenu& menu, const QString& text) {
  // Null both for an unknown text and for an entry that opens no submenu.
  QAction* found = menuAction(menu, {text});
  return found ? found->menu() : nullptr;
}

// One row of the table: the texts from the menu bar down, mnemonic marks included, and the signal
// expected at the end. In Qt menu texts "&&" stands for a real ampersand.
struct EntryCase
{
  QStringList path;
  // A pointer to member, so that QSignalSpy can take it as it comes from the parameter and the
  // compiler checks that the signal exists.
  void (MainMenu::*signal)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EntryCase& entry, std::ostream* out) {
  *out << entry.path.join(" > ").toStdString();
}

class MainMenuEntryTest : public ::testing::TestWithParam<EntryCase>
{};

}  // namespace

TEST_P(MainMenuEntryTest, anEntryReachesItsSignalAfterTheMenuClosed) {
  const auto menu = makeMenu();
  QSignalSpy spy(menu.get(), GetParam().signal);
  QAction* entry = action(*menu, GetParam().path);
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  // Nothing may arrive during the trigger itself. A slot that opens a dialog would otherwise run
  // while the menu is still closing.
  EXPECT_EQ(spy.count(), 0);
  runQueuedCalls();
  EXPECT_EQ(spy.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
  Entries, MainMenuEntryTest,
  ::testing::Values(EntryCase{{"&File", "&New"}, &MainMenu::newClicked},
                    EntryCase{{"&File", "&Open"}, &MainMenu::loadFileClicked},
                    EntryCase{{"&File", "&Revert to Saved"}, &MainMenu::revertFileClicked},
                    EntryCase{{"&File", "&Save"}, &MainMenu::saveFileClicked},
                    EntryCase{{"&File", "Save &As"}, &MainMenu::saveAsFileClicked},
                    EntryCase{{"&File", "&Import", "&IDF"}, &MainMenu::importClicked},
                    EntryCase{{"&File", "&Import", "&gbXML"}, &MainMenu::importgbXMLClicked},
                    EntryCase{{"&File", "&Import", "&SDD"}, &MainMenu::importSDDClicked},
                    EntryCase{{"&File", "&Import", "I&FC"}, &MainMenu::importIFCClicked},
                    EntryCase{{"&File", "&Export", "&IDF"}, &MainMenu::exportClicked},
                    EntryCase{{"&File", "&Export", "&gbXML"}, &MainMenu::exportgbXMLClicked},
                    EntryCase{{"&File", "&Export", "&SDD"}, &MainMenu::exportSDDClicked},
                    EntryCase{{"&File", "&Load Library"}, &MainMenu::loadLibraryClicked},
                    EntryCase{{"&File", "E&xamples", "&Example Model"}, &MainMenu::loadExampleModelClicked},
                    EntryCase{{"&File", "E&xit"}, &MainMenu::exitClicked},
                    EntryCase{{"&Preferences", "&Change My Measures Directory"}, &MainMenu::changeMyMeasuresDir},
                    EntryCase{{"&Preferences", "&Change Default Libraries"}, &MainMenu::changeDefaultLibrariesClicked},
                    EntryCase{{"&Preferences", "&Configure External Tools"}, &MainMenu::configureExternalToolsClicked},
                    EntryCase{{"&Preferences", "&Configure Internet Proxy"}, &MainMenu::configureProxyClicked},
                    EntryCase{{"&Components && Measures", "&Apply Measure Now"}, &MainMenu::applyMeasureClicked},
                    EntryCase{{"&Components && Measures", "Find &Measures"}, &MainMenu::downloadMeasuresClicked},
                    EntryCase{{"&Components && Measures", "Find &Components"}, &MainMenu::downloadComponentsClicked},
                    EntryCase{{"&Help", "Vantora &Help"}, &MainMenu::helpClicked},
                    EntryCase{{"&Help", "Check For &Update"}, &MainMenu::checkForUpdateClicked},
                    EntryCase{{"&Help", "&About"}, &MainMenu::aboutClicked}));

TEST(MainMenuTest, aPluginFileMenuEndsWithTheExamples) {
  const auto standalone = makeMenu(false, false);
  const auto plugin = makeMenu(false, true);
  // The plugin's File menu has to equal this list as a whole, so it offers no Exit.
  const QStringList common = {"&New", "&Open", "|", "&Revert to Saved", "&Save", "Save &As", "|",
                              "&Import", "&Export", "&Load Library", "E&xamples"};
  EXPECT_EQ(test::menuTexts(*topMenu(*plugin, "&File")), common);
  EXPECT_EQ(test::menuTexts(*topMenu(*standalone, "&File")), (common + QStringList{"|", "|", "E&xit"}));
}

TEST(MainMenuTest, announcesTheConstructedUnitsOnTheFirstTurnOnly) {
  for (const bool isIP : {false, true}) {
    // Built directly, because makeMenu would already have run the queued call whose signal is
    // counted here.
    MainMenu menu(isIP, false, "en", false);
    QSignalSpy units(&menu, &MainMenu::toggleUnitsClicked);
    EXPECT_EQ(units.count(), 0);
    runQueuedCalls();
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(units.at(0).at(0).toBool(), isIP);
    EXPECT_EQ(action(menu, {"&Preferences", "&Units", "English (&I-P)"})->isChecked(), isIP);
    EXPECT_EQ(action(menu, {"&Preferences", "&Units", "Metric (&SI)"})->isChecked(), !isIP);
  }
}

TEST(MainMenuTest, choosingTheCheckedUnitsAgainKeepsThemChecked) {
  const auto menu = makeMenu(false);
  QSignalSpy units(menu.get(), &MainMenu::toggleUnitsClicked);
  QAction* si = action(*menu, {"&Preferences", "&Units", "Metric (&SI)"});
  QAction* ip = action(*menu, {"&Preferences", "&Units", "English (&I-P)"});
  // The menu starts in SI, so this picks the entry that is already checked. It must not come
  // unchecked, and the choice is announced all the same, hence two signals at the end: false, then
  // true.
  si->trigger();
  runQueuedCalls();
  EXPECT_TRUE(si->isChecked());
  EXPECT_FALSE(ip->isChecked());
  ip->trigger();
  runQueuedCalls();
  EXPECT_FALSE(si->isChecked());
  EXPECT_TRUE(ip->isChecked());
  ASSERT_EQ(units.count(), 2);
  EXPECT_FALSE(units.at(0).at(0).toBool());
  EXPECT_TRUE(units.at(1).at(0).toBool());
}

TEST(MainMenuTest, checksTheCurrentLanguageOrEnglish) {
  // The code must match exactly: "EN" and "zh" fall back to English just as an unknown or empty
  // code does, while "zh_CN" selects Chinese.
  const std::vector<std::pair<QString, QString>> cases = {
    {"en", "English"}, {"", "English"}, {"xx", "English"}, {"EN", "English"}, {"de", "German"},
    {"zh_CN", "Chinese"}, {"zh", "English"}, {"he", "Hebrew"}};
  for (const auto& [code, checked] : cases) {
    const auto menu = makeMenu(false, false, code);
    // Collects the text of each checked entry, so the comparison fails on a second check mark as
    // well as on a missing one.
    QStringList checkedTexts;
    for (QAction* entry : menuAction(*menu, {"&Preferences", "&Language"})->menu()->actions()) {
      if (entry->isChecked()) {
        checkedTexts << entry->text();
      }
    }
    EXPECT_EQ(checkedTexts, QStringList{checked}) << code.toStdString();
  }
}

TEST(MainMenuTest, aLanguageEntryChecksItselfAloneAndSaysItsCode) {
  const auto menu = makeMenu();
  QSignalSpy languages(menu.get(), &MainMenu::changeLanguageClicked);
  // English stands twice at the end, so the last pass chooses the language already checked. It
  // must still send its code once and stay checked.
  const std::vector<std::pair<QString, QString>> entries = {
    {"French", "fr"}, {"Spanish", "es"}, {"Farsi", "fa"},      {"Italian", "it"}, {"Chinese", "zh_CN"},
    {"Greek", "el"},  {"Polish", "pl"},  {"Catalan", "ca"},    {"Hindi", "hi"},   {"Vietnamese", "vi"},
    {"Japanese", "ja"}, {"German", "de"}, {"Hebrew", "he"},    {"English", "en"}, {"English", "en"}};
  for (const auto& [text, code] : entries) {
    languages.clear();
    action(*menu, {"&Preferences", "&Language", text})->trigger();
    runQueuedCalls();
    ASSERT_EQ(languages.count(), 1) << text.toStdString();
    EXPECT_EQ(languages.at(0).at(0).toString(), code);
    // Walks the whole submenu, which includes "Add a new language", an entry that may not take a
    // check mark.
    for (QAction* entry : menuAction(*menu, {"&Preferences", "&Language"})->menu()->actions()) {
      EXPECT_EQ(entry->isChecked(), entry->text() == text) << entry->text().toStdString();
    }
  }
}

TEST(MainMenuTest, groupsSwitchExactlyTheirActions) {
  const auto menu = makeMenu();
  // Returns the entries under a top menu that are not enabled, each with its path, as in "&Import
  // > &IDF". An empty list means that nothing there is switched off.
  auto enabledTexts = [&](const QString& top) {
    QStringList texts;
    // A std::function, because the lambda calls itself by name and needs a declared type for that.
    // It captures by reference and is used only while enabledTexts runs.
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* m, const QString& prefix) {
      for (QAction* entry : m->actions()) {
        if (entry->isSeparator()) {
          continue;
        }
        // A submenu is walked but not listed itself, so the counts below are counts of its final
        // entries.
        if (entry->menu()) {
          walk(entry->menu(), prefix + entry->text() + " > ");
        } else if (!entry->isEnabled()) {
          texts << prefix + entry->text();
        }
      }
    };
    walk(topMenu(*menu, top), QString());
    return texts;
  };

  menu->enableFileImportActions(false);
  EXPECT_EQ(enabledTexts("&File"),
            (QStringList{"&Import > &IDF", "&Import > &gbXML", "&Import > &SDD", "&Import > I&FC", "&Load Library"}));
  menu->enableFileImportActions(true);
  EXPECT_TRUE(enabledTexts("&File").isEmpty());

  menu->enablePreferencesActions(false);
  // The 21 are 14 languages, "Add a new language", two units and four commands: measures
  // directory, default libraries, external tools and proxy. A new entry in this group changes the
  // number.
  EXPECT_EQ(enabledTexts("&Preferences").size(), 21);
  // The consent entry sits in the Help menu but switches with the preferences.
  EXPECT_EQ(enabledTexts("&Help"), QStringList{"Allow Analytics"});
  menu->enablePreferencesActions(true);

  menu->enableComponentsMeasuresActions(false);
  EXPECT_EQ(enabledTexts("&Components && Measures").size(), 3);
  // The File menu has to stay untouched when another group is switched off.
  EXPECT_TRUE(enabledTexts("&File").isEmpty());
}

TEST(MainMenuTest, analyticsConsentIsAnnouncedAlsoWhenUnchanged) {
  const auto menu = makeMenu(false, false, "en", true);
  QAction* allow = action(*menu, {"&Help", "Allow Analytics"});
  EXPECT_TRUE(allow->isChecked());
  QSignalSpy consent(menu.get(), &MainMenu::allowAnalyticsClicked);

  // Consent is already true, yet the call must announce it, and at once: no queued calls are run
  // before the count. The user's click further down arrives through the queue.
  menu->enableAnalytics(true);
  ASSERT_EQ(consent.count(), 1);
  EXPECT_TRUE(consent.at(0).at(0).toBool());

  allow->trigger();  // the user unticks it
  runQueuedCalls();
  ASSERT_EQ(consent.count(), 2);
  EXPECT_FALSE(consent.at(1).at(0).toBool());
  EXPECT_FALSE(allow->isChecked());
  EXPECT_FALSE(menu->allowAnalytics());
}

TEST(MainMenuTest, revertIsAvailableAsItIsTold) {
  const auto menu = makeMenu();
  QAction* revert = action(*menu, {"&File", "&Revert to Saved"});
  menu->enableRevertToSavedAction(false);
  EXPECT_FALSE(revert->isEnabled());
  menu->enableRevertToSavedAction(true);
  EXPECT_TRUE(revert->isEnabled());
  EXPECT_EQ(revert->shortcut(), QKeySequence("Ctrl+R"));
}

TEST(MainMenuTest, offersHelpWithANewLanguage) {
  // Messages from the script fail the test. The expected dialog has to be registered before the
  // entry is triggered, as the trigger and its queued calls are what open it.
  ScriptedDialogs dialogs([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  dialogs.acknowledge(ScriptedDialogs::Kind::Information, "Adding a new language");
  const auto menu = makeMenu();
  action(*menu, {"&Preferences", "&Language", "Add a new language"})->trigger();
  runQueuedCalls();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith("Adding a new language requires almost no coding skill"));
}
