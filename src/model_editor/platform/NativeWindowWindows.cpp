// Windows: walks the desktop's top-level windows and wraps the host's.
#ifdef _WIN32

#include "NativeWindow.hpp"

#include <qwinwidget.h>
#include <windows.h>

#include <algorithm>

namespace vantora::platform {

std::vector<NativeWindow> topLevelWindows() {
  std::vector<NativeWindow> windows;
  // Starts at the top of the z-order and steps down, which gives the front-to-back order that
  // pickHostWindow relies on to choose the frontmost match.
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t title[255] = {};
    // The 255 places include the terminating null. An untitled window gives length 0 and is still
    // listed, with an empty title.
    const int length = GetWindowTextW(window, title, 255);
    windows.push_back({reinterpret_cast<quintptr>(window), static_cast<qint64>(processId),
                       QString::fromWCharArray(title, std::max(length, 0))});
  }
  return windows;
}

QWidget* wrapNativeWindow(quintptr id) {
  return new QWinWidget(reinterpret_cast<HWND>(id), nullptr, Qt::WindowFlags());
}

}  // namespace vantora::platform

#endif  // _WIN32
