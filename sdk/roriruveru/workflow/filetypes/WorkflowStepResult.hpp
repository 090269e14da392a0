#ifndef RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEPRESULT_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEPRESULT_HPP

// What running one workflow step produced: its outcome, its conditions, its
// messages and the values a measure registered. A value type; the workflow runner fills it and the workflow
// file keeps it with the step.

#include <roriruveru/core/Enum.hpp>

#include <json/value.h>

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vantora {

#define VANTORA_STEP_RESULT_ROWS(X) \
  X(Skip, -2, "Skipped")            \
  X(NA, -1, "NotApplicable")        \
  X(Success, 0, "Pass")             \
  X(Fail, 1, "Fail")

VANTORA_ENUM(StepResult, VANTORA_STEP_RESULT_ROWS)

class WorkflowStepResult
{
 public:
  WorkflowStepResult() = default;

  // Empty for a value that is not an object or whose members have the wrong
  // types, with `whyNot` then naming the member when given.
  static boost::optional<WorkflowStepResult> fromJSON(const Json::Value& value, std::string* whyNot = nullptr);
  Json::Value toJSON() const;

  boost::optional<StepResult> stepResult() const { return m_stepResult; }
  boost::optional<std::string> initialCondition() const { return m_initialCondition; }
  boost::optional<std::string> finalCondition() const { return m_finalCondition; }
  const std::vector<std::string>& stepErrors() const { return m_errors; }
  const std::vector<std::string>& stepWarnings() const { return m_warnings; }
  const std::vector<std::string>& stepInfo() const { return m_info; }
  // Each {"name", "value": bool, number or text, "type"?, "units"?}.
  const std::vector<Json::Value>& stepValues() const { return m_values; }
  // Date-time texts, ISO 8601 in UTC ("2024-05-01T13:45:00Z").
  boost::optional<std::string> startedAt() const { return m_startedAt; }
  boost::optional<std::string> completedAt() const { return m_completedAt; }

  void setStepResult(const StepResult& result);
  void setInitialCondition(const std::string& text);
  void setFinalCondition(const std::string& text);
  void addStepError(const std::string& text);
  void addStepWarning(const std::string& text);
  void addStepInfo(const std::string& text);
  // False, and nothing added, for a value not of the form above.
  bool addStepValue(const Json::Value& value);
  void setStartedAt(const std::string& dateTime);
  void setCompletedAt(const std::string& dateTime);

  bool operator==(const WorkflowStepResult& other) const;

 private:
  boost::optional<StepResult> m_stepResult;
  boost::optional<std::string> m_initialCondition;
  boost::optional<std::string> m_finalCondition;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_warnings;
  std::vector<std::string> m_info;
  std::vector<Json::Value> m_values;
  boost::optional<std::string> m_startedAt;
  boost::optional<std::string> m_completedAt;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEPRESULT_HPP
