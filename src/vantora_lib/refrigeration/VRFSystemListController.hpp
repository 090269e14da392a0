#ifndef VANTORA_LIB_REFRIGERATION_VRFSYSTEMLISTCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_VRFSYSTEMLISTCONTROLLER_HPP

// The grid of VRF systems: row 0 takes a dropped system, then one row per
// system of the model by name. The slots that add or remove a system report
// its row themselves; the model is not watched.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <shared_gui_components/lists/VTListController.hpp>
#include <shared_gui_components/lists/VTListView.hpp>

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>

#include <QPointer>

#include <vector>

namespace vantora {

class VRFController;

class VRFSystemListController : public VTListController
{
  Q_OBJECT

 public:
  explicit VRFSystemListController(VRFController* controller);

  QSharedPointer<VTListItem> itemAt(int row) override;
  int count() override;

  VRFController* vrfController() const { return m_vrfController; }

  // The systems of the current model by name; empty without one.
  std::vector<model::AirConditionerVariableRefrigerantFlow> systems() const;
  // The row of `system`; count() when it is not among them.
  int systemIndex(const model::AirConditionerVariableRefrigerantFlow& system) const;
  // The terminals of `system` that serve a zone.
  static int numberOfZones(const model::AirConditionerVariableRefrigerantFlow& system);

 public slots:
  // Clones a system of the component library, or inserts one of the online
  // library, into the model.
  void addSystem(const vantora::VTItemId& itemid);
  void createNewSystem();
  // Asks first when the system has terminals, which go with it.
  void removeSystem(vantora::model::AirConditionerVariableRefrigerantFlow& vrfSystem);

 private:
  void reportInserted(const model::AirConditionerVariableRefrigerantFlow& system);

  QPointer<VRFController> m_vrfController;
};

class VRFSystemListItem : public VTListItem
{
  Q_OBJECT

 public:
  VRFSystemListItem(const model::AirConditionerVariableRefrigerantFlow& system, VTListController* listController);

  const model::AirConditionerVariableRefrigerantFlow& vrfSystem() const { return m_vrfSystem; }

 public slots:
  void remove();
  void zoomInOnSystem();

 private:
  model::AirConditionerVariableRefrigerantFlow m_vrfSystem;
};

// Row 0, where a dropped system joins the model.
class VRFSystemListDropZoneItem : public VTListItem
{
  Q_OBJECT

 public:
  using VTListItem::VTListItem;
};

class VRFSystemItemDelegate : public VTGraphicsItemDelegate
{
  Q_OBJECT

 public:
  // A thumbnail for a system's row, the drop target for row 0, else null.
  QGraphicsObject* view(QSharedPointer<VTListItem> item) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_VRFSYSTEMLISTCONTROLLER_HPP
