/*
 * Ties a sizing record to its plant loop: the constructor creates it in the loop's model and
 * stores the loop's handle in one field, which the getter later resolves.
 */
#include <roriruveru/model/hvac/SizingPlant.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/idd/VT_Sizing_Plant_FieldEnums.hpp>

namespace vantora::model {

SizingPlant::SizingPlant(const PlantLoop& plantLoop) : ModelObject(iddObjectType(), plantLoop.model()) {
  setPointer(VT_Sizing_PlantFields::PlantorCondenserLoopName, plantLoop.handle());
}

std::optional<PlantLoop> SizingPlant::plantLoop() const {
  return getModelObjectTarget<PlantLoop>(VT_Sizing_PlantFields::PlantorCondenserLoopName);
}

}  // namespace vantora::model
