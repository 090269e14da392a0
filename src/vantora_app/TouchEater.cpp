/*
 * Reports TouchBegin as handled, which stops its delivery, and leaves the rest to QObject.
 */
#include "TouchEater.hpp"

#include <QEvent>

namespace vantora {

bool TouchEater::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::TouchBegin) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantora
