/*
 * Drives the ten schedule slots of a default schedule set from one table, so that showing,
 * dropping, replacing and removing a schedule share the same code. Each table entry ties a label
 * and grid position to a field index, the set's accessors for that field and a function that makes
 * the slot's controller. A controller finds its entry by field index when it is constructed, then
 * reads and writes the attached set through that entry. Drops and removals change only the model;
 * the displayed item is sent out again when a relationship change for the same field is reported.
 */
#include "ScheduleSetsRoleControllers.hpp"

#include <shared_gui_components/DropAdditions.hpp>

#include <shared_gui_components/RefusalNotices.hpp>
#include <shared_gui_components/dropzones/DropRefusals.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/idd/VT_DefaultScheduleSet_FieldEnums.hpp>

#include <cstdlib>

namespace vantora {

namespace {

  using Set = model::DefaultScheduleSet;
  using Field = VT_DefaultScheduleSetFields;

  // Gives every controller class the same plain function signature, so the table can hold its
  // address. The caller receives a new object from each call.
  template <typename C>
  ScheduleSetRoleController* make() {
    return new C();
  }

  // The member pointers are template arguments, so the lambdas capture nothing and each
  // instantiation is bound to one field at compile time. Get, SetRole and Reset must belong to the
  // same field as fieldIndex; the compiler does not check that they agree.
  template <auto Get, auto SetRole, auto Reset, typename C>
  ScheduleSetRole roleOf(const char* label, int row, int column, int fieldIndex) {
    return {label,
            row,
            column,
            fieldIndex,
            [](const Set& set) -> std::optional<model::Schedule> { return (set.*Get)(); },
            [](Set& set, const model::Schedule& schedule) { return (set.*SetRole)(schedule); },
            [](Set& set) { (set.*Reset)(); },
            &make<C>};
  }

  // Returns the first match, so field indexes must be unique in the table. The reference points
  // into the static table, not to a copy.
  const ScheduleSetRole& roleWithField(int fieldIndex) {
    for (const ScheduleSetRole& role : scheduleSetRoles()) {
      if (role.fieldIndex == fieldIndex) {
        return role;
      }
    }
    // Every named controller's field is in the table.
    std::abort();
  }

}  // namespace

// Entries fill two columns from row 4, moving down two rows after each pair. The fifth, Electric
// Equipment, therefore has two pairs above it and sits at row 8, column 0. Building the table only
// takes the address of each make function; constructing a controller here would re-enter this
// function through roleWithField while the static is still being initialized.
const std::array<ScheduleSetRole, ScheduleSetRoleCount>& scheduleSetRoles() {
  static const std::array<ScheduleSetRole, ScheduleSetRoleCount> roles = {
    roleOf<&Set::hoursofOperationSchedule, &Set::setHoursofOperationSchedule, &Set::resetHoursofOperationSchedule,
           HoursOfOperationVC>("Hours of Operation", 4, 0, Field::HoursofOperationScheduleName),
    roleOf<&Set::numberofPeopleSchedule, &Set::setNumberofPeopleSchedule, &Set::resetNumberofPeopleSchedule,
           NumberOfPeopleVC>("Number of People", 4, 1, Field::NumberofPeopleScheduleName),
    roleOf<&Set::peopleActivityLevelSchedule, &Set::setPeopleActivityLevelSchedule,
           &Set::resetPeopleActivityLevelSchedule, PeopleActivityScheduleVC>("People Activity", 6, 0,
                                                                             Field::PeopleActivityLevelScheduleName),
    roleOf<&Set::lightingSchedule, &Set::setLightingSchedule, &Set::resetLightingSchedule, LightingScheduleVC>(
      "Lighting", 6, 1, Field::LightingScheduleName),
    roleOf<&Set::electricEquipmentSchedule, &Set::setElectricEquipmentSchedule, &Set::resetElectricEquipmentSchedule,
           ElectricEquipmentScheduleVC>("Electric Equipment", 8, 0, Field::ElectricEquipmentScheduleName),
    roleOf<&Set::gasEquipmentSchedule, &Set::setGasEquipmentSchedule, &Set::resetGasEquipmentSchedule,
           GasEquipmentScheduleVC>("Gas Equipment", 8, 1, Field::GasEquipmentScheduleName),
    roleOf<&Set::hotWaterEquipmentSchedule, &Set::setHotWaterEquipmentSchedule, &Set::resetHotWaterEquipmentSchedule,
           HotWaterEquipmentScheduleVC>("Hot Water Equipment", 10, 0, Field::HotWaterEquipmentScheduleName),
    roleOf<&Set::steamEquipmentSchedule, &Set::setSteamEquipmentSchedule, &Set::resetSteamEquipmentSchedule,
           SteamEquipmentScheduleVC>("Steam Equipment", 10, 1, Field::SteamEquipmentScheduleName),
    roleOf<&Set::otherEquipmentSchedule, &Set::setOtherEquipmentSchedule, &Set::resetOtherEquipmentSchedule,
           OtherEquipmentScheduleVC>("Other Equipment", 12, 0, Field::OtherEquipmentScheduleName),
    roleOf<&Set::infiltrationSchedule, &Set::setInfiltrationSchedule, &Set::resetInfiltrationSchedule,
           InfiltrationScheduleVC>("Infiltration", 12, 1, Field::InfiltrationScheduleName),
  };
  return roles;
}

ScheduleSetRoleController::ScheduleSetRoleController(const ScheduleSetRole& role) : m_role(role) {}

// Empty when nothing is attached, when the attached object's handle is null, or when the object is
// not a default schedule set. The other methods rely on this check before they touch the model.
std::optional<model::DefaultScheduleSet> ScheduleSetRoleController::scheduleSet() const {
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return std::nullopt;
  }
  return m_modelObject->optionalCast<model::DefaultScheduleSet>();
}

// Holds one item at most, and none when there is no set or the slot has no schedule.
std::vector<VTItemId> ScheduleSetRoleController::makeVector() {
  if (const auto set = scheduleSet()) {
    if (const auto schedule = m_role.get(*set)) {
      return {itemIdFromModelObject(*schedule, false)};
    }
  }
  return {};
}

void ScheduleSetRoleController::onRemoveItem(VTItem* /*item*/) {
  if (auto set = scheduleSet()) {
    m_role.reset(*set);
  }
}

// The current schedule is not reset first, so a replacement that is ignored for not being a
// schedule leaves the slot as it was.
void ScheduleSetRoleController::onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) {
  onDrop(replacementItemId);
}

void ScheduleSetRoleController::onDrop(const VTItemId& itemId) {
  auto set = scheduleSet();
  if (!set) {
    return;
  }
  auto object = getModelObject(itemId);
  if (!object || !object->optionalCast<model::Schedule>()) {
    return;
  }
  // A refusal names what the modeller dropped, not its renamed library copy.
  const model::ModelObject dropped = *object;
  // Stays empty for a schedule already in the model, so the cleanup at the end can only undo a
  // library copy and never removes the modeller's own object.
  std::optional<DropAdditions> additions;
  if (fromComponentLibrary(itemId)) {
    object = additions.emplace(set->model()).copyIn(*object);
  }
  const auto schedule = object->optionalCast<model::Schedule>();
  // Success returns before the cleanup, which is what keeps a library copy in the model once the
  // set uses it.
  if (schedule && m_role.set(*set, *schedule)) {
    return;
  }
  // If the copied object does not cast to a schedule, no notice is shown, but the cleanup below
  // still runs.
  if (schedule) {
    RefusalNotices::report(DropRefusals::reasonFor(
      dropped, model::ScheduleTypeRegistrySingleton::instance().findScheduleType(
                   set->iddObjectType(), static_cast<unsigned>(m_role.fieldIndex))));
  }
  // A refused schedule takes its library copy back out of the model.
  if (additions) {
    additions->removeAdded();
  }
}

void ScheduleSetRoleController::onChangeRelationship(const model::ModelObject& /*modelObject*/, int index,
                                                     Handle /*newHandle*/, Handle /*oldHandle*/) {
  // Changes to the set's other fields are ignored, so assigning a lighting schedule does not make
  // the other nine slots send their items again.
  if (index == m_role.fieldIndex) {
    emit itemIds(makeVector());
  }
}

// These constructors take no arguments because make calls them that way. The field named here must
// be the one in the table entry that lists the class, or the slot would show one label and edit
// another field.
HoursOfOperationVC::HoursOfOperationVC()
  : ScheduleSetRoleController(roleWithField(Field::HoursofOperationScheduleName)) {}

NumberOfPeopleVC::NumberOfPeopleVC() : ScheduleSetRoleController(roleWithField(Field::NumberofPeopleScheduleName)) {}

PeopleActivityScheduleVC::PeopleActivityScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::PeopleActivityLevelScheduleName)) {}

LightingScheduleVC::LightingScheduleVC() : ScheduleSetRoleController(roleWithField(Field::LightingScheduleName)) {}

ElectricEquipmentScheduleVC::ElectricEquipmentScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::ElectricEquipmentScheduleName)) {}

GasEquipmentScheduleVC::GasEquipmentScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::GasEquipmentScheduleName)) {}

HotWaterEquipmentScheduleVC::HotWaterEquipmentScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::HotWaterEquipmentScheduleName)) {}

SteamEquipmentScheduleVC::SteamEquipmentScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::SteamEquipmentScheduleName)) {}

OtherEquipmentScheduleVC::OtherEquipmentScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::OtherEquipmentScheduleName)) {}

InfiltrationScheduleVC::InfiltrationScheduleVC()
  : ScheduleSetRoleController(roleWithField(Field::InfiltrationScheduleName)) {}

}  // namespace vantora
