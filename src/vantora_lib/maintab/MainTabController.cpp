/*
 * Joins a tab's view to its controller: it adopts the view and routes the view's leaving signal to
 * a virtual hook, which does nothing unless a subclass overrides it.
 */
#include "MainTabController.hpp"

#include "MainTabView.hpp"

namespace vantora {

MainTabController::MainTabController(MainTabView* mainTabView) : m_mainTabView(mainTabView) {
  adoptQObject(mainTabView);
  if (mainTabView != nullptr) {
    connect(mainTabView, &MainTabView::subTabLeaving, this, &MainTabController::leaveSubTab);
  }
}

// Null once the view has been destroyed, because the member is a QPointer.
MainTabView* MainTabController::mainTabView() const {
  return m_mainTabView;
}

void MainTabController::setSubTab(int /*index*/) {}

void MainTabController::leaveSubTab(int /*index*/) {}

}  // namespace vantora
