#ifndef SDK_CLI_SIMULATIONINPUT_HPP
#define SDK_CLI_SIMULATIONINPUT_HPP

// What the runner adds to the engine's input and reads from its error file.

#include <roriruveru/core/BlocksInOrder.hpp>
#include <roriruveru/core/Path.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantora {
class Workspace;
}

namespace vantora::cli {

// The reports read the engine's SQLite output with its tabular data and its
// HTML tables: the requests are added when missing, or widened, never narrowed.
void addReportOutputRequests(Workspace& workspace);

// Without a weather file the engine can run the sizing periods only: the
// input asks for them and for no weather-file run period, whatever the
// model's simulation control says. False when the input holds no design day,
// which leaves the engine nothing to run.
bool runSizingPeriodsOnly(Workspace& workspace);

// The workspace's IDF text, exactly as Workspace::printIdf writes it, handed
// to `write` a block at a time in order. Blocks of `objectsPerBlock` objects
// are printed on up to `threads` threads at once, as printing a large input
// takes longer than writing it. False as soon as `write` answers false.
bool printIdfInParallel(const Workspace& workspace, const std::function<bool(std::string_view)>& write,
                        unsigned threads, std::size_t objectsPerBlock = objectsPerFormattedBlock);

// The "** Severe  **" and "**  Fatal  **" lines of an eplusout.err, from their first mark on.
std::vector<std::string> severeAndFatalLines(const path& errFile);

}  // namespace vantora::cli

#endif  // SDK_CLI_SIMULATIONINPUT_HPP
