// The Utility Bills page and the Site tab that builds it: the sections per
// fuel, the bills they list as bills come and go, Add and Remove, the run
// period text, the billing-period rows per format and fuel, deleting a row
// from its own button, refused dates, and the page's lifetime.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/location/LifeCycleCostsView.hpp>
#include <vantora_lib/location/LocationTabView.hpp>
#include <vantora_lib/location/UtilityBillAllFuelTypesListView.hpp>
#include <vantora_lib/location/UtilityBillFuelTypeItem.hpp>
#include <vantora_lib/location/UtilityBillsController.hpp>
#include <vantora_lib/location/UtilityBillsView.hpp>

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/editors/VTUnsignedEdit2.hpp>

#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/site/UtilityBill.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;
using vantora::test::runQueuedCalls;
using vantora::test::typeAndEnter;

namespace {

// Takes the fuel as a plain int so that tables and loops can pass the enumerators directly. The
// bill belongs to the model and stays there when the returned handle is dropped, which several
// tests rely on.
model::UtilityBill namedBill(const model::Model& model, int fuel, const std::string& name) {
  model::UtilityBill bill(FuelType(fuel), model);
  bill.setName(name);
  return bill;
}

// The names a section lists, top down.
std::vector<std::string> listed(VTCollapsibleItem* section) {
  // Items that do not stand for a model object fail the cast and are skipped, so an empty result
  // means that no bill is listed.
  std::vector<std::string> names;
  for (VTItem* item : section->itemList()->items()) {
    if (auto* modelItem = qobject_cast<ModelObjectItem*>(item)) {
      names.push_back(modelItem->modelObject().nameString());
    }
  }
  return names;
}

// Empty while there is no header, that is, while the bill has no billing period. Labels are taken
// from the header's direct children alone. The last text is an empty one, above the delete
// buttons.
std::vector<std::string> headerTexts(const UtilityBillsInspectorView& inspector) {
  std::vector<std::string> texts;
  if (QWidget* header = inspector.billingPeriodHeaderWidget()) {
    for (auto* label : header->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      texts.push_back(label->text().toStdString());
    }
  }
  return texts;
}

// Starts from a model with all that the page needs to add bills: a calendar year, a weather file
// and a run period. Tests put their bills in first and then call openPage, which builds the page
// on them.
class UtilityBillsTest : public test::LibraryDocumentFixture
{
 protected:
  UtilityBillsTest() : LibraryDocumentFixture("bills.vtm") {
    m_model.getUniqueModelObject<model::YearDescription>().setCalendarYear(2021);
    m_model.getUniqueModelObject<model::WeatherFile>();
    auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
    // The whole year is set explicitly, since a test below compares the exact text "1/1/2021" to
    // "12/31/2021".
    runPeriod.setBeginMonth(1);
    runPeriod.setBeginDayOfMonth(1);
    runPeriod.setEndMonth(12);
    runPeriod.setEndDayOfMonth(31);
  }

