/*
 * Lays out an outdoor-air system as two columns with end nodes above and the mixer below. The
 * system's two component lists are first brought into the same order, from the mixer outwards, and
 * freed of their outboard nodes. Each column is then built from both lists, since it must know the
 * other path to leave rows for it. When the exchangers match, the relief column makes the
 * exchanger item and the outdoor-air column keeps a null entry in that row. The height of the
 * outdoor-air column finally places the mixer.
 */
#include "OASystemItem.hpp"

#include "LoopItemKinds.hpp"

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/core/Logger.hpp>

#include <algorithm>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.hvac.OASystemItem";

  bool isExchanger(const model::ModelObject& object) {
    return static_cast<bool>(object.optionalCast<model::AirToAirComponent>());
  }

  // Comparing handles means that the paths must hold the very same objects, not just equal kinds.
  // Two paths without exchangers also match, and the pairing then has nothing to do.
  std::vector<Handle> exchangersOf(const std::vector<model::ModelObject>& path) {
    std::vector<Handle> result;
    for (const auto& object : path) {
      if (isExchanger(object)) {
        result.push_back(object.handle());
      }
    }
    return result;
  }

  // An exchanger is drawn across both columns only when both paths hold the
  // same exchangers in the same order; otherwise each column shows it as
  // one of its own components, so no row is left to a piece that is missing.
  bool exchangersLineUp(const std::vector<model::ModelObject>& a, const std::vector<model::ModelObject>& b) {
    return exchangersOf(a) == exchangersOf(b);
  }

  GridItem* plainCell(bool outdoorAir, QGraphicsItem* parent) {
    if (outdoorAir) {
      return new OASupplyStraightItem(parent);
    }
    return new OAReliefStraightItem(parent);
  }

  // The caller owns no result: a new item belongs to `parent`. An object that is no HVAC component
  // gives null, and the caller then adds no row for it. A component that is not a node gets the
  // plain cell of its column, told apart from a filler only by its model object.
  GridItem* componentCell(const model::ModelObject& object, bool outdoorAir, QGraphicsItem* parent) {
    GridItem* item = nullptr;
    if (object.optionalCast<model::Node>()) {
      item = new OAStraightNodeItem(parent);
    } else if (object.optionalCast<model::HVACComponent>()) {
      item = plainCell(outdoorAir, parent);
    } else {
      return nullptr;
    }
    item->setModelObject(object);
    if (object.cast<model::HVACComponent>().isRemovable()) {
      item->setDeletable(true);
    }
    return item;
  }

}  // namespace

OABranchItem::OABranchItem(Column column, const std::vector<model::ModelObject>& ownPath,
                           const std::vector<model::ModelObject>& otherPath, QGraphicsItem* parent)
  : GridItem(parent) {
  setAcceptHoverEvents(false);
  const bool outdoorAir = column == Column::OutdoorAir;
  const bool pairExchangers = exchangersLineUp(ownPath, otherPath);
  // j walks the other path at the same distance from the mixer, holding
  // back at an exchanger until this path reaches it too.
  std::size_t j = 0;
  const auto advanceOther = [&]() {
    // Without pairing, the walk passes an exchanger like any other component.
    if (j < otherPath.size() && !(pairExchangers && isExchanger(otherPath[j]))) {
      ++j;
    }
  };
  for (const auto& object : ownPath) {
    if (pairExchangers && isExchanger(object)) {
      // Fills up to the exchanger with plain cells. With own path N, X and other path A, B, X, the
      // entry for N moves j to 1, B gives one filler, and X lands in the third row. Seen from the
      // other column, A and B take two rows while j waits at X, so X is third there too. The
      // matching order guarantees that the loop stops at the partner of this exchanger.
      while (j < otherPath.size() && !isExchanger(otherPath[j])) {
        m_gridItems.push_back(plainCell(outdoorAir, this));
        ++j;
      }
      ++j;
      if (outdoorAir) {
        m_gridItems.push_back(nullptr);
      } else {
        auto* exchanger = new OAAirToAirItem(this);
        exchanger->setModelObject(object);
        m_gridItems.push_back(exchanger);
      }
      continue;
    }
    if (GridItem* item = componentCell(object, outdoorAir, this)) {
      m_gridItems.push_back(item);
      advanceOther();
    }
  }
  // Whatever the other path still holds beyond the end of this one becomes filler at the top.
  for (; j < otherPath.size(); ++j) {
    m_gridItems.push_back(plainCell(outdoorAir, this));
  }
  layout();
}

