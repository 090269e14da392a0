#ifndef RORIRUVERU_MODEL_SHADE_HPP
#define RORIRUVERU_MODEL_SHADE_HPP

// A shade of uniform diffusing material in front of, behind or between the panes.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/ShadeAccessors.hpp>

namespace vantora::model {

class Shade : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(Shade, FenestrationMaterial, VT_WindowMaterial_Shade)
  VANTORA_GENERATED_ACCESSORS(Shade)

 public:
  Shade(const Model& model, double solarTransmittance = 0.4, double solarReflectance = 0.5,
        double visibleTransmittance = 0.4, double visibleReflectance = 0.5, double thermalHemisphericalEmissivity = 0.9,
        double thermalTransmittance = 0.0, double thickness = 0.005, double conductivity = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SHADE_HPP
