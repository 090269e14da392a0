/*
 * Starts child programs with vfork and execve, each as the leader of its own process group.
 * runChild sees one child through from start to end: it reads output and error from a single pipe,
 * hands them on as lines, watches the deadline, reaps the child, kills its group and drains the
 * pipe. startPipedChild instead returns at once with the process id and two pipe ends, which the
 * caller gives back to endPipedChild. Both prepare the arguments and environment with the same
 * helpers before the vfork.
 */
#include "EngineProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#  include <sys/prctl.h>
#endif

extern char** environ;

namespace vantora::cli {

namespace {

  // Splits what the child writes into lines.
  class LineSplitter
  {
   public:
    explicit LineSplitter(const std::function<void(const std::string&)>& onLine) : m_onLine(onLine) {}

    // A read can stop in the middle of a line, so the tail waits in m_pending: "ab\ncd" passes on
    // "ab" and keeps "cd" for the next add or for finish.
    void add(const char* data, std::size_t size) {
      m_pending.append(data, size);
      std::size_t end;
      while ((end = m_pending.find('\n')) != std::string::npos) {
        std::string line = m_pending.substr(0, end);
        // Only one '\r' directly before the line end is dropped; an empty line is still passed on.
        if (!line.empty() && line.back() == '\r') {
          line.pop_back();
        }
        m_onLine(line);
        m_pending.erase(0, end + 1);
      }
    }

    void finish() {
      if (!m_pending.empty()) {
        m_onLine(m_pending);
        m_pending.clear();
      }
    }

   private:
    // Held by reference, so the function must outlive the splitter.
    const std::function<void(const std::string&)>& m_onLine;
    std::string m_pending;
  };

  // Inherited entries whose name is overridden are left out before the overrides are appended, so
  // an overridden name occurs once in the result.
  std::vector<std::string> environmentWith(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; entry && *entry; ++entry) {
      const std::string text = *entry;
      const std::string name = text.substr(0, text.find('='));
      if (overrides.find(name) == overrides.end()) {
        result.push_back(text);
      }
    }
    for (const auto& [name, value] : overrides) {
      result.push_back(name + "=" + value);
    }
    return result;
  }

  // The pointers lead into the strings' own buffers: `words` must stay alive and unchanged until
  // execve has read them. The closing null marks the end of the list, as execve requires.
  std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) {
      pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
  }

  // A child ended by a signal keeps exitCode at -1, and one that exited keeps signal at 0.
  void recordStatus(int status, EngineOutcome& outcome) {
    if (WIFEXITED(status)) {
      outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      outcome.signal = WTERMSIG(status);
    }
  }

}  // namespace

EngineOutcome runChild(const ChildProcess& child, const std::function<void(const std::string&)>& onLine) {
  EngineOutcome outcome;
  int fds[2];
  // Close-on-exec drops both original descriptors in the child at execve; the dup2 copies do not
  // carry the flag and stay open as its output and error.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    outcome.startError = std::strerror(errno);
    return outcome;
  }
  // Everything the child needs is made before the child starts: it shares the
  // runner's memory until it execs, so it only makes plain system calls.
  std::vector<std::string> words = {child.program.string()};
  words.insert(words.end(), child.arguments.begin(), child.arguments.end());
  std::vector<char*> argv = pointersTo(words);
  std::vector<std::string> environment = environmentWith(child.environment);
  std::vector<char*> envp = pointersTo(environment);
  const std::string dir = child.workingDir.string();
  // Taken before the vfork, so that the child can tell whether its parent is still the process
  // that started it.
  const pid_t parent = ::getpid();

  // vfork rather than fork: a fork of a runner holding a large model costs
  // the page tables' copy, and afterwards a write fault on every page the
  // runner touches again (its whole model when it tears it down).
  const pid_t pid = ::vfork();
  if (pid < 0) {
    outcome.startError = std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return outcome;
  }
  // The child leaves this branch only through execve or _exit. _exit skips the exit handlers and
  // the stdio flush, which would otherwise act on the memory borrowed from the runner.
  if (pid == 0) {
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
      ::_exit(127);  // the runner ended before the signal was armed
    }
