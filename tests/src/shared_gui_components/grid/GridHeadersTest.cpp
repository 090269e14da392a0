// The column headers and "Apply to Selected" over a test grid of spaces:
// the "Custom" ticks, the button that a focused cell with a value arms, and
// the copy of the focused value to the other selected rows, kind by kind.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/GridControllerSupport.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/grid/HorizontalHeaderWidget.hpp>

#include <QAbstractButton>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;
using vantora::test::SpacesTestController;

namespace {

// Columns of the "General" category.
constexpr int selectColumn = 0;
// Positions in that category's column order, counted from 0. Another category can place the same
// field elsewhere: X Origin is 5 here and 1 in category 1.
constexpr int spaceTypeColumn = 2;
constexpr int storyColumn = 3;
constexpr int floorAreaColumn = 4;
constexpr int xOriginColumn = 5;
constexpr int northColumn = 6;

class GridHeaders : public ::testing::Test
{
 protected:
  GridHeaders() {
    for (int i = 0; i < 4; ++i) {
      spaces.emplace_back(model);
      spaces.back().setName("Space " + std::to_string(i));
    }
    grid = std::make_unique<SpacesTestController>(test::freshSettingsKey("headers"), model);
    // The category comes first: it decides the columns, and setHorizontalHeader then builds one
    // header for each of them.
    grid->onCategorySelected(0);
    grid->setHorizontalHeader(&view);
    // The cells of every row, as the cell wrappers register them.
    for (int i = 0; i < 4; ++i) {
      for (int column = 0; column < grid->columnCount(); ++column) {
        // Each cell is registered under its model row i and its grid row i + 1, because grid row 0
        // is the header. The four spaces thus take grid rows 1 to 4.
        grid->objectSelector()->addObject(spaces[i], nullptr, i, i + 1, column, std::nullopt, column == selectColumn,
                                          column == 1, false);
      }
    }
  }

  void select(std::initializer_list<int> rows) {
    for (int row : rows) {
      grid->objectSelector()->setObjectSelected(spaces[row], true);
    }
  }

  // The user clicks a cell of `row`, then that column's button.
  void applyFrom(int row, int column) {
    // Focus enters the cell with a value, leaves it as the pointer goes to the header, then
    // arrives at the button, which reports model row -1 and grid row 0. The grid must remember the
    // cell across the middle step, since the last call no longer names the row to copy from.
    grid->onInFocus(true, true, row, row + 1, column, std::nullopt);
    grid->onInFocus(false, false, row, row + 1, column, std::nullopt);
    grid->onInFocus(true, true, -1, 0, column, std::nullopt);
  }

  HorizontalHeaderWidget* header(int column) { return grid->horizontalHeader(column); }

  // Destruction runs upwards: the grid goes first, then the view with the headers parented to it,
  // and the model last, after the spaces that refer to it.
  model::Model model;
  std::vector<model::Space> spaces;
  QWidget view;
  std::unique_ptr<SpacesTestController> grid;
};

}  // namespace

TEST_F(GridHeaders, eachColumnGetsALabelledHeaderWithADisabledButton) {
  ASSERT_EQ(grid->horizontalHeaders().size(), 8u);
  const HorizontalHeaderWidget* x = header(xOriginColumn);
  EXPECT_EQ(x->m_label->text(), QStringLiteral("X Origin"));
  EXPECT_EQ(x->m_pushButton->text(), QStringLiteral("Apply to Selected"));
  EXPECT_FALSE(x->m_pushButton->isEnabled());
  EXPECT_TRUE(x->m_checkBox->isCheckable());
  EXPECT_EQ(x->m_checkBox->toolTip(), QStringLiteral("Check to add this column to \"Custom\""));
  EXPECT_EQ(x->parentWidget(), &view);
  EXPECT_EQ(header(8), nullptr);
}

TEST_F(GridHeaders, theButtonReportsOnlyMouseFocus) {
  HorizontalHeaderPushButton* button = header(northColumn)->m_pushButton;
  QSignalSpy focus(header(northColumn), &HorizontalHeaderWidget::inFocus);
  // Keyboard focus must not count as a click: tabbing through the buttons would otherwise apply
  // values to rows.
  test::sendFocus(button, true, Qt::TabFocusReason);
  test::sendFocus(button, false, Qt::OtherFocusReason);
  EXPECT_EQ(focus.count(), 0);
  test::sendFocus(button, true);
  test::sendFocus(button, false);
  ASSERT_EQ(focus.count(), 2);
  EXPECT_TRUE(focus[0][0].toBool());
  EXPECT_FALSE(focus[1][0].toBool());
}

TEST_F(GridHeaders, anAddedWidgetOutlivesItsHeader) {
  // A Qt parent deletes its children, but this label also belongs to a shared pointer. The header
  // has to let go of it when destroyed, or the label would be deleted twice.
  auto extra = QSharedPointer<QWidget>(new QLabel(QStringLiteral("extra")));
  auto* doomed = new HorizontalHeaderWidget(QStringLiteral("All"), &view);
  doomed->addWidget(extra);
  EXPECT_EQ(extra->parentWidget(), doomed);
  delete doomed;
  EXPECT_EQ(extra->parentWidget(), nullptr);
}

