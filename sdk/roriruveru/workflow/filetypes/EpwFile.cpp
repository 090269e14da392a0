/*
 * Reads an EPW weather file and stops with an exception at the first thing that does not fit. The
 * EpwFile constructor hands itself to an EpwReader, which loads the bytes, cuts them into lines
 * and writes its results straight into the EpwFile's private members. The header has to be read
 * before the records, because its data period line sets the dates and the records per hour that
 * the records are checked against. setPeriod() runs once after the header, knowing nothing of leap
 * days, and again after the records, when a 29 February among them can settle the year.
 */
#include <roriruveru/workflow/filetypes/EpwFile.hpp>

#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <vector>

namespace vantora {

namespace {

  const char* const channel = "vantora.EpwFile";

  constexpr std::array<std::string_view, 8> headerKeywords = {
    "LOCATION", "DESIGN CONDITIONS", "TYPICAL/EXTREME PERIODS", "GROUND TEMPERATURES",
    "HOLIDAYS/DAYLIGHT SAVINGS", "COMMENTS 1", "COMMENTS 2", "DATA PERIODS"};
  // The last header line, which gives the period the records cover.
  constexpr std::size_t dataPeriodsLine = headerKeywords.size();
  // A record must have exactly this many fields; both a shorter and a longer one are refused.
  constexpr std::size_t dataFieldCount = 35;
  // Year, month, day, hour, minute, then the data-source flags (text).
  constexpr std::size_t firstValueField = 6;

  // Cuts at each comma and keeps empty fields, so n commas give n + 1 fields: "a,,b" gives "a", ""
  // and "b". Even an empty line gives one field, which is why fields[0] can be read without a size
  // check. The views point into the caller's text and must not outlive it.
  std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
      const auto comma = line.find(',', start);
      fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) {
        return fields;
      }
      start = comma + 1;
    }
  }

  std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
      text.remove_suffix(1);
    }
    return text;
  }

  // Gives a number only when the whole trimmed text is one. from_chars() stops at the first
  // character it cannot use, and anything left over gives nullopt, so "12x" is refused, and so is
  // "7.5" when T is int.
  template <typename T>
  std::optional<T> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars() takes a minus sign but no plus sign, so a plus is dropped first.
    if (!text.empty() && text.front() == '+') {
      text.remove_prefix(1);
    }
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      return std::nullopt;
    }
    return value;
  }

  // A Latin-1 byte is the code point of its character, so each byte from 0x80 up becomes two bytes
  // of UTF-8: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  std::string latin1ToUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        result.push_back(c);
      } else {
        result.push_back(static_cast<char>(0xC0 | (byte >> 6)));
        result.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
      }
    }
    return result;
  }

  // Month and day of month of a record, hour and minute: ordered as written.
  struct Stamp
  {
    int month;
    int day;
    int hour;
    int minute;
    // Compares the members in the order of their declaration, so reordering them would change what
    // counts as a later record.
    friend auto operator<=>(const Stamp&, const Stamp&) = default;
  };

}  // namespace

// Does the reading, so that EpwFile keeps only its results.
class EpwReader
{
 public:
  EpwReader(EpwFile& file, bool headerOnly) : m_file(file), m_headerOnly(headerOnly) {}

