/*
 * Answers questions about an HVAC loop by walking the connections between its end nodes, and
 * builds copies of whole loops. The end nodes come from detail::loopEnds at the time of the call.
 * The component queries use them to bound a search with detail::objectsBetween, and the splitter,
 * mixer and handle lookups build on the same walks. Availability managers are reached through an
 * assignment list that points at the loop and is made only when one is first needed. Cloning ties
 * these together: it makes an empty loop of the same kind, copies sizing, schedule and managers,
 * then re-places the equipment side by side along the copy's own nodes.
 */
#include <roriruveru/model/hvac/Loop.hpp>

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/core/Exception.hpp>

#include <algorithm>
#include <iterator>

namespace vantora::model {

namespace {

  // A default-constructed IddObjectType stands for no filter, so every object passes. The order of
  // the input is kept, and clone depends on that to put equipment back in sequence.
  std::vector<ModelObject> filtered(const std::vector<detail::ImplPtr>& objects, IddObjectType type) {
    std::vector<ModelObject> result;
    for (const auto& object : objects) {
      if (type == IddObjectType() || object->iddObjectType() == type) {
        result.push_back(IdfObject::optionalCastImpl<ModelObject>(object).value());
      }
    }
    return result;
  }

  // Turns a null pointer and an object of the wrong class into the same Exception. A null mixer
  // with "demand mixer" as its text, for example, throws "The loop has no demand mixer".
  template <typename T>
  T required(const detail::ImplPtr& impl, const char* what) {
    auto typed = impl ? IdfObject::optionalCastImpl<T>(impl) : std::nullopt;
    if (!typed) {
      throw Exception(std::string("The loop has no ") + what);
    }
    return *typed;
  }

  std::optional<ModelObject> byHandle(const std::vector<ModelObject>& objects, const Handle& handle) {
    const auto it = std::find_if(objects.begin(), objects.end(), [&](const ModelObject& o) { return o.handle() == handle; });
    return it == objects.end() ? std::nullopt : std::optional<ModelObject>(*it);
  }

}  // namespace

Node Loop::supplyInletNode() const {
  return required<Node>(detail::loopEnds(*getImpl()).supplyInlet, "supply inlet node");
}

// An absent end gives an empty vector here, not an exception as in supplyInletNode. Callers that
// take front() need to know first that there is an outlet, which clone ensures through
// missingEndNodes.
std::vector<Node> Loop::supplyOutletNodes() const {
  std::vector<Node> result;
  for (const auto& node : detail::loopEnds(*getImpl()).supplyOutlets) {
    result.push_back(required<Node>(node, "supply outlet node"));
  }
  return result;
}

std::vector<Node> Loop::demandInletNodes() const {
  std::vector<Node> result;
  for (const auto& node : detail::loopEnds(*getImpl()).demandInlets) {
    result.push_back(required<Node>(node, "demand inlet node"));
  }
  return result;
}

Node Loop::demandOutletNode() const {
  return required<Node>(detail::loopEnds(*getImpl()).demandOutlet, "demand outlet node");
}

// Lets a caller test for all four ends without catching exceptions. The names come in a fixed
// order, supply before demand and inlet before outlet, and clone reports just the first. A loop
// lacking its supply outlets and its demand outlet gives "supply outlet node", then "demand outlet
// node".
std::vector<std::string> Loop::missingEndNodes() const {
  const auto ends = detail::loopEnds(*getImpl());
  std::vector<std::string> missing;
  if (!ends.supplyInlet) {
    missing.emplace_back("supply inlet node");
  }
  if (ends.supplyOutlets.empty()) {
    missing.emplace_back("supply outlet node");
  }
  if (ends.demandInlets.empty()) {
    missing.emplace_back("demand inlet node");
  }
  if (!ends.demandOutlet) {
    missing.emplace_back("demand outlet node");
  }
  return missing;
}

// Searches from the first demand inlet only, even when there are several. With no inlet, nullptr
// goes to required, which throws instead of front() being read on an empty vector.
Splitter Loop::demandSplitter() const {
  const auto inlets = detail::loopEnds(*getImpl()).demandInlets;
  return required<Splitter>(
    inlets.empty() ? nullptr : detail::firstOfClass(inlets.front(), detail::ModelClass::Splitter, true),
    "demand splitter");
}

// Mirrors demandSplitter: the search begins at the demand outlet, with the direction flag
// reversed.
Mixer Loop::demandMixer() const {
  const auto outlet = detail::loopEnds(*getImpl()).demandOutlet;
  return required<Mixer>(outlet ? detail::firstOfClass(outlet, detail::ModelClass::Mixer, false) : nullptr,
                         "demand mixer");
}

// Both arguments must lie between this loop's supply ends. If either one is on the demand side or
// elsewhere the result is empty, the same answer as when no object has the requested type.
std::vector<ModelObject> Loop::supplyComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                                IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  // Only what lies on this loop's supply side.
  if (!detail::liesBetween({ends.supplyInlet}, ends.supplyOutlets, inlet.getImpl())
      || !detail::liesBetween({ends.supplyInlet}, ends.supplyOutlets, outlet.getImpl())) {
    return {};
  }
  return filtered(detail::objectsBetween({inlet.getImpl()}, {outlet.getImpl()}), type);
}

