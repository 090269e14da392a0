// The measure manager's two lists: the user's folder and the local library,
// read from folders written with the SDK, against the real server and
// against servers that fail.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "src/shared_gui_components/FakeMeasurePanel.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/MeasureServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/measures/ProcessEventsProgressBar.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;
using Reply = LoopbackHttpServer::Reply;

namespace {


// Keeps the order of the list, so a test may compare the result directly when the order is fixed
// or only one measure is expected. Tests with two names from a refresh sort them first.
std::vector<std::string> displayNames(const std::vector<QMXMeasure>& measures) {
  std::vector<std::string> names;
  for (const auto& measure : measures) {
    names.push_back(measure.displayName());
  }
  return names;
}

// Asks the file system whether two paths are the same folder, so a different spelling of one path
// still matches. The folders therefore have to exist on disk when this is called.
bool lists(const std::vector<QMXMeasure>& measures, const path& folder) {
  return std::any_of(measures.begin(), measures.end(),
                     [&](const QMXMeasure& m) { return fs::equivalent(m.directory(), folder); });
}

// Each test gets its own scratch folder, application and log sink. The local library and the
// stored user folder setting live outside the fixture, so a test that changes them relies on
// TearDown to undo it.
class MeasureListsTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    ASSERT_TRUE(setUserMeasuresDir(userDir()));
    // Everything from Debug up is captured, but only from the manager's channel. A check that
    // nothing was logged therefore speaks for that channel alone.
    m_log.setLogLevel(Debug);
    m_log.setChannelRegex("vantora\\.MeasureManager");
  }
  void TearDown() override {
    // The library is a process-wide singleton, so a measure left behind would show up in the lists
    // of later tests.
    for (const auto& measure : m_installed) {
      LocalQMX::instance().removeMeasure(measure);
    }
    // The same key is written directly by the unusable folder test, so removing it here covers
    // that case as well.
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  path userDir() const { return m_dir / "My Measures"; }
  MeasureManager& manager() { return m_app.measureManager(); }

  // A measure with the given display name installed into the local library.
  QMXMeasure installInLibrary(const QMXMeasure& measure) {
    auto installed = LocalQMX::instance().installMeasure(measure.directory());
    EXPECT_TRUE(installed);
    // The installed copy is remembered and returned, not the source measure, because its directory
    // lies in the library. That is the directory the tests look for and TearDown has to remove.
    m_installed.push_back(*installed);
    return *installed;
  }
  QMXMeasure newLibraryMeasure(const std::string& name) {
    return installInLibrary(test::makeMeasure(m_dir / "download" / name, name));
  }

  // One single message must have exactly this level and contain all the parts, in whatever order.
  // Parts spread over several messages do not count, which lets a test demand that both folders of
  // a conflict are named together.
  bool logged(LogLevel level, const std::vector<std::string>& parts) const {
    for (const auto& message : m_log.logMessages()) {
      bool all = message.logLevel() == level;
      for (const auto& part : parts) {
        all = all && message.logMessage().find(part) != std::string::npos;
      }
      if (all) {
        return true;
      }
    }
    return false;
  }

  // Declared first and so destroyed last: the application and the log sink are gone before the
  // scratch folder is.
  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  StringStreamLogSink m_log;
  std::vector<QMXMeasure> m_installed;
};

// measure.xml with an identity but no name: read, with an error.
const char* kNamelessMeasure = R"(<?xml version="1.0"?>
<measure>
  <uid>3b6d1c1e-2f55-4a7e-9a3e-0f8f7f4d6a01</uid>
  <version_id>7c2a9e44-51d0-4c3b-8f0e-6b1d2e3f4a50</version_id>
</measure>
)";

}  // namespace

