// The geometry editor's adapters on the shipped pages: what each page is
// given, file text that reaches a page as data and never as code, the
// floor plan read back and written, and calls that the page never answers.
//
// Run by their own ctest entry, on Qt's plain event dispatcher: under the
// GLib one a wait that starts inside a dispatched event never sees the web
// engine's answer (the dispatcher does not recurse into its sources).

#include "EditorPageFixture.hpp"
#include "support/BuildPaths.hpp"

#include "src/vantora_lib/AssertionLog.hpp"

#include "support/ScopedVariable.hpp"
#include "sdk/model/GeometryFixture.hpp"

#include <vantora_lib/geometry/DocumentBusy.hpp>
#include <vantora_lib/geometry/FileEditors.hpp>
#include <vantora_lib/geometry/JavaScriptText.hpp>
#include <vantora_lib/geometry/PlandraftEditor.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <csignal>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;

namespace {

// Texts that would end a literal made by hand, or run as script.
const std::vector<QString>& hostileTexts() {
  // Built on the first call and shared by the literal test and the gbXML test. The texts with
  // script in them all set window.injected, so one probe of its type tells whether any of them
  // ran.
  static const std::vector<QString> texts = {
    QStringLiteral("plain"),
    QStringLiteral("\"); window.injected = 1; (\""),
    QStringLiteral("'); window.injected = 1; //"),
    QStringLiteral("back\\slash \\\" \\u0041 \\"),
    QStringLiteral("</script><script>window.injected = 1;</script>"),
    QStringLiteral("line\nbreak\r\ttab\x01\x1f"),
    QString::fromUtf8("separators \u2028 and \u2029 end"),
    QString::fromUtf8("Zoné 北 🏢"),
    QStringLiteral("`${window.injected = 1}`"),
  };
  return texts;
}

TEST(JavaScriptStringLiteral, isOneAsciiLineThatThePageReadsBackUnchanged) {
  QWebEnginePage page;
  // setHtml loads in the background, so the spy is attached first; otherwise a quick loadFinished
  // could be missed and the wait would run out.
  QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
  page.setHtml(QStringLiteral("<html><body></body></html>"));
  ASSERT_TRUE(loaded.wait(kPageWaitMs));
  for (const QString& text : hostileTexts()) {
    SCOPED_TRACE(text.toStdString());
    const QString literal = javaScriptStringLiteral(text);
    EXPECT_FALSE(literal.contains(QLatin1Char('\n')));
    EXPECT_FALSE(literal.contains(QLatin1Char('<')));
    for (const QChar c : literal) {
      EXPECT_LT(c.unicode(), 0x7f);
    }
    // A JSON literal too: what the page's JSON.parse would read.
    EXPECT_EQ(QJsonDocument::fromJson(("[" + literal + "]").toUtf8()).array().at(0).toString(), text);
    // The literal is pasted into a script just as an adapter would paste it, and the page's own
    // parser reads it. All texts share this page, so an injected variable would stay visible in
    // the later rounds as well.
    const QVariant back = evaluate(page, QStringLiteral("(function () { return %1; })()").arg(literal));
    EXPECT_EQ(back.toString(), text);
    EXPECT_EQ(evaluate(page, QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));
  }
}

// Runs one adapter at a time against a bare web view, without the editor view around it. A test
// constructs the adapter and hands it to drive(); when the page reports loadFinished, the handler
// set up here calls the adapter's loadEditor. drive() has to come before the event loop runs
// again, or the handler finds no adapter and the page stays unloaded as far as the adapter knows.
class EditorAdaptersTest : public EditorFixture
{
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    // The document comes first because resources() and documentEnabled() read it. Tests that need
    // another model call open() again.
    open(m_building.model);
    m_view = std::make_unique<QWebEngineView>();
    m_view->resize(900, 600);
    // As the editor view does: the adapter takes over once its page is there.
    QObject::connect(m_view->page(), &QWebEnginePage::loadFinished, [this](bool ok) {
      if (ok && m_editor) {
        // The zero timer lets the loadFinished handler return before loadEditor starts to wait for
        // the page's answers. With the adapter as context object, the call is dropped if the
        // adapter is destroyed in between.
        QTimer::singleShot(0, m_editor.data(), &BaseEditor::loadEditor);
      }
    });
  }

