#ifndef SDK_CLI_WORKFLOWRUNNER_HPP
#define SDK_CLI_WORKFLOWRUNNER_HPP

// `vantora run`: runs a workflow the way the Run tab and Apply Measure Now
// expect. It sends the progress lines (initialization, vt_measures,
// translator, ep_measures, preprocess, simulation, reporting_measures,
// postprocess, then Complete or Failure), writes log records to standard
// output, and leaves run/, reports/ (not with -m) and out.vtw beside the
// workflow, in place of an earlier run's.

#include "BuiltInMeasures.hpp"

#include <roriruveru/core/Path.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vantora::cli {

struct RunOptions
{
  path workflowFile;
  std::optional<unsigned short> port;  // progress over TCP; else standard output
  bool verbose = false;
  bool measuresOnly = false;  // -m: stop after the model measures
};

// The line an engine-less run fails with.
extern const char* const noEngineMessage;
// The line a run with neither a weather file nor a design day fails with.
extern const char* const nothingToSimulateMessage;

class WorkflowRunner
{
 public:
  WorkflowRunner(const BuiltInMeasures& builtIns, const MeasureScriptRunner& scripts);

  // 0 on success, 1 on failure. Log records and, without a connection, the progress lines go to `out`.
  int run(const RunOptions& options, std::ostream& out) const;

 private:
  const BuiltInMeasures& m_builtIns;
  const MeasureScriptRunner& m_scripts;
};

// The command line after "run" (and after a leading "--verbose", passed as
// `verbose`): 0 or 1 as WorkflowRunner::run, 2 with the usage on `err` for a
// command line it does not take.
int runCommand(const std::vector<std::string>& args, bool verbose, const BuiltInMeasures& builtIns,
               std::ostream& out, std::ostream& err);

extern const char* const runUsage;
// -h or --help: anywhere on a command's line, it asks for that command's help.
bool isHelpOption(const std::string& arg);

}  // namespace vantora::cli

#endif  // SDK_CLI_WORKFLOWRUNNER_HPP
