/*
 * Creates a layered construction with an internal source, starting with source and temperature
 * request after layer 1, a one-dimensional calculation and a tube spacing of 0.154.
 */
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>

namespace vantora::model {

ConstructionWithInternalSource::ConstructionWithInternalSource(const Model& model)
  : LayeredConstruction(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setSourcePresentAfterLayerNumber(1) && setTemperatureCalculationRequestedAfterLayerNumber(1)
                        && setDimensionsForTheCTFCalculation(1) && setTubeSpacing(0.154));
}

}  // namespace vantora::model
