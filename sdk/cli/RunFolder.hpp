#ifndef SDK_CLI_RUNFOLDER_HPP
#define SDK_CLI_RUNFOLDER_HPP

// The folder a run writes into: the workflow's own. Old results are cleared
// before a run, so a failed run never leaves them looking current, and an
// advisory lock on the workflow file keeps a second runner out.

#include <roriruveru/core/Path.hpp>

#include <string>
#include <thread>

namespace vantora::cli {

// Holds the lock until it goes; the system drops it when the runner dies.
// The workflow file itself is locked, so no lock file is ever left behind.
class WorkflowLock
{
 public:
  WorkflowLock() = default;
  WorkflowLock(const WorkflowLock&) = delete;
  WorkflowLock& operator=(const WorkflowLock&) = delete;
  ~WorkflowLock();

  // False, with `error` set, when the file cannot be opened or another runner holds it.
  bool acquire(const path& workflowFile, std::string& error);

 private:
  int m_fd = -1;
};

// The outputs of an earlier run, moved aside by clearRunFolder and removed on
// a thread of their own: removing a large run's files takes longer than the
// next run's first steps, none of which needs them gone. Waits for the
// removal when it goes.
class OldOutputs
{
 public:
  OldOutputs() = default;
  OldOutputs(const OldOutputs&) = delete;
  OldOutputs& operator=(const OldOutputs&) = delete;
  ~OldOutputs() { wait(); }

  void wait();

 private:
  friend bool clearRunFolder(const path& folder, bool makeReports, std::string& error, OldOutputs* old);
  std::thread m_removal;
};

// Removes out.vtw, run/ and reports/ in `folder` with everything in them and
// makes run/ anew, with an empty run.log, and reports/ too with `makeReports`.
// A run/ or reports/ that is a link, leads outside `folder`, or holds files
// while run/ holds no run.log (no run wrote them) is refused before anything
// is removed. Given `old`, what can be moved into a hidden folder beside them is
// removed there, on old's thread, along with what a run that ended before
// its removal left.
bool clearRunFolder(const path& folder, bool makeReports, std::string& error, OldOutputs* old = nullptr);

}  // namespace vantora::cli

#endif  // SDK_CLI_RUNFOLDER_HPP
