#ifndef RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_IMPL_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_IMPL_HPP

// The shared state behind WorkflowStep handles. Internal to the workflow
// classes; the workflows that hold a step listen to its change signal.

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/workflow/measure/Variant.hpp>
#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStepResult.hpp>

#include <boost/optional.hpp>

#include <map>
#include <string>

namespace vantora::detail {

class WorkflowStep_Impl
{
 public:
  WorkflowStep_Impl() = default;
  WorkflowStep_Impl(const WorkflowStep_Impl&) = delete;
  WorkflowStep_Impl& operator=(const WorkflowStep_Impl&) = delete;

  std::string measureDirName;
  boost::optional<std::string> name;
  boost::optional<std::string> description;
  boost::optional<std::string> modelerDescription;
  std::map<std::string, Variant> arguments;
  boost::optional<WorkflowStepResult> result;
  // The type the step was last placed under; the measure's own type wins.
  boost::optional<MeasureType> measureType;

  // Fires after any field above changed.
  Nano::Signal<void()> changed;
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWSTEP_IMPL_HPP
