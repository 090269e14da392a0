/*
 * Checks how an outdoor-air system is drawn: two columns side by side above a mixer, with a heat
 * exchanger shared by both paths lying on one row across them. The table cases create components
 * from words, build both columns directly and read them back as words for comparison. The later
 * tests connect a real system to an air loop and check the assembled item, its buttons and what it
 * logs. Rows are cells of 100 units, and a column stores its cells from the mixer upwards, so they
 * are read in reverse to get the order on screen.
 */
#include "LoopItemsFixture.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_lib/hvac/GridScene.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/OASystemItem.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// A column from the top down: an object's name, "+" for a plain cell, "-"
// for the row the other column's exchanger covers.
std::vector<std::string> columnFromTop(const OABranchItem& column) {
  std::vector<std::string> result;
  const auto& items = column.gridItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (*it == nullptr) {
      // The null cell is kept as an entry of its own, so that an index into the result is also a
      // row number.
      result.push_back("-");
    } else {
      result.push_back((*it)->modelObject() ? (*it)->modelObject()->nameString() : std::string("+"));
    }
  }
  return result;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> result;
  for (std::string word; in >> word;) {
    result.push_back(word);
  }
  return result;
}

// Paths run from the mixer outwards and columns from the top down, so a column reads its path
// backwards with fillers added. For "a1 HX a2" and "r1 r2 HX r3" the exchanger has one component
// below it outdoors and two on the relief side. The outdoor column gets one plain cell under it,
// giving "a2 - + a1" beside "r3 HX r2 r1", four rows each.
struct ColumnCase
{
  const char* what;
  // Both paths from the mixer outwards; words starting with HX are heat
  // exchangers, the same object in both paths.
  const char* oaPath;
  const char* reliefPath;
  const char* oaColumn;
  const char* reliefColumn;
  int height;

  friend std::ostream& operator<<(std::ostream& os, const ColumnCase& c) { return os << c.what; }
};

class OAColumns : public ::testing::TestWithParam<ColumnCase>
{
 protected:
  void SetUp() override { m_scene.addItem(m_root); }

  std::vector<model::ModelObject> path(const std::string& text) {
    std::vector<model::ModelObject> result;
    for (const auto& word : words(text)) {
      // A word seen before returns the object made for it the first time. This is what makes an
      // exchanger named in both paths one shared object and not two that look alike.
      auto found = m_objects.find(word);
      if (found == m_objects.end()) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        model::ModelObject object = word.rfind("HX", 0) == 0
                                      ? model::ModelObject(model::HeatExchangerAirToAirSensibleAndLatent(m_model))
                                      : model::ModelObject(model::FanConstantVolume(m_model));
        // The name is what columnFromTop reports, so it must equal the word used in the table.
        object.setName(word);
        found = m_objects.emplace(word, object).first;
      }
      result.push_back(found->second);
    }
    return result;
  }

  // The model is declared first and so destroyed last, after the scene and its items have gone.
  model::Model m_model;
  std::map<std::string, model::ModelObject> m_objects;
  GridScene m_scene;
  // The scene takes ownership in SetUp, so nothing here deletes it.
  GridItem* m_root = new GridItem;
};

TEST_P(OAColumns, lineUpTheExchangersAndFillTheShorterPath) {
  const auto oaPath = path(GetParam().oaPath);
  const auto reliefPath = path(GetParam().reliefPath);
  // Each column takes its own path first and the opposite one second; it needs both to find the
  // shared exchangers and the rows to fill.
  auto* relief = new OAReliefBranchItem(reliefPath, oaPath, m_root);
  auto* outdoor = new OASupplyBranchItem(oaPath, reliefPath, m_root);
  EXPECT_EQ(columnFromTop(*outdoor), words(GetParam().oaColumn));
  EXPECT_EQ(columnFromTop(*relief), words(GetParam().reliefColumn));
  EXPECT_EQ(outdoor->getVGridLength(), GetParam().height);
  EXPECT_EQ(relief->getVGridLength(), GetParam().height);
  // Each exchanger lies on the row the outdoor-air column leaves empty.
  int row = 0;
  // Walks down from the top with the row counted alongside, so each cell's position can be checked
  // against its place in the list.
  for (auto it = relief->gridItems().rbegin(); it != relief->gridItems().rend(); ++it, ++row) {
    EXPECT_EQ(static_cast<int>((*it)->y() / 100), row);
    if (kindOf(*it) == typeid(OAAirToAirItem)) {
      EXPECT_EQ(columnFromTop(*outdoor)[static_cast<std::size_t>(row)], "-");
      EXPECT_EQ((*it)->getHGridLength(), 2);
    }
  }
}

