/*
 * Checks how the branches between a splitter and a mixer, or between a splitter and a list of
 * outlet nodes, become rows of cells 100 units wide in a scene. The tests build a small loop in
 * the model, finish changing it, then construct a group or a single branch under the fixture's
 * root item and read back cells, padding, lengths and positions. The model comes first because the
 * items are read as the constructor left them, apart from later calls to set padding or show the
 * drop zone. Further tests send drops through the scene or paint items into images.
 */
#include "../AssertionLog.hpp"
#include "LoopItemsFixture.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_lib/hvac/GridScene.hpp>
#include <vantora_lib/hvac/HorizontalBranchGroupItem.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/OASystemItem.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>

#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// Used as the type filter when asking a loop for the objects between two ends. Nodes are then
// listed too, so the indexes into such a path count nodes as well as equipment.
const IddObjectType kAny(IddObjectType::Catchall);

// The object of each cell of a branch, left to right; empty for a cell without one.
std::vector<std::string> cellNames(const HorizontalBranchItem& branch) {
  std::vector<std::string> names;
  for (const GridItem* item : branch.gridItems()) {
    // A cell without an object still adds an entry, so index i of the result is cell i. Tests rely
    // on this when they read names[1] for the component that follows the first cell.
    names.push_back(item->modelObject() ? item->modelObject()->nameString() : std::string());
  }
  return names;
}

// Keeps the order and any duplicates of the keys, so comparing the result with a literal list
// checks the sorting too.
std::vector<std::string> keyNames(const std::vector<model::HVACComponent>& keys) {
  std::vector<std::string> names;
  for (const auto& key : keys) {
    names.push_back(key.nameString());
  }
  return names;
}

// Position in the parent's coordinates, turned into a column: x = 300 gives 3. The division and
// cast drop fractions, so an item half a cell down would read as row 0 in gridY; the half height
// test therefore compares y() itself.
int gridX(const QGraphicsItem* item) {
  return static_cast<int>(item->x() / 100);
}

int gridY(const QGraphicsItem* item) {
  return static_cast<int>(item->y() / 100);
}

class BranchGroups : public ::testing::Test
{
 protected:
  // The scene takes ownership of the root, and the root owns the items created under it. That is
  // why the tests call new without a matching delete.
  void SetUp() override { m_scene.addItem(m_root); }

  // Hangs a named zone and its terminal on the loop and returns the terminal, so that a test can
  // compare it with the object of a cell.
  model::AirTerminalSingleDuctConstantVolumeNoReheat addZone(model::AirLoopHVAC& loop, const std::string& name) {
    model::ThermalZone zone(model);
    zone.setName(name);
    model::AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
    terminal.setName(name + " Terminal");
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
    return terminal;
  }

  // Declared before the scene so that it is destroyed after it: the items hold model objects and
  // must go while the model still exists.
  model::Model model;
  GridScene m_scene;
  // Without an owner until SetUp adds it to the scene; from then on the scene deletes it.
  GridItem* m_root = new GridItem;
};

