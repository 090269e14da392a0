#ifndef SHARED_GUI_COMPONENTS_SUBTABCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_SUBTABCONTROLLER_HPP

// The controller of one sub-tab page. It owns the page and turns each of its
// signals into one virtual operation: select, clear, add, copy, remove,
// replace, purge, drop and inspect. An operation that throws is caught at the
// slot, with its failure logged, so nothing crosses the event loop.

#include "shared_gui_components/items/VTItemId.hpp"
#include "shared_gui_components/VTQObjectController.hpp"

#include <QPointer>

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class SubTabView;
class VTItem;

class SubTabController : public VTQObjectController
{
  Q_OBJECT

 public:
  // Takes ownership of `subTabView`.
  explicit SubTabController(SubTabView* subTabView);
  ~SubTabController() override;

  SubTabView* subTabView() const { return m_subTabView.data(); }

 signals:
  // Relays of the page's signals, for the main tab's controller.
  void downloadComponentsClicked();
  void openLibDlgClicked();

 public slots:
  void removeItem(vantora::VTItem* item);

 protected slots:
  void selectItem(vantora::VTItem* item);

 private slots:
  void replaceItem(vantora::VTItem* item, const vantora::VTItemId& replacementItemId);
  void clearSelection();
  void handleDrop(const vantora::VTItemId& itemId);
  void doAdd();
  void doCopy();
  void doRemove();
  void doPurge();
  void inspectItem(vantora::VTItem* item);

 protected:
  // Shows the item in the inspector and enables copy, remove and purge.
  virtual void onSelectItem(VTItem* item);
  // Clears the inspector and disables copy, remove and purge.
  virtual void onClearSelection();
  virtual void onAddObject() = 0;
  virtual void onCopyObject() = 0;
  // `item` is null when the remove button is clicked with nothing selected.
  virtual void onRemoveItem(VTItem* item) = 0;
  virtual void onReplaceItem(VTItem* item, const VTItemId& replacementItemId) = 0;
  virtual void onPurgeObjects() = 0;
  virtual void onDrop(const VTItemId& itemId) = 0;
  virtual void onInspectItem(VTItem* item) = 0;

  QPointer<SubTabView> m_subTabView;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_SUBTABCONTROLLER_HPP
