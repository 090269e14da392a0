// Which outputs beside a workflow a run made, in folders written by this
// version's runs, by earlier versions' and by hand.

#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/filetypes/RunOutputs.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// Marks `folder` as made by a run of the workflow.vtw beside it, with process 42; the test of the
// mark relies on both values. A failed assertion leaves only this function, not the test that
// called it.
void mark(const path& folder) {
  fs::create_directories(folder);
  std::string error;
  ASSERT_TRUE(RunOutputs::mark(folder, folder.parent_path() / "workflow.vtw", 42, error)) << error;
}

// The completed status is what makes this a run's result: the same JSON with "steps" alone is
// refused in the cases below.
const char* const aResult = R"({"steps": [], "completed_status": "Success"})";

}  // namespace

// Each case starts in a new folder, arranges its files and lists the outputs that must be reported
// as not made by a run. An empty list means that everything there, if anything, counts as a run's.
TEST(RunOutputsTest, eachOutputIsARunsOnlyWhereARunMadeIt) {
  struct Case
  {
    const char* what;
    std::function<void(const ScratchDir&)> arrange;
    // Compared as a whole with what is found, so the order counts too: run, reports, out.vtw.
    std::vector<std::string> strangers;  // "name: why"
  };
  const std::vector<Case> cases = {
    {"nothing yet", [](const ScratchDir&) {}, {}},
    {"empty folders", [](const ScratchDir& dir) {
       fs::create_directories(dir / "run");
       fs::create_directories(dir / "reports");
     },
     {}},
    {"a run's, each folder marked",
     [](const ScratchDir& dir) {
       mark(dir / "run");
       mark(dir / "reports");
       writeText(dir / "run" / "in.idf", "input");
       writeText(dir / "reports" / "eplustbl.htm", "<html/>");
       writeText(dir / "out.vtw", aResult);
     },
     {}},
    // Earlier versions marked nothing: their run/ always held run.log, and the reports/ beside it was theirs too.
    {"an earlier version's run",
     [](const ScratchDir& dir) {
       writeText(dir / "run" / "run.log", "[vantora.run] The run completed.");
       writeText(dir / "reports" / "eplustbl.htm", "<html/>");
       writeText(dir / "out.vtw", aResult);
     },
     {}},
    {"reports/ by hand beside a run's marked run/",
     [](const ScratchDir& dir) {
       // run.log is here as in the case before, but the mark on run/ shows a run that would have
       // marked reports/ as well, so run.log no longer vouches for the unmarked folder.
       mark(dir / "run");
       writeText(dir / "run" / "run.log", "");
       writeText(dir / "reports" / "notes.txt", "mine");
     },
     {"reports: holds files no run wrote"}},
    {"files by hand",
     [](const ScratchDir& dir) {
       writeText(dir / "run" / "notes.txt", "mine");
       writeText(dir / "reports" / "old.html", "<html/>");
       writeText(dir / "out.vtw", "my notes");
     },
     {"run: holds files no run wrote", "reports: holds files no run wrote", "out.vtw: is no result of a run"}},
    {"JSON that no run wrote as out.vtw", [](const ScratchDir& dir) { writeText(dir / "out.vtw", "{\"steps\": []}"); },
     {"out.vtw: is no result of a run"}},
    {"files where folders belong",
     [](const ScratchDir& dir) {
       writeText(dir / "run", "mine");
       writeText(dir / "reports", "mine");
       fs::create_directories(dir / "out.vtw");
     },
     {"run: is a file, not a folder a run made", "reports: is a file, not a folder a run made", "out.vtw: is no file"}},
    {"links",
     [](const ScratchDir& dir) {
       // Both targets would pass in place of the links, a marked folder and a proper result, so
       // being a link is the only reason left to refuse them.
       mark(dir / "elsewhere");
       fs::create_directory_symlink(dir / "elsewhere", dir / "run");
       writeText(dir / "result.vtw", aResult);
       fs::create_symlink(dir / "result.vtw", dir / "out.vtw");
     },
     {"run: is a link", "out.vtw: is a link"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made inside the loop, so no case sees the files of the one before.
    ScratchDir dir;
    c.arrange(dir);
    std::vector<std::string> found;
    for (const auto& stranger : RunOutputs(dir.path()).strangers()) {
      EXPECT_EQ(dir / stranger.name, stranger.location);
      found.push_back(stranger.name + ": " + stranger.why);
    }
    EXPECT_EQ(c.strangers, found);
  }
}

TEST(RunOutputsTest, theMarkOfRunNamesTheRunThatMadeIt) {
  ScratchDir dir;
  // No run/ folder exists yet: the answer is empty, not an error.
  EXPECT_FALSE(RunOutputs(dir.path()).markedRun());
  mark(dir / "run");
  const auto run = RunOutputs(dir.path()).markedRun();
  ASSERT_TRUE(run);
  EXPECT_EQ(dir / "workflow.vtw", run->workflow);
  EXPECT_EQ(42, run->process);
  // A garbled mark names none.
  for (const char* garbled : {"process: many\n", R"({"workflow": "w.vtw", "process": "many"})", "[]"}) {
    // Overwrites the good mark each time: with text that is not JSON, with an object whose process
    // is no number, and with an array instead of an object.
    writeText(dir / "run" / RunOutputs::markerName, garbled);
    EXPECT_FALSE(RunOutputs(dir.path()).markedRun()) << garbled;
  }
  // A workflow whose path holds a line break is named whole, not taken for
  // another line of the mark.
  const path odd = dir / "odd\nprocess: 1\nname.vtw";
  std::string error;
  // Marks the same folder again, which must also replace the garbled mark left by the loop. The
  // name holds "process: 1", so a mark read line by line could give process 1 instead of 42.
  ASSERT_TRUE(RunOutputs::mark(dir / "run", odd, 42, error)) << error;
  const auto oddRun = RunOutputs(dir.path()).markedRun();
  ASSERT_TRUE(oddRun);
  EXPECT_EQ(odd, oddRun->workflow);
  EXPECT_EQ(42, oddRun->process);
}

// The status need not be a success: "Fail" counts as a result too. No file, JSON without the
// status, an array and broken JSON all give false.
TEST(RunOutputsTest, aResultIsOutVtwWithACompletedStatus) {
  ScratchDir dir;
  EXPECT_FALSE(RunOutputs(dir.path()).hasRunResult());
  for (const auto& [text, result] : std::vector<std::pair<std::string, bool>>{
         {aResult, true}, {R"({"completed_status": "Fail"})", true}, {"{\"steps\": []}", false}, {"[]", false},
         {"{ not json", false}}) {
    SCOPED_TRACE(text);
    writeText(dir / "out.vtw", text);
    EXPECT_EQ(result, RunOutputs(dir.path()).hasRunResult());
  }
}
