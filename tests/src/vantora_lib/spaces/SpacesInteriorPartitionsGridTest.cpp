// The Interior Partitions grid of the Spaces tab: groups, then their
// surfaces, from one walk so that sub-row i is the same surface in every
// column; blank cells for a space without groups; what the cells write;
// labels of the other Spaces grids in the shared Custom list; rows that
// follow surfaces added under them; and buttons that never act here.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/spaces/SpacesInteriorPartitionsGridView.hpp>

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <QPushButton>

#include <gtest/gtest.h>

using namespace vantora;
using test::addSpace;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;
using test::subRows;

namespace {

using Names = std::vector<std::string>;

// Tests over the grid that lists a space's interior partitions, two levels below the space. The
// members below build an office with three groups and a hall with none before the test body runs,
// so every view opens over the same model. Tests then ask the columns for their sub-rows, write
// through the concepts behind the cells and read the model back, running the queue where the grid
// has to catch up with a change.
class SpacesInteriorPartitionsGrid : public test::SpacesFixture
{
 protected:
  // The group is attached to the space, and the surfaces to the group. An empty list of names
  // gives a group without surfaces.
  model::InteriorPartitionSurfaceGroup addGroup(const model::Space& space, const std::string& name,
                                                const std::vector<std::string>& surfaces) {
    model::InteriorPartitionSurfaceGroup group(m_model);
    group.setName(name);
    group.setParent(space);
    for (const std::string& surfaceName : surfaces) {
      addPartition(group, surfaceName);
    }
    return group;
  }

  // The surface is tied only to its group; it reaches a space through that group's parent.
  model::InteriorPartitionSurface addPartition(const model::InteriorPartitionSurfaceGroup& group,
                                               const std::string& name) {
    model::InteriorPartitionSurface partition({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, m_model);
    partition.setName(name);
    partition.setInteriorPartitionSurfaceGroup(group);
    return partition;
  }

  static void selectCategory(SpacesSubtabGridView& view, int index) {
    view.gridController()->onCategorySelected(index);
    test::runQueuedCalls();
  }

  // Office: "Shelves" with two surfaces, an empty group, "Desks" with one.
  model::Space m_office = addSpace(m_model, "Office");
  model::InteriorPartitionSurfaceGroup m_shelves = addGroup(m_office, "Shelves", {"Shelf 1", "Shelf 2"});
  // A group without surfaces gives no sub-row, so its name is expected in none of the columns.
  model::InteriorPartitionSurfaceGroup m_none = addGroup(m_office, "Nothing", {});
  model::InteriorPartitionSurfaceGroup m_desks = addGroup(m_office, "Desks", {"Desk"});
  // The hall has no groups, which makes its row the case for blank cells.
  model::Space m_hall = addSpace(m_model, "Hall");
};

TEST_F(SpacesInteriorPartitionsGrid, columnsCarryTheirHeaderFlagsAndEveryCategoryStartsWithNameAndAll) {
  auto view = show<SpacesInteriorPartitionsGridView>();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid), (Names{"Space Name:---", "All:---", "Interior Partition Name:c-f",
                                   "Interior Partition Group Name:c-f", "Construction Name:c-f",
                                   "Convert to Internal Mass:caf"}));
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_TRUE(grid.baseConcept(1)->isSelector());
  // Both names can be edited in their cells but don't open an inspector.
  for (const char* field : {"Interior Partition Name", "Interior Partition Group Name"}) {
    const auto name = innerConcept<NameLineEditConcept>(grid, columnOf(grid, field));
    ASSERT_TRUE(name) << field;
    EXPECT_FALSE(name->isInspectable()) << field;
    EXPECT_FALSE(name->isLocked()) << field;
  }
  selectCategory(*view, 1);
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All"}));
}

// The shared Custom list: "Surface Area" is built, the subsurfaces grid's
// shelf label goes quietly, every other unknown label is reported.
TEST_F(SpacesInteriorPartitionsGrid, aCustomListOfOtherGridsLabelsKeepsThePartitionColumns) {
  // Of the five labels two are built. Three are dropped, but only "Story" and "Load Name" are
  // reported, hence two entries in the log.
  customList().setValue("customFields", QStringList{"Story", "Surface Area", "Daylighting Shelf Name",
                                                    "Convert to Internal Mass", "Load Name"});
  auto view = show<SpacesInteriorPartitionsGridView>();
  const test::AssertionLog log;
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All", "Surface Area", "Convert to Internal Mass"}));
  // Custom columns start at index 2, after the two fixed ones.
  EXPECT_EQ(headings(grid)[2], "Surface Area:caf");
  EXPECT_EQ(log.expressions(), (Names{"false", "false"}));
}

