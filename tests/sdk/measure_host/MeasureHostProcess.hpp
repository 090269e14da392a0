#ifndef TESTS_SDK_MEASURE_HOST_MEASUREHOSTPROCESS_HPP
#define TESTS_SDK_MEASURE_HOST_MEASUREHOSTPROCESS_HPP

// Starts a measure host script the way the runner does: one interpreter per
// request, the bindings folder on its load path, its output in files of the
// working folder. Test-only.

#include <roriruveru/core/Path.hpp>

#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

namespace vantora::test {

enum class ScriptLanguage
{
  Ruby,
  Python
};

std::string languageName(ScriptLanguage language);
// "rb" or "py".
std::string scriptExtension(ScriptLanguage language);

// Why the language's measures cannot run in this build, or empty when they can.
std::optional<std::string> missingBindings(ScriptLanguage language);

struct HostRun
{
  int exitCode = -1;  // -1 when the child ended by a signal or never started
  std::string output;  // standard output and error together
};

// Runs the host on `requestPath` with `workingDir` as working folder.
HostRun runMeasureHost(ScriptLanguage language, const path& requestPath, const path& workingDir);
// Runs a script on its own, as a script writer does, with the bindings on
// the interpreter's load path.
HostRun runScript(ScriptLanguage language, const path& script, const path& workingDir);

// Writes `request` to request.json in `workingDir`, runs the host there and
// answers what it wrote to answer.json, or null when it wrote nothing; `run`
// gets how the process ended.
Json::Value askMeasureHost(ScriptLanguage language, const Json::Value& request, const path& workingDir,
                           HostRun& run);

// The measures and the plain scripts the tests run, in tests/data.
path testMeasuresDir();
path testScriptsDir();
std::string readText(const path& file);
std::vector<std::string> jsonStrings(const Json::Value& list);

}  // namespace vantora::test

#endif  // TESTS_SDK_MEASURE_HOST_MEASUREHOSTPROCESS_HPP
