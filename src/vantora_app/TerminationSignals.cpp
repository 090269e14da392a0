/*
 * Carries a signal out of its handler through a pipe: the handler writes the number as one byte, a
 * socket notifier wakes the event loop, and onReadable emits it.
 */
#include "TerminationSignals.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QSocketNotifier>

#ifndef _WIN32
#  include <cerrno>
#  include <csignal>
#  include <fcntl.h>
#  include <unistd.h>
#endif

namespace vantora {

#ifndef _WIN32

namespace {

  constexpr int kSignals[] = {SIGTERM, SIGHUP};

  // The handler may only write: the pipe carries the signal's number to the
  // event loop. One handler set lives at a time.
  int g_pipe[2] = {-1, -1};
  // Matches kSignals index by index, so both need the same length.
  struct sigaction g_previous[2];

  extern "C" void onTerminationSignal(int signalNumber) {
    // write may change errno under the code that was interrupted.
    const int saved = errno;
    const char number = static_cast<char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &number, 1);
    errno = saved;
  }

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // Non-blocking, so a full pipe cannot hang the handler and onReadable's loop ends when the pipe
  // is empty.
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    logFree(Error, "Vantora", "Cannot watch for termination signals: no pipe");
    g_pipe[0] = g_pipe[1] = -1;
    return;
  }
  struct sigaction action
  {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Lets many interrupted system calls resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &action, &g_previous[i]);
  }
  m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
}

TerminationSignals::~TerminationSignals() {
  // No pipe means no handlers were installed, so there is nothing to restore.
  if (g_pipe[0] < 0) {
    return;
  }
  // The old handlers return before the pipe closes, so ours cannot write to a closed descriptor.
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &g_previous[i], nullptr);
  }
  delete m_notifier;
  char number = 0;
  const bool late = ::read(g_pipe[0], &number, 1) == 1;
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  if (late) {
    ::raise(number);
  }
}

void TerminationSignals::onReadable() {
  char number = 0;
  while (::read(g_pipe[0], &number, 1) == 1) {
    emit received(number);
  }
}

#else

// Windows has neither signal: its shutdown asks the windows to close.
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::onReadable() {}

#endif

}  // namespace vantora
