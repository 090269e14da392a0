/*
 * Starts the group with one glazing entry, made by pushing an extensible group that holds the
 * temperature as text.
 */
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>

#include <roriruveru/model/idf/FieldValue.hpp>

namespace vantora::model {

ThermochromicGlazing::ThermochromicGlazing(const Model& model, double opticalDataTemperature)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // An empty result from the push means no group was added.
  requireStartingValues(!pushExtensibleGroup({vantora::detail::formatDouble(opticalDataTemperature)}).empty());
}

}  // namespace vantora::model
