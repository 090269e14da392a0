#ifndef RORIRUVERU_MODEL_AIRLOOPHVACSUPPLYPLENUM_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACSUPPLYPLENUM_HPP

// A supply plenum on a zone branch: a plenum zone that feeds the branches below it.

#include <roriruveru/model/hvac/Splitter.hpp>

namespace vantora::model {

class ThermalZone;

class AirLoopHVACSupplyPlenum : public Splitter
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACSupplyPlenum, Splitter, VT_AirLoopHVAC_SupplyPlenum)

 public:
  explicit AirLoopHVACSupplyPlenum(const Model& model);
  std::optional<ThermalZone> thermalZone() const;
  // False for a zone that is conditioned (on an air loop) or already a plenum elsewhere.
  bool setThermalZone(const ThermalZone& zone);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACSUPPLYPLENUM_HPP
