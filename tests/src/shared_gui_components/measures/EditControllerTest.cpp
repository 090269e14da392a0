// The measure-step editor over a real step of a real model's workflow, with
// the arguments computed by the measure-manager server of this build from a
// fixture measure.xml: the input for each argument type, what typed, chosen
// and clicked values write into the step, text the argument refuses, saved
// values of the wrong type, the name and description, loading and resetting,
// and a failing server.

#include "src/shared_gui_components/EditorMeasure.hpp"
#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/BuildPaths.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/MeasureServer.hpp"
#include "support/ScopedVariable.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/EditViews.hpp>
#include <shared_gui_components/measures/InputController.hpp>
#include <shared_gui_components/measures/InputViews.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/filesystem.hpp>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;
using measure::VTArgumentType;
using measuretab::MeasureStepItem;

namespace {

// Both style sheets are compared with the label's as whole strings, so they must match what the
// input views set character for character.
const QString kIncomplete = "QLabel { color: #DD0A05;}";
const QString kComplete = "QLabel { color: black;}";

// Each test gets its own model, workflow, measure folder and server, with two steps of the same
// measure. The step objects share their data with the workflow's: what a test sets on m_step is in
// the workflow, and what the editor writes shows up in both.
class EditControllerTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_app.model = model::Model();
    // The model's directory has to be set up before the measure is written, since the measure's
    // folder is derived from the workflow below.
    m_tempDir = model::initializeModel(*m_app.model);
    m_app.modelTempDir = m_tempDir;
    m_measureDir = workflow().absoluteMeasureDir() / "edit_me";
    test::makeEditorMeasure(m_measureDir);
    m_step = std::make_unique<MeasureStep>("edit_me");
    m_step->setName("First");
    m_step->setDescription("First description");
    m_step->setModelerDescription("First modeler description");
    // Uses the same measure as the first step, so the two differ in names and saved values but
    // have the same eight arguments.
    m_other = std::make_unique<MeasureStep>("edit_me");
    m_other->setName("Second");
    // The order counts: m_step comes first, and saved() reads the first step.
    ASSERT_TRUE(workflow().setMeasureSteps(MeasureType::ModelMeasure, {*m_step, *m_other}));

    m_server = std::make_unique<test::MeasureServer>(m_dir / "library");
    ASSERT_TRUE(m_server->started());
    manager().setUrl(m_server->url());
    // Arguments can be computed only once the server answers, so the set-up stops here if it does
    // not come up.
    ASSERT_TRUE(manager().waitForStarted(10000));
    m_item = std::make_unique<MeasureStepItem>(MeasureType::ModelMeasure, *m_step, &m_app);
  }

  // The step item goes before the editor, so the editor has to bear losing the item it shows.
  // Inputs that were only marked for deletion are then deleted here, and the directory is removed
  // last.
  void TearDown() override {
    m_item.reset();
    m_editor.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    model::removeModelTempDir(m_tempDir);
  }

  // Returned by value, but it works on the model's own data: setting the steps through the
  // returned object changes the model's workflow.
  WorkflowJSON workflow() const { return m_app.model->workflowJSON(); }
  MeasureManager& manager() { return m_app.measureManager(); }

  // Made on first use, so a test can save values in the step beforehand or do without an editor.
  // The false asks for the ordinary editor and not the apply-now one.
  EditController& editor() {
    if (!m_editor) {
      m_editor = std::make_unique<EditController>(false);
    }
    return *m_editor;
  }

  // Returns once the inputs are built. While the arguments are being computed events are handled,
  // so timers can fire in the middle of this call.
  void load(MeasureStepItem& item) { editor().setMeasureStepItem(&item, &m_app); }

  // Finds an input by its argument's name. On a miss the test is marked as failed, and the first
  // input is returned because a reference has to refer to something; this needs at least one input
  // to be loaded.
  InputController& input(const std::string& name) {
    for (const auto& controller : editor().inputControllers()) {
      if (controller->argument().name() == name) {
        return *controller;
      }
    }
    ADD_FAILURE() << "no input for " << name;
    return *editor().inputControllers().front();
  }

  template <typename View>
  View* viewOf(const std::string& name) {
    // Null when the argument has an input of another class, so callers also use it to find out
    // which kind of input they have.
    return qobject_cast<View*>(input(name).m_inputView.data());
  }

  // The name label sits in a different place in each kind of input. A plain InputView has none, so
  // the result is null for it.
  QLabel* labelOf(const std::string& name) {
    if (auto* line = viewOf<LineInputView>(name)) {
      return line->m_nameLabel;
    }
    if (auto* choice = viewOf<ChoiceInputView>(name)) {
      return choice->m_nameLabel;
    }
    if (auto* check = viewOf<BoolInputView>(name)) {
      return check->m_checkBox->m_label;
    }
    return nullptr;
  }

  // What the workflow holds for the step now, as text; empty when nothing.
  std::string saved(const std::string& name) const {
    // A missing value and a saved empty string both come out as "", so tests that must tell them
    // apart use savedVariant().
    const auto value = savedVariant(name);
    if (!value) {
      return {};
    }
    switch (value->variantType().value()) {
      case VariantType::Boolean:
        return value->valueAsBoolean() ? "true" : "false";
      case VariantType::Double:
        // QString::number() writes six significant digits and no trailing zeros: 1000.0 becomes
        // "1000" and 2.25 stays "2.25".
        return QString::number(value->valueAsDouble()).toStdString();
      case VariantType::Integer:
        return std::to_string(value->valueAsInteger());
      default:
        return value->valueAsString();
    }
  }
  // Reads from the model's workflow and not from m_step, so it proves that a value really arrived
  // there. It looks at the first step only.
  boost::optional<Variant> savedVariant(const std::string& name) const {
    return workflow().getMeasureSteps(MeasureType::ModelMeasure).front().getArgument(name);
  }

  // Members are destroyed from the bottom up: an editor still alive goes first, then the step item
  // and the server, and the scratch directory that the server uses last.
  test::ScratchDir m_dir;
  test::FakeBaseApp m_app;
  path m_tempDir;
  path m_measureDir;
  std::unique_ptr<MeasureStep> m_step;
  std::unique_ptr<MeasureStep> m_other;
  std::unique_ptr<test::MeasureServer> m_server;
  std::unique_ptr<MeasureStepItem> m_item;
  std::unique_ptr<EditController> m_editor;
};

}  // namespace

