#ifndef VANTORA_APP_PROGRAMENTRY_HPP
#define VANTORA_APP_PROGRAMENTRY_HPP

// What `main` does: it sets up the process once (debug mode, message handler,
// log sinks, the web engine's environment) and then runs passes of the
// application until one ends. An exception that escapes a pass is shown with
// Relaunch and Close. main.cpp only calls runProgram; tests and benchmarks
// run whole passes through it.

#include <chrono>
#include <functional>

#include <QtGlobal>

class QMessageLogContext;
class QString;

namespace vantora {

class VantoraApp;

// How a Relaunch goes on.
enum class RelaunchMode
{
  // The program starts again as a new process with the same arguments, and
  // this one ends with 0: the embedded web engine cannot start a second time
  // in a process that has run it once.
  NewProcess,
  // The next pass runs in this process (tests, which build no web view).
  SameProcess
};

struct ProgramOptions
{
  RelaunchMode relaunchMode = RelaunchMode::NewProcess;
  // Called with each pass's application once it is built, before its event loop runs.
  std::function<void(VantoraApp&)> onApplicationBuilt;
  // The pause asked for by VANTORA_APPLICATION_SLEEP_AT_START.
  std::function<void(std::chrono::steady_clock::time_point)> sleepUntil;
};

// What the process set up once: the state that outlives every pass.
struct ProcessSetup
{
  bool debugMode = false;
};

// Steps of `main` before the first pass; each call repeats them.
ProcessSetup setUpProcess(int argc, char** argv, const ProgramOptions& options);

// `main`: returns the event loop's result of a pass that ended normally, 0
// when the user closes the box of an escaped exception or relaunches as a new
// process.
int runProgram(int argc, char** argv, const ProgramOptions& options = ProgramOptions());

void verboseMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The pause's end: `seconds` from now, saturated at the clock's end.
std::chrono::steady_clock::time_point sleepDeadline(std::chrono::steady_clock::time_point now, long long seconds);

}  // namespace vantora

#endif  // VANTORA_APP_PROGRAMENTRY_HPP
