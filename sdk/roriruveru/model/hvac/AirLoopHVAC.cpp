/*
 * Builds an air loop as a graph of ports and nodes, then answers questions about it and edits it
 * by walking that graph. The constructor lays out the supply side, the zone splitters and the
 * mixer. Adding a zone puts a branch between splitter and mixer, with a terminal copied from an
 * existing branch or from the design terminal, and removing a zone takes that branch out again.
 * Whether the loop is dual duct is read from its ports, so the wiring must stay consistent for the
 * other methods to work.
 */
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>

#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/ConnectorSplitter.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/Exception.hpp>

#include <algorithm>

namespace vantora::model {

namespace detail {

  // The name must be a field of the object's own type, since the lookup result is dereferenced as
  // it is.
  unsigned field(const ModelObject& object, const char* name) {
    return *object.iddObject().getFieldIndex(name);
  }

}  // namespace detail

// Wires an empty but closed loop: supply inlet to outlet, and demand inlet through splitter and
// mixer to the demand outlet. Dual duct doubles the supply outlet, the demand inlet and the zone
// splitter, while the mixer stays single.
AirLoopHVAC::AirLoopHVAC(const Model& model, bool dualDuct) : Loop(iddObjectType(), model) {
  using detail::field;
  const auto self = getImpl();
  setAvailabilitySchedule(detail::alwaysOnDiscreteSchedule(model));
  AvailabilityManagerAssignmentList managers(*this);
  Node supplyInlet(model);
  Node supplyOutlet(model);
  detail::writePort(self, field(*this, "Supply Inlet Port"), supplyInlet.getImpl());
  detail::writePort(self, field(*this, "Supply Outlet Port"), supplyOutlet.getImpl());
  AirLoopHVACZoneMixer mixer(model);
  Node demandOutlet(model);
  detail::writePort(mixer.getImpl(), field(mixer, "Outlet Port"), demandOutlet.getImpl());
  detail::writePort(self, field(*this, "Demand Outlet Port"), demandOutlet.getImpl());
  // With two ducts a splitter stands between the supply inlet and both outlets; its presence is
  // what supplySplitter() finds later.
  if (dualDuct) {
    Node secondOutlet(model);
    ConnectorSplitter splitter(model);
    detail::writePort(splitter.getImpl(), field(splitter, "Inlet Port"), supplyInlet.getImpl());
    detail::appendPortGroup(splitter.getImpl(), 0, supplyOutlet.getImpl());
    detail::appendPortGroup(splitter.getImpl(), 0, secondOutlet.getImpl());
    detail::writePort(self, field(*this, "Second Supply Outlet Port"), secondOutlet.getImpl());
  } else {
    detail::link(supplyInlet.getImpl(), -1, supplyOutlet.getImpl(), -1);
  }
  // Runs once for a single duct, as the second name breaks out, and twice for a dual duct. Both
  // zone splitters feed the same mixer.
  for (const char* inletPort : {"Demand Inlet Port", "Second Demand Inlet Port"}) {
    if (!dualDuct && std::string(inletPort) != "Demand Inlet Port") {
      break;
    }
    Node demandInlet(model);
    AirLoopHVACZoneSplitter splitter(model);
    detail::writePort(splitter.getImpl(), field(splitter, "Inlet Port"), demandInlet.getImpl());
    // A direct link from splitter to mixer keeps the demand side connected while there are no
    // zones. The first added branch replaces it.
    detail::appendPortGroup(splitter.getImpl(), 0, mixer.getImpl());
    detail::writePort(self, field(*this, inletPort), demandInlet.getImpl());
  }
  SizingSystem sizing(*this);
}

// Derived from the two supply outlets the constructor writes for a dual duct, not from a stored
// flag.
bool AirLoopHVAC::isDualDuct() const {
  return detail::loopEnds(*getImpl()).supplyOutlets.size() == 2;
}

// Empty for a single duct, which has one supply outlet and no splitter to look for.
std::optional<Splitter> AirLoopHVAC::supplySplitter() const {
  const auto ends = detail::loopEnds(*getImpl());
  if (ends.supplyOutlets.size() != 2 || !ends.supplyInlet) {
    return std::nullopt;
  }
  const auto splitter = detail::firstOfClass(ends.supplyInlet, detail::ModelClass::Splitter, true);
  return splitter ? IdfObject::optionalCastImpl<Splitter>(splitter) : std::nullopt;
}

Node AirLoopHVAC::supplyOutletNode() const {
  const auto nodes = supplyOutletNodes();
  if (nodes.empty()) {
    throw Exception("The loop has no supply outlet node");
  }
  return nodes.front();
}

// zoneSplitters() throws rather than return an empty list, so front() is valid here.
AirLoopHVACZoneSplitter AirLoopHVAC::zoneSplitter() const {
  return zoneSplitters().front();
}

// Follows the order of the demand inlets, giving one splitter for a single duct and two for a dual
// duct as built. An inlet that leads to no zone splitter is skipped, and only finding none at all
// throws.
std::vector<AirLoopHVACZoneSplitter> AirLoopHVAC::zoneSplitters() const {
  std::vector<AirLoopHVACZoneSplitter> result;
  for (const auto& inlet : detail::loopEnds(*getImpl()).demandInlets) {
    if (auto splitter = detail::firstOfClass(inlet, detail::ModelClass::Splitter, true)) {
      if (auto typed = IdfObject::optionalCastImpl<AirLoopHVACZoneSplitter>(splitter)) {
        result.push_back(*typed);
      }
    }
  }
  if (result.empty()) {
    throw Exception("The air loop has no zone splitter");
  }
  return result;
}

AirLoopHVACZoneMixer AirLoopHVAC::zoneMixer() const {
  return demandMixer().cast<AirLoopHVACZoneMixer>();
}

std::vector<ThermalZone> AirLoopHVAC::thermalZones() const {
  std::vector<ThermalZone> result;
  for (const auto& object : demandComponents(ThermalZone::iddObjectType())) {
    result.push_back(object.cast<ThermalZone>());
  }
  return result;
}

namespace {

