#ifndef VANTORA_LIB_HVAC_MODELOBJECTGRAPHICSITEM_HPP
#define VANTORA_LIB_HVAC_MODELOBJECTGRAPHICSITEM_HPP

// The bases of the HVAC diagram items. An item may stand for one model
// object: it then shows the object's name as tool tip, can be selected,
// carries a remove button when the object is removable, and turns drops into
// requests. The items never change the model; they report through the
// GridScene they are built in. Diagrams are rebuilt, never patched, so an
// item whose object has been removed in the meantime only paints a plain
// cell and ignores the modeller until the rebuild.

#include "GridScene.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <QGraphicsObject>
#include <QPointer>

#include <memory>
#include <optional>

class QMenu;

namespace vantora {

class RemoveButtonItem;

class ModelObjectGraphicsItem
  : public QGraphicsObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Connects to the scene's signals when `parent` is already in a GridScene.
  explicit ModelObjectGraphicsItem(QGraphicsItem* parent = nullptr);
  ~ModelObjectGraphicsItem() override = default;

  // Set the size in cells first: the remove button is placed from it.
  virtual void setModelObject(std::optional<model::ModelObject> modelObject);
  std::optional<model::ModelObject> modelObject() const { return m_modelObject; }

  void setDeletable(bool deletable);
  RemoveButtonItem* removeButton() const { return m_removeButtonItem; }

  void setEnableHighlight(bool enable) { m_enableHighlight = enable; }
  bool isHighlighted() const { return m_highlight; }

  // The object, unless there is none or it has left its model since.
  std::optional<model::ModelObject> liveModelObject() const;
  // Stands for an object that has left its model.
  bool hasRemovedObject() const;

 signals:
  void modelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  void removeModelObjectClicked(vantora::model::ModelObject& modelObject);
  void hvacComponentDropped(vantora::VTItemId itemid, vantora::model::HVACComponent& contextComp);
  void hvacComponentDropped(vantora::VTItemId itemid);
  void innerNodeClicked(vantora::model::ModelObject& modelObject);

 private slots:
  void onNameChange();
  void onRemoveButtonClicked();

 protected:
  void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
  void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
  void dropEvent(QGraphicsSceneDragDropEvent* event) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
  // Where a copy drop on an item with `object` places the component: at a
  // node; nothing for any other object, which turns the drop down.
  virtual std::optional<model::HVACComponent> dropContext(const model::ModelObject& object) const;

  bool m_highlight = false;
  std::optional<model::ModelObject> m_modelObject;
  RemoveButtonItem* m_removeButtonItem = nullptr;
  bool m_enableHighlight = true;
};

// An item measured in cells of 100 units, painting the standard cell
// background.
class GridItem : public ModelObjectGraphicsItem
{
  Q_OBJECT

 public:
  explicit GridItem(QGraphicsItem* parent = nullptr);

  void setGridPos(int x, int y);
  // Neither repaints nor announces a geometry change.
  void setHGridLength(int length) { m_hLength = length; }
  void setVGridLength(int length) { m_vLength = length; }
  int getHGridLength() const { return m_hLength; }
  int getVGridLength() const { return m_vLength; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 protected:
  int m_hLength = 1;
  int m_vLength = 1;
};

// Half a cell high: the pieces of a dual-duct branch.
class HalfHeightItem : public ModelObjectGraphicsItem
{
  Q_OBJECT

 public:
  explicit HalfHeightItem(QGraphicsItem* parent = nullptr);
  QRectF boundingRect() const override;
};

// The small round button that leads to the other loop of a component.
class LinkItem : public QGraphicsObject
{
  Q_OBJECT

 public:
  explicit LinkItem(QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
  // What the button's circle covers, its outline included.
  static QRectF circle();

 signals:
  // Fires when a press on the button is released over it.
  void mouseClicked();

 protected:
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  bool m_mouseDown = false;
  bool m_isHovering = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_MODELOBJECTGRAPHICSITEM_HPP
