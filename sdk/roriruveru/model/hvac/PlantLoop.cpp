/*
 * Builds a plant loop and edits its parallel branches. The constructor makes both sides complete,
 * from inlet node through splitter and mixer to outlet node, and the later methods find the
 * splitter and mixer again by walking from those end nodes. The public add and remove methods
 * share two helpers, which choose the side's splitter and mixer and then rewire ports through the
 * topology functions. Demand-side changes also settle the controller of a water coil. Adding
 * checks the component before it writes, and removal cuts links before it deletes objects.
 */
#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>

#include <roriruveru/model/hvac/ConnectorMixer.hpp>
#include <roriruveru/model/hvac/ConnectorSplitter.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>

namespace vantora::model {

namespace detail {
  // Declared here by hand, so the parameters have to match the definition or the link fails.
  unsigned field(const ModelObject& object, const char* name);
}  // namespace detail

namespace {

  // The path of the component that may go on that kind of side.
  std::optional<std::string> pathFor(const HVACComponent& component, detail::Placement side) {
    // Path order matters: the first path whose placement bits include this side wins, even when a
    // later one would fit too.
    for (const auto& path : detail::pathsOf(component.iddObjectType())) {
      if ((detail::placementOf(component.iddObjectType(), path) & static_cast<unsigned>(side)) != 0) {
        return path;
      }
    }
    // No path fits the side; addBranch turns this into false.
    return std::nullopt;
  }

}  // namespace

// The nodes, connectors, assignment list and sizing object are local handles. The objects belong
// to the model and outlive them.
PlantLoop::PlantLoop(const Model& model) : Loop(iddObjectType(), model) {
  using detail::field;
  const auto self = getImpl();
  setAvailabilitySchedule(detail::alwaysOnDiscreteSchedule(model));
  AvailabilityManagerAssignmentList managers(*this);
  // Each side: inlet node -> splitter -> mixer -> outlet node.
  for (const auto& [inletPort, outletPort] : {std::pair<const char*, const char*>{"Supply Inlet Port", "Supply Outlet Port"},
                                              std::pair<const char*, const char*>{"Demand Inlet Port", "Demand Outlet Port"}}) {
    Node inlet(model);
    Node outlet(model);
    ConnectorSplitter splitter(model);
    ConnectorMixer mixer(model);
    detail::writePort(splitter.getImpl(), field(splitter, "Inlet Port"), inlet.getImpl());
    // Links the splitter straight to the mixer, so a side without equipment is still one unbroken
    // run from inlet to outlet.
    detail::appendPortGroup(splitter.getImpl(), 0, mixer.getImpl());
    detail::writePort(mixer.getImpl(), field(mixer, "Outlet Port"), outlet.getImpl());
    // The loop's own ports hold the end nodes. supplySplitter() and supplyMixer() start their walk
    // there, so without these two writes neither would be found.
    detail::writePort(self, field(*this, inletPort), inlet.getImpl());
    detail::writePort(self, field(*this, outletPort), outlet.getImpl());
  }
  SizingPlant sizing(*this);
}

// Thrown rather than walked from a missing end node.
Splitter PlantLoop::supplySplitter() const {
  const auto inlet = detail::loopEnds(*getImpl()).supplyInlet;
  // Searches downstream from the inlet. A null inlet skips the walk, and a walk that finds no
  // splitter ends in the same exception.
  const auto splitter = inlet ? detail::firstOfClass(inlet, detail::ModelClass::Splitter, true) : nullptr;
  auto typed = splitter ? IdfObject::optionalCastImpl<Splitter>(splitter) : std::nullopt;
  if (!typed) {
    throw Exception("The loop has no supply splitter");
  }
  return *typed;
}

Mixer PlantLoop::supplyMixer() const {
  const auto outlets = detail::loopEnds(*getImpl()).supplyOutlets;
  // Searches upstream from the first outlet node, the reverse of the splitter search.
  const auto mixer = outlets.empty() ? nullptr : detail::firstOfClass(outlets.front(), detail::ModelClass::Mixer, false);
  auto typed = mixer ? IdfObject::optionalCastImpl<Mixer>(mixer) : std::nullopt;
  if (!typed) {
    throw Exception("The loop has no supply mixer");
  }
  return *typed;
}

namespace {

