/*
 * Declares a glazing layer that takes one index of refraction and one extinction coefficient for
 * the solar range, and another pair for the visible range.
 */
#ifndef RORIRUVERU_MODEL_REFRACTIONEXTINCTIONGLAZING_HPP
#define RORIRUVERU_MODEL_REFRACTIONEXTINCTIONGLAZING_HPP

// A pane of glass described by its indices of refraction and extinction coefficients.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/RefractionExtinctionGlazingAccessors.hpp>

namespace vantora::model {

class RefractionExtinctionGlazing : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(RefractionExtinctionGlazing, FenestrationMaterial,
                               VT_WindowMaterial_Glazing_RefractionExtinctionMethod)
  VANTORA_GENERATED_ACCESSORS(RefractionExtinctionGlazing)

 public:
  // After the thickness come the solar pair and then the visible pair, index before coefficient in
  // both. All five are doubles, so a swapped pair still compiles.
  RefractionExtinctionGlazing(const Model& model, double thickness = 0.1, double solarIndexofRefraction = 1.1,
                              double solarExtinctionCoefficient = 0.1, double visibleIndexofRefraction = 1.1,
                              double visibleExtinctionCoefficient = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_REFRACTIONEXTINCTIONGLAZING_HPP
