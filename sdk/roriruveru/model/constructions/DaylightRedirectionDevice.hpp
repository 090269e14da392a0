#ifndef RORIRUVERU_MODEL_DAYLIGHTREDIRECTIONDEVICE_HPP
#define RORIRUVERU_MODEL_DAYLIGHTREDIRECTIONDEVICE_HPP

// A film or louvre that redirects daylight deeper into the room.

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/generated/DaylightRedirectionDeviceAccessors.hpp>

namespace vantora::model {

class DaylightRedirectionDevice : public FenestrationMaterial
{
  VANTORA_MODEL_CONCRETE_CLASS(DaylightRedirectionDevice, FenestrationMaterial,
                               VT_WindowMaterial_DaylightRedirectionDevice)
  VANTORA_GENERATED_ACCESSORS(DaylightRedirectionDevice)

 public:
  explicit DaylightRedirectionDevice(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DAYLIGHTREDIRECTIONDEVICE_HPP
