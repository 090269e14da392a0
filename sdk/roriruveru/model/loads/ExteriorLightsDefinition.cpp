#include <roriruveru/model/ExteriorLightsDefinition.hpp>

namespace vantora::model {

ExteriorLightsDefinition::ExteriorLightsDefinition(const Model& model) : ExteriorLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
