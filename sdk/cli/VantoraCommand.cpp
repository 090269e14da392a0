#include "VantoraCommand.hpp"

#include "MeasureManagerHandlers.hpp"
#include "MeasureManagerServer.hpp"
#include "WorkflowRunner.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <charconv>
#include <iostream>

namespace vantora::cli {

namespace {

  constexpr int kUsageError = 2;
  constexpr int kFailure = 1;

  const char* const kMeasureUsage = "usage: vantora measure (-s | --start_server) PORT\n";

  int usageError(const std::string& message) {
    std::cerr << "vantora: " << message << "\n" << kMeasureUsage << runUsage;
    return kUsageError;
  }

  int runMeasureServer(const std::vector<std::string>& args, const BuiltInMeasures& builtIns) {
    if (args.size() != 2 || (args[0] != "-s" && args[0] != "--start_server")) {
      return usageError("'measure' takes -s and a port");
    }
    unsigned port = 0;
    const std::string& text = args[1];
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || ptr != text.data() + text.size() || port == 0 || port > 65535) {
      return usageError("'" + text + "' is no port number");
    }
    // The server computes many measures' arguments: one interpreter per
    // language loads the bindings once and forks a child per request.
    const MeasureHost scripts(MeasureHostSettings::keepingInterpreters());
    MeasureManagerHandlers handlers(LocalQMX::instance(), &scripts, &builtIns);
    MeasureManagerServer server(handlers);
    std::string error;
    if (!server.listen(static_cast<unsigned short>(port), error)) {
      std::cerr << "vantora: " << error << std::endl;
      return kFailure;
    }
    std::cout << "Measure manager listening on http://127.0.0.1:" << server.port() << std::endl;
    server.run();
    return 0;
  }

}  // namespace

int vantoraMain(std::vector<std::string> args, const BuiltInMeasures& builtIns) {
  bool verbose = false;
  if (!args.empty() && args.front() == "--verbose") {
    verbose = true;
    args.erase(args.begin());
  }
  if (args.empty()) {
    return usageError("no command given");
  }
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "measure") {
    return runMeasureServer(args, builtIns);
  }
  if (command == "run") {
    return runCommand(args, verbose, builtIns, std::cout, std::cerr);
  }
  if (command == "--help" || command == "-h") {
    std::cout << kMeasureUsage << runUsage;
    return 0;
  }
  return usageError("unknown command '" + command + "'");
}

}  // namespace vantora::cli
