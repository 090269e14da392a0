// Four whole loops as a view shows them, saved to
// <build>/screenshots/loop_<name>.png for a reviewer to look at.

#include "LoopDrawingFixture.hpp"
#include "support/BuildPaths.hpp"

#include "../WindowFixture.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/hvac/DiagramCaption.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>

#include <QApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTransform>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <set>

using namespace vantora;
using namespace vantora::test;

namespace {

// Keeps the texts painted on it, and nothing else.
class TextRecorder : public QPaintDevice
{
 public:
  QPaintEngine* paintEngine() const override { return &m_engine; }
  QStringList texts() const { return m_engine.texts; }
  // The ink of each text, in the painter's first coordinates.
  std::vector<QRectF> boxes() const { return m_engine.boxes; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 400;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class Engine : public QPaintEngine
  {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if ((state.state() & QPaintEngine::DirtyTransform) != 0) {
        transform = state.transform();
      }
    }
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawRects(const QRectF* /*rects*/, int /*rectCount*/) override {}
    void drawLines(const QLineF* /*lines*/, int /*lineCount*/) override {}
    void drawEllipse(const QRectF& /*r*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*pointCount*/, PolygonDrawMode /*mode*/) override {}
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override {
      texts << textItem.text();
      boxes.push_back(transform.mapRect(QFontMetricsF(textItem.font()).tightBoundingRect(textItem.text()).translated(p)));
    }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
    std::vector<QRectF> boxes;
    QTransform transform;
  };
  mutable Engine m_engine;
};

class LoopDrawingPicture : public WindowFixture
{
 protected:
  // The whole scene at half size, on white.
  static QImage pictureOf(LoopScene& scene) {
    const QRectF area = scene.sceneRect();
    QImage picture((area.size() / 2).toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(), area);
    painter.end();
    return picture;
  }

  // The share of sampled pixels that are not white.
  static double paintedShare(const QImage& picture) {
    int painted = 0;
    int samples = 0;
    for (int y = 0; y < picture.height(); y += 7) {
      for (int x = 0; x < picture.width(); x += 7) {
        ++samples;
        painted += picture.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
      }
    }
    return samples > 0 ? static_cast<double>(painted) / samples : 0.0;
  }

  // The cell that stands for `object`.
  static ModelObjectGraphicsItem* itemOf(LoopScene& scene, const model::ModelObject& object) {
    for (QGraphicsItem* item : scene.items()) {
      auto* graphicsItem = dynamic_cast<ModelObjectGraphicsItem*>(item);
      if (graphicsItem != nullptr && graphicsItem->liveModelObject() == object) {
        return graphicsItem;
      }
    }
    return nullptr;
  }

  // The pointer moved to `point` with no button held, as a view reports it.
  static void movePointer(QGraphicsScene& scene, const QPointF& point) {
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(point);
    move.setButtons(Qt::NoButton);
    QApplication::sendEvent(&scene, &move);
  }

  // The whole scene at the view's first scale, on white.
  static QImage pictureAtFirstScale(LoopScene& scene) {
    const QRectF area = scene.sceneRect();
    const double scale = HVACGraphicsView::defaultScale;
    QImage picture((area.size() * scale).toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(), area);
    painter.end();
    return picture;
  }

  static void save(const QImage& picture, const QString& name) {
    const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/loop_" + name + ".png"));
  }
};

TEST_F(LoopDrawingPicture, drawsFourKindsOfLoop) {
  SingleDuctLoop single;
  // A heat exchanger on both outdoor-air paths, and a coil on the outdoor-air one.
  auto outdoor = single.oa.outboardOANode().value();
  model::HeatExchangerAirToAirSensibleAndLatent exchanger(single.model);
  ASSERT_TRUE(exchanger.addToNode(outdoor));
  // Its second stream, where the SDK places one on the relief path.
  auto relief = single.oa.outboardReliefNode().value();
  exchanger.addToNode(relief);
  model::CoilHeatingElectric preheat(single.model);
  preheat.setName("Preheat Coil");
  ASSERT_TRUE(preheat.addToNode(outdoor));
  DualDuctLoop dual;
  PlantLoopWithBranches plant;
  PlenumLoop plenums;

  const std::vector<std::pair<model::Loop, QString>> loops{
    {single.air, "single_duct"}, {dual.air, "dual_duct"}, {plant.plant, "plant"}, {plenums.air, "plenums"}};
  for (const auto& [loop, name] : loops) {
    LoopScene scene(loop);
    runQueuedCalls();
    const QImage picture = pictureOf(scene);
    save(picture, name);
    EXPECT_GT(picture.width(), 200) << name.toStdString();
    EXPECT_GT(paintedShare(picture), 0.3) << name.toStdString();
  }
}

TEST_F(LoopDrawingPicture, hoveringAZonePaintsNothingOutsideItsCell) {
  SingleDuctLoop single;
  LoopScene scene(single.air);
  runQueuedCalls();
  ModelObjectGraphicsItem* zone = itemOf(scene, single.zones[1]);
  ASSERT_NE(zone, nullptr);
  const QRectF cell = zone->sceneBoundingRect();

  movePointer(scene, scene.sceneRect().topLeft() - QPointF(50, 50));
  const QImage before = pictureOf(scene);
  movePointer(scene, cell.center());
  ASSERT_TRUE(zone->isHighlighted());
  const QImage hovered = pictureOf(scene);
  save(before, "hover_before");
  save(hovered, "hover_zone");

  // pictureOf draws at half size; a pixel of margin for antialiasing.
  const QRectF area = scene.sceneRect();
  const QRect cellInPicture =
    QRectF((cell.topLeft() - area.topLeft()) / 2, cell.size() / 2).toAlignedRect().adjusted(-2, -2, 2, 2);
  ASSERT_EQ(before.size(), hovered.size());
  int changedOutside = 0;
  int changedInside = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != hovered.pixel(x, y)) {
        ++(cellInPicture.contains(x, y) ? changedInside : changedOutside);
      }
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, 0);
}

