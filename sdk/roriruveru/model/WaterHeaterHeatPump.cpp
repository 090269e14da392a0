/*
 * Creates the two kinds of heat pump water heater, each handing itself to makeMissingParts once
 * its base object exists.
 */
#include <roriruveru/model/WaterHeaterHeatPump.hpp>

namespace vantora::model {

WaterHeaterHeatPump::WaterHeaterHeatPump(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

WaterHeaterHeatPumpWrappedCondenser::WaterHeaterHeatPumpWrappedCondenser(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

}  // namespace vantora::model
