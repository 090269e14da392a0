#ifndef VANTORA_LIB_LOADS_LOADKINDS_HPP
#define VANTORA_LIB_LOADS_LOADKINDS_HPP

// The eleven kinds of load a space or space type holds, in the order the
// grids list them, with what the grids do by kind: the multiplier of the nine
// instance kinds, the schedule of all but internal mass, the activity schedule
// of people, and a new load made from a dropped definition. An operation a
// kind does not have is a null function.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <array>
#include <optional>

namespace vantora {

namespace model {
  class Schedule;
  class SpaceLoadDefinition;
  class SpaceLoadInstance;
}  // namespace model

struct LoadKind
{
  IddObjectType loadType;
  // The kind's name in lists and filters.
  const char* label;
  // ":/images/mini_icons/…"; hot water equipment shares steam equipment's.
  const char* icon;
  // The definition type a new load of this kind is made from; none for the
  // two infiltration kinds, which have no definition.
  std::optional<IddObjectType> definitionType;

  // Each function takes a load of this kind.
  bool (*setMultiplier)(model::ModelObject& load, double value);
  void (*resetMultiplier)(model::ModelObject& load);

  std::optional<model::Schedule> (*schedule)(const model::ModelObject& load);
  bool (*setSchedule)(model::ModelObject& load, const model::Schedule& schedule);
  void (*resetSchedule)(model::ModelObject& load);
  bool (*isScheduleDefaulted)(const model::ModelObject& load);

  std::optional<model::Schedule> (*activitySchedule)(const model::ModelObject& load);
  bool (*setActivitySchedule)(model::ModelObject& load, const model::Schedule& schedule);
  void (*resetActivitySchedule)(model::ModelObject& load);
  bool (*isActivityScheduleDefaulted)(const model::ModelObject& load);

  // A new load of this kind using `definition`, which must be of definitionType.
  std::optional<model::SpaceLoadInstance> (*newLoad)(const model::SpaceLoadDefinition& definition);
};

constexpr std::size_t loadKindCount = 11;

const std::array<LoadKind, loadKindCount>& loadKinds();

// The kind of `load`; null for an object that is no load of a space.
const LoadKind* loadKindOf(const model::ModelObject& load);

// The kind whose loads use definitions like `definition`; null for a
// definition no space load uses (water use equipment).
const LoadKind* loadKindForDefinition(const model::ModelObject& definition);

// The multiplier of one of the nine instance kinds; 0 for anything else.
double loadMultiplier(const model::ModelObject& load);
bool isLoadMultiplierDefaulted(const model::ModelObject& load);

// A new load of the definition's kind whose parent is `parent` (a space or
// space type). A definition of another model is copied into the parent's
// model first. Empty, with nothing left in either model, for anything that
// is no definition of a space load or a parent that refuses the load.
std::optional<model::SpaceLoadInstance> addLoadFromDefinition(const model::ModelObject& definition,
                                                              const model::ModelObject& parent);

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_LOADKINDS_HPP
