#ifndef TOOLS_IMAGEGEN_ICONRENDERER_HPP
#define TOOLS_IMAGEGEN_ICONRENDERER_HPP

// Draws one image of the table: the category's shape and colour, the label (a
// text as large as fits, or a pictogram) and, on images big enough to read it,
// the caption below.

#include "ImageTable.hpp"

#include <QImage>

class QPainter;

namespace imagegen {

class IconRenderer
{
 public:
  IconRenderer(QString boldFamily, QString regularFamily);

  // `scale` 2 gives the double-size variant of the same drawing.
  QImage render(const ImageRow& row, const Category& category, int scale) const;

 private:
  void renderFramed(QPainter& painter, const ImageRow& row, const Category& category, const QRectF& whole) const;
  void renderTab(QPainter& painter, const ImageRow& row, const Category& category, const QRectF& whole) const;
  void renderBanner(QPainter& painter, const ImageRow& row, const Category& category, const QRectF& whole) const;
  void drawLabel(QPainter& painter, const ImageRow& row, const Category& category, const QRectF& box,
                 const QColor& paper, qreal maxTextPixels = 0) const;

  QString m_boldFamily;
  QString m_regularFamily;
};

}  // namespace imagegen

#endif  // TOOLS_IMAGEGEN_ICONRENDERER_HPP
