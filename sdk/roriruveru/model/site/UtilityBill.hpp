#ifndef RORIRUVERU_MODEL_UTILITYBILL_HPP
#define RORIRUVERU_MODEL_UTILITYBILL_HPP

// A utility bill of one fuel, for calibration: its consumption and peak
// demand units and its billing periods. A period is a start and a number of
// days, with the consumption, peak demand and cost of those days.

#include <roriruveru/model/core/ModelExtensibleGroup.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/UtilityBillAccessors.hpp>
#include <roriruveru/core/data/FuelType.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::model {

class BillingPeriod : public ModelExtensibleGroup
{
 public:
  BillingPeriod() = default;
  explicit BillingPeriod(const IdfExtensibleGroup& group) : ModelExtensibleGroup(group) {}

  // The dates throw vantora::Exception for a period no longer in its bill.
  Date startDate() const;
  Date endDate() const;
  unsigned numberOfDays() const;
  // Moves the period; it keeps its number of days.
  bool setStartDate(const Date& startDate);
  // Keeps the start and changes the number of days. False, with nothing
  // changed, for an end before the start.
  bool setEndDate(const Date& endDate);
  // At least one day.
  bool setNumberOfDays(unsigned numberOfDays);

  std::optional<double> consumption() const;
  bool setConsumption(double consumption);
  void resetConsumption();
  std::optional<double> peakDemand() const;
  bool setPeakDemand(double peakDemand);
  void resetPeakDemand();
  std::optional<double> totalCost() const;
  bool setTotalCost(double totalCost);
  void resetTotalCost();

 private:
  bool setStart(const Date& startDate);
};

class UtilityBill : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(UtilityBill, ModelObject, VT_UtilityBill)
  VANTORA_GENERATED_ACCESSORS(UtilityBill)

 public:
  // A bill of the fuel, in its first consumption unit (and, for
  // electricity, its first peak demand unit), without periods.
  UtilityBill(const FuelType& fuelType, const Model& model);

  // Still answers once the bill has left its model.
  FuelType fuelType() const;

  // The units a bill of this fuel may be given in; no peak demand units for
  // fuels other than electricity.
  std::vector<std::string> consumptionUnitValues() const;
  std::vector<std::string> peakDemandUnitValues() const;
  // One of the values above, ignoring case. False, with nothing changed,
  // for any other text.
  bool setConsumptionUnit(const std::string& unit);
  bool setPeakDemandUnit(const std::string& unit);

  std::optional<unsigned> timestepsInPeakDemandWindow() const;
  // At least one timestep.
  bool setTimestepsInPeakDemandWindow(unsigned timesteps);

  std::vector<BillingPeriod> billingPeriods() const;
  // A period of one month (as many days as its first month has) starting
  // the day after the latest period ends, else on the run period's first day
  // in the model's assumed year. Empty, with nothing added, when its start
  // would fall after the last year the schema takes.
  BillingPeriod addBillingPeriod();

 private:
  static std::shared_ptr<vantora::detail::WorkspaceObject_Impl> newBill(const FuelType& fuelType, const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_UTILITYBILL_HPP
