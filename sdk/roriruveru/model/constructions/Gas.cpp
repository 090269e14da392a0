/*
 * Creates a gas layer in a model and hands requireStartingValues the joint result of setting type
 * and thickness.
 */
#include <roriruveru/model/constructions/Gas.hpp>

namespace vantora::model {

Gas::Gas(const Model& model, const std::string& gasType, double thickness)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setGasType(gasType) && setThickness(thickness));
}

}  // namespace vantora::model
