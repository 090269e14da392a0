#include <roriruveru/model/site/YearDescription.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/time/Date.hpp>

namespace vantora::model {

namespace {

  constexpr int firstAssumedYear = 2009;

}  // namespace

int YearDescription::assumedYear() const {
  if (const auto year = calendarYear()) {
    return *year;
  }
  const std::string startText = dayofWeekforStartDay();
  // The weather file's own weekday is not known here; the default year stands in.
  if (istringEqual(startText, "UseWeatherFile")) {
    return firstAssumedYear;
  }
  return firstYearWith(MonthOfYear::Jan, 1, DayOfWeek(startText), isLeapYear(), firstAssumedYear)
    .value_or(firstAssumedYear);
}

namespace detail {

  int assumedYearOf(const Model& model) {
    if (const auto description = model.getOptionalUniqueModelObject<YearDescription>()) {
      return description->assumedYear();
    }
    return firstAssumedYear;
  }

}  // namespace detail

}  // namespace vantora::model
