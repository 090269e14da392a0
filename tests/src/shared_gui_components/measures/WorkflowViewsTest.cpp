// The Measures tab's section and step views over a real workflow: drops of
// library measures on a section, the rows of steps with their buttons,
// selection and warning icon, and what the user sees when the measure
// manager's server fails.

#include "src/shared_gui_components/MeasureTabSupport.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/MeasureServer.hpp"
#include "support/ScopedVariable.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/measures/MeasureDragData.hpp>
#include <shared_gui_components/measures/RectangularDropZone.hpp>
#include <shared_gui_components/measures/WorkflowViews.hpp>

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using namespace vantora::measuretab;
using Reply = LoopbackHttpServer::Reply;

namespace {

// What a zone answered to each of the two drag events; a flag stays false unless that event came
// back accepted.
struct Drop
{
  bool entered = false;
  bool dropped = false;
};

// A drag carrying `payload` under `format` enters the zone and is dropped.
Drop dragAndDrop(QWidget* zone, const QString& format, const QByteArray& payload) {
  // The events keep only a pointer to this object. It lives on the stack because sendEvent()
  // delivers at once, so both events are over before it goes.
  QMimeData data;
  data.setData(format, payload);
  const QPoint at(zone->width() / 2, zone->height() / 2);
  Drop result;
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Both events start out as not accepted, so a true flag in the result can only come from the
  // zone's own handling.
  enter.setAccepted(false);
  QApplication::sendEvent(zone, &enter);
  result.entered = enter.isAccepted();
  // The drop is sent even when the enter was refused, which real dragging would not do. A zone
  // must therefore turn down a foreign format in its drop handler too.
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  drop.setAccepted(false);
  QApplication::sendEvent(zone, &drop);
  result.dropped = drop.isAccepted();
  return result;
}

// Builds section views through the same delegate as the tab and owns them in m_sections. Tests
// usually add steps first, then call sectionView(), then act on the widgets and compare both the
// workflow and the rows.
class WorkflowViewsTest : public test::WorkflowFixture
{
 protected:
  void SetUp() override {
    WorkflowFixture::SetUp();
    ASSERT_TRUE(setUserMeasuresDir(m_dir / "My Measures"));
  }
  // The views go first, while the workflow and application they show are still there. The folder
  // setting has to be removed by hand because QSettings outlives the test and would point later
  // ones at this test's folder.
  void TearDown() override {
    m_sections.clear();
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
    WorkflowFixture::TearDown();
  }

  // A measure of the user's folder, listed by the manager, as the library drags it.
  QByteArray userMeasurePayload(const std::string& name, const MeasureType& type = MeasureType::ModelMeasure) {
    const QMXMeasure measure = test::makeMeasure(userMeasuresDir() / name, name, type);
    manager().updateMeasuresLists(true);
    return MeasureDragData(measure.uuid()).data();
  }

  // The view of section `row` as the tab's list builds it.
  WorkflowSectionView* sectionView(int row) {
    auto* view = qobject_cast<WorkflowSectionView*>(m_delegate.view(m_root.itemAt(row)));
    m_sections.emplace_back(view);
    view->resize(600, 400);
    view->show();
    return view;
  }
  // Reads the rows as they are now. Call it again after steps are added, moved or removed, since
  // the earlier pointers may belong to rows that were replaced. A widget that is no step row would
  // appear as null.
  static std::vector<WorkflowStepView*> rows(WorkflowSectionView* section) {
    std::vector<WorkflowStepView*> result;
    for (QWidget* widget : section->m_content->m_workflowStepsView->rowWidgets()) {
      result.push_back(qobject_cast<WorkflowStepView*>(widget));
    }
    return result;
  }
  // The format is given apart from the payload, so a test can drag a measure under a type that is
  // not its own.
  static Drop dropOn(WorkflowSectionView* section, const MeasureType& format, const QByteArray& payload) {
    return dragAndDrop(section->m_content->m_newMeasureDropZone, MeasureDragData::mimeType(format), payload);
  }
  // The counts run from the start of the test, not from the last call: after a second drop,
  // `times` is 2. Equal counts mean that each disabling was followed by an enabling.
  void expectDocumentEnabledAgain(int times = 1) {
    EXPECT_EQ(m_document->disables, times);
    EXPECT_EQ(m_document->enables, times);
  }
  QString lastBoxText() const { return m_dialogs.shown().empty() ? QString() : m_dialogs.shown().back().text; }