  // A copied terminal's water coils join the plant loops of the original's,
  // or, for an original on no loop, the plant loop that serves a water coil of
  // the same type on the air loop's supply side.
  void joinPlantLoops(const AirLoopHVAC& loop, const HVACComponent& original, const HVACComponent& terminal) {
    // Children are paired by position: the coil at index i of the copy is matched with index i of
    // the original.
    const auto originals = original.children();
    const auto copies = terminal.children();
    for (std::size_t i = 0; i < copies.size(); ++i) {
      auto coil = copies[i].optionalCast<WaterToAirComponent>();
      // Children that are not water coils need no plant loop, and a coil already on one keeps it.
      if (!coil || coil->plantLoop()) {
        continue;
      }
      std::optional<PlantLoop> plant;
      if (i < originals.size()) {
        if (const auto from = originals[i].optionalCast<WaterToAirComponent>()) {
          plant = from->plantLoop();
        }
      }
      // The check at the top of the body serves two cases: it skips the search when the original
      // gave a loop, and ends it at the first supply coil that has one. If neither gives a loop,
      // the coil is left unconnected.
      for (const auto& supply : loop.supplyComponents(coil->iddObjectType())) {
        if (plant) {
          break;
        }
        plant = supply.cast<WaterToAirComponent>().plantLoop();
      }
      if (plant) {
        plant->addDemandBranchForComponent(*coil);
      }
    }
  }

}  // namespace

bool AirLoopHVAC::multiAddBranchForZone(ThermalZone& zone) {
  // A new branch gets a terminal like the others: a copy of the first one met.
  const auto splitter = zoneSplitter();
  const auto mixer = zoneMixer();
  // Only the first splitter's outlets are searched; in a dual duct a terminal hangs on both
  // splitters, so one side is enough to meet it.
  for (const auto& outlet : splitter.outletModelObjects()) {
    for (const auto& member : demandComponents(outlet.cast<HVACComponent>(), mixer)) {
      // A single-duct terminal is known by its placement. A dual-duct terminal is a mixer, so the
      // zone mixer and return plenums, which are mixers too, have to be ruled out.
      if (detail::placementOf(member.iddObjectType(), "main") == static_cast<unsigned>(detail::Placement::AirDemandBranch)
          || (member.optionalCast<Mixer>() && member.iddObjectType() != AirLoopHVACZoneMixer::iddObjectType()
              && member.iddObjectType() != IddObjectType::VT_AirLoopHVAC_ReturnPlenum)) {
        // The clone is in the model before the branch is accepted, so a refusal must remove it
        // again. The plant loops are joined only after success.
        auto terminal = member.clone(model()).cast<HVACComponent>();
        if (multiAddBranchForZone(zone, terminal)) {
          joinPlantLoops(*this, member.cast<HVACComponent>(), terminal);
          return true;
        }
        terminal.remove();
        return false;
      }
    }
  }
  if (isDualDuct()) {
    return false;  // two ducts meet only in a terminal
  }
  // Reached when no branch has a terminal to copy, as on a new loop. The design terminal itself
  // stays off the loop and a clone goes in.
  if (const auto design = designZoneTerminal()) {
    auto terminal = design->clone(model()).cast<HVACComponent>();
    if (multiAddBranchForZone(zone, terminal)) {
      joinPlantLoops(*this, *design, terminal);
      return true;
    }
    terminal.remove();
    return false;
  }
  // Passing the zone as its own terminal is the signal for a branch without one; the overload
  // compares the two implementations to detect it.
  HVACComponent none = zone;
  return multiAddBranchForZone(zone, none);
}

// Makes its refusals before the first port is written, so false leaves the loop and the zone as
// they were, and the caller need only dispose of its terminal. A branch adds four nodes in a dual
// duct, three in a single duct with a terminal and two without.
bool AirLoopHVAC::multiAddBranchForZone(ThermalZone& zone, HVACComponent& terminal) {
  const auto zoneImpl = zone.getImpl();
  const bool withTerminal = terminal.getImpl() != zoneImpl;
  if (zoneImpl->workspace() != getImpl()->workspace() || zone.isPlenum()) {
    return false;
  }
  // A zone may be on several air loops, but on each of them once.
  for (const auto& loop : zone.airLoopHVACs()) {
    if (loop == *this) {
      return false;
    }
  }
  const auto splitters = zoneSplitters();
  const auto mixer = zoneMixer().getImpl();
  const auto terminalImpl = terminal.getImpl();
  if (withTerminal) {
    // The terminal must be free: in this model, on no loop and not held inside another component.
    if (terminalImpl->workspace() != getImpl()->workspace() || detail::loopOf(terminalImpl)
        || terminal.containingHVACComponent() || terminal.containingZoneHVACComponent()) {
      return false;
    }
    // A dual duct needs a terminal that joins two streams, which is a mixer. A single duct needs
    // one placed on a demand branch.
    const bool twoInlets = terminal.optionalCast<Mixer>().has_value();
    const bool straight = detail::placementOf(terminal.iddObjectType(), "main")
                          == static_cast<unsigned>(detail::Placement::AirDemandBranch);
    if (isDualDuct() ? !twoInlets : !straight) {
      return false;
    }
  } else if (isDualDuct()) {
    return false;
  }
  // Splitter -> node [-> terminal -> node] -> zone -> node -> mixer.
  detail::ImplPtr zoneInlet;
  if (withTerminal && isDualDuct()) {
    // Each splitter gets a node of its own, and both nodes enter the one terminal, which has a
    // single outlet towards the zone.
    for (const auto& splitter : splitters) {
      // Drops the direct link of the empty loop. The field number belongs to the link's holder, so
      // it is erased only where the splitter is that holder.
      if (auto l = detail::linkBetween(splitter.getImpl(), mixer); l && l->holder == splitter.getImpl()) {
        detail::erasePortGroup(splitter.getImpl(), l->field);
      }
      const auto node = detail::newNode(*getImpl());
      detail::appendPortGroup(splitter.getImpl(), 0, node);
      detail::appendPortGroup(terminalImpl, 0, node);
    }
    zoneInlet = detail::newNode(*getImpl());
    detail::writePort(terminalImpl, detail::field(terminal, "Outlet Port"), zoneInlet);
  } else {
    const auto splitter = splitters.front().getImpl();
    if (auto l = detail::linkBetween(splitter, mixer); l && l->holder == splitter) {
      detail::erasePortGroup(splitter, l->field);
    }
    const auto first = detail::newNode(*getImpl());
    detail::appendPortGroup(splitter, 0, first);
    // Without a terminal the splitter's node is also the zone's inlet; with one, a second node is
    // put after the terminal.
    zoneInlet = first;
    if (withTerminal) {
      zoneInlet = detail::newNode(*getImpl());
      detail::writePort(terminalImpl, detail::field(terminal, "Inlet Port"), first);
      detail::writePort(terminalImpl, detail::field(terminal, "Outlet Port"), zoneInlet);
    }
  }
  // The zone's inlet and return ports are neighbours in one group, so the return goes in the next
  // field. removeBranchForZone() relies on this to drop both with one erase.
  const unsigned inletField = detail::appendPortGroup(zoneImpl, 0, zoneInlet);
  const auto returnNode = detail::newNode(*getImpl());
  detail::writePort(zoneImpl, inletField + 1, returnNode);
  detail::appendPortGroup(mixer, 0, returnNode);
  return true;
}

// Takes out the zone's branch and deletes everything on it except the zone. False means the zone
// is not on this loop.
bool AirLoopHVAC::removeBranchForZone(ThermalZone& zone) {
  const auto zoneImpl = zone.getImpl();
  // A plenum lies on the branch of every zone it serves: the zone leaves it
  // first, so that the branch taken away holds it only where it served the
  // zone alone. Only a zone on one air loop has plenums.
  const auto loops = zone.airLoopHVACs();
  if (loops.size() == 1 && loops.front() == *this) {
    zone.removeSupplyPlenum();
    zone.removeReturnPlenum();
  }
  const auto mixer = zoneMixer().getImpl();
  std::vector<detail::ImplPtr> splitters;
  for (const auto& splitter : zoneSplitters()) {
    splitters.push_back(splitter.getImpl());
  }
  std::vector<detail::ImplPtr> members;
  for (const auto& splitter : splitters) {
    // In a dual duct the terminal, the zone and the nodes after them lie on the paths from both
    // splitters, so each member is kept once.
    for (const auto& member : detail::branchMembers(splitter, zoneImpl, mixer)) {
      if (std::find(members.begin(), members.end(), member) == members.end()) {
        members.push_back(member);
      }
    }
  }
  if (std::find(members.begin(), members.end(), zoneImpl) == members.end()) {
    return false;
  }
  // The splitters and the mixer stay in the loop, so the branch is unlinked from them before its
  // members are deleted.
  for (const auto& splitter : splitters) {
    detail::unlinkBranch(splitter, members, mixer);
  }
  // The zone keeps its other loops: only this loop's group leaves it.
  for (const auto& port : detail::portsOf(*zoneImpl, true, "zone")) {
    // The group of this loop is the one with a port that points at a branch member. The search
    // stops after the erase, as the ports were listed before it.
    const auto target = zoneImpl->getTarget(port.field);
    if (target && std::find(members.begin(), members.end(), target) != members.end()) {
      detail::erasePortGroup(zoneImpl, port.field);
      break;
    }
  }
  // The zone outlives its branch, so it leaves the list before the ports are cleared and the
  // objects deleted.
  members.erase(std::remove(members.begin(), members.end(), zoneImpl), members.end());
  for (const auto& member : members) {
    detail::clearPorts(member);
  }
  getImpl()->workspace()->removeObjects(members);
  return true;
}

std::optional<AirLoopHVACOutdoorAirSystem> AirLoopHVAC::airLoopHVACOutdoorAirSystem() const {
  for (const auto& object : supplyComponents(AirLoopHVACOutdoorAirSystem::iddObjectType())) {
    return object.cast<AirLoopHVACOutdoorAirSystem>();
  }
  return std::nullopt;
}

// Picks the first fan after the outdoor air system, or else the last fan met. Fan,
// OutdoorAirSystem, Other, Fan gives index 3, while Fan, Fan, OutdoorAirSystem gives 1. A list
// without fans gives nothing.
std::optional<std::size_t> detail::supplyFanAmong(const std::vector<SupplySideKind>& kinds) {
  std::optional<std::size_t> last;
  bool afterOutdoorAir = false;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == SupplySideKind::OutdoorAirSystem) {
      afterOutdoorAir = true;
    } else if (kinds[i] == SupplySideKind::Fan) {
      if (afterOutdoorAir) {
        return i;
      }
      last = i;
    }
  }
  return last;
}

