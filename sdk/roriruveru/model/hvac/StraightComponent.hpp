#ifndef RORIRUVERU_MODEL_STRAIGHTCOMPONENT_HPP
#define RORIRUVERU_MODEL_STRAIGHTCOMPONENT_HPP

// A component with one flow path: one inlet port and one outlet port on a
// single loop (nodes, fans, air-side coils, single-duct terminals, pumps,
// boilers).

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class StraightComponent : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(StraightComponent, HVACComponent,
                               StraightComponent)

 public:
  // The objects linked before and after it; empty while unconnected.
  std::optional<ModelObject> inletModelObject() const;
  std::optional<ModelObject> outletModelObject() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STRAIGHTCOMPONENT_HPP