  WorkflowController m_root{&m_app};
  WorkflowSectionItemDelegate m_delegate;
  // Declared after the delegate and the controller, so any view left here is destroyed before
  // them.
  std::vector<std::unique_ptr<QWidget>> m_sections;
};

// With the real measure-manager server, computing arguments from the measures' files.
class WorkflowViewsServerTest : public WorkflowViewsTest
{
 protected:
  // The manager gets the address only once the server has started, and the wait keeps a test from
  // asking for measures before the server answers. A failed assertion here makes gtest skip the
  // test body.
  void SetUp() override {
    WorkflowViewsTest::SetUp();
    ASSERT_TRUE(m_server.started());
    manager().setUrl(m_server.url());
    ASSERT_TRUE(manager().waitForStarted(10000));
  }

  test::MeasureServer m_server{m_dir / "library"};
};

// With a server that is up and lists measures, but answers every argument
// computation with `reply`.
class WorkflowViewsFailingServerTest
  : public WorkflowViewsTest
  , public ::testing::WithParamInterface<Reply>
{
 protected:
  void SetUp() override {
    WorkflowViewsTest::SetUp();
    manager().setUrl(QUrl(m_server.baseUrl()));
  }

  // The silent server costs the client's whole wait, which follows the measures' time-out.
  test::ScopedVariable m_shortWait{"VANTORA_MEASURE_ARGUMENTS_TIMEOUT", "0.2"};

  // These paths keep their good reply whatever the parameter is. A request for /compute_arguments
  // matches none of them and so gets the reply under test.
  static std::map<QByteArray, Reply> listRoutes() {
    const Reply ok{200, "application/json", "{}", false};
    return {{"/", ok}, {"/qmx_measures", ok}, {"/update_measures", ok}};
  }

  // GetParam() can be used in a member initializer because gtest sets the parameter before it
  // constructs the fixture.
  LoopbackHttpServer m_server{GetParam(), listRoutes()};
};

}  // namespace

// Follows a drop from the event to the workflow, the document and the rows. The reporting step is
// there to show that the drop leaves the other section's steps alone.
TEST_F(WorkflowViewsServerTest, aDroppedMeasureBecomesTheLastStepOfItsSection) {
  addStep("A");
  addStep("B");
  addStep("C");
  addStep("Report", MeasureType::ReportingMeasure);
  const QByteArray payload = userMeasurePayload("Wall Insulation");
  WorkflowSectionView* models = sectionView(0);
  ASSERT_EQ(rows(models).size(), 3u);

  const Drop drop = dropOn(models, MeasureType::ModelMeasure, payload);
  EXPECT_TRUE(drop.entered);
  EXPECT_TRUE(drop.dropped);

  EXPECT_EQ(stepNames(), (std::vector<std::string>{"A", "B", "C", "Wall Insulation"}));
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), std::vector<std::string>{"Report"});
  // Index 3 is the place after A, B and C, where the new step was appended.
  const MeasureStep added = workflow().getMeasureSteps(MeasureType::ModelMeasure)[3];
  EXPECT_EQ(added.description(), std::string("Does Wall Insulation"));
  EXPECT_EQ(added.modelerDescription(), std::string("Models Wall Insulation"));
  EXPECT_TRUE(added.arguments().empty());
  // The step resolves to a measure, so the drop has also brought the measure into the project.
  EXPECT_TRUE(workflow().getQMXMeasure(added));
  expectDocumentEnabledAgain();

  const auto shown = rows(models);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[3]->m_workflowStepButton->m_nameLabel->text(), "Wall Insulation");

  // The same measure again gets the next free name.
  dropOn(models, MeasureType::ModelMeasure, payload);
  EXPECT_EQ(stepNames().back(), "Wall Insulation 1");
}

