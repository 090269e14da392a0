#ifndef RORIRUVERU_MODEL_ZONECONTROLHUMIDISTAT_HPP
#define RORIRUVERU_MODEL_ZONECONTROLHUMIDISTAT_HPP

// A humidistat with a humidifying and a dehumidifying relative humidity
// setpoint schedule. A resource: zones point at it and may share it.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/ZoneControlHumidistatAccessors.hpp>

namespace vantora::model {

class ZoneControlHumidistat : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ZoneControlHumidistat, ResourceObject, VT_ZoneControl_Humidistat)
  VANTORA_GENERATED_ACCESSORS(ZoneControlHumidistat)

 public:
  explicit ZoneControlHumidistat(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_ZONECONTROLHUMIDISTAT_HPP
