/*
 * Draws the cells of the loop diagram, at 100 units to a grid cell. Simple pipes and nodes only
 * hand a geometry record to PipeItem or NodeItem, whose paint methods do the work, while
 * splitters, mixers and the centre row compute their lines from branch counts, decks or width,
 * which must be set before painting. Setting a model object prepares links, setpoint buttons and
 * tooltips, and painting relies on that stored state. An item whose object was removed from the
 * model gets no more than the base class's painting.
 */
#include "LoopItemKinds.hpp"

#include "DiagramCaption.hpp"
#include "NodeContextButtonItem.hpp"

#include <shared_gui_components/items/ObjectIconTable.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>

#include <QPainter>
#include <QTransform>

#include <boost/assert.hpp>

#include <map>
#include <vector>

namespace vantora {

namespace {

  // Round caps let the separate legs of a bend meet without a notch. At 4 units thick, a pipe at y
  // 50 covers y 48 to 52.
  QPen pipePen() {
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
  }

  // Without an outline a rectangle covers just its own area; a 4-unit outline would spill 2 units
  // into the neighbouring cell.
  QPen noOutlinePen() {
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, Qt::NoPen, Qt::RoundCap, Qt::BevelJoin);
  }

  // An item with no live object gives null, and drawComponentIcon then leaves the pipe bare.
  const QPixmap* componentIcon(const ModelObjectGraphicsItem& item) {
    if (auto object = item.liveModelObject()) {
      return ObjectIconTable::instance()->icon(object->iddObjectType());
    }
    return nullptr;
  }

  void drawComponentIcon(QPainter* painter, const ModelObjectGraphicsItem& item, const QRect& box) {
    if (const QPixmap* icon = componentIcon(item)) {
      painter->drawPixmap(box, *icon);
    }
  }

  // The icon with the object's name over it, both in the icon's own
  // orientation; `iconToItem` turns that into the item's. The name keeps
  // clear of the buttons drawn over the item (remove, links, setpoints).
  void drawNamedIcon(QPainter* painter, const ModelObjectGraphicsItem& item, const QTransform& iconToItem) {
    const QRect box(12, 12, 75, 75);
    painter->save();
    // The second argument combines this with the painter's current transform; replacing that one
    // would lose the item's place in the scene.
    painter->setTransform(iconToItem, true);
    drawComponentIcon(painter, item, box);
    if (auto object = item.liveModelObject()) {
      const QTransform itemToIcon = iconToItem.inverted();
      // The caption is laid out in the icon's coordinates, so each visible child's rectangle is
      // mapped from child to item and then from item to icon. A link keeps only its circle clear,
      // not its whole bounding rectangle.
      std::vector<QRectF> keepClear;
      for (const QGraphicsItem* child : item.childItems()) {
        if (child->isVisible()) {
          const bool isLink = dynamic_cast<const LinkItem*>(child) != nullptr;
          keepClear.push_back(
            itemToIcon.mapRect(child->mapRectToParent(isLink ? LinkItem::circle() : child->boundingRect())));
        }
      }
      DiagramCaption::paint(painter, box, QString::fromStdString(object->nameString()), keepClear);
    }
    painter->restore();
  }

  void drawIcon(QPainter* painter, const ModelObjectGraphicsItem& item, IconPlacement placement, int width) {
    switch (placement) {
      case IconPlacement::None:
        break;
      case IconPlacement::Upright:
        drawNamedIcon(painter, item, QTransform());
        break;
      case IconPlacement::QuarterClockwise:
        // A point is rotated first and shifted second: (x, y) becomes (100 - y, x). The icon's
        // corner (12, 12) lands at (88, 12), so the picture stays inside the cell.
        drawNamedIcon(painter, item, QTransform().translate(100, 0).rotate(90));
        break;
      case IconPlacement::QuarterAnticlockwise:
        // Here (x, y) becomes (y, 100 - x), which takes the corner (12, 12) to (12, 88).
        drawNamedIcon(painter, item, QTransform().translate(0, 100).rotate(-90));
        break;
      case IconPlacement::WholeItem:
        // Stretched over the whole item and drawn without a name: a two-cell item gets a 200 by
        // 100 picture.
        drawComponentIcon(painter, item, QRect(0, 0, 100 * width, 100));
        break;
    }
  }

