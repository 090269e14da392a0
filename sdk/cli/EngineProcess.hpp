#ifndef SDK_CLI_ENGINEPROCESS_HPP
#define SDK_CLI_ENGINEPROCESS_HPP

// Runs the simulation engine as a child: its standard output and error come
// back line by line, and it never outlives the runner (on Linux the kernel
// ends it when the runner goes, however the runner ends).

#include <roriruveru/utilities/core/Path.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vantora::cli {

struct EngineOutcome
{
  bool started = false;
  std::string startError;  // why it did not start
  int exitCode = -1;       // when it exited
  int signal = 0;          // when a signal ended it
};

// `program` runs with `arguments` in `workingDir`; `onLine` gets each line
// it writes, without the line end.
EngineOutcome runEngine(const path& program, const std::vector<std::string>& arguments, const path& workingDir,
                        const std::function<void(const std::string&)>& onLine);

}  // namespace vantora::cli

#endif  // SDK_CLI_ENGINEPROCESS_HPP
