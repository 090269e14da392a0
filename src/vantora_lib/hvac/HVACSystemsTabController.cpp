/*
 * Joins the main tab to the systems controller: the constructor makes the view first, then the
 * controller, and puts the controller's page into the view. Unit toggles from the tab are passed
 * on to the systems controller and also recorded here.
 */
#include "HVACSystemsTabController.hpp"

#include "HVACSystemsController.hpp"
#include "HVACSystemsView.hpp"

namespace vantora {

HVACSystemsTabController::HVACSystemsTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new HVACSystemsTabView(viewParent)),
    m_hvacSystemsController(std::make_shared<HVACSystemsController>(isIP, model)),
    m_isIP(isIP) {
  // This links signal to signal: the tab's toggle makes the systems controller emit its own signal
  // of the same name.
  connect(this, &MainTabController::toggleUnitsClicked, m_hvacSystemsController.get(),
          &HVACSystemsController::toggleUnitsClicked);
  connect(this, &MainTabController::toggleUnitsClicked, this, &HVACSystemsTabController::toggleUnits);
  mainTabView()->addTabWidget(m_hvacSystemsController->hvacSystemsView());
}

// The systems controller goes first; its page then dies with it, before the view.
HVACSystemsTabController::~HVACSystemsTabController() {
  m_hvacSystemsController.reset();
}

void HVACSystemsTabController::clearSceneSelection() {
  m_hvacSystemsController->clearSceneSelection();
}

void HVACSystemsTabController::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

}  // namespace vantora
