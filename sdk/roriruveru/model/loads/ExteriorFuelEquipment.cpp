/*
 * Creates exterior fuel equipment in the same model as its definition, which is where the
 * always-on schedule comes from too.
 */
#include <roriruveru/model/loads/ExteriorFuelEquipment.hpp>

#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorFuelEquipment::ExteriorFuelEquipment(const ExteriorFuelEquipmentDefinition& definition)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  // The chain stops at the first setter that fails, so the fuel type is set last.
  requireStartingValues(setExteriorFuelEquipmentDefinition(definition)
                        && setSchedule(detail::alwaysOnSchedule(model())) && setFuelType("Electricity"));
}

}  // namespace vantora::model
