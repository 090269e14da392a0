#ifndef RORIRUVERU_MODEL_AIRLOOPHVAC_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVAC_HPP

// An air loop: supply fans, coils and an outdoor-air system on the supply
// side; a zone splitter, one branch per zone with its terminal, and a zone
// mixer on the demand side. A dual-duct loop splits its supply into two
// outlets, each feeding its own zone splitter.

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/generated/AirLoopHVACAccessors.hpp>

namespace vantora::model {

class AirLoopHVACOutdoorAirSystem;
class AirLoopHVACZoneMixer;
class AirLoopHVACZoneSplitter;
class SizingSystem;
class StraightComponent;
class ThermalZone;

class AirLoopHVAC : public Loop
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVAC, Loop, VT_AirLoopHVAC)
  VANTORA_GENERATED_ACCESSORS(AirLoopHVAC)

 public:
  explicit AirLoopHVAC(const Model& model, bool dualDuct = false);

  bool isDualDuct() const;
  // Dual-duct loops only.
  std::optional<Splitter> supplySplitter() const;
  // The first supply outlet node; throws vantora::Exception when the loop
  // has none (a damaged file), as Loop::supplyInletNode does.
  Node supplyOutletNode() const;
  AirLoopHVACZoneSplitter zoneSplitter() const;
  std::vector<AirLoopHVACZoneSplitter> zoneSplitters() const;
  AirLoopHVACZoneMixer zoneMixer() const;
  // The zones on its branches, in branch order.
  std::vector<ThermalZone> thermalZones() const;

  // A new branch for the zone, with `terminal` (or a copy of the terminal
  // of the loop's other branches). False for a zone already on the loop, a
  // plenum zone, a zone of another model, or a dual-duct loop without a
  // two-inlet terminal.
  bool multiAddBranchForZone(ThermalZone& zone);
  bool multiAddBranchForZone(ThermalZone& zone, HVACComponent& terminal);
  bool removeBranchForZone(ThermalZone& zone);

  std::optional<AirLoopHVACOutdoorAirSystem> airLoopHVACOutdoorAirSystem() const;
  // The fan that drives the supply air: the first fan after the outdoor-air
  // system (a fan before it returns air), else the last fan of the supply
  // side; empty without one.
  std::optional<StraightComponent> supplyFan() const;

  // Made with the loop; throws vantora::Exception only for a loop made field by field.
  SizingSystem sizingSystem() const;

  // How the loop runs outside its availability schedule: "StayOff",
  // "CycleOnAny" or "CycleOnAnyZoneFansOnly". The setter refuses other texts.
  std::string nightCycleControlType() const;
  // The terminal that zones added later get a copy of while no branch has
  // one to copy; it belongs to the loop and is on no branch itself. The
  // setter takes a single-duct terminal of the loop's model that is on no loop.
  std::optional<HVACComponent> designZoneTerminal() const;
  bool setDesignZoneTerminal(const HVACComponent& terminal);
  bool setNightCycleControlType(const std::string& controlType);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVAC_HPP
