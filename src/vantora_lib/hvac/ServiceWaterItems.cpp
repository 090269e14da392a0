/*
 * Builds the two service water diagrams from grid cells: one shows all water use connections of
 * the model, the other the equipment of a single connections object with double pipes. Each is
 * laid out once, in its constructor: it joins the scene, places a fixed frame, adds two rows per
 * object and fits its height to the count. That count also decides which pipe shapes continue a
 * side column and which close it. Clicks on the line ends either go to the scene as a request for
 * the mains diagram or leave through the item's innerNodeClicked as a request for the hot water
 * loop.
 */
#include "ServiceWaterItems.hpp"

#include "ServiceWaterScenes.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <roriruveru/model/loads/WaterUseEquipment.hpp>

#include <QPainter>

namespace vantora {

namespace {

  const QString kBackToMains = QStringLiteral("Go back to water mains editor");
  const QString kBackToHotWater = QStringLiteral("Go back to hot water supply system");

  QPen pipePen() {
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
  }

  void preparePipes(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pipePen());
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
  }

  // The flow arrow, turned to point along a horizontal pipe.
  void drawArrow(QPainter* painter, const QRectF& box) {
    // The turn is about the box's centre, so the picture is drawn around the origin: a box of 25
    // by 25 runs from -12.5 to 12.5. Restoring keeps the turn away from later drawing.
    painter->save();
    painter->translate(box.center());
    painter->rotate(90);
    painter->drawPixmap(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()),
                        diagramImage(QStringLiteral(":/images/arrow.png")), QRectF());
    painter->restore();
  }

  // The three names are picture names without folder and ending, in the order normal, pressed,
  // hovered. The button belongs to `parent`, and `pos` is in the parent's coordinates.
  ButtonItem* makeButton(const QString& name, const QString& pressed, const QString& hover, QPointF pos,
                         QGraphicsItem* parent) {
    auto* button = new ButtonItem(diagramImage(QStringLiteral(":/images/%1.png").arg(name)),
                                  diagramImage(QStringLiteral(":/images/%1.png").arg(pressed)),
                                  diagramImage(QStringLiteral(":/images/%1.png").arg(hover)), parent);
    button->setPos(pos);
    return button;
  }

  ButtonItem* makeMainsButton(QPointF pos, QGraphicsItem* parent) {
    return makeButton(QStringLiteral("water_main_alone"), QStringLiteral("water_main_alone_press"),
                      QStringLiteral("water_main_alone_over"), pos, parent);
  }

  ButtonItem* makeLoopButton(QPointF pos, QGraphicsItem* parent) {
    auto* button = makeButton(QStringLiteral("loop_button"), QStringLiteral("loop_button_press"),
                              QStringLiteral("loop_button_over"), pos, parent);
    button->setToolTip(kBackToHotWater);
    return button;
  }

  // The drawing's grey board, without the cell background.
  void paintBoard(QPainter* painter, const QRectF& rect) {
    // Only the size of `rect` is used, so it is meant for items whose rectangle starts at the
    // origin. A rectangle of 1200 by 400 gives a board of 1180 by 380.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(206, 206, 206)));
    painter->drawRoundedRect(QRectF(10, 10, rect.width() - 20, rect.height() - 20), 8, 8, Qt::AbsoluteSize);
  }

  // Builds the cells of a diagram at their grid positions, highlight off.
  class CellPlacer
  {
   public:
    explicit CellPlacer(QGraphicsItem* parent) : m_parent(parent) {}

    // Passes the parent as the last constructor argument, after any extra ones, so an item class
    // must take it there. The parent owns the item; the pointer is returned for its width or its
    // button.
    template <typename Item, typename... Args>
    Item* at(int x, int y, Args&&... args) {
      auto* item = new Item(std::forward<Args>(args)..., m_parent);
      item->setGridPos(x, y);
      item->setEnableHighlight(false);
      return item;
    }

    // Its constructor takes the parent first.
    OneThreeStraightItem* straightAt(int x, int y) {
      auto* item = new OneThreeStraightItem(m_parent, false);
      item->setGridPos(x, y);
      item->setEnableHighlight(false);
      return item;
    }

    // Chooses between two classes at run time, which is why only the common base can be returned.
    template <typename WhenTrue, typename WhenFalse>
    GridItem* eitherAt(bool condition, int x, int y) {
      if (condition) {
        return at<WhenTrue>(x, y);
      }
      return at<WhenFalse>(x, y);
    }

   private:
    QGraphicsItem* m_parent;
  };

  void connectBackToMains(ButtonItem* button, WaterUseConnectionsDetailScene* scene) {
    button->setToolTip(kBackToMains);
    QObject::connect(button, &ButtonItem::mouseClicked, scene,
                     &WaterUseConnectionsDetailScene::goToServiceWaterSceneClicked);
  }

  // In a detail scene: the item asks for the loop of the scene's object.
  void askForLoopOfShownConnections(ModelObjectGraphicsItem& item) {
    // In any other scene the cast fails and the click does nothing. A null handle means that there
    // is no object to ask about, so nothing is emitted then either. The named copy is needed
    // because the signal takes a non-const reference.
    if (auto* scene = qobject_cast<WaterUseConnectionsDetailScene*>(item.scene())) {
      model::ModelObject connections = scene->waterUseConnections();
      if (!connections.handle().isNull()) {
        emit item.innerNodeClicked(connections);
      }
    }
  }

}  // namespace

// ---------------------------------------------------------------- diagrams

ServiceWaterItem::ServiceWaterItem(ServiceWaterScene* scene) {
  // Must come before any cell is made: items connect to the scene's signals in their constructor,
  // and only when their parent is already in it.
  scene->addItem(this);
  setHGridLength(12);

  const auto connections = scene->model().getConcreteModelObjects<model::WaterUseConnections>();
  const int n = static_cast<int>(connections.size());
  CellPlacer place(this);

  // x runs along the frame: sewer at 1, left column at 3, drop zone at 5, right column at 8, mains
  // at 9. The loop below uses columns 3, 4, 5, 7 and 8 as fixed numbers, so a change of a width
  // here must be carried over there.
  int x = 1;
  x += place.at<SewerItem>(x, 2)->getHGridLength();
  place.eitherAt<TwoThreeFourStraightItem, TwoThreeStraightItem>(n > 0, x, 2);
  place.at<OneFourStraightItem>(x, 1);
  x += 1;
  place.straightAt(x, 1);
  x += 1;
  x += place.at<WaterUseConnectionsDropZoneItem>(x, 1)->getHGridLength();
  place.straightAt(x, 1);
  x += 1;
  place.at<ThreeFourStraightItem>(x, 1);
  place.eitherAt<OneTwoFourStraightItem, OneTwoStraightItem>(n > 0, x, 2);
  x += 1;
  place.at<MainsSupplyItem>(x, 2);

  for (int i = 0; i < n; ++i) {
    // Objects sit in rows 3, 5, 7 and so on. From the second one on, the row between is bridged by
    // vertical pipes in both side columns; the last row closes them with corners. The object's
    // item is made without the placer and so keeps its highlight.
    const int row = 3 + 2 * i;
    place.straightAt(4, row);
    auto* item = new WaterUseConnectionsItem(this);
    item->setGridPos(5, row);
    item->setModelObject(connections[static_cast<std::size_t>(i)]);
    place.straightAt(7, row);
    if (i > 0) {
      place.at<TwoFourStraightItem>(3, row - 1);
      place.at<TwoFourStraightItem>(8, row - 1);
    }
    const bool last = i == n - 1;
    place.eitherAt<OneTwoStraightItem, OneTwoFourStraightItem>(last, 3, row);
    place.eitherAt<TwoThreeStraightItem, TwoThreeFourStraightItem>(last, 8, row);
  }
  // One free row stays below the last cells: three objects end in row 7 and give 9 rows. Without
  // objects the frame ends in row 2, where the formula would give 3 and leave no margin.
  setVGridLength(n == 0 ? 4 : 3 + 2 * n);
}

void ServiceWaterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  paintBoard(painter, boundingRect());
}