#endif
    ::setpgid(0, 0);
    ::dup2(fds[1], STDOUT_FILENO);
    ::dup2(fds[1], STDERR_FILENO);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
      ::dup2(devNull, STDIN_FILENO);
    }
    if (::chdir(dir.c_str()) != 0) {
      ::_exit(127);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  (void)parent;
  ::close(fds[1]);
  // This records that the vfork worked. A failed chdir or execve shows up later as exit code 127,
  // not as a startError.
  outcome.started = true;

  using Clock = std::chrono::steady_clock;
  // A steady clock keeps the deadline in place when the system time is changed.
  std::optional<Clock::time_point> deadline =
    child.timeout ? std::optional<Clock::time_point>(Clock::now() + *child.timeout) : std::nullopt;
  LineSplitter lines(onLine);
  char buffer[4096];
  bool reaped = false;
  int status = 0;
  for (;;) {
    // Waking at least once a second lets the loop notice that a silent child has gone. With 2500
    // ms left, the waits are about 1000, 1000 and 500 ms.
    int wait = 1000;
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      if (left <= 0) {
        outcome.timedOut = true;
        break;
      }
      wait = static_cast<int>(std::min<long long>(left, 1000));
    }
    pollfd fd{fds[0], POLLIN, 0};
    const int ready = ::poll(&fd, 1, wait);
    if (ready < 0 && errno != EINTR) {
      break;
    }
    if (ready <= 0) {
      // Something the child left behind may hold the pipe open after the
      // child itself has gone; the child's end is the end.
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        reaped = true;
        break;
      }
      continue;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // Zero means that no process holds the write end any more.
    if (n <= 0) {
      break;
    }
    lines.add(buffer, static_cast<std::size_t>(n));
  }
  if (outcome.timedOut) {
    ::kill(-pid, SIGKILL);
  }
  // The output has ended; the child itself may still take its time to go.
  while (!reaped) {
    // With a deadline this only looks and returns 0 while the child is running; without one it
    // blocks until the child ends.
    const pid_t done = ::waitpid(pid, &status, deadline ? WNOHANG : 0);
    if (done == pid) {
      reaped = true;
    } else if (done < 0 && errno != EINTR) {
      break;
    } else if (done == 0) {
      // A result of 0 comes only from WNOHANG, so the deadline is set whenever it is read here.
      if (Clock::now() >= *deadline) {
        outcome.timedOut = true;
        ::kill(-pid, SIGKILL);
        // With the deadline cleared, the next waitpid blocks until the killed child is reaped.
        deadline.reset();
      } else {
        ::poll(nullptr, 0, 10);
      }
    }
  }
  // Nothing the child started outlives it.
  ::kill(-pid, SIGKILL);
  // What was written before the end is still in the pipe.
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  // The pipe is non-blocking by now: once it is empty the read fails and the loop ends, even if a
  // process outside the group still holds the write end.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
    lines.add(buffer, static_cast<std::size_t>(n));
  }
  // A last line without a line end reaches onLine only here, so this must follow the drain.
  lines.finish();
  ::close(fds[0]);
  recordStatus(status, outcome);
  return outcome;
}

std::optional<PipedChild> startPipedChild(const ChildProcess& child, std::string& error) {
  int in[2];
  int out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (::pipe2(out, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    ::close(in[0]);
    ::close(in[1]);
    return std::nullopt;
  }
  std::vector<std::string> words = {child.program.string()};
  words.insert(words.end(), child.arguments.begin(), child.arguments.end());
  std::vector<char*> argv = pointersTo(words);
  std::vector<std::string> environment = environmentWith(child.environment);
  std::vector<char*> envp = pointersTo(environment);
  const std::string dir = child.workingDir.string();
  const pid_t parent = ::getpid();

  const pid_t pid = ::vfork();
  if (pid < 0) {
    error = std::strerror(errno);
    for (int fd : {in[0], in[1], out[0], out[1]}) {
      ::close(fd);
    }
    return std::nullopt;
  }
  if (pid == 0) {
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
      ::_exit(127);
    }
#endif
    ::setpgid(0, 0);
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
      ::dup2(devNull, STDERR_FILENO);
    }
    // An empty working folder leaves the child in the caller's; in runChild an empty one makes
    // chdir fail.
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
      ::_exit(127);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  (void)parent;
  ::close(in[0]);
  ::close(out[1]);
  return PipedChild{pid, in[1], out[0]};
}

// The reset at the end gives pid -1, so a second call returns at once. The guard also keeps a pid
// of 0 from reaching kill, where it would mean the caller's own group.
void endPipedChild(PipedChild& child) {
  if (child.pid <= 0) {
    return;
  }
  ::close(child.input);
  ::close(child.output);
  ::kill(-child.pid, SIGKILL);
  int status = 0;
  while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  child = PipedChild();
}

EngineOutcome runEngine(const path& program, const std::vector<std::string>& arguments, const path& workingDir,
                        const std::function<void(const std::string&)>& onLine) {
  ChildProcess child;
  child.program = program;
  child.arguments = arguments;
  child.workingDir = workingDir;
  return runChild(child, onLine);
}

std::optional<path> findExecutable(const std::string& name) {
  if (name.empty()) {
    return std::nullopt;
  }
  if (name.find('/') != std::string::npos) {
    return ::access(name.c_str(), X_OK) == 0 ? std::optional<path>(toPath(name)) : std::nullopt;
  }
  const char* searched = std::getenv("PATH");
  const std::string dirs = searched ? searched : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // The bound includes dirs.size() so that a trailing colon counts: "/a:" is searched as "/a" and
  // then as an empty entry, which stands for the current folder.
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) {
      return toPath(candidate);
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace vantora::cli
