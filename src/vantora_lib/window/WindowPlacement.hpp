#ifndef VANTORA_LIB_WINDOW_WINDOWPLACEMENT_HPP
#define VANTORA_LIB_WINDOW_WINDOWPLACEMENT_HPP

// Where a top-level window goes on a screen: its frame, window-manager
// decoration included, kept inside the screen's free area as far as the
// window's minimum size allows.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantora {

struct WindowPlacement
{
  // The frame's top-left corner, as QWidget::move takes it.
  QPoint position;
  // The window without its frame, as QWidget::resize takes it.
  QSize size;

  bool operator==(const WindowPlacement& other) const = default;
};

// A window of `size` with its frame's corner at `position`, moved or shrunk
// into `available`, the screen's free area; `frame` is the decoration around
// it. Each direction on its own: the position stays where the frame fits
// there, also when the window is shrunk to the room left (never below
// `minimum`); otherwise the frame moves towards the area's top left until it
// fits, and a window larger than the area keeps its frame's corner on it.
WindowPlacement fitIntoArea(const QRect& available, const QMargins& frame, const QPoint& position, const QSize& size,
                            const QSize& minimum);

// The first window of a user without stored settings: a share of the free
// area, at `position` where it fits.
WindowPlacement firstWindowPlacement(const QRect& available, const QMargins& frame, const QPoint& position,
                                     const QSize& minimum);

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_WINDOWPLACEMENT_HPP