std::vector<ModelObject> Loop::supplyComponents(IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  return filtered(detail::objectsBetween({ends.supplyInlet}, ends.supplyOutlets), type);
}

std::vector<ModelObject> Loop::demandComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                                IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  if (!detail::liesBetween(ends.demandInlets, {ends.demandOutlet}, inlet.getImpl())
      || !detail::liesBetween(ends.demandInlets, {ends.demandOutlet}, outlet.getImpl())) {
    return {};
  }
  return filtered(detail::objectsBetween({inlet.getImpl()}, {outlet.getImpl()}), type);
}

std::vector<ModelObject> Loop::demandComponents(IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  return filtered(detail::objectsBetween(ends.demandInlets, {ends.demandOutlet}), type);
}

// Falls back to the demand side whenever the supply side gives nothing, which includes a type
// filter that matched nothing. One argument on each side fails both range checks, so a path that
// crosses from supply to demand is not returned.
std::vector<ModelObject> Loop::components(const HVACComponent& inlet, const HVACComponent& outlet,
                                          IddObjectType type) const {
  auto result = supplyComponents(inlet, outlet, type);
  if (result.empty()) {
    result = demandComponents(inlet, outlet, type);
  }
  return result;
}

// Supply objects come first, then demand objects. The two lists are joined without looking for
// duplicates.
std::vector<ModelObject> Loop::components(IddObjectType type) const {
  auto result = supplyComponents(type);
  for (auto& object : demandComponents(type)) {
    result.push_back(std::move(object));
  }
  return result;
}

std::optional<ModelObject> Loop::supplyComponent(const Handle& handle) const {
  return byHandle(supplyComponents(), handle);
}

std::optional<ModelObject> Loop::demandComponent(const Handle& handle) const {
  return byHandle(demandComponents(), handle);
}

std::optional<ModelObject> Loop::component(const Handle& handle) const {
  return byHandle(components(), handle);
}

// The final value() throws when the field does not point to a Schedule, so a loop is expected to
// have one at all times.
Schedule Loop::availabilitySchedule() const {
  return getModelObjectTarget<Schedule>(*iddObject().getFieldIndex("Availability Schedule Name")).value();
}

// Returns false and leaves the current schedule in place when the limits do not suit the field. If
// the registry has no entry for this object type and field, there is nothing to compare with and
// the schedule is accepted.
bool Loop::setAvailabilitySchedule(const Schedule& schedule) {
  const unsigned index = *iddObject().getFieldIndex("Availability Schedule Name");
  // An on/off schedule: one whose limits say temperatures would switch the
  // loop by their values. A schedule without limits is taken as it is.
  if (const auto limits = schedule.scheduleTypeLimits()) {
    const auto use = ScheduleTypeRegistrySingleton::instance().findScheduleType(iddObjectType(), index);
    if (use && !isCompatible(*use, *limits, false)) {
      return false;
    }
  }
  return setPointerTo(index, schedule);
}

namespace {

  // Finds the list from the other end, by asking which assignment lists refer to this loop. It
  // never creates one, so the read-only methods can use it without changing the model. If several
  // refer to the loop, the first is used.
  std::optional<AvailabilityManagerAssignmentList> assignmentListOf(const Loop& loop) {
    auto lists = loop.getModelObjectSources<AvailabilityManagerAssignmentList>(
      AvailabilityManagerAssignmentList::iddObjectType());
    return lists.empty() ? std::nullopt : std::optional<AvailabilityManagerAssignmentList>(lists.front());
  }

}  // namespace

// Creates a list when the loop has none, so merely calling this can add an object to the model.
// The two add methods go through here; removal and priority changes use assignmentListOf and
// return false when there is no list.
AvailabilityManagerAssignmentList Loop::availabilityManagerAssignmentList() {
  if (auto list = assignmentListOf(*this)) {
    return *list;
  }
  return AvailabilityManagerAssignmentList(*this);
}

std::vector<AvailabilityManager> Loop::availabilityManagers() const {
  const auto list = assignmentListOf(*this);
  return list ? list->availabilityManagers() : std::vector<AvailabilityManager>();
}

bool Loop::addAvailabilityManager(const AvailabilityManager& manager) {
  return availabilityManagerAssignmentList().addAvailabilityManager(manager);
}

