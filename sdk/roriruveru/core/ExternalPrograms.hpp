#ifndef RORIRUVERU_UTILITIES_CORE_EXTERNALPROGRAMS_HPP
#define RORIRUVERU_UTILITIES_CORE_EXTERNALPROGRAMS_HPP

// Where the programs a simulation may need are: the variable a user or the
// application set first, then the program on the search path, else empty.

#include <roriruveru/core/Path.hpp>

namespace vantora {

// ENERGYPLUS_EXE_PATH, else "energyplus" on PATH.
path getEnergyPlusExecutable();
// VT_RAYPATH, else the folder above the one holding "rtrace" on PATH.
path getRadianceDirectory();
// PERL_EXE_PATH, else "perl" on PATH.
path getPerlExecutable();

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_EXTERNALPROGRAMS_HPP
