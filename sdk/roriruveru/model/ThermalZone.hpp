#ifndef RORIRUVERU_MODEL_THERMALZONE_HPP
#define RORIRUVERU_MODEL_THERMALZONE_HPP

// A thermal zone: air at one temperature, served by one set of HVAC
// equipment. Spaces name their zone; the zone lists them.

#include <roriruveru/model/ParentObject.hpp>
#include <roriruveru/model/generated/ThermalZoneAccessors.hpp>

namespace vantora::model {

class Space;

class ThermalZone : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermalZone, ParentObject, VT_ThermalZone)
  VANTORA_GENERATED_ACCESSORS(ThermalZone)

 public:
  explicit ThermalZone(const Model& model);

  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THERMALZONE_HPP