  void paintInset(QPainter* painter, const GridItem& item, bool showSelection) {
    // Five units stay free at the left and right but none above or below, so stacked cells form
    // one unbroken band, 90 units wide for a single column.
    const QRectF band(5, 0, 100 * item.getHGridLength() - 10, 100 * item.getVGridLength());
    painter->setPen(noOutlinePen());
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    painter->drawRect(band);
    if (showSelection && item.isSelected()) {
      painter->setBrush(QBrush(QColor(128, 128, 128, 255)));
      painter->drawRect(band);
    }
    // Painted after the selection and half transparent, so an item that is both selected and
    // highlighted shows both.
    if (item.isHighlighted()) {
      painter->setBrush(QBrush(QColor(127, 127, 127, 127)));
      painter->drawRect(band);
    }
  }

  void drawLines(QPainter* painter, const std::vector<QLineF>& lines) {
    for (const QLineF& line : lines) {
      painter->drawLine(line);
    }
  }

  void drawNodeDot(QPainter* painter) {
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    painter->setPen(pipePen());
    painter->drawEllipse(43, 43, 15, 15);
  }

  QLineF line(double x1, double y1, double x2, double y2) {
    return QLineF(x1, y1, x2, y2);
  }

}  // namespace

// Never destroyed: pixmaps must not outlive the application object.
const QPixmap& diagramImage(const QString& path) {
  // Map entries stay in place when others are added, so a returned reference remains valid. A path
  // that fails to load is kept as a null pixmap and is not tried again.
  static auto* cache = new std::map<QString, QPixmap>();
  auto found = cache->find(path);
  if (found == cache->end()) {
    found = cache->emplace(path, QPixmap(path)).first;
  }
  return found->second;
}

// ---------------------------------------------------------------- pipes

PipeItem::PipeItem(PipeKind kind, QGraphicsItem* parent) : GridItem(parent), m_kind(std::move(kind)) {
  // The grid length follows the kind, so lines that reach x 200 need a width of 2.
  m_hLength = m_kind.width;
  // Siblings at the default z value of 0 are painted beneath, so their backgrounds cannot cover
  // the dot or a raised item.
  if (m_kind.nodeDot || m_kind.raised) {
    setZValue(1);
  }
}

// Paints from back to front: background, lines, hops, plugs, dot and icon. The icon comes last so
// that it covers the pipe running behind it.
void PipeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (hasRemovedObject()) {
    GridItem::paint(painter, option, widget);
    return;
  }
  if (m_kind.background == CellBackground::Cell) {
    GridItem::paint(painter, option, widget);
  } else {
    paintInset(painter, *this, m_kind.background == CellBackground::Inset);
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  drawLines(painter, m_kind.lines);
  for (const QRectF& hop : m_kind.hops) {
    // Qt counts arc angles in sixteenths of a degree, so 2880 is 180 degrees. The arc starts at
    // nine o'clock and goes clockwise over the top, giving the upper half of the circle.
    painter->drawArc(hop, 2880, -2880);
  }
  painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
  for (const QRectF& plug : m_kind.plugs) {
    painter->drawEllipse(plug);
  }
  if (m_kind.nodeDot) {
    drawNodeDot(painter);
  }
  drawIcon(painter, *this, m_kind.icon, m_kind.width);
}

namespace {

  // Two decks run at y 25 and 75, a single pipe at 50. OneThreeDualDuctMixerItem has the same 25
  // and 75 on its right side, so the decks line up from cell to cell.
  PipeKind oneThreeKind(bool dualDuct) {
    if (dualDuct) {
      return {{line(0, 25, 100, 25), line(0, 75, 100, 75)}, IconPlacement::Upright};
    }
    return {{line(0, 50, 100, 50)}, IconPlacement::Upright};
  }

}  // namespace

OneThreeStraightItem::OneThreeStraightItem(QGraphicsItem* parent, bool dualDuct)
  : PipeItem(oneThreeKind(dualDuct), parent), m_dualDuct(dualDuct) {}

TwoFourStraightItem::TwoFourStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100)}, IconPlacement::QuarterClockwise}, parent) {}

// A bend is two legs from the centre (50, 50) to the middle of an edge, here right and top. Ending
// there lets it meet the straight pieces, which cross their edges at 50.
OneTwoStraightItem::OneTwoStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 50, 100, 50), line(50, 50, 50, 0)}}, parent) {}

OneFourStraightItem::OneFourStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 50, 100, 50), line(50, 50, 50, 100)}}, parent) {}

TwoThreeStraightItem::TwoThreeStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 50, 0, 50), line(50, 50, 50, 0)}}, parent) {}

