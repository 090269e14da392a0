#ifndef RORIRUVERU_MODEL_OUTPUTJSON_HPP
#define RORIRUVERU_MODEL_OUTPUTJSON_HPP

// Which machine-readable result files the engine writes. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutputJSONAccessors.hpp>

namespace vantora::model {

class OutputJSON : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutputJSON, ModelObject, VT_Output_JSON)
  VANTORA_GENERATED_ACCESSORS(OutputJSON)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTPUTJSON_HPP