  void TearDown() override {
    // The page goes first, then the calls still queued are run with no page left to receive them,
    // and then the base class takes down the document.
    m_page.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  // Shows the page at a fixed size so that simulated clicks meet widgets that are laid out. The
  // queued calls are run because the editor loads its first selection a turn later. The accessors
  // below need this to have been called.
  UtilityBillsController& openPage() {
    m_page = std::make_unique<UtilityBillsController>(m_model);
    view()->resize(1200, 800);
    view()->show();
    runQueuedCalls();
    return *m_page;
  }

  UtilityBillsView* view() const { return m_page->utilityBillsView(); }
  // The view returns its parts by their base types. This cast and the one below are dereferenced
  // at once, so they hold just for this page's own selector and inspector.
  UtilityBillAllFuelTypesListView& list() const {
    return *qobject_cast<UtilityBillAllFuelTypesListView*>(view()->itemSelector());
  }
  UtilityBillsInspectorView& inspector() const {
    return *qobject_cast<UtilityBillsInspectorView*>(view()->modelObjectInspectorView());
  }
  VTItemSelectorButtons& buttons() const { return *view()->itemSelectorButtons(); }
  // Returns null for a fuel without a section, such as coal. The static cast relies on the page
  // filling this list with fuel items.
  VTCollapsibleItem* section(int fuel) const {
    for (VTCollapsibleItem* item : list().collapsibleItems()) {
      if (static_cast<UtilityBillFuelTypeItem*>(item)->fuelType() == FuelType(fuel)) {
        return item;
      }
    }
    return nullptr;
  }
  // A click on a closed section's header opens and selects it.
  void openSection(int fuel) {
    // The click is meant to open the section, so it has to start closed.
    ASSERT_FALSE(section(fuel)->expanded());
    QTest::mouseClick(section(fuel)->header(), Qt::LeftButton);
    runQueuedCalls();
  }
  // The index counts the bills as listed, by name, and not in the order they were created. The
  // section is opened in code, without the header click that would select the section itself. A
  // failed ASSERT leaves this helper but not the test that called it.
  void selectBill(int fuel, std::size_t index) {
    VTCollapsibleItem* fuelSection = section(fuel);
    fuelSection->setExpanded(true);
    const auto items = fuelSection->itemList()->items();
    ASSERT_LT(index, items.size());
    fuelSection->itemList()->selectItem(items[index]);
    runQueuedCalls();
  }

  std::unique_ptr<UtilityBillsController> m_page;
};

TEST_F(UtilityBillsTest, sectionsFollowTheFuelTableWithElectricSelected) {
  openPage();
  // The order in which the sections must appear, written out here so that a change to the page's
  // own table is noticed.
  const std::vector<int> expected = {FuelType::Electricity, FuelType::Gas,       FuelType::DistrictHeating,
                                     FuelType::DistrictCooling, FuelType::Gasoline, FuelType::Diesel,
                                     FuelType::FuelOil_1,   FuelType::FuelOil_2, FuelType::Propane,
                                     FuelType::Water,       FuelType::Steam,     FuelType::EnergyTransfer};
  const auto sections = list().collapsibleItems();
  // Both sizes are asserted because the loop indexes sections and table together.
  ASSERT_EQ(sections.size(), expected.size());
  ASSERT_EQ(utilityBillFuelTypes().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(static_cast<UtilityBillFuelTypeItem*>(sections[i])->fuelType(), FuelType(expected[i])) << i;
    EXPECT_EQ(utilityBillFuelTypes()[i].first, FuelType(expected[i])) << i;
  }
  EXPECT_EQ(utilityBillFuelTypes().front().second, "Electric Utility Bill");
  EXPECT_EQ(list().selectedCollapsibleItem(), sections.front());
  EXPECT_EQ(list().currentFuelType(), FuelType(FuelType::Electricity));
  // With a section selected and no bill in it, adding is the one action on offer.
  EXPECT_TRUE(buttons().addButton()->isEnabled());
  EXPECT_FALSE(buttons().copyButton()->isEnabled());
  EXPECT_FALSE(buttons().removeButton()->isEnabled());
  EXPECT_FALSE(buttons().purgeButton()->isEnabled());
  EXPECT_FALSE(inspector().editorShown());
  test::saveScreenshot(*view(), "utility_bills_none");
}

TEST_F(UtilityBillsTest, sectionsListTheirFuelsBillsByNameAndLeaveOtherFuelsAlone) {
  // B is created before A, so the expected order A, B shows the sorting. Coal and OtherFuel_2 have
  // no section.
  namedBill(m_model, FuelType::Gas, "B");
  namedBill(m_model, FuelType::Gas, "A");
  namedBill(m_model, FuelType::Electricity, "C");
  namedBill(m_model, FuelType::Coal, "D");
  namedBill(m_model, FuelType::OtherFuel_2, "E");
  openPage();
  EXPECT_EQ(listed(section(FuelType::Gas)), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(listed(section(FuelType::Electricity)), (std::vector<std::string>{"C"}));
  for (VTCollapsibleItem* item : list().collapsibleItems()) {
    for (const std::string& name : listed(item)) {
      EXPECT_NE(name, "D");
      EXPECT_NE(name, "E");
    }
  }
  // Bills without a section stay in the model. The page merely does not list them.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::UtilityBill>().size(), 5U);
}

TEST_F(UtilityBillsTest, addAndRemoveClicksWorkOnTheCurrentSection) {
  openPage();
  openSection(FuelType::Gas);
  // Add takes its fuel from the current section, so this has to hold before the click.
  ASSERT_EQ(list().currentFuelType(), FuelType(FuelType::Gas));
  QTest::mouseClick(buttons().addButton(), Qt::LeftButton);
  runQueuedCalls();

  const auto bills = m_model.getConcreteModelObjects<model::UtilityBill>();
  ASSERT_EQ(bills.size(), 1U);
  EXPECT_EQ(bills.front().fuelType(), FuelType(FuelType::Gas));
  ASSERT_TRUE(list().selectedModelObject());
  // The new bill is selected straight away, which is what opens the editor and fills in the dates.
  EXPECT_EQ(*list().selectedModelObject(), bills.front());
  EXPECT_TRUE(inspector().editorShown());
  EXPECT_EQ(inspector().runPeriodDatesLabel()->text(), "Start Date 1/1/2021   End Date 12/31/2021");
  // Add is offered while a section is selected and not while a bill is. After the removal below,
  // the buttons swap back.
  EXPECT_FALSE(buttons().addButton()->isEnabled());
  EXPECT_TRUE(buttons().removeButton()->isEnabled());

  QTest::mouseClick(buttons().removeButton(), Qt::LeftButton);
  runQueuedCalls();
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::UtilityBill>().empty());
  EXPECT_TRUE(listed(section(FuelType::Gas)).empty());
  // No bill takes over the selection, so the editor closes as well.
  EXPECT_FALSE(list().selectedModelObject());
  EXPECT_FALSE(inspector().editorShown());
  EXPECT_FALSE(buttons().removeButton()->isEnabled());
  EXPECT_TRUE(buttons().addButton()->isEnabled());
}

// Opening selects each section's top bill in turn: the editor loads only the
// bill the selection settles on, once, on the next turn.
TEST_F(UtilityBillsTest, theEditorLoadsOnlyTheSelectionItSettlesOn) {
  // The number of periods depends on the fuel's number: fuel 2 gets three, for i = 0, 1 and 2. The
  // three bills therefore differ in their row count, and the rows tell which bill was loaded.
  for (int fuel : {FuelType::Electricity, FuelType::Gas, FuelType::Water}) {
    auto bill = namedBill(m_model, fuel, "bill " + std::to_string(fuel));
    for (int i = 0; i <= fuel; ++i) {
      bill.addBillingPeriod();
    }
  }
  // This bill has no periods and the next has two, so two rows can't come from loading the wrong
  // one.
  namedBill(m_model, FuelType::Steam, "first");
  auto last = namedBill(m_model, FuelType::Steam, "last");
  last.addBillingPeriod();
  last.addBillingPeriod();
  openPage();
  const auto settled = list().selectedModelObject();
  ASSERT_TRUE(settled);
  // The inspector must hold the very bill that the list has selected, with one row for each of its
  // periods.
  ASSERT_TRUE(inspector().utilityBill());
  EXPECT_EQ(*inspector().utilityBill(), *settled);
  EXPECT_EQ(inspector().billingPeriodWidgets().size(),
            settled->cast<model::UtilityBill>().billingPeriods().size());
  EXPECT_TRUE(inspector().editorShown());

  // Two selections in one turn: only the second is loaded.
  VTCollapsibleItem* steam = section(FuelType::Steam);
  steam->setExpanded(true);
  const auto items = steam->itemList()->items();
  ASSERT_EQ(items.size(), 2U);
  // Kept for comparison: until the queued calls run, the editor should still show this bill.
  const auto shownBefore = inspector().utilityBill();
  steam->itemList()->selectItem(items[0]);
  steam->itemList()->selectItem(items[1]);
  EXPECT_EQ(inspector().utilityBill(), shownBefore) << "nothing is loaded before the turn ends";
  // The buttons follow the selection at once, although the editor waits for the next turn.
  EXPECT_TRUE(buttons().removeButton()->isEnabled());
  runQueuedCalls();
  ASSERT_TRUE(inspector().utilityBill());
  EXPECT_EQ(*inspector().utilityBill(), last);
  EXPECT_EQ(inspector().billingPeriodWidgets().size(), 2U);
  EXPECT_TRUE(inspector().editorShown());
}

TEST_F(UtilityBillsTest, removingABillOfAnotherFuelKeepsTheSelection) {
  const auto electric = namedBill(m_model, FuelType::Electricity, "Main meter");
  auto gas = namedBill(m_model, FuelType::Gas, "Boiler");
  openPage();
  selectBill(FuelType::Electricity, 0);
  ASSERT_TRUE(list().selectedModelObject());
  ASSERT_EQ(*list().selectedModelObject(), electric);

  // Removed through the model and not with the page's button, so the section learns of it from the
  // model's notice alone.
  gas.remove();
  // Objects of other types come and go without a word to the sections.
  model::Space space(m_model);
  runQueuedCalls();
  EXPECT_TRUE(listed(section(FuelType::Gas)).empty());
  // The electric bill must still be selected after the gas section has updated its list.
  ASSERT_TRUE(list().selectedModelObject());
  EXPECT_EQ(*list().selectedModelObject(), electric);
  EXPECT_TRUE(inspector().editorShown());
}

TEST_F(UtilityBillsTest, aBillAddedAndRemovedInOneTurnIsNeverRead) {
  openPage();
  openSection(FuelType::Gas);
  {
    // Created and removed before any queued call runs. When the notice of its arrival is delivered
    // the bill is already gone, and the section must not read it.
    model::UtilityBill passing(FuelType(FuelType::Gas), m_model);
    passing.remove();
  }
  runQueuedCalls();
  EXPECT_TRUE(listed(section(FuelType::Gas)).empty());
  EXPECT_FALSE(list().selectedModelObject());
}

struct RunPeriodCase
{
  int beginMonth;
  int beginDay;
  int endMonth;
  int endDay;
  const char* text;
};

// Needs no document or page: runPeriodDates works from a model alone.
class RunPeriodDates : public testing::TestWithParam<RunPeriodCase>
{};

TEST_P(RunPeriodDates, theEndFallsInTheNextYearWhenThePeriodWraps) {
  const RunPeriodCase& c = GetParam();
  model::Model model;
  model.getUniqueModelObject<model::YearDescription>().setCalendarYear(2021);
  model.getUniqueModelObject<model::WeatherFile>();
  auto runPeriod = model.getUniqueModelObject<model::RunPeriod>();
  // The setters report a refused value by returning false, so a mistake in the table stops the
  // test here.
  ASSERT_TRUE(runPeriod.setBeginMonth(c.beginMonth));
  ASSERT_TRUE(runPeriod.setBeginDayOfMonth(c.beginDay));
  ASSERT_TRUE(runPeriod.setEndMonth(c.endMonth));
  ASSERT_TRUE(runPeriod.setEndDayOfMonth(c.endDay));
  // The result is an optional, empty when the model lacks something. Comparing against a filled
  // optional checks both that there is a text and what it says.
  EXPECT_EQ(runPeriodDates(model), std::optional<QString>(QString::fromUtf8(c.text)));
}

// October to March wraps, so it ends in 2022. 20 May to 10 May wraps as well, although the months
// are equal, so the day has to be compared too. Equal dates do not wrap: 10 May to 10 May stays
// within 2021.
INSTANTIATE_TEST_SUITE_P(Table, RunPeriodDates,
                         testing::Values(RunPeriodCase{10, 1, 3, 31, "Start Date 10/1/2021   End Date 3/31/2022"},
                                         RunPeriodCase{1, 1, 12, 31, "Start Date 1/1/2021   End Date 12/31/2021"},
                                         RunPeriodCase{5, 20, 5, 10, "Start Date 5/20/2021   End Date 5/10/2022"},
                                         RunPeriodCase{5, 10, 5, 10, "Start Date 5/10/2021   End Date 5/10/2021"}));

// What a model lacks for calibration: the Site tab shows the notice instead
// of the page, and a page built anyway adds no bill.
struct MissingCase
{
  // Must be spelled exactly as in the comparisons below. Any other text would leave nothing out of
  // the model.
  const char* missing;
};

// Built on the document fixture directly, because the constructor of UtilityBillsTest would put in
// all three things.
class CalibrationNeeds : public test::LibraryDocumentFixture, public testing::WithParamInterface<MissingCase>
{};

TEST_P(CalibrationNeeds, withoutOneOfThemTheTabShowsTheNotice) {
  // Copied into a string so that the comparisons look at the text and not at pointers.
  const std::string missing = GetParam().missing;
  // Everything except the named item is created, so each case is missing exactly one thing.
  if (missing != "calendar year") {
    m_model.getUniqueModelObject<model::YearDescription>().setCalendarYear(2021);
  }
  if (missing != "weather file") {
    m_model.getUniqueModelObject<model::WeatherFile>();
  }
  if (missing != "run period") {
    m_model.getUniqueModelObject<model::RunPeriod>();
  }
  EXPECT_FALSE(runPeriodDates(m_model));

  LocationTabController tab(false, m_model, test::suiteDir().path());
  tab.setSubTab(2);
  // No controller exists while the notice is shown, so callers have to allow for null.
  EXPECT_EQ(tab.utilityBillsController(), nullptr);
  // The notice is a picture in a label, which is why the pixmap is checked and not a text.
  auto* notice = qobject_cast<QLabel*>(tab.currentView());
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->pixmap().isNull());
  EXPECT_EQ(notice->alignment(), Qt::AlignCenter);
  if (missing == "weather file") {
    notice->resize(600, 400);
    test::saveScreenshot(*notice, "utility_bills_notice");
  }

