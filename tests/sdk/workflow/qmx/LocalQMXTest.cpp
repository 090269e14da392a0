/*
 * Tests the local library of measures and components against a real folder on disk. Each fixture
 * test starts with an empty scratch folder, and constructing LocalQMX there fills its cache from
 * the library shipped with the program. The tests then look items up by uid and version, search
 * components by attribute, and remove or install measures, checking the folders as well as the
 * return values. Items lie in the cache under a folder per uid with a folder per version inside,
 * which several path checks rely on.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <set>
#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

class LocalQMXTest : public ::testing::Test
{
 protected:
  // Must be declared before the library: members are initialised in declaration order, and the
  // library's initialiser uses this path. Destruction runs in reverse, so the library goes before
  // its folder.
  test::ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", LocalQMX::shippedLibraryDir()};
};

}  // namespace

TEST_F(LocalQMXTest, shipsTheStandardReportingMeasure) {
  auto measure = m_library.getMeasure(standardReportsMeasureUID, "");
  ASSERT_TRUE(measure);
  EXPECT_FALSE(measure->error()) << *measure->error();
  EXPECT_EQ(measure->displayName(), "Vantora Results");
  EXPECT_EQ(measure->measureType().value(), MeasureType::ReportingMeasure);
  EXPECT_FALSE(measure->arguments().empty());
  // The measure must be the copy in the cache, not the one in the shipped library.
  EXPECT_TRUE(measure->directory().string().starts_with((m_dir / "cache").string()));
}

TEST_F(LocalQMXTest, theShippedLibraryIsFoundBesideTheProgramUnlessASettingNamesIt) {
  // Installed or in the build tree: bin/<program> and share/vantora/library.
  const path shipped = LocalQMX::shippedLibraryDir();
  EXPECT_EQ(shipped, (programDirectory().parent_path() / "share" / "vantora" / "library").lexically_normal());
  EXPECT_TRUE(fs::is_directory(shipped / "measures" / standardReportsMeasureUID));
  EXPECT_FALSE(pathBeginsWith(toPath(vantora::test::testDataDir()).parent_path().parent_path() / "sdk", shipped))
    << "not the copy in the sources";

  const char* variable = "VANTORA_SHIPPED_LIBRARY";
  ::setenv(variable, (m_dir / "elsewhere").string().c_str(), 1);
  // The variable is read at the time of the call, so it is set for this one lookup and removed
  // before the result is checked, leaving other tests with the default location.
  const path configured = LocalQMX::shippedLibraryDir();
  ::unsetenv(variable);
  EXPECT_EQ(configured, m_dir / "elsewhere");
}

TEST_F(LocalQMXTest, everyShippedItemReadsWithoutError) {
  // Without a minimum count, an empty library would skip the loop and pass.
  ASSERT_GE(m_library.measures().size(), 1u);
  for (const auto& measure : m_library.measures()) {
    EXPECT_FALSE(measure.error()) << *measure.error();
  }
  ASSERT_GE(m_library.components().size(), 3u);
  for (const auto& component : m_library.components()) {
    EXPECT_FALSE(component.error()) << *component.error();
    EXPECT_EQ(component.files("vtc").size(), 1u) << component.name();
    EXPECT_TRUE(fs::is_regular_file(component.files("vtc").front()));
    const auto& attributes = component.attributes();
    EXPECT_TRUE(std::any_of(attributes.begin(), attributes.end(),
                            [](const Attribute& a) { return a.name() == "Vantora Type"; }))
      << component.name();
  }
}

TEST_F(LocalQMXTest, componentsAreFoundByTheirType) {
  // Attribute names match whatever their case, but values must match exactly: "vantora type" finds
  // the materials while "vt:material" finds nothing.
  const auto materials = m_library.componentAttributeSearch({{"vantora type", "VT:Material"}});
  EXPECT_EQ(materials.size(), 2u);
  EXPECT_TRUE(m_library.componentAttributeSearch({{"Vantora Type", "vt:material"}}).empty());
  EXPECT_TRUE(m_library.componentAttributeSearch({{"Vantora Type", "VT:Space"}}).empty());
  // No conditions means no filtering, so the search returns the whole list.
  EXPECT_EQ(m_library.componentAttributeSearch({}).size(), m_library.components().size());

  const auto& first = materials.front();
  EXPECT_EQ(m_library.getComponent(first.uid(), "")->directory(), first.directory());
  EXPECT_EQ(m_library.getComponent(first.uid(), first.versionId())->directory(), first.directory());
  // A newly created version id cannot belong to a stored component, and a known uid with an
  // unknown version must not fall back to another version.
  EXPECT_FALSE(m_library.getComponent(first.uid(), test::createUUIDText()));
}

TEST_F(LocalQMXTest, uidsThatAreNoIdentifiersFindNothing) {
  // These texts would form paths such as measures/.. if joined unchecked, so a uid, and below a
  // version id, must look like an identifier before it finds anything.
  for (const std::string uid : {"", "..", "../measures", "not-a-uid"}) {
    EXPECT_FALSE(m_library.getMeasure(uid, "")) << uid;
    EXPECT_FALSE(m_library.getComponent(uid, "")) << uid;
  }
  EXPECT_FALSE(m_library.getMeasure(standardReportsMeasureUID, "../x"));
}

TEST_F(LocalQMXTest, seedingNeverOverwritesAndNeverBringsBackRemovedItems) {
  auto measure = *m_library.getMeasure(standardReportsMeasureUID, "");
  const fs::path script = measure.directory() / "measure.rb";
  // The edit goes to the cached copy, which stands for a user's own change that later seeding must
  // keep.
  test::writeText(script, "# changed by the user\n");
  auto other = m_library.getMeasure("d4fdc717-915e-4275-b0b4-c489d18b8ea1", "");
  ASSERT_TRUE(other);
  ASSERT_TRUE(m_library.removeMeasure(*other));
  // The parent is the folder of the uid; removing its last version must take that folder away as
  // well.
  EXPECT_FALSE(fs::exists(other->directory().parent_path()));

  // Opening a second library on the same cache runs the seeding again. It must leave the edited
  // script alone and must not restore the measure removed above, although the shipped library
  // still has it.
  LocalQMX again(m_dir / "cache", LocalQMX::shippedLibraryDir());
  EXPECT_EQ(filetypes::readFile(script).value(), "# changed by the user\n");
  EXPECT_FALSE(again.getMeasure("d4fdc717-915e-4275-b0b4-c489d18b8ea1", ""));
}

TEST_F(LocalQMXTest, removalIsRefusedOutsideTheLibrary) {
  // The folder sits two levels deep, like uid and version in the cache, so the refusal has to come
  // from its location and not from its shape.
  const QMXMeasure elsewhere = test::makeMeasure(m_dir / "elsewhere" / "a" / "b", "Elsewhere");
  EXPECT_FALSE(m_library.removeMeasure(elsewhere));
  EXPECT_TRUE(fs::exists(elsewhere.directory()));
  // The measures folder lies inside the library but is no single item; accepting it would delete
  // every measure.
  EXPECT_FALSE(m_library.removeMeasure(QMXMeasure(m_dir / "cache" / "measures")));
}

TEST_F(LocalQMXTest, installMovesAFolderIntoPlaceAndNewestVersionWins) {
  QMXMeasure download = test::makeMeasure(m_dir / "download", "Downloaded");
  auto installed = m_library.installMeasure(download.directory());
  ASSERT_TRUE(installed);
  // Installing moves the folder rather than copying it, so the source is gone afterwards.
  EXPECT_FALSE(fs::exists(m_dir / "download"));
  EXPECT_EQ(installed->directory().parent_path().parent_path(), completeAndNormalize(m_dir / "cache" / "measures"));

  // A second version, modified later, is the one an empty version id finds.
  QMXMeasure newer = *installed->clone(m_dir / "newer");
  // The clone needs a new version id to be stored beside the first version under the same uid.
  newer.incrementVersionId();
  ASSERT_TRUE(newer.save());
  const fs::path xml = newer.directory() / "measure.xml";
  std::string text = filetypes::readFile(xml).value();
  // 18 is the length of the tag <version_modified>, so this points at the first character of the
  // date.
  const auto from = text.find("<version_modified>") + 18;
  // A date far in the future makes this version the newest, whatever the clock says when the test
  // runs.
  text.replace(from, text.find("</version_modified>") - from, "2999-01-01T00:00:00Z");
  test::writeText(xml, text);
  ASSERT_TRUE(m_library.installMeasure(newer.directory()));
  EXPECT_EQ(m_library.getMeasure(newer.uid(), "")->versionId(), newer.versionId());
  EXPECT_EQ(m_library.getMeasure(newer.uid(), installed->versionId())->versionId(), installed->versionId());

  test::writeText(m_dir / "junk" / "measure.xml", "<measure/>");
  EXPECT_FALSE(m_library.installMeasure(m_dir / "junk"));
  // A folder that is refused stays where it was instead of being moved or deleted.
  EXPECT_TRUE(fs::exists(m_dir / "junk"));
}

TEST(LocalQMXDefaultsTest, defaultFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer from getenv. Afterwards the
  // pointer is only tested for null, to tell an unset variable from an empty one.
  const std::string before = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(LocalQMX::defaultLibraryDir(), path("/data/home/Vantora/LocalLibrary"));
  if (saved) {
    setenv("XDG_DATA_HOME", before.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}
