/*
 * Builds the supply and demand halves of a loop diagram and places their pieces on a grid of
 * cells. Each constructor queries the loop for the components between its end nodes, splitter and
 * mixer, turns those lists into branch items, and finishes with layout(). Pieces that the loop's
 * shape does not call for stay null, and layout() passes over them while it moves a running column
 * x from left to right. setPadding() keeps the extra width and runs layout() again on the same
 * items, so layout() has to work from the current sizes and not from where things stood before.
 */
#include "LoopSideItems.hpp"

#include "HorizontalBranchGroupItem.hpp"
#include "LoopItemKinds.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

namespace {

  // A path query's list less its first and last element.
  std::vector<model::ModelObject> withoutEnds(std::vector<model::ModelObject> objects) {
    // A list of none or one has nothing between its ends, and erasing from it without this test
    // would be undefined behaviour. Three elements A, B, C leave B alone.
    if (objects.size() < 2) {
      return {};
    }
    objects.pop_back();
    objects.erase(objects.begin());
    return objects;
  }

  // The demand side flows right to left while cells are placed left to right, so lists queried
  // from inlet towards outlet are turned round before they become branches.
  std::vector<model::ModelObject> reversed(std::vector<model::ModelObject> objects) {
    std::reverse(objects.begin(), objects.end());
    return objects;
  }

  // Rounds up, so that this half and the plain padding / 2 add up to the whole: 5 gives 3 here and
  // 2 there. Adding one before halving would wrap at the largest unsigned value.
  unsigned int ceilHalf(unsigned int padding) {
    return padding - padding / 2;
  }

  // A missing node still yields an item, only without a model object, so layout() can place it
  // without a null test.
  template <typename Item>
  Item* makeNodeItem(const std::optional<model::Node>& node, QGraphicsItem* parent) {
    auto* item = new Item(parent);
    if (node) {
      item->setModelObject(*node);
    }
    return item;
  }

  // Shows a vertical run of `length` cells at (x, y), or hides it when there is nothing to run.
  void placeVertical(VerticalBranchItem* item, int x, int y, int length) {
    if (length >= 1) {
      item->setGridPos(x, y);
      item->setPadding(static_cast<unsigned int>(length));
      // An earlier layout may have hidden the item, so a run that has come back must be shown
      // again.
      item->show();
    } else {
      item->hide();
    }
  }

  int branchCount(const HorizontalBranchGroupItem* group) {
    return static_cast<int>(group->branchItems().size());
  }

}  // namespace

// ---------------------------------------------------------------- supply

SupplySideItem::SupplySideItem(QGraphicsItem* parent, const model::Node& supplyInletNode,
                               const std::vector<model::Node>& supplyOutletNodes)
  : GridItem(parent), m_supplyInletNode(supplyInletNode), m_supplyOutletNodes(supplyOutletNodes) {
  // The first outlet node is the main one; a second one, present with dual ducts, gets its item in
  // buildDualDuct().
  const std::optional<model::Node> firstOutlet =
    m_supplyOutletNodes.empty() ? std::nullopt : std::optional<model::Node>(m_supplyOutletNodes.front());
  m_inletNodeItem = makeNodeItem<TwoFourNodeItem>(m_supplyInletNode, this);
  m_outletNodeItem = makeNodeItem<TwoFourNodeItem>(firstOutlet, this);

  // The loop decides which of the three shapes is built. Without a loop the branch pointers all
  // stay null, and only the end nodes, corners and verticals are drawn.
  const auto loop = m_supplyInletNode.loop();
  BOOST_ASSERT(loop);
  if (loop) {
    const auto airLoop = loop->optionalCast<model::AirLoopHVAC>();
    // A supply splitter on an air loop is what marks a dual duct; plant loops are told apart by
    // their type instead.
    const auto splitter = airLoop ? airLoop->supplySplitter() : std::nullopt;
    if (loop->optionalCast<model::PlantLoop>()) {
      buildPlantBranches(*loop);
    } else if (splitter) {
      BOOST_ASSERT(m_supplyOutletNodes.size() == 2u);
      if (m_supplyOutletNodes.size() == 2u) {
        buildDualDuct(*loop, *splitter);
      } else {
        // Without its two decks the side is drawn as one duct.
        buildSingleDuct(*loop);
      }
    } else {
      buildSingleDuct(*loop);
    }
  }

  // Needed by every shape. layout() uses these four and the two node items without null tests, so
  // they must exist before it is called.
  m_outletCornerItem = new ThreeFourStraightItem(this);
  m_inletCornerItem = new OneFourStraightItem(this);
  m_inletVerticalItem = new VerticalBranchItem({}, this);
  m_outletVerticalItem = new VerticalBranchItem({}, this);
  layout();
}

