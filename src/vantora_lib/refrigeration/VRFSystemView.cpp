/*
 * Places and paints the items of the VRF editor with fixed pixel sizes and turns clicks and drops
 * into signals. The terminal and system views keep an id and add it to what their child items
 * report, so the receiver knows which object is meant. In the system view, adjustLayout sets the
 * positions and the overall size, from which boundingRect, lines and paint then work; a change to
 * the rows therefore has to end with it. The thumbnail and the grid's drop target share one cell
 * size and do not depend on that layout.
 */
#include "VRFSystemView.hpp"

#include "RefrigerationPictures.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace vantora {

namespace {

  constexpr double margin = 20;
  // Used both for the two drop zones and for centring the outdoor unit's icon beside them, so that
  // these stay level.
  constexpr double systemDropZoneHeight = 150;

  QPen thinBlackPen(double width = 1) {
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
  }

  QPen greyPen(Qt::PenStyle style) {
    return QPen(QBrush(QColor(109, 109, 109)), 2, style, Qt::RoundCap, Qt::BevelJoin);
  }

  // Starts from the painter's current font, so the family is kept and only size and weight change.
  // Callers may give the weight as a number, such as 700.
  QFont fontOfPixelSize(const QPainter* painter, int pixelSize, int weight = QFont::Normal) {
    QFont font = painter->font();
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
  }

  // The button takes three pictures; the same one is passed for each.
  ButtonItem* pictureButton(const QPixmap& picture, QGraphicsItem* parent) {
    return new ButtonItem(picture, picture, picture, parent);
  }

}  // namespace

// --- zone area of a terminal row ---------------------------------------------

void VRFThermalZoneDropZoneView::setHasZone(bool hasZone) {
  m_hasZone = hasZone;
  // The flag shows only through paint, so a repaint is requested. The bounds do not change.
  update();
}

// Measures with the same pixel size that paint uses. The 10 taken off the width are the 5 pixel
// insets on both sides there: in a box 600 wide, a caption of 590 is still centred and one of 591
// is aligned left. Centred, a caption that is too wide would lose its beginning as well as its
// end.
Qt::Alignment VRFThermalZoneDropZoneView::captionAlignment() const {
  QFont font;
  font.setPixelSize(12);
  const QRectF box = boundingRect();
  if (QFontMetrics(font).boundingRect(text()).width() > box.width() - 10) {
    return Qt::AlignLeft | Qt::AlignVCenter;
  }
  return Qt::AlignCenter;
}

void VRFThermalZoneDropZoneView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  // Without a zone the base class draws the placeholder; the code below is for the zone's name.
  if (!m_hasZone) {
    VTDropZoneItem::paint(painter, option, widget);
    return;
  }
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(greyPen(Qt::SolidLine));
  const QRectF box = boundingRect();
  painter->drawRect(box);
  painter->setFont(fontOfPixelSize(painter, 12));
  painter->setPen(greyPen(Qt::DashLine));
  painter->drawText(box.adjusted(5, 5, -5, -5), static_cast<int>(captionAlignment()), text());
}

// --- terminal row ------------------------------------------------------------