// The bend of a dual-duct demand inlet, a quarter cell lower.
TwoThreeStraightItem2::TwoThreeStraightItem2(QGraphicsItem* parent)
  : PipeItem({{line(0, 75, 50, 75), line(50, 0, 50, 75)}}, parent) {}

ThreeFourStraightItem::ThreeFourStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 50, 0, 50), line(50, 50, 50, 100)}}, parent) {}

// A full vertical pipe with one leg to the right edge; TwoThreeFourStraightItem has its leg on the
// left.
OneTwoFourStraightItem::OneTwoFourStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100), line(50, 50, 100, 50)}}, parent) {}

TwoThreeFourStraightItem::TwoThreeFourStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100), line(0, 50, 50, 50)}}, parent) {}

// The single pipe joins at half height on the left, the two decks at 25 and 75 on the right. No
// line crosses from x 25 to 75; the icon, which fills the whole cell, shows there.
OneThreeDualDuctMixerItem::OneThreeDualDuctMixerItem(QGraphicsItem* parent)
  : PipeItem({{line(0, 50, 25, 50), line(100, 25, 75, 25), line(100, 75, 75, 75)}, IconPlacement::WholeItem},
             parent) {}

// The pipe coming down turns left at a quarter height; the other deck's
// pipe crosses the whole item.
DualDuctTee::DualDuctTee(QGraphicsItem* parent)
  : PipeItem({{line(0, 25, 50, 25), line(50, 0, 50, 25), line(0, 75, 200, 75)},
              IconPlacement::None,
              CellBackground::Cell,
              2},
             parent) {}

// The straight pipe crosses both cells, and the risers at x 50 and 150 reach the top edge at the
// same places where OAAirToAirItem has its vertical pipes.
OAMixerItem::OAMixerItem(QGraphicsItem* parent)
  : PipeItem({{line(0, 50, 200, 50), line(50, 50, 50, 0), line(150, 50, 150, 0)},
              IconPlacement::WholeItem,
              CellBackground::Cell,
              2,
              false,
              true},
             parent) {}

OAAirToAirItem::OAAirToAirItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100), line(150, 0, 150, 100)}, IconPlacement::WholeItem, CellBackground::Inset, 2},
             parent) {}

// The pipe goes only from the centre to the bottom edge, so a run ends in this cell.
OAEndNodeItem::OAEndNodeItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 50, 50, 100)}, IconPlacement::None, CellBackground::Inset, 1, true}, parent) {}

OASupplyStraightItem::OASupplyStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100)}, IconPlacement::QuarterClockwise, CellBackground::Inset}, parent) {}

// The icon is turned the opposite way from the one in OASupplyStraightItem, and being selected
// does not darken the background.
OAReliefStraightItem::OAReliefStraightItem(QGraphicsItem* parent)
  : PipeItem({{line(50, 0, 50, 100)}, IconPlacement::QuarterAnticlockwise, CellBackground::InsetWithoutSelection},
             parent) {}

// ---------------------------------------------------------------- nodes

NodeItem::NodeItem(NodeKind kind, QGraphicsItem* parent) : GridItem(parent), m_kind(std::move(kind)) {
  setZValue(1);
}

NodeContextButtonItem* NodeItem::contextButton() const {
  return m_contextButton.data();
}

// Works out the setpoint button and icon once per call, so paint need not ask the model. A change
// in the node's setpoint managers shows here only after the object is set again.
void NodeItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  // A node item stands for a node or for nothing.
  const bool isNode = modelObject && !modelObject->handle().isNull() && modelObject->optionalCast<model::Node>();
  // A removed object, known by its null handle, is passed on as it is, while a live object of
  // another type is replaced by nothing.
  GridItem::setModelObject(modelObject && (isNode || modelObject->handle().isNull()) ? modelObject : std::nullopt);
  // The old button and icon go before the early returns, so an item given nothing, or a node
  // without setpoint managers, keeps no mark of its former node.
  if (m_contextButton) {
    delete m_contextButton.data();
  }
  m_setpointIcon.clear();
  if (!isNode) {
    return;
  }
  const auto node = modelObject->cast<model::Node>();
  if (node.setpointManagers().empty()) {
    return;
  }
  m_contextButton = new NodeContextButtonItem(this);
  m_contextButton->setPos(m_kind.buttonPos);
  m_setpointIcon = setpointIconPath(node, m_kind.side);
}

void NodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (hasRemovedObject()) {
    GridItem::paint(painter, option, widget);
    return;
  }
  if (m_kind.background == CellBackground::Cell) {
    GridItem::paint(painter, option, widget);
  } else {
    paintInset(painter, *this, m_kind.background == CellBackground::Inset);
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  painter->drawLine(m_kind.pipe);
  drawNodeDot(painter);
  if (!m_setpointIcon.isEmpty()) {
    // An empty source rectangle means the whole image, here scaled to 25 by 25.
    painter->drawPixmap(QRectF(m_kind.iconPos, QSizeF(25, 25)), diagramImage(m_setpointIcon), QRectF());
  }
}

// Both offsets lie above the pipe at y 50: even from y 15 a 25-unit icon ends at 40.
OneThreeNodeItem::OneThreeNodeItem(QGraphicsItem* parent)
  : NodeItem({line(0, 50, 100, 50), CellBackground::Cell, SetpointIconSide::Left, {37, 13}, {70, 15}}, parent) {}

// With the pipe vertical at x 50, both offsets move to its right, to x 62 and 72.
TwoFourNodeItem::TwoFourNodeItem(QGraphicsItem* parent)
  : NodeItem({line(50, 0, 50, 100), CellBackground::Cell, SetpointIconSide::Right, {62, 37}, {72, 65}}, parent) {}

OAStraightNodeItem::OAStraightNodeItem(QGraphicsItem* parent)
  : NodeItem({line(50, 0, 50, 100), CellBackground::Inset, SetpointIconSide::Left, {62, 37}, {70, 65}}, parent) {}

// ---------------------------------------------------------------- components on two loops

LinkedComponentItem::LinkedComponentItem(OnBothLoops onBothLoops, QGraphicsItem* parent)
  : GridItem(parent), m_onBothLoops(onBothLoops) {}

// toGraphicsObject gives null for a child that is no QGraphicsObject and qobject_cast passes null
// through, so children of other types are skipped.
std::vector<LinkItem*> LinkedComponentItem::linkItems() const {
  std::vector<LinkItem*> links;
  for (QGraphicsItem* child : childItems()) {
    if (auto* link = qobject_cast<LinkItem*>(child->toGraphicsObject())) {
      links.push_back(link);
    }
  }
  return links;
}

// Rebuilds the links from nothing on each call. Whether the component is on both loops is asked
// here and kept in m_showLinks, so a later change of loops shows only once the object is set
// again.
void LinkedComponentItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  GridItem::setModelObject(modelObject);
  m_showLinks = false;
  for (LinkItem* link : linkItems()) {
    delete link;
  }
  auto object = liveModelObject();
  if (!object || !m_onBothLoops(*object)) {
    return;
  }
  // One link near the top edge and one near the bottom, by the two ends of the vertical pipe that
  // pipeLines adds.
  for (const QPointF at : {QPointF(40, 5), QPointF(40, 75)}) {
    auto* link = new LinkItem(this);
    link->setPos(at);
    connect(link, &LinkItem::mouseClicked, this, &LinkedComponentItem::onLinkItemClicked);
  }
  m_showLinks = true;
}

// Both links lead here and the signal carries just the component, so it does not tell which of the
// two was clicked.
void LinkedComponentItem::onLinkItemClicked() {
  if (auto object = liveModelObject()) {
    emit innerNodeClicked(*object);
  }
}

std::vector<QLineF> LinkedComponentItem::pipeLines() const {
  std::vector<QLineF> lines{line(0, 50, 100, 50)};
  if (m_showLinks) {
    // This pipe stops at y 15 and 85, by the links, and so does not join the cells above and
    // below.
    lines.push_back(line(50, 15, 50, 85));
  }
  return lines;
}

void LinkedComponentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  drawLines(painter, pipeLines());
  drawIcon(painter, *this, IconPlacement::Upright, 1);
}

OneThreeWaterToAirItem::OneThreeWaterToAirItem(QGraphicsItem* parent)
  : LinkedComponentItem(
      [](const model::ModelObject& object) {
        auto component = object.optionalCast<model::WaterToAirComponent>();
        // Both loops are needed: a component on just one of them is drawn with the straight pipe
        // and no links.
        return component && component->airLoopHVAC() && component->plantLoop();
      },
      parent) {}

