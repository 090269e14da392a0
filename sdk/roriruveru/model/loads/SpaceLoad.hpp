#ifndef RORIRUVERU_MODEL_SPACELOAD_HPP
#define RORIRUVERU_MODEL_SPACELOAD_HPP

// SpaceLoad: a load that a space or a space type holds (people, lights,
// equipment, internal mass, infiltration). A load of a space type applies to
// every space of that type.

#include <roriruveru/model/geometry/SpaceItem.hpp>
#include <roriruveru/core/data/DefaultScheduleRole.hpp>

namespace vantora::model {

class Schedule;
class SpaceType;

class SpaceLoad : public SpaceItem
{
  VANTORA_MODEL_ABSTRACT_CLASS(SpaceLoad, SpaceItem, SpaceLoad)

 public:
  // Empty while the load belongs to no space type (for instance to a space).
  std::optional<SpaceType> spaceType() const;
  // Moves the load to the space type; false for one of another model or a removed one.
  bool setSpaceType(const SpaceType& spaceType);

  // What a load without a schedule of its own follows: the schedule of the
  // role in the first default schedule set that has one, looking at the
  // load's space, its space type, its story and the building (a load of a
  // space type: the space type, then the building).
  std::optional<Schedule> inheritedSchedule(const DefaultScheduleRole& role) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACELOAD_HPP
