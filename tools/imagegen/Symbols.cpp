/*
 * Draws the named pictograms that table labels refer to with a leading '@'. drawSymbol() looks the
 * name up in one static table and calls its function, either in a unit square scaled to the box or
 * with the box itself. The functions paint in ink and use the paper colour for gaps, and the order
 * of their calls matters because later shapes cover or cut earlier ones. They change pen, brush
 * and composition mode freely, since drawSymbol() saves the painter before and restores it
 * afterwards. symbolNames() reads the same table, so the check of the image table and the drawing
 * agree on what exists.
 */
#include "Symbols.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>

namespace imagegen {

namespace {

  // Ink paints the pictogram itself; paper is the colour behind it, and an alpha of 0 there means
  // that there is no background to imitate.
  struct Colours
  {
    QColor ink;
    QColor paper;
  };

  using DrawUnit = void (*)(QPainter&, const Colours&);
  using DrawInBox = void (*)(QPainter&, const QRectF&, const Colours&);

  // Most pictograms are drawn in a unit square that keeps its aspect (`unit`);
  // the stretched ones (arrows of a combo box, rows of dots, slider knobs) fill
  // whatever box they get (`inBox`).
  struct Symbol
  {
    // Each table entry sets exactly one of the two pointers. drawSymbol() calls `unit` without a
    // further test whenever `inBox` is null.
    DrawUnit unit = nullptr;
    DrawInBox inBox = nullptr;
  };

  QPolygonF polygon(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
  }

  // The width is in the painter's current units: 0.08 in the unit square is 8% of the side. Round
  // caps reach half the width beyond the end points. The brush is switched off, so shapes drawn
  // next are outlines only.
  void usePen(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
  }

  void useBrush(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
  }

  // Holes and outlines in the paper colour; on a transparent image they must
  // really be holes, so they clear what lies below.
  void usePaperBrush(QPainter& p, const Colours& c) {
    // Clear mode erases whatever the colour is; the opaque black only gives the shape something to
    // paint with.
    useBrush(p, c.paper.alpha() == 0 ? QColor(Qt::black) : c.paper);
    p.setCompositionMode(c.paper.alpha() == 0 ? QPainter::CompositionMode_Clear : QPainter::CompositionMode_SourceOver);
  }

  void usePaperPen(QPainter& p, const Colours& c, qreal width) {
    usePen(p, c.paper.alpha() == 0 ? QColor(Qt::black) : c.paper, width);
    p.setCompositionMode(c.paper.alpha() == 0 ? QPainter::CompositionMode_Clear : QPainter::CompositionMode_SourceOver);
  }

  // Needed after each use of paper: usePen() and useBrush() leave the mode alone, so on a
  // transparent image the next ink shape would erase instead of paint. The paper pen or brush
  // itself stays set.
  void endPaper(QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  void line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }

  // An arc about `centre` with an arrow head at its end; angles in degrees,
  // counter-clockwise on screen, negative spans run clockwise.
  void arrowArc(QPainter& p, const Colours& c, QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees,
                qreal width) {
    const qreal sign = spanDegrees > 0 ? 1.0 : -1.0;
    // Dividing the head's length by the radius gives its angle in radians. With width 0.09 and
    // radius 0.32 the head is 0.234 long, about 42 degrees, so an arc from 200 over 140 degrees
    // stops at about 298.
    const qreal headLength = width * 2.6;
    // The line stops where the head begins, so that it does not poke through.
    const qreal stopDegrees = startDegrees + spanDegrees - sign * headLength / radius * 180.0 / std::numbers::pi;
    usePen(p, c.ink, width);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt takes arc angles in sixteenths of a degree, counted counter-clockwise from three o'clock.
    p.drawArc(circle, static_cast<int>(startDegrees * 16), static_cast<int>((stopDegrees - startDegrees) * 16));

    const qreal stop = stopDegrees * std::numbers::pi / 180.0;
    // The sine is subtracted because y grows downwards on screen.
    const QPointF base(centre.x() + radius * std::cos(stop), centre.y() - radius * std::sin(stop));
    // Direction of travel at the stop, in screen coordinates.
    const QPointF along(-std::sin(stop) * sign, -std::cos(stop) * sign);
    // A quarter turn from the direction of travel; the head reaches 1.2 line widths to either side
    // and so stands out from the line.
    const QPointF across(along.y(), -along.x());
    useBrush(p, c.ink);
    p.drawPolygon(polygon({base + along * headLength, base + across * width * 1.2, base - across * width * 1.2}));
  }

