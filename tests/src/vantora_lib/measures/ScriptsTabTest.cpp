// The Measures tab in a document: what opening it does to the window and
// the measure manager, its rebuild on every show, and the sync dialog.

#include "../DocumentFixture.hpp"
#include "../Screenshots.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/measures/WorkflowViews.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/measures/ScriptsTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <optional>
#include <utility>

using namespace vantora;
using namespace vantora::measuretab;
using vantora::test::runQueuedCalls;

namespace {

// Calls back on every change of a widget's enabled state.
class EnabledWatch : public QObject
{
 public:
  // Does not own the widget. Qt drops an event filter when the filter object is destroyed, so a
  // watch on the stack ends with its scope.
  EnabledWatch(QWidget* widget, std::function<void()> changed) : m_changed(std::move(changed)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Qt sends EnabledChange after the state has changed, so the callback can ask the widget for
    // its new state.
    if (event->type() == QEvent::EnabledChange) {
      m_changed();
    }
    // False passes the event on, so the widget still handles it as usual.
    return false;
  }

 private:
  std::function<void()> m_changed;
};

class ScriptsTabTest : public test::DocumentFixture
{
 protected:
  // Clicks the tab as a user would and returns the view, or null if the window shows some other
  // kind of tab.
  static ScriptsTabView* openMeasuresTab(const VTDocument& document) {
    QPushButton* button = document.mainWindow()->verticalTabWidget()->findChildren<QPushButton*>().at(MEASURES);
    QTest::mouseClick(button, Qt::LeftButton);
    runQueuedCalls();
    return qobject_cast<ScriptsTabView*>(document.mainWindow()->currentTabView());
  }

  // Reads the names from the row widgets, so it reports what is on screen and not what the
  // workflow holds. Section 0 is the model measures and section 2 the reporting measures.
  static std::vector<QString> stepNames(ScriptsTabView* view, int section) {
    auto* sectionView = qobject_cast<WorkflowSectionView*>(view->sectionListView()->rowWidgets().at(section));
    std::vector<QString> names;
    for (QWidget* row : sectionView->m_content->m_workflowStepsView->rowWidgets()) {
      names.push_back(qobject_cast<WorkflowStepView*>(row)->m_workflowStepButton->m_nameLabel->text());
    }
    return names;
  }
};

}  // namespace

TEST_F(ScriptsTabTest, opensOnTheWorkflowWithTheWindowDisabledWhileTheListsRefresh) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "measures.vtm"));
  // Read before the tab is opened, so the later count of rows is compared with the document's own
  // steps.
  const auto standardSteps = document->model().workflowJSON().getMeasureSteps(MeasureType::ReportingMeasure);

  // The lists are refreshed through the server, which pumps events: a timer sees the window then.
  bool sawDisabled = false;
  QTimer watch;
  // The flag latches: once the window has been seen disabled, later timeouts with the window
  // enabled cannot clear it.
  QObject::connect(&watch, &QTimer::timeout,
                   [&] { sawDisabled = sawDisabled || !document->mainWindow()->isEnabled(); });
  // With an interval of zero the timer fires whenever events are processed, so it gets a turn
  // during the refresh, while openMeasuresTab has not yet returned.
  watch.start(0);
  ScriptsTabView* view = openMeasuresTab(*document);
  watch.stop();

  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(sawDisabled);
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  // The temp model lies in this document's own temp folder, so the manager now works for this
  // document.
  EXPECT_EQ(app().measureManager().tempModelPath(), toPath(document->modelTempDir()) / "temp_measure_manager.vtm");
  EXPECT_TRUE(boost::filesystem::exists(app().measureManager().tempModelPath()));

  ASSERT_EQ(view->sectionListView()->rowWidgets().size(), 3u);
  const char* const labels[] = {"Vantora Measures", "EnergyPlus Measures", "Reporting Measures"};
  for (int row = 0; row < 3; ++row) {
    auto* section = qobject_cast<WorkflowSectionView*>(view->sectionListView()->rowWidgets().at(row));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->m_header->label->text(), labels[row]);
  }
  // A new document already has reporting steps of its own, so the expected count is taken from the
  // workflow and not written as a number.
  EXPECT_EQ(stepNames(view, 2).size(), standardSteps.size());
  EXPECT_EQ(view->updateMeasuresButton()->text(), "Sync Project Measures with Library");

  test::saveScreenshot(*document->mainWindow(), "measures_tab");
}