void SupplySideItem::buildPlantBranches(const model::Loop& loop) {
  const auto plantLoop = loop.cast<model::PlantLoop>();
  auto splitter = plantLoop.supplySplitter();
  auto mixer = plantLoop.supplyMixer();

  // Splitter and mixer always exist on this shape, even when no component sits between them.
  m_supplySplitterItem = new SupplySplitterItem(this);
  m_supplySplitterItem->setModelObject(splitter);
  m_supplyMixerItem = new SupplyMixerItem(this);
  m_supplyMixerItem->setModelObject(mixer);

  m_mainBranchGroupItem = new HorizontalBranchGroupItem(splitter, mixer, this);
  m_mainBranchGroupItem->setShowDropZone(true);
  // The group is the source of the branch count, so it has to be built before mixer and splitter
  // can be given matching openings.
  const int n = branchCount(m_mainBranchGroupItem);
  m_supplyMixerItem->setNumberBranches(n);
  m_supplySplitterItem->setNumberBranches(n);

  // The ends are dropped because the inlet node and the splitter have items of their own; keeping
  // them would draw both twice.
  const auto inletList = withoutEnds(loop.supplyComponents(m_supplyInletNode, splitter));
  m_inletBranchItem = new HorizontalBranchItem(inletList, this, false);
  std::vector<model::ModelObject> outletList;
  if (!m_supplyOutletNodes.empty()) {
    outletList = withoutEnds(loop.supplyComponents(mixer, m_supplyOutletNodes.front()));
  }
  m_outletBranchItem = new HorizontalBranchItem(outletList, this, false);

  // With no component on this stretch, a straight piece of pipe is added between the corner and
  // the splitter. The outlet stretch below follows the same rule.
  if (inletList.empty()) {
    m_inletFillerItem = new OneThreeStraightItem(this, false);
  }
  if (outletList.empty()) {
    m_outletFillerItem = new OneThreeStraightItem(this, false);
  }
}

void SupplySideItem::buildDualDuct(const model::Loop& loop, const model::Splitter& splitter) {
  const auto inletList = withoutEnds(loop.supplyComponents(m_supplyInletNode, splitter));
  m_inletBranchItem = new HorizontalBranchItem(inletList, this, false);

  m_supplySplitterItem = new SupplySplitterItem(this);
  m_supplySplitterItem->setModelObject(splitter);

  // The branches end at the two outlet nodes, as this shape has no mixer to join them.
  m_mainBranchGroupItem = new HorizontalBranchGroupItem(splitter, m_supplyOutletNodes, this);

  auto baselines = m_mainBranchGroupItem->branchBaselineGridPositions();
  BOOST_ASSERT(baselines.size() == 2u);
  // The splitter wants rows counted from its own first branch, so the first baseline is subtracted
  // from each: rows 1 and 4 become 0 and 3. An empty list takes 0 and changes nothing.
  const int first = baselines.empty() ? 0 : baselines.front();
  std::transform(baselines.begin(), baselines.end(), baselines.begin(), [first](int row) { return row - first; });
  m_supplySplitterItem->setBaselineBranchPositions(baselines);
  if (baselines.size() != 2u) {
    // Without both decks the outlet pieces of the second one are left out.
    return;
  }

  // These three are built together. layout() tests only the node item before it uses all of them,
  // so none may be created alone. Index 1 exists because the constructor calls this method with
  // exactly two outlet nodes.
  m_dualDuctCornerItem = new ThreeFourStraightItem(this);
  m_dualDuctBranchItem = new HorizontalBranchItem({}, this, false);
  m_dualDuctOutletNodeItem = makeNodeItem<TwoFourNodeItem>(m_supplyOutletNodes[1], this);
}

