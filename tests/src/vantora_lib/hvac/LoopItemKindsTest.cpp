/*
 * Drives the diagram items of HVAC loops through parameterised tests, with tables of cases feeding
 * shared test bodies. A case holds a factory rather than an item, so the items are built inside
 * the running test and expectations placed in a factory count towards that test. Model objects
 * come from a LoopObjects fixture, are handed over with setModelObject, and the item is then asked
 * for its bounds, children, pipe lines, icons or painted image. Items live outside any scene, so
 * the tests own and delete them. Later tests cover single behaviours: renames, node managers,
 * setpoint marks, links between loops and plenum zones.
 */
#include "../AssertionLog.hpp"
#include "LoopItemsFixture.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/NodeContextButtonItem.hpp>
#include <vantora_lib/hvac/SetpointIcons.hpp>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using Make = std::function<ModelObjectGraphicsItem*()>;

// Every kind, as its builder makes it.
struct Kind
{
  // Besides ending up in the test's name, this is a key: isNodeKind, objectFor and the
  // "HalfHeight" search all compare against it. Renaming an entry without them changes what is
  // expected of that kind.
  const char* name;
  // Each call gives a new item without a parent, which the caller must own.
  Make make;
  // Expected bounding rectangle in item units, 100 to a cell. The place of the remove button and
  // the width of the plain comparison cell are worked out from it too.
  QRectF bounds;
};

// A new item kind gets both ItemKinds tests by being added here. One that takes neither nodes nor
// plenums needs nothing else; other kinds also need a branch in the helpers below and in the size
// test.
std::vector<Kind> allKinds() {
  const QRectF cell(0, 0, 100, 100);
  const QRectF twoCells(0, 0, 200, 100);
  const QRectF half(0, 0, 100, 50);
  return {
    {"OneThreeStraight", [] { return new OneThreeStraightItem; }, cell},
    {"OneThreeStraightDualDuct", [] { return new OneThreeStraightItem(nullptr, true); }, cell},
    {"TwoFourStraight", [] { return new TwoFourStraightItem; }, cell},
    {"OneTwoStraight", [] { return new OneTwoStraightItem; }, cell},
    {"OneFourStraight", [] { return new OneFourStraightItem; }, cell},
    {"TwoThreeStraight", [] { return new TwoThreeStraightItem; }, cell},
    {"TwoThreeStraight2", [] { return new TwoThreeStraightItem2; }, cell},
    {"ThreeFourStraight", [] { return new ThreeFourStraightItem; }, cell},
    {"OneTwoFourStraight", [] { return new OneTwoFourStraightItem; }, cell},
    {"TwoThreeFourStraight", [] { return new TwoThreeFourStraightItem; }, cell},
    {"OneThreeNode", [] { return new OneThreeNodeItem; }, cell},
    {"TwoFourNode", [] { return new TwoFourNodeItem; }, cell},
    {"OAStraightNode", [] { return new OAStraightNodeItem; }, cell},
    {"OneThreeWaterToAir", [] { return new OneThreeWaterToAirItem; }, cell},
    {"OneThreeWaterToWater", [] { return new OneThreeWaterToWaterItem; }, cell},
    {"SupplyPlenum", [] { return new SupplyPlenumItem; }, cell},
    {"ReturnPlenum", [] { return new ReturnPlenumItem; }, cell},
    {"OneThreeDualDuctMixer", [] { return new OneThreeDualDuctMixerItem; }, cell},
    {"DualDuctTee", [] { return new DualDuctTee; }, twoCells},
    {"SupplySplitter", [] { return new SupplySplitterItem; }, cell},
    {"SupplyMixer", [] { return new SupplyMixerItem; }, cell},
    {"Mixer", [] { return new MixerItem; }, cell},
    {"Splitter", [] { return new SplitterItem; }, cell},
    {"SystemCenter", [] { return new SystemCenterItem; }, cell},
    {"OAMixer", [] { return new OAMixerItem; }, twoCells},
    {"OAAirToAir", [] { return new OAAirToAirItem; }, twoCells},
    {"OAEndNode", [] { return new OAEndNodeItem; }, cell},
    {"OASupplyStraight", [] { return new OASupplyStraightItem; }, cell},
    {"OAReliefStraight", [] { return new OAReliefStraightItem; }, cell},
    {"HalfHeightOneThreeStraight", [] { return new HalfHeightOneThreeStraightItem; }, half},
    {"HalfHeightOneThreeNode", [] { return new HalfHeightOneThreeNodeItem; }, half},
  };
}

