// The cells of a grid view over real spaces: one editor per column kind,
// sub-rows of a data-source column, a column whose concept throws, rebuilds
// after sub-objects are added, unfinished edits written before a cell is
// replaced, removed rows, and the unit toggle.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/GridViewSupport.hpp"

#include <shared_gui_components/grid/HorizontalHeaderWidget.hpp>
#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using vantora::test::editorAt;
using vantora::test::LogCapture;
using vantora::test::SpacesTestController;
using vantora::test::SpaceSurfacesTestController;

namespace {

// A grid view over its controller, shown, after the first fill.
template <typename Controller>
struct ShownGrid
{
  // The view is built over the controller it is given, so a test passes in a new controller and
  // gets both back ready for use. The grid is shown and settled here, which means cellAt can be
  // asked right after construction.
  explicit ShownGrid(Controller* controller) : grid(controller), view(controller, "Grid", "Drop", false) {
    view.resize(1400, 900);
    view.show();
    test::settle();
  }

  // Kept with its concrete type, so tests reach the controller's own members without a cast.
  Controller* grid;
  VTGridView view;
};

// Three spaces, of which the second has two surfaces, Floor and then Roof. Grid row 2 therefore
// has sub-objects from the start, while rows 1 and 3 show the case without them.
class CellWrapper : public ::testing::Test
{
 protected:
  CellWrapper() {
    for (int i = 0; i < 3; ++i) {
      spaces.emplace_back(model);
      spaces.back().setName("Space " + std::to_string(i));
    }
    test::addSurface(spaces[1], "Floor");
    test::addSurface(spaces[1], "Roof");
  }

  // The grid comes back in a unique pointer so that a test can destroy it midway and then look at
  // what was written to the model.
  std::unique_ptr<ShownGrid<SpaceSurfacesTestController>> surfacesGrid(const char* key) {
    return std::make_unique<ShownGrid<SpaceSurfacesTestController>>(
      new SpaceSurfacesTestController(test::freshSettingsKey(key), model));
  }

  model::Model model;
  std::vector<model::Space> spaces;
};

// A null toolTip means the tip is not checked, while an empty string means the editor must have
// none.
struct EditorCase
{
  int column;
  const char* editorClass;
  const char* toolTip;
};

class CellEditors
  : public CellWrapper
  , public ::testing::WithParamInterface<EditorCase>
{
};

}  // namespace

TEST_P(CellEditors, eachColumnKindGetsItsBoundEditor) {
  // The last column reads through the space's type, so each space gets one before the grid is
  // built; that gives its cell the single sub-row the holder count below expects.
  model::SpaceType type(model);
  type.setName("Office");
  for (model::Space& space : spaces) {
    space.setSpaceType(type);
  }
  ShownGrid<SpacesTestController> shown(new SpacesTestController(test::freshSettingsKey("editors"), model));
  const EditorCase& expected = GetParam();

  // Grid row 2 is the second space, because the header takes row 0.
  VTCellWrapper* cell = shown.view.cellAt(2, expected.column);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->holders().size(), 1u);
  QWidget* editor = cell->holders().front()->widget();
  EXPECT_STREQ(editor->metaObject()->className(), expected.editorClass);
  // Only check boxes take the column's tool tip; name edits show their text.
  if (expected.toolTip) {
    EXPECT_EQ(editor->toolTip(), QString::fromLatin1(expected.toolTip));
  }
  EXPECT_EQ(cell->objectName(), "VTCellWrapper");

  // The header cell above carries the column's header, styled as one.
  VTCellWrapper* header = shown.view.cellAt(0, expected.column);
  ASSERT_NE(header, nullptr);
  EXPECT_NE(qobject_cast<HorizontalHeaderWidget*>(header->holders().front()->widget()), nullptr);
  EXPECT_TRUE(header->property("header").toBool());
  // The header has grid row 0 and model row -1, and no object is registered for it, so selecting
  // or locking objects cannot reach it.
  EXPECT_FALSE(shown.grid->objectSelector()->getObject(-1, 0, expected.column, std::nullopt).has_value());
}

