// The simulation settings form: what opening it adds to the model, the
// run-period dates, the radiance presets, the derived switches, the schedule
// list and the units. Driven through the editors' signals, headless.

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/simulation/SimSettingsTabController.hpp>
#include <vantora_lib/simulation/SimSettingsView.hpp>

#include <shared_gui_components/lists/CollapsibleSections.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/simulation/ConvergenceLimits.hpp>
#include <roriruveru/model/simulation/HeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/InsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputControlReportingTolerances.hpp>
#include <roriruveru/model/simulation/OutputDiagnostics.hpp>
#include <roriruveru/model/simulation/OutputJSON.hpp>
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>
#include <roriruveru/model/simulation/OutsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/RadianceParameters.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/simulation/SizingParameters.hpp>
#include <roriruveru/model/simulation/Timestep.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/model/simulation/ZoneAirContaminantBalance.hpp>
#include <roriruveru/model/simulation/ZoneAirHeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;

namespace {

// Finds a field by its accessible name among the form's descendants of type W. The type is part of
// the search, so widgets of another class under the same label are passed over; of several matches
// the first is taken.
template <typename W>
W* editor(const QWidget& form, const QString& label) {
  for (auto* widget : form.findChildren<W*>()) {
    if (widget->accessibleName() == label) {
      return widget;
    }
  }
  // Records the failure without leaving the function. The ASSERT macros contain a bare return and
  // cannot be used in a function that returns a value.
  ADD_FAILURE() << "no editor " << label.toStdString();
  return nullptr;
}

// Keeps the display order and the empty texts, because a blank item is part of what the tests
// compare.
QStringList items(const QComboBox& box) {
  QStringList result;
  for (int i = 0; i < box.count(); ++i) {
    result << box.itemText(i);
  }
  return result;
}

// Takes the first label inside the field as its unit. The superscript tags are flattened to a
// caret, so a raised 2 after W/m reads W/m^2. text() returns a copy, so the label itself stays as
// it is. A field without a label gives an empty string.
std::string shownUnits(const VTQuantityEdit2& edit) {
  for (auto* label : edit.findChildren<QLabel*>()) {
    return label->text().replace("<sup>", "^").remove("</sup>").toStdString();
  }
  return "";
}

// Serves both kinds of editor: VTIntegerEdit2 is itself a line edit, while a quantity field holds
// one as a child. The cast comes first because findChild looks only at descendants and would miss
// the widget itself.
QString shownText(const QWidget& edit) {
  if (auto* line = qobject_cast<const QLineEdit*>(&edit)) {
    return line->text();
  }
  if (auto* line = edit.findChild<QLineEdit*>()) {
    return line->text();
  }
  return {};
}

// Runs the form directly on a model, without a document. Form and test work on the same m_model,
// so an edit made on one side can be checked on the other.
class SimSettingsViewTest : public ::testing::Test
{
 protected:
  // Builds a new form on the current state of the model, in SI units unless told otherwise. The
  // form has no parent, so the returned pointer is its only owner and dropping it destroys the
  // form.
  std::unique_ptr<SimSettingsView> open(bool isIP = false) {
    return std::make_unique<SimSettingsView>(isIP, m_model, nullptr);
  }

  // Stores a begin or end date the SDK's setters would refuse.
  void storeRaw(unsigned field, int value) {
    auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
    // A failed ASSERT leaves storeRaw only; the calling test is marked as failed but goes on.
    ASSERT_TRUE(runPeriod.setString(field, std::to_string(value)));
  }

  // Made anew for each test and destroyed after the test body, so it outlives the forms, which are
  // local to the bodies.
  model::Model m_model;
};

// The first opening creates and adjusts, the second has to respect what the model holds. In
// between, the test sets the opposite of what the first opening left: JSON on and the summary
// reports emptied.
TEST_F(SimSettingsViewTest, OpeningAddsEveryMissingSettingsObjectAndAdjustsTheNewOutputObjects) {
  auto form = open();
  // Uses the optional getters, which only look. getUniqueModelObject would add a missing object,
  // and the check could then never fail.
  const std::pair<const char*, bool> held[] = {
    {"RunPeriod", m_model.getOptionalUniqueModelObject<model::RunPeriod>().has_value()},
    {"YearDescription", m_model.getOptionalUniqueModelObject<model::YearDescription>().has_value()},
    {"SimulationControl", m_model.getOptionalUniqueModelObject<model::SimulationControl>().has_value()},
    {"SizingParameters", m_model.getOptionalUniqueModelObject<model::SizingParameters>().has_value()},
    {"ProgramControl", m_model.getOptionalUniqueModelObject<model::ProgramControl>().has_value()},
    {"Timestep", m_model.getOptionalUniqueModelObject<model::Timestep>().has_value()},
    {"Tolerances", m_model.getOptionalUniqueModelObject<model::OutputControlReportingTolerances>().has_value()},
    {"ConvergenceLimits", m_model.getOptionalUniqueModelObject<model::ConvergenceLimits>().has_value()},
    {"ShadowCalculation", m_model.getOptionalUniqueModelObject<model::ShadowCalculation>().has_value()},
    {"Inside", m_model.getOptionalUniqueModelObject<model::InsideSurfaceConvectionAlgorithm>().has_value()},
    {"Outside", m_model.getOptionalUniqueModelObject<model::OutsideSurfaceConvectionAlgorithm>().has_value()},
    {"HeatBalance", m_model.getOptionalUniqueModelObject<model::HeatBalanceAlgorithm>().has_value()},
    {"ZoneAir", m_model.getOptionalUniqueModelObject<model::ZoneAirHeatBalanceAlgorithm>().has_value()},
    {"Contaminant", m_model.getOptionalUniqueModelObject<model::ZoneAirContaminantBalance>().has_value()},
    {"Capacitance",
     m_model.getOptionalUniqueModelObject<model::ZoneCapacitanceMultiplierResearchSpecial>().has_value()},
    {"OutputJSON", m_model.getOptionalUniqueModelObject<model::OutputJSON>().has_value()},
    {"SummaryReports", m_model.outputTableSummaryReports().has_value()},
    {"Diagnostics", m_model.getOptionalUniqueModelObject<model::OutputDiagnostics>().has_value()},
    {"Radiance", m_model.getOptionalUniqueModelObject<model::RadianceParameters>().has_value()},
  };
  for (const auto& [name, present] : held) {
    EXPECT_TRUE(present) << name;
  }
  EXPECT_FALSE(m_model.getUniqueModelObject<model::OutputJSON>().outputJSON());
  EXPECT_FALSE(editor<VTSwitch2>(*form, "Output JSON")->isChecked());
  EXPECT_TRUE(editor<VTSwitch2>(*form, "Enable AllSummary Report")->isChecked());

  // Opening again changes nothing that exists.
  auto json = m_model.getUniqueModelObject<model::OutputJSON>();
  json.setOutputJSON(true);
  auto reports = *m_model.outputTableSummaryReports();
  reports.removeAllSummaryReports();
  // Destroys the first form before the second is built, so a form still connected to the model
  // cannot take part in the result.
  form.reset();
  form = open();
  EXPECT_TRUE(json.outputJSON());
  EXPECT_TRUE(reports.summaryReports().empty());
  EXPECT_FALSE(editor<VTSwitch2>(*form, "Enable AllSummary Report")->isChecked());

  // Every section starts collapsed.
  for (auto* section : form->findChildren<CollapsibleInspector*>()) {
    // The form is never shown in this test, so isVisible would be false for an open section as
    // well; isHidden asks for the state of the section's own body.
    EXPECT_TRUE(section->inspector()->isHidden());
  }
}

TEST_F(SimSettingsViewTest, AStoredDateTheYearLacksShowsTheNearestValidDayAndIsNotWritten) {
  struct Case
  {
    int month;
    int day;
    QDate shown;
  };
  // 2009, the assumed year of a new model, is no leap year. The SDK refuses
  // months outside 1 to 12 and days outside 1 to 31 already.
  const Case cases[] = {{2, 29, {2009, 2, 28}}, {4, 31, {2009, 4, 30}}, {9, 31, {2009, 9, 30}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
    // Fields 2 and 3 are the begin month and the begin day. Written one at a time as raw text,
    // they can form a pair such as 4 and 31.
    storeRaw(2, c.month);
    storeRaw(3, c.day);
    auto form = open();
    // For 4/31 the month is kept and the day cut to the last one April has, which gives 30 April
    // 2009.
    EXPECT_EQ(form->startDateEdit()->date(), c.shown);
    auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
    // Filling the date edit must not count as an edit by the user: the model still holds day 31
    // while the screen shows 30.
    EXPECT_EQ(runPeriod.getBeginMonth(), c.month);
    EXPECT_EQ(runPeriod.getBeginDayOfMonth(), c.day);
  }
}

TEST_F(SimSettingsViewTest, EditedDatesReachTheRunPeriodExactlyDecemberThirtyFirstIncluded) {
  struct Case
  {
    bool start;
    QDate chosen;
    // Both ends are listed because moving one past the other carries the other along. With the
    // period at 3/31 to 12/31, an end of 2/10 pulls the start back to 2/10 as well.
    int beginMonth, beginDay, endMonth, endDay;
  };
  // Applied in order on one form; each row is the run period after the edit.
  const Case cases[] = {
    {false, {2009, 12, 31}, 1, 1, 12, 31},
    {true, {2009, 1, 31}, 1, 31, 12, 31},
    {true, {2009, 2, 15}, 2, 15, 12, 31},
    {true, {2009, 3, 31}, 3, 31, 12, 31},
    {false, {2009, 2, 10}, 2, 10, 2, 10},   // the start follows the end back
    {true, {2009, 12, 31}, 12, 31, 12, 31},  // the end follows the start forward
  };
  // Opened once, outside the loop, since each row builds on the dates the previous one left.
  auto form = open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.toString(Qt::ISODate).toStdString());
    (c.start ? form->startDateEdit() : form->endDateEdit())->setDate(c.chosen);
    auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
    EXPECT_EQ(runPeriod.getBeginMonth(), c.beginMonth);
    EXPECT_EQ(runPeriod.getBeginDayOfMonth(), c.beginDay);
    EXPECT_EQ(runPeriod.getEndMonth(), c.endMonth);
    EXPECT_EQ(runPeriod.getEndDayOfMonth(), c.endDay);
  }
}