// Looks at direct children only. A child that is no QGraphicsObject gives null from
// toGraphicsObject, and qobject_cast passes null through, so such children are skipped rather than
// dereferenced.
std::vector<RemoveButtonItem*> removeButtons(const QGraphicsItem& item) {
  std::vector<RemoveButtonItem*> buttons;
  for (QGraphicsItem* child : item.childItems()) {
    if (auto* button = qobject_cast<RemoveButtonItem*>(child->toGraphicsObject())) {
      buttons.push_back(button);
    }
  }
  return buttons;
}

// The match is on the whole name, so HalfHeightOneThreeNode is not among them: that kind is tested
// as one that accepts a coil and shows a remove button.
bool isNodeKind(const std::string& name) {
  return name == "OneThreeNode" || name == "TwoFourNode" || name == "OAStraightNode";
}

// A new object of the model that an item of the kind stands for.
model::ModelObject objectFor(const std::string& kindName, const model::Model& model) {
  if (isNodeKind(kindName)) {
    return model::Node(model);
  }
  if (kindName == "SupplyPlenum") {
    return model::AirLoopHVACSupplyPlenum(model);
  }
  if (kindName == "ReturnPlenum") {
    return model::AirLoopHVACReturnPlenum(model);
  }
  // The fallback for every kind not named above, water-to-water cells included. The coil is on no
  // loop, which is enough for an item to hold it and for it to be removed again.
  return model::CoilHeatingWater(model);
}

// GoogleTest builds a new fixture for each test, so every case has its own model and may remove
// objects without disturbing the others.
class ItemKinds : public ::testing::TestWithParam<Kind>
{
 protected:
  LoopObjects objects;
};

// Sizes, and the remove button of a removable component: one, 30 units in
// from the bottom-right corner; none for a node, none without an object.
TEST_P(ItemKinds, haveTheirSizeAndARemoveButtonExactlyForRemovableObjects) {
  std::unique_ptr<ModelObjectGraphicsItem> empty(GetParam().make());
  EXPECT_EQ(empty->boundingRect(), GetParam().bounds);
  EXPECT_TRUE(removeButtons(*empty).empty());
  EXPECT_FALSE(empty->flags() & QGraphicsItem::ItemIsSelectable);
  // The image is dropped: the call only makes sure that an item without an object can be painted.
  rendered(*empty);

  std::unique_ptr<ModelObjectGraphicsItem> withNode(GetParam().make());
  // Every kind is handed the node, including kinds that may refuse it, so only the missing button
  // is checked here and not whether the item kept the object.
  withNode->setModelObject(objects.bareNode);
  EXPECT_TRUE(removeButtons(*withNode).empty());

  // Plenum items take plenums only; every other kind takes a removable coil,
  // except the node kinds, which take nodes only.
  const std::string name = GetParam().name;
  const bool nodeKind = isNodeKind(name);
  // The coil is the default; the plenum kinds replace it below. Node kinds keep it on purpose, as
  // the object they have to refuse.
  std::optional<model::ModelObject> removable = objects.coilOnAirOnly;
  if (name == "SupplyPlenum") {
    removable = objects.supplyPlenum;
  } else if (name == "ReturnPlenum") {
    removable = objects.returnPlenum;
  }
  std::unique_ptr<ModelObjectGraphicsItem> withComponent(GetParam().make());
  withComponent->setModelObject(removable);
  const auto buttons = removeButtons(*withComponent);
  // A refused object leaves the item empty, so the checks that follow, which need a button and a
  // held object, don't apply to node kinds.
  if (nodeKind) {
    EXPECT_TRUE(buttons.empty());
    EXPECT_FALSE(withComponent->modelObject());
    return;
  }
  // Has to be an ASSERT, since front() on an empty vector is undefined.
  ASSERT_EQ(buttons.size(), 1U);
  const QRectF bounds = GetParam().bounds;
  // The offset is taken from the kind's own bounds: (70, 70) for one cell, (170, 70) for two cells
  // and (70, 20) for half height.
  EXPECT_EQ(buttons.front()->pos(), QPointF(bounds.width() - 30, bounds.height() - 30));
  EXPECT_TRUE(withComponent->flags() & QGraphicsItem::ItemIsSelectable);
  EXPECT_TRUE(withComponent->acceptDrops());
  // The button is already there, so asking for it again must leave one button and not stack a
  // second on top.
  withComponent->setDeletable(true);
  EXPECT_EQ(removeButtons(*withComponent).size(), 1U);
  rendered(*withComponent);
}