// ---------------------------------------------------------------- the inputs

TEST_F(EditControllerTest, eachArgumentGetsTheInputOfItsTypeWithItsStartingValueAndMark) {
  // Saved before loading, because an input takes its value from the step when it is loaded. It is
  // also the one argument the step may hold at the end.
  m_step->setArgument("count", 7);
  load(*m_item);
  ASSERT_EQ(editor().editView()->view(), editor().measureView());

  // What is expected of one argument's input. The incomplete flag is true for a required argument
  // that has neither a saved value nor a default.
  struct Row
  {
    std::string name;
    const char* viewClass;
    QString label;
    QString shown;  // the line edit's text, the chosen entry or "checked"
    bool incomplete;
  };
  // The rows stand in the order in which the measure declares its arguments, and inputs are
  // matched to them by position.
  const std::vector<Row> rows = {
    {"depth", "vantora::DoubleInputView", "Depth (m)<div style=\"font-size:small;margin-top:2px;\">How deep</div>", "",
     true},
    {"count", "vantora::IntegerInputView", "count", "7", false},
    {"label", "vantora::StringInputView", "label", "", false},
    {"side", "vantora::ChoiceInputView", "side", "", false},
    {"roof", "vantora::ChoiceInputView", "roof", "", false},
    {"heated", "vantora::BoolInputView", "heated", "unchecked", true},
    // A path is typed as text, so that a required one can be given at all.
    {"weather", "vantora::StringInputView", "weather", "", true},
    {"more", "vantora::InputView", "", "", false},
  };
  ASSERT_EQ(editor().inputControllers().size(), static_cast<qsizetype>(rows.size()));
  auto* inputs = editor().measureView()->m_inputsLayout;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    const InputController& controller = *editor().inputControllers()[static_cast<qsizetype>(i)];
    EXPECT_EQ(controller.argument().name(), row.name);
    // The class name is compared exactly, so a base class would not pass for the derived input.
    EXPECT_STREQ(controller.m_inputView->metaObject()->className(), row.viewClass);
    // The layout has to hold the views in the same order as the controllers, since the user sees
    // the layout's order.
    EXPECT_EQ(inputs->itemAt(static_cast<int>(i))->widget(), controller.m_inputView.data());
    EXPECT_EQ(controller.isArgumentIncomplete(), row.incomplete);
    // The last row, "more", has a plain view without a label, so it skips this check and also the
    // three value checks below.
    if (QLabel* label = labelOf(row.name)) {
      EXPECT_EQ(label->text(), row.label);
      // The label's colour has to agree with isArgumentIncomplete(), which was checked on its own
      // above.
      EXPECT_EQ(label->styleSheet(), row.incomplete ? kIncomplete : kComplete);
    }
    if (auto* line = viewOf<LineInputView>(row.name)) {
      EXPECT_EQ(line->m_lineEdit->text(), row.shown);
    } else if (auto* choice = viewOf<ChoiceInputView>(row.name)) {
      EXPECT_EQ(choice->m_comboBox->currentText(), row.shown);
    } else if (auto* check = viewOf<BoolInputView>(row.name)) {
      EXPECT_EQ(check->m_checkBox->isChecked() ? "checked" : "unchecked", row.shown);
    }
  }
  // Loading wrote nothing into the step.
  EXPECT_EQ(workflow().getMeasureSteps(MeasureType::ModelMeasure).front().arguments().size(), 1U);
}

