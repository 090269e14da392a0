/*
 * A click on the arrow opens a one-entry menu under the button, and the entry leads to a removal
 * request for the first setpoint manager of the node that the parent item stands for. The node is
 * looked up only when the request runs, not when the menu opens. The button's own signal is passed
 * on to the parent item's signal of the same name.
 */
#include "NodeContextButtonItem.hpp"

#include "ModelObjectGraphicsItem.hpp"

#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>

namespace vantora {

namespace {

  QPixmap contextArrow() {
    return QPixmap(QStringLiteral(":/images/contextual_arrow.png"));
  }

}  // namespace

// Has to be a friend of the button, because it takes the address of a private slot.
std::unique_ptr<QMenu> makeNodeContextMenu(NodeContextButtonItem* button) {
  auto menu = std::make_unique<QMenu>();
  QAction* action = menu->addAction(QIcon(QStringLiteral(":/images/delete-icon.png")),
                                    QStringLiteral("Delete Setpoint Manager"));
  // With the button as receiver, Qt drops a pending call when the button is destroyed first.
  QObject::connect(action, &QAction::triggered, button, &NodeContextButtonItem::onRemoveSPMActionTriggered,
                   Qt::QueuedConnection);
  return menu;
}

NodeContextButtonItem::NodeContextButtonItem(GridItem* parent)
  : ButtonItem(contextArrow(), contextArrow(), contextArrow(), parent) {
  connect(this, &ButtonItem::mouseClicked, this, &NodeContextButtonItem::showContextMenu);
  if (parent != nullptr) {
    connect(this, &NodeContextButtonItem::removeModelObjectClicked, parent,
            &ModelObjectGraphicsItem::removeModelObjectClicked);
  }
}

void NodeContextButtonItem::showContextMenu() {
  QGraphicsScene* itemScene = scene();
  if (itemScene == nullptr || itemScene->views().isEmpty() || itemScene->views().first()->viewport() == nullptr) {
    return;
  }
  QGraphicsView* view = itemScene->views().first();
  const QPointF corner = mapToScene(boundingRect().bottomRight());
  // The corner goes from item to scene, then viewport, then screen coordinates; with several
  // views, the first one counts.
  const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(corner));
  const std::unique_ptr<QMenu> menu = makeNodeContextMenu(this);
  menu->exec(global);
}

void NodeContextButtonItem::onRemoveSPMActionTriggered() {
  auto* gridItem = qobject_cast<GridItem*>(parentObject());
  if (gridItem == nullptr) {
    return;
  }
  auto object = gridItem->liveModelObject();
  if (!object) {
    return;
  }
  auto node = object->optionalCast<model::Node>();
  if (!node) {
    return;
  }
  auto managers = node->setpointManagers();
  if (!managers.empty()) {
    // The signal takes a non-const reference, so it needs a named object.
    model::ModelObject first = managers.front();
    emit removeModelObjectClicked(first);
  }
}

}  // namespace vantora
