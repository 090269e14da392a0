// Edits of the topology: placing a component on a node, taking it off, branches and removals.

#include <roriruveru/model/hvac/HVACTopologyInternal.hpp>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace vantora::model::detail {

using namespace topology;

namespace {

  using T = IddObjectType;

}  // namespace

namespace {

  // Reconnects around `a -> component -> b` on one path; records what leaves.
  void planAround(const ImplPtr& a, const ImplPtr& b, RemovalPlan& plan,
                  std::vector<std::function<void()>>& actions) {
    const auto ups = upstream({a, "", -1});
    const auto downs = downstream({b, "", -1});
    const bool branchStart = ups.size() == 1 && isClass(*ups.front().object, ModelClass::Splitter)
                             && !isLoopEnd(*a);
    const bool branchEnd = downs.size() == 1 && isClass(*downs.front().object, ModelClass::Mixer) && !isLoopEnd(*b);
    if (branchStart && branchEnd) {
      // Alone on its branch: the branch goes.
      const auto splitter = ups.front().object;
      const auto mixer = downs.front().object;
      plan.leaving.push_back(a);
      plan.leaving.push_back(b);
      actions.push_back([splitter, mixer, a, b] {
        if (auto l = linkBetween(splitter, a)) {
          erasePortGroup(splitter, l->field);
        }
        if (auto l = linkBetween(b, mixer)) {
          erasePortGroup(mixer, l->field);
        }
        const auto outlets = portsOf(*splitter, false, "main");
        if (outlets.empty()) {
          appendPortGroup(splitter, 0, mixer);
        }
      });
      return;
    }
    if (!isLoopEnd(*b) && downs.size() == 1) {
      const auto next = downs.front().object;
      plan.leaving.push_back(b);
      plan.handOvers.emplace_back(b, a);
      actions.push_back([a, b] { handOverSetpointManagers(b, a); });
      actions.push_back([a, b, next] {
        // The node goes, so the link out of it is held by what follows it.
        if (auto l = linkBetween(b, next); l && l->holder == next) {
          writePort(next, l->field, a);
        }
      });
      return;
    }
    if (!isLoopEnd(*a) && ups.size() == 1) {
      const auto previous = ups.front().object;
      plan.leaving.push_back(a);
      plan.handOvers.emplace_back(a, b);
      actions.push_back([a, b] { handOverSetpointManagers(a, b); });
      actions.push_back([a, b, previous] {
        if (auto l = linkBetween(previous, a)) {
          if (l->holder == previous) {
            writePort(previous, l->field, b);
          } else {
            // Two nodes meet: the downstream one holds the link.
            link(previous, -1, b, -1);
          }
        }
      });
      return;
    }
    // Both ends are the loop's own: they meet.
    actions.push_back([a, b] { link(a, -1, b, -1); });
  }

  // planAround on every flow path where the object sits between two nodes
  // (its outdoor-air and relief paths leave with it instead), except on the
  // loops in `leavingLoops`; whether it sits on any.
  bool planAroundPaths(const ImplPtr& object, RemovalPlan& plan, std::vector<std::function<void()>>& actions,
                       const std::unordered_set<const Impl*>& leavingLoops = {}) {
    bool connected = false;
    for (const auto& path : pathsOf(object->iddObjectType())) {
      if (path == "outdoor" || path == "relief") {
        continue;
      }
      if (!leavingLoops.empty()) {
        const auto side = loopOf(object, path);
        if (side && leavingLoops.count(side->loop.get()) != 0) {
          continue;
        }
      }
      const auto inlets = portsOf(*object, true, path);
      const auto outlets = portsOf(*object, false, path);
      if (inlets.size() != 1 || outlets.size() != 1) {
        continue;
      }
      auto a = targetOf(*object, inlets.front().field);
      auto b = targetOf(*object, outlets.front().field);
      if (!a || !b || !isNode(*a) || !isNode(*b)) {
        continue;
      }
      connected = true;
      planAround(a, b, plan, actions);
    }
    return connected;
  }

}  // namespace

