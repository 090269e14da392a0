/*
 * Turns mouse presses and releases on scene items into click signals. Accepting the press makes
 * the item the mouse grabber, so the release reaches it wherever the pointer is by then; it counts
 * as a click only inside shape(). AbstractButtonItem flips a checked state at each click, while
 * ButtonItem keeps none and picks one of three pixmaps by mouse state.
 */
#include "ButtonItems.hpp"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace vantora {

AbstractButtonItem::AbstractButtonItem(QGraphicsItem* parent) : QGraphicsObject(parent) {}

void AbstractButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_mouseDown = true;
  update();
  event->accept();
}

void AbstractButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (!m_mouseDown) {
    event->ignore();
    return;
  }
  // Cleared wherever the release falls, so dragging off the item cancels the click without leaving
  // it pressed.
  m_mouseDown = false;
  update();
  if (shape().contains(event->pos())) {
    event->accept();
    // Flipped before the signals go out, so both carry the new state, mouseClicked first.
    m_checked = !m_checked;
    update();
    emit mouseClicked(m_checked);
    emit toggled(m_checked);
  }
}

ButtonItem::ButtonItem(const QPixmap& image, const QPixmap& downImage, const QPixmap& hoverImage,
                       QGraphicsItem* parent)
  : QGraphicsObject(parent), m_image(image), m_downImage(downImage), m_hoverImage(hoverImage) {
  // Without this Qt sends the item no hover events and the hover image would not appear.
  setAcceptHoverEvents(true);
}

QRectF ButtonItem::boundingRect() const {
  // Measured from the normal image alone. The other two are drawn from the same corner at their
  // own size, so a larger one would paint outside these bounds.
  return QRectF(0, 0, m_image.width(), m_image.height());
}

const QPixmap& ButtonItem::currentImage() const {
  // Tested before hovering, since the pointer is usually over the item while it is pressed.
  if (m_mouseDown) {
    return m_downImage;
  }
  if (m_isHovering) {
    return m_hoverImage;
  }
  return m_image;
}

void ButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  const QPixmap& image = currentImage();
  painter->drawPixmap(QRect(0, 0, image.width(), image.height()), image);
}

void ButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  m_isHovering = true;
  update();
  event->accept();
}

void ButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  m_isHovering = false;
  update();
  event->accept();
}

void ButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_mouseDown = true;
  update();
  event->accept();
}

void ButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (!m_mouseDown) {
    event->ignore();
    return;
  }
  m_mouseDown = false;
  update();
  if (shape().contains(event->pos())) {
    event->accept();
    // Emitted last, so no member is touched after the slots have run.
    emit mouseClicked();
  }
}

// One picture serves all three states, so this button looks the same when hovered or pressed.
RemoveButtonItem::RemoveButtonItem(QGraphicsItem* parent)
  : ButtonItem(QPixmap(QStringLiteral(":/images/delete.png")), QPixmap(QStringLiteral(":/images/delete.png")),
               QPixmap(QStringLiteral(":/images/delete.png")), parent) {}

// The paths point into Qt's resource system; if the images are not registered, the pixmaps are
// null and the item's bounds are 0 by 0.
ZoomInButtonItem::ZoomInButtonItem(QGraphicsItem* parent)
  : ButtonItem(QPixmap(QStringLiteral(":/images/zoom-in.png")), QPixmap(QStringLiteral(":/images/zoom-in-press.png")),
               QPixmap(QStringLiteral(":/images/zoom-in-over.png")), parent) {}

ZoomOutButtonItem::ZoomOutButtonItem(QGraphicsItem* parent)
  : ButtonItem(QPixmap(QStringLiteral(":/images/zoom-out.png")),
               QPixmap(QStringLiteral(":/images/zoom-out-press.png")),
               QPixmap(QStringLiteral(":/images/zoom-out-over.png")), parent) {}

}  // namespace vantora
