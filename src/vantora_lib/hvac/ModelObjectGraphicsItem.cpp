/*
 * Provides the base behaviour of diagram items that stand for model objects, along with the grid
 * cell, the half-height cell and the small round link button. An item is in one of three states:
 * it has no object, a live one, or one that has left the model, which shows as a null handle.
 * Selection, drops and the remove button check that state first, then report through signals that
 * the constructor forwards to the GridScene. The items themselves do not change the model; whoever
 * receives the signals acts on them.
 */
#include "ModelObjectGraphicsItem.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace vantora {

namespace {

  const QBrush selectedBrush(QColor(128, 128, 128, 255));
  // Half transparent, so a selected cell still shows its darker fill under the highlight.
  const QBrush highlightBrush(QColor(127, 127, 127, 127));

}  // namespace

ModelObjectGraphicsItem::ModelObjectGraphicsItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
  // Drops and selection start switched off and are enabled by setModelObject(), once there is an
  // object to act on.
  setAcceptHoverEvents(true);
  setAcceptDrops(false);
  setFlag(QGraphicsItem::ItemIsFocusable, true);
  setFlag(QGraphicsItem::ItemIsSelectable, false);

  // Only items built under a parent that is already in the scene report
  // through it; the diagram builders add their root first.
  if (auto* gridScene = qobject_cast<GridScene*>(scene())) {
    connect(this, &ModelObjectGraphicsItem::modelObjectSelected, gridScene, &GridScene::modelObjectSelected);
    connect(this, &ModelObjectGraphicsItem::removeModelObjectClicked, gridScene,
            &GridScene::removeModelObjectClicked);
    connect(this, qOverload<VTItemId, model::HVACComponent&>(&ModelObjectGraphicsItem::hvacComponentDropped),
            gridScene, qOverload<VTItemId, model::HVACComponent&>(&GridScene::hvacComponentDropped));
    connect(this, qOverload<VTItemId>(&ModelObjectGraphicsItem::hvacComponentDropped), gridScene,
            qOverload<VTItemId>(&GridScene::hvacComponentDropped));
    connect(this, &ModelObjectGraphicsItem::innerNodeClicked, gridScene, &GridScene::innerNodeClicked);
  }
}

// Handlers go through this instead of reading m_modelObject directly, because the item can outlive
// its object until the scene is rebuilt.
std::optional<model::ModelObject> ModelObjectGraphicsItem::liveModelObject() const {
  if (m_modelObject && !m_modelObject->handle().isNull()) {
    return m_modelObject;
  }
  return std::nullopt;
}

// False for an item that never had an object, which is what sets it apart from an empty
// liveModelObject().
bool ModelObjectGraphicsItem::hasRemovedObject() const {
  return m_modelObject && m_modelObject->handle().isNull();
}

void ModelObjectGraphicsItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  m_modelObject = std::move(modelObject);
  if (!liveModelObject()) {
    return;
  }
  // Other kinds of object can be selected and show a tooltip, but get neither drops nor a remove
  // button from here.
  if (auto component = m_modelObject->optionalCast<model::HVACComponent>()) {
    setAcceptDrops(true);
    setDeletable(component->isRemovable());
  }
  m_modelObject->getImpl<detail::WorkspaceObject_Impl>()
    ->onNameChange.connect<&ModelObjectGraphicsItem::onNameChange>(this);
  setFlag(QGraphicsItem::ItemIsSelectable, true);
  // The signal reports later changes only, so the first tooltip is set by hand.
  onNameChange();
}

void ModelObjectGraphicsItem::onNameChange() {
  if (auto object = liveModelObject()) {
    // An object without a name leaves the tooltip as it was.
    if (auto name = object->name()) {
      setToolTip(QString::fromStdString(*name));
    }
  }
}

void ModelObjectGraphicsItem::setDeletable(bool deletable) {
  // Repeated calls with the same value change nothing. The button goes through deleteLater(), so
  // it is still valid if the call comes from its own click.
  if (!deletable) {
    if (m_removeButtonItem != nullptr) {
      m_removeButtonItem->deleteLater();
      m_removeButtonItem = nullptr;
    }
    return;
  }
  if (m_removeButtonItem != nullptr) {
    return;
  }
  m_removeButtonItem = new RemoveButtonItem(this);
  const QRectF rect = boundingRect();
  // The position is worked out once from the present size: a rectangle of 100 by 100 puts the
  // button at (70, 70).
  m_removeButtonItem->setPos(rect.width() - 30, rect.height() - 30);
  connect(m_removeButtonItem, &RemoveButtonItem::mouseClicked, this,
          &ModelObjectGraphicsItem::onRemoveButtonClicked);
}

void ModelObjectGraphicsItem::onRemoveButtonClicked() {
  if (auto object = liveModelObject()) {
    emit removeModelObjectClicked(*object);
  }
}

