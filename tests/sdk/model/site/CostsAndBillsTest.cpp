/*
 * Drives the site cost objects of a model through their public setters and getters, and checks
 * both what is stored and what is refused. Each test builds its own Model, so nothing carries over
 * from one to the next. The usual pattern is a good write, a bad write that returns false, then a
 * read showing that the good value survived. Billing periods are handles to groups inside a
 * utility bill, and their dates come from the run period and year of the model when the period is
 * added. Two parameterised suites repeat one body over rows of fuels and of refused numbers.
 */
#include <roriruveru/model/site/ClimateZones.hpp>
#include <roriruveru/model/site/LifeCycleCostParameters.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/UtilityBill.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/Exception.hpp>

#include "sdk/workflow/filetypes/EpwFixture.hpp"
#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;
using vantora::test::changesDuring;
using vantora::test::day;

namespace {

// A zone handle can be empty in two ways that must not be mixed up: empty() means no entry stands
// behind it, while value() equal to "" means the entry exists but has no zone chosen yet. The tag
// object itself is unique in the model, hence the throwing clone.
TEST(ClimateZones, startsEmptyAndKeepsOneZonePerInstitutionAndYear) {
  Model model;
  auto zones = model.getUniqueModelObject<ClimateZones>();
  EXPECT_TRUE(zones.climateZones().empty());
  EXPECT_THROW(zones.clone(), Exception);

  const auto ashrae = ClimateZones::validClimateZoneValues(ClimateZones::ashraeInstitutionName(),
                                                           ClimateZones::ashraeDefaultYear());
  ASSERT_EQ(ashrae.size(), 17U);
  EXPECT_EQ(ashrae.front(), "1A");
  EXPECT_EQ(ashrae.back(), "8");
  const auto cec =
    ClimateZones::validClimateZoneValues(ClimateZones::cecInstitutionName(), ClimateZones::cecDefaultYear());
  ASSERT_EQ(cec.size(), 16U);
  // The list counts from zero, so index 11 holds zone "12".
  EXPECT_EQ(cec[11], "12");
  // A table is found by institution and year together: a known institution with an unknown year
  // gives an empty list just as an unknown institution does.
  EXPECT_TRUE(ClimateZones::validClimateZoneValues("ASHRAE", 1900).empty());
  EXPECT_TRUE(ClimateZones::validClimateZoneValues("Nobody", 2006).empty());

  EXPECT_TRUE(zones.getClimateZone("ASHRAE", 2006).empty());
  auto ashraeZone = zones.appendClimateZone("ASHRAE", 2006, "");
  ASSERT_FALSE(ashraeZone.empty());
  EXPECT_EQ(ashraeZone.value(), "");
  // A second entry for the same institution and year would make the tag ambiguous.
  EXPECT_TRUE(zones.appendClimateZone("ashrae", 2006, "5B").empty());
  // "17" lies beyond the 16 values of this table. The refused append must leave no entry behind,
  // or the next line would meet a duplicate and the count of 2 would be wrong.
  EXPECT_TRUE(zones.appendClimateZone("CEC", 1995, "17").empty());
  EXPECT_FALSE(zones.appendClimateZone("CEC", 1995, "12").empty());
  EXPECT_EQ(zones.climateZones().size(), 2U);

  EXPECT_TRUE(ashraeZone.setValue("5B"));
  EXPECT_FALSE(ashraeZone.setValue("5D"));
  // Zone values are matched by exact case, unlike the institution name, where "ashrae" was taken
  // above as the same one as "ASHRAE".
  EXPECT_FALSE(ashraeZone.setValue("5b"));
  // The handle returned by the append and a fresh lookup read the same entry, so a value set
  // through one shows in the other. The refused "5D" and "5b" left "5B" in place.
  EXPECT_EQ(zones.getClimateZone("ASHRAE", 2006).value(), "5B");
  EXPECT_TRUE(ashraeZone.setValue(""));
  EXPECT_EQ(zones.getClimateZone("ASHRAE", 2006).value(), "");
  EXPECT_EQ(zones.getClimateZone("CEC", 1995).value(), "12");
  EXPECT_EQ(zones.getClimateZone("CEC", 1995).institution(), "CEC");
  EXPECT_EQ(zones.getClimateZone("CEC", 1995).year(), 1995U);
  // Zones of an institution we have no table for are taken as given.
  EXPECT_EQ(zones.appendClimateZone("Local Code", 2020, "Coastal").value(), "Coastal");
}

// Fields fall in two groups: those with a default, which read 25 or 0.03 before being written, and
// those without one, which read as an empty optional. Reset follows the same split.
TEST(LifeCycleCostParameters, defaultsFromTheSchemaAndRangesRefused) {
  Model model;
  auto parameters = model.getUniqueModelObject<LifeCycleCostParameters>();
  EXPECT_EQ(model.getUniqueModelObject<LifeCycleCostParameters>(), parameters);
  EXPECT_EQ(parameters.analysisType(), "FEMP");
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 25);
  EXPECT_TRUE(parameters.useNISTFuelEscalationRates());
  ASSERT_TRUE(parameters.realDiscountRate());
  EXPECT_DOUBLE_EQ(*parameters.realDiscountRate(), 0.03);
  EXPECT_FALSE(parameters.nistRegion());
  EXPECT_FALSE(parameters.nistSector());
  EXPECT_FALSE(parameters.electricityInflation());

