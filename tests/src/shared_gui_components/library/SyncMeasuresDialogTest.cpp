// The sync dialog over a real project workflow and the real measure-manager
// server: which measures it offers, its pages, and what "Update" puts into
// the project.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/MeasureServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/ScriptedDialogs.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/library/CollapsibleComponent.hpp>
#include <shared_gui_components/library/CollapsibleComponentHeader.hpp>
#include <shared_gui_components/library/CollapsibleComponentList.hpp>
#include <shared_gui_components/library/Component.hpp>
#include <shared_gui_components/library/PageNavigator.hpp>
#include <shared_gui_components/library/SyncMeasuresDialog.hpp>
#include <shared_gui_components/library/SyncMeasuresDialogCentralWidget.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;
using Kind = ScriptedDialogs::Kind;

namespace {

// LocalQMX, DialogService and the stored user measures folder are shared by the whole program, so
// TearDown has to undo what SetUp and the tests put there. The model, its temporary folder and the
// measure server are made anew for each test.
class SyncMeasuresDialogTest : public ::testing::Test
{
 protected:
  // A failed ASSERT ends SetUp early; gtest then skips the test body but still runs TearDown. The
  // order matters at the end: the manager can be given a URL only once the server has started.
  void SetUp() override {
    ASSERT_FALSE(getCLIPath().empty());
    ASSERT_TRUE(setUserMeasuresDir(m_dir / "My Measures"));
    // DialogService is handed the address of a member, so TearDown installs nullptr before
    // m_dialogs is destroyed.
    DialogService::install(&m_dialogs);
    m_app.model = model::Model();
    m_tempDir = model::initializeModel(*m_app.model);
    m_server = std::make_unique<test::MeasureServer>(m_dir / "library");
    ASSERT_TRUE(m_server->started());
    manager().setUrl(m_server->url());
    ASSERT_TRUE(manager().waitForStarted(10000));
  }
  void TearDown() override {
    // An answer that was scripted but never used fails the test, so a message that should have
    // appeared and did not is noticed.
    EXPECT_EQ(m_dialogs.pending(), 0);
    DialogService::install(nullptr);
    // Measures installed in LocalQMX outlive the fixture. Left there, they would be offered to, or
    // hide measures from, the tests that run afterwards.
    for (const auto& measure : m_libraryMeasures) {
      LocalQMX::instance().removeMeasure(measure);
    }
    model::removeModelTempDir(m_tempDir);
    // QSettings is kept between runs, so the path of this test's scratch folder would otherwise
    // remain as the user's setting after the folder is gone.
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  MeasureManager& manager() { return m_app.measureManager(); }
  WorkflowJSON workflow() { return m_app.model->workflowJSON(); }

  // User measures with copies in the project, listed in the manager's order.
  std::vector<QMXMeasure> projectMeasures(const std::string& prefix, int count) {
    std::vector<QMXMeasure> made;
    for (int i = 0; i < count; ++i) {
      // Counting from 100 keeps the numbers three digits wide, so text order equals numeric order:
      // 23 measures run from "Outdated 100" to "Outdated 122". With plain numbers "Wall 10" would
      // sort before "Wall 2".
      const std::string name = prefix + " " + std::to_string(100 + i);
      made.push_back(test::makeMeasure(userMeasuresDir() / name, name));
    }
    // insertReplaceMeasure is given only a uuid, so the manager has to read the new folders into
    // its lists before the copies can be made.
    manager().updateMeasuresLists(true);
    for (const QMXMeasure& measure : made) {
      manager().insertReplaceMeasure(measure.uuid());
    }
    return made;
  }

  // The measure's folder in a new version.
  static QMXMeasure newVersion(const QMXMeasure& measure) {
    // The measure is loaded again from its folder, so the object passed in keeps the old version
    // and only the returned one carries the new. The uuid has to stay the same, because
    // projectVersion finds the project's copy by it.
    QMXMeasure next = *QMXMeasure::load(measure.directory());
    next.setDescription("Newer");
    next.incrementVersionId();
    EXPECT_TRUE(next.save());
    return next;
  }

  // The workflow is fetched from the model on each call, so the answer is what the project holds
  // now, also after an update. A missing copy reads "(none)" in a failure message instead of
  // dereferencing an empty optional.
  std::string projectVersion(const QMXMeasure& measure) {
    const auto copy = workflow().getQMXMeasureByUUID(measure.uuid());
    return copy ? copy->versionId() : std::string("(none)");
  }

  // components() holds just the cards of the page shown, in display order: with 23 measures the
  // last page gives three names.
  static QStringList names(const SyncMeasuresDialog& dialog) {
    QStringList texts;
    for (Component* card : dialog.centralWidget()->collapsibleComponentList()->components()) {
      texts << card->name();
    }
    return texts;
  }

  // The pager sits in the header of the first section, the same header that shows the number of
  // results.
  static PageNavigator* navigator(const SyncMeasuresDialog& dialog) {
    return dialog.centralWidget()->collapsibleComponentList()->firstCollapsibleComponent()->header()->pageNavigator();
  }

  // Members are destroyed in reverse order, so the scratch folder goes last, after the server and
  // the application that work in it.
  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  path m_tempDir;
  std::unique_ptr<test::MeasureServer> m_server;
  std::vector<QMXMeasure> m_libraryMeasures;
  // ADD_FAILURE marks the test as failed without stopping it, so whatever the script complains
  // about is reported and the rest of the test still runs.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

}  // namespace

// The project uses 26 measures, of which 23 have a newer version in the user's folder. Each of the
// three others stands for a different reason to be left out.
TEST_F(SyncMeasuresDialogTest, offersOnlyProjectMeasuresWithAnotherVersionTenToAPage) {
  std::vector<QMXMeasure> outdated = projectMeasures("Outdated", 23);
  const std::vector<QMXMeasure> others = projectMeasures("Other", 3);
  for (QMXMeasure& measure : outdated) {
    measure = newVersion(measure);
  }
  // Same version in the project: not offered.
  const QMXMeasure& same = others[0];
  // Used by the project but in neither list: not offered.
  fs::remove_all(others[1].directory());
  // The library holds another version of a user measure: the user's counts.
  fs::create_directories(m_dir / "library copy");
  // The clone keeps the identity of the user measure but gets a higher version. The user's own
  // folder still matches the project, so a dialog that looked at the library first would offer it
  // wrongly.
  auto libraryVersion = others[2].clone(m_dir / "library copy" / "shared");
  ASSERT_TRUE(libraryVersion);
  libraryVersion->incrementVersionId();
  ASSERT_TRUE(libraryVersion->save());
  auto installed = LocalQMX::instance().installMeasure(libraryVersion->directory());
  ASSERT_TRUE(installed);
  // Noted for TearDown, which removes it from LocalQMX again.
  m_libraryMeasures.push_back(*installed);
  // Newer but unused: not offered.
  newVersion(test::makeMeasure(userMeasuresDir() / "Unused", "Unused"));

  // The lists are not updated here after the folders changed, so the dialog itself has to come to
  // the new versions.
  SyncMeasuresDialog dialog(workflow(), &manager(), nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Updates Available in Library");
  EXPECT_TRUE(dialog.isModal());
  // Sets leave the order out of the comparison, but they would also merge a measure offered twice;
  // the result count of 23 further down catches that.
  std::set<std::string> offered;
  for (const QMXMeasure& measure : dialog.measuresNeedingUpdates()) {
    offered.insert(measure.uid());
    // The library or user measure, not the project's copy.
    EXPECT_NE(projectVersion(measure), measure.versionId());
  }
  std::set<std::string> expected;
  for (const QMXMeasure& measure : outdated) {
    expected.insert(measure.uid());
  }
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(offered.count(same.uid()), 0u);
  // The dialog is not shown in this test, so isVisible would be false in any case. isVisibleTo
  // tells whether the bar would appear if the dialog were shown.
  EXPECT_FALSE(dialog.centralWidget()->progressBar()->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.centralWidget()->progressBar()->statusTip().isEmpty());

  // Page 1 of 3, every enabled box checked, the first card's details shown.
  const auto header = dialog.centralWidget()->collapsibleComponentList()->firstCollapsibleComponent()->header();
  EXPECT_EQ(header->numResultsText(), "23");
  // 23 measures at ten to a page make pages of 10, 10 and 3.
  EXPECT_EQ(navigator(dialog)->numPages(), 3);
  auto cards = dialog.centralWidget()->collapsibleComponentList()->components();
  ASSERT_EQ(cards.size(), 10u);
  for (Component* card : cards) {
    EXPECT_TRUE(card->isCheckBoxChecked());
    EXPECT_EQ(card->checkBox()->objectName(), "UpdateAvailable");
  }
  ASSERT_NE(dialog.expandedComponent(), nullptr);
  EXPECT_EQ(dialog.expandedComponent()->name(), cards[0]->name());

  // An unchecked box is checked again when its page is shown again.
  cards[3]->setCheckBoxChecked(false);
  navigator(dialog)->on_nextPage(false);
  navigator(dialog)->on_previousPage(false);
  // The cards are fetched again after the page turns, because the pointers in cards were taken
  // from the page as it was first shown.
  EXPECT_TRUE(dialog.centralWidget()->collapsibleComponentList()->components()[3]->isCheckBoxChecked());

  navigator(dialog)->on_lastPage(false);
  QStringList lastPage;
  // Indexes 20 to 22 are the third page. Comparing with measuresNeedingUpdates also proves that
  // the cards follow the order of that vector.
  for (std::size_t i = 20; i < 23; ++i) {
    lastPage << QString::fromStdString(dialog.measuresNeedingUpdates()[i].displayName());
  }
  EXPECT_EQ(names(dialog), lastPage);
}

TEST_F(SyncMeasuresDialogTest, updateTakesTheCheckedCardsOfThePageShown) {
  std::vector<QMXMeasure> measures = projectMeasures("Wall", 12);
  for (QMXMeasure& measure : measures) {
    measure = newVersion(measure);
  }
  SyncMeasuresDialog dialog(workflow(), &manager(), nullptr);
  ASSERT_EQ(dialog.measuresNeedingUpdates().size(), 12u);
  // The dialog has to be visible first, or the later check that it is not would prove nothing
  // about its closing.
  dialog.show();
  navigator(dialog)->on_nextPage(false);
  auto cards = dialog.centralWidget()->collapsibleComponentList()->components();
  // Twelve measures leave two for the second page, offered[10] and offered[11]; the second of them
  // is unchecked below.
  ASSERT_EQ(cards.size(), 2u);
  cards[1]->setCheckBoxChecked(false);

  // The message appears while click() is still running, so its answer has to be scripted
  // beforehand.
  m_dialogs.acknowledge(Kind::Information, "Measures Updated");
  dialog.centralWidget()->lowerPushButton()->click();
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "1 measure updated");
  EXPECT_FALSE(dialog.isVisible());

  const auto& offered = dialog.measuresNeedingUpdates();
  EXPECT_EQ(projectVersion(offered[10]), offered[10].versionId());
  EXPECT_NE(projectVersion(offered[11]), offered[11].versionId());
  // offered[0] is on the first page, where its box is checked by default, yet it is not updated
  // because that page is not the one shown.
  EXPECT_NE(projectVersion(offered[0]), offered[0].versionId());
}

TEST_F(SyncMeasuresDialogTest, updateWithNothingCheckedOrNothingOfferedOnlyCloses) {
  std::vector<QMXMeasure> measures = projectMeasures("Roof", 2);
  // Only the first measure gets a new version, so it is the single one offered; the second stays
  // equal to its copy in the project.
  newVersion(measures[0]);
  {
    SyncMeasuresDialog dialog(workflow(), &manager(), nullptr);
    dialog.show();
    for (Component* card : dialog.centralWidget()->collapsibleComponentList()->components()) {
      card->setCheckBoxChecked(false);
    }
    dialog.centralWidget()->lowerPushButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    // With no box checked there is no message at all, not even one that reports zero updates.
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_NE(projectVersion(dialog.measuresNeedingUpdates()[0]), dialog.measuresNeedingUpdates()[0].versionId());
  }

  // Without its folder the newer version is in neither list, and the other measure matches its
  // copy, so the next dialog has nothing to offer.
  fs::remove_all(measures[0].directory());
  SyncMeasuresDialog empty(workflow(), &manager(), nullptr);
  empty.show();
  EXPECT_TRUE(empty.measuresNeedingUpdates().empty());
  EXPECT_TRUE(names(empty).isEmpty());
  EXPECT_EQ(navigator(empty)->numPagesListed(), 0);
  // Even an empty dialog has an expanded component, one with an empty name, so code that asks for
  // it gets a valid pointer.
  ASSERT_NE(empty.expandedComponent(), nullptr);
  EXPECT_TRUE(empty.expandedComponent()->name().isEmpty());
  empty.centralWidget()->lowerPushButton()->click();
  EXPECT_FALSE(empty.isVisible());
  EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(SyncMeasuresDialogTest, aServerGoneAtUpdateIsReportedAndTheDialogStillCloses) {
  std::vector<QMXMeasure> measures = projectMeasures("Floor", 1);
  const QMXMeasure next = newVersion(measures[0]);
  SyncMeasuresDialog dialog(workflow(), &manager(), nullptr);
  dialog.show();
  // The server is stopped only after the dialog has been built, so the offer is still complete and
  // just the update fails.
  m_server->kill();
  m_dialogs.clickButton("Measures Updated", QMessageBox::Ok);
  dialog.centralWidget()->lowerPushButton()->click();
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  // The failure adds a second line, which the successful update in the earlier test did not have.
  // Zero takes the plural and one the singular.
  EXPECT_EQ(m_dialogs.shown()[0].text, "0 measures updated\n1 measure update failed");
  EXPECT_FALSE(dialog.isVisible());
  // A failed update leaves the project with its old copy.
  EXPECT_NE(projectVersion(next), next.versionId());
}
