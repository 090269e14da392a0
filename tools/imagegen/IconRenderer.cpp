/*
 * Turns one table row and its category into a finished picture. render() makes a transparent
 * canvas of the row's size times the scale, picks a layout by shape and hands it the painter. The
 * layouts derive their boxes from the canvas size and pass them to drawLabel(), which fits bold
 * text or hands a pictogram to drawSymbol(). The painter's pen is shared state, so it has to be
 * set before any text is drawn.
 */
#include "IconRenderer.hpp"

#include "Symbols.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace imagegen {

namespace {

  // Below this size (in 1x pixels) a caption cannot be read, so only the label is drawn.
  constexpr int minimumCaptionSide = 64;

  // The largest pixel size at which `text` fits `box`, squeezed horizontally
  // down to 70% before the size shrinks further.
  QFont fittedFont(const QString& family, const QString& text, const QSizeF& box, qreal maxPixelSize) {
    QFont font(family);
    font.setBold(true);
    for (int pixels = static_cast<int>(maxPixelSize); pixels >= 4; --pixels) {
      font.setPixelSize(pixels);
      // The stretch is put back before measuring, because the squeeze below is worked out from the
      // unstretched width.
      font.setStretch(QFont::Unstretched);
      const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
      if (bounds.height() > box.height()) {
        continue;
      }
      // For a box 50 wide and text 60 wide this is 0.83: too wide as it stands, but within the
      // limit, so the font gets stretch 83. Rounding down keeps the text from ending up wider than
      // the box.
      const qreal squeeze = box.width() / bounds.width();
      if (squeeze >= 1.0) {
        return font;
      }
      if (squeeze >= 0.7) {
        font.setStretch(static_cast<int>(std::floor(squeeze * 100.0)));
        return font;
      }
    }
    // Nothing fitted, so the smallest size is returned even though the text may then stick out of
    // the box.
    font.setPixelSize(4);
    return font;
  }

  void drawCentred(QPainter& painter, const QFont& font, const QString& text, const QRectF& box) {
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    // The tight bounds are relative to the baseline origin, so subtracting their centre puts the
    // middle of the visible glyphs, not of the font's line height, on the middle of the box.
    const QPointF baseline(box.center().x() - bounds.center().x(), box.center().y() - bounds.center().y());
    painter.setFont(font);
    painter.drawText(baseline, text);
  }

  // Word-wraps `caption` into at most four lines inside `box`, shrinking the
  // text until it fits.
  void drawCaption(QPainter& painter, const QString& family, const QString& caption, const QRectF& box,
                   qreal maxPixelSize) {
    // If no size down to 5 pixels fits, the function ends without drawing and the image simply has
    // no caption. The text takes the painter's current pen.
    QFont font(family);
    for (qreal pixels = maxPixelSize; pixels >= 5.0; pixels -= 0.5) {
      font.setPixelSize(static_cast<int>(pixels));
      QTextLayout layout(caption, font);
      QTextOption option(Qt::AlignHCenter);
      option.setWrapMode(QTextOption::WordWrap);
      layout.setTextOption(option);
      layout.beginLayout();
      qreal height = 0;
      bool fits = true;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set first: it lays out the line, and both the height and the natural
        // width read below depend on it.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        // Wrapping happens only between words, so a single word longer than the box shows up here
        // as a line that is too wide and forces a smaller size.
        if (line.naturalTextWidth() > box.width()) {
          fits = false;
        }
      }
      layout.endLayout();
      if (fits && height <= box.height() && layout.lineCount() <= 4) {
        layout.draw(&painter, QPointF(box.left(), box.top() + (box.height() - height) / 2.0));
        return;
      }
    }
  }

}  // namespace

IconRenderer::IconRenderer(QString boldFamily, QString regularFamily)
  : m_boldFamily(std::move(boldFamily)), m_regularFamily(std::move(regularFamily)) {}