  void drawPlus(QPainter& p, const QColor& colour, QPointF centre, qreal half, qreal width) {
    usePen(p, colour, width);
    line(p, centre.x() - half, centre.y(), centre.x() + half, centre.y());
    line(p, centre.x(), centre.y() - half, centre.x(), centre.y() + half);
  }

  // A round badge with a plus, at the lower right of a pictogram.
  void plusBadge(QPainter& p, const Colours& c) {
    // The paper disc is 0.05 larger than the ink disc, which leaves a clear ring between the badge
    // and the pictogram under it. The pictogram therefore has to be drawn first.
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.74, 0.74), 0.25, 0.25);
    endPaper(p);
    useBrush(p, c.ink);
    p.drawEllipse(QPointF(0.74, 0.74), 0.2, 0.2);
    usePaperPen(p, c, 0.07);
    line(p, 0.64, 0.74, 0.84, 0.74);
    line(p, 0.74, 0.64, 0.74, 0.84);
    endPaper(p);
  }

  // --- controls ---------------------------------------------------------

  void drawCheck(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.16);
    p.drawPolyline(polygon({{0.2, 0.53}, {0.42, 0.74}, {0.8, 0.28}}));
  }

  void drawDash(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.16);
    line(p, 0.24, 0.5, 0.76, 0.5);
  }

  void drawPlusSymbol(QPainter& p, const Colours& c) {
    drawPlus(p, c.ink, {0.5, 0.5}, 0.28, 0.16);
  }

  void drawCross(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.15);
    line(p, 0.28, 0.28, 0.72, 0.72);
    line(p, 0.72, 0.28, 0.28, 0.72);
  }

  // The bin is drawn in outline, so the background shows through it and no paper is needed.
  void drawTrash(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.08);
    line(p, 0.18, 0.26, 0.82, 0.26);
    p.drawPolyline(polygon({{0.39, 0.26}, {0.42, 0.15}, {0.58, 0.15}, {0.61, 0.26}}));
    p.drawPolygon(polygon({{0.27, 0.34}, {0.73, 0.34}, {0.68, 0.87}, {0.32, 0.87}}));
    usePen(p, c.ink, 0.06);
    line(p, 0.43, 0.45, 0.44, 0.76);
    line(p, 0.57, 0.45, 0.56, 0.76);
  }

  void drawDuplicate(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.08);
    p.drawRoundedRect(QRectF(0.14, 0.14, 0.46, 0.52), 0.06, 0.06);
    // The front sheet is only an outline, so the back sheet would show through it. This blanks the
    // area first, starting 0.04 up and left of the front sheet, which is half its pen width.
    usePaperBrush(p, c);
    p.drawRoundedRect(QRectF(0.36, 0.32, 0.5, 0.56), 0.06, 0.06);
    endPaper(p);
    usePen(p, c.ink, 0.08);
    p.drawRoundedRect(QRectF(0.4, 0.36, 0.46, 0.52), 0.06, 0.06);
  }

  // Sweeping away what nothing uses.
  void drawBroom(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.09);
    line(p, 0.84, 0.12, 0.54, 0.5);
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.4, 0.44}, {0.64, 0.6}, {0.52, 0.9}, {0.12, 0.72}}));
    // The gaps between the bristles are cut into the finished head, so they come after the
    // polygon.
    usePaperPen(p, c, 0.04);
    line(p, 0.44, 0.62, 0.3, 0.8);
    line(p, 0.54, 0.66, 0.42, 0.86);
    endPaper(p);
  }

  void drawArrowUp(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon(
      {{0.5, 0.14}, {0.86, 0.52}, {0.63, 0.52}, {0.63, 0.86}, {0.37, 0.86}, {0.37, 0.52}, {0.14, 0.52}}));
  }

  // This is drawArrowUp() with every y taken from 1, 0.52 becoming 0.48, so a change to one
  // belongs in the other.
  void drawArrowDown(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon(
      {{0.5, 0.86}, {0.86, 0.48}, {0.63, 0.48}, {0.63, 0.14}, {0.37, 0.14}, {0.37, 0.48}, {0.14, 0.48}}));
  }

  // The open and closed marks of a collapsible section.
  void drawTriangleDown(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.18, 0.3}, {0.82, 0.3}, {0.5, 0.72}}));
  }

  // Mirrors drawTriangleDown() top to bottom, so that a section's mark keeps its size when it is
  // toggled.
  void drawTriangleUp(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.18, 0.7}, {0.82, 0.7}, {0.5, 0.28}}));
  }

  void drawTriangleRight(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.3, 0.18}, {0.72, 0.5}, {0.3, 0.82}}));
  }

  // Shared by the plain folder and the user's folder. It leaves paper mode before returning, so
  // callers start with normal painting but must choose their own brush.
  void folderShape(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.08, 0.2}, {0.38, 0.2}, {0.46, 0.29}, {0.92, 0.29}, {0.92, 0.84}, {0.08, 0.84}}));
    usePaperPen(p, c, 0.04);
    line(p, 0.08, 0.38, 0.92, 0.38);
    endPaper(p);
  }

  void drawFolder(QPainter& p, const Colours& c) {
    folderShape(p, c);
  }

  // The user's own folder: a folder with a person on it.
  void drawFolderUser(QPainter& p, const Colours& c) {
    folderShape(p, c);
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.5, 0.54), 0.08, 0.08);
    // A chord over 180 degrees is the upper half of the ellipse: shoulders from 0.65 down to a
    // flat edge at 0.8, the middle of the rectangle.
    p.drawChord(QRectF(0.33, 0.65, 0.34, 0.3), 0, 180 * 16);
    endPaper(p);
  }

  void drawOpenFolder(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.08, 0.18}, {0.36, 0.18}, {0.44, 0.27}, {0.82, 0.27}, {0.82, 0.42}, {0.08, 0.42}}));
    // The paper shape is a little larger than the front flap drawn next, which leaves a gap
    // between the flap and the back of the folder.
    usePaperBrush(p, c);
    p.drawPolygon(polygon({{0.04, 0.86}, {0.2, 0.4}, {0.98, 0.4}, {0.86, 0.86}}));
    endPaper(p);
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.08, 0.84}, {0.22, 0.46}, {0.94, 0.46}, {0.82, 0.84}}));
  }

  void drawImport(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.09);
    p.drawPolyline(polygon({{0.14, 0.56}, {0.14, 0.86}, {0.86, 0.86}, {0.86, 0.56}}));
    usePen(p, c.ink, 0.11);
    // The shaft ends at 0.52, inside the head that starts at 0.46, so no gap or round cap shows
    // between them.
    line(p, 0.5, 0.1, 0.5, 0.52);
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.3, 0.46}, {0.7, 0.46}, {0.5, 0.72}}));
  }

  // Two equal arrows half a turn apart, from 200 to 340 and from 20 to 160 degrees, with gaps of
  // 40 degrees between them.
  void drawUpdate(QPainter& p, const Colours& c) {
    arrowArc(p, c, {0.5, 0.5}, 0.32, 200, 140, 0.09);
    arrowArc(p, c, {0.5, 0.5}, 0.32, 20, 140, 0.09);
  }

  // The negative span runs clockwise from 80 degrees, leaving 70 degrees of the circle open.
  void drawRotate(QPainter& p, const Colours& c) {
    arrowArc(p, c, {0.5, 0.5}, 0.32, 80, -290, 0.1);
  }

  void magnifier(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.09);
    p.drawEllipse(QPointF(0.42, 0.42), 0.27, 0.27);
    usePen(p, c.ink, 0.15);
    line(p, 0.63, 0.63, 0.86, 0.86);
    // The pen is left at this width for callers: drawZoomOut() draws its bar without setting one.
    usePen(p, c.ink, 0.08);
  }

  void drawSearch(QPainter& p, const Colours& c) {
    magnifier(p, c);
  }

  // Page arrows: one or two triangles pointing the way, with a bar at the
  // end for the first and the last page.
  void pageTriangles(QPainter& p, const Colours& c, bool forward, bool toEnd) {
    useBrush(p, c.ink);
    const auto triangle = [&](qreal from, qreal to) {
      p.drawPolygon(polygon({{from, 0.22}, {to, 0.5}, {from, 0.78}}));
    };
    // Backward arrows swap x for 1 - x, so a triangle from 0.14 to 0.46 becomes one from 0.86 to
    // 0.54 and points left.
    const auto mirror = [&](qreal x) { return forward ? x : 1.0 - x; };
    if (toEnd) {
      triangle(mirror(0.14), mirror(0.46));
      triangle(mirror(0.44), mirror(0.76));
      // A rectangle is placed by its left edge, so mirroring must also take off the width: 1 -
      // 0.78 - 0.1 gives 0.12.
      p.drawRect(QRectF(forward ? 0.78 : 0.12, 0.22, 0.1, 0.56));
    } else {
      triangle(mirror(0.32), mirror(0.68));
    }
  }

  void drawPageFirst(QPainter& p, const Colours& c) {
    pageTriangles(p, c, false, true);
  }

  void drawPagePrevious(QPainter& p, const Colours& c) {
    pageTriangles(p, c, false, false);
  }

  void drawPageNext(QPainter& p, const Colours& c) {
    pageTriangles(p, c, true, false);
  }

  void drawPageLast(QPainter& p, const Colours& c) {
    pageTriangles(p, c, true, true);
  }

  void drawZoomIn(QPainter& p, const Colours& c) {
    magnifier(p, c);
    drawPlus(p, c.ink, {0.42, 0.42}, 0.13, 0.08);
  }

  void drawZoomOut(QPainter& p, const Colours& c) {
    magnifier(p, c);
    // The same length and place as the horizontal bar of the plus in drawZoomIn(), 0.42 plus or
    // minus 0.13.
    line(p, 0.29, 0.42, 0.55, 0.42);
  }

  void page(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.07);
    p.drawPolygon(polygon({{0.2, 0.08}, {0.6, 0.08}, {0.8, 0.28}, {0.8, 0.92}, {0.2, 0.92}}));
    p.drawPolyline(polygon({{0.6, 0.08}, {0.6, 0.28}, {0.8, 0.28}}));
    usePen(p, c.ink, 0.06);
    for (qreal y : {0.44, 0.58, 0.72}) {
      line(p, 0.3, y, 0.7, y);
    }
  }

  void drawScript(QPainter& p, const Colours& c) {
    page(p, c);
  }

  void drawScriptAdd(QPainter& p, const Colours& c) {
    p.save();
    // The page moves up and left to make room for the badge. Its top stroke then ends at 0.005, so
    // it can hardly go higher without leaving the square. Restoring puts the badge back in its
    // usual place.
    p.translate(-0.08, -0.04);
    page(p, c);
    p.restore();
    plusBadge(p, c);
  }

  void drawBug(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.06);
    // Each entry is one leg on the left; the right one comes from taking both x values from 1.
    for (const auto& [x1, y1, x2, y2] : {std::array{0.34, 0.46, 0.14, 0.36}, std::array{0.32, 0.6, 0.1, 0.6},
                                         std::array{0.36, 0.74, 0.16, 0.86}}) {
      line(p, x1, y1, x2, y2);
      line(p, 1.0 - x1, y1, 1.0 - x2, y2);
    }
    line(p, 0.45, 0.2, 0.36, 0.06);
    line(p, 0.55, 0.2, 0.64, 0.06);
    // The body follows the legs so that it covers their inner ends.
    useBrush(p, c.ink);
    p.drawEllipse(QRectF(0.31, 0.33, 0.38, 0.55));
    p.drawEllipse(QPointF(0.5, 0.27), 0.12, 0.11);
    usePaperPen(p, c, 0.04);
    line(p, 0.5, 0.4, 0.5, 0.84);
    endPaper(p);
  }

  void drawWarning(QPainter& p, const Colours& c) {
    // Pen and brush are both set here, as usePen() would switch the fill off; the stroke around
    // the filled triangle gives it rounded corners.
    p.setPen(QPen(c.ink, 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.ink);
    p.drawPolygon(polygon({{0.5, 0.12}, {0.9, 0.86}, {0.1, 0.86}}));
    usePaperPen(p, c, 0.1);
    line(p, 0.5, 0.38, 0.5, 0.62);
    // The stroke before it also used paper, so one endPaper() after the dot ends both.
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.5, 0.75), 0.055, 0.055);
    endPaper(p);
  }

  // Shared by the logo and the house with a badge; it is outline only, which leaves the inside
  // free for the lightning bolt.
  void house(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.1);
    p.drawPolyline(polygon({{0.08, 0.5}, {0.5, 0.12}, {0.92, 0.5}}));
    usePen(p, c.ink, 0.09);
    p.drawPolyline(polygon({{0.2, 0.42}, {0.2, 0.88}, {0.8, 0.88}, {0.8, 0.42}}));
  }

  // The application's mark: a house with a lightning bolt, energy in buildings.
  void drawLogo(QPainter& p, const Colours& c) {
    house(p, c);
    useBrush(p, c.ink);
    p.drawPolygon(
      polygon({{0.56, 0.36}, {0.34, 0.66}, {0.49, 0.66}, {0.43, 0.86}, {0.67, 0.55}, {0.52, 0.55}, {0.6, 0.36}}));
  }

  void drawHouseAdd(QPainter& p, const Colours& c) {
    p.save();
    // Moves the house away from the badge; the restore keeps the badge itself from moving with it.
    p.translate(-0.06, -0.06);
    house(p, c);
    p.restore();
    plusBadge(p, c);
  }

  void drawWand(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.1);
    line(p, 0.16, 0.86, 0.58, 0.44);
    useBrush(p, c.ink);
    QPolygonF star;
    // Ten points, 36 degrees apart, alternate between the outer and the inner radius and make five
    // tips. As y grows downwards, -90 degrees is the top: the first point is (0.7, 0.06).
    for (int i = 0; i < 10; ++i) {
      const qreal angle = (-90.0 + i * 36.0) * std::numbers::pi / 180.0;
      const qreal radius = i % 2 == 0 ? 0.24 : 0.1;
      star << QPointF(0.7 + radius * std::cos(angle), 0.3 + radius * std::sin(angle));
    }
    p.drawPolygon(star);
    p.drawEllipse(QPointF(0.3, 0.24), 0.04, 0.04);
    p.drawEllipse(QPointF(0.86, 0.66), 0.04, 0.04);
  }

  // --- the main tabs --------------------------------------------------------

  void drawPin(QPainter& p, const Colours& c) {
    QPainterPath pin;
    pin.addEllipse(QPointF(0.5, 0.38), 0.27, 0.27);
    QPainterPath point;
    // Unlike drawPolygon(), a polygon added to a path is not closed for you, so the first point is
    // repeated.
    point.addPolygon(polygon({{0.27, 0.52}, {0.73, 0.52}, {0.5, 0.92}, {0.27, 0.52}}));
    useBrush(p, c.ink);
    // Uniting the two gives one outline. Merely added to the same path, their overlap would be
    // left empty by the default odd-even fill.
    p.drawPath(pin.united(point));
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.5, 0.38), 0.1, 0.1);
    endPaper(p);
  }

  void drawCalendar(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.07);
    p.drawRect(QRectF(0.14, 0.2, 0.72, 0.68));
    useBrush(p, c.ink);
    p.drawRect(QRectF(0.14, 0.2, 0.72, 0.17));
    // The rings start above the header and end within it; both are ink, so only the upper parts
    // stand out.
    usePen(p, c.ink, 0.08);
    line(p, 0.32, 0.1, 0.32, 0.26);
    line(p, 0.68, 0.1, 0.68, 0.26);
    useBrush(p, c.ink);
    for (qreal y : {0.48, 0.67}) {
      for (qreal x : {0.24, 0.45, 0.66}) {
        p.drawRect(QRectF(x, y, 0.1, 0.1));
      }
    }
  }

  // A wall in section: three layers of different materials.
  void drawLayers(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawRect(QRectF(0.14, 0.12, 0.2, 0.76));
    usePen(p, c.ink, 0.06);
    p.drawRect(QRectF(0.4, 0.12, 0.2, 0.76));
    p.drawRect(QRectF(0.66, 0.12, 0.2, 0.76));
    p.save();
    // The hatching lines run from 0.38 to 0.62, a little past the middle layer on both sides, and
    // the clip trims them to its edges. Without the restore below, the clip would stay on.
    p.setClipRect(QRectF(0.4, 0.12, 0.2, 0.76));
    usePen(p, c.ink, 0.04);
    for (qreal y = 0.1; y < 1.0; y += 0.14) {
      line(p, 0.38, y + 0.2, 0.62, y);
    }
    p.restore();
  }

  void drawBulb(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.08);
    p.drawEllipse(QPointF(0.5, 0.38), 0.26, 0.26);
    line(p, 0.41, 0.63, 0.41, 0.7);
    line(p, 0.59, 0.63, 0.59, 0.7);
    line(p, 0.38, 0.72, 0.62, 0.72);
    line(p, 0.41, 0.83, 0.59, 0.83);
    usePen(p, c.ink, 0.05);
    // The filament can be seen because the glass above is an outline and not a filled disc.
    p.drawPolyline(polygon({{0.42, 0.5}, {0.46, 0.36}, {0.5, 0.46}, {0.54, 0.36}, {0.58, 0.5}}));
  }

  void drawTag(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.12, 0.12}, {0.52, 0.12}, {0.9, 0.5}, {0.52, 0.88}, {0.12, 0.48}}));
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.3, 0.3), 0.07, 0.07);
    endPaper(p);
  }

  void drawCube(QPainter& p, const Colours& c) {
    // Only the top face is filled; the two sides are outlines, which gives the cube its depth with
    // a single colour.
    useBrush(p, c.ink);
    p.drawPolygon(polygon({{0.5, 0.12}, {0.86, 0.3}, {0.5, 0.48}, {0.14, 0.3}}));
    usePen(p, c.ink, 0.07);
    p.drawPolygon(polygon({{0.14, 0.3}, {0.5, 0.48}, {0.5, 0.9}, {0.14, 0.72}}));
    p.drawPolygon(polygon({{0.5, 0.48}, {0.86, 0.3}, {0.86, 0.72}, {0.5, 0.9}}));
  }

  void drawBuilding(QPainter& p, const Colours& c) {
    useBrush(p, c.ink);
    p.drawRect(QRectF(0.24, 0.08, 0.52, 0.84));
    usePaperBrush(p, c);
    for (qreal y : {0.16, 0.32, 0.48}) {
      for (qreal x : {0.32, 0.56}) {
        p.drawRect(QRectF(x, y, 0.12, 0.1));
      }
    }
    // The door reaches 0.92, exactly the bottom of the building, so it opens at the ground instead
    // of looking like another window.
    p.drawRect(QRectF(0.43, 0.7, 0.14, 0.22));
    endPaper(p);
  }

  // A room in plan: walls with a door and its swing.
  void drawRoom(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.08);
    // The wall leaves a doorway from 0.54 to 0.8 at the top.
    p.drawPolyline(polygon({{0.54, 0.14}, {0.14, 0.14}, {0.14, 0.86}, {0.86, 0.86}, {0.86, 0.14}, {0.8, 0.14}}));
    usePen(p, c.ink, 0.05);
    line(p, 0.54, 0.14, 0.54, 0.4);
    // The rectangle is centred on the hinge at (0.54, 0.14) with radius 0.26, the length of the
    // door and the width of the doorway. The quarter arc runs from the open door's end to the
    // other side of the gap, so the three shapes must change together.
    p.drawArc(QRectF(0.28, -0.12, 0.52, 0.52), -90 * 16, 90 * 16);
  }

  void drawThermometer(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.07);
    p.drawRoundedRect(QRectF(0.4, 0.08, 0.2, 0.62), 0.1, 0.1);
    useBrush(p, c.ink);
    p.drawEllipse(QPointF(0.5, 0.76), 0.16, 0.16);
    usePen(p, c.ink, 0.09);
    // The column of liquid runs into the bulb, whose top is at 0.6, so the two join without a
    // seam.
    line(p, 0.5, 0.34, 0.5, 0.7);
    usePen(p, c.ink, 0.05);
    for (qreal y : {0.2, 0.32, 0.44}) {
      line(p, 0.66, y, 0.76, y);
    }
  }

  void drawFan(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.06);
    p.drawEllipse(QPointF(0.5, 0.5), 0.4, 0.4);
    useBrush(p, c.ink);
    for (qreal angle : {0.0, 120.0, 240.0}) {
      // Each blade is turned about the centre from a fresh state; without the restore the angles
      // and shifts would add up.
      p.save();
      p.translate(0.5, 0.5);
      p.rotate(angle);
      p.drawEllipse(QRectF(-0.09, -0.34, 0.18, 0.28));
      p.restore();
    }
    p.drawEllipse(QPointF(0.5, 0.5), 0.07, 0.07);
  }

  void drawChart(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.07);
    p.drawPolyline(polygon({{0.14, 0.12}, {0.14, 0.86}, {0.88, 0.86}}));
    usePen(p, c.ink, 0.08);
    p.drawPolyline(polygon({{0.22, 0.68}, {0.4, 0.46}, {0.56, 0.58}, {0.82, 0.22}}));
  }

  void drawGear(QPainter& p, const Colours& c) {
    QPolygonF gear;
    constexpr int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
      const qreal centre = i * 360.0 / teeth;
      // Four points make one tooth: root, tip, tip, root. With eight teeth 45 degrees apart, one
      // tooth ends at 17 degrees and the next begins at 28. The offsets must stay below 22.5, half
      // the spacing, or neighbouring teeth would cross.
      for (const auto& [offset, radius] : {std::pair{-17.0, 0.3}, std::pair{-9.0, 0.42}, std::pair{9.0, 0.42},
                                           std::pair{17.0, 0.3}}) {
        const qreal angle = (centre + offset) * std::numbers::pi / 180.0;
        gear << QPointF(0.5 + radius * std::cos(angle), 0.5 + radius * std::sin(angle));
      }
    }
    useBrush(p, c.ink);
    p.drawPolygon(gear);
    usePaperBrush(p, c);
    p.drawEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
    endPaper(p);
  }

  // Measures: a ruler laid across the square.
  void drawRuler(QPainter& p, const Colours& c) {
    p.save();
    p.translate(0.5, 0.5);
    // A negative angle turns counter-clockwise on screen, so the ruler rises to the right. The
    // origin is now the centre of the square, hence the negative coordinates.
    p.rotate(-45);
    usePen(p, c.ink, 0.07);
    p.drawRect(QRectF(-0.44, -0.13, 0.88, 0.26));
    usePen(p, c.ink, 0.05);
    int tick = 0;
    // Gives seven ticks from -0.32 to about 0.316, long and short in turn. The limit lies a little
    // beyond the last one, so rounding in the repeated addition cannot drop it.
    for (qreal x = -0.32; x < 0.34; x += 0.106, ++tick) {
      line(p, x, -0.13, x, tick % 2 == 0 ? 0.03 : -0.04);
    }
    p.restore();
  }

  void drawPlay(QPainter& p, const Colours& c) {
    // Stroke and fill together round the corners of the triangle, as in drawWarning().
    p.setPen(QPen(c.ink, 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.ink);
    p.drawPolygon(polygon({{0.28, 0.16}, {0.84, 0.5}, {0.28, 0.84}}));
  }

  void drawReport(QPainter& p, const Colours& c) {
    usePen(p, c.ink, 0.07);
    line(p, 0.1, 0.86, 0.9, 0.86);
    useBrush(p, c.ink);
    // The three bars all end at 0.82, just above the upper edge of the base line at 0.825; a
    // change of height needs a matching change of top.
    p.drawRect(QRectF(0.18, 0.5, 0.16, 0.32));
    p.drawRect(QRectF(0.42, 0.2, 0.16, 0.62));
    p.drawRect(QRectF(0.66, 0.38, 0.16, 0.44));
  }

  // --- stretched --------------------------------------------------------------

  void drawComboArrows(QPainter& p, const QRectF& box, const Colours& c) {
    // Turns fractions of the box into painter coordinates, x and y separately, so the arrows
    // stretch with the box. The pair mirrors each other about its middle.
    const auto at = [&box](qreal x, qreal y) { return QPointF(box.left() + x * box.width(), box.top() + y * box.height()); };
    useBrush(p, c.ink);
    p.drawPolygon(polygon({at(0.5, 0.06), at(0.94, 0.42), at(0.06, 0.42)}));
    p.drawPolygon(polygon({at(0.06, 0.58), at(0.94, 0.58), at(0.5, 0.94)}));
  }

  void dots(QPainter& p, const QRectF& box, const Colours& c) {
    // Serves both dot names: the direction comes from the box and not from the name, and a square
    // box gives a column.
    const bool column = box.height() >= box.width();
    const qreal length = column ? box.height() : box.width();
    const qreal radius = std::min(box.width(), box.height()) * 0.35;
    useBrush(p, c.ink);
    // The centres of three equal parts. A box 10 wide and 30 high gets dots of radius 3.5 at 5, 15
    // and 25. They stay apart only while the length is more than 2.1 times the shorter side.
    for (qreal at : {1.0 / 6.0, 0.5, 5.0 / 6.0}) {
      const QPointF centre = column ? QPointF(box.center().x(), box.top() + at * length)
                                    : QPointF(box.left() + at * length, box.center().y());
      p.drawEllipse(centre, radius, radius);
    }
  }

  void knob(QPainter& p, const QRectF& box, const Colours& c, bool right) {
    const qreal radius = box.height() * 0.36;
    // Half the height is also the radius of a pill's end, so the knob sits concentric with it. In
    // a box 20 high the radius is 7.2, which leaves 2.8 around it.
    const qreal inset = box.height() / 2.0;
    const QPointF centre(right ? box.right() - inset : box.left() + inset, box.center().y());
    useBrush(p, c.ink);
    p.drawEllipse(centre, radius, radius);
  }

  void drawKnobLeft(QPainter& p, const QRectF& box, const Colours& c) {
    knob(p, box, c, false);
  }

  void drawKnobRight(QPainter& p, const QRectF& box, const Colours& c) {
    knob(p, box, c, true);
  }

  // Lets an image have a shape and no pictogram while its label is still filled in, as the table
  // check demands.
  void drawNothing(QPainter&, const Colours&) {}

  // The table is built on the first call and shared from then on. Names are stored without the
  // '@', and a new pictogram needs only its function and an entry here.
  const std::map<QString, Symbol>& symbols() {
    static const std::map<QString, Symbol> table = {
      {"blank", {drawNothing, nullptr}},
      // controls
      {"check", {drawCheck, nullptr}},
      {"dash", {drawDash, nullptr}},
      {"plus", {drawPlusSymbol, nullptr}},
      {"cross", {drawCross, nullptr}},
      {"trash", {drawTrash, nullptr}},
      {"duplicate", {drawDuplicate, nullptr}},
      {"broom", {drawBroom, nullptr}},
      {"arrow-up", {drawArrowUp, nullptr}},
      {"arrow-down", {drawArrowDown, nullptr}},
      {"triangle-down", {drawTriangleDown, nullptr}},
      {"triangle-up", {drawTriangleUp, nullptr}},
      {"triangle-right", {drawTriangleRight, nullptr}},
      {"folder", {drawFolder, nullptr}},
      {"folder-user", {drawFolderUser, nullptr}},
      {"folder-open", {drawOpenFolder, nullptr}},
      {"import", {drawImport, nullptr}},
      {"update", {drawUpdate, nullptr}},
      {"rotate", {drawRotate, nullptr}},
      {"search", {drawSearch, nullptr}},
      {"page-first", {drawPageFirst, nullptr}},
      {"page-previous", {drawPagePrevious, nullptr}},
      {"page-next", {drawPageNext, nullptr}},
      {"page-last", {drawPageLast, nullptr}},
      {"zoom-in", {drawZoomIn, nullptr}},
      {"zoom-out", {drawZoomOut, nullptr}},
      {"script", {drawScript, nullptr}},
      {"script-add", {drawScriptAdd, nullptr}},
      {"bug", {drawBug, nullptr}},
      {"warning", {drawWarning, nullptr}},
      {"logo", {drawLogo, nullptr}},
      {"house-add", {drawHouseAdd, nullptr}},
      {"wand", {drawWand, nullptr}},
      // main tabs
      {"pin", {drawPin, nullptr}},
      {"calendar", {drawCalendar, nullptr}},
      {"layers", {drawLayers, nullptr}},
      {"bulb", {drawBulb, nullptr}},
      {"tag", {drawTag, nullptr}},
      {"cube", {drawCube, nullptr}},
      {"building", {drawBuilding, nullptr}},
      {"room", {drawRoom, nullptr}},
      {"thermometer", {drawThermometer, nullptr}},
      {"fan", {drawFan, nullptr}},
      {"chart", {drawChart, nullptr}},
      {"gear", {drawGear, nullptr}},
      {"ruler", {drawRuler, nullptr}},
      {"play", {drawPlay, nullptr}},
      {"report", {drawReport, nullptr}},
      // stretched to their box
      {"combo-arrows", {nullptr, drawComboArrows}},
      {"dots-column", {nullptr, dots}},
      {"dots-row", {nullptr, dots}},
      {"knob-left", {nullptr, drawKnobLeft}},
      {"knob-right", {nullptr, drawKnobRight}},
    };
    return table;
  }

}  // namespace

