// The 3-D preview's web view: the scene handed to the page as data, the
// progress bar, the document disabled exactly while the page builds its
// scene, and every way the page can fail to answer. Pages here are stand-ins
// that record what they are given; the shipped page has tests of its own.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/TestVTApp.hpp"
#include "support/BuildPaths.hpp"

#include "sdk/model/GeometryFixture.hpp"

#include "support/DistinctColours.hpp"

#include "PackedSceneReader.hpp"
#include "PreviewHandOver.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/geometry/SceneSchemeHandler.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vantora;
using namespace std::chrono_literals;

namespace {

constexpr int kWaitMs = 60000;
const QString kRed = QStringLiteral("QProgressBar::chunk{background-color: #FF0000;}");

// The script's result, waited for; an invalid value when none came.
QVariant evaluate(QWebEnginePage& page, const QString& script) {
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  page.runJavaScript(script, [result](const QVariant& value) { *result = {true, value}; });
  static_cast<void>(QTest::qWaitFor([&] { return result->first; }, kWaitMs));
  return result->second;
}

// A page with the three functions the preview calls, recording the calls and
// the scene. `initBody` runs inside init after the scene is kept.
QString recordingPage(const QString& initBody = QString()) {
  return QStringLiteral(
           "<html><body><script>\n"
           "window.calls = [];\n"
           "function init(scene) { window.calls.push('init'); window.scene = scene; %1 }\n"
           "function animate() { window.calls.push('animate'); }\n"
           "function initDatGui() { window.calls.push('initDatGui'); }\n"
           "</script></body></html>")
    .arg(initBody);
}

// Keeps the page's renderer busy far longer than the shortened time-out.
const QString kSlowInit = QStringLiteral("const until = Date.now() + 3000; while (Date.now() < until) {}");

QJsonObject sceneOnPage(QWebEnginePage& page) {
  return QJsonDocument::fromJson(evaluate(page, QStringLiteral("JSON.stringify(window.scene)")).toString().toUtf8())
    .object();
}

// The bytes the page's init was given, when it was given bytes.
QByteArray bytesOnPage(QWebEnginePage& page) {
  return QByteArray::fromHex(
    evaluate(page, QStringLiteral("window.scene instanceof Uint8Array ?"
                                  "  Array.from(window.scene, b => b.toString(16).padStart(2, '0')).join('') : ''"))
      .toString()
      .toLatin1());
}

QJsonObject parsed(const QString& json) {
  return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The names of the scene's meshes, in order.
std::vector<QString> surfaceNames(const QString& json) {
  std::vector<QString> names;
  const QJsonArray meshes =
    parsed(json)["object"].toObject()["children"].toArray().at(0).toObject()["children"].toArray();
  for (const auto& mesh : meshes) {
    names.push_back(mesh.toObject()["name"].toString());
  }
  return names;
}

// Lets the page load and the view answer it.
bool settled(const PreviewWebView& view) {
  return QTest::qWaitFor([&] { return view.progressBar()->value() == 100 && !view.isWaitingForPage(); }, kWaitMs);
}

class PreviewWebViewTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    test::DocumentFixture::SetUp();
    m_document = openDocument();
  }

  void TearDown() override {
    m_document.reset();
    test::DocumentFixture::TearDown();
  }

  bool documentEnabled() const { return m_document->mainWindow()->isEnabled(); }

  // A view whose first page is `html` in place of the shipped page.
  static std::unique_ptr<PreviewWebView> viewShowing(const model::Model& model, const QString& html) {
    auto view = std::make_unique<PreviewWebView>(true, model);
    view->webView()->setHtml(html);
    return view;
  }

  std::shared_ptr<VTDocument> m_document;
};

// What the view sees at the moment a load finished, after it handled it.
struct LoadMoment
{
  std::vector<int> barValues;
  bool documentEnabled = true;
  bool waiting = false;
};

