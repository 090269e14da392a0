#ifndef TESTS_SDK_WORKFLOW_FILETYPES_EPWFIXTURE_HPP
#define TESTS_SDK_WORKFLOW_FILETYPES_EPWFIXTURE_HPP

// Small weather files written by the tests themselves: a header and hourly
// records for a span of days, which a test then spoils in one place.

#include <roriruveru/core/time/Date.hpp>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <string>
#include <vector>

namespace vantora::test {

// A date by its numbers, month first.
inline Date day(int month, unsigned dayOfMonth, int year) {
  return Date(MonthOfYear(month), dayOfMonth, year);
}

struct EpwContent
{
  std::string city = "Boulder";
  std::string latitude = "40.02";
  std::string longitude = "-105.25";
  std::string timeZone = "-7.0";
  std::string elevation = "1634.0";
  std::string startDayOfWeek = "Sunday";
  // Data period texts; the records run over the dates `first` to `last`.
  std::string startText = "1/1";
  std::string endText = "1/3";
  Date first{MonthOfYear::Jan, 1, 2009};
  Date last{MonthOfYear::Jan, 3, 2009};
};

// Header lines, then the records, one element per line.
inline std::vector<std::string> epwLines(const EpwContent& content) {
  std::vector<std::string> lines = {
    "LOCATION," + content.city + ",CO,USA,TMY3,724699," + content.latitude + "," + content.longitude + "," + content.timeZone + ","
      + content.elevation,
    "DESIGN CONDITIONS,0",
    "TYPICAL/EXTREME PERIODS,0",
    "GROUND TEMPERATURES,0",
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
    "COMMENTS 1,written by the tests",
    "COMMENTS 2,",
    "DATA PERIODS,1,1,Data," + content.startDayOfWeek + "," + content.startText + "," + content.endText};
  const std::string values =
    ",?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,-3.0,-9.0,62,83200,0,0,240,0,0,0,0,0,0,0,170,2.1,0,0,"
    "16.1,77777,9,999999999,0,0.06,0,88,0.0,0.0,0.0";
  for (auto day = content.first.dayNumber(); day <= content.last.dayNumber(); ++day) {
    const Date date = Date::fromDayNumber(day);
    for (int hour = 1; hour <= 24; ++hour) {
      lines.push_back(std::to_string(date.year()) + "," + std::to_string(month(date.monthOfYear())) + ","
                      + std::to_string(date.dayOfMonth()) + "," + std::to_string(hour) + ",60" + values);
    }
  }
  return lines;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// A folder of its own, removed with its contents at the end of the test.
class ScratchFolder
{
 public:
  ScratchFolder()
    : m_path(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-epw-%%%%-%%%%-%%%%")) {
    boost::filesystem::create_directories(m_path);
  }
  ~ScratchFolder() {
    boost::system::error_code ignored;
    boost::filesystem::remove_all(m_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const boost::filesystem::path& path() const { return m_path; }

  boost::filesystem::path write(const std::string& name, const std::string& bytes) const {
    const auto file = m_path / name;
    boost::filesystem::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
  }

 private:
  boost::filesystem::path m_path;
};

}  // namespace vantora::test

#endif  // TESTS_SDK_WORKFLOW_FILETYPES_EPWFIXTURE_HPP
