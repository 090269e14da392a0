#ifndef RORIRUVERU_MODEL_OUTDOORAIRDESIGN_HPP
#define RORIRUVERU_MODEL_OUTDOORAIRDESIGN_HPP

// The outdoor air that a space or the spaces of a space type need.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DesignSpecificationOutdoorAirAccessors.hpp>

namespace vantora::model {

class DesignSpecificationOutdoorAir : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DesignSpecificationOutdoorAir, ResourceObject, VT_DesignSpecification_OutdoorAir)
  VANTORA_GENERATED_ACCESSORS(DesignSpecificationOutdoorAir)

 public:
  explicit DesignSpecificationOutdoorAir(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTDOORAIRDESIGN_HPP