TEST_F(GridHeaders, tickingAHeaderAddsItsFieldToCustomInEveryCategory) {
  header(xOriginColumn)->m_checkBox->click();
  EXPECT_EQ(grid->customFields(), std::vector<QString>{QStringLiteral("X Origin")});
  EXPECT_EQ(grid->categoriesAndFields().back().second, grid->customFields());

  // In another category the same field shows ticked.
  grid->onCategorySelected(1);
  grid->setHorizontalHeader(&view);
  EXPECT_FALSE(header(0)->m_checkBox->isChecked());
  EXPECT_TRUE(header(1)->m_checkBox->isChecked());

  header(1)->m_checkBox->click();
  EXPECT_TRUE(grid->customFields().empty());
}

TEST_F(GridHeaders, aFocusedCellWithAValueArmsItsButtonForOneTurn) {
  grid->onInFocus(true, true, 1, 2, northColumn, std::nullopt);
  // The new state is queued rather than applied at once; settle() lets the event loop deliver it.
  EXPECT_FALSE(header(northColumn)->m_pushButton->isEnabled());
  test::settle();
  EXPECT_TRUE(header(northColumn)->m_pushButton->isEnabled());

  grid->onInFocus(false, false, 1, 2, northColumn, std::nullopt);
  test::settle();
  EXPECT_FALSE(header(northColumn)->m_pushButton->isEnabled());

  // The second argument, false, means the focused cell holds no value, so there would be nothing
  // to copy.
  grid->onInFocus(true, false, 1, 2, xOriginColumn, std::nullopt);
  test::settle();
  EXPECT_FALSE(header(xOriginColumn)->m_pushButton->isEnabled());

  // A state queued for headers that a rebuild replaced is dropped.
  grid->onInFocus(true, true, 1, 2, northColumn, std::nullopt);
  // Keeps hold of the header being replaced, to show that the queued state reaches neither it nor
  // its successor.
  const QPointer<HorizontalHeaderWidget> old = header(northColumn);
  grid->setHorizontalHeader(&view);
  test::settle();
  EXPECT_FALSE(header(northColumn)->m_pushButton->isEnabled());
  EXPECT_FALSE(old->m_pushButton->isEnabled());
}

TEST_F(GridHeaders, indicesOutsideTheColumnsAreIgnored) {
  // Columns 0 to 7 exist, so 42 and -3 miss on either side. The test goes on running and expects a
  // fatal log entry that mentions the header.
  test::LogCapture log("BOOST_ASSERT");
  grid->onInFocus(true, true, 1, 2, 42, std::nullopt);
  grid->onInFocus(true, true, 1, 2, -3, std::nullopt);
  test::settle();
  EXPECT_TRUE(log.contains(Fatal, "header"));
}

// One column per row: how the value is set up and read back.
struct CopyCase
{
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int column;
  std::function<void(model::Model&, model::Space&)> setSource;
  // Gives text for every kind so that one test body can compare them; a missing story or space
  // type reads as an empty string.
  std::function<std::string(const model::Space&)> read;
};

class ApplyToSelected
  : public GridHeaders
  , public ::testing::WithParamInterface<CopyCase>
{};

