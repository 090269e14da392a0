#ifndef RORIRUVERU_MODEL_FENESTRATIONMATERIAL_HPP
#define RORIRUVERU_MODEL_FENESTRATIONMATERIAL_HPP

// Materials of windows: glazing, gases, shades, blinds and screens.

#include <roriruveru/model/constructions/Material.hpp>

namespace vantora::model {

class FenestrationMaterial : public Material
{
  VANTORA_MODEL_ABSTRACT_CLASS(FenestrationMaterial, Material, FenestrationMaterial)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_FENESTRATIONMATERIAL_HPP