  UtilityBillsController page(m_model);
  EXPECT_FALSE(page.subTabView()->itemSelectorButtons()->addButton()->isEnabled());
  // A disabled button ignores clicks, so the signal is emitted directly to show that the page
  // itself also refuses to add a bill.
  emit page.subTabView()->itemSelectorButtons()->addClicked();
  runQueuedCalls();
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::UtilityBill>().empty());
}

INSTANTIATE_TEST_SUITE_P(Missing, CalibrationNeeds,
                         testing::Values(MissingCase{"calendar year"}, MissingCase{"weather file"},
                                         MissingCase{"run period"}));

TEST_F(UtilityBillsTest, theSiteTabDeletesTheBillsPageWholeAtTheNextChoice) {
  LocationTabController tab(false, m_model, test::suiteDir().path());
  EXPECT_NE(qobject_cast<LocationView*>(tab.currentView()), nullptr);
  // The location page is shown before any choice is made, and the index is still -1.
  EXPECT_EQ(tab.currentIndex(), -1);
  tab.setSubTab(1);
  EXPECT_NE(qobject_cast<LifeCycleCostsView*>(tab.currentView()), nullptr);
  tab.setSubTab(2);
  ASSERT_NE(tab.utilityBillsController(), nullptr);
  // These pointers turn null when their widgets are destroyed, which lets the test see the
  // deletion from outside.
  QPointer<QWidget> page = tab.currentView();
  // Followed separately, to show that the inspector goes along with the page that holds it.
  QPointer<UtilityBillsInspectorView> billInspector = qobject_cast<UtilityBillsInspectorView*>(
    static_cast<ModelSubTabView*>(tab.utilityBillsController()->subTabView())->modelObjectInspectorView());
  ASSERT_TRUE(page);
  ASSERT_TRUE(billInspector);
  tab.setSubTab(2);
  EXPECT_EQ(tab.currentView(), page.data()) << "the same choice builds nothing";

  // Notices queued for the page arrive after it went.
  namedBill(m_model, FuelType::Electricity, "queued");
  // The bill above has queued its notice but no turn has passed, so the page is deleted with the
  // notice still on its way.
  tab.setSubTab(0);
  // Checked before the queued calls run: the page has to be gone when setSubTab returns, not a
  // turn later.
  EXPECT_FALSE(page);
  EXPECT_FALSE(billInspector);
  EXPECT_EQ(tab.utilityBillsController(), nullptr);
  // Delivers the notice after the page's end. It must not reach the deleted page or disturb the
  // new one.
  runQueuedCalls();
  EXPECT_NE(qobject_cast<LocationView*>(tab.currentView()), nullptr);
}

