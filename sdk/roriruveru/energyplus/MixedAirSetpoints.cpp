/*
 * Works out the fan nodes and set-points of mixed-air managers from the engine input already held
 * in the Workspace, so the loops, branches, controllers and other set-point managers have to be
 * written before these functions run. The shared path leads from a supply outlet node or a
 * controller to its air loop, through the loop's branches to the supply components, and from those
 * to the nodes of the supply fan. The public functions complete, redirect or add managers along
 * that path. They change the Workspace directly and report through the ForwardContext.
 */
#include <roriruveru/energyplus/MixedAirSetpoints.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;

  // A field without a value reads as empty text, so callers need to test only for empty.
  std::string textOf(const IdfObject& object, const char* field) {
    return getField(object, field).value_or("");
  }

  // The object of the engine type named `type` and of the name, if the input holds one.
  std::optional<WorkspaceObject> objectNamed(const Workspace& written, const std::string& type, const std::string& name) {
    // The type comes as text from a field of the input, so it is looked up in the engine's
    // definitions first; an unknown type or an empty name gives no object.
    const auto idd = IddFactory::instance().getFile(IddFileType::EnergyPlus).getObject(type);
    return idd && !name.empty() ? written.getObjectByTypeAndName(idd->type(), name) : std::nullopt;
  }

  // A component on a branch of the loop's supply side.
  struct Member
  {
    std::string type;
    std::string name;
    // Either node may be empty where the branch gives none; supplyFanNodes then does not count the
    // member as a fan of its own.
    std::string inlet;
    std::string outlet;
  };

  // Members come in the order of the branch list and, within a branch, of its components. A
  // missing list or branch adds nothing, so the result may be empty.
  std::vector<Member> supplyMembers(const Workspace& written, const WorkspaceObject& loop) {
    std::vector<Member> members;
    const auto list = written.getObjectByTypeAndName(T(T::BranchList), textOf(loop, "Branch List Name"));
    for (const auto& entry : list ? list->extensibleGroups() : std::vector<IdfExtensibleGroup>()) {
      const auto branch = written.getObjectByTypeAndName(T(T::Branch), entry.getString(0).value_or(""));
      for (const auto& member : branch ? branch->extensibleGroups() : std::vector<IdfExtensibleGroup>()) {
        members.push_back({member.getString(0).value_or(""), member.getString(1).value_or(""),
                           member.getString(2).value_or(""), member.getString(3).value_or("")});
      }
    }
    return members;
  }

  // The air loop whose supply side ends at the node.
  std::optional<WorkspaceObject> loopEndingAt(const Workspace& written, const std::string& node) {
    // The outlet field can yield several nodes, so a loop matches when any of them is the node;
    // the first such loop is taken.
    for (const auto& loop : written.getObjectsByType(T(T::AirLoopHVAC))) {
      for (const auto& outlet : nodesNamed(written, textOf(loop, "Supply Side Outlet Node Names"))) {
        if (istringEqual(outlet, node)) {
          return loop;
        }
      }
    }
    return std::nullopt;
  }

  // The fan a unit names in its "… Fan Object Type" and "… Fan Name" fields.
  std::optional<WorkspaceObject> fanOf(const Workspace& written, const WorkspaceObject& unit) {
    const IddObject idd = unit.iddObject();
    // Starts at 1 because each step reads the field before it too, which also keeps `i - 1` from
    // wrapping.
    for (unsigned i = 1; i < idd.numFields(); ++i) {
      const auto typeField = idd.getField(i - 1);
      const auto nameField = idd.getField(i);
      // Only the tails are compared, so "Supply Fan Object Type" followed by "Supply Fan Name"
      // matches. A pair that names no written object is passed over and the search goes on.
      if (typeField && nameField && typeField->name().ends_with("Fan Object Type") && nameField->name().ends_with("Fan Name")) {
        if (auto fan = objectNamed(written, unit.getString(i - 1).value_or(""), unit.getString(i).value_or(""))) {
          return fan;
        }
      }
    }
    return std::nullopt;
  }

  // Where the loop's supply fan takes in and lets out its air: a fan of its
  // own on a branch, taken as the model takes a loop's supply fan, else the
  // fan a system on a branch holds.
  std::optional<std::pair<std::string, std::string>> supplyFanNodes(const Workspace& written, const WorkspaceObject& loop) {
    using Kind = model::detail::SupplySideKind;
    const auto members = supplyMembers(written, loop);
    // One kind for each member, in the same order: the index supplyFanAmong returns is used on
    // `members` below.
    std::vector<Kind> kinds;
    for (const auto& member : members) {
      // A fan lacking either node is marked Other, since it could not give the pair of nodes to
      // return.
      if (asciiUpper(member.type).starts_with("FAN:") && !member.inlet.empty() && !member.outlet.empty()) {
        kinds.push_back(Kind::Fan);
      } else {
        kinds.push_back(istringEqual(member.type, "AirLoopHVAC:OutdoorAirSystem") ? Kind::OutdoorAirSystem : Kind::Other);
      }
    }
    if (const auto fan = model::detail::supplyFanAmong(kinds)) {
      return std::pair{members[*fan].inlet, members[*fan].outlet};
    }
    // Without a usable fan of its own, the loop takes the first component whose inner fan has both
    // nodes.
    for (const auto& member : members) {
      const auto unit = objectNamed(written, member.type, member.name);
      const auto fan = unit ? fanOf(written, *unit) : std::nullopt;
      if (!fan) {
        continue;
      }
      // Read from the fan object itself: the branch gives only the nodes of the whole system
      // around it.
      const std::string inlet = textOf(*fan, "Air Inlet Node Name");
      const std::string outlet = textOf(*fan, "Air Outlet Node Name");
      if (!inlet.empty() && !outlet.empty()) {
        return std::pair{inlet, outlet};
      }
    }
    return std::nullopt;
  }

  // The nodes across which the loop's supply fan warms the air: with no loop
  // or no fan to read, the air is taken to cross none, at `node`.
  std::pair<std::string, std::string> fanRiseNodes(const Workspace& written, const std::optional<WorkspaceObject>& loop,
                                                   const std::string& node) {
    const auto fan = loop ? supplyFanNodes(written, *loop) : std::nullopt;
    // Naming one node twice makes the temperature difference zero: for "Mix" the result is "Mix"
    // and "Mix". followWrittenSupplyFan relies on the two being equal to choose its message.
    return fan.value_or(std::pair{node, node});
  }

  // The air loop whose outdoor-air system the controller controls.
  std::optional<WorkspaceObject> loopOfController(const Workspace& written, const WorkspaceObject& controller) {
    // The search climbs the references from below: the controller lists that name the controller,
    // the outdoor-air systems that use such a list, then the loops with such a system among their
    // supply members. A dead end at one level moves on to the next candidate.
    const std::string name = controller.nameString();
    for (const auto& list : written.getObjectsByType(T(T::AirLoopHVAC_ControllerList))) {
      const auto entries = list.extensibleGroups();
      // Type and name both have to match, as a controller of another type may bear the same name.
      if (std::none_of(entries.begin(), entries.end(), [&](const IdfExtensibleGroup& entry) {
            return istringEqual(entry.getString(0).value_or(""), "Controller:OutdoorAir")
                   && istringEqual(entry.getString(1).value_or(""), name);
          })) {
        continue;
      }
      for (const auto& system : written.getObjectsByType(T(T::AirLoopHVAC_OutdoorAirSystem))) {
        if (!istringEqual(textOf(system, "Controller List Name"), list.nameString())) {
          continue;
        }
        for (const auto& loop : written.getObjectsByType(T(T::AirLoopHVAC))) {
          for (const auto& member : supplyMembers(written, loop)) {
            if (istringEqual(member.type, "AirLoopHVAC:OutdoorAirSystem") && istringEqual(member.name, system.nameString())) {
              return loop;
            }
          }
        }
      }
    }
    return std::nullopt;
  }

  // The nodes written managers give a temperature set-point (a mixed-air
  // node needs one), upper-case.
  std::unordered_set<std::string> temperatureSetpointNodes(const Workspace& written) {
    // Gathered once, on the first call, and reused: the types come from the engine's definitions
    // and not from the workspace passed in.
    static const std::vector<IddObjectType> managerTypes =
      engineTypesWhere([](const IddObject& idd) { return idd.name().starts_with("SetpointManager:"); });
    std::unordered_set<std::string> nodes;
    for (const auto type : managerTypes) {
      for (const auto& manager : written.getObjectsByType(type)) {
        // A manager that sets something other than temperature does not make its node count as
        // controlled.
        if (setsTemperature(manager)) {
          for (const auto& node : nodesNamed(written, textOf(manager, "Setpoint Node or NodeList Name"))) {
            // Upper case makes "Node 1" and "NODE 1" one entry; whoever looks a node up in this
            // set has to convert it the same way.
            nodes.insert(asciiUpper(node));
          }
        }
      }
    }
    return nodes;
  }

}  // namespace

