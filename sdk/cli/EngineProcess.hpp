#ifndef SDK_CLI_ENGINEPROCESS_HPP
#define SDK_CLI_ENGINEPROCESS_HPP

// Runs a program as a child (the simulation engine, a measure's interpreter):
// its standard output and error come back line by line, and it never outlives
// the runner (on Linux the kernel ends it when the runner goes, however the
// runner ends). The child leads a process group of its own, so that a time-out
// ends whatever it started too.

#include <roriruveru/core/Path.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantora::cli {

struct EngineOutcome
{
  bool started = false;
  std::string startError;  // why it did not start
  int exitCode = -1;       // when it exited
  int signal = 0;          // when a signal ended it
  bool timedOut = false;   // ended by the runner when its time was up
};

struct ChildProcess
{
  path program;
  std::vector<std::string> arguments;
  path workingDir;
  // Set in the child's environment on top of the runner's own.
  std::map<std::string, std::string> environment;
  // Without one the child may take as long as it likes.
  std::optional<std::chrono::milliseconds> timeout;
};

// `onLine` gets each line the child writes, without the line end.
EngineOutcome runChild(const ChildProcess& child, const std::function<void(const std::string&)>& onLine);

// A long-lived child that the caller talks to through its standard input and
// output; its standard error is discarded. Like runChild's, it leads a
// process group of its own and never outlives the caller.
struct PipedChild
{
  int pid = -1;
  int input = -1;   // the caller writes here
  int output = -1;  // and reads here
};
// Empty, with `error` set, when the child cannot start. The caller ends it
// with endPipedChild.
std::optional<PipedChild> startPipedChild(const ChildProcess& child, std::string& error);
// Closes the pipes, ends the child's process group and waits for the child.
void endPipedChild(PipedChild& child);

// `program` runs with `arguments` in `workingDir`, for as long as it takes.
EngineOutcome runEngine(const path& program, const std::vector<std::string>& arguments, const path& workingDir,
                        const std::function<void(const std::string&)>& onLine);

// The executable `name` on PATH (or `name` itself when it holds a slash and
// is executable); empty when there is none.
std::optional<path> findExecutable(const std::string& name);

}  // namespace vantora::cli

#endif  // SDK_CLI_ENGINEPROCESS_HPP
