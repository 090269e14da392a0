#ifndef SHARED_GUI_COMPONENTS_VTQOBJECTCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_VTQOBJECTCONTROLLER_HPP

// The base of the application's controllers: a QObject that owns the views
// and helpers it adopts and deletes those still alive when it goes. Its
// observer base ends its model signal connections at the same time.

#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>

#include <vector>

namespace vantora {

class VTQObjectController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  VTQObjectController();
  ~VTQObjectController() override;

  VTQObjectController(const VTQObjectController&) = delete;
  VTQObjectController& operator=(const VTQObjectController&) = delete;

 protected:
  // Takes ownership of `object`; one deleted elsewhere first is not deleted again.
  void adoptQObject(QObject* object);

  // The adopted objects in adoption order; null where one died elsewhere.
  const std::vector<QObject*>& adoptedObjects() const { return m_objects; }

 private slots:
  void onObjectDestroyed(QObject* object = nullptr);

 private:
  std::vector<QObject*> m_objects;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTQOBJECTCONTROLLER_HPP
