// The measure manager putting measures into the project's workflow: the
// version question, the batch refresh with its summary, and step names.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/MeasureServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/ScriptedDialogs.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/measures/MeasureVersionDialog.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>

#include <QCoreApplication>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;
using Reply = LoopbackHttpServer::Reply;

namespace {

// Returns the exception's message so that a test can compare the text as well as the fact of a
// throw. A call that returns normally gives "(no exception)", which lets one comparison cover both
// outcomes. Only types derived from std::exception are caught; others pass through to the test
// framework.
std::string thrownBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

// Base for tests that insert user measures into a project. Each test gets its own scratch user
// folder, a model whose workflow has a temporary folder, and scripted dialogs in place of real
// ones.
class MeasureProjectTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The folder goes into persistent settings, not into the fixture, so it outlives the test
    // unless TearDown removes the key again.
    ASSERT_TRUE(setUserMeasuresDir(m_dir / "My Measures"));
    DialogService::install(&m_dialogs);
    m_app.model = model::Model();
    // Gives the workflow a folder on disk to take measure copies. The path is kept in a member
    // because a test may replace the model, and TearDown must still remove this folder.
    m_tempDir = model::initializeModel(*m_app.model);
  }
  void TearDown() override {
    // Every scripted answer must have been used. One left over means that a dialog the test
    // expected did not open.
    EXPECT_EQ(m_dialogs.pending(), 0);
    // The service was given the address of a member, so it must let go before the fixture is
    // destroyed.
    DialogService::install(nullptr);
    model::removeModelTempDir(m_tempDir);
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  MeasureManager& manager() { return m_app.measureManager(); }
  WorkflowJSON workflow() { return m_app.model->workflowJSON(); }

  // A measure of the user folder, listed by the manager.
  QMXMeasure userMeasure(const std::string& name) {
    // The measure is written to disk first. The manager looks measures up by UUID in its lists, so
    // without the refresh below it would not find the new one.
    const QMXMeasure measure = test::makeMeasure(userMeasuresDir() / name, name);
    manager().updateMeasuresLists(true);
    return measure;
  }
  // A new version of the user measure, listed by the manager.
  QMXMeasure newVersion(const QMXMeasure& measure) {
    // Works on a second object loaded from the same folder, so the caller's measure keeps the old
    // version id while the folder and the manager's list move on. The UUID stays the same, which
    // is what makes this a new version and not another measure.
    QMXMeasure next = *QMXMeasure::load(measure.directory());
    next.setDescription("Newer");
    next.incrementVersionId();
    EXPECT_TRUE(next.save());
    manager().updateMeasuresLists(true);
    return next;
  }

  // Members are destroyed in reverse order, so the scratch folder outlasts the application and the
  // dialogs that work with it.
  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  path m_tempDir;
  // Problems the scripted dialogs report become failures of the running test.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

// Swaps the measure server for a local one that answers each request with an empty argument list
// and records it, so a test can count what the manager asked for.
class MeasureProjectFakeServerTest : public MeasureProjectTest
{
 protected:
  void SetUp() override {
    MeasureProjectTest::SetUp();
    manager().setUrl(QUrl(m_server.baseUrl()));
  }
  // The blanks around the path match it as a whole word in a request line such as "POST
  // /compute_arguments HTTP/1.1", not as part of a longer path.
  int argumentRequests() const { return m_server.requestLines().filter(" /compute_arguments ").size(); }

  LoopbackHttpServer m_server{Reply{200, "application/json", R"({"arguments": []})", false}};
};

}  // namespace

