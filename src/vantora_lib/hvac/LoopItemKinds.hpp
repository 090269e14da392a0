#ifndef VANTORA_LIB_HVAC_LOOPITEMKINDS_HPP
#define VANTORA_LIB_HVAC_LOOPITEMKINDS_HPP

// The cells a loop diagram is made of: pipes, nodes, components, splitters,
// mixers, plenums, the centre row and the outdoor-air pieces. Pipes are
// named by the cell sides they join (One right, Two top, Three left, Four
// bottom), each running from the cell centre. Kinds that differ only in
// their segments share one class over a table; the named classes pick their
// row of it.

#include "ModelObjectGraphicsItem.hpp"
#include "SetpointIcons.hpp"

#include <QColor>
#include <QLineF>
#include <QPointer>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace vantora {

class NodeContextButtonItem;

// What a cell paints below its pipes.
enum class CellBackground
{
  Cell,                   // the grid cell background, over the whole item
  Inset,                  // a band 5 units in from the sides
  InsetWithoutSelection,  // the band, which shows hovering but not selection
};

// Where the component icon goes.
enum class IconPlacement
{
  None,
  Upright,               // (12, 12, 75 x 75)
  QuarterClockwise,      // the same box turned a quarter turn clockwise
  QuarterAnticlockwise,  // and anticlockwise
  WholeItem,             // over the whole item
};

struct PipeKind
{
  std::vector<QLineF> lines;
  IconPlacement icon = IconPlacement::None;
  CellBackground background = CellBackground::Cell;
  int width = 1;  // in cells
  bool nodeDot = false;
  bool raised = false;  // drawn above its neighbours
  // Half circles over the top, by which a pipe hops over one it crosses.
  std::vector<QRectF> hops = {};
  // Filled black circles that close a pipe's end.
  std::vector<QRectF> plugs = {};
};

// The fixed pictures of the diagrams, each read once.
const QPixmap& diagramImage(const QString& path);

// A cell that paints its kind's segments and, with a live object, the
// object's icon.
class PipeItem : public GridItem
{
  Q_OBJECT

 public:
  PipeItem(PipeKind kind, QGraphicsItem* parent);

  const PipeKind& kind() const { return m_kind; }
  std::vector<QLineF> pipeLines() const { return m_kind.lines; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  PipeKind m_kind;
};

class OneThreeStraightItem : public PipeItem
{
 public:
  explicit OneThreeStraightItem(QGraphicsItem* parent = nullptr, bool dualDuct = false);
  bool isDualDuct() const { return m_dualDuct; }

 private:
  bool m_dualDuct;
};

#define VANTORA_PIPE_KIND(Name)                         \
  class Name : public PipeItem                          \
  {                                                     \
   public:                                              \
    explicit Name(QGraphicsItem* parent = nullptr);     \
  };

VANTORA_PIPE_KIND(TwoFourStraightItem)
VANTORA_PIPE_KIND(OneTwoStraightItem)
VANTORA_PIPE_KIND(OneFourStraightItem)
VANTORA_PIPE_KIND(TwoThreeStraightItem)
VANTORA_PIPE_KIND(TwoThreeStraightItem2)
VANTORA_PIPE_KIND(ThreeFourStraightItem)
VANTORA_PIPE_KIND(OneTwoFourStraightItem)
VANTORA_PIPE_KIND(TwoThreeFourStraightItem)
VANTORA_PIPE_KIND(OneThreeDualDuctMixerItem)
VANTORA_PIPE_KIND(DualDuctTee)
VANTORA_PIPE_KIND(OAMixerItem)
VANTORA_PIPE_KIND(OAAirToAirItem)
VANTORA_PIPE_KIND(OAEndNodeItem)
VANTORA_PIPE_KIND(OASupplyStraightItem)
VANTORA_PIPE_KIND(OAReliefStraightItem)

#undef VANTORA_PIPE_KIND

// A node on a pipe: its dot, the mark of its first setpoint manager, and
// the context arrow when it has setpoint managers.
struct NodeKind
{
  QLineF pipe;
  CellBackground background = CellBackground::Cell;
  SetpointIconSide side = SetpointIconSide::Left;
  QPointF iconPos;    // of the 25 x 25 setpoint mark
  QPointF buttonPos;  // of the context arrow
};

class NodeItem : public GridItem
{
  Q_OBJECT

 public:
  NodeItem(NodeKind kind, QGraphicsItem* parent);

  void setModelObject(std::optional<model::ModelObject> modelObject) override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  const NodeKind& kind() const { return m_kind; }
  std::vector<QLineF> pipeLines() const { return {m_kind.pipe}; }
  // Null when the node has no setpoint manager.
  NodeContextButtonItem* contextButton() const;
  // The mark chosen for the node's first setpoint manager; empty for none.
  QString setpointIcon() const { return m_setpointIcon; }

 private:
  NodeKind m_kind;
  QPointer<NodeContextButtonItem> m_contextButton;
  QString m_setpointIcon;
};

class OneThreeNodeItem : public NodeItem
{
 public:
  explicit OneThreeNodeItem(QGraphicsItem* parent = nullptr);
};

class TwoFourNodeItem : public NodeItem
{
 public:
  explicit TwoFourNodeItem(QGraphicsItem* parent = nullptr);
};

class OAStraightNodeItem : public NodeItem
{
 public:
  explicit OAStraightNodeItem(QGraphicsItem* parent = nullptr);
};

// A horizontal component between an air or water loop and another loop:
// with both loops set it shows two links to the other one.
class LinkedComponentItem : public GridItem
{
  Q_OBJECT

 public:
  void setModelObject(std::optional<model::ModelObject> modelObject) override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  bool showsLinks() const { return m_showLinks; }
  std::vector<LinkItem*> linkItems() const;
  std::vector<QLineF> pipeLines() const;

 protected:
  // Whether the object is on both of the loops the links join.
  using OnBothLoops = bool (*)(const model::ModelObject& object);
  LinkedComponentItem(OnBothLoops onBothLoops, QGraphicsItem* parent);

 private slots:
  void onLinkItemClicked();

 private:
  OnBothLoops m_onBothLoops;
  bool m_showLinks = false;
};

class OneThreeWaterToAirItem : public LinkedComponentItem
{
  Q_OBJECT

 public:
  explicit OneThreeWaterToAirItem(QGraphicsItem* parent = nullptr);
};

class OneThreeWaterToWaterItem : public LinkedComponentItem
{
  Q_OBJECT

 public:
  explicit OneThreeWaterToWaterItem(QGraphicsItem* parent = nullptr);
};

// A plenum on a zone branch, in its zone's colour; its tool tip names the
// plenum's zone.
class PlenumItem : public GridItem
{
  Q_OBJECT

 public:
  // Any object but a plenum of the item's own type is refused and logged.
  void setModelObjectInternal(std::optional<model::ModelObject> modelObject);
  void setModelObject(std::optional<model::ModelObject> modelObject) override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  void setColor(const QColor& color) { m_color = color; }
  QColor color() const { return m_color; }
  QPolygonF plenumShape() const { return m_kind.shape; }

 protected:
  struct PlenumKind
  {
    QPolygonF shape;
    bool (*isPlenum)(const model::ModelObject& object);
    // The name of the plenum's zone, when it has one.
    std::optional<std::string> (*zoneName)(const model::ModelObject& plenum);
  };
  PlenumItem(PlenumKind kind, QGraphicsItem* parent);

 private:
  PlenumKind m_kind;
  QColor m_color;
};

class SupplyPlenumItem : public PlenumItem
{
 public:
  explicit SupplyPlenumItem(QGraphicsItem* parent = nullptr);
};

class ReturnPlenumItem : public PlenumItem
{
 public:
  explicit ReturnPlenumItem(QGraphicsItem* parent = nullptr);
};

// The supply side's splitter: the main pipe enters from the left and feeds
// the branches on its right, each at its baseline row.
class SupplySplitterItem : public GridItem
{
  Q_OBJECT

 public:
  explicit SupplySplitterItem(QGraphicsItem* parent = nullptr);

  // Baselines 0, 2, …, 2(n − 1).
  void setNumberBranches(int numberBranches);
  // Rows relative to the first; the height follows the last.
  void setBaselineBranchPositions(const std::vector<int>& positions);
  std::vector<int> baselineBranchPositions() const { return m_baselineBranchPositions; }

  std::vector<QLineF> pipeLines() const;
  bool showsImage() const { return m_baselineBranchPositions.size() < 2; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  std::vector<int> m_baselineBranchPositions;
};

// Mixers of n branches, one row each with an empty row between: the supply
// side's takes them from the left, the demand side's from the right.
class BranchMixerItem : public GridItem
{
  Q_OBJECT

 public:
  void setNumberBranches(int numberBranches);
  int numberBranches() const { return m_numberBranches; }

  std::vector<QLineF> pipeLines() const;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 protected:
  BranchMixerItem(bool fromLeft, QGraphicsItem* parent);

 private:
  bool m_fromLeft;
  int m_numberBranches = 1;
};

class SupplyMixerItem : public BranchMixerItem
{
 public:
  explicit SupplyMixerItem(QGraphicsItem* parent = nullptr);
};

class MixerItem : public BranchMixerItem
{
 public:
  explicit MixerItem(QGraphicsItem* parent = nullptr);
};

// The demand side's splitter, fed from the right; on a dual-duct loop it
// has one collector per deck and each branch takes what its decks feed.
class SplitterItem : public GridItem
{
  Q_OBJECT

 public:
  explicit SplitterItem(QGraphicsItem* parent = nullptr);

  void setNumberBranches(int numberBranches);
  // One entry per branch: 0 first deck, 1 second deck, 2 both, 3 neither.
  // Makes the item dual duct, with one row more than branches.
  void setBranchDecks(const std::vector<int>& decks);
  int numberBranches() const { return m_numberBranches; }
  int firstDeck1Branch() const { return m_firstDeck1Branch; }
  int firstDeck2Branch() const { return m_firstDeck2Branch; }

  std::vector<QLineF> pipeLines() const;
  // The half circles by which a pipe hops over a collector it crosses.
  std::vector<QRectF> hops() const;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  std::vector<int> m_branchDecks;
  int m_numberBranches = 1;
  int m_firstDeck1Branch = 0;
  int m_firstDeck2Branch = 0;
};

// The middle row of a loop drawing, between supply and demand.
class SystemCenterItem : public GridItem
{
  Q_OBJECT

 public:
  explicit SystemCenterItem(QGraphicsItem* parent = nullptr);

  void setSupplyDualDuct(bool dualDuct) { m_supplyDualDuct = dualDuct; }
  void setDemandDualDuct(bool dualDuct) { m_demandDualDuct = dualDuct; }

  std::vector<QLineF> pipeLines() const;
  // Where the flow arrows go, before the left one is turned over.
  std::vector<QPoint> arrowPositions() const;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 private:
  bool m_supplyDualDuct = false;
  bool m_demandDualDuct = false;
};

class HalfHeightOneThreeStraightItem : public HalfHeightItem
{
 public:
  explicit HalfHeightOneThreeStraightItem(QGraphicsItem* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
};

class HalfHeightOneThreeNodeItem : public HalfHeightItem
{
 public:
  explicit HalfHeightOneThreeNodeItem(QGraphicsItem* parent = nullptr);
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPITEMKINDS_HPP