  EXPECT_EQ(LifeCycleCostParameters::validNistRegionValues(),
            (std::vector<std::string>{"U.S. Avg", "Northeast", "Midwest", "South", "West"}));
  EXPECT_EQ(LifeCycleCostParameters::validNistSectorValues(),
            (std::vector<std::string>{"Residential", "Commercial", "Industrial"}));

  EXPECT_TRUE(parameters.setAnalysisType("Custom"));
  EXPECT_FALSE(parameters.setAnalysisType("Federal"));
  EXPECT_EQ(parameters.analysisType(), "Custom");
  EXPECT_TRUE(parameters.setNISTRegion("Midwest"));
  EXPECT_FALSE(parameters.setNISTRegion("Atlantis"));
  // An empty string is refused as well, so it cannot be used to clear the region; "Midwest" stays.
  EXPECT_FALSE(parameters.setNISTRegion(""));
  EXPECT_EQ(parameters.nistRegion(), std::optional<std::string>("Midwest"));
  EXPECT_TRUE(parameters.setNISTSector("Commercial"));
  EXPECT_EQ(parameters.nistSector(), std::optional<std::string>("Commercial"));
  EXPECT_TRUE(parameters.setUseNISTFuelEscalationRates(false));
  EXPECT_FALSE(parameters.useNISTFuelEscalationRates());

  // Both values fall just outside the accepted range of years, which therefore ends at 100 or
  // below.
  EXPECT_FALSE(parameters.setLengthOfStudyPeriodInYears(0));
  EXPECT_FALSE(parameters.setLengthOfStudyPeriodInYears(101));
  EXPECT_TRUE(parameters.setLengthOfStudyPeriodInYears(40));
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 40);
  // Reset goes back to the default of 25, not to a value held earlier.
  parameters.resetLengthOfStudyPeriodInYears();
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 25);
  EXPECT_FALSE(parameters.setRealDiscountRate(-0.1));
  EXPECT_TRUE(parameters.setRealDiscountRate(0.05));
  EXPECT_DOUBLE_EQ(*parameters.realDiscountRate(), 0.05);

  EXPECT_TRUE(parameters.setWaterInflation(0.02));
  // A rate may be negative here, for falling prices, whereas the real discount rate above refuses
  // -0.1. The upper side is limited too, as 1.5 shows.
  EXPECT_TRUE(parameters.setFuelOil1Inflation(-0.01));
  EXPECT_FALSE(parameters.setCoalInflation(1.5));
  EXPECT_DOUBLE_EQ(*parameters.waterInflation(), 0.02);
  // No default exists for this rate, so reset leaves it empty instead of giving a number.
  parameters.resetWaterInflation();
  EXPECT_FALSE(parameters.waterInflation());
  EXPECT_DOUBLE_EQ(*parameters.fuelOil1Inflation(), -0.01);
}

// One row for the unit suite. The fuel is kept as a plain integer and turned back into a FuelType
// inside the test body.
struct UnitCase
{
  int fuel;
  std::string firstConsumptionUnit;
  // Stays nullopt for a fuel that has no peak demand unit; the test then also expects the list of
  // permitted units to be empty.
  std::optional<std::string> peakDemandUnit;
};

class UtilityBillUnits : public testing::TestWithParam<UnitCase>
{};

// The default unit is compared with the front of the permitted list as well as with the row, so
// reordering that list changes what new bills start with. A new bill has no billing periods.
TEST_P(UtilityBillUnits, aNewBillTakesTheFirstUnitsOfItsFuel) {
  Model model;
  const UtilityBill bill(FuelType(GetParam().fuel), model);
  EXPECT_EQ(bill.fuelType(), FuelType(GetParam().fuel));
  EXPECT_EQ(bill.consumptionUnit(), GetParam().firstConsumptionUnit);
  EXPECT_EQ(bill.consumptionUnitValues().front(), GetParam().firstConsumptionUnit);
  EXPECT_EQ(bill.peakDemandUnit(), GetParam().peakDemandUnit);
  EXPECT_EQ(bill.peakDemandUnitValues().empty(), !GetParam().peakDemandUnit);
  EXPECT_TRUE(bill.billingPeriods().empty());
}

INSTANTIATE_TEST_SUITE_P(Fuels, UtilityBillUnits,
                         testing::Values(UnitCase{FuelType::Electricity, "kWh", std::string("kW")},
                                         UnitCase{FuelType::Gas, "therms", std::nullopt},
                                         UnitCase{FuelType::Water, "gal", std::nullopt},
                                         UnitCase{FuelType::DistrictCooling, "ton-hr", std::nullopt},
                                         UnitCase{FuelType::EnergyTransfer, "kBtu", std::nullopt}));

TEST(UtilityBill, unitsAndWindowRefuseWhatTheFuelDoesNotTake) {
  Model model;
  UtilityBill electric(FuelType::Electricity, model);
  // Units are matched without regard to case but stored in the spelling of the list: "mwh" goes in
  // and "MWh" comes out.
  EXPECT_TRUE(electric.setConsumptionUnit("mwh"));
  EXPECT_EQ(electric.consumptionUnit(), "MWh");
  EXPECT_FALSE(electric.setConsumptionUnit("therms"));
  EXPECT_FALSE(electric.setConsumptionUnit(""));
  EXPECT_EQ(electric.consumptionUnit(), "MWh");
  EXPECT_TRUE(electric.setPeakDemandUnit("MW"));
  // "kWh" is valid for consumption but not for demand, as the two fields have separate lists.
  EXPECT_FALSE(electric.setPeakDemandUnit("kWh"));
  EXPECT_EQ(electric.peakDemandUnit(), std::optional<std::string>("MW"));
  EXPECT_FALSE(electric.timestepsInPeakDemandWindow());
  EXPECT_TRUE(electric.setTimestepsInPeakDemandWindow(4));
  // The window has no default, and zero timesteps is refused, leaving the 4 written before.
  EXPECT_FALSE(electric.setTimestepsInPeakDemandWindow(0));
  EXPECT_EQ(electric.timestepsInPeakDemandWindow(), std::optional<unsigned>(4));

  UtilityBill gas(FuelType::Gas, model);
  // With no demand units to choose from, even a unit that suits electricity is refused and the
  // field stays unset.
  EXPECT_FALSE(gas.setPeakDemandUnit("kW"));
  EXPECT_FALSE(gas.peakDemandUnit());
  EXPECT_TRUE(gas.setConsumptionUnit("CCF"));
}

