/*
 * Builds one graphics item for each table entry, sets the captioned items out in rows on a single
 * scene and renders that scene to a PNG. Each entry pairs a factory with an optional model object;
 * the layout loop calls the factory, assigns the object, then measures and places the result. The
 * loop carries the top and height of the current row along, and the shared buttons are placed
 * below the last row from the same values. The assertions cover the setup, the saving of the file
 * and a minimum width; how the items look is left to whoever opens the picture.
 */
#include "LoopItemsFixture.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/hvac/GridScene.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>

#include <QDir>
#include <QGraphicsSimpleTextItem>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vantora;
using namespace vantora::test;

namespace {

// One item of every kind side by side, with its object where it takes one,
// saved to <build>/screenshots/loop_item_kinds.png for a look.
TEST(LoopItemsPicture, showsEveryKindSideBySide) {
  LoopObjects objects;
  model::SetpointManagerSingleZoneHumidityMaximum humidity(objects.model);
  auto returnNode = objects.air.supplyInletNode();
  ASSERT_TRUE(humidity.addToNode(returnNode));

  // Declared after the objects, and therefore destroyed before them: the items go while the model
  // they refer to still exists.
  GridScene scene;
  // An empty holder, so that the items report to the scene.
  auto* root = new GridItem;
  root->setHGridLength(0);
  root->setVGridLength(0);
  scene.addItem(root);

  struct Entry
  {
    // Drawn as the caption, and converted as Latin-1, so labels stay plain ASCII.
    const char* label;
    // Runs in the layout loop, not when the table is built, so items join the holder in table
    // order.
    std::function<ModelObjectGraphicsItem*(QGraphicsItem*)> make;
    // Without a value the item is still passed through setModelObject, with an empty optional.
    std::optional<model::ModelObject> object;
  };
  const std::vector<Entry> entries{
    {"OneThree", [](QGraphicsItem* p) { return new OneThreeStraightItem(p); }, objects.coilOnAirOnly},
    {"OneThree dual", [](QGraphicsItem* p) { return new OneThreeStraightItem(p, true); }, std::nullopt},
    {"TwoFour", [](QGraphicsItem* p) { return new TwoFourStraightItem(p); }, objects.coilOnAirOnly},
    {"OneTwo", [](QGraphicsItem* p) { return new OneTwoStraightItem(p); }, std::nullopt},
    {"OneFour", [](QGraphicsItem* p) { return new OneFourStraightItem(p); }, std::nullopt},
    {"TwoThree", [](QGraphicsItem* p) { return new TwoThreeStraightItem(p); }, std::nullopt},
    {"TwoThree2", [](QGraphicsItem* p) { return new TwoThreeStraightItem2(p); }, std::nullopt},
    {"ThreeFour", [](QGraphicsItem* p) { return new ThreeFourStraightItem(p); }, std::nullopt},
    {"OneTwoFour", [](QGraphicsItem* p) { return new OneTwoFourStraightItem(p); }, std::nullopt},
    {"TwoThreeFour", [](QGraphicsItem* p) { return new TwoThreeFourStraightItem(p); }, std::nullopt},
    {"OneThreeNode", [](QGraphicsItem* p) { return new OneThreeNodeItem(p); }, objects.airOutlet},
    {"TwoFourNode", [](QGraphicsItem* p) { return new TwoFourNodeItem(p); }, objects.airOutlet},
    {"OAStraightNode", [](QGraphicsItem* p) { return new OAStraightNodeItem(p); }, returnNode},
    {"WaterToAir", [](QGraphicsItem* p) { return new OneThreeWaterToAirItem(p); }, objects.coilOnBoth},
    {"WaterToWater", [](QGraphicsItem* p) { return new OneThreeWaterToWaterItem(p); }, objects.chillerOnBoth},
    {"SupplyPlenum",
     [](QGraphicsItem* p) {
       auto* item = new SupplyPlenumItem(p);
       item->setColor(QColor(255, 200, 120));
       return item;
     },
     objects.supplyPlenum},
    {"ReturnPlenum",
     [](QGraphicsItem* p) {
       auto* item = new ReturnPlenumItem(p);
       item->setColor(QColor(120, 200, 255));
       return item;
     },
     objects.returnPlenum},
    {"DualDuctMixer", [](QGraphicsItem* p) { return new OneThreeDualDuctMixerItem(p); }, std::nullopt},
    {"DualDuctTee", [](QGraphicsItem* p) { return new DualDuctTee(p); }, std::nullopt},
    {"SupplySplitter", [](QGraphicsItem* p) { return new SupplySplitterItem(p); }, std::nullopt},
    {"SupplySplitter 2",
     [](QGraphicsItem* p) {
       auto* item = new SupplySplitterItem(p);
       // Set inside the factory, so the branch count is in place before the layout loop measures
       // the item.
       item->setNumberBranches(2);
       return item;
     },
     std::nullopt},
    {"SupplyMixer", [](QGraphicsItem* p) { return new SupplyMixerItem(p); }, std::nullopt},
    {"SupplyMixer 2",
     [](QGraphicsItem* p) {
       auto* item = new SupplyMixerItem(p);
       item->setNumberBranches(2);
       return item;
     },
     std::nullopt},
    {"Mixer 2",
     [](QGraphicsItem* p) {
       auto* item = new MixerItem(p);
       item->setNumberBranches(2);
       return item;
     },
     std::nullopt},
    {"Splitter 2",
     [](QGraphicsItem* p) {
       auto* item = new SplitterItem(p);
       item->setNumberBranches(2);
       return item;
     },
     std::nullopt},
    {"Splitter dual",
     [](QGraphicsItem* p) {
       auto* item = new SplitterItem(p);
       item->setBranchDecks({0, 2});
       return item;
     },
     std::nullopt},
    {"OAMixer", [](QGraphicsItem* p) { return new OAMixerItem(p); }, std::nullopt},
    {"OAAirToAir", [](QGraphicsItem* p) { return new OAAirToAirItem(p); }, std::nullopt},
    {"OAEndNode", [](QGraphicsItem* p) { return new OAEndNodeItem(p); }, std::nullopt},
    {"OASupply", [](QGraphicsItem* p) { return new OASupplyStraightItem(p); }, objects.coilOnAirOnly},
    {"OARelief", [](QGraphicsItem* p) { return new OAReliefStraightItem(p); }, objects.coilOnAirOnly},
    {"HalfHeight", [](QGraphicsItem* p) { return new HalfHeightOneThreeStraightItem(p); }, objects.coilOnAirOnly},
    {"HalfHeightNode", [](QGraphicsItem* p) { return new HalfHeightOneThreeNodeItem(p); }, std::nullopt},
    {"SystemCenter",
     [](QGraphicsItem* p) {
       auto* item = new SystemCenterItem(p);
       item->setHGridLength(5);
       item->setSupplyDualDuct(true);
       return item;
     },
     objects.air},
  };

  // Rows of cells with a caption above each item; tall and wide items take
  // the room they need.
  const double columnWidth = 230;
  const int columns = 6;
  double rowTop = 0;
  double rowHeight = 0;
  int column = 0;
  for (const Entry& entry : entries) {
    ModelObjectGraphicsItem* item = entry.make(root);
    // The object is assigned before the bounds are read, so any room it adds to the item is
    // counted.
    item->setModelObject(entry.object);
    const QRectF bounds = item->boundingRect();
    // An item wider than 230 takes three columns, which is 690 units; one of exactly 230 still
    // takes a single column.
    const int span = bounds.width() > columnWidth ? 3 : 1;
    // With six columns, a three-column item at column 3 just fits (3 + 3 = 6), while at column 4
    // it would reach 7 and starts a new row. The next row begins below the tallest item of the row
    // being closed.
    if (column + span > columns) {
      column = 0;
      rowTop += rowHeight;
      rowHeight = 0;
    }
    // The 30 units above the item hold its caption, which starts 22 units above the item. Column 2
    // gives x = 2 * 230 + 10 = 470.
    const QPointF origin(column * columnWidth + 10, rowTop + 30);
    item->setPos(origin);
    auto* caption = new QGraphicsSimpleTextItem(QString::fromLatin1(entry.label), root);
    caption->setPos(origin - QPointF(0, 22));
    // An item 100 high claims 150: 30 above it for the caption and 20 below it as a gap.
    rowHeight = std::max(rowHeight, bounds.height() + 50);
    column += span;
  }

  // The picture buttons the diagrams share, below the cells.
  const double buttonsTop = rowTop + rowHeight + 30;
  // The holder is the parent of the buttons, so they belong to the scene and are deleted with it.
  const std::vector<std::pair<const char*, ButtonItem*>> buttons{
    {"Remove", new RemoveButtonItem(root)}, {"Zoom in", new ZoomInButtonItem(root)}, {"Zoom out", new ZoomOutButtonItem(root)}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const QPointF origin(static_cast<double>(i) * columnWidth + 10, buttonsTop);
    buttons[i].second->setPos(origin);
    auto* caption = new QGraphicsSimpleTextItem(QString::fromLatin1(buttons[i].first), root);
    caption->setPos(origin - QPointF(0, 22));
  }

  // Measured once everything has its position; later moves would fall outside the picture. The
  // margin is 10 units on each side.
  const QRectF area = scene.itemsBoundingRect().adjusted(-10, -10, 10, 10);
  QImage picture(area.size().toSize(), QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it must be filled before anything is painted on
  // it.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // The null target rectangle stands for the whole image. As the image was sized from the same
  // area, the scene is drawn at about one pixel per unit.
  scene.render(&painter, QRectF(), area);
  painter.end();

  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
  // QImage::save does not create folders, so the path has to exist first.
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + "/loop_item_kinds.png"));
  // The sixth cell of a row starts at 5 * 230 + 10 = 1160, so one full row already passes this
  // width.
  EXPECT_GT(picture.width(), 1000);
}

}  // namespace
