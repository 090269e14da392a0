#include "SimSettingsTabController.hpp"

#include "SimSettingsView.hpp"

#include <QScrollArea>

namespace vantora {

SimSettingsTabView::SimSettingsTabView(bool isIP, const model::Model& model, const QString& tabLabel,
                                       MainTabView::TabType tabType, QWidget* parent)
  : MainTabView(tabLabel, tabType, parent), m_simSettingsView(new SimSettingsView(isIP, model, parent)) {
  auto* scrollArea = new QScrollArea();
  scrollArea->setWidget(m_simSettingsView);
  scrollArea->setWidgetResizable(true);
  addTabWidget(scrollArea);
  m_simSettingsView->setAutoFillBackground(false);
  connect(this, &MainTabView::toggleUnitsClicked, m_simSettingsView, &SimSettingsView::toggleUnitsClicked);
}

void SimSettingsTabView::toggleUnits(bool /*displayIP*/) {}

SimSettingsTabController::SimSettingsTabController(bool isIP, const model::Model& model)
  : MainTabController(new SimSettingsTabView(isIP, model, QStringLiteral("Simulation Settings"), MainTabView::MAIN_TAB)) {
  connect(this, &MainTabController::toggleUnitsClicked, mainTabView(), &MainTabView::toggleUnitsClicked);
}

}  // namespace vantora
