// Four whole loops as a view shows them, saved to
// <build>/screenshots/loop_<name>.png for a reviewer to look at.

#include "LoopDrawingFixture.hpp"
#include "support/BuildPaths.hpp"

#include "../WindowFixture.hpp"

#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace vantora;
using namespace vantora::test;

namespace {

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

}  // namespace
