#ifndef RORIRUVERU_MODEL_ZONEAIRHEATBALANCEALGORITHM_HPP
#define RORIRUVERU_MODEL_ZONEAIRHEATBALANCEALGORITHM_HPP

// How the zone air heat balance is solved in time. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ZoneAirHeatBalanceAlgorithmAccessors.hpp>

namespace vantora::model {

class ZoneAirHeatBalanceAlgorithm : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneAirHeatBalanceAlgorithm, ModelObject, VT_ZoneAirHeatBalanceAlgorithm)
  VANTORA_GENERATED_ACCESSORS(ZoneAirHeatBalanceAlgorithm)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEAIRHEATBALANCEALGORITHM_HPP
