#ifndef RORIRUVERU_MODEL_ZONEHVACEQUIPMENTLIST_HPP
#define RORIRUVERU_MODEL_ZONEHVACEQUIPMENTLIST_HPP

// The equipment that serves one thermal zone, with the order in which it
// meets the zone's cooling and its heating load. Each zone has exactly one,
// made with the zone and removed with it; the equipment itself stays when it
// leaves the list.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ZoneHVACEquipmentListAccessors.hpp>

namespace vantora::model {

class Schedule;
class ThermalZone;

class ZoneHVACEquipmentList : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneHVACEquipmentList, ModelObject, VT_ZoneHVAC_EquipmentList)
  VANTORA_GENERATED_ACCESSORS(ZoneHVACEquipmentList)

 public:
  explicit ZoneHVACEquipmentList(const ThermalZone& zone);

  std::optional<ThermalZone> thermalZone() const;
  // In the order they were added.
  std::vector<ModelObject> equipment() const;
  std::vector<ModelObject> equipmentInCoolingOrder() const;
  std::vector<ModelObject> equipmentInHeatingOrder() const;
  // Last in both orders; true when the equipment is listed already.
  bool addEquipment(const ModelObject& equipment);
  // The others close up behind it; false when it is not listed.
  bool removeEquipment(const ModelObject& equipment);
  // The share of the zone's load the equipment takes under the sequential
  // load schemes; none while it takes what it can.
  std::optional<Schedule> sequentialCoolingFractionSchedule(const ModelObject& equipment) const;
  std::optional<Schedule> sequentialHeatingFractionSchedule(const ModelObject& equipment) const;
  // False for equipment the list does not hold or a schedule whose limits do not fit.
  bool setSequentialCoolingFractionSchedule(const ModelObject& equipment, const Schedule& schedule);
  bool setSequentialHeatingFractionSchedule(const ModelObject& equipment, const Schedule& schedule);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEHVACEQUIPMENTLIST_HPP
