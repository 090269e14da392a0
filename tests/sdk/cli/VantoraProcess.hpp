#ifndef TESTS_SDK_CLI_VANTORAPROCESS_HPP
#define TESTS_SDK_CLI_VANTORAPROCESS_HPP

// One run of the real `vantora` program, started as the application starts
// it, with its output in files of a scratch folder. It is ended when the
// object goes.

#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <boost/optional.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

class VantoraProcess
{
 public:
  VantoraProcess(const ScratchDir& dir, const std::vector<std::string>& args);
  // With "NAME=value" entries added to (or replacing those of) this process's
  // environment, and another program than `vantora` when `program` is given.
  VantoraProcess(const ScratchDir& dir, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment, const path& program = path());
  VantoraProcess(const VantoraProcess&) = delete;
  VantoraProcess& operator=(const VantoraProcess&) = delete;
  ~VantoraProcess();

  // Polls GET / until it answers or the deadline passes.
  bool waitUntilAnswering(unsigned short port, std::chrono::seconds deadline = std::chrono::seconds(30));

  // The exit code, or empty when the program still runs at the deadline.
  boost::optional<int> waitForExit(std::chrono::seconds deadline = std::chrono::seconds(30));

  void kill();

  // The program's process id.
  long pid() const;

  // The running program's environment, as the system shows it (one
  // "NAME=value" per entry).
  std::vector<std::string> runningEnvironment() const;

  std::string standardError() const;
  std::string standardOutput() const;

 private:
  // The process handling, behind this, stays out of the tests.
  class Child;
  path m_out;
  path m_err;
  std::unique_ptr<Child> m_child;
};

}  // namespace vantora::test

#endif  // TESTS_SDK_CLI_VANTORAPROCESS_HPP
