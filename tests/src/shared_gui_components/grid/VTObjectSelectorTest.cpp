// The object selector over real spaces and surfaces, with real holders
// around real editors: registration, selection, the row filter and lock
// test with their row rules, removed objects, focus, late widgets, and rows
// whose records are made only when needed.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace vantora;
using vantora::test::LogCapture;

namespace {

using Subrow = std::optional<int>;

// Columns of the test grid.
constexpr int selectColumn = 0;
constexpr int nameColumn = 1;
constexpr int valueColumn = 2;

// One announced change: the cell and its flags.
struct Announced
{
  int gridRow;
  int column;
  Subrow subrow;
  // Kept as the positive flag that the signal carries; hidden() below returns its opposite.
  bool visible;
  bool selected;
  bool locked;
};

// A unit square in the z = 0 plane, shifted along x. Offset 2 gives corners from x = 2 to x = 3,
// so the squares of offsets 0, 1 and 2 lie side by side and share edges without overlapping.
std::vector<model::PlanarSurface::Vertex> square(int offset) {
  const double x = offset;
  return {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
}

class ObjectSelector : public ::testing::Test
{
 protected:
  // Fills the model with four spaces and three surfaces per space, but registers nothing in the
  // selector: each test adds the rows it needs. The surfaces are not assigned to a space in the
  // model. What ties surfaces[i] to spaces[i] is that addSurfaceRow puts them in one grid row.
  ObjectSelector() {
    for (int i = 0; i < 4; ++i) {
      spaces.emplace_back(model);
      spaces.back().setName("Space " + std::to_string(i));
      for (int s = 0; s < 3; ++s) {
        surfaces[i].emplace_back(square(s), model);
      }
    }
    QObject::connect(&selector, &VTObjectSelector::gridCellChanged,
                     [this](const GridCellLocation& location, const GridCellInfo& info) {
                       // Each change is kept twice: in order in announced, and as the newest state
                       // per cell in last. Tests clear announced to count the changes of one step;
                       // state(), hidden() and locked() read last and so still know the earlier
                       // changes.
                       announced.push_back({location.gridRow(), location.column(), location.subrow(), info.isVisible(),
                                            info.isSelected(), info.isLocked()});
                       last[{location.gridRow(), location.column(), location.subrow()}] = announced.back();
                     });
  }

  // A holder around a real check box, as the select column has.
  VTWidgetHolder* holder() { return new VTWidgetHolder(&page, new VTCheckBox3(), true); }

  // Row i of the spaces: select box, parent name, a value; no sub-rows.
  void addSpaceRow(int i, bool withSelect = true) {
    // Grid row 0 is left to the header, so model row 0 stands at grid row 1.
    const int gridRow = i + 1;
    if (withSelect) {
      // The three closing flags say, in order, whether the cell is a selector cell, whether it is
      // the row's parent cell and whether it starts locked.
      selector.addObject(spaces[i], holder(), i, gridRow, selectColumn, std::nullopt, true, false, false);
    }
    // A null holder registers a record without a widget. Flags are still tracked and announced for
    // it, which is all that most of these tests read.
    selector.addObject(spaces[i], nullptr, i, gridRow, nameColumn, std::nullopt, false, true, false);
    selector.addObject(spaces[i], nullptr, i, gridRow, valueColumn, std::nullopt, false, false, false);
  }

  // Row i with its surfaces as sub-rows of the select and value columns,
  // and the space's name as the row's parent cell.
  void addSurfaceRow(int i) {
    // One surface row makes seven cells: the parent name cell, and a select and a value cell for
    // each of three sub-rows. The select cells carry the surfaces, so ticking one selects a
    // surface and not the space.
    const int gridRow = i + 1;
    selector.addObject(spaces[i], nullptr, i, gridRow, nameColumn, std::nullopt, false, true, false);
    for (int s = 0; s < 3; ++s) {
      selector.addObject(surfaces[i][s], nullptr, i, gridRow, selectColumn, s, true, false, false);
      selector.addObject(surfaces[i][s], nullptr, i, gridRow, valueColumn, s, false, false, false);
    }
  }

  // The last announced flags of a cell; none when it never changed.
  std::optional<Announced> state(int gridRow, int column, Subrow subrow = std::nullopt) const {
    const auto found = last.find({gridRow, column, subrow});
    return found == last.end() ? std::nullopt : std::optional<Announced>(found->second);
  }
  bool hidden(int gridRow, int column, Subrow subrow = std::nullopt) const {
    // A cell that was never announced has no state and counts as not hidden; locked() does the
    // same. A false result therefore means either that the cell was shown again or that it never
    // changed.
    const auto cell = state(gridRow, column, subrow);
    return cell && !cell->visible;
  }
  bool locked(int gridRow, int column, Subrow subrow = std::nullopt) const {
    const auto cell = state(gridRow, column, subrow);
    return cell && cell->locked;
  }

  // Declared before the spaces and surfaces, so that it is destroyed after the objects that refer
  // to it.
  model::Model model;
  std::vector<model::Space> spaces;
  std::map<int, std::vector<model::Surface>> surfaces;
  QWidget page;
  VTObjectSelector selector;
  std::vector<Announced> announced;
  // Keyed by grid row, column and sub-row. An empty sub-row is a key of its own, distinct from
  // sub-row 0, so the cell of a plain row and a first sub-row never share an entry.
  std::map<std::tuple<int, int, Subrow>, Announced> last;
};

TEST(GridCellLocation, comparesAllFieldsAndOrdersByPosition) {
  struct Case
  {
    // The fields are model row, grid row, column and sub-row, in the order the constructor takes
    // them.
    std::tuple<int, int, int, Subrow> a;
    std::tuple<int, int, int, Subrow> b;
    bool equal;
    bool less;
  };
  const std::vector<Case> cases{
    {{0, 1, 2, std::nullopt}, {0, 1, 2, std::nullopt}, true, false},
    {{0, 1, 2, 3}, {0, 1, 2, 3}, true, false},
    {{0, 1, 2, std::nullopt}, {0, 1, 2, 0}, false, true},  // no sub-row first
    {{0, 1, 2, 4}, {0, 1, 2, 3}, false, false},
    {{5, 1, 2, 3}, {0, 1, 2, 3}, false, false},  // the model row is not ordered
    {{9, 1, 9, 9}, {0, 2, 0, 0}, false, true},
    {{0, 3, 1, 7}, {0, 3, 2, std::nullopt}, false, true},
  };
  // Equality and order look at different fields. Model rows 5 and 0 with the rest alike are
  // unequal, yet the first is not less. In {9, 1, 9, 9} against {0, 2, 0, 0}, grid row 1 before 2
  // decides, although every other field is larger.
  for (const Case& c : cases) {
    const GridCellLocation a(std::get<0>(c.a), std::get<1>(c.a), std::get<2>(c.a), std::get<3>(c.a));
    const GridCellLocation b(std::get<0>(c.b), std::get<1>(c.b), std::get<2>(c.b), std::get<3>(c.b));
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a < b, c.less);
  }
  // Qt's meta type of the location compares with the same operator.
  const GridCellLocation a(0, 1, 2, 3);
  const GridCellLocation b(0, 1, 2, 3);
  const GridCellLocation c(0, 1, 2, std::nullopt);
  // The meta type also answers false for a type without a comparison operator, so it is this true
  // result that shows the operator was found.
  EXPECT_TRUE(QMetaType::fromType<GridCellLocation>().equals(&a, &b));
  EXPECT_FALSE(QMetaType::fromType<GridCellLocation>().equals(&a, &c));
}

TEST_F(ObjectSelector, registrationReplacesThePositionSilently) {
  addSurfaceRow(0);
  EXPECT_EQ(selector.cellCount(), 7u);
  EXPECT_EQ(selector.getObject(0, 1, valueColumn, 2), std::optional<model::ModelObject>(surfaces[0][2]));
  // The position holds sub-rows 0 to 2 and no cell without a sub-row; asking without one does not
  // fall back to a sub-row.
  EXPECT_EQ(selector.getObject(0, 1, valueColumn, std::nullopt), std::nullopt);
  EXPECT_EQ(selector.getObject(0, 1, nameColumn, std::nullopt), std::optional<model::ModelObject>(spaces[0]));

  // The same sub-row again replaces one cell.
  selector.addObject(surfaces[0][0], nullptr, 0, 1, valueColumn, 1, false, false, false);
  EXPECT_EQ(selector.cellCount(), 7u);
  EXPECT_EQ(selector.getObject(0, 1, valueColumn, 1), std::optional<model::ModelObject>(surfaces[0][0]));
  // Without a sub-row it replaces every sub-row of the position.
  selector.addObject(spaces[0], nullptr, 0, 1, valueColumn, std::nullopt, false, false, false);
  // Three value sub-rows go and one plain cell comes: 7 - 3 + 1 = 5.
  EXPECT_EQ(selector.cellCount(), 5u);
  selector.removeObject(0, 1, selectColumn, 1);
  EXPECT_EQ(selector.cellCount(), 4u);
  selector.removeObject(0, 1, selectColumn);
  // Removing without a sub-row takes the two select cells still there, 0 and 2, and leaves the
  // name cell and the value cell.
  EXPECT_EQ(selector.cellCount(), 2u);
  // Neither registering nor removing a cell announces a change, so a caller that builds rows sets
  // off no restyling.
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(selector.selectorObjects().empty());
}

TEST_F(ObjectSelector, selectAllAndClearSelectionCountSelectorCells) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
  selector.selectAll();
  ASSERT_EQ(counts.size(), 1);
  // The first number counts the selected selector cells, the second those that could be selected.
  // Hidden and locked ones drop out of the second, as later tests show.
  EXPECT_EQ(counts.at(0), (QList<QVariant>{3, 3}));
  EXPECT_EQ(announced.size(), 9u);  // every cell of the three rows
  EXPECT_EQ(selector.selectedObjects().size(), 3u);
  EXPECT_TRUE(selector.getObjectSelected(spaces[1]));