void OABranchItem::layout() {
  // The entry farthest from the mixer goes to the top.
  int y = 0;
  for (auto it = m_gridItems.rbegin(); it != m_gridItems.rend(); ++it) {
    if (*it == nullptr) {
      // The empty row must still count, or the cells below it would move up beside the exchanger.
      y += 1;
      continue;
    }
    (*it)->setGridPos(0, y);
    y += (*it)->getVGridLength();
  }
  setVGridLength(y);
}

void OABranchItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

OASupplyBranchItem::OASupplyBranchItem(const std::vector<model::ModelObject>& oaModelObjects,
                                       const std::vector<model::ModelObject>& reliefModelObjects,
                                       QGraphicsItem* parent)
  : OABranchItem(Column::OutdoorAir, oaModelObjects, reliefModelObjects, parent) {}

OAReliefBranchItem::OAReliefBranchItem(const std::vector<model::ModelObject>& reliefModelObjects,
                                       const std::vector<model::ModelObject>& oaModelObjects, QGraphicsItem* parent)
  : OABranchItem(Column::Relief, reliefModelObjects, oaModelObjects, parent) {}

OASystemItem::OASystemItem(const model::AirLoopHVACOutdoorAirSystem& oaSystem, QGraphicsItem* parent)
  : GridItem(parent) {
  m_oaMixerItem = new OAMixerItem(this);
  m_oaNodeItem = new OAEndNodeItem(this);
  m_reliefNodeItem = new OAEndNodeItem(this);
  m_oaMixerItem->setModelObject(oaSystem);

  const auto outboardOA = oaSystem.outboardOANode();
  const auto outboardRelief = oaSystem.outboardReliefNode();
  // Both paths from the mixer outwards, without the outboard nodes, which
  // are drawn at the top of the columns.
  auto oaPath = oaSystem.oaComponents();
  // The outdoor-air list starts at the outboard node and the relief list ends at it, so they are
  // trimmed at opposite ends and only the first is reversed: outboard, C, X becomes X, C. An
  // outboard node left in would be drawn twice.
  if (!oaPath.empty() && outboardOA && oaPath.front() == *outboardOA) {
    oaPath.erase(oaPath.begin());
  }
  std::reverse(oaPath.begin(), oaPath.end());
  auto reliefPath = oaSystem.reliefComponents();
  if (!reliefPath.empty() && outboardRelief && reliefPath.back() == *outboardRelief) {
    reliefPath.pop_back();
  }
  if (!exchangersLineUp(oaPath, reliefPath)) {
    logFree(Warn, kChannel,
            "The outdoor-air and relief paths of '" + oaSystem.nameString()
              + "' hold different heat exchangers; each path shows its own.");
  }

  m_reliefBranch = new OAReliefBranchItem(reliefPath, oaPath, this);
  m_oaBranch = new OASupplyBranchItem(oaPath, reliefPath, this);
  if (outboardOA) {
    m_oaNodeItem->setModelObject(*outboardOA);
  }
  if (outboardRelief) {
    m_reliefNodeItem->setModelObject(*outboardRelief);
  }

  setHGridLength(2);
  m_reliefNodeItem->setGridPos(0, 0);
  m_reliefBranch->setGridPos(0, 1);
  m_oaNodeItem->setGridPos(1, 0);
  m_oaBranch->setGridPos(1, 1);
  // Row 0 holds the end nodes and the columns start at row 1. For a height of 3 they fill rows 1
  // to 3, the mixer goes to row 4, and the block is 5 rows high.
  const int height = m_oaBranch->getVGridLength();
  setVGridLength(height + 2);
  m_oaMixerItem->setGridPos(0, height + 1);
}

void OASystemItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

}  // namespace vantora