  void read() {
    // Owns the text that the lines and fields below only point into, so it has to stay alive and
    // unchanged until readData() returns.
    std::string bytes = readBytes();
    if (bytes.empty()) {
      fail(0, "is empty");
    }
    if (bytes.find('\0') != std::string::npos) {
      fail(0, "is binary, not weather data");
    }
    // Taken over the raw bytes, line endings included, and set for a header-only read as well.
    m_file.m_checksum = checksumOf(bytes);
    std::string_view rest(bytes);
    std::size_t lineNumber = 0;
    std::vector<std::string_view> lines;
    // Room for the hourly records of a leap year, 366 * 24 = 8784, and the eight header lines; a
    // longer file only makes the vector grow.
    lines.reserve(8784 + 8);
    while (!rest.empty()) {
      const auto end = rest.find('\n');
      // Without a further newline `end` is npos, and substr() then takes all that is left as the
      // last line.
      std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
      }
      lines.push_back(line);
    }
    // Trailing blank lines end the file; blank lines inside it are faults.
    while (!lines.empty() && trim(lines.back()).empty()) {
      lines.pop_back();
    }
    if (lines.size() < headerKeywords.size()) {
      fail(lines.size(), "has too few header lines: " + std::to_string(lines.size()) + " of "
                           + std::to_string(headerKeywords.size()));
    }
    for (lineNumber = 0; lineNumber < headerKeywords.size(); ++lineNumber) {
      readHeader(lineNumber + 1, lines[lineNumber]);
    }
    if (!m_headerOnly) {
      readData(lines);
    }
  }

 private:
  [[noreturn]] void fail(std::size_t line, const std::string& what) const {
    const std::string message = "Weather file '" + toString(m_file.m_path) + "'"
                                + (line > 0 ? " line " + std::to_string(line) + " " : " ") + what;
    logFree(LogLevel::Error, channel, message);
    throw Exception(message);
  }

  std::string readBytes() const {
    // Binary mode leaves the line endings as they are, so that the checksum covers the same bytes
    // on every platform.
    boost::filesystem::ifstream in(m_file.m_path, std::ios::binary);
    if (!in) {
      fail(0, "cannot be opened");
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
      fail(0, "cannot be read");
    }
    return bytes;
  }

  // Each field is judged by itself: valid UTF-8 is kept, and anything else is taken for Latin-1.
  // Fields quoted in error messages pass through here too.
  std::string text(std::string_view field) const {
    const std::string_view trimmed = trim(field);
    return isUtf8(trimmed) ? std::string(trimmed) : latin1ToUtf8(trimmed);
  }

  double number(std::size_t line, std::string_view field, const char* what, double low, double high) const {
    const auto value = parseNumber<double>(field);
    if (!value) {
      fail(line, std::string("gives no number for the ") + what + ": '" + text(field) + "'");
    }
    if (*value < low || *value > high) {
      fail(line, std::string("gives the ") + what + " " + text(field) + ", outside " + std::to_string(int(low))
                   + " to " + std::to_string(int(high)));
    }
    return *value;
  }

  void readHeader(std::size_t line, std::string_view content) {
    const auto fields = splitFields(content);
    const std::string_view keyword = headerKeywords[line - 1];
    if (!istringEqual(trim(fields[0]), keyword)) {
      if (line > 1 && std::find(headerKeywords.begin(), headerKeywords.end(), asciiUpper(trim(fields[0])))
                        != headerKeywords.end()) {
        fail(line, "repeats a header line where '" + std::string(keyword) + "' belongs");
      }
      fail(line, "should be the header line '" + std::string(keyword) + "'");
    }
    // The other six header lines are checked for their keyword alone.
    if (line == 1) {
      readLocation(line, fields);
    } else if (line == dataPeriodsLine) {
      readDataPeriods(line, fields);
    }
  }

  void readLocation(std::size_t line, const std::vector<std::string_view>& fields) {
    if (fields.size() < 10) {
      fail(line, "has " + std::to_string(fields.size()) + " fields, too few for a location");
    }
    m_file.m_city = text(fields[1]);
    m_file.m_stateProvinceRegion = text(fields[2]);
    m_file.m_country = text(fields[3]);
    m_file.m_dataSource = text(fields[4]);
    m_file.m_wmoNumber = text(fields[5]);
    m_file.m_latitude = number(line, fields[6], "latitude", -90, 90);
    m_file.m_longitude = number(line, fields[7], "longitude", -180, 180);
    m_file.m_timeZone = number(line, fields[8], "time zone", -12, 14);
    m_file.m_elevation = number(line, fields[9], "elevation", -1000, 9999.9);
  }

  // "M/D" or "M/D/YYYY".
  struct MonthDay
  {
    int month;
    int day;
    std::optional<int> year;
  };

  // Splits at the slashes and reads each part as a whole number: "7/1" gives month 7, day 1 and no
  // year, and "7/1/2015" gives the year as well. One part, or more than three, is no date.
  MonthDay monthDay(std::size_t line, std::string_view field, const char* what) const {
    std::vector<int> parts;
    std::string_view rest = trim(field);
    while (true) {
      const auto slash = rest.find('/');
      const auto value = parseNumber<int>(rest.substr(0, slash));
      if (!value) {
        fail(line, std::string("gives no date for the ") + what + ": '" + text(field) + "'");
      }
      parts.push_back(*value);
      if (slash == std::string_view::npos) {
        break;
      }
      rest = rest.substr(slash + 1);
    }
    if (parts.size() != 2 && parts.size() != 3) {
      fail(line, std::string("gives no date for the ") + what + ": '" + text(field) + "'");
    }
    MonthDay result{parts[0], parts[1], parts.size() == 3 ? std::optional<int>(parts[2]) : std::nullopt};
    // A leap year admits every month and day that any year does.
    checkDate(line, result.month, result.day, result.year.value_or(2012), what);
    return result;
  }

  void checkDate(std::size_t line, int month, int day, int year, const char* what) const {
    // The order of the tests matters: numDaysInMonth() is asked only once the month and the year
    // are known to be in range.
    if (month < 1 || month > 12 || day < 1 || year < 1 || year > 9999
        || day > static_cast<int>(numDaysInMonth(MonthOfYear(month), year))) {
      fail(line, std::string("gives the ") + what + " " + std::to_string(month) + "/" + std::to_string(day)
                   + ", which is no date");
    }
  }

  void readDataPeriods(std::size_t line, const std::vector<std::string_view>& fields) {
    if (fields.size() < 7) {
      fail(line, "has " + std::to_string(fields.size()) + " fields, too few for a data period");
    }
    const auto periods = parseNumber<int>(fields[1]);
    if (!periods || *periods != 1) {
      fail(line, "should give one data period, not '" + text(fields[1]) + "'");
    }
    const auto perHour = parseNumber<int>(fields[2]);
    // The hour must divide into equal steps of whole minutes: 4 records lie 15 minutes apart,
    // while 7 is refused because 60 % 7 is 4.
    if (!perHour || *perHour < 1 || *perHour > 60 || 60 % *perHour != 0) {
      fail(line, "gives no usable number of records per hour: '" + text(fields[2]) + "'");
    }
    m_file.m_recordsPerHour = *perHour;
    // fields[3] is passed over. The weekday's own exception is turned into one that names the file
    // and the line.
    try {
      m_file.m_startDayOfWeek = DayOfWeek(std::string(trim(fields[4])));
    } catch (const std::runtime_error&) {
      fail(line, "gives no weekday for the start: '" + text(fields[4]) + "'");
    }
    m_start = monthDay(line, fields[5], "start date");
    m_end = monthDay(line, fields[6], "end date");
    m_file.m_startDateActualYear = m_start.year;
    // With an end year, the period passes a year end when the start has an earlier year. Without
    // one, an end that comes before the start in the calendar must lie in the next year: 7/1 to
    // 6/30 passes a year end, 1/1 to 12/31 does not.
    m_spansYearEnd = m_end.year ? (m_start.year && *m_end.year > *m_start.year)
                                : std::pair(m_end.month, m_end.day) < std::pair(m_start.month, m_start.day);
    setPeriod(false, false);
  }

  // The period's dates, in the file's year or in a year that holds its data.
  // Both reads come here, so a period that ends before it starts is refused
  // by the header read as by the whole one.
  void setPeriod(bool leapFirstYear, bool leapSecondYear) {
    // 2009 is a common year and 2012 a leap year. When 29 February comes after the year end, the
    // start goes to 2011, so that the end falls in 2012.
    int startYear = 2009;
    if (m_start.year) {
      startYear = *m_start.year;
    } else if (leapFirstYear) {
      startYear = 2012;
    } else if (leapSecondYear) {
      startYear = 2011;
    }
    const int endYear = m_end.year ? *m_end.year : startYear + (m_spansYearEnd ? 1 : 0);
    m_file.m_startDate = Date(MonthOfYear(m_start.month), static_cast<unsigned>(m_start.day), startYear);
    // An end on 29 February is drawn back to the 28th in a common year. A header without years
    // needs this: 2/29 first falls in 2009, and the second call can move it to 2012 once the
    // records have shown the day.
    if (m_end.day > static_cast<int>(numDaysInMonth(MonthOfYear(m_end.month), endYear))) {
      m_file.m_endDate = Date(MonthOfYear(m_end.month), numDaysInMonth(MonthOfYear(m_end.month), endYear), endYear);
    } else {
      m_file.m_endDate = Date(MonthOfYear(m_end.month), static_cast<unsigned>(m_end.day), endYear);
    }
    if (m_file.m_endDate < m_file.m_startDate) {
      fail(dataPeriodsLine, "ends before it starts");
    }
  }

  void readData(const std::vector<std::string_view>& lines) {
    const std::size_t first = headerKeywords.size();
    if (lines.size() == first) {
      fail(first, "is followed by no data");
    }
    std::optional<Stamp> previous;
    std::optional<Stamp> firstStamp;
    bool wrapped = false;
    bool leapFirstYear = false;
    bool leapSecondYear = false;
    std::vector<std::string_view> fields;
    for (std::size_t i = first; i < lines.size(); ++i) {
      const std::size_t line = i + 1;
      fields = splitFields(lines[i]);
      if (fields.size() != dataFieldCount) {
        fail(line, "has " + std::to_string(fields.size()) + " fields; a record has " + std::to_string(dataFieldCount));
      }
      std::array<int, 5> stamp{};
      static constexpr std::array<const char*, 5> names = {"year", "month", "day", "hour", "minute"};
      for (std::size_t f = 0; f < stamp.size(); ++f) {
        const auto value = parseNumber<int>(fields[f]);
        if (!value) {
          fail(line, std::string("gives no whole number for the ") + names[f] + ": '" + text(fields[f]) + "'");
        }
        stamp[f] = *value;
      }
      // Tested against a leap year, so 29 February passes here; whether the year allows it is
      // settled further down.
      checkDate(line, stamp[1], stamp[2], 2012, "record date");
      if (stamp[3] < 1 || stamp[3] > 24 || stamp[4] < 0 || stamp[4] > 60) {
        fail(line, "gives the time " + std::to_string(stamp[3]) + ":" + std::to_string(stamp[4])
                     + ", outside hour 1 to 24");
      }
      // The text field at index 5 is skipped. The values only have to be numbers; none of them is
      // kept.
      for (std::size_t f = firstValueField; f < dataFieldCount; ++f) {
        if (!parseNumber<double>(fields[f])) {
          fail(line, "gives no number in field " + std::to_string(f + 1) + ": '" + text(fields[f]) + "'");
        }
      }
      // The record's year must be a whole number but is left out of the stamp, so it plays no part
      // in the order.
      const Stamp current{stamp[1], stamp[2], stamp[3], stamp[4]};
      // Stamps must rise, so a repeated one is refused too. The single step back allowed is from
      // December to January, once, in a period that passes a year end.
      if (previous && current <= *previous) {
        if (!m_spansYearEnd || wrapped || current.month != 1 || previous->month != 12) {
          fail(line, "is out of order: it does not follow the record before it");
        }
        wrapped = true;
      }
      if (current.month == 2 && current.day == 29) {
        (wrapped ? leapSecondYear : leapFirstYear) = true;
        // Records after the turn of the year belong to the year after the start: with a start in
        // 2011, a 29 February after the turn is checked against 2012.
        if (m_start.year) {
          const int year = *m_start.year + (wrapped ? 1 : 0);
          if (!isLeapYear(year)) {
            fail(line, "gives 29 February in " + std::to_string(year) + ", a common year");
          }
        }
      }
      if (!firstStamp) {
        firstStamp = current;
      }
      previous = current;
    }
    // At least one record was read to get here, so both stamps are set.
    if (firstStamp->month != m_start.month || firstStamp->day != m_start.day) {
      fail(first + 1, "starts the data on another day than the data period gives");
    }
    if (previous->month != m_end.month || previous->day != m_end.day) {
      fail(lines.size(), "ends the data on another day than the data period gives; is the file truncated?");
    }
    setPeriod(leapFirstYear, leapSecondYear);
    // Both end days count, hence the + 1: 1 January to 31 December 2009 is 364 + 1 = 365 days,
    // which at one record per hour need 8760 records. This finds gaps, which the order check lets
    // through.
    const auto days = (m_file.m_endDate - m_file.m_startDate).days() + 1;
    const auto expected = static_cast<std::size_t>(days) * 24 * static_cast<std::size_t>(m_file.m_recordsPerHour);
    if (lines.size() - first != expected) {
      fail(lines.size(), "ends after " + std::to_string(lines.size() - first) + " records; "
                           + std::to_string(days) + " days need " + std::to_string(expected));
    }
  }

  EpwFile& m_file;
  bool m_headerOnly;
  MonthDay m_start{1, 1, std::nullopt};
  MonthDay m_end{12, 31, std::nullopt};
  bool m_spansYearEnd = false;
};

EpwFile::EpwFile(const boost::filesystem::path& path, bool headerOnly) : m_path(path) {
  // The members already hold their defaults here. An exception from read() leaves the constructor,
  // so no half-read EpwFile comes to exist.
  EpwReader(*this, headerOnly).read();
}

}  // namespace vantora
