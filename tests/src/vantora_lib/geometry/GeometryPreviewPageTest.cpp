// The shipped preview page in the web engine, handed scenes the way the
// preview hands them: it builds its scene and control panel and keeps its
// settings where WebGL is there, shows a short message where it is not, and
// answers in both cases without a script error. Under a display with software
// GL (VANTORA_EXPECT_WEBGL set) the drawing path is required.

#include "sdk/model/GeometryFixture.hpp"
#include "support/BuildPaths.hpp"

#include "PreviewHandOver.hpp"

#include <shared_gui_components/widgets/VTWebEnginePage.hpp>
#include <vantora_lib/geometry/JavaScriptText.hpp>
#include <vantora_lib/geometry/PackedScene.hpp>
#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/geometry/SceneSchemeHandler.hpp>

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Milliseconds, and the limit of each single wait, not of a whole test: loadPage alone can wait
// this long several times.
constexpr int kWaitMs = 60000;

// Keeps the script errors the page reports.
class RecordingPage : public VTWebEnginePage
{
 public:
  using VTWebEnginePage::VTWebEnginePage;
  // The list grows for as long as the page lives, so tests that run several cases on one page
  // clear it after each.
  QStringList errors;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& /*sourceID*/) override {
    // Warnings and plain log lines are dropped; only errors make a test fail.
    if (level == ErrorMessageLevel) {
      errors << QStringLiteral("%1 (line %2)").arg(message).arg(line);
    }
  }
};

// Runs a script and turns its asynchronous answer into a return value by running the event loop
// until the callback comes. On a time-out the test is marked failed and an invalid QVariant
// returned, which callers read as false, an empty string or an empty object.
QVariant evaluate(QWebEnginePage& page, const QString& script) {
  // Shared with the callback, so that an answer arriving after the time-out still writes to live
  // memory. The flag is kept apart from the value because a script may well answer with nothing.
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  page.runJavaScript(script, [result](const QVariant& value) { *result = {true, value}; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return result->first; }, kWaitMs)) << "the page did not answer";
  return result->second;
}

// Hands `sceneJson` to the page the way the preview does; the page's answer.
QVariant handOver(QWebEnginePage& page, const QString& sceneJson) {
  // The overload is chosen by the argument's type: a QString goes as JSON text, a QByteArray as a
  // packed scene, each with its own content type.
  return test::handOverToPage(page, sceneJson.toUtf8(), QByteArrayLiteral("application/json"), kWaitMs);
}

// Hands a packed scene to the page the way the preview does; the page's answer.
QVariant handOver(QWebEnginePage& page, const QByteArray& packed) {
  return test::handOverToPage(page, packed, QByteArrayLiteral("application/octet-stream"), kWaitMs);
}

// The object crosses as one JSON string and is parsed again here. `expression` stands as a
// function argument, so a bare { ... } is read as an object and not as a block of statements.
QJsonObject evaluateObject(QWebEnginePage& page, const QString& expression) {
  return QJsonDocument::fromJson(evaluate(page, "JSON.stringify(" + expression + ")").toString().toUtf8()).object();
}

// Uses the same translator and the same flag as sceneOf, so the two differ only in how the scene
// is written down.
QByteArray packedSceneOf(const model::Model& model) {
  return packScene(model::ThreeJSForwardTranslator().modelToThreeJS(model, true));
}

QString sceneOf(const model::Model& model) {
  return QString::fromStdString(model::ThreeJSForwardTranslator().modelToThreeJS(model, true).toJSON(false));
}

