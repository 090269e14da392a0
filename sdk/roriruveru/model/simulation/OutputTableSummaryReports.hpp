#ifndef RORIRUVERU_MODEL_OUTPUTTABLESUMMARYREPORTS_HPP
#define RORIRUVERU_MODEL_OUTPUTTABLESUMMARYREPORTS_HPP

// The tables of results the engine writes at the end of a run, as a list of
// report names, each at most once. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutputTableSummaryReportsAccessors.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::model {

class OutputTableSummaryReports : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutputTableSummaryReports, ModelObject, VT_Output_Table_SummaryReports)
  VANTORA_GENERATED_ACCESSORS(OutputTableSummaryReports)

 public:
  std::vector<std::string> summaryReports() const;
  // False, with nothing changed, for a name that is no report or one the
  // list holds already (ignoring letter case).
  bool addSummaryReport(const std::string& summaryReport);
  // Adds "AllSummary" unless the list holds it; true when the list holds it afterwards.
  bool enableAllSummaryReport();
  // The report's place in the list, ignoring letter case.
  std::optional<unsigned> summaryReportIndex(const std::string& summaryReport) const;
  // Does nothing for an index past the end.
  void removeSummaryReport(unsigned index);
  void removeAllSummaryReports();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTPUTTABLESUMMARYREPORTS_HPP