  announced.clear();
  selector.selectAll();  // nothing changes, nothing is announced
  EXPECT_TRUE(announced.empty());
  selector.clearSelection();
  // Index 2, because the second selectAll() reported its counts at index 1 although it changed no
  // cell. Cell changes are announced only when a flag really changes, while the counts follow each
  // of these calls.
  EXPECT_EQ(counts.at(2), (QList<QVariant>{0, 3}));
  EXPECT_EQ(announced.size(), 9u);
  EXPECT_TRUE(selector.selectedObjects().empty());
  EXPECT_FALSE(selector.getObjectSelected(spaces[1]));
}

TEST_F(ObjectSelector, subRowSelectBoxesStandForTheSourcesObjects) {
  addSurfaceRow(0);
  const std::set<model::ModelObject> rowSurfaces(surfaces[0].begin(), surfaces[0].end());
  EXPECT_EQ(selector.selectorObjects(), rowSurfaces);
  EXPECT_EQ(selector.selectableObjects(), rowSurfaces);

  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
  selector.setObjectSelected(surfaces[0][1], true);
  // One of three surfaces is selected. The space is no selector object here, so it counts in
  // neither number.
  EXPECT_EQ(counts.takeLast(), (QList<QVariant>{1, 3}));
  // Only that sub-row's cells: the row's own name cell stays unselected.
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_TRUE(state(1, valueColumn, 1)->selected);
  // No state at all rather than an unselected one: the name cell was never announced, since
  // selecting a sub-row does not spread to the parent cell.
  EXPECT_FALSE(state(1, nameColumn).has_value());
  EXPECT_TRUE(selector.getObjectSelected(surfaces[0][1]));
  EXPECT_FALSE(selector.getObjectSelected(spaces[0]));
  EXPECT_EQ(selector.selectedObjects(), (std::set<model::ModelObject>{surfaces[0][1]}));
}

