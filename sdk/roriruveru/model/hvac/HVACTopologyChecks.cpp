// The rules of the topology, checked on a model and enforced on a loaded one.

#include <roriruveru/model/hvac/HVACTopologyInternal.hpp>



namespace vantora::model::detail {

using namespace topology;

namespace {

  using T = IddObjectType;

}  // namespace

// Reads the model without changing it. A first pass counts the links at each node; a second checks
// the ports of each object and, for loops, walks both sides from the end nodes the loop names. One
// fault can show up in several texts.
std::vector<std::string> topologyProblems(const std::vector<ImplPtr>& objects) {
  std::vector<std::string> problems;
  auto label = [](const Impl& object) {
    return object.iddObject().name() + " '" + object.name().value_or("") + "'";
  };
  // One connection per node side.
  for (const auto& object : objects) {
    if (!isNode(*object)) {
      continue;
    }
    // A node's neighbours come from the ports that name it as well as its own, so two components
    // whose inlets both name this node give two downstream hops here.
    const auto ups = upstream({object, "", -1});
    const auto downs = downstream({object, "", -1});
    if (ups.size() > 1) {
      problems.push_back(label(*object) + " has " + std::to_string(ups.size()) + " upstream links");
    }
    if (downs.size() > 1) {
      problems.push_back(label(*object) + " has " + std::to_string(downs.size()) + " downstream links");
    }
  }
  for (const auto& object : objects) {
    // Ports link nodes, or two nodes meet, or a splitter names its mixer.
    for (const auto& port : portsOf(*object)) {
      const auto target = targetOf(*object, port.field);
      if (!target) {
        continue;
      }
      // The exception is one-way: a splitter outlet may name a mixer, but a splitter inlet naming
      // one is reported.
      const bool ok = isNode(*target) || (isLoop(*object) && isNode(*target))
                      || (isClass(*object, ModelClass::Splitter) && !port.inlet
                          && isClass(*target, ModelClass::Mixer));
      if (!ok) {
        problems.push_back(label(*object) + " links " + label(*target) + " directly");
      }
      // A node holds a link itself just where two nodes meet, which is right only on an empty
      // side, so both must be loop ends.
      if (isNode(*object) && !(isLoopEnd(*object) && isLoopEnd(*target))) {
        problems.push_back(label(*object) + " follows " + label(*target) + " with nothing between them");
      }
    }
    if (!isLoop(*object)) {
      continue;
    }
    const auto ends = loopEnds(*object);
    // The walks below start and stop at these nodes, so a loop missing one gets this text alone
    // and its remaining loop checks are skipped.
    if (!ends.supplyInlet || ends.supplyOutlets.empty() || ends.demandInlets.empty() || !ends.demandOutlet) {
      problems.push_back(label(*object) + " misses an end node");
      continue;
    }
    const bool air = object->iddObjectType() == T::VT_AirLoopHVAC;
    const bool dualSupply = ends.supplyOutlets.size() == 2;
    const bool dualDemand = ends.demandInlets.size() == 2;
    if (dualSupply != dualDemand) {
      problems.push_back(label(*object) + " is dual-duct on one side only");
    }
    // Every end is reached, and nothing is left out of a side.
    for (const auto& outlet : ends.supplyOutlets) {
      // Each outlet is walked to separately: one walk to both outlets of a dual-duct loop would be
      // non-empty as soon as either was reached.
      if (objectsBetween({ends.supplyInlet}, {outlet}).empty()) {
        problems.push_back(label(*object) + ": the supply side does not reach " + label(*outlet));
      }
    }
    for (const auto& inlet : ends.demandInlets) {
      if (objectsBetween({inlet}, {ends.demandOutlet}).empty()) {
        problems.push_back(label(*object) + ": the demand side does not run from " + label(*inlet));
      }
    }
    const auto supply = objectsBetween({ends.supplyInlet}, ends.supplyOutlets);
    const auto demand = objectsBetween(ends.demandInlets, {ends.demandOutlet});
    unsigned oaSystems = 0;
    unsigned zoneSplitters = 0;
    for (const auto& side : {supply, demand}) {
      for (const auto& member : side) {
        if (member->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
          ++oaSystems;
        }
        if (member->iddObjectType() == T::VT_AirLoopHVAC_ZoneSplitter) {
          ++zoneSplitters;
        }
        // Every outlet of a splitter leads on to the side's end.
        if (isClass(*member, ModelClass::Splitter)) {
          // A supply splitter may lead to any of the supply outlets, a demand splitter to the
          // single demand outlet.
          const std::vector<ImplPtr> sideEnds =
            std::find(supply.begin(), supply.end(), member) != supply.end() ? ends.supplyOutlets
                                                                            : std::vector<ImplPtr>{ends.demandOutlet};
          // A branchless splitter has its mixer as the next hop, so it passes as long as the mixer
          // reaches the end.
          for (const auto& next : downstream({member, "main", -1})) {
            if (objectsBetween({next.object}, sideEnds).empty()) {
              problems.push_back(label(*member) + " has an outlet that leads nowhere");
            }
          }
        }
        // Each member of a side is on this loop only, through that side.
        if (!isNode(*member) && member->iddObjectType() != T::VT_ThermalZone) {
          // The member must find this loop from its own ports. Other loops do not count against
          // it, because a water coil can be on an air loop and a plant loop at once.
          unsigned count = 0;
          for (const auto& l : loopsOf(member)) {
            count += l.loop == object ? 1U : 0U;
          }
          if (count == 0) {
            problems.push_back(label(*member) + " is on " + label(*object) + " but does not find it");
          }
        }
      }
    }
    if (oaSystems > 1) {
      problems.push_back(label(*object) + " has " + std::to_string(oaSystems) + " outdoor-air systems");
    }
    // Each demand inlet of an air loop needs its own zone splitter: a dual-duct loop with two
    // inlets and one splitter is reported as 1 for 2.
    if (air && zoneSplitters != ends.demandInlets.size()) {
      problems.push_back(label(*object) + " has " + std::to_string(zoneSplitters) + " zone splitters for "
                         + std::to_string(ends.demandInlets.size()) + " demand inlets");
    }
    // The two sides meet nowhere else.
    for (const auto& member : supply) {
      // Both lists include their end nodes, so a node serving as an end of both sides is caught
      // too.
      if (std::find(demand.begin(), demand.end(), member) != demand.end()) {
        problems.push_back(label(*member) + " is on both sides of " + label(*object));
      }
    }
  }
  return problems;
}

// Cuts only what can be judged link by link; missing ends and unreachable outlets are left to
// topologyProblems. Which of several competing links survives depends on the order of the objects
// and their ports, the first one being kept.
std::vector<std::string> cutBrokenLinks(const std::vector<ImplPtr>& objects) {
  std::vector<std::string> warnings;
  auto label = [](const Impl& object) {
    return object.iddObject().name() + " '" + object.name().value_or("") + "'";
  };
  std::unordered_map<const Impl*, int> upstreamLinks;
  std::unordered_map<const Impl*, int> downstreamLinks;
  for (const auto& object : objects) {
    for (const auto& port : portsOf(*object)) {
      const auto target = targetOf(*object, port.field);
      if (!target) {
        continue;
      }
      const bool allowed = isNode(*target)
                           || (isClass(*object, ModelClass::Splitter) && !port.inlet
                               && isClass(*target, ModelClass::Mixer));
      bool cut = !allowed;
      // A loop's ports name its end nodes without carrying flow, so they must not use up a node's
      // single link.
      if (!cut && isNode(*target) && !isLoop(*object)) {
        // A node takes one link in and one link out.
        auto& count = port.inlet ? downstreamLinks[target.get()] : upstreamLinks[target.get()];
        // An inlet port naming the node is a link out of it. With two coils' inlets on one node,
        // the first raises the count to 1 and stays, the second raises it to 2 and is cut.
        cut = ++count > 1;
      }
      if (cut) {
        // The field is emptied and its extensible group kept, so the field indexes already listed
        // for the object's later ports still hold.
        writePort(object, port.field, nullptr);
        warnings.push_back("Cut the link from " + label(*object) + " (" + object->iddObject().getField(port.field)->name()
                           + ") to " + label(*target) + ", which breaks its loop");
      }
    }
  }
  return warnings;
}

}  // namespace vantora::model::detail
