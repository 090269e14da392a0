/*
 * Finds outside programs by asking an environment variable first and the system search path
 * second. A variable's value is returned as given, with no check that anything is there, and a
 * variable set to an empty text counts as unset.
 */
#include <roriruveru/core/ExternalPrograms.hpp>

#include <cstdlib>

namespace vantora {

namespace {

  path fromVariable(const char* name) {
    const char* value = std::getenv(name);
    return (value && *value) ? toPath(value) : path();
  }

#ifdef _WIN32
  const char* const exeSuffix = ".exe";
#else
  const char* const exeSuffix = "";
#endif

  path onSearchPath(const std::string& program) {
    return findInSystemPath(toPath(program + exeSuffix));
  }

}  // namespace

path getEnergyPlusExecutable() {
  path result = fromVariable("ENERGYPLUS_EXE_PATH");
  return result.empty() ? onSearchPath("energyplus") : result;
}

path getRadianceDirectory() {
  path result = fromVariable("VT_RAYPATH");
  if (!result.empty()) {
    return result;
  }
  const path rtrace = onSearchPath("rtrace");
  // Two steps up: /opt/ray/bin/rtrace gives /opt/ray.
  return rtrace.empty() ? path() : rtrace.parent_path().parent_path();
}

path getPerlExecutable() {
  path result = fromVariable("PERL_EXE_PATH");
  return result.empty() ? onSearchPath("perl") : result;
}

}  // namespace vantora