// The whole path from inlet to outlet becomes the inlet branch. The outlet branch has no
// components and is there to take its half of the padding.
void SupplySideItem::buildSingleDuct(const model::Loop& loop) {
  std::vector<model::ModelObject> inletComponents;
  if (!m_supplyOutletNodes.empty()) {
    inletComponents = loop.supplyComponents(m_supplyInletNode, m_supplyOutletNodes.front());
  }
  BOOST_ASSERT(inletComponents.size() >= 2u);
  m_inletBranchItem = new HorizontalBranchItem(withoutEnds(inletComponents), this, false);
  m_outletBranchItem = new HorizontalBranchItem({}, this, false);
}

void SupplySideItem::setPadding(unsigned int padding) {
  m_padding = padding;
  layout();
}

void SupplySideItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

void SupplySideItem::layout() {
  // The main pipe lies on row `above`, with `below` further rows under it before the node row. Row
  // 0 is the top of the side.
  int below = 0;
  int above = 0;
  int x = 1;

  auto* group = m_mainBranchGroupItem;
  if (group != nullptr) {
    below = group->getVGridLength() / 2;
    const auto baselines = group->branchBaselineGridPositions();
    // The pipe is centred between the first and last branch baselines, not on the group's full
    // height, since branches can differ in height. A group 4 rows high with baselines 1 and 3
    // gives below = 3 / 2 = 1 and above = 2, so the pipe is on row 2, midway between them.
    if (baselines.size() >= 2u) {
      below = (baselines.back() - baselines.front() + 1) / 2;
    }
    above = group->getVGridLength() - below - 1;
  }
  for (const auto* branch : {m_inletBranchItem, m_outletBranchItem}) {
    // A branch stands on the main pipe and grows upwards, so a tall one pushes the pipe down. A
    // height of 3 needs above to be at least 2.
    if (branch != nullptr && branch->getVGridLength() > above) {
      above = branch->getVGridLength() - 1;
    }
  }

  m_inletNodeItem->setGridPos(0, above + below + 1);
  placeVertical(m_inletVerticalItem, 0, above + 1, below);
  m_inletCornerItem->setGridPos(0, above);

  if (m_inletBranchItem != nullptr) {
    // The branch's last row must land on the pipe: with above = 2 and a height of 2 it starts on
    // row 1.
    m_inletBranchItem->setGridPos(1, above - m_inletBranchItem->getVGridLength() + 1);
    // A dual duct has no outlet branch to share the padding with, so the inlet branch takes all of
    // it.
    m_inletBranchItem->setPadding(m_dualDuctOutletNodeItem != nullptr ? m_padding : ceilHalf(m_padding));
    x = m_inletBranchItem->getHGridLength() + 1;
  }
  if (m_inletFillerItem != nullptr) {
    m_inletFillerItem->setGridPos(x, above);
    x += m_inletFillerItem->getHGridLength();
  }
  if (m_supplySplitterItem != nullptr) {
    // Centres the splitter on the pipe: 3 rows high with above = 1, it starts on row 0.
    m_supplySplitterItem->setGridPos(x, above - (m_supplySplitterItem->getVGridLength() - 1) / 2);
    x += 1;
  }
  if (group != nullptr) {
    // Anchored by its bottom row, just over the node row, so the group stays put below even when a
    // tall branch has raised `above`.
    group->setGridPos(x, above + below - group->getVGridLength() + 1);
    x += group->getHGridLength();
  }
  if (m_supplyMixerItem != nullptr) {
    m_supplyMixerItem->setGridPos(x, above - below);
    x += 1;
  }
  if (m_outletFillerItem != nullptr) {
    m_outletFillerItem->setGridPos(x, above);
    x += m_outletFillerItem->getHGridLength();
  }
  if (m_outletBranchItem != nullptr) {
    m_outletBranchItem->setGridPos(x, above - m_outletBranchItem->getVGridLength() + 1);
    m_outletBranchItem->setPadding(m_padding / 2);
    x += m_outletBranchItem->getHGridLength();
  }

  if (m_dualDuctOutletNodeItem != nullptr && group != nullptr) {
    // The first deck leaves the group on its upper branch and runs past the
    // second deck's bend to the right column.
    const auto baselines = group->branchBaselineGridPositions();
    // Turns the group's scene units back into cells, which is why the group must have been placed
    // before this point.
    const int y0 = static_cast<int>(group->y() / 100) + (baselines.empty() ? 0 : baselines.front());
    m_dualDuctBranchItem->setPadding(2);
    m_dualDuctBranchItem->setGridPos(x, y0);
    m_outletCornerItem->setGridPos(x + 2, y0);
    m_outletVerticalItem->setGridPos(x + 2, y0 + 1);
    m_outletVerticalItem->setPadding(static_cast<unsigned int>(group->getVGridLength()));
    m_outletVerticalItem->show();
    m_outletNodeItem->setGridPos(x + 2, above + below + 1);
    // The second deck turns down right beside the group, in column x, while the first deck's node
    // sits two columns further right.
    m_dualDuctOutletNodeItem->setGridPos(x, above + below + 1);
    m_dualDuctCornerItem->setGridPos(x, above + below);
    x += 2;
  } else {
    m_outletCornerItem->setGridPos(x, above);
    placeVertical(m_outletVerticalItem, x, above + 1, below);
    m_outletNodeItem->setGridPos(x, above + below + 1);
  }

  // x is now the column of the last node, and the node row is above + below + 1; counting from 0,
  // each length is one more.
  setHGridLength(x + 1);
  setVGridLength(above + below + 2);
}

