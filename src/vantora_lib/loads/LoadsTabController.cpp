/*
 * Puts the Loads main tab together from its view and a single sub-tab controller, whose page is
 * installed in the view. Unit toggles are passed down to the sub-tab, while requests to download
 * components or open a library are passed up.
 */
#include "LoadsTabController.hpp"

#include "LoadsController.hpp"

#include <shared_gui_components/tabs/SubTabView.hpp>

namespace vantora {

LoadsTabView::LoadsTabView(const model::Model& /*model*/, const QString& tabLabel, QWidget* parent)
  : MainTabView(tabLabel, MAIN_TAB, parent) {}

void LoadsTabView::toggleUnits(bool /*displayIP*/) {}

// The base is initialised before the member, so mainTabView() already returns the new view when
// the sub-tab's controller asks for its content parent.
LoadsTabController::LoadsTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new LoadsTabView(model, QStringLiteral("Loads"), viewParent)),
    m_loadsController(std::make_shared<LoadsController>(isIP, model, mainTabView()->contentParent())) {
  mainTabView()->addTabWidget(m_loadsController->subTabView());
  connect(this, &MainTabController::toggleUnitsClicked, m_loadsController.get(),
          &ModelSubTabController::toggleUnitsClicked);
  connect(m_loadsController.get(), &SubTabController::downloadComponentsClicked, this,
          &MainTabController::downloadComponentsClicked);
  connect(m_loadsController.get(), &SubTabController::openLibDlgClicked, this, &MainTabController::openLibDlgClicked);
}

// The sub-tab's controller goes first; its page then dies with it, before the view.
LoadsTabController::~LoadsTabController() {
  m_loadsController.reset();
}

void LoadsTabController::toggleUnits(bool /*displayIP*/) {}

}  // namespace vantora
