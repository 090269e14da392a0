/*
 * Finds the default schedule for a role by looking up the role's field in a fixed table and
 * following that field's pointer.
 */
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/idd/VT_DefaultScheduleSet_FieldEnums.hpp>

#include <utility>

namespace vantora::model {

namespace {

  using Role = DefaultScheduleRole;
  using Field = VT_DefaultScheduleSetFields;

  // Ties each role to the field that stores its schedule. The lookup knows no other roles, so a
  // new role needs a row here or it will be answered as empty.
  constexpr std::pair<Role::domain, Field::domain> roleFields[] = {
    {Role::HoursofOperationSchedule, Field::HoursofOperationScheduleName},
    {Role::NumberofPeopleSchedule, Field::NumberofPeopleScheduleName},
    {Role::PeopleActivityLevelSchedule, Field::PeopleActivityLevelScheduleName},
    {Role::LightingSchedule, Field::LightingScheduleName},
    {Role::ElectricEquipmentSchedule, Field::ElectricEquipmentScheduleName},
    {Role::GasEquipmentSchedule, Field::GasEquipmentScheduleName},
    {Role::HotWaterEquipmentSchedule, Field::HotWaterEquipmentScheduleName},
    {Role::InfiltrationSchedule, Field::InfiltrationScheduleName},
    {Role::SteamEquipmentSchedule, Field::SteamEquipmentScheduleName},
    {Role::OtherEquipmentSchedule, Field::OtherEquipmentScheduleName},
  };

}  // namespace

DefaultScheduleSet::DefaultScheduleSet(const Model& model) : ResourceObject(iddObjectType(), model) {}

// Searches the table row by row. Empty can mean two things: the role has no row, or its field
// names no schedule.
std::optional<Schedule> DefaultScheduleSet::getDefaultSchedule(const DefaultScheduleRole& role) const {
  for (const auto& [candidate, field] : roleFields) {
    if (role == candidate) {
      return getModelObjectTarget<Schedule>(field);
    }
  }
  return std::nullopt;
}

}  // namespace vantora::model
