// The preview's scene packed for the page: every drawn surface's triangles,
// outline, texts, air loops, results and adjacency survive the packing, in the
// scene's order, and the arrays sit where the header says. That the page makes
// the same of it as of the scene's JSON is a test of the page.

#include "PackedSceneReader.hpp"

#include "sdk/model/GeometryFixture.hpp"

#include <vantora_lib/geometry/PackedScene.hpp>

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// A wall in "Space 1" that callers then adjust. `geometry` is the id its triangles are looked up
// by, and `handle` is what other surfaces name it by as their neighbour.
ThreeSceneObject surface(const std::string& name, const std::string& geometry, const std::string& handle) {
  ThreeSceneObject o;
  o.uuid = name + "-uuid";
  o.name = name;
  o.geometryUuid = geometry;
  o.userData.handle = handle;
  o.userData.name = name;
  o.userData.surfaceType = "Wall";
  o.userData.spaceName = "Space 1";
  return o;
}

// Three drawn surfaces (one of them without triangles) and one whose geometry
// is missing.
ThreeScene mixedScene() {
  ThreeSceneMetadata metadata;
  metadata.buildingStoryNames = {"Story 1"};
  metadata.northAxis = 10;
  metadata.boundingBox.lookAtR = 5;
  ThreeMaterial wall;
  wall.uuid = "m1";
  wall.name = "Wall";
  std::vector<ThreeGeometry> geometries(3);
  geometries[0].uuid = "g1";
  // Two triangles sharing the diagonal from (0,0,0) to (1,1,0). The last corner is raised by 0.1,
  // so they do not lie in one plane, and the shared edge must still be left out.
  geometries[0].positions = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0.1};
  geometries[1].uuid = "g2";
  // A triangle and the start of one that is not whole.
  geometries[1].positions = {2, 0, 0, 3, 0, 0, 3, 1, 0, 9, 9};
  geometries[2].uuid = "g3";

  // Quotes, markup and characters of several UTF-8 bytes would show a mistake in escaping or in
  // counting lengths.
  ThreeSceneObject first = surface("Wall \"1\" </script> é 北", "g1", "h1");
  first.userData.coincidentWithOutsideObject = true;
  // The first two surfaces name each other by handle; packing has to turn the handles into
  // positions.
  first.userData.outsideBoundaryConditionObjectHandle = "h2";
  first.userData.airLoopHVACNames = {"Loop A", "Loop B"};
  ThreeSceneObject second = surface("Wall 2", "g2", "h2");
  second.userData.coincidentWithOutsideObject = true;
  second.userData.outsideBoundaryConditionObjectHandle = "h1";
  second.userData.surfaceType = "Floor";
  // One result with all its values and one without, to see that absent values survive as null.
  second.userData.variables = {{"Temperature", 3, "Wall 2"}, {"Heat", std::nullopt, std::nullopt}};
  // Placed between drawn surfaces, so dropping it moves "Empty" from position 3 to 2.
  ThreeSceneObject lost = surface("Lost", "no such geometry", "h3");
  ThreeSceneObject empty = surface("Empty", "g3", "h4");
  empty.userData.coincidentWithOutsideObject = true;
  empty.userData.outsideBoundaryConditionObjectHandle = "not in the scene";
  return ThreeScene(metadata, geometries, {wall}, {first, second, lost, empty});
}

