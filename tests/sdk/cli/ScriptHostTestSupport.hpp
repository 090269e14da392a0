#ifndef TESTS_SDK_CLI_SCRIPTHOSTTESTSUPPORT_HPP
#define TESTS_SDK_CLI_SCRIPTHOSTTESTSUPPORT_HPP

// Stand-in measure hosts for the tests of the parent's side: a Python and a
// Ruby program that answer the way the real hosts do, steered by the first
// line of the measure's script ("# mode: raise"), and that keep a copy of
// every request they were given.

#include "MeasureHost.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/measure/MeasureEnums.hpp>

#include <json/value.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vantora::test {

class StandInHost
{
 public:
  StandInHost();

  const path& dir() const { return m_dir.path(); }
  // The stand-ins as the bindings, with the real interpreters and `timeout` for runs and arguments.
  cli::MeasureHostSettings settings(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
  // What each child was given, oldest first: {"request", "argv", "cwd", "pythonpath"}.
  std::vector<Json::Value> calls() const;

 private:
  ScratchDir m_dir;
};

// A measure folder whose script's first line names the stand-in's mode.
QMXMeasure writeScriptMeasure(const path& folder, const std::string& mode,
                              const MeasureType& type = MeasureType::ModelMeasure,
                              const MeasureLanguage& language = MeasureLanguage::Python);

// One of the measures of tests/data/measures whole, in `language`, as the
// model measure folder `folder`, its measure.xml naming `className`.
QMXMeasure installTestMeasure(const path& folder, const std::string& testMeasure, const std::string& className,
                              const MeasureLanguage& language);

// Why measures in `language` cannot run in this build (no interpreter, or
// bindings not built), or empty when they can.
std::optional<std::string> missingBindings(const MeasureLanguage& language);

// Whether the process is gone (or only waits to be reaped).
bool processGone(long pid);
// Whether it is gone within `limit`: a process killed with its group may
// still be tearing down when its parent's wait returns.
bool processGoneWithin(long pid, std::chrono::milliseconds limit);
// Whether a live process has `argument` on its command line.
bool anyProcessRuns(const std::string& argument);

}  // namespace vantora::test

#endif  // TESTS_SDK_CLI_SCRIPTHOSTTESTSUPPORT_HPP
