/*
 * Checks the path helpers: text conversion, lexical normalization, lookup in PATH, prefix
 * comparison, network paths and file extensions. Most tests run a table of inputs against expected
 * results, and those that need real files build them in a scratch folder. The PATH variable and
 * the current folder belong to the whole process, so tests that change them restore them before
 * they end.
 */
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Path.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace vantora;

namespace {

class ScratchFolder
{
 public:
  // The temporary folder may itself be reached through a symbolic link; canonical resolves that
  // first, so the only links in the test paths are those a test makes.
  ScratchFolder()
    : m_path(boost::filesystem::canonical(boost::filesystem::temp_directory_path())
             / boost::filesystem::unique_path("vantora-path-%%%%-%%%%-%%%%")) {
    boost::filesystem::create_directories(m_path);
  }
  ~ScratchFolder() {
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_path, ec);
  }
  const path& get() const { return m_path; }

  // Parent folders are made first because ofstream does not create them. The unnamed stream closes
  // at the end of its statement, so the file is complete on return.
  path touch(const std::string& relative) const {
    const path file = m_path / relative;
    boost::filesystem::create_directories(file.parent_path());
    std::ofstream(file.string()) << "x";
    return file;
  }

 private:
  path m_path;
};

// Sets PATH for the life of the object.
class SearchPath
{
 public:
  explicit SearchPath(const std::string& value) {
    // The text is copied because the pointer from getenv may stop being valid once setenv replaces
    // the value.
    if (const char* old = std::getenv("PATH")) {
      m_old = old;
    }
    setenv("PATH", value.c_str(), 1);
  }
  ~SearchPath() {
    if (m_old) {
      setenv("PATH", m_old->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

 private:
  // Empty when PATH was not set at all, which the destructor restores with unsetenv instead of an
  // empty value.
  std::optional<std::string> m_old;
};

}  // namespace

TEST(PathTest, convertsUtf8TextBothWays) {
  const std::string text = "/tmp/Mod\xc3\xa8le \xe2\x82\xac/space.vtm";
  EXPECT_EQ(toString(toPath(text)), text);
  EXPECT_EQ(toString(toPath("")), "");
  // Conversion leaves ".." in place; normalizing is the job of completeAndNormalize.
  EXPECT_EQ(toString(toPath("a/b/../c")), "a/b/../c");
}

TEST(PathTest, completesAndNormalizesLexically) {
  const path cwd = boost::filesystem::current_path();
  struct Case
  {
    std::string input;
    path expected;
  };
  // Extra ".." elements stop at the root: in "/a/../.." the first removes "a" and the second finds
  // nothing left, giving "/". Relative inputs are completed from the current folder, so "rel/x/.."
  // becomes cwd / "rel".
  const std::vector<Case> cases{
    {"/a/b/../c", "/a/c"},
    {"/a/./b//c/", "/a/b/c"},
    {"/a/b/.", "/a/b"},
    {"/..", "/"},
    {"/../a", "/a"},
    {"/a/../..", "/"},
    {"/", "/"},
    {"rel/x/..", cwd / "rel"},
    {".", cwd},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(completeAndNormalize(c.input), c.expected) << c.input;
  }
  // An empty path stays empty and does not turn into the current folder.
  EXPECT_TRUE(completeAndNormalize(path()).empty());
}

TEST(PathTest, completeAndNormalizeKeepsSymbolicLinks) {
  ScratchFolder folder;
  boost::filesystem::create_directories(folder.get() / "real");
  boost::filesystem::create_directory_symlink(folder.get() / "real", folder.get() / "link");
  // "x" and ".." cancel as text, leaving "link"; resolving the link would give "real" instead.
  EXPECT_EQ(completeAndNormalize(folder.get() / "link" / "x" / ".."), folder.get() / "link");
}

TEST(PathTest, findsBareNamesInTheSearchPathInOrder) {
  ScratchFolder folder;
  folder.touch("second/tool");
  folder.touch("third/tool");
  boost::filesystem::create_directories(folder.get() / "first" / "tool");  // a directory does not count
  // The search has to pass over three entries before it succeeds: "first", where "tool" is a
  // directory, "missing", which does not exist, and an empty one. It then stops at "second",
  // although "third" has a match too.
  SearchPath searchPath(toString(folder.get() / "first") + ":" + toString(folder.get() / "missing") + "::"
                        + toString(folder.get() / "second") + ":" + toString(folder.get() / "third"));
  EXPECT_EQ(findInSystemPath("tool"), folder.get() / "second" / "tool");
  EXPECT_TRUE(findInSystemPath("no-such-tool").empty());
  EXPECT_TRUE(findInSystemPath(path()).empty());
}

TEST(PathTest, emptySearchPathEntryDoesNotMeanTheCurrentFolder) {
  ScratchFolder folder;
  folder.touch("here-only");
  const path before = boost::filesystem::current_path();
  boost::filesystem::current_path(folder.get());
  {
    // A lone colon makes two empty entries. Shells commonly read such an entry as the current
    // folder, where the file does exist, so that reading would find it.
    SearchPath searchPath(":");
    EXPECT_TRUE(findInSystemPath("here-only").empty());
  }
  // Leaves the scratch folder before its destructor removes it.
  boost::filesystem::current_path(before);
}

TEST(PathTest, pathWithADirectoryPartIsReturnedWhenItExists) {
  ScratchFolder folder;
  const path file = folder.touch("bin/tool");
  SearchPath searchPath("");
  EXPECT_EQ(findInSystemPath(file), file);
  EXPECT_TRUE(findInSystemPath(folder.get() / "bin" / "missing").empty());
}

TEST(PathTest, beginsWithComparesWholeElements) {
  struct Case
  {
    std::string shorter;
    std::string longer;
    bool expected;
  };
  // Both sides are normalized before comparing, so "/a/x/../b/c" counts as "/a/b/c" and begins
  // with "/a/b". "/a/bc" does not, though its text starts the same way, because the element "bc"
  // is not "b". Case matters, and an empty path on either side gives false.
  const std::vector<Case> cases{
    {"/a/b", "/a/b/c", true},
    {"/a/b", "/a/b", true},
    {"/a/b/", "/a/b/c", true},
    {"/a/b", "/a/b/", true},
    {"/a/b", "/a/bc", false},
    {"/a/b", "/a", false},
    {"/a/b/c", "/a/b", false},
    {"/a/b", "/a/x/../b/c", true},
    {"/a/b", "/a/b/../c", false},
    {"/A/B", "/a/b/c", false},
    {"a/b", "/a/b/c", false},
    {"", "/a", false},
    {"/a", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathBeginsWith(c.shorter, c.longer), c.expected) << c.shorter << " / " << c.longer;
  }
}

TEST(PathTest, networkPathsBeginWithExactlyTwoSlashes) {
  EXPECT_TRUE(isNetworkPath("//server/share/measures"));
  EXPECT_FALSE(isNetworkPath("/home/user/measures"));
  EXPECT_FALSE(isNetworkPath("///root/measures"));
  EXPECT_FALSE(isNetworkPath("relative/measures"));
  // Two slashes without a server name after them are not enough.
  EXPECT_FALSE(isNetworkPath("//"));
  EXPECT_FALSE(isNetworkPath(path()));
}

TEST(PathTest, localOrUnreachablePathsAreNotAvailableNetworkPaths) {
  ScratchFolder folder;
  EXPECT_FALSE(isNetworkPathAvailable(folder.get()));
  // This path has the network form but names a server that cannot be reached, whereas the scratch
  // folder above fails for being local.
  EXPECT_FALSE(isNetworkPathAvailable("//vantora-no-such-server/share"));
}

TEST(PathTest, readsTheExtensionWithoutItsDot) {
  struct Case
  {
    std::string input;
    std::string expected;
  };
  // Only the last dot of the last element counts: "model.tar.gz" gives "gz" and "/m.d/model" gives
  // nothing. A leading dot belongs to the name, as in ".profile", and letter case is kept.
  const std::vector<Case> cases{
    {"/m/model.vtm", "vtm"}, {"model.tar.gz", "gz"}, {"/m/model", ""},    {"/m/model.", ""},
    {"/m/.profile", ""},     {"/m.d/model", ""},     {"/m/model.VTM", "VTM"}, {"/m/", ""},
    {"..", ""},              {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getFileExtension(c.input), c.expected) << c.input;
  }
}

TEST(PathTest, setsTheExtensionAsAskedBy) {
  struct Case
  {
    std::string input;
    std::string extension;
    // Keeps an extension that is already there; "my.model" counts as having one, so it stays
    // unchanged.
    bool replaceOnlyIfEmpty;
    // When false, an empty extension is allowed and strips the old one; when true, it is refused,
    // as the next test checks.
    bool requireExtension;
    std::string expected;
  };
  // A dot on either side is not doubled: "model." with "vtm" and "model" with ".vtm" both give
  // "model.vtm". ".profile" has no extension to replace, so "vtm" is appended.
  const std::vector<Case> cases{
    {"/m/model", "vtm", false, true, "/m/model.vtm"},
    {"/m/model", ".vtm", false, true, "/m/model.vtm"},
    {"/m/model.", "vtm", false, true, "/m/model.vtm"},
    {"/m/model.idf", "vtm", false, true, "/m/model.vtm"},
    {"/m/model.idf", "vtm", true, true, "/m/model.idf"},
    {"/m/model", "vtm", true, true, "/m/model.vtm"},
    {"/m/my.model", "vtm", true, true, "/m/my.model"},
    {"/m.d/model", "vtm", false, true, "/m.d/model.vtm"},
    {"/m/.profile", "vtm", false, true, "/m/.profile.vtm"},
    {"model", "vtm", false, true, "model.vtm"},
    {"/m/model.idf", "", false, false, "/m/model"},
    {"/m/model.idf", "", true, false, "/m/model.idf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toString(setFileExtension(c.input, c.extension, c.replaceOnlyIfEmpty, c.requireExtension)),
              c.expected)
      << c.input;
  }
}

TEST(PathTest, refusesAnEmptyRequiredExtensionOrAMissingFileName) {
  EXPECT_THROW(setFileExtension("/m/model", "", false, true), Exception);
  // A lone dot counts as empty, since the leading dot is not part of the extension.
  EXPECT_THROW(setFileExtension("/m/model", ".", false, true), Exception);
  // None of these ends in a file name that could carry an extension.
  for (const std::string input : {"", "/", "/m/", "/m/.", "/m/.."}) {
    EXPECT_THROW(setFileExtension(input, "vtm"), Exception) << input;
  }
}
