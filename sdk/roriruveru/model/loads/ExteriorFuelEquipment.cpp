#include <roriruveru/model/ExteriorFuelEquipment.hpp>

#include <roriruveru/model/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorFuelEquipment::ExteriorFuelEquipment(const ExteriorFuelEquipmentDefinition& definition)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  requireStartingValues(setExteriorFuelEquipmentDefinition(definition)
                        && setSchedule(detail::alwaysOnSchedule(model())) && setFuelType("Electricity"));
}

}  // namespace vantora::model
