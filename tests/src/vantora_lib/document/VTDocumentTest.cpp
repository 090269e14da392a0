// The document: its model and temporary folder, the standard measure of a new
// model, the modified mark, the relays of the window, and the tabs.

#include "SubTabController.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/window/MenuPath.hpp"

#include "support/LoopbackHttpServer.hpp"
#include "support/StyleChangeCounter.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/results/ResultsTabView.hpp>
#include <vantora_lib/results/ResultsView.hpp>
#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/core/Version.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace vantora;
using test::runQueuedCalls;
namespace fs = boost::filesystem;

namespace {

class VTDocumentTest : public test::DocumentFixture
{
 protected:
  // Takes the button at position id among all push buttons below the tab widget, at any depth.
  // This works only while the tab buttons are found first and in the order of their ids.
  static QPushButton* tabButton(const VTDocument& document, int id) {
    return document.mainWindow()->verticalTabWidget()->findChildren<QPushButton*>().at(id);
  }

  // Only direct children are searched, because the page inside the view may hold labels of its
  // own. Without a current view the title is empty.
  static QString shownTitle(const VTDocument& document) {
    MainTabView* view = document.mainWindow()->currentTabView();
    return view ? view->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->text() : QString();
  }

  // Runs the queued calls after the click, so that work the switch has put off is done before the
  // caller checks anything.
  static void clickTab(const VTDocument& document, int id) {
    QTest::mouseClick(tabButton(document, id), Qt::LeftButton);
    runQueuedCalls();
  }

  // Empty when the local library does not have the measure.
  static std::string standardMeasureName() {
    const auto measure = LocalQMX::instance().getMeasure(standardReportsMeasureUID, "");
    return measure ? measure->displayName() : std::string();
  }
};

// Moves the standard measure out of the local library for its lifetime.
class StandardMeasureAside
{
 public:
  // Must be created before the document is opened, since the measure is looked up while a new
  // model is installed. Renaming keeps the folder's content as it is, and throws if the folder is
  // not there.
  StandardMeasureAside()
    : m_folder(LocalQMX::instance().libraryDir() / "measures" / standardReportsMeasureUID),
      m_aside(m_folder.string() + ".aside") {
    fs::rename(m_folder, m_aside);
  }
  // Puts the folder back for the tests that follow, also when a fatal assertion leaves the test
  // early.
  ~StandardMeasureAside() { fs::rename(m_aside, m_folder); }
  // With two owners the second rename back would find nothing to move.
  StandardMeasureAside(const StandardMeasureAside&) = delete;
  StandardMeasureAside& operator=(const StandardMeasureAside&) = delete;

 private:
  // Declared before m_aside, which is derived from it.
  path m_folder;
  path m_aside;
};

}  // namespace

// Opening without a path makes the model a new one. The "[*]" is Qt's placeholder for the modified
// mark and stays in the text that windowTitle() returns, whether or not the mark is shown.
TEST_F(VTDocumentTest, aNewModelGetsItsFolderAndTheStandardReportingMeasure) {
  const auto document = openDocument();
  EXPECT_EQ(document->mainWindow()->windowTitle(), "Untitled[*]");
  EXPECT_TRUE(fs::is_directory(toPath(document->modelTempDir())));
  EXPECT_TRUE(document->savePath().isEmpty());

  const auto steps = document->model().workflowJSON().workflowSteps();
  // Fatal, because front() below needs a step to be there.
  ASSERT_EQ(steps.size(), 1u);
  const auto step = steps.front().optionalCast<MeasureStep>();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->name().value_or(std::string()), standardMeasureName());
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  EXPECT_TRUE(document->mainWindow()->isVisible());
  // The application and the document must share one model, not two equal ones.
  EXPECT_EQ(app().currentModel()->getImpl(), document->model().getImpl());
}

