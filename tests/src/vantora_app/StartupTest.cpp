// The start-up sequence of the application object: settings, policy and
// style, the real measure-manager server, the library job, and the model of
// the command line.

#include "AppFixture.hpp"

#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/AccessPolicyStore.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <unistd.h>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Raises the level of the log sink to Debug after the base set-up, because the test of the
  // server launch looks for messages logged at that level. Both helpers search the same sink, so a
  // test must call them after the start-up step whose messages it checks.
  class Startup : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      m_log.setLogLevel(Debug);
    }

    // Matches level, channel and the whole text exactly, so an expected message has to be spelled
    // out with its port or path filled in.
    bool logged(LogLevel level, const std::string& channel, const std::string& text) const {
      for (const auto& message : m_log.logMessages()) {
        if (message.logLevel() == level && message.logChannel() == channel && message.logMessage() == text) {
          return true;
        }
      }
      return false;
    }
    // Ignores the text. Tests use it negated, to show that start-up gave no warning on a channel
    // at all.
    bool loggedOnChannel(const std::string& channel, LogLevel level) const {
      for (const auto& message : m_log.logMessages()) {
        if (message.logChannel() == channel && message.logLevel() == level) {
          return true;
        }
      }
      return false;
    }

    // Nothing here empties the sink between rounds, so a test that starts several applications
    // still finds the messages of earlier rounds. Expected texts therefore need something of their
    // own, such as the file's path.
    StringStreamLogSink m_log;
  };

  // A command line and what start-up makes of it.
  struct CommandLineCase
  {
    const char* name;
    // "{good}" and "{older}" stand for a model file of this version and one of 1.4.0.
    std::vector<const char*> arguments;
    // The box after the model is opened or refused; empty: none.
    const char* boxText;
    // Decides which expectations apply: true wants the one space of the given model, false wants a
    // model without spaces and no save path.
    bool opensTheFile;
    bool modified;
    // Read only when opensTheFile is true; false then means that the document opens but has an
    // empty save path.
    bool keepsSavePath;
    const char* warning;  // on "Vantora"; empty: none
  };

  // GoogleTest prints a parameter through this operator, so a failing case shows its name instead
  // of the raw bytes of the struct.
  std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) {
    return out << c.name;
  }

  class CommandLine
    : public Startup
    , public ::testing::WithParamInterface<CommandLineCase>
  {
  };

}  // namespace

TEST_F(Startup, withNoArgumentsStartsTheServerLoadsPolicyAndStyleAndOpensANewModel) {
  VantoraApp& app = startApp();
  EXPECT_EQ("Quillaro", QCoreApplication::organizationName());
  EXPECT_EQ("quillaro.example", QCoreApplication::organizationDomain());
  EXPECT_EQ("VantoraApp", QCoreApplication::applicationName());
  EXPECT_FALSE(app.styleSheet().isEmpty());
  EXPECT_NE(nullptr, model::AccessPolicyStore::instance().getPolicy(IddObjectType::VT_AirLoopHVAC_SupplyPlenum));
  EXPECT_TRUE(app.waitDialog()->isVisible());

  // The wait dialog is visible before this call and hidden after it. The checks on the document
  // and the server belong after it, since they need a finished start-up.
  ASSERT_TRUE(waitUntilReady());
  const auto document = app.currentDocument();
  EXPECT_TRUE(document->savePath().isEmpty());
  EXPECT_TRUE(document->mainWindow()->isVisible());
  EXPECT_FALSE(app.waitDialog()->isVisible());
  EXPECT_TRUE(app.measureManager().isStarted());

  // The port is read back from the running server, and the expected log texts and process
  // arguments are built from it, so the test does not depend on a fixed number.
  const QString port = QString::number(app.measureManager().url().port());
  EXPECT_TRUE(logged(Debug, "vantora.VTAppBase", "Starting measure manager server at http://127.0.0.1:" + toString(port)));
  EXPECT_TRUE(logged(Debug, "vantora.VTAppBase", "Command: " + toString(getCLIPath()) + " measure -s " + toString(port)));
  EXPECT_EQ((QStringList{"measure", "-s", port}), app.measureManagerProcess()->arguments());
  EXPECT_FALSE(loggedOnChannel("Vantora", Warn));
  // The library of the settings is what new documents get.
  EXPECT_EQ(2u, document->componentLibrary().getObjectsByType(IddObjectType::VT_Space).size());
}

