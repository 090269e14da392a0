/*
 * Each step adds to the angle and schedules a repaint, which draws the image afresh at the total
 * angle.
 */
#include "BusyWidget.hpp"

#include <QPainter>

namespace vantora {

BusyWidget::BusyWidget(QWidget* parent) : QWidget(parent), m_pixmap(QStringLiteral(":/images/rotating_arrow.png")) {
  setMinimumSize(m_pixmap.width(), m_pixmap.height());
}

void BusyWidget::rotate() {
  m_rotation += 5.0F;
  update();
}

void BusyWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const int w = m_pixmap.width();
  const int h = m_pixmap.height();
  // The origin moves to the image centre before turning; drawing from minus half the size then
  // keeps that centre fixed.
  painter.translate(w / 2, h / 2);
  painter.rotate(m_rotation);
  painter.drawPixmap(-w / 2, -h / 2, m_pixmap);
}

}  // namespace vantora
