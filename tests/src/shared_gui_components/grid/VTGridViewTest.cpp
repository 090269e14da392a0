// The grid view over real spaces in a scroll area: layouts of 51 rows that
// hold widgets only near the visible part, records that carry selection and
// filters to rows built later, rows not yet read that a filter, select all
// and "Apply to Selected" reach, widths of later layouts, rebuilds that merge
// and keep the grid's filter, rows that follow the model while shown, and a
// rendering of each kind of cell.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/GridViewSupport.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace vantora;
using vantora::test::editorAt;
using vantora::test::SpacesTestController;
using vantora::test::SpaceSurfacesTestController;

namespace {

// A grid in a scroll area whose viewport shows about ten rows.
class GridView : public ::testing::Test
{
 protected:
  void makeSpaces(int count) {
    for (int i = 0; i < count; ++i) {
      model::Space space(model);
      space.setName("Space " + std::to_string(1000 + i));
    }
  }

  template <typename Controller>
  Controller* show(const char* key, int viewportHeight = 400) {
    auto* grid = new Controller(test::freshSettingsKey(key), model);
    view = new VTGridView(grid, "Grid", "Drop", false);
    scrollArea.setWidget(view);
    scrollArea.setWidgetResizable(true);
    scrollArea.resize(1400, viewportHeight);
    scrollArea.show();
    test::settle();
    return grid;
  }

  void scrollTo(int value) {
    scrollArea.verticalScrollBar()->setValue(value);
    test::settle();
  }

  // Rows not built have an estimated height: after a first aim, step by
  // half a viewport towards the row until it is built.
  void scrollToRow(int gridRow) {
    const double share = static_cast<double>(gridRow) / static_cast<double>(view->gridController()->rowCount());
    scrollTo(static_cast<int>(share * scrollArea.verticalScrollBar()->maximum()));
    for (int pass = 0; pass < 40 && !view->isRowBuilt(gridRow); ++pass) {
      const int step = scrollArea.viewport()->height() / 2;
      const int shown = rowAtViewportCentre();
      scrollTo(scrollArea.verticalScrollBar()->value() + (shown > gridRow ? -step : step));
    }
  }

  int rowAtViewportCentre() const {
    QWidget* widget = scrollArea.viewport()->childAt(scrollArea.viewport()->rect().center());
    while (widget && !qobject_cast<VTCellWrapper*>(widget)) {
      widget = widget->parentWidget();
    }
    return widget ? qobject_cast<VTCellWrapper*>(widget)->gridRow() : -1;
  }

  model::Model model;
  QScrollArea scrollArea;
  VTGridView* view = nullptr;
};

}  // namespace

TEST_F(GridView, onlyLayoutsNearTheViewportHoldWidgetsYetRecordsCoverEveryRow) {
  makeSpaces(120);
  SpacesTestController* grid = show<SpacesTestController>("lazy");
  ASSERT_EQ(grid->rowCount(), 121);
  ASSERT_EQ(view->gridLayoutCount(), 3);
  // The rows on screen have widgets, rows far below none.
  EXPECT_TRUE(view->isRowBuilt(0));
  EXPECT_TRUE(view->isRowBuilt(5));
  EXPECT_FALSE(view->isLayoutBuilt(0));
  EXPECT_FALSE(view->isRowBuilt(45));
  EXPECT_FALSE(view->isLayoutBuilt(2));
  EXPECT_EQ(view->itemAtPosition(110, 0), nullptr);

  // Selection and counts act on rows without widgets.
  QSignalSpy counts(grid, &VTGridController::gridRowSelectionChanged);
  grid->objectSelector()->selectAll();
  ASSERT_EQ(counts.count(), 1);
  EXPECT_EQ(counts[0][0].toInt(), 120);
  EXPECT_EQ(grid->selectedObjects().size(), 120u);

  scrollTo(scrollArea.verticalScrollBar()->maximum());
  ASSERT_TRUE(view->isLayoutBuilt(2));
  VTCellWrapper* late = view->cellAt(110, 0);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(view->itemAtPosition(110, 0)->widget(), late);
  EXPECT_EQ(late->gridRow(), 110);
  // A row built late shows its records' state.
  EXPECT_TRUE(late->holders().front()->property("selected").toBool());
  EXPECT_TRUE(editorAt<QCheckBox>(*view, 110, 0)->isChecked());
}