TEST_F(EditControllerTest, choicesOfferAnEmptyEntryUnlessTheDefaultNamesOne) {
  // "side" has no default; "roof" has one that is no longer a choice.
  load(*m_item);
  for (const std::string name : {"side", "roof"}) {
    const InputComboBox* box = viewOf<ChoiceInputView>(name)->m_comboBox;
    // Two choices and the empty entry in front of them. A default that names no choice is treated
    // like no default at all.
    ASSERT_EQ(box->count(), 3) << name;
    EXPECT_EQ(box->itemText(0), "") << name;
    // The empty entry carries an invalid variant and not an empty string, so it cannot be mistaken
    // for a choice whose value is "".
    EXPECT_FALSE(box->itemData(0).isValid()) << name;
    EXPECT_EQ(box->currentIndex(), 0) << name;
  }
  const InputComboBox* side = viewOf<ChoiceInputView>("side")->m_comboBox;
  EXPECT_EQ(side->itemText(2), "South");
  // Each entry has two parts: the text "South" is shown, and the value "s" is what goes into the
  // step.
  EXPECT_EQ(side->itemData(2).toString(), "s");

  // Changing the index in code is taken as the user's choice and written at once.
  viewOf<ChoiceInputView>("side")->m_comboBox->setCurrentIndex(2);
  EXPECT_EQ(saved("side"), "s");
  // The empty entry takes the value out of the step again.
  viewOf<ChoiceInputView>("side")->m_comboBox->setCurrentIndex(0);
  // Checks that the value is gone, which saved() could not tell from an empty string.
  EXPECT_FALSE(savedVariant("side"));

  // A saved value selects its entry, by value or by shown text.
  m_step->setArgument("side", std::string("s"));
  // The box reads the saved value only while loading, so a value set on the step from outside
  // needs a new load to be shown.
  load(*m_item);
  EXPECT_EQ(viewOf<ChoiceInputView>("side")->m_comboBox->currentText(), "South");

  // The displayed value can be set without writing anything.
  viewOf<ChoiceInputView>("side")->setDisplayValue("North");
  EXPECT_EQ(viewOf<ChoiceInputView>("side")->m_comboBox->currentText(), "North");
  EXPECT_EQ(saved("side"), "s");
}

TEST_F(EditControllerTest, aRequiredBoxStaysIncompleteUntilItIsClicked) {
  load(*m_item);
  InputCheckBox* box = viewOf<BoolInputView>("heated")->m_checkBox;
  // The box looks unchecked, which could be taken for "false", but no value has been given yet.
  // Only the mark tells these two states apart.
  EXPECT_TRUE(input("heated").isArgumentIncomplete());
  // The signal's argument says whether the step still has incomplete arguments, which is a
  // statement about the whole step and not just this box.
  QSignalSpy changes(m_item.get(), &MeasureStepItem::argumentsChanged);

  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(box->isChecked());
  ASSERT_TRUE(savedVariant("heated"));
  EXPECT_TRUE(savedVariant("heated")->valueAsBoolean());
  EXPECT_EQ(box->m_label->styleSheet(), kComplete);
  QTest::mouseClick(box, Qt::LeftButton);
  // Unchecking saves false instead of removing the value, so the argument stays complete.
  EXPECT_FALSE(savedVariant("heated")->valueAsBoolean());
  // Depth and weather still need a value.
  ASSERT_EQ(changes.count(), 2);
  EXPECT_TRUE(changes.last().at(0).toBool());
}

// ---------------------------------------------------------------- typed text

TEST_F(EditControllerTest, typedTextReachesTheStepOnlyWhenTheArgumentTakesIt) {
  // Both start from a valid value, so that refused text can be seen to leave something in place.
  m_step->setArgument("depth", 1.5);
  m_step->setArgument("count", 4);
  load(*m_item);

  // One change of text and what must hold after it. The cases run in a row: "-" leaves the 2.25 of
  // the case before, and "1e" leaves -3, until "1e3" writes 1000.
  struct Case
  {
    std::string argument;
    QString text;
    std::string saved;  // what the step holds afterwards; empty: no value
    bool incomplete;
  };
  // Each case starts from what the one before left.
  const std::vector<Case> cases = {
    {"depth", "2.25", "2.25", false},
    {"depth", "-", "2.25", true},
    {"depth", "-3", "-3", false},
    {"depth", "1e", "-3", true},
    {"depth", "1e3", "1000", false},
    {"depth", "nan", "1000", true},
    {"depth", "inf", "1000", true},
    {"depth", "", "", true},
    {"count", "99999999999", "4", true},
    {"count", "12", "12", false},
    {"count", "2.5", "12", true},
    // Cleared, the default stands in: not incomplete.
    {"count", "", "", false},
    {"label", "Hello, world", "Hello, world", false},
    {"weather", "/data/weather/Oslo.epw", "/data/weather/Oslo.epw", false},
    {"weather", "", "", true},
  };
  // Refused text marks the input incomplete but keeps the last value. "99999999999" is larger than
  // a 32-bit integer can hold, so count stays 4. Empty text is not refused but removes the value,
  // and whether that leaves the argument incomplete depends on its having a default.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument + " <- \"" + c.text.toStdString() + "\"");
    // Goes straight to the controller, past the line edit and its validator, so text that could
    // not be typed is tried as well.
    input(c.argument).setValue(c.text);
    EXPECT_EQ(saved(c.argument), c.saved);
    EXPECT_EQ(labelOf(c.argument)->styleSheet(), c.incomplete ? kIncomplete : kComplete);
  }
}