// Tests the rows on their own, without the list of bills. inspect() loads the bill directly, so no
// queued call is needed before the rows can be read.
class BillEditor : public UtilityBillsTest
{
 protected:
  // An inspector of its own, not in a page: the rows are built without the
  // editor page being shown.
  UtilityBillsInspectorView& inspect(const model::UtilityBill& bill) {
    m_inspector = std::make_unique<UtilityBillsInspectorView>(m_model);
    m_inspector->selectModelObject(bill);
    // Outside a page no bill counts as selected: the editor page is shown
    // by hand, so that clicks reach visible buttons.
    m_inspector->resize(1000, 700);
    m_inspector->show();
    // Index 1 is the editor page of the stack.
    m_inspector->stackedWidget()->setCurrentIndex(1);
    return *m_inspector;
  }

  void TearDown() override {
    // The inspector uses the model, so it is deleted before the base class drains the queue and
    // takes down the document.
    m_inspector.reset();
    UtilityBillsTest::TearDown();
  }

  std::unique_ptr<UtilityBillsInspectorView> m_inspector;
};

struct ColumnsCase
{
  // The id of the format's button in the group, and also the number of the format itself.
  int format;
  int fuel;
  std::vector<std::string> headers;
  bool startDate;
  bool endDate;
  bool days;
  bool peak;
};