TEST_F(LoopDrawingPicture, namesReadAtTheFirstZoom) {
  SingleDuctLoop single;
  single.zones[1].setName("Office Core");
  LoopScene scene(single.air);
  runQueuedCalls();
  ModelObjectGraphicsItem* zone = itemOf(scene, single.zones[1]);
  ASSERT_NE(zone, nullptr);
  const QImage picture = pictureAtFirstScale(scene);
  save(picture, "first_zoom");

  // The caption's font is at least 10 pixels on screen.
  EXPECT_GE(DiagramCaption::pixelSize() * HVACGraphicsView::defaultScale, 10.0);

  // The band across the zone's cell, in picture pixels: its dark text rows
  // make lines of readable height.
  const QRectF area = scene.sceneRect();
  const double scale = HVACGraphicsView::defaultScale;
  const QRectF band = zone->mapRectToScene(DiagramCaption::band(QRectF(12, 12, 75, 75)));
  const QRect inPicture =
    QRectF((band.topLeft() - area.topLeft()) * scale, band.size() * scale).toAlignedRect().adjusted(3, 3, -3, -3);
  int tallestRun = 0;
  int run = 0;
  for (int y = inPicture.top(); y <= inPicture.bottom(); ++y) {
    bool dark = false;
    for (int x = inPicture.left(); x <= inPicture.right() && !dark; ++x) {
      dark = qGray(picture.pixel(x, y)) < 110;
    }
    run = dark ? run + 1 : 0;
    tallestRun = std::max(tallestRun, run);
  }
  EXPECT_GE(tallestRun, 7);
}

TEST_F(LoopDrawingPicture, aZoneCellWritesTheZonesName) {
  SingleDuctLoop single;
  single.zones[1].setName("Office Core");
  LoopScene scene(single.air);
  runQueuedCalls();
  ModelObjectGraphicsItem* zone = itemOf(scene, single.zones[1]);
  ASSERT_NE(zone, nullptr);
  const auto written = [zone] {
    TextRecorder recorder;
    QPainter painter(&recorder);
    QStyleOptionGraphicsItem option;
    zone->paint(&painter, &option, nullptr);
    painter.end();
    return recorder.texts().join(QLatin1Char(' '));
  };
  EXPECT_EQ(written(), "Office Core");
  single.zones[1].setName("Lobby");
  EXPECT_EQ(written(), "Lobby");
}

}  // namespace

// Every component's name, as the first zoom shows it: one caption, nothing
// of the icon's own showing through; its lines within the cell, apart from
// one another and clear of the remove button; whole where three lines hold
// it, else its first words whole and only the last line shortened.
TEST_F(LoopDrawingPicture, eachNameIsOneReadableCaptionClearOfTheRemoveButton) {
  SingleDuctLoop single;
  auto outlet = single.air.supplyOutletNode();
  model::CoilCoolingWater cooling(single.model);
  ASSERT_TRUE(cooling.addToNode(outlet));
  // On a chilled-water loop too: its cell carries the two link buttons.
  model::PlantLoop chilledWater(single.model);
  ASSERT_TRUE(chilledWater.addDemandBranchForComponent(cooling));
  model::CoilHeatingWater reheat(single.model);
  ASSERT_TRUE(reheat.addToNode(outlet));
  model::CoilCoolingDXSingleSpeed dx(single.model);
  ASSERT_TRUE(dx.addToNode(outlet));
  single.zones[0].setName("Ground Floor East Perimeter Office");
  // On the outdoor-air column, whose icons stand sideways.
  model::CoilHeatingElectric preheat(single.model);
  preheat.setName("Preheat Coil");
  auto outdoor = single.oa.outboardOANode().value();
  ASSERT_TRUE(preheat.addToNode(outdoor));
  const std::set<std::string> whole = {reheat.nameString(), "Heating Coil", "Supply Fan", "Zone A Terminal",
                                       "Preheat Coil", "Zone C"};
  LoopScene scene(single.air);
  runQueuedCalls();
  save(pictureAtFirstScale(scene), "names");

  std::set<std::string> seen;
  for (QGraphicsItem* graphicsItem : scene.items()) {
    // The cells that show a component's icon with its name.
    auto* item = dynamic_cast<GridItem*>(graphicsItem);
    const auto* pipe = dynamic_cast<const PipeItem*>(graphicsItem);
    const IconPlacement placement = pipe != nullptr ? pipe->kind().icon
                                    : dynamic_cast<const LinkedComponentItem*>(graphicsItem) != nullptr
                                      ? IconPlacement::Upright
                                      : IconPlacement::None;
    const auto object = item != nullptr ? item->liveModelObject() : std::nullopt;
    if (!object || placement == IconPlacement::None || placement == IconPlacement::WholeItem) {
      continue;
    }
    TextRecorder recorder;
    QPainter painter(&recorder);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    if (recorder.texts().isEmpty()) {
      continue;
    }
    const std::string name = object->nameString();
    seen.insert(name);
    SCOPED_TRACE(name + ": " + recorder.texts().join(QLatin1Char('|')).toStdString());
    const std::vector<QRectF> boxes = recorder.boxes();
    // The remove button, and the link and setpoint buttons, over the cell.
    std::vector<QRectF> buttons;
    for (const QGraphicsItem* child : item->childItems()) {
      buttons.push_back(child->mapRectToParent(child->boundingRect()));
    }
    EXPECT_NE(item->removeButton(), nullptr);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(item->boundingRect().contains(boxes[i])) << i;
      for (const QRectF& button : buttons) {
        EXPECT_FALSE(boxes[i].intersects(button)) << i;
      }
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
      }
    }
    const QStringList lines = recorder.texts();
    const QString shown = lines.join(QLatin1Char(' '));
    if (whole.count(name) != 0) {
      EXPECT_EQ(shown.toStdString(), name);
    } else {
      // Only the last line may be shortened, and no line is empty.
      for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].trimmed().isEmpty());
        EXPECT_EQ(lines[i].contains(QChar(0x2026)), i + 1 == lines.size() && shown != QString::fromStdString(name));
      }
      EXPECT_TRUE(QString::fromStdString(name).startsWith(lines.front()));
    }

    // No colour of the icon under the caption's band.
    const QRectF band = DiagramCaption::band(QRectF(12, 12, 75, 75)).adjusted(3, 3, -3, -3);
    const double scale = 4.0;
    QImage picture((item->boundingRect().size() * scale).toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter cell(&picture);
    cell.scale(scale, scale);
    cell.translate(-item->boundingRect().topLeft());
    item->paint(&cell, &option, nullptr);
    cell.end();
    // The band in the item's coordinates, whichever way the icon stands.
    QTransform iconToItem;
    if (placement == IconPlacement::QuarterClockwise) {
      iconToItem.translate(100, 0).rotate(90);
    } else if (placement == IconPlacement::QuarterAnticlockwise) {
      iconToItem.translate(0, 100).rotate(-90);
    }
    const QRectF bandInItem = iconToItem.mapRect(band);
    int coloured = 0;
    const QRect inPicture = QRectF(bandInItem.topLeft() * scale, bandInItem.size() * scale).toAlignedRect();
    for (int y = inPicture.top(); y <= inPicture.bottom(); ++y) {
      for (int x = inPicture.left(); x <= inPicture.right(); ++x) {
        const QColor colour = picture.pixelColor(x, y);
        const int spread = std::max({colour.red(), colour.green(), colour.blue()})
                           - std::min({colour.red(), colour.green(), colour.blue()});
        coloured += spread > 8 ? 1 : 0;
      }
    }
    EXPECT_EQ(coloured, 0);
  }
  for (const std::string& name : whole) {
    EXPECT_EQ(seen.count(name), 1u) << name;
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen.count("Ground Floor East Perimeter Office"), 1u);
  EXPECT_EQ(seen.count(dx.nameString()), 1u);
  EXPECT_EQ(seen.count(cooling.nameString()), 1u);
}
