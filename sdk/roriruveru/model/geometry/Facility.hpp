#ifndef RORIRUVERU_MODEL_FACILITY_HPP
#define RORIRUVERU_MODEL_FACILITY_HPP

// The building and its site together, as one whole, the object facility-wide
// results belong to. One per model: get it with getUniqueModelObject<Facility>().

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/FacilityAccessors.hpp>

namespace vantora::model {

class Facility : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Facility, ParentObject, VT_Facility)
  VANTORA_GENERATED_ACCESSORS(Facility)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_FACILITY_HPP