TEST_F(SimSettingsViewTest, ANewAssumedYearReRangesTheDatesWithoutWritingTheRunPeriod) {
  auto form = open();
  auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
  // Set through the model while the form is open, so 4 March is the start date the form has to
  // carry into the new year.
  runPeriod.setBeginMonth(3);
  runPeriod.setBeginDayOfMonth(4);
  ASSERT_TRUE(m_model.getUniqueModelObject<model::YearDescription>().setCalendarYear(2024));
  EXPECT_EQ(form->startDateEdit()->minimumDate(), QDate(2024, 1, 1));
  EXPECT_EQ(form->endDateEdit()->maximumDate(), QDate(2024, 12, 31));
  // 4 March 2009 lies before the new minimum, and a date edit clamps such a date to it, here 1
  // January 2024. Month and day therefore have to come from the run period again once the range
  // has changed.
  EXPECT_EQ(form->startDateEdit()->date(), QDate(2024, 3, 4));
  // Had the clamped date been written on the way, the month would now be 1.
  EXPECT_EQ(runPeriod.getBeginMonth(), 3);
}

TEST_F(SimSettingsViewTest, RadiancePresetsFollowTheModelAndWriteOnlyWhenClicked) {
  auto radiance = m_model.getUniqueModelObject<model::RadianceParameters>();
  struct Case
  {
    const char* name;
    // The lambdas capture radiance by reference and run in turn on the same model. The custom case
    // therefore starts from the fine settings and departs from them in one value.
    std::function<void()> prepare;
    // Id of the button expected to be checked: 0 for coarse, 1 for fine, 2 for custom.
    int checked;
  };
  const Case cases[] = {
    {"coarse", [&] { radiance.applyCoarseSettings(); }, 0},
    {"fine", [&] { radiance.applyFineSettings(); }, 1},
    {"custom", [&] { radiance.setAmbientBouncesVMX(3); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    auto form = open();
    EXPECT_EQ(form->radianceGroup()->checkedId(), c.checked);
    auto* field = editor<VTIntegerEdit2>(*form, "Ambient Bounces VMX");
    EXPECT_EQ(field->isEnabled(), c.checked == 2);
  }

  // The model still has the custom value of the last case, so this form starts on button 2 and the
  // click on fine is a real change.
  auto form = open();
  auto* field = editor<VTIntegerEdit2>(*form, "Ambient Bounces VMX");
  form->radianceGroup()->button(1)->click();
  EXPECT_TRUE(radiance.isFineSettings());
  EXPECT_FALSE(field->isEnabled());
  // The field showed 3 before the click; it has to be refreshed from the model although it is now
  // disabled.
  EXPECT_EQ(shownText(*field), QString::number(radiance.ambientBouncesVMX()));
  // Choosing custom only unlocks the field. The values stay as the fine preset wrote them, so the
  // model still counts as fine.
  form->radianceGroup()->button(2)->click();
  EXPECT_TRUE(radiance.isFineSettings());
  EXPECT_TRUE(field->isEnabled());
  form->radianceGroup()->button(0)->click();
  EXPECT_TRUE(radiance.isCoarseSettings());
}

TEST_F(SimSettingsViewTest, ListDerivedSwitchesAddAndRemoveOnlyTheirEntry) {
  auto form = open();
  auto reports = *m_model.outputTableSummaryReports();
  auto* allSummary = editor<VTSwitch2>(*form, "Enable AllSummary Report");
  // The switch starts on, because opening the form on a new model leaves the AllSummary report in
  // it, so this click takes the entry out.
  allSummary->click();
  EXPECT_FALSE(reports.summaryReportIndex("AllSummary"));
  // Here the list changes on the model's side, and the switch has to follow without being clicked.
  reports.addSummaryReport("AllSummary");
  EXPECT_TRUE(allSummary->isChecked());

  auto diagnostics = m_model.getUniqueModelObject<model::OutputDiagnostics>();
  // The middle key is in lower case, which checks that the switch finds its entry regardless of
  // case. The other two show that a removal leaves its neighbours and their order alone.
  ASSERT_TRUE(diagnostics.setKeys({"DisplayAllWarnings", "displayextrawarnings", "ReportDuringWarmup"}));
  auto* extraWarnings = editor<VTSwitch2>(*form, "Enable DisplayExtraWarnings");
  EXPECT_TRUE(extraWarnings->isChecked());
  extraWarnings->click();
  EXPECT_EQ(diagnostics.keys(), (std::vector<std::string>{"DisplayAllWarnings", "ReportDuringWarmup"}));
  extraWarnings->click();
  EXPECT_TRUE(extraWarnings->isChecked());
}

TEST_F(SimSettingsViewTest, ChoicesOfferTheValidValuesAndTheEmptyItemResets) {
  auto form = open();
  auto* solar = editor<VTComboBox2>(*form, "Solar Distribution");
  QStringList valid;
  // The expected values come from the SDK and not from literals, so they follow what the schema
  // allows. Unlike the clipping list further down, this one has no blank item.
  for (const auto& v : model::SimulationControl::validSolarDistributionValues()) {
    valid << QString::fromStdString(v);
  }
  EXPECT_EQ(items(*solar), valid);

  auto shadow = m_model.getUniqueModelObject<model::ShadowCalculation>();
  auto* clipping = editor<VTComboBox2>(*form, "Polygon Clipping Algorithm");
  // With fewer than two items, the last one chosen below would be the blank item itself.
  ASSERT_GE(clipping->count(), 2);
  EXPECT_EQ(clipping->itemText(0), QString());
  const QString other = clipping->itemText(clipping->count() - 1);
  clipping->setCurrentIndex(clipping->count() - 1);
  EXPECT_EQ(shadow.polygonClippingAlgorithm(), other.toStdString());
  clipping->setCurrentIndex(0);
  EXPECT_TRUE(shadow.isPolygonClippingAlgorithmDefaulted());
  // After the reset the box shows the name of the default now in force and does not stay on the
  // blank item.
  EXPECT_EQ(clipping->currentText().toStdString(), shadow.polygonClippingAlgorithm());
}

TEST_F(SimSettingsViewTest, RefusedNumbersShowTheModelsValueAgain) {
  auto form = open();
  auto timestep = m_model.getUniqueModelObject<model::Timestep>();
  auto* perHour = editor<VTIntegerEdit2>(*form, "Number Of Timesteps Per Hour");
  struct Case
  {
    QString typed;
    int stored;
  };
  // Applied in order: a refused value leaves the previous one.
  const Case cases[] = {{"4", 4}, {"0", 4}, {"61", 4}, {"abc", 4}, {"60", 60}};
  // The first entry stores 4, which the next three refused entries must leave in place. As 60 is
  // accepted and 61 is not, the upper limit is 60.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    auto* line = qobject_cast<QLineEdit*>(perHour);
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, c.typed);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(timestep.numberOfTimestepsPerHour(), c.stored);
    // Model and screen are checked separately, since a refused text such as abc could stay visible
    // although nothing was stored.
    EXPECT_EQ(shownText(*perHour), QString::number(c.stored));
  }
}