// The payload is a valid reporting measure throughout, so only the format and the section decide
// the outcome. The last drop uses the same bytes and succeeds, which rules out the payload as the
// cause of the refusals.
TEST_F(WorkflowViewsServerTest, aSectionTakesOnlyDragsOfItsOwnMeasureType) {
  const QByteArray payload = userMeasurePayload("Summary", MeasureType::ReportingMeasure);
  WorkflowSectionView* models = sectionView(0);
  WorkflowSectionView* reports = sectionView(2);

  const Drop refused = dropOn(models, MeasureType::ReportingMeasure, payload);
  EXPECT_FALSE(refused.entered);
  EXPECT_FALSE(refused.dropped);
  const Drop text = dragAndDrop(models->m_content->m_newMeasureDropZone, "text/plain", "Summary");
  EXPECT_FALSE(text.entered);
  EXPECT_TRUE(workflow().getMeasureSteps(MeasureType::ReportingMeasure).empty());
  // A refused drag must be turned away before the document is touched, so it is not even disabled
  // for a moment.
  EXPECT_EQ(m_document->disables, 0);

  const Drop taken = dropOn(reports, MeasureType::ReportingMeasure, payload);
  EXPECT_TRUE(taken.entered);
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), std::vector<std::string>{"Summary"});
  EXPECT_TRUE(stepNames(MeasureType::ModelMeasure).empty());
}

// Covers two failures at different depths: one when the measure is looked up, the other after it
// was copied into the project. Both must leave the steps unchanged and the document enabled.
TEST_F(WorkflowViewsServerTest, aDropThatCannotBecomeAStepTellsWhyAndWritesNothing) {
  addStep("A");
  WorkflowSectionView* models = sectionView(0);

  // A payload that names no measure the manager knows.
  m_dialogs.clickButton("Failed to add measure", QMessageBox::Ok);
  dropOn(models, MeasureType::ModelMeasure, "no payload");
  EXPECT_TRUE(lastBoxText().startsWith("Failed to add measure: \n\n")) << lastBoxText().toStdString();
  EXPECT_TRUE(lastBoxText().contains("Cannot find measure")) << lastBoxText().toStdString();
  expectDocumentEnabledAgain(1);

  // A reporting measure dragged under the model format: its copy stays in the project.
  const QByteArray report = userMeasurePayload("Summary", MeasureType::ReportingMeasure);
  m_dialogs.clickButton("Failed to add measure", QMessageBox::Ok);
  dropOn(models, MeasureType::ModelMeasure, report);
  EXPECT_EQ(lastBoxText(), "Failed to add measure at this workflow location.");
  expectDocumentEnabledAgain(2);
  EXPECT_TRUE(workflow().getQMXMeasureByUUID(MeasureDragData(report).id()));

  EXPECT_EQ(stepNames(), std::vector<std::string>{"A"});
  EXPECT_TRUE(stepNames(MeasureType::ReportingMeasure).empty());
  EXPECT_EQ(rows(models).size(), 1u);
}

