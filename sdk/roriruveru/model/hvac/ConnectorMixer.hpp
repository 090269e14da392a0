#ifndef RORIRUVERU_MODEL_CONNECTORMIXER_HPP
#define RORIRUVERU_MODEL_CONNECTORMIXER_HPP

// The mixer of a plant loop side.

#include <roriruveru/model/hvac/Mixer.hpp>

namespace vantora::model {

class ConnectorMixer : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(ConnectorMixer, Mixer, VT_Connector_Mixer)

 public:
  explicit ConnectorMixer(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONNECTORMIXER_HPP
