// The Facility main tab: its four sub-tabs, one page alive at a time, the
// unit choice kept for pages built later, the building page's zone clicks
// reaching the right column, and the tab opened from the document.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/SubTabButtons.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/facility/BuildingView.hpp>
#include <vantora_lib/facility/FacilityTabController.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;
using Names = std::vector<std::string>;

namespace {

// gtest builds a new fixture object for each test, so each starts from its own empty model. The
// controllers are locals of the test bodies and are destroyed before the model they were given.
class FacilityTab : public test::WindowFixture
{
 protected:
  model::Model m_model;
};

TEST_F(FacilityTab, eachSubTabBuildsItsOwnPageOnlyWhenChosen) {
  FacilityTabController tab(false, m_model);
  EXPECT_STREQ(tab.mainTabView()->metaObject()->className(), "vantora::FacilityTabView");
  EXPECT_EQ(tab.mainTabView()->tabType(), MainTabView::GRID_SUB_TABS);
  EXPECT_EQ(test::subTabButtonLabels(*tab.mainTabView()), (Names{"Building", "Stories", "Shading", "Exterior Equipment"}));
  EXPECT_EQ(tab.currentView(), nullptr);

  struct Case
  {
    int index;
    const char* kind;
  };
  // Page 0 comes last as well as first, so a return to a page that was left is covered too. In the
  // first round there is no page yet, so the check that the old one is gone holds trivially there.
  for (const Case& c : {Case{0, "vantora::BuildingInspectorView"}, Case{1, "vantora::FacilityStoriesGridView"},
                        Case{2, "vantora::FacilityShadingGridView"},
                        Case{3, "vantora::FacilityExteriorEquipmentGridView"},
                        Case{0, "vantora::BuildingInspectorView"}}) {
    // A QPointer turns null when its object is destroyed. The test runs no event loop between
    // setSubTab and the check, so a page merely scheduled for later deletion would still count as
    // alive.
    QPointer<QWidget> before = tab.currentView();
    tab.setSubTab(c.index);
    ASSERT_NE(tab.currentView(), nullptr) << c.index;
    EXPECT_STREQ(tab.currentView()->metaObject()->className(), c.kind);
    EXPECT_TRUE(before.isNull()) << "the old page lives on after " << c.index;
    QPointer<QWidget> now = tab.currentView();
    // Choosing the current index again must keep the page. Had it been rebuilt, `now` would be
    // null while currentView() would not, even if the new page landed at the same address.
    tab.setSubTab(c.index);
    EXPECT_EQ(tab.currentView(), now.data()) << "chosen again, " << c.index << " was rebuilt";
  }
  const test::AssertionLog log;
  // An index past the four pages drops the current page and asserts once. The second call with 7
  // adds no entry, because 7 is by then the index already chosen.
  tab.setSubTab(7);
  tab.setSubTab(7);
  EXPECT_EQ(log.expressions(), Names{"false"});
  EXPECT_EQ(tab.currentView(), nullptr);
}

TEST_F(FacilityTab, aPageBuiltAfterAUnitChangeStartsInTheUnitsShown) {
  FacilityTabController tab(false, m_model);
  tab.setSubTab(0);
  auto* first = qobject_cast<BuildingInspectorView*>(tab.currentView());
  ASSERT_NE(first, nullptr);
  // The signal is emitted by hand in place of the user's unit switch; true stands for IP, and the
  // controller was made with false.
  emit tab.toggleUnitsClicked(true);
  EXPECT_TRUE(first->isIP());
  EXPECT_TRUE(tab.isIP());
  // The detour over page 1 destroys `first`, so that pointer must not be used below. `second` is a
  // new object and can know about IP solely from what the controller remembered.
  tab.setSubTab(1);
  tab.setSubTab(0);
  auto* second = qobject_cast<BuildingInspectorView*>(tab.currentView());
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isIP());
}

TEST_F(FacilityTab, gridPagesFollowTheUnitsAndPassOnTheirItemSelections) {
  // A new controller for each index starts in SI again, so the second round can't pass on a unit
  // choice left over from the first.
  for (int index : {1, 2}) {
    FacilityTabController tab(false, m_model);
    tab.setSubTab(index);
    auto* grid = qobject_cast<GridViewSubTab*>(tab.currentView());
    ASSERT_NE(grid, nullptr) << index;
    emit tab.toggleUnitsClicked(true);
    EXPECT_TRUE(grid->isIP()) << index;
    EXPECT_TRUE(grid->gridController()->isIP()) << index;
    // A null item will do here: what counts is that the page's signal comes out of the tab once,
    // not what it carries.
    QSignalSpy selected(&tab, &MainTabController::dropZoneItemSelected);
    emit grid->dropZoneItemSelected(nullptr, true);
    EXPECT_EQ(selected.count(), 1) << index;
  }
}

class FacilityTabInDocument : public test::DocumentFixture
{};

TEST_F(FacilityTabInDocument, theVerticalTabOpensOnTheBuildingPage) {
  model::Model model;
  model.getUniqueModelObject<model::Building>().setName("Head Office");
  const auto document = openDocument(model);
  document->onVerticalTabSelected(FACILITY);
  test::runQueuedCalls();
  auto* tab = qobject_cast<FacilityTabController*>(document->mainTabController());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->currentIndex(), 0);
  auto* page = qobject_cast<BuildingInspectorView*>(tab->currentView());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isAttached());
  QWidget* window = document->mainWindow();
  window->resize(1400, 800);
  test::runQueuedCalls();
  test::saveScreenshot(*window, QStringLiteral("facility_tab_building"));

  // The choice goes in through the tab view, as a click would, and is read back from the
  // controller, which checks the link between the two.
  document->mainWindow()->currentTabView()->selectSubTab(2);
  test::runQueuedCalls();
  EXPECT_EQ(tab->currentIndex(), 2);
}

// The zone shows its item only with a document to resolve it.
TEST_F(FacilityTabInDocument, aZoneItemClickShowsTheItemInTheRightColumn) {
  model::Model model;
  auto building = model.getUniqueModelObject<model::Building>();
  model::SpaceType office(model);
  // The space type gives the page's first drop zone its single item. Without it the zone would be
  // empty and items().front() below would have nothing to return, hence the ASSERT on the size.
  ASSERT_TRUE(building.setSpaceType(office));
  const auto document = openDocument(model);
  FacilityTabController tab(false, model);
  tab.setSubTab(0);
  auto* page = qobject_cast<BuildingInspectorView*>(tab.currentView());
  ASSERT_NE(page, nullptr);
  test::runQueuedCalls();
  VTDropZone* zone = page->dropZones()[0];
  ASSERT_EQ(zone->items().size(), 1u);
  QSignalSpy selected(&tab, &MainTabController::dropZoneItemSelected);
  QSignalSpy clicked(&tab, &MainTabController::dropZoneItemClicked);
  // One click on the zone has to leave the tab as two signals: a selection that carries the item
  // and false, and a plain click.
  emit zone->itemClicked(zone->items().front());
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.front().at(0).value<VTItem*>(), zone->items().front());
  EXPECT_FALSE(selected.front().at(1).toBool());
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