// Once its object has left the model, an item paints a plain cell: nothing
// of the removed object is asked for.
TEST_P(ItemKinds, paintOnlyAPlainCellOnceTheirObjectIsRemoved) {
  const std::string name = GetParam().name;
  model::ModelObject object = objectFor(name, objects.model);
  std::unique_ptr<ModelObjectGraphicsItem> item(GetParam().make());
  item->setModelObject(object);
  // Makes sure the kind accepted the object. Had it been refused, the item would be empty from the
  // start and the checks on removal would prove nothing.
  ASSERT_TRUE(item->modelObject()) << name;
  // remove() returns what was taken out of the model, so an empty result means that nothing was
  // removed. It has to come after setModelObject, because the case under test is an item that
  // outlives its object.
  ASSERT_FALSE(object.remove().empty());
  // The two answers go together: the item still knows that it had an object, but no longer hands
  // it out as a live one.
  EXPECT_TRUE(item->hasRemovedObject());
  EXPECT_FALSE(item->liveModelObject());

  // These kinds can't be compared with a grid cell, so one pixel is sampled instead: (50, 25), the
  // middle of their 100 by 50 area, must still have the white that rendered() fills in first.
  if (name.find("HalfHeight") != std::string::npos) {
    // Half-height pieces have no background of their own.
    EXPECT_EQ(rendered(*item).pixelColor(50, 25), QColor(Qt::white));
    return;
  }
  GridItem cell;
  // Images of different sizes are never equal, so the plain cell is made as wide as the item:
  // bounds of 200 give a length of 2.
  cell.setHGridLength(static_cast<int>(GetParam().bounds.width() / 100));
  EXPECT_EQ(rendered(*item), rendered(cell));
}

// The lambda turns the entry's name into the test's suffix. GoogleTest requires these to be unique
// and made of letters, digits and underscores, which limits what allKinds may use.
INSTANTIATE_TEST_SUITE_P(LoopItems, ItemKinds, ::testing::ValuesIn(allKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// Lengths and positions are given in cells and come out multiplied by 100, with the column first:
// setGridPos(2, 3) gives (200, 300). Changing the lengths stretches the rectangle right and down
// from its own origin.
TEST(LoopGridItem, measuresInCells) {
  GridItem item;
  EXPECT_EQ(item.getHGridLength(), 1);
  EXPECT_EQ(item.getVGridLength(), 1);
  EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 100, 100));
  item.setGridPos(2, 3);
  EXPECT_EQ(item.pos(), QPointF(200, 300));
  item.setHGridLength(3);
  item.setVGridLength(2);
  EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 300, 200));
}

// The rename is made on the model object and setModelObject isn't called again, so the item has to
// pick up the change by itself.
TEST(LoopItems, showTheObjectsNameAsToolTipAndFollowRenames) {
  LoopObjects objects;
  OneThreeWaterToAirItem item;
  item.setModelObject(objects.coilOnBoth);
  EXPECT_EQ(item.toolTip(), "Hot Water Coil");
  objects.coilOnBoth.setName("Reheat Coil");
  EXPECT_EQ(item.toolTip(), "Reheat Coil");
}

// ---------------------------------------------------------------- pipes

struct Segments
{
  const char* name;
  // Called in the test body, so items are built only when their case runs.
  std::function<std::vector<QLineF>()> lines;
  // Compared as a vector of directed lines: both the order of the segments and which end comes
  // first matter, so {50, 50, 50, 0} doesn't match {50, 0, 50, 50}.
  std::vector<QLineF> expected;
};

class PipeSegments : public ::testing::TestWithParam<Segments>
{};

// The expected lines fix the numbering of the sides: One is right, Two is top, Three is left and
// Four is bottom, with y growing downwards. OneTwo, for example, runs from the centre (50, 50) to
// (100, 50) and to (50, 0).
TEST_P(PipeSegments, joinTheCellSidesTheirNamesSay) {
  EXPECT_EQ(GetParam().lines(), GetParam().expected);
}

// Covers kinds that need no setup. The item is a temporary, but the lambda returns the lines by
// value, so they outlive it.
template <typename Item>
std::function<std::vector<QLineF>()> linesOf() {
  return [] { return Item().pipeLines(); };
}

