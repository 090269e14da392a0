#ifndef RORIRUVERU_MODEL_DESIGNSPECIFICATIONOUTDOORAIR_HPP
#define RORIRUVERU_MODEL_DESIGNSPECIFICATIONOUTDOORAIR_HPP

// Outdoor air requirements of spaces and space types.
// Its fields are read through the generic field API until it gets its own
// getters and setters.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class DesignSpecificationOutdoorAir : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DesignSpecificationOutdoorAir, ResourceObject, VT_DesignSpecification_OutdoorAir)

 public:
  explicit DesignSpecificationOutdoorAir(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DESIGNSPECIFICATIONOUTDOORAIR_HPP
