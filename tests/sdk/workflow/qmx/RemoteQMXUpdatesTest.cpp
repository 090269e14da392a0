// The update check and download against the shared fake online library:
// only measures that arrived whole are stored, and a bad package stores nothing.

#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/FakeOnlineLibrary.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

class RemoteQMXUpdatesTest : public ::testing::Test
{
 protected:
  // m_online is a member, so it is already constructed when this body runs and its address can be
  // handed on. The URL is set on the class rather than on an instance, hence the destructor
  // replaces it again.
  RemoteQMXUpdatesTest() { RemoteQMX::setBaseUrl(m_online.apiUrl()); }
  ~RemoteQMXUpdatesTest() override { RemoteQMX::setBaseUrl(""); }

  // A measure of the local library, and a newer version offered online.
  QMXMeasure offerNewerVersionOf(const std::string& name) {
    const QMXMeasure made = test::makeMeasure(m_dir / "made" / name, name);
    const auto installed = m_library.installMeasure(made.directory());
    EXPECT_TRUE(installed);
    // The clone gets its own directory so that raising the version id leaves the installed copy at
    // the old version, which the update check compares against.
    EXPECT_TRUE(installed->clone(m_dir / "newer" / name));
    QMXMeasure newer = *QMXMeasure::load(m_dir / "newer" / name);
    newer.incrementVersionId();
    EXPECT_TRUE(newer.save());
    m_online.offerUpdate(newer);
    return newer;
  }

  test::ScratchDir m_dir;
  // Built from m_dir, so it has to stay declared after it.
  LocalQMX m_library{m_dir / "cache", path()};
  test::FakeOnlineLibrary m_online;
};

}  // namespace

TEST_F(RemoteQMXUpdatesTest, storesTheWholePackagesOnly) {
  const QMXMeasure good = offerNewerVersionOf("Good");
  const QMXMeasure escaping = offerNewerVersionOf("Escaping");
  // The answer keeps the offered uid and version, so only the entry path inside the package is
  // bad.
  m_online.answer("/measures/" + escaping.uid() + "?version_id=" + escaping.versionId(),
                  {200, test::FakeOnlineLibrary::text(test::FakeOnlineLibrary::packageOf(
                          escaping.uid(), escaping.versionId(), "../../outside/measure.xml", "<measure/>"))});

  RemoteQMX remote(m_library);
  // Both offers count, since the bad path shows only in the package itself.
  EXPECT_EQ(remote.checkForMeasureUpdates(), 2u);
  const auto stored = remote.updateMeasures();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].versionId(), good.versionId());
  EXPECT_FALSE(m_library.getMeasure(escaping.uid(), escaping.versionId()));
  // From cache/a/b the entry would land in cache/outside, from cache/a in outside, so both places
  // are checked.
  EXPECT_FALSE(fs::exists(m_dir / "outside"));
  EXPECT_FALSE(fs::exists(m_dir / "cache" / "outside"));
}
