#ifndef VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP
#define VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP

// The name written across the lower half of a component's icon in a loop
// diagram. The icon's own caption is drawn for lists and shrinks to a few
// pixels at the diagram's scale; this one keeps a size that reads at the
// view's first zoom, in at most two lines.

#include <QRectF>
#include <QString>

class QPainter;

namespace vantora {

class DiagramCaption
{
 public:
  // Scene units: 10 pixels on screen at the view's first scale.
  static double pixelSize();

  // The band over the icon box `iconBox`, in the same coordinates.
  static QRectF band(const QRectF& iconBox);

  // The band and the text over the icon box; nothing for an empty text.
  static void paint(QPainter* painter, const QRectF& iconBox, const QString& text);
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP
