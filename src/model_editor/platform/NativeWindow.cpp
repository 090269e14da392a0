/*
 * Picks the host program's window from a list by owning process and title.
 */
#include "NativeWindow.hpp"

#include <QRegularExpression>

namespace vantora::platform {

bool isHostWindowTitle(const QString& title) {
  // Built once. A title such as "Plan - Formwright 2" matches, while "Formwright" alone lacks the
  // dash and does not.
  static const QRegularExpression hostTitle(QRegularExpression::anchoredPattern(QStringLiteral(".*- Formwright.*")));
  return hostTitle.match(title).hasMatch();
}

std::optional<quintptr> pickHostWindow(const std::vector<NativeWindow>& windowsInZOrder, qint64 processId) {
  for (const NativeWindow& window : windowsInZOrder) {
    if (window.processId == processId && isHostWindowTitle(window.title)) {
      return window.id;
    }
  }
  return std::nullopt;
}

}  // namespace vantora::platform
