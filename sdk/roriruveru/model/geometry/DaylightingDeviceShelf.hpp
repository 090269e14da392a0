#ifndef RORIRUVERU_MODEL_DAYLIGHTINGDEVICESHELF_HPP
#define RORIRUVERU_MODEL_DAYLIGHTINGDEVICESHELF_HPP

// A light shelf of a window: an inside shelf (an interior partition), an
// outside shelf (a shading surface) or both. The window is its parent, so the
// shelf leaves with it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/DaylightingDeviceShelfAccessors.hpp>

namespace vantora::model {

class DaylightingDeviceShelf : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DaylightingDeviceShelf, ModelObject, VT_DaylightingDevice_Shelf)
  VANTORA_GENERATED_ACCESSORS(DaylightingDeviceShelf)

 public:
  // A shelf of the sub-surface, in its model. Throws vantora::Exception for a
  // removed sub-surface or one that has a shelf already.
  explicit DaylightingDeviceShelf(const SubSurface& subSurface);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DAYLIGHTINGDEVICESHELF_HPP
