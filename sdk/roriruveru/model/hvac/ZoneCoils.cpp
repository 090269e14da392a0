/*
 * Constructs the coils of zone and terminal units, each by passing its own IDD type and the model
 * to StraightComponent. The bodies are empty: no defaults are set here and no plant loop is
 * joined, so connecting the water side is a separate, later step.
 */
#include <roriruveru/model/hvac/ZoneCoils.hpp>

namespace vantora::model {

// iddObjectType() is called before the base exists, so it must not depend on the state of this
// object.
CoilCoolingCooledBeam::CoilCoolingCooledBeam(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingFourPipeBeam::CoilCoolingFourPipeBeam(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingFourPipeBeam::CoilHeatingFourPipeBeam(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingWaterBaseboard::CoilHeatingWaterBaseboard(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingWaterBaseboardRadiant::CoilHeatingWaterBaseboardRadiant(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingWaterPanelRadiant::CoilCoolingWaterPanelRadiant(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingLowTempRadiantConstFlow::CoilHeatingLowTempRadiantConstFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingLowTempRadiantConstFlow::CoilCoolingLowTempRadiantConstFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingLowTempRadiantVarFlow::CoilHeatingLowTempRadiantVarFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilCoolingLowTempRadiantVarFlow::CoilCoolingLowTempRadiantVarFlow(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

}  // namespace vantora::model