// The letters in front of the folder names fix the expected order: "a nameless" comes first with
// its error, "b good" second without one. The other three entries give no measure, hence a size of
// 2.
TEST_F(MeasureListsTest, readsUserFolderListingErrorsAndLoggingWhatIsNoMeasure) {
  test::makeMeasure(userDir() / "b good", "Good");
  test::writeText(userDir() / "a nameless" / "measure.xml", kNamelessMeasure);
  test::writeText(userDir() / "c malformed" / "measure.xml", "<measure><uid>oops</measure");
  fs::create_directories(userDir() / "d empty");
  test::writeText(userDir() / "e loose file.txt", "not a folder");

  const std::vector<QMXMeasure> measures = readUserMeasures();

  ASSERT_EQ(measures.size(), 2u);
  EXPECT_TRUE(measures[0].error().has_value());
  EXPECT_EQ(measures[1].displayName(), "Good");
  EXPECT_FALSE(measures[1].error().has_value());
  for (const char* left : {"c malformed", "d empty"}) {
    EXPECT_TRUE(logged(Warn, {toString(userDir() / left)})) << left;
  }
  // A plain file beside the measure folders is passed over without a warning, unlike a folder that
  // holds no readable measure.
  EXPECT_FALSE(logged(Warn, {"loose file"}));
}

TEST_F(MeasureListsTest, unusableUserFolderGivesNoMeasures) {
  const struct
  {
    const char* name;
    void (*make)(const path&);
  } cases[] = {
    {"missing", [](const path&) {}},
    {"a file", [](const path& p) { test::writeText(p, "file"); }},
  };
  for (const auto& c : cases) {
    const path dir = m_dir / c.name;
    c.make(dir);
    // Written straight to the settings, bypassing setUserMeasuresDir, so the path stays exactly as
    // the case prepared it: absent, or a file where a folder is expected.
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").setValue("userMeasuresDir", toQString(dir));
    EXPECT_TRUE(readUserMeasures().empty()) << c.name;
  }
}

TEST_F(MeasureListsTest, localLibraryMeasuresComeFromTheLibrary) {
  const QMXMeasure installed = newLibraryMeasure("Library One");
  // The library may already hold other measures, so the test looks for its own folder instead of
  // comparing the whole list.
  EXPECT_TRUE(lists(localQmxMeasures(), installed.directory()));
}

TEST_F(MeasureListsTest, refreshAgainstTheRealServerBuildsBothListsAndResetsThePanel) {
  ASSERT_FALSE(getCLIPath().empty());
  test::MeasureServer server(LocalQMX::instance().libraryDir());
  ASSERT_TRUE(server.started());
  manager().setUrl(server.url());
  auto panel = std::make_shared<test::FakeMeasurePanel>();
  manager().setLibraryController(panel);

  const QMXMeasure mine = test::makeMeasure(userDir() / "mine", "Mine");
  const QMXMeasure library = newLibraryMeasure("Library Two");
  manager().updateMeasuresLists();

  EXPECT_EQ(displayNames(manager().userMeasures()), std::vector<std::string>{"Mine"});
  EXPECT_TRUE(lists(manager().qmxMeasures(), library.directory()));
  EXPECT_EQ(manager().getMeasure(mine.uuid())->displayName(), "Mine");
  EXPECT_EQ(panel->resets, 1);

  // A dead server leaves the lists to the folders.
  server.kill();
  // Created only after the server is gone, so "Second" can appear only if the refresh read the
  // folder again and did not just keep its earlier list.
  test::makeMeasure(userDir() / "second", "Second");
  manager().updateMeasuresLists();
  std::vector<std::string> names = displayNames(manager().userMeasures());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mine", "Second"}));
  // The panel is reset once per refresh, even when the server does not answer: 1 after the first,
  // 2 now.
  EXPECT_EQ(panel->resets, 2);
}