TEST_F(SpacesInteriorPartitionsGrid, subRowsAreTheGroupsSurfacesLinedUpWithBlankCellsForASpaceWithoutGroups) {
  auto view = show<SpacesInteriorPartitionsGridView>();
  customList().setValue("customFields", QStringList{"Surface Area"});
  VTGridController& grid = *view->gridController();
  const Names surfaces = {"Shelf 1", "Shelf 2", "Desk"};
  struct Case
  {
    std::string column;
    Names office;
  };
  // Lists by column what the office's sub-rows hold. The group column repeats a group for each of
  // its surfaces, so sub-row 1 is "Shelf 2" in one column and "Shelves" in the other, and a line
  // across the row stays one surface.
  const Case cases[] = {
    {"All", surfaces},
    {"Interior Partition Name", surfaces},
    {"Interior Partition Group Name", {"Shelves", "Shelves", "Desks"}},
    {"Construction Name", surfaces},
    {"Convert to Internal Mass", surfaces},
  };
  for (const Case& c : cases) {
    const int column = columnOf(grid, c.column);
    ASSERT_GE(column, 0) << c.column;
    EXPECT_EQ(subRows(grid, column, m_office), c.office) << c.column;
    // The source gives the hall nothing at all; its one visible line comes from the appended blank
    // row.
    EXPECT_TRUE(subRows(grid, column, m_hall).empty()) << c.column;
    const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << c.column;
    EXPECT_TRUE(adapter->source().appendBlankRow()) << c.column;
    // There is no trailing concept, so these columns offer no drop zone below their last sub-row.
    EXPECT_TRUE(adapter->source().trailingConcept().isNull()) << c.column;
  }
  // Two shelves and one desk. Groups and spaces are not among the objects to select.
  EXPECT_EQ(grid.selectorObjects().size(), 3U);

  // On screen: the hall has one blank sub-row in each column, with no
  // editor and no object behind it.
  const auto rows = grid.modelObjects();
  const auto hall = std::find(rows.begin(), rows.end(), model::ModelObject(m_hall));
  // The header takes view row 0, so the hall's view row is one more than its place among the model
  // objects. Both numbers are needed by getObject below.
  const int hallRow = static_cast<int>(hall - rows.begin()) + 1;
  // Cells exist only for built rows, so this is checked before any cell is fetched.
  ASSERT_TRUE(view->gridView()->isRowBuilt(hallRow));
  for (int column = 1; column < grid.columnCount(); ++column) {
    VTCellWrapper* cell = view->gridView()->cellAt(hallRow, column);
    ASSERT_NE(cell, nullptr) << column;
    ASSERT_EQ(cell->holders().size(), 1U) << column;
    const QWidget* blank = cell->holders().front()->widget();
    ASSERT_NE(blank, nullptr) << column;
    // The exact class name is compared because an editor would report its own class; a plain
    // QWidget without children is an empty placeholder.
    EXPECT_STREQ(blank->metaObject()->className(), "QWidget") << column;
    EXPECT_TRUE(blank->findChildren<QWidget*>().isEmpty()) << column;
    EXPECT_FALSE(grid.objectSelector()->getObject(hallRow - 1, hallRow, column, 0)) << column;
  }
}

