// The Shading grid of the Spaces tab: its columns and headers, the shading
// surfaces of each space's groups one per sub-row with their group beside
// them, what its cells write, new surfaces shown under their space at once,
// and buttons that never come on.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/spaces/SpacesShadingGridView.hpp>
#include <vantora_lib/spaces/SpacesTabController.hpp>

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>

#include <QPushButton>

#include <gtest/gtest.h>

using namespace vantora;
using test::addSpace;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;

namespace {

using Names = std::vector<std::string>;
using model::ShadingSurface;
using model::ShadingSurfaceGroup;

// The group is created in the space's own model and then assigned to that space, which is what
// puts its surfaces under that space's row. A group that never gets a space, like the fixture's
// building group, shows in no row.
ShadingSurfaceGroup addGroup(const model::Space& space, const std::string& name) {
  ShadingSurfaceGroup group(space.model());
  group.setName(name);
  group.setSpace(space);
  return group;
}

// Every shade has the same triangle, since the tests tell surfaces apart by name alone. The
// surface lives in the group's model, so a caller may drop the returned handle and the surface
// still shows up in the grid.
ShadingSurface addShade(const ShadingSurfaceGroup& group, const std::string& name) {
  ShadingSurface surface({{0, 0, 3}, {1, 0, 3}, {1, 1, 3}}, group.model());
  surface.setName(name);
  surface.setShadingSurfaceGroup(group);
  return surface;
}

// Two groups of two and one surfaces on one space; another space has none.
class SpacesShadingGrid : public test::SpacesFixture
{
 protected:
  // The member initialisers have already filled the model when this runs, so the grid is first
  // built over both spaces and all the surfaces.
  void SetUp() override {
    SpacesFixture::SetUp();
    view = show<SpacesShadingGridView>();
  }

  // Looks the controller up through the current view on each call, so it stays right after a test
  // replaces the view.
  VTGridController& grid() { return *view->gridController(); }

  // Members are initialised in declaration order, so spaces must stay above the groups that use
  // them, and groups above their surfaces.
  model::Space space = addSpace(m_model, "Office");
  model::Space bare = addSpace(m_model, "Bare");
  ShadingSurfaceGroup overhangs = addGroup(space, "Overhangs");
  ShadingSurfaceGroup fins = addGroup(space, "Fins");
  ShadingSurface east = addShade(overhangs, "East Overhang");
  ShadingSurface west = addShade(overhangs, "West Overhang");
  ShadingSurface fin = addShade(fins, "Fin");
  // A building's group lists under no space.
  ShadingSurfaceGroup building{m_model};
  ShadingSurface canopy = addShade(building, "Canopy");
  // Declared last and so destroyed first, before the model objects above it.
  std::unique_ptr<SpacesShadingGridView> view;
};

TEST_F(SpacesShadingGrid, oneCategoryWithItsHeaderButtons) {
  EXPECT_EQ(grid().categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid()), (Names{"Space Name:---", "All:---", "Shading Surface Name:c-f",
                                     "Shading Surface Group:c-f", "Construction:caf", "Transmittance Schedule:caf"}));
  // Starts at 1 because column 0 holds the space's own name and has no sub-rows.
  for (int column = 1; column < grid().columnCount(); ++column) {
    const auto adapter = grid().baseConcept(column).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << column;
    // This blank row is why the cell lists in the other tests end with an empty name.
    EXPECT_TRUE(adapter->source().appendBlankRow()) << column;
    // No column ends in a zone for making a new object, unlike the Definition column of the Loads
    // grid.
    EXPECT_FALSE(adapter->source().trailingConcept()) << column;
  }
}

TEST_F(SpacesShadingGrid, eachSubRowShowsOneShadingSurfaceBesideItsGroup) {
  const Names order = {"All", "Shading Surface Name", "Construction", "Transmittance Schedule"};
  // These cells all stand for the surface, so the Construction column lists "East Overhang"
  // although no construction has been set.
  for (const std::string& label : order) {
    EXPECT_EQ(test::cellNames(*view, space, label), (Names{"East Overhang", "West Overhang", "Fin", ""})) << label;
    // Without groups: the blank sub-row only, which edits nothing.
    EXPECT_EQ(test::cellNames(*view, bare, label), Names{""}) << label;
  }
  // Here the cell's object is the group, repeated for each of its surfaces: two in Overhangs and
  // one in Fins give three names, level with the surfaces in the other columns.
  EXPECT_EQ(test::cellNames(*view, space, "Shading Surface Group"), (Names{"Overhangs", "Overhangs", "Fins", ""}));
  EXPECT_EQ(test::cellNames(*view, bare, "Shading Surface Group"), Names{""});
  // The canopy is missing because its group has no space.
  EXPECT_EQ(grid().selectorObjects(), (std::set<model::ModelObject>{east, west, fin}));

  // Renaming a group through any of its sub-rows renames it for all.
  const auto groupName = innerConcept<NameLineEditConcept>(grid(), columnOf(grid(), "Shading Surface Group"));
  EXPECT_TRUE(groupName->set(ConceptProxy(model::ModelObject(overhangs)), "Awnings"));
  EXPECT_EQ(east.shadingSurfaceGroup()->nameString(), "Awnings");
}

TEST_F(SpacesShadingGrid, surfaceCellsWriteTheSurfaceAndRefuseWhatDoesNotFit) {
  model::Construction construction(m_model);
  model::ScheduleRuleset schedule(m_model);
  // Braces matter: with parentheses this line would declare a function taking a parameter called
  // east.
  const ConceptProxy proxy{model::ModelObject(east)};

  const auto constructionZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Construction"));
  // The wrong type is tried while the surface still has no construction, so finding none
  // afterwards shows that the refused drop wrote nothing.
  EXPECT_FALSE(constructionZone->set(proxy, schedule));
  EXPECT_FALSE(east.construction());
  EXPECT_TRUE(constructionZone->set(proxy, construction));
  EXPECT_EQ(east.construction(), construction);
  EXPECT_FALSE(constructionZone->isDefaulted(proxy));
  constructionZone->reset(proxy);
  EXPECT_FALSE(east.construction());

  const auto scheduleZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Transmittance Schedule"));
  // The same steps with the two objects swapped: the construction is now the one that does not
  // fit.
  EXPECT_FALSE(scheduleZone->set(proxy, construction));
  EXPECT_FALSE(east.transmittanceSchedule());
  EXPECT_TRUE(scheduleZone->set(proxy, schedule));
  EXPECT_EQ(east.transmittanceSchedule(), schedule);
  EXPECT_FALSE(scheduleZone->isDefaulted(proxy));
  scheduleZone->reset(proxy);
  EXPECT_FALSE(east.transmittanceSchedule());

  const auto name = innerConcept<NameLineEditConcept>(grid(), columnOf(grid(), "Shading Surface Name"));
  EXPECT_TRUE(name->set(proxy, "North Overhang"));
  EXPECT_EQ(east.nameString(), "North Overhang");
}

// A surface added to a group of a space, or a group added to it, shows in
// that row at once; other rows are not made again.
TEST_F(SpacesShadingGrid, newSurfacesShowUnderTheirSpaceAtOnce) {
  // Row 0 of the grid view is the header, so the space at index 0 is read from row 1. The space
  // must be among the grid's rows.
  const auto refreshes = [this](const model::Space& row) {
    const std::vector<model::ModelObject> rows = grid().modelObjects();
    const int index = static_cast<int>(std::find(rows.begin(), rows.end(), model::ModelObject(row)) - rows.begin());
    return view->gridView()->cellAt(index + 1, columnOf(grid(), "Shading Surface Name"))->refreshCount();
  };
  // Taken before any change, because only the difference in the count is checked at the end.
  const int bareRefreshes = refreshes(bare);
  addShade(fins, "Second Fin");
  test::runQueuedCalls();
  EXPECT_EQ(test::cellNames(*view, space, "Shading Surface Name"),
            (Names{"East Overhang", "West Overhang", "Fin", "Second Fin", ""}));
  EXPECT_EQ(test::cellNames(*view, space, "Shading Surface Group"), (Names{"Overhangs", "Overhangs", "Fins", "Fins", ""}));

  const ShadingSurfaceGroup screens = addGroup(bare, "Screens");
  addShade(screens, "Screen");
  // Belongs to no space, so it must neither appear in a row nor cause a refresh of one.
  addShade(building, "Second Canopy");
  test::runQueuedCalls();
  EXPECT_EQ(test::cellNames(*view, bare, "Shading Surface Name"), (Names{"Screen", ""}));
  EXPECT_EQ(test::cellNames(*view, bare, "Shading Surface Group"), (Names{"Screens", ""}));
  // One refresh in total: the fin added to the other space caused none here, and the new group and
  // its surface share a single one.
  EXPECT_EQ(refreshes(bare), bareRefreshes + 1);
}

