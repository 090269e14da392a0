#include "SimSettingsTabController.hpp"

#include "SimSettingsView.hpp"

#include <QScrollArea>

namespace vantora {

SimSettingsTabView::SimSettingsTabView(bool isIP, const model::Model& model, const QString& tabLabel,
                                       MainTabView::TabType tabType, QWidget* parent)
  : MainTabView(tabLabel, tabType, parent) {
  // The form is built in place, so that it is styled once. The scroll area
  // moves in while empty: its scroll bars take the sheet's QScrollArea rules
  // only when styled after the area is whole.
  auto* scrollArea = new QScrollArea();
  scrollArea->setWidgetResizable(true);
  addTabWidget(scrollArea);
  m_simSettingsView = new SimSettingsView(isIP, model, scrollArea->viewport());
  scrollArea->setWidget(m_simSettingsView);
  m_simSettingsView->setAutoFillBackground(false);
  connect(this, &MainTabView::toggleUnitsClicked, m_simSettingsView, &SimSettingsView::toggleUnitsClicked);
}

void SimSettingsTabView::toggleUnits(bool /*displayIP*/) {}

SimSettingsTabController::SimSettingsTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(
      new SimSettingsTabView(isIP, model, QStringLiteral("Simulation Settings"), MainTabView::MAIN_TAB, viewParent)) {
  connect(this, &MainTabController::toggleUnitsClicked, mainTabView(), &MainTabView::toggleUnitsClicked);
}

}  // namespace vantora
