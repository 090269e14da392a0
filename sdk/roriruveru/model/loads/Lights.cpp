/*
 * Builds lights from their definition, with the setup left to the space load base.
 */
#include <roriruveru/model/loads/Lights.hpp>

#include <roriruveru/model/loads/LightsDefinition.hpp>

namespace vantora::model {

Lights::Lights(const LightsDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
