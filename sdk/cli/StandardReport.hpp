#ifndef SDK_CLI_STANDARDREPORT_HPP
#define SDK_CLI_STANDARDREPORT_HPP

// The standard results report: what the engine's SQL output holds, as one
// well-formed XHTML page titled standardReportsTitle, with the sections the
// reporting measure's arguments choose.

#include <roriruveru/core/Path.hpp>

#include <string>

namespace vantora::cli {

struct ReportSections
{
  bool buildingSummary = true;
  bool annualOverview = true;
  bool monthlyOverview = true;
  bool envelope = true;
  bool spaceTypeDetails = true;
};

// False, with `error` set, when `sqlFile` is no SQLite file or holds none of
// the engine's result tables.
bool checkSqlOutput(const path& sqlFile, std::string& error);

// Reads `sqlFile` and writes `reportFile` atomically; false, with `error` set, when either fails.
bool writeStandardReport(const path& sqlFile, const path& reportFile, const ReportSections& sections,
                         std::string& error);

}  // namespace vantora::cli

#endif  // SDK_CLI_STANDARDREPORT_HPP
