/*
 * Checks how the folder for the user's measures is chosen, created, stored and read back.
 * setUserMeasuresDir creates the folder and writes its path to persistent settings;
 * userMeasuresDir reads that path, or falls back to a folder below the home folder when none is
 * stored. The tests share that one settings key, so the fixture removes it after each of them, and
 * folders are made in a scratch directory.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureSources.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

QSettings measureSettings() {
  return QSettings(QCoreApplication::organizationName(), "QMXMeasure");
}

class UserMeasuresDir : public ::testing::Test
{
 protected:
  void TearDown() override { measureSettings().remove("userMeasuresDir"); }

  test::ScratchDir m_dir;
};

}  // namespace

TEST_F(UserMeasuresDir, defaultsToTheHomeFolderWithoutCreatingIt) {
  const path expected = toPath(QDir::homePath().toStdString()) / "Vantora" / "Measures";
  // The machine may already have this folder, so the test compares before and after instead of
  // expecting it to be absent.
  const bool existed = fs::exists(expected);
  EXPECT_EQ(userMeasuresDir(), expected);
  EXPECT_EQ(fs::exists(expected), existed);
}

TEST_F(UserMeasuresDir, createsMissingLevelsAndStoresTheFolder) {
  const path dir = m_dir / "one" / "two";
  EXPECT_TRUE(setUserMeasuresDir(dir));
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(userMeasuresDir(), dir);
  EXPECT_EQ(measureSettings().value("userMeasuresDir").toString().toStdString(), toString(dir));
}

TEST_F(UserMeasuresDir, keepsEveryCharacterOfTheFolderName) {
  // Legal here: a backslash is part of the name, not a separator.
  const path dir = m_dir / "a\\b \"c\" %2 Zürich";
  EXPECT_TRUE(setUserMeasuresDir(dir));
  EXPECT_EQ(userMeasuresDir(), dir);
  EXPECT_TRUE(fs::is_directory(userMeasuresDir()));
}

TEST_F(UserMeasuresDir, makesAStoredRelativeFolderAbsolute) {
  // Written straight into the settings because setUserMeasuresDir refuses relative paths. The
  // reader completes such a value with the current working directory.
  measureSettings().setValue("userMeasuresDir", "relative/measures");
  EXPECT_EQ(userMeasuresDir(), fs::current_path() / "relative" / "measures");
}

class UserMeasuresDirRefused
  : public UserMeasuresDir
  , public ::testing::WithParamInterface<const char*>
{};

TEST_P(UserMeasuresDirRefused, refusesAndKeepsTheStoredFolder) {
  const path kept = m_dir / "kept";
  ASSERT_TRUE(setUserMeasuresDir(kept));
  test::writeText(m_dir / "file", "not a folder");

  // A leading "@" stands for the scratch folder, whose path is known only at run time.
  // "@/file/below" becomes a path below a regular file, where no folder can be created.
  std::string text = GetParam();
  if (text.rfind('@', 0) == 0) {
    text = toString(m_dir.path()) + text.substr(1);
  }
  EXPECT_FALSE(setUserMeasuresDir(toPath(text)));
  EXPECT_EQ(userMeasuresDir(), kept);
  EXPECT_FALSE(fs::exists(m_dir / "relative"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UserMeasuresDirRefused,
                         ::testing::Values("relative/measures", "", "@/file", "@/file/below", "@/file/below/deeper"));
