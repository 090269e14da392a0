#ifndef SHARED_GUI_COMPONENTS_LISTS_GRIDLAYOUTITEM_HPP
#define SHARED_GUI_COMPONENTS_LISTS_GRIDLAYOUTITEM_HPP

// Shows the rows of a list controller as graphics items, two to a row of
// equal cells: row i sits in cell (i / 2, i % 2). A delegate makes the item
// of a row; the layout owns those items as its children and keeps them in
// step with the list's insertions, removals and resets.

#include <QGraphicsObject>
#include <QSharedPointer>
#include <QSizeF>

#include <map>
#include <utility>

namespace vantora {

class VTGraphicsItemDelegate;
class VTListController;
class VTListItem;

class GridLayoutItem : public QGraphicsObject
{
  Q_OBJECT

 public:
  using Cell = std::pair<int, int>;

  GridLayoutItem();
  ~GridLayoutItem() override;

  // Each rebuilds every view.
  void setListController(const QSharedPointer<VTListController>& listController);
  void setDelegate(const QSharedPointer<VTGraphicsItemDelegate>& delegate);

  // Take effect at the next placement or rebuild.
  void setCellSize(const QSizeF& size) { m_cellSize = size; }
  void setSpacing(int spacing) { m_spacing = spacing; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  // The bookkeeping, for the views' owners and for checks.
  QGraphicsObject* viewAt(const Cell& cell) const;
  std::map<QObject*, Cell> cellsByView() const { return m_cellsByView; }
  std::map<Cell, QObject*> viewsByCell() const { return m_viewsByCell; }
  std::size_t rowObjectCount() const { return m_viewItems.size(); }

 public slots:
  void refreshAllItemViews();
  // After the row at `index` was inserted; later views move one cell on.
  void insertItemView(int index);
  // After the row at `index` was removed; later views move one cell back.
  void removeItemView(int index);
  void removePair(QObject* object);
  void refreshItemView(int index);

 private:
  QGraphicsObject* createNewItemView(int i);
  Cell gridPosition(int i) const;
  void placeItemView(QGraphicsObject* view, const Cell& cell);
  void fitSceneRect();

  QSharedPointer<VTListController> m_listController;
  QSharedPointer<VTGraphicsItemDelegate> m_delegate;
  QSizeF m_cellSize{100, 100};
  int m_spacing = 10;
  // Holding the row object keeps it alive as long as its view.
  std::map<QObject*, QSharedPointer<VTListItem>> m_viewItems;
  std::map<Cell, QObject*> m_viewsByCell;
  std::map<QObject*, Cell> m_cellsByView;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LISTS_GRIDLAYOUTITEM_HPP