TEST_F(SimSettingsViewTest, TheOutdoorCarbonDioxideListOffersSuitableSchedulesByName) {
  // Limits the carbon dioxide list accepts: dimensionless, continuous and with a lower limit of 0.
  model::ScheduleTypeLimits dimensionless(m_model);
  dimensionless.setUnitType("Dimensionless");
  dimensionless.setLowerLimitValue(0);
  dimensionless.setNumericType("Continuous");
  model::ScheduleTypeLimits temperature(m_model);
  temperature.setUnitType("Temperature");
  for (const char* name : {"b", "A", "c"}) {
    // The variable is only a handle, so the schedule stays in the model when it goes out of scope.
    // These three have no type limits and are offered all the same.
    model::ScheduleConstant schedule(m_model);
    schedule.setName(name);
  }
  model::ScheduleConstant suitable(m_model);
  suitable.setName("d suitable");
  suitable.setScheduleTypeLimits(dimensionless);
  model::ScheduleConstant unsuitable(m_model);
  unsuitable.setName("e unsuitable");
  unsuitable.setScheduleTypeLimits(temperature);

  auto form = open();
  auto* box = editor<VTComboBox2>(*form, "Outdoor Carbon Dioxide Schedule Name");
  // Sorted by name and not by creation, as A was created after b. A blank item comes first.
  EXPECT_EQ(items(*box), (QStringList{"", "A", "b", "c", "d suitable"}));
}

