#ifndef SHARED_GUI_COMPONENTS_VTDROPZONEITEM_HPP
#define SHARED_GUI_COMPONENTS_VTDROPZONEITEM_HPP

// A drop target of the system diagrams: a dashed rectangle with a caption
// that reports copy drops of an item id and clicks on itself. Diagram views
// derive from it and draw their own shapes.

#include "shared_gui_components/GraphicsItems/ItemClick.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QGraphicsObject>
#include <QString>

namespace vantora {

class VTDropZoneItem
  : public QGraphicsObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  VTDropZoneItem();

  QRectF boundingRect() const override;

  // Announces the change of geometry to the scene first.
  void setSize(double width, double height);
  void setText(const QString& text);
  QString text() const { return m_text; }

 signals:
  void mouseClicked();
  void componentDropped(const VTItemId& itemid);

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  void dropEvent(QGraphicsSceneDragDropEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QString m_text;
  ItemClick m_click;
  double m_width = 100;
  double m_height = 50;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDROPZONEITEM_HPP