bool isSymbolLabel(const QString& label) {
  // Tests the prefix only; whether the name exists is a separate question.
  return label.startsWith('@');
}

QStringList symbolNames() {
  QStringList names;
  // The map is ordered, so the names come out sorted. The list is built anew on each call.
  for (const auto& [name, symbol] : symbols()) {
    names << name;
  }
  return names;
}

void drawSymbol(QPainter& painter, const QString& label, const QRectF& box, const QColor& ink, const QColor& paper) {
  const auto found = symbols().find(label.mid(1));
  if (found == symbols().end()) {
    // An unknown name draws nothing and gives no message here; ImageTable::check() is what reports
    // it.
    return;
  }
  const Symbol& symbol = found->second;
  const Colours colours{ink, paper};
  painter.save();
  if (symbol.inBox != nullptr) {
    symbol.inBox(painter, box, colours);
  } else {
    // The largest square that fits is centred in the box. For a 60x40 box at (10, 20) it has side
    // 40 and starts at (20, 20), so the unit point (0.5, 0.5) lands on (40, 40), the middle of the
    // box.
    const qreal side = std::min(box.width(), box.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(box.center());
    // The shift comes before the scaling because it is in the box's units; afterwards it would be
    // multiplied by the side. Pen widths scale too, so 0.08 becomes 3.2 at side 40.
    painter.translate(square.topLeft());
    painter.scale(side, side);
    symbol.unit(painter, colours);
  }
  painter.restore();
}

}  // namespace imagegen
