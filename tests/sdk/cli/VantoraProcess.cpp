/*
 * Starts a program with posix_spawn, its output sent to files of the scratch folder and its
 * environment made from this process's own, and follows it until it ends. Child holds the process
 * id and the wait status, which the waiting, the killing and the exit code rely on. The system
 * hands out a status only once, so it is kept when the child is reaped and read from there
 * afterwards. The destructor kills what still runs, so no started program outlives its object.
 */
#include "VantoraProcess.hpp"
#include "support/BuildPaths.hpp"

#include "CliTestSupport.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

using namespace std::chrono_literals;

namespace vantora::test {

namespace {

  const path kBinary = path(vantora::test::binaryDir()) / "bin" / "vantora";

}  // namespace

// The child's process id and, once it ended and was reaped, its wait status.
class VantoraProcess::Child
{
 public:
  // Stays -1 unless the start succeeded. running() answers false for it, which keeps kill() from
  // signalling -1, meaning every process it may reach.
  pid_t pid = -1;
  std::optional<int> status;

  // With WNOHANG, waitpid returns 0 while the child runs and its id once it has ended; that second
  // answer fills `status` and settles later calls.
  bool running() {
    if (pid <= 0 || status) {
      return false;
    }
    int result = 0;
    pid_t ended = waitpid(pid, &result, WNOHANG);
    while (ended < 0 && errno == EINTR) {
      ended = waitpid(pid, &result, WNOHANG);
    }
    if (ended == pid) {
      status = result;
    }
    return !status;
  }

  void kill() {
    // Asked first because the id of a reaped child may already belong to another process.
    if (running()) {
      ::kill(pid, SIGKILL);
      int result = 0;
      // Waits until the process is really gone, so that its port and files are released when
      // kill() returns.
      while (waitpid(pid, &result, 0) < 0 && errno == EINTR) {
      }
      status = result;
    }
  }
};

VantoraProcess::VantoraProcess(const ScratchDir& dir, const std::vector<std::string>& args)
  : VantoraProcess(dir, args, {}) {}

// The new ids in the file names keep several programs started in one scratch folder from sharing
// an output file.
VantoraProcess::VantoraProcess(const ScratchDir& dir, const std::vector<std::string>& args,
                               const std::vector<std::string>& environment, const path& program)
  : m_out(dir / ("out-" + filetypes::newUid())), m_err(dir / ("err-" + filetypes::newUid())),
    m_child(std::make_unique<Child>()) {
  // `argv` points into these strings, so the list must be complete before the pointers are taken
  // and must live until the program is started.
  std::vector<std::string> words = {(program.empty() ? kBinary : program).string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  // This process's environment, with the library folder of the scratch folder.
  const std::string library = "VANTORA_LOCAL_LIBRARY=" + (dir / "cache").string();
  std::vector<std::string> added = {library};
  added.insert(added.end(), environment.begin(), environment.end());
  const auto replaced = [&](const char* variable) {
    for (const auto& entry : added) {
      // The length takes in the '=', so "PATH=" does not match "PATHS=...". Entries must therefore
      // hold one.
      const std::size_t name = entry.find('=') + 1;
      if (std::strncmp(variable, entry.c_str(), name) == 0) {
        return true;
      }
    }
    return false;
  };
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (!replaced(*variable)) {
      variables.emplace_back(*variable);
    }
  }
  variables.insert(variables.end(), added.begin(), added.end());
  std::vector<char*> envp;
  for (auto& variable : variables) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // posix_spawn returns the error number itself, hence strerror(failed) rather than errno.
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(failed));
  }
  m_child->pid = pid;
}

VantoraProcess::~VantoraProcess() {
  m_child->kill();
}

bool VantoraProcess::waitUntilAnswering(unsigned short port, std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (std::chrono::steady_clock::now() < end) {
    if (sendRequest(port, "GET", "/", "", 2s).status == 200) {
      return true;
    }
    // A program that has ended will not answer any more, so there is no use in waiting for the
    // deadline.
    if (!m_child->running()) {
      return false;
    }
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

boost::optional<int> VantoraProcess::waitForExit(std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (m_child->running()) {
    if (std::chrono::steady_clock::now() >= end) {
      return boost::none;
    }
    std::this_thread::sleep_for(10ms);
  }
  const int status = m_child->status.value_or(0);
  // A program ended by a signal gets the shell's code: SIGKILL, which is 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void VantoraProcess::kill() {
  m_child->kill();
}

long VantoraProcess::pid() const {
  return static_cast<long>(m_child->pid);
}

std::vector<std::string> VantoraProcess::runningEnvironment() const {
  // Linux separates the entries of this file by NUL characters. If it cannot be opened the list is
  // empty.
  std::ifstream file("/proc/" + std::to_string(m_child->pid) + "/environ", std::ios::binary);
  std::vector<std::string> entries;
  for (std::string entry; std::getline(file, entry, '\0');) {
    entries.push_back(entry);
  }
  return entries;
}

std::string VantoraProcess::standardError() const {
  return filetypes::readFile(m_err).value_or("");
}

std::string VantoraProcess::standardOutput() const {
  return filetypes::readFile(m_out).value_or("");
}

}  // namespace vantora::test
