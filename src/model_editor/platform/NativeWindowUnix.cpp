// Platforms without native host windows: nothing to find or wrap.
#ifndef _WIN32

#include "NativeWindow.hpp"

namespace vantora::platform {

std::vector<NativeWindow> topLevelWindows() {
  return {};
}

QWidget* wrapNativeWindow(quintptr /*id*/) {
  return nullptr;
}

}  // namespace vantora::platform

#endif  // _WIN32
