#ifndef VANTORA_LIB_HVAC_LOOPSIDEITEMS_HPP
#define VANTORA_LIB_HVAC_LOOPSIDEITEMS_HPP

// The two halves of a loop drawing. The supply side runs left to right from
// the supply inlet node up, along the main pipe through the supply
// components, splitter, branches and mixer, and down to the outlet node;
// the demand side runs right to left from the demand inlet node down, along
// the main pipe through the zone or demand branches, and up to the outlet
// node. Each side owns its items; the system item pads the narrower side
// through setPadding and lays it out again.

#include "ModelObjectGraphicsItem.hpp"

#include <roriruveru/model/hvac/Node.hpp>

#include <vector>

namespace vantora {

namespace model {
  class Loop;
  class Splitter;
}  // namespace model

class DualDuctTee;
class HorizontalBranchGroupItem;
class HorizontalBranchItem;
class MixerItem;
class OneFourStraightItem;
class OneThreeStraightItem;
class OneTwoStraightItem;
class SplitterItem;
class SupplyMixerItem;
class SupplySplitterItem;
class ThreeFourStraightItem;
class TwoFourNodeItem;
class VerticalBranchItem;

class SupplySideItem : public GridItem
{
  Q_OBJECT

 public:
  SupplySideItem(QGraphicsItem* parent, const model::Node& supplyInletNode,
                 const std::vector<model::Node>& supplyOutletNodes);

  // Extra cells, the larger half into the inlet branch; laid out at once.
  void setPadding(unsigned int padding);
  void layout();
  // A composite: its cells paint, it does not (nor its highlight while a
  // cell under the pointer lights up).
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  TwoFourNodeItem* inletNodeItem() const { return m_inletNodeItem; }
  TwoFourNodeItem* outletNodeItem() const { return m_outletNodeItem; }
  TwoFourNodeItem* dualDuctOutletNodeItem() const { return m_dualDuctOutletNodeItem; }
  HorizontalBranchItem* inletBranchItem() const { return m_inletBranchItem; }
  HorizontalBranchItem* outletBranchItem() const { return m_outletBranchItem; }
  HorizontalBranchItem* dualDuctBranchItem() const { return m_dualDuctBranchItem; }
  HorizontalBranchGroupItem* mainBranchGroupItem() const { return m_mainBranchGroupItem; }
  SupplySplitterItem* supplySplitterItem() const { return m_supplySplitterItem; }
  SupplyMixerItem* supplyMixerItem() const { return m_supplyMixerItem; }
  OneThreeStraightItem* inletFillerItem() const { return m_inletFillerItem; }
  OneThreeStraightItem* outletFillerItem() const { return m_outletFillerItem; }
  VerticalBranchItem* inletVerticalItem() const { return m_inletVerticalItem; }
  VerticalBranchItem* outletVerticalItem() const { return m_outletVerticalItem; }
  OneFourStraightItem* inletCornerItem() const { return m_inletCornerItem; }
  ThreeFourStraightItem* outletCornerItem() const { return m_outletCornerItem; }
  ThreeFourStraightItem* dualDuctCornerItem() const { return m_dualDuctCornerItem; }

 private:
  void buildPlantBranches(const model::Loop& loop);
  void buildDualDuct(const model::Loop& loop, const model::Splitter& splitter);
  void buildSingleDuct(const model::Loop& loop);

  model::Node m_supplyInletNode;
  std::vector<model::Node> m_supplyOutletNodes;
  TwoFourNodeItem* m_inletNodeItem = nullptr;
  TwoFourNodeItem* m_outletNodeItem = nullptr;
  TwoFourNodeItem* m_dualDuctOutletNodeItem = nullptr;
  OneFourStraightItem* m_inletCornerItem = nullptr;
  VerticalBranchItem* m_inletVerticalItem = nullptr;
  ThreeFourStraightItem* m_outletCornerItem = nullptr;
  VerticalBranchItem* m_outletVerticalItem = nullptr;
  ThreeFourStraightItem* m_dualDuctCornerItem = nullptr;
  HorizontalBranchItem* m_inletBranchItem = nullptr;
  HorizontalBranchItem* m_outletBranchItem = nullptr;
  HorizontalBranchGroupItem* m_mainBranchGroupItem = nullptr;
  SupplySplitterItem* m_supplySplitterItem = nullptr;
  SupplyMixerItem* m_supplyMixerItem = nullptr;
  HorizontalBranchItem* m_dualDuctBranchItem = nullptr;
  OneThreeStraightItem* m_inletFillerItem = nullptr;
  OneThreeStraightItem* m_outletFillerItem = nullptr;
  unsigned int m_padding = 0;
};

class DemandSideItem : public GridItem
{
  Q_OBJECT

 public:
  DemandSideItem(QGraphicsItem* parent, const std::vector<model::Node>& demandInletNodes,
                 const model::Node& demandOutletNode);

  // Extra cells, the larger half into the outlet branch; laid out at once.
  void setPadding(unsigned int padding);
  void layout();
  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  TwoFourNodeItem* inletNodeItem() const { return m_inletNodeItem; }
  TwoFourNodeItem* outletNodeItem() const { return m_outletNodeItem; }
  TwoFourNodeItem* dualDuctInletNodeItem() const { return m_dualDuctInletNodeItem; }
  HorizontalBranchItem* inletBranchItem() const { return m_inletBranchItem; }
  HorizontalBranchItem* outletBranchItem() const { return m_outletBranchItem; }
  HorizontalBranchGroupItem* mainBranchGroupItem() const { return m_mainBranchGroupItem; }
  SplitterItem* splitterItem() const { return m_splitterItem; }
  MixerItem* mixerItem() const { return m_mixerItem; }
  OneThreeStraightItem* inletFillerItem() const { return m_inletFillerItem; }
  OneThreeStraightItem* outletFillerItem() const { return m_outletFillerItem; }
  VerticalBranchItem* inletVerticalItem() const { return m_inletVerticalItem; }
  VerticalBranchItem* outletVerticalItem() const { return m_outletVerticalItem; }
  VerticalBranchItem* dualDuctVerticalItem() const { return m_dualDuctVerticalItem; }
  GridItem* inletCornerItem() const { return m_inletCornerItem; }
  OneTwoStraightItem* outletCornerItem() const { return m_outletCornerItem; }
  DualDuctTee* dualDuctTeeItem() const { return m_dualDuctTeeItem; }

 private:
  std::vector<model::Node> m_demandInletNodes;
  model::Node m_demandOutletNode;
  TwoFourNodeItem* m_outletNodeItem = nullptr;
  TwoFourNodeItem* m_inletNodeItem = nullptr;
  TwoFourNodeItem* m_dualDuctInletNodeItem = nullptr;
  VerticalBranchItem* m_outletVerticalItem = nullptr;
  VerticalBranchItem* m_inletVerticalItem = nullptr;
  VerticalBranchItem* m_dualDuctVerticalItem = nullptr;
  OneTwoStraightItem* m_outletCornerItem = nullptr;
  // A TwoThreeStraightItem, or its dual-duct kind.
  GridItem* m_inletCornerItem = nullptr;
  DualDuctTee* m_dualDuctTeeItem = nullptr;
  HorizontalBranchItem* m_inletBranchItem = nullptr;
  HorizontalBranchItem* m_outletBranchItem = nullptr;
  HorizontalBranchGroupItem* m_mainBranchGroupItem = nullptr;
  SplitterItem* m_splitterItem = nullptr;
  MixerItem* m_mixerItem = nullptr;
  OneThreeStraightItem* m_inletFillerItem = nullptr;
  OneThreeStraightItem* m_outletFillerItem = nullptr;
  unsigned int m_padding = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPSIDEITEMS_HPP
