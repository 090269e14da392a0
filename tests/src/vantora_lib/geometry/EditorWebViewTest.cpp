// The geometry editor view with the shipped pages: the source chosen from the
// files the model keeps, the four sources imported, previewed and merged, the
// document and the buttons held for an operation's length, and what leaving
// the editor asks and writes.
//
// Run by their own ctest entry, on Qt's plain event dispatcher: under the
// GLib one a wait that starts inside a dispatched event never sees the web
// engine's answer (the dispatcher does not recurse into its sources).

#include "EditorPageFixture.hpp"
#include "support/BuildPaths.hpp"

#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/window/TabPath.hpp"

#include "support/ScopedVariable.hpp"
#include "sdk/model/GeometryFixture.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <vantora_lib/geometry/DebugWebView.hpp>
#include <vantora_lib/geometry/DocumentBusy.hpp>
#include <vantora_lib/geometry/EditorWebView.hpp>
#include <vantora_lib/geometry/GeometryEditorController.hpp>
#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/document/VerticalTabID.hpp>

#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;

namespace {

// If the page doesn't answer in time the result is an invalid value, which reads as an empty
// string here.
QString pageText(const EditorWebView& view) {
  return evaluate(*view.webView()->page(), QStringLiteral("document.body.innerText")).toString();
}

bool pageShows(const EditorWebView& view, const QString& text) {
  // Each try runs a script and waits for it with an event loop of its own, inside the outer wait.
  return QTest::qWaitFor([&] { return pageText(view).contains(text); }, kPageWaitMs);
}

// The two rooms drawn in the floor-plan editor, as if by hand.
void showPlan(const EditorWebView& view) {
  // JSON is also a valid JavaScript expression, so the plan goes in unquoted and JSON.stringify
  // makes it the string the page expects. This avoids escaping its quotes and line breaks by hand.
  evaluate(*view.webView()->page(), QStringLiteral("window.api.openFloorplan(JSON.stringify(%1), { noReloadGrid: false });")
                                      .arg(QString::fromStdString(twoRoomPlan())));
}

std::size_t spaceCount(const model::Model& model) {
  return model.objectsOfType<model::Space>().size();
}

class EditorWebViewTest : public EditorFixture
{
 protected:
  std::unique_ptr<EditorWebView> makeView(bool isIP = false) {
    // The view is built on the model of the open document, so open() must have been called. A test
    // that opens another document needs a new view.
    auto view = std::make_unique<EditorWebView>(isIP, m_document->model());
    view->resize(1200, 700);
    return view;
  }

