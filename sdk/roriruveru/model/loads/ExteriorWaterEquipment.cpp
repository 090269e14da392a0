/*
 * Creates exterior water equipment in the model of its definition, with that model's always-on
 * schedule.
 */
#include <roriruveru/model/loads/ExteriorWaterEquipment.hpp>

#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorWaterEquipment::ExteriorWaterEquipment(const ExteriorWaterEquipmentDefinition& definition)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  // The schedule is set only once the definition has been accepted, because && stops at a failure.
  requireStartingValues(setExteriorWaterEquipmentDefinition(definition)
                        && setSchedule(detail::alwaysOnSchedule(model())));
}

}  // namespace vantora::model
