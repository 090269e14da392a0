#ifndef RORIRUVERU_MODEL_SPLITTER_HPP
#define RORIRUVERU_MODEL_SPLITTER_HPP

// A component with one inlet and several outlets (zone and connector splitters,
// supply plenums); its outlets open the branches that a mixer closes again.

#include <roriruveru/model/HVACComponent.hpp>

namespace vantora::model {

class Splitter : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(Splitter, HVACComponent, Splitter)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPLITTER_HPP
