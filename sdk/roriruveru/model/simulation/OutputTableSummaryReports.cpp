/*
 * Stores the report names as extensible groups, one per name, with the shared key-list helpers
 * doing the lookup and the checks on adding.
 */
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>

#include <roriruveru/model/core/KeyList.hpp>

namespace vantora::model {

std::vector<std::string> OutputTableSummaryReports::summaryReports() const {
  return detail::keyList(*this);
}

bool OutputTableSummaryReports::addSummaryReport(const std::string& summaryReport) {
  return detail::addToKeyList(*this, summaryReport);
}

bool OutputTableSummaryReports::enableAllSummaryReport() {
  // The lookup gives an optional, so a report at place 0 counts as found, and the add runs only
  // when it is missing.
  return summaryReportIndex("AllSummary") || addSummaryReport("AllSummary");
}

std::optional<unsigned> OutputTableSummaryReports::summaryReportIndex(const std::string& summaryReport) const {
  return detail::keyListIndex(*this, summaryReport);
}

void OutputTableSummaryReports::removeSummaryReport(unsigned index) {
  if (index < numExtensibleGroups()) {
    eraseExtensibleGroup(index);
  }
}

void OutputTableSummaryReports::removeAllSummaryReports() {
  clearExtensibleGroups();
}

}  // namespace vantora::model
