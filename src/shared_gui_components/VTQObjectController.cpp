#include "VTQObjectController.hpp"

#include <algorithm>

namespace vantora {

VTQObjectController::VTQObjectController() = default;

VTQObjectController::~VTQObjectController() {
  // Each deletion clears its own entry through onObjectDestroyed, so the
  // list is walked by index and re-read every time.
  for (std::size_t i = 0; i < m_objects.size(); ++i) {
    if (QObject* object = m_objects[i]) {
      disconnect(object, &QObject::destroyed, this, &VTQObjectController::onObjectDestroyed);
      m_objects[i] = nullptr;
      delete object;
    }
  }
  m_objects.clear();
}

void VTQObjectController::adoptQObject(QObject* object) {
  m_objects.push_back(object);
  connect(object, &QObject::destroyed, this, &VTQObjectController::onObjectDestroyed);
}

void VTQObjectController::onObjectDestroyed(QObject* object) {
  auto it = std::find(m_objects.begin(), m_objects.end(), object);
  if (it != m_objects.end()) {
    *it = nullptr;
  }
}

}  // namespace vantora
