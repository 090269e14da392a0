#include "MainTabController.hpp"

#include "MainTabView.hpp"

namespace vantora {

MainTabController::MainTabController(MainTabView* mainTabView) : m_mainTabView(mainTabView) {
  adoptQObject(mainTabView);
}

MainTabView* MainTabController::mainTabView() const {
  return m_mainTabView;
}

void MainTabController::setSubTab(int /*index*/) {}

}  // namespace vantora
