/*
 * Draws a captioned box in a graphics scene and turns copy drops and clicks into signals. The
 * stored width and height decide both the area the scene knows and the outline and caption drawn
 * in it.
 */
#include "VTDropZoneItem.hpp"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>

namespace vantora {

VTDropZoneItem::VTDropZoneItem() {
  setAcceptHoverEvents(true);
  setAcceptDrops(true);
  prepareGeometryChange();
}

QRectF VTDropZoneItem::boundingRect() const {
  return QRectF(0, 0, m_width, m_height);
}

void VTDropZoneItem::setSize(double width, double height) {
  // Must precede the new values, since the scene still needs the old bounds to update its index.
  prepareGeometryChange();
  m_width = width;
  m_height = height;
}

void VTDropZoneItem::setText(const QString& text) {
  m_text = text;
  // Only a repaint is needed: the caption wraps inside the box and never alters its size.
  update();
}

void VTDropZoneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  const QPen pen(QBrush(QColor(109, 109, 109)), 2, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin);
  painter->setPen(pen);
  painter->drawRect(boundingRect());
  QFont font = painter->font();
  font.setPixelSize(24);
  painter->setFont(font);
  painter->drawText(boundingRect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void VTDropZoneItem::dropEvent(QGraphicsSceneDragDropEvent* event) {
  event->accept();
  // Other actions are accepted too but emit nothing.
  if (event->proposedAction() == Qt::CopyAction) {
    emit componentDropped(VTItemId(event->mimeData()));
  }
}

void VTDropZoneItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_click.press(*this, event);
}

void VTDropZoneItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (m_click.release(*this, event)) {
    emit mouseClicked();
  }
}

}  // namespace vantora