// A model handed over without a path is treated like an empty new one: it stays untitled and gets
// the one standard step. The document works on the very model it was given, as the last check
// shows.
TEST_F(VTDocumentTest, anImportedModelIsNewToo) {
  model::Model imported;
  model::Space space(imported);
  const auto document = openDocument(imported);
  EXPECT_EQ(document->mainWindow()->windowTitle(), "Untitled[*]");
  EXPECT_EQ(document->model().workflowJSON().workflowSteps().size(), 1u);
  EXPECT_EQ(document->model().getImpl(), imported.getImpl());
}

// The path alone makes the model one from a file; the test creates the folder but writes no
// plant.vtm. Such a model gets no standard step, which would alter a saved workflow, and it starts
// unmodified.
TEST_F(VTDocumentTest, aModelFromAFileKeepsItsWorkflowAndShowsItsName) {
  const fs::path folder = toPath(test::suiteDir().path()) / "models";
  fs::create_directories(folder);
  const QString file = toQString(folder / "plant.vtm");
  const auto document = openDocument(model::Model(), file);
  EXPECT_EQ(document->mainWindow()->windowTitle(), "plant.vtm[*]");
  EXPECT_EQ(document->mainWindow()->windowFilePath(), file);
  EXPECT_EQ(document->savePath(), file);
  EXPECT_TRUE(document->model().workflowJSON().workflowSteps().empty());
  EXPECT_FALSE(document->modified());
}

TEST_F(VTDocumentTest, aMissingStandardMeasureIsReportedAndTheDocumentStaysUsable) {
  // Declared before the document, so the measure is already gone when the document opens and comes
  // back only after the document pointer is released.
  const StandardMeasureAside aside;
  // The warning comes up inside openDocument(), so its answer has to be scripted beforehand. That
  // nothing is pending afterwards shows that the warning really appeared.
  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, "Vantora Results Measure Not Found");
  const auto document = openDocument();
  EXPECT_EQ(dialogs().pending(), 0);
  EXPECT_TRUE(document->model().workflowJSON().workflowSteps().empty());
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  // The failed step must not leave the tabs locked.
  for (int id = 0; id < verticalTabCount; ++id) {
    EXPECT_TRUE(tabButton(*document, id)->isEnabled()) << id;
  }
}

TEST_F(VTDocumentTest, aFailingMeasureServerIsReportedAsAMeasureNotFound) {
  using Reply = LoopbackHttpServer::Reply;
  // The measure is in the library this time, but the request for its arguments is answered with
  // status 500. The user gets the same warning, and the workflow stays empty rather than holding a
  // half-prepared step.
  LoopbackHttpServer failing(Reply{200, "application/json", "{}", false},
                             {{"/compute_arguments", Reply{500, "text/plain", "server broke", false}}});
  // The address has to be changed before the document opens, as the server is asked during
  // opening.
  app().measureManager().setUrl(QUrl(failing.baseUrl()));
  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, "Vantora Results Measure Not Found");

  const auto document = openDocument();
  EXPECT_EQ(dialogs().pending(), 0);
  EXPECT_TRUE(document->model().workflowJSON().workflowSteps().empty());
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  // The manager still points at the failing server, which ends with this test, so a working one is
  // started for whatever comes next.
  ASSERT_TRUE(app().startMeasureServer());
}

// The second argument of setModel() decides the mark. The revert entry follows it, because the
// document has a save path.
TEST_F(VTDocumentTest, installingAModelSetsTheModifiedMarkAsAsked) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "a.vtm"));
  QSignalSpy revert(document->mainWindow(), &MainWindow::enableRevertToSaved);

  document->setModel(model::Model(), true, false);
  runQueuedCalls();
  EXPECT_TRUE(document->modified());
  ASSERT_FALSE(revert.isEmpty());
  // Only the last signal counts: the installation may report more than one state on its way to the
  // final one.
  EXPECT_TRUE(revert.last().at(0).toBool());

  document->setModel(model::Model(), false, false);
  runQueuedCalls();
  EXPECT_FALSE(document->modified());
  EXPECT_FALSE(revert.last().at(0).toBool());
}