WaterUseConnectionsDetailItem::WaterUseConnectionsDetailItem(WaterUseConnectionsDetailScene* scene) {
  scene->addItem(this);
  setHGridLength(12);
  setVGridLength(6);

  auto connections = scene->waterUseConnections();
  const auto equipment = connections.waterUseEquipment();
  const int n = static_cast<int>(equipment.size());
  CellPlacer place(this);

  auto* sewer = place.at<SewerItem>(1, 4);
  connectBackToMains(sewer->button(), scene);
  int x = 1 + sewer->getHGridLength();

  place.at<TwoFourStraightItem>(3, 2);
  // The left column of the frame already covers rows 3 and 4. Row 3 branches to the first
  // equipment if there is one, and row 4 meets the sewer, going on downwards only when a second
  // equipment follows.
  place.eitherAt<OneTwoFourStraightItem, TwoFourStraightItem>(n > 0, 3, 3);
  place.eitherAt<TwoThreeFourStraightItem, TwoThreeStraightItem>(n > 1, 3, 4);

  place.at<OneFourStraightItem>(x, 1);
  x += 1;
  place.straightAt(x, 1);
  x += 1;
  auto* dropZone = place.at<WaterUseEquipmentDropZoneItem>(x, 1);
  dropZone->setModelObject(model::ModelObject(connections));
  x += 2;
  place.at<DoubleOneThreeStraightItem>(x, 1);
  x += 1;
  place.at<DoubleThreeFourStraightItem>(x, 1);
  place.at<HotWaterSupplyItem>(x + 1, 2);

  place.at<HotWaterJunctionItem>(x, 2);
  place.eitherAt<DoubleTwoThreeFourStraightItem, DoubleTwoFourStraightItem>(n > 0, x, 3);
  // With at most one equipment nothing lies below row 4, so the junction closes the right column.
  place.at<ColdWaterJunctionItem>(x, 4, n <= 1);
  x += 1;
  connectBackToMains(place.at<MainsSupplyItem>(x, 4)->button(), scene);

  // The frame has placed the side columns down to row 4, so the first equipment adds none and the
  // second needs no bridge above its row 5. Bridges start with the third, in row 6. With three
  // equipments, the second gets branches in row 5, and the third a bridge in row 6 and the closing
  // corners in row 7.
  for (int i = 0; i < n; ++i) {
    const int row = 3 + 2 * i;
    place.straightAt(4, row);
    auto* item = new WaterUseEquipmentItem(this);
    item->setGridPos(5, row);
    item->setModelObject(equipment[static_cast<std::size_t>(i)]);
    place.at<DoubleOneThreeStraightItem>(7, row);
    if (i > 0 && i < n - 1) {
      place.at<DoubleTwoThreeFourStraightItem>(8, row);
      place.at<OneTwoFourStraightItem>(3, row);
    }
    if (i >= 2) {
      place.at<TwoFourStraightItem>(3, row - 1);
      place.at<DoubleTwoFourStraightItem>(8, row - 1);
    }
    if (i == n - 1 && n > 1) {
      place.at<OneTwoStraightItem>(3, row);
      place.at<DoubleTwoThreeStraightItem>(8, row);
    }
  }
  // Two equipments end in row 5 and need 7 rows; with fewer, the frame's own 6 rows are enough.
  if (3 + 2 * n > 6) {
    setVGridLength(3 + 2 * n);
  }

  auto* makeup = new MakeupWaterItem(this);
  makeup->setGridPos(1, 1);
  // Connected directly, since the item has already set the tool tip itself.
  QObject::connect(makeup->mainsButton(), &ButtonItem::mouseClicked, scene,
                   &WaterUseConnectionsDetailScene::goToServiceWaterSceneClicked);
}

void WaterUseConnectionsDetailItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                          QWidget* /*widget*/) {
  paintBoard(painter, boundingRect());
}

// ---------------------------------------------------------------- line ends

WaterEndItem::WaterEndItem(const Look& look, QGraphicsItem* parent)
  : GridItem(parent),
    m_button(makeButton(look.image, look.pressed, look.hover, look.buttonPos, this)),
    m_line(look.line),
    m_arrow(look.arrow) {
  setHGridLength(2);
  setEnableHighlight(false);
}

// The background comes first, as it would cover the pipe. The button is a child item, which Qt
// paints after its parent, so it lies over the pipe's end.
void WaterEndItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  preparePipes(painter);
  painter->drawLine(m_line);
  drawArrow(painter, m_arrow);
}

void WaterEndItem::onHotWaterSupplyButtonClicked() {
  askForLoopOfShownConnections(*this);
}

// The pipe enters at the left edge at half height and runs to x 150, beneath the button that
// starts at x 100. The sewer mirrors this: its button is at the left and its pipe leaves at the
// right edge, x 200.
MainsSupplyItem::MainsSupplyItem(QGraphicsItem* parent)
  : WaterEndItem({QStringLiteral("water_main_alone"), QStringLiteral("water_main_alone_press"),
                  QStringLiteral("water_main_alone_over"), QPointF(100, 0), QLineF(0, 50, 150, 50),
                  QRectF(37, 37, 25, 25)},
                 parent) {}

