/*
 * Builds one static table with a row per load class and answers questions about a load by finding
 * its row. A row stores its operations as plain function pointers that cast the generic object to
 * the row's class, and an operation the class lacks stays null, so a caller tests the pointer
 * before the call. Loads are matched on loadType and definitions on definitionType, while the two
 * multiplier getters skip the table and go through the common instance base. Dropping a definition
 * joins these parts: its row is found, the definition is brought into the parent's model, the row
 * makes the load, and a failure undoes what was added.
 */
#include "LoadKinds.hpp"

#include <shared_gui_components/DropAdditions.hpp>

#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>

#include <type_traits>

namespace vantora {

namespace {

  // Stands in for D on classes without a definition. It is only compared as a type and no object
  // of it is made.
  struct NoDefinition
  {};

  // One row from the load class T (and, for the nine instance kinds, its
  // definition class D). People keep their occupancy schedule under another
  // name and alone have an activity schedule; internal mass has no schedule.
  template <typename T, typename D = NoDefinition>
  LoadKind row(const char* label, const char* icon) {
    // These flags must be compile-time constants, because `if constexpr` then discards the
    // branches a class cannot compile. NoDefinition, for instance, has no iddObjectType(), so the
    // instance branch may not be instantiated for an infiltration class.
    constexpr bool isInstance = !std::is_same_v<D, NoDefinition>;
    constexpr bool isPeople = std::is_same_v<T, model::People>;
    constexpr bool hasSchedule = !std::is_same_v<T, model::InternalMass>;
    // The initialisers are positional and follow the member order of LoadKind: type, label, icon,
    // empty definitionType, then eleven null pointers. A member inserted in the struct shifts
    // them, so both places change together.
    LoadKind kind{T::iddObjectType(), label, icon, std::nullopt, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr,            nullptr, nullptr, nullptr,      nullptr, nullptr};
    if constexpr (isInstance) {
      kind.definitionType = D::iddObjectType();
      // A lambda without captures converts to a function pointer; the class it serves comes from T
      // alone. Since it casts without testing, the load passed in must be of this row's loadType.
      kind.setMultiplier = [](model::ModelObject& load, double value) { return load.cast<T>().setMultiplier(value); };
      kind.resetMultiplier = [](model::ModelObject& load) { load.cast<T>().resetMultiplier(); };
      // The only operation that tests its argument: a definition that is not a D gives an empty
      // result instead of a load.
      kind.newLoad = [](const model::SpaceLoadDefinition& definition) -> std::optional<model::SpaceLoadInstance> {
        if (auto typed = definition.optionalCast<D>()) {
          return T(*typed);
        }
        return std::nullopt;
      };
    }
    // People is tested first because hasSchedule is true for it as well, and only the
    // people-specific names may be compiled for it. Internal mass matches neither branch and keeps
    // all eight schedule pointers null.
    if constexpr (isPeople) {
      kind.schedule = [](const model::ModelObject& load) { return load.cast<T>().numberofPeopleSchedule(); };
      kind.setSchedule = [](model::ModelObject& load, const model::Schedule& schedule) {
        return load.cast<T>().setNumberofPeopleSchedule(schedule);
      };
      kind.resetSchedule = [](model::ModelObject& load) { load.cast<T>().resetNumberofPeopleSchedule(); };
      kind.isScheduleDefaulted = [](const model::ModelObject& load) {
        return load.cast<T>().isNumberofPeopleScheduleDefaulted();
      };
      kind.activitySchedule = [](const model::ModelObject& load) { return load.cast<T>().activityLevelSchedule(); };
      kind.setActivitySchedule = [](model::ModelObject& load, const model::Schedule& schedule) {
        return load.cast<T>().setActivityLevelSchedule(schedule);
      };
      kind.resetActivitySchedule = [](model::ModelObject& load) { load.cast<T>().resetActivityLevelSchedule(); };
      kind.isActivityScheduleDefaulted = [](const model::ModelObject& load) {
        return load.cast<T>().isActivityLevelScheduleDefaulted();
      };
    } else if constexpr (hasSchedule) {
      // The activity pointers are left null here, so a non-null activitySchedule marks the people
      // row.
      kind.schedule = [](const model::ModelObject& load) { return load.cast<T>().schedule(); };
      kind.setSchedule = [](model::ModelObject& load, const model::Schedule& schedule) {
        return load.cast<T>().setSchedule(schedule);
      };
      kind.resetSchedule = [](model::ModelObject& load) { load.cast<T>().resetSchedule(); };
      kind.isScheduleDefaulted = [](const model::ModelObject& load) { return load.cast<T>().isScheduleDefaulted(); };
    }
    return kind;
  }

}  // namespace

const std::array<LoadKind, loadKindCount>& loadKinds() {
  // Built once, on the first call, and kept until the program ends. The lookups below hand out
  // pointers into this array, which is why it must not become a local copy. loadKindCount has to
  // follow the number of rows.
  static const std::array<LoadKind, loadKindCount> kinds = {
    row<model::InternalMass, model::InternalMassDefinition>("Internal Mass", ":/images/mini_icons/internal_mass.png"),
    row<model::People, model::PeopleDefinition>("People", ":/images/mini_icons/people.png"),
    row<model::Lights, model::LightsDefinition>("Lights", ":/images/mini_icons/lights.png"),
    row<model::Luminaire, model::LuminaireDefinition>("Luminaire", ":/images/mini_icons/luminaire.png"),
    row<model::ElectricEquipment, model::ElectricEquipmentDefinition>("Electric Equipment",
                                                                      ":/images/mini_icons/electric_equipment.png"),
    row<model::GasEquipment, model::GasEquipmentDefinition>("Gas Equipment", ":/images/mini_icons/gas_equipment.png"),
    row<model::HotWaterEquipment, model::HotWaterEquipmentDefinition>("Hot Water Equipment",
                                                                      ":/images/mini_icons/steam_equipment.png"),
    row<model::SteamEquipment, model::SteamEquipmentDefinition>("Steam Equipment",
                                                                ":/images/mini_icons/steam_equipment.png"),
    row<model::OtherEquipment, model::OtherEquipmentDefinition>("Other Equipment",
                                                                ":/images/mini_icons/other_equipment.png"),
    row<model::SpaceInfiltrationDesignFlowRate>("Space Infiltration Design Flow Rate",
                                                ":/images/mini_icons/infiltration.png"),
    row<model::SpaceInfiltrationEffectiveLeakageArea>("Space Infiltration Effective Leakage Area",
                                                      ":/images/mini_icons/mini_infiltration_leak.png"),
  };
  return kinds;
}

// Scans for the row with exactly the object's type. The returned pointer belongs to the static
// table, so callers neither free it nor need to copy the row.
const LoadKind* loadKindOf(const model::ModelObject& load) {
  // The eleven classes are concrete, so the type decides as a cast would.
  const IddObjectType type = load.iddObjectType();
  for (const auto& kind : loadKinds()) {
    if (kind.loadType == type) {
      return &kind;
    }
  }
  return nullptr;
}

const LoadKind* loadKindForDefinition(const model::ModelObject& definition) {
  const IddObjectType type = definition.iddObjectType();
  for (const auto& kind : loadKinds()) {
    // The two infiltration rows have no definitionType, so it is tested before it is read. A
    // LightsDefinition skips the internal mass and people rows and returns the lights row.
    if (kind.definitionType && *kind.definitionType == type) {
      return &kind;
    }
  }
  return nullptr;
}

// A result of 0.0 does not tell an object without a multiplier from an instance whose multiplier
// is 0; the row's setMultiplier pointer tells them apart.
double loadMultiplier(const model::ModelObject& load) {
  const auto instance = load.optionalCast<model::SpaceLoadInstance>();
  return instance ? instance->multiplier() : 0.0;
}

// False also for an object that is no instance, so it does not by itself mean that a multiplier
// was set.
bool isLoadMultiplierDefaulted(const model::ModelObject& load) {
  const auto instance = load.optionalCast<model::SpaceLoadInstance>();
  return instance && instance->isMultiplierDefaulted();
}

std::optional<model::SpaceLoadInstance> addLoadFromDefinition(const model::ModelObject& definition,
                                                              const model::ModelObject& parent) {
  const auto typed = definition.optionalCast<model::SpaceLoadDefinition>();
  const LoadKind* kind = loadKindForDefinition(definition);
  const auto parentObject = parent.optionalCast<model::ParentObject>();
  // Every precondition is checked before anything is copied or created, so this return leaves both
  // models as they were. The newLoad test comes before the call below, since the pointer may be
  // null in a row.
  if (!typed || !kind || !kind->newLoad || !parentObject) {
    return std::nullopt;
  }
  // A load never points into another model: a library definition is
  // copied in first, and what came with it goes again if no load comes of it.
  DropAdditions additions(parent.model());
  // Starts as the dropped definition itself. When it already lives in the parent's model no copy
  // is made and the new load shares it with the loads that use it.
  std::optional<model::SpaceLoadDefinition> own = typed;
  if (typed->model() != parent.model()) {
    // If the copy does not cast back, `own` becomes empty, no load is made, and the failure branch
    // below clears the copy away.
    own = additions.copyIn(*typed).optionalCast<model::SpaceLoadDefinition>();
  }
  std::optional<model::SpaceLoadInstance> load;
  if (own) {
    load = kind->newLoad(*own);
  }
  // setParent is reached only when there is a load, and its false result counts as a failure just
  // as a missing load does. Both cases share one clean-up, which covers a copied definition as
  // well as the load.
  if (!load || !load->setParent(*parentObject)) {
    // No orphan load is left behind for a parent that refused it.
    additions.removeAdded();
    return std::nullopt;
  }
  return load;
}

}  // namespace vantora