  void TearDown() override {
    // The view and its page go while the document is still there; the base class releases the
    // document next.
    m_view.reset();
    EditorFixture::TearDown();
  }

  QWebEnginePage& page() const { return *m_view->page(); }
  QString pageText() const { return evaluate(page(), QStringLiteral("document.body.innerText")).toString(); }

  // A page of our own in place of the shipped one, loaded before the adapter calls it.
  void showStandIn(const QString& script) {
    QSignalSpy loaded(m_view->page(), &QWebEnginePage::loadFinished);
    m_view->setHtml(QStringLiteral("<html><body><script>%1</script></body></html>").arg(script));
    ASSERT_TRUE(loaded.wait(kPageWaitMs));
  }

  // The adapter, made by the test, whose page loads now.
  template <typename Editor>
  Editor& drive(Editor& editor) {
    m_editor = &editor;
    return editor;
  }

  SmallBuilding m_building;
  std::unique_ptr<QWebEngineView> m_view;
  // Several tests destroy their adapter in an inner scope while the view lives on. The QPointer is
  // null from then on, so a later page load calls nothing.
  QPointer<BaseEditor> m_editor;
};

// Keeps the page's renderer busy far longer than the shortened time-outs.
const QString kBusy = QStringLiteral("const until = Date.now() + 3000; while (Date.now() < until) {}");

// gtest skips tests whose name starts with DISABLED_ unless it is run with
// --gtest_also_run_disabled_tests.
TEST_F(EditorAdaptersTest, DISABLED_aNewFloorPlanGetsTheModelAsLibraryAndAddsNoBuilding) {
  model::Model model;
  model::Site site = model.getUniqueModelObject<model::Site>();
  // Just one coordinate is zero, and that is enough for the configuration to leave out
  // defaultLocation altogether, as checked below.
  site.setLatitude(40.0);
  site.setLongitude(0.0);
  open(model);
  // Counted by type, because getUniqueModelObject would itself add the building whose absence is
  // to be shown.
  const auto buildings = [&] { return model.getObjectsByType(model::Building::iddObjectType()).size(); };
  const auto before = buildings();
  PlandraftEditor editor(resources() / "floorplan.json", true, model, m_view.get(), nullptr);
  drive(editor);
  ASSERT_TRUE(editorLoaded(editor));
  EXPECT_EQ(buildings(), before) << "looked up, never added";
  // A new plan exists in the page alone until doExport reads it, so the adapter has none to offer
  // yet.
  EXPECT_FALSE(editor.floorplan());
  EXPECT_TRUE(editor.checkUpdateTimer()->isActive());
  EXPECT_EQ(editor.checkUpdateTimer()->interval(), 5000);
  const QJsonObject config = QJsonDocument::fromJson(QByteArray::fromStdString(editor.configJson())).object();
  // IP was asked for in the constructor, which gives "ip" and a grid of 15; the stored plan in the
  // next test is opened in SI and gets "si" and 5.
  EXPECT_EQ(config["units"].toString(), QStringLiteral("ip"));
  EXPECT_EQ(config["initialGridSize"].toInt(), 15);
  EXPECT_TRUE(config["showMapDialogOnStart"].toBool());
  EXPECT_FALSE(config["online"].toBool());
  EXPECT_FALSE(config.contains("defaultLocation")) << "a longitude of 0 sends none";
  EXPECT_EQ(config["initialNorthAxis"].toDouble(), 0.0);
  EXPECT_FALSE(QByteArray::fromStdString(editor.configJson()).contains('\n'));
  // The style sheet is in the page's head.
  EXPECT_TRUE(evaluate(page(), QStringLiteral("document.head.innerHTML")).toString().contains(
    QStringLiteral("pitched_roof_id")));

  // Exported: the page's plan, read and written once; writing the file is
  // no edit, which only the poll reports.
  QSignalSpy changed(&editor, &BaseEditor::changed);
  editor.doExport();
  ASSERT_TRUE(editor.floorplan());
  EXPECT_TRUE(documentEnabled());
  editor.saveExport();
  editor.saveExport();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(QString::fromStdString(readFile(resources() / "floorplan.json")), editor.javascriptResult().toString());
}