// The small building's scene with one hourly result variable over a day;
// every surface but the first has a value.
QString sceneWithResults() {
  const test::SmallBuilding building;
  // Qt's JSON classes hand out copies, so each nested level is taken out, changed and later put
  // back from the inside outwards; a level not put back would lose its changes.
  QJsonObject scene = QJsonDocument::fromJson(sceneOf(building.model).toUtf8()).object();
  QJsonObject object = scene["object"].toObject();
  QJsonArray groups = object["children"].toArray();
  QJsonObject group = groups.at(0).toObject();
  QJsonArray meshes = group["children"].toArray();
  QJsonArray values;
  for (int i = 0; i < meshes.size(); ++i) {
    QJsonObject mesh = meshes.at(i).toObject();
    QJsonObject userData = mesh["userData"].toObject();
    if (i > 0) {
      // valueIndex is the mesh's row in `values`. The first mesh adds no row, so mesh 1 points to
      // row 0, mesh 2 to row 1 and so on.
      userData["variables"] = QJsonArray{QJsonObject{
        {"name", "Surface Inside Face Temperature"}, {"valueIndex", i - 1}, {"keyName", mesh["name"].toString()}}};
      QJsonArray hourly;
      for (int hour = 0; hour < 24; ++hour) {
        // Mesh 1 runs from 16.0 to 27.5 over the day and mesh 12, the last of the small building's
        // 13, from 27.0 to 38.5, so all values lie within the 15 to 40 declared below.
        hourly.append(15.0 + hour * 0.5 + i);
      }
      values.append(hourly);
    } else {
      // The first mesh gets an empty list instead of no entry, which gives the page a surface
      // without results among those that have them.
      userData["variables"] = QJsonArray();
    }
    mesh["userData"] = userData;
    meshes[i] = mesh;
  }
  // Here the changed copies go back, from the meshes up to the scene.
  group["children"] = meshes;
  groups[0] = group;
  object["children"] = groups;
  scene["object"] = object;

  // The counts must agree with the data: one day of 24 intervals fits the 24 values in each row,
  // and timeIndex 0 picks the first and only list in `times`.
  const QJsonObject variable{{"name", "Surface Inside Face Temperature"},
                             {"units", "C"},
                             {"numDays", 1},
                             {"hoursPerInterval", 1},
                             {"intervalsPerDay", 24},
                             {"intervalsPerHour", 1},
                             {"timeIndex", 0},
                             {"valueMin", 15.0},
                             {"valueMax", 40.0},
                             {"values", values}};
  scene["variables"] = QJsonArray{variable};
  QJsonArray times;
  // Each stamp marks the end of its hour: the first is 01:00 on 1 January, the last midnight at
  // the start of 2 January, 24 in all like the values.
  for (int hour = 1; hour <= 24; ++hour) {
    times.append(1704067200 + hour * 3600);  // 2024-01-01 UTC
  }
  scene["times"] = QJsonArray{times};
  QJsonObject metadata = scene["metadata"].toObject();
  // Name and unit are listed a second time here and must match the variable's own entry.
  metadata["variables"] = QJsonArray{QJsonObject{{"name", variable["name"]}, {"units", "C"}}};
  scene["metadata"] = metadata;
  return QString::fromUtf8(QJsonDocument(scene).toJson(QJsonDocument::Compact));
}

// Kept in the order JavaScript's sort() gives, since it is compared as a list with the sorted keys
// of the page; a new setting has to go in at its sorted place.
const QStringList kStorageKeys = {
  "colorBarLeft", "colorBarTop", "colorScheme",      "cycleSpeed",  "orthographic",   "rotateColorBar",
  "searchName",   "searchType",  "showDoors",        "showFloors",  "showPartitions", "showRoofCeilings",
  "showShading",  "showWalls",   "showWindows",      "showWireframe"};

// Gives each test a view and page of its own. A test first calls loadPage, then asks webGL() what
// to expect, and only then hands over a scene.
class GeometryPreviewPageTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_view = std::make_unique<QWebEngineView>();
    // The view is the page's parent and deletes it, so m_page is a plain pointer that must not
    // outlive m_view.
    m_page = new RecordingPage(m_view.get());
    // Done before any load, on the very profile this page uses.
    SceneSchemeHandler::of(m_page->profile());
    m_view->setPage(m_page);
    m_view->resize(1000, 700);
  }

  // The shipped page, freshly loaded, with nothing stored but `stored`.
  void loadPage(const QString& stored = QString()) {
    // Loads twice, because localStorage belongs to the page's origin and can be reached only once
    // the page is there. The second load lets the page start with exactly the settings in
    // `stored`. Each spy is set up before its load is triggered, so the signal cannot be missed.
    QSignalSpy loaded(m_page, &QWebEnginePage::loadFinished);
    m_page->load(QUrl(QString::fromLatin1(PreviewWebView::pageUrl)));
    ASSERT_TRUE(loaded.wait(kWaitMs));
    ASSERT_TRUE(loaded.first().first().toBool());
    // evaluate returns only after the script has answered, so the storage is cleared and filled
    // before the reload begins.
    evaluate(*m_page, "localStorage.clear();" + stored);
    QSignalSpy reloaded(m_page, &QWebEnginePage::loadFinished);
    m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    ASSERT_TRUE(reloaded.wait(kWaitMs));
  }

  bool webGL() {
    // The canvas is never added to the document, so it does not count among the 'body > canvas'
    // elements the tests look for. getContext gives null where WebGL is missing, which !! turns
    // into false.
    return evaluate(*m_page, QStringLiteral("!!document.createElement('canvas').getContext('webgl')")).toBool();
  }

  std::unique_ptr<QWebEngineView> m_view;
  RecordingPage* m_page = nullptr;
};