// In the twoExchangers case, a1 lies between the exchangers outdoors with nothing opposite, so the
// relief column gets a plain cell there. Beyond HX2 only the relief side has r1, so the outdoor
// column is filled at the top. Both end up four rows high.
INSTANTIATE_TEST_SUITE_P(
  OASystemItem, OAColumns,
  ::testing::Values(ColumnCase{"bothEmpty", "", "", "", "", 0},
                    ColumnCase{"reliefEmpty", "a1 a2 a3", "", "a3 a2 a1", "+ + +", 3},
                    ColumnCase{"outdoorAirEmpty", "", "r1 r2", "+ +", "r2 r1", 2},
                    ColumnCase{"exchangerInBoth", "a1 HX a2", "r1 r2 HX r3", "a2 - + a1", "r3 HX r2 r1", 4},
                    ColumnCase{"exchangerFirstAndFourth", "HX", "r1 r2 r3 HX", "- + + +", "HX r3 r2 r1", 4},
                    ColumnCase{"twoExchangers", "HX1 a1 HX2", "HX1 HX2 r1", "+ - a1 -", "r1 HX2 + HX1", 4},
                    // Paths that disagree: each shows its own components, nothing spans both.
                    ColumnCase{"exchangerInOnePathOnly", "a1 HX", "r1", "HX a1", "+ r1", 2},
                    ColumnCase{"exchangersInOtherOrder", "HX1 HX2", "HX2 HX1", "HX2 HX1", "HX1 HX2", 2}),
  [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.what); });

class OASystemItems : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_scene.addItem(m_root);
    auto outlet = objects.air.supplyOutletNode();
    ASSERT_TRUE(oa.addToNode(outlet));
  }

  LoopObjects objects;
  // Built from the model inside objects, which therefore has to be declared before it.
  model::AirLoopHVACOutdoorAirSystem oa{objects.model, model::ControllerOutdoorAir(objects.model)};
  GridScene m_scene;
  GridItem* m_root = new GridItem;
};

TEST_F(OASystemItems, aBareSystemIsItsEndNodesAboveItsMixer) {
  auto* item = new OASystemItem(oa, m_root);
  EXPECT_EQ(item->getHGridLength(), 2);
  EXPECT_EQ(item->getVGridLength(), 2);
  EXPECT_FALSE(item->modelObject());
  // The mixer cell stands for the whole system; the enclosing item carries no object.
  EXPECT_EQ(item->mixerItem()->modelObject(), oa);
  EXPECT_EQ(item->mixerItem()->pos(), QPointF(0, 100));
  EXPECT_EQ(item->reliefNodeItem()->pos(), QPointF(0, 0));
  EXPECT_EQ(item->oaNodeItem()->pos(), QPointF(100, 0));
  EXPECT_EQ(item->oaNodeItem()->modelObject(), oa.outboardOANode());
  EXPECT_EQ(item->reliefNodeItem()->modelObject(), oa.outboardReliefNode());
  EXPECT_EQ(item->oaBranch()->getVGridLength(), 0);
  EXPECT_EQ(item->reliefBranch()->getVGridLength(), 0);
  EXPECT_FALSE(item->oaBranch()->acceptHoverEvents());
}