TEST_F(MeasureListsTest, serverKilledDuringARefreshLeavesTheListsToTheFoldersUntilAFreshOneTakesOver) {
  ASSERT_FALSE(getCLIPath().empty());
  auto server = std::make_unique<test::MeasureServer>(LocalQMX::instance().libraryDir());
  ASSERT_TRUE(server->started());
  manager().setUrl(server->url());
  // Waiting here keeps the server's startup out of the refresh, so that the kill below strikes the
  // refresh itself.
  ASSERT_TRUE(manager().waitForStarted(10000));
  auto panel = std::make_shared<test::FakeMeasurePanel>();
  manager().setLibraryController(panel);
  test::makeMeasure(userDir() / "mine", "Mine");
  const QMXMeasure library = newLibraryMeasure("Library Three");

  // The server dies as soon as the refresh waits for an answer.
  bool killed = false;
  // A zero timer fires only when events are next processed. Nothing does so before
  // updateMeasuresLists, so the server dies inside that call, and the killed flag proves that it
  // did.
  QTimer::singleShot(0, [&server, &killed] {
    server->kill();
    killed = true;
  });
  manager().updateMeasuresLists();
  EXPECT_TRUE(killed);
  EXPECT_TRUE(logged(Warn, {"failed: "}));
  EXPECT_EQ(displayNames(manager().userMeasures()), std::vector<std::string>{"Mine"});
  EXPECT_TRUE(lists(manager().qmxMeasures(), library.directory()));
  EXPECT_EQ(panel->resets, 1);

  // The manager still holds the URL of the killed server, so the new one's URL has to be handed
  // over before the next refresh.
  server = std::make_unique<test::MeasureServer>(LocalQMX::instance().libraryDir());
  ASSERT_TRUE(server->started());
  manager().setUrl(server->url());
  test::makeMeasure(userDir() / "second", "Second");
  // Drops the warning of the broken refresh, which would otherwise make the check for no failure
  // below fail.
  m_log.resetStringStream();
  manager().updateMeasuresLists();
  EXPECT_FALSE(logged(Warn, {"failed: "}));
  std::vector<std::string> names = displayNames(manager().userMeasures());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Mine", "Second"}));
  EXPECT_EQ(panel->resets, 2);
}

// Covers two kinds of bad answer: an error status with an unreadable body, and a success status
// whose body "[[[" is not valid JSON. Neither may cost the user the measures in the folder.
TEST_F(MeasureListsTest, serverAnsweringGarbageStillListsTheFolders) {
  LoopbackHttpServer server(Reply{200, "application/json", "{}", false},
                            {{"/qmx_measures", Reply{500, "text/plain", "\x01\x02", false}},
                             {"/update_measures", Reply{200, "application/json", "[[[", false}}});
  manager().setUrl(QUrl(server.baseUrl()));
  test::makeMeasure(userDir() / "mine", "Mine");
  manager().updateMeasuresLists();
  EXPECT_EQ(displayNames(manager().userMeasures()), std::vector<std::string>{"Mine"});
}

// For tests about the manager's own rules: the server answers with an empty JSON object, so what
// the lists hold has to come from the folders.
class MeasureListsOfflineTest : public MeasureListsTest
{
 protected:
  void SetUp() override {
    // The base class has to run first, since it sets the user folder and the log filter.
    MeasureListsTest::SetUp();
    manager().setUrl(QUrl(m_server.baseUrl()));
  }
  LoopbackHttpServer m_server{Reply{200, "application/json", "{}", false}};
};

TEST_F(MeasureListsOfflineTest, userMeasureWinsOverLibraryMeasureOfTheSameUUID) {
  const QMXMeasure library = newLibraryMeasure("Shared");
  fs::create_directories(userDir());
  // The clone keeps the UUID of the library measure, which creates the conflict between the two
  // lists.
  const auto copy = library.clone(userDir() / "shared copy");
  ASSERT_TRUE(copy);
  manager().updateMeasuresLists();

  const auto combined = manager().combinedMeasures();
  EXPECT_TRUE(lists(combined, copy->directory()));
  EXPECT_FALSE(lists(combined, library.directory()));
  EXPECT_TRUE(logged(Error, {toString(library.directory()), "other measure will be used instead"}));

  // Combining the lists has already logged an error naming the library folder. Clearing it makes
  // sure the next check sees only what getMeasure logs.
  m_log.resetStringStream();
  ASSERT_TRUE(manager().getMeasure(library.uuid()));
  EXPECT_TRUE(fs::equivalent(manager().getMeasure(library.uuid())->directory(), copy->directory()));
  EXPECT_TRUE(logged(Error, {toString(library.directory()), toString(copy->directory())}));

  m_log.resetStringStream();
  EXPECT_FALSE(manager().getMeasure(createUUID()));
  // An unknown UUID is an ordinary outcome: an empty result, with not even a debug message on the
  // manager's channel.
  EXPECT_TRUE(m_log.logMessages().empty());
}

