/*
 * Creates exterior lights in the model of their definition and gives them their first means of
 * switching.
 */
#include <roriruveru/model/loads/ExteriorLights.hpp>

#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorLights::ExteriorLights(const ExteriorLightsDefinition& definition, bool useControlOption)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  requireStartingValues(setExteriorLightsDefinition(definition));
  // Just one branch runs: with the default of true, no schedule is set here.
  if (useControlOption) {
    setControlOption("AstronomicalClock");
  } else {
    setSchedule(detail::alwaysOnSchedule(model()));
  }
}

}  // namespace vantora::model