TEST_F(EditorAdaptersTest, DISABLED_aStoredFloorPlanOpensAndEditsAreNoticedByThePoll) {
  model::Building building = m_building.model.getUniqueModelObject<model::Building>();
  // The plan's own file says 20 and the building says 30. The adapter ends up with -30, so the
  // building's value replaces the one stored in the plan.
  building.setNorthAxis(30.0);
  writeFile(resources() / "floorplan.json", twoRoomPlan());
  PlandraftEditor editor(resources() / "floorplan.json", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  // The file is read while the adapter is constructed, so the plan is there before the page has
  // loaded.
  ASSERT_TRUE(editor.floorplan());
  EXPECT_EQ(editor.floorplan()->northAxis(), -30.0) << "the building's north axis, negated";
  ASSERT_TRUE(editorLoaded(editor));
  const QJsonObject config = QJsonDocument::fromJson(QByteArray::fromStdString(editor.configJson())).object();
  EXPECT_FALSE(config["showMapDialogOnStart"].toBool());
  EXPECT_EQ(config["units"].toString(), QStringLiteral("si"));
  EXPECT_EQ(config["initialGridSize"].toInt(), 5);
  EXPECT_EQ(config["initialNorthAxis"].toDouble(), -30.0);
  EXPECT_TRUE(pageText().contains(QStringLiteral("Room A")));

  QSignalSpy changed(&editor, &BaseEditor::changed);
  editor.checkForUpdate();
  EXPECT_EQ(changed.count(), 0) << "opening is no edit";
  // The poll compares the page's versionNumber with the last one it saw. Raising it to 3 stands
  // for edits made by hand: the next poll emits changed once and remembers 3.
  evaluate(page(), QStringLiteral("window.versionNumber = 3;"));
  editor.checkForUpdate();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(editor.versionNumber(), 3u);
}

TEST_F(EditorAdaptersTest, DISABLED_aFloorPlanFileThatIsNoJsonIsShownAsSuchAndKept) {
  const std::string broken = "{\"stories\": [ not json";
  writeFile(resources() / "floorplan.json", broken);
  {
    PlandraftEditor editor(resources() / "floorplan.json", false, m_building.model, m_view.get(), nullptr);
    drive(editor);
    // The wait is for the message in the page, since editorLoaded stays false for a plan that
    // can't be read and waiting for it would use up the whole time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageText().contains(QStringLiteral("Failed to open existing floorplan.")); },
                                kPageWaitMs));
    // A second attempt by hand must not turn the failure into a loaded editor.
    editor.loadEditor();
    EXPECT_FALSE(editor.editorLoaded());
    const AssertionLog assertions;
    editor.doExport();
    editor.saveExport();
    // Of the two calls just one reaches the assertion on the missing plan; the other returns
    // quietly.
    EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"m_floorplan"});
  }
  // Read after the inner scope has closed, so that whatever the adapter writes while it is
  // destroyed would show up here too.
  EXPECT_EQ(readFile(resources() / "floorplan.json"), broken);
}