// Covers three kinds of change: a new object, an edit to an existing one, and a change to the
// workflow, which is kept apart from the model's objects.
TEST_F(VTDocumentTest, anyChangeOfTheModelOrItsWorkflowMarksTheDocument) {
  const std::vector<std::pair<std::string, std::function<void(model::Model&)>>> changes = {
    {"addition", [](model::Model& model) { model::Space space(model); }},
    {"edit", [](model::Model& model) { model.getUniqueModelObject<model::Version>().setComment("edited"); }},
    {"workflow", [](model::Model& model) { model.workflowJSON().setWorkflowSteps({MeasureStep("some_measure")}); }}};
  for (const auto& [what, change] : changes) {
    // Each change gets a fresh document, since a mark left by the previous one would hide a change
    // that goes unnoticed.
    const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "b.vtm"));
    ASSERT_FALSE(document->modified()) << what;
    // The copy shares its data with the document's model, so changing it changes the document's
    // model.
    model::Model model = document->model();
    change(model);
    EXPECT_TRUE(document->modified()) << what;
    closeDocument();
  }
}

// The save path is empty, so there is no file to go back to: the mark is set, but no signal
// enables the entry.
TEST_F(VTDocumentTest, theRevertEntryFollowsTheMarkOnlyForASavedModel) {
  const auto document = openDocument(model::Model(), QString());
  runQueuedCalls();
  // Clears the mark first, so that markAsModified() is a real change. The spy is created after
  // this and does not count earlier signals.
  document->markAsUnmodified();
  QSignalSpy revert(document->mainWindow(), &MainWindow::enableRevertToSaved);
  document->markAsModified();
  EXPECT_TRUE(document->modified());
  EXPECT_EQ(revert.count(), 0);
}

// The test keeps its own reference to the first model, so that model is still alive and can change
// after the document has let it go. A connection left in place would set the mark.
TEST_F(VTDocumentTest, aReplacedModelNoLongerMarksTheDocument) {
  model::Model first;
  const auto document = openDocument(first, toQString(toPath(test::suiteDir().path()) / "c.vtm"));
  document->setModel(model::Model(), false, false);
  runQueuedCalls();
  model::Space space(first);
  EXPECT_FALSE(document->modified());
}

TEST_F(VTDocumentTest, installationCompletesTheModelsObjects) {
  model::Model incomplete;
  // Takes away an object that a complete model has, so finding it after opening shows that the
  // document put it back.
  incomplete.getUniqueModelObject<model::Version>().remove();
  const auto document = openDocument(incomplete, toQString(toPath(test::suiteDir().path()) / "d.vtm"));
  EXPECT_TRUE(document->model().getOptionalUniqueModelObject<model::Version>());
}

// The call is queued before setModel() and nothing here runs the event loop, so it can run only if
// setModel() does so itself. The flag must be up at that moment and down again on return.
TEST_F(VTDocumentTest, isInstallingWhileTheEventLoopRunsInsideSetModel) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "e.vtm"));
  bool installingSeen = false;
  QMetaObject::invokeMethod(
    document.get(), [&] { installingSeen = document->isInstallingModel(); }, Qt::QueuedConnection);
  document->setModel(model::Model(), false, false);
  EXPECT_TRUE(installingSeen);
  EXPECT_FALSE(document->isInstallingModel());
}

TEST_F(VTDocumentTest, theTemporaryFolderGoesWithTheDocument) {
  // Not const, because the pointer has to be released below.
  auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "f.vtm"));
  // The path is read now, as the document can no longer be asked for it after the reset.
  const path folder = toPath(document->modelTempDir());
  ASSERT_TRUE(fs::exists(folder));
  closeDocument();
  // Closing is not enough for this check: the last reference held here has to go too before the
  // folder is expected to be gone.
  document.reset();
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(VTDocumentTest, theApplicationGetsTheStyleSheet) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "g.vtm"));
  // The sheet is set on the application rather than on the window. One selector stands for the
  // whole text.
  EXPECT_TRUE(qApp->styleSheet().contains("BlueGradientWidget"));
}

