/*
 * Creates constant schedules and hands out two shared always-on ones, found by name or made on
 * first request.
 */
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <string>

namespace vantora::model {

ScheduleConstant::ScheduleConstant(const Model& model) : Schedule(iddObjectType(), model) {}

namespace {

  ScheduleConstant sharedAlwaysOnSchedule(const Model& model, const std::string& name) {
    for (const auto& schedule : model.getConcreteModelObjects<ScheduleConstant>()) {
      // Name and value must both match: one of this name edited to 0.5 is passed over and a new
      // schedule is made, so callers get a value of 1.0.
      if (schedule.nameString() == name && schedule.value() == 1.0) {
        return schedule;
      }
    }
    ScheduleConstant schedule(model);
    schedule.setName(name);
    schedule.setValue(1.0);
    return schedule;
  }

}  // namespace

ScheduleConstant detail::alwaysOnSchedule(const Model& model) {
  return sharedAlwaysOnSchedule(model, "Always On Continuous");
}

ScheduleConstant detail::alwaysOnDiscreteSchedule(const Model& model) {
  return sharedAlwaysOnSchedule(model, "Always On Discrete");
}

}  // namespace vantora::model