// One set of cases serves systems with and without WebGL: what webGL() reports decides which of
// the two outcomes is checked.
TEST_F(GeometryPreviewPageTest, thePageBuildsEveryKindOfSceneOrSaysWhyItCannot) {
  struct Case
  {
    const char* name;
    QString scene;
    int renderModes;
  };
  const test::SmallBuilding building;
  // The scene with results expects one render mode more than the others; it is the 'Data' mode
  // that theDataModeColoursByTheResultsWithoutAnError selects.
  const std::vector<Case> cases = {
    {"a small building", sceneOf(building.model), 7},
    {"a model without surfaces", sceneOf(model::Model()), 7},
    {"results in the scene", sceneWithResults(), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT inside loadPage leaves only loadPage; this wrapper stops the test as well. Reloading
    // for each case also removes the canvas and panel of the case before.
    ASSERT_NO_FATAL_FAILURE(loadPage());
    const bool drawn = webGL();
    // Without this check, a set-up that lost its software GL would pass quietly through the
    // message branch.
    if (qEnvironmentVariableIsSet("VANTORA_EXPECT_WEBGL")) {
      ASSERT_TRUE(drawn) << "software GL was expected";
    }
    // The hand-over's answer is what initDatGui returns.
    EXPECT_EQ(handOver(*m_page, c.scene).toBool(), drawn);
    // Everything is read in one script, so the values belong to one moment. Where there is no
    // panel, the missing select gives an empty list instead of a script error.
    const QJsonObject state = evaluateObject(
      *m_page, QStringLiteral("{ canvases: document.querySelectorAll('body > canvas').length,"
                              "  message: document.getElementById('message').textContent,"
                              "  messageShown: getComputedStyle(document.getElementById('message')).display !== 'none',"
                              "  panel: document.querySelectorAll('.dg.main').length,"
                              "  renderModes: Array.from(document.querySelector('.dg select') ?"
                              "    document.querySelector('.dg select').options : []).map(o => o.value),"
                              "  keys: Object.keys(localStorage).sort() }"));
    if (drawn) {
      EXPECT_EQ(state["canvases"].toInt(), 1);
      EXPECT_FALSE(state["messageShown"].toBool());
      EXPECT_EQ(state["panel"].toInt(), 1);
      EXPECT_EQ(state["renderModes"].toArray().size(), c.renderModes);
      // loadPage emptied the storage, so every key found here was written by the page itself.
      EXPECT_EQ(state["keys"].toVariant().toStringList(), kStorageKeys);
    } else {
      EXPECT_EQ(state["canvases"].toInt(), 0);
      EXPECT_TRUE(state["messageShown"].toBool());
      EXPECT_EQ(state["message"].toString(),
                QStringLiteral("The 3-D preview needs WebGL, which this system does not offer."));
      EXPECT_EQ(state["panel"].toInt(), 0);
    }
    // Asked of both outcomes, since showing the message must not raise a script error either.
    EXPECT_EQ(m_page->errors, QStringList());
    m_page->errors.clear();
  }
}

// Expects of the packed form the same canvas, panel and number of render modes as the JSON form
// gives for scenes without results.
TEST_F(GeometryPreviewPageTest, aPackedSceneIsDrawnLikeItsJson) {
  struct Case
  {
    const char* name;
    model::Model model;
  };
  const test::SmallBuilding building;
  // These names also become part of the picture's file name below, hence the underscores.
  const std::vector<Case> cases = {{"small_building", building.model}, {"no_surfaces", model::Model()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(loadPage());
    const bool drawn = webGL();
    EXPECT_EQ(handOver(*m_page, packedSceneOf(c.model)).toBool(), drawn);
    const QJsonObject state = evaluateObject(
      *m_page, QStringLiteral("{ canvases: document.querySelectorAll('body > canvas').length,"
                              "  panel: document.querySelectorAll('.dg.main').length,"
                              "  renderModes: document.querySelector('.dg select') ?"
                              "    document.querySelector('.dg select').options.length : 0 }"));
    EXPECT_EQ(state["canvases"].toInt(), drawn ? 1 : 0);
    EXPECT_EQ(state["panel"].toInt(), drawn ? 1 : 0);
    EXPECT_EQ(state["renderModes"].toInt(), drawn ? 7 : 0);
    EXPECT_EQ(m_page->errors, QStringList());
    m_page->errors.clear();
    if (drawn) {
      // The drawing as the page renders it, read in the same task as the frame.
      const QString picture =
        evaluate(*m_page, QStringLiteral("animate(); document.querySelector('body > canvas').toDataURL('image/png')"))
          .toString();
      const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
      QDir().mkpath(folder);
      // The picture is written out to be looked at; no check compares it with anything.
      QFile file(folder + "/geometry_preview_packed_" + c.name + ".png");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // A data URL has a header, a comma and then the Base64 text, so the part after the first
      // comma is what gets decoded.
      file.write(QByteArray::fromBase64(picture.section(QLatin1Char(','), 1).toLatin1()));
    }
  }
}

// The page's buffers and surface data from a packed scene equal those it
// makes of the same scene's JSON: triangles, normals, outlines, every text,
// air loops, result entries and the adjacent surface.
TEST_F(GeometryPreviewPageTest, thePackedSceneUnpacksToWhatTheJsonGives) {
  // No check for WebGL here: the test calls the page's PreviewLogic functions directly and draws
  // nothing.
  ASSERT_NO_FATAL_FAILURE(loadPage());
  // The small building's scene with result entries and air loops on all surfaces but the first.
  const test::SmallBuilding building;
  const ThreeScene translated = model::ThreeJSForwardTranslator().modelToThreeJS(building.model, true);
  std::vector<ThreeSceneObject> objects = translated.objects();
  for (std::size_t i = 1; i < objects.size(); ++i) {
    // The same numbering as in sceneWithResults: object 1 points to result row 0. The loops differ
    // by parity, so object 1 has Loop A and Loop C, object 2 has Loop A and Loop B, and a mix-up
    // between neighbours shows.
    objects[i].userData.variables = {{"Surface Inside Face Temperature", static_cast<int>(i) - 1, objects[i].name}};
    objects[i].userData.airLoopHVACNames = {"Loop A", i % 2 == 0 ? "Loop B" : "Loop C"};
  }
  // Both forms are made from this one scene, so a difference can come only from packing or
  // unpacking.
  const ThreeScene scene(translated.metadata(), translated.geometries(), translated.materials(), objects);
  const QString json = QString::fromStdString(scene.toJSON(false));
  const QByteArray packed = packScene(scene);
  // The script collects the name of each field that differs, with the mesh's index before it, such
  // as "3 variables". Object keys are sorted before comparing, so their order does not matter, and
  // a surface without a neighbour counts as -1. All three texts go into one arg() call, which
  // fills them in a single pass; chained calls could replace a percent sign and digit inside the
  // JSON.
  const QJsonObject result = evaluateObject(
    *m_page,
    QStringLiteral(
      "(() => {"
      "  const L = window.PreviewLogic;"
      "  const json = JSON.parse(%1);"
      "  const unpacked = L.readPackedScene(Uint8Array.from(atob('%2'), c => c.charCodeAt(0)));"
      "  const meshes = json.object.children[0].children;"
      "  const geometries = new Map(json.geometries.map(g => [g.uuid, g]));"
      "  const buffers = L.surfaceBuffers(meshes.map(m => ({"
      "    array: geometries.get(m.geometry).data.attributes.position.array, index: null, matrix: null })));"
      "  const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);"
      "  const differences = [];"
      "  for (const k of ['positions', 'normals', 'edges', 'triangleStart', 'edgeStart', 'triangleSurface'])"
      "    if (!same(buffers[k], unpacked.buffers[k])) differences.push(k);"
      "  const handles = new Map(meshes.map((m, i) => [m.userData.handle, i]));"
      "  const fields = %3.concat(['airLoopHVACNames', 'variables']);"
      "  const text = v => JSON.stringify(v, (k, x) => x && typeof x === 'object' && !Array.isArray(x) ?"
      "    Object.fromEntries(Object.entries(x).sort()) : x);"
      "  meshes.forEach((m, i) => {"
      "    for (const f of fields)"
      "      if (text(m.userData[f]) !== text(unpacked.userData[i][f]))"
      "        differences.push(i + ' ' + f);"
      "    const other = m.userData.coincidentWithOutsideObject &&"
      "      handles.has(m.userData.outsideBoundaryConditionObjectHandle) ?"
      "      handles.get(m.userData.outsideBoundaryConditionObjectHandle) : -1;"
      "    if (other !== unpacked.coincident[i]) differences.push(i + ' coincident');"
      "  });"
      "  return { surfaces: meshes.length, unpacked: unpacked.userData.length, triangles: buffers.triangleSurface.length,"
      "    withResults: unpacked.userData.filter(u => u.variables.length > 0).length,"
      "    materials: unpacked.scene.materials.length, jsonMaterials: json.materials.length, differences };"
      "})()")
      .arg(javaScriptStringLiteral(json), QString::fromLatin1(packed.toBase64()),
           QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(packedscene::fieldNames()))
                               .toJson(QJsonDocument::Compact))));
  // These counts come first for a reason: if the script gave no answer, `differences` would be
  // missing and read as empty, and the last check alone would pass.
  EXPECT_EQ(result["surfaces"].toInt(), 13);
  EXPECT_EQ(result["unpacked"].toInt(), 13);
  // A surface with four corners needs two triangles, so there must be more triangles than
  // surfaces.
  EXPECT_GT(result["triangles"].toInt(), 13);
  // 13 surfaces less the first, which was given no variables.
  EXPECT_EQ(result["withResults"].toInt(), 12);
  EXPECT_EQ(result["materials"].toInt(), result["jsonMaterials"].toInt());
  EXPECT_TRUE(result["differences"].toArray().isEmpty()) << QJsonDocument(result).toJson().toStdString();
  EXPECT_EQ(m_page->errors, QStringList());
}

