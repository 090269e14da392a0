#ifndef RORIRUVERU_UTILITIES_FILETYPES_EPWFILE_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_EPWFILE_HPP

// An EnergyPlus weather file (EPW): eight header lines, then one line of 35
// fields per record. Only what the model takes over is kept: the location,
// the period the data cover and the weekday it starts on.

#include <roriruveru/core/time/Date.hpp>

#include <boost/filesystem/path.hpp>

#include <optional>
#include <string>

namespace vantora {

class EpwFile
{
 public:
  // Reads and checks the whole file, or only its header when `headerOnly`.
  // Throws vantora::Exception naming the line at fault (also logged at Error
  // on "vantora.EpwFile") when the file cannot be read as weather data.
  explicit EpwFile(const boost::filesystem::path& path, bool headerOnly = false);

  const boost::filesystem::path& path() const { return m_path; }
  // The file's bytes folded into 16 hex digits, to tell a changed copy.
  const std::string& checksum() const { return m_checksum; }

  const std::string& city() const { return m_city; }
  const std::string& stateProvinceRegion() const { return m_stateProvinceRegion; }
  const std::string& country() const { return m_country; }
  const std::string& dataSource() const { return m_dataSource; }
  const std::string& wmoNumber() const { return m_wmoNumber; }
  double latitude() const { return m_latitude; }
  double longitude() const { return m_longitude; }
  double timeZone() const { return m_timeZone; }
  double elevation() const { return m_elevation; }

  // First and last day of the data. Without a year in the file the dates fall
  // in a common year, or in a leap year when the data hold 29 February; a
  // period that passes a year end ends in the following year.
  Date startDate() const { return m_startDate; }
  Date endDate() const { return m_endDate; }
  // The calendar year of the data when the file gives one.
  std::optional<int> startDateActualYear() const { return m_startDateActualYear; }
  DayOfWeek startDayOfWeek() const { return m_startDayOfWeek; }
  int recordsPerHour() const { return m_recordsPerHour; }

 private:
  friend class EpwReader;

  boost::filesystem::path m_path;
  std::string m_checksum;
  std::string m_city;
  std::string m_stateProvinceRegion;
  std::string m_country;
  std::string m_dataSource;
  std::string m_wmoNumber;
  double m_latitude = 0;
  double m_longitude = 0;
  double m_timeZone = 0;
  double m_elevation = 0;
  Date m_startDate{MonthOfYear::Jan, 1, 2009};
  Date m_endDate{MonthOfYear::Dec, 31, 2009};
  std::optional<int> m_startDateActualYear;
  DayOfWeek m_startDayOfWeek{DayOfWeek::Sunday};
  int m_recordsPerHour = 1;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_FILETYPES_EPWFILE_HPP
