/*
 * Switches the Geometry tab between the 3-D view and the editor, keeping at most one page's
 * controller alive. Choosing a sub-tab drops the old controller and builds a new one from the
 * model.
 */
#include "GeometryTabController.hpp"

#include "GeometryEditorController.hpp"
#include "GeometryPreviewController.hpp"

#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>

namespace vantora {

GeometryTabView::GeometryTabView(const model::Model& /*model*/, const QString& tabLabel, QWidget* parent)
  : MainTabView(tabLabel, SUB_TABS, parent) {}

GeometryTabController::GeometryTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new GeometryTabView(model, QStringLiteral("Geometry"), viewParent)),
    m_model(model),
    m_isIP(isIP) {
  // These indexes must match the cases in setSubTab().
  mainTabView()->addSubTab(QStringLiteral("3D View"), 0);
  mainTabView()->addSubTab(QStringLiteral("Editor"), 1);
  // Only now: adding the buttons builds no page.
  connect(mainTabView(), &MainTabView::tabSelected, this, &MainTabController::setSubTab);
}

// The page's controller goes first, its view with it, before the tab's view.
GeometryTabController::~GeometryTabController() {
  dropCurrentController();
}

void GeometryTabController::dropCurrentController() {
  if (m_currentController) {
    // Cuts the controller's outgoing signals first, so its destruction triggers no slots.
    disconnect(m_currentController.get(), nullptr, nullptr, nullptr);
    m_currentController.reset();
  }
}

// Leaving for another index resets the current one to -1, so a later setSubTab() builds a page
// even for the sub-tab just left.
void GeometryTabController::leaveSubTab(int index) {
  if (index != m_currentIndex) {
    m_currentIndex = -1;
    dropCurrentController();
  }
}

void GeometryTabController::setSubTab(int index) {
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;
  // The old page goes before the new one is built, so the editor can still ask about unmerged
  // changes first.
  dropCurrentController();
  QWidget* view = nullptr;
  switch (index) {
    case 0: {
      auto preview = std::make_unique<GeometryPreviewController>(m_isIP, m_model);
      // Fetched before the move, which leaves `preview` null.
      view = preview->view();
      m_currentController = std::move(preview);
      break;
    }
    case 1: {
      auto editor = std::make_unique<GeometryEditorController>(m_isIP, m_model);
      view = editor->view();
      m_currentController = std::move(editor);
      break;
    }
    default:
      BOOST_ASSERT(false);
      return;
  }
  mainTabView()->setSubTabView(view);
}

}  // namespace vantora