bool Loop::addAvailabilityManager(const AvailabilityManager& manager, unsigned priority) {
  return availabilityManagerAssignmentList().addAvailabilityManager(manager, priority);
}

bool Loop::removeAvailabilityManager(const AvailabilityManager& manager) {
  auto list = assignmentListOf(*this);
  return list && list->removeAvailabilityManager(manager);
}

// Returns 0 when the loop has no assignment list.
unsigned Loop::availabilityManagerPriority(const AvailabilityManager& manager) const {
  const auto list = assignmentListOf(*this);
  return list ? list->availabilityManagerPriority(manager) : 0;
}

bool Loop::setAvailabilityManagerPriority(const AvailabilityManager& manager, unsigned priority) {
  auto list = assignmentListOf(*this);
  return list && list->setAvailabilityManagerPriority(manager, priority);
}

Loop Loop::clone() const {
  return clone(model());
}

namespace {

  // Copies of `originals` (nodes skipped) placed one after the other from `start` on.
  void placeCopies(const std::vector<ModelObject>& originals, detail::ImplPtr start, const Model& model) {
    for (const auto& original : originals) {
      // Nodes are not cloned, because positions are taken from the copy's own nodes. Once `start`
      // is null, nothing that remains is placed.
      if (original.optionalCast<Node>() || !start) {
        continue;
      }
      std::optional<HVACComponent> made;
      if (const auto system = original.optionalCast<AirLoopHVACOutdoorAirSystem>()) {
        made = system->clone(model);
      } else {
        made = original.ModelObject::clone(model).cast<HVACComponent>();
      }
      auto copy = *made;
      auto node = IdfObject::optionalCastImpl<Node>(start).value();
      // A copy that cannot be attached is removed so that it does not stay loose in the model.
      // `start` is unchanged, so the next component is tried at the same position.
      if (!copy.addToNode(node)) {
        copy.remove();
        continue;
      }
      start = detail::placedOutletNode(copy.getImpl());
      // An outdoor air system carries equipment on its own two streams. These are filled by
      // recursion from the outboard nodes of the placed copy, which is why this follows addToNode.
      if (const auto system = original.optionalCast<AirLoopHVACOutdoorAirSystem>()) {
        const auto placed = copy.cast<AirLoopHVACOutdoorAirSystem>();
        placeCopies(system->oaComponents(), placed.outboardOANode()->getImpl(), model);
        placeCopies(system->reliefComponents(), placed.outboardReliefNode()->getImpl(), model);
      }
    }
  }

  // Without the ends.
  std::vector<ModelObject> inner(std::vector<ModelObject> objects) {
    if (objects.size() < 2) {
      return {};
    }
    return {objects.begin() + 1, objects.end() - 1};
  }

  // A plant side: its main path before the splitter, each branch, then the
  // main path after the mixer. On the demand side, what also serves another
  // loop stays with that loop.
  void clonePlantSide(const PlantLoop& original, const PlantLoop& copy, bool supply, const Model& model) {
    const Splitter splitter = supply ? original.supplySplitter() : original.demandSplitter();
    const Mixer mixer = supply ? original.supplyMixer() : original.demandMixer();
    const Node inlet = supply ? original.supplyInletNode() : original.demandInletNodes().front();
    const Node outlet = supply ? original.supplyOutletNodes().front() : original.demandOutletNode();
    auto between = [&](const HVACComponent& from, const HVACComponent& to) {
      auto objects = inner(supply ? original.supplyComponents(from, to) : original.demandComponents(from, to));
      if (!supply) {
        // An object is dropped as soon as one of its loop entries names a different loop. A coil
        // on this demand side that also sits in an air loop has such an entry, so it is not copied
        // here.
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [&](const ModelObject& object) {
                                       for (const auto& side : detail::loopsOf(object.getImpl())) {
                                         if (side.loop != original.getImpl()) {
                                           return true;
                                         }
                                       }
                                       return false;
                                     }),
                      objects.end());
      }
      return objects;
    };
    placeCopies(between(inlet, splitter), (supply ? copy.supplyInletNode() : copy.demandInletNodes().front()).getImpl(),
                model);
    for (const auto& branchStart : splitter.outletModelObjects()) {
      // A splitter outlet joined straight to the mixer has nothing between to copy.
      if (branchStart == mixer) {
        continue;
      }
      const auto members = between(branchStart.cast<HVACComponent>(), mixer);
      std::vector<ModelObject> components;
      std::copy_if(members.begin(), members.end(), std::back_inserter(components),
                   [](const ModelObject& object) { return !object.optionalCast<Node>(); });
      // The branch held only nodes, or only equipment shared with other loops, so the copy gets no
      // branch for it.
      if (components.empty()) {
        continue;
      }
      // The first component opens a new branch in the copy, and the rest are chained from its
      // outlet node. If it is refused, the whole branch is left out, since the others would have
      // no node to start from.
      auto first = components.front().ModelObject::clone(model).cast<HVACComponent>();
      auto target = copy;
      const bool added = supply ? target.addSupplyBranchForComponent(first) : target.addDemandBranchForComponent(first);
      if (!added) {
        first.remove();
        continue;
      }
      placeCopies({components.begin() + 1, components.end()}, detail::placedOutletNode(first.getImpl()), model);
    }
    placeCopies(between(mixer, outlet), (supply ? copy.supplyOutletNodes().front() : copy.demandOutletNode()).getImpl(),
                model);
  }

}  // namespace