  // Chooses `source` and imports `file` through the scripted file dialog.
  void importInto(EditorWebView& view, const QString& source, const path& file) {
    view.geometrySourceComboBox()->setCurrentText(source);
    // The path is queued first because the file dialog runs inside newImportClicked and has to
    // find its answer there.
    dialogs().answerPath(ScriptedDialogs::Kind::OpenFileName, QStringLiteral("Open File"), toQString(file));
    view.newImportClicked();
  }
};

TEST_F(EditorWebViewTest, DISABLED_withoutSourceTheStartPageShowsAndGeometryLocksNewSources) {
  model::Model withShading;
  model::ShadingSurfaceGroup group(withShading);
  // A single shading surface, without any space, is already geometry that locks the button for new
  // sources.
  model::ShadingSurface shade({{0, 0, 3}, {0, 5, 3}, {5, 5, 3}, {5, 0, 3}}, withShading);
  shade.setShadingSurfaceGroup(group);
  struct Case
  {
    const char* name;
    model::Model model;
    bool newEnabled;
  };
  const std::vector<Case> cases = {{"a new model", model::Model(), true}, {"only shading", withShading, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.model);
    auto view = makeView();
    EXPECT_EQ(view->geometrySourceComboBox()->count(), 4);
    EXPECT_EQ(view->geometrySourceComboBox()->currentText(), QStringLiteral("PlandraftJS"));
    EXPECT_TRUE(view->geometrySourceComboBox()->isEnabled());
    EXPECT_EQ(view->newImportButton()->text(), QStringLiteral("New"));
    EXPECT_EQ(view->newImportButton()->isEnabled(), c.newEnabled);
    // The wait comes before the checks on the buttons below, so these see the state with the start
    // page loaded.
    ASSERT_TRUE(pageShows(*view, QStringLiteral("Merge with Current VTM")));
    EXPECT_EQ(view->baseEditor(), nullptr);
    EXPECT_FALSE(view->previewButton()->isEnabled());
    EXPECT_FALSE(view->mergeButton()->isEnabled());
    EXPECT_TRUE(view->refreshButton()->isHidden());
    EXPECT_TRUE(view->debugButton()->isHidden());
    // The slot is called directly and the label follows its argument: a floor plan is started new,
    // the other sources are imported.
    view->geometrySourceChanged(QStringLiteral("IDF"));
    EXPECT_EQ(view->newImportButton()->text(), QStringLiteral("Import"));
  }
}

TEST_F(EditorWebViewTest, DISABLED_theFirstExistingSourceFileChoosesTheSource) {
  SmallBuilding building;
  open(building.model);
  writeGbXml(building.model, resources() / "gbXML.xml");
  // With both files present the gbXML one is chosen. The floor plan added further down goes before
  // both, so the order seen here is floor plan, gbXML, IDF.
  writeIdf(building.model, resources() / "geometry.idf");
  {
    auto view = makeView();
    EXPECT_EQ(view->geometrySourceComboBox()->currentText(), QStringLiteral("gbXML"));
    EXPECT_FALSE(view->geometrySourceComboBox()->isEnabled());
    EXPECT_EQ(view->newImportButton()->text(), QStringLiteral("Import"));
    EXPECT_TRUE(view->newImportButton()->isEnabled());
    ASSERT_NE(view->baseEditor(), nullptr);
    ASSERT_TRUE(editorLoaded(*view->baseEditor()));
    EXPECT_TRUE(view->previewButton()->isEnabled());
    EXPECT_TRUE(view->mergeButton()->isEnabled());
    // Opening a file that the model already keeps is no edit, so there is nothing to merge yet.
    EXPECT_FALSE(view->geometryChanged());
  }
  writeFile(resources() / "floorplan.json", twoRoomPlan());
  // The first view was destroyed at the end of its block, before the plan was written; this one
  // looks at the folder afresh.
  auto view = makeView();
  EXPECT_EQ(view->geometrySourceComboBox()->currentText(), QStringLiteral("PlandraftJS"));
  EXPECT_FALSE(view->newImportButton()->isEnabled()) << "a floor plan is not started anew";
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
}

TEST_F(EditorWebViewTest, DISABLED_aNewFloorPlanIsPreviewedWithoutChangeThenMerged) {
  open(model::Model());
  auto view = makeView();
  view->newImportClicked();
  // Starting a plan counts as a change at once, before anything has been drawn.
  EXPECT_TRUE(m_document->modified());
  EXPECT_TRUE(view->geometryChanged());
  EXPECT_FALSE(view->geometrySourceComboBox()->isEnabled());
  EXPECT_FALSE(view->newImportButton()->isEnabled());
  ASSERT_NE(view->baseEditor(), nullptr);
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  showPlan(*view);
  saveScreenshot(*view, QStringLiteral("geometry_editor_floorplan"));

  bool heldDuringPreview = false;
  // The callback runs while the preview is open, the one time at which the hold can be seen. The
  // flag starts as false, so the check after the call also fails if the dialog never came up.
  dialogs().answerDialog(QStringLiteral("Geometry Preview"), [&](QDialog& dialog) {
    heldDuringPreview = !view->previewButton()->isEnabled() && DocumentBusy::depth(m_document.get()) > 0;
    auto* preview = dialog.findChild<PreviewWebView*>();
    EXPECT_NE(preview, nullptr);
    if (preview != nullptr) {
      // The screenshot waits for 100 on the progress bar, when the preview has finished loading.
      EXPECT_TRUE(QTest::qWaitFor([&] { return preview->progressBar()->value() == 100; }, kPageWaitMs));
      dialog.resize(900, 600);
      saveScreenshot(dialog, QStringLiteral("geometry_editor_preview"));
    }
    return QDialog::Rejected;
  });
  view->previewClicked();
  EXPECT_TRUE(heldDuringPreview) << "the document and the button are held while the preview runs";
  // The plan was translated for the preview, but its two rooms must not have reached the open
  // model.
  EXPECT_EQ(spaceCount(m_document->model()), 0u) << "a preview leaves the model as it is";
  EXPECT_TRUE(view->previewButton()->isEnabled());
  EXPECT_TRUE(documentEnabled());

  // Newly drawn objects merge without a warning.
  dialogs().acknowledge(ScriptedDialogs::Kind::Information, QStringLiteral("Merging Models"));
  view->mergeClicked();
  // Two spaces, one for each room of the plan; the preview just before added none of them.
  EXPECT_EQ(spaceCount(m_document->model()), 2u);
  EXPECT_FALSE(view->geometryChanged());
  EXPECT_TRUE(view->mergeButton()->isEnabled());
  EXPECT_TRUE(documentEnabled());
  EXPECT_EQ(DocumentBusy::depth(m_document.get()), 0);
  // Merging also leaves the plan in the model's folder, so that the next view opens on it.
  EXPECT_TRUE(boost::filesystem::exists(resources() / "floorplan.json"));
}

// The merge's box runs an event loop, in which the document may close the
// view: the merge stays in the model, and nothing of the view is used after.
TEST_F(EditorWebViewTest, DISABLED_aViewClosedWhileTheMergesBoxIsUpIsLeftAlone) {
  open(model::Model());
  auto view = makeView();
  view->newImportClicked();
  ASSERT_NE(view->baseEditor(), nullptr);
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  showPlan(*view);
  // Destroys the view from within its own mergeClicked, which is still on the stack and waiting
  // for the box to close.
  dialogs().whileShown([&](const QString& title) {
    if (title == QStringLiteral("Merging Models")) {
      view.reset();
    }
  });
  dialogs().acknowledge(ScriptedDialogs::Kind::Information, QStringLiteral("Merging Models"));
  // The callback empties `view` during this call. The plain pointer serves to make the call and
  // dangles afterwards, so nothing below uses it.
  EditorWebView* const merging = view.get();
  merging->mergeClicked();
  EXPECT_EQ(view, nullptr);
  // The rooms are there although the view has gone, so the merge was complete before the box came
  // up.
  EXPECT_EQ(spaceCount(m_document->model()), 2u);
  EXPECT_TRUE(documentEnabled());
}

TEST_F(EditorWebViewTest, DISABLED_eachImportedSourceIsImportedPreviewedAndMerged) {
  // The IDF case converts its file with the engine; the test simulator takes that part.
  const ScopedVariable engine("ENERGYPLUS_EXE_PATH", std::string(vantora::test::testSimulator()));
  SmallBuilding building;
  // The sources lie outside the document's folder, so a copy found there must come from the
  // import. The copies have fixed names: building.gbxml becomes gbXML.xml.
  const path sources = toPath(suiteDir().path()) / "editor_sources";
  writeGbXml(building.model, sources / "building.gbxml");
  writeIdf(building.model, sources / "building.idf");
  writeVtm(building.model, sources / "building.vtm");
  struct Case
  {
    const char* source;
    const char* file;
    const char* copy;
  };
  const std::vector<Case> cases = {
    {"gbXML", "building.gbxml", "gbXML.xml"}, {"IDF", "building.idf", "geometry.idf"}, {"VTM", "building.vtm", "geometry.vtm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Each source starts with an empty model, so the two spaces counted at the end can't be left
    // from the case before.
    open(model::Model());
    auto view = makeView();
    importInto(*view, QString::fromLatin1(c.source), sources / c.file);
    EXPECT_TRUE(boost::filesystem::exists(resources() / c.copy));
    EXPECT_FALSE(view->geometrySourceComboBox()->isEnabled());
    EXPECT_TRUE(view->newImportButton()->isEnabled()) << "an import may be replaced";
    ASSERT_NE(view->baseEditor(), nullptr);
    ASSERT_TRUE(editorLoaded(*view->baseEditor()));
    saveScreenshot(*view, QStringLiteral("geometry_editor_") + QString::fromLatin1(c.source));

    dialogs().answerDialog(QStringLiteral("Geometry Preview"), [](QDialog&) { return QDialog::Rejected; });
    view->previewClicked();
    EXPECT_EQ(spaceCount(m_document->model()), 0u);

    dialogs().acknowledge(ScriptedDialogs::Kind::Information, QStringLiteral("Merging Models"));
    view->mergeClicked();
    EXPECT_EQ(spaceCount(m_document->model()), 2u);
    EXPECT_TRUE(documentEnabled());
  }
}

TEST_F(EditorWebViewTest, DISABLED_aCancelledImportKeepsTheSourceShown) {
  SmallBuilding building;
  open(building.model);
  writeGbXml(building.model, resources() / "gbXML.xml");
  auto view = makeView();
  // If the cancelled import had destroyed the editor this pointer would be null, and the
  // comparison below would fail even if a new editor had taken its place.
  QPointer<BaseEditor> editor = view->baseEditor();
  ASSERT_TRUE(editorLoaded(*editor));
  // An empty path is what a file dialog returns when it is cancelled.
  dialogs().answerPath(ScriptedDialogs::Kind::OpenFileName, QStringLiteral("Open File"), QString());
  view->newImportClicked();
  EXPECT_EQ(view->baseEditor(), editor.data());
  EXPECT_TRUE(editor->editorLoaded());
}

TEST_F(EditorWebViewTest, DISABLED_aFailedTranslationMergesNothing) {
  SmallBuilding building;
  open(building.model);
  // The root element isn't closed, so the translation fails, and the rest would end a string
  // literal or script block if the text were pasted into the page as it stands.
  writeFile(resources() / "gbXML.xml", "<gbXML>\"); window.injected = 1; (\"</script>");
  auto view = makeView();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  EXPECT_EQ(evaluate(*view->webView()->page(), QStringLiteral("typeof window.injected")).toString(),
            QStringLiteral("undefined"));
  // Two boxes follow each other during the merge: the translator's warning first, then the message
  // that the merge failed.
  dialogs()
    .clickButton(QStringLiteral("Creating Model From gbXML"), QMessageBox::Ok)
    .clickButton(QStringLiteral("Merging Models"), QMessageBox::Ok);
  view->mergeClicked();
  EXPECT_EQ(spaceCount(m_document->model()), 2u) << "the open model keeps its geometry";
  // The surfaces are compared as well as the spaces, as a merge could keep both spaces and still
  // change what encloses them.
  EXPECT_EQ(m_document->model().objectsOfType<model::Surface>().size(), building.westSurfaces.size() * 2);
  EXPECT_TRUE(documentEnabled());
}

TEST_F(EditorWebViewTest, DISABLED_unitsChangeOnlyBeforeASourceIsChosen) {
  open(model::Model());
  auto view = makeView(false);
  // No source is open yet, so the switch to IP goes through without a box.
  view->onUnitSystemChange(true);
  EXPECT_TRUE(view->isIP());
  view->newImportClicked();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, QStringLiteral("Units Change"));
  // With an editor open the same call brings a warning and changes nothing: the view stays in IP
  // although SI was asked for.
  view->onUnitSystemChange(false);
  EXPECT_TRUE(view->isIP());
}

TEST_F(EditorWebViewTest, DISABLED_leavingAskAboutUnmergedChangesOnlyWhileTheDocumentIsCurrent) {
  QSettings().setValue("geometryMergeWarn", true);
  open(model::Model());
  {
    auto view = makeView();
    view->newImportClicked();
    ASSERT_TRUE(editorLoaded(*view->baseEditor()));
    // Queued last, since the question comes from the view's destructor at the end of this block.
    dialogs().clickButton(QStringLiteral("Unmerged Changes"), QMessageBox::Ignore);
  }
  EXPECT_EQ(dialogs().pending(), 0);
  // Choosing Ignore also switches the setting off, which is why the second half has to set it
  // again.
  EXPECT_FALSE(QSettings().value("geometryMergeWarn").toBool());
  EXPECT_TRUE(boost::filesystem::exists(resources() / "floorplan.json")) << "the plan is written on leaving";

  // Asked again only when the setting asks for it, and never while the document closes.
  QSettings().setValue("geometryMergeWarn", true);
  auto view = makeView();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  // Marks the geometry as changed, as an edit in the page would. Without it there would be nothing
  // to ask about, and the check below would prove nothing.
  view->onChanged();
  const std::shared_ptr<VTDocument> closing = m_document;
  // Having no current document is how the view recognises one that is closing. `closing` keeps the
  // document alive meanwhile, and the last line makes it current again.
  app().setCurrentDocument(nullptr);
  view.reset();
  const auto asked = std::count_if(dialogs().shown().begin(), dialogs().shown().end(), [](const auto& shown) {
    return shown.title == QStringLiteral("Unmerged Changes");
  });
  // The list of boxes covers the whole test, so the one found is the question the first view
  // asked.
  EXPECT_EQ(asked, 1) << "a closing document is not asked";
  app().setCurrentDocument(closing);
}

TEST_F(EditorWebViewTest, DISABLED_aMergeThatThePageDoesNotAnswerStopsAndNeverReopensAnOlderPlan) {
  open(model::Model());
  writeFile(resources() / "floorplan.json", twoRoomPlan());
  auto view = makeView();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  // Shortened after the load, so that a slow start of the page isn't taken for a missing answer.
  view->baseEditor()->setTimeouts(EditorTimeouts{300ms, 200ms, 30000ms});
  view->onChanged();
  // Newer edits stay in the page, which is busy whenever it is asked to export.
  QWebEnginePage& page = *view->webView()->page();
  // openFloorplan is wrapped so that it counts its calls and still works. The export keeps the
  // page busy for 3000 ms, ten times the 300 ms time-out.
  evaluate(page, QStringLiteral("window.reopened = 0;\n"
                                "const open = window.api.openFloorplan;\n"
                                "window.api.openFloorplan = function () { window.reopened++; return open.apply(this, arguments); };\n"
                                "window.api.exportFloorplan = function () { const until = Date.now() + 3000; "
                                "while (Date.now() < until) {} return {}; };"));

  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, QStringLiteral("Merge with Current VTM"));
  view->mergeClicked();
  EXPECT_EQ(dialogs().pending(), 0);
  // The file on disk holds two rooms. Had the merge fallen back on it when the export failed, two
  // spaces would appear here.
  EXPECT_EQ(spaceCount(m_document->model()), 0u) << "the older plan is not merged";
  EXPECT_TRUE(view->geometryChanged()) << "the edits are still to merge";
  EXPECT_TRUE(view->mergeButton()->isEnabled());
  EXPECT_TRUE(documentEnabled());
  // Once the page has answered all it was asked, nothing reopened a plan over it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->baseEditor()->javascriptRunning(); }, kPageWaitMs));
  // Zero shows that the failed merge did not load the stored plan into the page again, which would
  // have replaced the newer edits there.
  EXPECT_EQ(evaluate(page, QStringLiteral("window.reopened")).toInt(), 0);
}

// A call time-out of 0 ms: every call to the page is missed, whatever the machine.
TEST_F(EditorWebViewTest, DISABLED_aPageThatDoesNotAnswerItsLoadIsReportedOfferedAgainAndHeldTillItLoads) {
  open(model::Model());
  writeFile(resources() / "floorplan.json", twoRoomPlan());
  // The answers are used in this order: Reload on the first failure, Cancel on the second. They
  // are queued before the view exists because its page starts to load on construction.
  dialogs()
    .clickButton(QStringLiteral("Geometry Editor"), QStringLiteral("Reload"))
    .clickButton(QStringLiteral("Geometry Editor"), QMessageBox::Cancel);
  auto view = std::make_unique<EditorWebView>(false, m_document->model(), nullptr, EditorTimeouts{0ms, 0ms, 30000ms});
  view->resize(1200, 700);
  ASSERT_NE(view->baseEditor(), nullptr);
  // Told twice: the reload asked for loaded the page again, which missed again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs().pending() == 0; }, kPageWaitMs));
  EXPECT_FALSE(view->baseEditor()->editorLoaded());
  EXPECT_FALSE(view->previewButton()->isEnabled());
  EXPECT_FALSE(view->mergeButton()->isEnabled());
  saveScreenshot(*view, QStringLiteral("geometry_editor_not_loaded"));

  // A page that answers loads on the next reload, and the buttons follow.
  view->baseEditor()->setTimeouts(EditorTimeouts{});
  view->refreshClicked();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  // The buttons are waited for separately, as they may follow a little after the editor reports
  // itself loaded.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->previewButton()->isEnabled(); }, kPageWaitMs));
  EXPECT_TRUE(view->mergeButton()->isEnabled());
  // Still the two failures from above: the reload that worked brought up no box.
  EXPECT_EQ(dialogs().shown().size(), 2u);
}

