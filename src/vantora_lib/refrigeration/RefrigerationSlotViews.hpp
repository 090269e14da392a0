#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONSLOTVIEWS_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONSLOTVIEWS_HPP

// The three slots of a refrigeration system diagram that hold one component
// each: condenser, mechanical sub-cooler and liquid-suction heat exchanger.
// Empty, a slot shows a dashed placeholder text; filled, the component's
// picture and a remove button. It reports clicks and removals with the id
// the controller gave it, and copy drops as every drop target does. The
// three differ only in text and picture, which one table holds.

#include "RefrigerationDropZoneViews.hpp"

#include <shared_gui_components/GraphicsItems/ItemClick.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <QPixmap>

namespace vantora {

class RemoveButtonItem;

struct RefrigerationSlotLook
{
  QString placeholder;
  QString picturePath;
  int pictureSide = 75;
};

class RefrigerationComponentSlotView : public RefrigerationSystemDropZoneView
{
  Q_OBJECT

 public:
  // An empty item id empties the slot; any other fills it.
  void setId(const VTItemId& id);
  const VTItemId& id() const { return m_id; }
  bool isEmpty() const { return m_id.itemId().isEmpty(); }

  // Stored scaled to 75 x 75, whatever its aspect; a null picture draws nothing.
  void setIcon(const QPixmap& icon);
  const QPixmap& icon() const { return m_icon; }
  // Where paint draws the picture of a filled slot.
  QPoint iconPos() const;

  const QString& placeholderText() const { return m_placeholder; }
  RemoveButtonItem* removeButton() const { return m_removeButton; }

 signals:
  // The remove button was clicked; carries the stored id.
  void removeClicked(const VTItemId& id);
  // A press on the slot was released over it; carries the stored id, empty
  // for an empty slot.
  void inspectClicked(const VTItemId& id);

 public slots:
  void onRemoveButtonClicked();

 protected:
  explicit RefrigerationComponentSlotView(const RefrigerationSlotLook& look);

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QString m_placeholder;
  RemoveButtonItem* m_removeButton = nullptr;
  ItemClick m_click;
  VTItemId m_id;
  QPixmap m_icon;
};

class RefrigerationCondenserView : public RefrigerationComponentSlotView
{
  Q_OBJECT

 public:
  RefrigerationCondenserView();
};

class RefrigerationSubCoolerView : public RefrigerationComponentSlotView
{
  Q_OBJECT

 public:
  RefrigerationSubCoolerView();
};

class RefrigerationSHXView : public RefrigerationComponentSlotView
{
  Q_OBJECT

 public:
  RefrigerationSHXView();
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONSLOTVIEWS_HPP
