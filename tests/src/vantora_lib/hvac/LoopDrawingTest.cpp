// The drawing of whole loops built through the SDK, read back cell by cell:
// where each side and its pieces lie, how wide and high they are, how the
// narrower side is padded, in which order the branches come, and what kind
// of cell stands for which object.

#include "LoopDrawingFixture.hpp"

#include "../WindowFixture.hpp"

#include <vantora_lib/hvac/HorizontalBranchGroupItem.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/LoopSideItems.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>
#include <vantora_lib/schedules/SchedulePalette.hpp>

#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using Strings = std::vector<std::string>;

class LoopDrawingTest : public WindowFixture
{};

// Rows of a group as text, top to bottom, leaving out the drop zone. The drop zone still counts in
// numberBranches() and the baselines, so those figures are one higher than the number of rows
// returned here wherever a group has one.
std::vector<Strings> branchRows(const HorizontalBranchGroupItem* group) {
  std::vector<Strings> rows;
  for (const auto* branch : group->branchItems()) {
    if (!branch->isDropZone()) {
      rows.push_back(cellsOf(branch->gridItems()));
    }
  }
  return rows;
}

// Sizes and cells are pinned as plain numbers here, because with nothing on the loop each one can
// be worked out by hand. Later tests derive their figures from the drawn items instead.
TEST_F(LoopDrawingTest, anEmptyAirLoopPadsItsSupplySideToTheDemandSide) {
  model::Model model;
  model::AirLoopHVAC air(model);
  LoopScene scene(air);
  const auto* drawing = scene.systemItem();
  const auto* supply = drawing->supplySideItem();
  const auto* demand = drawing->demandSideItem();

  // Demand: an empty three-cell branch and the drop zone, h = 1.
  EXPECT_EQ(sizeOf(demand), QPoint(9, 4));
  // Three columns for the empty branch, and three rows: the branch on row 0, a gap on row 1 and
  // the drop zone on row 2. Mixer and splitter count both branches, hence 2.
  EXPECT_EQ(sizeOf(demand->mainBranchGroupItem()), QPoint(3, 3));
  EXPECT_EQ(demand->mixerItem()->numberBranches(), 2);
  EXPECT_EQ(demand->splitterItem()->numberBranches(), 2);
  EXPECT_NE(demand->inletFillerItem(), nullptr);
  EXPECT_NE(demand->outletFillerItem(), nullptr);
  EXPECT_EQ(cellOf(demand->inletNodeItem()), QPoint(8, 0));
  EXPECT_EQ(cellOf(demand->outletCornerItem()), QPoint(0, 2));

  // Supply: 2 wide before padding; 7 cells, 4 into the inlet branch, 3 out.
  EXPECT_EQ(sizeOf(supply), QPoint(9, 2));
  // The padding is 9 - 2 = 7 cells. Integer division gives 7 / 2 = 3 to the right and the
  // remaining 7 - 3 = 4 to the left, where the supply side has its inlet.
  EXPECT_EQ(supply->inletBranchItem()->paddingItems().size(), 4u);
  EXPECT_EQ(supply->outletBranchItem()->paddingItems().size(), 3u);
  EXPECT_EQ(supply->mainBranchGroupItem(), nullptr);
  EXPECT_EQ(cellOf(supply->inletNodeItem()), QPoint(0, 1));
  EXPECT_EQ(cellOf(supply->outletNodeItem()), QPoint(8, 1));
  // The side is two rows high with its inlet node on the lower one. The vertical pipe item exists
  // all the same, so it is tested for being hidden and not for being null.
  EXPECT_FALSE(supply->inletVerticalItem()->isVisible());

  // Rows stack without overlap: the supply side takes rows 0 and 1, the centre strip row 2, and
  // the demand side starts at row 3.
  EXPECT_EQ(cellOf(drawing->systemCenterItem()), QPoint(0, 2));
  EXPECT_EQ(sizeOf(drawing->systemCenterItem()), QPoint(9, 1));
  EXPECT_EQ(cellOf(demand), QPoint(0, 3));
  // Positions alone would still pass if a node item stood for the wrong node, so the objects
  // behind two of them are compared as well.
  EXPECT_TRUE(drawing->supplySideItem()->inletNodeItem()->modelObject() == air.supplyInletNode());
  EXPECT_TRUE(drawing->demandSideItem()->outletNodeItem()->modelObject() == air.demandOutletNode());
}