TEST_F(SimSettingsViewTest, SwitchingUnitsConvertsOnlyFieldsWithUnits) {
  auto form = open(false);
  struct Case
  {
    const char* label;
    std::string si;
    std::string ip;
  };
  const Case cases[] = {
    {"Temperature Convergence Tolerance Value", "K", "R"},
    {"Tolerance For Time Heating Setpoint Not Met", "K", "R"},
    {"Surface Temperature Upper Limit", "C", "F"},
    {"Minimum Surface Convection Heat Transfer Coefficient Value", "W/m^2*K", "Btu/ft^2*hr*R"},
    {"Heating Sizing Factor", "", ""},
    {"Temperature Capacity Multiplier", "", ""},
  };
  // Keeps the SI texts in the order of the cases, so that index i below means the same field in
  // both lists.
  std::vector<QString> siText;
  for (const auto& c : cases) {
    auto* edit = editor<VTQuantityEdit2>(*form, c.label);
    EXPECT_EQ(shownUnits(*edit), c.si) << c.label;
    siText.push_back(shownText(*edit));
  }
  emit form->toggleUnitsClicked(true);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto* edit = editor<VTQuantityEdit2>(*form, cases[i].label);
    EXPECT_EQ(shownUnits(*edit), cases[i].ip) << cases[i].label;
    // Only plain numbers have to read the same after the switch. A field with units may show a
    // converted number, so just its unit is checked.
    if (cases[i].si.empty()) {
      EXPECT_EQ(shownText(*edit), siText[i]) << cases[i].label;
    }
  }
}

