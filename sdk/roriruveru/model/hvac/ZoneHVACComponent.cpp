/*
 * Moves equipment between thermal zones by editing the zones' equipment lists. The component
 * stores no zone itself: the zone is found by looking up which list refers to it, then asking that
 * list for its zone.
 */
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

namespace vantora::model {

namespace {

  // Returns the first list that refers to the equipment, or nothing when no list does.
  std::optional<ZoneHVACEquipmentList> listOf(const ModelObject& equipment) {
    for (auto& list : equipment.getModelObjectSources<ZoneHVACEquipmentList>(ZoneHVACEquipmentList::iddObjectType())) {
      return list;
    }
    return std::nullopt;
  }

}  // namespace

std::optional<ThermalZone> ZoneHVACComponent::thermalZone() const {
  if (auto list = listOf(*this)) {
    return list->thermalZone();
  }
  return std::nullopt;
}

bool ZoneHVACComponent::addToThermalZone(ThermalZone& zone) {
  const auto self = getImpl();
  // These checks come before any edit, so a refusal here leaves the old zone's list as it was.
  if (!self->workspace() || zone.getImpl()->workspace() != self->workspace() || zone.isPlenum()
      || containingHVACComponent() || containingZoneHVACComponent() || loop()) {
    return false;
  }
  auto list = zone.zoneHVACEquipmentList();
  if (!list) {
    return false;
  }
  // A component already on the target list is left alone, so it keeps its place in both orders.
  if (auto current = listOf(*this); current && *current != *list) {
    current->removeEquipment(*this);
  }
  return list->addEquipment(*this);
}

void ZoneHVACComponent::removeFromThermalZone() {
  if (auto list = listOf(*this)) {
    list->removeEquipment(*this);
  }
}

}  // namespace vantora::model
