// The Facility tab's "Shading" grid: the site and building groups as rows
// with their surfaces inside, its columns, the four filters on the
// surfaces, the buttons, purge, "Apply to Selected" on a group column
// while surfaces are selected, and drops.

#include "FacilityGridsFixture.hpp"

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/facility/FacilityShadingGridView.hpp>

#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vantora;
using test::columnOf;
using test::headings;
using test::labels;
using test::Names;
using test::runQueuedCalls;
using test::shownNames;

namespace {

using Vertices = std::vector<model::PlanarSurface::Vertex>;

// Facing up (tilt 0), south at 45 degrees, south upright, east upright.
const Vertices flat = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
// The order of the vertices decides which way a surface faces, because the cross product of its
// first and second edges is the normal. Here the edges (1,0,0) and (0,1,1) give (0,-1,1), equally
// up and south. Listing the same points backwards would turn the surface over and break the angles
// that addSiteAndBuildingShading checks.
const Vertices southTilted = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}};
const Vertices southUpright = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
// The edges (0,1,0) and (0,0,1) give the normal (1,0,0), level and due east. Azimuth runs
// clockwise from north, so east is 90 and south is 180.
const Vertices eastUpright = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}};

// The model reports tilt and azimuth in radians, while the filters and the expected values are in
// degrees: pi / 2 becomes 90.
double degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// Tests that need objects put them into m_model through these helpers before show() builds the
// view, then check the outcome in the grid, in the model or in both.
class ShadingGrid : public test::FacilityGridsFixture
{
 protected:
  // The type is passed as plain text, and a "Space" group still needs setSpace() from the caller.
  // The returned value refers to the object in m_model, so a test that keeps it, even as const,
  // sees later edits made through the grid.
  model::ShadingSurfaceGroup addGroup(const std::string& name, const std::string& type) {
    model::ShadingSurfaceGroup group(m_model, type);
    group.setName(name);
    return group;
  }

  // The surface exists in the model before it has a group, and only the setShadingSurfaceGroup()
  // call ties it to one. The check is an EXPECT because gtest's ASSERT macros need a function that
  // returns void.
  model::ShadingSurface addSurface(const model::ShadingSurfaceGroup& group, const std::string& name,
                                   const Vertices& vertices) {
    model::ShadingSurface surface(vertices, m_model);
    surface.setName(name);
    EXPECT_TRUE(surface.setShadingSurfaceGroup(group));
    return surface;
  }

  // Any name other than "add", "copy" or "remove" yields the purge button, so a misspelt name is
  // not reported here.
  static QPushButton* button(const FacilityShadingGridView& view, const std::string& name) {
    VTItemSelectorButtons& buttons = *view.itemSelectorButtons();
    return name == "add" ? buttons.addButton()
           : name == "copy" ? buttons.copyButton()
           : name == "remove" ? buttons.removeButton()
                              : buttons.purgeButton();
  }

  // Trees (site): Canopy flat, Hedge east upright; Overhangs (building):
  // South Awning tilted, South Fin upright.
  void addSiteAndBuildingShading() {
    const model::ShadingSurfaceGroup trees = addGroup("Trees", "Site");
    const model::ShadingSurfaceGroup overhangs = addGroup("Overhangs", "Building");
    const auto canopy = addSurface(trees, "Canopy", flat);
    const auto hedge = addSurface(trees, "Hedge", eastUpright);
    const auto awning = addSurface(overhangs, "South Awning", southTilted);
    const auto fin = addSurface(overhangs, "South Fin", southUpright);
    struct Angles
    {
      // A reference is enough because the four surfaces are locals that outlive the loop below.
      const model::ShadingSurface& surface;
      double tilt;
      double azimuth;
    };
    // The filter cases rest on these exact angles, so they are verified first: a wrong vertex
    // order then fails here under the surface's name, not as a puzzling filter result. The flat
    // surface counts as azimuth 0.
    for (const Angles& a : {Angles{canopy, 0, 0}, Angles{hedge, 90, 90}, Angles{awning, 45, 180},
                            Angles{fin, 90, 180}}) {
      EXPECT_NEAR(degrees(a.surface.tilt()), a.tilt, 1e-9) << a.surface.nameString();
      EXPECT_NEAR(degrees(a.surface.azimuth()), a.azimuth, 1e-9) << a.surface.nameString();
    }
  }
};