// The sizing switches show the SDK's value: left at their defaults, on for
// the runs the model's autosized systems need.
TEST_F(SimSettingsViewTest, SizingSwitchesLeftAtTheirDefaultsShowWhatTheModelNeeds) {
  // Each turn gives a new zone an air system of its own, so the model holds two systems before the
  // form opens.
  for (int i = 0; i < 2; ++i) {
    model::ThermalZone zone(m_model);
    model::addSystemType3(m_model).multiAddBranchForZone(zone);
  }
  auto form = open();
  auto* zoneSizing = editor<VTSwitch2>(*form, "Do Zone Sizing Calculation");
  auto* systemSizing = editor<VTSwitch2>(*form, "Do System Sizing Calculation");
  auto* plantSizing = editor<VTSwitch2>(*form, "Do Plant Sizing Calculation");
  EXPECT_TRUE(zoneSizing->isChecked());
  EXPECT_TRUE(systemSizing->isChecked());
  EXPECT_FALSE(plantSizing->isChecked());

  // Switched off, it stays off, as the modeller set it.
  zoneSizing->click();
  const auto control = m_model.getUniqueModelObject<model::SimulationControl>();
  // The click has to store a value. A switch left at its default would go on following the model's
  // needs and show on again.
  EXPECT_FALSE(control.isDoZoneSizingCalculationDefaulted());
  EXPECT_FALSE(control.doZoneSizingCalculation());
  EXPECT_FALSE(zoneSizing->isChecked());
  zoneSizing->click();

  for (auto* section : form->findChildren<CollapsibleInspector*>()) {
    // Opens the section that holds the sizing switch and closes the others, which keeps the
    // picture short.
    section->header()->setChecked(section->isAncestorOf(zoneSizing));
  }
  // The size hint is read after the sections were set, because their state decides the height.
  form->resize(1100, form->sizeHint().height());
  // Put on for the picture only and taken off right after it, so the look does not carry over into
  // the tests that follow.
  test::putOnApplicationLook();
  test::saveScreenshot(*form, QStringLiteral("simulation_settings_sizing_switches"));
  test::takeOffApplicationLook();
}

TEST_F(SimSettingsViewTest, TheTabShowsTheFormAndRelaysUnits) {
  SimSettingsTabController controller(false, m_model);
  auto* view = qobject_cast<SimSettingsTabView*>(controller.mainTabView());
  ASSERT_NE(view, nullptr);
  auto* form = view->simSettingsView();
  auto* edit = editor<VTQuantityEdit2>(*form, "Surface Temperature Upper Limit");
  // Emitted on the controller and not on the form, so the test fails if the controller stops
  // passing the unit switch on.
  emit controller.toggleUnitsClicked(true);
  EXPECT_EQ(shownUnits(*edit), "F");

  for (auto* section : form->findChildren<CollapsibleInspector*>()) {
    section->header()->setChecked(true);
  }
  view->resize(1100, 900);
  // Gives the form its full height with the sections open, so the picture shows it whole and not
  // just what fits into the view.
  form->resize(1100, form->sizeHint().height());
  test::putOnApplicationLook();
  test::saveScreenshot(*form, QStringLiteral("simulation_settings_form"));
  test::takeOffApplicationLook();
}

}  // namespace
