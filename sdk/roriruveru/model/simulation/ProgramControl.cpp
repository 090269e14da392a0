#include <roriruveru/model/ProgramControl.hpp>

#include <roriruveru/model/Model.hpp>

namespace vantora::model {

ProgramControl::ProgramControl(const Model& model)
  : ModelObject(model.getUniqueModelObject<ProgramControl>().getImpl()) {}

}  // namespace vantora::model