TEST_F(ShadingGrid, rowsAreTheSiteAndBuildingGroupsByNameWithTheirSurfacesInside) {
  addSiteAndBuildingShading();
  model::Space space(m_model);
  // This group and its surface are in the model but must stay out of both the rows and the
  // selection, since the group's type is "Space". The empty site group added after it must still
  // get a row.
  model::ShadingSurfaceGroup spaceGroup = addGroup("Space Fins", "Space");
  ASSERT_TRUE(spaceGroup.setSpace(space));
  addSurface(spaceGroup, "Space Fin", southUpright);
  addGroup("Empty Site", "Site");
  auto view = show<FacilityShadingGridView>();
  VTGridController& grid = *view->gridController();
  EXPECT_STREQ(grid.metaObject()->className(), "vantora::FacilityShadingGridController");
  EXPECT_EQ(grid.iddObjectType(), IddObjectType(943));
  EXPECT_EQ(view->gridView()->objectName(), "Shading Surface Group");
  // The first pass checks the rows as built and the second checks them after
  // refreshModelObjects(), so a refresh that doubled or reordered rows would fail.
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    Names rows;
    for (const auto& row : grid.modelObjects()) {
      rows.push_back(row.nameString());
    }
    // The groups were created as Trees, Overhangs, Space Fins and Empty Site, so this order can
    // only come from sorting by name. The indexes used below depend on it: 0 is Empty Site and 2
    // is Trees.
    EXPECT_EQ(rows, (Names{"Empty Site", "Overhangs", "Trees"}));
    grid.refreshModelObjects();
  }
  // The selection is of surfaces; a space's surfaces are not here.
  EXPECT_EQ(shownNames(*view), (Names{"Canopy", "Hedge", "South Awning", "South Fin"}));
  const int all = columnOf(grid, "All");
  EXPECT_EQ(test::subRows(grid, all, grid.modelObjects()[2]), (Names{"Canopy", "Hedge"}));
  EXPECT_TRUE(test::subRows(grid, all, grid.modelObjects()[0]).empty());
  // These columns hold one line per surface inside a group's row, so each wraps its concept in a
  // DataSourceAdapter whose source lists the surfaces and appends a blank row.
  for (const char* label : {"All", "Shading Surface Name", "Transmittance Schedule Name", "Construction Name"}) {
    const auto adapter = grid.baseConcept(columnOf(grid, label)).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << label;
    EXPECT_TRUE(adapter->source().appendBlankRow()) << label;
  }
  // The type belongs to the group itself, with one value per row, so its column has no adapter.
  EXPECT_FALSE(grid.baseConcept(columnOf(grid, "Type")).dynamicCast<DataSourceAdapter>());
}

TEST_F(ShadingGrid, everyCategoryStartsWithTheGroupNameTypeAndAll) {
  auto view = show<FacilityShadingGridView>();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid),
            (Names{"Shading Surface Group Name:---", "Type:caf", "All:---", "Shading Surface Name:c-f",
                   "Transmittance Schedule Name:c-f", "Construction Name:c-f"}));
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_TRUE(grid.baseConcept(2)->isSelector());

  // The ticks are made out of column order, with Construction Name before Type. Type is already
  // one of the three leading columns, so ticking it must not show it twice: three fixed columns
  // plus Construction Name make four.
  grid.setFieldCustom("Construction Name", true);
  grid.setFieldCustom("Type", true);
  grid.setFieldCustom("No Such Column", true);
  // The log has to exist before the category is selected, because building the columns is what
  // raises the assertion about the unknown label. Index 1 is "Custom" in the list checked above.
  const test::AssertionLog log;
  selectCategory(*view, 1);
  EXPECT_EQ(log.expressions(), Names{"false"});
  EXPECT_EQ(labels(grid), (Names{"Shading Surface Group Name", "Type", "All", "Construction Name"}));
  ASSERT_EQ(grid.columnCount(), 4);
}