std::optional<StraightComponent> AirLoopHVAC::supplyFan() const {
  static const IddObjectType::domain fanTypes[] = {IddObjectType::VT_Fan_ConstantVolume, IddObjectType::VT_Fan_VariableVolume,
                                                   IddObjectType::VT_Fan_OnOff, IddObjectType::VT_Fan_SystemModel,
                                                   IddObjectType::VT_Fan_ComponentModel};
  using Kind = detail::SupplySideKind;
  // One kind is pushed for each component in the same order, so the index that supplyFanAmong()
  // returns also fits this list.
  const auto components = supplyComponents();
  std::vector<Kind> kinds;
  kinds.reserve(components.size());
  for (const auto& component : components) {
    const auto type = component.iddObjectType();
    if (type == AirLoopHVACOutdoorAirSystem::iddObjectType()) {
      kinds.push_back(Kind::OutdoorAirSystem);
    } else {
      const bool fan = std::find(std::begin(fanTypes), std::end(fanTypes), type.value()) != std::end(fanTypes);
      kinds.push_back(fan ? Kind::Fan : Kind::Other);
    }
  }
  const auto fan = detail::supplyFanAmong(kinds);
  return fan ? std::optional<StraightComponent>(components[*fan].cast<StraightComponent>()) : std::nullopt;
}

