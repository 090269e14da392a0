/*
 * Sends drags to the installed service or, without one, to a default that runs Qt's blocking drag
 * loop. A heap drag goes through run, which waits for exec and then schedules the deletion.
 */
#include "DragService.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QDrag>
#include <QGuiApplication>
#include <QPointer>

namespace vantora {

namespace {

  DragService*& installed() {
    static DragService* service = nullptr;
    return service;
  }

}  // namespace

DragService::~DragService() {
  // Only the installed service empties the slot; destroying an earlier one leaves its successor in
  // place.
  if (installed() == this) {
    installed() = nullptr;
  }
}

Qt::DropAction DragService::run(QDrag* drag, Qt::DropActions supportedActions) {
  // The drag can be deleted while exec runs its loop; the QPointer then turns null and the
  // deletion below is skipped.
  const QPointer<QDrag> guard(drag);
  const Qt::DropAction action = instance().exec(*drag, supportedActions);
  if (guard) {
    guard->deleteLater();
  }
  return action;
}

DragService& DragService::instance() {
  static DragService real;
  return installed() != nullptr ? *installed() : real;
}

void DragService::install(DragService* service) {
  installed() = service;
}

Qt::DropAction DragService::exec(QDrag& drag, Qt::DropActions supportedActions) {
  // Without a screen the drag loop never ends: a test that forgot its
  // stand-in fails rather than hangs.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    logFree(Error, "vantora.DragService", "Not running a drag on the headless platform " + platform.toStdString());
    return Qt::IgnoreAction;
  }
  return drag.exec(supportedActions);
}

}  // namespace vantora