TEST_F(SpacesShadingGrid, buttonsStayDisabledWhateverIsSelected) {
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  for (bool selected : {true, false}) {
    grid().objectSelector()->setObjectSelected(east, selected);
    // Pending calls run first, so a button enabled late would still be caught.
    test::runQueuedCalls();
    for (QPushButton* button :
         {buttons.addButton(), buttons.copyButton(), buttons.removeButton(), buttons.purgeButton()}) {
      EXPECT_FALSE(button->isEnabled()) << selected;
    }
  }
}

TEST_F(SpacesShadingGrid, aShelfLabelOfTheCustomListIsDroppedWithoutAReport) {
  customList().setValue("customFields", QStringList{"Daylighting Shelf Name", "Construction", "Subsurface Type"});
  view = show<SpacesShadingGridView>();
  // Opened after the view is built, so it records only what choosing the category reports.
  const test::AssertionLog log;
  grid().onCategorySelected(1);
  test::runQueuedCalls();
  // Of three labels one is kept and two are dropped, yet there is one report: it comes from
  // "Subsurface Type", as the shelf label is dropped silently.
  EXPECT_EQ(labels(grid()), (Names{"Space Name", "All", "Construction"}));
  EXPECT_EQ(log.expressions(), Names{"false"});
}

}  // namespace

// The Subsurfaces and Shading sub-tabs over a small building, each category
// through its button, saved for a look.
namespace {

class SpacesWindowsAndShadesLook : public test::SpacesFixture
{};

TEST_F(SpacesWindowsAndShadesLook, subsurfacesAndShadingGridsLookRightOnASmallModel) {
  model::Construction glazing(m_model);
  glazing.setName("Double Glazing");
  model::ShadingControl blinds(m_model);
  blinds.setName("Interior Blinds");
  model::WindowPropertyFrameAndDivider frame(m_model);
  frame.setName("Timber Frame");
  for (const char* name : {"Office 101", "Office 102", "Store"}) {
    const model::Space space = addSpace(m_model, name);
    // Store gets no surfaces or shades, so the pictures include an empty space.
    if (std::string(name) == "Store") {
      continue;
    }
    for (const char* side : {"North", "South"}) {
      const model::Surface wall = test::addSurface(space, std::string(name) + " " + side);
      model::SubSurface window({{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, m_model);
      window.setName(std::string(name) + " " + side + " Window");
      window.setSurface(wall);
      window.setConstruction(glazing);
      // Only south windows get blinds, a frame and a shelf, so each of those categories shows two
      // filled and two plain windows.
      if (std::string(side) == "South") {
        blinds.addSubSurface(window);
        window.setWindowPropertyFrameAndDivider(frame);
        model::DaylightingDeviceShelf shelf(window);
        shelf.setName(std::string(name) + " Light Shelf");
      }
    }
    // Both helpers come from the unnamed namespace above, which is the same one within a single
    // source file.
    const ShadingSurfaceGroup group = addGroup(space, std::string(name) + " Shades");
    addShade(group, std::string(name) + " Overhang");
    addShade(group, std::string(name) + " Fin");
  }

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
  for (const Case& c : {Case{3, 0, "spaces_subsurfaces"}, Case{3, 1, "spaces_subsurfaces_shading_controls"},
                        Case{3, 2, "spaces_subsurfaces_frames"}, Case{3, 3, "spaces_subsurfaces_shelves"},
                        Case{5, 0, "spaces_shading"}}) {
    tab.setSubTab(c.subTab);
    // The sub-tab's view is read only after the queued calls have run.
    test::runQueuedCalls();
    auto* grid = qobject_cast<GridViewSubTab*>(tab.currentView());
    ASSERT_NE(grid, nullptr);
    // Relies on the buttons being found in category order, so that the index picks the category.
    grid->gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"))[c.category]->click();
    test::runQueuedCalls();
    test::saveScreenshot(*window, c.picture);
    // With the header at row 0, three spaces fill rows 1 to 3, so this checks the last one.
    EXPECT_TRUE(grid->gridView()->isRowBuilt(3)) << c.picture.toStdString();
  }
}

}  // namespace
