#ifndef RORIRUVERU_MODEL_AIRLOOPHVACZONESPLITTER_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACZONESPLITTER_HPP

// The splitter that opens an air loop's zone branches (two on a dual-duct loop).

#include <roriruveru/model/hvac/Splitter.hpp>

namespace vantora::model {

class ThermalZone;

class AirLoopHVACZoneSplitter : public Splitter
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACZoneSplitter, Splitter, VT_AirLoopHVAC_ZoneSplitter)

 public:
  explicit AirLoopHVACZoneSplitter(const Model& model);
  // The zones its branches serve, in branch order.
  std::vector<ThermalZone> thermalZones() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACZONESPLITTER_HPP
