// The external results viewer: the "Change External Tools" dialog and what
// configuring it stores.

#include "AppFixture.hpp"

#include <vantora_app/ExternalToolsDialog.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Drives the external tools dialog both on its own and through the application, where its
  // answers are queued before the call that opens it. A stub viewer file in the test's folder
  // stands for the installed tool. Accepting the dialog writes or removes the kurvixPath key, so
  // the tests compare the key in the store with the path the application then reports.
  class ExternalTools : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      m_viewer = writeText("Kurvix", "#!/bin/sh\n");
      // Adds the owner's execute bit to the permissions the file already has, so the stub can
      // count as a program when its folder is put on PATH.
      QFile::setPermissions(m_viewer, QFile::permissions(m_viewer) | QFileDevice::ExeOwner);
    }

    // Answers the dialog by typing `text` into its line and pressing OK.
    void typeAndAccept(const QString& text) {
      // The callback runs later, inside configureExternalTools, when this function has already
      // returned. It therefore captures the text by value; a reference could dangle by then.
      dialogs().answerDialog(QString(), [text](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(text);
        return int(QDialog::Accepted);
      });
    }

    QString m_viewer;
  };

  struct StoreCase
  {
    const char* name;
    // What is typed, with %1 the folder of the test.
    QString typed;
    // The key afterwards; none: absent.
    std::optional<QString> stored;
  };

  // Lets a failing parameterised test print the case by its name instead of its raw bytes.
  std::ostream& operator<<(std::ostream& out, const StoreCase& c) {
    return out << c.name;
  }

  class StoredPath
    : public ExternalTools
    , public ::testing::WithParamInterface<StoreCase>
  {
  };

  // Sees the file dialog's filter and start folder.
  class FileDialogRecorder : public ScriptedDialogs
  {
   public:
    using ScriptedDialogs::ScriptedDialogs;

    // Notes the arguments and then hands over to the base class, so an answer queued with
    // answerPath is still used up as usual.
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                            QString* selectedFilter, QFileDialog::Options options) override {
      seenFilter = filter;
      seenDir = dir;
      return ScriptedDialogs::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
    }

    QString seenFilter;
    QString seenDir;
  };

}  // namespace

TEST_F(ExternalTools, theDialogShowsThePathWithChangeOkAndCancel) {
  startApp();
  ExternalToolsDialog dialog(toPath(m_viewer));
  EXPECT_TRUE(dialog.windowTitle().isEmpty());
  const auto* heading = dialog.findChild<QLabel*>("H1");
  ASSERT_NE(nullptr, heading);
  EXPECT_EQ("Change External Tools", heading->text());
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(400, grid->columnMinimumWidth(1));
  // Row 1 holds label, line and button in columns 0 to 2; the button box starts in row 2. Moving a
  // widget in the grid breaks these lookups.
  EXPECT_EQ("Path to Kurvix", qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget())->text());
  EXPECT_EQ(m_viewer, qobject_cast<QLineEdit*>(grid->itemAtPosition(1, 1)->widget())->text());
  EXPECT_EQ("Change", qobject_cast<QPushButton*>(grid->itemAtPosition(1, 2)->widget())->text());
  auto* buttons = qobject_cast<QDialogButtonBox*>(grid->itemAtPosition(2, 0)->widget());
  ASSERT_NE(nullptr, buttons);
  EXPECT_EQ(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, buttons->standardButtons());
  EXPECT_EQ(toPath(m_viewer), dialog.kurvixPath());
}

