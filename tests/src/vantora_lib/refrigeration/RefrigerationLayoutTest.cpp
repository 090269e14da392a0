// Where the refrigeration diagram's items go: the system view with its
// columns and pipes, the compressor row, the cases area, the secondary
// systems and the thumbnail, for the sizes their contents give them.

#include "DiagramViewFixture.hpp"

#include <vantora_lib/refrigeration/RefrigerationDropZoneViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationListViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSlotViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemView.hpp>

#include <QGraphicsScene>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

using namespace vantora;


namespace {

// Fills a system view the way the controller does: detail views inserted
// at the front, then the cases area opened or not.
void fill(RefrigerationSystemView& view, int compressors, bool expanded, int caseRows, int secondaryRows) {
  // The order of insertion does not matter to the layout tests, as the views are alike. Nothing
  // here calls adjustLayout(): the callers expect each insertion and the expansion to update the
  // geometry by themselves.
  for (int i = 0; i < compressors; ++i) {
    view.refrigerationCompressorView->insertCompressorDetailView(0, new RefrigerationCompressorDetailView);
  }
  for (int i = 0; i < caseRows; ++i) {
    view.refrigerationCasesView->insertCaseDetailView(0, new RefrigerationCaseDetailView);
  }
  for (int i = 0; i < secondaryRows; ++i) {
    view.refrigerationSecondaryView->insertSecondaryDetailView(0, new SecondaryDetailView);
  }
  view.setCasesExpanded(expanded);
}

// Contents for a system view and the geometry they must lead to, in the view's own coordinates.
struct SystemCase
{
  const char* name;
  int compressors;
  bool expanded;
  int caseRows;
  int secondaryRows;
  QRectF bounds;
  // The centre of the right column, not its left edge. The column starts at x 330 and is as wide
  // as the compressor row, but at least 150: a row of 190 gives 330 + 95 = 425, an empty one 330 +
  // 75 = 405.
  int rightColumnX;
  QPointF compressorsPos;
  QPointF secondaryPos;
  // Compared as a whole, so the order of the lines and the direction of each one count.
  std::vector<QLine> pipes;
};

// googletest finds this by argument lookup and uses it to name the parameter in messages, where it
// would otherwise dump the struct's bytes. It must stay in the namespace of the type.
void PrintTo(const SystemCase& c, std::ostream* out) {
  *out << c.name;
}

// The pipes common to every case, for a compressor row centred at `cx`.
std::vector<QLine> upperPipes(int cx) {
  // Follows the run from the top of the compressor row to the cases area. The condenser spans x
  // 170 to 320, and its middle, 20 + 37.5, is truncated to 57. The line then drops at x 85 into
  // the sub-cooler at 115, leaves it at 190, enters the heat exchanger at 210, leaves at 285 and
  // ends on the cases area at 305.
  return {QLine(cx, 210, cx, 57), QLine(cx, 57, 320, 57), QLine(170, 57, 85, 57),
          QLine(85, 57, 85, 115), QLine(85, 190, 85, 210), QLine(85, 285, 85, 305)};
}

std::vector<QLine> withReturn(std::vector<QLine> pipes, std::vector<QLine> returnPipes) {
  // The first argument is a copy, so appending leaves the caller's list alone. The return pipes go
  // last because the layout lists them last.
  pipes.insert(pipes.end(), returnPipes.begin(), returnPipes.end());
  return pipes;
}

class SystemViewLayout : public testing::TestWithParam<SystemCase>
{};

// Positions are compared exactly. The view needs no scene for this, since its geometry depends on
// its contents alone.
TEST_P(SystemViewLayout, placesTheChildrenInThreeColumnsJoinedByPipes) {
  const SystemCase& c = GetParam();
  RefrigerationSystemView view;
  fill(view, c.compressors, c.expanded, c.caseRows, c.secondaryRows);

  EXPECT_EQ(view.boundingRect(), c.bounds);
  // Columns are given by their centres: slots 150 wide at x 10 and x 170 give 85 and 245.
  EXPECT_EQ(view.layout().leftColumnX, 85);
  EXPECT_EQ(view.centerColumnX(), 245);
  EXPECT_EQ(view.rightColumnX(), c.rightColumnX);

  // Whatever the contents, the fixed-size slots stay where they are.
  EXPECT_EQ(view.refrigerationCondenserView->pos(), QPointF(170, 20));
  EXPECT_EQ(view.refrigerationSubCoolerView->pos(), QPointF(10, 115));
  EXPECT_EQ(view.refrigerationSHXView->pos(), QPointF(10, 210));
  EXPECT_EQ(view.refrigerationCasesView->pos(), QPointF(55, 305));
  // The box is 150 wide and centred on the right column, hence the 75. It is placed although it is
  // hidden, so its position has to follow the column as compressors are added.
  EXPECT_EQ(view.refrigerationHeatReclaimView->pos(), QPointF(c.rightColumnX - 75, 115));
  EXPECT_FALSE(view.refrigerationHeatReclaimView->isVisible());

  // The row is centred in its column: empty, it is 110 wide and starts at 405 - 55 = 350; from one
  // compressor on it fills the column and starts at 330.
  EXPECT_EQ(view.refrigerationCompressorView->pos(), c.compressorsPos);
  EXPECT_EQ(view.refrigerationSecondaryView->pos(), c.secondaryPos);
  EXPECT_EQ(view.layout().pipes, c.pipes);
}

// Heights add up as 305 + cases area + 20 + secondary area + 20. Empty, that is 305 + 90 + 20 + 80
// + 20 = 515; with two rows shown in each area it is 305 + 255 + 20 + 164 + 20 = 764. The return
// pipe is a single vertical line while the row's centre is above the cases area, which ends at x
// 435, and bends otherwise.
INSTANTIATE_TEST_SUITE_P(
  Contents, SystemViewLayout,
  testing::Values(
    // The hidden heat-reclaim box keeps the right column 150 wide.
    SystemCase{"empty", 0, false, 0, 0, QRectF(0, 0, 490, 515), 405, QPointF(350, 210), QPointF(55, 415),
               withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    SystemCase{"oneCompressor", 1, false, 0, 0, QRectF(0, 0, 530, 515), 425, QPointF(330, 210), QPointF(55, 415),
               withReturn(upperPipes(425), {QLine(425, 285, 425, 305)})},
    // The row's centre lies right of the cases area: the return comes from
    // the area's middle.
    SystemCase{"threeCompressors", 3, false, 0, 0, QRectF(0, 0, 690, 515), 505, QPointF(330, 210), QPointF(55, 415),
               withReturn(upperPipes(505), {QLine(435, 350, 505, 350), QLine(505, 350, 505, 285)})},
    SystemCase{"expandedWithoutRows", 0, true, 0, 0, QRectF(0, 0, 490, 515), 405, QPointF(350, 210),
               QPointF(55, 415), withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    SystemCase{"collapsedWithRows", 0, false, 2, 0, QRectF(0, 0, 490, 515), 405, QPointF(350, 210),
               QPointF(55, 415), withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    SystemCase{"expandedWithOneRow", 0, true, 1, 0, QRectF(0, 0, 490, 595), 405, QPointF(350, 210),
               QPointF(55, 495), withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    SystemCase{"expandedWithTwoRows", 0, true, 2, 0, QRectF(0, 0, 490, 680), 405, QPointF(350, 210),
               QPointF(55, 580), withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    SystemCase{"twoSecondarySystems", 0, false, 0, 2, QRectF(0, 0, 490, 599), 405, QPointF(350, 210),
               QPointF(55, 415), withReturn(upperPipes(405), {QLine(405, 285, 405, 305)})},
    // The return pipe meets the expanded area at its middle, truncated.
    SystemCase{"everything", 3, true, 2, 2, QRectF(0, 0, 690, 764), 505, QPointF(330, 210), QPointF(55, 580),
               withReturn(upperPipes(505), {QLine(435, 432, 505, 432), QLine(505, 432, 505, 285)})}),
  [](const testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

// A system view standing alone in a scene sets that scene's rect to its own bounds; as the child
// of a thumbnail it must leave the rect alone, because other cells share the scene.
TEST(SystemViewLayoutTest, theSceneRectFollowsTheDiagramButNotInsideAThumbnail) {
  QGraphicsScene scene;
  // Allocated with new because the scene takes ownership in addItem() and deletes it.
  auto* view = new RefrigerationSystemView;
  scene.addItem(view);
  view->adjustLayout();
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 490, 515));

  fill(*view, 1, true, 2, 0);
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 530, 680));
  // Closing must shrink the rect again. The two rows still exist, but hidden rows add no height,
  // so it returns to the 515 of an empty diagram.
  view->setCasesExpanded(false);
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 530, 515));

  // The grid's scene keeps its own rect when a thumbnail's diagram is laid
  // out again.
  QGraphicsScene grid;
  // Once set explicitly, a QGraphicsScene's rect no longer grows with its items, so any change
  // seen below could come only from the diagram.
  grid.setSceneRect(0, 0, 730, 1230);
  auto* thumbnail = new RefrigerationSystemMiniView;
  grid.addItem(thumbnail);
  fill(*thumbnail->refrigerationSystemView, 2, true, 1, 1);
  thumbnail->refrigerationSystemView->adjustLayout();
  EXPECT_EQ(grid.sceneRect(), QRectF(0, 0, 730, 1230));
}

// The row's width is 110 + 80 per compressor, and compressor i stands at x 110 + 80 * i. Three
// compressors give a width of 350 and the places 110, 190 and 270.
struct RowCase
{
  int compressors;
  qreal width;
  std::vector<qreal> xs;
};

class CompressorRowLayout : public testing::TestWithParam<RowCase>
{};

TEST_P(CompressorRowLayout, putsTheDropZoneFirstAndTheCompressors80Apart) {
  RefrigerationCompressorView row;
  for (int i = 0; i < GetParam().compressors; ++i) {
    row.insertCompressorDetailView(0, new RefrigerationCompressorDetailView);
  }
  EXPECT_EQ(row.boundingRect(), QRectF(0, 0, GetParam().width, 75));
  EXPECT_EQ(row.dropZone->pos(), QPointF(5, 5));
  EXPECT_EQ(row.dropZone->boundingRect(), QRectF(0, 0, 100, 65));
  std::vector<qreal> xs;
  for (QGraphicsObject* view : row.compressorDetailViews()) {
    EXPECT_EQ(view->y(), 5);
    // Insertion makes the row the parent, so Qt deletes the compressors together with it and the
    // test frees nothing.
    EXPECT_EQ(view->parentItem(), &row);
    xs.push_back(view->x());
  }
  EXPECT_EQ(xs, GetParam().xs);
}

INSTANTIATE_TEST_SUITE_P(Compressors, CompressorRowLayout,
                         testing::Values(RowCase{0, 110, {}}, RowCase{1, 190, {110}},
                                         RowCase{3, 350, {110, 190, 270}}));

// Puts the three lists through one sequence, so that they cannot drift apart in how they treat an
// index.
TEST(ListInsertionTest, insertsBeforeTheIndexAndAppendsOutsideTheList) {
  RefrigerationCompressorView row;
  RefrigerationCasesView cases;
  RefrigerationSecondaryView secondary;
  // The lists name their methods differently and share no interface used here, so each is wrapped
  // in a pair of functions.
  struct List
  {
    std::function<void(int, QGraphicsObject*)> insert;
    std::function<std::vector<QGraphicsObject*>()> views;
  };
  const std::vector<List> lists{
    {[&](int i, QGraphicsObject* v) { row.insertCompressorDetailView(i, v); },
     [&] { return row.compressorDetailViews(); }},
    {[&](int i, QGraphicsObject* v) { cases.insertCaseDetailView(i, v); }, [&] { return cases.caseDetailViews(); }},
    {[&](int i, QGraphicsObject* v) { secondary.insertSecondaryDetailView(i, v); },
     [&] { return secondary.secondaryDetailViews(); }},
  };
  for (const List& list : lists) {
    // The same view type serves all three lists, since their insert methods accept any
    // QGraphicsObject. The list that takes a view becomes its owner.
    auto* a = new SecondaryDetailView;
    auto* b = new SecondaryDetailView;
    auto* c = new SecondaryDetailView;
    auto* d = new SecondaryDetailView;
    auto* e = new SecondaryDetailView;
    // Traced: a; then b a; then b c a, as c goes before index 1; 99 is past the end and appends d;
    // -1 is no valid index either and appends e.
    list.insert(0, a);
    list.insert(0, b);
    list.insert(1, c);
    list.insert(99, d);
    list.insert(-1, e);
    EXPECT_EQ(list.views(), (std::vector<QGraphicsObject*>{b, c, a, d, e}));
  }

  // Emptied, each list deletes its views and shrinks back.
  QPointer<QGraphicsObject> first = row.compressorDetailViews().front();
  row.removeAllCompressorDetailViews();
  cases.removeAllCaseDetailViews();
  secondary.removeAllSecondaryDetailViews();
  // The QPointer turns null when its object is destroyed. No event loop runs in between, so the
  // view must be deleted at once and not by deleteLater().
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(row.compressorDetailViews().empty());
  EXPECT_EQ(row.boundingRect().width(), 110);
  EXPECT_TRUE(cases.caseDetailViews().empty());
  EXPECT_EQ(secondary.boundingRect().height(), 80);
}

// A state of the cases area and the size it must have. The button keeps its top 15 above the
// bottom edge: a height of 170 puts it at y 155.
struct CasesCase
{
  const char* name;
  bool expanded;
  int rows;
  qreal height;
  QPointF buttonPos;
  // Checked per row, so it has no effect in the cases without rows.
  bool rowsVisible;
};

void PrintTo(const CasesCase& c, std::ostream* out) {
  *out << c.name;
}

class CasesAreaLayout : public testing::TestWithParam<CasesCase>
{};

TEST_P(CasesAreaLayout, growsByOneRowPitchPerShownRow) {
  const CasesCase& c = GetParam();
  RefrigerationCasesView cases;
  // Half the rows come before the area opens or closes, half after.
  for (int i = 0; i < c.rows / 2; ++i) {
    cases.insertCaseDetailView(0, new RefrigerationCaseDetailView);
  }
  // Has to act on the rows already present, while the rows inserted afterwards must take on the
  // current state. With two rows, one falls on each side; a single row comes after, because 1 / 2
  // is 0.
  cases.setExpanded(c.expanded);
  for (int i = c.rows / 2; i < c.rows; ++i) {
    cases.insertCaseDetailView(0, new RefrigerationCaseDetailView);
  }

  EXPECT_EQ(cases.size(), QSizeF(380, c.height));
  EXPECT_EQ(cases.boundingRect(), QRectF(0, 0, 380, c.height));
  EXPECT_EQ(cases.expandButton->pos(), c.buttonPos);
  EXPECT_EQ(cases.refrigerationCasesDropZoneView->pos(), QPointF(5, 5));
  const std::vector<QGraphicsObject*> rows = cases.caseDetailViews();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Hidden rows keep their places.
    EXPECT_EQ(rows[i]->pos(), QPointF(5, 75 + 85 * static_cast<qreal>(i)));
    EXPECT_EQ(rows[i]->isVisible(), c.rowsVisible);
  }
}

// A shown row takes 85: its own 75 and a gap of 10. One row gives 75 + 85 + 10 = 170 and two give
// 255. With no row showing, whether closed or empty, the height is 90.
INSTANTIATE_TEST_SUITE_P(
  States, CasesAreaLayout,
  testing::Values(CasesCase{"collapsed", false, 0, 90, QPointF(185, 75), false},
                  CasesCase{"expandedWithoutRows", true, 0, 90, QPointF(185, 75), true},
                  CasesCase{"collapsedWithRows", false, 2, 90, QPointF(185, 75), false},
                  CasesCase{"expandedWithOneRow", true, 1, 170, QPointF(185, 155), true},
                  CasesCase{"expandedWithTwoRows", true, 2, 255, QPointF(185, 240), true}),
  [](const testing::TestParamInfo<CasesCase>& info) { return std::string(info.param.name); });

// The parameter is the number of rows and the height the area must have.
class SecondaryAreaLayout : public testing::TestWithParam<std::pair<int, qreal>>
{};

TEST_P(SecondaryAreaLayout, stacksRowsBelowTheDropZoneDroppingHalfUnits) {
  RefrigerationSecondaryView area;
  const auto [rows, height] = GetParam();
  for (int i = 0; i < rows; ++i) {
    area.insertSecondaryDetailView(0, new SecondaryDetailView);
  }
  EXPECT_EQ(area.boundingRect(), QRectF(0, 0, 380, height));
  EXPECT_EQ(area.dropZone->pos(), QPointF(0, 0));
  EXPECT_EQ(area.dropZone->boundingRect(), QRectF(0, 0, 380, 75));
  // Rows start 5 below the drop zone, which is 75 high. A row is 37.5 high, and with the same gap
  // of 5 the pitch would be 42.5; it is cut to 42, so two rows end the area at 80 + 84 = 164.
  qreal y = 80;
  for (QGraphicsObject* row : area.secondaryDetailViews()) {
    EXPECT_EQ(row->pos(), QPointF(0, y));
    y += 42;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SecondaryAreaLayout,
                         testing::Values(std::pair<int, qreal>{0, 80}, std::pair<int, qreal>{1, 122},
                                         std::pair<int, qreal>{2, 164}));

// Checks the entries as constructed, without id, name or scene, so the sizes and button places
// must not wait for data.
TEST(DetailRowLayoutTest, placesButtonsAndSizesAsDrawn) {
  RefrigerationCompressorDetailView compressor;
  EXPECT_EQ(compressor.boundingRect(), QRectF(0, 0, 75, 65));
  EXPECT_EQ(compressor.removeButton()->pos(), QPointF(55, 0));
  RefrigerationCaseDetailView caseRow;
  EXPECT_EQ(caseRow.boundingRect(), QRectF(0, 0, 370, 75));
  EXPECT_EQ(caseRow.removeButton()->pos(), QPointF(340, 10));
  SecondaryDetailView secondary;
  EXPECT_EQ(secondary.boundingRect(), QRectF(0, 0, 380, 37.5));
  EXPECT_EQ(secondary.zoomInButton()->pos(), QPointF(350, 10));
  EXPECT_EQ(secondary.removeButton()->pos(), QPointF(320, 10));
  // The remove buttons of the entries show from the start.
  EXPECT_TRUE(compressor.removeButton()->isVisible());
  EXPECT_TRUE(caseRow.removeButton()->isVisible());

  RefrigerationCondenserView condenser;
  EXPECT_EQ(condenser.boundingRect(), QRectF(0, 0, 150, 75));
  // The button has its place even while the empty slot hides it, so filling the slot needs only to
  // show it.
  EXPECT_EQ(condenser.removeButton()->pos(), QPointF(120, 10));
}

TEST(DropZoneLayoutTest, eachPlaceholderHasItsSize) {
  EXPECT_EQ(RefrigerationSystemDropZoneView().boundingRect(), QRectF(0, 0, 350, 400));
  EXPECT_EQ(RefrigerationCompressorDropZoneView().boundingRect(), QRectF(0, 0, 100, 65));
  EXPECT_EQ(RefrigerationCasesDropZoneView().boundingRect(), QRectF(0, 0, 100, 65));
  EXPECT_EQ(SecondaryDropZoneView().boundingRect(), QRectF(0, 0, 380, 75));
  EXPECT_EQ(RefrigerationHeatReclaimView().boundingRect(), QRectF(0, 0, 150, 75));
}

// The cases area is opened in every one of these cases, so caseRows adds height each time.
struct ThumbnailCase
{
  const char* name;
  int compressors;
  int caseRows;
  int secondaryRows;
};

void PrintTo(const ThumbnailCase& c, std::ostream* out) {
  *out << c.name;
}

class ThumbnailFit : public testing::TestWithParam<ThumbnailCase>
{};

// The diagram is scaled evenly into a square of 330 at (10, 60), below the header buttons. The
// longer side fills the square and the shorter one is centred, so the centre is (175, 225)
// whatever the contents.
TEST_P(ThumbnailFit, scalesTheDiagramToFill330AndCentresIt) {
  RefrigerationSystemMiniView thumbnail;
  fill(*thumbnail.refrigerationSystemView, GetParam().compressors, true, GetParam().caseRows,
       GetParam().secondaryRows);
  // Fits the thumbnail to the diagram's final bounds after the contents have changed; the checks
  // below compare against those bounds.
  thumbnail.adjustLayout();

  const QRectF diagram = thumbnail.refrigerationSystemView->boundingRect();
  // The smaller ratio is the one that lets both sides fit. For "mixed", a diagram of 690 by 764,
  // the height decides and the scale is 330 / 764.
  const qreal scale = std::min(330 / diagram.width(), 330 / diagram.height());
  EXPECT_EQ(thumbnail.refrigerationSystemView->transform(), QTransform(scale, 0, 0, scale, 0, 0));
  // Maps through both the scale and the position, giving the rectangle the diagram really covers
  // in the thumbnail.
  const QRectF shown = thumbnail.refrigerationSystemView->mapRectToParent(diagram);
  EXPECT_NEAR(std::max(shown.width(), shown.height()), 330, 1e-9);
  EXPECT_NEAR(shown.center().x(), 175, 1e-9);
  EXPECT_NEAR(shown.center().y(), 225, 1e-9);
  // The square is widened by the same tiny tolerance, because rounding may put an edge a hair
  // outside it.
  EXPECT_TRUE(QRectF(10, 60, 330, 330).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(shown));
}

// "wide" and "tall" make sure that each side gets to decide the scale: 30 compressors make the
// diagram far wider than high, while 40 cases and 30 secondary systems do the opposite.
INSTANTIATE_TEST_SUITE_P(Systems, ThumbnailFit,
                         testing::Values(ThumbnailCase{"empty", 0, 0, 0}, ThumbnailCase{"wide", 30, 0, 0},
                                         ThumbnailCase{"tall", 0, 40, 30}, ThumbnailCase{"mixed", 3, 2, 2}),
                         [](const testing::TestParamInfo<ThumbnailCase>& info) { return std::string(info.param.name); });

// Uses a thumbnail straight from its constructor, so the empty diagram must already be fitted
// without a call to adjustLayout().
TEST(ThumbnailTest, matchesTheWorkedExampleAndHeadsTheCell) {
  RefrigerationSystemMiniView thumbnail;
  EXPECT_EQ(RefrigerationSystemMiniView::cellSize(), QSize(350, 400));
  EXPECT_EQ(thumbnail.boundingRect(), QRectF(0, 0, 350, 400));
  EXPECT_EQ(thumbnail.removeButton->pos(), QPointF(320, 15));
  EXPECT_EQ(thumbnail.zoomInButton->pos(), QPointF(290, 15));
  // The empty diagram is 490 by 515, so the height decides. It fills the square from its top at y
  // 60, and the scaled width of about 314 is centred on x 175, which leaves the diagram starting
  // at about x 18.
  const qreal scale = 330.0 / 515.0;
  EXPECT_DOUBLE_EQ(thumbnail.refrigerationSystemView->transform().m11(), scale);
  EXPECT_DOUBLE_EQ(thumbnail.refrigerationSystemView->x(), 175 - 490 * scale / 2);
  EXPECT_DOUBLE_EQ(thumbnail.refrigerationSystemView->y(), 60);
  EXPECT_FALSE(thumbnail.refrigerationSystemView->isEnabled());
  // Qt hands a disabled state down to child items, so switching off the diagram is enough to
  // silence each slot in it.
  EXPECT_FALSE(thumbnail.refrigerationSystemView->refrigerationCondenserView->isEnabled());
  EXPECT_FALSE(thumbnail.acceptDrops());
}

}  // namespace
