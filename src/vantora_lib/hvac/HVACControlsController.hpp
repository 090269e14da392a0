#ifndef VANTORA_LIB_HVAC_HVACCONTROLSCONTROLLER_HPP
#define VANTORA_LIB_HVAC_HVACCONTROLSCONTROLLER_HPP

// Fills the Control page of the HVAC Systems tab for the system shown: an
// air loop's cooling and heating, operation schedule, night cycle, supply
// air temperature control, mechanical ventilation and availability
// managers, or a plant loop's type, operation schemes and availability
// managers; and writes the modeller's choices back. It owns its pages and
// every sub-view and drop zone it puts in them. Building a page writes
// nothing to the model. It reaches the tab only through the tab's own
// accessors, through a guarded pointer.

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace vantora {

class AirLoopHVACUnitaryHeatPumpAirToAirControlView;
class FollowOATempSPMView;
class HVACAirLoopControlsView;
class HVACPlantLoopControlsView;
class HVACSystemsController;
class MechanicalVentilationView;
class NoControlsView;
class NoMechanicalVentilationView;
class NoSupplyAirTempControlView;
class OAResetSPMView;
class ScheduledSPMView;
class SingleZoneReheatSPMView;
class VTDropZone;
struct SupplyAirTempControl;

class HVACControlsController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Shows the system the tab shows, read from the tab when the pages are
  // filled, from the event loop; nothing once the tab is gone.
  explicit HVACControlsController(HVACSystemsController* hvacSystemsController);
  // Shows the system whose handle text is `currentHandle` in `model`, without a tab.
  HVACControlsController(const model::Model& model, const QString& currentHandle);
  ~HVACControlsController() override;

  // The three pages, made with the controller; the tab shows one of them.
  QPointer<HVACAirLoopControlsView> m_hvacAirLoopControlsView;
  QPointer<HVACPlantLoopControlsView> m_hvacPlantLoopControlsView;
  QPointer<NoControlsView> m_noControlsView;

  // What the last refresh built; null before it and for what it did not build.
  QWidget* mechanicalVentilationView() const;
  QWidget* supplyAirTemperatureView() const;
  VTDropZone* systemAvailabilityDropZone() const;
  VTDropZone* supplyAirTempScheduleDropZone() const;
  VTDropZone* availabilityManagerDropZone() const;

 public slots:
  void updateLater();

 private slots:
  void update();
  void onEconomizerComboBoxIndexChanged(int index);
  void onVentilationCalcMethodComboBoxIndexChanged(int index);
  void onNightCycleComboBoxIndexChanged(int index);
  void onControlZoneComboBoxChanged(int index);
  void onUnitaryHeatPumpControlZoneChanged(int index);

 private:
  friend struct SupplyAirTempRow;

  HVACControlsController(std::optional<model::Model> model, const QString& currentHandle);

  // The model and the handle text of the system shown.
  std::optional<model::Model> shownModel() const;
  QString shownHandle() const;
  std::optional<model::ModelObject> shownObject() const;
  std::optional<model::AirLoopHVAC> airLoop() const;
  std::optional<model::PlantLoop> plantLoop() const;
  std::optional<model::AirLoopHVAC> editedAirLoop() const;
  std::optional<model::ControllerOutdoorAir> editedOutdoorAirController() const;
  std::optional<model::ThermalZone> zoneOfEntry(const QWidget* view, int index) const;

  void refreshAirLoop(const model::AirLoopHVAC& airLoop);
  void refreshPlantLoop(const model::PlantLoop& plantLoop);
  // Replaced sub-views and zones go once the event that replaced them is done.
  void discardSubViews();
  void showMechanicalVentilation(const model::AirLoopHVAC& airLoop);
  void showSupplyAirTemperature(const model::AirLoopHVAC& airLoop);

  // The set-up of each row of the supply air temperature table.
  QWidget* showSingleZoneReheat(const SupplyAirTempControl& control);
  QWidget* showScheduled(const SupplyAirTempControl& control);
  QWidget* showFollowOATemp(const SupplyAirTempControl& control);
  QWidget* showOAReset(const SupplyAirTempControl& control);
  QWidget* showUnitaryHeatPump(const SupplyAirTempControl& control);
  QWidget* showNoSupplyAirTempControl(const SupplyAirTempControl& control);

  QPointer<HVACSystemsController> m_hvacSystemsController;
  // Without a tab: what is shown.
  std::optional<model::Model> m_model;
  QString m_currentHandle;
  bool m_dirty = true;

  QPointer<MechanicalVentilationView> m_mechanicalVentilationView;
  QPointer<NoMechanicalVentilationView> m_noMechanicalVentilationView;
  QPointer<SingleZoneReheatSPMView> m_singleZoneReheatSPMView;
  QPointer<ScheduledSPMView> m_scheduledSPMView;
  QPointer<FollowOATempSPMView> m_followOATempSPMView;
  QPointer<OAResetSPMView> m_oaResetSPMView;
  QPointer<AirLoopHVACUnitaryHeatPumpAirToAirControlView> m_airLoopHVACUnitaryHeatPumpAirToAirControlView;
  QPointer<NoSupplyAirTempControlView> m_noSupplyAirTempControlView;
  QPointer<VTDropZone> m_systemAvailabilityDropZone;
  QPointer<VTDropZone> m_supplyAirTempScheduleDropZone;
  QPointer<VTDropZone> m_availabilityManagerDropZone;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACCONTROLSCONTROLLER_HPP
