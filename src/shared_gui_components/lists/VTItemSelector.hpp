#ifndef SHARED_GUI_COMPONENTS_VTITEMSELECTOR_HPP
#define SHARED_GUI_COMPONENTS_VTITEMSELECTOR_HPP

// The left column of a sub-tab, as the sub-tab sees it: a widget that
// announces a selected entry, a cleared selection, a click on an entry's
// remove button and an item dropped onto an entry. VTItemList and
// VTCollapsibleItemList implement it.

#include "shared_gui_components/items/VTItem.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <QWidget>

namespace vantora {

class VTItemSelector : public QWidget
{
  Q_OBJECT

 public:
  explicit VTItemSelector(QWidget* parent = nullptr) : QWidget(parent) {}
  ~VTItemSelector() override = default;

  // The selected entry; null when nothing is selected.
  virtual VTItem* selectedItem() const = 0;

 signals:
  // An entry became the selected one; it is shown selected already.
  void itemSelected(vantora::VTItem* item);
  // An entry's remove button was clicked; the entry is still alive.
  void itemRemoveClicked(vantora::VTItem* item);
  // An item was dropped with the copy action onto an entry.
  void itemReplacementDropped(vantora::VTItem* currentItem, const vantora::VTItemId& replacementItemId);
  // Nothing is selected any more.
  void selectionCleared();
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTITEMSELECTOR_HPP
