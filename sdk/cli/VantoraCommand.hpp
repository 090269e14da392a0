#ifndef SDK_CLI_VANTORACOMMAND_HPP
#define SDK_CLI_VANTORACOMMAND_HPP

// The `vantora` program's command line, in the library so that a test build
// of the program can carry extra built-in measures.

#include "BuiltInMeasures.hpp"

#include <string>
#include <vector>

namespace vantora::cli {

// `args` without the program name. Answers the exit code.
int vantoraMain(std::vector<std::string> args, const BuiltInMeasures& builtIns);

}  // namespace vantora::cli

#endif  // SDK_CLI_VANTORACOMMAND_HPP