// ---------------------------------------------------------------- demand

DemandSideItem::DemandSideItem(QGraphicsItem* parent, const std::vector<model::Node>& demandInletNodes,
                               const model::Node& demandOutletNode)
  : GridItem(parent), m_demandInletNodes(demandInletNodes), m_demandOutletNode(demandOutletNode) {
  const bool dualDuct = m_demandInletNodes.size() == 2u;
  const std::optional<model::Node> firstInlet =
    m_demandInletNodes.empty() ? std::nullopt : std::optional<model::Node>(m_demandInletNodes.front());
  // The loop is reached through the first inlet node, so a loop found here also means firstInlet
  // holds a value, which the queries below rely on.
  const auto loop = firstInlet ? firstInlet->loop() : std::nullopt;
  BOOST_ASSERT(loop);

  std::vector<model::ModelObject> inletList;
  std::vector<model::ModelObject> outletList;
  if (loop) {
    auto splitter = loop->demandSplitter();
    auto mixer = loop->demandMixer();

    std::vector<int> decks;
    const auto airLoop = loop->optionalCast<model::AirLoopHVAC>();
    if (dualDuct && airLoop) {
      const auto splitters = airLoop->zoneSplitters();
      BOOST_ASSERT(splitters.size() == 2u);
      if (splitters.size() == 2u) {
        // Asks for each branch which zone splitter has a path to its key component: 0 is the first
        // only, 1 the second only, 2 both and 3 neither. A branch reached from both splitters is
        // therefore marked 2.
        for (const auto& key : branchKeyComponents(splitter, mixer)) {
          const bool reach1 = !airLoop->demandComponents(splitters[0], key).empty();
          const bool reach2 = !airLoop->demandComponents(splitters[1], key).empty();
          decks.push_back(reach1 && reach2 ? 2 : reach1 ? 0 : reach2 ? 1 : 3);
        }
      }
    }

    m_mainBranchGroupItem = new HorizontalBranchGroupItem(splitter, mixer, this);
    m_mainBranchGroupItem->setShowDropZone(true);
    const int n = branchCount(m_mainBranchGroupItem);

    m_splitterItem = new SplitterItem(this);
    m_splitterItem->setModelObject(splitter);
    m_splitterItem->setNumberBranches(n);
    if (dualDuct) {
      // The list is empty when the loop is no air loop or does not have two zone splitters.
      m_splitterItem->setBranchDecks(decks);
    }
    m_mixerItem = new MixerItem(this);
    m_mixerItem->setModelObject(mixer);
    m_mixerItem->setNumberBranches(n);

    inletList = reversed(withoutEnds(loop->demandComponents(*firstInlet, splitter)));
    m_inletBranchItem = new HorizontalBranchItem(inletList, this, dualDuct);
    outletList = reversed(withoutEnds(loop->demandComponents(mixer, m_demandOutletNode)));
    m_outletBranchItem = new HorizontalBranchItem(outletList, this, false);
  }

  m_outletCornerItem = new OneTwoStraightItem(this);
  m_outletVerticalItem = new VerticalBranchItem({}, this);
  m_inletVerticalItem = new VerticalBranchItem({}, this);
  m_outletNodeItem = makeNodeItem<TwoFourNodeItem>(m_demandOutletNode, this);
  m_inletNodeItem = makeNodeItem<TwoFourNodeItem>(firstInlet, this);

  if (dualDuct) {
    m_dualDuctTeeItem = new DualDuctTee(this);
    m_dualDuctVerticalItem = new VerticalBranchItem({}, this);
    m_dualDuctInletNodeItem = makeNodeItem<TwoFourNodeItem>(m_demandInletNodes[1], this);
    // With two decks the corner is of another type, which is why the member is held as a GridItem.
    m_inletCornerItem = new TwoThreeStraightItem2(this);
  } else {
    m_inletCornerItem = new TwoThreeStraightItem(this);
  }

  // Tested outside the loop block on purpose: without a loop both lists are empty, and the fillers
  // still join the two corners.
  if (inletList.empty()) {
    m_inletFillerItem = new OneThreeStraightItem(this, dualDuct);
  }
  if (outletList.empty()) {
    m_outletFillerItem = new OneThreeStraightItem(this, false);
  }
  layout();
}

