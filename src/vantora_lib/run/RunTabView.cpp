#include "RunTabView.hpp"

#include "RunView.hpp"

namespace vantora {

RunTabView::RunTabView(const model::Model& /*model*/, QWidget* parent)
  : MainTabView(tr("Run Simulation"), MAIN_TAB, parent) {
  // Built in place, so that it is styled once.
  m_runView = new RunView(nullptr, contentParent());
  addTabWidget(m_runView);
}

RunTabController::RunTabController(const model::Model& model, QWidget* viewParent)
  : MainTabController(new RunTabView(model, viewParent)) {}

}  // namespace vantora