VRFTerminalView::VRFTerminalView()
  : zoneDropZone(new VRFThermalZoneDropZoneView()),
    removeTerminalButton(new RemoveButtonItem()),
    removeZoneButton(new RemoveButtonItem()),
    m_terminalPixmap(QStringLiteral(":/images/vrf_unit.png")) {
  // The parts go from left to right, each x being derived from the width of the part before, and
  // are centred on the row's height.
  const double rowHeight = boundingRect().height();

  removeTerminalButton->setParentItem(this);
  removeTerminalButton->setPos(margin, (rowHeight - removeTerminalButton->boundingRect().height()) / 2);
  const double x1 = removeTerminalButton->boundingRect().width() + margin + margin;

  // Made here and not in the initializer list because the pixmap is declared after the button and
  // so is constructed later.
  terminalIconButton = pictureButton(m_terminalPixmap, this);
  terminalIconButton->setPos(x1, (rowHeight - terminalIconButton->boundingRect().height()) / 2);
  const double x2 = terminalIconButton->boundingRect().width() + x1 + margin;

  zoneDropZone->setSize(600, 50);
  zoneDropZone->setText(QStringLiteral("Drop Thermal Zone"));
  zoneDropZone->setParentItem(this);
  zoneDropZone->setPos(x2, (rowHeight - 50) / 2);

  removeZoneButton->setParentItem(this);
  // Straddles the upper right corner of the zone box, 10 pixels in from the right edge and 10
  // above the top. It is a child of the row, so the box's own position has to be added. It starts
  // hidden, as a new row has no zone.
  removeZoneButton->setPos(zoneDropZone->boundingRect().width() + zoneDropZone->x() - 10, zoneDropZone->y() - 10);
  removeZoneButton->hide();

  // The children know nothing of the row's id, so their signals pass through slots that add it.
  connect(zoneDropZone, &VTDropZoneItem::componentDropped, this, &VRFTerminalView::onComponenDroppedOnZone);
  connect(removeZoneButton, &ButtonItem::mouseClicked, this, &VRFTerminalView::onRemoveZoneClicked);
  connect(removeTerminalButton, &ButtonItem::mouseClicked, this, &VRFTerminalView::onRemoveTerminalClicked);
  connect(terminalIconButton, &ButtonItem::mouseClicked, this, &VRFTerminalView::onTerminalIconClicked);
}

// A constant size; the system view stacks the rows by this height.
QRectF VRFTerminalView::boundingRect() const {
  return {0, 0, 820, 100};
}

void VRFTerminalView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(thinBlackPen());
  painter->drawRect(boundingRect());
}

// The id is read when the event arrives, so setId may be called after construction. The three
// slots below work the same way.
void VRFTerminalView::onComponenDroppedOnZone(const VTItemId& dropComponentID) {
  emit componentDroppedOnZone(m_id, dropComponentID);
}

void VRFTerminalView::onRemoveZoneClicked() {
  emit removeZoneClicked(m_id);
}

void VRFTerminalView::onRemoveTerminalClicked() {
  emit removeTerminalClicked(m_id);
}

void VRFTerminalView::onTerminalIconClicked() {
  emit terminalIconClicked(m_id);
}

// --- system diagram ----------------------------------------------------------

VRFSystemView::VRFSystemView()
  : terminalDropZone(new VTDropZoneItem()),
    zoneDropZone(new VTDropZoneItem()),
    m_outdoorPixmap(QStringLiteral(":/images/vrf_outdoor.png")) {
  // Made in the body because the pixmap member is declared, and so constructed, after the button.
  vrfIconButton = pictureButton(m_outdoorPixmap, this);
  connect(vrfIconButton, &ButtonItem::mouseClicked, this, &VRFSystemView::onVRFIconClicked);

  terminalDropZone->setParentItem(this);
  terminalDropZone->setSize(300, systemDropZoneHeight);
  terminalDropZone->setText(QStringLiteral("Drop VRF Terminal"));
  zoneDropZone->setParentItem(this);
  zoneDropZone->setSize(500, systemDropZoneHeight);
  zoneDropZone->setText(QStringLiteral("Drop Thermal Zone"));

  // Comes last because the layout reads the sizes of the icon and both drop zones.
  adjustLayout();
}

QRectF VRFSystemView::boundingRect() const {
  return {0, 0, m_width, m_height};
}

// Rows appear from top to bottom in the order they are added. As a child, the row is deleted along
// with this view unless it is removed earlier.
void VRFSystemView::addVRFTerminalView(VRFTerminalView* view) {
  m_terminalViews.push_back(view);
  view->setParentItem(this);
  adjustLayout();
}

void VRFSystemView::removeAllVRFTerminalViews() {
  prepareGeometryChange();
  std::vector<VRFTerminalView*> rows;
  // The list is emptied before the rows are deleted, so that lines and paint cannot meet a deleted
  // row. Deleting a row also takes it out of its parent and the scene.
  rows.swap(m_terminalViews);
  for (VRFTerminalView* row : rows) {
    delete row;
  }
  adjustLayout();
}

