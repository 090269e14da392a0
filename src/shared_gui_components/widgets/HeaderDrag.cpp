/*
 * Keeps the grip point between press and move, so the window follows the cursor without jumping.
 */
#include "HeaderDrag.hpp"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace vantora {

namespace {

  // Halves away from zero, as for the band's bound.
  QPoint rounded(const QPointF& point) {
    return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))};
  }

}  // namespace

void HeaderDrag::press(QWidget& window, QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  // With a band of 50, a press at 49.4 rounds to 49 and counts as inside, while 49.5 rounds to 50
  // and doesn't.
  if (rounded(event->position()).y() < m_bandHeight) {
    // Measured from the frame's corner because QWidget::move() places the frame, not the client
    // area.
    m_offset = rounded(event->globalPosition()) - window.frameGeometry().topLeft();
    m_dragging = true;
    event->accept();
  } else {
    m_dragging = false;
  }
}

void HeaderDrag::move(QWidget& window, QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) && m_dragging) {
    window.move(rounded(event->globalPosition()) - m_offset);
    event->accept();
  }
}

}  // namespace vantora
