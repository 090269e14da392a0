#ifndef RORIRUVERU_MODEL_SIMPLEGLAZING_HPP
#define RORIRUVERU_MODEL_SIMPLEGLAZING_HPP

// A whole window described by its U-factor, solar heat gain coefficient and
// visible transmittance.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/SimpleGlazingAccessors.hpp>

namespace vantora::model {

class SimpleGlazing : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(SimpleGlazing, FenestrationMaterial, VT_WindowMaterial_SimpleGlazingSystem)
  VANTORA_GENERATED_ACCESSORS(SimpleGlazing)

 public:
  SimpleGlazing(const Model& model, double uFactor = 0.1, double solarHeatGainCoefficient = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIMPLEGLAZING_HPP