TEST_F(LoopDrawingTest, aSingleDuctLoopDrawsItsSupplyComponentsAndOneRowPerZoneInNameOrder) {
  SingleDuctLoop loop;
  LoopScene scene(loop.air);
  const auto* drawing = scene.systemItem();
  const auto* supply = drawing->supplySideItem();
  const auto* demand = drawing->demandSideItem();

  // Each component was added at the outlet node, so the order of adding is the order of flow. The
  // outlet node is missing from the list because it has an item of its own outside the branch. The
  // outdoor-air cell shows no name after its kind, as its item gives no model object.
  EXPECT_EQ(cellsOf(supply->inletBranchItem()->gridItems()),
            (Strings{"outdoor air", "node", "straight:Heating Coil", "node", "straight:Supply Fan"}));
  const auto* oa = supply->inletBranchItem()->gridItems().front();
  // The outdoor-air block raises the main pipe to its mixer row.
  const int above = oa->getVGridLength() - 1;
  // The height of the outdoor-air block is read from the item, so the test holds for whatever that
  // height is. A block of n rows puts the corner on row n - 1 and the inlet node on row n, which
  // makes the side n + 1 rows high.
  EXPECT_EQ(cellOf(supply->inletCornerItem()), QPoint(0, above));
  EXPECT_EQ(cellOf(supply->inletNodeItem()), QPoint(0, above + 1));
  EXPECT_EQ(sizeOf(supply).y(), above + 2);

  // The fixture adds the zones as B, A, C, so this order can only come from sorting by name.
  EXPECT_EQ(branchRows(demand->mainBranchGroupItem()),
            (std::vector<Strings>{
              {"node", "straight:Zone A", "node", "straight:Zone A Terminal", "node"},
              {"node", "straight:Zone B", "node", "straight:Zone B Terminal", "node"},
              {"node", "straight:Zone C", "node", "straight:Zone C Terminal", "node"},
            }));
  const auto* group = demand->mainBranchGroupItem();
  // Four baselines for three zones: the last, 6, is the drop zone's. Rows are one cell high with a
  // one-cell gap, so the group is 4 + 3 = 7 high, and 5 wide for the five cells of a zone's row.
  EXPECT_EQ(group->branchBaselineGridPositions(), (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(sizeOf(group), QPoint(5, 7));
  EXPECT_EQ(demand->splitterItem()->numberBranches(), 4);
  // The main pipe runs below the group's middle row.
  EXPECT_EQ(cellOf(demand->inletCornerItem()).y(), 4);

  EXPECT_EQ(sizeOf(supply).x(), sizeOf(demand).x());
  // The 1 is the centre strip between the two sides. The scene adds one more cell each way, at 100
  // scene units to a cell.
  EXPECT_EQ(sizeOf(drawing), QPoint(sizeOf(demand).x(), sizeOf(supply).y() + 1 + sizeOf(demand).y()));
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 100 * (sizeOf(drawing).x() + 1), 100 * (sizeOf(drawing).y() + 1)));
}

TEST_F(LoopDrawingTest, theNarrowerSideTakesTheLargerHalfOfItsPaddingOnTheLeft) {
  // The empty demand side is 9 wide; a supply side of 13 pads it by 4.
  model::Model model;
  model::AirLoopHVAC air(model);
  auto outlet = air.supplyOutletNode();
  for (int i = 0; i < 5; ++i) {
    model::CoilHeatingElectric coil(model);
    ASSERT_TRUE(coil.addToNode(outlet));
  }
  LoopScene scene(air);
  const auto* supply = scene.systemItem()->supplySideItem();
  const auto* demand = scene.systemItem()->demandSideItem();
  // 9 is the width of an empty demand side, as the first test pins it. The supply side is the
  // wider one here, so it keeps its own width and takes no padding.
  const int padding = sizeOf(supply).x() - 9;
  // Without a positive padding the demand side would not be the narrower one, and a negative half
  // would turn into a huge number in the casts to std::size_t.
  ASSERT_GT(padding, 0);
  EXPECT_EQ(supply->inletBranchItem()->paddingItems().size(), 0u);
  // Flow on the demand side runs from right to left, so its left end is the outlet branch. That is
  // why the larger half is expected there, while on the supply side it goes to the inlet branch. A
  // padding of 3 would split into 2 and 1.
  EXPECT_EQ(demand->outletBranchItem()->paddingItems().size(), static_cast<std::size_t>(padding - padding / 2));
  EXPECT_EQ(demand->inletBranchItem()->paddingItems().size(), static_cast<std::size_t>(padding / 2));
  EXPECT_EQ(sizeOf(demand).x(), sizeOf(supply).x());
}