TEST_F(ObjectSelector, gridWithoutSelectColumnSelectsNothing) {
  addSpaceRow(0, false);
  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
  selector.selectAll();
  // Without selector cells there is nothing to count or select, but the counts are still reported,
  // as two zeros.
  EXPECT_EQ(counts.at(0), (QList<QVariant>{0, 0}));
  EXPECT_TRUE(announced.empty());
  // The filter still works through the parent cell.
  selector.setObjectFilter([](const model::ModelObject&) { return false; });
  EXPECT_TRUE(hidden(1, nameColumn));
  EXPECT_TRUE(hidden(1, valueColumn));
}

// The row rules: which cells a filter or lock test reaches, for rows with
// and without sub-rows and with a parent cell.
struct RowRuleCase
{
  const char* name;
  // Chooses addSurfaceRow over addSpaceRow. In a plain row both sub-row expectations below name
  // the same value cell and must therefore be equal.
  bool subRows;
  // Rejected (or locked) objects: the space, and surface 1 of it.
  bool rejectSpace;
  bool rejectSurface;
  // Expected for the value cell of sub-row 0 and 1 (or of the row), and
  // the parent cell.
  bool subrow0Reached;
  bool subrow1Reached;
  bool parentReached;
};

// Each case runs twice, with the flag of the tuple choosing between the filter and the lock test.
// Five cases give ten runs, which hold both tests to the same reach over a row.
class RowRules
  : public ObjectSelector
  , public ::testing::WithParamInterface<std::tuple<RowRuleCase, bool>>
{
};

