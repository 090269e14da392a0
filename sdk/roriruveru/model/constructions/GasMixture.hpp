/*
 * Declares a window gas layer with a gas count, a thickness and four pairs of gas type and
 * fraction, each pair with a default.
 */
#ifndef RORIRUVERU_MODEL_GASMIXTURE_HPP
#define RORIRUVERU_MODEL_GASMIXTURE_HPP

// A mixture of up to four gases filling the gap between two panes.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/GasMixtureAccessors.hpp>
#include <string>

namespace vantora::model {

class GasMixture : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(GasMixture, FenestrationMaterial, VT_WindowMaterial_GasMixture)
  VANTORA_GENERATED_ACCESSORS(GasMixture)

 public:
  // The default fractions add up to one: 0.97 + 0.01 + 0.01 + 0.01 = 1. A caller who changes one
  // fraction has to pass the others to match, as the constructor doesn't rescale them.
  GasMixture(const Model& model, int numberofGasesinMixture = 4, double thickness = 0.003,
             const std::string& gas1Type = "Air", double gas1Fraction = 0.97, const std::string& gas2Type = "Argon",
             double gas2Fraction = 0.01, const std::string& gas3Type = "Krypton", double gas3Fraction = 0.01,
             const std::string& gas4Type = "Xenon", double gas4Fraction = 0.01);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_GASMIXTURE_HPP
