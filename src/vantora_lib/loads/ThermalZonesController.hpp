#ifndef VANTORA_LIB_LOADS_THERMALZONESCONTROLLER_HPP
#define VANTORA_LIB_LOADS_THERMALZONESCONTROLLER_HPP

// The Thermal Zones sub-tab: its controller (Add, Copy, Remove and Purge of
// zones, and slots that put zone equipment and zone control schedules on a
// zone), its page and the one-page inspector that holds the zones grid. The
// controller owns the page, the page its inspector, the inspector the grid.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/tabs/ModelSubTabController.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/UUID.hpp>

#include <optional>
#include <set>

namespace vantora {

namespace model {
  using OptionalSchedule = std::optional<Schedule>;
}

class ThermalZonesGridView;

class ThermalZoneView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ThermalZoneView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ThermalZoneView() override = default;

  bool supportsMultipleObjectSelection() const override;
  // The zones ticked in the grid.
  std::set<model::ModelObject> selectedObjects() const override;

  ThermalZonesGridView* gridView() const { return m_gridView; }
  bool isIP() const { return m_isIP; }

 signals:
  // Forwarded by the controller; the view itself never emits them.
  void modelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  void dropZoneItemSelected(vantora::VTItem* item, bool readOnly);

 public slots:
  void refresh();

 protected slots:
  void toggleUnits(bool displayIP) override;

 protected:
  void onClearSelection() override;
  void onSelectModelObject(const model::ModelObject& modelObject) override;
  void onUpdate() override;

 private:
  bool m_isIP;
  ThermalZonesGridView* m_gridView;
};

class ThermalZonesView : public ModelSubTabView
{
  Q_OBJECT

 public:
  ThermalZonesView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ThermalZonesView() override = default;
};

class ThermalZonesController : public ModelSubTabController
{
  Q_OBJECT

 public:
  // The view is built under `viewParent`, when given.
  ThermalZonesController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~ThermalZonesController() override = default;

  ThermalZonesView* thermalZonesView() const;

 public slots:
  // The zone's dual-setpoint thermostat takes the schedule (an empty one
  // resets it); a zone without one is left alone.
  void setHeatingSchedule(vantora::model::ThermalZone& thermalZone, vantora::model::OptionalSchedule& schedule);
  void setCoolingSchedule(vantora::model::ThermalZone& thermalZone, vantora::model::OptionalSchedule& schedule);
  // The same for the zone's humidistat.
  void setHumidifyingSchedule(vantora::model::ThermalZone& thermalZone, vantora::model::OptionalSchedule& schedule);
  void setDehumidifyingSchedule(vantora::model::ThermalZone& thermalZone,
                                vantora::model::OptionalSchedule& schedule);
  // A copy of the component library's zone HVAC component with this handle
  // joins the zone; a zone that has one already, or a handle that is none,
  // gets a message instead. Nothing without an open document.
  void addComponentToZone(vantora::model::ThermalZone& thermalZone, vantora::Handle& handle);
  void removeZoneHVACComponent(vantora::model::ZoneHVACComponent& zoneHVACComponent);
  void onZoneHVACComponentClicked(const vantora::model::ZoneHVACComponent& zoneHVACComponent);

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onAddObject(const model::ModelObject& modelObject) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  void onCopyObject(const model::ModelObject& modelObject) override;
  void onRemoveObject(model::ModelObject modelObject) override;
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) override;
  void onPurgeObjects(const IddObjectType& iddObjectType) override;

  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_THERMALZONESCONTROLLER_HPP