// ---------------------------------------------------------------- tabs

TEST_F(VTDocumentTest, everyTabSwitchesAndShowsItsPage) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "h.vtm"));
  // Each id from 0 to 14 comes once, out of order, so that tabs are reached from varied neighbours
  // and no click falls on the tab already shown.
  for (int id : {3, 14, 0, 7, 12, 1, 13, 2, 8, 4, 11, 5, 10, 6, 9}) {
    clickTab(*document, id);
    const MainTabRow& row = *mainTabRow(id);
    EXPECT_EQ(document->currentVerticalTabIndex(), id);
    EXPECT_EQ(shownTitle(*document), row.label);
    // The controller and the window must agree on the view; a stale controller would show up here.
    EXPECT_EQ(document->mainTabController()->mainTabView(), document->mainWindow()->currentTabView());
  }
}

// Each tab's view, and the page it opens on, is built under the parent it is
// shown in, so that its widgets are styled once rather than again as the tree
// moves in (which took a large part of a tab switch on large models). A
// scroll area's content counts as the page.
TEST_F(VTDocumentTest, eachTabIsBuiltWhereItIsShown) {
  struct Case
  {
    int tab;
    // Constructions and Schedules pages are still built on their own, and so
    // is the placeholders' notice, which carries a style sheet of its own.
    bool pageInPlace;
  };
  // The document opens on SITE, and a click on the selected tab builds nothing, so SITE comes
  // last, when another tab is showing.
  const Case cases[] = {{SCHEDULES, false},       {CONSTRUCTIONS, false},   {LOADS, true},
                        {SPACE_TYPES, true},      {GEOMETRY, false},        {FACILITY, true},
                        {SPACES, true},           {THERMAL_ZONES, true},    {HVAC_SYSTEMS, false},
                        {OUTPUT_VARIABLES, true}, {SIMULATION_SETTINGS, true}, {MEASURES, false},
                        {RUN_SIMULATION, true},   {RESULTS_SUMMARY, false}, {SITE, true}};
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "p.vtm"));
  QWidget* viewParent = document->mainWindow()->verticalTabWidget()->viewParent();
  for (const Case& c : cases) {
    SCOPED_TRACE(mainTabRow(c.tab)->label);
    // Created anew before each click, so its counts cover this one switch.
    const test::StyleChangeCounter counter;
    clickTab(*document, c.tab);
    MainTabView* view = document->mainWindow()->currentTabView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), viewParent);
    // One style change is the view's first styling. A second would mean that it was built
    // elsewhere and then moved in.
    EXPECT_EQ(counter.count(view), 1);
    if (!c.pageInPlace) {
      continue;
    }
    // The page is reached through the view's stack, whose current widget is the one the tab opened
    // on.
    auto* stack = qobject_cast<QStackedWidget*>(view->contentParent());
    ASSERT_NE(stack, nullptr);
    QWidget* page = stack->currentWidget();
    if (auto* scrollArea = qobject_cast<QScrollArea*>(page)) {
      page = scrollArea->widget();
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(counter.count(page), 1);
  }
}

// The counting controller has to take the tab's place before the document opens, because opening
// already builds the start tab. The count is 1 before the click and must still be 1 after it.
TEST_F(VTDocumentTest, clickingTheSelectedTabRebuildsNothing) {
  const test::ReplacedTab replaced(SITE);
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "i.vtm"));
  ASSERT_EQ(test::SubTabController::built, 1);
  clickTab(*document, SITE);
  EXPECT_EQ(test::SubTabController::built, 1);
}