TEST_F(BranchGroups, aSplitterWithoutBranchesGivesOneEmptyBranchAndTheDropZone) {
  model::PlantLoop plant(model);
  auto* group = new HorizontalBranchGroupItem(plant.supplySplitter(), plant.supplyMixer(), m_root);
  ASSERT_EQ(group->branchItems().size(), 1U);
  // The one branch has no objects, so its width of 3 comes from padding alone, and the group takes
  // its width from that branch.
  EXPECT_EQ(group->branchItems()[0]->paddingItems().size(), 3U);
  EXPECT_EQ(group->getHGridLength(), 3);
  EXPECT_EQ(group->getVGridLength(), 1);

  group->setShowDropZone(true);
  ASSERT_EQ(group->branchItems().size(), 2U);
  HorizontalBranchItem* dropZone = group->dropZoneBranchItem();
  // The drop zone goes to the end of the list, so the indexes of the real branches stay the same
  // whether it is shown or not.
  ASSERT_EQ(dropZone, group->branchItems().back());
  EXPECT_TRUE(dropZone->isDropZone());
  EXPECT_TRUE(dropZone->acceptDrops());
  EXPECT_EQ(dropZone->modelObject(), plant.supplySplitter());
  EXPECT_EQ(dropZone->getHGridLength(), 3);
  EXPECT_EQ(dropZone->getVGridLength(), 1);
  // The drop zone paints its own box across its full width, so padding cells must not show through
  // it.
  for (const auto* padding : dropZone->paddingItems()) {
    EXPECT_FALSE(padding->isVisible());
  }
  // A branch only stores its object: not selectable, no remove button.
  EXPECT_FALSE(dropZone->flags() & QGraphicsItem::ItemIsSelectable);
  EXPECT_EQ(dropZone->removeButton(), nullptr);
  // The empty branch is row 0, row 1 is a gap and the drop zone is row 2. That makes a height of 3
  // and baselines at 0 and 2.
  EXPECT_EQ(group->getVGridLength(), 3);
  EXPECT_EQ(group->branchBaselineGridPositions(), (std::vector<int>{0, 2}));

  // Shown again: still one drop zone.
  group->setShowDropZone(true);
  EXPECT_EQ(group->branchItems().size(), 2U);
  // Hiding takes the branch out of the list and makes the accessor return null, so the pointer
  // fetched earlier is not used past this point.
  group->setShowDropZone(false);
  EXPECT_EQ(group->branchItems().size(), 1U);
  EXPECT_EQ(group->dropZoneBranchItem(), nullptr);
}

