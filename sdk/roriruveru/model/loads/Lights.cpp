#include <roriruveru/model/Lights.hpp>

#include <roriruveru/model/LightsDefinition.hpp>

namespace vantora::model {

Lights::Lights(const LightsDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