TEST_F(ExternalTools, changeOffersTheToolsProgramsAndACancelLeavesTheLine) {
  startApp();
  // Whatever the recorder reports through this callback fails the test.
  FileDialogRecorder files([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  ExternalToolsDialog dialog{path()};
  // The OK and Cancel buttons are push buttons too, but they sit inside the button box. The search
  // prefers direct children, so it finds Change.
  auto* change = dialog.findChild<QPushButton*>();
  auto* line = dialog.findChild<QLineEdit*>();

  files.answerPath(Kind::OpenFileName, "Select Path to Kurvix", m_viewer);
  change->click();
  EXPECT_EQ("Kurvix (Kurvix*)", files.seenFilter);
  EXPECT_EQ(home(), files.seenDir);
  EXPECT_EQ(m_viewer, line->text());

  // An empty path is how a file dialog reports a cancel. The line already holds the viewer, so a
  // handler that copied the empty result would show here.
  files.answerPath(Kind::OpenFileName, "Select Path to Kurvix", QString());
  change->click();
  EXPECT_EQ(m_viewer, line->text());
  EXPECT_EQ(0, files.pending());
}

TEST_P(StoredPath, keepsOnlyAFileAndRemovesTheKeyOtherwise) {
  const StoreCase& c = GetParam();
  // A valid path is stored first, so the cases that expect no key prove a removal and not merely
  // that nothing was written.
  store().setValue("kurvixPath", m_viewer);
  VantoraApp& app = startApp();
  StringStreamLogSink log;
  log.setChannelRegex("VantoraApp");

  // The placeholder is filled only where there is one, as QString::arg warns about a string
  // without it.
  typeAndAccept(c.typed.contains("%1") ? c.typed.arg(folder()) : c.typed);
  app.configureExternalTools();
  EXPECT_EQ(0, dialogs().pending());
  if (c.stored) {
    // The path is kept as typed, not tidied: with the folder /t, the case anotherFile expects
    // /t/home/../Kurvix in the store.
    EXPECT_EQ(c.stored->arg(folder()), store().value("kurvixPath").toString());
    EXPECT_EQ(toPath(c.stored->arg(folder())), app.kurvixPath());
  } else {
    EXPECT_FALSE(store().contains("kurvixPath"));
    // Without a key the application falls back to the path it infers itself.
    EXPECT_EQ(app.inferredKurvixPath(), app.kurvixPath());
  }
  bool refused = false;
  for (const auto& message : log.logMessages()) {
    refused |= message.logMessage().find("doesn't not appear to be valid") != std::string::npos;
  }
  // A complaint is due only for text that was typed and not kept. For aFolder both halves are
  // true, so it must be logged; anEmptyLine has nothing typed and removes the key silently.
  EXPECT_EQ(!c.stored && !c.typed.isEmpty(), refused);
}

INSTANTIATE_TEST_SUITE_P(
  Typed, StoredPath,
  ::testing::Values(StoreCase{"theSameFile", "%1/Kurvix", QString("%1/Kurvix")},
                    StoreCase{"anotherFile", "%1/home/../Kurvix", QString("%1/home/../Kurvix")},
                    StoreCase{"anEmptyLine", "", std::nullopt}, StoreCase{"aFolder", "%1/home", std::nullopt},
                    StoreCase{"aMissingFile", "%1/gone/Kurvix", std::nullopt}));

TEST_F(ExternalTools, aCancelledDialogChangesNothing) {
  store().setValue("kurvixPath", m_viewer);
  VantoraApp& app = startApp();
  dialogs().answerDialog(QString(), [](QDialog& dialog) {
    // Accepting an emptied line would remove the key, so the edit makes a cancel that is wrongly
    // taken as OK visible.
    dialog.findChild<QLineEdit*>()->clear();
    return int(QDialog::Rejected);
  });
  app.configureExternalTools();
  EXPECT_EQ(m_viewer, store().value("kurvixPath").toString());
  EXPECT_EQ(toPath(m_viewer), app.kurvixPath());
}

TEST_F(ExternalTools, aViewerOnTheSearchPathIsOfferedAndStoredOnOk) {
  const QByteArray searchPath = qgetenv("PATH");
  // The folder goes in front, so the stub is found before a viewer installed on the machine.
  qputenv("PATH", folder().toUtf8() + ":" + searchPath);
  VantoraApp& app = startApp();
  QString shown;
  dialogs().answerDialog(QString(), [&shown](QDialog& dialog) {
    shown = dialog.findChild<QLineEdit*>()->text();
    return int(QDialog::Accepted);
  });
  app.configureExternalTools();
  // PATH belongs to the whole process, so it is put back before the checks and does not reach
  // later tests.
  qputenv("PATH", searchPath);
  EXPECT_EQ(m_viewer, shown);
  EXPECT_EQ(m_viewer, store().value("kurvixPath").toString());
}

TEST_F(ExternalTools, withNothingOnTheSearchPathTheLineIsEmpty) {
  VantoraApp& app = startApp();
  // The starting value tells a dialog that was never shown from one whose line was empty.
  QString shown = "unset";
  dialogs().answerDialog(QString(), [&shown](QDialog& dialog) {
    shown = dialog.findChild<QLineEdit*>()->text();
    return int(QDialog::Accepted);
  });
  app.configureExternalTools();
  EXPECT_EQ("", shown);
  EXPECT_FALSE(store().contains("kurvixPath"));
}

}  // namespace vantora::test