TEST_F(ShadingGrid, eachFilterHidesTheSurfacesItTurnsAwayWhateverTheOrderTheyWereSet) {
  addSiteAndBuildingShading();
  auto view = show<FacilityShadingGridView>();
  EXPECT_EQ(test::barLabels(*view->filtersLayout()),
            (Names{"H2 Filters:", "H3 Shading Surface Name", "H3 Shading Surface Type", "H3 Degrees Tilt >",
                   "H3 Degrees Tilt <", "H3 Degrees Orientation >", "H3 Degrees Orientation <"}));
  // One setting of all six filters, with the surfaces that should remain. An empty text means no
  // bound or no name filter, and "All" means no type filter.
  struct Case
  {
    QString name;
    QString type;
    QString tiltAbove;
    QString tiltBelow;
    QString orientationAbove;
    QString orientationBelow;
    Names shown;
  };
  const Case cases[] = {
    {"", "All", "", "", "", "", {"Canopy", "Hedge", "South Awning", "South Fin"}},
    {"", "All", "15", "", "", "", {"Hedge", "South Awning", "South Fin"}},
    {"", "All", "", "90", "", "", {"Canopy", "South Awning"}},
    // Both bounds are excluded.
    {"", "All", "45", "90", "", "", {}},
    {"", "All", "90", "0", "", "", {}},
    {"", "All", "", "", "100", "", {"South Awning", "South Fin"}},
    {"", "All", "", "", "", "90", {"Canopy"}},
    {"", "All", "", "", "-1", "90.5", {"Canopy", "Hedge"}},
    {"SOUTH", "All", "", "", "", "", {"South Awning", "South Fin"}},
    {"", "Site", "", "", "", "", {"Canopy", "Hedge"}},
    {"south", "Site", "", "", "", "", {}},
    {"n", "Building", "30", "", "", "", {"South Awning", "South Fin"}},
    {"n", "All", "", "", "", "", {"Canopy", "South Awning", "South Fin"}},
    {"", "All", "", "", "", "", {"Canopy", "Hedge", "South Awning", "South Fin"}},
  };
  // The same view serves all the cases, so each case also starts from the filters of the one
  // before it. Every case sets all six filters, which keeps an old value from leaking into its
  // result, and the closing unfiltered case shows that hidden surfaces come back.
  for (bool typeFirst : {false, true}) {
    for (const Case& c : cases) {
      // With the type set first, it is applied while the other five filters still hold the
      // previous case's values; with it set last, they are already in place. Both orders must end
      // with the same surfaces.
      if (typeFirst) {
        view->typeFilter()->setCurrentText(c.type);
      }
      type(view->nameFilter(), c.name);
      type(view->tiltGreaterThanFilter(), c.tiltAbove);
      type(view->tiltLessThanFilter(), c.tiltBelow);
      type(view->orientationGreaterThanFilter(), c.orientationAbove);
      type(view->orientationLessThanFilter(), c.orientationBelow);
      if (!typeFirst) {
        view->typeFilter()->setCurrentText(c.type);
      }
      // For example, tilt above 45 and below 90 leaves nothing: Canopy is at 0, South Awning at
      // exactly 45, and Hedge and South Fin at exactly 90.
      EXPECT_EQ(shownNames(*view), c.shown)
        << c.name.toStdString() << " | " << c.type.toStdString() << " | " << c.tiltAbove.toStdString() << "-"
        << c.tiltBelow.toStdString() << " | " << c.orientationAbove.toStdString() << "-"
        << c.orientationBelow.toStdString() << (typeFirst ? " (type first)" : "");
    }
  }

  // A lone minus left in one bound is no bound.
  view->tiltGreaterThanFilter()->setText("-");
  // The last case cleared the other filters, so only this bound acts, and it hides Hedge and South
  // Fin at 90. Were the minus read as 0, Canopy would go too, since 0 is not greater than 0.
  type(view->tiltLessThanFilter(), "50");
  EXPECT_EQ(shownNames(*view), (Names{"Canopy", "South Awning"}));

  // A name cannot start with a space.
  type(view->nameFilter(), " Fin");
  EXPECT_EQ(view->nameFilter()->text(), "Fin");
}

TEST_F(ShadingGrid, hiddenSurfacesLeaveTheirGroupsCellsInPlace) {
  addSiteAndBuildingShading();
  auto view = show<FacilityShadingGridView>();
  view->typeFilter()->setCurrentText("Building");
  runQueuedCalls();
  EXPECT_EQ(shownNames(*view), (Names{"South Awning", "South Fin"}));
  // Trees is the second row: its name and type stay, its surfaces go.
  const VTGridController& grid = *view->gridController();
  // The index relies on the sorting by name, with Overhangs at 0 and Trees at 1. It is asserted
  // because the cell checks below would otherwise look at the wrong group.
  ASSERT_EQ(grid.modelObjects()[1].nameString(), "Trees");
  for (const char* label : {"Shading Surface Group Name", "Type"}) {
    // Grid rows count the header as row 0, so the group at index 1 of modelObjects() sits in row
    // 2.
    VTCellWrapper* cell = view->gridView()->cellAt(2, columnOf(grid, label));
    ASSERT_NE(cell, nullptr) << label;
    // isVisibleTo() also takes hidden parents up to the view into account, and it does not need
    // the view itself to be on screen.
    EXPECT_TRUE(cell->isVisibleTo(view.get())) << label;
  }
  test::saveScreenshot(*view, QStringLiteral("facility_shading_filtered"));
}

