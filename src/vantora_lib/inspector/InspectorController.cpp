/*
 * Stands between its owner and the one InspectorView it creates. Removal signals from the view are
 * passed on upwards, the unit toggle is passed down, and each layout request is completed with the
 * unit system of the current document's window before it reaches the view.
 */
#include "InspectorController.hpp"

#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

namespace vantora {

InspectorController::InspectorController() : QObject(nullptr), m_inspectorView(new InspectorView()) {
  connect(m_inspectorView, &InspectorView::removeButtonClicked, this, &InspectorController::removeButtonClicked);
  connect(m_inspectorView, &InspectorView::workspaceObjectRemoved, this,
          &InspectorController::workspaceObjectRemoved);
  connect(this, &InspectorController::toggleUnitsClicked, m_inspectorView, &InspectorView::toggleUnitsClicked);
}

InspectorController::~InspectorController() {
  // The view is created without a parent, so no other widget is given it here and the controller
  // deletes it. Deleting a null pointer does nothing.
  delete m_inspectorView.data();
}

void InspectorController::layoutModelObject(model::OptionalModelObject& modelObject, bool readOnly) {
  // Without a document the units are IP, the window's own default.
  bool displayIP = true;
  if (VTAppBase* application = VTAppBase::instance()) {
    if (const auto document = application->currentDocument()) {
      displayIP = document->mainWindow()->displayIP();
    }
  }
  if (m_inspectorView) {
    m_inspectorView->layoutModelObject(modelObject, readOnly, displayIP);
  }
  m_modelObject = modelObject;
}

}  // namespace vantora
