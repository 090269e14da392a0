// The Life Cycle Costs page: opening it writes nothing, only clicks write the
// analysis type and the NIST choice, the ten per-fuel rates come from one
// table, refused values show the stored ones again, and the FEMP link opens
// through the desktop service.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "sdk/model/ModelTestSupport.hpp"
#include "support/RecordingDesktopServices.hpp"

#include <vantora_lib/location/LifeCycleCostsView.hpp>

#include <model_editor/DesktopServices.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>

#include <roriruveru/model/site/LifeCycleCostParameters.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

using namespace vantora;
using Parameters = model::LifeCycleCostParameters;
using vantora::test::changesDuring;
using vantora::test::typeAndEnter;

namespace {

// A radio button is hit on its indicator and text, at its left.
void clickRadio(QAbstractButton* button) {
  // A layout may stretch the button far beyond its text. Its centre can then lie outside the area
  // that reacts, and a click there would do nothing.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

double shownNumber(const QWidget& edit) {
  return QString::fromStdString(test::shownText(edit)).toDouble();
}

// The first two fields are stored in the model, the other three are what the page must show for
// them. Type 0 is FEMP and 1 is Custom; page 0 belongs to the NIST rates and page 1 to the user's
// own.
struct OpeningCase
{
  const char* analysisType;
  bool useNist;
  int checkedType;
  int stackPage;
  bool discountRateOpen;
};

class LifeCycleCostsOpening : public testing::TestWithParam<OpeningCase>
{};

TEST_P(LifeCycleCostsOpening, showsTheStoredChoicesAndWritesNothing) {
  const OpeningCase& c = GetParam();
  model::Model model;
  auto parameters = model.getUniqueModelObject<Parameters>();
  // Stored before the counting starts, so neither creating the parameters nor these two writes
  // count as changes made by the view.
  ASSERT_TRUE(parameters.setAnalysisType(c.analysisType));
  ASSERT_TRUE(parameters.setUseNISTFuelEscalationRates(c.useNist));

  std::unique_ptr<LifeCycleCostsView> view;
  // Just the construction is counted. The pointer is declared outside the lambda so that the view
  // survives it for the checks below.
  EXPECT_EQ(changesDuring(parameters, [&] { view = std::make_unique<LifeCycleCostsView>(model); }), 0);
  EXPECT_EQ(view->fempGroup()->checkedId(), c.checkedType);
  // The ids run opposite to the flag: button 0 means the NIST rates are used, button 1 that they
  // are not.
  EXPECT_EQ(view->nistGroup()->checkedId(), c.useNist ? 0 : 1);
  EXPECT_EQ(view->nistStack()->currentIndex(), c.stackPage);
  EXPECT_EQ(view->realDiscountRateEdit()->isEnabled(), c.discountRateOpen);
  EXPECT_TRUE(view->analysisLengthEdit()->isEnabled());
  EXPECT_EQ(test::shownText(*view->analysisLengthEdit()), "25");
}

// All four combinations, which shows that the two choices are independent: the stack follows the
// NIST flag alone, and the discount rate opens with Custom whatever that flag is.
INSTANTIATE_TEST_SUITE_P(StoredChoices, LifeCycleCostsOpening,
                         testing::Values(OpeningCase{"FEMP", true, 0, 0, false},
                                         OpeningCase{"FEMP", false, 0, 1, false},
                                         OpeningCase{"Custom", true, 1, 0, true},
                                         OpeningCase{"Custom", false, 1, 1, true}));

// Building the view creates the missing parameters. The region and the sector must then show blank
// and not the first entry of their lists, which would look like a choice somebody had made.
TEST(LifeCycleCostsView, aModelWithoutParametersGetsThemAndShowsNoNistChoice) {
  model::Model model;
  ASSERT_FALSE(model.getOptionalUniqueModelObject<Parameters>());
  LifeCycleCostsView view(model);
  ASSERT_TRUE(model.getOptionalUniqueModelObject<Parameters>());
  EXPECT_EQ(view.nistRegionEdit()->currentText(), "");
  EXPECT_EQ(view.nistSectorEdit()->currentText(), "");
  EXPECT_DOUBLE_EQ(shownNumber(*view.realDiscountRateEdit()), 0.03);
}

TEST(LifeCycleCostsView, clicksWriteTheAnalysisTypeAndTheNistChoice) {
  model::Model model;
  LifeCycleCostsView view(model);
  // Sized and shown first, because the clicks are aimed by the buttons' real geometry.
  view.resize(1000, 700);
  view.show();
  const auto parameters = model.getUniqueModelObject<Parameters>();

  // Each group is taken to button 1 and later back to 0, so the write, the enabled state and the
  // stack page are checked in both directions.
  clickRadio(view.fempGroup()->button(1));
  EXPECT_EQ(parameters.analysisType(), "Custom");
  EXPECT_TRUE(view.realDiscountRateEdit()->isEnabled());
  clickRadio(view.nistGroup()->button(1));
  EXPECT_FALSE(parameters.useNISTFuelEscalationRates());
  EXPECT_EQ(view.nistStack()->currentIndex(), 1);
  test::saveScreenshot(view, "life_cycle_costs_custom");

  clickRadio(view.fempGroup()->button(0));
  EXPECT_EQ(parameters.analysisType(), "FEMP");
  EXPECT_FALSE(view.realDiscountRateEdit()->isEnabled());
  clickRadio(view.nistGroup()->button(0));
  EXPECT_TRUE(parameters.useNISTFuelEscalationRates());
  EXPECT_EQ(view.nistStack()->currentIndex(), 0);

  view.nistRegionEdit()->setCurrentText("Midwest");
  EXPECT_EQ(parameters.nistRegion(), std::optional<std::string>("Midwest"));
  test::saveScreenshot(view, "life_cycle_costs_femp");
}

struct RateRow
{
  std::optional<double> (Parameters::*get)() const;
};

// In the page's order: electricity first, water last.
const std::array<RateRow, LifeCycleCostsView::inflationRateCount> rates = {{
  {&Parameters::electricityInflation},
  {&Parameters::naturalGasInflation},
  {&Parameters::steamInflation},
  {&Parameters::gasolineInflation},
  {&Parameters::dieselInflation},
  {&Parameters::propaneInflation},
  {&Parameters::coalInflation},
  {&Parameters::fuelOil1Inflation},
  {&Parameters::fuelOil2Inflation},
  {&Parameters::waterInflation},
}};

// Pass i writes 0.01 * (i + 1), from 0.01 for electricity to 0.1 for water, and all other fuels
// must stay unset, so an editor bound to the wrong fuel fails. Emptying the field at the end
// clears the value again, which the next pass relies on.
TEST(LifeCycleCostsView, eachInflationEditWritesAndResetsItsOwnFuel) {
  model::Model model;
  LifeCycleCostsView view(model);
  const auto parameters = model.getUniqueModelObject<Parameters>();
  for (std::size_t i = 0; i < rates.size(); ++i) {
    SCOPED_TRACE(i);
    const double value = 0.01 * static_cast<double>(i + 1);
    typeAndEnter(view.inflationEdit(i), QString::number(value));
    for (std::size_t j = 0; j < rates.size(); ++j) {
      const auto stored = (parameters.*rates[j].get)();
      if (j == i) {
        ASSERT_TRUE(stored);
        EXPECT_DOUBLE_EQ(*stored, value);
      } else {
        EXPECT_FALSE(stored) << "fuel " << j;
      }
    }
    typeAndEnter(view.inflationEdit(i), QString());
    EXPECT_FALSE((parameters.*rates[i].get)());
  }
}

struct RefusalCase
{
  const char* field;
  const char* typed;
  const char* shown;
};

class LifeCycleCostsRefusals : public testing::TestWithParam<RefusalCase>
{};

TEST_P(LifeCycleCostsRefusals, aRefusedValueShowsTheStoredOneAgain) {
  const RefusalCase& c = GetParam();
  model::Model model;
  auto parameters = model.getUniqueModelObject<Parameters>();
  // Under FEMP the discount rate editor is disabled and could not be typed into.
  ASSERT_TRUE(parameters.setAnalysisType("Custom"));
  LifeCycleCostsView view(model);
  // Every field name other than "length" selects the discount rate.
  QLineEdit* edit = std::string(c.field) == "length" ? static_cast<QLineEdit*>(view.analysisLengthEdit())
                                                       : static_cast<QLineEdit*>(view.realDiscountRateEdit());
  typeAndEnter(edit, QString::fromUtf8(c.typed));
  // Compared as numbers, so the way the editor formats the value does not matter.
  EXPECT_DOUBLE_EQ(shownNumber(*edit), QString::fromUtf8(c.shown).toDouble());
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 25);
  // Both stored values are checked whichever editor was used. An unset rate turns into -1 and
  // fails the comparison.
  EXPECT_DOUBLE_EQ(parameters.realDiscountRate().value_or(-1.0), 0.03);
}

// An empty discount rate is refused like a bad number, whereas an empty study length is a valid
// reset, as the next test shows.
INSTANTIATE_TEST_SUITE_P(BadInput, LifeCycleCostsRefusals,
                         testing::Values(RefusalCase{"length", "-5", "25"}, RefusalCase{"length", "0", "25"},
                                         RefusalCase{"length", "101", "25"}, RefusalCase{"rate", "", "0.03"},
                                         RefusalCase{"rate", "-0.2", "0.03"}, RefusalCase{"rate", "1.5", "0.03"}));

TEST(LifeCycleCostsView, emptyingTheLengthResetsItToTheDefault) {
  model::Model model;
  auto parameters = model.getUniqueModelObject<Parameters>();
  // 40 differs from the default of 25, so the reset is visible. The last check then tells a real
  // reset from a stored 25.
  ASSERT_TRUE(parameters.setLengthOfStudyPeriodInYears(40));
  LifeCycleCostsView view(model);
  EXPECT_EQ(test::shownText(*view.analysisLengthEdit()), "40");
  typeAndEnter(view.analysisLengthEdit(), QString());
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 25);
  EXPECT_TRUE(parameters.isLengthOfStudyPeriodInYearsDefaulted());
}

TEST(LifeCycleCostsView, theFempLinkOpensThroughTheDesktopService) {
  // Declared ahead of the view, so it is in place before the link is used and outlives the view.
  RecordingDesktopServices desktop;
  model::Model model;
  LifeCycleCostsView view(model);
  auto* link = view.findChild<QLabel*>("FempLink");
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->text().contains(LifeCycleCostsView::fempUrl()));
  // Emits the label's signal directly, so the test need not find the link's position inside the
  // rich text.
  emit link->linkActivated(LifeCycleCostsView::fempUrl());
  ASSERT_EQ(desktop.openedUrls().size(), 1);
  EXPECT_EQ(desktop.openedUrls().front(), QUrl(LifeCycleCostsView::fempUrl()));
}

}  // namespace
