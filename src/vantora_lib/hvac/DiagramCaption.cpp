#include "DiagramCaption.hpp"

#include "HVACSystemsView.hpp"

#include <shared_gui_components/widgets/ElidedLines.hpp>

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace vantora {

namespace {

  constexpr double kScreenPixels = 10.0;
  constexpr int kMaxLines = 2;
  constexpr double kPadding = 3.0;

}  // namespace

double DiagramCaption::pixelSize() {
  return std::ceil(kScreenPixels / HVACGraphicsView::defaultScale);
}

QRectF DiagramCaption::band(const QRectF& iconBox) {
  // Over the icon's own caption, a little wider than the icon so that a
  // line has room.
  const double top = iconBox.top() + iconBox.height() * 0.44;
  return {iconBox.left() - 6.0, top, iconBox.width() + 12.0, iconBox.bottom() - top + 1.0};
}

void DiagramCaption::paint(QPainter* painter, const QRectF& iconBox, const QString& text) {
  if (text.trimmed().isEmpty()) {
    return;
  }
  painter->save();
  QFont font = painter->font();
  font.setPixelSize(static_cast<int>(pixelSize()));
  font.setBold(false);
  painter->setFont(font);

  const QRectF area = band(iconBox);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(QColor(90, 90, 90), 1.5));
  painter->setBrush(QColor(255, 255, 255, 235));
  painter->drawRoundedRect(area, 6.0, 6.0);

  const QRectF inner = area.adjusted(kPadding, 0, -kPadding, 0);
  const QStringList shown = ElidedLines::lines(text, font, inner.width(), kMaxLines);
  const double lineHeight = QFontMetricsF(font).height();
  const double height = lineHeight * shown.size();
  painter->setPen(Qt::black);
  double y = inner.top() + (inner.height() - height) / 2.0;
  for (const QString& line : shown) {
    painter->drawText(QRectF(inner.left(), y, inner.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
    y += lineHeight;
  }
  painter->restore();
}

}  // namespace vantora
