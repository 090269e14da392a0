/*
 * Creates a window shade in a model from eight optical and thermal values, set as one chain inside
 * a batch of edits.
 */
#include <roriruveru/model/constructions/Shade.hpp>

namespace vantora::model {

Shade::Shade(const Model& model, double solarTransmittance, double solarReflectance, double visibleTransmittance,
             double visibleReflectance, double thermalHemisphericalEmissivity, double thermalTransmittance,
             double thickness, double conductivity)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // Each setter runs only if those before it succeeded, so one refusal makes the whole result
  // false. The constructor doesn't compare a transmittance with its reflectance.
  requireStartingValues(setSolarTransmittance(solarTransmittance) && setSolarReflectance(solarReflectance)
                        && setVisibleTransmittance(visibleTransmittance) && setVisibleReflectance(visibleReflectance)
                        && setThermalHemisphericalEmissivity(thermalHemisphericalEmissivity)
                        && setThermalTransmittance(thermalTransmittance) && setThickness(thickness)
                        && setConductivity(conductivity));
}

}  // namespace vantora::model
