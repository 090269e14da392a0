#ifndef RORIRUVERU_MODEL_SIZINGZONE_HPP
#define RORIRUVERU_MODEL_SIZINGZONE_HPP

// How a thermal zone's design air flows are sized. Every zone has exactly
// one, made with it, copied and removed with it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SizingZoneAccessors.hpp>

namespace vantora::model {

class ThermalZone;

class SizingZone : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SizingZone, ModelObject, VT_Sizing_Zone)
  VANTORA_GENERATED_ACCESSORS(SizingZone)

 public:
  explicit SizingZone(const ThermalZone& zone);
  std::optional<ThermalZone> thermalZone() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIZINGZONE_HPP
