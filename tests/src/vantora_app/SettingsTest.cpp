// The application's own settings, the language switch and the results viewer's path.

#include "AppFixture.hpp"

#include <QFileInfo>

#include <mutex>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  class Settings : public AppFixture
  {
  };

  // The toolkit's debug messages while it lives.
  class DebugMessages
  {
   public:
    // Qt takes a plain function pointer as handler, so the lambda can capture nothing and the
    // messages have to be static. Clearing them here keeps one test's messages from another. Only
    // one object may live at a time, and messages of other types are dropped meanwhile.
    DebugMessages() {
      s_messages.clear();
      m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg) {
          s_messages << message;
        }
      });
    }
    ~DebugMessages() { qInstallMessageHandler(m_previous); }

    static bool contains(const QString& text) { return s_messages.contains(text); }
    static const QStringList& all() { return s_messages; }

   private:
    QtMessageHandler m_previous;
    static inline QStringList s_messages;
  };

}  // namespace

TEST_F(Settings, aFirstStartWritesTheHomeFolderAndSpeaksEnglish) {
  VantoraApp& app = startApp();
  EXPECT_EQ(home(), store().value("lastPath").toString());
  EXPECT_EQ(home(), app.lastPathOrHome());
  EXPECT_EQ("en", app.currentLanguage());
  EXPECT_EQ(Qt::LeftToRight, app.layoutDirection());
  // Nothing stored and nothing on the search path.
  EXPECT_EQ(app.inferredKurvixPath(), app.kurvixPath());
}

TEST_F(Settings, aLastPathThatIsGoneGivesTheHomeFolderBack) {
  store().setValue("lastPath", folder() + "/gone");
  VantoraApp& app = startApp();
  EXPECT_EQ(home(), app.lastPathOrHome());
  EXPECT_EQ(home(), store().value("lastPath").toString());

  // Stored while the application runs, so it takes a close and a new start to see that a folder
  // which exists is kept.
  store().setValue("lastPath", folder());
  closeApp();
  EXPECT_EQ(folder(), startApp().lastPathOrHome());
}

TEST_F(Settings, anEmptyStoredLanguageIsEnglish) {
  store().setValue("language", "");
  EXPECT_EQ("en", startApp().currentLanguage());
}

TEST_F(Settings, aStoreThatCannotBeWrittenIsReportedAtEveryStart) {
  // Root ignores file modes: a plain file where the store's folder belongs.
  QFile blocker(settingsDir() + "/" + VantoraApp::kOrganizationName);
  // The settings folder is emptied and made again, so that a plain file can take the name under
  // which the store needs a folder. Creating the store's file then fails for root as well.
  QDir(settingsDir()).removeRecursively();
  QDir().mkpath(settingsDir());
  ASSERT_TRUE(blocker.open(QFile::WriteOnly));
  blocker.close();

  // Scripted before the start, because the box comes up while startApp is still running.
  dialogs().clickButton("Settings file not writable", QMessageBox::Ok);
  VantoraApp& app = startApp();
  ASSERT_EQ(1u, dialogs().shown().size());
  EXPECT_EQ("Your settings file '" + store().fileName() + "' is not writable. Adjust the file permissions",
            dialogs().shown()[0].text);

  // Again after each file chosen.
  dialogs().clickButton("Settings file not writable", QMessageBox::Ok);
  app.writeSettings();
  // The first answer was used up at the start, so nothing pending means that writeSettings showed
  // the box a second time.
  EXPECT_EQ(0, dialogs().pending());
}

TEST_F(Settings, switchingLanguageInstallsTheCataloguesAndSetsTheDirection) {
  VantoraApp& app = startApp();
  // Created after the start, so it holds only what the switches below report.
  const DebugMessages messages;

  EXPECT_TRUE(app.switchLanguage("fa"));
  EXPECT_EQ(Qt::RightToLeft, app.layoutDirection());
  EXPECT_TRUE(messages.contains("Forcing RightToLeft"));

  EXPECT_TRUE(app.switchLanguage("de"));
  EXPECT_TRUE(messages.contains("\n\n\nINSTALLING lang = German\n\n\n")) << messages.all().join('|').toStdString();
  // Leaving Farsi leaves the mirrored layout too.
  EXPECT_EQ(Qt::LeftToRight, app.layoutDirection());

  EXPECT_TRUE(app.switchLanguage("zh_CN"));
  EXPECT_TRUE(messages.contains("m_qtBaseTranslator ok"));

  // Set by hand to the direction that a switch to a left-to-right language would undo, so that a
  // failed switch which still touched the layout would be noticed.
  app.setLayoutDirection(Qt::RightToLeft);
  EXPECT_FALSE(app.switchLanguage("xx"));
  EXPECT_TRUE(messages.all().last().startsWith("\n\n\nFAILED TO INSTALL TRANSLATOR"));
  // The direction step is skipped.
  EXPECT_EQ(Qt::RightToLeft, app.layoutDirection());

  // English needs no catalogue: the switch succeeds without installing one, even straight after a
  // failure.
  EXPECT_TRUE(app.switchLanguage("en"));
  EXPECT_TRUE(messages.contains("\n\n\nNO TRANSLATOR NEEDED for lang = English\n\n\n"));
  EXPECT_EQ("en", app.currentLanguage());
}

TEST_F(Settings, theResultsViewerIsKeptOnlyWhenItIsAFile) {
  const QString viewer = writeText("Kurvix", "#!/bin/sh\n");
  store().setValue("kurvixPath", viewer);
  VantoraApp& app = startApp();
  EXPECT_EQ(toPath(viewer), app.kurvixPath());

  // A folder, a path to nothing and an empty path: each is refused as a viewer, and the path falls
  // back to the inferred one.
  for (const QString& invalid : {folder(), folder() + "/missing", QString()}) {
    app.setKurvixPath(toPath(invalid));
    EXPECT_EQ(app.inferredKurvixPath(), app.kurvixPath()) << invalid.toStdString();
  }
}

}  // namespace vantora::test
