#ifndef SHARED_GUI_COMPONENTS_HEADERDRAG_HPP
#define SHARED_GUI_COMPONENTS_HEADERDRAG_HPP

// Moves a window without a platform title bar when it is dragged by its
// header band: a left press inside the band starts the drag, a press outside
// ends it, and a move with the left button held carries the window along.

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace vantora {

class HeaderDrag
{
 public:
  // The height of the painted header of our own-look windows.
  static constexpr int standardBandHeight = 50;

  explicit HeaderDrag(int bandHeight = standardBandHeight) : m_bandHeight(bandHeight) {}

  void press(QWidget& window, QMouseEvent* event);
  void move(QWidget& window, QMouseEvent* event);
  void release() { m_dragging = false; }

 private:
  int m_bandHeight;
  QPoint m_offset;
  bool m_dragging = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_HEADERDRAG_HPP
