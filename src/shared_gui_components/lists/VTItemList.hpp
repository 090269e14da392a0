#ifndef SHARED_GUI_COMPONENTS_VTITEMLIST_HPP
#define SHARED_GUI_COMPONENTS_VTITEMLIST_HPP

// A column of VTItem entries, one per id its vector controller reports, with
// at most one selected entry. The list owns its controller (as a Qt child)
// and asks it for its ids once the event loop runs; every report rebuilds the
// list whole, each new entry going on top, so the last id is the top entry,
// which is then selected. A rebuild fills a new column off screen; the old
// entries are hidden and deleted later, so a report may come from inside the
// handler of the entry that caused it. A report that comes while the list
// rebuilds waits until that rebuild is done.
//
// The list keeps its entries as ids and makes an entry's widget only when it
// is needed. A hidden list, such as a closed section, makes only the entries
// it selects or is asked for: thousands of ids cost one widget. A shown list
// makes its entries from the top down as far as they come near the view;
// below them a blank of their estimated height keeps the scroll bar true.
// Asked for its items, a list makes them all.

#include "EntriesColumn.hpp"
#include "shared_gui_components/items/ItemIdsRebuild.hpp"
#include "VTItemSelector.hpp"
#include "shared_gui_components/items/VTItemType.hpp"

#include <QPointer>

#include <cstddef>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace vantora {

class VTVectorController;

class VTItemList : public VTItemSelector
{
  Q_OBJECT

 public:
  // Takes ownership of `vectorController`, which must have no parent yet.
  VTItemList(VTVectorController* vectorController, bool addScrollArea, QWidget* parent = nullptr);
  ~VTItemList() override = default;

  VTItem* selectedItem() const override;

  // The entries from the top down; makes the widgets of those not made yet.
  std::vector<VTItem*> items() const;
  // The top entry; null for an empty list.
  VTItem* firstItem() const;
  // Whether `item` is one of the list's entries; makes no widget.
  bool containsItem(const VTItem* item) const;

  VTVectorController* vectorController() const { return m_vectorController; }

  // True while the list selects an entry on its own after its first fill:
  // a later report replacing the entries, or the pick of an entry the
  // controller just added. Whoever shows the list leaves its layout alone then.
  bool isSelectingOnItsOwn() const { return m_selectingOnItsOwn; }

  // Apply at once to every entry and to every entry added later.
  void setItemsDraggable(bool itemsDraggable);
  void setItemsRemoveable(bool itemsRemoveable);
  void setItemsType(VTItemType type);
  bool itemsDraggable() const { return m_itemsDraggable; }
  bool itemsRemoveable() const { return m_itemsRemoveable; }
  VTItemType itemsType() const { return m_itemsType; }

 signals:
  // Makes the controller report its whole list again.
  void itemsRequested();

 public slots:
  // Puts the entry on top, with the list's settings; takes ownership.
  void addItem(vantora::VTItem* item, bool selectItem = true);
  // Selects the entry that `selectItem` is equal to; with null, or with an
  // entry equal to none, clears the selection. Re-selecting is silent.
  void selectItem(vantora::VTItem* selectItem);
  // Selects the top entry with this id; an id not in the list changes nothing.
  void selectItemId(const vantora::VTItemId& itemId);
  // Shows every entry unselected and forgets the selection; emits nothing.
  void clearSelection();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void setItemIds(const std::vector<vantora::VTItemId>& itemIds);
  void refresh();

 private:
  // One reported id; its widget once made. An entry whose id resolved to
  // nothing is dropped when that is found out.
  struct Entry
  {
    VTItemId id;
    QPointer<VTItem> item;
    bool made = false;
  };

  // One rebuild; false when the list was destroyed meanwhile.
  bool rebuild(const std::vector<VTItemId>& itemIds);
  void scheduleRefresh();

  // The widget of the entry at `index`, made when needed; null, with the
  // entry dropped, when its id resolves to nothing or its widget was deleted.
  // A shown list makes every entry above it too. `index` follows the entry,
  // or, when it was dropped, the entry now in its place.
  VTItem* makeItem(std::size_t& index);
  // Makes every widget not made yet; the shown column is replaced whole.
  void makeAllItems();
  // Makes the entries down to the bottom of the view and a screen beyond.
  void makeItemsNearView();
  void scheduleMakeItemsNearView();
  // A new entries column with its blank, not yet in place.
  void startColumn();
  // Sizes the blank below the made entries for the entries not made.
  void updateBlank();
  int entryHeight() const;
  // Settings and relays of a new entry widget.
  void adopt(VTItem* item);

  VTVectorController* m_vectorController;
  EntriesColumn m_entriesColumn;
  QVBoxLayout* m_vLayout = nullptr;
  // Below the made entries, above the stretch.
  QWidget* m_blank = nullptr;
  bool m_nearViewPending = false;
  // Top first; the made widgets sit in the layout in this order.
  std::vector<Entry> m_entries;
  // The widgets made since the last rebuild: a closed section of tens of
  // thousands of entries has made one or two, and clearing its selection,
  // which every selection in a neighbour does, need not walk them all.
  std::vector<QPointer<VTItem>> m_madeItems;
  QPointer<VTItem> m_selectedItem;
  bool m_itemsDraggable = false;
  bool m_itemsRemoveable = false;
  VTItemType m_itemsType = VTItemType::ListItem;
  bool m_dirty = false;

  ItemIdsRebuild m_rebuild;
  std::optional<VTItemId> m_pendingSelection;
  // The controller's first report has been shown.
  bool m_filled = false;
  bool m_selectingOnItsOwn = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTITEMLIST_HPP