void VRFSystemView::adjustLayout() {
  // Qt has to be told before the bounds change, and boundingRect returns the width and height set
  // below.
  prepareGeometryChange();
  const QRectF button = vrfIconButton->boundingRect();
  // Puts the icon's middle level with that of the drop zones: an icon 100 high gets y = (150 -
  // 100) / 2 + 20 = 45, so its middle is at 95, as is that of a zone reaching from 20 to 170.
  vrfIconButton->setPos(margin, (systemDropZoneHeight - button.height()) / 2 + margin);
  const double x0 = button.width() + margin + margin;
  terminalDropZone->setPos(x0, margin);
  zoneDropZone->setPos(terminalDropZone->boundingRect().width() + x0 + margin, margin);

  // With drop zones 150 high the first row starts at 190, and each row of 100 adds 120. Two rows
  // stand at 190 and 310 and leave y at 430, which becomes the height with the bottom margin
  // included. Without rows the height is 190.
  double y = zoneDropZone->boundingRect().height() + margin + margin;
  for (VRFTerminalView* row : m_terminalViews) {
    row->setPos(x0, y);
    y += row->boundingRect().height() + margin;
  }
  m_width = zoneDropZone->boundingRect().width() + zoneDropZone->x() + margin;
  m_height = y;

  // There is no scene while the constructor runs; later calls fit the scene's rectangle to the
  // diagram.
  if (QGraphicsScene* owner = scene()) {
    owner->setSceneRect(boundingRect());
  }
}

std::vector<QLineF> VRFSystemView::lines() const {
  // Without this check, back() below would be called on an empty list.
  if (m_terminalViews.empty()) {
    return {};
  }
  const QRectF button = vrfIconButton->boundingRect();
  // Coordinates are cut to whole pixels: an icon 75 wide at x 20 has its centre at 57.5, which
  // gives 57.
  const int cx = static_cast<int>(vrfIconButton->x() + button.width() / 2);
  const auto rowMiddle = [](const VRFTerminalView* row) {
    return static_cast<int>(row->y() + row->boundingRect().height() / 2);
  };
  std::vector<QLineF> result;
  // The trunk starts at the icon's middle and ends at the middle of the last row. With rows at 190
  // and 310 and the icon's middle at 95, it runs from 95 to 360, and the branches leave it at 240
  // and 360.
  result.emplace_back(cx, static_cast<int>(vrfIconButton->y() + button.height() / 2), cx,
                      rowMiddle(m_terminalViews.back()));
  for (const VRFTerminalView* row : m_terminalViews) {
    result.emplace_back(cx, rowMiddle(row), static_cast<int>(row->x()), rowMiddle(row));
  }
  return result;
}

void VRFSystemView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(QBrush(QColor(206, 206, 206)));
  painter->setPen(Qt::NoPen);
  const QRectF box = boundingRect();
  // The background stops 5 pixels short of the top and bottom. Child items are drawn over their
  // parent, so the icon covers the start of the trunk.
  painter->drawRoundedRect(QRect(static_cast<int>(box.x()), static_cast<int>(box.y() + 5),
                                 static_cast<int>(box.width()), static_cast<int>(box.height() - 10)),
                           5, 5);
  painter->setPen(thinBlackPen());
  for (const QLineF& line : lines()) {
    painter->drawLine(line);
  }
}

void VRFSystemView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_click.press(*this, event);
}

void VRFSystemView::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The press alone reports nothing; the signal is sent when the release completes a click.
  if (m_click.release(*this, event)) {
    emit inspectClicked(m_id);
  }
}

// The icon is a child with its own mouse handling, so it reports separately, with the same signal
// as a click on the diagram.
void VRFSystemView::onVRFIconClicked() {
  emit inspectClicked(m_id);
}

// --- thumbnail ---------------------------------------------------------------