OneThreeWaterToWaterItem::OneThreeWaterToWaterItem(QGraphicsItem* parent)
  : LinkedComponentItem(
      [](const model::ModelObject& object) {
        auto component = object.optionalCast<model::WaterToWaterComponent>();
        // The same rule for two plant loops: without a secondary loop there are no links.
        return component && component->plantLoop() && component->secondaryPlantLoop();
      },
      parent) {}

// ---------------------------------------------------------------- plenums

PlenumItem::PlenumItem(PlenumKind kind, QGraphicsItem* parent) : GridItem(parent), m_kind(std::move(kind)) {}

void PlenumItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  setModelObjectInternal(std::move(modelObject));
}

// Unlike in NodeItem, passing nothing leaves the item as it was instead of clearing it. A live
// object must be a plenum of this item's own kind; a removed one is passed on without that test.
void PlenumItem::setModelObjectInternal(std::optional<model::ModelObject> modelObject) {
  if (!modelObject) {
    return;
  }
  if (!modelObject->handle().isNull()) {
    const bool plenum = m_kind.isPlenum(*modelObject);
    BOOST_ASSERT(plenum);
    // Where assertions are compiled out, this return is what keeps an object of another kind off
    // the item.
    if (!plenum) {
      return;
    }
  }
  GridItem::setModelObject(modelObject);
  if (auto object = liveModelObject()) {
    if (auto zoneName = m_kind.zoneName(*object)) {
      setToolTip(QString::fromStdString(*zoneName));
    }
  }
}

void PlenumItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(m_color, Qt::SolidPattern));
  // The stubs end at x 25 and 75, where the upright sides of the plenum shapes stand.
  painter->drawLine(line(0, 50, 25, 50));
  painter->drawLine(line(75, 50, 100, 50));
  painter->drawPolygon(m_kind.shape, Qt::OddEvenFill);
}

namespace {

  template <typename Plenum>
  bool isPlenumOf(const model::ModelObject& object) {
    return object.optionalCast<Plenum>().has_value();
  }

  // Gives nothing for an object of another type or a plenum without a zone, and
  // setModelObjectInternal then sets no tooltip.
  template <typename Plenum>
  std::optional<std::string> plenumZoneName(const model::ModelObject& object) {
    if (auto plenum = object.optionalCast<Plenum>()) {
      if (auto zone = plenum->thermalZone()) {
        return zone->name();
      }
    }
    return std::nullopt;
  }

}  // namespace

// Tall on the left, narrow on the right.
SupplyPlenumItem::SupplyPlenumItem(QGraphicsItem* parent)
  : PlenumItem({QPolygonF({QPointF(25, 25), QPointF(75, 40), QPointF(75, 60), QPointF(25, 75)}),
                &isPlenumOf<model::AirLoopHVACSupplyPlenum>, &plenumZoneName<model::AirLoopHVACSupplyPlenum>},
               parent) {}

// Narrow on the left, tall on the right.
ReturnPlenumItem::ReturnPlenumItem(QGraphicsItem* parent)
  : PlenumItem({QPolygonF({QPointF(25, 40), QPointF(75, 25), QPointF(75, 75), QPointF(25, 60)}),
                &isPlenumOf<model::AirLoopHVACReturnPlenum>, &plenumZoneName<model::AirLoopHVACReturnPlenum>},
               parent) {}

// ---------------------------------------------------------------- splitters and mixers

SupplySplitterItem::SupplySplitterItem(QGraphicsItem* parent) : GridItem(parent) {
  // Starting with one branch gives pipeLines a first and a last row to read before a caller sets
  // the real ones.
  setNumberBranches(1);
}

// Each branch takes a row and leaves the next one empty: 3 branches give rows 0, 2 and 4.
void SupplySplitterItem::setNumberBranches(int numberBranches) {
  std::vector<int> positions;
  for (int i = 0; i < numberBranches; ++i) {
    positions.push_back(2 * i);
  }
  setBaselineBranchPositions(positions);
}

// Positions are grid rows in ascending order, since the last one is taken as the lowest: rows 0, 2
// and 4 make the item 5 cells high. An empty list still keeps one cell.
void SupplySplitterItem::setBaselineBranchPositions(const std::vector<int>& positions) {
  m_baselineBranchPositions = positions;
  m_vLength = positions.empty() ? 1 : positions.back() + 1;
}

std::vector<QLineF> SupplySplitterItem::pipeLines() const {
  const auto& p = m_baselineBranchPositions;
  std::vector<QLineF> lines;
  int b = 0;
  if (!showsImage()) {
    for (int position : p) {
      lines.push_back(line(50, 100 * position + 50, 100, 100 * position + 50));
    }
    lines.push_back(line(50, 100 * p.front() + 50, 50, 100 * p.back() + 50));
    // The whole-number half of the spread puts the inlet on the centre line of a row: rows 0, 2
    // and 4 give b = 2 and y 250, rows 0 and 3 give b = 1 and y 150. With the image shown b stays
    // 0, and the inlet is the only line.
    b = (p.back() - p.front()) / 2;
  }
  lines.push_back(line(0, 100 * b + 50, 50, 100 * b + 50));
  return lines;
}

void SupplySplitterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  if (showsImage()) {
    painter->drawPixmap(QRect(12, 12, 75, 75), diagramImage(QStringLiteral(":/images/supply_splitter.png")));
  }
  drawLines(painter, pipeLines());
}

BranchMixerItem::BranchMixerItem(bool fromLeft, QGraphicsItem* parent) : GridItem(parent), m_fromLeft(fromLeft) {}

// n branches need n rows and n - 1 gaps, so 3 branches take 5 cells. The maximum keeps one cell
// when the count is 0.
void BranchMixerItem::setNumberBranches(int numberBranches) {
  m_numberBranches = numberBranches;
  m_vLength = std::max(1, 2 * numberBranches - 1);
}

// Branch i lies on the centre line of row 2 * (i - 1). Three branches lie at y 50, 250 and 450,
// the riser spans 50 to 450 and the outlet is at 250, level with the middle branch. With two, the
// outlet is at 150, in the gap between them.
std::vector<QLineF> BranchMixerItem::pipeLines() const {
  const int n = m_numberBranches;
  std::vector<QLineF> lines{line(50, 50, 50, 200 * n - 150)};
  // The outlet leaves at mid height, away from the branches.
  lines.push_back(m_fromLeft ? line(50, 100 * n - 50, 100, 100 * n - 50) : line(0, 100 * n - 50, 50, 100 * n - 50));
  for (int i = 1; i <= n; ++i) {
    const double y = 50 + 200 * (i - 1);
    lines.push_back(m_fromLeft ? line(0, y, 50, y) : line(50, y, 100, y));
  }
  return lines;
}

void BranchMixerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  const int n = m_numberBranches;
  // Only a single branch gets a picture, at y 100 * 1 - 88 = 12, the same margin as other icons.
  // Drawn from the left it is a fixed image; otherwise it depends on the item's object.
  if (n == 1) {
    const QRect box(12, 100 * n - 88, 75, 75);
    if (m_fromLeft) {
      painter->drawPixmap(box, diagramImage(QStringLiteral(":/images/supply_mixer.png")));
    } else {
      drawComponentIcon(painter, *this, box);
    }
  }
  drawLines(painter, pipeLines());
}

SupplyMixerItem::SupplyMixerItem(QGraphicsItem* parent) : BranchMixerItem(true, parent) {}

MixerItem::MixerItem(QGraphicsItem* parent) : BranchMixerItem(false, parent) {}

SplitterItem::SplitterItem(QGraphicsItem* parent) : GridItem(parent) {}

void SplitterItem::setNumberBranches(int numberBranches) {
  m_numberBranches = numberBranches;
  m_vLength = std::max(1, 2 * numberBranches - 1);
}

// An entry of 0 puts a branch on the first deck, 1 on the second and 2 on both. The first branch
// found for each deck is kept for pipeLines and hops; a deck without branches keeps index 0.
void SplitterItem::setBranchDecks(const std::vector<int>& decks) {
  m_branchDecks = decks;
  m_firstDeck1Branch = 0;
  m_firstDeck2Branch = 0;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    if (decks[i] == 0 || decks[i] == 2) {
      m_firstDeck1Branch = static_cast<int>(i);
      break;
    }
  }
  for (std::size_t i = 0; i < decks.size(); ++i) {
    if (decks[i] == 1 || decks[i] == 2) {
      m_firstDeck2Branch = static_cast<int>(i);
      break;
    }
  }
  // One place more than the list has entries, which pipeLines joins to both decks: 2 entries give
  // 3 places and 5 cells. An empty list leaves the count alone and brings back the single-deck
  // drawing.
  if (!decks.empty()) {
    setNumberBranches(static_cast<int>(decks.size()) + 1);
  }
}

std::vector<QLineF> SplitterItem::pipeLines() const {
  const int n = m_numberBranches;
  const int c = 100 * n;
  const auto& k = m_branchDecks;
  std::vector<QLineF> lines;
  // With a single deck the lines are those of a BranchMixerItem drawn from the left: branches at
  // the left edge, the common pipe at mid height on the right.
  if (k.empty()) {
    lines.push_back(line(50, 50, 50, 200 * n - 150));
    lines.push_back(line(50, c - 50, 100, c - 50));
    for (int i = 1; i <= n; ++i) {
      const double y = 50 + 200 * (i - 1);
      lines.push_back(line(0, y, 50, y));
    }
    return lines;
  }
  const int m = static_cast<int>(k.size());
  // Each deck has its own riser, at x 75 and x 25. For decks {2, 2}, n is 3 and c is 300: the
  // risers span y 25 to 425 and 75 to 475, and the common pipes on the right lie at 225 and 275.
  lines.push_back(line(75, 100 * m_firstDeck1Branch + 25, 75, 200 * n - 175));
  lines.push_back(line(25, 100 * m_firstDeck2Branch + 75, 25, 200 * n - 125));
  lines.push_back(line(75, c - 75, 100, c - 75));
  // This pipe has to pass the riser at x 75, so it stops at 65 and goes on at 85; hops supplies
  // the arc for the gap.
  lines.push_back(line(25, c - 25, 65, c - 25));
  lines.push_back(line(85, c - 25, 100, c - 25));
  for (int i = m_firstDeck2Branch; i <= m; ++i) {
    if (i < m && k[i] != 1 && k[i] != 2) {
      continue;
    }
    const double y = 200 * i + 25;
    // A line to the riser at x 75 is broken from x 15 to 35 where it passes the riser at x 25. For
    // decks {2, 2}, branch 0 runs unbroken at y 25 because the other riser starts only at 75,
    // while the lines at 225 and 425 are broken.
    if (i < m && i <= m_firstDeck1Branch) {
      lines.push_back(line(0, y, 75, y));
    } else {
      lines.push_back(line(0, y, 15, y));
      lines.push_back(line(35, y, 75, y));
    }
  }
  for (int j = m_firstDeck1Branch; j <= m; ++j) {
    const double y = (j == m || k[j] == 2) ? 200 * j + 75 : 200 * j + 50;
    lines.push_back(line(0, y, 25, y));
  }
  return lines;
}

// The tests here must stay the same as in pipeLines, so that each gap left there gets its arc. An
// arc's box is 20 units square around the crossing: for decks {2, 2} the centres are (75, 275),
// (25, 225) and (25, 425).
std::vector<QRectF> SplitterItem::hops() const {
  std::vector<QRectF> arcs;
  const auto& k = m_branchDecks;
  if (k.empty()) {
    return arcs;
  }
  const int c = 100 * m_numberBranches;
  const int m = static_cast<int>(k.size());
  arcs.emplace_back(65, c - 35, 20, 20);
  for (int i = m_firstDeck2Branch; i <= m; ++i) {
    if (i < m && k[i] != 1 && k[i] != 2) {
      continue;
    }
    if (!(i < m && i <= m_firstDeck1Branch)) {
      arcs.emplace_back(15, 200 * i + 15, 20, 20);
    }
  }
  return arcs;
}

void SplitterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  if (m_numberBranches == 1) {
    drawComponentIcon(painter, *this, QRect(12, 100 * m_numberBranches - 88, 75, 75));
  }
  drawLines(painter, pipeLines());
  painter->setBrush(Qt::NoBrush);
  for (const QRectF& arc : hops()) {
    // From three o'clock anticlockwise through 180 degrees: the upper half circle, as for the hops
    // in PipeItem, drawn from the other end.
    painter->drawArc(arc, 0, 2880);
  }
}

// ---------------------------------------------------------------- centre row

SystemCenterItem::SystemCenterItem(QGraphicsItem* parent) : GridItem(parent) {}

// For a width of 6 the outer columns lie at x 50 and 550 and a second deck at 350, two cells left
// of the right column. A second supply deck fills the upper half only and a second demand deck the
// lower half, so each ends at the dashed line at y 50.
std::vector<QLineF> SystemCenterItem::pipeLines() const {
  const int w = m_hLength;
  std::vector<QLineF> lines{line(50, 0, 50, 100), line(100 * w - 50, 0, 100 * w - 50, 100)};
  if (m_supplyDualDuct) {
    lines.push_back(line(100 * w - 250, 0, 100 * w - 250, 50));
  }
  if (m_demandDualDuct) {
    lines.push_back(line(100 * w - 250, 50, 100 * w - 250, 100));
  }
  return lines;
}

