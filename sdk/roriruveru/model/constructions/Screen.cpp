/*
 * Creates a window screen in a model and sets its two reflectances and its wire spacing and
 * diameter in one batch of edits.
 */
#include <roriruveru/model/constructions/Screen.hpp>

namespace vantora::model {

Screen::Screen(const Model& model, double diffuseSolarReflectance, double diffuseVisibleReflectance,
               double screenMaterialSpacing, double screenMaterialDiameter)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // Spacing is set before diameter, and neither is reached if a reflectance is refused.
  requireStartingValues(
    setDiffuseSolarReflectance(diffuseSolarReflectance) && setDiffuseVisibleReflectance(diffuseVisibleReflectance)
    && setScreenMaterialSpacing(screenMaterialSpacing) && setScreenMaterialDiameter(screenMaterialDiameter));
}

}  // namespace vantora::model
