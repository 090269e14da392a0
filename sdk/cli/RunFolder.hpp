#ifndef SDK_CLI_RUNFOLDER_HPP
#define SDK_CLI_RUNFOLDER_HPP

// The folder a run writes into: the workflow's own. Old results are cleared
// before a run, so a failed run never leaves them looking current, and an
// advisory lock on the workflow file keeps a second runner out.

#include <roriruveru/core/Path.hpp>

#include <string>

namespace vantora::cli {

// Holds the lock until it goes; the system drops it when the runner dies.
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

// Removes out.vtw, run/ and reports/ in `folder` and makes run/ and reports/
// anew. A run/ or reports/ that is a link or leads outside `folder` is refused
// before anything is removed.
bool clearRunFolder(const path& folder, std::string& error);

}  // namespace vantora::cli

#endif  // SDK_CLI_RUNFOLDER_HPP
