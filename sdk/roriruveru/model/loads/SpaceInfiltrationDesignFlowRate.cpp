/*
 * Creates design flow infiltration loads in a model, without a parent argument.
 */
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>

namespace vantora::model {

SpaceInfiltrationDesignFlowRate::SpaceInfiltrationDesignFlowRate(const Model& model)
  : SpaceLoad(iddObjectType(), model) {}

}  // namespace vantora::model
