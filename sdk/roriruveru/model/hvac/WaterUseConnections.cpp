/*
 * Keeps the list of served water use equipment in the object's extensible groups, one handle in
 * field 0 of each group. Adding first takes the equipment off its old connections object, so it is
 * not listed on two.
 */
#include <roriruveru/model/hvac/WaterUseConnections.hpp>

#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

namespace vantora::model {

WaterUseConnections::WaterUseConnections(const Model& model) : StraightComponent(iddObjectType(), model) {}

// Groups whose target is missing or of another type are skipped, so the result can be shorter than
// the group count.
std::vector<WaterUseEquipment> WaterUseConnections::waterUseEquipment() const {
  std::vector<WaterUseEquipment> result;
  for (const auto& group : extensibleGroups()) {
    if (const auto target = group.getTarget(0)) {
      if (auto equipment = target->optionalCast<WaterUseEquipment>()) {
        result.push_back(std::move(*equipment));
      }
    }
  }
  return result;
}

bool WaterUseConnections::addWaterUseEquipment(const WaterUseEquipment& equipment) {
  if (!getImpl()->workspace() || equipment.getImpl()->workspace() != getImpl()->workspace()) {
    return false;
  }
  if (auto current = equipment.waterUseConnections()) {
    if (*current == *this) {
      return true;
    }
    current->removeWaterUseEquipment(equipment);
  }
  // The group count before and after the push tells whether it took effect.
  const unsigned before = numExtensibleGroups();
  pushExtensibleGroup({toString(equipment.handle())});
  return numExtensibleGroups() > before;
}

bool WaterUseConnections::removeWaterUseEquipment(const WaterUseEquipment& equipment) {
  for (unsigned i = 0; i < numExtensibleGroups(); ++i) {
    if (getExtensibleGroup(i).getTarget(0) == equipment) {
      eraseExtensibleGroup(i);
      return true;
    }
  }
  return false;
}

}  // namespace vantora::model
