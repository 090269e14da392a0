// Four whole loops as a view shows them, saved to
// <build>/screenshots/loop_<name>.png for a reviewer to look at.

#include "LoopDrawingFixture.hpp"
#include "support/BuildPaths.hpp"

#include "../WindowFixture.hpp"

#include <vantora_lib/hvac/DiagramCaption.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>

#include <QApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

using namespace vantora;
using namespace vantora::test;

namespace {

// Keeps the texts painted on it, and nothing else.
class TextRecorder : public QPaintDevice
{
 public:
  QPaintEngine* paintEngine() const override { return &m_engine; }
  QStringList texts() const { return m_engine.texts; }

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
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawRects(const QRectF* /*rects*/, int /*rectCount*/) override {}
    void drawLines(const QLineF* /*lines*/, int /*lineCount*/) override {}
    void drawEllipse(const QRectF& /*r*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*pointCount*/, PolygonDrawMode /*mode*/) override {}
    void drawTextItem(const QPointF& /*p*/, const QTextItem& textItem) override { texts << textItem.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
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
