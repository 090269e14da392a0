#ifndef TOOLS_IMAGEGEN_SYMBOLS_HPP
#define TOOLS_IMAGEGEN_SYMBOLS_HPP

// Pictograms that an image row asks for with a label of the form "@name"
// instead of text: check marks, arrows, folders, the tab pictures and the like.
// Each is drawn from vector shapes, so it stays sharp at every scale.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace imagegen {

// True when `label` names a pictogram ("@check"); its drawing is then looked up by name.
bool isSymbolLabel(const QString& label);

// The known pictogram names, without the "@".
QStringList symbolNames();

// Draws the pictogram of `label` into `box` in `ink`; `paper` is the colour
// behind it, used to cut holes and outlines into filled shapes. Unknown
// names draw nothing (the table refuses them before).
void drawSymbol(QPainter& painter, const QString& label, const QRectF& box, const QColor& ink, const QColor& paper);

}  // namespace imagegen

#endif  // TOOLS_IMAGEGEN_SYMBOLS_HPP
