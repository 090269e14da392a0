#ifndef SDK_CLI_SIMULATIONINPUT_HPP
#define SDK_CLI_SIMULATIONINPUT_HPP

// What the runner adds to the engine's input and reads from its error file.

#include <roriruveru/core/Path.hpp>

#include <string>
#include <vector>

namespace vantora {
class Workspace;
}

namespace vantora::cli {

// The reports read the engine's SQLite output with its tabular data and its
// HTML tables: the requests are added when missing, or widened, never narrowed.
void addReportOutputRequests(Workspace& workspace);

// The "** Severe  **" and "**  Fatal  **" lines of an eplusout.err, from their first mark on.
std::vector<std::string> severeAndFatalLines(const path& errFile);

}  // namespace vantora::cli

#endif  // SDK_CLI_SIMULATIONINPUT_HPP