TEST_P(RowRules, reachTheCellsOfTheRowOrSubRow) {
  const RowRuleCase c = std::get<0>(GetParam());
  const bool lockTest = std::get<1>(GetParam());
  SCOPED_TRACE(std::string(c.name) + (lockTest ? " (lock)" : " (filter)"));
  c.subRows ? addSurfaceRow(0) : addSpaceRow(0);
  c.subRows ? addSurfaceRow(1) : addSpaceRow(1);
  const model::ModelObject space = spaces[0];
  const model::ModelObject surface = surfaces[0][1];
  // States the rejection once for both modes. A lock test returns true for what it locks, while a
  // filter returns true for what it keeps, so the filter below passes the negation.
  auto reject = [&](const model::ModelObject& object) {
    return (c.rejectSpace && object == space) || (c.rejectSurface && object == surface);
  };
  const auto reached = [&](int gridRow, int column, Subrow subrow) {
    return lockTest ? locked(gridRow, column, subrow) : hidden(gridRow, column, subrow);
  };
  if (lockTest) {
    selector.setObjectIsLocked(reject);
  } else {
    selector.setObjectFilter([&](const model::ModelObject& object) { return !reject(object); });
  }
  const Subrow sub0 = c.subRows ? Subrow(0) : std::nullopt;
  const Subrow sub1 = c.subRows ? Subrow(1) : std::nullopt;
  EXPECT_EQ(reached(1, valueColumn, sub0), c.subrow0Reached);
  EXPECT_EQ(reached(1, valueColumn, sub1), c.subrow1Reached);
  // The select cell of a sub-row shares the fate of its value cell.
  EXPECT_EQ(reached(1, selectColumn, sub1), c.subrow1Reached);
  // The parent cell is reached through its own object alone: a rejected surface takes its sub-row
  // and leaves the name cell as it was.
  EXPECT_EQ(reached(1, nameColumn, std::nullopt), c.parentReached);
  // The other row is never touched.
  EXPECT_FALSE(reached(2, valueColumn, sub0));
  EXPECT_FALSE(reached(2, nameColumn, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(
  ObjectSelector, RowRules,
  ::testing::Combine(::testing::Values(RowRuleCase{"plain row, space rejected", false, true, false, true, true, true},
                                       RowRuleCase{"plain row, nothing rejected", false, false, false, false, false,
                                                   false},
                                       RowRuleCase{"sub-rows, one surface rejected", true, false, true, false, true,
                                                   false},
                                       RowRuleCase{"sub-rows, parent rejected", true, true, false, true, true, true},
                                       RowRuleCase{"sub-rows, parent and a surface rejected", true, true, true, true,
                                                   true, true}),
                     ::testing::Bool()));

TEST_F(ObjectSelector, aVisibleParentShowsItsRowBeforeSubRowsHideTheirOwn) {
  addSurfaceRow(0);
  // All three surfaces pass this filter, so sub-row 2 is hidden through its parent alone.
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != spaces[0]; });
  EXPECT_TRUE(hidden(1, valueColumn, 2));
  // Accepting the space again shows the whole row, then hides the rejected
  // surface's sub-row only.
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != surfaces[0][2]; });
  EXPECT_FALSE(hidden(1, nameColumn));
  EXPECT_FALSE(hidden(1, valueColumn, 0));
  // This depends on the order within one pass. The accepted parent shows the whole row first and
  // the sub-rows are judged after it; the other way round, the parent would show sub-row 2 again.
  EXPECT_TRUE(hidden(1, valueColumn, 2));
  EXPECT_TRUE(hidden(1, selectColumn, 2));
}

TEST_F(ObjectSelector, hiddenOrLockedRowsLoseTheirSelectionAndStayDeselected) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  selector.selectAll();
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != spaces[0]; });
  // Being hidden takes the selection away, and so does being locked two lines on. Of three
  // selected spaces only spaces[2] remains.
  EXPECT_FALSE(state(1, valueColumn)->selected);
  selector.setObjectIsLocked([&](const model::ModelObject& object) { return object == spaces[1]; });
  EXPECT_FALSE(state(2, valueColumn)->selected);
  EXPECT_EQ(selector.selectedObjects(), (std::set<model::ModelObject>{spaces[2]}));
  EXPECT_EQ(selector.selectableObjects(), (std::set<model::ModelObject>{spaces[2]}));
  // Counts selector cells whatever their state, unlike selectableObjects(), which leaves out the
  // hidden row 1 and the locked row 2.
  EXPECT_EQ(selector.selectorObjects().size(), 3u);

  selector.setObjectFilter(VTObjectSelector::getDefaultFilter());
  EXPECT_TRUE(state(1, valueColumn)->visible);
  // Showing the row again does not bring back the selection it lost when it was hidden.
  EXPECT_FALSE(state(1, valueColumn)->selected);
  // A test that locks nothing lifts no lock.
  selector.setObjectIsLocked(VTObjectSelector::getDefaultIsLocked());
  // The filter can show a row again, but locks add up: a lock test sets locks and a later one that
  // returns false leaves them.
  EXPECT_TRUE(locked(2, valueColumn));
}