// Items several cells high put their branches at the middle of a row, y = 100 * row + 50. Cases
// that need setup use a lambda of their own, which can also check the height the setup produced.
INSTANTIATE_TEST_SUITE_P(
  LoopItems, PipeSegments,
  ::testing::Values(
    Segments{"OneThree", linesOf<OneThreeStraightItem>(), {{0, 50, 100, 50}}},
    Segments{"OneThreeDualDuct", [] { return OneThreeStraightItem(nullptr, true).pipeLines(); },
             {{0, 25, 100, 25}, {0, 75, 100, 75}}},
    Segments{"TwoFour", linesOf<TwoFourStraightItem>(), {{50, 0, 50, 100}}},
    Segments{"OneTwo", linesOf<OneTwoStraightItem>(), {{50, 50, 100, 50}, {50, 50, 50, 0}}},
    Segments{"OneFour", linesOf<OneFourStraightItem>(), {{50, 50, 100, 50}, {50, 50, 50, 100}}},
    Segments{"TwoThree", linesOf<TwoThreeStraightItem>(), {{50, 50, 0, 50}, {50, 50, 50, 0}}},
    Segments{"TwoThree2", linesOf<TwoThreeStraightItem2>(), {{0, 75, 50, 75}, {50, 0, 50, 75}}},
    Segments{"ThreeFour", linesOf<ThreeFourStraightItem>(), {{50, 50, 0, 50}, {50, 50, 50, 100}}},
    Segments{"OneTwoFour", linesOf<OneTwoFourStraightItem>(), {{50, 0, 50, 100}, {50, 50, 100, 50}}},
    Segments{"TwoThreeFour", linesOf<TwoThreeFourStraightItem>(), {{50, 0, 50, 100}, {0, 50, 50, 50}}},
    Segments{"DualDuctTee", linesOf<DualDuctTee>(), {{0, 25, 50, 25}, {50, 0, 50, 25}, {0, 75, 200, 75}}},
    Segments{"OAMixer", linesOf<OAMixerItem>(), {{0, 50, 200, 50}, {50, 50, 50, 0}, {150, 50, 150, 0}}},
    Segments{"OAEndNode", linesOf<OAEndNodeItem>(), {{50, 50, 50, 100}}},
    Segments{"SupplySplitterOneBranch", linesOf<SupplySplitterItem>(), {{0, 50, 50, 50}}},
    Segments{"SupplySplitterTwoBranches",
             [] {
               SupplySplitterItem item;
               // Positions are rows, which needn't be adjacent. Rows 0 and 2 give branches at y =
               // 50 and 250, a height of 3 rows, and an inlet halfway between them at 150.
               item.setBaselineBranchPositions({0, 2});
               EXPECT_EQ(item.getVGridLength(), 3);
               EXPECT_FALSE(item.showsImage());
               return item.pipeLines();
             },
             {{50, 50, 100, 50}, {50, 250, 100, 250}, {50, 50, 50, 250}, {0, 150, 50, 150}}},
    Segments{"MixerThreeBranches",
             [] {
               MixerItem item;
               // Given only a count, the branches take every other row: three use rows 0, 2 and 4,
               // so the height is 2 * 3 - 1 = 5. The single pipe on the left meets the collector
               // at its middle, y = 250.
               item.setNumberBranches(3);
               EXPECT_EQ(item.getVGridLength(), 5);
               return item.pipeLines();
             },
             {{50, 50, 50, 450}, {0, 250, 50, 250}, {50, 50, 100, 50}, {50, 250, 100, 250}, {50, 450, 100, 450}}},
    Segments{"SupplyMixerTwoBranches",
             [] {
               SupplyMixerItem item;
               // Branches at y = 50 and 250 come in on the left, and the joined pipe leaves on the
               // right at 150. The splitter case below expects exactly the same segments.
               item.setNumberBranches(2);
               return item.pipeLines();
             },
             {{50, 50, 50, 250}, {50, 150, 100, 150}, {0, 50, 50, 50}, {0, 250, 50, 250}}},
    Segments{"SplitterTwoBranches",
             [] {
               SplitterItem item;
               item.setNumberBranches(2);
               return item.pipeLines();
             },
             {{50, 50, 50, 250}, {50, 150, 100, 150}, {0, 50, 50, 50}, {0, 250, 50, 250}}},
    // Branch 0 on the first deck, branch 1 on both: two collectors, the
    // first deck's inlet hopping over the second's collector.
    Segments{"SplitterDualDuct",
             [] {
               SplitterItem item;
               item.setBranchDecks({0, 2});
               // A branch on both decks counts twice: {0, 2} has two entries but gives 1 + 2 = 3
               // branches, and so 2 * 3 - 1 = 5 rows.
               EXPECT_EQ(item.numberBranches(), 3);
               EXPECT_EQ(item.getVGridLength(), 5);
               EXPECT_EQ(item.firstDeck1Branch(), 0);
               EXPECT_EQ(item.firstDeck2Branch(), 1);
               // A hop is a 20 by 20 square centred where a horizontal pipe crosses a collector it
               // doesn't join. {65, 265, 20, 20} has its centre at (75, 275), so the pipe at y =
               // 275 stops at x = 65 and goes on from 85. Hops and pipe lines have to be changed
               // together, or gaps appear that no hop covers.
               EXPECT_EQ(item.hops(), (std::vector<QRectF>{{65, 265, 20, 20}, {15, 215, 20, 20}, {15, 415, 20, 20}}));
               return item.pipeLines();
             },
             {{75, 25, 75, 425},
              {25, 175, 25, 475},
              {75, 225, 100, 225},
              {25, 275, 65, 275},
              {85, 275, 100, 275},
              {0, 225, 15, 225},
              {35, 225, 75, 225},
              {0, 425, 15, 425},
              {35, 425, 75, 425},
              {0, 50, 25, 50},
              {0, 275, 25, 275},
              {0, 475, 25, 475}}}),
  [](const auto& info) { return std::string(info.param.name); });

