#ifndef RORIRUVERU_MODEL_GAS_HPP
#define RORIRUVERU_MODEL_GAS_HPP

// One gas filling the gap between two panes.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/GasAccessors.hpp>
#include <string>

namespace vantora::model {

class Gas : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(Gas, FenestrationMaterial, VT_WindowMaterial_Gas)
  VANTORA_GENERATED_ACCESSORS(Gas)

 public:
  Gas(const Model& model, const std::string& gasType = "Air", double thickness = 0.003);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_GAS_HPP
