// What the runner adds to the engine's input, and what it reads back from the error file.

#include "SimulationInput.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

using namespace vantora;
using namespace vantora::test;

// A case starts from a fresh workspace with at most one request of each kind, so the size checks
// of 1 fail if a second object is put beside the input's own. The input's choice has to survive
// inside the wider one: "Comma" becomes "CommaAndHTML", "Fixed" becomes "All", and a style that
// already includes HTML stays as it is.
TEST(SimulationInputTest, reportRequestsAreAddedOrWidenedNeverNarrowed) {
  struct Case
  {
    std::optional<std::string> sqlite;  // the input's own request, if any
    std::optional<std::string> style;
    std::string expectedSqlite;
    std::string expectedStyle;
  };
  const std::vector<Case> cases = {
    {std::nullopt, std::nullopt, "SimpleAndTabular", "HTML"},
    {"Simple", "Comma", "SimpleAndTabular", "CommaAndHTML"},
    {"SimpleAndTabular", "HTML", "SimpleAndTabular", "HTML"},
    {std::nullopt, "XML", "SimpleAndTabular", "XMLandHTML"},
    {std::nullopt, "Fixed", "SimpleAndTabular", "All"},
    {std::nullopt, "TabAndHTML", "SimpleAndTabular", "TabAndHTML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expectedStyle);
    Workspace workspace(StrictnessLevel::Draft, IddFileType::EnergyPlus);
    // Where the case gives no value, no object is added, so the request found later must come from
    // addReportOutputRequests.
    if (c.sqlite) {
      IdfObject object(IddObjectType::Output_SQLite);
      object.setString(0, *c.sqlite);
      workspace.addObject(object);
    }
    if (c.style) {
      IdfObject object(IddObjectType::OutputControl_Table_Style);
      object.setString(0, *c.style);
      workspace.addObject(object);
    }
    cli::addReportOutputRequests(workspace);
    const auto sqlite = workspace.getObjectsByType(IddObjectType::Output_SQLite);
    const auto style = workspace.getObjectsByType(IddObjectType::OutputControl_Table_Style);
    // ASSERT rather than EXPECT, because front() on an empty list below would be undefined.
    ASSERT_EQ(1u, sqlite.size());
    ASSERT_EQ(1u, style.size());
    EXPECT_EQ(c.expectedSqlite, sqlite.front().getString(0).value_or(""));
    EXPECT_EQ(c.expectedStyle, style.front().getString(0).value_or(""));
    // No case puts in a summary report request of its own, so this one has to be added.
    EXPECT_EQ(1u, workspace.getObjectsByType(IddObjectType::Output_Table_SummaryReports).size());
  }
}

// The text printIdf gives in one go is the reference; the parallel printing must match it byte for
// byte, whatever the number of threads or the block size.
TEST(SimulationInputTest, inputPrintedOnSeveralThreadsIsTheInputPrintedOnOne) {
  // Surfaces name their zones through pointers, which printing resolves.
  Workspace workspace(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  for (int i = 0; i < 25; ++i) {
    IdfObject zone(IddObjectType::Zone);
    zone.setName("Zone " + std::to_string(i));
    const auto addedZone = workspace.addObject(zone);
    ASSERT_TRUE(addedZone);
    IdfObject surface(IddObjectType::BuildingSurface_Detailed);
    surface.setName("Surface " + std::to_string(i));
    auto addedSurface = workspace.addObject(surface);
    ASSERT_TRUE(addedSurface);
    // The pointer goes on the object the workspace handed back, not on the local `surface`, which
    // is only what it was made from.
    const auto zoneField = addedSurface->iddObject().getFieldIndex("Zone Name");
    ASSERT_TRUE(zoneField);
    ASSERT_TRUE(addedSurface->setPointer(*zoneField, addedZone->handle()));
  }
  std::ostringstream printed;
  workspace.printIdf(printed);
  // Zone 24 is the last one added, so a reference that is empty or cut short is noticed before
  // anything is compared with it.
  ASSERT_NE(std::string::npos, printed.str().find("Zone 24"));

  struct Case
  {
    unsigned threads;
    std::size_t objectsPerBlock;
  };
  // One object a block, blocks that do not divide the objects, one block for all.
  const std::vector<Case> cases = {{1, 1}, {3, 1}, {4, 7}, {2, 1000}, {8, 2}, {0, 0}};
  // With the 50 objects added above, {4, 7} leaves a last block that is not full, and {2, 1000}
  // puts them in a single one. {0, 0} names neither a thread nor a block size and must still print
  // everything.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.objectsPerBlock) + " a block");
    std::string written;
    EXPECT_TRUE(cli::printIdfInParallel(
      workspace,
      [&written](std::string_view block) {
        // Appending takes no lock and keeps the order of the calls, so the comparison holds only
        // if blocks are handed over one at a time and in printing order.
        written += block;
        return true;
      },
      c.threads, c.objectsPerBlock));
    EXPECT_EQ(printed.str(), written);
  }
}

// The 20 zones in blocks of 2 make at least ten blocks, so a printer that ignored the refusal
// would call the writer again and the count would pass 1.
TEST(SimulationInputTest, aRefusedWriteEndsThePrinting) {
  Workspace workspace(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  for (int i = 0; i < 20; ++i) {
    IdfObject zone(IddObjectType::Zone);
    zone.setName("Zone " + std::to_string(i));
    ASSERT_TRUE(workspace.addObject(zone));
  }
  int writes = 0;
  EXPECT_FALSE(cli::printIdfInParallel(
    workspace,
    [&writes](std::string_view) {
      ++writes;
      return false;
    },
    3, 2));
  EXPECT_EQ(1, writes);

  // Nothing to print: nothing is written, and that is no failure.
  Workspace empty(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  std::ostringstream printed;
  empty.printIdf(printed);
  std::string written;
  // The block size is left to its default here.
  EXPECT_TRUE(cli::printIdfInParallel(
    empty,
    [&written](std::string_view block) {
      written += block;
      return true;
    },
    2));
  EXPECT_EQ(printed.str(), written);
}

TEST(SimulationInputTest, onlySevereAndFatalLinesOfTheErrorFileAreErrors) {
  ScratchDir dir;
  writeText(dir / "eplusout.err", "Program Version,EnergyPlus\n"
                                  "   ** Warning ** Weather file location will be used.\n"
                                  "   ** Severe  ** Zone has no surfaces.\n"
                                  "   **   ~~~   ** ..continued\n"
                                  "   **  Fatal  ** Program terminated.\n"
                                  "   ************* EnergyPlus Completed -- 1 Severe Errors\n");
  // The expected lines have lost their leading blanks. The "~~~" continuation is dropped although
  // it belongs to a severe error, and the closing summary is dropped although it holds the word
  // "Severe".
  const std::vector<std::string> expected = {"** Severe  ** Zone has no surfaces.", "**  Fatal  ** Program terminated."};
  EXPECT_EQ(expected, cli::severeAndFatalLines(dir / "eplusout.err"));
  // A missing file gives an empty list rather than an error.
  EXPECT_TRUE(cli::severeAndFatalLines(dir / "missing.err").empty());
}
