// The Measures tab's list model over a real workflow: the fixed sections,
// step items that read and write the workflow's own steps, moves and removes.

#include "src/shared_gui_components/MeasureTabSupport.hpp"
#include "support/LoopbackHttpServer.hpp"

#include <shared_gui_components/lists/VTListController.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::measuretab;
using Reply = LoopbackHttpServer::Reply;

namespace {

// Every measure has these arguments; "count" alone is required without default.
const QByteArray kArguments = R"({"arguments": [
  {"name": "count", "type": "Integer", "required": true},
  {"name": "ratio", "type": "Double", "required": true, "default_value": 0.5},
  {"name": "label", "type": "String", "required": false},
  {"name": "side", "type": "Choice", "required": false, "choice_values": ["n", "s"],
   "choice_display_names": ["North", "South"]},
  {"name": "flag", "type": "Boolean", "required": true, "default_value": false},
  {"name": "file", "type": "Path", "required": false}
]})";

// Puts the whole list model over the fixture's application and workflow. The local server answers
// each argument request with the list above, so each measure in the project appears to have the
// same six arguments.
class WorkflowControllerTest : public test::WorkflowFixture
{
 protected:
  void SetUp() override {
    WorkflowFixture::SetUp();
    manager().setUrl(QUrl(m_server.baseUrl()));
  }

  // Goes from the root list through a section row to that section's step list. Rows 0, 1 and 2 are
  // the model, EnergyPlus and reporting sections; another row would give a null item, which must
  // not be dereferenced here.
  QSharedPointer<MeasureStepController> section(int row) {
    return m_root.itemAt(row).objectCast<WorkflowSectionItem>()->measureStepController();
  }
  // Each call builds a new item over the step in that row. A test that needs the same item twice,
  // for its selection or signals, has to keep the returned pointer.
  QSharedPointer<MeasureStepItem> stepItem(int row, int sectionRow = 0) {
    return section(sectionRow)->itemAt(row).objectCast<MeasureStepItem>();
  }
  static std::vector<std::string> names(const std::vector<measure::VTArgument>& arguments) {
    std::vector<std::string> result;
    for (const auto& argument : arguments) {
      result.push_back(argument.name());
    }
    return result;
  }

  LoopbackHttpServer m_server{Reply{200, "application/json", kArguments, false}};
  // Declared after the server and destroyed before it, so the list model is gone first.
  WorkflowController m_root{&m_app};
};

}  // namespace

TEST_F(WorkflowControllerTest, hasThreeFixedSectionsSharingOneSelection) {
  ASSERT_EQ(m_root.count(), 3);
  // Rows outside the range give a null item, for the root list here and for the step lists below.
  EXPECT_FALSE(m_root.itemAt(-1));
  EXPECT_FALSE(m_root.itemAt(3));

  const std::vector<std::pair<QString, MeasureType>> expected{{"Vantora Measures", MeasureType::ModelMeasure},
                                                              {"EnergyPlus Measures", MeasureType::EnergyPlusMeasure},
                                                              {"Reporting Measures", MeasureType::ReportingMeasure}};
  for (int row = 0; row < 3; ++row) {
    const auto item = m_root.itemAt(row).objectCast<WorkflowSectionItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->label(), expected[row].first);
    EXPECT_EQ(item->measureStepController()->measureType(), expected[row].second);
    EXPECT_EQ(item->controller().data(), &m_root);
    // All sections share the root's selection controller. This is what lets a selection in one
    // section clear that in another.
    EXPECT_EQ(item->measureStepController()->selectionController(), m_root.selectionController());
  }

  // Anything but a section is ignored.
  m_root.addItem(QSharedPointer<VTListItem>::create());
  EXPECT_EQ(m_root.count(), 3);
}

TEST_F(WorkflowControllerTest, stepItemsFollowTheWorkflowOfTheirType) {
  addStep("Wall");
  addStep("Roof");
  addStep("Report", MeasureType::ReportingMeasure);

  EXPECT_EQ(section(0)->count(), 2);
  EXPECT_EQ(section(1)->count(), 0);
  EXPECT_EQ(section(2)->count(), 1);
  // Three steps exist in the workflow, but rows are counted within a section's type, so row 2 is
  // already past the end of this one.
  EXPECT_FALSE(section(0)->itemAt(2));
  EXPECT_FALSE(section(0)->itemAt(-1));

  const auto roof = stepItem(1);
  ASSERT_TRUE(roof);
  EXPECT_EQ(roof->name(), "Roof");
  EXPECT_EQ(roof->controller().data(), section(0).data());
  // Row 1 of the section is step 1 of that type: the item stands for the workflow's own step, not
  // a copy of it.
  EXPECT_EQ(roof->step(), workflow().getMeasureSteps(MeasureType::ModelMeasure)[1]);

  // A step added elsewhere shows without any refresh: nothing is cached.
  addStep("Floor");
  EXPECT_EQ(section(0)->count(), 3);
  EXPECT_EQ(stepItem(2)->name(), "Floor");

  // Without a model there are no steps.
  m_app.model.reset();
  EXPECT_EQ(section(0)->count(), 0);
  EXPECT_FALSE(section(0)->itemAt(0));
}

