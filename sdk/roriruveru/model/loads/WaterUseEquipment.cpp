#include <roriruveru/model/WaterUseEquipment.hpp>

#include <roriruveru/model/WaterUseConnections.hpp>
#include <roriruveru/model/WaterUseEquipmentDefinition.hpp>

namespace vantora::model {

WaterUseEquipment::WaterUseEquipment(const WaterUseEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

std::optional<WaterUseConnections> WaterUseEquipment::waterUseConnections() const {
  for (auto& connections : getModelObjectSources<WaterUseConnections>(WaterUseConnections::iddObjectType())) {
    return connections;
  }
  return std::nullopt;
}

}  // namespace vantora::model
