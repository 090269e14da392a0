#ifndef RORIRUVERU_MODEL_DESIGNDAY_HPP
#define RORIRUVERU_MODEL_DESIGNDAY_HPP

// A day of outdoor conditions that equipment is sized for: date, temperatures,
// humidity, wind, sky, and the day profiles that shape them.

#include <roriruveru/model/site/SizingPeriod.hpp>
#include <roriruveru/model/generated/DesignDayAccessors.hpp>

namespace vantora::model {

class DesignDay : public SizingPeriod
{
  VANTORA_MODEL_CONCRETE_CLASS(DesignDay, SizingPeriod, VT_SizingPeriod_DesignDay)
  VANTORA_GENERATED_ACCESSORS(DesignDay)

 public:
  explicit DesignDay(const Model& model);

  // Set the month before the day: a month shortens a day it lacks (29
  // February stays, a design day belongs to no year). Days the month lacks
  // are refused.
  bool setMonth(int month);
  bool setDayOfMonth(int day);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DESIGNDAY_HPP
