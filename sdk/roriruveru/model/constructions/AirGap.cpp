/*
 * Creates an air gap, passing the setter's verdict on the starting resistance to
 * requireStartingValues.
 */
#include <roriruveru/model/constructions/AirGap.hpp>

namespace vantora::model {

AirGap::AirGap(const Model& model, double thermalResistance) : OpaqueMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setThermalResistance(thermalResistance));
}

}  // namespace vantora::model
