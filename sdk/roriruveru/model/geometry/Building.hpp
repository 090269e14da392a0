#ifndef RORIRUVERU_MODEL_BUILDING_HPP
#define RORIRUVERU_MODEL_BUILDING_HPP

// The building: one per model (getUniqueModelObject<Building>()). Holds the
// defaults its spaces inherit and the standards information.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/BuildingAccessors.hpp>

namespace vantora::model {

class Space;

class Building : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Building, ParentObject, VT_Building)
  VANTORA_GENERATED_ACCESSORS(Building)

 public:
  // The current value first, then the standards table's (building types of
  // the building's template), then the values that the building and the
  // model's space types use, without repeats.
  std::vector<std::string> suggestedStandardsTemplates() const;
  std::vector<std::string> suggestedStandardsBuildingTypes() const;

  // Every space of the model.
  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_BUILDING_HPP
