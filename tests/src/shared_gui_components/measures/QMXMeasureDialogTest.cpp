// The form that creates a measure, or a copy of one, in the user measures
// folder, and the measure manager's two commands that run it.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "src/shared_gui_components/FakeMeasurePanel.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"
#include "support/BuildPaths.hpp"

#include <model_editor/DesktopServices.hpp>
#include <model_editor/Conversions.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/measures/QMXMeasureDialog.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;
using Kind = ScriptedDialogs::Kind;

namespace {


// A text that is not in the list counts as unchecked, so a true result shows both that the entry
// exists and that it is ticked.
bool isChecked(QListWidget* list, const QString& text) {
  const auto items = list->findItems(text, Qt::MatchExactly);
  return !items.isEmpty() && items[0]->checkState() == Qt::Checked;
}

// Runs the form and the manager against a scratch user folder. Dialogs are answered by script,
// opened URLs are recorded instead of launched, and a local server answers the manager's requests
// with an empty JSON object.
class QMXMeasureDialogTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    ASSERT_TRUE(setUserMeasuresDir(userDir()));
    DialogService::install(&m_dialogs);
    DesktopServices::install(&m_desktop);
    m_app.measureManager().setUrl(QUrl(m_server.baseUrl()));
  }
  void TearDown() override {
    // Fails the test if a queued answer was not used, that is, if an expected dialog or message
    // did not appear. The two services are then released, since they point at members of this
    // fixture.
    EXPECT_EQ(m_dialogs.pending(), 0);
    DialogService::install(nullptr);
    DesktopServices::install(nullptr);
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  path userDir() const { return m_dir / "My Measures"; }
  MeasureManager& manager() { return m_app.measureManager(); }

  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  LoopbackHttpServer m_server{LoopbackHttpServer::Reply{200, "application/json", "{}", false}};
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
  RecordingDesktopServices m_desktop;
};

}  // namespace

TEST_F(QMXMeasureDialogTest, newFormFollowsTheNameAndRefusesOneWithoutLetters) {
  QMXMeasureDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "Create New Measure");
  EXPECT_EQ(dialog.classNameLabel()->text(), "NewMeasure");
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  EXPECT_TRUE(dialog.cancelButton()->isDefault());
  EXPECT_EQ(dialog.sizeHint(), QSize(770, 540));
  EXPECT_TRUE(dialog.secondLevelTaxonomyComboBox()->isEnabled());
  EXPECT_GT(dialog.secondLevelTaxonomyComboBox()->count(), 0);
  EXPECT_FALSE(isChecked(dialog.intendedSoftwareToolsListWidget(), "Analysis Spreadsheet"));
  EXPECT_TRUE(isChecked(dialog.intendedSoftwareToolsListWidget(), "Apply Measure Now"));

  // The class name joins the words of the typed name in capitals: "Set window ratio" gives
  // "SetWindowRatio". A name that would start with a digit gets "Measure" in front, so "2nd"
  // becomes "Measure2nd". With nothing usable left only "Measure" remains, and OK is disabled.
  const struct
  {
    const char* typed;
    const char* className;
    bool accepted;
  } cases[] = {{"Set window ratio", "SetWindowRatio", true},
               {"!!! ...", "Measure", false},
               {"", "Measure", false},
               {"2nd", "Measure2nd", true}};
  for (const auto& c : cases) {
    dialog.nameLineEdit()->setText(c.typed);
    EXPECT_EQ(dialog.classNameLabel()->text(), c.className) << c.typed;
    EXPECT_EQ(dialog.okButton()->isEnabled(), c.accepted) << c.typed;
  }
  dialog.nameLineEdit()->setText("...");
  // createMeasure is called directly, past the disabled OK button. It has to refuse the name
  // itself, with a message and an empty result.
  m_dialogs.clickButton("Cannot Create Measure", QMessageBox::Ok);
  EXPECT_FALSE(dialog.createMeasure());
  // This is the folder that the fallback class name "Measure" would lead to.
  EXPECT_FALSE(fs::exists(userDir() / "measure"));
}

TEST_F(QMXMeasureDialogTest, reportingTypeMovesTheTaxonomyAndModelTypeChecksApplyNow) {
  QMXMeasureDialog dialog;
  // The type drives two other fields: choosing a reporting measure moves the taxonomy to
  // "Reporting" and unticks "Apply Measure Now". Going back to a model measure must undo both, so
  // the taxonomy returns to its first entry.
  dialog.measureTypeComboBox()->setCurrentText("Reporting Measure");
  EXPECT_EQ(dialog.firstLevelTaxonomyComboBox()->currentText(), "Reporting");
  EXPECT_FALSE(isChecked(dialog.intendedSoftwareToolsListWidget(), "Apply Measure Now"));
  dialog.measureTypeComboBox()->setCurrentText("Vantora Measure");
  EXPECT_EQ(dialog.firstLevelTaxonomyComboBox()->currentIndex(), 0);
  EXPECT_TRUE(isChecked(dialog.intendedSoftwareToolsListWidget(), "Apply Measure Now"));
}

