/*
 * Turns the names that the operating system and the build give into full paths, and finds the
 * command-line tool from them. Module and executable share one lookup: the reported name first,
 * then the system path, then an exception. The tool search starts from the module's folder and the
 * build path, and getCLIPath turns a standard exception from either step into a missing answer
 * instead of passing it on.
 */
#include "ApplicationPaths.hpp"

#include "BuildMachine.hpp"
#include "platform/ModuleFile.hpp"

#include <roriruveru/core/Logger.hpp>

#include <boost/filesystem/operations.hpp>

#include <locale>

namespace vantora {

namespace {

  constexpr const char* kChannel = "VantoraApplicationPathHelpers";
  constexpr const char* kShortChannel = "ApplicationPathHelpers";

  // The two lookups differ only in their texts and channels.
  struct Lookup
  {
    const char* function;
    const char* retryChannel;
    const char* failureChannel;
  };

  // The references are to statics, so they stay valid after the call. Whatever is not Module
  // counts as the executable.
  const Lookup& lookupOf(ApplicationFile which) {
    static const Lookup module{"getVantoraApplicationModule", kChannel, kChannel};
    static const Lookup executable{"getVantoraApplicationPath", kShortChannel, kShortChannel};
    return which == ApplicationFile::Module ? module : executable;
  }

  // Anything that exists, links followed, and is not a folder.
  bool isFile(const path& p) {
    if (p.empty()) {
      return false;
    }
    // With an error code status() reports a failure instead of throwing; status_error then counts
    // as no file.
    boost::system::error_code ec;
    const auto type = boost::filesystem::status(p, ec).type();
    return type != boost::filesystem::status_error && type != boost::filesystem::file_not_found
           && type != boost::filesystem::directory_file;
  }

  std::string upperInDefaultLocale(const path& p) {
    // A default-constructed locale is a copy of the global one, so the result follows whatever
    // std::locale::global last set.
    const std::locale locale;
    std::string text = toString(p);
    for (char& c : text) {
      c = std::toupper(c, locale);
    }
    return text;
  }

  void logSearch(const std::string& text) {
    logFree(Debug, kChannel, text);
  }

  path foundCLI(const path& candidate) {
    const path found = completeAndNormalize(candidate);
    logSearch("Found CLI at '" + toString(found) + "'");
    return found;
  }

}  // namespace

void* getCurrentModuleHandle() {
  return platform::currentModuleHandle();
}

path locateApplicationFile(ApplicationFile which, const std::string& systemName) {
  const Lookup& lookup = lookupOf(which);
  path file;
  // An empty name is not logged, and the lookup goes on with an empty path.
  if (!systemName.empty()) {
    logFree(Debug, kChannel, std::string(lookup.function) + ", szPath = '" + systemName + "'");
    file = toPath(systemName);
  }
  path result = completeAndNormalize(file);
  if (!isFile(result)) {
    logFree(Debug, lookup.retryChannel,
            std::string(lookup.function) + " failed as is, trying in to locate in systemPath");
    // The search gets the name as the system gave it, not the completed path already tried.
    result = completeAndNormalize(findInSystemPath(file));
  }
  if (!isFile(result)) {
    logFatalAndThrow(lookup.failureChannel, std::string(lookup.function) + " failed!");
  }
  logFree(Debug, kShortChannel, std::string(lookup.function) + ", found '" + toString(result) + "'");
  return result;
}

path getVantoraApplicationModule() {
  return locateApplicationFile(ApplicationFile::Module, platform::currentModuleFileName());
}

path getVantoraApplicationPath() {
  return locateApplicationFile(ApplicationFile::Executable, platform::executableFileName());
}

path getVantoraApplicationDirectory() {
  return getVantoraApplicationPath().parent_path();
}

path getVantoraApplicationSourceDirectory() {
  return toPath(buildmachine::sourceDirectory());
}

bool isWithinBuildDirectory(const path& buildDirectory, const path& applicationDirectory) {
  // Both sides are upper-cased alike, so "/Work/Build" and "/work/build" count as the same folder
  // even on systems that tell letter case apart.
  return pathBeginsWith(toPath(upperInDefaultLocale(buildDirectory)),
                        toPath(upperInDefaultLocale(applicationDirectory)));
}

bool isVantoraApplicationRunningFromBuildDirectory() {
  return isWithinBuildDirectory(toPath(buildmachine::buildDirectory()), getVantoraApplicationDirectory());
}

std::string cliFileName() {
  return "vantora" + executableSuffix();
}

std::string executableSuffix() {
  return VANTORA_EXECUTABLE_SUFFIX;
}

path findCLI(const path& moduleDirectory, const path& cliBuildPath) {
  // With no module folder the candidate stays empty, isFile refuses it, and the build path takes
  // its place.
  path candidate = moduleDirectory.empty() ? path() : moduleDirectory / cliFileName();
  if (!isFile(candidate)) {
    candidate = cliBuildPath;
  }
  // Names only the candidate that was settled on: when the tool is not beside the module, the log
  // shows the build path and not the first try.
  logSearch("Searching for CLI in '" + toString(candidate) + "'");
  if (isFile(candidate)) {
    return foundCLI(candidate);
  }
  // Without a module folder a relative "../bin" would name a folder of
  // whatever the current folder happens to be.
  if (moduleDirectory.empty()) {
    return {};
  }
  // A module folder "/app/lib" gives "/app/lib/../bin/" and the tool's name; foundCLI normalizes
  // the path once the file is known to exist.
  candidate = moduleDirectory / ".." / "bin" / cliFileName();
  logSearch("Searching for CLI in '" + toString(candidate) + "'");
  if (isFile(candidate)) {
    return foundCLI(candidate);
  }
  return {};
}

path getCLIPath() {
  path moduleDirectory;
  // Caught apart from the search below, so that a failed module lookup leaves moduleDirectory
  // empty and the build path is still tried.
  try {
    moduleDirectory = getVantoraApplicationModule().parent_path();
  } catch (const std::exception&) {
    // The build path may still serve.
  }
  try {
    return findCLI(moduleDirectory, toPath(buildmachine::cliBuildPath()));
  } catch (const std::exception&) {
    // Callers take an empty answer as a missing tool.
    return {};
  }
}

// Like the program suffix, this comes from a macro, so a new value shows only once this unit is
// compiled again.
std::string applicationVersionString() {
  return VANTORA_APPLICATION_VERSION;
}

}  // namespace vantora