std::optional<RemovalPlan> removalPlanOf(const ImplPtr& object) {
  if (!object->workspace() || isLoop(*object)) {
    return std::nullopt;
  }
  if (isTopologyFixture(*object)) {
    return RemovalPlan{};
  }
  if (!isClass(*object, ModelClass::HVACComponent) || isNode(*object)) {
    return std::nullopt;
  }
  RemovalPlan plan;
  plan.leaving.push_back(object);
  // Only what leaves is wanted here; the links are mended when the removal happens.
  std::vector<std::function<void()>> actions;
  bool connected = false;
  if (object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
    // Its outdoor-air and relief paths leave with it.
    for (const auto& path : {std::string("outdoor"), std::string("relief")}) {
      for (const auto& port : portsOf(*object)) {
        if (port.path != path) {
          continue;
        }
        Hop hop{object, path, -1};
        std::unordered_set<const Impl*> seen{object.get()};
        for (;;) {
          const auto next = port.inlet ? upstream(hop) : downstream(hop);
          if (next.empty() || !seen.insert(next.front().object.get()).second) {
            break;
          }
          hop = next.front();
          plan.leaving.push_back(hop.object);
        }
      }
    }
  }
  // Zones leave with their branches, from the splitters' outlets to the mixer's inlet.
  if (object->iddObjectType() == T::VT_ThermalZone) {
    const auto branches = zoneBranches(object);
    if (branches.empty()) {
      return std::nullopt;
    }
    for (const auto& branch : branches) {
      for (const auto& member : branch.members) {
        plan.leaving.push_back(member);
      }
    }
    return plan;
  }
  connected = planAroundPaths(object, plan, actions);
  if (!connected && plan.leaving.size() == 1) {
    return std::nullopt;
  }
  return plan;
}

std::vector<ImplPtr> loopRemovalSet(const ImplPtr& loop) {
  std::vector<ImplPtr> result{loop};
  const auto ends = loopEnds(*loop);
  // An air loop's supply components have no use without it: a water coil
  // there leaves its plant loop too. Elsewhere the other loop keeps its side
  // of a component, as a zone unit keeps its coil.
  const bool airLoop = loop->iddObjectType() == T::VT_AirLoopHVAC;
  std::unordered_set<const Impl*> seen{loop.get()};
  std::vector<ImplPtr> staying;
  auto take = [&](const ImplPtr& member, bool supply) {
    if (member->iddObjectType() == T::VT_ThermalZone) {
      return;  // zones stay
    }
    if (!isNode(*member) && !(airLoop && supply) && loopsOf(member).size() > 1) {
      staying.push_back(member);
      return;
    }
    if (seen.insert(member.get()).second) {
      result.push_back(member);
    }
  };
  for (const auto& member : objectsBetween({ends.supplyInlet}, ends.supplyOutlets)) {
    take(member, true);
  }
  for (const auto& member : objectsBetween(ends.demandInlets, {ends.demandOutlet})) {
    take(member, false);
  }
  // Outdoor-air systems take their paths along.
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (result[i]->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
      if (auto plan = removalPlanOf(result[i])) {
        for (const auto& member : plan->leaving) {
          if (seen.insert(member.get()).second) {
            result.push_back(member);
          }
        }
      }
    }
  }
  // A part of a unit that stays (a fan coil's coil, a water heater's tank)
  // stays in it and only leaves the loop; a part of a part, likewise.
  for (bool kept = true; kept;) {
    kept = false;
    for (auto it = result.begin() + 1; it != result.end();) {
      const auto owner = isNode(**it) ? nullptr : parentOf(**it);
      if (owner && seen.count(owner.get()) == 0) {
        seen.erase(it->get());
        staying.push_back(*it);
        it = result.erase(it);
        kept = true;
      } else {
        ++it;
      }
    }
  }
  // A water coil that stays off this plant loop needs no controller.
  for (const auto& member : staying) {
    if (!isClass(*member, ModelClass::WaterToAirComponent)) {
      continue;
    }
    const auto side = loopOf(member, "water");
    if (!side || side->loop != loop) {
      continue;
    }
    for (auto& controller : childrenOf(*member, T::VT_Controller_WaterCoil)) {
      if (seen.insert(controller.get()).second) {
        result.push_back(std::move(controller));
      }
    }
  }
  return result;
}

namespace {

  std::vector<std::function<void()>> actionsFor(const ImplPtr& object,
                                                const std::unordered_set<const Impl*>& leavingLoops) {
    std::vector<std::function<void()>> actions;
    if (!object->workspace() || isLoop(*object) || isNode(*object) || isTopologyFixture(*object)
        || !isClass(*object, ModelClass::HVACComponent)) {
      return actions;
    }
    RemovalPlan plan;
    planAroundPaths(object, plan, actions, leavingLoops);
    return actions;
  }

