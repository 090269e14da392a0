#ifndef RORIRUVERU_MODEL_ZONECAPACITANCEMULTIPLIER_HPP
#define RORIRUVERU_MODEL_ZONECAPACITANCEMULTIPLIER_HPP

// Multipliers of the zone air's capacity to store heat, moisture and
// contaminants. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ZoneCapacitanceMultiplierResearchSpecialAccessors.hpp>

namespace vantora::model {

class ZoneCapacitanceMultiplierResearchSpecial : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneCapacitanceMultiplierResearchSpecial, ModelObject, VT_ZoneCapacitanceMultiplier_ResearchSpecial)
  VANTORA_GENERATED_ACCESSORS(ZoneCapacitanceMultiplierResearchSpecial)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONECAPACITANCEMULTIPLIER_HPP
