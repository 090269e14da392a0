/*
 * Collects the loads of a space or space type into one flat list and derives the column lists from
 * it. Every column list has exactly one entry per load, so index i means the same load in each of
 * them and the grid's sub-rows line up. A load without a value for a column leaves an empty entry
 * and is never skipped.
 */
#include "LoadColumns.hpp"

#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>

namespace vantora {

namespace {

  // The typed objects are stored as plain ModelObject handles; the column functions below find the
  // kind again with optionalCast.
  template <typename T>
  void append(std::vector<model::ModelObject>& loads, const std::vector<T>& objects) {
    loads.insert(loads.end(), objects.begin(), objects.end());
  }

  // `keep` returns the entry for one load, or nullopt for a gap. For a people load followed by an
  // infiltration load, the definition column gives two entries: the definition, then an empty one.
  template <typename Keep>
  LoadEntries entries(const std::vector<model::ModelObject>& loads, Keep keep) {
    LoadEntries result;
    result.reserve(loads.size());
    for (const model::ModelObject& load : loads) {
      result.push_back(keep(load));
    }
    return result;
  }

}  // namespace

// The order of these calls is the order of the rows and has to agree with loadKinds(); a new kind
// needs its place in both.
template <typename Holder>
std::vector<model::ModelObject> loadsHeldBy(const Holder& holder) {
  std::vector<model::ModelObject> loads;
  append(loads, holder.internalMass());
  append(loads, holder.people());
  append(loads, holder.lights());
  append(loads, holder.luminaires());
  append(loads, holder.electricEquipment());
  append(loads, holder.gasEquipment());
  append(loads, holder.hotWaterEquipment());
  append(loads, holder.steamEquipment());
  append(loads, holder.otherEquipment());
  append(loads, holder.spaceInfiltrationDesignFlowRates());
  append(loads, holder.spaceInfiltrationEffectiveLeakageAreas());
  return loads;
}

// The template's body is visible only in this source file, so both holder types are instantiated
// here. Any other holder would compile against the header but fail to link.
template std::vector<model::ModelObject> loadsHeldBy<model::Space>(const model::Space& holder);
template std::vector<model::ModelObject> loadsHeldBy<model::SpaceType>(const model::SpaceType& holder);

LoadEntries loadInstanceEntries(const std::vector<model::ModelObject>& loads) {
  return entries(loads, [](const model::ModelObject& load) -> std::optional<model::ModelObject> {
    if (!load.optionalCast<model::SpaceLoadInstance>()) {
      return std::nullopt;
    }
    return load;
  });
}

// Internal mass is the one kind left empty. Infiltration keeps its entry although it is no
// SpaceLoadInstance, so that cast could not serve as the test here.
LoadEntries loadScheduleEntries(const std::vector<model::ModelObject>& loads) {
  return entries(loads, [](const model::ModelObject& load) -> std::optional<model::ModelObject> {
    if (load.optionalCast<model::InternalMass>()) {
      return std::nullopt;
    }
    return load;
  });
}

LoadEntries peopleEntries(const std::vector<model::ModelObject>& loads) {
  return entries(loads, [](const model::ModelObject& load) -> std::optional<model::ModelObject> {
    if (!load.optionalCast<model::People>()) {
      return std::nullopt;
    }
    return load;
  });
}

// The entry is the definition, not the load, so two loads that share a definition yield it twice.
// An instance whose definition is not set gets an empty entry, like infiltration.
LoadEntries loadDefinitionEntries(const std::vector<model::ModelObject>& loads) {
  return entries(loads, [](const model::ModelObject& load) -> std::optional<model::ModelObject> {
    if (const auto instance = load.optionalCast<model::SpaceLoadInstance>()) {
      if (auto definition = instance->definition()) {
        return model::ModelObject(*definition);
      }
    }
    return std::nullopt;
  });
}

}  // namespace vantora
