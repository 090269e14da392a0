#ifndef RORIRUVERU_MODEL_SIZINGPLANT_HPP
#define RORIRUVERU_MODEL_SIZINGPLANT_HPP

// How a plant loop is sized: its kind, exit temperature and temperature
// difference. Every plant loop has exactly one, made with it, copied and
// removed with it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SizingPlantAccessors.hpp>

namespace vantora::model {

class PlantLoop;

class SizingPlant : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SizingPlant, ModelObject, VT_Sizing_Plant)
  VANTORA_GENERATED_ACCESSORS(SizingPlant)

 public:
  explicit SizingPlant(const PlantLoop& plantLoop);
  std::optional<PlantLoop> plantLoop() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIZINGPLANT_HPP
