// Platforms without native host windows: nothing to find or wrap.
#ifndef _WIN32

#include "HostWindow.hpp"

#include <QFileInfo>

#include <dlfcn.h>

namespace vantora::platform {

std::vector<NativeWindow> topLevelWindows() {
  return {};
}

QWidget* wrapNativeWindow(quintptr /*id*/) {
  return nullptr;
}

QString moduleDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&moduleDirectory), &info) == 0 || !info.dli_fname) {
    return QString();
  }
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace vantora::platform

#endif  // _WIN32
