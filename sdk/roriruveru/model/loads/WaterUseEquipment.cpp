/*
 * Creates water use equipment from a definition and looks up the connections object that points at
 * it.
 */
#include <roriruveru/model/loads/WaterUseEquipment.hpp>

#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>

namespace vantora::model {

WaterUseEquipment::WaterUseEquipment(const WaterUseEquipmentDefinition& definition)
  : SpaceLoadInstance(iddObjectType(), definition) {}

std::optional<WaterUseConnections> WaterUseEquipment::waterUseConnections() const {
  // Returns on the first pass, so further connections objects are ignored; no source means empty.
  for (auto& connections : getModelObjectSources<WaterUseConnections>(WaterUseConnections::iddObjectType())) {
    return connections;
  }
  return std::nullopt;
}

}  // namespace vantora::model