// Opens directly on sub tab 1. The page list holds just 1, so page 0 was not built first and then
// replaced.
TEST_F(VTDocumentTest, aStartTabIsBuiltOnceAndWiredOnce) {
  const test::ReplacedTab replaced(GEOMETRY);
  const auto document =
    openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "j.vtm"), GEOMETRY, 1);
  EXPECT_EQ(test::SubTabController::built, 1);
  ASSERT_NE(test::SubTabController::live, nullptr);
  EXPECT_EQ(document->mainTabController(), test::SubTabController::live);
  EXPECT_EQ(test::SubTabController::live->pages, std::vector<int>{1});
  // One emission must arrive as one change; a controller connected twice would count 2.
  emit document->toggleUnitsClicked(true);
  EXPECT_EQ(test::SubTabController::live->unitChanges, 1);
  EXPECT_EQ(document->currentVerticalTabIndex(), GEOMETRY);
  EXPECT_EQ(document->currentSubTabId(), 1);
}

// The first two fields are what the document is opened with, the last two what it must show.
struct StartCase
{
  int startTab;
  int startSubTab;
  int shownTab;
  int subTab;
};

// Derives from VTDocumentTest to keep openDocument() and the title helper for the parameterised
// test.
class VTDocumentStartTest
  : public VTDocumentTest
  , public ::testing::WithParamInterface<StartCase>
{};

TEST_P(VTDocumentStartTest, opensOnTheStartTabAndRemembersItsSubTab) {
  const StartCase start = GetParam();
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "k.vtm"),
                                     start.startTab, start.startSubTab);
  EXPECT_EQ(document->currentVerticalTabIndex(), start.shownTab);
  EXPECT_EQ(document->currentSubTabId(), start.subTab);
  EXPECT_EQ(shownTitle(*document), mainTabRow(start.shownTab)->label);
}

// Tabs 0 to 14 are valid. An id outside that range falls back to tab 0 and also loses its sub tab:
// {-1, 3} opens on 0 and 0, whereas {0, 2} keeps sub tab 2.
INSTANTIATE_TEST_SUITE_P(StartTabs, VTDocumentStartTest,
                         ::testing::Values(StartCase{0, 0, 0, 0}, StartCase{9, 2, 9, 2}, StartCase{0, 2, 0, 2},
                                           StartCase{14, 0, 14, 0}, StartCase{-1, 3, 0, 0},
                                           StartCase{15, 0, 0, 0}, StartCase{99, 4, 0, 0}));

TEST_F(VTDocumentTest, aTabOpensOnTheSubTabItShowedLast) {
  const test::ReplacedTab constructions(CONSTRUCTIONS);
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "l.vtm"));
  clickTab(*document, CONSTRUCTIONS);
  ASSERT_NE(test::SubTabController::live, nullptr);
  // On the first visit nothing is remembered, so the tab opens on sub tab 0.
  EXPECT_EQ(test::SubTabController::live->pages, std::vector<int>{0});
  document->mainWindow()->currentTabView()->selectSubTab(2);
  EXPECT_EQ(document->currentSubTabId(), 2);

  clickTab(*document, LOADS);
  // Leaving the tab destroys its controller, so what it showed last has to be kept by the
  // document. The sub tab reported now is that of LOADS.
  EXPECT_EQ(test::SubTabController::live, nullptr);
  EXPECT_EQ(document->currentSubTabId(), 0);
  clickTab(*document, CONSTRUCTIONS);
  ASSERT_NE(test::SubTabController::live, nullptr);
  // The new controller builds page 2 straight away, without passing through page 0.
  EXPECT_EQ(test::SubTabController::live->pages, std::vector<int>{2});
  EXPECT_EQ(document->currentSubTabId(), 2);
  const auto buttons = document->mainWindow()->currentTabView()->findChildren<QPushButton*>();
  // The button must match the page, since its object name is what marks it as selected.
  EXPECT_EQ(buttons.at(2)->objectName(), "SubTabButtonSelected");
}