TEST_F(EditorAdaptersTest, DISABLED_aPageThatDoesNotAnswerFailsTheCallAndGivesTheWindowBack) {
  // Short time-outs only once the page is loaded: a loaded machine may take longer to load it.
  PlandraftEditor editor(resources() / "floorplan.json", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  ASSERT_TRUE(editorLoaded(editor));
  editor.setTimeouts(EditorTimeouts{300ms, 200ms, 30000ms});
  // This export succeeds and leaves a plan and a result to compare with after the one that fails.
  ASSERT_TRUE(editor.doExport());
  const std::optional<FloorplanJS> before = editor.floorplan();
  ASSERT_TRUE(before);
  const QString exported = editor.javascriptResult().toString();

  // From now on the page's renderer is busy whenever it is asked to export.
  evaluate(page(), QStringLiteral("window.exports = 0; window.api.exportFloorplan = function () { window.exports++; %1; "
                                  "return {}; };")
                     .arg(kBusy));
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(editor.doExport());
  // The page is busy for 3000 ms and the time-out is 300 ms. A return before 2500 ms can therefore
  // not be the page's answer; it must be the adapter giving up.
  EXPECT_LT(clock.elapsed(), 2500) << "given up after the call's time-out";
  EXPECT_TRUE(documentEnabled());
  // The hold on the document is counted, so the depth has to be back at 0 and not merely lower; a
  // remaining hold would keep the window disabled.
  EXPECT_EQ(DocumentBusy::depth(m_document.get()), 0);
  ASSERT_TRUE(editor.floorplan());
  EXPECT_EQ(editor.floorplan()->toJSON(), before->toJSON()) << "the plan read last stays";
  EXPECT_EQ(editor.javascriptResult().toString(), exported);

  // The call runs until the page answers, and no other goes out meanwhile.
  EXPECT_TRUE(editor.javascriptRunning());
  // Refused at once, as the first script is still running in the page. The counter read below
  // stays at 1, which shows that no second export was sent.
  EXPECT_FALSE(editor.doExport());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.javascriptRunning(); }, kPageWaitMs));
  EXPECT_EQ(evaluate(page(), QStringLiteral("window.exports")).toInt(), 1);
  // The late answer changes nothing.
  EXPECT_EQ(editor.javascriptResult().toString(), exported);
}

TEST_F(EditorAdaptersTest, DISABLED_aPollThatGivesUpWaitsForItsLateAnswer) {
  PlandraftEditor editor(resources() / "floorplan.json", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  ASSERT_TRUE(editorLoaded(editor));
  editor.setTimeouts(EditorTimeouts{30000ms, 200ms, 30000ms});
  // With the timer stopped, the calls below are the sole polls. A poll fired by the timer could
  // read the version again and spoil the count of reads.
  editor.checkUpdateTimer()->stop();
  // versionNumber becomes a getter that counts its reads and keeps the page busy for 3000 ms
  // before it returns 7, far beyond the 200 ms given to the poll.
  evaluate(page(), QStringLiteral("window.reads = 0; Object.defineProperty(window, 'versionNumber', "
                                  "{ get: function () { window.reads++; %1; return 7; } });")
                     .arg(kBusy));
  QSignalSpy changed(&editor, &BaseEditor::changed);
  editor.checkForUpdate();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(editor.versionNumber(), 0u);
  editor.checkForUpdate();  // returns at once: the first poll is still owed
  // Unlike a late export, a late poll answer is still taken: the version moves from 0 to 7
  // although the call that asked for it returned long ago.
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.versionNumber() == 7u; }, kPageWaitMs));
  EXPECT_EQ(evaluate(page(), QStringLiteral("window.reads")).toInt(), 1);
}

