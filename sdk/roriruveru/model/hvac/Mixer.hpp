#ifndef RORIRUVERU_MODEL_MIXER_HPP
#define RORIRUVERU_MODEL_MIXER_HPP

// A component with several inlets and one outlet (zone and connector mixers,
// return plenums, dual-duct terminals).

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class Mixer : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(Mixer, HVACComponent, Mixer)

 public:
  // In branch order; a mixer without branches answers its splitter.
  std::vector<ModelObject> inletModelObjects() const;
  std::optional<ModelObject> outletModelObject() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MIXER_HPP