TEST_F(VTDocumentTest, aNewLibraryRebuildsTheCurrentTab) {
  const test::ReplacedTab replaced(SITE);
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "m.vtm"));
  const model::Model library;
  document->setComponentLibrary(library);
  // One build comes from opening and the second from the new library, whose items the old tab
  // could not show.
  EXPECT_EQ(test::SubTabController::built, 2);
  EXPECT_EQ(document->componentLibrary().getImpl(), library.getImpl());
}

TEST_F(VTDocumentTest, geometryDisablesTheFileAndLibraryMenus) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "n.vtm"));
  MainMenu& menu = *document->mainWindow()->mainMenu();
  // The actions are looked up once and checked after both switches, so the menu has to keep the
  // same actions and change only their state. A single "&" marks a shortcut letter, and "&&"
  // stands for a plain ampersand.
  QAction* importIdf = test::menuAction(menu, {"&File", "&Import", "&IDF"});
  QAction* language = test::menuAction(menu, {"&Preferences", "&Language", "German"});
  QAction* findMeasures = test::menuAction(menu, {"&Components && Measures", "Find &Measures"});
  clickTab(*document, GEOMETRY);
  EXPECT_FALSE(importIdf->isEnabled());
  EXPECT_FALSE(language->isEnabled());
  EXPECT_FALSE(findMeasures->isEnabled());
  // Leaving the tab has to undo what entering it did.
  clickTab(*document, SPACES);
  EXPECT_TRUE(importIdf->isEnabled());
  EXPECT_TRUE(language->isEnabled());
  EXPECT_TRUE(findMeasures->isEnabled());
}

TEST_F(VTDocumentTest, theUnitChoiceReachesTheTabsThatTakeIt) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "o.vtm"));
  for (int id = 0; id < verticalTabCount; ++id) {
    // Goes to another tab first, so that the next click really builds the tab under test: for id 0
    // the clicks are 1 then 0, for id 1 they are 0 then 1.
    clickTab(*document, id == 0 ? 1 : 0);
    clickTab(*document, id);
    // Each switch brings a new controller, so the spy is attached after the click and watches that
    // one alone.
    QSignalSpy units(document->mainTabController(), &MainTabController::toggleUnitsClicked);
    // Emitted at the menu, so the choice has to travel the whole way to the tab's controller.
    emit document->mainWindow()->mainMenu()->toggleUnitsClicked(true);
    // The results tab takes the choice through its controller's own slot.
    const bool takesUnits = id != SPACE_TYPES && id != OUTPUT_VARIABLES && id != MEASURES && id != RUN_SIMULATION
                            && id != RESULTS_SUMMARY;
    EXPECT_EQ(units.count(), takesUnits ? 1 : 0) << mainTabRow(id)->label;
    if (id == RESULTS_SUMMARY) {
      auto* results = qobject_cast<ResultsTabController*>(document->mainTabController());
      ASSERT_NE(results, nullptr);
      // Starts with false because the emission above already sent true. Going to false and back
      // shows that both values arrive.
      emit document->mainWindow()->mainMenu()->toggleUnitsClicked(false);
      EXPECT_FALSE(results->resultsTabView()->resultsView()->isIP());
      emit document->mainWindow()->mainMenu()->toggleUnitsClicked(true);
      EXPECT_TRUE(results->resultsTabView()->resultsView()->isIP());
    }
  }
}

