/*
 * Reports the removal of one watched object from its workspace through a callback run later from
 * the event loop.
 */
#include "RemovalWatch.hpp"

#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace vantora {

RemovalWatch::~RemovalWatch() {
  stop();
}

void RemovalWatch::watch(const model::ModelObject& object, QObject* context, std::function<void()> onRemoved) {
  stop();
  m_watched = object.getImpl();
  model::ModelObject held = object;
  m_connection = m_watched->onRemoveFromWorkspace.connect(
    [held, context = QPointer<QObject>(context), onRemoved = std::move(onRemoved)](const Handle& /*handle*/) {
      if (!context) {
        return;
      }
      // Deferred so that the callback does not run inside the removal signal; the null handle then
      // confirms the removal, and a destroyed context cancels the call.
      QTimer::singleShot(0, context.data(), [held, onRemoved] {
        if (held.handle().isNull()) {
          onRemoved();
        }
      });
    });
}

void RemovalWatch::stop() {
  if (m_watched) {
    m_watched->onRemoveFromWorkspace.disconnect(m_connection);
    m_watched.reset();
  }
}

}  // namespace vantora
