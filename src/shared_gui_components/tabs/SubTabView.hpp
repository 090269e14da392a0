#ifndef SHARED_GUI_COMPONENTS_SUBTABVIEW_HPP
#define SHARED_GUI_COMPONENTS_SUBTABVIEW_HPP

// One page of a main tab: the item selector with the buttons panel under it
// on the left, the inspector on the right, in a splitter. The page relays the
// signals of all three under one set of names, for its controller. It takes
// the selector and the inspector as its children.

#include "shared_gui_components/items/VTItemId.hpp"

#include <QSplitter>

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTInspectorView;
class VTItem;
class VTItemSelector;
class VTItemSelectorButtons;

class SubTabView : public QSplitter
{
  Q_OBJECT

 public:
  // With `gridSubTabLayout` the inspector (a grid) sits above the buttons in
  // one column, without drop zone, and the selector is never shown.
  SubTabView(VTItemSelector* itemSelector, VTInspectorView* inspectorView, bool gridSubTabLayout = false,
             QWidget* parent = nullptr);
  ~SubTabView() override = default;

  VTItemSelector* itemSelector() const { return m_itemSelector; }
  VTItemSelectorButtons* itemSelectorButtons() const { return m_itemSelectorButtons; }
  VTInspectorView* inspectorView() const { return m_inspectorView; }

 signals:
  void itemSelected(vantora::VTItem* item);
  void itemRemoveClicked(vantora::VTItem* item);
  void itemReplacementDropped(vantora::VTItem* currentItem, const vantora::VTItemId& replacementItemId);
  void selectionCleared();
  void itemDropped(const vantora::VTItemId& itemId);
  void addClicked();
  void copyClicked();
  void removeClicked();
  void purgeClicked();
  void dropZoneItemClicked(vantora::VTItem* item);
  void downloadComponentsClicked();
  // Only relayed onwards; the page itself never emits it.
  void openLibDlgClicked();

 protected slots:
  virtual void onDropZoneItemClicked(vantora::VTItem* item);

 protected:
  void paintEvent(QPaintEvent* event) override;

  VTItemSelector* m_itemSelector;
  VTItemSelectorButtons* m_itemSelectorButtons;
  VTInspectorView* m_inspectorView;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_SUBTABVIEW_HPP