TEST_F(GridView, laterLayoutsTakeTheHeaderRowsWidthsAlsoAfterAResize) {
  makeSpaces(60);
  show<SpacesTestController>("widths", 3000);
  ASSERT_TRUE(view->isLayoutBuilt(1));
  auto expectAligned = [&] {
    for (int column = 0; column < view->gridController()->columnCount(); ++column) {
      VTCellWrapper* header = view->cellAt(0, column);
      VTCellWrapper* later = view->cellAt(55, column);
      ASSERT_NE(later, nullptr);
      EXPECT_EQ(later->minimumWidth(), later->maximumWidth());
      EXPECT_EQ(later->width(), header->width()) << "column " << column;
    }
  };
  expectAligned();
  scrollArea.resize(1800, 3000);
  test::settle();
  expectAligned();
}

TEST_F(GridView, farLayoutsAreFreedUnlessTheyHoldTheFocus) {
  makeSpaces(400);
  SpacesTestController* grid = show<SpacesTestController>("free");
  const int layouts = view->gridLayoutCount();
  ASSERT_EQ(layouts, 8);

  scrollToRow(200);
  ASSERT_TRUE(view->isRowBuilt(200));
  scrollTo(0);
  EXPECT_FALSE(view->isRowBuilt(200));
  EXPECT_TRUE(view->isRowBuilt(1));

  // A focused editor keeps its layout alive while the user scrolls away.
  scrollToRow(200);
  ASSERT_TRUE(view->isRowBuilt(200));
  scrollArea.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&scrollArea));
  auto* north = editorAt<VTDoubleEdit2>(*view, 200, 6);
  ASSERT_NE(north, nullptr);
  north->setFocus();
  ASSERT_TRUE(north->hasFocus());
  scrollTo(0);
  EXPECT_TRUE(view->isRowBuilt(200));
  EXPECT_EQ(grid->rowCount(), 401);
}

// A block of rows far off screen is a hidden holder (never shown, never
// styled) that keeps the rows' estimated height, so the scroll bar still
// spans every row; it shows once its rows are built.
TEST_F(GridView, blocksOffScreenStayHiddenYetKeepTheirHeightUntilBuilt) {
  makeSpaces(400);
  show<SpacesTestController>("blocks");
  ASSERT_EQ(view->gridLayoutCount(), 8);
  ASSERT_FALSE(view->isRowBuilt(390));
  QWidget* last = view->rowParent(390);
  EXPECT_TRUE(last->isHidden());
  EXPECT_GT(last->height(), 0);
  EXPECT_EQ(last->height(), last->minimumHeight());
  EXPECT_GE(scrollArea.verticalScrollBar()->maximum() + scrollArea.viewport()->height(),
            last->mapTo(view, QPoint(0, last->height())).y());

  scrollToRow(390);
  ASSERT_TRUE(view->isRowBuilt(390));
  EXPECT_TRUE(last->isVisible());
  ASSERT_NE(view->cellAt(390, 0), nullptr);
  EXPECT_TRUE(view->cellAt(390, 0)->isVisible());
}

