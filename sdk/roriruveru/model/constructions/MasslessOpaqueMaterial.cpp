/*
 * Creates a massless opaque layer in a model, setting its roughness and thermal resistance in one
 * batch of edits.
 */
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>

namespace vantora::model {

MasslessOpaqueMaterial::MasslessOpaqueMaterial(const Model& model, const std::string& roughness,
                                               double thermalResistance)
  : OpaqueMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // Resistance is set only once the roughness has been accepted.
  requireStartingValues(setRoughness(roughness) && setThermalResistance(thermalResistance));
}

}  // namespace vantora::model
