/*
 * Computes where a window goes and how large it is, without touching any widget. fitIntoArea
 * splits the problem into a horizontal and a vertical span, which fitSpan solves independently,
 * and firstWindowPlacement feeds it a size of 80 % of the free area.
 */
#include "WindowPlacement.hpp"

#include <algorithm>

namespace vantora {

namespace {

  struct Span
  {
    int start;
    int length;
  };

  // One direction: the area from `areaStart` over `areaLength`, `decoration`
  // the frame's two sides together.
  Span fitSpan(int areaStart, int areaLength, int decoration, int start, int length, int minimum) {
    const int usable = areaLength - decoration;
    length = std::max(std::min(length, usable), minimum);
    const int areaEnd = areaStart + areaLength;
    if (start >= areaStart) {
      // For an area of 0 to 1000, decoration 10, start 700 and length 400, the room is 290. A
      // minimum of 200 keeps the start and shrinks the window to 290; a minimum of 350 keeps the
      // length and moves the start to 590.
      const int room = areaEnd - start - decoration;
      if (room >= length) {
        return {start, length};
      }
      if (room >= minimum) {
        return {start, room};
      }
    }
    return {std::max(areaStart, std::min(start, areaEnd - decoration - length)), length};
  }

}  // namespace

WindowPlacement fitIntoArea(const QRect& available, const QMargins& frame, const QPoint& position, const QSize& size,
                            const QSize& minimum) {
  const Span across = fitSpan(available.left(), available.width(), frame.left() + frame.right(), position.x(),
                              size.width(), minimum.width());
  const Span down = fitSpan(available.top(), available.height(), frame.top() + frame.bottom(), position.y(),
                            size.height(), minimum.height());
  return {QPoint(across.start, down.start), QSize(across.length, down.length)};
}

WindowPlacement firstWindowPlacement(const QRect& available, const QMargins& frame, const QPoint& position,
                                     const QSize& minimum) {
  constexpr double share = 0.8;
  const QSize wanted(static_cast<int>(available.width() * share), static_cast<int>(available.height() * share));
  return fitIntoArea(available, frame, position, wanted, minimum);
}

}  // namespace vantora