TEST_F(BranchGroups, plantSupplyBranchesKeepFlowOrderAndArePaddedToTheWidest) {
  model::PlantLoop plant(model);
  model::BoilerHotWater boiler1(model);
  model::BoilerHotWater boiler2(model);
  // The names run against the order of adding: sorting by name would put the second boiler first,
  // so the checks below can tell splitter order from name order.
  boiler1.setName("Z Boiler");
  boiler2.setName("A Boiler");
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler1));
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler2));
  model::PipeAdiabatic pipe(model);
  pipe.setName("Pipe");
  // The path starts with the boiler itself, so element 1 is the node just after it.
  auto afterBoiler1 = plant.supplyComponents(boiler1, plant.supplyMixer(), kAny)[1].cast<model::Node>();
  // Adding the pipe at that node turns node, boiler, node into five cells, with the boiler at
  // index 1 and the pipe at index 3.
  ASSERT_TRUE(pipe.addToNode(afterBoiler1));

  auto* group = new HorizontalBranchGroupItem(plant.supplySplitter(), plant.supplyMixer(), m_root);
  ASSERT_EQ(group->branchItems().size(), 2U);
  const HorizontalBranchItem* first = group->branchItems()[0];
  const HorizontalBranchItem* second = group->branchItems()[1];
  // Splitter order on the supply side, flow order within a branch.
  const auto firstNames = cellNames(*first);
  ASSERT_EQ(firstNames.size(), 5U);
  EXPECT_EQ(firstNames[1], "Z Boiler");
  EXPECT_EQ(firstNames[3], "Pipe");
  EXPECT_EQ(cellNames(*second)[1], "A Boiler");
  EXPECT_EQ(first->getHGridLength(), 5);
  // This branch has three cells of its own, and 3 + 2 padding cells match the five of the wider
  // branch.
  EXPECT_EQ(second->paddingItems().size(), 2U);
  EXPECT_EQ(second->getHGridLength(), 5);
  EXPECT_EQ(group->getHGridLength(), 5);
  // Two rows of height 1 with one gap row between them: 1 + 1 + 1 = 3, which puts the second
  // branch at row 2.
  EXPECT_EQ(group->getVGridLength(), 3);
  EXPECT_EQ(gridY(second), 2);
  EXPECT_EQ(group->branchBaselineGridPositions(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(group->orphans().empty());
}

TEST_F(BranchGroups, plantDemandBranchesComeInTheByteOrderOfTheirKeyNames) {
  model::PlantLoop plant(model);
  // Added in an order that is neither the expected one nor its reverse. Ignoring case would give a
  // coil, b coil, Coil, Coil 2, so the names also tell a byte comparison from a caseless one.
  for (const char* name : {"b coil", "Coil 2", "a coil", "Coil"}) {
    model::CoilHeatingWater coil(model);
    coil.setName(name);
    ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
  }
  auto* group = new HorizontalBranchGroupItem(plant.demandSplitter(), plant.demandMixer(), m_root);
  std::vector<std::string> order;
  for (const HorizontalBranchItem* branch : group->branchItems()) {
    const auto names = cellNames(*branch);
    // Checked before names[1] is read, as a branch with fewer cells would make that index invalid.
    ASSERT_EQ(names.size(), 3U);
    order.push_back(names[1]);
  }
  // Upper case before lower case; a prefix before what it starts.
  EXPECT_EQ(order, (std::vector<std::string>{"Coil", "Coil 2", "a coil", "b coil"}));
}

// A branch without a zone is named by its own component, never by a node,
// plenum or the mixer it shares with the others.
TEST_F(BranchGroups, aBranchWithoutZoneIsKeyedByItsOwnComponent) {
  model::PlantLoop plant(model);
  // A new loop has no component between its demand splitter and mixer, so there is no key,
  // although a group still draws one empty branch for it.
  EXPECT_TRUE(branchKeyComponents(plant.demandSplitter(), plant.demandMixer()).empty());
  for (const char* name : {"Coil B", "Coil A"}) {
    model::CoilHeatingWater coil(model);
    coil.setName(name);
    ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
  }
  // The coils were added as B, then A; the keys come back sorted, in the order in which the group
  // lists its demand branches.
  EXPECT_EQ(keyNames(branchKeyComponents(plant.demandSplitter(), plant.demandMixer())),
            (std::vector<std::string>{"Coil A", "Coil B"}));
}

TEST_F(BranchGroups, zoneBranchesRunFromTheMixerSideToTheSplitterSideInZoneOrder) {
  model::AirLoopHVAC air(model);
  // Zone B is added first so that the order of adding differs from the order of the zone names.
  addZone(air, "Zone B");
  auto terminalA = addZone(air, "Zone A");
  auto* group = new HorizontalBranchGroupItem(air.zoneSplitter(), air.zoneMixer(), m_root);
  ASSERT_EQ(group->branchItems().size(), 2U);
  const HorizontalBranchItem* first = group->branchItems()[0];
  // Return node, zone, inlet node, terminal, splitter outlet node.
  const auto kinds = first->gridItems();
  ASSERT_EQ(kinds.size(), 5U);
  EXPECT_EQ(kindOf(kinds[0]), typeid(OneThreeNodeItem));
  EXPECT_EQ(kinds[1]->modelObject()->nameString(), "Zone A");
  EXPECT_EQ(kindOf(kinds[2]), typeid(OneThreeNodeItem));
  EXPECT_EQ(kinds[3]->modelObject(), terminalA);
  // Zone A was added second, so its node is outlet 1 of the splitter although its branch is row 0.
  // Row numbers and outlet numbers are not interchangeable.
  EXPECT_EQ(kinds[4]->modelObject(), air.zoneSplitter().outletModelObjects()[1]);
  EXPECT_FALSE(first->isDualDuct());
  EXPECT_EQ(cellNames(*group->branchItems()[1])[1], "Zone B");
  EXPECT_EQ(keyNames(branchKeyComponents(air.zoneSplitter(), air.zoneMixer())),
            (std::vector<std::string>{"Zone A", "Zone B"}));
}

TEST_F(BranchGroups, aSharedPlenumGivesOneRowPerZoneEachShowingThePlenum) {
  model::AirLoopHVAC air(model);
  addZone(air, "Zone 1");
  addZone(air, "Zone 2");
  model::ThermalZone plenumZone(model);
  for (auto zone : air.thermalZones()) {
    ASSERT_TRUE(zone.setSupplyPlenum(plenumZone));
  }
  // Once both zones share the plenum, the splitter is left with a single outlet. The two rows
  // expected below can therefore not come from counting outlets; they follow the zones.
  ASSERT_EQ(air.zoneSplitter().outletModelObjects().size(), 1U);
  auto* group = new HorizontalBranchGroupItem(air.zoneSplitter(), air.zoneMixer(), m_root);
  ASSERT_EQ(group->branchItems().size(), 2U);
  for (const HorizontalBranchItem* branch : group->branchItems()) {
    int plenums = 0;
    for (const GridItem* item : branch->gridItems()) {
      // Counted per row, so a plenum drawn twice in one row and missing from the other would fail,
      // where a total of 2 would not.
      plenums += dynamic_cast<const SupplyPlenumItem*>(item) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(plenums, 1);
  }
}

TEST_F(BranchGroups, aDualDuctTerminalGetsTwoHalfHeightInletPaths) {
  // The second argument makes the loop dual duct, which gives it the two zone splitters checked
  // below.
  model::AirLoopHVAC air(model, true);
  model::ThermalZone zone(model);
  zone.setName("Dual Zone");
  model::AirTerminalDualDuctVAV terminal(model);
  ASSERT_TRUE(air.multiAddBranchForZone(zone, terminal));

  const auto splitters = air.zoneSplitters();
  ASSERT_EQ(splitters.size(), 2U);
  auto* group = new HorizontalBranchGroupItem(air.demandSplitter(), air.demandMixer(), m_root);
  ASSERT_EQ(group->branchItems().size(), 1U);
  const HorizontalBranchItem* branch = group->branchItems()[0];
  EXPECT_TRUE(branch->isDualDuct());
  const auto& cells = branch->gridItems();
  ASSERT_GE(cells.size(), 2U);
  // The terminal closes the outlet side; then the inlet paths, half a cell each.
  auto terminalCell = std::find_if(cells.begin(), cells.end(), [](const GridItem* item) {
    return kindOf(item) == typeid(OneThreeDualDuctMixerItem);
  });
  ASSERT_NE(terminalCell, cells.end());
  EXPECT_EQ((*terminalCell)->modelObject(), terminal);
  // The last cell is a container: its two children are the half height items, one for each inlet
  // path.
  const GridItem* halfCell = cells.back();
  // Children come in stacking order, which for siblings of equal z value is the order in which
  // they were added, so the upper half is expected first.
  const auto halves = halfCell->childItems();
  ASSERT_EQ(halves.size(), 2U);
  const auto* upper = dynamic_cast<const HalfHeightItem*>(halves[0]);
  const auto* lower = dynamic_cast<const HalfHeightItem*>(halves[1]);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  // Half of a 100 unit cell, compared in scene units because gridY would turn 50 into 0.
  EXPECT_EQ(lower->y(), 50);
  // The path includes both ends: element 0 is the splitter and element 1 the first object after
  // it. Hence the demand for at least three elements, so that element 1 is not the terminal.
  const auto firstDeck = air.demandComponents(splitters[0], terminal, kAny);
  const auto secondDeck = air.demandComponents(splitters[1], terminal, kAny);
  ASSERT_GE(firstDeck.size(), 3U);
  ASSERT_GE(secondDeck.size(), 3U);
  // The last cell holds what lies nearest the zone splitters.
  EXPECT_EQ(upper->modelObject(), firstDeck[1]);
  EXPECT_EQ(lower->modelObject(), secondDeck[1]);
  // typeid on the dereferenced pointer gives the exact class, while the cast above would also
  // accept other classes derived from HalfHeightItem.
  EXPECT_EQ(typeid(*upper), typeid(HalfHeightOneThreeNodeItem));
}

TEST_F(BranchGroups, dualDuctSupplyDecksEndBeforeTheirOutletNodes) {
  model::AirLoopHVAC air(model, true);
  const auto outletNodes = air.supplyOutletNodes();
  ASSERT_EQ(outletNodes.size(), 2U);
  // This constructor takes a list of outlet nodes in place of a mixer, one node for each deck to
  // draw.
  auto* group = new HorizontalBranchGroupItem(*air.supplySplitter(), outletNodes, m_root);
  ASSERT_EQ(group->branchItems().size(), 2U);
  EXPECT_EQ(group->branchBaselineGridPositions().size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    for (const GridItem* item : group->branchItems()[i]->gridItems()) {
      // Must stop the test on failure, as the next two lines dereference the object.
      ASSERT_TRUE(item->modelObject());
      // Each cell is compared with both nodes, so a deck that ran into the other deck's outlet
      // would be caught too.
      EXPECT_NE(*item->modelObject(), outletNodes[0]);
      EXPECT_NE(*item->modelObject(), outletNodes[1]);
    }
  }
}

TEST_F(BranchGroups, aDualDuctGroupWithOneOutletNodeDrawsOneDeckAndLogs) {
  model::AirLoopHVAC air(model, true);
  // Has to exist before the group is built, because the mismatch between two decks and one outlet
  // node is reported during construction.
  AssertionLog assertions;
  auto* group = new HorizontalBranchGroupItem(*air.supplySplitter(),
                                             std::vector<model::Node>{air.supplyOutletNodes()[0]}, m_root);
  EXPECT_EQ(group->branchItems().size(), 1U);
  // Exactly one assertion for the one deck left without an outlet node. The log is read before the
  // next group is built, so that group cannot change the count.
  EXPECT_EQ(assertions.expressions().size(), 1U);
  // A splitter on no loop: nothing to read, nothing drawn but the empty branch.
  model::Splitter loose = model.addObject(IdfObject(IddObjectType(IddObjectType::VT_Connector_Splitter)))
                            ->cast<model::Splitter>();
  auto* lone = new HorizontalBranchGroupItem(loose, std::vector<model::Node>(), m_root);
  EXPECT_EQ(lone->branchItems().size(), 1U);
  EXPECT_TRUE(lone->branchItems()[0]->gridItems().empty());
}

TEST_F(BranchGroups, aSplitterWithoutOutletsHasNoBranches) {
  auto splitter = model.addObject(IdfObject(IddObjectType(IddObjectType::VT_Connector_Splitter)))
                    ->cast<model::Splitter>();
  auto mixer = model.addObject(IdfObject(IddObjectType(IddObjectType::VT_Connector_Mixer)))->cast<model::Mixer>();
  ASSERT_TRUE(splitter.outletModelObjects().empty());
  AssertionLog assertions;
  auto* group = new HorizontalBranchGroupItem(splitter, mixer, m_root);
  ASSERT_EQ(group->branchItems().size(), 1U);
  EXPECT_EQ(group->getHGridLength(), 3);
  // A splitter without outlets counts as a normal state: the group falls back to its empty branch
  // of width 3 and raises no assertion.
  EXPECT_TRUE(assertions.expressions().empty());
}

TEST_F(BranchGroups, anOrphanIsCollectedAndTheModelLeftAlone) {
  model::PlantLoop plant(model);
  model::BoilerHotWater kept(model);
  model::BoilerHotWater orphan(model);
  orphan.setName("Lost Boiler");
  ASSERT_TRUE(plant.addSupplyBranchForComponent(kept));
  ASSERT_TRUE(plant.addSupplyBranchForComponent(orphan));
  // Cut the orphan's branch off the mixer, as a broken file could.
  const auto branch = plant.supplyComponents(orphan, plant.supplyMixer(), kAny);
  // The path is the boiler, its outlet node and the mixer, so branch[1] is the last object before
  // the cut.
  ASSERT_EQ(branch.size(), 3U);
  const auto link = model::detail::linkBetween(branch[1].getImpl(), plant.supplyMixer().getImpl());
  ASSERT_TRUE(link);
  // Writing null to the field that holds the connection breaks only this link; the boiler and its
  // nodes stay in the model.
  ASSERT_TRUE(model::detail::writePort(link->holder, link->field, nullptr));
  // The orphan was added second, so its branch starts at outlet 1. That first node, not the
  // boiler, is what the group reports.
  const auto outlet = plant.supplySplitter().outletModelObjects()[1].cast<model::HVACComponent>();
  // Taken after the cut, so that the later comparison covers only what building the group does to
  // the model.
  const std::size_t objectCount = model.numObjects();

  auto* group = new HorizontalBranchGroupItem(plant.supplySplitter(), plant.supplyMixer(), m_root);
  EXPECT_EQ(group->branchItems().size(), 1U);
  ASSERT_EQ(group->orphans().size(), 1U);
  EXPECT_EQ(group->orphans()[0], outlet);
  EXPECT_EQ(model.numObjects(), objectCount);
  EXPECT_FALSE(orphan.handle().isNull());
  // Starting from the root item gives the same list, so a caller does not need to know which group
  // found the orphan.
  EXPECT_EQ(orphanedComponents(*m_root), group->orphans());
  EXPECT_EQ(orphanedComponentMessage(outlet),
            QStringLiteral("Found orphaned component while drawing loop for VT:Node '%1'. But this component is not "
                           "removable. You should use the Ruby bindings to disconnect then remove it")
              .arg(QString::fromStdString(outlet.nameString())));
  // The wording depends on the component passed: the node above gets the advice on disconnecting
  // it, while the boiler gets the notice of removal.
  EXPECT_EQ(orphanedComponentMessage(orphan),
            QStringLiteral("Found orphaned component while drawing loop for VT:Boiler:HotWater 'Lost Boiler'. "
                           "Removing it."));
}

// ---------------------------------------------------------------- single branches

class Branches : public BranchGroups
{};

TEST_F(Branches, cellsAreBottomAlignedAndSkipObjectsOfNoKnownKind) {
  model::AirLoopHVAC air(model);
  model::AirLoopHVACOutdoorAirSystem oa(model, model::ControllerOutdoorAir(model));
  model::FanConstantVolume fan(model);
  model::ScheduleConstant schedule(model);
  // The schedule has no cell kind and takes up no column. The node is in column 0, the outdoor air
  // system covers columns 1 and 2, and the fan is in column 3: four columns for three items.
  auto* branch = new HorizontalBranchItem({air.supplyInletNode(), schedule, oa, fan}, m_root, false);
  ASSERT_EQ(branch->gridItems().size(), 3U);
  EXPECT_EQ(branch->getVGridLength(), 2);
  EXPECT_EQ(branch->getHGridLength(), 4);
  EXPECT_EQ(gridX(branch->gridItems()[0]), 0);
  // The outdoor air system is two rows high and sets the height of the branch. Items one row high
  // start at row 1, so that all of them end on the same bottom line.
  EXPECT_EQ(gridY(branch->gridItems()[0]), 1);
  EXPECT_EQ(gridX(branch->gridItems()[1]), 1);
  EXPECT_EQ(gridY(branch->gridItems()[1]), 0);
  EXPECT_EQ(gridX(branch->gridItems()[2]), 3);
  EXPECT_EQ(gridY(branch->gridItems()[2]), 1);
}

TEST_F(Branches, paddingIsATotalAndSurplusCellsAreDeleted) {
  // The last argument marks the branch as dual duct, and the padding cells it creates take that
  // over.
  auto* branch = new HorizontalBranchItem({}, m_root, true);
  EXPECT_EQ(branch->getHGridLength(), 0);
  EXPECT_EQ(branch->getVGridLength(), 1);
  branch->setPadding(3);
  EXPECT_EQ(branch->childItems().size(), 3);
  EXPECT_TRUE(branch->paddingItems()[0]->isDualDuct());
  EXPECT_EQ(gridX(branch->paddingItems()[2]), 2);
  branch->setPadding(1);
  // Counting the children, not just the padding list, shows that the two surplus cells are really
  // gone and would not be drawn.
  EXPECT_EQ(branch->childItems().size(), 1);
  EXPECT_EQ(branch->getHGridLength(), 1);
  branch->setPadding(3);
  // Repeating the call adds nothing: the number is the total wanted, not an amount to add, so 3
  // and 3 again stays at 3.
  branch->setPadding(3);
  EXPECT_EQ(branch->childItems().size(), 3);
  EXPECT_EQ(branch->getHGridLength(), 3);

  auto* column = new VerticalBranchItem({}, m_root);
  // The mirror image of the empty horizontal branch: length 0 along the direction of flow and 1
  // across it.
  EXPECT_EQ(column->getVGridLength(), 0);
  EXPECT_EQ(column->getHGridLength(), 1);
  column->setPadding(4);
  EXPECT_EQ(column->getVGridLength(), 4);
  EXPECT_EQ(gridY(column->paddingItems()[3]), 3);
  column->setPadding(2);
  EXPECT_EQ(column->childItems().size(), 2);
  EXPECT_EQ(column->getVGridLength(), 2);
}

TEST_F(Branches, aVerticalBranchDrawsNodesAndStraightComponentsOnly) {
  model::AirLoopHVAC air(model);
  model::FanConstantVolume fan(model);
  auto* column = new VerticalBranchItem({air.supplyInletNode(), fan, air.zoneSplitter()}, m_root);
  // Three objects go in and two cells come out, as the splitter is left out without leaving a gap;
  // the height below is 2 as well.
  ASSERT_EQ(column->gridItems().size(), 2U);
  EXPECT_EQ(kindOf(column->gridItems()[0]), typeid(TwoFourNodeItem));
  EXPECT_EQ(kindOf(column->gridItems()[1]), typeid(TwoFourStraightItem));
  EXPECT_NE(column->gridItems()[1]->removeButton(), nullptr);
  EXPECT_EQ(column->getVGridLength(), 2);
}

// One drop to try and the number of signals expected from it: withContext counts those that carry
// a component to attach to, withoutContext those that carry only the item id.
struct DropCase
{
  // Also becomes the suffix of the test name, so it must be unique among the cases and made of
  // letters and digits.
  const char* what;
  bool dropZone;
  Qt::DropAction action;
  int withContext;
  int withoutContext;

  // Lets the test framework print the name of the case on failure instead of its raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.what; }
};

class BranchDrops
  : public BranchGroups
  , public ::testing::WithParamInterface<DropCase>
{};

TEST_P(BranchDrops, onlyACopyOntoTheDropZoneAsksForABranchAtItsSplitter) {
  model::PlantLoop plant(model);
  auto* group = new HorizontalBranchGroupItem(plant.demandSplitter(), plant.demandMixer(), m_root);
  // Shown in every case, so the plain branch is tested with a drop zone next to it and front()
  // still means the plain one.
  group->setShowDropZone(true);
  HorizontalBranchItem* target =
    GetParam().dropZone ? group->dropZoneBranchItem() : group->branchItems().front();
  std::vector<model::HVACComponent> contexts;
  int withoutContext = 0;
  // Two signals share one name, so qOverload has to pick each by its parameters; counting both
  // shows which of them was sent.
  QObject::connect(&m_scene, qOverload<VTItemId, model::HVACComponent&>(&GridScene::hvacComponentDropped),
                   [&contexts](VTItemId, model::HVACComponent& context) { contexts.push_back(context); });
  QObject::connect(&m_scene, qOverload<VTItemId>(&GridScene::hvacComponentDropped),
                   [&withoutContext](VTItemId) { ++withoutContext; });
  // The event only keeps a pointer to the data, so the data is declared first and outlives the
  // event.
  QMimeData mimeData;
  mimeData.setText(VTItemId(QStringLiteral("{id}"), QStringLiteral("library"), false, QStringLiteral("Coil"))
                     .toDragText());
  QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
  drop.setMimeData(&mimeData);
  drop.setProposedAction(GetParam().action);
  // sendEvent hands the event straight to the item, so the test itself leaves out targets that do
  // not accept drops. Both counts then stay 0.
  if (target->acceptDrops()) {
    m_scene.sendEvent(target, &drop);
  }
  EXPECT_EQ(static_cast<int>(contexts.size()), GetParam().withContext);
  EXPECT_EQ(withoutContext, GetParam().withoutContext);
  if (!contexts.empty()) {
    EXPECT_EQ(contexts.front(), plant.demandSplitter());
  }
}

// Only the copy onto the drop zone expects a signal. The second case changes just the action and
// the third just the target, so each condition is tested by itself.
INSTANTIATE_TEST_SUITE_P(HorizontalBranchItem, BranchDrops,
                         ::testing::Values(DropCase{"copyOnDropZone", true, Qt::CopyAction, 1, 0},
                                           DropCase{"moveOnDropZone", true, Qt::MoveAction, 0, 0},
                                           DropCase{"copyOnPlainBranch", false, Qt::CopyAction, 0, 0}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.what); });

TEST_F(Branches, theDropZoneDrawsItsBoxAndTextAcrossItsWidth) {
  model::PlantLoop plant(model);
  auto* group = new HorizontalBranchGroupItem(plant.supplySplitter(), plant.supplyMixer(), m_root);
  group->setShowDropZone(true);
  HorizontalBranchItem* dropZone = group->dropZoneBranchItem();
  const QImage image = rendered(*dropZone);
  // Three cells of 100 by one row of 100; the sample points below depend on this size.
  ASSERT_EQ(image.size(), QSize(300, 100));
  image.save(QDir(QString::fromUtf8(vantora::test::binaryDir())).filePath(QStringLiteral("hvac-drop-zone-branch.png")));
  // Grey box, the pipe stubs on both edges, and nothing painted by a plain branch.
  EXPECT_EQ(image.pixelColor(150, 20), QColor(Qt::lightGray));
  // Two pixels in from either edge at half the height, where the stubs meet the pipes beside the
  // box.
  EXPECT_EQ(image.pixelColor(2, 50), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(297, 50), QColor(Qt::black));
  const QImage plain = rendered(*group->branchItems().front());
  EXPECT_EQ(plain.pixelColor(150, 20), QColor(Qt::white));
}

}  // namespace