TEST(PreviewHandOverScript, theSceneReachesThePageAsDataWhateverItsNamesHold) {
  const std::vector<QString> names = {
    QStringLiteral("Plain"),
    QStringLiteral("\")); window.injected = 1; init(("),
    QStringLiteral("'); window.injected = 1; //"),
    QStringLiteral("back\\slash \\\" and \\u0041"),
    QStringLiteral("</script><script>window.injected = 1;</script>"),
    QStringLiteral("line\nbreak\r\ttab\x01\x1f"),
    QString::fromUtf8("separators \u2028 and \u2029 end"),
    QString::fromUtf8("Zoné 北 🏢"),
    QStringLiteral("${window.injected = 1}"),
  };
  QWebEnginePage page;
  // Pages loaded before the scheme's handler was there cannot reach it.
  SceneSchemeHandler::of(page.profile());
  QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
  page.setHtml(recordingPage());
  ASSERT_TRUE(loaded.wait(kWaitMs));
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QJsonObject object{{"name", name}, {"spaceName", name + name}};
    const QJsonObject scene{{"metadata", QJsonObject{{"version", 4.3}}},
                            {"object", QJsonObject{{"children", QJsonArray{object}}}}};
    const QString json = QString::fromUtf8(QJsonDocument(scene).toJson(QJsonDocument::Compact));
    evaluate(page, QStringLiteral("window.calls = []; window.scene = undefined;"));
    test::handOverToPage(page, json.toUtf8(), QByteArrayLiteral("application/json"), kWaitMs);
    EXPECT_EQ(sceneOnPage(page), scene);
    EXPECT_EQ(evaluate(page, QStringLiteral("window.calls.join(',')")).toString(),
              QStringLiteral("init,animate,initDatGui"));
    EXPECT_EQ(evaluate(page, QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));
  }
}

TEST(SceneSchemeHandler, servesAnOfferedSceneOnceAndRefusesEveryOtherRequest) {
  QWebEnginePage page;
  SceneSchemeHandler* scenes = SceneSchemeHandler::of(page.profile());
  EXPECT_EQ(SceneSchemeHandler::of(page.profile()), scenes);
  QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
  page.setHtml(recordingPage());
  ASSERT_TRUE(loaded.wait(kWaitMs));
  // The page's read of `url`: "200 <body>", or "failed".
  const auto read = [&](const QString& url) {
    return evaluate(page, QStringLiteral("(function () { try { const r = new XMLHttpRequest();"
                                         " r.open('GET', '%1', false); r.send(); return r.status + ' ' + r.responseText;"
                                         " } catch (e) { return 'failed'; } })()")
                            .arg(url))
      .toString();
  };
  const QByteArray json = QByteArrayLiteral("{\"name\":\"Zon\xc3\xa9\"}");
  const QString first = scenes->offer(json);
  const QString second = scenes->offer(json);
  const QString withdrawn = scenes->offer(json);
  scenes->withdraw(withdrawn);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.size(), 32);
  EXPECT_TRUE(scenes->isOffered(first));

  struct Case
  {
    const char* name;
    QString url;
    QString expected;
  };
  const QString served = QStringLiteral("200 ") + QString::fromUtf8(json);
  const QString other = SceneSchemeHandler::urlOf(second).toString().replace(QStringLiteral("//preview/"),
                                                                               QStringLiteral("//elsewhere/"));
  const std::vector<Case> cases = {
    {"offered", SceneSchemeHandler::urlOf(first).toString(), served},
    {"read already", SceneSchemeHandler::urlOf(first).toString(), QStringLiteral("failed")},
    {"withdrawn", SceneSchemeHandler::urlOf(withdrawn).toString(), QStringLiteral("failed")},
    {"never offered", SceneSchemeHandler::urlOf(QStringLiteral("0123456789abcdef0123456789abcdef")).toString(),
     QStringLiteral("failed")},
    {"another host", other, QStringLiteral("failed")},
    {"no id", SceneSchemeHandler::urlOf(QString()).toString(), QStringLiteral("failed")},
    {"the other offer, still there", SceneSchemeHandler::urlOf(second).toString(), served},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.url), c.expected);
  }
  EXPECT_FALSE(scenes->isOffered(first));
  EXPECT_FALSE(scenes->isOffered(second));

  // A page's notice that it holds a scene is answered with nothing and told.
  QSignalSpy taken(scenes, &SceneSchemeHandler::sceneTaken);
  EXPECT_EQ(read(SceneSchemeHandler::noticeUrlOf(first).toString()), QStringLiteral("200 "));
  ASSERT_EQ(taken.size(), 1);
  EXPECT_EQ(taken.first().first().toString(), first);

  // Only ids of hex digits reach the hand-over's scripts.
  const QString foreign = QStringLiteral("x'); window.injected = 1; ('");
  EXPECT_FALSE(PreviewWebView::readScript(foreign).contains(QStringLiteral("injected")));
  EXPECT_FALSE(PreviewWebView::handOverScript(foreign).contains(QStringLiteral("injected")));
}

