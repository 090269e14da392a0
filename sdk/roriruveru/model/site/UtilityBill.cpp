/*
 * Implements a bill as one object with a row of extensible groups, each wrapped as a BillingPeriod
 * that reads and writes the group's fields directly. A period stores its start and a day count;
 * its end is derived, so moving the start moves the end with it. The fuel decides which units a
 * bill accepts, and the first unit listed is the one a new bill gets. New periods are placed after
 * the latest end among the existing ones.
 */
#include <roriruveru/model/site/UtilityBill.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/VT_UtilityBill_FieldEnums.hpp>

#include <algorithm>
#include <climits>
#include <map>

namespace vantora::model {

namespace {

  using F = VT_UtilityBillFields;
  using G = VT_UtilityBillExtensibleFields;

  // Order matters: newBill takes the front entry as the unit of a new bill. A fuel without an
  // entry in the map gets the general energy list, so the result is never empty. The lists are
  // static, which keeps the returned reference valid.
  const std::vector<std::string>& consumptionUnits(const FuelType& fuelType) {
    static const std::vector<std::string> liquid = {"gal", "L", "kBtu", "MBtu", "MJ", "GJ"};
    static const std::vector<std::string> energy = {"kBtu", "MBtu", "kWh", "MJ", "GJ"};
    static const std::map<int, std::vector<std::string>> units = {
      {FuelType::Electricity, {"kWh", "MWh", "GJ"}},
      {FuelType::Gas, {"therms", "kBtu", "MBtu", "kWh", "MJ", "GJ", "CCF", "MCF", "m3"}},
      {FuelType::Gasoline, liquid},
      {FuelType::Diesel, liquid},
      {FuelType::Coal, {"kBtu", "MBtu", "MJ", "GJ", "lb", "kg", "ton"}},
      {FuelType::FuelOil_1, liquid},
      {FuelType::FuelOil_2, liquid},
      {FuelType::Propane, liquid},
      {FuelType::Water, {"gal", "kgal", "L", "m3", "ft3"}},
      {FuelType::Steam, {"lb", "klb", "kg", "kBtu", "MBtu", "therms", "MJ", "GJ"}},
      {FuelType::DistrictCooling, {"ton-hr", "kBtu", "MBtu", "kWh", "MJ", "GJ"}},
      {FuelType::DistrictHeating, {"kBtu", "MBtu", "therms", "kWh", "MJ", "GJ"}},
    };
    const auto found = units.find(fuelType.value());
    return found == units.end() ? energy : found->second;
  }

  // An empty list means the fuel has no peak demand unit: newBill then leaves the field alone and
  // setPeakDemandUnit refuses any text.
  const std::vector<std::string>& peakDemandUnits(const FuelType& fuelType) {
    static const std::vector<std::string> electric = {"kW", "MW", "W"};
    static const std::vector<std::string> none;
    return fuelType == FuelType::Electricity ? electric : none;
  }

  // The unit as the list writes it, when the list has it.
  std::optional<std::string> listedUnit(const std::vector<std::string>& units, const std::string& unit) {
    // The list's own spelling is returned, not the caller's, so "KWH" is stored as "kWh".
    const auto found =
      std::find_if(units.begin(), units.end(), [&](const std::string& listed) { return istringEqual(listed, unit); });
    return found == units.end() ? std::nullopt : std::optional<std::string>(*found);
  }

