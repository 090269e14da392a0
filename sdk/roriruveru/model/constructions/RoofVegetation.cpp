/*
 * Creates a green roof layer in a model, where roughness is the one value the constructor sets
 * itself.
 */
#include <roriruveru/model/constructions/RoofVegetation.hpp>

namespace vantora::model {

RoofVegetation::RoofVegetation(const Model& model, const std::string& roughness)
  : OpaqueMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setRoughness(roughness));
}

}  // namespace vantora::model
