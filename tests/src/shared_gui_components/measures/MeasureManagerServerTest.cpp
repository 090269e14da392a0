// The measure manager against the real measure-manager server of this build.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/MeasureServer.hpp"
#include "support/ScopedVariable.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/workflow/measure/RubyException.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// Keeps the order of the arguments, so comparing the result with a literal list checks the names
// and their order together.
std::vector<std::string> namesOf(const std::vector<measure::VTArgument>& arguments) {
  std::vector<std::string> names;
  for (const auto& argument : arguments) {
    names.push_back(argument.name());
  }
  return names;
}

// Ties one application object to one running server: SetUp starts the server and hands its address
// to the manager, and each test then calls waitForStarted before it relies on an answer. Members
// are destroyed in reverse order, so the server goes first, then the application, and last the
// scratch folder that holds the library both worked with.
class MeasureManagerServerTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // tool that the paths below are derived from.
    ASSERT_FALSE(getCLIPath().empty());
    startServer();
  }

  // Tests call this again to replace the server. The new one is constructed before the assignment
  // destroys the old one, and the manager learns the address only once the server has reported
  // that it started.
  void startServer() {
    m_server = std::make_unique<test::MeasureServer>(m_dir / "library");
    ASSERT_TRUE(m_server->started());
    manager().setUrl(m_server->url());
  }

  MeasureManager& manager() { return m_app.measureManager(); }

  // The server runs a measure's own code only where the Ruby bindings are built.
  static bool runsRubyCode() {
    // Goes up from the executable to its folder and then to that folder's parent: /build/bin/tool
    // gives /build/lib/measure_bindings.
    const path bindings = getCLIPath().parent_path().parent_path() / "lib" / "measure_bindings";
    // Both halves are needed, the compiled binding and a ruby program on the system path; with
    // either missing, the test that runs Ruby code is skipped.
    return fs::exists(bindings / "ruby" / "roriruveru.so") && !findInSystemPath(path("ruby")).empty();
  }

  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  std::unique_ptr<test::MeasureServer> m_server;
};

}  // namespace

TEST_F(MeasureManagerServerTest, waitsForTheServerThenListsAndComputes) {
  // Setting the address does not count as started; the flag turns true only after waitForStarted
  // has had an answer.
  EXPECT_FALSE(manager().isStarted());
  ASSERT_TRUE(manager().waitForStarted(10000));

  test::makeMeasure(m_dir / "mine" / "first", "First");
  EXPECT_TRUE(manager().postQmxMeasures());
  EXPECT_TRUE(manager().postUpdateMeasures(m_dir / "mine", false));
  EXPECT_TRUE(manager().postUpdateMeasures(m_dir / "mine" / "first", true));
  EXPECT_TRUE(manager().postReset());
  // The server checks what it is given.
  EXPECT_FALSE(manager().postUpdateMeasures(m_dir / "no such folder", false));

  // A measure of the library that ships with the tool.
  const LocalQMX library(m_dir / "library", LocalQMX::shippedLibraryDir());
  const auto shipped = library.getMeasure(standardReportsMeasureUID, "");
  ASSERT_TRUE(shipped);
  std::vector<measure::VTArgument> declared;
  // The arguments stored with the measure are converted to the type the manager returns, so the
  // comparison below covers whole arguments and not just their names.
  for (const auto& argument : shipped->arguments()) {
    declared.push_back(argument.toVTArgument());
  }
  // Without this, two empty lists would compare equal and the last check would prove nothing.
  ASSERT_FALSE(declared.empty());
  EXPECT_EQ(manager().getArguments(*shipped), declared);
}

TEST_F(MeasureManagerServerTest, sendsAnyFolderNameIntact) {
  ASSERT_TRUE(manager().waitForStarted(10000));
  const path folder = m_dir / "My \"quoted\" \\ back %2 %1 Zürich 測試";
  const QMXMeasure odd = test::makeMeasure(folder / "measure %2", "Odd");

  EXPECT_TRUE(manager().postUpdateMeasures(folder, false));
  EXPECT_TRUE(manager().postUpdateMeasures(odd.directory(), true));
  // The names are those of the arguments makeMeasure writes; getting them back shows that the
  // server found the measure in the odd folder.
  EXPECT_EQ(namesOf(manager().getArguments(odd)), (std::vector<std::string>{"depth", "side"}));
}

