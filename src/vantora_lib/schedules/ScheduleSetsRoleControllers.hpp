#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESETSROLECONTROLLERS_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESETSROLECONTROLLERS_HPP

// The controllers of a schedule set's ten role zones. One base, driven by a
// row of the role table (label, grid cell, field index, getter, setter,
// reset), shows the role's schedule, sets it from a drop, resets it from the
// remove button and re-reports when that one field changes. The ten named
// classes only choose their row.

#include <shared_gui_components/lists/ModelObjectVectorController.hpp>

#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>

#include <array>
#include <optional>

namespace vantora {

class ScheduleSetRoleController;

struct ScheduleSetRole
{
  const char* label;
  // The label's grid cell; the zone sits in the cell below.
  int row;
  int column;
  int fieldIndex;
  std::optional<model::Schedule> (*get)(const model::DefaultScheduleSet& set);
  bool (*set)(model::DefaultScheduleSet& set, const model::Schedule& schedule);
  void (*reset)(model::DefaultScheduleSet& set);
  ScheduleSetRoleController* (*create)();
};

inline constexpr std::size_t ScheduleSetRoleCount = 10;

// The ten roles in the order the inspector builds them (its grid order).
const std::array<ScheduleSetRole, ScheduleSetRoleCount>& scheduleSetRoles();

class ScheduleSetRoleController : public ModelObjectVectorController
{
  Q_OBJECT

 public:
  ~ScheduleSetRoleController() override = default;

  const ScheduleSetRole& role() const { return m_role; }
  // The attached set while it is alive.
  std::optional<model::DefaultScheduleSet> scheduleSet() const;

  std::vector<VTItemId> makeVector() override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) override;
  void onDrop(const VTItemId& itemId) override;

 protected:
  explicit ScheduleSetRoleController(const ScheduleSetRole& role);

  void onChangeRelationship(const model::ModelObject& modelObject, int index, Handle newHandle,
                            Handle oldHandle) override;

 private:
  const ScheduleSetRole& m_role;
};

// Named for the zones and the meta-object; each chooses its row.
class HoursOfOperationVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  HoursOfOperationVC();
};

class NumberOfPeopleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  NumberOfPeopleVC();
};

class PeopleActivityScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  PeopleActivityScheduleVC();
};

class LightingScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  LightingScheduleVC();
};

class ElectricEquipmentScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  ElectricEquipmentScheduleVC();
};

class GasEquipmentScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  GasEquipmentScheduleVC();
};

class HotWaterEquipmentScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  HotWaterEquipmentScheduleVC();
};

class SteamEquipmentScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  SteamEquipmentScheduleVC();
};

class OtherEquipmentScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  OtherEquipmentScheduleVC();
};

class InfiltrationScheduleVC : public ScheduleSetRoleController
{
  Q_OBJECT
 public:
  InfiltrationScheduleVC();
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESETSROLECONTROLLERS_HPP
