/*
 * Ties a zone to its spaces, its air loops and the equipment that conditions it, largely by
 * reading relations that other objects hold. A zone joins an air loop on its demand side, on a
 * branch between the zone splitter and the zone mixer. Setting or removing a plenum rewires that
 * branch port by port: a supply plenum goes in after the splitter, a return plenum before the
 * mixer, and the two sets of methods mirror each other. Equipment answers combine the zone's list
 * object with the terminals on its branches, and thermostat and humidistat share one replacing
 * helper.
 */
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>

#include <algorithm>

namespace vantora::model {

// The locals are handles: the list and the sizing object stay in the model when these go out of
// scope, and zoneHVACEquipmentList later finds the list as a child of the zone.
ThermalZone::ThermalZone(const Model& model) : HVACComponent(iddObjectType(), model) {
  ZoneHVACEquipmentList list(*this);
  SizingZone sizing(*this);
}

std::vector<Space> ThermalZone::spaces() const {
  std::vector<Space> result;
  for (auto& space : getModelObjectSources<Space>(Space::iddObjectType())) {
    // A space counts when its thermal zone field points here, not when some other field of it
    // does.
    if (space.getTarget(VT_SpaceFields::ThermalZoneName) == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

bool ThermalZone::multiAddToNode(Node& node) {
  // A node that is on no loop and a node of another workspace are refused alike, before the loop's
  // kind is looked at.
  const auto side = detail::loopOf(node.getImpl());
  if (!side || node.getImpl()->workspace() != getImpl()->workspace()) {
    return false;
  }
  auto loop = IdfObject::optionalCastImpl<AirLoopHVAC>(side->loop);
  if (!loop || side->supply) {
    return false;  // zones join air loops, on their demand side
  }
  return loop->multiAddBranchForZone(*this);
}

std::optional<AirLoopHVAC> ThermalZone::airLoopHVAC() const {
  const auto loops = airLoopHVACs();
  return loops.empty() ? std::nullopt : std::optional<AirLoopHVAC>(loops.front());
}

std::vector<AirLoopHVAC> ThermalZone::airLoopHVACs() const {
  std::vector<AirLoopHVAC> result;
  for (const auto& side : detail::loopsOf(getImpl())) {
    // The cast drops loops of other kinds.
    if (auto loop = IdfObject::optionalCastImpl<AirLoopHVAC>(side.loop)) {
      result.push_back(*loop);
    }
  }
  return result;
}

std::vector<ModelObject> ThermalZone::airLoopHVACTerminals() const {
  std::vector<ModelObject> result;
  for (const auto& loop : airLoopHVACs()) {
    for (const auto& member : loop.demandComponents(loop.zoneSplitter(), *this)) {
      // A terminal is recognised by its placement on an air loop's demand branch. The second test
      // adds terminals that are Mixers, while the zone mixer and the return plenum, Mixers that
      // belong to the loop's own layout, are kept out.
      const bool terminal = detail::placementOf(member.iddObjectType(), "main")
                              == static_cast<unsigned>(detail::Placement::AirDemandBranch)
                            || (member.optionalCast<Mixer>() && !member.optionalCast<AirLoopHVACZoneMixer>()
                                && !member.optionalCast<AirLoopHVACReturnPlenum>());
      if (terminal) {
        result.push_back(member);
      }
    }
  }
  return result;
}

namespace {

  // The plenum object of `plenumZone` on the loop's demand side, of type T.
  template <typename T>
  std::optional<T> plenumOn(const AirLoopHVAC& loop, const ThermalZone& plenumZone) {
    for (const auto& object : loop.demandComponents(T::iddObjectType())) {
      auto plenum = object.template cast<T>();
      if (plenum.thermalZone() == plenumZone) {
        return plenum;
      }
    }
    return std::nullopt;
  }

  // The zone must be on exactly one loop, which lets the callers dereference airLoopHVAC() and
  // leaves no doubt whose splitter and mixer are meant. The plenum zone must be on none, since it
  // takes part through a plenum object instead.
  bool acceptsPlenum(const ThermalZone& zone, const ThermalZone& plenumZone) {
    return zone.getImpl()->workspace() == plenumZone.getImpl()->workspace() && zone != plenumZone
           && !plenumZone.airLoopHVAC() && zone.airLoopHVACs().size() == 1;
  }

}  // namespace

bool ThermalZone::setSupplyPlenum(const ThermalZone& plenumZone) {
  if (!acceptsPlenum(*this, plenumZone)) {
    return false;
  }
  // An earlier plenum goes first, so that the zone's branch starts at the splitter again when it
  // is looked up below.
  removeSupplyPlenum();
  const auto loop = *airLoopHVAC();
  // The plenum sits where the zone's branch leaves the zone splitter.
  const auto branch = loop.demandComponents(loop.zoneSplitter(), *this);
  // The path includes both ends: index 0 is the splitter and index 1 the branch's first node.
  if (branch.size() < 2) {
    return false;
  }
  auto firstNode = branch[1].cast<Node>();
  if (auto existing = plenumOn<AirLoopHVACSupplyPlenum>(loop, plenumZone)) {
    // Shared: the zone's branch moves below the plenum.
    const auto splitter = loop.zoneSplitter().getImpl();
    if (auto l = detail::linkBetween(splitter, firstNode.getImpl())) {
      detail::erasePortGroup(splitter, l->field);
    }
    detail::appendPortGroup(existing->getImpl(), 0, firstNode.getImpl());
    return true;
  }
  AirLoopHVACSupplyPlenum plenum(model());
  // The plenum object exists before its zone can be set, so a refusal has to take it out of the
  // model again.
  if (!plenum.setThermalZone(plenumZone)) {
    plenum.remove();
    return false;
  }
  // splitter -> first node -> plenum -> new node -> rest of the branch.
  const auto outlet = detail::newNode(*getImpl());
  // The next object and its link are looked up before a port is written, as the writes below
  // change what follows the first node. That node keeps its place on the splitter, so the
  // splitter's ports need no edit.
  const auto next = detail::downstream({firstNode.getImpl(), "", -1}).front().object;
  const auto l = detail::linkBetween(firstNode.getImpl(), next);
  detail::writePort(l->holder, l->field, outlet);
  detail::writePort(plenum.getImpl(), *plenum.iddObject().getFieldIndex("Inlet Port"), firstNode.getImpl());
  detail::appendPortGroup(plenum.getImpl(), 0, outlet);
  return true;
}

bool ThermalZone::setReturnPlenum(const ThermalZone& plenumZone) {
  if (!acceptsPlenum(*this, plenumZone)) {
    return false;
  }
  removeReturnPlenum();
  const auto loop = *airLoopHVAC();
  const auto branch = loop.demandComponents(*this, loop.zoneMixer());
  // The path runs from the zone to the mixer; zone, one node and mixer make three the least
  // length, with the last node next to last.
  if (branch.size() < 3) {
    return false;
  }
  auto lastNode = branch[branch.size() - 2].cast<Node>();
  if (auto existing = plenumOn<AirLoopHVACReturnPlenum>(loop, plenumZone)) {
    // Shared: the last node leaves the mixer and becomes a further inlet of the plenum, whose one
    // outlet already leads on to the mixer.
    const auto mixer = loop.zoneMixer().getImpl();
    if (auto l = detail::linkBetween(lastNode.getImpl(), mixer)) {
      detail::erasePortGroup(mixer, l->field);
    }
    detail::appendPortGroup(existing->getImpl(), 0, lastNode.getImpl());
    return true;
  }
  AirLoopHVACReturnPlenum plenum(model());
  if (!plenum.setThermalZone(plenumZone)) {
    plenum.remove();
    return false;
  }
  // rest of the branch -> new node -> plenum -> last node -> mixer.
  const auto inlet = detail::newNode(*getImpl());
  // Here the new node goes before the plenum and the old last node keeps its place on the mixer.
  // The link is again read before it is rewritten.
  const auto previous = detail::upstream({lastNode.getImpl(), "", -1}).front().object;
  const auto l = detail::linkBetween(previous, lastNode.getImpl());
  detail::writePort(l->holder, l->field, inlet);
  detail::appendPortGroup(plenum.getImpl(), 0, inlet);
  detail::writePort(plenum.getImpl(), *plenum.iddObject().getFieldIndex("Outlet Port"), lastNode.getImpl());
  return true;
}

void ThermalZone::removeSupplyPlenum() {
  const auto loop = airLoopHVAC();
  if (!loop) {
    return;
  }
  // Looks just between the splitter and this zone, so a plenum on other zones' branches is not
  // touched.
  for (const auto& object : loop->demandComponents(loop->zoneSplitter(), *this, AirLoopHVACSupplyPlenum::iddObjectType())) {
    const auto plenum = object.getImpl();
    // The zone's branch returns to the zone splitter, below the plenum's outlet.
    const auto branch = loop->demandComponents(object.cast<HVACComponent>(), *this);
    if (branch.size() < 2) {
      continue;
    }
    const auto outletNode = branch[1].getImpl();
    if (auto l = detail::linkBetween(plenum, outletNode)) {
      detail::erasePortGroup(plenum, l->field);
    }
    detail::appendPortGroup(loop->zoneSplitter().getImpl(), 0, outletNode);
    // A plenum that serves nobody any more goes, with the node before it.
    if (detail::portsOf(*plenum, false, "main").empty()) {
      // Looked up while the plenum's ports still lead to it; clearPorts below cuts that path.
      const auto inletNode = detail::upstream({plenum, "main", -1}).front().object;
      const auto splitter = loop->zoneSplitter().getImpl();
      if (auto l = detail::linkBetween(splitter, inletNode)) {
        detail::erasePortGroup(splitter, l->field);
      }
      detail::clearPorts(plenum);
      detail::clearPorts(inletNode);
      getImpl()->workspace()->removeObjects({plenum, inletNode});
    }
  }
}

void ThermalZone::removeReturnPlenum() {
  const auto loop = airLoopHVAC();
  if (!loop) {
    return;
  }
  for (const auto& object : loop->demandComponents(*this, loop->zoneMixer(), AirLoopHVACReturnPlenum::iddObjectType())) {
    const auto plenum = object.getImpl();
    const auto branch = loop->demandComponents(*this, object.cast<HVACComponent>());
    if (branch.size() < 2) {
      continue;
    }
    const auto inletNode = branch[branch.size() - 2].getImpl();
    if (auto l = detail::linkBetween(inletNode, plenum)) {
      detail::erasePortGroup(plenum, l->field);
    }
    detail::appendPortGroup(loop->zoneMixer().getImpl(), 0, inletNode);
    // Tests the inlets, where the supply version tests the outlets. With zones A and B sharing the
    // plenum, removing it for A leaves B's inlet and the plenum stays; removing it for B as well
    // takes the plenum and its outlet node away.
    if (detail::portsOf(*plenum, true, "main").empty()) {
      const auto outletNode = detail::downstream({plenum, "main", -1}).front().object;
      const auto mixer = loop->zoneMixer().getImpl();
      if (auto l = detail::linkBetween(outletNode, mixer)) {
        detail::erasePortGroup(mixer, l->field);
      }
      detail::clearPorts(plenum);
      detail::clearPorts(outletNode);
      getImpl()->workspace()->removeObjects({plenum, outletNode});
    }
  }
}

// The field is looked up by name, as the plenum comes in as a plain HVACComponent; its type must
// have a field of that name.
std::optional<ThermalZone> detail::plenumZone(const HVACComponent& plenum) {
  return plenum.getModelObjectTarget<ThermalZone>(*plenum.iddObject().getFieldIndex("Thermal Zone Name"));
}

bool detail::setPlenumZone(HVACComponent& plenum, const ThermalZone& zone) {
  // A zone cannot be served by a loop and be a plenum at once. One that is already a plenum is
  // accepted if it is this plenum's own zone, so setting the same zone again succeeds.
  if (zone.airLoopHVAC() || (zone.isPlenum() && plenumZone(plenum) != zone)) {
    return false;
  }
  return plenum.setPointer(*plenum.iddObject().getFieldIndex("Thermal Zone Name"), zone.handle());
}

// Goes by the plenum objects that point at the zone, not by the loop, so one counts even before
// its ports are connected.
bool ThermalZone::isPlenum() const {
  for (const auto& source : getImpl()->sources()) {
    const auto type = source->iddObjectType();
    if (type == IddObjectType::VT_AirLoopHVAC_SupplyPlenum || type == IddObjectType::VT_AirLoopHVAC_ReturnPlenum) {
      return true;
    }
  }
  return false;
}

bool ThermalZone::isRemovable() const {
  return true;
}

namespace {

  using ZoneFields = VT_ThermalZoneFields;

  template <typename T>
  std::optional<T> childOfType(const ThermalZone& zone) {
    // Returns in the first pass, so the first child of the type decides the answer.
    for (const auto& child : detail::childrenOf(*zone.getImpl(), T::iddObjectType())) {
      return IdfObject::optionalCastImpl<T>(child);
    }
    return std::nullopt;
  }

  // Terminals of the zone's branches that its list does not name, after the listed equipment.
  std::vector<ModelObject> withTerminals(const ThermalZone& zone, std::vector<ModelObject> listed) {
    for (auto& terminal : zone.airLoopHVACTerminals()) {
      // Listed equipment A with terminals A and B gives A, B.
      if (std::find(listed.begin(), listed.end(), terminal) == listed.end()) {
        listed.push_back(std::move(terminal));
      }
    }
    return listed;
  }

  // Points the zone's field at `resource`; without one, detaches and removes
  // what it pointed at once no other zone uses it. A replaced one stays, as
  // the modeller may want it back.
  bool replaceResource(ThermalZone& zone, unsigned field, const ModelObject* resource) {
    // Remembered before the field changes, since afterwards the zone no longer leads to it.
    const auto old = zone.getModelObjectTarget<ModelObject>(field);
    if (resource) {
      if (resource->getImpl()->workspace() != zone.getImpl()->workspace() || !zone.setPointer(field, resource->handle())) {
        return false;
      }
    } else if (!zone.setString(field, "")) {
      return false;
    }
    // The zone's own pointer is gone by now, so no sources left means no other user. A thermostat
    // shared by two zones still has one source after the first reset and stays; the second reset
    // removes it.
    if (old && !resource && old->getImpl()->workspace() && old->numSources() == 0) {
      ModelObject leaving = *old;
      leaving.remove();
    }
    return true;
  }

}  // namespace

std::optional<ZoneHVACEquipmentList> ThermalZone::zoneHVACEquipmentList() const {
  return childOfType<ZoneHVACEquipmentList>(*this);
}

// Without a list object the answer holds just the terminals; the cooling and heating orders work
// the same way.
std::vector<ModelObject> ThermalZone::equipment() const {
  const auto list = zoneHVACEquipmentList();
  return withTerminals(*this, list ? list->equipment() : std::vector<ModelObject>());
}

std::vector<ModelObject> ThermalZone::equipmentInCoolingOrder() const {
  const auto list = zoneHVACEquipmentList();
  return withTerminals(*this, list ? list->equipmentInCoolingOrder() : std::vector<ModelObject>());
}

std::vector<ModelObject> ThermalZone::equipmentInHeatingOrder() const {
  const auto list = zoneHVACEquipmentList();
  return withTerminals(*this, list ? list->equipmentInHeatingOrder() : std::vector<ModelObject>());
}

std::optional<ThermostatSetpointDualSetpoint> ThermalZone::thermostatSetpointDualSetpoint() const {
  return getModelObjectTarget<ThermostatSetpointDualSetpoint>(ZoneFields::ThermostatName);
}

bool ThermalZone::setThermostatSetpointDualSetpoint(const ThermostatSetpointDualSetpoint& thermostat) {
  return replaceResource(*this, ZoneFields::ThermostatName, &thermostat);
}

void ThermalZone::resetThermostatSetpointDualSetpoint() {
  replaceResource(*this, ZoneFields::ThermostatName, nullptr);
}

std::optional<ZoneControlHumidistat> ThermalZone::zoneControlHumidistat() const {
  return getModelObjectTarget<ZoneControlHumidistat>(ZoneFields::HumidistatName);
}

bool ThermalZone::setZoneControlHumidistat(const ZoneControlHumidistat& humidistat) {
  return replaceResource(*this, ZoneFields::HumidistatName, &humidistat);
}

void ThermalZone::resetZoneControlHumidistat() {
  replaceResource(*this, ZoneFields::HumidistatName, nullptr);
}

SizingZone ThermalZone::sizingZone() const {
  return detail::sizingOf<SizingZone>(*this);
}

}  // namespace vantora::model
