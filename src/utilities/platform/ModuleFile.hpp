#ifndef UTILITIES_PLATFORM_MODULEFILE_HPP
#define UTILITIES_PLATFORM_MODULEFILE_HPP

// What the operating system says about the running program's files. Each
// call asks the system again; an empty name means the system gave none.

#include <string>

namespace vantora::platform {

// The module (executable or shared library) that holds this code; its
// reference count is not raised.
void* currentModuleHandle();

// The file name of that module, as the system gives it.
std::string currentModuleFileName();

// The file name of the running executable, as the system gives it.
std::string executableFileName();

}  // namespace vantora::platform

#endif  // UTILITIES_PLATFORM_MODULEFILE_HPP