// A validator must let through text that is only the beginning of a number, or nobody could type
// one. So the controller gets to see "-" on its own and has to refuse it without losing the old
// value.
TEST_F(EditControllerTest, keystrokesTheValidatorLetsThroughAreHandedOnAsTyped) {
  m_step->setArgument("depth", 1.5);
  load(*m_item);
  QLineEdit* edit = viewOf<LineInputView>("depth")->m_lineEdit;
  // Clearing in code does not count as an edit by the user, so the saved 1.5 survives it.
  edit->clear();
  QTest::keyClicks(edit, "-");
  EXPECT_EQ(edit->text(), "-");
  // The lone minus sign has reached the controller: the label turned red, but 1.5 is still saved.
  EXPECT_EQ(saved("depth"), "1.5");
  EXPECT_EQ(labelOf("depth")->styleSheet(), kIncomplete);
  QTest::keyClicks(edit, "4");
  // The second key makes the text "-4", which is a number, and the whole text is written, not just
  // the new character.
  EXPECT_EQ(saved("depth"), "-4");
  EXPECT_EQ(labelOf("depth")->styleSheet(), kComplete);

  // Deleting all text clears the value; a required argument without default turns red.
  edit->selectAll();
  // One key press deletes the selected text, so the controller sees a single change to empty text,
  // and that is an edit by the user.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(savedVariant("depth"));
  EXPECT_EQ(labelOf("depth")->styleSheet(), kIncomplete);
}

TEST_F(EditControllerTest, savedValuesOfTheWrongTypeAreShownAsUnsetAndKeptUntilChanged) {
  // The three values are a text for a number, a fraction for a whole number, and a value that is
  // not among the choices.
  m_step->setArgument("depth", std::string("deep"));
  m_step->setArgument("count", 2.5);
  m_step->setArgument("side", std::string("west"));
  load(*m_item);

  EXPECT_EQ(viewOf<LineInputView>("depth")->m_lineEdit->text(), "");
  // The fraction is shown rounded, 2.5 as 3, while the step goes on holding 2.5 as a double.
  // Showing a value must not write it back.
  EXPECT_EQ(viewOf<LineInputView>("count")->m_lineEdit->text(), "3");
  // A saved value that matches no choice falls back to the empty entry, but "west" is still in the
  // step.
  EXPECT_EQ(viewOf<ChoiceInputView>("side")->m_comboBox->currentIndex(), 0);
  // A saved value, even one the argument refuses, is a value.
  EXPECT_EQ(labelOf("depth")->styleSheet(), kComplete);
  EXPECT_EQ(saved("depth"), "deep");
  // Were the shown 3 written on loading, the type would be Integer here.
  EXPECT_EQ(savedVariant("count")->variantType(), VariantType::Double);
  EXPECT_EQ(saved("side"), "west");

  // Refused text leaves the saved value too.
  input("depth").setValue(QString("x"));
  EXPECT_EQ(saved("depth"), "deep");
  input("depth").setValue(QString("5"));
  // The first text that the argument takes replaces the saved string, and the value gets the
  // argument's type.
  EXPECT_EQ(savedVariant("depth")->variantType(), VariantType::Double);
  // Editing one argument leaves the unsuitable value of another alone.
  EXPECT_EQ(saved("count"), "2.5");
}