TEST_F(LoopDrawingTest, aDualDuctLoopDrawsTwoDecksOnBothSides) {
  DualDuctLoop loop;
  LoopScene scene(loop.air);
  const auto* drawing = scene.systemItem();
  const auto* supply = drawing->supplySideItem();
  const auto* demand = drawing->demandSideItem();
  const int width = sizeOf(drawing).x();

  EXPECT_EQ(cellsOf(supply->inletBranchItem()->gridItems()), (Strings{"straight:Supply Fan", "node"}));
  const auto* group = supply->mainBranchGroupItem();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->branchItems().size(), 2u);
  const auto baselines = group->branchBaselineGridPositions();
  ASSERT_EQ(baselines.size(), 2u);
  // The splitter counts its positions from the first deck's baseline, not from the top of the
  // group. Baselines of 1 and 4 would give 0 and 3.
  EXPECT_EQ(supply->supplySplitterItem()->baselineBranchPositions(),
            (std::vector<int>{0, baselines[1] - baselines[0]}));
  // The decks leave the supply side separately, so there is no common outlet branch and a second
  // outlet node takes its place. Code that reads outletBranchItem() must allow for null on such a
  // loop.
  EXPECT_EQ(supply->outletBranchItem(), nullptr);
  ASSERT_NE(supply->dualDuctOutletNodeItem(), nullptr);
  // The first deck's node in the last column, the second's two columns left.
  EXPECT_EQ(cellOf(supply->outletNodeItem()).x(), width - 1);
  EXPECT_EQ(cellOf(supply->dualDuctOutletNodeItem()).x(), width - 3);
  EXPECT_TRUE(supply->outletNodeItem()->modelObject() == loop.air.supplyOutletNodes()[0]);
  EXPECT_TRUE(supply->dualDuctOutletNodeItem()->modelObject() == loop.air.supplyOutletNodes()[1]);
  EXPECT_EQ(cellOf(supply->outletCornerItem()).y(), cellOf(group).y() + baselines[0]);
  EXPECT_EQ(cellOf(supply->dualDuctCornerItem()), QPoint(width - 3, sizeOf(supply).y() - 2));
  EXPECT_EQ(supply->outletVerticalItem()->paddingItems().size(), static_cast<std::size_t>(group->getVGridLength()));

  ASSERT_NE(demand->dualDuctInletNodeItem(), nullptr);
  // The inlet nodes stand in the same two columns as the supply side's outlet nodes, width - 1 and
  // width - 3, so each deck lines up from one side to the other.
  EXPECT_EQ(cellOf(demand->inletNodeItem()).x(), width - 1);
  EXPECT_EQ(cellOf(demand->dualDuctInletNodeItem()), QPoint(width - 3, 0));
  EXPECT_EQ(cellOf(demand->dualDuctTeeItem()).x(), width - 3);
  EXPECT_TRUE(demand->inletFillerItem() == nullptr || demand->inletFillerItem()->isDualDuct());
  const auto rows = branchRows(demand->mainBranchGroupItem());
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string zone = "Zone " + std::to_string(i + 1);
    // At least five cells are needed: four are compared through begin() + 4, and back() must be a
    // cell beyond those four. The zones were added as 2, then 1, so the names also check the
    // sorting.
    ASSERT_GE(rows[i].size(), 5u);
    EXPECT_EQ(Strings(rows[i].begin(), rows[i].begin() + 4),
              (Strings{"node", "straight:" + zone, "node", "dual-duct mixer:" + zone + " Terminal"}));
    EXPECT_EQ(rows[i].back(), "half cells");
  }
  // Both zones take air from both decks.
  EXPECT_EQ(demand->splitterItem()->numberBranches(), 3);
  EXPECT_EQ(demand->splitterItem()->firstDeck1Branch(), 0);
  EXPECT_EQ(demand->splitterItem()->firstDeck2Branch(), 0);
}

