#ifndef VANTORA_APP_KEEPRUNNINGWITHOUTWINDOWS_HPP
#define VANTORA_APP_KEEPRUNNINGWITHOUTWINDOWS_HPP

// Hiding the old document's window must not end the application while a new
// one is on its way; the setting comes back however the operation ends.

#include <QApplication>

namespace vantora {

class KeepRunningWithoutWindows
{
 public:
  KeepRunningWithoutWindows() : m_previous(QApplication::quitOnLastWindowClosed()) {
    QApplication::setQuitOnLastWindowClosed(false);
  }
  ~KeepRunningWithoutWindows() { QApplication::setQuitOnLastWindowClosed(m_previous); }
  KeepRunningWithoutWindows(const KeepRunningWithoutWindows&) = delete;
  KeepRunningWithoutWindows& operator=(const KeepRunningWithoutWindows&) = delete;

 private:
  bool m_previous;
};

}  // namespace vantora

#endif  // VANTORA_APP_KEEPRUNNINGWITHOUTWINDOWS_HPP
