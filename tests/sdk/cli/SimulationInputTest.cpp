// What the runner adds to the engine's input, and what it reads back from the error file.

#include "SimulationInput.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;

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
    ASSERT_EQ(1u, sqlite.size());
    ASSERT_EQ(1u, style.size());
    EXPECT_EQ(c.expectedSqlite, sqlite.front().getString(0).value_or(""));
    EXPECT_EQ(c.expectedStyle, style.front().getString(0).value_or(""));
    EXPECT_EQ(1u, workspace.getObjectsByType(IddObjectType::Output_Table_SummaryReports).size());
  }
}

TEST(SimulationInputTest, onlySevereAndFatalLinesOfTheErrorFileAreErrors) {
  ScratchDir dir;
  writeText(dir / "eplusout.err", "Program Version,EnergyPlus\n"
                                  "   ** Warning ** Weather file location will be used.\n"
                                  "   ** Severe  ** Zone has no surfaces.\n"
                                  "   **   ~~~   ** ..continued\n"
                                  "   **  Fatal  ** Program terminated.\n"
                                  "   ************* EnergyPlus Completed -- 1 Severe Errors\n");
  const std::vector<std::string> expected = {"** Severe  ** Zone has no surfaces.", "**  Fatal  ** Program terminated."};
  EXPECT_EQ(expected, cli::severeAndFatalLines(dir / "eplusout.err"));
  EXPECT_TRUE(cli::severeAndFatalLines(dir / "missing.err").empty());
}