TEST_P(ApplyToSelected, copiesTheFocusedValueToTheOtherSelectedRowsOnly) {
  const CopyCase& copy = GetParam();
  // Row 1 is the source, 0 and 2 are selected targets, and 3 stays unselected as the control. In
  // the quantity case, 7.25 goes from row 1 to rows 0 and 2 while row 3 keeps its old value.
  copy.setSource(model, spaces[1]);
  const std::string before = copy.read(spaces[3]);
  select({0, 1, 2});

  applyFrom(1, copy.column);
  test::settle();
  EXPECT_EQ(copy.read(spaces[0]), copy.read(spaces[1]));
  EXPECT_EQ(copy.read(spaces[2]), copy.read(spaces[1]));
  EXPECT_EQ(copy.read(spaces[3]), before);
  EXPECT_FALSE(header(copy.column)->m_pushButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
  EachKind, ApplyToSelected,
  ::testing::Values(
    CopyCase{"quantity", xOriginColumn, [](model::Model&, model::Space& s) { s.setXOrigin(7.25); },
             [](const model::Space& s) { return std::to_string(s.xOrigin()); }},
    CopyCase{"value", northColumn, [](model::Model&, model::Space& s) { s.setDirectionofRelativeNorth(45); },
             [](const model::Space& s) { return std::to_string(s.directionofRelativeNorth()); }},
    CopyCase{"checkBox", floorAreaColumn, [](model::Model&, model::Space& s) { s.setPartofTotalFloorArea(false); },
             [](const model::Space& s) { return std::string(s.partofTotalFloorArea() ? "yes" : "no"); }},
    CopyCase{"comboByText", storyColumn,
             [](model::Model& m, model::Space& s) {
               model::BuildingStory story(m);
               story.setName("Level 2");
               s.setBuildingStory(story);
             },
             [](const model::Space& s) { return s.buildingStory() ? test::nameOf(*s.buildingStory()) : ""; }},
    CopyCase{"dropZone", spaceTypeColumn,
             [](model::Model& m, model::Space& s) {
               model::SpaceType type(m);
               type.setName("Office");
               s.setSpaceType(type);
             },
             [](const model::Space& s) { return s.spaceType() ? test::nameOf(*s.spaceType()) : ""; }}),
  [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST_F(GridHeaders, anEmptyFocusedValueIsNotCopied) {
  model::BuildingStory story(model);
  story.setName("Kept");
  spaces[0].setBuildingStory(story);
  select({0, 1});
  // Row 1 has no story. Copying that emptiness would wipe out "Kept" in row 0, which is selected.
  applyFrom(1, storyColumn);
  ASSERT_TRUE(spaces[0].buildingStory());
  EXPECT_EQ(test::nameOf(*spaces[0].buildingStory()), "Kept");
}

TEST_F(GridHeaders, rowsItCannotCopyToAreSkipped) {
  // A selected row of another type: the concept cannot take it.
  model::SpaceType stranger(model);
  // Sits at model row 4 and grid row 5, right after the four spaces, and is a SpaceType, which has
  // no X origin to set.
  grid->objectSelector()->addObject(stranger, nullptr, 4, 5, selectColumn, std::nullopt, true, false, false);
  grid->objectSelector()->setObjectSelected(stranger, true);
  select({0, 2});
  // Row 1 is the source without being selected itself; rows 0 and 2 still receive its 3.
  spaces[1].setXOrigin(3);
  EXPECT_NO_THROW(applyFrom(1, xOriginColumn));
  EXPECT_EQ(spaces[0].xOrigin(), 3);
  EXPECT_EQ(spaces[2].xOrigin(), 3);

  // The focused object left the model: nothing is copied.
  spaces[2].setXOrigin(1);
  // Row 0 holds 3 and row 2 was just set to 1, so a copy from the removed space would show up as
  // 3.
  grid->onInFocus(true, true, 0, 1, xOriginColumn, std::nullopt);
  spaces[0].remove();
  EXPECT_NO_THROW(grid->onInFocus(true, true, -1, 0, xOriginColumn, std::nullopt));
  EXPECT_EQ(spaces[2].xOrigin(), 1);
}

TEST_F(GridHeaders, nothingFocusedAppliesNothing) {
  select({0, 1});
  spaces[1].setXOrigin(9);
  // The header is clicked with no cell visited before, so the 9 in row 1 must not spread to row 0.
  grid->onInFocus(true, true, -1, 0, xOriginColumn, std::nullopt);
  EXPECT_EQ(spaces[0].xOrigin(), 0);
  // A category change forgets the focused cell.
  grid->onInFocus(true, true, 1, 2, xOriginColumn, std::nullopt);
  // Selecting the current category again is enough to drop the remembered cell; the click that
  // follows finds no source.
  grid->onCategorySelected(0);
  grid->onInFocus(true, true, -1, 0, xOriginColumn, std::nullopt);
  EXPECT_EQ(spaces[0].xOrigin(), 0);
}

// The header row as a modeller sees it: grey "Custom" bars (blue when
// ticked), the labels and the buttons. The picture stays in the build folder.
TEST_F(GridHeaders, rendersTheHeaderRow) {
  header(xOriginColumn)->m_checkBox->click();
  auto* row = new QHBoxLayout(&view);
  for (QWidget* widget : grid->horizontalHeaders()) {
    widget->setFixedWidth(130);
    row->addWidget(widget);
  }
  // The "All" column shows its select-all box instead of bar and button.
  header(selectColumn)->m_checkBox->hide();
  header(selectColumn)->m_pushButton->hide();
  header(selectColumn)->addWidget(grid->baseConcept(selectColumn)->heading().widget());
  view.resize(8 * 134, 110);
  view.show();
  test::settle();
  const QImage picture = view.grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/GridHeaderRow.png")));

  // Reads the colour at the middle of the check box, translated into the view's coordinates
  // because the picture covers the whole view. This assumes one image pixel per logical pixel.
  const auto barColour = [&](int column) {
    const QWidget* bar = header(column)->m_checkBox;
    return picture.pixelColor(bar->mapTo(&view, QPoint(bar->width() / 2, bar->height() / 2)));
  };
  EXPECT_EQ(barColour(xOriginColumn), QColor(0x94, 0xb3, 0xde));
  EXPECT_EQ(barColour(northColumn), QColor(0x80, 0x80, 0x80));
}