TEST_F(ScriptsTabTest, everyShowRebuildsTheSectionsFromTheWorkflow) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "shows.vtm"));
  ScriptsTabView* view = openMeasuresTab(*document);
  ASSERT_NE(view, nullptr);
  // The section must start empty; otherwise the name found after the second show would not prove a
  // rebuild.
  EXPECT_TRUE(stepNames(view, 0).empty());

  // A step added by another part of the program.
  test::ScratchDir scratch;
  WorkflowJSON workflow = document->model().workflowJSON();
  const auto copy = workflow.addMeasure(test::makeMeasure(scratch / "Roof", "Roof"));
  ASSERT_TRUE(copy);
  // The step names the folder of the project's copy, taken from what addMeasure returned, as that
  // folder need not be called "Roof".
  MeasureStep step(copy->directory().filename().string());
  step.setName("Roof");
  ASSERT_TRUE(workflow.setMeasureSteps(MeasureType::ModelMeasure, {step}));

  // Changing the workflow does not by itself refresh the view here; hiding and showing it triggers
  // the rebuild, and queued calls run before the rows are read.
  view->hide();
  view->show();
  runQueuedCalls();
  EXPECT_EQ(stepNames(view, 0), std::vector<QString>{"Roof"});
  test::saveScreenshot(*document->mainWindow(), "measures_tab_step");
}

TEST_F(ScriptsTabTest, theSyncDialogRunsWithTheButtonAndTheWindowDisabled) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "sync.vtm"));
  ScriptsTabView* view = openMeasuresTab(*document);
  ASSERT_NE(view, nullptr);
  // Kept to show at the end that a rejected sync leaves the steps as they were.
  const std::vector<QString> before = stepNames(view, 2);

  bool buttonDisabled = false;
  bool windowDisabled = false;
  // Registered before the click, because the dialog would otherwise open with nobody to answer it.
  // The callback runs while the dialog is up, the one moment when both disabled states can be
  // seen.
  dialogs().answerDialog("Updates Available in Library", [&](QDialog& dialog) {
    buttonDisabled = !view->updateMeasuresButton()->isEnabled();
    windowDisabled = !document->mainWindow()->isEnabled();
    EXPECT_EQ(dialog.geometry(), document->mainWindow()->geometry());
    return int(QDialog::Rejected);
  });
  // The button is back by the time the window is.
  std::optional<bool> buttonBackFirst;
  // Fires first when the window is disabled, which the condition ignores, and again when it is
  // enabled. Only that first return is recorded, since an optional holding false also counts as
  // set.
  EnabledWatch watch(document->mainWindow(), [&] {
    if (document->mainWindow()->isEnabled() && !buttonBackFirst) {
      // WA_ForceDisabled says whether the button itself was disabled, while isEnabled would also
      // be false because of a disabled parent.
      buttonBackFirst = !view->updateMeasuresButton()->testAttribute(Qt::WA_ForceDisabled);
    }
  });
  QTest::mouseClick(view->updateMeasuresButton(), Qt::LeftButton);
  runQueuedCalls();

  // Fails both for false, the window back before the button, and for an empty value, the window
  // never seen coming back.
  EXPECT_EQ(buttonBackFirst, std::optional<bool>(true));
  EXPECT_TRUE(buttonDisabled);
  EXPECT_TRUE(windowDisabled);
  EXPECT_TRUE(view->updateMeasuresButton()->isEnabled());
  EXPECT_TRUE(document->mainWindow()->isEnabled());
  EXPECT_EQ(stepNames(view, 2), before);
}