// Listeners must see a finished bill. The handler reads the fuel from field 2 and the unit from
// field 3 at the moment the addition is announced; if the signal went out before the constructor
// filled them, the text would not be "Gas in therms". The single expected element also means that
// the addition is heard once.
TEST(UtilityBill, isCompleteWhenItsAdditionIsHeard) {
  Model model;
  std::vector<std::string> heard;
  model.getImpl<vantora::model::detail::Model_Impl>()->addWorkspaceObjectPtr.connect(
    [&](std::shared_ptr<vantora::detail::WorkspaceObject_Impl> object, IddObjectType type, UUID) {
      if (type == UtilityBill::iddObjectType()) {
        heard.push_back(object->getString(2).value_or("") + " in " + object->getString(3).value_or(""));
      }
    });
  UtilityBill bill(FuelType::Gas, model);
  EXPECT_EQ(heard, std::vector<std::string>{"Gas in therms"});
}

// The handle outlives the object's place in the model: after removal the fuel can still be read
// through it, though the model no longer counts the bill. A period is added first so that a bill
// with groups is covered.
TEST(UtilityBill, aRemovedBillStillTellsItsFuel) {
  Model model;
  UtilityBill bill(FuelType::Steam, model);
  bill.addBillingPeriod();
  bill.remove();
  EXPECT_EQ(bill.fuelType(), FuelType(FuelType::Steam));
  EXPECT_EQ(model.getConcreteModelObjects<UtilityBill>().size(), 0U);
}

// Sets the calendar year to 2021 and the run period to begin on October 15. The bill is already
// constructed when the constructor body runs, which works because these dates are needed when a
// period is added, not when the bill is made.
class BillingPeriods : public testing::Test
{
 protected:
  BillingPeriods() {
    m_model.getUniqueModelObject<YearDescription>().setCalendarYear(2021);
    auto runPeriod = m_model.getUniqueModelObject<RunPeriod>();
    runPeriod.setBeginMonth(10);
    runPeriod.setBeginDayOfMonth(15);
  }

  // Must stay declared before m_bill: members are initialised in declaration order, and the bill
  // is built in this model.
  Model m_model;
  UtilityBill m_bill{FuelType::Electricity, m_model};
};

// A period covers both its start and end day, and its length follows the calendar month. October
// 15 plus 31 days gives 17 days in October and 14 in November, so it ends on November 14; the next
// one, from November 15 to December 14, is 30 days long.
TEST_F(BillingPeriods, eachNewPeriodIsAMonthFromTheRunPeriodOnward) {
  const auto first = m_bill.addBillingPeriod();
  EXPECT_EQ(first.startDate(), day(10, 15, 2021));
  EXPECT_EQ(first.numberOfDays(), 31U);
  EXPECT_EQ(first.endDate(), day(11, 14, 2021));
  const auto second = m_bill.addBillingPeriod();
  EXPECT_EQ(second.startDate(), day(11, 15, 2021));
  EXPECT_EQ(second.endDate(), day(12, 14, 2021));
  const auto third = m_bill.addBillingPeriod();
  EXPECT_EQ(third.startDate(), day(12, 15, 2021));
  // Across the year end.
  EXPECT_EQ(m_bill.addBillingPeriod().startDate(), day(1, 15, 2022));
  ASSERT_EQ(m_bill.billingPeriods().size(), 4U);
  EXPECT_EQ(m_bill.billingPeriods()[1].groupIndex(), 1U);

  // Out of order periods: the next one still starts after the latest end.
  auto periods = m_bill.billingPeriods();
  // The fourth period keeps its 31 days and now ends on January 31, 2021. The latest end is then
  // that of the third, January 14, 2022, so the new period starts a day later; going by the last
  // group in the list would give February 1, 2021.
  EXPECT_TRUE(periods[3].setStartDate(day(1, 1, 2021)));
  EXPECT_EQ(m_bill.addBillingPeriod().startDate(), day(1, 15, 2022));
}

