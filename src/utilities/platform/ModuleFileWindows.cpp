// Windows: the module is the one that holds the address of this code.
#ifdef _WIN32

#  include "ModuleFile.hpp"

#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <windows.h>

namespace vantora::platform {

namespace {

  // A null `module` stands for the executable that started the process.
  std::string moduleFileName(HMODULE module) {
    char name[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, name, MAX_PATH);
    return std::string(name, length);
  }

}  // namespace

void* currentModuleHandle() {
  HMODULE module = nullptr;
  // The first flag makes the pointer count as an address in the module, not a name; the second
  // leaves the reference count alone, so no caller may free the handle.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&currentModuleHandle), &module);
  return module;
}

std::string currentModuleFileName() {
  HMODULE module = static_cast<HMODULE>(currentModuleHandle());
  // A null handle would yield the executable's name, so a failed lookup ends here.
  return module ? moduleFileName(module) : std::string();
}

std::string executableFileName() {
  return moduleFileName(nullptr);
}

}  // namespace vantora::platform

#endif  // _WIN32