// Two states act on the same buttons: busy, set by disable() and enable(), and running, set by the
// two run calls. The steps below mix them to show that neither overwrites the other.
TEST_F(VTDocumentTest, busyAndRunStatesSwitchTheTabButtonsIndependently) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "p.vtm"));
  auto enabledButtons = [&] {
    std::vector<int> ids;
    for (int id = 0; id < verticalTabCount; ++id) {
      if (tabButton(*document, id)->isEnabled()) {
        ids.push_back(id);
      }
    }
    return ids;
  };
  std::vector<int> all(verticalTabCount);
  std::iota(all.begin(), all.end(), 0);

  document->disableTabsDuringRun();
  EXPECT_EQ(enabledButtons(), std::vector<int>{RUN_SIMULATION});
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  // A repeated call changes nothing.
  document->disableTabsDuringRun();
  EXPECT_EQ(enabledButtons(), std::vector<int>{RUN_SIMULATION});

  document->disable();
  EXPECT_TRUE(enabledButtons().empty());
  EXPECT_FALSE(document->mainWindow()->isEnabled());
  document->enable();
  // Ending the busy state frees every button, even though the end of the run has not been reported
  // yet.
  EXPECT_EQ(enabledButtons(), all);

  // The run state kept its value: the end of the run is still heard.
  document->disableTabsDuringRun();
  // The run state is still set from before, so this call is a repeat and is ignored. All buttons
  // stay enabled.
  EXPECT_EQ(enabledButtons(), all);
  document->enableTabsAfterRun();
  EXPECT_EQ(enabledButtons(), all);
  // Now that the end of the run has been reported, a new run locks the buttons again.
  document->disableTabsDuringRun();
  EXPECT_EQ(enabledButtons(), std::vector<int>{RUN_SIMULATION});
  document->enableTabsAfterRun();
  document->enableTabsAfterRun();
  EXPECT_EQ(enabledButtons(), all);
}

TEST_F(VTDocumentTest, aDisabledDocumentIgnoresACloseRequest) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "q.vtm"));
  QSignalSpy closeRequests(document.get(), &VTDocument::closeClicked);
  document->disable();
  document->mainWindow()->close();
  // A busy document swallows the request, so nobody can close it in the middle of the work.
  EXPECT_EQ(closeRequests.count(), 0);
  document->enable();
  document->mainWindow()->close();
  EXPECT_EQ(closeRequests.count(), 1);
  // The document only passes the request on. The window stays open until whoever listens decides
  // to close it.
  EXPECT_TRUE(document->mainWindow()->isVisible());
}

TEST_F(VTDocumentTest, theFirstEnableAsksAboutStatistics) {
  // A stored id would keep the question from being asked, so it is removed before the document
  // opens.
  QSettings().remove("analyticsId");
  // One answer is scripted for the two enable() calls below, as the question belongs to the first
  // time only.
  dialogs().answerQuestion("Allow Analytics", QMessageBox::No);
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "r.vtm"));
  document->disable();
  document->enable();
  document->enable();
  EXPECT_EQ(dialogs().pending(), 0);
  // Refusing is stored as an id of its own, which also keeps the question from coming back.
  EXPECT_EQ(document->mainWindow()->analyticsId(), "DISABLED");
}

// ---------------------------------------------------------------- relays

