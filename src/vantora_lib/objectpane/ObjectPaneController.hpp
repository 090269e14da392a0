#ifndef VANTORA_LIB_OBJECTPANE_OBJECTPANECONTROLLER_HPP
#define VANTORA_LIB_OBJECTPANE_OBJECTPANECONTROLLER_HPP

// The controller of the right column's inspector: it creates the
// InspectorView, tells it which object to show in the current document's
// units, and carries out on the model what the component views ask for:
// zones onto and off air loops, components onto and off plant loops, and a
// zone's plenums. It relays the view's removal signals up and the unit choice
// down. The view is handed to the right column's widget tree, which then owns
// it; the controller deletes it only when nobody else has.

#include "ObjectPaneView.hpp"

#include <QObject>
#include <QPointer>

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTItem;

class InspectorController : public QObject
{
  Q_OBJECT

 public:
  InspectorController();
  ~InspectorController() override;

  // Not owned by the caller; null once the view is gone.
  InspectorView* inspectorView() const { return m_inspectorView; }

  // The object given to the last layout; none before the first.
  const model::OptionalModelObject& modelObject() const { return m_modelObject; }

 signals:
  // The right column's unit choice; relayed to the view.
  void toggleUnitsClicked(bool displayIP);
  void itemRemoveClicked(vantora::VTItem* item);
  // The shown view's "Remove object" button was clicked.
  void removeButtonClicked(bool checked);
  // The shown object is leaving the model.
  void workspaceObjectRemoved();

 public slots:
  // Lays the view out for `modelObject` (or none) in the current document's
  // units, then remembers the object.
  void layoutModelObject(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  // Puts the zone on the air loop of the splitter or mixer laid out last.
  void addBranchForZone(vantora::model::ThermalZone& zone);
  // Takes the zone off its own air loop.
  void removeBranchForZone(vantora::model::ThermalZone& zone);
  // `newPlenumHandle` names a supply plenum, a plenum zone, or nothing (no plenum).
  void moveBranchForZoneSupply(vantora::model::ThermalZone& zone, const vantora::Handle& newPlenumHandle);
  // `newPlenumHandle` names a return plenum, a plenum zone, or nothing (no plenum).
  void moveBranchForZoneReturn(vantora::model::ThermalZone& zone, const vantora::Handle& newPlenumHandle);
  // A water heater goes on the plant loop's supply side, anything else on its demand side.
  void addToLoop(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoop(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  // Units reach the view through toggleUnitsClicked.
  void toggleUnits(bool displayIP);

 private:
  // After a plenum change: the view refreshes once the loop drawing has
  // caught up, not inside this slot.
  void refreshViewLater();

  // Null as soon as the view is destroyed, whoever destroys it.
  QPointer<InspectorView> m_inspectorView;
  model::OptionalModelObject m_modelObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_OBJECTPANECONTROLLER_HPP
