/*
 * Creates a blind from its slat sizes and optical properties, all written through the setters in
 * one edit batch, so that the constructor's arguments meet the same checks as later edits.
 */
#include <roriruveru/model/constructions/Blind.hpp>

namespace vantora::model {

Blind::Blind(const Model& model, double slatWidth, double slatSeparation, double frontSideSlatBeamSolarReflectance,
             double backSideSlatBeamSolarReflectance, double frontSideSlatDiffuseSolarReflectance,
             double backSideSlatDiffuseSolarReflectance, double slatBeamVisibleTransmittance)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // The chain stops at the first setter that refuses, leaving the later values unset, and
  // requireStartingValues then receives false.
  requireStartingValues(setSlatWidth(slatWidth) && setSlatSeparation(slatSeparation)
                        && setFrontSideSlatBeamSolarReflectance(frontSideSlatBeamSolarReflectance)
                        && setBackSideSlatBeamSolarReflectance(backSideSlatBeamSolarReflectance)
                        && setFrontSideSlatDiffuseSolarReflectance(frontSideSlatDiffuseSolarReflectance)
                        && setBackSideSlatDiffuseSolarReflectance(backSideSlatDiffuseSolarReflectance)
                        && setSlatBeamVisibleTransmittance(slatBeamVisibleTransmittance));
}

}  // namespace vantora::model
