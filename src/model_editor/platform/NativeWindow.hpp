#ifndef MODEL_EDITOR_PLATFORM_HOSTWINDOW_HPP
#define MODEL_EDITOR_PLATFORM_HOSTWINDOW_HPP

// The native-window calls the application holder needs when the library runs
// inside another program. Only Windows has host windows (wrapped in the
// migration kit's QWinWidget); elsewhere no window is found and none wrapped.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class QWidget;

namespace vantora::platform {

struct NativeWindow
{
  quintptr id = 0;  // the HWND on Windows
  qint64 processId = 0;
  QString title;
};

// The whole title matches ".*- Formwright.*".
bool isHostWindowTitle(const QString& title);

// The first window in z-order that belongs to `processId` and has a host title.
std::optional<quintptr> pickHostWindow(const std::vector<NativeWindow>& windowsInZOrder, qint64 processId);

// Top-level windows, front to back, titles cut to 254 characters.
std::vector<NativeWindow> topLevelWindows();

// A widget standing for the native window, to parent Qt windows to; null where
// that is not supported. The caller owns it.
QWidget* wrapNativeWindow(quintptr id);

}  // namespace vantora::platform

#endif  // MODEL_EDITOR_PLATFORM_HOSTWINDOW_HPP