  // Returns false before any port is written, so a refused component leaves the loop as it was.
  bool addBranch(const HVACComponent& component, const PlantLoop& loop, bool supply, bool tertiary = false) {
    const auto side = supply ? detail::Placement::PlantSupply : detail::Placement::PlantDemand;
    auto path = pathFor(component, side);
    // Replaces the path chosen by side. A type without a path named "tertiary" ends with no path
    // and is refused below.
    if (tertiary) {
      const auto paths = detail::pathsOf(component.iddObjectType());
      path = std::find(paths.begin(), paths.end(), "tertiary") == paths.end() ? std::nullopt
                                                                               : std::optional<std::string>("tertiary");
    }
    const auto impl = component.getImpl();
    // A unit's part joins here too, on its water side only.
    if (!path || impl->workspace() != loop.getImpl()->workspace()) {
      return false;
    }
    const auto inlets = detail::portsOf(*impl, true, *path);
    const auto outlets = detail::portsOf(*impl, false, *path);
    // The path needs exactly one inlet and one outlet, both free. A component already connected on
    // this path fails here, while a chiller connected on another path still passes.
    if (inlets.size() != 1 || outlets.size() != 1 || !impl->isEmpty(inlets.front().field)
        || !impl->isEmpty(outlets.front().field)) {
      return false;
    }
    const auto splitter = supply ? loop.supplySplitter().getImpl() : loop.demandSplitter().getImpl();
    const auto mixer = supply ? loop.supplyMixer().getImpl() : loop.demandMixer().getImpl();
    // The new branch comes with a node at each end; the component's inlet takes the first and its
    // outlet the last, which closes the run.
    const auto [first, last] = detail::newBranch(splitter, mixer);
    detail::writePort(impl, inlets.front().field, first);
    detail::writePort(impl, outlets.front().field, last);
    return true;
  }

  // A component still linked to another loop (a water coil's air side, a
  // chiller's other loop) or that is a part of a unit only leaves this loop:
  // removing it would cut the other loop or leave the unit without its part.
  bool staysInModel(const HVACComponent& component) {
    if (component.containingHVACComponent() || component.containingZoneHVACComponent()) {
      return true;
    }
    // Meant to run after the links along the branch are cleared, so that a port still linked
    // points outside the branch.
    const auto impl = component.getImpl();
    for (const auto& port : detail::portsOf(*impl)) {
      if (impl->getTarget(port.field)) {
        return true;
      }
    }
    return false;
  }

  bool removeBranch(const HVACComponent& component, const PlantLoop& loop, bool supply) {
    const auto splitter = supply ? loop.supplySplitter().getImpl() : loop.demandSplitter().getImpl();
    const auto mixer = supply ? loop.supplyMixer().getImpl() : loop.demandMixer().getImpl();
    auto members = detail::branchMembers(splitter, component.getImpl(), mixer);
    // The component may be on another loop or on the other side; nothing has been changed yet.
    if (std::find(members.begin(), members.end(), component.getImpl()) == members.end()) {
      return false;
    }
    detail::unlinkBranch(splitter, members, mixer);
    // Their links along the branch go; a component's links to other loops stay until it leaves.
    for (const auto& member : members) {
      if (detail::isNode(*member)) {
        detail::clearPorts(member);
        continue;
      }
      // Clears just the ports that point at a member of this branch. For a chiller leaving its
      // chilled-water loop, the condenser ports point at nodes outside `members` and stay linked.
      for (const auto& port : detail::portsOf(*member)) {
        const auto target = member->getTarget(port.field);
        if (target && std::find(members.begin(), members.end(), target) != members.end()) {
          detail::writePort(member, port.field, nullptr);
        }
      }
    }
    // Asked after the clearing, since the branch's own links would otherwise count as outside
    // ones, and before the deletions.
    const bool componentStays = staysInModel(component);
    for (const auto& member : members) {
      if (member == component.getImpl() && componentStays) {
        continue;
      }
      // An earlier removal may have taken this member along; without a workspace there is nothing
      // left to remove it from.
      if (member->workspace() != nullptr) {
        member->workspace()->removeObject(member);
      }
    }
    return true;
  }

}  // namespace

bool PlantLoop::addSupplyBranchForComponent(HVACComponent component) {
  return addBranch(component, *this, true);
}

bool PlantLoop::addDemandBranchForComponent(HVACComponent component, bool tertiary) {
  const bool added = addBranch(component, *this, false, tertiary);
  // Water coils take their water on the demand side, so the supply methods have no such step. A
  // refused component changed nothing and is skipped.
  if (added) {
    detail::settleWaterCoilController(component.getImpl());
  }
  return added;
}

bool PlantLoop::removeSupplyBranchWithComponent(HVACComponent component) {
  return removeBranch(component, *this, true);
}

bool PlantLoop::removeDemandBranchWithComponent(HVACComponent component) {
  const bool removed = removeBranch(component, *this, false);
  if (removed) {
    detail::settleWaterCoilController(component.getImpl());
  }
  return removed;
}

SizingPlant PlantLoop::sizingPlant() const {
  return detail::sizingOf<SizingPlant>(*this);
}

}  // namespace vantora::model
