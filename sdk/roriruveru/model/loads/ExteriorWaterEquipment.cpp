#include <roriruveru/model/ExteriorWaterEquipment.hpp>

#include <roriruveru/model/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorWaterEquipment::ExteriorWaterEquipment(const ExteriorWaterEquipmentDefinition& definition)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  requireStartingValues(setExteriorWaterEquipmentDefinition(definition)
                        && setSchedule(detail::alwaysOnSchedule(model())));
}

}  // namespace vantora::model