TEST_F(SpacesInteriorPartitionsGrid, cellsWriteTheirOwnSurfaceOrGroupAndRefuseWhatDoesNotFit) {
  customList().setValue("customFields", QStringList{"Surface Area"});
  auto view = show<SpacesInteriorPartitionsGridView>();
  const VTGridController& grid = *view->gridController();
  // Two surfaces of the same group, so a write to one can be checked not to reach the other.
  const std::vector<model::InteriorPartitionSurface> shelves = m_shelves.interiorPartitionSurfaces();
  const ConceptProxy shelf{model::ModelObject(shelves.front())};
  const ConceptProxy other{model::ModelObject(shelves.back())};

  // Renaming the group on one sub-row renames the group itself.
  const auto group = innerConcept<NameLineEditConcept>(grid, columnOf(grid, "Interior Partition Group Name"));
  ASSERT_TRUE(group);
  group->set(ConceptProxy(model::ModelObject(m_shelves)), "Racks");
  // One write changes two sub-rows, because both show the same group.
  EXPECT_EQ(subRows(grid, columnOf(grid, "Interior Partition Group Name"), m_office),
            (Names{"Racks", "Racks", "Desks"}));

  const model::Construction construction(m_model);
  const auto zone = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Construction Name"));
  ASSERT_TRUE(zone);
  EXPECT_TRUE(zone->isDefaulted(shelf));
  // A schedule is refused, so the construction set next is the first value the surface gets.
  EXPECT_FALSE(zone->set(shelf, model::ScheduleConstant(m_model)));
  EXPECT_TRUE(zone->set(shelf, construction));
  EXPECT_EQ(shelves.front().construction(), model::ConstructionBase(construction));
  EXPECT_FALSE(zone->isDefaulted(shelf));
  // The other shelf stays without a construction, though it shares the group.
  EXPECT_FALSE(shelves.back().construction());
  zone->reset(shelf);
  // Reset brings back the default and not merely an empty cell.
  EXPECT_TRUE(shelves.front().isConstructionDefaulted());

  const auto convert = innerConcept<CheckBoxConceptBoolReturn>(grid, columnOf(grid, "Convert to Internal Mass"));
  ASSERT_TRUE(convert);
  // Partitions convert by default; the tick of one sub-row is its own.
  EXPECT_TRUE(convert->get(shelf));
  EXPECT_TRUE(convert->set(shelf, false));
  EXPECT_FALSE(shelves.front().converttoInternalMass());
  EXPECT_TRUE(shelves.back().converttoInternalMass());
  EXPECT_FALSE(convert->get(shelf));

  // The area column exists only under Custom. The switch replaces the columns, so the area concept
  // is looked up after it, and the other columns are dealt with before it.
  selectCategory(*view, 1);
  const auto area = innerConcept<OptionalValueEditConcept<double>>(grid, columnOf(grid, "Surface Area"));
  ASSERT_TRUE(area);
  EXPECT_TRUE(area->set(other, 2.5));
  EXPECT_EQ(shelves.back().surfaceArea(), 2.5);
  EXPECT_EQ(area->get(other), 2.5);
  // A negative area is refused and the 2.5 written before stays.
  EXPECT_FALSE(area->set(other, -1.0));
  EXPECT_EQ(shelves.back().surfaceArea(), 2.5);
}

// A surface added to a group of a shown row appears under that row without
// a rebuild of the grid.
TEST_F(SpacesInteriorPartitionsGrid, aSurfaceAddedToAShownGroupAppearsUnderItsSpace) {
  auto view = show<SpacesInteriorPartitionsGridView>();
  VTGridController& grid = *view->gridController();
  // One surface goes into a group already shown, and a whole new group goes under the hall, which
  // had only its blank line.
  const model::InteriorPartitionSurface added = addPartition(m_desks, "Lamp");
  model::InteriorPartitionSurfaceGroup fresh = addGroup(m_hall, "Screens", {"Screen"});
  // The grid takes up the new objects in queued calls, so they must run before its objects are
  // read.
  test::runQueuedCalls();
  const std::set<model::ModelObject> listed = grid.selectorObjects();
  EXPECT_EQ(listed.count(added), 1U);
  EXPECT_EQ(listed.count(fresh.interiorPartitionSurfaces().front()), 1U);
  // The new surface must be found under its own space only, through the group it was added to.
  EXPECT_TRUE(grid.belongsToRow(added, m_office));
  EXPECT_FALSE(grid.belongsToRow(added, m_hall));
}

TEST_F(SpacesInteriorPartitionsGrid, noButtonIsEverEnabled) {
  auto view = show<SpacesInteriorPartitionsGridView>();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  const model::InteriorPartitionSurface desk = m_desks.interiorPartitionSurfaces().front();
  // Covers the state before a selection, during it and after it is taken back.
  for (bool selected : {false, true, false}) {
    view->gridController()->objectSelector()->setObjectSelected(desk, selected);
    test::runQueuedCalls();
    // Shows that the selection really took effect, so that disabled buttons can't be put down to
    // an empty selection.
    EXPECT_EQ(view->gridController()->selectedObjects().size(), selected ? 1U : 0U);
    for (QPushButton* button :
         {buttons.addButton(), buttons.copyButton(), buttons.removeButton(), buttons.purgeButton()}) {
      EXPECT_FALSE(button->isEnabled()) << selected;
    }
  }
}

TEST_F(SpacesInteriorPartitionsGrid, looksLikeASpreadsheetOfPartitionsUnderEachSpace) {
  model::Construction construction(m_model);
  construction.setName("Gypsum Board");
  // Set before the view opens, so the picture has a construction cell with a name beside others
  // without one.
  model::InteriorPartitionSurface(m_shelves.interiorPartitionSurfaces().front()).setConstruction(construction);
  auto view = show<SpacesInteriorPartitionsGridView>();
  test::saveScreenshot(*view, QStringLiteral("spaces_interior_partitions"));
  // Row 1 is the first below the header. The test asks only that it is built and does not compare
  // the picture.
  EXPECT_TRUE(view->gridView()->isRowBuilt(1));
}

}  // namespace
