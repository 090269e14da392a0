#ifndef RORIRUVERU_MODEL_THERMOCHROMICGLAZING_HPP
#define RORIRUVERU_MODEL_THERMOCHROMICGLAZING_HPP

// Panes whose properties change with temperature: one glazing per optical
// data temperature, in its extensible groups.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/ThermochromicGlazingAccessors.hpp>

namespace vantora::model {

class ThermochromicGlazing : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermochromicGlazing, FenestrationMaterial, VT_WindowMaterial_GlazingGroup_Thermochromic)
  VANTORA_GENERATED_ACCESSORS(ThermochromicGlazing)

 public:
  ThermochromicGlazing(const Model& model, double opticalDataTemperature = 80.0);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THERMOCHROMICGLAZING_HPP