TEST_P(CommandLine, opensTheModelGivenOrANewOne) {
  const CommandLineCase& c = GetParam();
  // The second argument matches the single VT:Space object that the test expects when the file is
  // opened.
  const QString good = writeModel("plant.vtm", 1);
  const QString older = testData("models/version_1_4_0.vtm");
  QStringList arguments;
  for (const char* argument : c.arguments) {
    QString text = QString::fromUtf8(argument);
    text.replace("{good}", good).replace("{older}", older).replace("{folder}", folder());
    arguments << text;
  }
  // The path expected in messages comes from the first argument, made absolute. For
  // "{folder}/missing.vtm" it is the full path of the absent file; without arguments it stays
  // empty.
  const QString file = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).absoluteFilePath();
  if (c.boxText != nullptr) {
    // The answer is scripted before the application starts, because the box appears during
    // start-up and would otherwise have no reply waiting.
    dialogs().clickButton(QString(), QMessageBox::Ok);
  }

  VantoraApp& app = startApp(arguments);
  ASSERT_TRUE(waitUntilReady());
  const auto document = app.currentDocument();

  if (c.boxText != nullptr) {
    ASSERT_FALSE(dialogs().shown().empty());
    EXPECT_EQ(QString::fromUtf8(c.boxText).replace("{file}", file), dialogs().shown().front().text);
  }
  EXPECT_EQ(c.modified, document->modified());
  if (c.opensTheFile) {
    // A model can open without a save path: {good} with "noSavePath" expects one space, an empty
    // path and a modified document.
    EXPECT_EQ(c.keepsSavePath ? file : QString(), document->savePath());
    EXPECT_EQ(1u, document->model().getObjectsByType(IddObjectType::VT_Space).size());
  } else {
    EXPECT_TRUE(document->savePath().isEmpty());
    EXPECT_TRUE(document->model().getObjectsByType(IddObjectType::VT_Space).empty());
  }
  if (c.warning != nullptr) {
    EXPECT_TRUE(logged(Warn, "Vantora", QString::fromUtf8(c.warning).replace("{file}", file).toStdString()))
      << m_log.string();
  } else {
    EXPECT_FALSE(loggedOnChannel("Vantora", Warn)) << m_log.string();
  }
}

// The arguments fall into three groups. One good path opens the file, and a wrong second argument
// adds a warning but still opens it. Three arguments open a new model with a warning and no box. A
// path that cannot be opened gives both box and warning. The older model keeps its path yet counts
// as modified, because the update changed it.
INSTANTIATE_TEST_SUITE_P(
  Arguments, CommandLine,
  ::testing::Values(
    CommandLineCase{"currentModel", {"{good}"}, nullptr, true, false, true, nullptr},
    CommandLineCase{"olderModel", {"{older}"}, "Model updated from 1.4.0 to 1.6.0.", true, true, true, nullptr},
    CommandLineCase{"noSavePath", {"{good}", "noSavePath"}, nullptr, true, true, false, nullptr},
    CommandLineCase{"wrongSecondArgument", {"{good}", "xyz"}, nullptr, true, false, true,
                    "Incorrect second argument 'xyz'"},
    // A new model is unmodified, its standard measure included.
    CommandLineCase{"threeArguments", {"{good}", "noSavePath", "more"}, nullptr, false, false, false,
                    "Incorrect number of arguments 3"},
    CommandLineCase{"missingFile", {"{folder}/missing.vtm"}, "Failed to open file at {file}.", false, false, false,
                    "Could not open file at {file}"},
    CommandLineCase{"folder", {"{folder}"}, "Failed to open file at {file}.", false, false, false,
                    "Could not open file at {file}"}));

