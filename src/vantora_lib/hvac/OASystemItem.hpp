#ifndef VANTORA_LIB_HVAC_OASYSTEMITEM_HPP
#define VANTORA_LIB_HVAC_OASYSTEMITEM_HPP

// The outdoor-air system of an air loop, drawn as a block of two columns
// above its mixer: the relief path rises on the left, the outdoor-air path
// comes down on the right. A heat exchanger lies in both paths and is drawn
// once across both columns; the shorter path is lengthened with plain cells
// so that the exchangers line up. Every item is owned by the item that made it.

#include "ModelObjectGraphicsItem.hpp"

#include <vector>

namespace vantora {

namespace model {
  class AirLoopHVACOutdoorAirSystem;
}

class OAEndNodeItem;
class OAMixerItem;

// One column of the block, from the mixer outwards; the last entry is at
// the top. `otherColumn` is the other path, walked alongside to line up the
// exchangers.
class OABranchItem : public GridItem
{
  Q_OBJECT

 public:
  // One entry per row from the mixer outwards; null for the row that the
  // other column's exchanger covers.
  const std::vector<GridItem*>& gridItems() const { return m_gridItems; }
  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 protected:
  enum class Column
  {
    OutdoorAir,
    Relief,
  };
  OABranchItem(Column column, const std::vector<model::ModelObject>& ownPath,
               const std::vector<model::ModelObject>& otherPath, QGraphicsItem* parent);

 private:
  void layout();

  std::vector<GridItem*> m_gridItems;
};

class OASupplyBranchItem : public OABranchItem
{
  Q_OBJECT

 public:
  OASupplyBranchItem(const std::vector<model::ModelObject>& oaModelObjects,
                     const std::vector<model::ModelObject>& reliefModelObjects, QGraphicsItem* parent);
};

class OAReliefBranchItem : public OABranchItem
{
  Q_OBJECT

 public:
  OAReliefBranchItem(const std::vector<model::ModelObject>& reliefModelObjects,
                     const std::vector<model::ModelObject>& oaModelObjects, QGraphicsItem* parent);
};

class OASystemItem : public GridItem
{
  Q_OBJECT

 public:
  // `parent` must already be in the scene for the items to report through it.
  OASystemItem(const model::AirLoopHVACOutdoorAirSystem& oaSystem, QGraphicsItem* parent);

  OAMixerItem* mixerItem() const { return m_oaMixerItem; }
  OASupplyBranchItem* oaBranch() const { return m_oaBranch; }
  OAReliefBranchItem* reliefBranch() const { return m_reliefBranch; }
  OAEndNodeItem* oaNodeItem() const { return m_oaNodeItem; }
  OAEndNodeItem* reliefNodeItem() const { return m_reliefNodeItem; }
  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  OAMixerItem* m_oaMixerItem = nullptr;
  OASupplyBranchItem* m_oaBranch = nullptr;
  OAReliefBranchItem* m_reliefBranch = nullptr;
  OAEndNodeItem* m_oaNodeItem = nullptr;
  OAEndNodeItem* m_reliefNodeItem = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_OASYSTEMITEM_HPP