  // The zone's branches leave: the splitters and the mixer drop their links
  // to them, and a splitter left without outlets names its mixer again.
  std::vector<std::function<void()>> zoneActions(const ImplPtr& zone) {
    std::vector<std::function<void()>> actions;
    for (const auto& branch : zoneBranches(zone)) {
      actions.push_back([branch] {
        for (const auto& splitter : branch.splitters) {
          unlinkBranch(splitter, branch.members, branch.mixer);
        }
      });
    }
    return actions;
  }

}  // namespace

void applyRemovalPlans(const std::vector<ImplPtr>& removed) {
  // A loop's members leave with it; the store empties the ports that name
  // them. A part that leaves with one of them from another loop (a
  // terminal's reheat coil on a plant loop) leaves a gap there to close.
  std::unordered_set<const Impl*> leavingLoops;
  for (const auto& object : removed) {
    if (isLoop(*object)) {
      leavingLoops.insert(object.get());
    }
  }
  std::vector<std::function<void()>> actions;
  for (const auto& object : removed) {
    if (object->iddObjectType() == T::VT_ThermalZone) {
      if (leavingLoops.empty()) {
        for (auto& action : zoneActions(object)) {
          actions.push_back(std::move(action));
        }
      }
      continue;
    }
    if (isNode(*object) || isLoop(*object)) {
      continue;
    }
    for (auto& action : actionsFor(object, leavingLoops)) {
      actions.push_back(std::move(action));
    }
  }
  for (auto& action : actions) {
    action();
  }
}

void insertOnNode(const ImplPtr& component, unsigned inletField, unsigned outletField, const ImplPtr& node) {
  const auto downs = downstream({node, "", -1});
  if (!downs.empty() && !isLoop(*downs.front().object)) {
    // After the node: node -> component -> (new node) -> what followed.
    const auto next = downs.front().object;
    const auto l = linkBetween(node, next);
    if (isNode(*next)) {
      writePort(next, l->field, nullptr);
      writePort(component, inletField, node);
      writePort(component, outletField, next);
      return;
    }
    const auto added = newNode(*node);
    writePort(l->holder, l->field, added);
    writePort(component, inletField, node);
    writePort(component, outletField, added);
    return;
  }
  // Before the node that ends its side.
  const auto ups = upstream({node, "", -1});
  const auto previous = ups.empty() ? nullptr : ups.front().object;
  const auto l = previous ? linkBetween(previous, node) : std::nullopt;
  if (previous && isNode(*previous)) {
    writePort(node, l->field, nullptr);
    writePort(component, inletField, previous);
    writePort(component, outletField, node);
    return;
  }
  const auto added = newNode(*node);
  if (l) {
    writePort(l->holder, l->field, added);
  }
  writePort(component, inletField, added);
  writePort(component, outletField, node);
}

bool disconnectPath(const ImplPtr& component, const std::string& path) {
  const auto inlets = portsOf(*component, true, path);
  const auto outlets = portsOf(*component, false, path);
  if (inlets.size() != 1 || outlets.size() != 1) {
    return false;
  }
  const auto a = targetOf(*component, inlets.front().field);
  const auto b = targetOf(*component, outlets.front().field);
  if (!a || !b) {
    return false;
  }
  RemovalPlan plan;
  std::vector<std::function<void()>> actions;
  planAround(a, b, plan, actions);
  for (auto& action : actions) {
    action();
  }
  writePort(component, inlets.front().field, nullptr);
  writePort(component, outlets.front().field, nullptr);
  if (!plan.leaving.empty()) {
    component->workspace()->removeObjects(plan.leaving);
  }
  return true;
}

void unlinkBranch(const ImplPtr& splitter, const std::vector<ImplPtr>& members, const ImplPtr& mixer) {
  for (const auto& member : members) {
    if (auto l = linkBetween(splitter, member); l && l->holder == splitter) {
      erasePortGroup(splitter, l->field);
    }
    if (auto l = linkBetween(member, mixer); l && l->holder == mixer) {
      erasePortGroup(mixer, l->field);
    }
  }
  if (portsOf(*splitter, false, "main").empty()) {
    appendPortGroup(splitter, 0, mixer);
  }
}

std::pair<ImplPtr, ImplPtr> newBranch(const ImplPtr& splitter, const ImplPtr& mixer) {
  // A branchless splitter names its mixer; the first branch replaces that.
  if (auto l = linkBetween(splitter, mixer); l && l->holder == splitter) {
    erasePortGroup(splitter, l->field);
  }
  auto first = newNode(*splitter);
  auto last = newNode(*splitter);
  appendPortGroup(splitter, 0, first);
  appendPortGroup(mixer, 0, last);
  return {first, last};
}

}  // namespace vantora::model::detail