// The preview of a small building on the shipped page: the shaded surfaces
// drawn, not the message and not a blank canvas. Drawn only where WebGL is,
// as under a virtual display (see the suite's CMakeLists).
TEST_F(PreviewWebViewTest, aSmallModelIsDrawnWhereWebGLIs) {
  const test::SmallBuilding building;
  PreviewWebView view(false, building.model);
  view.resize(1000, 700);
  ASSERT_TRUE(QTest::qWaitFor(
    [&] { return view.progressBar()->value() == 100 && !view.isWaitingForPage(); }, kWaitMs));
  QWebEnginePage& page = *view.webView()->page();
  const bool drawn =
    evaluate(page, QStringLiteral("document.querySelectorAll('body > canvas').length === 1")).toBool();
  if (!drawn && !qEnvironmentVariableIsSet("VANTORA_EXPECT_WEBGL")) {
    GTEST_SKIP() << "no WebGL without a display; the picture is checked under a virtual one";
  }
  ASSERT_TRUE(drawn) << evaluate(page, QStringLiteral("document.getElementById('message').textContent"))
                          .toString()
                          .toStdString();
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty()) << "the bar turned red";

  // The drawing as the page renders it, read in the same task as the frame
  // (the view is not shown: offscreen, Qt's software scene graph cannot show a
  // web view, so the canvas keeps its small default size). A blank canvas has
  // one colour; shaded surfaces and their edges have dozens.
  QImage picture;
  int colours = 0;
  const bool shown = QTest::qWaitFor(
    [&] {
      const QString url =
        evaluate(page, QStringLiteral("animate(); document.querySelector('body > canvas').toDataURL('image/png')"))
          .toString();
      picture = QImage::fromData(QByteArray::fromBase64(url.section(QLatin1Char(','), 1).toLatin1()), "PNG");
      colours = test::distinctColours(picture);
      return colours > 16;
    },
    kWaitMs);
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + "/geometry_preview_small_building.png"));
  EXPECT_TRUE(shown) << colours << " colours in a picture of " << picture.width() << "x" << picture.height();
}

TEST_F(PreviewWebViewTest, translatesOnceAndDisablesTheDocumentUntilThePageAnswers) {
  const test::SmallBuilding building;
  const auto view = viewShowing(building.model, recordingPage());
  LoadMoment moment;
  QObject::connect(view->progressBar(), &QProgressBar::valueChanged,
                   [&](int value) { moment.barValues.push_back(value); });
  // Connected after the view's own handler, so it sees the state it left.
  QObject::connect(view->webView()->page(), &QWebEnginePage::loadFinished, [&](bool ok) {
    if (ok) {
      moment.documentEnabled = documentEnabled();
      moment.waiting = view->isWaitingForPage();
    }
  });
  ASSERT_TRUE(settled(*view));
  EXPECT_FALSE(moment.documentEnabled);
  EXPECT_TRUE(moment.waiting);
  EXPECT_TRUE(documentEnabled());
  EXPECT_TRUE(view->progressBar()->styleSheet().isEmpty());
  EXPECT_EQ(view->translationCount(), 1);
  // The page has read its scene; nothing stays offered.
  EXPECT_TRUE(view->offeredSceneId().isEmpty());

  // 10 when the page is there, the translation's share up to 90, 100 once answered.
  ASSERT_GE(moment.barValues.size(), 3U);
  EXPECT_EQ(moment.barValues.front(), 10);
  EXPECT_TRUE(std::is_sorted(moment.barValues.begin(), moment.barValues.end()));
  EXPECT_EQ(moment.barValues[moment.barValues.size() - 2], 90);
  EXPECT_EQ(moment.barValues.back(), 100);
  EXPECT_GT(moment.barValues.size(), 3U) << "the translation's steps show";

  // The page got the SDK's scene, packed (its ids are new on every translation).
  const std::string expected = model::ThreeJSForwardTranslator().modelToThreeJS(building.model, true).toJSON(false);
  EXPECT_EQ(test::PackedSceneReader(view->packedScene()).texts("name"),
            surfaceNames(QString::fromStdString(expected)));
  EXPECT_EQ(test::PackedSceneReader(view->packedScene()).surfaceCount(), 13);
  EXPECT_EQ(bytesOnPage(*view->webView()->page()), view->packedScene());

  // Refresh reloads the page and hands it the same scene without translating again.
  moment = LoadMoment();
  evaluate(*view->webView()->page(), QStringLiteral("window.scene = undefined;"));
  view->progressBar()->setError(true);
  QTest::mouseClick(view->refreshButton(), Qt::LeftButton);
  EXPECT_TRUE(view->progressBar()->styleSheet().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !moment.barValues.empty(); }, kWaitMs));
  ASSERT_TRUE(settled(*view));
  EXPECT_EQ(view->translationCount(), 1);
  EXPECT_EQ(moment.barValues, (std::vector<int>{10, 90, 100}));
  EXPECT_FALSE(moment.documentEnabled);
  EXPECT_TRUE(documentEnabled());
  EXPECT_EQ(bytesOnPage(*view->webView()->page()), view->packedScene());
}