class BillingPeriodColumns : public BillEditor, public testing::WithParamInterface<ColumnsCase>
{};

TEST_P(BillingPeriodColumns, followTheFormatAndTheFuel) {
  const ColumnsCase& c = GetParam();
  auto bill = namedBill(m_model, c.fuel, "bill");
  bill.addBillingPeriod();
  bill.addBillingPeriod();
  const auto before = bill.billingPeriods();
  auto& editor = inspect(bill);
  // Clicked and not set in code, so that the button group and the rebuilding of the rows are
  // tested together.
  QTest::mouseClick(editor.billFormatGroup()->button(c.format), Qt::LeftButton);
  EXPECT_EQ(static_cast<int>(editor.billFormat()), c.format);
  EXPECT_EQ(headerTexts(editor), c.headers);
  ASSERT_EQ(editor.billingPeriodWidgets().size(), 2U);
  for (const BillingPeriodWidget* row : editor.billingPeriodWidgets()) {
    // A column that a format leaves out has no widget at all, so its accessor returns null.
    EXPECT_EQ(row->startDateEdit() != nullptr, c.startDate);
    EXPECT_EQ(row->endDateEdit() != nullptr, c.endDate);
    EXPECT_EQ(row->billingPeriodDaysEdit() != nullptr, c.days);
    EXPECT_EQ(row->peakEdit() != nullptr, c.peak);
    EXPECT_NE(row->energyUseEdit(), nullptr);
    EXPECT_NE(row->costEdit(), nullptr);
    EXPECT_NE(row->deleteButton(), nullptr);
  }
  // isHidden asks whether the field itself was hidden, whatever the state of its parents. The
  // units and time step fields for peak demand make sense just where there is a peak column.
  EXPECT_EQ(editor.peakDemandUnitsEdit()->isHidden(), !c.peak);
  EXPECT_EQ(editor.windowTimestepsEdit()->isHidden(), !c.peak);
  // A display choice: the periods are as they were.
  const auto after = bill.billingPeriods();
  // Asserted before the loop, which uses one index for both lists.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].startDate(), before[i].startDate());
    EXPECT_EQ(after[i].numberOfDays(), before[i].numberOfDays());
  }
}

// Format 0 shows the start and end dates, format 1 the start and the number of days, format 2 the
// end and the number of days. In these cases electricity alone has a peak column, and each fuel
// starts with its own unit: kWh, therms, gal or lb.
INSTANTIATE_TEST_SUITE_P(
  Table, BillingPeriodColumns,
  testing::Values(
    ColumnsCase{0, FuelType::Gas, {"Start Date", "End Date", "Energy Use (therms)", "Cost", ""}, true, true, false,
                false},
    ColumnsCase{0, FuelType::Electricity, {"Start Date", "End Date", "Energy Use (kWh)", "Peak (kW)", "Cost", ""},
                true, true, false, true},
    ColumnsCase{1, FuelType::Electricity,
                {"Start Date", "Billing Period Days", "Energy Use (kWh)", "Peak (kW)", "Cost", ""}, true, false, true,
                true},
    ColumnsCase{1, FuelType::Water, {"Start Date", "Billing Period Days", "Energy Use (gal)", "Cost", ""}, true,
                false, true, false},
    ColumnsCase{2, FuelType::Electricity,
                {"End Date", "Billing Period Days", "Energy Use (kWh)", "Peak (kW)", "Cost", ""}, false, true, true,
                true},
    ColumnsCase{2, FuelType::Steam, {"End Date", "Billing Period Days", "Energy Use (lb)", "Cost", ""}, false, true,
                true, false}));

