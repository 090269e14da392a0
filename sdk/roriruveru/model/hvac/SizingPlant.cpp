#include <roriruveru/model/SizingPlant.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/PlantLoop.hpp>
#include <roriruveru/utilities/idd/VT_Sizing_Plant_FieldEnums.hpp>

namespace vantora::model {

SizingPlant::SizingPlant(const PlantLoop& plantLoop) : ModelObject(iddObjectType(), plantLoop.model()) {
  setPointer(VT_Sizing_PlantFields::PlantorCondenserLoopName, plantLoop.handle());
}

std::optional<PlantLoop> SizingPlant::plantLoop() const {
  return getModelObjectTarget<PlantLoop>(VT_Sizing_PlantFields::PlantorCondenserLoopName);
}

}  // namespace vantora::model
