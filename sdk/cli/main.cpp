// The SDK's command-line tool. `vantora measure -s PORT` runs the
// measure-manager server; the workflow runner is not part of this tool yet.

#include "MeasureManagerHandlers.hpp"
#include "MeasureManagerServer.hpp"

#include <roriruveru/utilities/qmx/LocalQMX.hpp>

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

const char* const kUsage =
  "usage: vantora measure (-s | --start_server) PORT\n"
  "       vantora [--verbose] run ...   (not supported yet)\n";

int usageError(const std::string& message) {
  std::cerr << "vantora: " << message << "\n" << kUsage;
  return kUsageError;
}

int runMeasureServer(const std::vector<std::string>& args) {
  if (args.size() != 2 || (args[0] != "-s" && args[0] != "--start_server")) {
    return usageError("'measure' takes -s and a port");
  }
  unsigned port = 0;
  const std::string& text = args[1];
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc() || ptr != text.data() + text.size() || port == 0 || port > 65535) {
    return usageError("'" + text + "' is no port number");
  }
  vantora::cli::MeasureManagerHandlers handlers(vantora::LocalQMX::instance());
  vantora::cli::MeasureManagerServer server(handlers);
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

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--verbose") {
    args.erase(args.begin());
  }
  if (args.empty()) {
    return usageError("no command given");
  }
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "measure") {
    return runMeasureServer(args);
  }
  if (command == "run") {
    std::cerr << "vantora: the 'run' command is not supported yet" << std::endl;
    return kFailure;
  }
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  return usageError("unknown command '" + command + "'");
}