  // Going through the day number carries over the ends of months and years: 31 December 2009 gives
  // 1 January 2010.
  Date dayAfter(const Date& date) {
    return Date::fromDayNumber(date.dayNumber() + 1);
  }

}  // namespace

Date BillingPeriod::startDate() const {
  const auto month = getInt(G::BillingPeriodBeginMonth);
  const auto day = getInt(G::BillingPeriodBeginDayofMonth);
  const auto year = getInt(G::BillingPeriodBeginYear);
  // Month, day and year are needed together; if one is missing there is no date to give, and
  // endDate, which builds on this, throws as well.
  if (!month || !day || !year) {
    throw Exception("The billing period is no longer in its bill");
  }
  return Date(monthOfYear(*month), static_cast<unsigned>(*day), *year);
}

Date BillingPeriod::endDate() const {
  // The end is the last day covered, hence the minus 1: 31 days from 1 January end on 31 January,
  // not 1 February.
  return Date::fromDayNumber(startDate().dayNumber() + numberOfDays() - 1);
}

unsigned BillingPeriod::numberOfDays() const {
  // A missing count, zero or a negative one reads as 1, so a period's end never falls before its
  // start.
  return static_cast<unsigned>(std::max(getInt(G::BillingPeriodNumberofDays).value_or(1), 1));
}

bool BillingPeriod::setStart(const Date& startDate) {
  // The year is the one field the schema may refuse; it goes first so that a
  // refusal changes nothing.
  return setInt(G::BillingPeriodBeginYear, startDate.year())
         && setInt(G::BillingPeriodBeginMonth, month(startDate.monthOfYear()))
         && setInt(G::BillingPeriodBeginDayofMonth, static_cast<int>(startDate.dayOfMonth()));
}

bool BillingPeriod::setStartDate(const Date& startDate) {
  if (empty()) {
    return false;
  }
  // The batch spans the three field writes of setStart. It needs the object behind m_impl, so the
  // test for an empty period comes first.
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*m_impl);
  return setStart(startDate);
}

bool BillingPeriod::setEndDate(const Date& endDate) {
  if (empty()) {
    return false;
  }
  // Both ends count: 1 to 31 January gives 31, and an end on the day before the start gives 0 and
  // is refused. The upper bound is tested before the cast to int, which could not hold a larger
  // count.
  const long long days = endDate.dayNumber() - startDate().dayNumber() + 1;
  return days >= 1 && days <= INT_MAX && setInt(G::BillingPeriodNumberofDays, static_cast<int>(days));
}

bool BillingPeriod::setNumberOfDays(unsigned numberOfDays) {
  return numberOfDays >= 1 && numberOfDays <= INT_MAX
         && setInt(G::BillingPeriodNumberofDays, static_cast<int>(numberOfDays));
}

std::optional<double> BillingPeriod::consumption() const {
  return getDouble(G::BillingPeriodConsumption);
}

bool BillingPeriod::setConsumption(double consumption) {
  return setDouble(G::BillingPeriodConsumption, consumption);
}

void BillingPeriod::resetConsumption() {
  // Clearing writes empty text because 0 would be a real reading; the resets of peak demand and
  // cost work the same way.
  setString(G::BillingPeriodConsumption, std::string());
}

std::optional<double> BillingPeriod::peakDemand() const {
  return getDouble(G::BillingPeriodPeakDemand);
}

bool BillingPeriod::setPeakDemand(double peakDemand) {
  return setDouble(G::BillingPeriodPeakDemand, peakDemand);
}

void BillingPeriod::resetPeakDemand() {
  setString(G::BillingPeriodPeakDemand, std::string());
}

std::optional<double> BillingPeriod::totalCost() const {
  return getDouble(G::BillingPeriodTotalCost);
}

bool BillingPeriod::setTotalCost(double totalCost) {
  return setDouble(G::BillingPeriodTotalCost, totalCost);
}

void BillingPeriod::resetTotalCost() {
  setString(G::BillingPeriodTotalCost, std::string());
}

// Static because the constructor calls it before the object exists: the ModelObject base is built
// from the result.
std::shared_ptr<vantora::detail::WorkspaceObject_Impl> UtilityBill::newBill(const FuelType& fuelType,
                                                                          const Model& model) {
  // The bill is complete, fuel and units, when anyone hears of it.
  vantora::detail::Workspace_Impl::AdditionBatch batch(*model.getImpl<detail::Model_Impl>());
  auto bill = newObject(iddObjectType(), model);
  // Declared after the addition batch and so destroyed before it: the edits end while the addition
  // is still open.
  vantora::detail::WorkspaceObject_Impl::EditBatch edit(*bill);
  bill->setString(F::FuelType, fuelType.valueName());
  bill->setString(F::ConsumptionUnits, consumptionUnits(fuelType).front());
  if (const auto& peakUnits = peakDemandUnits(fuelType); !peakUnits.empty()) {
    bill->setString(F::PeakDemandUnits, peakUnits.front());
  }
  return bill;
}