SewerItem::SewerItem(QGraphicsItem* parent)
  : WaterEndItem({QStringLiteral("sewer_alone"), QStringLiteral("sewer_press"), QStringLiteral("sewer_over"),
                  QPointF(0, 0), QLineF(50, 50, 200, 50), QRectF(137, 37, 25, 25)},
                 parent) {}

HotWaterSupplyItem::HotWaterSupplyItem(QGraphicsItem* parent)
  : WaterEndItem({QStringLiteral("loop_button"), QStringLiteral("loop_button_press"),
                  QStringLiteral("loop_button_over"), QPointF(105.9, 37), QLineF(0, 50, 150, 50),
                  QRectF(37, 37, 25, 25)},
                 parent) {
  button()->setToolTip(kBackToHotWater);
  connect(button(), &ButtonItem::mouseClicked, this, &HotWaterSupplyItem::onHotWaterSupplyButtonClicked);
}

// A block of two by two cells with the mains button in the upper row and the loop button in the
// lower. The pipe at x 125 joins the two, and a second one leads off to the left at y 150.
MakeupWaterItem::MakeupWaterItem(QGraphicsItem* parent)
  : GridItem(parent),
    m_mainsButton(makeMainsButton(QPointF(75, 0), this)),
    m_hotWaterSupplyButton(makeLoopButton(QPointF(90, 137), this)) {
  setHGridLength(2);
  setVGridLength(2);
  m_mainsButton->setToolTip(kBackToMains);
  connect(m_hotWaterSupplyButton, &ButtonItem::mouseClicked, this, &MakeupWaterItem::onHotWaterSupplyButtonClicked);
}

void MakeupWaterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  preparePipes(painter);
  painter->drawLine(QLineF(125, 50, 125, 140));
  painter->drawLine(QLineF(50, 150, 100, 150));
  drawArrow(painter, QRectF(37, 137, 25, 25));
}

void MakeupWaterItem::onHotWaterSupplyButtonClicked() {
  askForLoopOfShownConnections(*this);
}

// ---------------------------------------------------------------- objects

WaterUsePictureItem::WaterUsePictureItem(QString picture, QGraphicsItem* parent)
  : GridItem(parent), m_picture(std::move(picture)) {
  setHGridLength(2);
}

// The picture needs an object that is still in its model; it fills the two cells of the item's
// width.
void WaterUsePictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  GridItem::paint(painter, option, widget);
  if (liveModelObject()) {
    painter->drawPixmap(QRectF(0, 0, 200, 100), diagramImage(m_picture), QRectF());
  }
}

WaterUseConnectionsItem::WaterUseConnectionsItem(QGraphicsItem* parent)
  : WaterUsePictureItem(QStringLiteral(":/images/water_connection.png"), parent) {
  setDeletable(true);
}

WaterUseEquipmentItem::WaterUseEquipmentItem(QGraphicsItem* parent)
  : WaterUsePictureItem(QStringLiteral(":/images/sink.png"), parent) {}

void WaterUseEquipmentItem::setModelObject(std::optional<model::ModelObject> modelObject) {
  // Read before the object is moved on, and set first so that the base class finds the flag in
  // place. Without an object the item is not deletable.
  setDeletable(modelObject.has_value());
  WaterUsePictureItem::setModelObject(std::move(modelObject));
}

// ---------------------------------------------------------------- drop zones

namespace {

  void makeDropZone(HorizontalBranchItem& item, const QString& text) {
    item.setIsDropZone(true);
    item.setHGridLength(2);
    item.setText(text);
  }

}  // namespace

WaterUseConnectionsDropZoneItem::WaterUseConnectionsDropZoneItem(QGraphicsItem* parent)
  : HorizontalBranchItem({}, parent, false) {
  makeDropZone(*this, QStringLiteral("Drag Water Use Connections from Library"));
}

WaterUseEquipmentDropZoneItem::WaterUseEquipmentDropZoneItem(QGraphicsItem* parent)
  : HorizontalBranchItem({}, parent, false) {
  makeDropZone(*this, QStringLiteral("Drag Water Use Equipment from Library"));
  // Both pipes go on into the double straight cell that the diagram puts to the right.
  setHasTwoRightSidePipes(true);
}

// ---------------------------------------------------------------- double pipes

namespace {

  QLineF line(double x1, double y1, double x2, double y2) {
    return QLineF(x1, y1, x2, y2);
  }

