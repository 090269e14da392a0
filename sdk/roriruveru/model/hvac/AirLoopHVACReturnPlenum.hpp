#ifndef RORIRUVERU_MODEL_AIRLOOPHVACRETURNPLENUM_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACRETURNPLENUM_HPP

// A return plenum on a zone branch: a plenum zone that collects the returns of the zones above it.

#include <roriruveru/model/hvac/Mixer.hpp>

namespace vantora::model {

class ThermalZone;

class AirLoopHVACReturnPlenum : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACReturnPlenum, Mixer, VT_AirLoopHVAC_ReturnPlenum)

 public:
  explicit AirLoopHVACReturnPlenum(const Model& model);
  std::optional<ThermalZone> thermalZone() const;
  bool setThermalZone(const ThermalZone& zone);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACRETURNPLENUM_HPP
