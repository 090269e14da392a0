#include "ChildProcess.hpp"

#include <QProcess>

#if defined(__linux__)
#  include <csignal>
#  include <sys/prctl.h>
#  include <unistd.h>
#endif

namespace vantora::platform {

void endWithThisProcess([[maybe_unused]] QProcess& process) {
#if defined(__linux__)
  const pid_t parent = ::getpid();
  // Runs in the child between fork and exec: only async-signal-safe calls.
  process.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before the request was made.
    if (::getppid() != parent) {
      ::_exit(127);
    }
  });
#endif
}

}  // namespace vantora::platform
