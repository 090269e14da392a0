#ifndef SDK_CLI_MEASUREHOST_HPP
#define SDK_CLI_MEASUREHOST_HPP

// The parent's half of running a measure script: one child interpreter per
// request (ruby or python3 with the SDK's bindings), a request file in, an
// answer file out. A child that raises, crashes, hangs or answers nonsense
// ends as a failure with its reason; it never takes the caller down.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include "EngineProcess.hpp"
#include "PreloadedHost.hpp"

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vantora::cli {

struct MeasureHostSettings
{
  // Holds the bindings and measure_host.rb / measure_host.py.
  path bindingsDir;
  // The interpreters; empty when there is none.
  path ruby;
  path python;
  std::chrono::milliseconds runTimeout = std::chrono::minutes(10);
  std::chrono::milliseconds argumentsTimeout = std::chrono::seconds(60);
  // Keep one interpreter per language with the bindings loaded, forking a
  // child per request, for a caller that makes many requests (the measure
  // manager); without it each request starts an interpreter of its own.
  bool preload = false;
  // How long a pre-loaded interpreter may take to load the bindings, once.
  std::chrono::milliseconds preloadTimeout = std::chrono::seconds(60);

  // The bindings of this build and the interpreters they were built for
  // (else those on PATH), with the time-outs of the environment
  // (roriruveru/workflow/measure/MeasureTimeouts.hpp).
  static MeasureHostSettings standard();
  // The standard settings with interpreters kept (`preload`), for a caller
  // that runs many measures: the measure manager and a workflow run.
  static MeasureHostSettings keepingInterpreters();
  // The bindings folder of the program in `programDir`, laid out as
  // installed (<prefix>/bin and <prefix>/lib/measure_bindings); empty when
  // there is none there.
  static path bindingsBeside(const path& programDir);
};

struct HostAnswer
{
  // The child's answer, when it gave one that is a JSON object.
  std::optional<Json::Value> answer;
  // Why there is none.
  std::string failure;
  // Everything the child wrote to its standard output and error.
  std::vector<std::string> output;
};

class MeasureHost
{
 public:
  explicit MeasureHost(MeasureHostSettings settings);

  const MeasureHostSettings& settings() const { return m_settings; }

  // Empty when the measure's script can run here, else why not.
  std::optional<std::string> refusal(const QMXMeasure& measure) const;

  // The members every request of `measure` carries.
  static Json::Value request(const std::string& action, const QMXMeasure& measure);

  // Writes `request` (with its result_path filled in) into `scratchDir` and
  // runs the child in `workingDir` until it ends or `timeout` passes.
  HostAnswer call(const QMXMeasure& measure, Json::Value request, const path& scratchDir, const path& workingDir,
                  std::chrono::milliseconds timeout) const;

  // With preloading, starts the interpreter that runs `measure` now rather
  // than with its first request; false when none is kept or it cannot start.
  bool warmUp(const QMXMeasure& measure) const;

  // With preloading, has the interpreter that runs `measure` load the model
  // file and keep it for the requests that name it (PreloadedHost::holdModel);
  // false when none is kept or it could not load it.
  bool holdModel(const QMXMeasure& measure, const path& modelFile, std::uint64_t generation) const;

  static path scriptOf(const QMXMeasure& measure);

 private:
  struct Interpreter
  {
    std::string language;  // "Ruby", "Python"
    path program;
    path hostScript;
  };
  std::optional<Interpreter> interpreterFor(const QMXMeasure& measure, std::string& whyNot) const;
  ChildProcess childFor(const Interpreter& interpreter) const;
  PreloadedHost* preloaded(const Interpreter& interpreter) const;

  MeasureHostSettings m_settings;
  // By language, made on first use.
  mutable std::mutex m_preloadedMutex;
  mutable std::map<std::string, std::shared_ptr<PreloadedHost>> m_preloaded;
};

// A fresh folder under the system's temporary folder, removed with what it
// holds when the object goes.
class ScratchFolder
{
 public:
  explicit ScratchFolder(const std::string& prefix);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const vantora::path& path() const { return m_path; }
  bool ok() const { return !m_path.empty(); }

 private:
  vantora::path m_path;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREHOST_HPP
