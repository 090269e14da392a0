#ifndef RORIRUVERU_MODEL_MIXER_HPP
#define RORIRUVERU_MODEL_MIXER_HPP

// A component with several inlets and one outlet (zone and connector mixers,
// return plenums, dual-duct terminals).

#include <roriruveru/model/HVACComponent.hpp>

namespace vantora::model {

class Mixer : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(Mixer, HVACComponent, Mixer)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MIXER_HPP
