// Unix: the dynamic linker knows the module of an address, and /proc the
// executable.
#ifndef _WIN32

#  include "ModuleFile.hpp"

#  include <dlfcn.h>
#  include <link.h>
#  include <unistd.h>

#  include <array>

namespace vantora::platform {

namespace {

  std::string readLink(const char* link) {
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink(link, buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
      return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
  }

}  // namespace

void* currentModuleHandle() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&currentModuleHandle), &info) == 0) {
    return nullptr;
  }
  return info.dli_fbase;
}

std::string currentModuleFileName() {
  Dl_info info{};
  link_map* module = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&currentModuleFileName), &info, reinterpret_cast<void**>(&module),
              RTLD_DL_LINKMAP)
      == 0) {
    return {};
  }
  // For the main program the linker only knows the name it was started by,
  // which may be relative to a folder we are no longer in.
  if (!module || !module->l_name || module->l_name[0] == '\0') {
    return executableFileName();
  }
  return module->l_name;
}

std::string executableFileName() {
  return readLink("/proc/self/exe");
}

}  // namespace vantora::platform

#endif  // _WIN32