TEST_F(GeometryPreviewPageTest, theDataModeColoursByTheResultsWithoutAnError) {
  ASSERT_NO_FATAL_FAILURE(loadPage());
  if (!webGL()) {
    GTEST_SKIP() << "no WebGL on this platform; the drawing path runs under a display";
  }
  ASSERT_TRUE(handOver(*m_page, sceneWithResults()).toBool());
  // Setting a select's value from a script fires no event, so 'change' is sent by hand to make the
  // page react as it would to a user. The first select in the panel is the one for the render
  // mode.
  const QJsonObject state = evaluateObject(
    *m_page, QStringLiteral("(() => {"
                            "  const select = document.querySelector('.dg select');"
                            "  select.value = 'Data';"
                            "  select.dispatchEvent(new Event('change'));"
                            "  const bar = document.getElementById('colorBar');"
                            "  return { bar: getComputedStyle(bar).display,"
                            "           title: document.getElementById('colorBarTitle').textContent,"
                            "           folders: Array.from(document.querySelectorAll('.dg .title'))"
                            "             .map(t => t.textContent) };"
                            "})()"));
  EXPECT_NE(state["bar"].toString(), QStringLiteral("none"));
  // The folder's title is looked for among all titles in the panel, and the whole state is printed
  // if it is missing.
  EXPECT_TRUE(state["folders"].toVariant().toStringList().contains(QStringLiteral("Data Rendering")))
    << QJsonDocument(state).toJson().toStdString();
  EXPECT_EQ(m_page->errors, QStringList());
}

