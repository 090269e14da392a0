#ifndef RORIRUVERU_MODEL_SCREEN_HPP
#define RORIRUVERU_MODEL_SCREEN_HPP

// An insect or sun screen of woven wire in front of or behind the glass.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/ScreenAccessors.hpp>

namespace vantora::model {

class Screen : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(Screen, FenestrationMaterial, VT_WindowMaterial_Screen)
  VANTORA_GENERATED_ACCESSORS(Screen)

 public:
  Screen(const Model& model, double diffuseSolarReflectance = 0.08, double diffuseVisibleReflectance = 0.08,
         double screenMaterialSpacing = 0.00157, double screenMaterialDiameter = 0.000381);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCREEN_HPP