QVariant ModelObjectGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  // This change arrives before the selection takes effect, and the returned value replaces the new
  // state, so false keeps a removed object from being selected.
  if (change == ItemSelectedChange && value.toBool() && hasRemovedObject()) {
    return false;
  }
  // This one arrives afterwards and is only a notice. Deselecting reports an empty object even if
  // the item's own has been removed, so listeners can let go of it; items that never had an object
  // stay silent.
  if (change == ItemSelectedHasChanged && m_modelObject) {
    if (value.toBool()) {
      if (auto object = liveModelObject()) {
        model::OptionalModelObject selected(*object);
        emit modelObjectSelected(selected, false);
      }
    } else {
      model::OptionalModelObject none;
      emit modelObjectSelected(none, false);
    }
  }
  return QGraphicsObject::itemChange(change, value);
}

void ModelObjectGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Ignoring the event passes the press on to what lies beneath, and returning early skips Qt's
  // own selection handling.
  if (hasRemovedObject()) {
    event->ignore();
    return;
  }
  QGraphicsObject::mousePressEvent(event);
}

void ModelObjectGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  event->accept();
  m_highlight = true;
  update();
}

void ModelObjectGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  event->accept();
  m_highlight = false;
  update();
}

void ModelObjectGraphicsItem::dragEnterEvent(QGraphicsSceneDragDropEvent* /*event*/) {
  // Shares the flag with hovering, so a cell lights up the same way under a drag as under the
  // pointer.
  m_highlight = true;
  update();
}

void ModelObjectGraphicsItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* /*event*/) {
  m_highlight = false;
  update();
}

void ModelObjectGraphicsItem::dropEvent(QGraphicsSceneDragDropEvent* event) {
  event->accept();
  if (event->proposedAction() != Qt::CopyAction) {
    return;
  }
  // An item with no object reports the bare drop, through the overload that carries no component.
  if (!m_modelObject) {
    emit hvacComponentDropped(VTItemId(event->mimeData()));
    return;
  }
  // An object gone from the model takes no drop.
  auto object = liveModelObject();
  if (!object) {
    return;
  }
  // An empty context means the object takes no drop, and no signal is sent.
  auto context = dropContext(*object);
  if (!context) {
    return;
  }
  event->setDropAction(Qt::CopyAction);
  emit hvacComponentDropped(VTItemId(event->mimeData()), *context);
}

// A node is its own context. For other objects the empty result makes dropEvent() end without a
// signal.
std::optional<model::HVACComponent> ModelObjectGraphicsItem::dropContext(const model::ModelObject& object) const {
  if (auto node = object.optionalCast<model::Node>()) {
    return *node;
  }
  return std::nullopt;
}

GridItem::GridItem(QGraphicsItem* parent) : ModelObjectGraphicsItem(parent) {}

// A cell is 100 units wide and high, relative to the parent: (2, 1) becomes (200, 100).
void GridItem::setGridPos(int x, int y) {
  setPos(100 * x, 100 * y);
}

QRectF GridItem::boundingRect() const {
  return QRectF(0, 0, 100 * m_hLength, 100 * m_vLength);
}

void GridItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  const QRectF rect(0, 0, 100 * m_hLength, 100 * m_vLength);
  // Without an outline the fill stays inside boundingRect(); a pen 4 wide would reach 2 units past
  // it.
  painter->setPen(QPen(Qt::black, 4, Qt::NoPen));
  painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  painter->drawRect(rect);
  // Drawn in this order so that the highlight lies over the selection.
  if (isSelected()) {
    painter->setBrush(selectedBrush);
    painter->drawRect(rect);
  }
  if (m_highlight && m_enableHighlight) {
    painter->setBrush(highlightBrush);
    painter->drawRect(rect);
  }
}

HalfHeightItem::HalfHeightItem(QGraphicsItem* parent) : ModelObjectGraphicsItem(parent) {}

// As wide as a grid cell and half as high, so two of them stacked fill one cell.
QRectF HalfHeightItem::boundingRect() const {
  return QRectF(0, 0, 100, 50);
}

LinkItem::LinkItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setToolTip(QStringLiteral("Go to attached Loop"));
  setAcceptHoverEvents(true);
  // Lifts the link above siblings at the default depth of 0.
  setZValue(1);
}

QRectF LinkItem::boundingRect() const {
  return QRectF(0, 0, 20, 20);
}

void LinkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(QBrush(Qt::black), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->setBrush(m_isHovering ? QBrush(QColor(44, 50, 51, 255)) : QBrush(Qt::lightGray));
  painter->drawEllipse(3, 3, 14, 14);
}

// Gives the square from (1, 1) to (19, 19), inside boundingRect(). The numbers repeat those in
// paint() and must change with them.
QRectF LinkItem::circle() {
  // The ellipse and half its outline's width.
  return QRectF(3, 3, 14, 14).adjusted(-2, -2, 2, 2);
}

void LinkItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  m_isHovering = true;
  update();
  event->accept();
}

void LinkItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  m_isHovering = false;
  update();
  event->accept();
}

void LinkItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_mouseDown = true;
  // Accepting the press makes the item the mouse grabber, so it gets the release even when the
  // pointer has moved away.
  event->accept();
}

void LinkItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // A click counts only if it began here and ends inside the shape; dragging off before letting go
  // cancels it.
  if (m_mouseDown && shape().contains(event->pos())) {
    event->accept();
    emit mouseClicked();
  }
  m_mouseDown = false;
}

}  // namespace vantora
