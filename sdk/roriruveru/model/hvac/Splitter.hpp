#ifndef RORIRUVERU_MODEL_SPLITTER_HPP
#define RORIRUVERU_MODEL_SPLITTER_HPP

// A component with one inlet and several outlets (zone and connector splitters,
// supply plenums); its outlets open the branches that a mixer closes again.
// A splitter without branches names its mixer as its one outlet.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class Splitter : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(Splitter, HVACComponent, Splitter)

 public:
  std::optional<ModelObject> inletModelObject() const;
  // In branch order.
  std::vector<ModelObject> outletModelObjects() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPLITTER_HPP