TEST_F(BillingPeriods, withoutRunPeriodOrYearThePeriodStartsOnTheFirstOfTheAssumedYear) {
  // A fresh model is used instead of the fixture's, which already has a run period and a year.
  Model model;
  UtilityBill bill(FuelType::Gas, model);
  const auto period = bill.addBillingPeriod();
  EXPECT_EQ(period.startDate(), day(1, 1, model.getUniqueModelObject<YearDescription>().assumedYear()));
  EXPECT_EQ(period.numberOfDays(), 31U);
}

// Start and day count are what stays fixed in turn: a new end keeps the start and recomputes the
// count, a new start keeps the count and shifts the end. November 20 gives 17 days in October plus
// 20, so 37.
TEST_F(BillingPeriods, theEndMovesTheNumberOfDaysAndTheStartMovesTheWholePeriod) {
  auto period = m_bill.addBillingPeriod();
  EXPECT_TRUE(period.setEndDate(day(11, 20, 2021)));
  EXPECT_EQ(period.numberOfDays(), 37U);
  EXPECT_EQ(period.startDate(), day(10, 15, 2021));
  // Ending on the start day is the shortest period, one day, since both ends count. An end one day
  // earlier is refused.
  EXPECT_TRUE(period.setEndDate(day(10, 15, 2021)));
  EXPECT_EQ(period.numberOfDays(), 1U);
  EXPECT_FALSE(period.setEndDate(day(10, 14, 2021)));
  EXPECT_EQ(period.numberOfDays(), 1U);

  EXPECT_TRUE(period.setNumberOfDays(28));
  EXPECT_FALSE(period.setNumberOfDays(0));
  EXPECT_TRUE(period.setStartDate(day(2, 1, 2024)));
  EXPECT_EQ(period.numberOfDays(), 28U);
  // 28 days from February 1 end on the 28th, although 2024 is a leap year.
  EXPECT_EQ(period.endDate(), day(2, 28, 2024));
  // Years outside the schema's range change nothing.
  EXPECT_FALSE(period.setStartDate(day(1, 1, 10000)));
  EXPECT_EQ(period.startDate(), day(2, 1, 2024));

  // Month and day both change here, yet the bill must report one change, so that listeners never
  // see a half-moved date.
  EXPECT_EQ(changesDuring(m_bill, [&] { EXPECT_TRUE(period.setStartDate(day(3, 31, 2024))); }), 1);
}

TEST_F(BillingPeriods, valuesResetAndAnErasedPeriodIsEmpty) {
  auto period = m_bill.addBillingPeriod();
  EXPECT_FALSE(period.consumption());
  EXPECT_TRUE(period.setConsumption(1200.5));
  EXPECT_TRUE(period.setPeakDemand(14.0));
  EXPECT_FALSE(period.setPeakDemand(-1.0));
  EXPECT_TRUE(period.setTotalCost(180.25));
  EXPECT_DOUBLE_EQ(*period.consumption(), 1200.5);
  EXPECT_DOUBLE_EQ(*period.peakDemand(), 14.0);
  EXPECT_DOUBLE_EQ(*period.totalCost(), 180.25);
  period.resetConsumption();
  period.resetPeakDemand();
  period.resetTotalCost();
  EXPECT_FALSE(period.consumption());
  EXPECT_FALSE(period.peakDemand());
  EXPECT_FALSE(period.totalCost());

  // Erasing the group leaves the handle empty. Setters then return false, but startDate has no
  // date to give back and throws.
  m_bill.eraseExtensibleGroup(period.groupIndex());
  EXPECT_TRUE(period.empty());
  EXPECT_FALSE(period.setStartDate(day(1, 1, 2021)));
  EXPECT_FALSE(period.setEndDate(day(1, 1, 2021)));
  EXPECT_THROW(period.startDate(), Exception);
}