// Each argument the step cannot run with says why as the tool tip of its
// input: one that needs a value, a saved value it refuses, text it refuses.
TEST_F(EditControllerTest, anArgumentTheStepCannotRunWithSaysWhyInItsToolTip) {
  // Two saved values that their arguments refuse, and one that fits, so that heated is expected to
  // have no tool tip.
  m_step->setArgument("count", 2.5);
  m_step->setArgument("side", std::string("west"));
  m_step->setArgument("heated", true);
  load(*m_item);

  const QString needsValue = "Needs a value: the measure does not run without one.";
  // Builds the message for a refused saved value. Text values are quoted by the caller and numbers
  // are not, so the quotes are not added here.
  const auto refused = [](const QString& value, const QString& expected) {
    return "The value saved in the step, " + value + ", is not " + expected
           + ", so the measure does not run with it. Give it a new value.";
  };
  struct Row
  {
    std::string name;
    QString toolTip;
  };
  const std::vector<Row> rows = {
    {"depth", needsValue},
    {"count", refused("2.5", "a whole number")},
    {"label", ""},
    {"side", refused(QString::fromUtf8("\u201Cwest\u201D"), "one of its choices")},
    {"heated", ""},
    {"weather", needsValue},
  };
  // All tips are checked before anything is typed, because from then on a tip tells of the text
  // and no longer of the saved value.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(input(row.name).m_inputView->toolTip(), row.toolTip);
  }

  // Typed text the argument refuses, then text it takes.
  input("depth").setValue(QString("1e"));
  EXPECT_EQ(input("depth").m_inputView->toolTip(),
            QString::fromUtf8("\u201C1e\u201D is not a number: the step keeps its last value until the text is a number."));
  EXPECT_EQ(labelOf("depth")->styleSheet(), kIncomplete);
  input("count").setValue(QString("99999999999"));
  // This text replaces the tip about the saved 2.5: the newer problem is the one shown.
  EXPECT_TRUE(input("count").m_inputView->toolTip().contains("is not a whole number"));
  input("depth").setValue(QString("2"));
  // Once a value is taken the tip has to go, or it would report a problem that no longer exists.
  EXPECT_TRUE(input("depth").m_inputView->toolTip().isEmpty());
  EXPECT_EQ(labelOf("depth")->styleSheet(), kComplete);
  input("count").setValue(QString("4"));
  EXPECT_TRUE(input("count").m_inputView->toolTip().isEmpty());

  // As the modeller sees it: the form, and the tip over a refused value.
  QLineEdit* depthEdit = viewOf<LineInputView>("depth")->m_lineEdit;
  // Leaves a refused "-" in the field, so that both the picture and the tool tip show an input
  // with a problem.
  depthEdit->clear();
  QTest::keyClicks(depthEdit, "-");
  editor().editView()->resize(340, 620);
  // The form has to be visible, with its size set, before its picture is taken and a position in
  // it is turned into a screen position.
  editor().editView()->show();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  // Creates the folder when it is missing and does nothing when it is there, since saving a
  // picture makes no folders.
  QDir().mkpath(folder);
  EXPECT_TRUE(editor().editView()->grab().save(folder + "/MeasureStepEditorProblems.png"));
  QWidget* depth = input("depth").m_inputView;
  // Sends the help event that Qt would send after the pointer has rested on the input, so the test
  // depends neither on a real mouse nor on the hover delay. Local and global position have to
  // agree.
  QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), depth->mapToGlobal(QPoint(10, 10)));
  QCoreApplication::sendEvent(depth, &hover);
  QWidget* tip = nullptr;
  // Qt shows a tool tip in a top-level window of its internal class QTipLabel, which can only be
  // recognised by its class name. The wait handles events until one is visible or the time runs
  // out.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->inherits("QTipLabel") && widget->isVisible()) {
        tip = widget;
      }
    }
    return tip != nullptr;
  }));
  // What the modeller reads there is why the typed text was refused.
  const auto* tipLabel = qobject_cast<const QLabel*>(tip);
  // The tip is a QLabel, which makes its text readable. This stops the test before a null pointer
  // is used below.
  ASSERT_NE(tipLabel, nullptr);
  EXPECT_EQ(tipLabel->text(),
            QString::fromUtf8("\u201C-\u201D is not a number: the step keeps its last value until the text is a number."));
  EXPECT_TRUE(tip->grab().save(folder + "/MeasureStepEditorToolTip.png"));
}

// The library's facade measure, its arguments computed by the server from
// its own code: each input is labelled with its display name and units, and
// says what it is for.
TEST_F(EditControllerTest, theLibrarysFacadeMeasureLabelsItsInputsForTheModeller) {
  const boost::filesystem::path shipped =
    boost::filesystem::path(vantora::test::shippedLibrary()) / "measures" / "d4fdc717-915e-4275-b0b4-c489d18b8ea1";
  boost::filesystem::path source;
  // The folder inside carries a name that is not known here, so the loop takes whatever it finds.
  // It expects just one entry: with several, the last would win.
  for (boost::filesystem::directory_iterator it(shipped), end; it != end; ++it) {
    source = it->path();
  }
  const path folder = workflow().absoluteMeasureDir() / "set_window_to_wall_ratio_by_facade";
  // Also creates missing parent folders; copy_file() below would fail without the target folder.
  boost::filesystem::create_directories(folder);
  // Copies the files at the top level only and not what lies in subfolders.
  for (boost::filesystem::directory_iterator it(source), end; it != end; ++it) {
    boost::filesystem::copy_file(it->path(), folder / it->path().filename());
  }
  // The name given to the step is that of the folder just filled, which is how the measure is
  // found.
  MeasureStep step("set_window_to_wall_ratio_by_facade");
  // Replaces the two steps of the set-up, so this measure is the workflow's only model measure
  // here.
  ASSERT_TRUE(workflow().setMeasureSteps(MeasureType::ModelMeasure, {step}));
  MeasureStepItem item(MeasureType::ModelMeasure, step, &m_app);
  load(item);

  // Display name with the units in brackets, or the name alone where there are no units, in the
  // measure's own order.
  const std::vector<std::pair<std::string, QString>> labels = {
    {"wwr", "Window to Wall Ratio (fraction)"},
    {"sill_height", "Sill Height (in)"},
    {"facade", "Cardinal Direction"},
    {"split_at_doors", "Split Glazing Bands at Doors"},
  };
  ASSERT_EQ(editor().inputControllers().size(), static_cast<qsizetype>(labels.size()));
  for (const auto& [name, label] : labels) {
    SCOPED_TRACE(name);
    const QString text = labelOf(name)->text();
    // Only the beginning is compared: what follows the opening tag is the measure's own
    // description, whose wording may differ. The tag shows that there is one.
    EXPECT_TRUE(text.startsWith(label + "<div style=\"font-size:small;margin-top:2px;\">")) << text.toStdString();
    // No value was saved, yet nothing is marked: the measure can run as it comes.
    EXPECT_EQ(labelOf(name)->styleSheet(), kComplete);
  }
  editor().editView()->resize(340, 560);
  const QString renders = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  QDir().mkpath(renders);
  EXPECT_TRUE(editor().editView()->grab().save(renders + "/FacadeMeasureInputs.png"));
}