// The right-hand pipe stands 50 units in from the right edge, so 7 cells put it at x = 700 - 50 =
// 650, and its arrow starts 13 units to the left, at 637. With both dual-duct settings on, a
// second pipe appears 200 units further left, at 450, drawn as two halves, with its arrow at 437.
TEST(LoopSystemCenter, placesItsArrowsFromItsWidth) {
  SystemCenterItem single;
  single.setHGridLength(7);
  EXPECT_EQ(single.arrowPositions(), (std::vector<QPoint>{{637, 25}}));
  EXPECT_EQ(single.pipeLines(), (std::vector<QLineF>{{50, 0, 50, 100}, {650, 0, 650, 100}}));

  SystemCenterItem dual;
  dual.setHGridLength(7);
  dual.setSupplyDualDuct(true);
  dual.setDemandDualDuct(true);
  EXPECT_EQ(dual.arrowPositions(), (std::vector<QPoint>{{637, 25}, {437, 25}}));
  EXPECT_EQ(dual.pipeLines(),
            (std::vector<QLineF>{{50, 0, 50, 100}, {650, 0, 650, 100}, {450, 0, 450, 50}, {450, 50, 450, 100}}));
  EXPECT_EQ(rendered(dual).size(), QSize(700, 100));
}

// ---------------------------------------------------------------- nodes

struct NodeCase
{
  const char* name;
  std::function<NodeItem*()> make;
  // Resource path of the expected mark; it has to match exactly, including the "_right" ending
  // that only the TwoFour kind uses here.
  QString icon;
  // Where the context arrow should sit, in the item's own coordinates.
  QPointF button;
};

class NodeKinds : public ::testing::TestWithParam<NodeCase>
{
 protected:
  LoopObjects objects;
};