std::vector<QPoint> SystemCenterItem::arrowPositions() const {
  const int w = m_hLength;
  // An offset of 37.5 centres a 25-unit arrow in its column, and the cast drops the half: for a
  // width of 6 the arrow starts at x 537, and a second supply deck's at 337. It ends at y 50, on
  // the dashed line.
  std::vector<QPoint> positions{QPoint(static_cast<int>(100 * (w - 1) + 37.5), 25)};
  if (m_supplyDualDuct) {
    positions.emplace_back(static_cast<int>(100 * (w - 3) + 37.5), 25);
  }
  return positions;
}

void SystemCenterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (hasRemovedObject()) {
    GridItem::paint(painter, option, widget);
    return;
  }
  const int w = m_hLength;
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(noOutlinePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  // The backgrounds are one unit taller than the cell or half cell, so they overlap what lies
  // below and leave no seam.
  painter->drawRect(0, 0, 100, 101);
  painter->drawRect(100 * w - 100, 0, 100, 101);
  if (m_supplyDualDuct) {
    painter->drawRect(100 * w - 300, 0, 100, 51);
  }
  if (m_demandDualDuct) {
    painter->drawRect(100 * w - 300, 50, 100, 51);
  }

  painter->setPen(pipePen());
  drawLines(painter, pipeLines());
  const QPixmap& arrow = diagramImage(QStringLiteral(":/images/arrow.png"));
  for (const QPoint& at : arrowPositions()) {
    painter->drawPixmap(QRect(at, QSize(25, 25)), arrow);
  }

  painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawLine(line(0, 50, 100 * w, 50));

  // The return column's arrow points the other way.
  painter->rotate(180);
  // After the half turn a point (x, y) is drawn at (-x, -y), so this rectangle covers x 37 to 62
  // and y 50 to 75: the left column, just under the dashed line. The turn must be undone at once,
  // because the rest is drawn in item coordinates.
  painter->drawPixmap(QRect(-62, -75, 25, 25), arrow);
  painter->rotate(-180);

  // Laid over pipes and arrows but before the labels, so the text keeps its full contrast.
  if (m_highlight) {
    painter->setPen(noOutlinePen());
    painter->setBrush(QBrush(QColor(127, 127, 127, 127)));
    painter->drawRect(0, 0, 100 * w, 100);
  }

  QFont font = painter->font();
  font.setPixelSize(20);
  painter->setFont(font);
  painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->setBrush(QBrush(Qt::black));
  // The labels begin at x 110, clear of the left column. Bottom and top alignment draw them
  // towards the dashed line at y 50: the upper rectangle ends at 46 and the lower one starts at
  // 52.
  painter->drawText(QRect(110, 21, 200, 25), Qt::AlignBottom, QStringLiteral("Supply Equipment"));
  painter->drawText(QRect(110, 52, 200, 25), Qt::AlignTop, QStringLiteral("Demand Equipment"));
}

// ---------------------------------------------------------------- half-height pieces

HalfHeightOneThreeStraightItem::HalfHeightOneThreeStraightItem(QGraphicsItem* parent) : HalfHeightItem(parent) {}

// GridItem::paint is not called, so there is no background, and a removed object leaves the piece
// blank. The pipe lies at y 25; a second piece placed 50 units lower has its pipe at 75, which
// matches the two decks of a dual-duct cell.
void HalfHeightOneThreeStraightItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                           QWidget* /*widget*/) {
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->drawLine(line(0, 25, 100, 25));
  drawComponentIcon(painter, *this, QRect(37, 12, 25, 25));
}

HalfHeightOneThreeNodeItem::HalfHeightOneThreeNodeItem(QGraphicsItem* parent) : HalfHeightItem(parent) {
  // Raised like the full-size nodes, so that neighbouring pipes at the default level do not run
  // over the dot.
  setZValue(1);
}

void HalfHeightOneThreeNodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                       QWidget* /*widget*/) {
  if (hasRemovedObject()) {
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(pipePen());
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  painter->drawLine(line(0, 25, 100, 25));
  // A 15-unit circle from y 17 has its centre at 24.5, on the pipe at 25, just as the full-size
  // dot sits on a pipe at 50.
  painter->drawEllipse(43, 17, 15, 15);
}

}  // namespace vantora
