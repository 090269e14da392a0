/*
 * Creates a daylight redirection device, setting no field beyond what its base does.
 */
#include <roriruveru/model/constructions/DaylightRedirectionDevice.hpp>

namespace vantora::model {

DaylightRedirectionDevice::DaylightRedirectionDevice(const Model& model)
  : FenestrationMaterial(iddObjectType(), model) {}

}  // namespace vantora::model
