#ifndef RORIRUVERU_MODEL_SIZINGSYSTEM_HPP
#define RORIRUVERU_MODEL_SIZINGSYSTEM_HPP

// How an air loop's central supply is sized. Every air loop has exactly one,
// made with it, copied and removed with it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SizingSystemAccessors.hpp>

namespace vantora::model {

class AirLoopHVAC;

class SizingSystem : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SizingSystem, ModelObject, VT_Sizing_System)
  VANTORA_GENERATED_ACCESSORS(SizingSystem)

 public:
  explicit SizingSystem(const AirLoopHVAC& airLoop);
  std::optional<AirLoopHVAC> airLoopHVAC() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIZINGSYSTEM_HPP