TEST_F(OASystemItems, anExchangerOnBothPathsIsDrawnOnceAcrossBothColumns) {
  model::HeatExchangerAirToAirSensibleAndLatent exchanger(objects.model);
  exchanger.setName("Recovery");
  model::FanConstantVolume reliefFan(objects.model);
  reliefFan.setName("Relief Fan");
  auto outdoorNode = *oa.outboardOANode();
  auto reliefNode = *oa.outboardReliefNode();
  ASSERT_TRUE(exchanger.addToNode(outdoorNode));
  // The same exchanger is added a second time, at the relief node, which puts it on both paths.
  ASSERT_TRUE(exchanger.addToNode(reliefNode));
  ASSERT_TRUE(reliefFan.addToNode(reliefNode));

  // Opened after the model is set up and limited to one channel, so only messages from building
  // the item are counted.
  StringStreamLogSink log;
  log.setChannelRegex("vantora\\.hvac\\.OASystemItem");
  auto* item = new OASystemItem(oa, m_root);
  EXPECT_TRUE(log.logMessages().empty());
  const auto oaColumn = columnFromTop(*item->oaBranch());
  const auto reliefColumn = columnFromTop(*item->reliefBranch());
  EXPECT_EQ(oaColumn.size(), reliefColumn.size());
  // The outdoor column leaves one row free and the relief column holds the exchanger, so it is
  // drawn once.
  EXPECT_EQ(std::count(oaColumn.begin(), oaColumn.end(), "-"), 1);
  EXPECT_EQ(std::count(reliefColumn.begin(), reliefColumn.end(), "Recovery"), 1);
  EXPECT_EQ(std::count(reliefColumn.begin(), reliefColumn.end(), "Relief Fan"), 1);
  const int height = item->oaBranch()->getVGridLength();
  // The two extra rows are the end nodes on top and the mixer at the bottom. With columns of 3
  // rows, the mixer lies on row 4, at y = 400.
  EXPECT_EQ(item->getVGridLength(), height + 2);
  EXPECT_EQ(item->mixerItem()->pos(), QPointF(0, 100 * (height + 1)));
  // Removable components carry their buttons; the mixer the system's.
  EXPECT_NE(item->mixerItem()->removeButton(), nullptr);
  // The relief column draws the shared exchangers itself, so its cells can be used without a null
  // test; the outdoor column has null entries.
  for (const GridItem* cell : item->reliefBranch()->gridItems()) {
    if (cell->modelObject() && *cell->modelObject() == reliefFan) {
      EXPECT_NE(cell->removeButton(), nullptr);
    }
  }

  const QImage image = rendered(*item);
  QImage picture(image.size(), QImage::Format_ARGB32);
  picture.fill(Qt::white);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&picture);
    m_scene.render(&painter, QRectF(), item->sceneBoundingRect());
  }
  picture.save(QDir(QString::fromUtf8(vantora::test::binaryDir())).filePath(QStringLiteral("hvac-oa-system.png")));
}

TEST_F(OASystemItems, anExchangerOnOnePathIsLoggedAndShownInThatColumn) {
  model::HeatExchangerAirToAirSensibleAndLatent exchanger(objects.model);
  exchanger.setName("Recovery");
  auto outdoorNode = *oa.outboardOANode();
  ASSERT_TRUE(exchanger.addToNode(outdoorNode));
  StringStreamLogSink log;
  log.setChannelRegex("vantora\\.hvac\\.OASystemItem");
  auto* item = new OASystemItem(oa, m_root);
  // One message is expected for the exchanger that the relief path lacks. It is then drawn as an
  // ordinary cell of the outdoor column, and no row is left free for it.
  EXPECT_EQ(log.logMessages().size(), 1U);
  const auto oaColumn = columnFromTop(*item->oaBranch());
  EXPECT_EQ(std::count(oaColumn.begin(), oaColumn.end(), "Recovery"), 1);
  EXPECT_EQ(std::count(oaColumn.begin(), oaColumn.end(), "-"), 0);
}

}  // namespace
