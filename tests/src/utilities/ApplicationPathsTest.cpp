/*
 * Checks how the program finds its own module and executable, its command line tool and its build
 * tree, both by the returned paths and by the lines logged on the way. PathLog catches those
 * lines, so a test creates it after its own setup and before the call it examines. The
 * parameterized tests lay out files in a scratch folder, make one call, and compare the path, the
 * log and the number of searches with the case. The remaining tests ask about the running test
 * program and the build it came from.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// Debug lines of the two path channels, as "channel|text".
class PathLog
{
 public:
  PathLog() {
    m_sink.setLogLevel(Debug);
    // The leading ".*" may match nothing, so this takes in both "ApplicationPathHelpers" and
    // "VantoraApplicationPathHelpers".
    m_sink.setChannelRegex(".*ApplicationPathHelpers");
  }

  // Takes exactly the given level and not the ones above it, so Fatal lines are missing from the
  // default result and have to be asked for.
  std::vector<std::string> lines(LogLevel level = Debug) const {
    std::vector<std::string> result;
    for (const auto& message : m_sink.logMessages()) {
      if (message.logLevel() == level) {
        result.push_back(message.logChannel() + "|" + message.logMessage());
      }
    }
    return result;
  }

  std::vector<std::string> searches() const {
    std::vector<std::string> result;
    for (const auto& line : lines()) {
      // The "|" ties the text to the start of the message, right after the channel name.
      if (line.find("|Searching for CLI in '") != std::string::npos) {
        result.push_back(line);
      }
    }
    return result;
  }

 private:
  StringStreamLogSink m_sink;
};

// The content hardly matters, since the tests look the tool up but don't run it.
void makeFile(const path& file) {
  test::writeText(file, "#!/bin/sh\n");
}

}  // namespace

TEST(ApplicationPaths, versionIsTheProjectVersion) {
  EXPECT_EQ(applicationVersionString(), "1.6.0");
  const VersionString version(applicationVersionString());
  // The parentheses keep major and minor from being expanded as the function-like macros that some
  // system headers define.
  EXPECT_EQ((version.major)(), 1);
  EXPECT_EQ((version.minor)(), 6);
}

TEST(ApplicationPaths, findsThisProgramAsModuleAndExecutable) {
  PathLog log;
  const path module = getVantoraApplicationModule();
  const path executable = getVantoraApplicationPath();

  // The code is linked into the test program itself.
  EXPECT_EQ(module, executable);
  EXPECT_EQ(executable.filename(), "utilities_tests");
  EXPECT_TRUE(executable.is_absolute());
  // Each lookup logs two lines, one on each channel, and the module was asked for first. The
  // comparison covers order and count, so an extra debug line on these channels fails the test.
  const std::vector<std::string> expected = {
    "VantoraApplicationPathHelpers|getVantoraApplicationModule, szPath = '" + toString(module) + "'",
    "ApplicationPathHelpers|getVantoraApplicationModule, found '" + toString(module) + "'",
    "VantoraApplicationPathHelpers|getVantoraApplicationPath, szPath = '" + toString(executable) + "'",
    "ApplicationPathHelpers|getVantoraApplicationPath, found '" + toString(executable) + "'",
  };
  EXPECT_EQ(log.lines(), expected);

  // Asked for after the log has been compared, so lines logged by this call play no part.
  EXPECT_EQ(getVantoraApplicationDirectory(), executable.parent_path());
  EXPECT_NE(getCurrentModuleHandle(), nullptr);
}

struct LookupCase
{
  const char* label;
  ApplicationFile which;
  std::string systemName;  // "@" stands for the scratch folder
  bool found;
  std::string retryChannel;  // empty: no retry expected

  // GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
  // case.
  friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.label; }
};

class ApplicationFileLookup : public ::testing::TestWithParam<LookupCase>
{};

TEST_P(ApplicationFileLookup, resolvesOrThrowsWithTheFatalLine) {
  const LookupCase& c = GetParam();
  test::ScratchDir dir;
  std::string name = c.systemName;
  // Searching backwards from position 0 can match only at the start, so this is a "begins with"
  // test. With a scratch folder /tmp/x, "@/gone/app" becomes "/tmp/x/gone/app" and "@" the folder
  // itself, which exists but is no regular file.
  if (name.rfind('@', 0) == 0) {
    name = toString(dir.path()) + name.substr(1);
  }
  PathLog log;
  const std::string function =
    c.which == ApplicationFile::Module ? "getVantoraApplicationModule" : "getVantoraApplicationPath";
  // The fatal line goes to a different channel for each kind of file, as does the retry line
  // below.
  const std::string failureChannel =
    c.which == ApplicationFile::Module ? "VantoraApplicationPathHelpers" : "ApplicationPathHelpers";

  if (c.found) {
    // The found cases pass the bare name "sh", which has to come back as an absolute path to a
    // real file.
    const path result = locateApplicationFile(c.which, name);
    EXPECT_TRUE(result.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(result));
    EXPECT_TRUE(log.lines(Fatal).empty());
  } else {
    try {
      locateApplicationFile(c.which, name);
      // Reached only if nothing was thrown; the check of the fatal line still runs afterwards.
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("ApplicationPaths.cpp:"), std::string::npos) << what;
      EXPECT_NE(what.find(" : " + function + " failed!"), std::string::npos) << what;
    }
    // Exactly one fatal line is allowed.
    EXPECT_EQ(log.lines(Fatal), std::vector<std::string>{failureChannel + "|" + function + " failed!"});
  }

  // Must match the logged wording letter for letter.
  const std::string retry = "|" + function + " failed as is, trying in to locate in systemPath";
  bool retried = false;
  for (const auto& line : log.lines()) {
    if (line.find(retry) != std::string::npos) {
      retried = true;
      EXPECT_EQ(line, c.retryChannel + retry);
    }
  }
  // Catches both a missing and an unexpected retry. The listed cases all name a channel, so a
  // retry is expected in each, even for an empty name.
  EXPECT_EQ(retried, !c.retryChannel.empty());
}

INSTANTIATE_TEST_SUITE_P(
  Cases, ApplicationFileLookup,
  ::testing::Values(LookupCase{"moduleInPath", ApplicationFile::Module, "sh", true, "VantoraApplicationPathHelpers"},
                    LookupCase{"programInPath", ApplicationFile::Executable, "sh", true, "ApplicationPathHelpers"},
                    LookupCase{"noName", ApplicationFile::Module, "", false, "VantoraApplicationPathHelpers"},
                    LookupCase{"noProgramName", ApplicationFile::Executable, "", false, "ApplicationPathHelpers"},
                    LookupCase{"missingFile", ApplicationFile::Module, "@/gone/app", false,
                               "VantoraApplicationPathHelpers"},
                    LookupCase{"folder", ApplicationFile::Executable, "@", false, "ApplicationPathHelpers"}),
  [](const auto& info) { return std::string(info.param.label); });

struct CliCase
{
  const char* label;
  std::vector<std::string> files;    // below the scratch folder; "name/" is a folder, "name->target" a link
  bool buildTool;                    // the build path holds a tool
  std::string expected;              // below the scratch folder; "" none, "@build" the build path
  // Counts the logged "Searching for CLI" lines. Trying the build path adds none: a tool found
  // there leaves the count at 1, and a search that also goes on to the bin folder makes it 2.
  int searches;

  friend void PrintTo(const CliCase& c, std::ostream* os) { *os << c.label; }
};

class CliSearch : public ::testing::TestWithParam<CliCase>
{};

TEST_P(CliSearch, prefersTheModuleFolderThenTheBuildThenBin) {
  const CliCase& c = GetParam();
  test::ScratchDir dir;
  // The module folder is itself called bin, so the last place tried, "../bin", is the same folder
  // again. A tool in it is therefore found at the first search.
  const path moduleDir = dir / "app" / "bin";
  fs::create_directories(moduleDir);
  for (const auto& entry : c.files) {
    if (const auto arrow = entry.find("->"); arrow != std::string::npos) {
      // The target comes first in create_symlink. For "app/bin/vantora->app/real" the arrow is at
      // 15, so the link is the first 15 characters and the target starts at 17. Entries are made
      // in order, but a target need not exist, which is how the dangling link is built.
      fs::create_symlink(dir / entry.substr(arrow + 2), dir / entry.substr(0, arrow));
    } else if (entry.back() == '/') {
      fs::create_directories(dir / entry);
    } else {
      makeFile(dir / entry);
    }
  }
  // The path is passed to findCLI in every case; only the file behind it depends on buildTool.
  const path buildTool = dir / "build" / cliFileName();
  if (c.buildTool) {
    makeFile(buildTool);
  }

  PathLog log;
  const path found = findCLI(moduleDir, buildTool);
  const path expected = c.expected.empty()          ? path()
                        : c.expected == "@build"    ? buildTool
                                                    : dir / c.expected;
  EXPECT_EQ(found, expected);
  EXPECT_EQ(static_cast<int>(log.searches().size()), c.searches);
  if (!found.empty()) {
    // The found line must be the last debug line, so nothing more is tried or logged after a hit.
    EXPECT_EQ(log.lines().back(), "VantoraApplicationPathHelpers|Found CLI at '" + toString(found) + "'");
  }
}

// A folder named like the tool and a link to nothing are passed over, while a link to a real file
// counts and is returned under its own name, not its target's. In the first case the second file
// and the build tool are both decoys.
INSTANTIATE_TEST_SUITE_P(
  Cases, CliSearch,
  ::testing::Values(CliCase{"besideTheModule", {"app/bin/vantora", "app/other/bin/vantora"}, true, "app/bin/vantora", 1},
                    CliCase{"inTheBuildTree", {}, true, "@build", 1},
                    CliCase{"folderNamedLikeTheTool", {"app/bin/vantora/"}, true, "@build", 1},
                    CliCase{"danglingLink", {"app/bin/vantora->app/nothing"}, false, "", 2},
                    CliCase{"linkToTheTool", {"app/real", "app/bin/vantora->app/real"}, false, "app/bin/vantora", 1},
                    CliCase{"nowhere", {}, false, "", 2}),
  [](const auto& info) { return std::string(info.param.label); });

TEST(ApplicationPaths, toolInBinBesideTheModuleFolderIsFoundNormalized) {
  test::ScratchDir dir;
  // Unlike the cases above, the module folder is lib, so the first search misses, no build tool
  // exists, and only "../bin" can give the hit.
  const path moduleDir = dir / "app" / "lib";
  fs::create_directories(moduleDir);
  makeFile(dir / "app" / "bin" / cliFileName());

  PathLog log;
  const path found = findCLI(moduleDir, dir / "build" / cliFileName());
  EXPECT_EQ(found, dir / "app" / "bin" / cliFileName());

  const auto searches = log.searches();
  ASSERT_EQ(searches.size(), 2u);
  // The log shows the path as it was put together, with "/../" in it, whereas the result above has
  // it folded to app/bin.
  EXPECT_EQ(searches[1],
            "VantoraApplicationPathHelpers|Searching for CLI in '" + toString(moduleDir) + "/../bin/vantora'");
}

TEST(ApplicationPaths, withoutAModuleFolderOnlyTheBuildPathIsTried) {
  test::ScratchDir dir;
  PathLog log;
  EXPECT_TRUE(findCLI(path(), dir / "none" / cliFileName()).empty());
  // One search line, against two in the "nowhere" case, which does give a module folder.
  EXPECT_EQ(log.searches().size(), 1u);
}

TEST(ApplicationPaths, findsTheToolThisBuildMade) {
  // Tests land in the same folder as the tool.
  EXPECT_EQ(getCLIPath(), completeAndNormalize(path(vantora::test::binaryDir()) / "bin" / cliFileName()));
}

// Holds only while the source folder is in place and the tests run from the build tree.
TEST(ApplicationPaths, knowsTheBuildMachinesFolders) {
  EXPECT_TRUE(fs::exists(getVantoraApplicationSourceDirectory() / "src" / "utilities" / "ApplicationPaths.hpp"));
  EXPECT_TRUE(isVantoraApplicationRunningFromBuildDirectory());
}

struct BuildTreeCase
{
  const char* label;
  std::string buildDirectory;
  std::string applicationDirectory;
  bool within;

  friend void PrintTo(const BuildTreeCase& c, std::ostream* os) { *os << c.label; }
};

class BuildTree : public ::testing::TestWithParam<BuildTreeCase>
{};

TEST_P(BuildTree, comparesWholeFoldersIgnoringCase) {
  const BuildTreeCase& c = GetParam();
  // Folder names are compared whole: "/w/buildx/bin" starts with the text "/w/build", but buildx
  // is another folder, so it is outside. The build folder itself counts as within, and an empty
  // application folder does not.
  EXPECT_EQ(isWithinBuildDirectory(toPath(c.buildDirectory), toPath(c.applicationDirectory)), c.within);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildTree,
                         ::testing::Values(BuildTreeCase{"same", "/w/build", "/w/build", true},
                                           BuildTreeCase{"below", "/w/build", "/w/build/bin", true},
                                           BuildTreeCase{"otherCase", "/w/Build", "/W/BUILD/bin", true},
                                           BuildTreeCase{"sibling", "/w/build", "/w/buildx/bin", false},
                                           BuildTreeCase{"outside", "/w/build", "/opt/vantora/bin", false},
                                           BuildTreeCase{"noApplication", "/w/build", "", false}),
                         [](const auto& info) { return std::string(info.param.label); });
