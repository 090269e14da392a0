/*
 * Builds a handle on the model's one program control by taking its implementation.
 */
#include <roriruveru/model/simulation/ProgramControl.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora::model {

ProgramControl::ProgramControl(const Model& model)
  : ModelObject(model.getUniqueModelObject<ProgramControl>().getImpl()) {}

}  // namespace vantora::model
