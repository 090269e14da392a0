/*
 * Supplies the steps views share for their tabs: makeFieldsPage creates and connects an editor,
 * addPage hands it to the tab widget, and layoutFieldsPage fills it.
 */
#include "ObjectPanePages.hpp"

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

namespace vantora {

InspectorGadget* makeFieldsPage(BaseInspectorView& view, bool reportsRemoval) {
  auto* gadget = new InspectorGadget(nullptr, 0, nullptr);
  // Connected at creation, so a unit change reaches the editor without the view passing it on.
  QObject::connect(&view, &BaseInspectorView::toggleUnitsClicked, gadget, &InspectorGadget::toggleUnitsClicked);
  if (reportsRemoval) {
    QObject::connect(gadget, &InspectorGadget::workspaceObjectRemoved, &view,
                     &BaseInspectorView::workspaceObjectRemoved);
  }
  return gadget;
}

void layoutFieldsPage(InspectorGadget& gadget, const model::ModelObject& object, bool readOnly, bool displayIP) {
  // Set before layoutObject, so the layout starts in the chosen units: 1 for IP, 0 otherwise.
  gadget.setUnitSystem(displayIP ? 1 : 0);
  gadget.layoutObject(object, false, true, readOnly, false);
}

void addPage(BaseInspectorView& view, QWidget* page, const TabImages& images) {
  view.libraryTabWidget()->addTab(page, QString::fromLatin1(images.selected), QString::fromLatin1(images.unselected));
}

}  // namespace vantora
