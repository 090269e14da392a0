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

 public:
  // A sizing run left at its default is on when the model autosizes what
  // that run sizes (see detail::autosizedFieldNeeding), so that the engine
  // can size it, and zone sizing also whenever system sizing is on; a value
  // set is kept as set.
  bool doZoneSizingCalculation() const;
  bool doSystemSizingCalculation() const;
  bool doPlantSizingCalculation() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIMULATIONCONTROL_HPP
