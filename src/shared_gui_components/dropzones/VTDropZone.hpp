#ifndef SHARED_GUI_COMPONENTS_VTDROPZONE_HPP
#define SHARED_GUI_COMPONENTS_VTDROPZONE_HPP

// A zone that shows the entries a vector controller reports, in a row or a
// column, followed by an empty drop box while it holds fewer than its most.
// Every drop, remove, replacement and click goes on to the controller or out
// as a signal; the zone itself never changes the model. The zone owns its
// controller. Only drags that propose the copy action are taken.

#include "shared_gui_components/items/ItemIdsRebuild.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QDropEvent;
class QPushButton;
class QScrollArea;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTItem;
class VTVectorController;

class VTDropZone
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // The controller must have no parent yet: the zone becomes it. A size with
  // a zero side means none; the zone then sizes itself by its most items.
  VTDropZone(VTVectorController* vectorController, const QString& text, const QSize& size, bool growsHorizontally,
             QWidget* parent = nullptr);
  ~VTDropZone() override;

  // Each refuses, changing nothing, a count that is negative or crosses the
  // other; otherwise asks the controller for its items again.
  bool setMinItems(int n);
  bool setMaxItems(int n);
  int minItems() const { return m_minItems; }
  int maxItems() const { return m_maxItems; }

  // Take effect at the next rebuild.
  void setItemsDraggable(bool draggable) {
    m_itemsDraggable = draggable;
    m_shownIds.reset();
  }
  void setItemsAcceptDrops(bool acceptDrops) {
    m_itemsAcceptDrops = acceptDrops;
    m_shownIds.reset();
  }
  void setItemsRemoveable(bool removeable) {
    m_itemsRemoveable = removeable;
    m_shownIds.reset();
  }

  // The entries shown, in order.
  std::vector<VTItem*> items() const;

  VTVectorController* vectorController() const { return m_vectorController; }

 signals:
  void itemsRequested();
  void itemDropped(const VTItemId& itemId);
  void itemClicked(VTItem* item);
  void itemRemoveClicked(VTItem* item);
  void itemReplacementDropped(VTItem* currentItem, const VTItemId& replacementItemId);
  void addButtonClicked();

 protected:
  // Emits itemDropped.
  virtual void onDrop(const VTItemId& itemId);
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void setItemIds(const std::vector<VTItemId>& itemIds);
  void handleDrop(QDropEvent* event);

 private:
  void rebuild(const std::vector<VTItemId>& itemIds);
  void sizeScrollArea();
  bool hasExplicitSize() const { return m_size.width() != 0 && m_size.height() != 0; }

  VTVectorController* m_vectorController;
  int m_minItems = 0;
  int m_maxItems;
  bool m_itemsDraggable = false;
  bool m_itemsAcceptDrops = false;
  bool m_itemsRemoveable = true;
  QBoxLayout* m_itemLayout;
  QScrollArea* m_scrollArea;
  QPushButton* m_addButton;
  bool m_growsHorizontally;
  QString m_text;
  QSize m_size;
  ItemIdsRebuild m_rebuild;
  // The last list rebuilt with the current settings; the same list again
  // (every request of the zone is answered in full) rebuilds nothing.
  std::optional<std::vector<VTItemId>> m_shownIds;
};

// The empty box at the end of a drop zone; it reports copy drops.
class VTItemDropZone : public QWidget
{
  Q_OBJECT

 public:
  VTItemDropZone(bool growsHorizontally, const QString& text, const QSize& size, QWidget* parent = nullptr);

  // A dashed border when bordered, sized as an entry of the zone.
  void applyStyle(bool bordered);

 signals:
  void dropped(QDropEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QSize m_size;
  bool m_growsHorizontally;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDROPZONE_HPP