TEST_F(MeasureProjectFakeServerTest, insertAddsAMissingCopyWithoutComputingArguments) {
  const QMXMeasure measure = userMeasure("Wall");
  const QMXMeasure copy = manager().insertReplaceMeasure(measure.uuid());
  EXPECT_EQ(copy.uuid(), measure.uuid());
  EXPECT_TRUE(workflow().getQMXMeasureByUUID(measure.uuid()));
  EXPECT_EQ(argumentRequests(), 0);

  // Same version: the project's copy, no question.
  EXPECT_EQ(manager().insertReplaceMeasure(measure.uuid()).directory(), copy.directory());
  // No answer was queued and no dialog was shown: equal version ids settle the matter without the
  // user.
  EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(MeasureProjectFakeServerTest, unknownMeasureOrNoCopyThrows) {
  // Only the start of the message is compared, since the text goes on after the quote.
  EXPECT_NE(thrownBy([&] { manager().insertReplaceMeasure(createUUID()); }).find("Cannot find measure '"),
            std::string::npos);

  const QMXMeasure measure = userMeasure("Roof");
  m_app.model = model::Model();  // a workflow without a folder takes no copy
  // The measure is still in the manager's list, so the lookup succeeds and the failure comes from
  // the copy step. That separates this message from the one above.
  EXPECT_EQ(thrownBy([&] { manager().insertReplaceMeasure(measure.uuid()); }), "Failed to add measure to the project");
}

// One answer to the version question and its outcome. The button choice and the dialog result are
// separate fields because a rejected dialog can have either button checked.
struct VersionAnswer
{
  const char* name;
  int result;
  bool replace;
  const char* thrown;  // null: a copy is returned
  bool newVersionInProject;
};

class MeasureVersionQuestion
  : public MeasureProjectFakeServerTest
  , public ::testing::WithParamInterface<VersionAnswer>
{};

TEST_P(MeasureVersionQuestion, answerDecidesWhichCopyIsUsed) {
  const VersionAnswer& c = GetParam();
  const QMXMeasure measure = userMeasure("Window");
  // Puts the old version into the project. The second insert then finds a copy with the same UUID
  // but another version id, which is the condition for asking.
  manager().insertReplaceMeasure(measure.uuid());
  const QMXMeasure next = newVersion(measure);

  // The answer is queued before the call that opens the dialog. The dialog is matched by its
  // title, which is the application's name.
  m_dialogs.answerDialog(QCoreApplication::applicationName(), [&](QDialog& dialog) {
    auto& question = dynamic_cast<MeasureVersionDialog&>(dialog);
    // Replacing is preselected, so accepting without touching the buttons takes the new version.
    EXPECT_TRUE(question.replaceChosen());
    (c.replace ? question.replaceButton() : question.keepButton())->setChecked(true);
    return c.result;
  });
  const std::string thrown = thrownBy([&] { manager().insertReplaceMeasure(measure.uuid()); });
  EXPECT_EQ(thrown, c.thrown ? c.thrown : "(no exception)");
  const auto inProject = workflow().getQMXMeasureByUUID(measure.uuid());
  ASSERT_TRUE(inProject);
  // Compares two booleans, so one line serves both outcomes: the project holds the new version id
  // only for an accepted replace.
  EXPECT_EQ(inProject->versionId() == next.versionId(), c.newVersionInProject);
}

// The two rejected rows differ only in the checked button. Both must throw and leave the old
// version in the project, which shows that the button counts only when the dialog is accepted.
INSTANTIATE_TEST_SUITE_P(
  Answers, MeasureVersionQuestion,
  ::testing::Values(VersionAnswer{"applyReplace", QDialog::Accepted, true, nullptr, true},
                    VersionAnswer{"applyKeep", QDialog::Accepted, false, nullptr, false},
                    VersionAnswer{"cancel", QDialog::Rejected, true, "User canceled update / insert of measure", false},
                    VersionAnswer{"closed", QDialog::Rejected, false, "User canceled update / insert of measure",
                                  false}),
  [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureProjectFakeServerTest, suggestedNameSkipsTakenStepNames) {
  const QMXMeasure measure = userMeasure("Shade");
  std::vector<WorkflowStep> steps;
  // The empty string yields a step without a name, which must not disturb the search. With "Shade"
  // and "Shade 1" taken, the next free name is "Shade 2".
  for (const char* name : {"Shade", "Shade 1", ""}) {
    MeasureStep step("shade");
    if (*name) {
      step.setName(name);
    }
    steps.push_back(step);
  }
  EXPECT_EQ(manager().suggestMeasureName(measure), "Shade");
  ASSERT_TRUE(workflow().setWorkflowSteps(steps));
  EXPECT_EQ(manager().suggestMeasureName(measure), "Shade 2");
}

TEST_F(MeasureProjectTest, updateMeasuresCountsEachFailureAndGoesOnAgainstTheRealServer) {
  ASSERT_FALSE(getCLIPath().empty());
  auto server = std::make_unique<test::MeasureServer>(m_dir / "library");
  ASSERT_TRUE(server->started());
  manager().setUrl(server->url());
  // The server runs as a process of its own, so the manager must see it answer before any
  // arguments are requested.
  ASSERT_TRUE(manager().waitForStarted(10000));

  const QMXMeasure cached = userMeasure("Cached");
  const QMXMeasure uncached = userMeasure("Uncached");
  const QMXMeasure unused = userMeasure("Unused");
  manager().insertReplaceMeasure(cached.uuid());
  manager().insertReplaceMeasure(uncached.uuid());
  // Fetched while the server is alive. This call is the only difference between the two inserted
  // measures, and it lets the first one be updated after the server is gone.
  manager().getArguments(cached);

  // The server dies: the cached measure still goes in, the other fails.
  server->kill();
  m_dialogs.clickButton("Measures Updated", QMessageBox::Ok);
  // Three measures go in, but the summary counts two: the unused one is not in the workflow, so it
  // is neither updated nor failed.
  manager().updateMeasures({cached, unused, uncached}, true);
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "1 measure updated\n1 measure update failed");
  EXPECT_TRUE(m_dialogs.shown()[0].detailedText.contains("Uncached"));
  EXPECT_FALSE(workflow().getQMXMeasureByUUID(unused.uuid()));

  // A fresh server takes the failed one.
  server = std::make_unique<test::MeasureServer>(m_dir / "library");
  ASSERT_TRUE(server->started());
  // The new server has its own URL, so the manager must be pointed at it and wait again.
  manager().setUrl(server->url());
  ASSERT_TRUE(manager().waitForStarted(10000));
  m_dialogs.acknowledge(ScriptedDialogs::Kind::Information, "Measures Updated");
  manager().updateMeasures({uncached, cached}, true);
  // The record of shown dialogs grows over the whole test, so the second summary is at index 1.
  ASSERT_EQ(m_dialogs.shown().size(), 2u);
  EXPECT_EQ(m_dialogs.shown()[1].text, "2 measures updated");
}

TEST_F(MeasureProjectFakeServerTest, updateMeasuresOfUnusedMeasuresUpdatesNone) {
  const QMXMeasure unused = userMeasure("Unused");
  m_dialogs.acknowledge(ScriptedDialogs::Kind::Information, "Measures Updated");
  manager().updateMeasures({unused}, true);
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "0 measures updated");
  // With false as the second argument no summary is shown, so no answer is queued and the count
  // stays at one.
  manager().updateMeasures({unused}, false);
  EXPECT_EQ(m_dialogs.shown().size(), 1u);
}
