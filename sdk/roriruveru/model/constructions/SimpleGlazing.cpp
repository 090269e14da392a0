/*
 * Creates a whole-window glazing layer in a model, setting its U-factor and solar heat gain
 * coefficient but not its visible transmittance.
 */
#include <roriruveru/model/constructions/SimpleGlazing.hpp>

namespace vantora::model {

SimpleGlazing::SimpleGlazing(const Model& model, double uFactor, double solarHeatGainCoefficient)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setUFactor(uFactor) && setSolarHeatGainCoefficient(solarHeatGainCoefficient));
}

}  // namespace vantora::model