// Files the translator refuses: the box gives its reasons, then a new model opens.
TEST_F(Startup, aCommandLineModelThatCannotBeReadGivesReasonsThenANewModel) {
  // Four ways to be unreadable: no content, a file cut off inside its second object, a version
  // above the current 1.6.0, and text that is not in the model format.
  const std::vector<std::pair<QString, QByteArray>> files = {
    {"empty.vtm", ""},
    {"corrupt.vtm", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},1.5.0;\nVT:Space,"},
    {"newer.vtm", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},99.0.0;\n"},
    {"notes.vtm", "not a model at all\n"}};
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name.toStdString());
    const QString file = writeText(name, text);
    dialogs().clickButton(QString(), QMessageBox::Ok);
    VantoraApp& app = startApp({file});
    ASSERT_TRUE(waitUntilReady());
    ASSERT_FALSE(dialogs().shown().empty());
    // Looks at the last box, as the list may still hold those of earlier rounds.
    EXPECT_EQ("Failed to open file at " + file + ".", dialogs().shown().back().text);
    EXPECT_TRUE(app.currentDocument()->savePath().isEmpty());
    EXPECT_TRUE(logged(Warn, "Vantora", "Could not open file at " + toString(file)));
    // Ends this round's application so that the next startApp() begins afresh; Qt allows one
    // application object at a time.
    closeApp();
  }
}

TEST_F(Startup, anUnreadableCommandLineModelGivesTheBoxThenANewModel) {
  // Permission bits do not stop the superuser, so the file would open and the expectation of an
  // empty save path would fail.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "the superuser reads every file";
  }
  const QString file = writeModel("locked.vtm", 1);
  QFile::setPermissions(file, QFileDevice::Permissions());
  dialogs().clickButton(QString(), QMessageBox::Ok);
  VantoraApp& app = startApp({file});
  ASSERT_TRUE(waitUntilReady());
  EXPECT_TRUE(app.currentDocument()->savePath().isEmpty());
}

TEST_F(Startup, opensOnTheStartTabOfTheEnvironment) {
  // Set before startApp() so that start-up sees it. The value has a hexadecimal prefix, and 0x3
  // must arrive as tab index 3.
  qputenv("VANTORA_APPLICATION_START_TAB_INDEX", "0x3");
  VantoraApp& app = startApp({writeModel("plant.vtm", 1)});
  ASSERT_TRUE(waitUntilReady());
  EXPECT_EQ(3, app.currentDocument()->currentVerticalTabIndex());
}

// Each instance works in a temporary folder of its own, so a model open
// elsewhere still opens, and neither changes the file.
TEST_F(Startup, aModelThatAnotherInstanceHoldsStillOpens) {
  const QString file = writeModel("shared.vtm", 1);
  // Takes the bytes before either document exists, for the comparison at the end.
  const QByteArray before = [&] {
    QFile in(file);
    in.open(QFile::ReadOnly);
    return in.readAll();
  }();
  VantoraApp& app = startApp({file});
  ASSERT_TRUE(waitUntilReady());

  vtversion::VersionTranslator translator;
  const auto model = translator.loadModel(toPath(file));
  ASSERT_TRUE(model);
  // Plays the second instance: a document built directly over the same file while the
  // application's own document is still open.
  VTDocument other(model::Model(), path(), *model, file);
  EXPECT_NE(other.modelTempDir(), app.currentDocument()->modelTempDir());
  EXPECT_EQ(file, app.currentDocument()->savePath());
  QFile in(file);
  ASSERT_TRUE(in.open(QFile::ReadOnly));
  EXPECT_EQ(before, in.readAll());
}

}  // namespace vantora::test