// Cells are placed in a batch with the layouts held still: once the batch
// is in, every cell already has its place, before any event is handled.
TEST_F(GridView, rowsBuiltInABatchAreLaidOutWhenItEnds) {
  makeSpaces(200);
  show<SpacesTestController>("batch");
  const int firstUnbuilt = [&] {
    int row = 1;
    while (view->isRowBuilt(row)) {
      ++row;
    }
    return row;
  }();
  ASSERT_LT(firstUnbuilt, 60);
  scrollArea.verticalScrollBar()->setValue(scrollArea.verticalScrollBar()->value() + scrollArea.viewport()->height());
  view->fillNearViewport();
  ASSERT_TRUE(view->isRowBuilt(firstUnbuilt + 1));

  const int columns = view->gridController()->columnCount();
  for (int row = 1; row <= firstUnbuilt + 1; ++row) {
    SCOPED_TRACE(row);
    VTCellWrapper* above = view->cellAt(row - 1, 0);
    VTCellWrapper* cell = view->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    // Rows follow each other without gaps, and the columns stand side by side.
    EXPECT_EQ(cell->parentWidget(), above->parentWidget());
    EXPECT_EQ(cell->y(), above->geometry().bottom() + 1);
    EXPECT_GT(cell->height(), 1);
    for (int column = 1; column < columns; ++column) {
      VTCellWrapper* left = view->cellAt(row, column - 1);
      VTCellWrapper* right = view->cellAt(row, column);
      EXPECT_EQ(right->y(), cell->y()) << "column " << column;
      EXPECT_EQ(right->x(), left->geometry().right() + 1) << "column " << column;
    }
  }
}

// Once the screen is full, the rows of the next screen follow a few per
// turn, so that no turn just after the grid shows holds up input for long;
// they are there before the user scrolls to them.
TEST_F(GridView, theRowsBelowTheScreenFollowAFewPerTurn) {
  makeSpaces(120);
  auto* grid = new SpacesTestController(test::freshSettingsKey("turns"), model);
  view = new VTGridView(grid, "Grid", "Drop", false);
  scrollArea.setWidget(view);
  scrollArea.setWidgetResizable(true);
  scrollArea.resize(1400, 400);
  scrollArea.show();
  auto builtRows = [&] {
    int rows = 0;
    while (view->isRowBuilt(rows)) {
      ++rows;
    }
    return rows;
  };
  std::vector<int> built;
  for (int turn = 0; turn < 40; ++turn) {
    QCoreApplication::processEvents();
    built.push_back(builtRows());
  }
  const int screenHeight = scrollArea.viewport()->height();
  auto topInViewport = [&](int gridRow) {
    return view->cellAt(gridRow, 0)->mapTo(scrollArea.viewport(), QPoint()).y();
  };
  int rowsOnScreen = 0;
  while (topInViewport(rowsOnScreen) < screenHeight) {
    ++rowsOnScreen;
  }
  const auto screenFull = std::find_if(built.begin(), built.end(), [&](int rows) { return rows >= rowsOnScreen; });
  ASSERT_NE(screenFull, built.end());
  for (auto turn = screenFull + 1; turn != built.end(); ++turn) {
    EXPECT_LE(*turn - *(turn - 1), 2) << "turn " << (turn - built.begin());
  }
  // The next screen is built by then, and nothing far below it.
  const int lastBuilt = built.back() - 1;
  EXPECT_GE(topInViewport(lastBuilt) + view->cellAt(lastBuilt, 0)->height(), 2 * screenHeight - 1);
  EXPECT_FALSE(view->isRowBuilt(100));
}

TEST_F(GridView, aControllerWithoutCategoriesGivesNoButtonsAndNoColumns) {
  makeSpaces(2);
  struct NoCategories : VTGridController
  {
    explicit NoCategories(const model::Model& m)
      : VTGridController(false, test::freshSettingsKey("none"), IddObjectType::VT_Space, m, {}) {}
    void refreshModelObjects() override {}
    void addColumns(const QString&, std::vector<QString>&) override { ++columns; }
    QString rowColorName() const override { return {}; }
    void onItemDropped(const VTItemId&) override {}
    int columns = 0;
  };
  auto* none = new NoCategories(model);
  VTGridView bare(none, "Bare", "Drop", true);
  test::settle();
  EXPECT_TRUE(bare.findChildren<QPushButton*>("CategoryButton").empty());
  EXPECT_EQ(none->columns, 0);
  EXPECT_TRUE(none->currentCategory().isEmpty());
  EXPECT_EQ(none->columnCount(), 0);
  EXPECT_EQ(bare.objectName(), "Bare");
  EXPECT_EQ(none->parent(), &bare);
}