void completeMixedAirManagers(Workspace& written) {
  for (auto& manager : written.getObjectsByType(T(T::SetpointManager_MixedAir))) {
    // One filled field is enough to leave the manager as it is, so a given node is not
    // overwritten.
    if (!textOf(manager, "Fan Inlet Node Name").empty() || !textOf(manager, "Fan Outlet Node Name").empty()) {
      continue;
    }
    const auto loop = loopEndingAt(written, textOf(manager, "Reference Setpoint Node Name"));
    // With no loop or no fan, both fields stay empty; nothing is put in their place and no warning
    // is given.
    if (const auto fan = loop ? supplyFanNodes(written, *loop) : std::nullopt) {
      setField(manager, "Fan Inlet Node Name", fan->first);
      setField(manager, "Fan Outlet Node Name", fan->second);
    }
  }
}

void followWrittenSupplyFan(Workspace& written, WorkspaceObject& manager, ForwardContext& context,
                            const std::string& goneNode) {
  const auto loop = loopEndingAt(written, textOf(manager, "Reference Setpoint Node Name"));
  const auto controlled = nodesNamed(written, textOf(manager, "Setpoint Node or NodeList Name"));
  // The fallback is the first node the manager controls. If it controls none, both fan fields are
  // set to empty text.
  const auto fan = fanRiseNodes(written, loop, controlled.empty() ? std::string() : controlled.front());
  setField(manager, "Fan Inlet Node Name", fan.first);
  setField(manager, "Fan Outlet Node Name", fan.second);
  context.warn(describe(manager) + " names the fan node '" + goneNode
               + "', which no written loop, component or zone has: "
               + (fan.first == fan.second ? "its air is taken to cross no fan, as its loop has none written"
                                          : "it follows the supply fan of its loop, from '" + fan.first + "' to '"
                                              + fan.second + "'"));
}

void giveEconomizersTheirSetpoint(Workspace& written, ForwardContext& context) {
  const auto controllers = written.getObjectsByType(T(T::Controller_OutdoorAir));
  if (controllers.empty()) {
    return;
  }
  // Collected once before the loop, so each manager added below has to be entered here as well.
  auto controlled = temperatureSetpointNodes(written);
  for (const auto& controller : controllers) {
    const std::string economizer = textOf(controller, "Economizer Control Type");
    const std::string mixed = textOf(controller, "Mixed Air Node Name");
    // A blank control type counts as no economizer. A mixed-air node that already has a
    // temperature set-point keeps the manager it has.
    if (economizer.empty() || istringEqual(economizer, "NoEconomizer") || mixed.empty()
        || controlled.count(asciiUpper(mixed)) != 0) {
      continue;
    }
    const auto loop = loopOfController(written, controller);
    const auto outlets = loop ? nodesNamed(written, textOf(*loop, "Supply Side Outlet Node Names")) : std::vector<std::string>();
    if (outlets.empty()) {
      continue;  // a controller of no loop is left to the engine's own message
    }
    // The manager keeps the mixed air below the supply outlet's set-point.
    if (controlled.count(asciiUpper(outlets.front())) == 0) {
      context.warn(describe(controller) + " economizes (" + economizer + ") toward its mixed-air node '" + mixed
                   + "', which no set-point manager controls, and the supply outlet '" + outlets.front()
                   + "' of its loop has no set-point for a mixed-air manager to follow: the engine stops before it "
                     "simulates");
      continue;
    }
    // Without a fan to read, the mixed-air node stands for both fan nodes, and the manager then
    // subtracts no rise.
    const auto fan = fanRiseNodes(written, loop, mixed);
    IdfObject manager(T::SetpointManager_MixedAir);
    // The name is kept for the warning below. A controller "OA 1" asks for "OA 1 Mixed Air
    // Setpoint", which uniqueName may alter if it is taken.
    const std::string name = context.uniqueName(T::SetpointManager_MixedAir, controller.nameString() + " Mixed Air Setpoint");
    manager.setName(name);
    setField(manager, "Control Variable", "Temperature");
    setField(manager, "Reference Setpoint Node Name", outlets.front());
    setField(manager, "Fan Inlet Node Name", fan.first);
    setField(manager, "Fan Outlet Node Name", fan.second);
    setField(manager, "Setpoint Node or NodeList Name", mixed);
    written.addObject(manager);
    // A later controller with the same mixed-air node now finds it controlled and adds no second
    // manager.
    controlled.insert(asciiUpper(mixed));
    context.warn(describe(controller) + " economizes (" + economizer + ") toward its mixed-air node '" + mixed
                 + "', which no set-point manager controls: the engine input gives it the mixed-air manager '" + name
                 + "', which follows '" + outlets.front() + "'");
  }
}

}  // namespace vantora::energyplus
