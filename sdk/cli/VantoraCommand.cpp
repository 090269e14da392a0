/*
 * Reads the tool's command line and hands it to the measure server or the workflow run.
 * vantoraMain takes an optional --verbose and then the command word off the front, so a command
 * sees only its own arguments. runMeasureServer checks its arguments, sets up the script host,
 * handlers and server, and then stays in the server's loop. Command lines that are not understood
 * here go through usageError, which prints the usages to standard error and yields the code to
 * return.
 */
#include "VantoraCommand.hpp"

#include "MeasureManagerHandlers.hpp"
#include "MeasureManagerServer.hpp"
#include "WorkflowRunner.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <algorithm>
#include <charconv>
#include <iostream>

namespace vantora::cli {

namespace {

  // The help texts below state these numbers in words, so a change here needs the same change
  // there.
  constexpr int kUsageError = 2;
  constexpr int kFailure = 1;

  const char* const kMeasureUsage = "usage: vantora measure (-s | --start_server) PORT\n";

  const char* const kHelp = R"(
The model tool beside the Vantora application. The application starts it to
serve its measure manager and to run a model's workflow; it can be run by hand
the same way.

Commands:
  measure     serve the measure manager over HTTP on 127.0.0.1
  run         run a workflow: measures, translation, simulation, reports

Options:
  --verbose   (before the command) write debug records to the run's log too
  -h, --help  show this help; after a command, that command's help

Exit codes:
  0  success
  1  the command failed; its messages say why
  2  the command line was not understood; the usage goes to standard error

Environment (each command's help says which it reads):
  ENERGYPLUS_EXE_PATH, VANTORA_MEASURE_RUN_TIMEOUT,
  VANTORA_MEASURE_ARGUMENTS_TIMEOUT, VANTORA_LOCAL_LIBRARY,
  VANTORA_SHIPPED_LIBRARY
)";

  const char* const kMeasureHelp = R"(
Serves the measure manager the application talks to, on 127.0.0.1 only:
GET / and POST /qmx_measures, /update_measures, /compute_arguments and
/reset. It lists the measures of the local library and of the folders it is
given, and computes a measure's arguments from the measure's own files,
running Ruby and Python measures in child processes. It serves until it is
ended by a signal.

Options:
  -s, --start_server PORT            the port to listen on (1 to 65535)
  -h, --help                         show this help

Exit codes:
  1  the port could not be taken
  2  the command line was not understood

Environment:
  VANTORA_MEASURE_ARGUMENTS_TIMEOUT  seconds a measure's arguments may take,
                                     and its interpreter's start (default 60)
  VANTORA_LOCAL_LIBRARY              the local library's folder (default
                                     $XDG_DATA_HOME/Vantora/LocalLibrary, else
                                     ~/.local/share/Vantora/LocalLibrary)
  VANTORA_SHIPPED_LIBRARY            the library whose items are copied into it
                                     once (default: the one installed beside
                                     the program)
)";

  int usageError(const std::string& message) {
    std::cerr << "vantora: " << message << "\n" << kMeasureUsage << runUsage << "'vantora --help' says more.\n";
    return kUsageError;
  }

  int runMeasureServer(const std::vector<std::string>& args, const BuiltInMeasures& builtIns) {
    // Help is looked for before anything is checked, so "measure -s 0 --help" shows the help and
    // succeeds.
    if (std::any_of(args.begin(), args.end(), isHelpOption)) {
      std::cout << kMeasureUsage << kMeasureHelp;
      return 0;
    }
    if (args.size() != 2 || (args[0] != "-s" && args[0] != "--start_server")) {
      return usageError("'measure' takes -s and a port");
    }
    unsigned port = 0;
    const std::string& text = args[1];
    // from_chars stops at the first character that is no digit, so the end pointer must be checked
    // as well: "80x" reads as 80 but is refused. "70000" is read in full and fails the range test,
    // and empty text gives an error code.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || ptr != text.data() + text.size() || port == 0 || port > 65535) {
      return usageError("'" + text + "' is no port number");
    }
    // The server computes many measures' arguments: one interpreter per
    // language loads the bindings once and forks a child per request.
    const MeasureHost scripts(MeasureHostSettings::keepingInterpreters());
    // The order of these locals matters: the handlers get the address of scripts and the server
    // gets the handlers. Locals are destroyed in reverse order, so each outlives the one it was
    // given to.
    MeasureManagerHandlers handlers(LocalQMX::instance(), &scripts, &builtIns);
    MeasureManagerServer server(handlers);
    std::string error;
    if (!server.listen(static_cast<unsigned short>(port), error)) {
      std::cerr << "vantora: " << error << std::endl;
      return kFailure;
    }
    // Printed only once the port is taken, and flushed by endl, so that a program reading the
    // output through a pipe sees the line before run() blocks.
    std::cout << "Measure manager listening on http://127.0.0.1:" << server.port() << std::endl;
    server.run();
    return 0;
  }

}  // namespace

int vantoraMain(std::vector<std::string> args, const BuiltInMeasures& builtIns) {
  bool verbose = false;
  // Recognised in first place only; after the command word it is left to that command.
  if (!args.empty() && args.front() == "--verbose") {
    verbose = true;
    args.erase(args.begin());
  }
  if (args.empty()) {
    return usageError("no command given");
  }
  // A copy, since the erase that follows would leave a reference pointing at a different argument.
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "measure") {
    return runMeasureServer(args, builtIns);
  }
  if (command == "run") {
    return runCommand(args, verbose, builtIns, std::cout, std::cerr);
  }
  // Reached only when help stands in the command's place; after "measure" or "run" the option is
  // passed on with the arguments.
  if (isHelpOption(command)) {
    std::cout << kMeasureUsage << runUsage << kHelp;
    return 0;
  }
  return usageError("unknown command '" + command + "'");
}

}  // namespace vantora::cli