TEST_F(PreviewWebViewTest, translationProgressFillsTheBarBetweenTenAndNinety) {
  const test::SmallBuilding building;
  PreviewWebView view(true, building.model);
  const std::vector<std::pair<double, int>> cases = {{0, 10}, {1, 10}, {2, 11}, {50, 50}, {99.9, 89}, {100, 90}};
  for (const auto& [percentage, bar] : cases) {
    view.onTranslateProgress(percentage);
    EXPECT_EQ(view.progressBar()->value(), bar) << percentage;
  }
}

TEST_F(PreviewWebViewTest, aModelWithoutSurfacesIsHandedOverLikeAnyOther) {
  const model::Model empty;
  const auto view = viewShowing(empty, recordingPage());
  ASSERT_TRUE(settled(*view));
  EXPECT_EQ(view->translationCount(), 1);
  EXPECT_EQ(test::PackedSceneReader(view->packedScene()).surfaceCount(), 0);
  EXPECT_EQ(bytesOnPage(*view->webView()->page()), view->packedScene());
  EXPECT_TRUE(view->progressBar()->styleSheet().isEmpty());
  EXPECT_TRUE(documentEnabled());
}

TEST_F(PreviewWebViewTest, aPageThatDoesNotAnswerGivesTheDocumentBackOnceWithARedBar) {
  struct Case
  {
    const char* name;
    // What ends the wait for the page; null when the time-out does.
    void (*end)(PreviewWebView& view);
  };
  const std::vector<Case> cases = {
    {"time-out", nullptr},
    {"renderer died",
     [](PreviewWebView& view) { view.onRenderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 139); }},
    {"renderer killed", [](PreviewWebView& view) {
       view.onRenderProcessTerminated(QWebEnginePage::KilledTerminationStatus, 9);
     }},
  };
  const model::Model empty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto view = std::make_unique<PreviewWebView>(true, empty);
    QSignalSpy taken(SceneSchemeHandler::of(view->webView()->page()->profile()), &SceneSchemeHandler::sceneTaken);
    if (c.end == nullptr) {
      view->setCallbackTimeout(1ms);
    }
    QSignalSpy loaded(view->webView()->page(), &QWebEnginePage::loadFinished);
    view->webView()->setHtml(recordingPage(kSlowInit));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isWaitingForPage(); }, kWaitMs));
    EXPECT_FALSE(documentEnabled());
    const QString offered = view->offeredSceneId();
    EXPECT_FALSE(offered.isEmpty());
    if (c.end != nullptr) {
      c.end(*view);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isWaitingForPage(); }, kWaitMs));
    EXPECT_TRUE(documentEnabled());
    // A page that failed reads no scene later.
    EXPECT_TRUE(view->offeredSceneId().isEmpty());
    EXPECT_FALSE(SceneSchemeHandler::of(view->webView()->page()->profile())->isOffered(offered));
    EXPECT_EQ(view->progressBar()->value(), 100);
    EXPECT_EQ(view->progressBar()->styleSheet(), kRed);

    // Something else disables the document; the page's late notice leaves it
    // so, and the scene given up on goes no further.
    m_document->disable();
    ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QList<QVariant>& arguments) { return arguments.first().toString() == offered; });
      },
      kWaitMs));
    EXPECT_EQ(evaluate(*view->webView()->page(), QStringLiteral("window.calls.join(',')")).toString(), QString());
    EXPECT_FALSE(documentEnabled());
    EXPECT_EQ(view->progressBar()->styleSheet(), kRed);
    m_document->enable();
  }
}

TEST_F(PreviewWebViewTest, aViewDestroyedWhileThePageBuildsGivesTheDocumentBack) {
  const model::Model empty;
  auto view = viewShowing(empty, recordingPage(kSlowInit));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isWaitingForPage(); }, kWaitMs));
  EXPECT_FALSE(documentEnabled());
  SceneSchemeHandler* scenes = SceneSchemeHandler::of(view->webView()->page()->profile());
  const QString offered = view->offeredSceneId();
  view.reset();
  EXPECT_TRUE(documentEnabled());
  EXPECT_FALSE(scenes->isOffered(offered));

  // A view that did not disable it leaves it as it is.
  view = std::make_unique<PreviewWebView>(true, empty);
  m_document->disable();
  view.reset();
  EXPECT_FALSE(documentEnabled());
  m_document->enable();
}

