/*
 * Reads and sets the type limits of a schedule, passing new limits on to its parts.
 */
#include <roriruveru/model/schedules/ScheduleBase.hpp>

#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

namespace vantora::model {

std::optional<ScheduleTypeLimits> ScheduleBase::scheduleTypeLimits() const {
  return getModelObjectTarget<ScheduleTypeLimits>(scheduleTypeLimitsIndex);
}

bool ScheduleBase::setScheduleTypeLimits(const ScheduleTypeLimits& scheduleTypeLimits) {
  const auto limits = scheduleTypeLimits.getImpl();
  // Removed limits have no workspace and are refused. Both checks come before the first write, so
  // a refusal changes nothing.
  if (!limits->workspace() || limits->workspace() != m_impl->workspace()) {
    return false;
  }
  if (!detail::usesAccept(*this, scheduleTypeLimits)) {
    return false;
  }
  // The day profiles a ruleset owns follow its limits.
  for (const auto& part : detail::cloneSetOf(m_impl)) {
    // This loop is the only write, so the schedule itself is reached through the set as well.
    // Other objects are skipped because the field index holds only for schedules.
    if (detail::isA(part->iddObjectType(), detail::ModelClass::ScheduleBase)) {
      part->setPointer(scheduleTypeLimitsIndex, scheduleTypeLimits.handle());
    }
  }
  return true;
}

}  // namespace vantora::model
