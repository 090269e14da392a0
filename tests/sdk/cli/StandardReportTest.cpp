// The standard report over the stand-in engine's SQL output.

#include "StandardReport.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// Builds a real SQLite database in the scratch folder by running the fixture's SQL script, so the
// tests need no binary file. It is closed before the path is returned, and the report opens it
// afresh.
path fixtureSql(const ScratchDir& dir) {
  const path file = dir / "eplusout.sql";
  sqlite3* db = nullptr;
  // EXPECT, since ASSERT returns without a value and cannot be used in a function that returns
  // one.
  EXPECT_EQ(SQLITE_OK, sqlite3_open(file.string().c_str(), &db));
  const auto script = filetypes::readFile(path(vantora::test::testDataDir()) / "cli" / "simulator" / "eplusout.sql.txt");
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, script.value_or("").c_str(), nullptr, nullptr, nullptr));
  sqlite3_close(db);
  return file;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// One section is switched off per pass while the others keep their defaults, so a flag wired to
// the wrong section shows up both as a heading too many and as one missing.
TEST(StandardReportTest, writesWellFormedXhtmlWithTheChosenSections) {
  ScratchDir dir;
  const path sql = fixtureSql(dir);
  // Pairs a heading with a pointer to its flag, so that `chosen.*member` below can switch it off
  // by position in this list.
  const std::vector<std::pair<std::string, bool cli::ReportSections::*>> sections = {
    {"Building Summary", &cli::ReportSections::buildingSummary},
    {"Annual Overview", &cli::ReportSections::annualOverview},
    {"Monthly Overview", &cli::ReportSections::monthlyOverview},
    {"Envelope", &cli::ReportSections::envelope},
    {"Space Type Details", &cli::ReportSections::spaceTypeDetails},
  };
  for (const auto& [heading, member] : sections) {
    SCOPED_TRACE(heading);
    cli::ReportSections chosen;
    chosen.*member = false;
    std::string error;
    ASSERT_TRUE(cli::writeStandardReport(sql, dir / "report.html", chosen, error)) << error;
    const std::string page = filetypes::readFile(dir / "report.html").value_or("");
    // The parser refuses mismatched tags, which makes loading the page the test of its being well
    // formed.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(page.c_str())) << page;
    EXPECT_EQ(std::string(standardReportsTitle), document.select_node("/html/head/title").node().text().get());
    EXPECT_FALSE(contains(page, "<h2>" + heading + "</h2>"));
    for (const auto& [other, otherMember] : sections) {
      if (other != heading) {
        EXPECT_TRUE(contains(page, "<h2>" + other + "</h2>")) << other;
      }
    }
  }
}

// The expected cells are exact pieces of the page, so spacing and number format count too. A month
// without data, such as March after February's 125, gets an empty cell and not a zero.
TEST(StandardReportTest, showsTheEnginesValuesEscapedAndSumsMonthsWithoutWarmUp) {
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(cli::writeStandardReport(fixtureSql(dir), dir / "report.html", {}, error)) << error;
  const std::string page = filetypes::readFile(dir / "report.html").value_or("");
  EXPECT_TRUE(contains(page, "<tr><th>Total Building Area</th><td>100.00</td></tr>"));
  EXPECT_TRUE(contains(page, "<th>Electricity [GJ]</th><th>Natural Gas [GJ]</th>"));
  EXPECT_TRUE(contains(page, "<td>Walls &amp; &lt;Roofs&gt;</td>"));
  // 250 + 750 in January (the warm-up hour's million left out), 125 in February.
  EXPECT_TRUE(contains(page, "<tr><th>Electricity:Facility [J]</th><td>1000</td><td>125</td><td></td>"));
  EXPECT_TRUE(contains(page, "<tr><th>THERMAL ZONE 1: Zone Mean Air Temperature [C]</th><td>21.5</td>"));
}

TEST(StandardReportTest, refusesOutputThatIsNoEngineDatabase) {
  ScratchDir dir;
  writeText(dir / "text.sql", "this is not a database, only some text in its place");
  {
    // A proper database with an unrelated table, to reach the check for the engine's tables rather
    // than the one for a readable file. The block closes it before the report opens it.
    sqlite3* db = nullptr;
    sqlite3_open((dir / "other.sql").string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE Something (x INTEGER);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"text.sql", "text.sql cannot be read"},
    {"missing.sql", "missing.sql cannot be read"},
    {"other.sql", "other.sql holds none of the engine's result tables"},
  };
  for (const auto& [file, expected] : cases) {
    SCOPED_TRACE(file);
    std::string error;
    EXPECT_FALSE(cli::writeStandardReport(dir / file, dir / "report.html", {}, error));
    EXPECT_TRUE(contains(error, expected)) << error;
    EXPECT_FALSE(fs::exists(dir / "report.html"));
    // sqlite3_open creates a missing file by default, so a report opened that way would leave an
    // empty database behind.
    EXPECT_FALSE(fs::exists(dir / "missing.sql"));
  }
}
