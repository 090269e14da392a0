/*
 * Lays out the parallel branches between a splitter and a mixer, and vertical runs of components,
 * on a grid of 100-unit cells. A group asks the loop for the path from each splitter outlet, trims
 * and orders it, and gives it to a HorizontalBranchItem, which turns the objects into grid items.
 * Layout runs from the inside out: a branch measures its own cells, then the group pads its
 * branches to one width and stacks them. Outlets whose path does not reach the mixer are kept as
 * orphans, which orphanedComponents later gathers from the whole item tree.
 */
#include "HorizontalBranchGroupItem.hpp"

#include "ComponentItemFactory.hpp"
#include "LoopItemKinds.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <QGraphicsScene>
#include <QPainter>

#include <boost/assert.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantora {

namespace {

  const IddObjectType kAnyType(IddObjectType::Catchall);

  // Without the first and the last element.
  std::vector<model::ModelObject> withoutEnds(std::vector<model::ModelObject> objects) {
    // With fewer than two elements the range below would run backwards. Exactly two elements give
    // an empty list.
    if (objects.size() < 2) {
      return {};
    }
    return {objects.begin() + 1, objects.end() - 1};
  }

  // Used to drop the far end of a path, such as the mixer, which is not part of the branch. An
  // empty path stays empty.
  std::vector<model::ModelObject> withoutLast(std::vector<model::ModelObject> objects) {
    if (!objects.empty()) {
      objects.pop_back();
    }
    return objects;
  }

  std::vector<model::ModelObject> reversed(std::vector<model::ModelObject> objects) {
    std::reverse(objects.begin(), objects.end());
    return objects;
  }

  // Brings `items` to `count` entries: surplus ones are deleted, missing
  // ones made by `make`.
  template <typename Item, typename Make>
  void resizePadding(std::vector<Item*>& items, unsigned int count, Make make) {
    // Deleting a QGraphicsItem also takes it out of its parent and scene, so only the pointer in
    // the vector is left to remove.
    while (items.size() > count) {
      delete items.back();
      items.pop_back();
    }
    while (items.size() < count) {
      items.push_back(make());
    }
  }

  // Turns a position back into a row number. Rounding rather than truncating keeps a y of 199.9999
  // in row 2.
  int gridRow(const QGraphicsItem& item) {
    return static_cast<int>(std::lround(item.y() / 100.0));
  }

  // The object that names a branch in the sort order.
  std::optional<model::ModelObject> sortKeyOf(const std::vector<model::ModelObject>& branch) {
    // A zone anywhere in the branch wins over position. Without one the second object is the key:
    // [node, coil, node] is named by the coil, and a branch of one object by that object.
    for (const auto& object : branch) {
      if (object.optionalCast<model::ThermalZone>()) {
        return object;
      }
    }
    if (branch.empty()) {
      return std::nullopt;
    }
    return branch.size() > 1 ? branch[1] : branch[0];
  }

  // Zone splitters and mixers, plenums and nodes are shared by or border
  // every branch; none of them names one.
  bool canKeyBranch(const model::HVACComponent& component) {
    static const std::array<IddObjectType, 5> shared{
      model::AirLoopHVACZoneSplitter::iddObjectType(), model::AirLoopHVACZoneMixer::iddObjectType(),
      model::AirLoopHVACSupplyPlenum::iddObjectType(), model::AirLoopHVACReturnPlenum::iddObjectType(),
      model::Node::iddObjectType()};
    return std::find(shared.begin(), shared.end(), component.iddObjectType()) == shared.end();
  }

}  // namespace

// ---------------------------------------------------------------- one branch

HorizontalBranchItem::HorizontalBranchItem(const std::vector<model::ModelObject>& modelObjects,
                                           QGraphicsItem* parent, bool dualDuct)
  : GridItem(parent), m_text(QStringLiteral("Drag From Library")), m_dualDuct(dualDuct) {
  m_gridItems = makeItemsForModelObjects(modelObjects, this);
  layout();
}