TEST_F(MeasureManagerServerTest, followsTheServerToItsNewAddress) {
  ASSERT_TRUE(manager().waitForStarted(10000));
  const QMXMeasure kept = test::makeMeasure(m_dir / "kept", "Kept");
  const QMXMeasure other = test::makeMeasure(m_dir / "other", "Other");
  // Puts the arguments of this measure in the cache while the server is up. The other measure is
  // left unasked on purpose, so that it still needs a server below.
  const auto arguments = manager().getArguments(kept);

  m_server->kill();
  EXPECT_FALSE(manager().postReset());
  // Cached arguments need no server; others do.
  EXPECT_EQ(manager().getArguments(kept), arguments);
  EXPECT_THROW(manager().getArguments(other), Exception);

  startServer();
  // The new address has cleared the flag, so the manager does not take the new server as ready
  // because the old one was.
  EXPECT_FALSE(manager().isStarted());
  ASSERT_TRUE(manager().waitForStarted(10000));
  EXPECT_TRUE(manager().postQmxMeasures());
  EXPECT_EQ(namesOf(manager().getArguments(other)), (std::vector<std::string>{"depth", "side"}));
}

TEST_F(MeasureManagerServerTest, updateMeasureCopiesTheMeasureIntoTheWorkflow) {
  ASSERT_TRUE(manager().waitForStarted(10000));
  const QMXMeasure measure = test::makeMeasure(m_dir / "source" / "wall_depth", "Wall Depth");

  // A new model's workflow has no file, so it cannot take a copy.
  m_app.model = model::Model();
  // A copy that cannot be made comes back as false with a message, not as an exception.
  EXPECT_EQ(manager().updateMeasure(measure),
            std::make_pair(false, std::string("An error occurred while adding measure 'Wall Depth' to the project.")));

  m_app.model = model::Model();
  // Gives the new model's workflow a place on disk to copy into. The returned folder belongs to
  // the caller, which removes it at the end.
  const path tempDir = model::initializeModel(*m_app.model);
  const auto [ok, folderName] = manager().updateMeasure(measure);
  // The second value is the folder name on success and the error text on failure, so printing it
  // here shows the reason.
  EXPECT_TRUE(ok) << folderName;
  const WorkflowJSON workflow = m_app.model->workflowJSON();
  EXPECT_TRUE(fs::exists(workflow.absoluteMeasureDir() / folderName / "measure.xml"));
  const auto copy = workflow.getQMXMeasureByUUID(measure.uuid());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->directory().filename().string(), folderName);

  // A failing server is not a refused copy: it reaches the caller.
  m_server->kill();
  // A fresh measure is needed, since the arguments of the first one could come from the cache
  // without any server.
  const QMXMeasure uncached = test::makeMeasure(m_dir / "source" / "roof", "Roof");
  EXPECT_THROW(manager().updateMeasure(uncached), Exception);
  model::removeModelTempDir(tempDir);
}

// The server stops a measure whose code overruns and says so; the application
// waits for that answer, and the next measure is computed as usual.
TEST_F(MeasureManagerServerTest, aMeasureThatOverrunsIsReportedInTheServersWordsAndHoldsUpNoOther) {
  if (!runsRubyCode()) {
    GTEST_SKIP() << "the Ruby measure bindings are not built";
  }
  // Long enough for a measure that is fine to load its bindings on a busy machine.
  const test::ScopedVariable limit("VANTORA_MEASURE_ARGUMENTS_TIMEOUT", "10");
  // The server from SetUp was started before the variable was set, so another is started that has
  // the 10 s limit in its environment.
  startServer();
  ASSERT_TRUE(manager().waitForStarted(10000));
  const QMXMeasure stuck = test::makeMeasure(m_dir / "stuck", "Stuck");
  // The class name must stay the one the measure declares, so only the method's body changes: it
  // sleeps 600 s, far beyond the limit of 10 s.
  test::writeText(stuck.directory() / "measure.rb", "class " + stuck.className()
                                                      + " < Vantora::Measure::ModelMeasure\n"
                                                        "  def arguments(*)\n    sleep 600\n  end\nend\n");
  const QMXMeasure fine = test::makeMeasure(m_dir / "fine", "Fine");

  try {
    manager().getArguments(stuck);
    ADD_FAILURE() << "no exception";
  } catch (const RubyException& e) {
    EXPECT_NE(std::string(e.what()).find("did not finish within 10 s and was stopped"), std::string::npos) << e.what();
  }
  EXPECT_EQ(namesOf(manager().getArguments(fine)), (std::vector<std::string>{"depth", "side"}));
}