// Another bill of the same shape takes over the rows there are: each row
// then reads and writes its new period, and an edit not finished when the
// bill changes lands in the period it was typed for.
TEST_F(BillEditor, anotherBillsRowsReadAndWriteItsOwnPeriods) {
  // Bills a, b and gas get three, two and one periods, so each switch changes the number of rows
  // as well as their values.
  auto a = namedBill(m_model, FuelType::Electricity, "a");
  for (double consumption : {100.0, 200.0, 300.0}) {
    ASSERT_TRUE(a.addBillingPeriod().setConsumption(consumption));
  }
  auto b = namedBill(m_model, FuelType::Electricity, "b");
  for (double consumption : {7.0, 8.0}) {
    ASSERT_TRUE(b.addBillingPeriod().setConsumption(consumption));
  }
  // Moves b's first period away from 1 January, where the others start, so the date shown tells
  // the bills apart.
  ASSERT_TRUE(b.billingPeriods()[0].setStartDate(Date(MonthOfYear(1), 15, 2021)));
  auto gas = namedBill(m_model, FuelType::Gas, "gas");
  ASSERT_TRUE(gas.addBillingPeriod().setConsumption(5.0));
  // A period without a consumption gives -1, which no test value equals.
  const auto consumptions = [](const model::UtilityBill& bill) {
    std::vector<double> values;
    for (const auto& period : bill.billingPeriods()) {
      values.push_back(period.consumption().value_or(-1));
    }
    return values;
  };

  auto& editor = inspect(a);
  // Typed without Enter, so the edit is still open when the next bill is selected. It has to be
  // stored as a's second value, turning 200 into 250, and must not end up in b.
  test::typeText(editor.billingPeriodWidgets()[1]->energyUseEdit(), "250");

  struct Step
  {
    model::UtilityBill bill;
    std::vector<double> shown;
    QDate firstStart;
  };
  // Gas has no peak column, so going through it changes the shape of the rows and not just their
  // number. The return to a then shows the 250 typed earlier, and the last step leaves b in the
  // editor for the checks after the loop.
  const Step steps[] = {{b, {7, 8}, QDate(2021, 1, 15)},
                        {gas, {5}, QDate(2021, 1, 1)},
                        {a, {100, 250, 300}, QDate(2021, 1, 1)},
                        {b, {7, 8}, QDate(2021, 1, 15)}};
  for (const Step& step : steps) {
    editor.selectModelObject(step.bill);
    const std::string name = step.bill.nameString();
    ASSERT_EQ(editor.billingPeriodWidgets().size(), step.shown.size()) << name;
    const bool electric = step.bill.fuelType() == FuelType::Electricity;
    for (std::size_t i = 0; i < step.shown.size(); ++i) {
      const BillingPeriodWidget* row = editor.billingPeriodWidgets()[i];
      // Compared as numbers, so the way the field formats a value does not matter.
      EXPECT_DOUBLE_EQ(QString::fromStdString(test::shownText(*row->energyUseEdit())).toDouble(), step.shown[i])
        << name << " row " << i;
      EXPECT_EQ(row->peakEdit() != nullptr, electric) << name;
    }
    EXPECT_EQ(editor.billingPeriodWidgets().front()->startDateEdit()->date(), step.firstStart) << name;
    // Buttons of rows that are no longer there must have left the group, or their ids would clash
    // with the new ones.
    EXPECT_EQ(editor.deleteButtonGroup()->buttons().size(), static_cast<int>(step.shown.size())) << name;
  }
  EXPECT_EQ(consumptions(a), (std::vector<double>{100, 250, 300}));

  // The first row has served a, gas and b by now. The value must go to b, the bill on show, and
  // leave a untouched.
  typeAndEnter(editor.billingPeriodWidgets()[0]->energyUseEdit(), "9");
  EXPECT_EQ(consumptions(b), (std::vector<double>{9, 8}));
  EXPECT_EQ(consumptions(a), (std::vector<double>{100, 250, 300}));
  // A change of a bill that is no longer shown reaches no row.
  ASSERT_TRUE(a.billingPeriods()[0].setStartDate(Date(MonthOfYear(1), 20, 2021)));
  // The change above was made to a's first period, which this row once showed. It must still show
  // b's 15 January.
  EXPECT_EQ(editor.billingPeriodWidgets().front()->startDateEdit()->date(), QDate(2021, 1, 15));
  // Deleting goes by the row's number, and here too the number must refer to b's periods.
  QTest::mouseClick(editor.billingPeriodWidgets()[1]->deleteButton(), Qt::LeftButton);
  runQueuedCalls();
  EXPECT_EQ(consumptions(b), (std::vector<double>{9}));
  EXPECT_EQ(consumptions(a), (std::vector<double>{100, 250, 300}));
}

TEST_F(BillEditor, deletingTheMiddleOfThreePeriodsErasesExactlyThatOne) {
  auto bill = namedBill(m_model, FuelType::Electricity, "bill");
  for (double consumption : {100.0, 200.0, 300.0}) {
    ASSERT_TRUE(bill.addBillingPeriod().setConsumption(consumption));
  }
  auto& editor = inspect(bill);
  ASSERT_EQ(editor.billingPeriodWidgets().size(), 3U);
  // Turns null when the row is destroyed, which makes the time of the deletion visible.
  QPointer<BillingPeriodWidget> clickedRow = editor.billingPeriodWidgets()[1];
  QTest::mouseClick(clickedRow->deleteButton(), Qt::LeftButton);
  // The row whose button was clicked lives until the next turn.
  EXPECT_TRUE(clickedRow);
  // The group is emptied at once, although the clicked row is still alive. A second click before
  // the rebuild therefore can't delete by an outdated number.
  EXPECT_TRUE(editor.deleteButtonGroup()->buttons().isEmpty());
  runQueuedCalls();

  EXPECT_FALSE(clickedRow);
  const auto periods = bill.billingPeriods();
  ASSERT_EQ(periods.size(), 2U);
  EXPECT_DOUBLE_EQ(periods[0].consumption().value_or(0), 100.0);
  EXPECT_DOUBLE_EQ(periods[1].consumption().value_or(0), 300.0);
  ASSERT_EQ(editor.billingPeriodWidgets().size(), 2U);
  for (int i = 0; i < 2; ++i) {
    const BillingPeriodWidget* row = editor.billingPeriodWidgets()[static_cast<std::size_t>(i)];
    // The ids are given anew from 0: the row with 300 had id 2 and now has 1. A click deletes the
    // period with the button's id, so the two must stay in step.
    EXPECT_EQ(editor.deleteButtonGroup()->id(row->deleteButton()), i);
    EXPECT_DOUBLE_EQ(QString::fromStdString(test::shownText(*row->energyUseEdit())).toDouble(), i == 0 ? 100.0 : 300.0);
  }

  // An index that names no period does nothing.
  editor.deleteBillingPeriod(2);
  // With two periods left, the valid indices are 0 and 1. This and the call above try the values
  // just outside on either side.
  editor.deleteBillingPeriod(-1);
  runQueuedCalls();
  EXPECT_EQ(bill.billingPeriods().size(), 2U);
  EXPECT_EQ(editor.billingPeriodWidgets().size(), 2U);
}

TEST_F(BillEditor, theFirstPeriodBringsTheHeaderAndTheUnitsNameItsColumns) {
  auto bill = namedBill(m_model, FuelType::Electricity, "bill");
  auto& editor = inspect(bill);
  // A bill without periods has no header widget at all, not an empty one.
  EXPECT_EQ(editor.billingPeriodHeaderWidget(), nullptr);
  QTest::mouseClick(editor.addBillingPeriodButton(), Qt::LeftButton);
  ASSERT_EQ(bill.billingPeriods().size(), 1U);
  ASSERT_NE(editor.billingPeriodHeaderWidget(), nullptr);
  EXPECT_EQ(editor.billingPeriodWidgets().size(), 1U);

  // Choosing a unit writes it to the bill and renames the column in the header. The period itself
  // is not touched.
  editor.consumptionUnitsEdit()->setCurrentText("MWh");
  EXPECT_EQ(bill.consumptionUnit(), "MWh");
  editor.peakDemandUnitsEdit()->setCurrentText("MW");
  EXPECT_EQ(headerTexts(editor),
            (std::vector<std::string>{"Start Date", "End Date", "Energy Use (MWh)", "Peak (MW)", "Cost", ""}));
}

TEST_F(BillEditor, aDateChangeWritesItsOwnPeriodAndEveryRowRereadsWithoutWriting) {
  auto bill = namedBill(m_model, FuelType::Gas, "bill");
  bill.addBillingPeriod();
  bill.addBillingPeriod();
  auto& editor = inspect(bill);
  // These are handles to the bill's periods, so reading them after the edit gives the stored
  // values.
  auto periods = bill.billingPeriods();
  const auto secondStart = periods[1].startDate();

  BillingPeriodWidget* first = editor.billingPeriodWidgets()[0];
  first->startDateEdit()->setDate(QDate(2021, 2, 1));
  EXPECT_EQ(periods[0].startDate(), Date(MonthOfYear::Feb, 1, 2021));
  EXPECT_EQ(periods[1].startDate(), secondStart);
  // Moving the start keeps the number of days, so the end moves too. 1 February counts as the
  // first day: 28 days in February 2021 and 3 in March make 31.
  EXPECT_EQ(first->endDateEdit()->date(), QDate(2021, 3, 3)) << "31 days from 1 February";

  // A change made elsewhere shows in every row, and nothing is written back.
  ASSERT_TRUE(periods[1].setNumberOfDays(10));
  const QDate end = editor.billingPeriodWidgets()[1]->endDateEdit()->date();
  // Both ends count, so a period of 10 days ends 9 days after its start.
  EXPECT_EQ(end.addDays(-9), editor.billingPeriodWidgets()[1]->startDateEdit()->date());
}

// The date typed must lie before the period's start, which is 1 January 2021 in this fixture.
struct RefusedDateCase
{
  const char* what;
  bool endDate;
  QDate typed;
};

class RefusedDates : public BillEditor, public testing::WithParamInterface<RefusedDateCase>
{};