UtilityBill::UtilityBill(const FuelType& fuelType, const Model& model) : ModelObject(newBill(fuelType, model)) {}

FuelType UtilityBill::fuelType() const {
  // Electricity stands in when the field gives no text, so the unit lists can still be chosen.
  return FuelType(getString(F::FuelType, true).value_or(std::string("Electricity")));
}

std::vector<std::string> UtilityBill::consumptionUnitValues() const {
  return consumptionUnits(fuelType());
}

std::vector<std::string> UtilityBill::peakDemandUnitValues() const {
  return peakDemandUnits(fuelType());
}

bool UtilityBill::setConsumptionUnit(const std::string& unit) {
  // The list follows the bill's present fuel, so the same text may be accepted on one bill and
  // refused on another.
  const auto listed = listedUnit(consumptionUnits(fuelType()), unit);
  return listed && setString(F::ConsumptionUnits, *listed);
}

bool UtilityBill::setPeakDemandUnit(const std::string& unit) {
  const auto listed = listedUnit(peakDemandUnits(fuelType()), unit);
  return listed && setString(F::PeakDemandUnits, *listed);
}

std::optional<unsigned> UtilityBill::timestepsInPeakDemandWindow() const {
  if (const auto timesteps = getInt(F::TimestepsinPeakDemandWindow)) {
    return static_cast<unsigned>(*timesteps);
  }
  return std::nullopt;
}

bool UtilityBill::setTimestepsInPeakDemandWindow(unsigned timesteps) {
  return timesteps <= INT_MAX && setInt(F::TimestepsinPeakDemandWindow, static_cast<int>(timesteps));
}

std::vector<BillingPeriod> UtilityBill::billingPeriods() const {
  std::vector<BillingPeriod> result;
  // Each result wraps a group of this bill, so a setter called on it edits the bill itself.
  for (const auto& group : extensibleGroups()) {
    result.emplace_back(group);
  }
  return result;
}

BillingPeriod UtilityBill::addBillingPeriod() {
  // Every period is examined because they need not be stored in date order. One without a full
  // start date makes endDate throw, and then nothing is added.
  std::optional<Date> latestEnd;
  for (const auto& period : billingPeriods()) {
    const Date end = period.endDate();
    latestEnd = latestEnd ? std::max(*latestEnd, end) : end;
  }
  // Only a starting value; both branches below replace it.
  Date start(MonthOfYear::Jan, 1, 2009);
  if (latestEnd) {
    start = dayAfter(*latestEnd);
  } else {
    const Model owner = model();
    const int year = detail::assumedYearOf(owner);
    // Without a run period in the model the first bill period starts on 1 January.
    int beginMonth = 1;
    unsigned beginDay = 1;
    if (const auto runPeriod = owner.getOptionalUniqueModelObject<RunPeriod>()) {
      beginMonth = runPeriod->getBeginMonth();
      beginDay = static_cast<unsigned>(runPeriod->getBeginDayOfMonth());
    }
    // 29 February of a run period stored before the year changed.
    const MonthOfYear month = monthOfYear(beginMonth);
    start = Date(month, std::min(beginDay, numDaysInMonth(month, year)), year);
  }
  // The length comes from the month of the start. After an end on 31 January 2009 the new period
  // starts on 1 February with 28 days; a start on 15 January gets 31 days and ends on 14 February.
  const unsigned days = numDaysInMonth(start.monthOfYear(), start.year());
  // The values go in by position: month, day, year, then number of days. Consumption, peak demand
  // and cost are not supplied.
  return BillingPeriod(pushExtensibleGroup({std::to_string(month(start.monthOfYear())),
                                            std::to_string(start.dayOfMonth()), std::to_string(start.year()),
                                            std::to_string(days)}));
}

}  // namespace vantora::model