TEST_F(MeasureListsOfflineTest, secondUserMeasureOfOneUUIDIsRepairedOnDiskWithAWarning) {
  const QMXMeasure first = test::makeMeasure(userDir() / "a first", "First");
  ASSERT_TRUE(first.clone(userDir() / "b second"));
  manager().updateMeasuresLists();

  ASSERT_EQ(manager().userMeasures().size(), 2u);
  // Loaded from disk again, because the new ids must be saved in the second folder and not just
  // held in the manager's list. The first folder keeps its uid.
  const auto reread = QMXMeasure::load(userDir() / "b second");
  ASSERT_TRUE(reread);
  EXPECT_NE(reread->uid(), first.uid());
  EXPECT_NE(reread->versionId(), first.versionId());
  EXPECT_EQ(QMXMeasure::load(userDir() / "a first")->uid(), first.uid());
  EXPECT_TRUE(logged(Warn, {toString(userDir() / "a first"), toString(userDir() / "b second")}));
}

TEST_F(MeasureListsOfflineTest, twoLibraryVersionsOfOneUUIDListTheFirstOnly) {
  const QMXMeasure older = newLibraryMeasure("Versioned");
  QMXMeasure newer = *QMXMeasure::load(older.directory());
  const path newerDir = m_dir / "download" / "newer";
  ASSERT_TRUE(newer.clone(newerDir));
  // Loading the clone makes the new version id go to the copy and leaves the installed measure
  // alone. The uid stays the same, so the library then holds two versions of one measure.
  QMXMeasure next = *QMXMeasure::load(newerDir);
  next.incrementVersionId();
  ASSERT_TRUE(next.save());
  installInLibrary(next);
  manager().updateMeasuresLists();

  int listed = 0;
  for (const auto& measure : manager().qmxMeasures()) {
    // Counts by UUID, so unrelated measures in the library do not disturb the result.
    listed += measure.uuid() == older.uuid() ? 1 : 0;
  }
  EXPECT_EQ(listed, 1);
  EXPECT_TRUE(logged(Error, {"conflicts with other qmx measure"}));
}

TEST_F(MeasureListsOfflineTest, refreshWithoutTheUserFolderKeepsTheUserList) {
  test::makeMeasure(userDir() / "mine", "Mine");
  manager().updateMeasuresLists(true);
  ASSERT_EQ(manager().userMeasures().size(), 1u);

  // Taken as a baseline after the full refresh, so the test needs no fixed number of requests. The
  // spaces around the path match it as a whole word of the request line.
  const int updateRequests = static_cast<int>(m_server.requestLines().filter(" /update_measures ").size());
  manager().updateMeasuresLists(false);
  EXPECT_EQ(displayNames(manager().userMeasures()), std::vector<std::string>{"Mine"});
  EXPECT_EQ(m_server.requestLines().filter(" /update_measures ").size(), updateRequests);
}

TEST_F(MeasureListsOfflineTest, measureIsSelectedOnlyWhenThePanelHasOne) {
  EXPECT_FALSE(manager().isMeasureSelected());
  auto panel = std::make_shared<test::FakeMeasurePanel>();
  manager().setLibraryController(panel);
  EXPECT_FALSE(manager().isMeasureSelected());
  panel->selected = createUUID();
  EXPECT_TRUE(manager().isMeasureSelected());
  // The panel still has its selected id here, so the answer turns false only because the manager
  // no longer has a panel to ask.
  manager().setLibraryController(nullptr);
  EXPECT_FALSE(manager().isMeasureSelected());
}

// A zero timer is queued before each setter and can run only if that setter processes events. The
// count thus goes from 0 to 1 on the first setter and from 3 to 4 on the last. A setter that ran
// no events would leave the count unchanged and fail at once.
TEST(ProcessEventsProgressBar, runsPendingEventsOnEverySetterAndStaysHidden) {
  ProcessEventsProgressBar bar;
  EXPECT_FALSE(bar.isVisible());
  int ran = 0;
  const std::vector<std::function<void()>> setters = {
    [&] { bar.setMaximum(2147483647); },
    [&] { bar.setValue(3); },
    [&] { bar.setMinimum(1); },
    [&] { bar.setRange(0, 10); },
  };
  for (const auto& set : setters) {
    QTimer::singleShot(0, [&] { ++ran; });
    const int before = ran;
    set();
    EXPECT_EQ(ran, before + 1);
  }
  EXPECT_FALSE(bar.isVisible());
}
