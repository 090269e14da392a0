#ifndef RORIRUVERU_MODEL_STANDARDGLAZING_HPP
#define RORIRUVERU_MODEL_STANDARDGLAZING_HPP

// A pane of glass described by its optical and thermal properties.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/StandardGlazingAccessors.hpp>
#include <string>

namespace vantora::model {

class StandardGlazing : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(StandardGlazing, FenestrationMaterial, VT_WindowMaterial_Glazing)
  VANTORA_GENERATED_ACCESSORS(StandardGlazing)

 public:
  StandardGlazing(const Model& model, const std::string& opticalDataType = "SpectralAverage", double thickness = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STANDARDGLAZING_HPP
