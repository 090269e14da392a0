// The measure manager updating the local library from a loopback online
// library: the offline box, the question, the download and its summary, and
// downloads that fail without losing the old version.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/FakeOnlineLibrary.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/ScriptedDialogs.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>

#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;
using Kind = ScriptedDialogs::Kind;

namespace {

// Stands between two loopback servers: one answers the manager's posts, the other plays the online
// library. A test installs an old version in the local library, offers a newer one online, scripts
// the answers to the dialogs and runs a command of the manager. The local library, the remote
// address, the dialog service and the settings are shared by the whole process, so TearDown puts
// them back for the next test.
class MeasureOnlineUpdatesTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    ASSERT_TRUE(setUserMeasuresDir(m_dir / "My Measures"));
    manager().setUrl(QUrl(m_measureServer.baseUrl()));
    RemoteQMX::setBaseUrl(m_online.apiUrl());
    DialogService::install(&m_dialogs);
  }
  void TearDown() override {
    // An answer left over means that a dialog the test expected never appeared.
    EXPECT_EQ(m_dialogs.pending(), 0);
    // The service holds a pointer to a member of this fixture, so it must let go before the
    // fixture is destroyed.
    DialogService::install(nullptr);
    RemoteQMX::setBaseUrl("");
    for (const auto& measure : LocalQMX::instance().measures()) {
      // Only measures whose uid was noted at installation are removed. The check ignores the
      // version, so it finds the old one as well as its update.
      if (m_mine.count(measure.uid()) != 0) {
        LocalQMX::instance().removeMeasure(measure);
      }
    }
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  MeasureManager& manager() { return m_app.measureManager(); }

  // A measure of the local library and a newer version of it, not yet offered.
  std::pair<QMXMeasure, QMXMeasure> libraryMeasureWithNewerVersion(const std::string& name) {
    const QMXMeasure made = test::makeMeasure(m_dir / "made" / name, name);
    const auto installed = LocalQMX::instance().installMeasure(made.directory());
    EXPECT_TRUE(installed);
    // Noted at once, so that TearDown cleans up even when a later step fails.
    m_mine.insert(installed->uid());
    // The newer version is made from a copy in a separate folder, which leaves the installed one
    // as it was.
    EXPECT_TRUE(installed->clone(m_dir / "newer" / name));
    QMXMeasure newer = *QMXMeasure::load(m_dir / "newer" / name);
    newer.setDescription("Newer");
    // Has to come before the save and the return: the version id is what tells the two versions
    // apart in the library and online.
    newer.incrementVersionId();
    EXPECT_TRUE(newer.save());
    return {*installed, newer};
  }

  bool inLibrary(const QMXMeasure& measure) const {
    // Asks for the uid together with the version, so the old and the new version of one measure
    // are told apart.
    return LocalQMX::instance().getMeasure(measure.uid(), measure.versionId()).has_value();
  }

  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  LoopbackHttpServer m_measureServer{LoopbackHttpServer::Reply{200, "application/json", "{}", false}};
  test::FakeOnlineLibrary m_online;
  // Whatever the script complains about becomes a failure of the running test.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
  std::set<std::string> m_mine;
};

}  // namespace

TEST_F(MeasureOnlineUpdatesTest, unreachableLibraryShowsTheOfflineBoxForBothCommands) {
  RemoteQMX::setBaseUrl("");
  // One answer for each of the two commands; if either stayed silent, TearDown would find an
  // answer unused.
  m_dialogs.acknowledge(Kind::Information, "Offline").acknowledge(Kind::Information, "Offline");
  manager().checkForRemoteQMXUpdates();
  manager().downloadQMXMeasures();
  ASSERT_EQ(m_dialogs.shown().size(), 2u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "You appear to be offline, please connect to the internet to access the QMX.");
}

TEST_F(MeasureOnlineUpdatesTest, nothingNewerSaysAllAreUpToDate) {
  // The returned pair is dropped: the newer version exists on disk but is never offered, so the
  // online library knows nothing of it.
  libraryMeasureWithNewerVersion("Current");
  m_dialogs.acknowledge(Kind::Information, "Measures Updated");
  manager().checkForRemoteQMXUpdates();
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "All measures are up-to-date.");
}

TEST_F(MeasureOnlineUpdatesTest, answeringNoChangesNothingAndYesReplacesTheOldVersion) {
  const auto [old, newer] = libraryMeasureWithNewerVersion("Asked");
  m_online.offerUpdate(newer);
  fs::create_directories(m_dir / "My Measures");
  test::makeMeasure(m_dir / "My Measures" / "mine", "Mine");
  // Fills the manager's lists before the update, so that the checks at the end can tell a
  // refreshed library list and a kept user list from lists never loaded.
  manager().updateMeasuresLists(true);

  m_dialogs.clickButton("Measures Updated", QMessageBox::No);
  manager().checkForRemoteQMXUpdates();
  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text,
            "1 measures have been updated on QMX compared to your local QMX directory.\nWould you like update them?");
  EXPECT_TRUE(m_dialogs.shown()[0].detailedText.contains(QString::fromStdString(" - old versionId: " + old.versionId())));
  // After No the library holds just what it held before, and the same question can be asked again
  // below.
  EXPECT_TRUE(inLibrary(old));
  EXPECT_FALSE(inLibrary(newer));

  m_dialogs.clickButton("Measures Updated", QMessageBox::Yes);
  manager().checkForRemoteQMXUpdates();
  // The update replaces: the old version is removed and does not stay beside the new one.
  EXPECT_FALSE(inLibrary(old));
  EXPECT_TRUE(inLibrary(newer));
  // The library list moved on; the user's own list was kept.
  EXPECT_EQ(manager().getMeasure(newer.uuid())->versionId(), newer.versionId());
  ASSERT_EQ(manager().userMeasures().size(), 1u);
  EXPECT_EQ(manager().userMeasures()[0].displayName(), "Mine");
}

struct BrokenDownload
{
  const char* name;
  int status;
  // "@package:<path>" serves a package holding one file at that path.
  const char* body;
};

class MeasureBrokenDownload
  : public MeasureOnlineUpdatesTest
  , public ::testing::WithParamInterface<BrokenDownload>
{};

TEST_P(MeasureBrokenDownload, keepsTheOldVersionAndNamesTheMeasureNotUpdated) {
  const BrokenDownload& c = GetParam();
  // Two updates are offered and one of them is broken, to show that the failure of one neither
  // stops nor undoes the other.
  const auto [good, goodNewer] = libraryMeasureWithNewerVersion("Good One");
  const auto [bad, badNewer] = libraryMeasureWithNewerVersion("Bad One");
  m_online.offerUpdate(goodNewer);
  m_online.offerUpdate(badNewer);
  std::string body = c.body;
  // The marker is 9 characters long, so substr(9) leaves the path: "@package:measure.xml" gives
  // "measure.xml". Other bodies are served as they stand.
  if (body.rfind("@package:", 0) == 0) {
    body = test::FakeOnlineLibrary::text(
      test::FakeOnlineLibrary::packageOf(badNewer.uid(), badNewer.versionId(), body.substr(9), "<measure/>"));
  }
  // Sets the reply for this measure in this version only; the good one keeps the download it was
  // offered with.
  m_online.answer("/measures/" + badNewer.uid() + "?version_id=" + badNewer.versionId(), {c.status, body});
  manager().updateMeasuresLists(true);

  m_dialogs.clickButton("Measures Updated", QMessageBox::Ok);
  manager().downloadQMXMeasures();

  ASSERT_EQ(m_dialogs.shown().size(), 1u);
  EXPECT_EQ(m_dialogs.shown()[0].text, "1 measure has been updated.");
  const QString details = m_dialogs.shown()[0].detailedText;
  EXPECT_TRUE(details.contains("Not updated")) << details.toStdString();
  // Searches from the heading to the end, because the name of a measure may also stand in the part
  // before it.
  EXPECT_TRUE(details.mid(details.indexOf("Not updated")).contains("Bad One"));
  EXPECT_FALSE(details.mid(details.indexOf("Not updated")).contains("Good One"));
  // The old version may go only once its replacement is in place, so the failed download leaves it
  // there.
  EXPECT_TRUE(inLibrary(bad));
  EXPECT_FALSE(inLibrary(good));
  EXPECT_TRUE(inLibrary(goodNewer));
  // The package's path climbs two folders up. Looking in the library folder and in its parent
  // covers both places where such a file could land.
  EXPECT_FALSE(fs::exists(LocalQMX::instance().libraryDir() / "evil"));
  EXPECT_FALSE(fs::exists(LocalQMX::instance().libraryDir().parent_path() / "evil"));
  // The manager's own list must agree with the library and still show the old version.
  EXPECT_EQ(manager().getMeasure(bad.uuid())->versionId(), bad.versionId());
}

// Only the first case fails by its status; the others answer 200 and have to be caught by their
// content. They are text that is not JSON, JSON cut off inside a string, a package whose file path
// leaves its folder, and one whose measure.xml is a bare "<measure/>".
INSTANTIATE_TEST_SUITE_P(
  Downloads, MeasureBrokenDownload,
  ::testing::Values(BrokenDownload{"serverError", 500, "{}"}, BrokenDownload{"garbage", 200, "\x01not json"},
                    BrokenDownload{"interrupted", 200, R"({"uid": "x", "files": [{"path": "measure.xml", "cont)"},
                    BrokenDownload{"escapingPath", 200, "@package:../../evil/measure.xml"},
                    BrokenDownload{"corruptMeasure", 200, "@package:measure.xml"}),
  [](const auto& info) { return std::string(info.param.name); });
