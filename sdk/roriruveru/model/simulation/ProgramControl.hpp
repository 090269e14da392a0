#ifndef RORIRUVERU_MODEL_PROGRAMCONTROL_HPP
#define RORIRUVERU_MODEL_PROGRAMCONTROL_HPP

// How many threads the engine may use. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ProgramControlAccessors.hpp>

namespace vantora::model {

class ProgramControl : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ProgramControl, ModelObject, VT_ProgramControl)
  VANTORA_GENERATED_ACCESSORS(ProgramControl)

 public:
  // The model's program control: the one it holds, else a new one, so that a
  // model never holds two.
  explicit ProgramControl(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PROGRAMCONTROL_HPP
