/*
 * Resolves what a load takes from its surroundings: its space type and its inherited schedule.
 * Both start from the parent, which may be a space, a space type or nothing.
 */
#include <roriruveru/model/loads/SpaceLoad.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

namespace vantora::model {

// A load held by a space gives empty here, even when that space has a space type.
std::optional<SpaceType> SpaceLoad::spaceType() const {
  if (auto parent = this->parent()) {
    return parent->optionalCast<SpaceType>();
  }
  return std::nullopt;
}

bool SpaceLoad::setSpaceType(const SpaceType& spaceType) {
  return setParent(spaceType);
}

std::optional<Schedule> SpaceLoad::inheritedSchedule(const DefaultScheduleRole& role) const {
  // The order of insertion is the order of precedence. Absent sets go in as empty entries and are
  // skipped by the search.
  std::vector<std::optional<DefaultScheduleSet>> sets;
  if (const auto parent = this->parent()) {
    if (const auto space = parent->optionalCast<Space>()) {
      sets.push_back(space->defaultScheduleSet());
      if (const auto spaceType = space->spaceType()) {
        sets.push_back(spaceType->defaultScheduleSet());
      }
      if (const auto story = space->buildingStory()) {
        sets.push_back(story->defaultScheduleSet());
      }
    } else if (const auto spaceType = parent->optionalCast<SpaceType>()) {
      sets.push_back(spaceType->defaultScheduleSet());
    }
  }
  // Outside the parent check, so a load without a parent can still follow the building's
  // schedules.
  if (const auto building = model().getOptionalUniqueModelObject<Building>()) {
    sets.push_back(building->defaultScheduleSet());
  }
  for (const auto& set : sets) {
    if (set) {
      // A set that lacks the role does not end the search; the next set is tried.
      if (auto schedule = set->getDefaultSchedule(role)) {
        return schedule;
      }
    }
  }
  return std::nullopt;
}

}  // namespace vantora::model
