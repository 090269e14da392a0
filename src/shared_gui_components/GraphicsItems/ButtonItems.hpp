#ifndef SHARED_GUI_COMPONENTS_GRAPHICSITEMS_BUTTONITEMS_HPP
#define SHARED_GUI_COMPONENTS_GRAPHICSITEMS_BUTTONITEMS_HPP

// Push buttons for graphics scenes: a checkable base whose look the
// subclasses draw, a button drawn from three pictures (normal, pressed,
// hovered), and the remove and zoom buttons of the HVAC, refrigeration and
// VRF diagrams. A click is a press and a release inside the button.

#include <roriruveru/core/nano/Observer.hpp>

#include <QGraphicsObject>
#include <QPixmap>

namespace vantora {

class AbstractButtonItem : public QGraphicsObject
{
  Q_OBJECT

 public:
  explicit AbstractButtonItem(QGraphicsItem* parent = nullptr);
  ~AbstractButtonItem() override = default;

  bool isChecked() const { return m_checked; }

 signals:
  // Both fire after a completed click, with the checked state it left.
  void mouseClicked(bool checked = false);
  void toggled(bool checked);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  bool isMouseDown() const { return m_mouseDown; }

 private:
  bool m_checked = false;
  bool m_mouseDown = false;
};

class ButtonItem
  : public QGraphicsObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ButtonItem(const QPixmap& image, const QPixmap& downImage, const QPixmap& hoverImage,
             QGraphicsItem* parent = nullptr);
  ~ButtonItem() override = default;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  // The picture paint draws now.
  const QPixmap& currentImage() const;

 signals:
  // Fires when a press on the button is released over it.
  void mouseClicked();

 protected:
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QPixmap m_image;
  QPixmap m_downImage;
  QPixmap m_hoverImage;
  bool m_mouseDown = false;
  bool m_isHovering = false;
};

class RemoveButtonItem : public ButtonItem
{
  Q_OBJECT

 public:
  explicit RemoveButtonItem(QGraphicsItem* parent = nullptr);
};

class ZoomInButtonItem : public ButtonItem
{
  Q_OBJECT

 public:
  explicit ZoomInButtonItem(QGraphicsItem* parent = nullptr);
};

class ZoomOutButtonItem : public ButtonItem
{
  Q_OBJECT

 public:
  explicit ZoomOutButtonItem(QGraphicsItem* parent = nullptr);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_GRAPHICSITEMS_BUTTONITEMS_HPP
