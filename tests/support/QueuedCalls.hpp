#ifndef TESTS_SUPPORT_QUEUEDCALLS_HPP
#define TESTS_SUPPORT_QUEUEDCALLS_HPP

#include <QCoreApplication>

namespace vantora::test {

// Runs what is queued, and what that queues in turn, without waiting; then
// deletes what was released with deleteLater.
inline void runQueuedCalls(int rounds = 5) {
  for (int round = 0; round < rounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_QUEUEDCALLS_HPP
