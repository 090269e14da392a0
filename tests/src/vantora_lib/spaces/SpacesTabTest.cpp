// The Spaces main tab: its six sub-tabs, one grid alive at a time, the unit
// choice reaching the grid on show, the Custom list the grids share across
// a switch, and the tab opened from the document's vertical tabs.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/SubTabButtons.hpp"

#include <vantora_lib/spaces/SpacesSpacesGridView.hpp>
#include <vantora_lib/spaces/SpacesSurfacesGridView.hpp>
#include <vantora_lib/spaces/SpacesTabController.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantora;
using test::addSpace;
using test::addSurface;
using Names = std::vector<std::string>;

namespace {

// Drives SpacesTabController through setSubTab and watches, by way of currentView, which grid it
// builds, keeps or destroys. SpacesTab runs the controller on the fixture's bare model, while
// SpacesTabInDocument reaches it through an open document and its window. A grid dies as soon as
// another is chosen, so the tests fetch the view anew after a switch and hold an old one only in a
// QPointer. What has to outlast a grid, such as the ticked Custom labels, is therefore read back
// from a grid built later.
class SpacesTab : public test::SpacesFixture
{
 protected:
  static QWidget* shown(SpacesTabController& tab) { return tab.currentView(); }
};

TEST_F(SpacesTab, eachSubTabBuildsItsOwnViewAndOnlyWhenChosen) {
  SpacesTabController tab(false, m_model);
  EXPECT_EQ(tab.mainTabView()->tabType(), MainTabView::GRID_SUB_TABS);
  EXPECT_EQ(test::subTabButtonLabels(*tab.mainTabView()), (Names{"Properties", "Loads", "Surfaces", "Subsurfaces", "Interior Partitions", "Shading"}));
  EXPECT_EQ(shown(tab), nullptr);

  struct Case
  {
    int index;
    const char* kind;
  };
  const std::vector<Case> cases = {{0, "vantora::SpacesSpacesGridView"},
                                   {1, "vantora::SpacesLoadsGridView"},
                                   {2, "vantora::SpacesSurfacesGridView"},
                                   {3, "vantora::SpacesSubsurfacesGridView"},
                                   {4, "vantora::SpacesInteriorPartitionsGridView"},
                                   {5, "vantora::SpacesShadingGridView"}};
  for (const Case& c : cases) {
    // On the first pass there is no view yet, so this starts null and the check below holds by
    // itself. From the second pass on it turns null only if the switch destroyed the old grid
    // before setSubTab returned, since no event loop runs in between.
    QPointer<QWidget> before = shown(tab);
    tab.setSubTab(c.index);
    ASSERT_NE(shown(tab), nullptr) << c.index;
    EXPECT_STREQ(shown(tab)->metaObject()->className(), c.kind);
    EXPECT_TRUE(before.isNull()) << "the old view lives on after " << c.index;
    // A QPointer rather than a plain pointer: had the second choice rebuilt the grid, this would
    // be null and the comparison would fail, even if the new view landed at the same address.
    QPointer<QWidget> now = shown(tab);
    tab.setSubTab(c.index);
    EXPECT_EQ(shown(tab), now.data()) << "chosen again, " << c.index << " was rebuilt";
  }
  // Index 6 is one past the last sub-tab. The log has to exist before the call to record the
  // single failed assertion, and the tab still drops the old grid and ends with no view.
  const test::AssertionLog log;
  QPointer<QWidget> last = shown(tab);
  tab.setSubTab(6);
  EXPECT_EQ(log.expressions(), Names{"false"});
  EXPECT_TRUE(last.isNull());
  EXPECT_EQ(shown(tab), nullptr);
}

// Whoever follows a sub-tab view's destruction hears it when the tab
// replaces the view: the style sheet's caches forget the view that way, and
// a cache that kept it crashed the next application style sheet.
TEST_F(SpacesTab, everyListenerHearsTheOldViewGo) {
  SpacesTabController tab(false, m_model);
  for (const int index : {0, 1, 2, 3}) {
    tab.setSubTab(index);
    QWidget* old = shown(tab);
    ASSERT_NE(old, nullptr) << index;
    bool heard = false;
    // The flag is captured by reference and lives for one pass, so the view has to be destroyed
    // within the switch below. The check right after it needs the signal at that moment too.
    QObject::connect(old, &QObject::destroyed, [&heard] { heard = true; });
    // Index 3 wraps round to 0 and the others step to the next one, so each pass really changes
    // the view. Choosing the current index again would destroy nothing.
    tab.setSubTab(index == 3 ? 0 : index + 1);
    EXPECT_TRUE(heard) << index;
  }
}

TEST_F(SpacesTab, theUnitChoiceReachesTheGridOnShow) {
  SpacesTabController tab(true, m_model);
  tab.setSubTab(2);
  auto* grid = qobject_cast<GridViewSubTab*>(shown(tab));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isIP());
  QSignalSpy units(grid, &GridViewSubTab::toggleUnitsClicked);
  // Emitted by hand on the tab. The grid must repeat it once and have passed the choice on to its
  // controller by the time the call returns, as no queued calls are run here.
  emit tab.toggleUnitsClicked(false);
  EXPECT_EQ(units.count(), 1);
  EXPECT_FALSE(grid->isIP());
  EXPECT_FALSE(grid->gridController()->isIP());
  // A grid built later starts from the tab's own flag.
  tab.setSubTab(0);
  // Still true although false was announced last: the emitted signal changed the grid on show, not
  // the flag the tab got in its constructor.
  EXPECT_TRUE(qobject_cast<GridViewSubTab*>(shown(tab))->isIP());
}

