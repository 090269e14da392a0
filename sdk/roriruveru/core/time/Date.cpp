/*
 * Converts calendar dates to and from a running day count and answers calendar questions with it.
 * The public constructor checks the day against numDaysInMonth and throws when there is no such
 * day. The weekday and the difference of two dates both go through dayNumber, while the day of the
 * year is summed month by month.
 */
#include <roriruveru/core/time/Date.hpp>

#include <roriruveru/core/Exception.hpp>

#include <cstdio>

namespace vantora {

namespace {

  constexpr unsigned kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  // Howard Hinnant's day-number algorithms for the proleptic Gregorian calendar.
  long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years run from 1 March here, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down, which
    // keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
  }

}  // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned numDaysInMonth(MonthOfYear monthOfYear, int year) {
  const int m = month(monthOfYear);
  // The 0 makes the Date constructor refuse every day of such a month.
  if (m < 1 || m > 12) {
    return 0;
  }
  return m == 2 && isLeapYear(year) ? 29 : kDaysInMonth[m - 1];
}

std::optional<int> firstYearWith(MonthOfYear monthOfYear, unsigned dayOfMonth, DayOfWeek weekday, bool leap, int from) {
  // Every kind of year comes round within 28 years.
  for (int year = from; year < from + 28; ++year) {
    // The day is checked before a Date is built, because the constructor throws: 29 February is
    // simply passed over in common years.
    if (isLeapYear(year) == leap && dayOfMonth >= 1 && dayOfMonth <= numDaysInMonth(monthOfYear, year)
        && Date(monthOfYear, dayOfMonth, year).dayOfWeek() == weekday) {
      return year;
    }
  }
  return std::nullopt;
}

MonthOfYear monthOfYear(int month) {
  return MonthOfYear(month);
}

int month(MonthOfYear monthOfYear) {
  return static_cast<int>(monthOfYear.value());
}

Date::Date(MonthOfYear monthOfYear, unsigned dayOfMonth, int year)
  : m_year(year), m_month(static_cast<unsigned>(month(monthOfYear))), m_day(dayOfMonth) {
  if (year < 1 || dayOfMonth < 1 || dayOfMonth > numDaysInMonth(monthOfYear, year)) {
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02u", year, m_month, dayOfMonth);
    throw Exception(std::string("There is no date ") + text);
  }
}

// The remainder lies within -6 to 6, and adding 11 (7 + 4) makes it positive: day -1 gives 10 % 7
// = 3, a Wednesday.
DayOfWeek Date::dayOfWeek() const {
  // 1 January 1970 was a Thursday (4).
  return DayOfWeek(static_cast<int>((dayNumber() % 7 + 11) % 7));
}

unsigned Date::dayOfYear() const {
  unsigned result = m_day;
  for (unsigned m = 1; m < m_month; ++m) {
    result += numDaysInMonth(MonthOfYear(static_cast<int>(m)), m_year);
  }
  return result;
}

long long Date::dayNumber() const {
  return daysFromCivil(m_year, m_month, m_day);
}

Date Date::fromDayNumber(long long dayNumber) {
  // Reverses daysFromCivil: day 0 gives era 4, yoe 369, doy 306 and mp 10, hence 1 January, with y
  // raised from 1969 to 1970.
  const long long z = dayNumber + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Date(static_cast<int>(m <= 2 ? y + 1 : y), m, d, true);
}

Time operator-(const Date& a, const Date& b) {
  return Time(static_cast<int>(a.dayNumber() - b.dayNumber()), 0, 0, 0);
}

}  // namespace vantora
