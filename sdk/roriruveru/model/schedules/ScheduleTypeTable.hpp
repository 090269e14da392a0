#ifndef RORIRUVERU_MODEL_SCHEDULETYPETABLE_HPP
#define RORIRUVERU_MODEL_SCHEDULETYPETABLE_HPP

// The rows the schedule type registry is made from: one per schedule field of
// the schema that names its use (\schedule-type). The schema generator writes
// the table; ScheduleTypeRegistry reads it.

#include <optional>
#include <span>

namespace vantora::model::detail {

struct ScheduleTypeRow
{
  const char* className;     // "Lights"
  const char* scheduleName;  // the use, "Lighting"
  const char* relationship;  // the field's accessor stem, "schedule"
  int objectType;            // IddObjectType value of the field's object
  unsigned fieldIndex;
  const char* unitType;      // a key of ScheduleTypeLimits' unit types
  std::optional<double> lowerLimit;
  std::optional<double> upperLimit;
  bool isContinuous;
};

std::span<const ScheduleTypeRow> scheduleTypeRows();

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_SCHEDULETYPETABLE_HPP
