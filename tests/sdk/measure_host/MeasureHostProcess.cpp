/*
 * Runs Ruby and Python measure hosts and plain scripts as child processes and hands back their
 * exit code, output and JSON answer. A test first asks whether a language's bindings are there,
 * then writes a request, runs the host and reads the answer, all in one working folder. Both ways
 * of running a script build an argument list and meet in one spawning function, which blocks until
 * the child ends. The files request.json, answer.json and host-output.log are reused by each run
 * in a folder, so runs sharing a folder must follow one another.
 */
#include "MeasureHostProcess.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace vantora::test {

namespace {

  const path bindingsDir{measureBindingsDir()};

  std::string interpreter(ScriptLanguage language) {
    return language == ScriptLanguage::Ruby ? VANTORA_RUBY_EXECUTABLE : VANTORA_PYTHON_EXECUTABLE;
  }

  bool hasPythonModule() {
    boost::system::error_code ec;
    for (boost::filesystem::directory_iterator it(bindingsDir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // A prefix and an extension are compared, so a name with a platform tag between them, such
      // as _roriruveru.abc.so, matches too. An unreadable folder sets ec and counts as no module.
      if (name.rfind("_roriruveru", 0) == 0 && it->path().extension() == ".so") {
        return true;
      }
    }
    return false;
  }

  // Runs the language's interpreter with `args` after it, the bindings on
  // Python's path, in `workingDir`; standard output and error go to one file there.
  HostRun runInterpreter(ScriptLanguage language, std::vector<std::string> args, const path& workingDir) {
    const std::string program = interpreter(language);
    args.insert(args.begin(), program);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      // An inherited PYTHONPATH is dropped for both languages; only Python gets a new one, so
      // modules from the caller's shell cannot replace the bindings under test.
      if (std::string(*entry).rfind("PYTHONPATH=", 0) != 0) {
        environment.emplace_back(*entry);
      }
    }
    if (language == ScriptLanguage::Python) {
      environment.push_back("PYTHONPATH=" + bindingsDir.string());
    }

    std::vector<char*> argv;
    for (auto& arg : args) {
      // These pointers lead into the strings of args, and those below into environment; neither
      // vector may change until the spawn is done.
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : environment) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    const path logPath = workingDir / "host-output.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error copies descriptor 1, so this has to come after the log is opened on it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    HostRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      // The exit code stays at its initial -1 here, as it does below when a signal ended the
      // child.
      run.output = "could not start " + program;
      return run;
    }
    int status = 0;
    // Waiting first means the log is complete when it is read.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
      run.exitCode = WEXITSTATUS(status);
    }
    std::ifstream log(logPath.string());
    std::ostringstream text;
    text << log.rdbuf();
    run.output = text.str();
    return run;
  }
}  // namespace

std::string languageName(ScriptLanguage language) {
  return language == ScriptLanguage::Ruby ? "Ruby" : "Python";
}

std::string scriptExtension(ScriptLanguage language) {
  return language == ScriptLanguage::Ruby ? "rb" : "py";
}

std::optional<std::string> missingBindings(ScriptLanguage language) {
  // An empty interpreter path marks a language left out of the build; it is checked before the
  // folder so that the message gives that reason.
  if (interpreter(language).empty()) {
    return languageName(language) + " bindings are not part of this build";
  }
  const bool built = language == ScriptLanguage::Ruby ? boost::filesystem::exists(bindingsDir / "ruby" / "roriruveru.so")
                                                      : hasPythonModule();
  if (!built) {
    return languageName(language) + " bindings are not built in " + bindingsDir.string();
  }
  return std::nullopt;
}

HostRun runMeasureHost(ScriptLanguage language, const path& requestPath, const path& workingDir) {
  if (language == ScriptLanguage::Ruby) {
    return runInterpreter(language, {"-I", bindingsDir.string(), (bindingsDir / "measure_host.rb").string(),
                                     requestPath.string()},
                          workingDir);
  }
  return runInterpreter(language, {(bindingsDir / "measure_host.py").string(), requestPath.string()}, workingDir);
}

HostRun runScript(ScriptLanguage language, const path& script, const path& workingDir) {
  if (language == ScriptLanguage::Ruby) {
    return runInterpreter(language, {"-I", (bindingsDir / "ruby").string(), script.string()}, workingDir);
  }
  return runInterpreter(language, {script.string()}, workingDir);
}

Json::Value askMeasureHost(ScriptLanguage language, const Json::Value& request, const path& workingDir,
                           HostRun& run) {
  const path requestPath = workingDir / "request.json";
  writeText(requestPath, Json::writeString(Json::StreamWriterBuilder(), request));
  // An answer left by an earlier run in this folder would otherwise pass for this one's.
  boost::filesystem::remove(workingDir / "answer.json");
  run = runMeasureHost(language, requestPath, workingDir);
  if (!boost::filesystem::exists(workingDir / "answer.json")) {
    return Json::Value();
  }
  // A failed measure still has to exit with 0 once its answer is written; failure is told by the
  // answer, not by the exit code.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return parseJson(readText(workingDir / "answer.json"));
}

path testMeasuresDir() {
  return path(testDataDir()) / "measures";
}

path testScriptsDir() {
  return path(testDataDir()) / "scripts";
}

std::string readText(const path& file) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(file.string(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> jsonStrings(const Json::Value& list) {
  std::vector<std::string> result;
  // A null list, such as a key absent from an answer, gives an empty vector.
  for (const auto& item : list) {
    result.push_back(item.asString());
  }
  return result;
}

}  // namespace vantora::test
