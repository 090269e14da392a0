#ifndef RORIRUVERU_MODEL_SIMULATIONCONTROL_HPP
#define RORIRUVERU_MODEL_SIMULATIONCONTROL_HPP

// Which calculations the engine runs (sizing, sizing periods, weather file
// run periods), how it converges and how the sun reaches the zones. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SimulationControlAccessors.hpp>

namespace vantora::model {

class SimulationControl : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SimulationControl, ModelObject, VT_SimulationControl)
  VANTORA_GENERATED_ACCESSORS(SimulationControl)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIMULATIONCONTROL_HPP
