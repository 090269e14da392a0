// The Help menu: the About box, the online reference page and the update
// check against a release list served on the loopback interface.

#include "AppFixture.hpp"

#include "support/LoopbackHttpServer.hpp"

#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/VersionString.hpp>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  class HelpCommands : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      startOnSavedModel();
    }
  };

  // The running version with its minor number moved by `delta`.
  std::string shiftedVersion(int delta) {
    const VersionString running(applicationVersionString());
    // The brackets around major and minor stop system macros of the same names from expanding. The
    // patch number becomes 0: from 1.10.2, a delta of 1 gives 1.11.0 and a delta of -1 gives
    // 1.9.0. A negative delta needs a running minor number at least as large.
    return std::to_string((running.major)()) + "." + std::to_string((running.minor)() + delta) + ".0";
  }

  QByteArray releaseList(const std::string& version, bool preRelease) {
    // The raw strings join around the version. For 1.11.0 and no pre-release the result is
    // [{"tag_name": "v1.11.0", "prerelease": false}].
    return QByteArray::fromStdString(R"([{"tag_name": "v)" + version + R"(", "prerelease": )"
                                     + (preRelease ? "true" : "false") + "}]");
  }

  // One reply of the release service with the outcome it must lead to. A newer release, a failure
  // and neither of them are the three outcomes the test tells apart.
  struct UpdateCase
  {
    const char* name;
    // How the release service answers; none: nothing listens.
    std::optional<LoopbackHttpServer::Reply> reply;
    // Checked before the failure text, so a case that sets this needs no reason.
    bool newer;
    // The answer given to the box.
    QMessageBox::StandardButton answer;
    // How the box's reason why the check could not be made begins; none: it was made.
    const char* failure = nullptr;
  };

  std::ostream& operator<<(std::ostream& out, const UpdateCase& c) {
    return out << c.name;
  }

  class UpdateCheck
    : public HelpCommands
    , public ::testing::WithParamInterface<UpdateCase>
  {
  };

  // The details of the About box, as the box had them.
  class AboutBoxRecorder : public ScriptedDialogs
  {
   public:
    using ScriptedDialogs::ScriptedDialogs;

    // The details are copied before the base class answers, while the box is certain to exist; the
    // test reads them after showAbout has returned.
    int exec(QMessageBox& box) override {
      styleSheet = box.styleSheet();
      hasIcon = !box.iconPixmap().isNull();
      parent = box.parentWidget();
      textFormat = box.textFormat();
      return ScriptedDialogs::exec(box);
    }

    QString styleSheet;
    // This and the two defaults below differ from what the test expects, so a box that never came
    // through exec cannot pass.
    bool hasIcon = false;
    QWidget* parent = nullptr;
    Qt::TextFormat textFormat = Qt::AutoText;
  };

}  // namespace

