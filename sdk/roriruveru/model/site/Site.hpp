#ifndef RORIRUVERU_MODEL_SITE_HPP
#define RORIRUVERU_MODEL_SITE_HPP

// Where the building stands: latitude, longitude, elevation and time zone.
// One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/SiteAccessors.hpp>

namespace vantora::model {

class Site : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Site, ModelObject, VT_Site)
  VANTORA_GENERATED_ACCESSORS(Site)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SITE_HPP
