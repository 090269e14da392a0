/*
 * Turns list signals into a two-column arrangement of child graphics items. createNewItemView()
 * gets a view from the delegate, placeItemView() positions it and records it in two maps, cell to
 * view and view to cell, which must mirror each other, and removePair() drops it from both. The
 * insert and remove slots rely on the controller's count having changed before they run.
 */
#include "GridLayoutItem.hpp"

#include "shared_gui_components/lists/VTListController.hpp"
#include "shared_gui_components/lists/VTListView.hpp"

#include <QGraphicsScene>

#include <boost/assert.hpp>

namespace vantora {

GridLayoutItem::GridLayoutItem() : QGraphicsObject(nullptr) {}

GridLayoutItem::~GridLayoutItem() {
  // The views go first, while the maps their destruction would touch still
  // exist; their bookkeeping goes with the maps.
  const auto children = childItems();
  for (QGraphicsItem* child : children) {
    if (QGraphicsObject* object = child->toGraphicsObject()) {
      disconnect(object, nullptr, this, nullptr);
    }
    delete child;
  }
}

void GridLayoutItem::setListController(const QSharedPointer<VTListController>& listController) {
  // The old connections go first: setting the same controller again would otherwise run each slot
  // twice per signal.
  if (m_listController) {
    disconnect(m_listController.data(), nullptr, this, nullptr);
  }
  m_listController = listController;
  if (m_listController) {
    connect(m_listController.data(), &VTListController::itemInserted, this, &GridLayoutItem::insertItemView);
    connect(m_listController.data(), &VTListController::itemRemoved, this, &GridLayoutItem::removeItemView);
    connect(m_listController.data(), &VTListController::itemChanged, this, &GridLayoutItem::refreshItemView);
    connect(m_listController.data(), &VTListController::modelReset, this, &GridLayoutItem::refreshAllItemViews);
  }
  refreshAllItemViews();
}

void GridLayoutItem::setDelegate(const QSharedPointer<VTGraphicsItemDelegate>& delegate) {
  m_delegate = delegate;
  refreshAllItemViews();
}

QRectF GridLayoutItem::boundingRect() const {
  const int count = m_listController ? m_listController->count() : 0;
  // Rounds up, so 3 items take 2 rows. With the default 100 by 100 cells and spacing 10 that makes
  // the grid 230 wide and 230 high; an empty list still gives a height of 10.
  const int rows = (count + 1) / 2;
  const double s = m_spacing;
  const int width = static_cast<int>((m_cellSize.width() + s) * 2 - s + 2 * s);
  const int height = static_cast<int>((m_cellSize.height() + s) * rows - s + 2 * s);
  return QRectF(0, 0, width, height);
}

void GridLayoutItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

QGraphicsObject* GridLayoutItem::viewAt(const Cell& cell) const {
  const auto found = m_viewsByCell.find(cell);
  if (found == m_viewsByCell.end()) {
    return nullptr;
  }
  return qobject_cast<QGraphicsObject*>(found->second);
}

GridLayoutItem::Cell GridLayoutItem::gridPosition(int i) const {
  if (!m_listController) {
    return {0, 0};
  }
  return {i / 2, i % 2};
}

void GridLayoutItem::placeItemView(QGraphicsObject* view, const Cell& cell) {
  if (view == nullptr) {
    return;
  }
  // With the defaults, cell (1, 0) lands at x = 10, y = 120: one spacing as outer margin, then 110
  // for each cell passed.
  const double s = m_spacing;
  const int x = static_cast<int>(cell.second * (m_cellSize.width() + s) + s);
  const int y = static_cast<int>(cell.first * (m_cellSize.height() + s) + s);
  view->setPos(x, y);

  const auto previous = m_cellsByView.find(view);
  if (previous != m_cellsByView.end()) {
    const auto entry = m_viewsByCell.find(previous->second);
    if (entry != m_viewsByCell.end() && entry->second == view) {
      m_viewsByCell.erase(entry);
    }
  }
  m_viewsByCell[cell] = view;
  m_cellsByView[view] = cell;
}

QGraphicsObject* GridLayoutItem::createNewItemView(int i) {
  // The two setters may come in either order: no view is made until both are set, and the second
  // call then builds them all.
  if (!m_listController || !m_delegate) {
    return nullptr;
  }
  const QSharedPointer<VTListItem> itemData = m_listController->itemAt(i);
  BOOST_ASSERT(itemData);
  if (!itemData) {
    return nullptr;
  }
  QGraphicsObject* graphicsItem = m_delegate->view(itemData);
  BOOST_ASSERT(graphicsItem);
  if (graphicsItem == nullptr) {
    return nullptr;
  }
  graphicsItem->setParentItem(this);
  m_viewItems[graphicsItem] = itemData;
  // When destroyed is emitted only the QObject part of the view is left, so removePair() uses the
  // pointer purely as a map key.
  connect(graphicsItem, &QObject::destroyed, this, &GridLayoutItem::removePair);
  return graphicsItem;
}

void GridLayoutItem::fitSceneRect() {
  if (QGraphicsScene* s = scene()) {
    s->setSceneRect(boundingRect());
  }
}

void GridLayoutItem::insertItemView(int index) {
  if (!m_listController) {
    return;
  }
  prepareGeometryChange();
  // Runs from the last row down so that each target cell is vacated before a view moves in. With a
  // count of 4 after an insertion at 1, row 2 moves to cell (1, 1), then row 1 to (1, 0), which
  // leaves (0, 1) for the new view.
  for (int i = m_listController->count() - 2; i >= index; --i) {
    if (QGraphicsObject* view = viewAt(gridPosition(i))) {
      placeItemView(view, gridPosition(i + 1));
    }
  }
  if (QGraphicsObject* view = createNewItemView(index)) {
    placeItemView(view, gridPosition(index));
  }
  fitSceneRect();
}

void GridLayoutItem::removeItemView(int index) {
  if (!m_listController) {
    return;
  }
  prepareGeometryChange();
  if (QGraphicsObject* view = viewAt({index / 2, index % 2})) {
    // deleteLater() leaves the view alive for now, so its cell is freed here; the later destroyed
    // signal finds nothing left to erase.
    removePair(view);
    view->deleteLater();
  }
  // The later views move back whether or not the removed cell held one, so
  // that every later row keeps its cell.
  for (int j = index + 1; j < m_listController->count() + 1; ++j) {
    QGraphicsObject* item = viewAt(gridPosition(j));
    BOOST_ASSERT(item);
    if (item != nullptr) {
      placeItemView(item, gridPosition(j - 1));
    }
  }
  fitSceneRect();
}

void GridLayoutItem::removePair(QObject* object) {
  if (object == nullptr) {
    return;
  }
  m_viewItems.erase(object);
  const auto found = m_cellsByView.find(object);
  if (found != m_cellsByView.end()) {
    const auto entry = m_viewsByCell.find(found->second);
    if (entry != m_viewsByCell.end() && entry->second == object) {
      m_viewsByCell.erase(entry);
    }
    m_cellsByView.erase(found);
  }
}

void GridLayoutItem::refreshItemView(int /*index*/) {}

void GridLayoutItem::refreshAllItemViews() {
  prepareGeometryChange();
  // childItems() returns a copy, so the deletions do not disturb the loop. Deleting a view emits
  // destroyed, and removePair() takes it out of the maps before the rebuild.
  const auto children = childItems();
  for (QGraphicsItem* child : children) {
    delete child;
  }
  if (!m_listController) {
    return;
  }
  // count() covers all rows from the first pass, but the cells from index on are still empty, so
  // insertItemView() shifts nothing and only adds.
  for (int index = 0; index < m_listController->count(); ++index) {
    insertItemView(index);
  }
}

}  // namespace vantora