TEST_F(LoopDrawingTest, aPlantLoopDrawsItsSupplyBranchesInSplitterOrderAndItsDemandBranchesByName) {
  PlantLoopWithBranches loop;
  LoopScene scene(loop.plant);
  const auto* supply = scene.systemItem()->supplySideItem();
  const auto* demand = scene.systemItem()->demandSideItem();

  EXPECT_EQ(cellsOf(supply->inletBranchItem()->gridItems()), (Strings{"straight:Pump", "node"}));
  // A filler stands in only where a branch has no components. The pump fills the inlet branch, and
  // nothing was placed on the outlet branch.
  EXPECT_EQ(supply->inletFillerItem(), nullptr);
  EXPECT_NE(supply->outletFillerItem(), nullptr);
  // Boiler B was added first and stays first, unsorted. The demand coils were also added B before
  // A, yet are expected as A, B below, so the two sides follow different rules.
  EXPECT_EQ(branchRows(supply->mainBranchGroupItem()),
            (std::vector<Strings>{{"node", "straight:Boiler B", "node"}, {"node", "straight:Boiler A", "node"}}));
  EXPECT_EQ(supply->supplyMixerItem()->numberBranches(), 3);
  EXPECT_EQ(supply->supplySplitterItem()->baselineBranchPositions(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(sizeOf(supply->supplyMixerItem()), QPoint(1, 5));
  // Three branches of one row: below = 2, above = 2; the pipe runs on row 2.
  EXPECT_EQ(cellOf(supply->inletCornerItem()), QPoint(0, 2));
  EXPECT_EQ(cellOf(supply->mainBranchGroupItem()).y(), 0);
  EXPECT_EQ(cellOf(supply->supplySplitterItem()).y(), 0);
  // Five rows for the group, 0 to 4, and one more below it for the row of the inlet and outlet
  // nodes.
  EXPECT_EQ(sizeOf(supply).y(), 6);

  EXPECT_EQ(branchRows(demand->mainBranchGroupItem()),
            (std::vector<Strings>{{"node", "water-to-air:Coil A", "node"}, {"node", "water-to-air:Coil B", "node"}}));
}

TEST_F(LoopDrawingTest, aPlantLoopWithoutBranchesStillShowsTwoRowsOnItsSupplySide) {
  model::Model model;
  model::PlantLoop plant(model);
  LoopScene scene(plant);
  const auto* supply = scene.systemItem()->supplySideItem();
  // One empty branch at 0 and the drop zone at 2. The mixer spans rows 0 to 2 and the main pipe
  // joins at the middle one, row 1.
  EXPECT_EQ(supply->supplySplitterItem()->baselineBranchPositions(), (std::vector<int>{0, 2}));
  EXPECT_EQ(sizeOf(supply->supplyMixerItem()), QPoint(1, 3));
  EXPECT_EQ(cellOf(supply->inletCornerItem()).y(), 1);
  EXPECT_NE(supply->inletFillerItem(), nullptr);
  EXPECT_NE(supply->outletFillerItem(), nullptr);
}

TEST_F(LoopDrawingTest, plenumsTakeTheirZonesColourElseThePaletteColourOfTheirNumber) {
  PlenumLoop loop;
  for (auto* zone : {&loop.supplyPlenumZone, &loop.returnPlenumZone, &loop.ownReturnPlenumZone}) {
    // A zone's own colour takes precedence over the palette, so all three are cleared first. Only
    // the one set below may then differ from the palette.
    zone->resetRenderingColor();
  }
  model::RenderingColor colour(loop.model);
  colour.setRenderingRedValue(10);
  colour.setRenderingGreenValue(20);
  colour.setRenderingBlueValue(30);
  ASSERT_TRUE(loop.ownReturnPlenumZone.setRenderingColor(colour));

  LoopScene scene(loop.air);
  const auto* drawing = scene.systemItem();
  const auto& palette = colorPalette();
  const auto supplyPlenum = loop.air.demandComponents(model::AirLoopHVACSupplyPlenum::iddObjectType());
  ASSERT_EQ(supplyPlenum.size(), 1u);
  // Supply and return plenums share one numbering. The supply plenum takes palette entry 0, and
  // the shared return plenum goes on with entry 1.
  EXPECT_EQ(drawing->plenumColor(supplyPlenum[0].handle()), palette[0]);
  const auto returnPlenums = loop.air.demandComponents(model::AirLoopHVACReturnPlenum::iddObjectType());
  ASSERT_EQ(returnPlenums.size(), 2u);
  for (const auto& plenum : returnPlenums) {
    const bool own = plenum.cast<model::AirLoopHVACReturnPlenum>().thermalZone() == loop.ownReturnPlenumZone;
    EXPECT_EQ(drawing->plenumColor(plenum.handle()), own ? QColor(10, 20, 30) : palette[1]);
  }
  // The air loop is no plenum. An unknown handle falls back to the first palette colour.
  EXPECT_EQ(drawing->plenumColor(loop.air.handle()), palette[0]);

  // Every row of a shared plenum shows it, in its colour.
  int supplyPlenumCells = 0;
  for (const auto* branch : drawing->demandSideItem()->mainBranchGroupItem()->branchItems()) {
    for (const auto* cell : branch->gridItems()) {
      if (const auto* plenum = dynamic_cast<const PlenumItem*>(cell)) {
        EXPECT_EQ(plenum->color(), drawing->plenumColor(plenum->modelObject()->handle()));
        supplyPlenumCells += kindOf(cell) == "supply plenum" ? 1 : 0;
      }
    }
  }
  // Offices 1 and 2 share the supply plenum and each row draws its own cell for it, so one plenum
  // object gives two cells. Return plenum cells have their colour checked but are not counted.
  EXPECT_EQ(supplyPlenumCells, 2);
}

TEST_F(LoopDrawingTest, theFourteenthAndLaterPlenumsShareThePalettesLastColour) {
  model::Model model;
  model::AirLoopHVAC air(model);
  for (int i = 0; i < 15; ++i) {
    // Numbers from 100 to 114 have equal length, so sorting the names as text keeps the order of
    // creation.
    auto zone = addZone<model::AirTerminalSingleDuctConstantVolumeNoReheat>(air, "Zone " + std::to_string(100 + i));
    model::ThermalZone plenumZone(model);
    plenumZone.resetRenderingColor();
    // A separate plenum zone for each zone makes fifteen plenums instead of one shared by all.
    ASSERT_TRUE(zone.setReturnPlenum(plenumZone));
  }
  LoopScene scene(air);
  const auto plenums = air.demandComponents(model::AirLoopHVACReturnPlenum::iddObjectType());
  ASSERT_EQ(plenums.size(), 15u);
  const auto& palette = colorPalette();
  for (std::size_t i = 0; i < plenums.size(); ++i) {
    // There are no supply plenums, so the return plenums are numbered from 0. Indices 0 to 12 take
    // the entry of their own number, while 13 and 14 are held at entry 12.
    EXPECT_EQ(scene.systemItem()->plenumColor(plenums[i].handle()), palette[std::min<std::size_t>(i, 12)]) << i;
  }
}

TEST_F(LoopDrawingTest, everySystemTemplateIsDrawnWithBothSidesOfOneWidthAndLeftAsItWas) {
  const std::vector<std::function<model::Loop(model::Model&)>> templates{
    model::addSystemType3, model::addSystemType4, model::addSystemType5, model::addSystemType6,
    model::addSystemType7, model::addSystemType8, model::addSystemType9, model::addSystemType10,
    model::addSHWLoop};
  for (std::size_t i = 0; i < templates.size(); ++i) {
    model::Model model;
    const model::Loop loop = templates[i](model);
    // Templates that return a plant loop fail this cast and get no zones. The air loops get two,
    // so that their demand sides have rows to draw.
    if (auto air = loop.optionalCast<model::AirLoopHVAC>()) {
      for (const char* name : {"North", "South"}) {
        model::ThermalZone zone(model);
        zone.setName(name);
        ASSERT_TRUE(air->multiAddBranchForZone(zone));
      }
    }
    // Printed after the zones are added, so any difference later comes from the drawing alone.
    const std::string before = printed(model);
    // Every loop of the model: the template's plant loops too.
    for (const auto& drawn : model.getModelObjects<model::Loop>()) {
      LoopScene scene(drawn);
      // Work the scene has put off runs now, while the scene still exists, so its effects on the
      // model are part of the comparison.
      runQueuedCalls();
      const auto* drawing = scene.systemItem();
      ASSERT_NE(drawing, nullptr);
      EXPECT_EQ(sizeOf(drawing->supplySideItem()).x(), sizeOf(drawing->demandSideItem()).x()) << i;
      EXPECT_EQ(sizeOf(drawing).y(),
                sizeOf(drawing->supplySideItem()).y() + 1 + sizeOf(drawing->demandSideItem()).y())
        << i;
    }
    // Each scene has been destroyed by now, so a change made while tearing one down would show up
    // here too. The index i in a failure message tells the template, 0 being addSystemType3.
    EXPECT_EQ(printed(model), before) << i;
  }
  EXPECT_TRUE(dialogs().shown().empty());
}

}  // namespace