  // Lines, hops and plugs are in the units of a cell, 0 to 100 from the upper left corner.
  PipeKind doublePipe(std::vector<QLineF> lines, std::vector<QRectF> hops = {}, std::vector<QRectF> plugs = {}) {
    PipeKind kind;
    kind.lines = std::move(lines);
    kind.icon = IconPlacement::None;
    kind.hops = std::move(hops);
    kind.plugs = std::move(plugs);
    return kind;
  }

  // The hot pipe hops over the cold one at a third of the height.
  const QRectF kHopOverCold(16, 16, 33, 33);

}  // namespace

// Pipes cross a cell's edges at 33 and 66 on either axis, so neighbouring cells join without a
// gap. A new shape has to keep these two positions.
DoubleOneThreeStraightItem::DoubleOneThreeStraightItem(QGraphicsItem* parent)
  : PipeItem(doublePipe({line(0, 33, 100, 33), line(0, 66, 100, 66)}), parent) {}

// The outer pipe turns from y 33 to x 66 and the inner one from y 66 to x 33, so they do not cross
// in this corner.
DoubleThreeFourStraightItem::DoubleThreeFourStraightItem(QGraphicsItem* parent)
  : PipeItem(
      doublePipe({line(0, 33, 66, 33), line(66, 33, 66, 100), line(0, 66, 33, 66), line(33, 66, 33, 100)}),
      parent) {}

DoubleTwoFourStraightItem::DoubleTwoFourStraightItem(QGraphicsItem* parent)
  : PipeItem(doublePipe({line(33, 0, 33, 100), line(66, 0, 66, 100)}), parent) {}

// Lets a derived junction bring its own lines.
DoubleTwoFourStraightItem::DoubleTwoFourStraightItem(PipeKind kind, QGraphicsItem* parent)
  : PipeItem(std::move(kind), parent) {}

// The branch at y 33 belongs to the vertical at x 66 and has to cross the one at x 33. Its line
// stops at 16 and resumes at 50, leaving room for the hop, which spans 16 to 49. The branch at y
// 66 reaches x 33 without crossing.
DoubleTwoThreeFourStraightItem::DoubleTwoThreeFourStraightItem(QGraphicsItem* parent)
  : PipeItem(doublePipe({line(33, 0, 33, 100), line(66, 0, 66, 100), line(0, 33, 16, 33), line(50, 33, 66, 33),
                         line(0, 66, 33, 66)},
                        {kHopOverCold}),
             parent) {}

// The same branches as above, but each vertical ends where its branch joins: x 66 at y 33, and x
// 33 at y 66.
DoubleTwoThreeStraightItem::DoubleTwoThreeStraightItem(QGraphicsItem* parent)
  : PipeItem(doublePipe({line(66, 0, 66, 33), line(0, 33, 16, 33), line(50, 33, 66, 33), line(33, 0, 33, 66),
                         line(0, 66, 33, 66)},
                        {kHopOverCold}),
             parent) {}

// The vertical at x 33 branches to the supply on the right and has to cross the one at x 66, so
// the hop fills the gap from 50 to 83 at half height.
HotWaterJunctionItem::HotWaterJunctionItem(QGraphicsItem* parent)
  : DoubleTwoFourStraightItem(doublePipe({line(33, 0, 33, 100), line(66, 0, 66, 100), line(33, 50, 50, 50),
                                          line(83, 50, 100, 50)},
                                         {QRectF(50, 33, 33, 33)}),
                              parent) {}

namespace {

  // The vertical at x 66 meets the mains pipe on the right at y 50. In the last junction both
  // verticals stop there, and the one at x 33 ends in a plug centred on its end point: 28 plus 5
  // and 45 plus 5.
  PipeKind coldWaterJunction(bool isLastJunction) {
    if (isLastJunction) {
      return doublePipe({line(66, 0, 66, 50), line(66, 50, 100, 50), line(33, 0, 33, 50)}, {},
                        {QRectF(28, 45, 10, 10)});
    }
    return doublePipe({line(66, 0, 66, 100), line(66, 50, 100, 50), line(33, 0, 33, 100)});
  }

}  // namespace

ColdWaterJunctionItem::ColdWaterJunctionItem(bool isLastJunction, QGraphicsItem* parent)
  : PipeItem(coldWaterJunction(isLastJunction), parent), m_isLastJunction(isLastJunction) {}

}  // namespace vantora