TEST_F(EditorWebViewTest, DISABLED_closingTheDocumentAsksAboutUnmergedChangesBeforeItsSaveQuestion) {
  QSettings().setValue("geometryMergeWarn", true);
  open(model::Model());
  auto view = makeView();
  view->newImportClicked();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  showPlan(*view);
  // Yes to the first question starts the merge, and the merge ends with its own message, so both
  // answers must be ready before prepareToClose runs.
  dialogs()
    .clickButton(QStringLiteral("Unmerged Changes"), QMessageBox::Yes)
    .acknowledge(ScriptedDialogs::Kind::Information, QStringLiteral("Merging Models"));
  // The view is still open here; the document reaches it and has its changes merged before it goes
  // on closing.
  m_document->prepareToClose();
  EXPECT_EQ(dialogs().pending(), 0);
  EXPECT_EQ(spaceCount(m_document->model()), 2u) << "merged while the model can still take it";
  EXPECT_FALSE(view->geometryChanged());
  EXPECT_TRUE(m_document->modified()) << "so that the save question covers the merge";

  // The closing document's view then goes without asking again.
  const std::shared_ptr<VTDocument> closing = m_document;
  app().setCurrentDocument(nullptr);
  view.reset();
  const auto asked = std::count_if(dialogs().shown().begin(), dialogs().shown().end(), [](const auto& shown) {
    return shown.title == QStringLiteral("Unmerged Changes");
  });
  // The one question is that of prepareToClose. After the merge the view had nothing left to ask,
  // and its document was no longer current either.
  EXPECT_EQ(asked, 1);
  app().setCurrentDocument(closing);
}

