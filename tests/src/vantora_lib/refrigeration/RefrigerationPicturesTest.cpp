// What the refrigeration diagram draws: placeholders while slots are empty,
// the component's picture where the slot says once filled, and the review
// pictures of a whole diagram, an expanded one and a thumbnail, saved under
// <build>/screenshots.

#include "../Screenshots.hpp"
#include "DiagramViewFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/refrigeration/RefrigerationDropZoneViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationListViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSlotViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemView.hpp>

#include <roriruveru/core/UUID.hpp>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;
using namespace vantora::test;

namespace {

// The generated component pictures are filled with this colour.
const QColor pictureFill(0x81, 0xd4, 0xfa);

// `item` alone, drawn on white at scale 1.
QImage render(QGraphicsItem* item) {
  // The caller keeps ownership of the item. The scene lives on the stack and borrows the item for
  // the drawing only; an item that stands in another scene is taken out of that one.
  QGraphicsScene scene;
  scene.addItem(item);
  const QRectF bounds = item->boundingRect();
  QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Mapping the bounds to the scene cancels the item's own position, so the top left of its
  // bounding rectangle lands on pixel (0, 0). Pixels can then be read as item coordinates when the
  // bounds start at the origin.
  scene.render(&painter, QRectF(QPointF(0, 0), bounds.size()), item->mapRectToScene(bounds));
  painter.end();
  // A scene deletes the items it still holds when it is destroyed, so the item has to leave before
  // the function returns.
  scene.removeItem(item);
  return image;
}

// Each channel may be up to 7 off. Red is 0x81, or 129, so 122 to 136 passes, while the white
// background fails with 255.
bool isPictureFill(const QImage& image, QPoint at) {
  const QColor colour = image.pixelColor(at);
  return std::abs(colour.red() - pictureFill.red()) < 8 && std::abs(colour.green() - pictureFill.green()) < 8
         && std::abs(colour.blue() - pictureFill.blue()) < 8;
}

VTItemId someId() {
  return VTItemId(toQString(createUUID()), QStringLiteral("{model-source}"), false, QString());
}

// The slot comes as a factory, so the view is made inside the test that then owns it. The position
// and side describe the picture the slot starts with, before a test sets another.
struct SlotKind
{
  const char* name;
  std::function<RefrigerationComponentSlotView*()> make;
  QString placeholder;
  QPoint iconPos;
  int iconSide;
};

class SlotPainting : public testing::TestWithParam<SlotKind>
{};

TEST_P(SlotPainting, showsThePlaceholderWhileEmptyAndThePictureOnceFilled) {
  std::unique_ptr<RefrigerationComponentSlotView> slot(GetParam().make());
  // For the condenser this covers x 37 to 111 and y 0 to 74; for the 65-wide pictures, x 42 to 106
  // and y 5 to 69. The centre is (74, 37) in both cases, which the fixed pixel checks further down
  // rely on.
  const QRect picture(GetParam().iconPos, QSize(GetParam().iconSide, GetParam().iconSide));
  EXPECT_EQ(slot->placeholderText(), GetParam().placeholder);
  EXPECT_EQ(slot->icon().size(), picture.size());
  EXPECT_EQ(slot->iconPos(), picture.topLeft());

  // Empty: the placeholder text and no picture, no remove button.
  EXPECT_TRUE(slot->isEmpty());
  EXPECT_FALSE(slot->removeButton()->isVisible());
  QImage image = render(slot.get());
  EXPECT_FALSE(isPictureFill(image, picture.center()));

  slot->setId(someId());
  EXPECT_TRUE(slot->removeButton()->isVisible());
  image = render(slot.get());
  EXPECT_TRUE(isPictureFill(image, picture.center()));
  // The picture starts where the slot says, not a unit before.
  EXPECT_TRUE(isPictureFill(image, picture.topLeft() + QPoint(8, 8)));
  EXPECT_FALSE(isPictureFill(image, picture.topLeft() - QPoint(2, 0)));

  // A new picture is drawn at 75 x 75, whatever its size; a null one not at all.
  QPixmap wide(200, 40);
  wide.fill(Qt::red);
  // Setting a picture also replaces the slot's own geometry: a slot that began at (42, 5) with
  // side 65 is expected at (37, 0) with side 75 afterwards.
  slot->setIcon(wide);
  EXPECT_EQ(slot->icon().size(), QSize(75, 75));
  EXPECT_EQ(slot->iconPos(), QPoint(37, 0));
  image = render(slot.get());
  EXPECT_EQ(image.pixelColor(74, 37), QColor(Qt::red));
  // A double-resolution picture keeps its pixels and the same place.
  QPixmap sharp(300, 300);
  sharp.fill(Qt::blue);
  // At ratio 2 the 300 pixels stand for 150 units. Fitted to 75 units, the stored picture keeps
  // 150 pixels a side, so size() and deviceIndependentSize() differ by the ratio.
  sharp.setDevicePixelRatio(2);
  slot->setIcon(sharp);
  EXPECT_EQ(slot->icon().size(), QSize(150, 150));
  EXPECT_EQ(slot->icon().deviceIndependentSize(), QSizeF(75, 75));
  EXPECT_EQ(slot->iconPos(), QPoint(37, 0));
  image = render(slot.get());
  // The picture ends at x 111, so 110 is still inside and 116 is outside. Drawn at its 150 pixels
  // without regard to the ratio, it would cover both points.
  EXPECT_EQ(image.pixelColor(110, 70), QColor(Qt::blue));
  EXPECT_NE(image.pixelColor(116, 70), QColor(Qt::blue));
  slot->setIcon(QPixmap());
  EXPECT_TRUE(slot->icon().isNull());
  image = render(slot.get());
  EXPECT_NE(image.pixelColor(74, 37), QColor(Qt::red));

  // Emptied again, the slot hides its button.
  slot->setId(VTItemId());
  EXPECT_FALSE(slot->removeButton()->isVisible());
}

// The short name becomes the test's suffix, since GoogleTest accepts no spaces there. The blanks
// around two of the placeholders are part of the text that is compared.
INSTANTIATE_TEST_SUITE_P(
  Slots, SlotPainting,
  testing::Values(SlotKind{"condenser", [] { return new RefrigerationCondenserView; }, "Drop Condenser", QPoint(37, 0), 75},
                  SlotKind{"subCooler", [] { return new RefrigerationSubCoolerView; },
                           " Drop Mechanical Sub Cooler ", QPoint(42, 5), 65},
                  SlotKind{"heatExchanger", [] { return new RefrigerationSHXView; }, " Drop Liquid Suction HX ",
                           QPoint(42, 5), 65}),
  [](const testing::TestParamInfo<SlotKind>& info) { return std::string(info.param.name); });

TEST(CasesAreaPainting, countsStartAtZeroAndTheArrowFollowsTheButton) {
  RefrigerationCasesView cases;
  EXPECT_EQ(cases.numberOfDisplayCases(), 0);
  EXPECT_EQ(cases.numberOfWalkinCases(), 0);
  // The counter pictures sit in the counter boxes' corners.
  QImage image = render(&cases);
  EXPECT_TRUE(isPictureFill(image, QPoint(110 + 6, 5 + 32)));
  EXPECT_TRUE(isPictureFill(image, QPoint(245 + 6, 5 + 32)));

  auto* button = new CaseViewExpandButton;
  // Rendering leaves the button in no scene, so it can be handed to the diagram view next. This
  // first image is the reference for the unchecked state.
  const QImage down = render(button);
  DiagramView shown;
  shown.add(button);
  shown.click(button);
  EXPECT_TRUE(button->isChecked());
  // Taking the button out of the scene returns its ownership to the test, and the unique_ptr then
  // frees it. Left in the scene, it would be deleted twice.
  shown.scene.removeItem(button);
  std::unique_ptr<CaseViewExpandButton> owned(button);
  EXPECT_NE(render(button), down);
}

// Dark pixels in `area` of `image`.
int inkIn(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // The picture fill has a grey value of 189 and so does not count as ink; text and lines
      // darker than 160 do. QRect's bottom() and right() are inclusive, hence the <= in both
      // loops.
      count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
  }
  return count;
}

