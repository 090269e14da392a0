/*
 * Creates the lights definition in the given model through its base constructor.
 */
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>

namespace vantora::model {

ExteriorLightsDefinition::ExteriorLightsDefinition(const Model& model) : ExteriorLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
