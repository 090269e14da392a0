/*
 * Builds the main tab for thermal zones and joins it to its one sub-tab by signals alone: remove
 * requests and unit changes go down to the sub-tab's controller, while selected objects and
 * drop-zone items come back up.
 */
#include "ThermalZonesTabController.hpp"

#include "ThermalZonesController.hpp"

namespace vantora {

ThermalZonesTabView::ThermalZonesTabView(QWidget* parent)
  : MainTabView(QStringLiteral("Thermal Zones"), MAIN_TAB, parent) {}

// The base class is constructed before the member, so mainTabView() already returns the new view
// when the sub-tab controller asks for its content parent.
ThermalZonesTabController::ThermalZonesTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new ThermalZonesTabView(viewParent)),
    m_thermalZonesController(std::make_shared<ThermalZonesController>(isIP, model, mainTabView()->contentParent())) {
  mainTabView()->addTabWidget(m_thermalZonesController->subTabView());
  ThermalZonesController* controller = m_thermalZonesController.get();
  connect(this, &MainTabController::itemRemoveClicked, controller, &SubTabController::removeItem);
  connect(controller, &ModelSubTabController::modelObjectSelected, this, &MainTabController::modelObjectSelected);
  connect(controller, &ModelSubTabController::dropZoneItemSelected, this, &MainTabController::dropZoneItemSelected);
  connect(this, &MainTabController::toggleUnitsClicked, controller, &ModelSubTabController::toggleUnitsClicked);
}

// The sub-tab's controller goes first; its page then dies with it, before the view.
ThermalZonesTabController::~ThermalZonesTabController() {
  m_thermalZonesController.reset();
}

}  // namespace vantora
