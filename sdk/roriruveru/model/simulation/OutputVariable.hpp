#ifndef RORIRUVERU_MODEL_OUTPUTVARIABLE_HPP
#define RORIRUVERU_MODEL_OUTPUTVARIABLE_HPP

// A request for one output variable of the engine, for the object its key
// value names or for all of them ("*"), at a reporting frequency.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutputVariableAccessors.hpp>

#include <string>

namespace vantora::model {

class OutputVariable : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutputVariable, ModelObject, VT_Output_Variable)
  VANTORA_GENERATED_ACCESSORS(OutputVariable)

 public:
  // A request for every key, hourly, named after the variable. Throws
  // vantora::Exception for an empty variable name.
  OutputVariable(const std::string& variableName, const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTPUTVARIABLE_HPP