TEST_P(NodeKinds, showTheFirstManagersMarkAndAContextArrow) {
  std::unique_ptr<NodeItem> item(GetParam().make());
  // The fixture put a scheduled setpoint manager on this node, and both the mark and the arrow
  // come from that.
  item->setModelObject(objects.airOutlet);
  EXPECT_EQ(item->setpointIcon(), GetParam().icon);
  ASSERT_NE(item->contextButton(), nullptr);
  EXPECT_EQ(item->contextButton()->pos(), GetParam().button);
  // Qt's default is 0, so a node item is drawn above siblings that keep the default.
  EXPECT_EQ(item->zValue(), 1);

  // Given another node, the old arrow goes and no new one comes.
  item->setModelObject(objects.bareNode);
  EXPECT_EQ(item->contextButton(), nullptr);
  EXPECT_TRUE(item->setpointIcon().isEmpty());
  // contextButton() could be null while the old arrow was still a child and still drawn; an empty
  // child list rules that out.
  EXPECT_EQ(item->childItems().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
  LoopItems, NodeKinds,
  ::testing::Values(NodeCase{"OneThree", [] { return new OneThreeNodeItem; }, ":/images/setpoint_scheduled.png", {70, 15}},
                    NodeCase{"TwoFour", [] { return new TwoFourNodeItem; }, ":/images/setpoint_scheduled_right.png",
                             {72, 65}},
                    NodeCase{"OAStraight", [] { return new OAStraightNodeItem; }, ":/images/setpoint_scheduled.png",
                             {70, 65}}),
  [](const auto& info) { return std::string(info.param.name); });

// Only the first manager counts, even when a later one has a mark.
TEST(LoopNodeItems, followOnlyTheFirstSetpointManager) {
  // The order of adding is the point. The first manager is of a temperature type but controls a
  // humidity variable, a pair that has no mark, and the second must not fill in for it.
  LoopObjects objects;
  auto node = objects.hotWater.supplyInletNode();
  model::SetpointManagerOutdoorAirPretreat pretreat(objects.model);
  ASSERT_TRUE(pretreat.setControlVariable("HumidityRatio"));
  ASSERT_TRUE(pretreat.addToNode(node));
  model::SetpointManagerMixedAir mixed(objects.model);
  ASSERT_TRUE(mixed.addToNode(node));
  // If adding the second manager had replaced the first, the test would say nothing about which
  // one counts.
  ASSERT_EQ(node.setpointManagers().size(), 2U);

  OneThreeNodeItem item;
  item.setModelObject(node);
  // The arrow needs only a manager, while the mark also needs a fitting type and variable, so a
  // node can show the first without the second.
  EXPECT_NE(item.contextButton(), nullptr);
  EXPECT_TRUE(item.setpointIcon().isEmpty());
}

TEST(LoopNodeItems, refuseObjectsThatAreNoNodes) {
  LoopObjects objects;
  // The list type is spelled out because three different pointer types would not deduce to one.
  // All three items exist before the first round and each gets its owner only in its own round, so
  // the body uses EXPECT alone: an ASSERT would return early and leak the rest.
  for (NodeItem* item : std::initializer_list<NodeItem*>{new OneThreeNodeItem, new TwoFourNodeItem,
                                                         new OAStraightNodeItem}) {
    std::unique_ptr<NodeItem> owner(item);
    item->setModelObject(objects.coilOnAirOnly);
    EXPECT_FALSE(item->modelObject());
    EXPECT_TRUE(item->childItems().isEmpty());
    EXPECT_TRUE(item->setpointIcon().isEmpty());
    rendered(*item);
  }
}

struct IconCase
{
  const char* name;
  IddObjectType type;
  // Case matters: "Temperature" gives a mark for a fitting type, "temperature" gives none.
  std::string controlVariable;
  SetpointIconSide side;
  // An empty string means that the combination has no mark.
  QString expected;
};

class SetpointMarks : public ::testing::TestWithParam<IconCase>
{};

TEST_P(SetpointMarks, comeFromTheTypeAndTheControlledVariable) {
  const IconCase& c = GetParam();
  const QString path = setpointIconPath(c.type, c.controlVariable, c.side);
  EXPECT_EQ(path, c.expected);
  // The ":/" paths point into Qt's compiled-in resources, so this also catches an image that was
  // renamed or left out of them. An empty path has no file to look for.
  if (!path.isEmpty()) {
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  }
}

// A mark needs a known manager type and a variable of that type's group. "MaximumTemperature"
// serves a temperature type and "MaximumHumidityRatio" a humidity type; crossing the groups gives
// an empty path, and so does a type that is no manager.
INSTANTIATE_TEST_SUITE_P(
  LoopItems, SetpointMarks,
  ::testing::Values(
    IconCase{"scheduledLeft", model::SetpointManagerScheduled::iddObjectType(), "Temperature", SetpointIconSide::Left,
             ":/images/setpoint_scheduled.png"},
    IconCase{"scheduledRight", model::SetpointManagerScheduled::iddObjectType(), "Temperature",
             SetpointIconSide::Right, ":/images/setpoint_scheduled_right.png"},
    IconCase{"singleZoneCoolingSharesTheSingleZoneMark", model::SetpointManagerSingleZoneCooling::iddObjectType(),
             "Temperature", SetpointIconSide::Left, ":/images/setpoint_singlezone.png"},
    IconCase{"warmestFlowMaximumTemperature", model::SetpointManagerWarmestTemperatureFlow::iddObjectType(),
             "MaximumTemperature", SetpointIconSide::Right, ":/images/setpoint_warmest_tempflow_right.png"},
    IconCase{"humidityMaximum", model::SetpointManagerSingleZoneHumidityMaximum::iddObjectType(),
             "MaximumHumidityRatio", SetpointIconSide::Left, ":/images/setpoint_singlezone_humidity_max.png"},
    IconCase{"humidityTypeNamingTemperature", model::SetpointManagerSingleZoneHumidityMaximum::iddObjectType(),
             "MaximumTemperature", SetpointIconSide::Left, ""},
    IconCase{"temperatureTypeNamingHumidity", model::SetpointManagerOutdoorAirPretreat::iddObjectType(),
             "HumidityRatio", SetpointIconSide::Left, ""},
    IconCase{"lowerCaseTemperatureIsNoTemperature", model::SetpointManagerMixedAir::iddObjectType(), "temperature",
             SetpointIconSide::Left, ""},
    IconCase{"systemNodeResetHumidity", model::SetpointManagerSystemNodeResetHumidity::iddObjectType(),
             "HumidityRatio", SetpointIconSide::Right, ":/images/setpoint_systemnodereset_humidity_right.png"},
    IconCase{"notAManager", model::Node::iddObjectType(), "Temperature", SetpointIconSide::Left, ""}),
  [](const auto& info) { return std::string(info.param.name); });

// Every manager type has both marks of its group among the images.
TEST(LoopSetpointMarks, existForEveryManagerOnBothSides) {
  using namespace model;
  const std::vector<IddObjectType> temperatureTypes{
    SetpointManagerMixedAir::iddObjectType(), SetpointManagerSingleZoneReheat::iddObjectType(),
    SetpointManagerSingleZoneCooling::iddObjectType(), SetpointManagerSingleZoneHeating::iddObjectType(),
    SetpointManagerScheduled::iddObjectType(), SetpointManagerScheduledDualSetpoint::iddObjectType(),
    SetpointManagerWarmest::iddObjectType(), SetpointManagerColdest::iddObjectType(),
    SetpointManagerOutdoorAirReset::iddObjectType(), SetpointManagerFollowGroundTemperature::iddObjectType(),
    SetpointManagerFollowOutdoorAirTemperature::iddObjectType(),
    SetpointManagerFollowSystemNodeTemperature::iddObjectType(),
    SetpointManagerMultiZoneCoolingAverage::iddObjectType(), SetpointManagerMultiZoneHeatingAverage::iddObjectType(),
    SetpointManagerOutdoorAirPretreat::iddObjectType(), SetpointManagerSingleZoneOneStageCooling::iddObjectType(),
    SetpointManagerSingleZoneOneStageHeating::iddObjectType(),
    SetpointManagerWarmestTemperatureFlow::iddObjectType(),
    SetpointManagerSystemNodeResetTemperature::iddObjectType()};
  const std::vector<IddObjectType> humidityTypes{
    SetpointManagerMultiZoneHumidityMaximum::iddObjectType(), SetpointManagerMultiZoneHumidityMinimum::iddObjectType(),
    SetpointManagerMultiZoneMaximumHumidityAverage::iddObjectType(),
    SetpointManagerMultiZoneMinimumHumidityAverage::iddObjectType(),
    SetpointManagerSingleZoneHumidityMaximum::iddObjectType(),
    SetpointManagerSingleZoneHumidityMinimum::iddObjectType(),
    SetpointManagerSystemNodeResetHumidity::iddObjectType()};
  std::set<QString> paths;
  // Both pairs deduce to the same type, a vector and a const char*, which the braced list needs.
  // The bare word "Humidity" is enough for the humidity types, without a full variable name.
  for (const auto& [types, variable] : {std::pair(temperatureTypes, "Temperature"), std::pair(humidityTypes, "Humidity")}) {
    for (const IddObjectType& type : types) {
      for (SetpointIconSide side : {SetpointIconSide::Left, SetpointIconSide::Right}) {
        const QString path = setpointIconPath(type, variable, side);
        // Stricter than asking whether the file exists: a pixmap is null for an empty path, a
        // missing file and an image that can't be read.
        EXPECT_FALSE(QPixmap(path).isNull()) << type.valueDescription() << " " << path.toStdString();
        paths.insert(path);
      }
    }
  }
  // 19 temperature and 7 humidity types on two sides make 52 lookups. Only 48 paths differ,
  // because some types share a mark. A new type with marks of its own raises this by two; one that
  // shares a mark leaves it as it is.
  EXPECT_EQ(paths.size(), 48U);
}

// ---------------------------------------------------------------- links and plenums

TEST(LoopLinkedItems, showLinksExactlyWhenTheComponentIsOnBothLoops) {
  LoopObjects objects;
  struct Case
  {
    const char* name;
    std::function<LinkedComponentItem*()> make;
    model::ModelObject object;
    bool links;
  };
  // The last two cases hold components that are on both loops but sit in the other kind of cell.
  // The cell's kind counts as well as the connections, so they show no links.
  const std::vector<Case> cases{
    {"coil on both", [] { return new OneThreeWaterToAirItem; }, objects.coilOnBoth, true},
    {"coil on the air loop only", [] { return new OneThreeWaterToAirItem; }, objects.coilOnAirOnly, false},
    {"chiller on both", [] { return new OneThreeWaterToWaterItem; }, objects.chillerOnBoth, true},
    {"chiller on one", [] { return new OneThreeWaterToWaterItem; }, objects.chillerOnOne, false},
    {"coil in a water-to-water cell", [] { return new OneThreeWaterToWaterItem; }, objects.coilOnBoth, false},
    {"chiller in a water-to-air cell", [] { return new OneThreeWaterToAirItem; }, objects.chillerOnBoth, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<LinkedComponentItem> item(c.make());
    item->setModelObject(c.object);
    EXPECT_EQ(item->showsLinks(), c.links) << c.name;
    const auto links = item->linkItems();
    if (c.links) {
      // Guards the indexing below. A failure here ends the whole test, so the cases after it don't
      // run.
      ASSERT_EQ(links.size(), 2U) << c.name;
      EXPECT_EQ(links[0]->pos(), QPointF(40, 5));
      EXPECT_EQ(links[1]->pos(), QPointF(40, 75));
      EXPECT_EQ(links[0]->toolTip(), "Go to attached Loop");
      // Besides the straight pipe, a linked item draws a vertical one at x = 50, from y = 15 to
      // 85, between the upper and the lower link.
      EXPECT_EQ(item->pipeLines(), (std::vector<QLineF>{{0, 50, 100, 50}, {50, 15, 50, 85}})) << c.name;
    } else {
      EXPECT_TRUE(links.empty()) << c.name;
      EXPECT_EQ(item->pipeLines(), (std::vector<QLineF>{{0, 50, 100, 50}})) << c.name;
    }
  }
}

// The tool tip is the name of the plenum's thermal zone, not of the plenum. The two plenums are
// set through different methods, setModelObject and setModelObjectInternal, and both must lead to
// it.
TEST(LoopPlenumItems, nameTheirZoneAndRefuseOtherObjects) {
  LoopObjects objects;
  SupplyPlenumItem supply;
  supply.setModelObject(objects.supplyPlenum);
  EXPECT_EQ(supply.toolTip(), "Supply Plenum Zone");
  ReturnPlenumItem ret;
  ret.setModelObjectInternal(objects.returnPlenum);
  EXPECT_EQ(ret.toolTip(), "Return Plenum Zone");
  // The supply shape narrows from 50 units high at x = 25 to 20 at x = 75. The return shape is its
  // mirror image, and both stay centred on y = 50, the height of the straight pipes.
  EXPECT_EQ(supply.plenumShape(), QPolygonF({QPointF(25, 25), QPointF(75, 40), QPointF(75, 60), QPointF(25, 75)}));
  EXPECT_EQ(ret.plenumShape(), QPolygonF({QPointF(25, 40), QPointF(75, 25), QPointF(75, 75), QPointF(25, 60)}));

  AssertionLog log;
  // The other sort of plenum is in the list too: a supply item must refuse a return plenum just as
  // it refuses a coil or a node.
  const std::vector<model::ModelObject> wrong{objects.returnPlenum, objects.coilOnAirOnly, objects.airOutlet};
  for (const model::ModelObject& object : wrong) {
    SupplyPlenumItem item;
    item.setModelObject(object);
    EXPECT_FALSE(item.modelObject());
    EXPECT_TRUE(item.childItems().isEmpty());
    EXPECT_TRUE(item.toolTip().isEmpty());
    rendered(item);
  }
  // One entry for each refused object and no more, so painting the empty items must not add
  // entries of its own. The log has to be alive before the first refusal.
  EXPECT_EQ(log.expressions(), (std::vector<std::string>(3, "plenum")));
}

}  // namespace