INSTANTIATE_TEST_SUITE_P(
  ByKind, CellEditors,
  ::testing::Values(EditorCase{0, "vantora::VTCheckBox3", "Check to select this row"},
                    EditorCase{1, "vantora::VTLineEdit2", nullptr}, EditorCase{2, "vantora::VTDropZone2", ""},
                    EditorCase{3, "vantora::VTComboBox2", ""},
                    EditorCase{4, "vantora::VTCheckBox3", "Part of the floor area"},
                    EditorCase{5, "vantora::VTQuantityEdit2", ""}, EditorCase{6, "vantora::VTDoubleEdit2", ""},
                    // A data-source column: the space's type, one sub-row.
                    EditorCase{7, "vantora::VTLineEdit2", nullptr}));

TEST_F(CellWrapper, cellsDrawTheGridLinesAndEditorsAreBornInTheirHolders) {
  ShownGrid<SpacesTestController> shown(new SpacesTestController(test::freshSettingsKey("lines"), model));
  const QColor gray(0x80, 0x80, 0x80);
  // An invalid top color means that the top edge is not checked for that row.
  struct LineCase
  {
    int gridRow;
    QColor top;
    QColor bottom;
  };
  // Rows below the header: gray right and bottom lines; the header cell is
  // closed by black lines above and below.
  const LineCase cases[] = {{0, Qt::black, Qt::black}, {1, QColor(), gray}, {2, QColor(), gray}};
  for (const LineCase& expected : cases) {
    SCOPED_TRACE(expected.gridRow);
    VTCellWrapper* cell = shown.view.cellAt(expected.gridRow, 1);
    ASSERT_NE(cell, nullptr);
    // The cell is drawn on its own, so its outer pixels are its own lines and not those of a
    // neighbor.
    const QImage image = cell->grab().toImage();
    ASSERT_GT(image.width(), 2);
    ASSERT_GT(image.height(), 2);
    // Edges are sampled at their middle, away from the corners where the right line meets the top
    // or bottom one.
    const int middleX = image.width() / 2;
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), gray);
    EXPECT_EQ(image.pixelColor(middleX, image.height() - 1), expected.bottom);
    if (expected.top.isValid()) {
      EXPECT_EQ(image.pixelColor(middleX, 0), expected.top);
    }
    for (VTWidgetHolder* holder : cell->holders()) {
      // An editor is a child of its holder and not of the cell, so it goes when its holder does.
      EXPECT_EQ(holder->widget()->parentWidget(), holder);
    }
  }
}

TEST_F(CellWrapper, aDataSourceCellRegistersItemsBlankRowAndTrailingEditorAsSubRows) {
  auto shown = surfacesGrid("subrows");
  constexpr int column = SpaceSurfacesTestController::surfacesColumn;
  VTCellWrapper* cell = shown->view.cellAt(2, column);
  ASSERT_NE(cell, nullptr);
  // Floor, Roof, the blank row and the trailing editor make four holders.
  ASSERT_EQ(cell->holders().size(), 4u);
  EXPECT_TRUE(cell->hasSubRows());

  const VTObjectSelector* selector = shown->grid->objectSelector();
  const std::vector<model::Surface> surfaces = spaces[1].surfaces();
  // The arguments are model row, grid row, column and sub-row, so the second space is model row 1
  // but grid row 2.
  EXPECT_EQ(selector->getObject(1, 2, column, 0), std::optional<model::ModelObject>(surfaces[0]));
  EXPECT_EQ(selector->getObject(1, 2, column, 1), std::optional<model::ModelObject>(surfaces[1]));
  // The blank row and the trailing editor take up sub-rows 2 and 3 but stand for no object, so the
  // selector gives nothing for them.
  EXPECT_FALSE(selector->getObject(1, 2, column, 2).has_value());
  EXPECT_FALSE(selector->getObject(1, 2, column, 3).has_value());
  EXPECT_NE(editorAt<VTLineEdit2>(shown->view, 2, column, 0), nullptr);
  // The blank row is a plain widget that only holds the place between the items and the trailing
  // editor.
  EXPECT_STREQ(cell->holders()[2]->widget()->metaObject()->className(), "QWidget");
  EXPECT_NE(editorAt<VTDropZone2>(shown->view, 2, column, 3), nullptr);

  // A space without surfaces still has its blank row and trailing zone.
  EXPECT_EQ(shown->view.cellAt(1, column)->holders().size(), 2u);
}