TEST_F(ShadingGrid, addAndPurgeStayEnabledAndCopyAndRemoveFollowTheSelection) {
  addSiteAndBuildingShading();
  auto view = show<FacilityShadingGridView>();
  QPushButton* add = button(*view, "add");
  QPushButton* copy = button(*view, "copy");
  QPushButton* remove = button(*view, "remove");
  QPushButton* purge = button(*view, "purge");
  ASSERT_TRUE(add && copy && remove && purge);
  // Packs the four enabled flags into one text in the order add, copy, remove, purge, so "a--p"
  // means that only add and purge are enabled.
  const auto state = [&]() {
    return std::string(add->isEnabled() ? "a" : "-") + (copy->isEnabled() ? "c" : "-") +
           (remove->isEnabled() ? "r" : "-") + (purge->isEnabled() ? "p" : "-");
  };
  // Both counters query the model on every call, so they give the current number and not the one
  // at the time they were defined.
  const auto groups = [this]() { return m_model.getConcreteModelObjects<model::ShadingSurfaceGroup>().size(); };
  const auto surfaces = [this]() { return m_model.getConcreteModelObjects<model::ShadingSurface>().size(); };
  EXPECT_EQ(state(), "a--p");

  // With nothing selected Add makes one group; with surfaces selected it
  // makes nothing.
  add->click();
  runQueuedCalls();
  EXPECT_EQ(groups(), 3u);
  VTObjectSelector& selector = *view->gridController()->objectSelector();
  // The picks below must lie in different groups. In creation order, all[0] is Canopy in Trees and
  // all[2] is South Awning in Overhangs; two picks from one group would make that group's count
  // after copying 4, not 3.
  std::vector<model::ShadingSurface> all = m_model.getConcreteModelObjects<model::ShadingSurface>();
  selector.setObjectSelected(all[0], true);
  selector.setObjectSelected(all[2], true);
  EXPECT_EQ(state(), "acrp");
  // Add stays enabled with surfaces selected, yet the click must change neither count.
  add->click();
  runQueuedCalls();
  EXPECT_EQ(groups(), 3u);
  EXPECT_EQ(surfaces(), 4u);

  // Copies stay in their group.
  const model::ShadingSurfaceGroup firstGroup = *all[0].shadingSurfaceGroup();
  copy->click();
  runQueuedCalls();
  // Two selected surfaces give two copies, 4 + 2 = 6. Each group had two surfaces and gains one,
  // so the first group now lists three.
  EXPECT_EQ(surfaces(), 6u);
  EXPECT_EQ(firstGroup.shadingSurfaces().size(), 3u);

  // The groups list their surfaces anew, so the selection is made again.
  selector.setObjectSelected(all[0], true);
  selector.setObjectSelected(all[2], true);
  EXPECT_EQ(state(), "acrp");
  remove->click();
  runQueuedCalls();
  // The vector still holds the removed surfaces, and a null handle shows that they have left the
  // model. The copies stay, so 6 - 2 = 4 remain.
  EXPECT_TRUE(all[0].handle().isNull());
  EXPECT_TRUE(all[2].handle().isNull());
  EXPECT_EQ(surfaces(), 4u);
  EXPECT_EQ(state(), "a--p");

  // Trees and Overhangs each still hold two surfaces, so only the group that Add made is empty.
  purge->click();
  runQueuedCalls();
  EXPECT_EQ(groups(), 2u) << "the added empty group goes";
  EXPECT_EQ(state(), "a--p");
}

TEST_F(ShadingGrid, purgeRemovesEveryEmptyGroupAndTheSurfacesOfNoGroup) {
  model::Space space(m_model);
  const auto emptySite = addGroup("Empty Site", "Site");
  const auto emptyBuilding = addGroup("Empty Building", "Building");
  model::ShadingSurfaceGroup emptySpace = addGroup("Empty Space", "Space");
  // The grid has no row for this group, yet purge must remove it as well, and the space it belongs
  // to must survive.
  ASSERT_TRUE(emptySpace.setSpace(space));
  const auto full = addGroup("Full", "Building");
  addSurface(full, "Kept", flat);
  // Built directly and not through addSurface(), which would give it a group.
  model::ShadingSurface orphan(flat, m_model);
  orphan.setName("Orphan");
  auto view = show<FacilityShadingGridView>();
  // The second round purges a model with nothing left to purge and must change nothing.
  for (int round = 0; round < 2; ++round) {
    button(*view, "purge")->click();
    runQueuedCalls();
    Names left;
    for (const auto& group : m_model.getConcreteModelObjects<model::ShadingSurfaceGroup>()) {
      left.push_back(group.nameString());
    }
    for (const auto& surface : m_model.getConcreteModelObjects<model::ShadingSurface>()) {
      left.push_back(surface.nameString());
    }
    // Group and surface names go into one list, and sorting makes the comparison independent of
    // the order in which the model returns them.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Names{"Full", "Kept"})) << round;
  }
  EXPECT_FALSE(space.handle().isNull());
}