// Values that are not numbers, or out of range, change nothing.
struct RefusedNumber
{
  // Picks the setter through the chain of comparisons in the test body, so the text must match one
  // of the names there.
  const char* field;
  // Converted to int for "length" and to unsigned for "days". Rows for "days" must not be
  // negative, since converting a negative double such as -5 to unsigned is undefined.
  double value;
};

class RefusedNumbers : public testing::TestWithParam<RefusedNumber>
{};

// Stores a known good value in each field, tries one bad write, then checks the whole set, so a
// setter that disturbs a neighbouring field is noticed too. The 31 days, the rate of 0.03 and the
// 25 years are defaults that are not written beforehand.
TEST_P(RefusedNumbers, leaveTheStoredValue) {
  const RefusedNumber& c = GetParam();
  const std::string field = c.field;
  Model model;
  model.getUniqueModelObject<YearDescription>().setCalendarYear(2021);
  UtilityBill bill(FuelType::Electricity, model);
  auto period = bill.addBillingPeriod();
  ASSERT_TRUE(period.setConsumption(10.0));
  ASSERT_TRUE(period.setPeakDemand(2.0));
  ASSERT_TRUE(period.setTotalCost(3.0));
  auto parameters = model.getUniqueModelObject<LifeCycleCostParameters>();
  ASSERT_TRUE(parameters.setElectricityInflation(0.01));

  // Starts as true so that a row whose name matches no branch fails instead of passing without a
  // write.
  bool written = true;
  if (field == "consumption") {
    written = period.setConsumption(c.value);
  } else if (field == "peak") {
    written = period.setPeakDemand(c.value);
  } else if (field == "cost") {
    written = period.setTotalCost(c.value);
  } else if (field == "discount") {
    written = parameters.setRealDiscountRate(c.value);
  } else if (field == "inflation") {
    written = parameters.setElectricityInflation(c.value);
  } else if (field == "length") {
    written = parameters.setLengthOfStudyPeriodInYears(static_cast<int>(c.value));
  } else if (field == "days") {
    written = period.setNumberOfDays(static_cast<unsigned>(c.value));
  }
  EXPECT_FALSE(written) << field;
  EXPECT_DOUBLE_EQ(*period.consumption(), 10.0);
  EXPECT_DOUBLE_EQ(*period.peakDemand(), 2.0);
  EXPECT_DOUBLE_EQ(*period.totalCost(), 3.0);
  EXPECT_EQ(period.numberOfDays(), 31U);
  EXPECT_DOUBLE_EQ(*parameters.realDiscountRate(), 0.03);
  EXPECT_DOUBLE_EQ(*parameters.electricityInflation(), 0.01);
  EXPECT_EQ(parameters.lengthOfStudyPeriodInYears(), 25);
}

// NaN compares false with each bound, so a range check asking whether the value is too small or
// too large lets it through; it needs a test of its own.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinite = std::numeric_limits<double>::infinity();

// The rows for consumption and cost hold just NaN or infinity, so nothing here claims that a
// negative amount is refused for them.
INSTANTIATE_TEST_SUITE_P(BadInput, RefusedNumbers,
                         testing::Values(RefusedNumber{"consumption", notANumber}, RefusedNumber{"consumption", infinite},
                                         RefusedNumber{"peak", notANumber}, RefusedNumber{"peak", -infinite},
                                         RefusedNumber{"cost", notANumber}, RefusedNumber{"discount", notANumber},
                                         RefusedNumber{"inflation", notANumber}, RefusedNumber{"inflation", infinite},
                                         RefusedNumber{"length", -5}, RefusedNumber{"days", 0}));

}  // namespace
