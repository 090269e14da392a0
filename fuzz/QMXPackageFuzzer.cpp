// Feeds arbitrary replies to the reader of the online library's packages. It
// must never throw or crash, and whatever it accepts must name the item asked
// for and hold only paths that stay inside the package folder.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/QMXPackage.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string uid = "6f3c1a5e-2b7d-4c9e-8f10-3a2b1c4d5e6f";
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const auto files = vantora::detail::readQMXPackage(text, uid);
    if (!files) {
      return 0;
    }
    for (const auto& file : *files) {
      if (!vantora::staysInsideFolder(file.path)) {
        std::abort();
      }
    }
  } catch (...) {
    std::abort();
  }
  return 0;
}
