/*
 * Creates an output request whose variable name must be accepted before it also names the object.
 */
#include <roriruveru/model/simulation/OutputVariable.hpp>

namespace vantora::model {

OutputVariable::OutputVariable(const std::string& variableName, const Model& model)
  : ModelObject(iddObjectType(), model) {
  requireStartingValues(!variableName.empty() && setVariableName(variableName));
  setName(variableName);
}

}  // namespace vantora::model