TEST_F(PreviewWebViewTest, aPageThatFailsToLoadShowsARedBarAndLeavesTheDocumentEnabled) {
  const model::Model empty;
  PreviewWebView view(true, empty);
  QSignalSpy loaded(view.webView()->page(), &QWebEnginePage::loadFinished);
  view.webView()->load(QUrl(QStringLiteral("qrc:///library/no_such_page.html")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty() && !loaded.last().first().toBool(); }, kWaitMs));
  EXPECT_EQ(view.progressBar()->value(), 100);
  EXPECT_EQ(view.progressBar()->styleSheet(), kRed);
  EXPECT_FALSE(view.isWaitingForPage());
  EXPECT_TRUE(documentEnabled());
}

TEST_F(PreviewWebViewTest, aLoadFinishedDuringTheTranslationStartsNoSecondOne) {
  struct Case
  {
    bool reloadSucceeded;
    bool handedOver;
  };
  const test::SmallBuilding building;
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.reloadSucceeded);
    const auto view = viewShowing(building.model, recordingPage());
    bool reported = false;
    QObject::connect(view->progressBar(), &QProgressBar::valueChanged, [&](int value) {
      if (!reported && value > 10 && value < 90) {
        reported = true;
        view->onLoadFinished(c.reloadSucceeded);
      }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->progressBar()->value() == 100 && !view->isWaitingForPage(); },
                                kWaitMs));
    EXPECT_TRUE(reported);
    EXPECT_EQ(view->translationCount(), 1);
    EXPECT_EQ(view->progressBar()->styleSheet().isEmpty(), c.handedOver);
    EXPECT_EQ(bytesOnPage(*view->webView()->page()).isEmpty(), !c.handedOver);
    EXPECT_TRUE(documentEnabled());
  }
}

TEST_F(PreviewWebViewTest, theUnitChoiceIsRecordedAndLeavesTheSceneAsItIs) {
  const test::SmallBuilding building;
  const auto view = viewShowing(building.model, recordingPage());
  ASSERT_TRUE(settled(*view));
  const QByteArray scene = view->packedScene();
  const QUrl shown = view->webView()->url();
  StringStreamLogSink log;
  log.setLogLevel(Debug);
  log.setChannelRegex("vantora::PreviewWebView");
  emit m_document->toggleUnitsClicked(false);
  EXPECT_FALSE(view->isIP());
  emit m_document->toggleUnitsClicked(true);
  EXPECT_TRUE(view->isIP());
  test::runQueuedCalls();
  EXPECT_EQ(view->packedScene(), scene);
  EXPECT_EQ(view->webView()->url(), shown);
  EXPECT_EQ(view->translationCount(), 1);
  std::vector<std::string> lines;
  for (const auto& message : log.logMessages()) {
    lines.push_back(message.logMessage());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"onUnitSystemChange 0 reloading results",
                                             "onUnitSystemChange 1 reloading results"}));
}

TEST_F(PreviewWebViewTest, withoutADocumentThePreviewStillWorksAndSaysSo) {
  m_document.reset();
  closeDocument();
  const test::AssertionLog assertions;
  const test::SmallBuilding building;
  const auto view = viewShowing(building.model, recordingPage());
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"m_document"});
  ASSERT_TRUE(settled(*view));
  EXPECT_EQ(bytesOnPage(*view->webView()->page()), view->packedScene());
}

TEST_F(PreviewWebViewTest, theViewShowsThePreviewPageWithABarAndARefreshButton) {
  const model::Model empty;
  PreviewWebView view(true, empty);
  EXPECT_EQ(view.webView()->page()->requestedUrl(), QUrl(QStringLiteral("qrc:///library/geometry_preview.html")));
  EXPECT_EQ(view.webView()->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(view.progressBar()->minimum(), 0);
  EXPECT_EQ(view.progressBar()->maximum(), 100);
  EXPECT_EQ(view.progressBar()->value(), 0);
  EXPECT_FALSE(view.progressBar()->isTextVisible());
  EXPECT_EQ(view.refreshButton()->text(), QStringLiteral("Refresh"));
  EXPECT_TRUE(view.packedScene().isEmpty());
  EXPECT_EQ(view.translationCount(), 0);
}

}  // namespace