TEST_F(ObjectSelector, tickingAHiddenOrLockedRowSelectsNothing) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  // Row 3 is registered locked by its editor.
  selector.addObject(spaces[2], holder(), 2, 3, selectColumn, std::nullopt, true, false, true);
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != spaces[0]; });
  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);

  const struct
  {
    int space;
    // Row 1 is hidden and row 3 locked, which leaves one selectable row: the second number stays
    // 1. The first becomes 1 only for spaces[1].
    QList<QVariant> counts;
  } cases[] = {{0, {0, 1}}, {2, {0, 1}}, {1, {1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.space);
    announced.clear();
    selector.setObjectSelected(spaces[c.space], true);
    EXPECT_EQ(counts.takeLast(), c.counts);
    EXPECT_EQ(selector.getObjectSelected(spaces[c.space]), c.space == 1);
    // A refused tick announces no cell, though the counts are still reported. An accepted one
    // announces the row's select, name and value cells.
    EXPECT_EQ(announced.size(), c.space == 1 ? 3u : 0u);
  }
  selector.setObjectSelected(spaces[1], false);
  EXPECT_EQ(counts.takeLast(), (QList<QVariant>{0, 1}));
}

TEST_F(ObjectSelector, aSelectedHiddenSelectorCellIsReported) {
  // A sub-row select box selected with its whole row, then hidden by the
  // filter while its row-wide selection stays: the fault is logged.
  addSurfaceRow(0);
  // A select cell without a sub-row, in a fourth column. Selecting it selects the whole row,
  // sub-rows included, and that is how the hidden sub-row 1 gets selected below.
  selector.addObject(spaces[0], nullptr, 0, 1, 3, std::nullopt, true, false, false);
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != surfaces[0][1]; });
  selector.selectAll();
  EXPECT_TRUE(state(1, selectColumn, 1)->selected);
  LogCapture log("BOOST_ASSERT");
  selector.clearSelection();
  EXPECT_TRUE(log.contains(LogLevel::Fatal, "!(info->isSelected())"));
  // The failed check is logged and the operation goes on: the hidden cell still ends deselected.
  EXPECT_FALSE(state(1, selectColumn, 1)->selected);
}

TEST_F(ObjectSelector, removedObjectsRowsAreHiddenDeselectedAndLocked) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  selector.selectAll();
  announced.clear();
  // Taken before the removal, since the selector is told of the removed object by its handle.
  const UUID handle = spaces[1].handle();
  spaces[1].remove();
  selector.onObjectRemoved(handle);
  // The row's three cells change once each, with the hidden, deselected and locked flags in a
  // single announcement.
  EXPECT_EQ(announced.size(), 3u);
  EXPECT_TRUE(hidden(2, nameColumn));
  EXPECT_TRUE(locked(2, valueColumn));
  EXPECT_FALSE(state(2, selectColumn)->selected);
  EXPECT_EQ(selector.selectableObjects().size(), 2u);
  // A later filter treats them as any other row; the lock stays.
  selector.setObjectFilter([](const model::ModelObject&) { return true; });
  // The removal hides the row once but leaves no lasting mark against being shown. Its lock does
  // last, as locks do under any later filter.
  EXPECT_FALSE(hidden(2, nameColumn));
  EXPECT_TRUE(locked(2, nameColumn));
}