// The grids share one Custom list: what was ticked in one survives the
// switch, and a grid that has no column for a ticked label leaves it out.
TEST_F(SpacesTab, theCustomListSurvivesASubTabSwitchAndUnknownLabelsAreLeftOut) {
  // One space with one surface gives the Surfaces grid something to list.
  addSurface(addSpace(m_model, "Space"), "Wall");
  SpacesTabController tab(false, m_model);
  tab.setSubTab(0);
  auto* properties = qobject_cast<GridViewSubTab*>(shown(tab));
  properties->gridController()->setFieldCustom("Story", true);
  properties->gridController()->setFieldCustom("Thermal Zone", true);

  tab.setSubTab(2);
  auto* surfaces = qobject_cast<GridViewSubTab*>(shown(tab));
  surfaces->gridController()->setFieldCustom("Surface Type", true);
  const test::AssertionLog log;
  // Category 1 shows the ticked columns here. The list holds Story, Thermal Zone and Surface Type
  // at this point, and the first two have no column in this grid.
  surfaces->gridController()->onCategorySelected(1);
  EXPECT_EQ(test::labels(*surfaces->gridController()), (Names{"Space Name", "All", "Surface Type"}));
  // One failed assertion for each label left out, Story and Thermal Zone.
  EXPECT_EQ(log.expressions(), (Names{"false", "false"}));

  tab.setSubTab(0);
  auto* again = qobject_cast<GridViewSubTab*>(shown(tab));
  // The order is that of ticking, across both grids. The two labels the Surfaces grid could not
  // show are still in the list.
  EXPECT_EQ(again->gridController()->customFields(),
            (std::vector<QString>{"Story", "Thermal Zone", "Surface Type"}));
}

TEST_F(SpacesTab, bothGridsLookRightOnASmallModel) {
  model::BuildingStory story(m_model);
  story.setName("Level 1");
  model::ThermalZone zone(m_model);
  zone.setName("Zone 1");
  model::SpaceType office(m_model);
  office.setName("Office");
  model::Construction construction(m_model);
  construction.setName("Exterior Wall");
  for (const char* name : {"Office 101", "Office 102", "Corridor"}) {
    model::Space space = addSpace(m_model, name);
    space.setBuildingStory(story);
    space.setThermalZone(zone);
    // The corridor goes without a space type, so the pictures show an empty cell beside filled
    // ones.
    if (std::string(name) != "Corridor") {
      space.setSpaceType(office);
    }
    for (const char* side : {"North", "East", "Floor"}) {
      model::Surface surface = addSurface(space, std::string(name) + " " + side);
      surface.setSurfaceType(std::string(side) == "Floor" ? "Floor" : "Wall");
      surface.setConstruction(construction);
    }
    model::SpaceInfiltrationDesignFlowRate infiltration(m_model);
    infiltration.setName(std::string(name) + " Infiltration");
    infiltration.setSpace(space);
  }
  // A space with no story, zone, surfaces or loads, as the barest row.
  addSpace(m_model, "Storage");

  SpacesTabController tab(false, m_model);
  QWidget* window = tab.mainTabView();
  window->resize(1400, 700);
  window->show();
  struct Case
  {
    int subTab;
    int category;
    QString picture;
  };
  for (const Case& c : {Case{0, 0, "spaces_properties"}, Case{0, 1, "spaces_properties_airflow"},
                        Case{2, 0, "spaces_surfaces"}}) {
    tab.setSubTab(c.subTab);
    // Run before the category button is looked up and again before the picture is taken, so that
    // work put off to the event loop is done by then.
    test::runQueuedCalls();
    auto* grid = qobject_cast<GridViewSubTab*>(shown(tab));
    ASSERT_NE(grid, nullptr);
    // As the modeller does: through the category's button.
    grid->gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"))[c.category]->click();
    test::runQueuedCalls();
    test::saveScreenshot(*window, c.picture);
    EXPECT_TRUE(grid->gridView()->isRowBuilt(1)) << c.picture.toStdString();
  }
}

}  // namespace

namespace {

// A suite of its own because GoogleTest wants one fixture class for all tests of a suite, and
// these need an open document.
class SpacesTabInDocument : public test::DocumentFixture
{};

}  // namespace

TEST_F(SpacesTabInDocument, theVerticalTabOpensOnTheRememberedSubTab) {
  model::Model model;
  addSpace(model, "Only");
  const auto document = openDocument(model);
  document->onVerticalTabSelected(SPACES);
  test::runQueuedCalls();
  auto* tab = qobject_cast<SpacesTabController*>(document->mainTabController());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->currentIndex(), 0);
  auto* grid = qobject_cast<SpacesSpacesGridView*>(tab->currentView());
  ASSERT_NE(grid, nullptr);
  // The one space added above, which shows that the grid reads the document's model.
  EXPECT_EQ(grid->gridController()->modelObjects().size(), 1U);

  // Chosen through the window's view, not the controller, so the path from the view's selection to
  // the controller's setSubTab is covered as well.
  document->mainWindow()->currentTabView()->selectSubTab(2);
  test::runQueuedCalls();
  EXPECT_NE(qobject_cast<SpacesSurfacesGridView*>(tab->currentView()), nullptr);
}