TEST_F(VTDocumentTest, relaysTheWindowsCommandsToTheApplication) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "s.vtm"));
  MainWindow* window = document->mainWindow();
  // Pairs of signals without arguments, checked by one loop. The last two window signals end in
  // the same document signal, toolsUpdated.
  const std::vector<std::pair<void (MainWindow::*)(), void (VTDocument::*)()>> relays = {
    {&MainWindow::closeClicked, &VTDocument::closeClicked},
    {&MainWindow::importClicked, &VTDocument::importClicked},
    {&MainWindow::importgbXMLClicked, &VTDocument::importgbXMLClicked},
    {&MainWindow::importSDDClicked, &VTDocument::importSDDClicked},
    {&MainWindow::importIFCClicked, &VTDocument::importIFCClicked},
    {&MainWindow::loadFileClicked, &VTDocument::loadFileClicked},
    {&MainWindow::changeDefaultLibrariesClicked, &VTDocument::changeDefaultLibrariesClicked},
    {&MainWindow::configureExternalToolsClicked, &VTDocument::configureExternalToolsClicked},
    {&MainWindow::loadLibraryClicked, &VTDocument::loadLibraryClicked},
    {&MainWindow::loadExampleModelClicked, &VTDocument::loadExampleModelClicked},
    {&MainWindow::newClicked, &VTDocument::newClicked},
    {&MainWindow::exitClicked, &VTDocument::exitClicked},
    {&MainWindow::helpClicked, &VTDocument::helpClicked},
    {&MainWindow::checkForUpdateClicked, &VTDocument::checkForUpdateClicked},
    {&MainWindow::aboutClicked, &VTDocument::aboutClicked},
    {&MainWindow::scanForToolsClicked, &VTDocument::toolsUpdated},
    {&MainWindow::showRunManagerPreferencesClicked, &VTDocument::toolsUpdated}};
  for (const auto& [windowSignal, documentSignal] : relays) {
    // A new spy for each pair counts from zero, so a signal relayed twice would give 2.
    QSignalSpy spy(document.get(), documentSignal);
    emit(window->*windowSignal)();
    EXPECT_EQ(spy.count(), 1);
  }

  // Signals with an argument do not fit the table's type, and here the value has to arrive too,
  // not just the signal.
  QSignalSpy dropped(document.get(), &VTDocument::vtmDropped);
  emit window->vtmDropped("/models/x.vtm");
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped.at(0).at(0).toString(), "/models/x.vtm");

  QSignalSpy language(document.get(), &VTDocument::changeLanguageClicked);
  emit window->changeLanguageClicked("fr");
  ASSERT_EQ(language.count(), 1);
  EXPECT_EQ(language.at(0).at(0).toString(), "fr");

  QSignalSpy units(document.get(), &VTDocument::toggleUnitsClicked);
  emit window->toggleUnitsClicked(true);
  ASSERT_EQ(units.count(), 1);
  EXPECT_TRUE(units.at(0).at(0).toBool());

  // The application outlives single tests, so the count is compared with its value before the
  // signal and not with 0.
  const int reverts = app().reverts;
  emit window->revertFileClicked();
  EXPECT_EQ(app().reverts, reverts + 1);
}

TEST_F(VTDocumentTest, aRunTabsToolChangeMarksTheDocument) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "t.vtm"));
  // Builds and leaves the run tab three times. The visits alone must not set the mark, and the
  // scan then happens while SITE is showing.
  for (int visit = 0; visit < 3; ++visit) {
    clickTab(*document, RUN_SIMULATION);
    clickTab(*document, SITE);
  }
  ASSERT_FALSE(document->modified());
  document->scanForTools();
  EXPECT_TRUE(document->modified());
}

TEST_F(VTDocumentTest, commandsStillToComeSaySoAndChangeNothing) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "u.vtm"));
  // The answers are given in the order of the commands below. The empty paths stand for cancelled
  // file dialogs, so nothing is exported.
  dialogs()
    .answerPath(ScriptedDialogs::Kind::SaveFileName, "Export Idf", QString())
    .answerPath(ScriptedDialogs::Kind::SaveFileName, "Export gbXML", QString())
    .answerPath(ScriptedDialogs::Kind::SaveFileName, "Export SDD", QString())
    .answerDialog("Apply Measure Now", [](QDialog&) { return QDialog::Rejected; })
    .acknowledge(ScriptedDialogs::Kind::Information, "Offline");
  MainWindow* window = document->mainWindow();
  emit window->exportClicked();
  emit window->exportgbXMLClicked();
  emit window->exportSDDClicked();
  emit window->applyMeasureClicked();
  emit window->downloadComponentsClicked();
  // Five commands bring up five dialogs, one each, and none of them may mark the document.
  ASSERT_EQ(dialogs().shown().size(), 5u);
  EXPECT_EQ(dialogs().pending(), 0);
  EXPECT_FALSE(document->modified());
}
