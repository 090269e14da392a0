// The right column's Edit page on the Measures tab of a document: selecting
// a step loads it into the measure-step editor, edits there reach the step
// and its row's warning icon at once, and deselecting or removing the step
// empties the editor.

#include "../DocumentFixture.hpp"
#include "../Screenshots.hpp"
#include "src/vantora_lib/shell/RightColumnSupport.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "src/shared_gui_components/EditorMeasure.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/EditViews.hpp>
#include <shared_gui_components/measures/InputController.hpp>
#include <shared_gui_components/measures/InputViews.hpp>
#include <shared_gui_components/measures/WorkflowViews.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/measures/ScriptsTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::measuretab;
using vantora::test::runQueuedCalls;

namespace {

// Opens a document whose model section holds one step, "Edit Me", and leaves the Measures tab
// showing. The helpers look widgets up again on each call, because the list may replace its rows.
class MeasuresEditPageTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    m_document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "edit_page.vtm"));
    // This object works on the document's own workflow, so the step set through it is there when
    // the tab is opened.
    WorkflowJSON workflow = m_document->model().workflowJSON();
    // The folder name has to equal the name given to MeasureStep below, since that is how a step
    // finds its measure.
    test::makeEditorMeasure(workflow.absoluteMeasureDir() / "edit_me");
    MeasureStep step("edit_me");
    step.setName("Edit Me");
    ASSERT_TRUE(workflow.setMeasureSteps(MeasureType::ModelMeasure, {step}));

    // The click comes after the step is set, so the tab has it to show on opening. Queued calls
    // run before the view is fetched, to let the switch finish.
    QPushButton* tab = m_document->mainWindow()->verticalTabWidget()->findChildren<QPushButton*>().at(MEASURES);
    QTest::mouseClick(tab, Qt::LeftButton);
    runQueuedCalls();
    m_view = qobject_cast<ScriptsTabView*>(m_document->mainWindow()->currentTabView());
    ASSERT_NE(m_view, nullptr);
  }

  void TearDown() override {
    // The document goes before the base class takes down its part. m_view points into the
    // document's window and must not be used after this.
    m_document.reset();
    DocumentFixture::TearDown();
  }

  // The row of the model section's first step, as the list shows it now.
  WorkflowStepView* firstStepRow() const {
    auto* section = qobject_cast<WorkflowSectionView*>(m_view->sectionListView()->rowWidgets().at(0));
    const auto rows = section->m_content->m_workflowStepsView->rowWidgets();
    // Null stands for an empty section, which is how the removal test sees that the row is gone.
    return rows.empty() ? nullptr : qobject_cast<WorkflowStepView*>(rows.front());
  }

  MainRightColumnController& column() const { return test::mainRightColumn(*m_document); }
  EditController& editor() const { return *column().measuresEditController(); }

  // Looks an input up by argument name, so the tests do not depend on the order of the inputs. It
  // returns a reference and so cannot answer "none"; an unknown name throws, which fails the test
  // with that name in the message.
  InputController& input(const std::string& name) const {
    for (const auto& controller : editor().inputControllers()) {
      if (controller->argument().name() == name) {
        return *controller;
      }
    }
    throw std::runtime_error("no input for " + name);
  }

  std::shared_ptr<VTDocument> m_document;
  ScriptsTabView* m_view = nullptr;
};

}  // namespace

TEST_F(MeasuresEditPageTest, theSelectedStepIsEditedInTheEditPageAndItsWarningFollows) {
  EXPECT_EQ(column().editView()->currentWidget(), editor().editView());
  EXPECT_EQ(editor().editView()->view(), editor().nullView());
  WorkflowStepView* row = firstStepRow();
  ASSERT_NE(row, nullptr);
  // The row and its label are held for the whole test, so the edits below must update the row in
  // place; a rebuilt list would leave these pointers dangling.
  QLabel* warning = row->m_workflowStepButton->m_cautionLabel;
  // isHidden reports the label's own state, whereas isVisible would also be false when some parent
  // is not on screen.
  EXPECT_FALSE(warning->isHidden());

  QTest::mouseClick(row->m_workflowStepButton, Qt::LeftButton);
  runQueuedCalls();
  EXPECT_EQ(column().mainRightColumnView()->currentIndex(), 2);
  EXPECT_EQ(editor().editView()->view(), editor().measureView());
  EXPECT_EQ(editor().measureView()->m_nameEdit->text(), "Edit Me");
  ASSERT_EQ(editor().inputControllers().size(), 8);
  test::saveScreenshot(*m_document->mainWindow(), "measures_tab_edit_page");

  // Each missing value given in the editor; the icon goes with the last one.
  QTest::keyClicks(qobject_cast<LineInputView*>(input("depth").m_inputView.data())->m_lineEdit, "1.5");
  // The box starts without a value, and one click both gives the argument a value and makes it
  // true.
  QTest::mouseClick(qobject_cast<BoolInputView*>(input("heated").m_inputView.data())->m_checkBox, Qt::LeftButton);
  // Two of the three missing values are in and "weather" is still open, so the icon has to stay.
  EXPECT_FALSE(warning->isHidden());
  QTest::keyClicks(qobject_cast<LineInputView*>(input("weather").m_inputView.data())->m_lineEdit, "/w/Oslo.epw");
  // No Return was pressed and no queued calls were run, so the typed text must have reached the
  // step and its row directly.
  EXPECT_TRUE(warning->isHidden());
  // Read back through the document's model and not from the editor, which shows that the edits got
  // as far as the workflow.
  const MeasureStep saved = m_document->model().workflowJSON().getMeasureSteps(MeasureType::ModelMeasure).front();
  EXPECT_EQ(saved.getArgument("depth")->valueAsDouble(), 1.5);
  EXPECT_TRUE(saved.getArgument("heated")->valueAsBoolean());
  EXPECT_EQ(saved.getArgument("weather")->valueAsString(), "/w/Oslo.epw");

  // Clicked again, the step is deselected and the editor emptied.
  QTest::mouseClick(row->m_workflowStepButton, Qt::LeftButton);
  // Deselection reaches the editor through queued calls, so they have to run before the checks.
  runQueuedCalls();
  EXPECT_EQ(editor().measureStepItem(), nullptr);
  EXPECT_EQ(editor().editView()->view(), editor().nullView());
}

// The editor holds the step's item while it is shown, so removing the step must also make the
// editor let go of it; otherwise it would go on showing a step the workflow no longer has.
TEST_F(MeasuresEditPageTest, removingTheStepShownEmptiesTheEditor) {
  QTest::mouseClick(firstStepRow()->m_workflowStepButton, Qt::LeftButton);
  runQueuedCalls();
  ASSERT_NE(editor().measureStepItem(), nullptr);

  // The row is looked up afresh, because running the queued calls after the selection may have
  // replaced it.
  QTest::mouseClick(firstStepRow()->m_removeButton, Qt::LeftButton);
  runQueuedCalls();
  EXPECT_EQ(editor().measureStepItem(), nullptr);
  EXPECT_EQ(editor().editView()->view(), editor().nullView());
  EXPECT_EQ(firstStepRow(), nullptr);
  EXPECT_TRUE(m_document->model().workflowJSON().getMeasureSteps(MeasureType::ModelMeasure).empty());
}