namespace {

// For a reviewer: the zone branches of a loop with plenums and of a
// dual-duct loop, drawn as a view draws them.
TEST_F(BranchGroups, zoneBranchGroupsRenderForReview) {
  model::AirLoopHVAC air(model);
  addZone(air, "Zone 1");
  addZone(air, "Zone 2");
  addZone(air, "Zone 3");
  model::ThermalZone plenumZone(model);
  model::ThermalZone returnZone(model);
  auto zones = air.thermalZones();
  ASSERT_TRUE(zones[0].setSupplyPlenum(plenumZone));
  ASSERT_TRUE(zones[1].setSupplyPlenum(plenumZone));
  ASSERT_TRUE(zones[2].setReturnPlenum(returnZone));
  auto* plenums = new HorizontalBranchGroupItem(air.zoneSplitter(), air.zoneMixer(), m_root);
  plenums->setShowDropZone(true);

  model::AirLoopHVAC dual(model, true);
  for (const char* name : {"Dual 1", "Dual 2"}) {
    model::ThermalZone zone(model);
    zone.setName(name);
    model::AirTerminalDualDuctVAV terminal(model);
    ASSERT_TRUE(dual.multiAddBranchForZone(zone, terminal));
  }
  auto* decks = new HorizontalBranchGroupItem(dual.demandSplitter(), dual.demandMixer(), m_root);
  // Leaves one empty row between the groups. With rows of height 1, four branches and three gaps
  // take 7 rows, so the second group starts at row 8.
  decks->setGridPos(0, plenums->getVGridLength() + 1);

  // As wide as the wider group and as high as both plus the empty row, so neither picture is cut
  // off.
  const QRectF area(0, 0, 100 * std::max(plenums->getHGridLength(), decks->getHGridLength()),
                    100 * (plenums->getVGridLength() + 1 + decks->getVGridLength()));
  QImage picture(area.size().toSize(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it has to be filled before anything is painted on it.
  picture.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved.
    QPainter painter(&picture);
    // An empty target rectangle means the whole image, which is as large as the area, so the scene
    // is drawn at its own scale.
    m_scene.render(&painter, QRectF(), area);
  }
  EXPECT_TRUE(picture.save(QDir(QString::fromUtf8(vantora::test::binaryDir())).filePath(QStringLiteral("hvac-zone-branches.png"))));
  // Three zones and the drop zone; the dual duct group below has only its two zones.
  EXPECT_EQ(plenums->branchItems().size(), 4U);
  EXPECT_EQ(decks->branchItems().size(), 2U);
}

}  // namespace