// ---------------------------------------------------------------- name and description

TEST_F(EditControllerTest, nameAndDescriptionEditsRenameOnlyTheStepShown) {
  // Made before the first load, so that switching from one step to the other is a single call.
  MeasureStepItem second(MeasureType::ModelMeasure, *m_other, &m_app);
  load(*m_item);
  // The editor keeps one measure view and refills it for each step, so this reference stays valid
  // when the other step is loaded.
  EditRubyMeasureView& view = *editor().measureView();
  EXPECT_EQ(view.m_nameEdit->text(), "First");
  EXPECT_EQ(view.m_descriptionEdit->toPlainText(), "First description");
  EXPECT_EQ(view.m_modelerDescriptionEdit->toPlainText(), "First modeler description");
  EXPECT_TRUE(view.m_modelerDescriptionEdit->isReadOnly());

  QSignalSpy renamed(m_item.get(), &MeasureStepItem::nameChanged);
  // The keys are typed after the existing text, so "First" becomes "First!", and one key gives one
  // name change.
  QTest::keyClicks(view.m_nameEdit, "!");
  EXPECT_EQ(m_step->name().value_or(""), "First!");
  EXPECT_EQ(renamed.count(), 1);
  // No leading white space.
  view.m_nameEdit->clear();
  // The leading space is refused at the keyboard, so the step is named "x" from here on.
  QTest::keyClicks(view.m_nameEdit, " x");
  EXPECT_EQ(view.m_nameEdit->text(), "x");

  // Another step loaded straight away: the edits now belong to it alone.
  load(second);
  EXPECT_EQ(view.m_nameEdit->text(), "Second");
  // Still 8 and not 16: the inputs of the first step have been taken out before those of the
  // second were added.
  EXPECT_EQ(editor().inputControllers().size(), 8);
  EXPECT_EQ(view.m_inputsLayout->count(), 8);
  QTest::keyClicks(view.m_nameEdit, "?");
  // A text edit reports text set in code as a change too, so this stands for typing.
  view.m_descriptionEdit->setPlainText("Second description");
  EXPECT_EQ(m_other->name().value_or(""), "Second?");
  EXPECT_EQ(m_other->description().value_or(""), "Second description");
  // The first step keeps its last name. A connection left over from the first load would have
  // changed it along with the second.
  EXPECT_EQ(m_step->name().value_or(""), "x");
  EXPECT_EQ(m_step->description().value_or(""), "First description");
}

