/*
 * Creates a glass pane in a model, setting the optical data type first and the thickness only if
 * that was accepted.
 */
#include <roriruveru/model/constructions/StandardGlazing.hpp>

namespace vantora::model {

StandardGlazing::StandardGlazing(const Model& model, const std::string& opticalDataType, double thickness)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setOpticalDataType(opticalDataType) && setThickness(thickness));
}

}  // namespace vantora::model