QImage IconRenderer::render(const ImageRow& row, const Category& category, int scale) const {
  const QSize size = row.size * scale;
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it is cleared before anything is painted.
  image.fill(Qt::transparent);

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const QRectF whole(QPointF(0, 0), QSizeF(size));
  switch (category.shape) {
    case Shape::Plain:
      // Nothing is painted behind the label, so the paper is transparent and the holes of a
      // pictogram are really cut out.
      drawLabel(painter, row, category, whole.adjusted(0.5, 0.5, -0.5, -0.5), Qt::transparent);
      break;
    case Shape::Gradient: {
      QLinearGradient gradient(whole.topLeft(), whole.bottomLeft());
      gradient.setColorAt(0, category.fill);
      gradient.setColorAt(1, category.text);
      painter.fillRect(whole, gradient);
      drawLabel(painter, row, category, whole, category.fill);
      break;
    }
    case Shape::Banner:
      renderBanner(painter, row, category, whole);
      break;
    case Shape::Tab:
      renderTab(painter, row, category, whole);
      break;
    default:
      renderFramed(painter, row, category, whole);
      break;
  }
  // Painting is finished before the image is handed to the caller.
  painter.end();
  return image;
}

// A vertical tab button: the whole face in the fill colour, a darker line
// between buttons and the pictogram in the middle.
void IconRenderer::renderTab(QPainter& painter, const ImageRow& row, const Category& category,
                             const QRectF& whole) const {
  painter.fillRect(whole, category.fill);
  // The line is 2 pixels thick on a button 84 high and never thinner than one pixel.
  const qreal line = std::max<qreal>(1.0, whole.height() / 42.0);
  painter.fillRect(QRectF(whole.left(), whole.bottom() - line, whole.width(), line), category.fill.darker(130));
  const qreal side = std::min(whole.width(), whole.height()) * 0.62;
  QRectF box(0, 0, side, side);
  // Moving up by half the line centres the pictogram on the part of the face above the line.
  box.moveCenter(whole.center() - QPointF(0, line / 2));
  drawLabel(painter, row, category, box, category.fill);
}

// A title bar's mark: the label in a square at the left, the caption beside it.
void IconRenderer::renderBanner(QPainter& painter, const ImageRow& row, const Category& category,
                                const QRectF& whole) const {
  const qreal side = whole.height();
  const QRectF mark(whole.left(), whole.top(), side, side);
  drawLabel(painter, row, category, mark.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12),
            Qt::transparent);
  // The title starts a tenth of the height after the mark and leaves the same gap at the right. On
  // a 200x40 banner it runs from 44 to 196.
  const QRectF title(mark.right() + side * 0.1, whole.top() + side * 0.22, whole.width() - side * 1.2,
                     side * 0.56);
  QFont font(m_regularFamily);
  // Only the size is reduced here, without squeezing; if nothing fits, the loop leaves the font at
  // 4 pixels.
  for (int pixels = static_cast<int>(title.height()); pixels >= 4; --pixels) {
    font.setPixelSize(pixels);
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(row.caption);
    if (bounds.width() <= title.width() && bounds.height() <= title.height()) {
      break;
    }
  }
  painter.setPen(category.text);
  painter.setFont(font);
  painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, row.caption);
}