// Walks one row through its whole life in a single sequence: selecting, renaming, moving and
// removing. The order matters, because each part starts from the selection and step order that the
// part before it left.
TEST_F(WorkflowViewsServerTest, aStepRowShowsItsStepAndPassesEveryActionOn) {
  addStep("A");
  addStep("B");
  WorkflowSectionView* models = sectionView(0);
  WorkflowSectionView* plus = sectionView(1);
  addStep("Plus", MeasureType::EnergyPlusMeasure);
  // The step was added after this section's view was built, so its rows are rebuilt here to
  // include it.
  plus->m_content->m_workflowStepsView->refreshAllViews();

  std::vector<WorkflowStepView*> shown = rows(models);
  ASSERT_EQ(shown.size(), 2u);
  WorkflowStepView* row = shown[0];
  EXPECT_EQ(row->m_workflowStepButton->m_nameLabel->text(), "A");
  // Down stands left of up, 50 pixels and more after remove; no duplicate button.
  EXPECT_TRUE(row->m_removeButton->isVisible());
  EXPECT_FALSE(row->m_duplicateButton->isVisible());
  // right() is the last pixel inside the button. If remove covered x 100 to 119, down could start
  // at 169 at the earliest.
  EXPECT_GE(row->m_downButton->x() - row->m_removeButton->geometry().right(), 50);
  EXPECT_LT(row->m_downButton->x(), row->m_upButton->x());
  EXPECT_FALSE(row->m_workflowStepButton->m_cautionLabel->isVisible());

  // Clicking the name selects the step and opens it in the Edit panel; again deselects.
  const QString normal = row->m_workflowStepButton->styleSheet();
  QTest::mouseClick(row->m_workflowStepButton, Qt::LeftButton);
  EXPECT_TRUE(row->m_workflowStepButton->styleSheet().contains("#FECD60"));
  ASSERT_NE(shownInEditPanel(), nullptr);
  EXPECT_EQ(shownInEditPanel()->name(), "A");
  EXPECT_EQ(m_app.actions, 1);

  // Selecting a step of another section takes the emphasis away.
  QTest::mouseClick(rows(plus)[0]->m_workflowStepButton, Qt::LeftButton);
  EXPECT_EQ(row->m_workflowStepButton->styleSheet(), normal);
  EXPECT_EQ(shownInEditPanel()->name(), "Plus");
  QTest::mouseClick(rows(plus)[0]->m_workflowStepButton, Qt::LeftButton);
  EXPECT_EQ(shownInEditPanel(), nullptr);

  // A rename shows at once.
  QTest::mouseClick(row->m_workflowStepButton, Qt::LeftButton);
  shownInEditPanel()->setName("Renamed");
  EXPECT_EQ(row->m_workflowStepButton->m_nameLabel->text(), "Renamed");

  // Down, then remove, through the buttons.
  QTest::mouseClick(row->m_downButton, Qt::LeftButton);
  EXPECT_EQ(stepNames(), (std::vector<std::string>{"B", "Renamed"}));
  // The move changed the rows, so they are read again. "Renamed" is now at index 1, and its up
  // button restores the first order; removing index 1 after that takes out B.
  shown = rows(models);
  ASSERT_EQ(shown.size(), 2u);
  QTest::mouseClick(shown[1]->m_upButton, Qt::LeftButton);
  EXPECT_EQ(stepNames(), (std::vector<std::string>{"Renamed", "B"}));
  QTest::mouseClick(rows(models)[1]->m_removeButton, Qt::LeftButton);
  EXPECT_EQ(stepNames(), std::vector<std::string>{"Renamed"});
  EXPECT_EQ(rows(models).size(), 1u);
}

// The server is local to the test and gives this one reply to each request. Its address is set
// before the section is built, because the rows ask for the arguments as they are made.
TEST_F(WorkflowViewsTest, theWarningIconFollowsTheArgumentsStillMissing) {
  const QByteArray arguments = R"({"arguments": [{"name": "count", "type": "Integer", "required": true}]})";
  LoopbackHttpServer server(Reply{200, "application/json", arguments, false});
  manager().setUrl(QUrl(server.baseUrl()));
  addStep("A");
  WorkflowSectionView* models = sectionView(0);
  QLabel* caution = rows(models)[0]->m_workflowStepButton->m_cautionLabel;
  EXPECT_TRUE(caution->isVisible());
  // The tip names each argument and says why.
  EXPECT_EQ(caution->toolTip(), "count: Needs a value: the measure does not run without one.");

  // The row's own item is the one the Edit panel writes through.
  QTest::mouseClick(rows(models)[0]->m_workflowStepButton, Qt::LeftButton);
  MeasureStepItem* shown = shownInEditPanel();
  ASSERT_NE(shown, nullptr);
  auto count = shown->arguments()[0];
  ASSERT_TRUE(count.setValue(3));
  // setArgument() hands the changed argument to the item. The icon is checked straight after it,
  // on the same label and without rebuilding the rows.
  shown->setArgument(count);
  EXPECT_FALSE(caution->isVisible());
  EXPECT_TRUE(caution->toolTip().isEmpty());
  // Taking the value away again shows that the icon works in both directions, not just once.
  count.clearValue();
  shown->setArgument(count);
  EXPECT_TRUE(caution->isVisible());
  EXPECT_EQ(caution->toolTip(), "count: Needs a value: the measure does not run without one.");
}

