#ifndef SHARED_GUI_COMPONENTS_VTVECTORCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_VTVECTORCONTROLLER_HPP

// The data source behind an item list or a drop zone: it reports the ids to
// show and which one to select, and receives what the view's entries ask for
// (remove, replace, drop, new). The view never decides what it shows. A
// controller is made without a Qt parent; the view that shows it becomes its
// parent and so owns it.

#include "shared_gui_components/items/VTItem.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>

#include <vector>

namespace vantora {

class VTVectorController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  VTVectorController() = default;
  ~VTVectorController() override = default;

  // The ids to show, in the order the view receives them.
  virtual std::vector<VTItemId> makeVector() = 0;

 signals:
  // The complete current list; a view rebuilds itself from it. A controller
  // emits it when asked (reportItems) and after a change of its list, never
  // while it is being built.
  void itemIds(const std::vector<VTItemId>& itemIds);

  // Asks the views to select the entry with this id; follows itemIds.
  void selectedItemId(const VTItemId& itemId);

 public slots:
  void reportItems();
  void removeItem(VTItem* item);
  void replaceItem(VTItem* currentItem, const VTItemId& replacementItemId);
  void drop(const VTItemId& itemId);
  void makeNewItem();

 public:
  // The requests of the view's entries, which the slots above forward; the
  // base does nothing.
  virtual void onRemoveItem(VTItem* item);
  virtual void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId);
  virtual void onDrop(const VTItemId& itemId);
  virtual void onMakeNewItem();
};

// Feeds a drop zone that only takes drops and never shows an entry.
class AlwaysEmptyDropZoneVectorController : public VTVectorController
{
  Q_OBJECT

 public:
  std::vector<VTItemId> makeVector() override { return {}; }
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTVECTORCONTROLLER_HPP
