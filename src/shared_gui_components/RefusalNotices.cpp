/*
 * Builds one shared notifier on first use and emits each non-empty reason through it.
 */
#include "RefusalNotices.hpp"

namespace vantora {

RefusalNotices& RefusalNotices::instance() {
  static RefusalNotices notices;
  return notices;
}

void RefusalNotices::report(const QString& reason) {
  if (!reason.isEmpty()) {
    emit instance().refused(reason);
  }
}

}  // namespace vantora
