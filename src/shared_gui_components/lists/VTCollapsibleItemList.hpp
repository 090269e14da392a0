#ifndef SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEITEMLIST_HPP
#define SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEITEMLIST_HPP

// A selector made of collapsible sections, one per kind of entry: each
// section is a clickable header with a name and an arrow above an item list.
// The list keeps one selected section and, across all sections, at most one
// selected entry. Sections are added on top and live as long as the list.

#include "EntriesColumn.hpp"
#include "VTItemList.hpp"
#include "VTItemSelector.hpp"
#include "shared_gui_components/items/VTItemType.hpp"

#include <string>

class QLabel;
class QVBoxLayout;

namespace vantora {

// A section's header: its name, and an arrow that shows whether the section
// is open. A left-button press and release on it is a click; a press that
// leaves the header first is none.
class VTCollapsibleItemHeader : public QWidget
{
  Q_OBJECT

 public:
  // `itemId` and `type` are accepted for the callers' sake and not kept.
  VTCollapsibleItemHeader(const std::string& text, const VTItemId& itemId, VTItemType type,
                          QWidget* parent = nullptr);
  ~VTCollapsibleItemHeader() override = default;

  QSize sizeHint() const override;
  // The header is of fixed height, whatever its wrapped title needs.
  bool hasHeightForWidth() const override { return false; }

  bool expanded() const { return m_expanded; }
  void setExpanded(bool expanded);
  bool selected() const { return m_selected; }
  // Restyles only when the look changes.
  void setSelected(bool selected);

 signals:
  // A click; the header shows itself selected right after.
  void clicked(vantora::VTCollapsibleItemHeader* header);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_arrowLabel = nullptr;
  bool m_expanded = false;
  bool m_selected = false;
  bool m_mousePressed = false;
};

// One section: a header above an item list, which it relays. It starts
// collapsed and unselected; a click on the header opens or closes it and
// selects it.
class VTCollapsibleItem : public QWidget
{
  Q_OBJECT

 public:
  // Takes ownership of both.
  VTCollapsibleItem(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList, QWidget* parent = nullptr);
  ~VTCollapsibleItem() override = default;

  VTItemList* itemList() const { return m_itemList; }
  VTCollapsibleItemHeader* header() const { return m_collapsibleItemHeader; }

  bool expanded() const;
  void setExpanded(bool expanded);
  bool selected() const;
  // Selecting announces the section; deselecting is silent.
  void setSelected(bool selected);

  void setItemsDraggable(bool itemsDraggable);
  void setItemsRemoveable(bool itemsRemoveable);
  void setItemsType(VTItemType type);

 signals:
  void collapsableItemSelected(vantora::VTCollapsibleItem* collapsibleItem);
  void itemSelected(vantora::VTItem* item);
  void itemRemoveClicked(vantora::VTItem* item);
  void itemReplacementDropped(vantora::VTItem* currentItem, const vantora::VTItemId& replacementItemId);
  void selectionCleared();
  void openLibDlgClicked();

 protected:
  // A section whose header and list are made afterwards as its children and
  // then given to `setParts`: made in place, neither is restyled by a move.
  explicit VTCollapsibleItem(QWidget* parent);
  void setParts(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList);

  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onHeaderClicked(vantora::VTCollapsibleItemHeader* header);

 private:
  VTCollapsibleItemHeader* m_collapsibleItemHeader = nullptr;
  VTItemList* m_itemList = nullptr;
  QVBoxLayout* m_vLayout = nullptr;
};

// The selector of sections. The section it selects (by a header click, or
// because it was just added) opens; the sections it deselects close and lose
// their selected entry. Selecting an entry selects its section; when a list
// selects on its own after its first fill (it was refilled), the sections
// keep their open or closed state.
class VTCollapsibleItemList : public VTItemSelector
{
  Q_OBJECT

 public:
  explicit VTCollapsibleItemList(bool addScrollArea, QWidget* parent = nullptr);
  ~VTCollapsibleItemList() override = default;

  // Puts the section on top and makes it the selected, open section; takes
  // ownership.
  void addCollapsibleItem(VTCollapsibleItem* collapsibleItem);
  // Puts each section on top in turn, ending as if each had been added
  // alone, but selects only the last one: a list of a hundred sections
  // does not select and restyle each header on the way.
  void addCollapsibleItems(const std::vector<VTCollapsibleItem*>& collapsibleItems);

  // The selected entry of the selected section; null without either.
  VTItem* selectedItem() const override;
  VTCollapsibleItem* selectedCollapsibleItem() const { return m_selectedCollapsibleItem; }
  // The sections from the top down.
  std::vector<VTCollapsibleItem*> collapsibleItems() const;

  void setItemsDraggable(bool itemsDraggable);
  void setItemsRemoveable(bool itemsRemoveable);
  void setItemsType(VTItemType type);

 signals:
  void openLibDlgClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Where the sections live: one made with this parent joins the list
  // without a move.
  QWidget* sectionParent() const;

 private slots:
  void onCollapsableItemSelected(vantora::VTCollapsibleItem* selectedItem);
  void onItemSelected(vantora::VTItem* item);

 private:
  // Puts the section on top, unselected; false when it cannot be a section.
  bool insertCollapsibleItem(VTCollapsibleItem* collapsibleItem);
  void selectAddedItem(VTCollapsibleItem* collapsibleItem);

  EntriesColumn m_entriesColumn;
  QVBoxLayout* m_vLayout = nullptr;
  VTCollapsibleItem* m_selectedCollapsibleItem = nullptr;
  bool m_itemsDraggable = false;
  bool m_itemsRemoveable = false;
  VTItemType m_itemsType = VTItemType::ListItem;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEITEMLIST_HPP
