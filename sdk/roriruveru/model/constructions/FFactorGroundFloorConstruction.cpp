/*
 * Creates a ground floor construction in a model and gives it its three starting numbers in one
 * batch of edits.
 */
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>

namespace vantora::model {

FFactorGroundFloorConstruction::FFactorGroundFloorConstruction(const Model& model, double fFactor, double area,
                                                               double perimeterExposed)
  : ConstructionBase(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // A refused value stops the chain, so the setters after it don't run.
  requireStartingValues(setFFactor(fFactor) && setArea(area) && setPerimeterExposed(perimeterExposed));
}

}  // namespace vantora::model
