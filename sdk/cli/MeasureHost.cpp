/*
 * Runs a measure's script in a Ruby or Python process and brings back its JSON answer.
 * interpreterFor turns the settings and the measure into a program and a host script, or into a
 * reason for refusal, and the public operations on a measure go through it. call writes the
 * request to a file, offers it to a preloaded host if that is enabled, otherwise starts a process
 * with runChild, and then reads the answer file. Preloaded hosts are shared between calls, one for
 * each language, and are made at first use under a mutex.
 */
#include "MeasureHost.hpp"

#include "BuiltMeasureBindings.hpp"
#include "EngineProcess.hpp"

#include <roriruveru/workflow/measure/MeasureTimeouts.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/FileHelpers.hpp>

#include <json/json.h>

#include <boost/filesystem/operations.hpp>

#include <sstream>
#include <cstdlib>
#include <cstring>

namespace fs = boost::filesystem;

namespace vantora::cli {

namespace {

#ifdef VANTORA_MEASURE_RUBY
  const char* const builtRuby = VANTORA_MEASURE_RUBY;
#else
  const char* const builtRuby = "";
#endif
#ifdef VANTORA_MEASURE_PYTHON
  const char* const builtPython = VANTORA_MEASURE_PYTHON;
#else
  const char* const builtPython = "";
#endif

  // The interpreter the build found, else the one on PATH.
  path interpreter(const char* built, const std::string& name) {
    // A built interpreter that findExecutable does not find falls through to the search by name.
    // If that fails too, the empty path makes interpreterFor refuse the measure.
    if (*built) {
      if (auto found = findExecutable(built)) {
        return *found;
      }
    }
    return findExecutable(name).value_or(path());
  }

  // Whole seconds are shown as such: 30000 ms reads "30 s", while 1500 ms stays "1500 ms".
  std::string secondsText(std::chrono::milliseconds duration) {
    const auto ms = duration.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
  }

  std::string signalText(int signal) {
    const char* name = ::strsignal(signal);
    return std::to_string(signal) + (name ? std::string(" (") + name + ")" : std::string());
  }

  bool writeJsonFile(const path& file, const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    // Requests live in the step's scratch folder, which goes with the step.
    return writeFileAtomically(file, Json::writeString(builder, value), nullptr, Durability::Unflushed);
  }

}  // namespace

// For a program in "/opt/app/bin" this looks in "/opt/app/lib/measure_bindings". One of the two
// host scripts is enough here; interpreterFor checks later for the one that a measure needs.
path MeasureHostSettings::bindingsBeside(const path& programDir) {
  if (programDir.empty()) {
    return {};
  }
  const path dir = (programDir.parent_path() / "lib" / "measure_bindings").lexically_normal();
  boost::system::error_code ec;
  const bool hosts = fs::is_regular_file(dir / "measure_host.rb", ec) || fs::is_regular_file(dir / "measure_host.py", ec);
  return hosts ? dir : path();
}

MeasureHostSettings MeasureHostSettings::standard() {
  MeasureHostSettings settings;
  // An installed vantora finds the bindings installed with it; a program in
  // the build tree finds the build's own there too.
  settings.bindingsDir = bindingsBeside(programDirectory());
  if (settings.bindingsDir.empty()) {
    settings.bindingsDir = toPath(builtMeasureBindingsDirectory());
  }
  settings.ruby = interpreter(builtRuby, "ruby");
  settings.python = interpreter(builtPython, "python3");
  settings.runTimeout = measure::runTimeout();
  settings.argumentsTimeout = measure::argumentsTimeout();
  settings.preloadTimeout = measure::interpreterStartTimeout();
  return settings;
}

MeasureHostSettings MeasureHostSettings::keepingInterpreters() {
  MeasureHostSettings settings = standard();
  settings.preload = true;
  return settings;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
  boost::system::error_code ec;
  // unique_path replaces each % with a random hexadecimal digit.
  const vantora::path folder = fs::temp_directory_path(ec) / fs::unique_path(prefix + "-%%%%-%%%%-%%%%", ec);
  // create_directories returns false for a folder that already exists, so m_path is set only for a
  // folder made here, and the destructor removes no other.
  if (!ec && fs::create_directories(folder, ec) && !ec) {
    m_path = folder;
  }
}

ScratchFolder::~ScratchFolder() {
  if (!m_path.empty()) {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    boost::system::error_code ec;
    fs::remove_all(m_path, ec);
  }
}

MeasureHost::MeasureHost(MeasureHostSettings settings) : m_settings(std::move(settings)) {}

// The first file marked as a script wins. The fallback name is not checked here; interpreterFor
// tests that the file exists.
path MeasureHost::scriptOf(const QMXMeasure& measure) {
  for (const auto& file : measure.files()) {
    if (file.usageType() == "script") {
      return file.path();
    }
  }
  return measure.directory() / (measure.language() == MeasureLanguage::Python ? "measure.py" : "measure.rb");
}

// Checks the language, the interpreter, the bindings and the script in that order; the first one
// that fails sets `whyNot` and ends the search.
std::optional<MeasureHost::Interpreter> MeasureHost::interpreterFor(const QMXMeasure& measure,
                                                                    std::string& whyNot) const {
  Interpreter chosen;
  if (measure.language() == MeasureLanguage::Python) {
    chosen = Interpreter{"Python", m_settings.python, m_settings.bindingsDir / "measure_host.py"};
  } else if (measure.language() == MeasureLanguage::Ruby) {
    chosen = Interpreter{"Ruby", m_settings.ruby, m_settings.bindingsDir / "measure_host.rb"};
  } else {
    whyNot = "its language, " + measure.language().valueName() + ", is neither Ruby nor Python.";
    return std::nullopt;
  }
  const std::string program = chosen.language == "Python" ? "python3" : "ruby";
  if (chosen.program.empty()) {
    whyNot = "no " + chosen.language + " interpreter (" + program + ") was found on PATH.";
    return std::nullopt;
  }
  boost::system::error_code ec;
  if (m_settings.bindingsDir.empty() || !fs::is_regular_file(chosen.hostScript, ec)) {
    whyNot = "the " + chosen.language + " measure bindings are not installed ("
             + (m_settings.bindingsDir.empty() ? std::string("no bindings folder is set")
                                               : "no " + toString(chosen.hostScript.filename()) + " in "
                                                   + toString(m_settings.bindingsDir))
             + ").";
    return std::nullopt;
  }
  if (!fs::is_regular_file(scriptOf(measure), ec)) {
    whyNot = "its script " + toString(scriptOf(measure)) + " does not exist.";
    return std::nullopt;
  }
  return chosen;
}

// Rests on the same checks as call, so a measure refused here would get the same message there.
std::optional<std::string> MeasureHost::refusal(const QMXMeasure& measure) const {
  std::string whyNot;
  if (interpreterFor(measure, whyNot)) {
    return std::nullopt;
  }
  return "Measure '" + measure.name() + "' cannot run: " + whyNot;
}

Json::Value MeasureHost::request(const std::string& action, const QMXMeasure& measure) {
  Json::Value value(Json::objectValue);
  value["action"] = action;
  value["language"] = measure.language() == MeasureLanguage::Python ? "Python" : "Ruby";
  // The path is completed because the host runs in a working folder of its own, where a relative
  // path could lead to another file.
  value["script"] = toString(completeAndNormalize(scriptOf(measure)));
  value["class_name"] = measure.className();
  value["measure_type"] = measure.measureType().valueName();
  return value;
}

ChildProcess MeasureHost::childFor(const Interpreter& interpreter) const {
  ChildProcess child;
  child.program = interpreter.program;
  // Ruby takes the bindings folder as an option, which has to come before the host script; what
  // follows the script is passed to the script itself. Python gets the folder through PYTHONPATH,
  // which replaces any value the runner inherited.
  if (interpreter.language == "Ruby") {
    child.arguments = {"-I", m_settings.bindingsDir.string()};
  } else {
    child.environment["PYTHONPATH"] = m_settings.bindingsDir.string();
  }
  child.arguments.push_back(interpreter.hostScript.string());
  return child;
}

// Null when preloading is off. The lock covers finding or making the host, not what the caller
// then does with it.
PreloadedHost* MeasureHost::preloaded(const Interpreter& interpreter) const {
  if (!m_settings.preload) {
    return nullptr;
  }
  const std::lock_guard lock(m_preloadedMutex);
  auto& host = m_preloaded[interpreter.language];
  if (!host) {
    ChildProcess server = childFor(interpreter);
    // Takes the place of the request file that call passes to a process started for a single
    // request.
    server.arguments.push_back("--serve");
    server.workingDir = m_settings.bindingsDir;
    host = std::make_shared<PreloadedHost>(std::move(server), m_settings.preloadTimeout);
  }
  return host.get();
}

// False covers a refused measure, disabled preloading and a host that did not warm up; the reason
// is dropped, since call works it out again.
bool MeasureHost::warmUp(const QMXMeasure& measure) const {
  std::string whyNot;
  const auto interpreter = interpreterFor(measure, whyNot);
  PreloadedHost* host = interpreter ? preloaded(*interpreter) : nullptr;
  return host && host->warmUp();
}

bool MeasureHost::holdModel(const QMXMeasure& measure, const path& modelFile, std::uint64_t generation) const {
  std::string whyNot;
  const auto interpreter = interpreterFor(measure, whyNot);
  PreloadedHost* host = interpreter ? preloaded(*interpreter) : nullptr;
  return host && host->holdModel(modelFile, generation, m_settings.runTimeout);
}

// Sets either `failure` or `answer`. The lines the script wrote are kept in `output` in both
// cases.
HostAnswer MeasureHost::call(const QMXMeasure& measure, Json::Value request, const path& scratchDir,
                             const path& workingDir, std::chrono::milliseconds timeout) const {
  HostAnswer result;
  std::string whyNot;
  const auto interpreter = interpreterFor(measure, whyNot);
  if (!interpreter) {
    result.failure = "Measure '" + measure.name() + "' cannot run: " + whyNot;
    return result;
  }
  const path requestFile = scratchDir / "request.json";
  const path answerFile = scratchDir / "answer.json";
  request["result_path"] = toString(answerFile);
  if (!writeJsonFile(requestFile, request)) {
    result.failure = "Cannot write " + toString(requestFile) + ".";
    return result;
  }
  boost::system::error_code ec;
  // Removes an answer left by an earlier call in the same folder. Without this, a process that
  // ended without answering would seem to have given the old one.
  fs::remove(answerFile, ec);

  std::optional<EngineOutcome> served;
  if (PreloadedHost* host = preloaded(*interpreter)) {
    const path outputFile = scratchDir / "output.txt";
    // An empty result sends the request to a process of its own below. Any outcome, even a failed
    // one, is final, so the script is not run a second time after it.
    served = host->run(requestFile, workingDir, outputFile, timeout);
    if (served) {
      // An output file that cannot be read counts as no output.
      std::istringstream text(filetypes::readFile(outputFile).value_or(""));
      for (std::string line; std::getline(text, line);) {
        result.output.push_back(line);
      }
    }
  }
  EngineOutcome outcome;
  if (served) {
    outcome = *served;
  } else {
    ChildProcess child = childFor(*interpreter);
    child.arguments.push_back(requestFile.string());
    child.workingDir = workingDir;
    child.timeout = timeout;
    outcome = runChild(child, [&result](const std::string& line) { result.output.push_back(line); });
  }

  const std::string process = "The measure's " + interpreter->language + " process ";
  // The last line of output is added to most failure texts as a hint at the cause: after "a" and
  // "b" it is ": b".
  const std::string lastWords = result.output.empty() ? std::string() : ": " + result.output.back();
  // The order of these tests matters. A child stopped at its time limit was also ended by a
  // signal, so the time-out is tested first; and a child ended by a signal still has exit code -1,
  // so the signal is tested before the exit code.
  if (!outcome.started) {
    result.failure = process + "could not be started: " + outcome.startError;
  } else if (outcome.timedOut) {
    result.failure = process + "did not finish within " + secondsText(timeout) + " and was stopped.";
  } else if (outcome.signal != 0) {
    result.failure = process + "was ended by signal " + signalText(outcome.signal) + lastWords;
  } else if (outcome.exitCode != 0) {
    // Exit code 127 can also mean that runChild's child could not enter the working folder or
    // execute the interpreter.
    result.failure = process + "failed with exit code " + std::to_string(outcome.exitCode) + lastWords;
  } else if (!fs::is_regular_file(answerFile, ec)) {
    result.failure = process + "ended without an answer" + lastWords;
  } else {
    std::string error;
    auto answer = parseJson(filetypes::readFile(answerFile).value_or(""), &error);
    // Valid JSON is not enough: an array such as [1] is turned down too, and then there may be no
    // parser error to add.
    if (!answer || !answer->isObject()) {
      result.failure = process + "gave an answer that is not a JSON object" + (error.empty() ? "" : ": " + error);
    } else {
      result.answer = std::move(*answer);
    }
  }
  return result;
}

}  // namespace vantora::cli
