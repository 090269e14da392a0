#ifndef VANTORA_LIB_HVAC_HORIZONTALBRANCHGROUPITEM_HPP
#define VANTORA_LIB_HVAC_HORIZONTALBRANCHGROUPITEM_HPP

// The parallel branches between a splitter and a mixer, one row each with an
// empty row between neighbours, all padded to the widest; a branch is a row
// of component cells, bottom-aligned, then plain pipe cells. Building a
// group is where the drawing reads the branch structure of the loop. Groups
// and branches own their items; the member vectors only point to them.
//
// Building never changes the model: a splitter outlet that never reaches
// the mixer (an orphan) is only collected, for the scene to deal with once
// the drawing is complete.

#include "ModelObjectGraphicsItem.hpp"

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vantora {

namespace model {
  class AirLoopHVAC;
  class Loop;
  class Mixer;
  class Node;
}  // namespace model

class OneThreeStraightItem;
class TwoFourStraightItem;

class HorizontalBranchItem : public GridItem
{
  Q_OBJECT

 public:
  // One cell per drawn object, left to right.
  HorizontalBranchItem(const std::vector<model::ModelObject>& modelObjects, QGraphicsItem* parent, bool dualDuct);
  // A dual-duct terminal's branch: `modelObjects` (its outlet side, the
  // terminal last), then one cell per position of the two inlet paths, the
  // first deck's in the upper half, the second's in the lower half, nearest
  // the terminal first.
  HorizontalBranchItem(
    const std::pair<std::vector<model::ModelObject>, std::vector<model::ModelObject>>& dualDuctModelObjects,
    const std::vector<model::ModelObject>& modelObjects, QGraphicsItem* parent);

  // Only stores the object: a branch is neither selectable nor removable.
  void setModelObject(std::optional<model::ModelObject> modelObject) override;

  void layout();
  // The total of padding cells after the items, not an increment.
  void setPadding(unsigned int count);
  void setText(const QString& text);
  void setIsDropZone(bool isDropZone);
  void setHasTwoRightSidePipes(bool hasTwoRightSidePipes) { m_hasTwoRightSidePipes = hasTwoRightSidePipes; }

  const std::vector<GridItem*>& gridItems() const { return m_gridItems; }
  const std::vector<OneThreeStraightItem*>& paddingItems() const { return m_paddingItems; }
  bool isDropZone() const { return m_isDropZone; }
  bool isDualDuct() const { return m_dualDuct; }
  QString text() const { return m_text; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 protected:
  // A drop on a branch is placed at the branch's component (the drop zone's splitter).
  std::optional<model::HVACComponent> dropContext(const model::ModelObject& object) const override;

 private:
  std::vector<GridItem*> m_gridItems;
  std::vector<OneThreeStraightItem*> m_paddingItems;
  bool m_isDropZone = false;
  QString m_text;
  bool m_dualDuct = false;
  bool m_hasTwoRightSidePipes = false;
};

class HorizontalBranchGroupItem : public GridItem
{
  Q_OBJECT

 public:
  // The branches of a plant loop's side or of an air loop's demand side.
  HorizontalBranchGroupItem(const model::Splitter& splitter, const model::Mixer& mixer, QGraphicsItem* parent);
  // The two decks of a dual-duct supply side, one to each outlet node.
  HorizontalBranchGroupItem(const model::Splitter& splitter, const std::vector<model::Node>& outletNodes,
                            QGraphicsItem* parent);

  void layout();
  // The drop zone, when shown, is the last branch; it carries the splitter.
  void setShowDropZone(bool show);
  // The row of each branch's pipe, top to bottom.
  std::vector<int> branchBaselineGridPositions() const;

  const std::vector<HorizontalBranchItem*>& branchItems() const { return m_branchItems; }
  HorizontalBranchItem* dropZoneBranchItem() const { return m_dropZoneBranchItem; }
  // The splitter outlets that never reach the mixer, left out of the drawing.
  const std::vector<model::HVACComponent>& orphans() const { return m_orphans; }
  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  void addPlantOrSupplyBranches(const model::Loop& loop, const model::Mixer& mixer, bool onSupply);
  void addZoneBranches(const model::AirLoopHVAC& airLoop, const model::Mixer& mixer);

  std::optional<model::Splitter> m_splitter;
  std::vector<HorizontalBranchItem*> m_branchItems;
  HorizontalBranchItem* m_dropZoneBranchItem = nullptr;
  std::vector<model::HVACComponent> m_orphans;
};

// A column of cells; the loop drawing uses it, empty, for the pipe runs at
// the ends of its sides.
class VerticalBranchItem : public GridItem
{
  Q_OBJECT

 public:
  VerticalBranchItem(const std::vector<model::ModelObject>& modelObjects, QGraphicsItem* parent);

  void layout();
  void setPadding(unsigned int count);

  const std::vector<GridItem*>& gridItems() const { return m_gridItems; }
  const std::vector<TwoFourStraightItem*>& paddingItems() const { return m_paddingItems; }
  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  std::vector<GridItem*> m_gridItems;
  std::vector<TwoFourStraightItem*> m_paddingItems;
};

// Whether branch `i` comes before branch `j` on a plant's demand side: by
// the name, byte by byte, of the first zone, else the second object, else
// the only one. Empty branches come in no particular place.
bool sortBranches(const std::vector<model::ModelObject>& i, const std::vector<model::ModelObject>& j);

// One component per branch of the splitter on its loop's demand side, in
// name order: every zone of the branch, or else the first component that is
// no zone splitter, zone mixer, plenum or node, or else its first node; never
// the mixer itself.
std::vector<model::HVACComponent> branchKeyComponents(const model::HVACComponent& splitter,
                                                      const model::HVACComponent& mixer);

// What the modeller is told about an orphan, by whether it can be removed.
QString orphanedComponentMessage(const model::HVACComponent& orphan);

// The orphans of every group under `root`, in drawing order.
std::vector<model::HVACComponent> orphanedComponents(const QGraphicsItem& root);

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HORIZONTALBRANCHGROUPITEM_HPP