// A floor plan saved but not merged, then left through the window as a
// modeller leaves it: a merge accepted on the way out is the modeller's
// change, so Close asks to save it; a merge declined changes nothing.
TEST_F(EditorWebViewTest, DISABLED_aMergeAcceptedOnLeavingTheEditorMarksTheDocument) {
  struct Case
  {
    const char* way;
    bool toAnotherTab;
    QMessageBox::StandardButton answer;
  };
  // The declined case is the counterpart: with No, the model stays without spaces and the document
  // unmodified, so the mark must come from the merge and not from leaving the tab.
  const std::vector<Case> cases = {{"to another tab", true, QMessageBox::Yes},
                                   {"to the 3-D view", false, QMessageBox::Yes},
                                   {"to another tab, declined", true, QMessageBox::No}};
  QSettings().setValue("geometryMergeWarn", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    open(model::Model());
    MainWindow& window = *m_document->mainWindow();
    window.resize(1200, 800);
    // Sub-tab 1 of the geometry tab holds the editor; sub-tab 0, chosen further down, is the 3-D
    // view.
    showTab(window, GEOMETRY, 1);
    auto* editor = window.findChild<EditorWebView*>();
    ASSERT_NE(editor, nullptr);
    editor->newImportClicked();
    ASSERT_TRUE(editorLoaded(*editor->baseEditor()));
    showPlan(*editor);
    const path file = toPath(suiteDir().path()) / (std::string("left ") + c.way);
    dialogs().answerPath(ScriptedDialogs::Kind::SaveFileName, QStringLiteral("Save"), toQString(file));
    // Saving clears the mark that starting the plan had set. Without this the document would count
    // as modified whatever the merge did.
    ASSERT_TRUE(m_document->save());
    ASSERT_FALSE(m_document->modified());

    dialogs().clickButton(QStringLiteral("Unmerged Changes"), c.answer);
    // The merge's message follows a Yes alone. Queued for a No as well, it would remain unused and
    // fail the check on pending answers.
    if (c.answer == QMessageBox::Yes) {
      dialogs().acknowledge(ScriptedDialogs::Kind::Information, QStringLiteral("Merging Models"));
    }
    if (c.toAnotherTab) {
      // The button is picked by the tab's number, which relies on the buttons being found in the
      // order of the tab ids.
      QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(FACILITY), Qt::LeftButton);
    } else {
      window.currentTabView()->selectSubTab(0);
    }
    // The editor view has to be gone after the queued calls have run, which the next check relies
    // on.
    runQueuedCalls();
    EXPECT_EQ(window.findChild<EditorWebView*>(), nullptr);
    EXPECT_EQ(dialogs().pending(), 0);
    const bool merged = c.answer == QMessageBox::Yes;
    EXPECT_EQ(spaceCount(m_document->model()), merged ? 2u : 0u);
    EXPECT_EQ(m_document->modified(), merged);
  }
}