// Views enable their copy and remove actions by these counts.
TEST_F(ObjectSelector, removalsAndClearsThatChangeTheCountsReportThem) {
  struct Case
  {
    const char* name;
    std::vector<int> selected;
    int removed;  // -1: clear the selector instead
    // Removing an unselected row still reports, because the selectable count falls from 3 to 2
    // while one row stays selected. Clearing reports only if there was a selection to lose.
    std::vector<QList<QVariant>> reported;
  };
  const Case cases[] = {
    {"a selected row removed", {0, 1}, 1, {{1, 2}}},
    {"an unselected row removed", {0}, 2, {{1, 2}}},
    {"cleared with a selection", {0}, -1, {{0, 0}}},
    {"cleared without a selection", {}, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    selector.clear();
    // Hides the fixture's model for this case. The spaces are refilled from it, and each must be
    // in the vector before addSpaceRow reads it by index.
    model::Model model;
    spaces.clear();
    for (int i = 0; i < 3; ++i) {
      spaces.emplace_back(model);
      addSpaceRow(i);
    }
    for (int i : c.selected) {
      selector.setObjectSelected(spaces[i], true);
    }
    // Set up after the ticks, so that it records the removal or the clearing alone.
    QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
    if (c.removed < 0) {
      selector.clear();
    } else {
      const UUID handle = spaces[c.removed].handle();
      spaces[c.removed].remove();
      selector.onObjectRemoved(handle);
    }
    std::vector<QList<QVariant>> reported(counts.begin(), counts.end());
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(ObjectSelector, rowStyleTouchesOnlyThatRow) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  bool rejectAll = false;
  selector.setObjectFilter([&](const model::ModelObject&) { return !rejectAll; });
  // The filter reads this flag by reference, so its answer changes without the selector being
  // told. The rows keep their old state until something has them judged again.
  rejectAll = true;
  int calls = 0;
  selector.setObjectIsLocked([&](const model::ModelObject&) {
    ++calls;
    return false;
  });
  // Setting the lock test already ran it over the rows; the reset leaves the calls of the one
  // restyled row.
  calls = 0;
  announced.clear();
  selector.onRowNeedsStyle(1, 2);
  EXPECT_EQ(calls, 2);  // the select box and the parent cell
  EXPECT_EQ(announced.size(), 3u);
  EXPECT_TRUE(hidden(2, valueColumn));
  // The filter would now reject this row too, so its being visible shows that it was not judged
  // again.
  EXPECT_FALSE(hidden(1, valueColumn));
  // A model row that does not match the grid row's cells changes nothing.
  announced.clear();
  // Grid row 3 was registered with model row 2, so the pair 0 and 3 matches no cell; grid row 40
  // holds none at all. Both the model row and the grid row must agree.
  selector.onRowNeedsStyle(0, 3);
  selector.onRowNeedsStyle(5, 40);
  EXPECT_TRUE(announced.empty());
}

TEST_F(ObjectSelector, clearForgetsEverythingAndRestoresTheDefaults) {
  addSpaceRow(0);
  // Both tests are set to the opposite of the defaults, so that the checks after clear() can tell
  // restored defaults from tests left in place.
  selector.setObjectFilter([](const model::ModelObject&) { return false; });
  selector.setObjectIsLocked([](const model::ModelObject&) { return true; });
  selector.clear();
  EXPECT_EQ(selector.cellCount(), 0u);
  EXPECT_TRUE(selector.getObjectFilter()(spaces[0]));
  EXPECT_FALSE(selector.getObjectIsLocked()(spaces[0]));
  EXPECT_EQ(selector.getObject(0, 1, nameColumn, std::nullopt), std::nullopt);
  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
  selector.selectAll();
  EXPECT_EQ(counts.at(0), (QList<QVariant>{0, 0}));
}

TEST_F(ObjectSelector, focusTravelsFromEditorToSelectorWithThePosition) {
  auto* edit = new VTLineEdit2();
  auto* cellHolder = new VTWidgetHolder(&page, edit, false);
  // The holder passes on the editor's signal, which knows no position. The selector adds the model
  // row, grid row, column and sub-row under which the holder was registered.
  QObject::connect(edit, &VTLineEdit2::inFocus, cellHolder, &VTWidgetHolder::inFocus);
  selector.addObject(spaces[0], cellHolder, 0, 1, valueColumn, 2, false, false, false);
  QSignalSpy focus(&selector, &VTObjectSelector::inFocus);
  emit edit->inFocus(true, true);
  ASSERT_EQ(focus.size(), 1);
  EXPECT_EQ(focus.at(0).at(0).toBool(), true);
  EXPECT_EQ(focus.at(0).at(2).toInt(), 0);
  EXPECT_EQ(focus.at(0).at(3).toInt(), 1);
  EXPECT_EQ(focus.at(0).at(4).toInt(), valueColumn);
  // The sub-row travels as an optional inside the variant and must be read back as that exact
  // type; reading it as a plain int would not tell a missing sub-row from sub-row 0.
  EXPECT_EQ(focus.at(0).at(5).value<std::optional<int>>(), std::optional<int>(2));

  // Unregistered, the holder's focus goes nowhere.
  selector.removeObject(0, 1, valueColumn);
  emit edit->inFocus(false, true);
  EXPECT_EQ(focus.size(), 1);
}

TEST_F(ObjectSelector, lateWidgetsShowTheirRecordsFlags) {
  for (int i = 0; i < 3; ++i) {
    addSpaceRow(i);
  }
  // Row 3 now has a record without a holder, while rows 1 and 2 were registered with one, so
  // attachHolder() meets both situations below.
  selector.addObject(spaces[2], nullptr, 2, 3, selectColumn, std::nullopt, true, false, false);
  selector.selectAll();
  selector.setObjectFilter([&](const model::ModelObject& object) { return object != spaces[1]; });
  selector.setObjectIsLocked([&](const model::ModelObject& object) { return object == spaces[0]; });

  struct Case
  {
    int gridRow;
    bool visible;
    bool selected;
    bool locked;
  };
  // All three were selected first. The lock then took the selection of row 1 and the filter that
  // of row 2, so row 3 alone comes up ticked.
  for (const Case& c : {Case{1, true, false, true}, Case{2, false, false, false}, Case{3, true, true, false}}) {
    SCOPED_TRACE(c.gridRow);
    auto* box = new VTCheckBox3();
    auto* cellHolder = new VTWidgetHolder(&page, box, true);
    ASSERT_TRUE(selector.attachHolder(cellHolder, c.gridRow - 1, c.gridRow, selectColumn, std::nullopt));
    EXPECT_EQ(cellHolder->isHidden(), !c.visible);
    EXPECT_EQ(box->isChecked(), c.selected);
    EXPECT_EQ(box->locked(), c.locked);
    EXPECT_EQ(cellHolder->property("selected").toBool(), c.selected);
    // Follows the grid row and not the model row: grid row 2, model row 1, is even.
    EXPECT_EQ(cellHolder->property("even").toBool(), c.gridRow % 2 == 0);
    QSignalSpy focus(&selector, &VTObjectSelector::inFocus);
    emit cellHolder->inFocus(true, false);
    // Exactly one signal for one emission: the attached holder is connected, and connected once.
    EXPECT_EQ(focus.size(), 1);
  }
  // Attaching is no registration: the flags and counts stay.
  EXPECT_EQ(selector.selectedObjects(), (std::set<model::ModelObject>{spaces[2]}));
  // No record stands at grid row 9, so attaching reports failure instead of creating one.
  EXPECT_FALSE(selector.attachHolder(new VTWidgetHolder(&page, nullptr, true), 0, 9, selectColumn, std::nullopt));
}

// Rows whose records come late end as rows registered at once would: the
// same operations on an eager selector and on one whose rows are deferred
// (rows 1-2 plain, 3-4 with surface sub-rows) leave every cell alike.
TEST_F(ObjectSelector, deferredRowsEndAsRowsRegisteredAtOnce) {
  // The same function fills both selectors, so any difference at the end comes from when the rows
  // were registered and not from what they hold.
  const auto registerRow = [this](VTObjectSelector& target, int gridRow) {
    const int i = gridRow - 1;
    target.addObject(spaces[i], nullptr, i, gridRow, nameColumn, std::nullopt, false, true, false);
    if (i < 2) {
      target.addObject(spaces[i], nullptr, i, gridRow, selectColumn, std::nullopt, true, false, false);
      target.addObject(spaces[i], nullptr, i, gridRow, valueColumn, std::nullopt, false, false, false);
      return;
    }
    for (int s = 0; s < 3; ++s) {
      target.addObject(surfaces[i][s], nullptr, i, gridRow, selectColumn, s, true, false, false);
      target.addObject(surfaces[i][s], nullptr, i, gridRow, valueColumn, s, false, false, false);
    }
  };
  const auto notSpace1 = [this](const model::ModelObject& object) { return object != spaces[1]; };
  const auto notSurface = [this](const model::ModelObject& object) { return object != surfaces[3][1]; };
  const auto space0 = [this](const model::ModelObject& object) { return object == spaces[0]; };
  const auto space2 = [this](const model::ModelObject& object) { return object == spaces[2]; };
  using Script = std::function<void(VTObjectSelector&)>;
  struct Case
  {
    const char* name;
    Script script;
    int deferredAfter;  // rows still deferred once the script ran
  };
  const Case cases[] = {
    {"filter, then select all",
     [&](VTObjectSelector& s) {
       // Setting the filter reads no row; selectAll() does. The rows that come in then must be
       // judged by the filter set before them, or spaces[1] would be selected.
       s.setObjectFilter(notSpace1);
       s.selectAll();
     },
     0},
    {"lock, filter a sub-row, then tick one",
     [&](VTObjectSelector& s) {
       s.setObjectIsLocked(space0);
       s.setObjectFilter(notSurface);
       s.setObjectSelected(surfaces[3][2], true);
     },
     0},
    {"a row built first, then a filter and select all",
     [&](VTObjectSelector& s) {
       // Brings in one row ahead of the tests, so the deferred selector holds read and unread rows
       // at once. On the eager selector, which has nothing deferred, the call changes nothing.
       s.registerDeferredRow(3);
       s.setObjectFilter(notSurface);
       s.setObjectIsLocked(space2);
       s.selectAll();
     },
     0},
    {"select all, then a filter",
     [&](VTObjectSelector& s) {
       s.selectAll();
       s.setObjectFilter(notSpace1);
       s.setObjectIsLocked(space2);
     },
     0},
    {"a lock test replaced by another, whose locks stay",
     [&](VTObjectSelector& s) {
       // Both lock tests are set before any row is read. Rows read later must still end locked by
       // the first, already replaced test, as the eager rows do: here rows 1 and 3 are locked.
       s.setObjectIsLocked(space0);
       s.setObjectIsLocked(space2);
       s.selectAll();
     },
     0},
    {"a filter and lock test alone read no row",
     [&](VTObjectSelector& s) {
       s.setObjectFilter(notSpace1);
       s.setObjectIsLocked(space2);
       // Unread rows cannot hold a selection, so clearing it needs no records and all four rows
       // stay deferred.
       s.clearSelection();
     },
     4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VTObjectSelector eager;
    VTObjectSelector deferred;
    for (int gridRow = 1; gridRow <= 4; ++gridRow) {
      registerRow(eager, gridRow);
    }
    int reads = 0;
    // The end of the range is exclusive: 1 and 5 defer rows 1 to 4. The callback has to register
    // the row it is given in the same selector.
    deferred.deferRows(1, 5, [&](int gridRow) {
      ++reads;
      registerRow(deferred, gridRow);
    });
    EXPECT_EQ(deferred.deferredRowCount(), 4);
    EXPECT_EQ(deferred.cellCount(), 0u);
    QSignalSpy eagerCounts(&eager, &VTObjectSelector::gridRowSelectionChanged);
    QSignalSpy deferredCounts(&deferred, &VTObjectSelector::gridRowSelectionChanged);
    c.script(eager);
    c.script(deferred);
    EXPECT_EQ(deferred.deferredRowCount(), c.deferredAfter);
    // The last script leaves its four rows unread, and its count signals are not compared.
    if (c.deferredAfter == 0) {
      EXPECT_EQ(std::vector<QList<QVariant>>(deferredCounts.begin(), deferredCounts.end()),
                std::vector<QList<QVariant>>(eagerCounts.begin(), eagerCounts.end()));
    }
    // These object queries must cover unread rows too, so they come before the comparison of cell
    // counts: cellCount() reads nothing by itself, as the zero above shows.
    EXPECT_EQ(deferred.selectedObjects(), eager.selectedObjects());
    EXPECT_EQ(deferred.selectableObjects(), eager.selectableObjects());
    EXPECT_EQ(deferred.selectorObjects(), eager.selectorObjects());
    EXPECT_EQ(deferred.cellCount(), eager.cellCount());
    // Four holds for the last case as well, whose script read none: the queries above brought its
    // rows in. In no case is a row read twice.
    EXPECT_EQ(reads, 4);
    // Every cell, as a widget built now would show it.
    for (int gridRow = 1; gridRow <= 4; ++gridRow) {
      for (const int column : {selectColumn, nameColumn, valueColumn}) {
        std::vector<Subrow> subrows{std::nullopt};
        // Rows 3 and 4 have sub-rows in the select and value columns; their name cell is the
        // parent cell and has none.
        if (gridRow > 2 && column != nameColumn) {
          subrows = {0, 1, 2};
        }
        for (const Subrow subrow : subrows) {
          SCOPED_TRACE(std::to_string(gridRow) + "/" + std::to_string(column) + "/" + std::to_string(subrow.value_or(-1)));
          auto* eagerBox = new VTCheckBox3();
          auto* deferredBox = new VTCheckBox3();
          auto* eagerHolder = new VTWidgetHolder(&page, eagerBox, true);
          auto* deferredHolder = new VTWidgetHolder(&page, deferredBox, true);
          // Attaching fails for a position without a record, so this also proves that both
          // selectors hold the same positions.
          ASSERT_TRUE(eager.attachHolder(eagerHolder, gridRow - 1, gridRow, column, subrow));
          ASSERT_TRUE(deferred.attachHolder(deferredHolder, gridRow - 1, gridRow, column, subrow));
          EXPECT_EQ(deferredHolder->isHidden(), eagerHolder->isHidden());
          EXPECT_EQ(deferredHolder->property("selected").toBool(), eagerHolder->property("selected").toBool());
          EXPECT_EQ(deferredBox->locked(), eagerBox->locked());
        }
      }
    }
  }
}

// A row's object removed before the row was read looks as its removal
// would have left it: hidden, locked, out of the selection.
TEST_F(ObjectSelector, aDeferredRowOfARemovedObjectComesHiddenAndLocked) {
  // Defers rows 1 to 3. The callback still finds spaces[1] by index after its removal and
  // registers row 2 like the others.
  selector.deferRows(1, 4, [this](int gridRow) { addSpaceRow(gridRow - 1); });
  const UUID handle = spaces[1].handle();
  spaces[1].remove();
  selector.onObjectRemoved(handle);
  // Taking note of the removal reads no row. The selector has to keep it until row 2 is registered
  // and hide and lock the row then.
  EXPECT_EQ(selector.deferredRowCount(), 3);
  QSignalSpy counts(&selector, &VTObjectSelector::gridRowSelectionChanged);
  selector.selectAll();
  EXPECT_EQ(selector.deferredRowCount(), 0);
  // Two of three: the removed object's row is neither selected nor selectable, though selectAll()
  // is what brought it in.
  EXPECT_EQ(counts.takeLast(), (QList<QVariant>{2, 2}));
  EXPECT_TRUE(hidden(2, nameColumn));
  EXPECT_TRUE(locked(2, valueColumn));
  EXPECT_EQ(selector.selectedObjects(), (std::set<model::ModelObject>{spaces[0], spaces[2]}));
  // Rows outside the deferred range, and rows read already, are not read again.
  selector.registerDeferredRow(2);
  selector.registerDeferredRow(9);
  // Three rows of three cells, with nothing added by the two calls above.
  EXPECT_EQ(selector.cellCount(), 9u);
}

}  // namespace
