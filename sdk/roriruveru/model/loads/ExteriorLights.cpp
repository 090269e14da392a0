#include <roriruveru/model/ExteriorLights.hpp>

#include <roriruveru/model/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ScheduleConstant.hpp>

namespace vantora::model {

ExteriorLights::ExteriorLights(const ExteriorLightsDefinition& definition, bool useControlOption)
  : ExteriorLoadInstance(iddObjectType(), definition.model()) {
  requireStartingValues(setExteriorLightsDefinition(definition));
  if (useControlOption) {
    setControlOption("AstronomicalClock");
  } else {
    setSchedule(detail::alwaysOnSchedule(model()));
  }
}

}  // namespace vantora::model
