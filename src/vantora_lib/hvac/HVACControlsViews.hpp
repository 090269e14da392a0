#ifndef VANTORA_LIB_HVAC_HVACCONTROLSVIEWS_HPP
#define VANTORA_LIB_HVAC_HVACCONTROLSVIEWS_HPP

// The widgets of the HVAC Systems tab's Control page: the air-loop and
// plant-loop pages, the two mechanical ventilation views and the six supply
// air temperature views the air-loop page shows one at a time. They only lay
// widgets out; HVACControlsController fills, connects and swaps them. All
// are made without a parent; the members are children of the view.

#include <QScrollArea>
#include <QWidget>

class QLabel;

namespace vantora {

class VTComboBox2;
class VTSwitch2;
class VTViewSwitcher;

class HVACAirLoopControlsView : public QScrollArea
{
  Q_OBJECT

 public:
  HVACAirLoopControlsView();

  QLabel* coolingTypeLabel;
  QLabel* heatingTypeLabel;
  QLabel* systemNameLabel;
  // Under the name; shown only for a loop that lacks an end node.
  QLabel* missingEndNodesLabel;
  VTViewSwitcher* supplyAirTemperatureViewSwitcher;
  VTViewSwitcher* ventilationViewSwitcher;
  VTViewSwitcher* timeOfOperationViewSwitcher;
  // Entries carry the night cycle keys as data.
  VTComboBox2* nightCycleComboBox;
  VTViewSwitcher* availabilityManagerViewSwitcher;
};

class HVACPlantLoopControlsView : public QScrollArea
{
  Q_OBJECT

 public:
  HVACPlantLoopControlsView();

  QLabel* systemNameLabel;
  // Under the name; shown only for a loop that lacks an end node.
  QLabel* missingEndNodesLabel;
  QLabel* plantLoopTypeLabel;
  // Rich-text lists of the operation schemes' components.
  QLabel* heatingComponentsLabel;
  QLabel* coolingComponentsLabel;
  QLabel* setpointComponentsLabel;
  QLabel* uncontrolledComponentsLabel;
  VTViewSwitcher* availabilityManagerViewSwitcher;
};

class MechanicalVentilationView : public QWidget
{
  Q_OBJECT

 public:
  MechanicalVentilationView();

  // Entries carry the economizer control keys as data.
  VTComboBox2* economizerComboBox;
  // Present, disabled and hidden; entries carry the outdoor air method keys.
  VTComboBox2* ventilationCalcMethodComboBox;
  VTSwitch2* demandControlledVentilationSwitch;
};

class NoMechanicalVentilationView : public QWidget
{
  Q_OBJECT

 public:
  NoMechanicalVentilationView();
};

class SingleZoneReheatSPMView : public QWidget
{
 public:
  SingleZoneReheatSPMView();

  VTComboBox2* controlZoneComboBox;
};

class AirLoopHVACUnitaryHeatPumpAirToAirControlView : public QWidget
{
 public:
  AirLoopHVACUnitaryHeatPumpAirToAirControlView();

  VTComboBox2* controlZoneComboBox;
};

class ScheduledSPMView : public QWidget
{
 public:
  ScheduledSPMView();

  VTViewSwitcher* supplyAirTemperatureViewSwitcher;
};

class FollowOATempSPMView : public QWidget
{
 public:
  FollowOATempSPMView();
};

class OAResetSPMView : public QWidget
{
 public:
  OAResetSPMView();
};

class NoSupplyAirTempControlView : public QWidget
{
 public:
  NoSupplyAirTempControlView();
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACCONTROLSVIEWS_HPP
