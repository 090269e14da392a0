/*
 * Creates an opaque layer with mass in a model, setting its roughness and four physical values in
 * one batch of edits.
 */
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

namespace vantora::model {

StandardOpaqueMaterial::StandardOpaqueMaterial(const Model& model, const std::string& roughness, double thickness,
                                               double conductivity, double density, double specificHeat)
  : OpaqueMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // The result is true only if all five setters accept their value; the first refusal skips the
  // rest.
  requireStartingValues(setRoughness(roughness) && setThickness(thickness) && setConductivity(conductivity)
                        && setDensity(density) && setSpecificHeat(specificHeat));
}

}  // namespace vantora::model
