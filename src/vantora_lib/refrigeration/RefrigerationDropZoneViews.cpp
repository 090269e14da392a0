/*
 * Draws the drop targets and the heat-reclaim box with one paint(), which takes frame, font and
 * text from the look each constructor passes to the base class. The subclasses add nothing but
 * that look.
 */
#include "RefrigerationDropZoneViews.hpp"

#include <QPainter>

namespace vantora {

namespace {

  const QColor captionGray(109, 109, 109);

  // The braces fill the look in the order its fields are declared, so reordering those fields
  // would change the meaning of the values here, in boxLook() and in the heat-reclaim box.
  RefrigerationPlaceholderLook systemLook() {
    return {QSizeF(350, 400), false, Qt::DashLine, Qt::black, 24, captionGray, true,
            RefrigerationSystemDropZoneView::tr("Drop Refrigeration System")};
  }

  RefrigerationPlaceholderLook boxLook(QSizeF size, const QString& text) {
    return {size, true, Qt::DashLine, Qt::black, 12, Qt::black, true, text};
  }

  QPen framePen(const QColor& color, Qt::PenStyle style) {
    return QPen(QBrush(color), 2, style, Qt::RoundCap, Qt::BevelJoin);
  }

}  // namespace

RefrigerationSystemDropZoneView::RefrigerationSystemDropZoneView() : RefrigerationSystemDropZoneView(systemLook()) {}

RefrigerationSystemDropZoneView::RefrigerationSystemDropZoneView(RefrigerationPlaceholderLook look)
  : m_look(std::move(look)) {}

QRectF RefrigerationSystemDropZoneView::boundingRect() const {
  return QRectF(QPointF(0, 0), m_look.size);
}

void RefrigerationSystemDropZoneView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                            QWidget* /*widget*/) {
  const QRectF rect = boundingRect();
  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(framePen(m_look.frameColor, m_look.frameStyle));
  if (m_look.rounded) {
    painter->drawRoundedRect(rect, 5, 5);
  } else {
    painter->drawRect(rect);
  }

  // 12 is already set above, so only another size, such as the 24 of the grid cell, needs a second
  // setFont().
  if (m_look.textPixelSize != 12) {
    font.setPixelSize(m_look.textPixelSize);
    painter->setFont(font);
  }
  // drawText() uses the colour of the pen. The grid cell has a black frame and gray text, so its
  // pen changes in between; the boxes use one colour for both.
  if (m_look.textColor != m_look.frameColor) {
    painter->setPen(framePen(m_look.textColor, m_look.frameStyle));
  }
  // Text is centred in both directions; the heat-reclaim box is the one that turns wrapping off.
  painter->drawText(rect, Qt::AlignCenter | (m_look.wordWrap ? Qt::TextWordWrap : 0), m_look.text);
}

RefrigerationCompressorDropZoneView::RefrigerationCompressorDropZoneView()
  : RefrigerationSystemDropZoneView(boxLook(QSizeF(100, 65), tr("Drag and Drop\nCompressor"))) {}

RefrigerationCasesDropZoneView::RefrigerationCasesDropZoneView()
  : RefrigerationSystemDropZoneView(boxLook(QSizeF(100, 65), tr("Drag and Drop\nCases"))) {}

SecondaryDropZoneView::SecondaryDropZoneView()
  : RefrigerationSystemDropZoneView(boxLook(QSizeF(380, 75), tr("Add Cascade or Secondary System"))) {}

RefrigerationHeatReclaimView::RefrigerationHeatReclaimView()
  : RefrigerationSystemDropZoneView({QSizeF(150, 75), false, Qt::SolidLine, Qt::red, 12, Qt::red, false,
                                     tr("Heat Reclaim")}) {}

}  // namespace vantora
