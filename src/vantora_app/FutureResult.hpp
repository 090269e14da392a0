#ifndef VANTORA_APP_FUTURERESULT_HPP
#define VANTORA_APP_FUTURERESULT_HPP

// The result of a finished background job. A job's exception is raised again
// here as itself: Qt wraps any exception that is not a QException into a
// QUnhandledException, which would hide the job's own message.

#include <QException>
#include <QFutureWatcher>

#include <exception>

namespace vantora {

template <typename T>
T takeFutureResult(const QFutureWatcher<T>& watcher) {
  try {
    return watcher.result();
  } catch (const QUnhandledException& wrapper) {
    if (wrapper.exception()) {
      std::rethrow_exception(wrapper.exception());
    }
    throw;
  }
}

}  // namespace vantora

#endif  // VANTORA_APP_FUTURERESULT_HPP