void IconRenderer::renderFramed(QPainter& painter, const ImageRow& row, const Category& category,
                                const QRectF& whole) const {
  const QSizeF size = whole.size();
  const qreal side = std::min(size.width(), size.height());
  const qreal border = std::max<qreal>(1.0, side / 24.0);
  // A pen is centred on its path, so the frame moves in by half the border to keep the whole
  // stroke inside the image.
  const QRectF frame = whole.adjusted(border / 2, border / 2, -border / 2, -border / 2);

  QPainterPath outline;
  if (category.shape == Shape::Circle) {
    outline.addEllipse(frame);
  } else {
    // Half the height turns the ends of a pill into semicircles; the last value serves Rounded and
    // Banded.
    const qreal radius = category.shape == Shape::Pill     ? frame.height() / 2.0
                         : category.shape == Shape::Square ? side * 0.14
                                                           : side * 0.18;
    outline.addRoundedRect(frame, radius, radius);
  }
  painter.setPen(QPen(category.fill.darker(150), border));
  painter.setBrush(category.fill);
  painter.drawPath(outline);

  // A pill has no caption, and its label gets the full frame so that a slider knob can sit right
  // in the rounded end.
  if (category.shape == Shape::Pill) {
    drawLabel(painter, row, category, frame, category.fill);
    return;
  }

  QRectF inner = frame.adjusted(border, border, -border, -border);
  if (category.shape == Shape::Banded) {
    // A calendar's binding strip across the top.
    const QRectF band(frame.left(), frame.top(), frame.width(), frame.height() * 0.22);
    // The clip keeps the strip inside the rounded corners; restoring removes it again before the
    // label is drawn.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(band, category.fill.darker(140));
    painter.restore();
    inner.setTop(band.bottom());
  }
  // The test uses the table size, not the scaled one, so both variants agree: a 48x48 row at scale
  // 2 is 96 pixels wide and still has no caption.
  const bool withCaption = category.shape != Shape::Circle && !row.caption.isEmpty()
                           && std::min(row.size.width(), row.size.height()) >= minimumCaptionSide;
  const qreal margin = side * 0.06;
  QRectF labelBox;
  QRectF captionBox;
  if (category.shape == Shape::Circle) {
    // A short text is wide and low: this box fits inside the circle. A
    // pictogram gets the square inside the circle.
    labelBox = isSymbolLabel(row.label) ? QRectF(0, 0, frame.width() * 0.62, frame.height() * 0.62)
                                        : QRectF(0, 0, frame.width() * 0.86, frame.height() * 0.46);
    labelBox.moveCenter(frame.center());
  } else if (withCaption) {
    inner.adjust(margin, margin, -margin, -margin);
    // The label takes the upper 40% and the caption the rest, less half a margin. On a 96x96
    // Rounded image the label is about 29 pixels high and the caption box about 41.
    labelBox = QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.4);
    captionBox = QRectF(inner.left(), labelBox.bottom() + margin / 2, inner.width(),
                        inner.bottom() - labelBox.bottom() - margin / 2);
  } else {
    labelBox = inner.adjusted(0, margin, 0, -margin);
  }

  if (withCaption || !isSymbolLabel(row.label)) {
    // Beside a caption the text may be as tall as its box; alone it is capped at half the image's
    // shorter side. A pictogram ignores this cap.
    drawLabel(painter, row, category, labelBox, category.fill, withCaption ? labelBox.height() : side * 0.5);
  } else {
    // A pictogram alone keeps some air around it.
    QRectF box(0, 0, labelBox.width() * 0.86, labelBox.height() * 0.86);
    box.moveCenter(labelBox.center());
    drawLabel(painter, row, category, box, category.fill);
  }
  if (withCaption) {
    // The pen is set again because a pictogram label restores the painter, which brings back the
    // border pen.
    painter.setPen(category.text);
    drawCaption(painter, m_regularFamily, row.caption, captionBox, side * 0.14);
  }
}

// The label is a pictogram ("@name") or text, fitted into `box`; a cap keeps
// two-letter labels from towering over four-letter ones.
void IconRenderer::drawLabel(QPainter& painter, const ImageRow& row, const Category& category, const QRectF& box,
                             const QColor& paper, qreal maxTextPixels) const {
  if (isSymbolLabel(row.label)) {
    drawSymbol(painter, row.label, box, category.text, paper);
    return;
  }
  painter.setPen(category.text);
  // Zero, the default, means that the caller gives no cap and the shorter side of the box is used.
  const qreal cap = maxTextPixels > 0 ? maxTextPixels : std::min(box.width(), box.height());
  drawCentred(painter, fittedFont(m_boldFamily, row.label, box.size(), cap), row.label, box);
}

}  // namespace imagegen
