#ifndef UTILITIES_APPLICATIONPATHS_HPP
#define UTILITIES_APPLICATIONPATHS_HPP

// Where the application runs from and where its companion programs lie: the
// only place that asks the operating system for the program's own location.
// Nothing is cached; every call asks again. Paths come complete and
// normalized. Log lines go to the channels "VantoraApplicationPathHelpers"
// and "ApplicationPathHelpers".

#include <roriruveru/core/Path.hpp>

#include <string>

namespace vantora {

// The module (program or shared library) that holds the application's code.
void* getCurrentModuleHandle();

// The file of that module, and of the running program. Both throw
// vantora::Exception when neither the system's name nor a search of the
// system path gives an existing file.
path getVantoraApplicationModule();
path getVantoraApplicationPath();

// The folder of getVantoraApplicationPath(); throws as that does.
path getVantoraApplicationDirectory();

// The source tree of the build machine.
path getVantoraApplicationSourceDirectory();

// True when the application's folder lies in the build tree of the build
// machine, letter case aside; throws as getVantoraApplicationPath does.
bool isVantoraApplicationRunningFromBuildDirectory();
// The comparison itself: every character upper-cased in the default locale.
bool isWithinBuildDirectory(const path& buildDirectory, const path& applicationDirectory);

// The model SDK's command-line tool: beside the application's module, else
// where the build put it, else in the "bin" folder beside the module's
// folder. Empty when none of them is a file. Never throws.
path getCLIPath();
// The same search from a given module folder (empty: only the build path).
path findCLI(const path& moduleDirectory, const path& cliBuildPath);

// "vantora" and the platform's program suffix.
std::string cliFileName();
// The platform's program suffix: ".exe" on Windows, empty elsewhere.
std::string executableSuffix();

// "major.minor.patch" of this build.
std::string applicationVersionString();

// The steps behind getVantoraApplicationModule and getVantoraApplicationPath,
// from the name the system gave for the file (possibly empty or relative).
enum class ApplicationFile
{
  Module,
  Executable
};
path locateApplicationFile(ApplicationFile which, const std::string& systemName);

}  // namespace vantora

#endif  // UTILITIES_APPLICATIONPATHS_HPP
