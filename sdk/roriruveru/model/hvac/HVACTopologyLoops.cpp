// What the topology tells of an object: its loops, its loop ends, its place and its branch.

#include <roriruveru/model/hvac/HVACTopologyInternal.hpp>

#include <algorithm>

namespace vantora::model::detail {

using namespace topology;

namespace {

  using T = IddObjectType;

}  // namespace

namespace {

  // Walks upstream from the hop to the loop; through an outdoor-air system to its loop.
  std::optional<LoopSide> walkToLoop(Hop hop) {
    std::unordered_set<const Impl*> seen;
    for (int steps = 0; steps < 100000; ++steps) {
      // Only a repeated node ends the search: a component may be crossed again on another of its
      // paths. The step limit bounds whatever repeats that leaves.
      if (!seen.insert(hop.object.get()).second && isNode(*hop.object)) {
        return std::nullopt;
      }
      // Relief air branches off inside the system, so a walk arriving from the relief side carries
      // on up the main path, which leads to the loop.
      if (hop.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem && hop.path == "relief") {
        hop.path = "main";
      }
      const auto previous = upstream(hop);
      if (previous.empty()) {
        break;
      }
      const Hop& up = previous.front();
      if (isLoop(*up.object)) {
        Port port;
        // The loop's outlet port that holds the object tells the side; with several such ports the
        // last one decides.
        for (const auto& p : portsTo(*up.object, *hop.object, false)) {
          port = p;
        }
        return LoopSide{up.object, port.path == "supply"};
      }
      hop = up;
    }
    // The outdoor-air path runs from an outboard node to its system: follow it down.
    Hop down = hop;
    // The hop's object is already in the set from the upstream leg, so without clearing it the
    // first insert below would fail and the search would end with nothing.
    seen.clear();
    for (int steps = 0; steps < 100000; ++steps) {
      if (!seen.insert(down.object.get()).second) {
        return std::nullopt;
      }
      const auto next = downstream(down);
      if (next.empty()) {
        return std::nullopt;
      }
      down = next.front();
      if (down.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
        return walkToLoop({down.object, "main", -1});
      }
    }
    return std::nullopt;
  }

}  // namespace

namespace {
  std::optional<LoopSide> findLoopOf(const ImplPtr& object, const std::string& path);
  std::vector<LoopSide> findLoopsOf(const ImplPtr& object);
}  // namespace

std::optional<LoopSide> loopOf(const ImplPtr& object, const std::string& path) {
  if (!object || !object->workspace()) {
    return std::nullopt;
  }
  auto& cache = WalkCache::of(*object);
  const auto key = std::make_pair(object.get(), path);
  // An object found to be on no loop is cached too, as an empty optional, so it is not searched
  // again until the links change.
  if (auto it = cache.loops.find(key); it != cache.loops.end()) {
    return it->second;
  }
  return cache.loops[key] = findLoopOf(object, path);
}

namespace {

// Tries the paths in schema order, or just the one asked for, and returns the first loop met. On
// each path linked inlets come first, then linked outlets, for an object with nothing above it.
std::optional<LoopSide> findLoopOf(const ImplPtr& object, const std::string& path) {
  if (isLoop(*object)) {
    return std::nullopt;
  }
  if (isNode(*object)) {
    return walkToLoop({object, "", -1});
  }
  for (const auto& p : pathsOf(object->iddObjectType())) {
    if (!path.empty() && p != path) {
      continue;
    }
    // Zones: one group per loop.
    for (const auto& port : portsOf(*object, true, p)) {
      // The walk starts at the object, not at the port's target. The port lends its group, so a
      // zone with linked inlets in groups 0 and 1 is tried once for each.
      if (targetOf(*object, port.field)) {
        if (auto found = walkToLoop({object, p, port.group})) {
          return found;
        }
      }
    }
    for (const auto& port : portsOf(*object, false, p)) {
      if (targetOf(*object, port.field)) {
        if (auto found = walkToLoop({object, p, port.group})) {
          return found;
        }
      }
    }
    // A mixer's single upstream link may be held by its splitter.
    if (auto found = walkToLoop({object, p, -1}); found && !upstream({object, p, -1}).empty()) {
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<LoopSide> loopsOf(const ImplPtr& object) {
  std::vector<LoopSide> result;
  if (!object || !object->workspace() || isLoop(*object)) {
    return result;
  }
  auto& cache = WalkCache::of(*object);
  if (auto it = cache.allLoops.find(object.get()); it != cache.allLoops.end()) {
    return it->second;
  }
  result = findLoopsOf(object);
  cache.allLoops.emplace(object.get(), result);
  return result;
}

namespace {

// Unlike findLoopOf, this goes on past the first loop and does not start from linked outlets. A
// component with its supply path on one plant loop and its demand path on another gets two
// entries.
std::vector<LoopSide> findLoopsOf(const ImplPtr& object) {
  std::vector<LoopSide> result;
  auto add = [&](std::optional<LoopSide> found) {
    // Only the loop is compared: an object met on both sides of one loop is listed once, with the
    // side found first.
    if (found && std::none_of(result.begin(), result.end(), [&](const LoopSide& s) { return s.loop == found->loop; })) {
      result.push_back(*found);
    }
  };
  if (isNode(*object)) {
    add(walkToLoop({object, "", -1}));
    return result;
  }
  for (const auto& p : pathsOf(object->iddObjectType())) {
    for (const auto& port : portsOf(*object, true, p)) {
      if (targetOf(*object, port.field)) {
        add(walkToLoop({object, p, port.group}));
      }
    }
    // Without this test walkToLoop would turn downstream for a component with nothing above it and
    // could report a loop reached through its outlets.
    if (!upstream({object, p, -1}).empty()) {
      add(walkToLoop({object, p, -1}));
    }
  }
  return result;
}

}  // namespace

// Port directions are the loop object's own, hence the reversal: a node at the loop's supply inlet
// port is where the supply side ends, so it is a supply outlet. The supply inlet and demand outlet
// keep the last linked target; the other two are lists in port order.
LoopEnds loopEnds(const Impl& loop) {
  LoopEnds ends;
  if (!isLoop(loop)) {
    return ends;
  }
  for (const auto& port : portsOf(loop)) {
    auto target = targetOf(loop, port.field);
    if (!target) {
      continue;
    }
    if (port.path == "supply") {
      if (port.inlet) {
        ends.supplyOutlets.push_back(target);
      } else {
        ends.supplyInlet = target;
      }
    } else if (port.inlet) {
      ends.demandOutlet = target;
    } else {
      ends.demandInlets.push_back(target);
    }
  }
  return ends;
}

bool isLoopEnd(const Impl& node) {
  bool found = false;
  // The callback cannot stop the visit, so the answer is accumulated. Any field of a loop that
  // names the node counts, not just a port.
  node.forEachSource([&](const Impl& source) { found = found || isLoop(source); });
  return found;
}

bool isTopologyFixture(const Impl& object) {
  if (isNode(object)) {
    const auto self = std::const_pointer_cast<Impl>(object.shared_from_this());
    return isLoopEnd(object) || !downstream({self, "", -1}).empty() || !upstream({self, "", -1}).empty();
  }
  const auto type = object.iddObjectType();
  if (type == T::VT_AirLoopHVAC_ZoneSplitter || type == T::VT_AirLoopHVAC_ZoneMixer
      || type == T::VT_Connector_Splitter || type == T::VT_Connector_Mixer) {
    const auto ports = portsOf(object);
    return std::any_of(ports.begin(), ports.end(), [&](const Port& p) { return targetOf(object, p.field) != nullptr; });
  }
  return false;
}

// Makes one branch per loop the zone is on. The mixer is sought upstream from the demand outlet
// and a splitter downstream from every demand inlet, so a loop with two demand inlets can put two
// splitters into one branch.
std::vector<ZoneBranch> zoneBranches(const ImplPtr& zone) {
  std::vector<ZoneBranch> result;
  for (const auto& side : loopsOf(zone)) {
    const auto ends = loopEnds(*side.loop);
    ZoneBranch branch;
    branch.mixer = ends.demandOutlet ? firstOfClass(ends.demandOutlet, ModelClass::Mixer, false) : nullptr;
    for (const auto& inlet : ends.demandInlets) {
      if (auto splitter = firstOfClass(inlet, ModelClass::Splitter, true)) {
        branch.splitters.push_back(splitter);
      }
    }
    // This must stay ahead of branchMembers, which needs both a splitter and a mixer as the ends
    // of its walks.
    if (!branch.mixer || branch.splitters.empty()) {
      continue;
    }
    for (const auto& splitter : branch.splitters) {
      for (const auto& member : branchMembers(splitter, zone, branch.mixer)) {
        // The stretch from the zone to the mixer comes back for every splitter, so with two
        // splitters its members would otherwise be listed twice.
        if (member != zone && std::find(branch.members.begin(), branch.members.end(), member) == branch.members.end()) {
          branch.members.push_back(member);
        }
      }
    }
    result.push_back(std::move(branch));
  }
  return result;
}

namespace {

  bool isFixtureSplitter(const Impl& object) {
    const auto type = object.iddObjectType();
    return type == T::VT_AirLoopHVAC_ZoneSplitter || type == T::VT_Connector_Splitter;
  }

  bool isFixtureMixer(const Impl& object) {
    const auto type = object.iddObjectType();
    return type == T::VT_AirLoopHVAC_ZoneMixer || type == T::VT_Connector_Mixer;
  }

}  // namespace

// Follows the first upstream link at each step and gives null at a dead end, a loop, a splitter or
// a repeat. Mixers are passed through by their first linked inlet. The node must not be null.
ImplPtr zoneUpstreamOf(const ImplPtr& node) {
  Hop hop{node, "", -1};
  std::unordered_set<const Impl*> seen;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!seen.insert(hop.object.get()).second) {
      return nullptr;
    }
    const auto previous = upstream(hop);
    if (previous.empty() || isLoop(*previous.front().object) || isFixtureSplitter(*previous.front().object)) {
      return nullptr;
    }
    if (previous.front().object->iddObjectType() == T::VT_ThermalZone) {
      return previous.front().object;
    }
    hop = previous.front();
  }
  return nullptr;
}

unsigned placementAt(const ImplPtr& node) {
  const auto side = loopOf(node);
  if (!side) {
    return 0;
  }
  const bool air = side->loop->iddObjectType() == T::VT_AirLoopHVAC;
  if (!air) {
    return static_cast<unsigned>(side->supply ? Placement::PlantSupply : Placement::PlantDemand);
  }
  // The engine's return path holds plenums and the zone mixer only.
  if (!side->supply && zoneUpstreamOf(node)) {
    return 0;
  }
  // Walk up to the loop, or to what tells the kind of place first.
  Hop hop{node, "", -1};
  std::unordered_set<const Impl*> seen;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!seen.insert(hop.object.get()).second) {
      return 0;
    }
    const auto previous = upstream(hop);
    // loopOf did find a loop, so a dead end here means that it was reached by going downstream to
    // an outdoor-air system.
    if (previous.empty()) {
      return static_cast<unsigned>(Placement::OutdoorAir);  // an outboard node
    }
    const Hop& up = previous.front();
    // On the demand side, meeting the loop before a splitter means that the node lies ahead of the
    // branches, which gives no placement.
    if (isLoop(*up.object)) {
      return side->supply ? static_cast<unsigned>(Placement::AirSupply) : 0U;
    }
    if (up.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem && up.path == "relief") {
      return static_cast<unsigned>(Placement::OutdoorAir);
    }
    if (!side->supply && isFixtureSplitter(*up.object)) {
      return static_cast<unsigned>(Placement::AirDemandBranch);
    }
    if (!side->supply && isFixtureMixer(*up.object)) {
      return 0;
    }
    hop = up;
  }
  return 0;
}

// The start itself is not tested. Only the first hop is followed, so below a splitter the search
// sees its first branch alone, and a loop ends it even if its class would match.
ImplPtr firstOfClass(const ImplPtr& from, ModelClass modelClass, bool downstreamWalk) {
  Hop hop{from, "", -1};
  std::unordered_set<const Impl*> seen;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!seen.insert(hop.object.get()).second) {
      return nullptr;
    }
    const auto next = downstreamWalk ? downstream(hop) : upstream(hop);
    if (next.empty()) {
      return nullptr;
    }
    hop = next.front();
    if (isLoop(*hop.object)) {
      return nullptr;
    }
    if (isClass(*hop.object, modelClass)) {
      return hop.object;
    }
  }
  return nullptr;
}

ImplPtr placedOutletNode(const ImplPtr& component) {
  ImplPtr result;
  forEachPort(*component, [&](const Port& port) {
    if (!port.inlet) {
      // Returning false ends the visit at the first outlet, in port order, that holds a node;
      // outlets linked straight to a component are passed over.
      if (auto target = targetOf(*component, port.field); target && isNode(*target)) {
        result = std::move(target);
        return false;
      }
    }
    return true;
  });
  return result;
}

std::vector<ImplPtr> branchMembers(const ImplPtr& splitter, const ImplPtr& member, const ImplPtr& mixer) {
  std::vector<ImplPtr> result;
  auto add = [&](const std::vector<ImplPtr>& part) {
    for (const auto& object : part) {
      if (object != splitter && object != mixer && std::find(result.begin(), result.end(), object) == result.end()) {
        result.push_back(object);
      }
    }
  };
  // Both stretches include the member where they meet; the duplicate test keeps it once, ahead of
  // the objects below it. A stretch with no way through adds nothing.
  add(objectsBetween({splitter}, {member}));
  add(objectsBetween({member}, {mixer}));
  return result;
}

}  // namespace vantora::model::detail
