// Whole-folder copies and removals: the merge into an existing folder, links
// left behind, and the refusals that keep a copy or removal from reaching
// beyond what the caller named.

#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/core/Folders.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// Reads the first line only, which is enough for the one-line files here. A missing file gives an
// empty text, so a comparison with expected content fails.
std::string contents(const path& file) {
  std::ifstream in(file.string());
  std::string text;
  std::getline(in, text);
  return text;
}

// Gives each test a fresh source tree with one file at the top and one in a subfolder, so that
// copies have to recurse.
class FoldersTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    writeText(m_dir / "source" / "report.html", "new report");
    writeText(m_dir / "source" / "data" / "table.csv", "1,2");
  }

  ScratchDir m_dir;
};

}  // namespace

TEST_F(FoldersTest, copyDirectoryMergesIntoAnExistingFolderReplacingFilesOfTheSameName) {
  writeText(m_dir / "target" / "report.html", "old report");
  // Exists only in the target, so it shows whether the copy merges or replaces the whole folder.
  writeText(m_dir / "target" / "kept.txt", "kept");

  EXPECT_TRUE(copyDirectory(m_dir / "source", m_dir / "target"));
  EXPECT_EQ(contents(m_dir / "target" / "report.html"), "new report");
  EXPECT_EQ(contents(m_dir / "target" / "data" / "table.csv"), "1,2");
  EXPECT_EQ(contents(m_dir / "target" / "kept.txt"), "kept");
}

TEST_F(FoldersTest, copyDirectoryCreatesAMissingDestinationWithItsParents) {
  EXPECT_TRUE(copyDirectory(m_dir / "source", m_dir / "a" / "b"));
  EXPECT_EQ(contents(m_dir / "a" / "b" / "data" / "table.csv"), "1,2");
}

TEST_F(FoldersTest, copiesLeaveLinksBehind) {
  // The link needs a real file behind it, or a copy that followed the link would go unnoticed.
  writeText(m_dir / "outside" / "secret.txt", "secret");
  fs::create_directory_symlink(m_dir / "outside", m_dir / "source" / "link");

  EXPECT_TRUE(copyDirectory(m_dir / "source", m_dir / "target"));
  // symlink_status looks at the link itself; a plain exists() would follow it and miss a copied
  // link whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / "target" / "link")));
  EXPECT_TRUE(copyFolder(m_dir / "source", m_dir / "folder"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_dir / "folder" / "link")));
}

TEST_F(FoldersTest, copiesRefuseWhatTheyCannotDoAndChangeNothing) {
  writeText(m_dir / "file.txt", "a file");
  writeText(m_dir / "existing" / "x.txt", "x");

  EXPECT_FALSE(copyDirectory(m_dir / "missing", m_dir / "target"));
  // The source has to be checked before the destination is created, or an empty folder would be
  // left here.
  EXPECT_FALSE(fs::exists(m_dir / "target"));
  EXPECT_FALSE(copyDirectory(m_dir / "source", m_dir / "file.txt"));
  EXPECT_EQ(contents(m_dir / "file.txt"), "a file");
  // Into itself: the copy would find its own output again.
  EXPECT_FALSE(copyDirectory(m_dir / "source", m_dir / "source" / "data"));
  // Source and destination being the same folder counts as copying into itself.
  EXPECT_FALSE(copyDirectory(m_dir / "source", m_dir / "source"));
  EXPECT_FALSE(copyFolder(m_dir / "source", m_dir / "source" / "copy"));
  EXPECT_FALSE(fs::exists(m_dir / "source" / "copy"));
  // copyFolder wants a new folder.
  EXPECT_FALSE(copyFolder(m_dir / "source", m_dir / "existing"));
  // The refusal must come before any write: the old file is intact and nothing from the source has
  // arrived.
  EXPECT_EQ(contents(m_dir / "existing" / "x.txt"), "x");
  EXPECT_FALSE(fs::exists(m_dir / "existing" / "report.html"));
}

TEST_F(FoldersTest, removeDirectoryRemovesTheFolderButRefusesAnEmptyPathOrARoot) {
  // The folder is not empty, so its contents must go with it.
  EXPECT_TRUE(removeDirectory(m_dir / "source"));
  EXPECT_FALSE(fs::exists(m_dir / "source"));
  // Nothing there is gone already.
  EXPECT_TRUE(removeDirectory(m_dir / "never"));

  EXPECT_FALSE(removeDirectory(path()));
  // The root has several spellings. "/." and "/tmp/.." both resolve to "/", so comparing the raw
  // text with "/" would not be enough.
  EXPECT_FALSE(removeDirectory(path("/")));
  EXPECT_FALSE(removeDirectory(path("/.")));
  EXPECT_FALSE(removeDirectory(path("/tmp/..")));
  // Still there after the refusals above.
  EXPECT_TRUE(fs::exists(m_dir.path()));
}

TEST_F(FoldersTest, makeParentFolderCreatesTheFolderThatHoldsThePath) {
  // The trailing "." counts as the last element, so its parent is generated_files itself and that
  // folder gets created too.
  EXPECT_TRUE(makeParentFolder(m_dir / "work" / "generated_files" / "."));
  EXPECT_TRUE(fs::is_directory(m_dir / "work" / "generated_files"));
  // The work folder exists by now, which counts as success, and the file named last is not
  // created.
  EXPECT_TRUE(makeParentFolder(m_dir / "work" / "out.vtw"));
  EXPECT_FALSE(fs::exists(m_dir / "work" / "out.vtw"));

  // A bare name has no parent part, so there is no folder to make and the answer is false.
  EXPECT_FALSE(makeParentFolder(path("bare-name")));
  // A file stands where the folder should go.
  writeText(m_dir / "blocked", "file");
  EXPECT_FALSE(makeParentFolder(m_dir / "blocked" / "inner.txt"));
}

TEST(GetLastLevelDirectoryName, namesTheLastFolderWhateverEndsThePath) {
  // A trailing slash or "." is skipped and ".." is resolved, so measures/x/../y gives y. The root
  // and the empty path have no last folder and give an empty name.
  const std::pair<const char*, const char*> cases[] = {
    {"/a/measures/rename_building", "rename_building"},
    {"/a/measures/rename_building/", "rename_building"},
    {"/a/measures/rename_building/.", "rename_building"},
    {"measures/x/../y", "y"},
    {"plain", "plain"},
    {"/", ""},
    {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    // Prints the input path on failure, since all cases share this one line.
    EXPECT_EQ(getLastLevelDirectoryName(path(text)), expected) << text;
  }
}
