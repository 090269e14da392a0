#ifndef SDK_CLI_WORKFLOWFOLDER_HPP
#define SDK_CLI_WORKFLOWFOLDER_HPP

// The folder a run writes into, the workflow's own, and what a run may do
// there. One run at a time holds the folder. A run replaces run/, reports/
// and out.vtw only where a run made them (RunOutputs) and refuses, with
// nothing touched, what is no workflow; so a mistaken -w, or files of the
// user's beside the workflow, cost nothing. Old results are cleared before
// a run, so a failed run never leaves them looking current.

#include <roriruveru/core/Path.hpp>

#include <optional>
#include <string>
#include <thread>

namespace vantora::cli {

// The outputs of an earlier run, moved aside by WorkflowFolder::clear and
// removed on a thread of their own: removing a large run's files takes
// longer than the next run's first steps, none of which needs them gone.
// Waits for the removal when it goes.
class OldOutputs
{
 public:
  OldOutputs() = default;
  OldOutputs(const OldOutputs&) = delete;
  OldOutputs& operator=(const OldOutputs&) = delete;
  ~OldOutputs() { wait(); }

  void wait();

 private:
  friend class WorkflowFolder;
  std::thread m_removal;
};

class WorkflowFolder
{
 public:
  explicit WorkflowFolder(const path& workflowFile);
  WorkflowFolder(const WorkflowFolder&) = delete;
  WorkflowFolder& operator=(const WorkflowFolder&) = delete;
  // Lets go of the folder; the system lets go of it too when the runner dies.
  ~WorkflowFolder();

  const path& folder() const { return m_folder; }

  // Why the workflow file may not be run at all: it is the folder's own
  // out.vtw, which a run replaces. Empty for any other file.
  std::optional<std::string> refusal() const;

  // Takes the folder for this run, held until this goes; false, with
  // `error` naming the run under way where it can, when another run has it.
  bool lock(std::string& error);

  // Why `text` is no workflow: no JSON, JSON that is no object, or an object
  // with none of a workflow's keys. Empty for a workflow, even one with a
  // key at fault.
  static std::optional<std::string> notAWorkflow(const std::string& text);

  // For a workflow file that cannot be read: how the workflow ran is not
  // known any more, so an earlier result of a run beside a .vtw goes; what
  // no run wrote stays. Answers the sentence that ends the refusal.
  std::string forgetEarlierResult() const;

  // Removes out.vtw, run/ and reports/ with everything in them and makes
  // run/ anew, holding its marker and an empty run.log, and reports/ with
  // its marker too with `makeReports`. Refused before anything is removed,
  // naming each and what to do, where any of them is no run's. Given `old`,
  // what can be moved into a hidden folder beside them is removed there, on
  // old's thread, along with what a run that ended before its removal left.
  bool clear(bool makeReports, std::string& error, OldOutputs* old = nullptr) const;

 private:
  path m_workflowFile;
  path m_folder;
  int m_lock = -1;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_WORKFLOWFOLDER_HPP
