/*
 * Sets a design day's date as a checked month and day pair, and collects the design days or all
 * sizing periods of a model into vectors.
 */
#include <roriruveru/model/site/DesignDay.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/MonthDayFields.hpp>
#include <roriruveru/model/idd/VT_SizingPeriod_DesignDay_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using F = VT_SizingPeriod_DesignDayFields;
  // Any leap year: a design day may fall on 29 February.
  constexpr int anyLeapYear = 2012;

}  // namespace

DesignDay::DesignDay(const Model& model) : SizingPeriod(iddObjectType(), model) {}

// Going from 31 January to month 2 leaves day 29, since the pair is checked against a leap year.
bool DesignDay::setMonth(int month) {
  return detail::setMonthOfPair(*this, F::Month, F::DayofMonth, month, anyLeapYear);
}

bool DesignDay::setDayOfMonth(int day) {
  return detail::setDayOfPair(*this, F::Month, F::DayofMonth, day, anyLeapYear);
}

std::vector<DesignDay> allDesignDays(const Model& model) {
  std::vector<DesignDay> result;
  for (const auto& object : model.getObjectsByType(DesignDay::iddObjectType())) {
    // The query has already picked objects by this type, so the cast fits each of them.
    result.push_back(object.cast<DesignDay>());
  }
  return result;
}

std::vector<SizingPeriod> allSizingPeriods(const Model& model, bool sorted) {
  std::vector<SizingPeriod> result;
  for (const auto& object : model.objects(sorted)) {
    // The cast doubles as the filter: objects of other types give an empty optional and are
    // skipped, while design days pass as a derived class.
    if (auto period = object.optionalCast<SizingPeriod>()) {
      result.push_back(std::move(*period));
    }
  }
  return result;
}

}  // namespace vantora::model
