#ifndef RORIRUVERU_MODEL_ZONEAIRCONTAMINANTBALANCE_HPP
#define RORIRUVERU_MODEL_ZONEAIRCONTAMINANTBALANCE_HPP

// Which contaminants the zone air balance follows, and their outdoor
// levels. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ZoneAirContaminantBalanceAccessors.hpp>

namespace vantora::model {

class ZoneAirContaminantBalance : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneAirContaminantBalance, ModelObject, VT_ZoneAirContaminantBalance)
  VANTORA_GENERATED_ACCESSORS(ZoneAirContaminantBalance)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONEAIRCONTAMINANTBALANCE_HPP