TEST_F(GeometryPreviewPageTest, storedSettingsThatDoNotReadFallBackToTheirDefaults) {
  // Three values that cannot be used, of different kinds: a word for a number, an unknown scheme
  // name and the text NaN. showWalls holds a readable value and is there to show that good
  // settings are kept.
  ASSERT_NO_FATAL_FAILURE(loadPage(QStringLiteral("localStorage.setItem('cycleSpeed', 'fast');"
                                                  "localStorage.setItem('colorScheme', 'plaid');"
                                                  "localStorage.setItem('colorBarTop', 'NaN');"
                                                  "localStorage.setItem('showWalls', 'false');")));
  if (!webGL()) {
    GTEST_SKIP() << "no WebGL on this platform; the drawing path runs under a display";
  }
  // A model without surfaces is enough, since the settings do not depend on what is drawn.
  ASSERT_TRUE(handOver(*m_page, sceneOf(model::Model())).toBool());
  const QJsonObject stored = evaluateObject(
    *m_page, QStringLiteral("{ cycleSpeed: localStorage.getItem('cycleSpeed'),"
                            "  colorScheme: localStorage.getItem('colorScheme'),"
                            "  colorBarTop: localStorage.getItem('colorBarTop'),"
                            "  showWalls: localStorage.getItem('showWalls') }"));
  // The page writes the replaced values back to the storage, so they are read there: 'fast' has
  // become 1, 'plaid' diverging and 'NaN' 0, while showWalls is still false.
  EXPECT_EQ(stored["cycleSpeed"].toString(), QStringLiteral("1"));
  EXPECT_EQ(stored["colorScheme"].toString(), QStringLiteral("diverging"));
  EXPECT_EQ(stored["colorBarTop"].toString(), QStringLiteral("0"));
  EXPECT_EQ(stored["showWalls"].toString(), QStringLiteral("false"));
  EXPECT_EQ(m_page->errors, QStringList());
}

}  // namespace
