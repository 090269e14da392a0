#ifndef SDK_CLI_PRELOADEDHOST_HPP
#define SDK_CLI_PRELOADEDHOST_HPP

// One interpreter of a measure language with the SDK's bindings loaded once,
// which forks a child of its own for each request (measure_host --serve).
// Each request still runs in a process of its own: a raise, crash or hang
// ends only that child, and a child past its time-out is ended with what it
// started. An interpreter that cannot start or stops answering is given up,
// and the caller runs the request the ordinary way.

#include "EngineProcess.hpp"

#include <roriruveru/core/Path.hpp>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vantora::cli {

class PreloadedHost
{
 public:
  // `server` starts the interpreter in serving mode; it has `startTimeout`
  // to load the bindings.
  PreloadedHost(ChildProcess server, std::chrono::milliseconds startTimeout);
  PreloadedHost(const PreloadedHost&) = delete;
  PreloadedHost& operator=(const PreloadedHost&) = delete;
  ~PreloadedHost();

  // Runs the request in `requestFile` in a fresh child working in
  // `workingDir`, whose output goes to `outputFile`. Empty when this host
  // cannot take requests (it never started or stopped answering).
  std::optional<EngineOutcome> run(const path& requestFile, const path& workingDir, const path& outputFile,
                                   std::chrono::milliseconds timeout);

  // Starts the interpreter now rather than with the first request; false
  // when it cannot start.
  bool warmUp();

  // Has the interpreter load the model file at `modelFile` and keep it: a
  // child whose request names that file starts with the model loaded, as
  // each child has a copy of the interpreter's memory. The interpreter lets
  // go of any model it held before. `generation` tells one content of the
  // file from another: what it holds already is not loaded again. False when
  // it could not load it within `timeout` (then it holds none) or cannot
  // take requests.
  bool holdModel(const path& modelFile, std::uint64_t generation, std::chrono::milliseconds timeout);

 private:
  using Clock = std::chrono::steady_clock;

  bool ensureStarted();
  void giveUp();
  // The next line the interpreter writes; empty at its end or at `deadline`.
  std::optional<std::string> readLine(Clock::time_point deadline, bool& timedOut);
  bool writeLine(const std::string& line);

  ChildProcess m_server;
  std::chrono::milliseconds m_startTimeout;
  std::mutex m_mutex;
  std::optional<PipedChild> m_child;
  std::string m_pending;
  bool m_failed = false;
  std::optional<std::pair<path, std::uint64_t>> m_held;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_PRELOADEDHOST_HPP