TEST_F(EditControllerTest, resetForgetsTheStepAndEndsOnlyTheEditorsOwnConnections) {
  load(*m_item);
  EditRubyMeasureView& view = *editor().measureView();
  int ownEdits = 0;
  // Connections made by someone else on the same widgets. They show whether the reset cuts only
  // the editor's own or everything attached to the signals.
  QObject::connect(view.m_nameEdit, &QLineEdit::textEdited, [&ownEdits] { ++ownEdits; });
  QObject::connect(view.m_descriptionEdit, &QTextEdit::textChanged, [&ownEdits] { ++ownEdits; });
  // Watches one input weakly to see when it is really deleted.
  const QPointer<InputView> input = editor().inputControllers().front()->m_inputView;

  editor().reset();
  EXPECT_EQ(editor().editView()->view(), editor().nullView());
  EXPECT_EQ(editor().measureStepItem(), nullptr);
  EXPECT_TRUE(editor().inputControllers().isEmpty());
  // The layout is empty at once, although the widgets that were in it still exist.
  EXPECT_EQ(view.m_inputsLayout->count(), 0);
  // The inputs go once the event loop has them.
  ASSERT_TRUE(input);
  // Hidden in the meantime, since a widget taken out of its layout would otherwise stay visible
  // where it was.
  EXPECT_TRUE(input->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(input);

  // The text fields still accept input after the reset, but no step may receive it.
  QTest::keyClicks(view.m_nameEdit, "z");
  view.m_descriptionEdit->setPlainText("changed");
  EXPECT_EQ(m_step->name().value_or(""), "First");
  EXPECT_EQ(m_step->description().value_or(""), "First description");
  // The line edit still tells everyone else: 1 keystroke, 1 text change.
  EXPECT_EQ(ownEdits, 2);
}

TEST_F(EditControllerTest, theEmptyViewAndTheApplyMeasureNowEditorSayWhatToDo) {
  // A fresh editor shows the empty view until it is given a step.
  EditController edit(false);
  EXPECT_EQ(edit.editView()->view(), edit.nullView());
  EXPECT_EQ(edit.nullView()->m_label->text(), "Select a Measure to Edit");
  EXPECT_FALSE(edit.measureView()->m_nameEdit->isReadOnly());

  // The editor for applying a measure at once shows the same fields but lets nobody change the
  // name or the descriptions.
  EditController apply(true);
  EXPECT_EQ(apply.nullView()->m_label->text(), "Select a Measure to Apply");
  apply.setMeasureStepItem(m_item.get(), &m_app);
  EXPECT_TRUE(apply.measureView()->m_nameEdit->isReadOnly());
  // Read-only and disabled are separate states in Qt: the first blocks typing, the second also
  // takes away focus and greys the field, and both are expected.
  EXPECT_FALSE(apply.measureView()->m_nameEdit->isEnabled());
  EXPECT_TRUE(apply.measureView()->m_descriptionEdit->isReadOnly());
  EXPECT_FALSE(apply.measureView()->m_descriptionEdit->isEnabled());
  // The modeler description is read-only in either kind of editor.
  EXPECT_TRUE(apply.measureView()->m_modelerDescriptionEdit->isReadOnly());
}

TEST_F(EditControllerTest, clearingTheInputsReportsAnEntryWithoutWidget) {
  EditRubyMeasureView view(false);
  view.addInputView(new QLabel("one"));
  // A spacing is a layout entry without a widget, which clear() does not expect to meet among the
  // inputs.
  view.m_inputsLayout->addSpacing(4);
  StringStreamLogSink log;
  log.setChannelRegex("BOOST_ASSERT");
  view.clear();
  // The odd entry is reported but does not stop the clearing: both entries are gone.
  EXPECT_EQ(view.m_inputsLayout->count(), 0);
  // One message for two entries: the label is removed quietly, and only the spacing is logged.
  ASSERT_EQ(log.logMessages().size(), 1U);
  EXPECT_NE(log.logMessages().front().logMessage().find("widget"), std::string::npos);
}

// ---------------------------------------------------------------- a failing server

TEST_F(EditControllerTest, aServerThatFailsWhenAStepIsShownGivesTheReasonInsteadOfTheInputs) {
  // One way for the server to fail, with a part of the reason that the panel has to show. The
  // replies are a broken body with a good status, an error status, and no answer at all.
  struct Failure
  {
    const char* what;
    LoopbackHttpServer::Reply reply;
    std::string reason;
  };
  const std::vector<Failure> failures = {
    {"garbage", {200, "application/json", "{\"arguments\": 12", false}, "Error computing arguments"},
    {"error", {500, "text/plain", "server broke", false}, "server broke"},
    {"silent", {200, "application/json", "", true}, "Error computing arguments"},
  };
  // The silent server costs the client's whole wait, which follows the measures' time-out.
  const test::ScopedVariable shortWait("VANTORA_MEASURE_ARGUMENTS_TIMEOUT", "0.2");
  // Loads once from the working server, so each failure has to clear away real inputs and not just
  // find an empty panel.
  load(*m_item);
  ASSERT_FALSE(editor().inputControllers().isEmpty());
  // The whole workflow as text, so any write to any step during the failures would show.
  const std::string before = workflow().string();
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    // A new server for each failure that gives this reply to requests for arguments. It lives for
    // one pass, and the next pass sets another address.
    LoopbackHttpServer server(LoopbackHttpServer::Reply{}, {{"/compute_arguments", failure.reply}});
    manager().setUrl(QUrl(server.baseUrl()));
    // A fresh copy of the model drops the arguments computed so far.
    manager().saveTempModel(m_tempDir);
    // Needed because a load shows the arguments it gets at that moment; the panel does not ask
    // again by itself.
    load(*m_item);

    EXPECT_EQ(editor().editView()->view(), editor().measureView());
    EXPECT_TRUE(editor().inputControllers().isEmpty());
    // The message takes the place of the inputs in the same layout, and is the only entry there,
    // so the message of the pass before has been removed.
    ASSERT_EQ(editor().measureView()->m_inputsLayout->count(), 1);
    auto* reason = qobject_cast<QLabel*>(editor().measureView()->m_inputsLayout->itemAt(0)->widget());
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->text().startsWith("Failed to compute arguments for measure: "));
    EXPECT_NE(reason->text().toStdString().find(failure.reason), std::string::npos) << reason->text().toStdString();
    // The rest of the panel still works: only the inputs depend on the server.
    EXPECT_EQ(editor().measureView()->m_nameEdit->text(), "First");
  }
  EXPECT_EQ(workflow().string(), before);

  // The server back: the next load shows the inputs again.
  manager().setUrl(m_server->url());
  // No fresh copy of the model is saved this time, so a failed computation must not be remembered
  // as the answer.
  load(*m_item);
  EXPECT_EQ(editor().inputControllers().size(), 8);
  EXPECT_EQ(editor().measureView()->m_inputsLayout->count(), 8);
}

