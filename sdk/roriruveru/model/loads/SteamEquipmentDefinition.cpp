/*
 * Creates steam equipment definitions in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>

namespace vantora::model {

SteamEquipmentDefinition::SteamEquipmentDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