TEST_P(RefusedDates, theRowShowsTheStoredDateAtOnce) {
  const RefusedDateCase& c = GetParam();
  auto bill = namedBill(m_model, FuelType::Gas, "bill");
  bill.addBillingPeriod();
  auto& editor = inspect(bill);
  const auto period = bill.billingPeriods()[0];
  // Stored dates and the date on show are kept apart, because a refused edit could leave the model
  // right and the field wrong.
  const Date start = period.startDate();
  const Date endBefore = period.endDate();
  BillingPeriodWidget* row = editor.billingPeriodWidgets()[0];
  QDateEdit* edit = c.endDate ? row->endDateEdit() : row->startDateEdit();
  const QDate shownBefore = edit->date();
  edit->setDate(c.typed);
  // No queued calls are run first: the field has to go back to the stored date within the edit
  // itself.
  EXPECT_EQ(edit->date(), shownBefore) << c.what;
  EXPECT_EQ(period.startDate(), start);
  EXPECT_EQ(period.endDate(), endBefore);
}

// 31 December 2020 is the nearest date that must be refused, one day before the start. The other
// case lies a full year before it.
INSTANTIATE_TEST_SUITE_P(BadInput, RefusedDates,
                         testing::Values(RefusedDateCase{"end a day before the start", true, QDate(2020, 12, 31)},
                                         RefusedDateCase{"end a year before the start", true, QDate(2020, 1, 1)}));

TEST_F(BillEditor, refusedNumbersShowTheStoredValues) {
  auto bill = namedBill(m_model, FuelType::Electricity, "bill");
  auto period = bill.addBillingPeriod();
  ASSERT_TRUE(period.setPeakDemand(12.0));
  auto& editor = inspect(bill);
  // Format 1 has the field for the number of days, which the first format lacks. The rows are
  // fetched after the switch because it changes their columns.
  QTest::mouseClick(editor.billFormatGroup()->button(1), Qt::LeftButton);
  BillingPeriodWidget* row = editor.billingPeriodWidgets()[0];
  const unsigned days = period.numberOfDays();

  // A period lasts at least one day, so 0 is refused. The field must then show the stored number
  // again and not the 0.
  typeAndEnter(row->billingPeriodDaysEdit(), "0");
  EXPECT_EQ(period.numberOfDays(), days);
  EXPECT_EQ(test::shownText(*row->billingPeriodDaysEdit()), std::to_string(days));
  typeAndEnter(row->peakEdit(), "-4");
  EXPECT_DOUBLE_EQ(period.peakDemand().value_or(0), 12.0);
  EXPECT_DOUBLE_EQ(QString::fromStdString(test::shownText(*row->peakEdit())).toDouble(), 12.0);
  typeAndEnter(row->energyUseEdit(), "1500");
  EXPECT_DOUBLE_EQ(period.consumption().value_or(0), 1500.0);
  // Clearing the field removes the value, so the optional is empty and does not hold 0.
  typeAndEnter(row->energyUseEdit(), "");
  EXPECT_FALSE(period.consumption()) << "an emptied field resets";
}

TEST_F(BillEditor, anObjectThatIsNoBillLeavesTheEditorAsItWas) {
  const auto bill = namedBill(m_model, FuelType::Gas, "bill");
  auto& editor = inspect(bill);
  // Started before the call, so that an assertion raised by an object of the wrong type would be
  // recorded.
  const test::AssertionLog assertions;
  editor.selectModelObject(model::Space(m_model));
  ASSERT_TRUE(editor.utilityBill());
  // The bill shown before must still be the one loaded: the space neither replaces it nor empties
  // the editor.
  EXPECT_EQ(*editor.utilityBill(), bill);
  EXPECT_TRUE(assertions.expressions().empty());
}

TEST_F(UtilityBillsTest, aPageWithBillsAsTheModellerSeesIt) {
  auto gas = namedBill(m_model, FuelType::Gas, "Gas 2021");
  auto electric = namedBill(m_model, FuelType::Electricity, "Main meter 2021");
  namedBill(m_model, FuelType::Electricity, "Car park 2021");
  for (int i = 0; i < 3; ++i) {
    auto period = electric.addBillingPeriod();
    // The values rise from row to row so that the picture shows three distinct periods: 12000,
    // 12500 and 13000 for the energy use, and 41.5, 42.5 and 43.5 for the peak.
    period.setConsumption(12000 + 500 * i);
    period.setPeakDemand(41.5 + i);
    period.setTotalCost(1830.25 + 40 * i);
  }
  openPage();
  ASSERT_EQ(listed(section(FuelType::Electricity)), (std::vector<std::string>{"Car park 2021", "Main meter 2021"}));
  // "Car park 2021" sorts before "Main meter 2021", so index 1 is the bill with the three periods,
  // although it was created first.
  selectBill(FuelType::Electricity, 1);
  ASSERT_TRUE(inspector().utilityBill());
  EXPECT_EQ(*inspector().utilityBill(), electric);
  EXPECT_TRUE(inspector().editorShown());
  EXPECT_EQ(inspector().billingPeriodWidgets().size(), 3U);
  test::saveScreenshot(*view(), "utility_bills_electric");
}

}  // namespace
