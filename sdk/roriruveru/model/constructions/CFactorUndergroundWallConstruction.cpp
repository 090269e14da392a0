/*
 * Creates an underground wall construction from a C-factor and a height. The height is tried only
 * if the C-factor was accepted.
 */
#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>

namespace vantora::model {

CFactorUndergroundWallConstruction::CFactorUndergroundWallConstruction(const Model& model, double cFactor,
                                                                       double height)
  : ConstructionBase(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setCFactor(cFactor) && setHeight(height));
}

}  // namespace vantora::model