TEST_F(CellWrapper, aConceptThatThrowsLeavesAnEmptyPlaceholderAndTheGridBuilds) {
  // The capture starts before the grid is built, because the message is logged while the cells are
  // being filled.
  const LogCapture log("vantora.VTCellWrapper");
  auto shown = surfacesGrid("throws");
  for (int row = 1; row <= 3; ++row) {
    VTCellWrapper* broken = shown->view.cellAt(row, SpaceSurfacesTestController::brokenColumn);
    ASSERT_NE(broken, nullptr);
    ASSERT_EQ(broken->holders().size(), 1u);
    EXPECT_STREQ(broken->holders().front()->widget()->metaObject()->className(), "QWidget");
    // The failure stays within its own cell: another column of the same row still gets its editor.
    EXPECT_NE(editorAt<VTDoubleEdit2>(shown->view, row, SpaceSurfacesTestController::northColumn), nullptr);
  }
  EXPECT_TRUE(log.contains(Error, "Column \"Broken\" cannot show row 2"));
}

TEST_F(CellWrapper, addedSubObjectsRebuildOnlyTheirRowsDataSourceCellsOncePerBurst) {
  auto shown = surfacesGrid("rebuild");
  constexpr int column = SpaceSurfacesTestController::surfacesColumn;
  // The pointer is kept to show later that the cell was refilled in place and not replaced by a
  // new one.
  VTCellWrapper* first = shown->view.cellAt(1, column);
  VTCellWrapper* second = shown->view.cellAt(2, column);
  VTCellWrapper* name = shown->view.cellAt(1, SpaceSurfacesTestController::nameColumn);
  QSignalSpy restyled(first, &VTCellWrapper::rowNeedsStyle);
  // The first fill counts as one refresh, so the checks below measure from 1.
  ASSERT_EQ(first->refreshCount(), 1);

  test::addSurface(spaces[0], "North wall");
  // Both surfaces are added within one turn, so the two notices must fold into a single refresh.
  test::addSurface(spaces[0], "South wall");
  // Nothing is rebuilt inside the model's notice.
  EXPECT_EQ(first->holders().size(), 2u);
  test::settle();

  EXPECT_EQ(shown->view.cellAt(1, column), first);
  EXPECT_EQ(first->refreshCount(), 2);
  // Two new surfaces join the blank row and the trailing editor: 2 + 2 = 4.
  EXPECT_EQ(first->holders().size(), 4u);
  EXPECT_EQ(restyled.count(), 1);
  // A space that gained nothing keeps its cell untouched, and so does the name column in the row
  // that changed.
  EXPECT_EQ(second->refreshCount(), 1);
  EXPECT_EQ(name->refreshCount(), 1);
  // Surfaces become sub-rows and not grid rows, so the count stays at the header plus three
  // spaces.
  EXPECT_EQ(shown->grid->rowCount(), 4);
}