TEST(PackedScene, keepsEveryDrawnSurfaceWithItsTrianglesTextsLoopsResultsAndAdjacency) {
  const ThreeScene scene = mixedScene();
  const test::PackedSceneReader packed(packScene(scene));
  ASSERT_FALSE(packed.header.isEmpty());
  EXPECT_EQ(packed.surfaceCount(), 3);

  std::vector<float> positions;
  for (const char* g : {"g1", "g2"}) {
    const auto& p = scene.geometry(g)->positions;
    // Rounds down to whole triangles of nine numbers: g2 has 11, and 11 / 9 * 9 = 9 are kept.
    for (std::size_t k = 0; k < p.size() / 9 * 9; ++k) {
      positions.push_back(static_cast<float>(p[k]));
    }
  }
  EXPECT_EQ(packed.array<float>("positions"), positions);
  // Surface i owns the triangles from entry i up to entry i + 1, so there is one entry more than
  // surfaces: 0 to 2, 2 to 3, and 3 to 3 for the empty one.
  EXPECT_EQ(packed.array<std::int32_t>("triangleStart"), (std::vector<std::int32_t>{0, 2, 3, 3}));
  // Outlines leave out the edge two triangles share; points are named by
  // the corner they are first found at.
  EXPECT_EQ(packed.array<std::int32_t>("edgeStart"), (std::vector<std::int32_t>{0, 4, 7, 7}));
  // Two corners per edge, numbered through the whole scene, so the second surface starts at 6. In
  // the first, corner 3 repeats 0 and corner 4 repeats 2; the edge 0-2 is shared and dropped,
  // leaving 0-1, 1-2, 2-5 and 0-5.
  EXPECT_EQ(packed.array<std::int32_t>("edgeCorners"),
            (std::vector<std::int32_t>{0, 1, 1, 2, 2, 5, 0, 5, 6, 7, 7, 8, 6, 8}));
  // Positions among the drawn surfaces: the first two point at each other, and -1 stands for a
  // neighbour that is not in the scene.
  EXPECT_EQ(packed.array<std::int32_t>("coincident"), (std::vector<std::int32_t>{1, 0, -1}));
  EXPECT_EQ(packed.texts("name"),
            (std::vector<QString>{QString::fromUtf8("Wall \"1\" </script> é 北"), "Wall 2", "Empty"}));
  EXPECT_EQ(packed.texts("surfaceType"), (std::vector<QString>{"Wall", "Floor", "Wall"}));
  EXPECT_EQ(packed.texts("spaceName"), (std::vector<QString>{"Space 1", "Space 1", "Space 1"}));
  // Never set in this scene, yet each surface still has its entry.
  EXPECT_EQ(packed.texts("constructionName"), (std::vector<QString>{"", "", ""}));
  // Ranges like those of the triangles: the first surface owns names 0 to 2, the others none.
  EXPECT_EQ(packed.array<std::int32_t>("airLoopStart"), (std::vector<std::int32_t>{0, 2, 2, 2}));
  EXPECT_EQ(packed.texts("airLoops"), (std::vector<QString>{"Loop A", "Loop B"}));
  const QJsonArray results = packed.header["surfaceVariables"].toArray();
  // Just the surfaces with results are listed, each as its position followed by its results.
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results.at(0).toArray().at(0).toInt(), 1);
  EXPECT_EQ(results.at(0).toArray().at(1).toArray(),
            (QJsonArray{QJsonObject{{"name", "Temperature"}, {"valueIndex", 3}, {"keyName", "Wall 2"}},
                        QJsonObject{{"name", "Heat"}, {"valueIndex", QJsonValue()}, {"keyName", QJsonValue()}}}));

  // Every text the page shows or filters by is packed.
  QStringList fields;
  for (const auto& f : packed.header["fields"].toArray()) {
    fields << f.toString();
  }
  EXPECT_EQ(fields, packedscene::fieldNames());

  // The frame is the SDK's scene without surfaces.
  const QJsonObject frame = packed.header["scene"].toObject();
  EXPECT_EQ(frame["metadata"].toObject()["buildingStoryNames"].toArray(), QJsonArray{"Story 1"});
  EXPECT_EQ(frame["metadata"].toObject()["northAxis"].toDouble(), 10.0);
  EXPECT_EQ(frame["metadata"].toObject()["boundingBox"].toObject()["lookAtR"].toDouble(), 5.0);
  EXPECT_EQ(frame["materials"].toArray().size(), 1);
  EXPECT_EQ(frame["materials"].toArray().at(0).toObject()["name"].toString(), QStringLiteral("Wall"));
  // The triangles travel in the arrays, so the frame must not carry them a second time.
  EXPECT_TRUE(frame["geometries"].toArray().isEmpty());
}

// Checks the layout on a made-up scene, on one with nothing in it and on a translated building, as
// empty arrays need valid places too.
TEST(PackedScene, placesEveryArrayAlignedInsideTheBytes) {
  const test::SmallBuilding building;
  const std::vector<ThreeScene> scenes = {
    mixedScene(),
    ThreeScene(),
    model::ThreeJSForwardTranslator().modelToThreeJS(building.model, true),
  };
  for (const ThreeScene& scene : scenes) {
    const QByteArray bytes = packScene(scene);
    const test::PackedSceneReader packed(bytes);
    ASSERT_FALSE(packed.header.isEmpty());
    const QJsonObject arrays = packed.header["arrays"].toObject();
    // One array per text field, and seven more such as positions and triangleStart.
    EXPECT_EQ(arrays.size(), 7 + packedscene::fieldNames().size());
    qint64 end = 0;
    for (auto it = arrays.begin(); it != arrays.end(); ++it) {
      SCOPED_TRACE(it.key().toStdString());
      const qint64 offset = it.value().toArray().at(0).toInteger();
      const qint64 count = it.value().toArray().at(1).toInteger();
      // A JavaScript view of 32-bit numbers can only start at a multiple of 4.
      EXPECT_EQ(offset % 4, 0);
      // The mark and the length take the first 8 bytes, and the header follows them.
      EXPECT_GE(offset, 8 + packed.headerLength);
      EXPECT_LE(offset + count * 4, bytes.size());
      end = std::max(end, offset + count * 4);
    }
    // The furthest array ends where the bytes end, so nothing trails behind it.
    EXPECT_EQ(end, bytes.size());
    const auto triangleStart = packed.array<std::int32_t>("triangleStart");
    // An empty scene still has the closing entry, which back() below relies on.
    ASSERT_EQ(triangleStart.size(), static_cast<std::size_t>(packed.surfaceCount()) + 1);
    // Three corners of three coordinates make nine floats a triangle; the mixed scene has 3
    // triangles and 27 floats.
    EXPECT_EQ(static_cast<std::size_t>(triangleStart.back()) * 9, packed.array<float>("positions").size());
  }
  const test::PackedSceneReader small(packScene(scenes[2]));
  std::vector<QString> names;
  for (const auto& o : scenes[2].objects()) {
    names.push_back(QString::fromStdString(o.userData.name));
  }
  EXPECT_EQ(small.texts("name"), names);
  // Keeps the comparison above from passing on two empty lists.
  EXPECT_EQ(names.size(), 13U);
}

}  // namespace