TEST_F(WorkflowControllerTest, namesAndDescriptionsAreWrittenIntoTheStep) {
  // Appends a step without a name or description, to see that unset texts read as empty strings.
  const MeasureStep step(workflow().addMeasure(libraryMeasure("Wall"))->directory().filename().string());
  appendStep(MeasureType::ModelMeasure, step);
  const auto item = stepItem(0);
  EXPECT_EQ(item->name(), QString());
  EXPECT_EQ(item->description(), QString());
  EXPECT_EQ(item->modelerDescription(), QString());

  QSignalSpy renamed(item.data(), &MeasureStepItem::nameChanged);
  // The name is not plain ASCII, so it also checks the way from QString to the step's UTF-8
  // string: the same two bytes must come back.
  item->setName(QString::fromUtf8("Wand \xC3\xBC"));
  item->setDescription("Thicker walls");
  EXPECT_EQ(workflow().getMeasureSteps(MeasureType::ModelMeasure)[0].name(), std::string("Wand \xC3\xBC"));
  // The local step sees the change made through the item, because step objects are handles on
  // shared data.
  EXPECT_EQ(step.description(), std::string("Thicker walls"));

  item->setName("");
  EXPECT_EQ(step.name(), std::string());
  // Setting an empty name is a change like any other and is signalled, with the empty text as the
  // argument.
  ASSERT_EQ(renamed.count(), 2);
  EXPECT_EQ(renamed.at(1).at(0).toString(), QString());
}

TEST_F(WorkflowControllerTest, argumentsCarryTheSavedValuesAndTellWhatIsMissing) {
  const MeasureStep step = addStep("Wall");
  const auto item = stepItem(0);
  EXPECT_EQ(names(item->arguments()), (std::vector<std::string>{"count", "ratio", "label", "side", "flag", "file"}));
  // "ratio" and "flag" are also required but bring a default value, and the others are optional.
  // Only "count" is left for the user to fill in.
  EXPECT_EQ(names(item->incompleteArguments()), std::vector<std::string>{"count"});
  EXPECT_TRUE(item->hasIncompleteArguments());

  QSignalSpy changed(item.data(), &MeasureStepItem::argumentsChanged);
  std::vector<measure::VTArgument> arguments = item->arguments();
  // Changes a local copy of the argument. The step gets the value only through setArgument.
  ASSERT_TRUE(arguments[0].setValue(4));
  item->setArgument(arguments[0]);
  ASSERT_EQ(changed.count(), 1);
  // The signal's flag tells whether required values are still missing: false here once "count" has
  // its value, and true further down when it is cleared.
  EXPECT_FALSE(changed.at(0).at(0).toBool());
  EXPECT_FALSE(item->hasIncompleteArguments());
  EXPECT_EQ(item->arguments()[0].valueAsInteger(), 4);

  // Each type is saved the way its argument reads it.
  ASSERT_TRUE(arguments[1].setValue(0.25));
  ASSERT_TRUE(arguments[2].setValue(std::string("north wing")));
  // A choice is set by its display name but saved by its value, so "South" ends up in the step as
  // "s".
  ASSERT_TRUE(arguments[3].setValue(std::string("South")));
  ASSERT_TRUE(arguments[4].setValue(true));
  ASSERT_TRUE(arguments[5].setValue(std::string("/data/weather.epw")));
  // Starts at 1 because "count" was saved above.
  for (size_t i = 1; i < arguments.size(); ++i) {
    item->setArgument(arguments[i]);
  }
  EXPECT_EQ(*step.getArgument("count"), Variant(4));
  EXPECT_EQ(*step.getArgument("ratio"), Variant(0.25));
  EXPECT_EQ(*step.getArgument("label"), Variant(std::string("north wing")));
  EXPECT_EQ(*step.getArgument("side"), Variant(std::string("s")));
  EXPECT_EQ(*step.getArgument("flag"), Variant(true));
  EXPECT_EQ(*step.getArgument("file"), Variant(std::string("/data/weather.epw")));

  // A cleared value is removed from the step, and the required one is missing again.
  arguments[0].clearValue();
  // An argument without a value erases the saved one instead of storing an empty value, so the
  // step falls back to the measure's own definition.
  item->setArgument(arguments[0]);
  EXPECT_FALSE(step.getArgument("count"));
  EXPECT_TRUE(changed.last().at(0).toBool());
  EXPECT_FALSE(item->arguments()[0].hasValue());
}

