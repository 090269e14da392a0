/*
 * Creates leakage area infiltration loads in a model, without a parent argument.
 */
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>

namespace vantora::model {

SpaceInfiltrationEffectiveLeakageArea::SpaceInfiltrationEffectiveLeakageArea(const Model& model)
  : SpaceLoad(iddObjectType(), model) {}

}  // namespace vantora::model
