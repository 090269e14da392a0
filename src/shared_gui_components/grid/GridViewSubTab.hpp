#ifndef SHARED_GUI_COMPONENTS_GRIDVIEWSUBTAB_HPP
#define SHARED_GUI_COMPONENTS_GRIDVIEWSUBTAB_HPP

// The base of every sub-tab that edits objects in a grid: the grid view in
// a vertical scroll area and the "Add", "Copy", "Remove" and "Purge" buttons
// below it, which act on the rows selected in the grid. The concrete
// sub-tab creates the controller and the view and hands them over with
// installGridView; both become Qt children of the sub-tab.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <QWidget>

#include <set>

class QVBoxLayout;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTGridController;
class VTGridView;
class VTItem;
class VTItemSelectorButtons;

class GridViewSubTab : public QWidget
{
  Q_OBJECT

 public:
  GridViewSubTab(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~GridViewSubTab() override = default;

  // Puts the view into the scroll area and wires it; m_gridController must
  // already be set.
  void installGridView(VTGridView* view);

  VTGridView* gridView() const { return m_gridView; }
  VTGridController* gridController() const { return m_gridController; }
  VTItemSelectorButtons* itemSelectorButtons() const { return m_itemSelectorButtons; }
  bool isIP() const { return m_isIP; }

 protected:
  // One new object of the object's type.
  virtual void addObject(const model::ModelObject& object);
  virtual void addObject(const IddObjectType& type) = 0;
  virtual void copyObject(const model::ModelObject& object);
  virtual void removeObject(model::ModelObject object);
  virtual void purgeObjects(const IddObjectType& type) = 0;
  virtual std::set<model::ModelObject> selectedObjects() const;

  model::Model m_model;
  VTGridView* m_gridView = nullptr;
  VTGridController* m_gridController = nullptr;
  bool m_isIP;
  QVBoxLayout* m_scrollLayout;
  VTItemSelectorButtons* m_itemSelectorButtons;

 signals:
  void toggleUnitsClicked(bool displayIP);
  // A drop-zone or name item of the grid was clicked; readOnly for a
  // defaulted item. A null item with false when nothing is to be shown.
  void dropZoneItemSelected(VTItem* item, bool readOnly);
  void selectionCleared();

 public slots:
  void onDropZoneItemClicked(VTItem* item);
  void onGridRowSelectionChanged(int numSelected, int numSelectable);

 protected slots:
  void onAddClicked();
  void onCopyClicked();
  void onRemoveClicked();
  void onPurgeClicked();
  void toggleUnits(bool isIP);
  // At least one row is selected.
  virtual void onSelectItem() = 0;
  // No row is selected.
  virtual void onClearSelection() = 0;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_GRIDVIEWSUBTAB_HPP