TEST_F(EditorWebViewTest, DISABLED_savingTheDocumentWritesTheFloorPlanFirst) {
  open(model::Model());
  auto view = makeView();
  view->newImportClicked();
  ASSERT_TRUE(editorLoaded(*view->baseEditor()));
  // The plan has been drawn in the page but not exported or merged, so saving has to fetch it from
  // there first.
  showPlan(*view);
  const path modelFile = toPath(suiteDir().path()) / "saved_with_plan.vtm";
  dialogs().answerPath(ScriptedDialogs::Kind::SaveFileName, QStringLiteral("Save"), toQString(modelFile));
  ASSERT_TRUE(m_document->save());
  // The file is looked for in the saved model's companion folder. The plan must have been written
  // before the folder was stored, or the room's name would be missing from it.
  const std::string written = readFile(getCompanionFolder(modelFile) / "floorplan.json");
  EXPECT_NE(written.find("Room A"), std::string::npos);
}

TEST(DebugWebView, opensTheDebuggingFrontPageOnTheLoopbackAddress) {
  EXPECT_EQ(DebugWebView::debugUrl(QStringLiteral("9223")).toString(), QStringLiteral("http://127.0.0.1:9223"));
  // The dialog is constructed but not shown, and nothing has to answer on the port for its web
  // view to exist.
  DebugWebView dialog(QStringLiteral("9223"));
  EXPECT_NE(dialog.webView(), nullptr);
}

}  // namespace