TEST_F(CellWrapper, aReplacedCellWritesTheUnfinishedEditFirst) {
  auto shown = surfacesGrid("unfinished");
  constexpr int column = SpaceSurfacesTestController::surfacesColumn;
  VTLineEdit2* floorName = editorAt<VTLineEdit2>(shown->view, 2, column, 0);
  ASSERT_NE(floorName, nullptr);
  // With all the text selected, the typed keys replace the old name and are not added to it.
  floorName->selectAll();
  // No Enter is pressed and the focus does not move, so the new name is still an unfinished edit
  // when the cell is rebuilt.
  QTest::keyClicks(floorName, "Slab");

  // A surface added to the same space rebuilds the cell in which the edit is open.
  test::addSurface(spaces[1], "Ceiling");
  test::settle();
  EXPECT_EQ(test::nameOf(spaces[1].surfaces().front()), "Slab");

  // A rebuild of the whole grid (a category selected again) does the same.
  auto* north = editorAt<VTDoubleEdit2>(shown->view, 3, SpaceSurfacesTestController::northColumn);
  // Row 3 shows the third space, so the value is looked for in spaces[2] after the rebuild.
  ASSERT_NE(north, nullptr);
  north->selectAll();
  QTest::keyClicks(north, "45");
  shown->grid->onCategorySelected(0);
  test::settle();
  EXPECT_DOUBLE_EQ(spaces[2].directionofRelativeNorth(), 45.0);

  // So does closing the grid.
  north = editorAt<VTDoubleEdit2>(shown->view, 1, SpaceSurfacesTestController::northColumn);
  // The editor is looked up anew, since the rebuild above replaced the cells.
  ASSERT_NE(north, nullptr);
  north->selectAll();
  QTest::keyClicks(north, "90");
  // The editor dies with the view, so the check reads the value from the space, which outlives the
  // grid.
  shown.reset();
  EXPECT_DOUBLE_EQ(spaces[0].directionofRelativeNorth(), 90.0);
}

TEST_F(CellWrapper, aRemovedObjectsShownRowIsHiddenDeselectedAndLocked) {
  auto shown = surfacesGrid("removed");
  shown->grid->objectSelector()->setObjectSelected(spaces[0], true);
  ASSERT_EQ(shown->grid->selectedObjects().size(), 1u);
  // The editor is fetched before the removal, because the test follows this very widget through
  // it.
  auto* north = editorAt<VTDoubleEdit2>(shown->view, 1, SpaceSurfacesTestController::northColumn);
  ASSERT_NE(north, nullptr);

  // There is no settle after this: unlike added rows, which wait for a later turn, a removed row
  // must be deselected, locked and hidden by the time remove returns.
  spaces[0].remove();
  EXPECT_TRUE(shown->grid->selectedObjects().empty());
  EXPECT_TRUE(north->locked());
  EXPECT_TRUE(shown->view.cellAt(1, SpaceSurfacesTestController::selectColumn)->holders().front()->isHidden());
  // The neighboring row stays visible, so hiding is limited to the removed object's row.
  EXPECT_FALSE(shown->view.cellAt(2, SpaceSurfacesTestController::selectColumn)->holders().front()->isHidden());
}

TEST_F(CellWrapper, quantityCellsFollowTheGridsUnitToggleAndItemClicksReachTheView) {
  // The origin is stored in meters, so 1 is shown first and about 3.28 once the grid turns to
  // feet.
  spaces[0].setXOrigin(1.0);
  ShownGrid<SpacesTestController> shown(new SpacesTestController(test::freshSettingsKey("units"), model));
  auto* xOrigin = editorAt<VTQuantityEdit2>(shown.view, 1, 5);
  ASSERT_NE(xOrigin, nullptr);
  const auto* text = xOrigin->findChild<QLineEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text().startsWith("1")) << text->text().toStdString();

  emit shown.grid->toggleUnitsClicked(true);
  // The text changes during the signal itself, with no settle between. Comparing the start of the
  // text leaves the number of decimals open.
  EXPECT_TRUE(text->text().startsWith("3.28")) << text->text().toStdString();

  QSignalSpy clicked(&shown.view, &VTGridView::dropZoneItemClicked);
  auto* spaceType = editorAt<VTDropZone2>(shown.view, 1, 2);
  ASSERT_NE(spaceType, nullptr);
  // The signal is emitted by hand with a null item, since the test is about its way from the cell
  // up to the view.
  emit spaceType->itemClicked(nullptr);
  EXPECT_EQ(clicked.count(), 1);
}