TEST_F(GridView, rebuildsMergeAndKeepTheGridsFilterAndLockTestForEveryRow) {
  makeSpaces(3);
  SpaceSurfacesTestController* grid = show<SpaceSurfacesTestController>("merge");
  const int before = grid->refreshes;
  ASSERT_EQ(before, 1);

  auto hiddenNames = [](const model::ModelObject& object) {
    return test::nameOf(object).rfind("Hidden", 0) != 0;
  };
  auto lockedNames = [](const model::ModelObject& object) { return test::nameOf(object) == "Space 1001"; };
  grid->setObjectFilter(hiddenNames);
  grid->setObjectIsLocked(lockedNames);
  grid->objectSelector()->setObjectSelected(model.getConcreteModelObjects<model::Space>().front(), true);

  // Three category selections in one turn: one rebuild.
  grid->onCategorySelected(0);
  grid->onCategorySelected(1);
  grid->onCategorySelected(0);
  test::settle();
  EXPECT_EQ(grid->refreshes, before + 1);
  EXPECT_TRUE(grid->selectedObjects().empty());
  EXPECT_EQ(grid->selectableObjects().size(), 2u);

  // A row added later is judged by the same tests.
  model::Space hidden(model);
  hidden.setName("Hidden new");
  model::Space shown(model);
  shown.setName("Shown new");
  test::settle();
  ASSERT_EQ(grid->rowCount(), 6);
  EXPECT_EQ(grid->refreshes, before + 1);
  for (int row = 4; row <= 5; ++row) {
    const bool isHidden = grid->modelObjectFromGridRow(row) == model::ModelObject(hidden);
    EXPECT_EQ(view->cellAt(row, 0)->holders().front()->isHidden(), isHidden) << "row " << row;
  }
  EXPECT_EQ(grid->selectableObjects().size(), 3u);
}

TEST_F(GridView, rowsFollowTheModelOnlyWhileTheViewIsShown) {
  makeSpaces(2);
  SpaceSurfacesTestController* grid = show<SpaceSurfacesTestController>("shown");
  scrollArea.hide();
  model::Space unseen(model);
  test::settle();
  EXPECT_EQ(grid->rowCount(), 3);

  scrollArea.show();
  test::settle();
  model::Space seen(model);
  seen.setName("Seen");
  // In and out within one turn: no row.
  model::Space fleeting(model);
  fleeting.remove();
  test::settle();
  ASSERT_EQ(grid->rowCount(), 4);
  auto* name = editorAt<QLineEdit>(*view, 3, SpaceSurfacesTestController::nameColumn);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Seen");
  EXPECT_EQ(grid->modelObjectFromGridRow(3), model::ModelObject(seen));
}

TEST_F(GridView, rendersEachKindOfCell) {
  model::SpaceType office(model);
  office.setName("Office");
  model::BuildingStory story(model);
  story.setName("Level 1");
  for (int i = 0; i < 3; ++i) {
    model::Space space(model);
    space.setName("Space " + std::to_string(i + 1));
    space.setXOrigin(1.5 * i);
    space.setDirectionofRelativeNorth(15.0 * i);
    if (i != 1) {
      space.setSpaceType(office);
      space.setBuildingStory(story);
    }
  }
  SpacesTestController* grid = show<SpacesTestController>("render", 500);
  grid->objectSelector()->setObjectSelected(model.getConcreteModelObjects<model::Space>()[1], true);
  scrollArea.resize(1500, 420);
  test::settle();

  const QImage picture = scrollArea.grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/GridView.png")));
  EXPECT_FALSE(picture.isNull());
}