TEST_F(HelpCommands, aboutNamesTheVersionsAndWhereTheServicesAre) {
  AboutBoxRecorder about([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  about.clickButton("About VantoraApp", QMessageBox::Ok);
  // The variable is needed only while the box is built, and is removed right after so that later
  // tests do not see a debugging port.
  qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "19876");
  app().showAbout();
  qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
  // Stops the test here if no box came, as taking the last of an empty list is undefined.
  ASSERT_EQ(0, about.pending());

  const auto& box = about.shown().back();
  EXPECT_EQ("Measure Manager Server: " + app().measureManager().url().toString()
              + "\nChrome Debugger: http://localhost:19876\nTemp Directory: " + document()->modelTempDir(),
            box.detailedText);
  // Only the start is compared, up to the plus sign, since the build part after it varies.
  EXPECT_TRUE(box.text.startsWith("<h2>Vantora Application</h2><p>Version: "
                                  + QString::fromStdString(applicationVersionString()) + "+"));
  EXPECT_TRUE(box.text.contains(">Vantora SDK (core)</a> version: " + QString::fromStdString(sdkVersion().str())));
  EXPECT_EQ("qproperty-alignment: AlignLeft;", about.styleSheet);
  EXPECT_TRUE(about.hasIcon);
  // The cast gives both sides the same pointer type for the comparison.
  EXPECT_EQ(static_cast<QWidget*>(document()->mainWindow()), about.parent);
  EXPECT_EQ(Qt::RichText, about.textFormat);
}

TEST_F(HelpCommands, withoutADebuggingPortTheDebuggerLineIsLeftOut) {
  // The environment the tests are run from may carry the variable, so it is cleared and not
  // assumed absent.
  qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
  dialogs().clickButton("About VantoraApp", QMessageBox::Ok);
  app().showAbout();
  EXPECT_EQ(dialogs().shown().back().detailedText, "Measure Manager Server: " + app().measureManager().url().toString()
                                                     + "\nTemp Directory: " + document()->modelTempDir());
}

TEST_F(HelpCommands, helpOpensTheReferencePageBelowTheConfiguredSite) {
  app().showHelp();
  // Changed between two calls on the same running application, so the setting must be read again
  // each time. Its trailing slash must not be doubled when the page's path is added.
  store().setValue("help/baseUrl", "https://docs.example.org/vantora/");
  app().showHelp();
  // Ends the test before the list is indexed if a page is missing.
  ASSERT_EQ(2, desktop().openedUrls().size());
  // The first call uses the default site, so only the path and the scheme are checked and not the
  // host.
  EXPECT_EQ("/reference/vantora_application_interface/", desktop().openedUrls()[0].path());
  EXPECT_EQ("https", desktop().openedUrls()[0].scheme());
  EXPECT_EQ(QUrl("https://docs.example.org/vantora/reference/vantora_application_interface/"),
            desktop().openedUrls()[1]);
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_P(UpdateCheck, offersTheReleasesPageOnlyForANewerRelease) {
  const UpdateCase& c = GetParam();
  // Declared outside the condition so that the server lives until the check has been made.
  std::unique_ptr<LoopbackHttpServer> server;
  if (c.reply) {
    server = std::make_unique<LoopbackHttpServer>(*c.reply);
    store().setValue("updateCheck/apiBaseUrl", server->baseUrl());
    store().setValue("updateCheck/webBaseUrl", "https://releases.example.org/");
    // Keeps the case whose reply does not arrive in time down to about a second.
    store().setValue("updateCheck/requestTimeoutSeconds", 1);
  }
  dialogs().clickButton("Check for Updates", c.answer);
  app().checkForUpdate();
  // Checked straight after the call, so checkForUpdate must not return before its box has been
  // answered.
  ASSERT_EQ(0, dialogs().pending());

  const QString text = dialogs().shown().back().text;
  if (c.newer) {
    // The configured base ends in a slash and the page follows it with a single one.
    const QString page = "https://releases.example.org/Quillaro/VantoraApplication/releases";
    EXPECT_EQ("A new version is available at <a href=\"" + page + "\">" + page + "</a>", text);
    // Only the Open button leads to the page, exactly once; Ignore must open nothing.
    EXPECT_EQ(c.answer == QMessageBox::Open ? QList<QUrl>{QUrl(page)} : QList<QUrl>{}, desktop().openedUrls());
  } else if (c.failure != nullptr) {
    // The reason may continue with text from the network library or the parser, so only its
    // beginning and the final full stop are compared.
    EXPECT_TRUE(text.startsWith(QString("The check for updates could not be made: ") + c.failure)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(".")) << text.toStdString();
    EXPECT_TRUE(desktop().openedUrls().isEmpty());
  } else {
    // An older release and a newer pre-release both end here, as neither counts as an update.
    EXPECT_EQ("Currently using the most recent version", text);
    EXPECT_TRUE(desktop().openedUrls().isEmpty());
  }
}

// The malformed list is 13 characters long, so the parser reports column 14, just past its end.
// Release versions are derived from the running one, so the cases hold when the program's version
// is raised. In the last case an entry with a negative download count follows the newer release
// and must not spoil the result found before it.
INSTANTIATE_TEST_SUITE_P(
  Replies, UpdateCheck,
  ::testing::Values(
    UpdateCase{"noNetwork", std::nullopt, false, QMessageBox::Ok,
               "the release list was not received ("},
    UpdateCase{"timeOut", LoopbackHttpServer::Reply{200, "application/json", "[]", true}, false, QMessageBox::Ok,
               "the release list was not received ("},
    UpdateCase{"malformedList", LoopbackHttpServer::Reply{200, "application/json", "[{\"tag_name\":", false}, false,
               QMessageBox::Ok,
               "the release list could not be read (* Line 1, Column 14"},
    UpdateCase{"notAList", LoopbackHttpServer::Reply{200, "application/json", R"({"message": "rate limited"})", false},
               false, QMessageBox::Ok, "the reply is not a list of releases"},
    UpdateCase{"serverError", LoopbackHttpServer::Reply{500, "text/plain", "down", false}, false, QMessageBox::Ok,
               "the release list was not received (HTTP status 500)"},
    UpdateCase{"onlyANewerPreRelease",
               LoopbackHttpServer::Reply{200, "application/json", releaseList(shiftedVersion(1), true), false}, false,
               QMessageBox::Ok},
    UpdateCase{"anOlderRelease",
               LoopbackHttpServer::Reply{200, "application/json", releaseList(shiftedVersion(-1), false), false},
               false, QMessageBox::Ok},
    UpdateCase{"aNewerReleaseIgnored",
               LoopbackHttpServer::Reply{200, "application/json", releaseList(shiftedVersion(1), false), false}, true,
               QMessageBox::Ignore},
    UpdateCase{"aNewerReleaseOpened",
               LoopbackHttpServer::Reply{200, "application/json", releaseList(shiftedVersion(1), false), false}, true,
               QMessageBox::Open},
    UpdateCase{"aNewerReleaseThenABadEntry",
               LoopbackHttpServer::Reply{200, "application/json",
                                         QByteArray::fromStdString(
                                           R"([{"tag_name": "v)" + shiftedVersion(1) + R"(", "prerelease": false},
                                               {"tag_name": "v0.1.0", "assets": [{"download_count": -1}]}])"),
                                         false},
               true, QMessageBox::Open}));

}  // namespace vantora::test