// `item` drawn on white with a margin of 20 round it.
QImage renderWithMargin(QGraphicsItem* item) {
  QGraphicsScene scene;
  scene.addItem(item);
  // The item's bounds are used as scene coordinates without mapping, so the item has to stand at
  // the scene's origin. With bounds from (0, 0), an item point (x, y) is found at pixel (x + 20, y
  // + 20).
  const QRectF area = item->boundingRect().adjusted(-20, -20, 20, 20);
  QImage image(area.size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
  painter.end();
  scene.removeItem(item);
  return image;
}

TEST(LongNames, stayInsideTheirRowsAndAreCutAtTheThumbnailHeader) {
  const QString words = QStringLiteral("Medium Temperature Multi-Deck Dairy and Deli Display Case Number Four Of Aisle "
                                       "Seven Beside The Bakery Counter Near The Loading Dock");
  // A single word offers no place to wrap, so it tests the cutting where the long phrase tests the
  // wrapping.
  const QString oneWord = QString(80, QLatin1Char('W'));
  for (const QString& name : {words, oneWord}) {
    RefrigerationCaseDetailView caseRow;
    caseRow.setName(name);
    QImage image = renderWithMargin(&caseRow);
    // Nothing beyond the frame's pen, which straddles the edge.
    EXPECT_EQ(inkIn(image, QRect(0, 0, image.width(), 18)), 0);
    EXPECT_EQ(inkIn(image, QRect(0, 20 + 75 + 2, image.width(), 18)), 0);
    // The row is 370 wide, so its right edge is at 390. Two pixels are left for the pen, and the
    // strip from 392 to 409 reaches the end of the 410-wide image.
    EXPECT_EQ(inkIn(image, QRect(20 + 370 + 2, 0, 18, image.height())), 0);
    // Without this check a row that drew no name at all would pass the empty margins above.
    EXPECT_GT(inkIn(image, QRect(20 + 80, 20 + 5, 250, 65)), 0);

    SecondaryDetailView secondary;
    secondary.setName(name);
    image = renderWithMargin(&secondary);
    EXPECT_EQ(inkIn(image, QRect(0, 0, image.width(), 18)), 0);
    EXPECT_EQ(inkIn(image, QRect(0, 20 + 38 + 2, image.width(), 18)), 0);
    // Nor under the name, nor over the buttons' column.
    EXPECT_EQ(inkIn(image, QRect(20 + 10, 20 + 29, 300, 6)), 0);
    EXPECT_GT(inkIn(image, QRect(20 + 10, 20 + 10, 300, 17)), 0);
  }

  RefrigerationSystemMiniView thumbnail;
  thumbnail.setName(oneWord);
  const QImage image = renderWithMargin(&thumbnail);
  EXPECT_GT(inkIn(image, QRect(20 + 5, 20 + 15, 280, 20)), 0);
  // Just two columns are examined, 346 and 347 in the thumbnail's units, over most of the header's
  // height. A name that is not cut short would run through them.
  EXPECT_EQ(inkIn(image, QRect(20 + 346, 20 + 3, 2, 44)), 0);
}

// A diagram as the controller fills it, with names long enough to wrap.
void fillForReview(RefrigerationSystemView& view) {
  view.refrigerationCondenserView->setId(someId());
  view.refrigerationSubCoolerView->setId(someId());
  // Counting down while inserting at index 0 leaves the compressors in the order 1, 2, 3.
  for (int i = 3; i >= 1; --i) {
    auto* compressor = new RefrigerationCompressorDetailView;
    compressor->setId(someId());
    compressor->setLabel(QString::number(i));
    view.refrigerationCompressorView->insertCompressorDetailView(0, compressor);
  }
  const QStringList cases{QStringLiteral("Medium Temperature Multi-Deck Dairy and Deli Display Case, Aisle 4"),
                          QStringLiteral("Walk In Freezer")};
  for (const QString& name : cases) {
    auto* row = new RefrigerationCaseDetailView;
    row->setId(someId());
    row->setName(name);
    view.refrigerationCasesView->insertCaseDetailView(0, row);
  }
  // The counters are set separately from the rows, so they have to be kept in step with the two
  // names inserted above.
  view.refrigerationCasesView->setNumberOfDisplayCases(1);
  view.refrigerationCasesView->setNumberOfWalkinCases(1);
  for (const QString& name :
       {QStringLiteral("Low Temperature Cascade"), QStringLiteral("Secondary Glycol Loop Serving The Bakery Cases")}) {
    auto* row = new SecondaryDetailView;
    row->setHandle(createUUID());
    row->setName(name);
    view.refrigerationSecondaryView->insertSecondaryDetailView(0, row);
  }
}

TEST(RefrigerationReviewPictures, savesTheWorkedExampleAnExpandedDiagramAndAThumbnail) {
  {
    DiagramView shown;
    auto* view = shown.add(new RefrigerationSystemView);
    // This picture is the diagram with nothing filled in; the layout is requested by hand because
    // no controller does it here.
    view->adjustLayout();
    shown.view.setFixedSize(510, 535);
    saveScreenshot(shown.view, QStringLiteral("refrigeration_system_empty"));
  }
  {
    DiagramView shown;
    auto* view = shown.add(new RefrigerationSystemView);
    fillForReview(*view);
    view->setCasesExpanded(true);
    shown.view.setFixedSize(720, 790);
    saveScreenshot(shown.view, QStringLiteral("refrigeration_system_expanded"));
  }
  {
    DiagramView shown;
    auto* cell = shown.add(new RefrigerationSystemDropZoneView);
    auto* thumbnail = shown.add(new RefrigerationSystemMiniView);
    thumbnail->setPos(360, 0);
    fillForReview(*thumbnail->refrigerationSystemView);
    // The inner diagram is laid out before the thumbnail that contains it, after its contents are
    // in place.
    thumbnail->refrigerationSystemView->adjustLayout();
    thumbnail->setName(QStringLiteral("Supermarket Rack A With A Name Far Too Long For The Header Of Its Cell"));
    thumbnail->adjustLayout();
    shown.scene.setSceneRect(0, 0, 710, 400);
    shown.view.setFixedSize(730, 420);
    EXPECT_EQ(cell->pos(), QPointF(0, 0));
    saveScreenshot(shown.view, QStringLiteral("refrigeration_system_grid"));
  }
}

}  // namespace
