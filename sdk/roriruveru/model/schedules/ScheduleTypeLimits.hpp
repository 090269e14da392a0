#ifndef RORIRUVERU_MODEL_SCHEDULETYPELIMITS_HPP
#define RORIRUVERU_MODEL_SCHEDULETYPELIMITS_HPP

// What values a schedule holds: the unit type (whose SI and IP units follow),
// optional lower and upper limits in SI units and the numeric type. Schedules
// name their limits; the schedule type registry finds or makes fitting ones.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/ScheduleTypeLimitsAccessors.hpp>
#include <roriruveru/core/units/Unit.hpp>

namespace vantora::model {

class ScheduleTypeLimits : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleTypeLimits, ResourceObject, VT_ScheduleTypeLimits)
  VANTORA_GENERATED_ACCESSORS(ScheduleTypeLimits)

 public:
  explicit ScheduleTypeLimits(const Model& model);

  // The unit of the values, SI or IP; empty for a unit type without one.
  std::optional<Unit> units(bool returnIP = false) const;
  // The same for any unit type, ignoring letter case. Dimensionless kinds
  // (Dimensionless, Availability, Percent, ControlMode, ClothingInsulation)
  // answer the unit without text.
  static std::optional<Unit> units(const std::string& unitType, bool returnIP);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULETYPELIMITS_HPP
