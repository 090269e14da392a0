/*
 * Repairs a model whose objects are already in place and reports the repairs as warning texts.
 * mendLoadedModel works in a fixed order: schedule rules, rulesets, day profiles, loop links,
 * missing loop ends, then HVAC companions, refrigeration and variable refrigerant flow. The steps
 * share one warnings vector, so messages appear in the order the work was done. mendHVACCompanions
 * can also be called by itself with its own way of naming objects. Equipment lists and sizing
 * objects join without a warning, while dropped entries, new performance objects and new unit
 * parts are reported.
 */
#include <roriruveru/model/core/LoadedModelChecks.hpp>

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/idd/VT_Sizing_Zone_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ZoneHVAC_EquipmentList_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <unordered_set>

namespace vantora::model::detail {

// Rules and rulesets come before the day profiles so that any day created for them is already in
// the model when the profiles are checked. The companions come after the link cuts, so they are
// judged on the topology that remains.
std::vector<std::string> mendLoadedModel(const Model& model) {
  std::vector<std::string> warnings;
  // The query returns its own vector of handles, so removing a rule inside the loop does not
  // disturb the iteration.
  for (auto& rule : model.getConcreteModelObjects<ScheduleRule>()) {
    if (!rule.getTarget(ScheduleRule::rulesetIndex)) {
      // The text is built before remove() because it reads the name from the rule.
      warnings.push_back("Schedule rule '" + rule.nameString() + "' belongs to no ruleset and is left out");
      rule.remove();
    } else if (!rule.getTarget(ScheduleRule::dayScheduleIndex)) {
      warnings.push_back("Schedule rule '" + rule.nameString() + "' has no day profile; it gets one holding 0");
      // The temporary ScheduleDay is only a handle; the object it created stays in the model and
      // the rule then points to it.
      rule.setPointer(ScheduleRule::dayScheduleIndex, ScheduleDay(model).handle());
    }
  }
  for (auto& ruleset : model.getConcreteModelObjects<ScheduleRuleset>()) {
    if (!ruleset.getTarget(ScheduleRuleset::defaultDayIndex)) {
      warnings.push_back("Schedule ruleset '" + ruleset.nameString() + "' has no default day; it gets one holding 0");
      ruleset.setPointer(ScheduleRuleset::defaultDayIndex, ScheduleDay(model).handle());
    }
  }
  for (auto& day : model.getConcreteModelObjects<ScheduleDay>()) {
    // The return value says whether anything was changed, so a profile that was already in order
    // gives no warning.
    if (day.mendStoredProfile()) {
      warnings.push_back("Day profile '" + day.nameString()
                         + "' had times out of order, repeated or not ending at 24:00; they are put right");
    }
  }
  // Loops: links that break the topology are cut, each named.
  for (auto& warning : cutBrokenLinks(model.getImpl<vantora::detail::Workspace_Impl>()->objects())) {
    warnings.push_back(std::move(warning));
  }
  // A loop whose file named no end node, or lost one to a cut, is kept as it
  // is: which node should end it is a guess, but the modeller must know.
  for (const auto& loop : model.getModelObjects<Loop>()) {
    const auto missing = loop.missingEndNodes();
    if (missing.empty()) {
      continue;
    }
    std::string ends;
    for (const auto& end : missing) {
      // The separator goes in only once something is there: two missing ends "A" and "B" give "A"
      // and then "A, B".
      ends += (ends.empty() ? "" : ", ") + end;
    }
    warnings.push_back(loop.iddObjectType().valueDescription() + " '" + loop.nameString() + "' is left without its "
                       + ends + "; its diagram cannot be drawn until the loop is replaced");
  }
  mendHVACCompanions(model, warnings);
  mendLoadedRefrigeration(model, warnings);
  mendLoadedVariableRefrigerantFlow(model, warnings);
  return warnings;
}

// The objects are free, not yet in a model, and the list is placed before the sizing. With both
// flags false nothing is appended.
void appendHVACCompanions(std::vector<IdfObject>& objects, const UUID& zone, bool list, bool sizing) {
  if (!list && !sizing) {
    return;
  }
  // The link to the zone is written as the text of its handle, which works even when the zone
  // itself is not in a model yet.
  const std::string zoneHandle = toString(zone);
  if (list) {
    objects.emplace_back(ZoneHVACEquipmentList::iddObjectType())
      .setString(VT_ZoneHVAC_EquipmentListFields::ThermalZoneName, zoneHandle);
  }
  if (sizing) {
    objects.emplace_back(SizingZone::iddObjectType()).setString(VT_Sizing_ZoneFields::ZoneName, zoneHandle);
  }
}

void mendHVACCompanions(const Model& model, std::vector<std::string>& warnings, const DescribeObject& describe) {
  const auto described = [&describe](const ModelObject& object) {
    // An empty std::function tests false, so callers that pass no describe get the default form.
    return describe ? describe(object) : object.iddObjectType().valueDescription() + " '" + object.nameString() + "'";
  };
  auto lacks = [](const ModelObject& owner, IddObjectType type) { return childrenOf(*owner.getImpl(), type).empty(); };
  // Handles of equipment already claimed, shared across all zones: the first list to name a piece
  // keeps it, and a repeat within the same list is dropped too.
  std::unordered_set<std::string> listed;
  const auto zones = model.getConcreteModelObjects<ThermalZone>();
  // A model read from an engine input lacks both for every zone: they join in
  // one addition, in the order and with the names and fields the
  // constructors would give them one zone at a time.
  std::vector<IdfObject> companions;
  // Runs parallel to zones by index and remembers which lists are new, since those are empty and
  // need no look later.
  std::vector<bool> listMade(zones.size(), false);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    listMade[i] = lacks(zones[i], ZoneHVACEquipmentList::iddObjectType());
    appendHVACCompanions(companions, zones[i].handle(), listMade[i], lacks(zones[i], SizingZone::iddObjectType()));
  }
  // addObjects is called on a copy of the handle, which shares the same objects. An empty result
  // means the joint addition gave nothing, and the zones are then served one at a time.
  if (!companions.empty() && Model(model).addObjects(std::move(companions)).empty()) {
    for (std::size_t i = 0; i < zones.size(); ++i) {
      // Each lack is tested again rather than taken from listMade, so nothing already present is
      // made twice. The local handle may go out of scope; the object stays with the model.
      if (lacks(zones[i], ZoneHVACEquipmentList::iddObjectType())) {
        ZoneHVACEquipmentList list(zones[i]);
      }
      if (lacks(zones[i], SizingZone::iddObjectType())) {
        SizingZone sizing(zones[i]);
      }
    }
  }
  // Lists without equipment have nothing to leave out: a model read from
  // an engine input without zone equipment need not look at each zone's.
  bool anyListed = false;
  for (const auto& list : model.getImpl<vantora::detail::Workspace_Impl>()->getObjectsByType(
         ZoneHVACEquipmentList::iddObjectType())) {
    if (list->numExtensibleGroups() > 0) {
      anyListed = true;
      break;
    }
  }
  for (std::size_t i = 0; i < zones.size() && anyListed; ++i) {
    const auto& zone = zones[i];
    if (listMade[i]) {
      continue;  // empty
    }
    // Equipment that is gone, or that an earlier zone lists, leaves this list.
    auto list = *zone.zoneHVACEquipmentList();
    // The index advances only past a kept entry, because erasing moves the next one into the same
    // place. With entries A, gone, B: A is kept at 0, the gone one is erased at 1, B is then read
    // at 1 and kept, and the loop ends at 2.
    for (unsigned group = 0; group < list.numExtensibleGroups();) {
      const auto target = list.getExtensibleGroup(group).getTarget(0);
      // insert() reports false in second when the handle is already there. The target is tested
      // first, so a missing one never reaches the set.
      if (target && listed.insert(toString(target->handle())).second) {
        ++group;
        continue;
      }
      warnings.push_back("Thermal zone '" + zone.nameString() + "' lists equipment that "
                         + (target ? "'" + target->nameString() + "' serves another zone" : std::string("is gone"))
                         + "; the entry is left out");
      list.eraseExtensibleGroup(group);
    }
  }
  for (auto& loop : model.getConcreteModelObjects<AirLoopHVAC>()) {
    // Constructing the sizing object for the loop is what adds it to the model; the variable
    // itself is not needed afterwards.
    if (lacks(loop, SizingSystem::iddObjectType())) {
      SizingSystem sizing(loop);
    }
  }
  for (auto& loop : model.getConcreteModelObjects<PlantLoop>()) {
    if (lacks(loop, SizingPlant::iddObjectType())) {
      SizingPlant sizing(loop);
    }
  }
  // Loops have their availability manager list, outdoor-air controllers their ventilation controller.
  for (auto& loop : model.getModelObjects<Loop>()) {
    if (lacks(loop, AvailabilityManagerAssignmentList::iddObjectType())) {
      AvailabilityManagerAssignmentList list(loop);
    }
  }
  for (auto& controller : model.getConcreteModelObjects<ControllerOutdoorAir>()) {
    // The field index is found by its schema name and dereferenced unchecked, so this text must
    // match the schema exactly.
    const auto field = *controller.iddObject().getFieldIndex("Controller Mechanical Ventilation Name");
    if (!controller.getTarget(field)) {
      // This one is built from the model, not from its owner, so the controller has to be pointed
      // to it explicitly.
      ControllerMechanicalVentilation ventilation(model);
      controller.setPointer(field, ventilation.handle());
    }
  }
  // Solar collectors have their performance object.
  const auto performanceMade = [&](const ModelObject& collector) {
    warnings.push_back(described(collector) + " had no performance object; one with default values is made");
  };
  // The three collector loops differ in type and, for the integral storage collector, in the field
  // name. In each, the reset makes the default object before the warning says so.
  for (auto& collector : model.getConcreteModelObjects<SolarCollectorFlatPlateWater>()) {
    if (!collector.getTarget(*collector.iddObject().getFieldIndex("SolarCollectorPerformance Name"))) {
      collector.resetSolarCollectorPerformance();
      performanceMade(collector);
    }
  }
  for (auto& collector : model.getConcreteModelObjects<SolarCollectorIntegralCollectorStorage>()) {
    if (!collector.getTarget(*collector.iddObject().getFieldIndex("IntegralCollectorStorageParameters Name"))) {
      collector.resetSolarCollectorPerformance();
      performanceMade(collector);
    }
  }
  for (auto& collector : model.getConcreteModelObjects<SolarCollectorFlatPlatePhotovoltaicThermal>()) {
    if (!collector.getTarget(*collector.iddObject().getFieldIndex("SolarCollectorPerformance Name"))) {
      collector.resetSolarCollectorPerformance();
      performanceMade(collector);
    }
  }
  // Units get the parts they always have; water coils on a plant loop their controller.
  std::unordered_set<int> owners;
  for (const auto& slot : partSlots()) {
    // Slots not marked as made are passed over, so a type whose slots are all unmarked does not
    // count as an owner. The set keeps one entry for a type with several slots.
    if (slot.made) {
      owners.insert(static_cast<int>(slot.owner));
    }
  }
  // Only these types have anything to mend; the objects are taken before
  // any is mended, in the order a walk of every model object would meet them.
  std::vector<ImplPtr> mended;
  for (const auto& type : ModelObject::concreteIddObjectTypes()) {
    if (owners.count(type.value()) != 0 || type == IddObjectType::VT_Coil_Heating_Water
        || type == IddObjectType::VT_Coil_Cooling_Water) {
      for (auto& object : model.getImpl<vantora::detail::Workspace_Impl>()->getObjectsByType(type)) {
        mended.push_back(std::move(object));
      }
    }
  }
  // The vector was filled beforehand, so parts created in this loop are not visited themselves.
  for (const auto& impl : mended) {
    auto object = *IdfObject::optionalCastImpl<ModelObject>(impl);
    // Water coils may be here without being owners, hence the second look at the set. An object
    // that gets several parts still gives one warning.
    if (owners.count(object.iddObjectType().value()) != 0 && makeMissingParts(object) > 0) {
      warnings.push_back(described(object) + " lacked parts it needs; new ones are made");
    }
    // Called for every collected object, after its parts are made, and not just for the coils.
    settleWaterCoilController(impl);
  }
}

}  // namespace vantora::model::detail
