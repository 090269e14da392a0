/*
 * Answers questions about a loop by walking its topology: detail::loopEnds gives the end nodes,
 * detail::objectsBetween what lies between them, and the local helpers turn the results into typed
 * objects. Nothing is cached in these methods, so each call asks for the ends again. Getters that
 * return a single node, splitter or mixer throw when it is missing, while the list and handle
 * queries return an empty result. Cloning rebuilds a loop from its supply side.
 */
#include <roriruveru/model/Loop.hpp>

#include <roriruveru/model/AirLoopHVAC.hpp>
#include <roriruveru/model/HVACTopology.hpp>
#include <roriruveru/model/Mixer.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Node.hpp>
#include <roriruveru/model/PlantLoop.hpp>
#include <roriruveru/model/Schedule.hpp>
#include <roriruveru/model/Splitter.hpp>
#include <roriruveru/model/StraightComponent.hpp>
#include <roriruveru/utilities/core/Exception.hpp>

#include <algorithm>

namespace vantora::model {

namespace {

  // A default-constructed type means no filter. The order of the input is kept, so the callers'
  // lists follow the walk through the loop.
  std::vector<ModelObject> filtered(const std::vector<detail::ImplPtr>& objects, IddObjectType type) {
    std::vector<ModelObject> result;
    for (const auto& object : objects) {
      if (type == IddObjectType() || object->iddObjectType() == type) {
        result.push_back(IdfObject::optionalCastImpl<ModelObject>(object).value());
      }
    }
    return result;
  }

  // A null pointer and an object of another class end in the same exception, because the getters
  // return by value and cannot report absence otherwise.
  template <typename T>
  T required(const detail::ImplPtr& impl, const char* what) {
    auto typed = impl ? IdfObject::optionalCastImpl<T>(impl) : std::nullopt;
    if (!typed) {
      throw Exception(std::string("The loop has no ") + what);
    }
    return *typed;
  }

  // Handles are compared one by one; no match gives an empty optional.
  std::optional<ModelObject> byHandle(const std::vector<ModelObject>& objects, const Handle& handle) {
    const auto it = std::find_if(objects.begin(), objects.end(), [&](const ModelObject& o) { return o.handle() == handle; });
    return it == objects.end() ? std::nullopt : std::optional<ModelObject>(*it);
  }

}  // namespace

Node Loop::supplyInletNode() const {
  return required<Node>(detail::loopEnds(*getImpl()).supplyInlet, "supply inlet node");
}

// One outlet that is not a Node makes the whole call throw; no outlets at all give an empty list.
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

// The search starts at the first demand inlet, even when there are several. Without inlets null is
// passed on, so that required throws its usual message.
Splitter Loop::demandSplitter() const {
  const auto inlets = detail::loopEnds(*getImpl()).demandInlets;
  return required<Splitter>(
    inlets.empty() ? nullptr : detail::firstOfClass(inlets.front(), detail::ModelClass::Splitter, true),
    "demand splitter");
}

// The counterpart of demandSplitter: the search starts from the outlet end.
Mixer Loop::demandMixer() const {
  const auto outlet = detail::loopEnds(*getImpl()).demandOutlet;
  return required<Mixer>(outlet ? detail::firstOfClass(outlet, detail::ModelClass::Mixer, false) : nullptr,
                         "demand mixer");
}

// Both ends must lie on the supply side of this loop. An end from another loop gives an empty
// list, not an exception.
std::vector<ModelObject> Loop::supplyComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                                IddObjectType type) const {
  const auto all = detail::objectsBetween({detail::loopEnds(*getImpl()).supplyInlet},
                                          detail::loopEnds(*getImpl()).supplyOutlets);
  // Only what lies on this loop's supply side.
  if (std::find(all.begin(), all.end(), inlet.getImpl()) == all.end()
      || std::find(all.begin(), all.end(), outlet.getImpl()) == all.end()) {
    return {};
  }
  return filtered(detail::objectsBetween({inlet.getImpl()}, {outlet.getImpl()}), type);
}

// The supply side runs from one inlet to possibly several outlets; the demand side is the reverse,
// with several inlets and one outlet.
std::vector<ModelObject> Loop::supplyComponents(IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  return filtered(detail::objectsBetween({ends.supplyInlet}, ends.supplyOutlets), type);
}

std::vector<ModelObject> Loop::demandComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                                IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  const auto all = detail::objectsBetween(ends.demandInlets, {ends.demandOutlet});
  if (std::find(all.begin(), all.end(), inlet.getImpl()) == all.end()
      || std::find(all.begin(), all.end(), outlet.getImpl()) == all.end()) {
    return {};
  }
  return filtered(detail::objectsBetween({inlet.getImpl()}, {outlet.getImpl()}), type);
}

std::vector<ModelObject> Loop::demandComponents(IddObjectType type) const {
  const auto ends = detail::loopEnds(*getImpl());
  return filtered(detail::objectsBetween(ends.demandInlets, {ends.demandOutlet}), type);
}

// The demand side is tried when the supply side yields nothing. Each side requires both ends, so a
// range that crosses from supply to demand comes back empty.
std::vector<ModelObject> Loop::components(const HVACComponent& inlet, const HVACComponent& outlet,
                                          IddObjectType type) const {
  auto result = supplyComponents(inlet, outlet, type);
  if (result.empty()) {
    result = demandComponents(inlet, outlet, type);
  }
  return result;
}

// Supply components come first, then those of the demand side.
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

// Looks through both sides without a type filter, so nodes are found too.
std::optional<ModelObject> Loop::component(const Handle& handle) const {
  return byHandle(components(), handle);
}

// The field is found by name, so the index may differ between loop types. The schedule must be
// set: value() throws when the field has no target.
Schedule Loop::availabilitySchedule() const {
  return getModelObjectTarget<Schedule>(*iddObject().getFieldIndex("Availability Schedule Name")).value();
}

bool Loop::setAvailabilitySchedule(const Schedule& schedule) {
  return setPointerTo(*iddObject().getFieldIndex("Availability Schedule Name"), schedule);
}

Loop Loop::clone() const {
  return clone(model());
}

// Copies the name and the supply side's straight components into a new loop of the same kind;
// demand components and other supply objects are not carried over. An air loop keeps its single or
// dual duct layout, and anything else is built as a plant loop.
Loop Loop::clone(const Model& model) const {
  std::optional<Loop> copy;
  if (auto air = optionalCast<AirLoopHVAC>()) {
    copy = AirLoopHVAC(model, air->isDualDuct());
  } else {
    copy = PlantLoop(model);
  }
  copy->setName(nameString());
  // The supply side's straight components, in order, each before the outlet node.
  auto outlet = copy->supplyOutletNodes().front();
  // Each copy goes in just before the outlet, so components A then B end up as inlet, A, B,
  // outlet. Nodes are skipped explicitly because they are straight components too. With more than
  // one supply outlet nothing is copied, as there is no single place to insert.
  for (const auto& object : supplyComponents()) {
    const auto component = object.optionalCast<StraightComponent>();
    if (!component || object.optionalCast<Node>() || copy->supplyOutletNodes().size() != 1) {
      continue;
    }
    auto cloned = component->ModelObject::clone(model).cast<HVACComponent>();
    // A copy that the node refuses is removed again, so that it does not stay in the target model
    // outside the loop.
    if (!cloned.addToNode(outlet)) {
      cloned.remove();
    }
  }
  return *copy;
}

std::vector<IdfObject> Loop::remove() {
  return ModelObject::remove();
}

}  // namespace vantora::model
