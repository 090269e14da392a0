/*
 * Switches the Spaces tab between its grids. The constructor adds one button per label and then
 * listens for the view's tabSelected signal, which leads to setSubTab. That method releases the
 * old grid, builds the one for the index, connects its signals and hands it to the tab view.
 */
#include "SpacesTabController.hpp"

#include "SpacesInteriorPartitionsGridView.hpp"
#include "SpacesLoadsGridView.hpp"
#include "SpacesShadingGridView.hpp"
#include "SpacesSpacesGridView.hpp"
#include "SpacesSubsurfacesGridView.hpp"
#include "SpacesSurfacesGridView.hpp"

#include <vantora_lib/maintab/SubTabPages.hpp>

#include <shared_gui_components/items/VTItem.hpp>

#include <boost/assert.hpp>

#include <array>

namespace vantora {

namespace {

  // A label's position is its sub-tab id and must match the switch in setSubTab: "Surfaces" is at
  // 2, and case 2 builds SpacesSurfacesGridView.
  const std::array<const char*, 6> subTabLabels = {"Properties",          "Loads",  "Surfaces", "Subsurfaces",
                                                   "Interior Partitions", "Shading"};

}  // namespace

SpacesTabView::SpacesTabView(QWidget* parent) : MainTabView(QStringLiteral("Spaces"), GRID_SUB_TABS, parent) {}

void SpacesTabView::toggleUnits(bool /*displayIP*/) {}

SpacesTabController::SpacesTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new SpacesTabView(viewParent)), m_model(model), m_isIP(isIP) {
  for (std::size_t id = 0; id < subTabLabels.size(); ++id) {
    mainTabView()->addSubTab(QString::fromLatin1(subTabLabels[id]), static_cast<int>(id));
  }
  // Only now: adding the buttons builds nothing.
  m_tabSelected = connect(mainTabView(), &MainTabView::tabSelected, this, &SpacesTabController::setSubTab);
}

// Cut before the base is destroyed, so that a late tabSelected cannot call into a half-destroyed
// controller.
SpacesTabController::~SpacesTabController() {
  disconnect(m_tabSelected);
}

void SpacesTabController::toggleUnits(bool /*displayIP*/) {}

void SpacesTabController::setSubTab(int index) {
  // Choosing the shown sub-tab again keeps its grid. The index starts at -1, so the first choice
  // of 0 still builds.
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;
  subtabs::releasePage(*this, m_currentView);

  // Built in place, so that it is styled once.
  QWidget* parent = mainTabView()->contentParent();
  GridViewSubTab* grid = nullptr;
  switch (index) {
    case 0:
      grid = new SpacesSpacesGridView(m_isIP, m_model, parent);
      break;
    case 1:
      grid = new SpacesLoadsGridView(m_isIP, m_model, parent);
      break;
    case 2:
      grid = new SpacesSurfacesGridView(m_isIP, m_model, parent);
      break;
    case 3:
      grid = new SpacesSubsurfacesGridView(m_isIP, m_model, parent);
      break;
    case 4:
      grid = new SpacesInteriorPartitionsGridView(m_isIP, m_model, parent);
      break;
    case 5:
      grid = new SpacesShadingGridView(m_isIP, m_model, parent);
      break;
    default:
      BOOST_ASSERT(false);
      return;
  }
  // Unit changes reach the grid through this signal, not through toggleUnits, which is empty. Qt
  // drops both connections when the grid is deleted.
  connect(this, &MainTabController::toggleUnitsClicked, grid, &GridViewSubTab::toggleUnitsClicked);
  connect(grid, &GridViewSubTab::dropZoneItemSelected, this, &MainTabController::dropZoneItemSelected);
  mainTabView()->setSubTabView(grid);
  m_currentView = grid;
}

}  // namespace vantora