HorizontalBranchItem::HorizontalBranchItem(
  const std::pair<std::vector<model::ModelObject>, std::vector<model::ModelObject>>& dualDuctModelObjects,
  const std::vector<model::ModelObject>& modelObjects, QGraphicsItem* parent)
  : GridItem(parent), m_text(QStringLiteral("Drag From Library")), m_dualDuct(true) {
  // Both deck paths share one column of cells per index, with the first deck in the upper half and
  // the second in the lower.
  const auto& [first, second] = dualDuctModelObjects;
  std::vector<GridItem*> cells;
  // Runs to the end of the longer deck. With 3 and 1 objects there are three cells, and the lower
  // halves of the last two are plain straight pieces without a model object.
  for (std::size_t i = 0; i < first.size() || i < second.size(); ++i) {
    auto* cell = new GridItem(this);
    const auto half = [cell](const std::vector<model::ModelObject>& path, std::size_t index, int y) {
      HalfHeightItem* item = nullptr;
      // The bounds test must come before the type test, since the index may lie past the end of
      // the shorter path.
      if (index < path.size() && path[index].iddObjectType() == model::Node::iddObjectType()) {
        item = new HalfHeightOneThreeNodeItem(cell);
      } else {
        item = new HalfHeightOneThreeStraightItem(cell);
      }
      if (index < path.size()) {
        item->setModelObject(path[index]);
      }
      item->setPos(0, y);
    };
    half(first, i, 0);
    half(second, i, 50);
    cells.push_back(cell);
  }
  // Order in m_gridItems decides the place from left to right, not order of creation. The objects
  // from the terminal onwards therefore stand to the left of the two-deck cells made above.
  m_gridItems = makeItemsForModelObjects(modelObjects, this);
  m_gridItems.insert(m_gridItems.end(), cells.begin(), cells.end());
  layout();
}

void HorizontalBranchItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  m_modelObject = std::move(modelObject);
}

// Places the items from left to right and derives the branch's size from them. It has to run again
// after any change to the items, the padding or the drop zone flag.
void HorizontalBranchItem::layout() {
  int height = 1;
  for (const GridItem* item : m_gridItems) {
    height = std::max(height, item->getVGridLength());
  }
  int x = 0;
  for (GridItem* item : m_gridItems) {
    // In a drop zone the content items are hidden and add no width, while the padding below is
    // hidden but still counted. The padding count alone thus sets how wide a drop zone is.
    if (m_isDropZone) {
      item->hide();
      continue;
    }
    // Items are aligned at the bottom: in a branch 3 rows high, an item 1 row high goes to row 2,
    // so the lowest cells share one line.
    item->setGridPos(x, height - item->getVGridLength());
    item->show();
    x += item->getHGridLength();
  }
  for (GridItem* item : m_paddingItems) {
    if (m_isDropZone) {
      item->hide();
    } else {
      item->setGridPos(x, height - 1);
      item->show();
    }
    x += item->getHGridLength();
  }
  // Qt requires this call before an item's bounding rectangle changes, or the scene may keep stale
  // index entries.
  prepareGeometryChange();
  setHGridLength(x);
  setVGridLength(height);
}

// The count is the new total, not an addition: setPadding(2) on a branch with 5 padding items
// deletes 3.
void HorizontalBranchItem::setPadding(unsigned int count) {
  resizePadding(m_paddingItems, count, [this]() { return new OneThreeStraightItem(this, m_dualDuct); });
  layout();
}

void HorizontalBranchItem::setText(const QString& text) {
  m_text = text;
  update();
}

void HorizontalBranchItem::setIsDropZone(bool isDropZone) {
  m_isDropZone = isDropZone;
  setAcceptDrops(isDropZone);
  layout();
}

void HorizontalBranchItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  // An ordinary branch draws nothing itself; its child items do the drawing.
  if (!m_isDropZone) {
    return;
  }
  const int width = 100 * m_hLength;
  const int height = 100 * m_vLength;
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  painter->drawRect(0, 0, width, height);
  GridItem::paint(painter, option, widget);

  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QBrush(QColor(128, 128, 128, 255)), 2.0, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawRoundedRect(7, 7, width - 14, height - 14, 5.0, 5.0, Qt::AbsoluteSize);

  painter->setPen(QPen(QBrush(Qt::black), 4.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  // Short pipe stubs bridge the 7 units between the dashed frame and the item's edges, one on the
  // left and one or two on the right. With two, a height of 100 puts them at y 33 and 66.
  const int y = static_cast<int>(height * 0.5);
  painter->drawLine(0, y, 7, y);
  if (m_hasTwoRightSidePipes) {
    const int y1 = static_cast<int>(height / 3.0);
    const int y2 = static_cast<int>(2 * height / 3.0);
    painter->drawLine(width - 7, y1, width, y1);
    painter->drawLine(width - 7, y2, width, y2);
  } else {
    painter->drawLine(width - 7, y, width, y);
  }

  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  painter->drawText(9, 9, width - 18, height - 18, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

std::optional<model::HVACComponent> HorizontalBranchItem::dropContext(const model::ModelObject& object) const {
  return object.optionalCast<model::HVACComponent>();
}

// ---------------------------------------------------------------- groups

HorizontalBranchGroupItem::HorizontalBranchGroupItem(const model::Splitter& splitter, const model::Mixer& mixer,
                                                     QGraphicsItem* parent)
  : GridItem(parent), m_splitter(splitter) {
  const auto outlets = splitter.outletModelObjects();
  // A splitter without branches names its mixer; one without any outlet
  // has no branches either.
  if (!outlets.empty() && outlets.front() != mixer) {
    // The assertion reports a splitter without a loop where assertions are enabled; the test after
    // it keeps other builds from using an empty value.
    const auto loop = splitter.loop();
    BOOST_ASSERT(loop);
    if (loop) {
      const auto airLoop = loop->optionalCast<model::AirLoopHVAC>();
      const bool onSupply = static_cast<bool>(loop->supplyComponent(splitter.handle()));
      // Only the demand side of an air loop has zone branches. Both sides of any other loop, and
      // an air loop's supply side, take the general route.
      if (!airLoop || onSupply) {
        addPlantOrSupplyBranches(*loop, mixer, onSupply);
      } else {
        addZoneBranches(*airLoop, mixer);
      }
    }
  }
  layout();
}

// Draws one branch per outlet that reaches the mixer. Supply branches keep flow direction and
// outlet order; demand branches are reversed and then sorted by name.
void HorizontalBranchGroupItem::addPlantOrSupplyBranches(const model::Loop& loop, const model::Mixer& mixer,
                                                         bool onSupply) {
  std::vector<std::vector<model::ModelObject>> branches;
  for (const auto& outlet : m_splitter->outletModelObjects()) {
    const auto comp1 = outlet.optionalCast<model::HVACComponent>();
    BOOST_ASSERT(comp1);
    if (!comp1) {
      continue;
    }
    auto branch = loop.components(*comp1, mixer, kAnyType);
    // An empty path means the loop finds no way from this outlet to the mixer. The component is
    // remembered as an orphan and gets no branch.
    if (branch.empty()) {
      m_orphans.push_back(*comp1);
      continue;
    }
    // The path ends with the mixer, which is not drawn in the branch. The emptiness test above
    // makes this pop valid.
    branch.pop_back();
    branches.push_back(onSupply ? std::move(branch) : reversed(std::move(branch)));
  }
  if (!onSupply) {
    // Sorting must follow the reversal because the sort key depends on position: without a zone,
    // [a, b, c, d] is keyed by b, but its reverse by c. The stable sort keeps outlet order among
    // equal names.
    std::stable_sort(branches.begin(), branches.end(), sortBranches);
  }
  for (const auto& branch : branches) {
    m_branchItems.push_back(new HorizontalBranchItem(branch, this, false));
  }
}

// Builds each demand branch in two parts that meet at a key component, because a dual duct
// terminal has two paths leading to it but one leading away.
void HorizontalBranchGroupItem::addZoneBranches(const model::AirLoopHVAC& airLoop, const model::Mixer& mixer) {
  const auto splitters = airLoop.zoneSplitters();
  BOOST_ASSERT(!splitters.empty());
  if (splitters.empty()) {
    return;
  }
  for (const auto& key : branchKeyComponents(*m_splitter, mixer)) {
    model::HVACComponent keyComp = key;
    // A zone's branch is split at its terminal on this loop.
    if (const auto zone = key.optionalCast<model::ThermalZone>()) {
      for (const auto& terminal : zone->airLoopHVACTerminals()) {
        const auto component = terminal.optionalCast<model::HVACComponent>();
        // A zone can have terminals on several air loops, so only one on this loop may replace the
        // zone as the splitting point. If several match, the last is used; if none does, the zone
        // itself stays.
        if (component && component->airLoopHVAC() == airLoop) {
          keyComp = *component;
        }
      }
    }
    // Dropping both ends here and only the mixer below leaves the key in exactly one part. For the
    // path splitter, n1, terminal, n2, zone, n3, mixer this part is [n1] and the next is [n3,
    // zone, n2, terminal].
    const auto beforeKey = reversed(withoutEnds(airLoop.demandComponents(splitters[0], keyComp, kAnyType)));
    const auto fromKey = reversed(withoutLast(airLoop.demandComponents(keyComp, mixer, kAnyType)));
    // A terminal that is itself a mixer joins two decks, so it needs a second path, from the
    // second zone splitter.
    const bool dualDuctTerminal = static_cast<bool>(keyComp.optionalCast<model::Mixer>());
    BOOST_ASSERT(!dualDuctTerminal || splitters.size() == 2u);
    if (dualDuctTerminal && splitters.size() == 2u) {
      const auto secondDeck = reversed(withoutEnds(airLoop.demandComponents(splitters[1], keyComp, kAnyType)));
      m_branchItems.push_back(new HorizontalBranchItem(std::make_pair(beforeKey, secondDeck), fromKey, this));
      continue;
    }
    // Both parts are already reversed, so the mixer side comes first. The example above becomes
    // n3, zone, n2, terminal, n1.
    auto branch = fromKey;
    branch.insert(branch.end(), beforeKey.begin(), beforeKey.end());
    m_branchItems.push_back(new HorizontalBranchItem(branch, this, false));
  }
}

HorizontalBranchGroupItem::HorizontalBranchGroupItem(const model::Splitter& splitter,
                                                     const std::vector<model::Node>& outletNodes,
                                                     QGraphicsItem* parent)
  : GridItem(parent), m_splitter(splitter) {
  const auto loop = splitter.loop();
  BOOST_ASSERT(loop);
  const auto outlets = splitter.outletModelObjects();
  // Two decks, each from a splitter outlet to its outlet node; a deck the
  // loop does not answer is left out.
  BOOST_ASSERT(outlets.size() >= 2u && outletNodes.size() >= 2u);
  // The loop condition also covers builds without assertions: no loop means no pass, and a shorter
  // list ends the loop early.
  for (std::size_t i = 0; loop && i < 2 && i < outlets.size() && i < outletNodes.size(); ++i) {
    const auto comp = outlets[i].optionalCast<model::HVACComponent>();
    if (!comp) {
      continue;
    }
    // The path keeps its flow direction here, unlike the demand branches, and loses only the
    // outlet node that closes it.
    const auto branch = withoutLast(loop->components(*comp, outletNodes[i], kAnyType));
    m_branchItems.push_back(new HorizontalBranchItem(branch, this, false));
  }
  layout();
}

void HorizontalBranchGroupItem::layout() {
  // A group holds at least one branch after layout. The placeholder, three padding cells wide,
  // gives an empty group a visible run of pipe and remains in the list.
  if (m_branchItems.empty()) {
    auto* empty = new HorizontalBranchItem(std::vector<model::ModelObject>(), this, false);
    empty->setPadding(3);
    m_branchItems.push_back(empty);
  }
  int width = 0;
  for (const HorizontalBranchItem* branch : m_branchItems) {
    width = std::max(width, branch->getHGridLength());
  }
  for (HorizontalBranchItem* branch : m_branchItems) {
    if (branch->getHGridLength() != width) {
      // The padding already present is taken off first, counting one cell for each item. For a
      // group width of 6, a branch of length 4 with 1 padding item has 3 cells of content and gets
      // 3 padding items.
      const int content = branch->getHGridLength() - static_cast<int>(branch->paddingItems().size());
      branch->setPadding(static_cast<unsigned int>(width - content));
    }
  }
  int y = 0;
  int bottom = 0;
  for (HorizontalBranchItem* branch : m_branchItems) {
    branch->setGridPos(0, y);
    bottom = y + branch->getVGridLength();
    // One free row separates neighbouring branches. Two branches of height 3 start at rows 0 and 4
    // and give a group height of 7, since no gap is counted after the last.
    y = bottom + 1;
  }
  prepareGeometryChange();
  setHGridLength(width);
  setVGridLength(bottom == 0 ? 1 : bottom);
}

// Any existing drop zone is removed before a new one is made, so repeated calls leave at most one.
// It goes last in the list and therefore appears below the other branches.
void HorizontalBranchGroupItem::setShowDropZone(bool show) {
  if (m_dropZoneBranchItem != nullptr) {
    // The pointer must leave the list before the item is deleted, because the layout call below
    // visits every entry.
    m_branchItems.erase(std::remove(m_branchItems.begin(), m_branchItems.end(), m_dropZoneBranchItem),
                        m_branchItems.end());
    delete m_dropZoneBranchItem;
    m_dropZoneBranchItem = nullptr;
  }
  if (show) {
    // A new drop zone has no cells and so a width of 0; the layout call below pads it to the width
    // of the group.
    m_dropZoneBranchItem = new HorizontalBranchItem(std::vector<model::ModelObject>(), this, false);
    m_dropZoneBranchItem->setIsDropZone(true);
    if (m_splitter) {
      // The splitter becomes the drop zone's model object, tying the zone to the place in the loop
      // where the branches start.
      m_dropZoneBranchItem->setModelObject(*m_splitter);
    }
    m_branchItems.push_back(m_dropZoneBranchItem);
  }
  layout();
}

void HorizontalBranchGroupItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                      QWidget* /*widget*/) {}

std::vector<int> HorizontalBranchGroupItem::branchBaselineGridPositions() const {
  std::vector<int> result;
  result.reserve(m_branchItems.size());
  for (const HorizontalBranchItem* branch : m_branchItems) {
    // This is the lowest row of each branch, the line its items are aligned to. Branches of height
    // 3 at rows 0 and 4 give 2 and 6. A drop zone or placeholder in the list has an entry too.
    result.push_back(gridRow(*branch) + branch->getVGridLength() - 1);
  }
  return result;
}

// ---------------------------------------------------------------- vertical runs

VerticalBranchItem::VerticalBranchItem(const std::vector<model::ModelObject>& modelObjects, QGraphicsItem* parent)
  : GridItem(parent) {
  for (const auto& object : modelObjects) {
    GridItem* item = nullptr;
    // Nodes are tested first, so an object that matches both casts is drawn as a node. Objects
    // matching neither get no item and leave no gap.
    if (object.optionalCast<model::Node>()) {
      item = new TwoFourNodeItem(this);
    } else if (object.optionalCast<model::StraightComponent>()) {
      item = new TwoFourStraightItem(this);
    } else {
      continue;
    }
    item->setModelObject(object);
    if (object.cast<model::HVACComponent>().isRemovable()) {
      item->setDeletable(true);
    }
    m_gridItems.push_back(item);
  }
  layout();
}

// Stacks the items downwards with the padding after them. Only the vertical length is updated; the
// horizontal one is left as it was.
void VerticalBranchItem::layout() {
  int y = 0;
  for (GridItem* item : m_gridItems) {
    item->setGridPos(0, y);
    y += item->getVGridLength();
  }
  for (GridItem* item : m_paddingItems) {
    item->setGridPos(0, y);
    y += item->getVGridLength();
  }
  prepareGeometryChange();
  setVGridLength(y);
}

void VerticalBranchItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                               QWidget* /*widget*/) {}

void VerticalBranchItem::setPadding(unsigned int count) {
  resizePadding(m_paddingItems, count, [this]() { return new TwoFourStraightItem(this); });
  layout();
}

// ---------------------------------------------------------------- branch order

bool sortBranches(const std::vector<model::ModelObject>& i, const std::vector<model::ModelObject>& j) {
  BOOST_ASSERT(!i.empty());
  BOOST_ASSERT(!j.empty());
  const auto iModelObject = sortKeyOf(i);
  const auto jModelObject = sortKeyOf(j);
  // With a key missing on either side neither branch sorts before the other, so the stable sort
  // leaves them in their earlier order.
  if (!iModelObject || !jModelObject) {
    return false;
  }
  // Names are compared character by character, so "Zone 10" comes before "Zone 2". An object
  // without a name counts as an empty string and sorts first.
  return iModelObject->name().value_or(std::string()) < jModelObject->name().value_or(std::string());
}

// Finds the components that stand for the branches between a splitter and a mixer. Each outlet's
// path yields its zones if it has any, otherwise its first component of a type that is not shared,
// otherwise its first node. A path with none of these adds nothing, and a missing loop or a
// component that is not a splitter gives an empty list.
std::vector<model::HVACComponent> branchKeyComponents(const model::HVACComponent& splitter,
                                                      const model::HVACComponent& mixer) {
  std::vector<model::HVACComponent> result;
  const auto loop = splitter.loop();
  const auto typedSplitter = splitter.optionalCast<model::Splitter>();
  if (!loop || !typedSplitter) {
    return result;
  }
  for (const auto& outlet : typedSplitter->outletModelObjects()) {
    const auto start = outlet.optionalCast<model::HVACComponent>();
    // A splitter without branches names its mixer, which keys nothing.
    if (!start || *start == mixer) {
      continue;
    }
    std::vector<model::HVACComponent> comps;
    for (const auto& object : withoutLast(loop->demandComponents(*start, mixer, kAnyType))) {
      if (auto component = object.optionalCast<model::HVACComponent>()) {
        comps.push_back(*component);
      }
    }
    bool hasZone = false;
    // There is no early exit: a path through two zones yields two keys, and addZoneBranches then
    // draws a branch for each.
    for (const auto& component : comps) {
      if (component.optionalCast<model::ThermalZone>()) {
        result.push_back(component);
        hasZone = true;
      }
    }
    if (hasZone) {
      continue;
    }
    const auto own = std::find_if(comps.begin(), comps.end(), canKeyBranch);
    if (own != comps.end()) {
      result.push_back(*own);
      continue;
    }
    const auto node = std::find_if(comps.begin(), comps.end(), [](const model::HVACComponent& component) {
      return static_cast<bool>(component.optionalCast<model::Node>());
    });
    if (node != comps.end()) {
      result.push_back(*node);
    }
  }
  // Sorting the finished list makes the order of the drawn branches independent of the order of
  // the splitter's outlets.
  std::sort(result.begin(), result.end(), WorkspaceObjectNameLess());
  return result;
}

// ---------------------------------------------------------------- orphans

QString orphanedComponentMessage(const model::HVACComponent& orphan) {
  QString text = QStringLiteral("Found orphaned component while drawing loop for ")
                 + QString::fromStdString(orphan.briefDescription()) + QStringLiteral(".");
  // Only the text is chosen here; nothing is removed from the model, so a caller that shows the
  // message has to do the removal it announces.
  if (orphan.isRemovable()) {
    text += QStringLiteral(" Removing it.");
  } else {
    text += QStringLiteral(
      " But this component is not removable. You should use the Ruby bindings to disconnect then remove it");
  }
  return text;
}

// Walks the item tree depth first, listing a group's own orphans before those of its children. The
// groups' lists are copied, not emptied, so a second call on the same tree returns the same
// components.
std::vector<model::HVACComponent> orphanedComponents(const QGraphicsItem& root) {
  std::vector<model::HVACComponent> result;
  if (const auto* group = dynamic_cast<const HorizontalBranchGroupItem*>(&root)) {
    result = group->orphans();
  }
  for (const QGraphicsItem* child : root.childItems()) {
    for (auto& orphan : orphanedComponents(*child)) {
      result.push_back(std::move(orphan));
    }
  }
  return result;
}

}  // namespace vantora
