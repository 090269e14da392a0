// The table of vertical tabs and the table of foreign formats.

#include "src/vantora_lib/WindowFixture.hpp"

#include <vantora_lib/ApplicationResources.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/ModelFormatTable.hpp>

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vantora;

namespace {

// Writes a row's connections as codes in their stored order, so comparing the text checks order as
// well as content: Units followed by RightColumn gives "C A", not "A C". A kind absent from the
// map makes at() throw, so a new TabConnection used by a row needs a code here first.
std::string connectionCodes(const MainTabRow& row) {
  static const std::map<TabConnection, std::string> codes = {
    {TabConnection::RightColumn, "A"}, {TabConnection::SubTabMemory, "B"}, {TabConnection::Units, "C"},
    {TabConnection::Inspect, "D"},     {TabConnection::InspectItem, "E"},  {TabConnection::OnlineLibrary, "F"},
    {TabConnection::LibraryDialog, "G"}, {TabConnection::Remove, "H"},     {TabConnection::RunTools, "R1"},
    {TabConnection::ToolsModified, "R2"}, {TabConnection::ResultsTree, "T"}};
  std::string text;
  for (const TabConnection kind : row.connections) {
    text += (text.empty() ? "" : " ") + codes.at(kind);
  }
  return text;
}

class ModelFormatTableTest : public test::WindowFixture
{};

}  // namespace

TEST(MainTabTableTest, fifteenTabsInIdOrderWithTheirImagesAndConnections) {
  // The image checks below look up ":/" paths, which QFile finds only once the resources holding
  // them are registered.
  registerApplicationResources();
  const std::vector<std::pair<std::string, std::string>> expected = {
    {"Site", "A B C"},
    {"Schedules", "C D F G A B"},
    {"Constructions", "C F G A B"},
    {"Loads", "C F G A B"},
    {"Space Types", "D E F G H A B"},
    {"Geometry", "C F G A B"},
    {"Facility", "C D E F G H A B"},
    {"Spaces", "C D E F G H A B"},
    {"Thermal Zones", "D E C A B"},
    {"HVAC Systems", "C D A B"},
    {"Output Variables", "A B"},
    {"Simulation Settings", "C A B"},
    {"Measures", "A B"},
    {"Run Simulation", "R1 R2 A B"},
    {"Results Summary", "C T A B"}};
  // Rows and expectations are paired by index from here on, so a difference in count ends the test
  // before the loop.
  ASSERT_EQ(mainTabRows().size(), expected.size());
  for (int id = 0; id < verticalTabCount; ++id) {
    const MainTabRow& row = *mainTabRow(id);
    EXPECT_EQ(row.id, id);
    EXPECT_EQ(row.label, expected[static_cast<std::size_t>(id)].first);
    EXPECT_EQ(connectionCodes(row), expected[static_cast<std::size_t>(id)].second) << row.label;
    for (const TabImage image : {TabImage::Selected, TabImage::Unselected, TabImage::Disabled}) {
      EXPECT_TRUE(QFile::exists(tabImagePath(row, image))) << tabImagePath(row, image).toStdString();
    }
    EXPECT_NE(row.create, nullptr);
    EXPECT_NE(row.wire, nullptr);
  }
  // The image names do not follow the labels: Site uses "location" and Facility uses "building".
  // These two full paths pin that, and the state prefix with it, where the loop only asks that
  // some file exists.
  EXPECT_EQ(tabImagePath(*mainTabRow(SITE), TabImage::Selected), ":/images/on_location_tab.png");
  EXPECT_EQ(tabImagePath(*mainTabRow(FACILITY), TabImage::Disabled), ":/images/disabled_building_tab.png");
  // Ids just outside both ends, -1 and verticalTabCount, must give null rather than a neighbouring
  // row.
  EXPECT_EQ(mainTabRow(-1), nullptr);
  EXPECT_EQ(mainTabRow(verticalTabCount), nullptr);
}

// The File menu calls a row's functions without asking first: every format
// imports, and each format the menu exports has its writer.
TEST_F(ModelFormatTableTest, everyFormatImportsAndEachExportedFormatWrites) {
  const std::vector<std::pair<ModelFormat, const char*>> formats = {
    {ModelFormat::IDF, "IDF"}, {ModelFormat::gbXML, "gbXML"}, {ModelFormat::SDD, "SDD"}, {ModelFormat::IFC, "IFC"}};
  for (const auto& [format, name] : formats) {
    const ModelFormatRow& row = modelFormatRow(format);
    EXPECT_EQ(row.format, format);
    EXPECT_STREQ(row.name, name);
    EXPECT_TRUE(row.importModel) << name;
    // Comparing the two booleans checks both directions: IDF, gbXML and SDD must have a writer,
    // and IFC must have none.
    EXPECT_EQ(static_cast<bool>(row.exportModel), format != ModelFormat::IFC) << name;
  }
}

TEST_F(ModelFormatTableTest, aReportListsErrorsThenWarningsEachFollowedByABlankLine) {
  TranslationReport report;
  EXPECT_EQ(translationReportText(report), "");
  // Warnings are filled in before errors, so the expected text shows that the order comes from
  // translationReportText and not from the order of assignment.
  report.warnings = {"w1", "w2"};
  report.errors = {"e1"};
  EXPECT_EQ(translationReportText(report), "e1\n\nw1\n\nw2\n\n");
}
