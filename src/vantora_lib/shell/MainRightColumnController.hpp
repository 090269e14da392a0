#ifndef VANTORA_LIB_SHELL_MAINRIGHTCOLUMNCONTROLLER_HPP
#define VANTORA_LIB_SHELL_MAINRIGHTCOLUMNCONTROLLER_HPP

// The right-hand column of the main window: "My Model" lists the open
// model's objects that the current tab can take, "Library" the same kinds
// from the component library, and "Edit" inspects the selected object. The
// shell makes one per installed model and calls the configure slot of
// each tab it shows; those slots fill the pages and open or close the
// column, and never change which page is current. The controller owns the
// column's widget and whatever its pages show, except the views of the
// inspector, the measure library and the measure editor, which belong to
// their controllers.

#include <vantora_lib/document/RightColumn.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

#include <boost/optional.hpp>

#include <QPointer>
#include <QSharedPointer>

#include <map>
#include <memory>

class QStackedWidget;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class EditController;
class HorizontalTabWidget;
class InspectorController;
class LocalLibraryController;
class SystemItem;
class VTItem;

class MainRightColumnController : public RightColumn
{
  Q_OBJECT

 public:
  MainRightColumnController(const model::Model& model, const path& resourcesPath);
  ~MainRightColumnController() override;

  // The widget the main window shows as its right column.
  HorizontalTabWidget* mainRightColumnView() const override { return m_horizontalTabWidget; }

  // Hides or shows the "My Model" tab button; a hidden current page passes to "Library".
  void hideMyModelTab(bool hide) override;
  bool isMyModelTabHidden() const override { return m_myModelTabIsHidden; }

  // The drawing of each air or plant loop, by the loop's handle; not owned.
  // Adding replaces an entry already there; removing a missing one does nothing.
  void addSystemItem(const UUID& loopHandle, SystemItem* item) override;
  SystemItem* findSystemItem(const UUID& loopHandle) const override;
  void removeSystemItem(const UUID& loopHandle) override;

  // Each replaces the page's widget, deleting the old one unless it belongs
  // to the inspector controller; null leaves the page empty. Take ownership.
  void setMyModelView(QWidget* widget);
  void setLibraryView(QWidget* widget);
  void setEditView(QWidget* widget);

  QStackedWidget* myModelView() const { return m_myModelView; }
  QStackedWidget* libraryView() const { return m_libraryView; }
  QStackedWidget* editView() const { return m_editView; }
  InspectorController* inspectorController() const override { return m_inspectorController.get(); }
  bool isMouseOverInspectorView() const override;
  // The measure library of the Measures tab's Library page, built when that
  // tab first shows it (null until then); the measure manager holds it too.
  std::shared_ptr<LocalLibraryController> measuresLibraryController() const override {
    return m_measureLibraryController;
  }
  // The measure-step editor of the Measures tab's Edit page.
  QSharedPointer<EditController> measuresEditController() const override { return m_measureEditController; }
  // The item last given to inspectModelObjectByItem; null once it is gone.
  VTItem* currentItem() const;

 signals:
  // The unit choice; relayed to the inspector.
  void toggleUnitsClicked(bool displayIP);
  // The inspected item is to be removed; the live tab does it.
  void itemRemoveClicked(vantora::VTItem* item);

 public slots:
  void configureForSiteSubTab(int subTabID);
  void configureForSchedulesSubTab(int subTabID);
  void configureForConstructionsSubTab(int subTabID);
  void configureForGeometrySubTab(int subTabID);
  void configureForLoadsSubTab(int subTabID);
  void configureForSpaceTypesSubTab(int subTabID);
  void configureForFacilitySubTab(int subTabID);
  void configureForSpacesSubTab(int subTabID);
  void configureForThermalZonesSubTab(int subTabID);
  void configureForHVACSystemsSubTab(int subTabID);
  void configureForOutputVariablesSubTab(int subTabID);
  void configureForSimulationSettingsSubTab(int subTabID);
  void configureForScriptsSubTab(int subTabID);
  void configureForRunSimulationSubTab(int subTabID);
  void configureForResultsSummarySubTab(int subTabID);

  // With an object, shows "Edit" and inspects it; with none, empties the inspector.
  void inspectModelObject(vantora::model::OptionalModelObject& modelObject, bool readOnly) override;
  // Inspects what the item stands for; the remove button follows whether
  // the item may be removed.
  void inspectModelObjectByItem(vantora::VTItem* item, bool readOnly) override;
  void toggleUnits(bool displayIP);
  void chooseEditTab() override;
  void onItemRemoveClicked(vantora::VTItem* item);
  void emitItemRemoveClicked(vantora::VTItem* item);
  void onRemoveButtonClicked(bool checked);
  void onWorkspaceObjectRemoved();

 private:
  // Empties the three pages.
  void clearColumn();
  // Fills the pages with the type lists of tab `verticalTabId`.
  void configureTypeLists(int verticalTabId, int subTabID);
  // Empties the pages and closes the column.
  void closingConfiguration();
  void setRemoveButtonVisible(bool visible);
  // The measure library's panel while it exists; the Library page never deletes it.
  QWidget* measureLibraryView() const;
  // The same, building the library and handing it to the measure manager
  // the first time.
  QWidget* ensureMeasureLibraryView();
  // The measure editor's view while it exists; the Edit page never deletes it.
  QWidget* measureEditView() const;

  std::shared_ptr<LocalLibraryController> m_measureLibraryController;
  QSharedPointer<EditController> m_measureEditController;
  HorizontalTabWidget* m_horizontalTabWidget;
  std::shared_ptr<InspectorController> m_inspectorController;
  QStackedWidget* m_myModelView;
  QStackedWidget* m_libraryView;
  QStackedWidget* m_editView;
  std::map<UUID, SystemItem*> m_systemItemMap;
  model::Model m_model;
  path m_resourcesPath;
  bool m_myModelTabIsHidden = false;
  // Lists delete and rebuild their items; a deleted one reads as null here.
  QPointer<VTItem> m_currentItem;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SHELL_MAINRIGHTCOLUMNCONTROLLER_HPP