TEST_F(WorkflowControllerTest, aStepWhoseMeasureIsNotInTheProjectHasNoArguments) {
  appendStep(MeasureType::ModelMeasure, MeasureStep("NoSuchMeasure"));
  const auto item = stepItem(0);
  // Without a measure folder there is nothing to compute arguments from. The item then reports no
  // arguments and none missing, and the server is not asked.
  EXPECT_TRUE(item->arguments().empty());
  EXPECT_FALSE(item->hasIncompleteArguments());
  EXPECT_TRUE(m_server.requestLines().filter("/compute_arguments").isEmpty());
}

namespace {

// One move of a step: the row it starts from, the direction, the expected order of names and the
// rows that must be reported as changed. An empty row list means that the move has no effect.
struct MoveCase
{
  const char* what;
  int row;
  bool up;
  std::vector<std::string> order;
  std::vector<int> changedRows;
};

class WorkflowMoveTest
  : public WorkflowControllerTest
  , public ::testing::WithParamInterface<MoveCase>
{};

}  // namespace

TEST_P(WorkflowMoveTest, swapsWithTheNeighbourAndRefreshesBothRows) {
  const MoveCase& c = GetParam();
  for (const char* name : {"A", "B", "C", "D"}) {
    addStep(name);
  }
  addStep("Report", MeasureType::ReportingMeasure);
  // Set up after the steps are added, so that only signals from the move itself are recorded.
  QSignalSpy changed(section(0).data(), &VTListController::itemChanged);
  QSignalSpy reset(section(0).data(), &VTListController::modelReset);

  const auto item = stepItem(c.row);
  c.up ? item->moveUp() : item->moveDown();

  EXPECT_EQ(stepNames(), c.order);
  std::vector<int> rows;
  for (const auto& signal : changed) {
    rows.push_back(signal.at(0).toInt());
  }
  // Moving row 1 down turns A B C D into A C B D and must report rows 1 and 2, in ascending order.
  // Moving row 2 up gives the same result.
  EXPECT_EQ(rows, c.changedRows);
  // Only the two swapped rows are refreshed. A reset would make a view rebuild the whole list.
  EXPECT_EQ(reset.count(), 0);
  // Steps of another type lie in the same workflow and must come through a move unharmed.
  EXPECT_EQ(stepNames(MeasureType::ReportingMeasure), std::vector<std::string>{"Report"});
}

// The last two cases push a step past either end of its section: nothing wraps around and no row
// is reported.
INSTANTIATE_TEST_SUITE_P(Moves, WorkflowMoveTest,
                         ::testing::Values(MoveCase{"down", 1, false, {"A", "C", "B", "D"}, {1, 2}},
                                           MoveCase{"up", 2, true, {"A", "C", "B", "D"}, {1, 2}},
                                           MoveCase{"upFromTheTop", 0, true, {"A", "B", "C", "D"}, {}},
                                           MoveCase{"downFromTheBottom", 3, false, {"A", "B", "C", "D"}, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(WorkflowControllerTest, aMoveOfAStepNoLongerInTheListChangesNothing) {
  addStep("A");
  addStep("B");
  const auto gone = stepItem(0);
  const MeasureStep kept = workflow().getMeasureSteps(MeasureType::ModelMeasure)[1];
  // Drops step A behind the item's back. The item still holds its step, but the step can no longer
  // be found in the list, so neither direction has a row to swap.
  ASSERT_TRUE(workflow().setMeasureSteps(MeasureType::ModelMeasure, {kept}));
  QSignalSpy changed(section(0).data(), &VTListController::itemChanged);
  gone->moveDown();
  gone->moveUp();
  EXPECT_EQ(stepNames(), std::vector<std::string>{"B"});
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(WorkflowControllerTest, removingOneOfTwoIdenticalStepsKeepsTheOther) {
  // Two steps on one measure folder, with equal names: equal contents, two steps.
  const MeasureStep first = addStep("Twin");
  MeasureStep second(first.measureDirName());
  second.setName("Twin");
  appendStep(MeasureType::ModelMeasure, second);
  // Looked up before the removal, so the test can show that removing a step leaves the measure's
  // folder in the project for the other step.
  const path measureDir = *workflow().findMeasure(first.measureDirName());

  QSignalSpy reset(section(0).data(), &VTListController::modelReset);
  stepItem(0)->remove();

  const auto steps = workflow().getMeasureSteps(MeasureType::ModelMeasure);
  ASSERT_EQ(steps.size(), 1u);
  // Names and folders are equal, so this check means something only because steps compare by
  // identity, not by content. A removal that searched by content could take the wrong twin.
  EXPECT_EQ(steps[0], second);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_TRUE(boost::filesystem::exists(measureDir));

  // Removing a step that is gone already changes nothing.
  MeasureStepItem stale(MeasureType::ModelMeasure, first, &m_app);
  // An item made by hand has no list yet. It needs the controller, because the removal goes
  // through the section's list.
  stale.setController(section(0).data());
  stale.remove();
  EXPECT_EQ(workflow().getMeasureSteps(MeasureType::ModelMeasure).size(), 1u);
  EXPECT_EQ(reset.count(), 1);
}

TEST_F(WorkflowControllerTest, removingTheStepShownInTheEditPanelEmptiesItFirst) {
  addStep("A");
  addStep("B");
  const auto a = stepItem(0);
  const auto shown = stepItem(1);
  // The panel is given a plain pointer; the shared pointer in this test keeps the item alive while
  // it is shown.
  m_app.editController->setMeasureStepItem(shown.data(), &m_app);

  a->remove();
  // Removing a step that is not on show must leave the panel alone.
  EXPECT_EQ(shownInEditPanel(), shown.data());

  // Another item over the same step counts as the shown one.
  section(0)->itemAt(0).objectCast<MeasureStepItem>()->remove();
  // After A is gone, B is in row 0, and itemAt built a new item for it. The panel still held the
  // earlier one and was emptied all the same, so the match is made on the step and not on the
  // item's address.
  EXPECT_EQ(shownInEditPanel(), nullptr);
  EXPECT_TRUE(stepNames().empty());
}

TEST_F(WorkflowControllerTest, oneStepOfAllSectionsIsSelectedAndShownInTheEditPanel) {
  addStep("Model");
  addStep("Plus", MeasureType::EnergyPlusMeasure);
  const auto model = stepItem(0, 0);
  const auto plus = stepItem(0, 1);
  // Records both changes of the first item: selected by the click, then deselected when the step
  // in the other section is chosen.
  QSignalSpy modelSelection(model.data(), &VTListItem::selectedChanged);

  model->toggleSelected();
  EXPECT_TRUE(model->isSelected());
  EXPECT_EQ(shownInEditPanel(), model.data());
  EXPECT_EQ(m_app.actions, 1);  // the Edit tab was chosen

  // The items lie in different sections. Selecting this one has to clear the first through the
  // shared selection and replace it in the panel.
  plus->setSelected(true);
  EXPECT_FALSE(model->isSelected());
  EXPECT_TRUE(plus->isSelected());
  EXPECT_EQ(shownInEditPanel(), plus.data());
  ASSERT_EQ(modelSelection.count(), 2);
  EXPECT_FALSE(modelSelection.at(1).at(0).toBool());

  plus->toggleSelected();
  EXPECT_FALSE(plus->isSelected());
  EXPECT_EQ(shownInEditPanel(), nullptr);

  // A rebuilt row is a new item and starts unselected.
  model->setSelected(true);
  // The selected state belongs to the item and not to the step, so a second item over the same
  // step does not take it over.
  EXPECT_FALSE(stepItem(0, 0)->isSelected());
}

TEST_F(WorkflowControllerTest, savedValuesOfTheWrongTypeShowUnsetAndStayInTheStep) {
  struct Case
  {
    const char* argument;
    Variant saved;
  };
  // Each value does not fit its argument: a text or a fraction for an integer, a word for a
  // number, a choice that is neither "n" nor "s", and a number for a text.
  const Case cases[] = {{"count", Variant(std::string("twelve"))},
                        {"count", Variant(2.5)},
                        {"ratio", Variant(std::string("half"))},
                        {"side", Variant(std::string("east"))},
                        {"label", Variant(7)}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    // Each case adds a step of its own with a unique name, and the last row of the section is the
    // one just added. Earlier cases therefore do not influence later ones.
    MeasureStep step = addStep("Wall " + std::to_string(n++));
    step.setArgument(c.argument, c.saved);
    const auto item = section(0)->itemAt(section(0)->count() - 1).objectCast<MeasureStepItem>();

    for (const auto& argument : item->arguments()) {
      if (argument.name() == c.argument) {
        EXPECT_FALSE(argument.hasValue());
      }
    }
    // A value is saved under the name, so the argument does not count as missing.
    const std::vector<std::string> missing =
      std::string(c.argument) == "count" ? std::vector<std::string>{} : std::vector<std::string>{"count"};
    // For the "count" cases nothing is missing, even though the saved value cannot be used. In the
    // other cases "count" has no saved value and is the one reported.
    EXPECT_EQ(names(item->incompleteArguments()), missing);
    // Reading the arguments must not convert or drop the unsuitable value; it stays in the step as
    // it was saved.
    EXPECT_EQ(*step.getArgument(c.argument), c.saved);
  }
}