void DemandSideItem::setPadding(unsigned int padding) {
  m_padding = padding;
  layout();
}

void DemandSideItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

void DemandSideItem::layout() {
  auto* group = m_mainBranchGroupItem;
  // Half the group's height sets the pipe row, h + 1, as row 0 holds the nodes and the group
  // starts on row 1. A group of 5 rows gives h = 2 and the pipe on row 3, its middle row.
  const int h = group != nullptr ? group->getVGridLength() / 2 : 0;

  m_outletNodeItem->setGridPos(0, 0);
  m_outletVerticalItem->setPadding(static_cast<unsigned int>(h));
  m_outletVerticalItem->setGridPos(0, 1);
  m_outletCornerItem->setGridPos(0, h + 1);

  int x = 1;
  if (m_outletFillerItem != nullptr) {
    m_outletFillerItem->setGridPos(1, h + 1);
    x = 1 + m_outletFillerItem->getHGridLength();
  }
  if (m_outletBranchItem != nullptr) {
    // The outlet takes the larger half and the inlet the rest, so a padding of 5 widens them by 3
    // and 2.
    m_outletBranchItem->setPadding(ceilHalf(m_padding));
    m_outletBranchItem->setGridPos(x, h + 1);
    x += m_outletBranchItem->getHGridLength();
  }
  if (m_mixerItem != nullptr) {
    // Mixer, group and splitter share the same top row, so that their branch openings line up.
    m_mixerItem->setGridPos(x, 1);
    x += 1;
  }
  if (group != nullptr) {
    group->show();
    group->setGridPos(x, 1);
    x += group->getHGridLength();
  }
  if (m_splitterItem != nullptr) {
    m_splitterItem->setGridPos(x, 1);
    x += 1;
  }
  if (m_inletBranchItem != nullptr) {
    m_inletBranchItem->setPadding(m_padding / 2);
    m_inletBranchItem->setGridPos(x, h + 1);
    x += m_inletBranchItem->getHGridLength();
  }
  if (m_inletFillerItem != nullptr) {
    m_inletFillerItem->setGridPos(x, h + 1);
    x += m_inletFillerItem->getHGridLength();
  }
  // The second deck comes down in column x and meets the pipe at the tee; the first deck's column
  // follows two cells to the right.
  if (m_dualDuctInletNodeItem != nullptr) {
    m_dualDuctTeeItem->setGridPos(x, h + 1);
    m_dualDuctVerticalItem->setPadding(static_cast<unsigned int>(h));
    m_dualDuctVerticalItem->setGridPos(x, 1);
    m_dualDuctInletNodeItem->setGridPos(x, 0);
    x += 2;
  }
  m_inletCornerItem->setGridPos(x, h + 1);
  m_inletVerticalItem->setPadding(static_cast<unsigned int>(h));
  m_inletVerticalItem->setGridPos(x, 1);
  m_inletNodeItem->setGridPos(x, 0);

  setHGridLength(x + 1);
  // The extra row is the one for the nodes; without a group the side is two rows high, nodes and
  // pipe.
  setVGridLength((group != nullptr ? group->getVGridLength() : 1) + 1);
}

}  // namespace vantora
