#ifndef RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_HPP

// Steps of a workflow. A step is a handle: copies share one step, so a change
// made through any copy is seen by the workflow that holds it. Two handles are
// equal only when they share the step, never by equal contents.

#include <roriruveru/workflow/measure/Variant.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStepResult.hpp>

#include <json/value.h>

#include <boost/optional.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantora {

// A step argument as it is written to a workflow: its JSON type follows the value's.
Json::Value variantToJSON(const Variant& value);

namespace detail {
  class WorkflowStep_Impl;
}

class WorkflowStep
{
 public:
  boost::optional<WorkflowStepResult> result() const;
  void setResult(const WorkflowStepResult& result);
  void resetResult();

  template <typename T>
  boost::optional<T> optionalCast() const {
    if (T::isKindOf(*this)) {
      return T(m_impl);
    }
    return boost::none;
  }

  // The step's JSON object as the workflow file stores it.
  Json::Value toJSON() const;
  // Empty for a value that is not a step object, with `whyNot` then naming
  // the member that is missing or of the wrong kind when given.
  static boost::optional<WorkflowStep> fromJSON(const Json::Value& value, std::string* whyNot = nullptr);

  bool operator==(const WorkflowStep& other) const { return m_impl == other.m_impl; }
  bool operator!=(const WorkflowStep& other) const { return m_impl != other.m_impl; }

  // For the workflow that holds the step.
  std::shared_ptr<detail::WorkflowStep_Impl> impl() const { return m_impl; }

 protected:
  friend class WorkflowJSON;
  explicit WorkflowStep(std::shared_ptr<detail::WorkflowStep_Impl> impl);

  std::shared_ptr<detail::WorkflowStep_Impl> m_impl;
};

// A step that runs one measure, named by its folder in the workflow's
// measure paths. The folder name is only a name: the workflow never resolves
// it outside those folders.
class MeasureStep : public WorkflowStep
{
 public:
  explicit MeasureStep(const std::string& measureDirName);

  static bool isKindOf(const WorkflowStep& step);

  // The keys a step of a workflow file takes.
  static const std::vector<std::string>& keys();

  std::string measureDirName() const;
  // Refuses a text that is not a plain folder name.
  bool setMeasureDirName(const std::string& measureDirName);

  boost::optional<std::string> name() const;
  bool setName(const std::string& name);
  void resetName();

  boost::optional<std::string> description() const;
  bool setDescription(const std::string& description);
  void resetDescription();

  boost::optional<std::string> modelerDescription() const;
  bool setModelerDescription(const std::string& modelerDescription);
  void resetModelerDescription();

  std::map<std::string, Variant> arguments() const;
  boost::optional<Variant> getArgument(const std::string& name) const;
  void setArgument(const std::string& name, const Variant& value);
  void setArgument(const std::string& name, bool value);
  void setArgument(const std::string& name, double value);
  void setArgument(const std::string& name, int value);
  void setArgument(const std::string& name, const std::string& value);
  // Without it a string literal would be saved as a bool.
  void setArgument(const std::string& name, const char* value);
  // Answers whether there was a value to remove.
  bool removeArgument(const std::string& name);
  void clearArguments();

 private:
  friend class WorkflowStep;
  friend class WorkflowJSON;
  explicit MeasureStep(std::shared_ptr<detail::WorkflowStep_Impl> impl);
};

// A name that stays inside the folder it is looked up in: not empty, not "."
// or "..", no separator, no drive or root.
bool isPlainFolderName(const std::string& name);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_HPP