VRFSystemMiniView::VRFSystemMiniView()
  : removeButton(new RemoveButtonItem()),
    zoomInButton(new ZoomInButtonItem()),
    m_outdoorPixmap(scaledPicture(QStringLiteral(":/images/vrf_outdoor.png"), 75)),
    m_transferPixmap(scaledPicture(QStringLiteral(":/images/vrf_transfer.png"), 75)),
    m_unitPixmap(scaledPicture(QStringLiteral(":/images/vrf_unit.png"), 75)),
    m_zonePixmap(scaledPicture(QStringLiteral(":/images/zone.png"), 75)) {
  const QRectF remove = removeButton->boundingRect();
  removeButton->setParentItem(this);
  // Both buttons are centred on y 25, the middle of the 50 pixel title bar. The remove button is
  // placed first because the other is measured from it: with both 20 wide, they stand at x 420 and
  // 390.
  removeButton->setPos(cellSize().width() - remove.width() - 10, 25 - remove.height() / 2);
  const QRectF zoom = zoomInButton->boundingRect();
  zoomInButton->setParentItem(this);
  zoomInButton->setPos(removeButton->x() - 10 - zoom.width(), 25 - zoom.height() / 2);
}

QRectF VRFSystemMiniView::boundingRect() const {
  return {QPointF(0, 0), QSizeF(cellSize())};
}

void VRFSystemMiniView::setName(const QString& name) {
  m_name = name;
  update();
}

void VRFSystemMiniView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setFont(fontOfPixelSize(painter, 12));
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(thinBlackPen());
  painter->drawRect(boundingRect());
  painter->setPen(thinBlackPen(2));
  // The title bar repeats the cell's width of 450, and the name is inset by 5; a change to
  // cellSize has to be made here too.
  painter->drawRect(QRectF(0, 0, 450, 50));
  painter->drawText(QRectF(5, 5, 440, 40), Qt::AlignLeft | Qt::AlignVCenter, m_name);

  // The pictures start 12 pixels below the title bar, at 62, and end at 137 in a cell 150 high.
  const double y = 50 + 12;
  const double step = m_iconSize + 2;
  double x = 5;
  // The three pictures stand at x 5, 82 and 159, which leaves x at 236 for the number of
  // terminals.
  for (const QPixmap* picture : {&m_outdoorPixmap, &m_transferPixmap, &m_unitPixmap}) {
    painter->drawPixmap(static_cast<int>(x), static_cast<int>(y), *picture);
    x += step;
  }
  const double half = m_iconSize / 2;
  // Splits a square of the icon's size into halves of 37.5: the bold number above, its label
  // below. The font is set for each half because the weight differs.
  const auto drawCount = [&](double left, int count, const QString& label) {
    painter->setFont(fontOfPixelSize(painter, 12, 700));
    painter->drawText(QRectF(left, y, m_iconSize, half), Qt::AlignCenter, QString::number(count));
    painter->setFont(fontOfPixelSize(painter, 12, 400));
    painter->drawText(QRectF(left, y + half, m_iconSize, half), Qt::AlignCenter, label);
  };
  drawCount(x, m_numberOfTerminals, QStringLiteral("Terminals"));
  // From here on the parts adjoin without the 2 pixel gap: the zone picture is at 311 and the
  // number of zones at 386.
  painter->drawPixmap(static_cast<int>(x + m_iconSize), static_cast<int>(y), m_zonePixmap);
  drawCount(x + m_iconSize + m_iconSize, m_numberOfZones, QStringLiteral("Zones"));
}

// --- grid drop target --------------------------------------------------------

QRectF VRFSystemDropZoneView::boundingRect() const {
  // The same size as a thumbnail, so the drop target fills one cell of the grid.
  return {QPointF(0, 0), QSizeF(VRFSystemMiniView::cellSize())};
}

// Replaces the base class's drawing entirely; the caption is fixed here and does not come from
// setText.
void VRFSystemDropZoneView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QBrush(Qt::black), 2, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawRect(boundingRect());
  painter->setFont(fontOfPixelSize(painter, 24));
  painter->setPen(greyPen(Qt::DashLine));
  painter->drawText(boundingRect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Drop VRF System"));
}

}  // namespace vantora