TEST_F(EditorAdaptersTest, DISABLED_gbXmlTextReachesTheViewerAsDataWhateverItHolds) {
  writeGbXml(m_building.model, resources() / "gbXML.xml");
  {
    GbXmlEditor editor(resources() / "gbXML.xml", false, m_building.model, m_view.get(), nullptr);
    drive(editor);
    ASSERT_TRUE(editorLoaded(editor));
    EXPECT_TRUE(pageText().contains(QStringLiteral("surface(s)"))) << pageText().toStdString();
    editor.translateExport();
    // Besides the translated spaces there must be a handle mapping, which pairs objects of the
    // export model with those of the open model.
    EXPECT_FALSE(editor.exportModel().objectsOfType<model::Space>().empty());
    EXPECT_FALSE(editor.exportModelHandleMapping().empty());
  }
  for (const QString& text : hostileTexts()) {
    SCOPED_TRACE(text.toStdString());
    writeFile(resources() / "gbXML.xml", text.toStdString());
    // Each text gets a new adapter and a new page load, so neither the earlier text nor its page
    // can supply the message looked for.
    GbXmlEditor editor(resources() / "gbXML.xml", false, m_building.model, m_view.get(), nullptr);
    drive(editor);
    ASSERT_TRUE(editorLoaded(editor));
    EXPECT_TRUE(pageText().contains(QStringLiteral("could not be read"))) << pageText().toStdString();
    EXPECT_EQ(evaluate(page(), QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));
  }
  // Not a model: the warning says so, and the export model is empty.
  dialogs().clickButton(QStringLiteral("Creating Model From gbXML"), QMessageBox::Ok);
  // The file still holds the last text of the loop. The answer to the warning was queued above
  // because the box appears inside translateExport, which doesn't return until it is closed.
  GbXmlEditor editor(resources() / "gbXML.xml", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  editor.translateExport();
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_TRUE(dialogs().shown().back().text.endsWith(QStringLiteral("Model could not be loaded\n")));
  EXPECT_TRUE(editor.exportModel().objectsOfType<model::Space>().empty());
  EXPECT_TRUE(editor.exportModelHandleMapping().empty());
}

TEST_F(EditorAdaptersTest, DISABLED_aMissingGbXmlFileStillLoadsThePage) {
  // Nothing was written to this path. The adapter then has an empty text, and the page still has
  // to count as loaded.
  GbXmlEditor editor(resources() / "gbXML.xml", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  ASSERT_TRUE(editorLoaded(editor));
  EXPECT_TRUE(editor.gbXML().isEmpty());
}

TEST_F(EditorAdaptersTest, DISABLED_anIdfIsConvertedByTheEngineOnceAndShownAsATree) {
  // The engine named by this variable is the test simulator, so the conversion needs no installed
  // EnergyPlus.
  const ScopedVariable engine("ENERGYPLUS_EXE_PATH", std::string(vantora::test::testSimulator()));
  const path idf = resources() / "geometry.idf";
  writeIdf(m_building.model, idf);
  EXPECT_EQ(IdfEditor::epJsonPath(idf), resources() / "geometry.epJSON");
  {
    IdfEditor editor(idf, true, false, m_building.model, m_view.get(), nullptr);
    drive(editor);
    // The conversion runs inside the constructor, so its text is there before the page has loaded.
    ASSERT_FALSE(editor.jdf().isEmpty());
    ASSERT_TRUE(editorLoaded(editor));
    EXPECT_TRUE(pageText().contains(QStringLiteral("Zone"))) << pageText().toStdString();
    editor.translateExport();
    EXPECT_EQ(editor.exportModel().objectsOfType<model::Space>().size(), 2u);
  }
  // Not converted again while the conversion is at least as new as the file.
  writeFile(resources() / "geometry.epJSON", "{\"Marker\": {}}");
  // The marker was written after the IDF and so is at least as new. If the engine ran again it
  // would overwrite the file, and the marker would not come back from jdf().
  IdfEditor again(idf, false, false, m_building.model, m_view.get(), nullptr);
  drive(again);
  EXPECT_EQ(again.jdf(), QStringLiteral("{\"Marker\": {}}"));
}

TEST_F(EditorAdaptersTest, DISABLED_anIdfWithoutEngineOrWithAHangingOneShowsTheMessage) {
  const path idf = resources() / "geometry.idf";
  writeIdf(m_building.model, idf);
  // The hanging simulator leaves its process id here, so that the test can find out afterwards
  // whether it still runs.
  const path pidFile = toPath(m_document->modelTempDir()) / "engine.pid";
  struct Case
  {
    const char* name;
    std::optional<std::string> engine;
    std::optional<std::string> mode;
  };
  const std::vector<Case> cases = {
    {"no engine", std::nullopt, std::nullopt},
    {"a hanging engine", std::string(vantora::test::testSimulator()), std::string("hang")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedVariable engine("ENERGYPLUS_EXE_PATH", c.engine);
    // A PATH without programs keeps an engine installed on the machine from being found in place
    // of the missing one.
    const ScopedVariable path("PATH", std::string("/nonexistent"));
    const ScopedVariable mode("VANTORA_TEST_SIMULATOR_MODE", c.mode);
    const ScopedVariable pid("VANTORA_TEST_SIMULATOR_PIDFILE", pidFile.string());
    QElapsedTimer clock;
    clock.start();
    // The engine is waited for in this constructor, with short time-outs; the clock started just
    // before therefore covers the whole attempt.
    IdfEditor editor(idf, true, false, m_building.model, m_view.get(), nullptr, EditorTimeouts{30000ms, 2500ms, 1000ms});
    drive(editor);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(documentEnabled());
    EXPECT_TRUE(editor.jdf().isEmpty());
    ASSERT_TRUE(editorLoaded(editor));
    EXPECT_TRUE(pageText().contains(QStringLiteral("Failed to convert IDF to JSON format")));
    if (c.mode) {
      const int id = std::stoi(readFile(pidFile));
      // Signal 0 sends nothing and just asks whether the process exists. A failure means that it
      // has ended and been collected, since an ended process not yet collected would still be
      // found.
      EXPECT_NE(::kill(id, 0), 0) << "the engine was stopped";
    }
    // The reverse translator still reads the file.
    editor.translateExport();
    EXPECT_EQ(editor.exportModel().objectsOfType<model::Space>().size(), 2u);
  }
}

TEST_F(EditorAdaptersTest, DISABLED_aModelFileIsDrawnAndPairedOnce) {
  writeVtm(m_building.model, resources() / "geometry.vtm");
  VtmEditor editor(resources() / "geometry.vtm", false, m_building.model, m_view.get(), nullptr);
  drive(editor);
  // The model file is read during construction, so the export model is filled without a call to
  // translateExport.
  EXPECT_EQ(editor.exportModel().objectsOfType<model::Space>().size(), 2u);
  EXPECT_FALSE(editor.exportModelHandleMapping().empty());
  ASSERT_TRUE(editorLoaded(editor));
  const auto mapping = editor.exportModelHandleMapping();
  // Pairing once more could give different handles, so an unchanged mapping shows that this call
  // leaves the finished export model alone.
  editor.translateExport();
  EXPECT_EQ(editor.exportModelHandleMapping(), mapping);

  // A file that is no model: the warning, and an empty export model.
  writeFile(resources() / "broken.vtm", "not a model");
  // Queued before the adapter exists, because the file is read, and the warning shown, while it is
  // being constructed.
  dialogs().clickButton(QStringLiteral("Creating Model From VTM"), QMessageBox::Ok);
  VtmEditor broken(resources() / "broken.vtm", false, m_building.model, m_view.get(), nullptr);
  drive(broken);
  ASSERT_FALSE(dialogs().shown().empty());
  EXPECT_TRUE(dialogs().shown().back().text.endsWith(QStringLiteral("Model could not be loaded\n")));
  EXPECT_TRUE(broken.exportModel().objectsOfType<model::Space>().empty());
}

}  // namespace
