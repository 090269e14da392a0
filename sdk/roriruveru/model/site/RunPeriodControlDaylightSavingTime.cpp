/*
 * Keeps each end of the daylight-saving period as text in one field and works out the date only
 * when asked. The setters check their input and write through setFixedDate or setWeekdayRule; the
 * getters read back through stored, which parses the text or falls back to a default rule, and
 * resolve then places that rule in the model's assumed year. Since the text holds no year, a
 * change of the assumed year moves the dates without any field being rewritten.
 */
#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/model/idd/VT_RunPeriodControl_DaylightSavingTime_FieldEnums.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

namespace vantora::model {

namespace {

  using F = VT_RunPeriodControl_DaylightSavingTimeFields;

  // Stored as "3/14" or as "2nd Sunday in March" ("Last" for the fifth).
  constexpr std::array<const char*, 5> ordinals = {"1st", "2nd", "3rd", "4th", "Last"};

  struct Rule
  {
    // Decides the kind of rule: when empty, resolve uses day and ignores dayOfWeek; when set, it
    // does the reverse.
    std::optional<NthDayOfWeekInMonth> nth;
    DayOfWeek dayOfWeek{DayOfWeek::Sunday};
    int month = 1;
    int day = 1;
  };

  // A slash anywhere selects the fixed-date form; otherwise four words are read, so "2nd Sunday in
  // March" gives nth 2, Sunday and month 3. Text that fits neither form gives an empty result,
  // which stored replaces with a default.
  std::optional<Rule> parse(const std::string& text) {
    Rule rule;
    if (text.find('/') != std::string::npos) {
      std::istringstream in(text);
      char slash = 0;
      if (in >> rule.month >> slash >> rule.day && slash == '/' && rule.month >= 1 && rule.month <= 12) {
        return rule;
      }
      return std::nullopt;
    }
    std::istringstream in(text);
    std::string ordinal, weekday, inWord, month;
    if (!(in >> ordinal >> weekday >> inWord >> month)) {
      return std::nullopt;
    }
    for (int i = 0; i < 5; ++i) {
      if (ordinal == ordinals[static_cast<std::size_t>(i)]) {
        rule.nth = NthDayOfWeekInMonth(i + 1);
      }
    }
    try {
      rule.dayOfWeek = DayOfWeek(weekday);
      rule.month = MonthOfYear(month).value();
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
    // An unknown ordinal leaves nth empty, and without this test the rule would pass for a fixed
    // date on day 1.
    if (!rule.nth || rule.month > 12) {
      return std::nullopt;
    }
    return rule;
  }

  Date resolve(const Rule& rule, int year) {
    const MonthOfYear month(rule.month);
    const unsigned days = numDaysInMonth(month, year);
    if (!rule.nth) {
      // The cap matters for a stored "2/29": it gives 28 February when the assumed year is no leap
      // year.
      return Date(month, std::min(static_cast<unsigned>(rule.day), days), year);
    }
    const int first = Date(month, 1, year).dayOfWeek().value();
    // Steps from the 1st to the first wanted weekday; the added 7 keeps the remainder from going
    // negative. March 2009 starts on a Sunday, so its 2nd Sunday is 1 + 7 = 8. The last Sunday of
    // February 2009 comes out as 1 + 28 = 29 and the loop below brings it back to 22.
    unsigned day = static_cast<unsigned>(1 + (rule.dayOfWeek.value() - first + 7) % 7);
    day += 7 * static_cast<unsigned>(rule.nth->value() - 1);
    // The fifth weekday is the month's last one, which a four-week month still has.
    while (day > days) {
      day -= 7;
    }
    return Date(month, day, year);
  }

  Rule stored(const ModelObject& object, unsigned index) {
    const auto text = object.getString(index, true).value_or(std::string());
    if (auto rule = parse(text)) {
      return *rule;
    }
    // Both literals are in the form parse reads, so the dereference always has a rule behind it.
    return *parse(index == F::StartDate ? "2nd Sunday in March" : "1st Sunday in November");
  }

  bool setFixedDate(ModelObject& object, unsigned index, MonthOfYear monthOfYear, unsigned dayOfMonth) {
    const int m = monthOfYear.value();
    // The month is tested before numDaysInMonth is asked about it. 29 February passes only while
    // the assumed year is a leap year.
    if (m < 1 || m > 12 || dayOfMonth < 1
        || dayOfMonth > numDaysInMonth(monthOfYear, detail::assumedYearOf(object.model()))) {
      return false;
    }
    return object.setString(index, std::to_string(m) + "/" + std::to_string(dayOfMonth));
  }

  bool setWeekdayRule(ModelObject& object, unsigned index, NthDayOfWeekInMonth nth, DayOfWeek dayOfWeek,
                      MonthOfYear monthOfYear) {
    if (monthOfYear.value() > 12) {
      return false;
    }
    // parse has to read this text back, so the ordinal comes from the table it searches; nth 5 is
    // written as "Last".
    return object.setString(index, std::string(ordinals[static_cast<std::size_t>(nth.value() - 1)]) + " "
                                     + dayOfWeek.valueDescription() + " in " + monthOfYear.valueDescription());
  }

}  // namespace

bool RunPeriodControlDaylightSavingTime::setStartDate(MonthOfYear monthOfYear, unsigned dayOfMonth) {
  return setFixedDate(*this, F::StartDate, monthOfYear, dayOfMonth);
}

bool RunPeriodControlDaylightSavingTime::setEndDate(MonthOfYear monthOfYear, unsigned dayOfMonth) {
  return setFixedDate(*this, F::EndDate, monthOfYear, dayOfMonth);
}

bool RunPeriodControlDaylightSavingTime::setStartDate(NthDayOfWeekInMonth nth, DayOfWeek dayOfWeek,
                                                      MonthOfYear monthOfYear) {
  return setWeekdayRule(*this, F::StartDate, nth, dayOfWeek, monthOfYear);
}

bool RunPeriodControlDaylightSavingTime::setEndDate(NthDayOfWeekInMonth nth, DayOfWeek dayOfWeek,
                                                    MonthOfYear monthOfYear) {
  return setWeekdayRule(*this, F::EndDate, nth, dayOfWeek, monthOfYear);
}

Date RunPeriodControlDaylightSavingTime::startDate() const {
  return resolve(stored(*this, F::StartDate), detail::assumedYearOf(model()));
}

Date RunPeriodControlDaylightSavingTime::endDate() const {
  return resolve(stored(*this, F::EndDate), detail::assumedYearOf(model()));
}

std::optional<NthDayOfWeekInMonth> RunPeriodControlDaylightSavingTime::startNthDayOfWeekInMonth() const {
  // An end without readable text reports the ordinal of its default rule, here the 2nd.
  return stored(*this, F::StartDate).nth;
}

std::optional<NthDayOfWeekInMonth> RunPeriodControlDaylightSavingTime::endNthDayOfWeekInMonth() const {
  return stored(*this, F::EndDate).nth;
}

std::optional<RunPeriodControlDaylightSavingTime> firstDaylightSavingTime(const Model& model) {
  // A typed lookup: the model's other objects are never visited.
  for (const auto& object : model.getObjectsByType(RunPeriodControlDaylightSavingTime::iddObjectType())) {
    if (auto dst = object.optionalCast<RunPeriodControlDaylightSavingTime>()) {
      return dst;
    }
  }
  return std::nullopt;
}

}  // namespace vantora::model