SizingSystem AirLoopHVAC::sizingSystem() const {
  return detail::sizingOf<SizingSystem>(*this);
}

std::optional<HVACComponent> AirLoopHVAC::designZoneTerminal() const {
  return getModelObjectTarget<HVACComponent>(detail::field(*this, "Design Zone Terminal Name"));
}

// Accepts a terminal only as a pattern for later branches: it must be in this model, on no loop
// and of a type that fits a demand branch. Dual ducts are refused, as multiAddBranchForZone()
// never reaches the pattern for them.
bool AirLoopHVAC::setDesignZoneTerminal(const HVACComponent& terminal) {
  const auto impl = terminal.getImpl();
  if (impl->workspace() != getImpl()->workspace() || detail::loopOf(impl) || isDualDuct()
      || detail::placementOf(terminal.iddObjectType(), "main") != static_cast<unsigned>(detail::Placement::AirDemandBranch)) {
    return false;
  }
  return setPointerTo(detail::field(*this, "Design Zone Terminal Name"), terminal);
}

// Gives an empty string when the field yields no value.
std::string AirLoopHVAC::nightCycleControlType() const {
  return getString(detail::field(*this, "Night Cycle Control Type"), true).value_or(std::string());
}

// An empty type is refused here; any other text is left to setString() to accept or reject.
bool AirLoopHVAC::setNightCycleControlType(const std::string& controlType) {
  return !controlType.empty() && setString(detail::field(*this, "Night Cycle Control Type"), controlType);
}

}  // namespace vantora::model
