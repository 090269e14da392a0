#ifndef TOOLS_IMAGEGEN_ICONRENDERER_HPP
#define TOOLS_IMAGEGEN_ICONRENDERER_HPP

// Draws one image of the table: the category's shape and colour, the label as
// large as fits and, on images big enough to read it, the caption below.

#include "ImageTable.hpp"

#include <QImage>

namespace imagegen {

class IconRenderer
{
 public:
  IconRenderer(QString boldFamily, QString regularFamily);

  // `scale` 2 gives the double-size variant of the same drawing.
  QImage render(const ImageRow& row, const Category& category, int scale) const;

 private:
  QString m_boldFamily;
  QString m_regularFamily;
};

}  // namespace imagegen

#endif  // TOOLS_IMAGEGEN_ICONRENDERER_HPP