TEST_F(QMXMeasureDialogTest, measuresOfOneNameGetNumberedFolders) {
  std::vector<std::string> folders;
  for (int i = 0; i < 3; ++i) {
    // A new form for each pass, as when the user creates three measures one after another under
    // the same name.
    QMXMeasureDialog dialog;
    dialog.nameLineEdit()->setText("My Measure");
    for (int row = 0; row < dialog.intendedUseCasesListWidget()->count(); ++row) {
      // Sets every row, so the outcome does not depend on what the form ticks by default. Exactly
      // one use case is left, which is the count expected after rereading.
      dialog.intendedUseCasesListWidget()->item(row)->setCheckState(row == 1 ? Qt::Checked : Qt::Unchecked);
    }
    const auto made = dialog.createMeasure();
    ASSERT_TRUE(made);
    folders.push_back(made->directory().filename().string());
    // Read from disk again, so the checks below cover what was written and not just the object the
    // form returned.
    const auto reread = QMXMeasure::load(made->directory());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->displayName(), "My Measure");
    EXPECT_EQ(reread->intendedUseCases().size(), 1u);
  }
  // The display name stays the same for all three; only the folder gets a number, after a blank
  // and starting at 1 for the second measure.
  EXPECT_EQ(folders, (std::vector<std::string>{"my_measure", "my_measure 1", "my_measure 2"}));
}

TEST_F(QMXMeasureDialogTest, copyOfAUtilityMeasureWithAnUnknownTaxonomy) {
  QMXMeasure source = test::makeMeasure(m_dir / "source", "Utility Thing", MeasureType::UtilityMeasure);
  // The tag has to be saved before the form is opened, because the copy is made from a measure on
  // disk.
  source.setTaxonomyTag("Unknown.Part.Three");
  ASSERT_TRUE(source.save());

  QMXMeasureDialog dialog(source);
  EXPECT_EQ(dialog.windowTitle(), "Copy Measure");
  EXPECT_EQ(dialog.nameLineEdit()->text(), "Utility Thing Copy");
  EXPECT_EQ(dialog.classNameLabel()->text(), "UtilityThingCopy");
  // Neither the utility type nor the unknown tag matches an entry of the form, so the boxes show
  // no selection instead of a wrong one.
  EXPECT_EQ(dialog.measureTypeComboBox()->currentIndex(), -1);
  EXPECT_EQ(dialog.firstLevelTaxonomyComboBox()->currentIndex(), -1);

  const auto copy = dialog.createMeasure();
  ASSERT_TRUE(copy);
  const auto reread = QMXMeasure::load(copy->directory());
  ASSERT_TRUE(reread);
  // With no type selected the copy becomes a model measure. It gets its own uid, so the two can be
  // listed side by side, while arguments and language come over from the source.
  EXPECT_EQ(reread->measureType(), MeasureType::ModelMeasure);
  EXPECT_NE(reread->uid(), source.uid());
  EXPECT_EQ(reread->arguments().size(), source.arguments().size());
  EXPECT_EQ(reread->language(), source.language());
  EXPECT_EQ(reread->className(), "UtilityThingCopy");
  EXPECT_EQ(copy->directory().filename().string(), "utility_thing_copy");
}

TEST_F(QMXMeasureDialogTest, failuresAreShownAndLeaveNothingBehind) {
  // A copy that cannot be rewritten: its source was read with an error.
  test::writeText(m_dir / "broken" / "measure.xml", R"(<measure>
  <uid>3b6d1c1e-2f55-4a7e-9a3e-0f8f7f4d6a01</uid>
  <version_id>7c2a9e44-51d0-4c3b-8f0e-6b1d2e3f4a50</version_id>
</measure>)");
  // Loading still yields an object although the file holds little more than the two ids. The error
  // shows up only when the copy is to be rewritten.
  const auto broken = QMXMeasure::load(m_dir / "broken");
  ASSERT_TRUE(broken);
  {
    QMXMeasureDialog dialog(*broken);
    dialog.nameLineEdit()->setText("Rewritten");
    m_dialogs.clickButton("Cannot Create Measure", QMessageBox::Ok);
    EXPECT_FALSE(dialog.createMeasure());
    // The copy fails after a valid name was given, so a half-made folder under that name must not
    // remain in the user folder.
    EXPECT_FALSE(fs::exists(userDir() / "rewritten"));
  }

  // A user folder that is a file: nothing can be made below it.
  test::writeText(m_dir / "a file", "x");
  // Goes around setUserMeasuresDir, which refuses a path that is a regular file. The form
  // therefore meets the bad folder only when it tries to create the measure.
  QSettings(QCoreApplication::organizationName(), "QMXMeasure")
    .setValue("userMeasuresDir", QString::fromStdString((m_dir / "a file").string()));
  QMXMeasureDialog dialog;
  m_dialogs.clickButton("Cannot Create Measure", QMessageBox::Ok);
  EXPECT_FALSE(dialog.createMeasure());
  EXPECT_TRUE(fs::is_regular_file(m_dir / "a file"));
  // One message for each failure. The second must carry a reason, whatever its wording.
  ASSERT_EQ(m_dialogs.shown().size(), 2u);
  EXPECT_FALSE(m_dialogs.shown()[1].text.isEmpty());
}