TEST_F(EditControllerTest, anInputWhoseStepCannotBeCheckedAnyMoreKeepsItsValueAndLogs) {
  // The inputs come from the working server; it is replaced only afterwards, so there is an input
  // to type into.
  load(*m_item);
  LoopbackHttpServer server(LoopbackHttpServer::Reply{},
                            {{"/compute_arguments", LoopbackHttpServer::Reply{500, "text/plain", "server broke", false}}});
  manager().setUrl(QUrl(server.baseUrl()));
  // Drops the arguments computed so far. Otherwise the check after the write could be answered
  // from them and would not meet the failing server.
  manager().saveTempModel(m_tempDir);
  StringStreamLogSink log;
  log.setChannelRegex("vantora\\.EditController");
  // Only errors count here, so ordinary messages of the editor cannot satisfy the last check.
  log.setLogLevel(Error);

  // The value is written; only the incomplete mark cannot be worked out.
  input("depth").setValue(QString("8"));
  // The write comes before the check, so a server failure cannot cost the user what was typed.
  EXPECT_EQ(saved("depth"), "8");
  EXPECT_FALSE(log.logMessages().empty());
}

// ---------------------------------------------------------------- re-entrancy

TEST_F(EditControllerTest, aResetWhileAnInputWritesLetsTheWriteFinishAndIgnoresLaterOnes) {
  load(*m_item);
  // Weak pointers to the controller and its view: the editor drops its own hold on them in the
  // reset, and the test must not keep them alive.
  const QPointer<InputController> depth = editor().inputControllers().front().data();
  const QPointer<InputView> view = depth->m_inputView;
  // Fetched now, because the editor can no longer look up the input once it has been reset.
  QLineEdit* edit = viewOf<LineInputView>("depth")->m_lineEdit;
  // The write computes the arguments afresh, pumping events: the panel is
  // reset from under the input meanwhile.
  manager().saveTempModel(m_tempDir);
  // A zero timer fires as soon as events are handled, which first happens inside the write caused
  // by the key below. With the editor as context it is dropped if the editor goes first.
  QTimer::singleShot(0, m_editor.get(), [this] { editor().reset(); });
  QTest::keyClicks(edit, "6");
  // The reset came while the write was under way, and the value still arrived.
  EXPECT_EQ(saved("depth"), "6");
  EXPECT_TRUE(editor().inputControllers().isEmpty());
  // Neither the controller nor its line edit went while they were busy.
  ASSERT_TRUE(depth);
  ASSERT_TRUE(view);
  // The flag tells a controller that it has been let go of, although it lives on until the event
  // loop deletes it.
  EXPECT_TRUE(depth->isReleased());
  EXPECT_TRUE(view->isHidden());

  // A controller that was reset writes nothing, however it is reached.
  depth->setValue(QString("9"));
  // The overload for check boxes has to refuse as well; text and truth values reach the step by
  // different calls.
  depth->setValue(true);
  // The hidden line edit still takes the key and reports it, so the controller is the one that has
  // to ignore it.
  QTest::keyClicks(edit, "9");
  EXPECT_EQ(saved("depth"), "6");

  // Runs the deletions put off by the reset. By now neither object is on the call stack, so both
  // go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(depth);
  EXPECT_FALSE(view);
}

TEST_F(EditControllerTest, aStepLoadedWhileAnotherLoadsTakesOver) {
  MeasureStepItem second(MeasureType::ModelMeasure, *m_other, &m_app);
  // Without computed arguments at hand the load has to ask the server and handle events while it
  // waits, which gives the timer its chance to run inside it.
  manager().saveTempModel(m_tempDir);
  // Loads the second step while the first load is still waiting for its arguments.
  QTimer::singleShot(0, &editor(), [&] { load(second); });
  load(*m_item);
  // The outer load finishes last but must notice that it has been overtaken and leave the panel as
  // it is.
  EXPECT_EQ(editor().measureStepItem(), &second);
  EXPECT_EQ(editor().measureView()->m_nameEdit->text(), "Second");
  // If the outer load went on to add its inputs as well, there would be 16 here.
  EXPECT_EQ(editor().inputControllers().size(), 8);
  EXPECT_EQ(editor().measureView()->m_inputsLayout->count(), 8);
}
