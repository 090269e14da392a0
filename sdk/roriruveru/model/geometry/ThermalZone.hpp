#ifndef RORIRUVERU_MODEL_THERMALZONE_HPP
#define RORIRUVERU_MODEL_THERMALZONE_HPP

// A thermal zone: air at one temperature, served by one set of HVAC
// equipment. Spaces name their zone; the zone lists them.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/generated/ThermalZoneAccessors.hpp>

namespace vantora::model {

class SizingZone;
class Space;
class ThermostatSetpointDualSetpoint;
class ZoneControlHumidistat;
class ZoneHVACEquipmentList;

class ThermalZone : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermalZone, HVACComponent, VT_ThermalZone)
  VANTORA_GENERATED_ACCESSORS(ThermalZone)

 public:
  explicit ThermalZone(const Model& model);

  std::vector<Space> spaces() const;

  // Joins the loop of the node on a branch of its own; a zone may be on
  // several air loops, once on each. False as for AirLoopHVAC::multiAddBranchForZone.
  bool multiAddToNode(Node& node);
  // The first air loop, and every air loop, that the zone is on.
  std::optional<AirLoopHVAC> airLoopHVAC() const;
  std::vector<AirLoopHVAC> airLoopHVACs() const;
  // The terminals on the zone's branches, one per air loop that has one.
  std::vector<ModelObject> airLoopHVACTerminals() const;

  // A supply or return plenum zone on its branch of its single air loop.
  // False for the zone itself, a conditioned zone, or a zone on no air loop.
  bool setSupplyPlenum(const ThermalZone& plenumZone);
  bool setReturnPlenum(const ThermalZone& plenumZone);
  void removeSupplyPlenum();
  void removeReturnPlenum();
  // Named by a supply or return plenum.
  bool isPlenum() const;
  bool isRemovable() const;

  // The zone's own list, made with it; empty only for a zone made field by field.
  std::optional<ZoneHVACEquipmentList> zoneHVACEquipmentList() const;
  // The listed equipment, then the terminals of the zone's branches that the
  // list does not name.
  std::vector<ModelObject> equipment() const;
  std::vector<ModelObject> equipmentInCoolingOrder() const;
  std::vector<ModelObject> equipmentInHeatingOrder() const;

  // Thermostat and humidistat are resources, shared by the zones that use
  // them. Set refuses one of another model; reset detaches it and removes it
  // once no zone uses it.
  std::optional<ThermostatSetpointDualSetpoint> thermostatSetpointDualSetpoint() const;
  bool setThermostatSetpointDualSetpoint(const ThermostatSetpointDualSetpoint& thermostat);
  void resetThermostatSetpointDualSetpoint();
  std::optional<ZoneControlHumidistat> zoneControlHumidistat() const;
  bool setZoneControlHumidistat(const ZoneControlHumidistat& humidistat);
  void resetZoneControlHumidistat();

  // Made with the zone, so it always answers; throws vantora::Exception only
  // for a zone made field by field that was never put right.
  SizingZone sizingZone() const;
};

namespace detail {
  // The zone a supply or return plenum takes; setting it refuses a zone on
  // an air loop or one that is a plenum elsewhere.
  std::optional<ThermalZone> plenumZone(const HVACComponent& plenum);
  bool setPlenumZone(HVACComponent& plenum, const ThermalZone& zone);
}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THERMALZONE_HPP