// The end check comes before anything is created, so this failure leaves the target model
// untouched. It also covers the later front() calls on end nodes in clonePlantSide.
Loop Loop::clone(const Model& model) const {
  // The sides are copied by walking them from end to end.
  if (const auto missing = missingEndNodes(); !missing.empty()) {
    throw Exception("The loop has no " + missing.front());
  }
  std::optional<Loop> copy;
  const auto air = optionalCast<AirLoopHVAC>();
  // A loop that is not an air loop is handled as a plant loop. The dual-duct flag is passed on
  // because the outlets of original and copy are later paired by index.
  if (air) {
    copy = AirLoopHVAC(model, air->isDualDuct());
  } else {
    copy = PlantLoop(model);
  }
  copy->setName(nameString());
  // The copy's own sizing object takes the original's values.
  const IddObjectType sizingType(air ? IddObjectType::VT_Sizing_System : IddObjectType::VT_Sizing_Plant);
  detail::copyFieldValues(detail::sizingChild(*this, sizingType), detail::sizingChild(*copy, sizingType));
  // Into another model, a schedule other than the always-on one comes along.
  const auto schedule = availabilitySchedule();
  // Within one model both loops share the schedule object. Across models the comparison is by
  // name: if the copy's initial schedule has the same name, it is kept and no second one is
  // cloned.
  if (getImpl()->workspace() == copy->getImpl()->workspace()) {
    copy->setAvailabilitySchedule(schedule);
  } else if (schedule.nameString() != copy->availabilitySchedule().nameString()) {
    copy->setAvailabilitySchedule(schedule.ModelObject::clone(model).cast<Schedule>());
  }
  // The availability managers serve the copy too; into another model they come along.
  const bool sameModel = getImpl()->workspace() == copy->getImpl()->workspace();
  for (const auto& manager : availabilityManagers()) {
    copy->addAvailabilityManager(sameModel ? manager : manager.ModelObject::clone(model).cast<AvailabilityManager>());
  }
  if (air) {
    auto copyAir = copy->cast<AirLoopHVAC>();
    copyAir.setNightCycleControlType(air->nightCycleControlType());
    // Cloned even within the same model, unlike the managers, so the two loops do not share one
    // terminal object.
    if (const auto design = air->designZoneTerminal()) {
      copyAir.setDesignZoneTerminal(design->clone(model).cast<HVACComponent>());
    }
  }
  if (air) {
    // The supply side, with any outdoor-air system and the branches of a
    // dual duct; the demand side holds zones only, and a copy has none.
    const auto copyAir = copy->cast<AirLoopHVAC>();
    // With a splitter, the path before it is copied first, then each path from the splitter to
    // outlet i starts at the copy's outlet i. The double bound keeps the index inside both
    // vectors.
    if (const auto splitter = air->supplySplitter()) {
      placeCopies(inner(supplyComponents(supplyInletNode(), *splitter)), copyAir.supplyInletNode().getImpl(), model);
      const auto outlets = supplyOutletNodes();
      const auto copyOutlets = copyAir.supplyOutletNodes();
      for (std::size_t i = 0; i < outlets.size() && i < copyOutlets.size(); ++i) {
        placeCopies(inner(supplyComponents(*splitter, outlets[i])), copyOutlets[i].getImpl(), model);
      }
    } else {
      // No call to inner is needed here: the side's two ends are nodes, and placeCopies skips
      // nodes.
      placeCopies(supplyComponents(), copyAir.supplyInletNode().getImpl(), model);
    }
  } else {
    const auto plant = cast<PlantLoop>();
    const auto copyPlant = copy->cast<PlantLoop>();
    clonePlantSide(plant, copyPlant, true, model);
    clonePlantSide(plant, copyPlant, false, model);
  }
  // Components whose copies could not be attached are absent from the returned loop, and no
  // exception marks their absence.
  return *copy;
}

std::vector<IdfObject> Loop::remove() {
  return ModelObject::remove();
}

}  // namespace vantora::model