TEST_F(QMXMeasureDialogTest, addMeasureOpensTheFolderRefreshesAndAnnounces) {
  std::vector<std::string> announced;
  QObject::connect(&manager(), &MeasureManager::newMeasure,
                   [&](const QMXMeasure& measure) { announced.push_back(measure.displayName()); });
  // The script plays the user: it runs when the form opens, types the name and returns the result
  // that closes the form. The cast relies on this title belonging to the measure form.
  m_dialogs.answerDialog("Create New Measure", [](QDialog& dialog) {
    static_cast<QMXMeasureDialog&>(dialog).nameLineEdit()->setText("Fresh One");
    return QDialog::Accepted;
  });
  manager().addMeasure();
  ASSERT_EQ(announced.size(), 1u);
  // The test does not refresh the lists itself, so the new measure can only be here because
  // addMeasure did.
  ASSERT_EQ(manager().userMeasures().size(), 1u);
  EXPECT_EQ(manager().userMeasures()[0].displayName(), "Fresh One");
  ASSERT_EQ(m_desktop.openedUrls().size(), 1);
  // The folder is opened for the user to edit the measure; "Fresh One" gives the folder name
  // "fresh_one".
  EXPECT_EQ(toPath(m_desktop.openedUrls()[0].toLocalFile()), userDir() / "fresh_one");

  // Cancelled: nothing.
  m_dialogs.answerDialog("Create New Measure", [](QDialog&) { return QDialog::Rejected; });
  manager().addMeasure();
  // The count still stands at one from the first run, so a cancelled form announces nothing.
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(QMXMeasureDialogTest, duplicateCopiesTheSelectedMeasureOnly) {
  std::vector<std::string> announced;
  QObject::connect(&manager(), &MeasureManager::newMeasure,
                   [&](const QMXMeasure& measure) { announced.push_back(measure.displayName()); });
  // Without a panel, or with nothing selected, nothing happens and nothing is asked.
  manager().duplicateSelectedMeasure();
  auto panel = std::make_shared<test::FakeMeasurePanel>();
  manager().setLibraryController(panel);
  // Taken before the call with an empty selection, so that equal counts show that this call sent
  // no request.
  const int requests = m_server.requestLines().size();
  manager().duplicateSelectedMeasure();
  EXPECT_EQ(m_server.requestLines().size(), requests);

  const QMXMeasure source = test::makeMeasure(userDir() / "source", "Source");
  // The selection is only a UUID. The manager must have the measure in its lists before it can
  // resolve it.
  manager().updateMeasuresLists(true);
  panel->selected = source.uuid();
  // Accepted without an edit, so the suggested name "Source Copy" is used and leads to the folder
  // "source_copy" checked below. The list then holds the source and its copy.
  m_dialogs.answerDialog("Copy Measure", [](QDialog&) { return QDialog::Accepted; });
  manager().duplicateSelectedMeasure();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(manager().userMeasures().size(), 2u);
  EXPECT_TRUE(fs::exists(userDir() / "source_copy" / "measure.xml"));
}

// Writes a picture of the form below the build folder for a person to look at. It is not compared
// with a reference, so a changed layout does not fail here; only an empty or unsaved picture does.
TEST_F(QMXMeasureDialogTest, rendersTheCopyForm) {
  const QMXMeasure source = test::makeMeasure(m_dir / "source", "Wall Insulation");
  QMXMeasureDialog dialog(source);
  dialog.resize(dialog.sizeHint());
  const QImage picture = dialog.grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  // QImage::save does not create folders, so the path has to exist first.
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/QMXMeasureDialog.png")));
  EXPECT_FALSE(picture.isNull());
}