// Rows of many sub-rows are far taller than a plain row: the screen is
// filled by the height the rows really take, not by the estimate.
TEST_F(GridView, tallRowsAreBuiltOnlyAsFarAsTheyReach) {
  makeSpaces(60);
  for (const model::Space& space : model.getConcreteModelObjects<model::Space>()) {
    for (int i = 0; i < 10; ++i) {
      test::addSurface(space, space.nameString() + " surface " + std::to_string(i));
    }
  }
  show<SpaceSurfacesTestController>("tall");
  int built = 0;
  while (view->isRowBuilt(built + 1)) {
    ++built;
  }
  // A viewport of 400 pixels and as much below it hold a few rows of ten
  // sub-rows; rows of a plain row's height would have been some twenty.
  EXPECT_GE(built, 1);
  EXPECT_LE(built, 5);
}

// A grid reads a row's records when it builds the row, when idle, or when
// an operation needs every row. Hidden, it reads none by itself: a filter
// and lock test set meanwhile, select all, "Apply to Selected" and a later
// scroll reach the rows never read as they reach rows read at once.
TEST_F(GridView, rowsNotYetReadTakeFiltersSelectAllAndApplyToSelected) {
  constexpr int northColumn = 6;
  makeSpaces(120);
  auto* grid = new SpacesTestController(test::freshSettingsKey("deferred"), model);
  view = new VTGridView(grid, "Grid", "Drop", false);
  scrollArea.setWidget(view);
  scrollArea.setWidgetResizable(true);
  scrollArea.resize(1400, 400);
  test::settle();
  VTObjectSelector* selector = grid->objectSelector();
  ASSERT_EQ(grid->rowCount(), 121);
  ASSERT_EQ(selector->deferredRowCount(), 120);
  // Only the header row, which is built at once, holds records.
  EXPECT_EQ(selector->cellCount(), static_cast<std::size_t>(grid->columnCount()));

  const std::vector<model::ModelObject> rows = grid->modelObjects();
  const model::ModelObject hiddenSpace = rows[100];
  const model::ModelObject lockedSpace = rows[110];
  grid->setObjectFilter([hiddenSpace](const model::ModelObject& object) { return object != hiddenSpace; });
  grid->setObjectIsLocked([lockedSpace](const model::ModelObject& object) { return object == lockedSpace; });
  EXPECT_EQ(selector->deferredRowCount(), 120);

  QSignalSpy counts(grid, &VTGridController::gridRowSelectionChanged);
  selector->selectAll();
  EXPECT_EQ(selector->deferredRowCount(), 0);
  ASSERT_EQ(counts.count(), 1);
  EXPECT_EQ(counts[0][0].toInt(), 118);
  EXPECT_EQ(counts[0][1].toInt(), 118);
  EXPECT_EQ(grid->selectedObjects().size(), 118u);

  // The value of row 1 goes to every selected row, none of them built.
  rows[0].cast<model::Space>().setDirectionofRelativeNorth(33.0);
  grid->onInFocus(true, true, 0, 1, northColumn, std::nullopt);
  grid->onInFocus(true, true, -1, 0, northColumn, std::nullopt);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool selected = rows[i] != hiddenSpace && rows[i] != lockedSpace;
    EXPECT_EQ(rows[i].cast<model::Space>().directionofRelativeNorth() == 33.0, selected) << "row " << i + 1;
  }

  // Built late, the rows show the state their records took.
  scrollArea.show();
  test::settle();
  for (const int gridRow : {101, 111, 120}) {
    SCOPED_TRACE(gridRow);
    scrollToRow(gridRow);
    ASSERT_TRUE(view->isRowBuilt(gridRow));
    auto* box = editorAt<VTCheckBox3>(*view, gridRow, 0);
    ASSERT_NE(box, nullptr);
    const model::ModelObject& object = rows[static_cast<std::size_t>(gridRow - 1)];
    EXPECT_EQ(box->isChecked(), object != hiddenSpace && object != lockedSpace);
    EXPECT_EQ(box->locked(), object == lockedSpace);
    EXPECT_EQ(view->cellAt(gridRow, 1)->holders().front()->isHidden(), object == hiddenSpace);
  }
}