TEST_F(WorkflowViewsTest, rowsAskTheServerOncePerMeasureAndRebuildsNotAtAll) {
  LoopbackHttpServer server(Reply{200, "application/json", R"({"arguments": []})", false});
  manager().setUrl(QUrl(server.baseUrl()));
  const MeasureStep wall = addStep("Wall");
  // This second step uses the directory of the first, so there are three rows but two different
  // measures: Wall, Wall and Roof make two requests.
  MeasureStep again(wall.measureDirName());
  appendStep(MeasureType::ModelMeasure, again);
  addStep("Roof");
  // Counts only the requests for arguments, so list requests do not disturb the numbers.
  const auto requests = [&] { return server.requestLines().filter("/compute_arguments").size(); };

  WorkflowSectionView* models = sectionView(0);
  EXPECT_EQ(rows(models).size(), 3u);
  EXPECT_EQ(requests(), 2);
  models->m_content->m_workflowStepsView->refreshAllViews();
  EXPECT_EQ(rows(models).size(), 3u);
  // Still 2 after a rebuild: the three new rows got their arguments without asking the server.
  EXPECT_EQ(requests(), 2);
}

TEST_P(WorkflowViewsFailingServerTest, aFailingServerIsShownAndNothingIsWritten) {
  addStep("A");
  const QByteArray payload = userMeasurePayload("Wall");

  // The row: the warning icon, with the reason as its tool tip.
  WorkflowSectionView* models = sectionView(0);
  QLabel* caution = rows(models)[0]->m_workflowStepButton->m_cautionLabel;
  EXPECT_TRUE(caution->isVisible());
  // Leaving out the first letter lets the check match both "Error" and "error".
  EXPECT_TRUE(caution->toolTip().contains("rror")) << caution->toolTip().toStdString();

  // The drop: the box, and no step.
  m_dialogs.clickButton("Failed to add measure", QMessageBox::Ok);
  dropOn(models, MeasureType::ModelMeasure, payload);
  EXPECT_TRUE(lastBoxText().startsWith("Failed to compute arguments for measure: \n\n")) << lastBoxText().toStdString();
  EXPECT_EQ(stepNames(), std::vector<std::string>{"A"});
  EXPECT_TRUE(workflow().getMeasureSteps(MeasureType::ModelMeasure)[0].arguments().empty());
  // The failing path, too, must enable the document again after the one drop.
  expectDocumentEnabledAgain();
}

// The three ways to fail are a good status with a body that is not JSON, an error status with
// valid JSON, and a server that accepts the request but never answers.
INSTANTIATE_TEST_SUITE_P(Replies, WorkflowViewsFailingServerTest,
                         ::testing::Values(Reply{200, "application/json", "not json at all", false},
                                           Reply{500, "application/json", R"({"error": "broken"})", false},
                                           Reply{200, "application/json", "", true}),
                         [](const auto& info) {
                           // `hang` has to be tested first: the silent reply also carries status
                           // 200 and would otherwise be named "garbage", giving two tests the same
                           // name.
                           return info.param.hang ? "silent" : info.param.status == 200 ? "garbage" : "error";
                         });
