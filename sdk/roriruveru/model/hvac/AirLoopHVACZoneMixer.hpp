#ifndef RORIRUVERU_MODEL_AIRLOOPHVACZONEMIXER_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACZONEMIXER_HPP

// The mixer that closes an air loop's zone branches.

#include <roriruveru/model/hvac/Mixer.hpp>

namespace vantora::model {

class AirLoopHVACZoneMixer : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACZoneMixer, Mixer, VT_AirLoopHVAC_ZoneMixer)

 public:
  explicit AirLoopHVACZoneMixer(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACZONEMIXER_HPP
