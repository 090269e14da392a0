#ifndef VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP
#define VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP

// The name written over a component's icon in a loop diagram. The icon's own
// caption is drawn for lists and shrinks to a few pixels at the diagram's
// scale; this one covers it and keeps a size that reads at the view's first
// zoom. It takes the icon's lower part, and the whole icon but a strip of its
// colour when the name needs more lines than that holds, and it leaves the
// buttons on the component clear.

#include <QRectF>
#include <QString>

#include <vector>

class QFont;
class QPainter;

namespace vantora {

class DiagramCaption
{
 public:
  // Scene units: 10 pixels on screen at the view's first scale.
  static double pixelSize();

  // The band over the lower part of the icon box `iconBox`, in the same
  // coordinates, down to the cell's margin below it.
  static QRectF band(const QRectF& iconBox);
  // The same band over the whole icon but its top edge.
  static QRectF tallBand(const QRectF& iconBox);

  struct Line
  {
    QString text;
    // Where the line may stand; the text is centred in it.
    QRectF room;
  };
  struct Layout
  {
    QRectF band;
    std::vector<Line> lines;
  };
  // The lines of `text`: in the lower band where it reads whole there, else
  // in the tall band, in the fewest lines that hold it whole or else in all
  // there is room for, the last shortened in its middle. No line reaches
  // into one of `keepClear` (same coordinates).
  static Layout layout(const QRectF& iconBox, const QString& text, const QFont& font,
                       const std::vector<QRectF>& keepClear);

  // The band and the text over the icon box; nothing for an empty text.
  static void paint(QPainter* painter, const QRectF& iconBox, const QString& text,
                    const std::vector<QRectF>& keepClear = {});
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_DIAGRAMCAPTION_HPP
