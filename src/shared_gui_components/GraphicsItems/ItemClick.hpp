#ifndef SHARED_GUI_COMPONENTS_GRAPHICSITEMS_ITEMCLICK_HPP
#define SHARED_GUI_COMPONENTS_GRAPHICSITEMS_ITEMCLICK_HPP

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

namespace vantora {

// A click on a graphics item: pressed on it, then released inside its shape.
// Both steps only ask for a repaint: running pending events in a release
// handler could let a rebuild delete the item, or its scene, under it.
class ItemClick
{
 public:
  void press(QGraphicsItem& item, QGraphicsSceneMouseEvent* event) {
    m_down = true;
    item.update();
    event->accept();
  }

  // True when this release ends a click on the item; the event is then accepted.
  bool release(QGraphicsItem& item, QGraphicsSceneMouseEvent* event) {
    if (!m_down) {
      return false;
    }
    m_down = false;
    item.update();
    if (!item.shape().contains(event->pos())) {
      return false;
    }
    event->accept();
    return true;
  }

 private:
  bool m_down = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_GRAPHICSITEMS_ITEMCLICK_HPP