TEST_F(ShadingGrid, applyingAGroupColumnReachesTheGroupsOfTheSelectedSurfacesEachOnce) {
  const auto a = addGroup("A", "Site");
  const auto b = addGroup("B", "Site");
  const auto c = addGroup("C", "Site");
  const auto d = addGroup("D", "Building");
  const auto a1 = addSurface(a, "a1", flat);
  const auto a2 = addSurface(a, "a2", flat);
  const auto b1 = addSurface(b, "b1", flat);
  addSurface(c, "c1", flat);
  addSurface(d, "d1", flat);
  auto view = show<FacilityShadingGridView>();
  VTGridController& grid = *view->gridController();
  // Two of these surfaces share group A and one is in B, so three selected surfaces lead to two
  // groups. C stays unselected as the control.
  for (const auto& surface : {a1, a2, b1}) {
    grid.objectSelector()->setObjectSelected(surface, true);
  }
  const int typeColumn = columnOf(grid, "Type");
  // D is the fourth row: its type cell has the focus, then the button.
  grid.onInFocus(true, true, 3, 4, typeColumn, std::nullopt);
  // The two calls depend on their order: the first makes D's cell the source of the value, with
  // index 3 and grid row 4, and this one, with -1 and 0 for the header, applies it to the
  // selection.
  grid.onInFocus(true, true, -1, 0, typeColumn, std::nullopt);
  EXPECT_EQ(a.shadingSurfaceType(), "Building");
  EXPECT_EQ(b.shadingSurfaceType(), "Building");
  EXPECT_EQ(c.shadingSurfaceType(), "Site");
  EXPECT_EQ(d.shadingSurfaceType(), "Building");
  // Applying the type edits the group in place; the surface must not be moved to D or to another
  // group.
  EXPECT_EQ(a1.shadingSurfaceGroup(), std::optional<model::ShadingSurfaceGroup>(a));
}

TEST_F(ShadingGrid, cellsTakeDropsOfTheirOwnKindOnlyAndTheGridsZoneTakesNone) {
  const auto group = addGroup("Overhangs", "Building");
  model::ShadingSurface surface = addSurface(group, "Fin", southUpright);
  const model::ScheduleConstant schedule(m_model);
  const model::Construction construction(m_model);
  auto view = show<FacilityShadingGridView>();
  auto* scheduleZone = cellEditor<VTDropZone2>(*view, 1, "Transmittance Schedule Name");
  auto* constructionZone = cellEditor<VTDropZone2>(*view, 1, "Construction Name");
  ASSERT_TRUE(scheduleZone && constructionZone);
  // Each zone first gets the other's kind of object. The properties must still be empty
  // afterwards, or the accepted drops below would prove nothing.
  test::dragAndDrop(scheduleZone, idOf(construction).toDragText());
  test::dragAndDrop(constructionZone, idOf(schedule).toDragText());
  EXPECT_FALSE(surface.transmittanceSchedule());
  EXPECT_FALSE(surface.construction());

  test::dragAndDrop(scheduleZone, idOf(schedule).toDragText());
  test::dragAndDrop(constructionZone, idOf(construction).toDragText());
  // Equal handles show that the cell refers to the very object that was dropped, not to a copy of
  // it.
  EXPECT_EQ(surface.transmittanceSchedule()->handle(), schedule.handle());
  EXPECT_EQ(surface.construction()->handle(), construction.handle());

  // The drop goes straight to the controller, past the cells. The group is a valid object of this
  // model, so an unchanged count shows that it was neither copied nor used to make a new row.
  const std::size_t objects = m_model.objects().size();
  view->gridController()->onItemDropped(idOf(group));
  runQueuedCalls();
  EXPECT_EQ(m_model.objects().size(), objects);
  test::saveScreenshot(*view, QStringLiteral("facility_shading_grid"));
}

}  // namespace
