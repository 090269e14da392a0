#include <roriruveru/model/DaylightRedirectionDevice.hpp>

namespace vantora::model {

DaylightRedirectionDevice::DaylightRedirectionDevice(const Model& model)
  : FenestrationMaterial(iddObjectType(), model) {}

}  // namespace vantora::model
