#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>

namespace vantora::model {

// The coil a new heat pump makes comes with its reference curves.
WaterHeaterHeatPump::WaterHeaterHeatPump(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

WaterHeaterHeatPumpWrappedCondenser::WaterHeaterHeatPumpWrappedCondenser(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

}  // namespace vantora::model
