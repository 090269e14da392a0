/*
 * Runs the Facility tab by building the page for the selected sub-tab and releasing the one before
 * it. The view's tabSelected signal drives setSubTab, which creates the page, connects it and
 * hands it to the view. The unit flag kept here sets the starting units of a new page, while a
 * live page hears of later changes through the relayed toggle signal.
 */
#include "FacilityTabController.hpp"

#include "BuildingView.hpp"
#include "FacilityExteriorEquipmentGridView.hpp"
#include "FacilityShadingGridView.hpp"
#include "FacilityStoriesGridView.hpp"

#include <vantora_lib/maintab/SubTabPages.hpp>

#include <shared_gui_components/items/VTItem.hpp>

#include <boost/assert.hpp>

#include <array>

namespace vantora {

namespace {

  // A label's position is its sub-tab id and must match the case in setSubTab: "Shading" stands at
  // position 2, so case 2 builds the shading grid.
  const std::array<const char*, 4> subTabLabels = {"Building", "Stories", "Shading", "Exterior Equipment"};

}  // namespace

FacilityTabView::FacilityTabView(QWidget* parent) : MainTabView(QStringLiteral("Facility"), GRID_SUB_TABS, parent) {}

void FacilityTabView::toggleUnits(bool /*displayIP*/) {}

FacilityTabController::FacilityTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new FacilityTabView(viewParent)), m_model(model), m_isIP(isIP) {
  for (std::size_t id = 0; id < subTabLabels.size(); ++id) {
    mainTabView()->addSubTab(QString::fromLatin1(subTabLabels[id]), static_cast<int>(id));
  }
  // Only now: adding the buttons builds nothing.
  m_tabSelected = connect(mainTabView(), &MainTabView::tabSelected, this, &FacilityTabController::setSubTab);
  connect(this, &MainTabController::toggleUnitsClicked, this, &FacilityTabController::toggleUnits);
}

FacilityTabController::~FacilityTabController() {
  // Cut before the base classes are torn down, so that a late tabSelected cannot start building a
  // page on a controller that is going away.
  disconnect(m_tabSelected);
}

void FacilityTabController::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

void FacilityTabController::setSubTab(int index) {
  // Selecting the current tab again keeps its page and state. The index starts at -1, so the first
  // selection of 0 still builds a page.
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;
  subtabs::releasePage(*this, m_currentView);

  // Relays unit changes down to the grid and selected items up to the controller, then returns the
  // grid so that it can be built and connected in one expression.
  const auto wireGrid = [this](GridViewSubTab* grid) {
    connect(this, &MainTabController::toggleUnitsClicked, grid, &GridViewSubTab::toggleUnitsClicked);
    connect(grid, &GridViewSubTab::dropZoneItemSelected, this, &MainTabController::dropZoneItemSelected);
    return grid;
  };
  // Built in place, so that it is styled once.
  QWidget* parent = mainTabView()->contentParent();
  QWidget* view = nullptr;
  switch (index) {
    case 0: {
      auto* building = new BuildingInspectorView(m_isIP, m_model, parent);
      connect(this, &MainTabController::toggleUnitsClicked, building, &ModelObjectInspectorView::toggleUnitsClicked);
      connect(building, &ModelObjectInspectorView::dropZoneItemClicked, this,
              &MainTabController::dropZoneItemClicked);
      // The right column shows the clicked item, as it does for the grids.
      connect(building, &ModelObjectInspectorView::dropZoneItemClicked, this,
              [this](VTItem* item) { emit dropZoneItemSelected(item, false); });
      view = building;
      break;
    }
    case 1:
      view = wireGrid(new FacilityStoriesGridView(m_isIP, m_model, parent));
      break;
    case 2:
      view = wireGrid(new FacilityShadingGridView(m_isIP, m_model, parent));
      break;
    case 3:
      view = wireGrid(new FacilityExteriorEquipmentGridView(m_isIP, m_model, parent));
      break;
    default:
      BOOST_ASSERT(false);
      return;
  }
  mainTabView()->setSubTabView(view);
  m_currentView = view;
}

}  // namespace vantora
