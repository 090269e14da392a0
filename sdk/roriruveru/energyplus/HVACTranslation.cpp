// Air and plant loops. The model keeps a loop as one chain of ports; the
// engine wants it spelled out: branches of components with their inlet and
// outlet nodes, branch and connector lists, supply and return paths. Loops
// write these (zones write their equipment, in ZoneEquipmentTranslation.cpp);
// components write only their own object. LoopReader.cpp reads them back.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/PlantOperation.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <set>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using T = IddObjectType;

namespace {

  // The upper end of the single load range that writeScheme gives a load-based scheme. Paired with
  // "0" as the lower end, it lets one equipment list cover the loop's load without splitting it
  // into ranges. It is text because it goes straight into a field group.
  constexpr const char* largestLoad = "1000000000";

  bool isNodeObject(const ModelObject& object) {
    return object.iddObjectType() == T::VT_Node;
  }

  // A branch from a chain of nodes and components (nodes alternate with
  // components); an empty chain gets a pass-through of `passType` so that the
  // engine has something to simulate. Answers the branch name.
  std::string writeBranch(ForwardContext& context, const std::string& baseName, const std::vector<ModelObject>& chain,
                          IddObjectType passType, bool endsAtNode = false) {
    // The name is settled before the chain is walked, because the warnings below quote it and a
    // pass-through derives its own name from it.
    const std::string name = context.uniqueName(T::Branch, baseName);
    Groups groups;
    // Neighbours in the chain supply the node names. For node A, fan, node B, coil, node C, the
    // walk skips the nodes at 0, 2 and 4 and gives two groups: the fan from A to B and the coil
    // from B to C.
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (isNodeObject(chain[i])) {
        continue;
      }
      // A component without an engine type adds no group and is told in a warning instead. If that
      // happens to the whole chain, groups stays empty and the pass-through further down takes
      // over.
      const auto type = engineTypeOf(chain[i]);
      if (!type) {
        const auto reason = whyLeftOffItsBranch(chain[i]);
        context.warn("Branch '" + name + "' goes without " + describe(chain[i]) + ", "
                     + (reason ? "which is left out: " + *reason : std::string("which is not written for the engine")));
        continue;
      }
      // The index is unsigned, so the test for i > 0 has to come before chain[i - 1] is touched. A
      // component at either end of the chain with no node beside it gets an empty name on that
      // side.
      const std::string inlet = i > 0 ? context.engineName(chain[i - 1]) : std::string();
      const std::string outlet = i + 1 < chain.size() ? context.engineName(chain[i + 1]) : std::string();
      // Where a coil system is written around the coil, the branch names that system in place of
      // the coil, between the same two nodes. The coil must then not be pushed as well, hence the
      // continue.
      if (const auto coilSystem = writeAirLoopCoilSystem(context, chain[i])) {
        groups.push_back({coilSystem->first, coilSystem->second, inlet, outlet});
        continue;
      }
      groups.push_back({typeName(*type), context.engineName(branchStandIn(chain[i]).value_or(chain[i])), inlet, outlet});
    }
    if (groups.empty()) {
      // The chain's own nodes where it has them, made-up ones where not.
      // A lone node is where the branch starts, or where it ends.
      const std::string passName = context.uniqueName(passType, name + " Pass");
      // Both names start as made-up ones and are replaced as far as the chain allows. An empty
      // chain keeps both; a chain of node N alone, with endsAtNode set, runs from "... Pass Inlet
      // Node" to N; with endsAtNode unset it runs from N to "... Pass Outlet Node".
      std::string inlet = passName + " Inlet Node";
      std::string outlet = passName + " Outlet Node";
      if (chain.size() >= 2) {
        inlet = context.engineName(chain.front());
        outlet = context.engineName(chain.back());
      } else if (chain.size() == 1) {
        (endsAtNode ? outlet : inlet) = context.engineName(chain.front());
      }
      // The pass-through is an object of its own, so it must be added to the output as well as
      // named on the branch; the branch group repeats the same inlet and outlet given to the
      // object.
      IdfObject pass(passType);
      pass.setName(passName);
      setField(pass, "Inlet Node Name", inlet);
      setField(pass, "Outlet Node Name", outlet);
      context.add(pass);
      groups.push_back({typeName(passType), passName, inlet, outlet});
    }
    IdfObject branch(T::Branch);
    branch.setName(name);
    branch.setExtensibleGroups(groups);
    context.add(branch);
    return name;
  }

  // The scheduled availability manager and its list; answers the list's name.
  std::string writeAvailability(ForwardContext& context, const model::Loop& loop, const std::string& loopName) {
    // The scheduled manager carries the loop's availability schedule and stands first in the list;
    // whatever availabilityGroups answers for the loop follows it. The list therefore has at least
    // one entry.
    IdfObject manager(T::AvailabilityManager_Scheduled);
    const std::string managerName = context.uniqueName(T::AvailabilityManager_Scheduled, loopName + " Availability");
    manager.setName(managerName);
    setField(manager, "Schedule Name", context.engineName(loop.availabilitySchedule()));
    context.add(manager);
    Groups groups{{"AvailabilityManager:Scheduled", managerName}};
    for (auto& group : availabilityGroups(context, loop, loopName)) {
      groups.push_back(std::move(group));
    }
    return writeList(context, T::AvailabilityManagerAssignmentList, loopName + " Availability Managers", groups);
  }

  // Turns a port, given by its field name, into the engine name of what is connected there. An
  // object without such a field, or with nothing connected to it, gives an empty string, which
  // callers write as a blank field.
  std::string targetName(ForwardContext& context, const ModelObject& object, const char* port) {
    const auto index = object.iddObject().getFieldIndex(port);
    const auto target = index ? object.getTarget(*index) : std::nullopt;
    return target ? context.engineName(*target) : std::string();
  }

  // The node ahead of the terminals that lie just upstream of `node`: a
  // terminal on a return path is left out (see isWrittenOnItsLoop), and the
  // air passes it.
  ModelObject pastReturnTerminals(ModelObject node) {
    // Each turn steps back over one terminal: from the node to the terminal ahead of it, then to
    // the node ahead of that. For node A, terminal, node B, asking with B answers A. It stops at
    // the last good node as soon as there is not exactly one thing upstream, that thing is no
    // terminal, or no single node lies beyond it.
    for (;;) {
      const auto up = model::detail::upstream({node.getImpl(), "", -1});
      const auto terminal = up.size() == 1 ? IdfObject::optionalCastImpl<ModelObject>(up.front().object) : std::nullopt;
      const auto before = terminal && isTerminal(*terminal) ? model::detail::upstream(up.front())
                                                            : std::vector<model::detail::Hop>();
      if (before.size() != 1 || !model::detail::isNode(*before.front().object)) {
        return node;
      }
      node = *IdfObject::optionalCastImpl<ModelObject>(before.front().object);
    }
  }

  // The node names in an object's extensible port groups that hold nodes;
  // for a return junction, the nodes its air passes misplaced terminals from.
  std::vector<std::string> groupNodes(ForwardContext& context, const ModelObject& object, bool returning = false) {
    // Groups without a node are passed over, so a place in the result is not a group's index: if
    // the first group is empty, result[0] is the node of the second. The order of the connected
    // groups is kept.
    std::vector<std::string> result;
    for (const auto& group : object.extensibleGroups()) {
      if (const auto target = group.getTarget(0); target && target->iddObjectType() == T::VT_Node) {
        const auto node = target->cast<ModelObject>();
        result.push_back(context.engineName(returning ? pastReturnTerminals(node) : node));
      }
    }
    return result;
  }

  // The controllers of the water coils among `components`, as controller list entries.
  Groups waterCoilControllers(ForwardContext& context, const std::vector<ModelObject>& components) {
    // Components that are not water coils, and water coils without a controller, add nothing, so
    // the result may be empty. The entries keep the order of the components passed in.
    Groups result;
    for (const auto& component : components) {
      std::optional<model::ControllerWaterCoil> controller;
      if (const auto heating = component.optionalCast<model::CoilHeatingWater>()) {
        controller = heating->controllerWaterCoil();
      } else if (const auto cooling = component.optionalCast<model::CoilCoolingWater>()) {
        controller = cooling->controllerWaterCoil();
      }
      if (controller) {
        result.push_back({"Controller:WaterCoil", context.engineName(*controller)});
      }
    }
    return result;
  }

  // A zone splitter or mixer, or a plenum with its zone: its single port as
  // `portField`, its port group as the node names of its extensible fields.
  void writeJunction(ForwardContext& context, const ModelObject& object, IddObjectType engineType, const char* port,
                     const char* portField, const std::optional<model::ThermalZone>& plenumZone) {
    // The caller chooses the engine type and the port, which lets one routine write splitters,
    // mixers and both kinds of plenum. The zone fields are filled just for a plenum; the others
    // pass no zone.
    IdfObject engine(engineType);
    engine.setName(context.engineName(object));
    if (plenumZone) {
      setField(engine, "Zone Name", context.engineName(*plenumZone));
      setField(engine, "Zone Node Name", zoneAirNode(context, *plenumZone));
    }
    setField(engine, portField, targetName(context, object, port));
    Groups nodes;
    // Stepping back past terminals is asked for when the object is a mixer, since its port group
    // holds the nodes where air comes in. A splitter's group holds the nodes it lets air out to,
    // which are written as they stand.
    for (const auto& node : groupNodes(context, object, object.optionalCast<model::Mixer>().has_value())) {
      nodes.push_back({node});
    }
    engine.setExtensibleGroups(nodes);
    context.add(engine);
  }

  // A supply path (a zone splitter and the supply plenums below it) or the
  // return path (the return plenums, then the zone mixer they let out into):
  // each in the order the air passes them.
  void writeAirPath(ForwardContext& context, const model::AirLoopHVAC& loop, const HVACComponent& junction, bool supply,
                    const std::string& pathName) {
    // A supply path is known by where air enters its splitter, a return path by where air leaves
    // its mixer. The same port is used for the junction, for its plenums and for the path object
    // itself.
    const char* port = supply ? "Inlet Port" : "Outlet Port";
    const char* portField = supply ? "Inlet Node Name" : "Outlet Node Name";
    const IddObjectType junctionType(supply ? T::AirLoopHVAC_ZoneSplitter : T::AirLoopHVAC_ZoneMixer);
    const IddObjectType plenumType(supply ? T::AirLoopHVAC_SupplyPlenum : T::AirLoopHVAC_ReturnPlenum);
    // The junction opens the list, so path has one entry before the plenums are looked at. The
    // duplicate check and the rotation below both rely on that.
    writeJunction(context, junction, junctionType, port, portField, std::nullopt);
    Groups path{{typeName(junctionType), context.engineName(junction)}};
    // On the supply side the search starts at this junction, so that with two zone splitters each
    // path gets the plenums below its own splitter. On the return side there is one mixer, and the
    // return plenums of the whole demand side belong to it.
    const auto plenums = supply ? loop.demandComponents(junction, loop.zoneMixer(), T(T::VT_AirLoopHVAC_SupplyPlenum))
                                : loop.demandComponents(T(T::VT_AirLoopHVAC_ReturnPlenum));
    for (const auto& plenum : plenums) {
      // A plenum that the search answers more than once must be written and listed once, so its
      // engine name is compared with the second field of the entries already there.
      if (std::any_of(path.begin(), path.end(), [&](const auto& g) { return g[1] == context.engineName(plenum); })) {
        continue;
      }
      const auto zone = model::detail::plenumZone(plenum.cast<HVACComponent>());
      // The engine's plenum object names a zone and that zone's air node, so one without a zone is
      // reported and gets neither an object nor a place in the path.
      if (!zone) {
        context.leaveOut(plenum, "it has no zone");
        continue;
      }
      writeJunction(context, plenum, plenumType, port, portField, zone);
      path.push_back({typeName(plenumType), context.engineName(plenum)});
    }
    if (!supply) {
      // Moves the mixer from the front to the back and keeps the plenums in order: mixer, P1, P2
      // becomes P1, P2, mixer. With no plenums the list holds the mixer alone and stays as it is.
      std::rotate(path.begin(), path.begin() + 1, path.end());
    }
    const IddObjectType pathType(supply ? T::AirLoopHVAC_SupplyPath : T::AirLoopHVAC_ReturnPath);
    IdfObject engine(pathType);
    engine.setName(context.uniqueName(pathType, pathName));
    setField(engine, supply ? "Supply Air Path Inlet Node Name" : "Return Air Path Outlet Node Name",
             targetName(context, junction, port));
    engine.setExtensibleGroups(path);
    context.add(engine);
  }

}  // namespace

// ---------------------------------------------------------------- forward

void forwardWithItsLoop(ForwardContext& /*context*/, const model::ModelObject& /*object*/, const TranslationRow& /*row*/) {}

// Writes a component's own object in two stages: the fields that copy over by the table row, then
// the node names and references that have to be worked out from the connections. The early returns
// decide first whether it is written here at all, and their order matters: a part written with its
// unit must return before the later checks can report it as left out.
void forwardHVACComponent(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  if (isWrittenWithItsUnit(object)) {
    return;
  }
  if (const auto reason = whyLeftOffItsBranch(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto component = object.cast<HVACComponent>();
  // A terminal is judged by isWrittenOnItsLoop and not by the loops it touches; other components
  // need at least one loop, or their nodes would belong to no branch.
  if (isTerminal(object)) {
    if (!isWrittenOnItsLoop(context, object)) {
      return;
    }
  } else if (model::detail::loopsOf(component.getImpl()).empty()) {
    leaveOutOffTheLoops(context, object);
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  // Two inlets: the first duct's is the hot (or outdoor) one, the second's the cold (or recirculated) one.
  for (const auto& [first, second] : {std::pair<const char*, const char*>{"Hot Air Inlet Node Name", "Cold Air Inlet Node Name"},
                                      {"Outdoor Air Inlet Node Name", "Recirculated Air Inlet Node Name"}}) {
    // The engine type itself tells whether it has two inlets: a type without the first field of a
    // pair is passed over. The inlets come from the port group in order, and with fewer than two
    // connected the second name is left blank.
    if (engine.iddObject().getFieldIndex(first)) {
      const auto inlets = groupNodes(context, object);
      setField(engine, first, inlets.empty() ? std::string() : inlets.front());
      setField(engine, second, inlets.size() < 2 ? std::string() : inlets[1]);
      setField(engine, "Air Outlet Node Name", targetName(context, object, "Outlet Port"));
    }
  }
  // Filled in just where the copy left it blank, so a requirement that the model names itself is
  // kept.
  if (engine.iddObject().getFieldIndex("Design Specification Outdoor Air Object Name")
      && getField(engine, "Design Specification Outdoor Air Object Name").value_or("").empty()) {
    setField(engine, "Design Specification Outdoor Air Object Name", outdoorAirRequirementFor(context, object));
  }
  // A heat exchanger on the outdoor-air path whose exhaust side is not placed
  // takes the system's relief air: in from the mixer, out to a node of its own.
  if (engine.iddObject().getFieldIndex("Exhaust Air Inlet Node Name")
      && getField(engine, "Exhaust Air Inlet Node Name").value_or("").empty()) {
    const auto air = component.airLoopHVAC();
    const auto system = air ? air->airLoopHVACOutdoorAirSystem() : std::nullopt;
    const auto outdoorPath = system ? system->oaComponents() : std::vector<ModelObject>();
    // The relief air is taken when this very object stands on its system's outdoor-air path. With
    // no air loop or no system, outdoorPath is empty and the find fails, so system is not
    // dereferenced.
    if (std::find(outdoorPath.begin(), outdoorPath.end(), object) != outdoorPath.end()) {
      setField(engine, "Exhaust Air Inlet Node Name", targetName(context, *system, "Relief Air Port"));
      setField(engine, "Exhaust Air Outlet Node Name", context.engineName(object) + " Exhaust Outlet Node");
    }
  }
  // The node names are read back from the engine object, so the copying and the two-inlet step
  // must come before this. The completing steps must in turn come before the object is added.
  completeAirCoil(context, object, engine, getField(engine, "Air Inlet Node Name").value_or(""),
                  getField(engine, "Air Outlet Node Name").value_or(""));
  completeAirEquipment(context, object, engine, row);
  completeForEngine(engine);
  context.add(engine);
}

namespace {

  // Each side is written by walking it from end node to end node; a loop
  // from a damaged file that lacks one cannot be written.
  bool leftOutForMissingEnds(ForwardContext& context, const model::Loop& loop) {
    // Callers must ask this before they write anything and return when it answers true. Several
    // missing ends give one error, which names the first of them.
    const auto missing = loop.missingEndNodes();
    if (missing.empty()) {
      return false;
    }
    context.error(describe(loop) + " has no " + missing.front() + "; the loop is left out");
    return true;
  }

  // What a plant loop side holds beyond what moves the water along.
  bool holdsEquipment(const std::vector<ModelObject>& side) {
    // A search with rfind from position 0 succeeds when the type begins with the given text, so
    // one prefix covers the whole family of pipes or pumps. Nodes, splitters and mixers are ruled
    // out too; one remaining component is enough to answer true.
    return std::any_of(side.begin(), side.end(), [](const ModelObject& component) {
      const std::string type = component.iddObjectType().valueDescription();
      return !isNodeObject(component) && !component.optionalCast<model::Splitter>()
             && !component.optionalCast<model::Mixer>() && type.rfind("VT:Pipe:", 0) != 0
             && type.rfind("VT:Pump:", 0) != 0 && type.rfind("VT:HeaderedPumps:", 0) != 0;
    });
  }

  // Why the engine would refuse the loop as begun and not finished, or empty.
  // An air loop needs a zone to serve. A plant loop needs a set-point manager
  // at its supply outlet, whose set-point it holds the water at; with one,
  // the engine runs it even with nothing on one side, and so it is written.
  std::optional<std::string> whyUnfinished(const model::Loop& loop) {
    // This has to come first: the plant test below takes the front of the supply outlet nodes,
    // which needs that node to exist.
    if (!loop.missingEndNodes().empty()) {
      return std::nullopt;  // written as damaged, with an error of its own
    }
    if (const auto air = loop.optionalCast<model::AirLoopHVAC>()) {
      return air->thermalZones().empty() ? std::optional<std::string>("it serves no zone, and the engine needs one at least")
                                         : std::nullopt;
    }
    const auto plant = loop.cast<model::PlantLoop>();
    // A set-point manager settles the matter by itself, before the equipment on either side is
    // looked at. The rest of the function just words the reason.
    if (!plant.supplyOutletNodes().front().setpointManagers().empty()) {
      return std::nullopt;
    }
    const bool supplies = holdsEquipment(plant.supplyComponents());
    const bool serves = holdsEquipment(plant.demandComponents());
    const std::string noSetpoint =
      "no set-point manager at its supply outlet node gives it the set-point the engine needs";
    if (supplies && serves) {
      return noSetpoint;
    }
    // If both sides are bare, supplies is false and the message speaks of the supply side. The
    // demand side is named when there is supply equipment but nothing to serve.
    return std::string("it has nothing but pumps and pipes on its ") + (supplies ? "demand" : "supply") + " side, and "
           + noSetpoint;
  }

}  // namespace

// Lists the loops and the reasons without changing the model. leaveOutUnfinishedLoops acts on this
// list and asks for it again after each round of removals.
std::vector<std::pair<model::Loop, std::string>> unfinishedLoops(const model::Model& model) {
  std::vector<std::pair<model::Loop, std::string>> result;
  for (const auto& loop : model.getModelObjects<model::Loop>()) {
    if (auto reason = whyUnfinished(loop)) {
      result.emplace_back(loop, *reason + "; what only it holds goes with it");
    }
  }
  return result;
}

namespace {

  // The air loop and zone whose branch the terminal stands on, if it does.
  std::optional<std::pair<model::AirLoopHVAC, model::ThermalZone>> branchOf(const HVACComponent& terminal) {
    // The terminal knows its loop but not its zone, so the loop's zones are searched for the one
    // that lists this terminal. A terminal on no air loop, or one that no zone of its loop lists,
    // gives an empty answer.
    const auto air = terminal.airLoopHVAC();
    for (const auto& zone : air ? air->thermalZones() : std::vector<model::ThermalZone>()) {
      const auto terminals = zone.airLoopHVACTerminals();
      if (std::find(terminals.begin(), terminals.end(), terminal) != terminals.end()) {
        return std::pair{*air, zone};
      }
    }
    return std::nullopt;
  }

  // Whether the object only watches the nodes it names (see watchesNodes).
  bool watchesItsNodes(const ModelObject& object) {
    // The question is about the engine's type, so the model type is first mapped through its table
    // row. An object without a row, or whose engine type is not found, counts as not watching.
    const TranslationRow* row = rowForModelType(object.iddObjectType());
    const auto engine = row != nullptr ? IddFactory::instance().getObject(row->engineType) : std::nullopt;
    return engine && watchesNodes(*engine);
  }

  // Takes the zone's branch off the air loop, told by `message`, with a
  // plenum only that zone had, and what watches a node that goes with it:
  // left watching nothing, it would be written so.
  void leaveOutBranch(std::pair<model::AirLoopHVAC, model::ThermalZone> branch, const std::string& message,
                      std::vector<std::string>& messages) {
    auto& [loop, zone] = branch;
    // The branch has two halves, gathered before anything is removed: from the zone on to the
    // mixer, then from the zone splitters down to the zone. A loop can have several splitters, and
    // each is walked.
    std::vector<ModelObject> members = loop.demandComponents(zone, loop.zoneMixer());
    for (const auto& splitter : loop.zoneSplitters()) {
      const auto toZone = loop.demandComponents(splitter, zone);
      members.insert(members.end(), toZone.begin(), toZone.end());
    }
    // Pairs an object with the node it watches. Both are needed after the removal, to see whether
    // the node went and whether the object is still there.
    struct Watcher
    {
      ModelObject object;
      ModelObject node;
      std::string nodeName;  // told once the node is gone
    };
    std::vector<Watcher> watchers;
    // Names are taken while the plenums still exist, since a removed object can no longer be
    // described.
    std::vector<std::pair<ModelObject, std::string>> plenums;
    for (const auto& node : members) {
      const auto type = node.iddObjectType();
      if (type == T::VT_AirLoopHVAC_SupplyPlenum || type == T::VT_AirLoopHVAC_ReturnPlenum) {
        plenums.emplace_back(node, describe(node));
      }
      if (!isNodeObject(node)) {
        continue;
      }
      // The objects that point at the node include its ordinary neighbours as well as the
      // watchers; watchesItsNodes keeps the latter, such as those that would otherwise be written
      // with a blank node name.
      for (const auto& source : node.sources()) {
        const auto watcher = source.cast<ModelObject>();
        if (watchesItsNodes(watcher)) {
          watchers.push_back({watcher, node, describe(node)});
        }
      }
    }
    messages.push_back(message);
    // The removal divides the steps: everything that needs the old connections or names stands
    // above it, and everything that asks what is gone stands below.
    loop.removeBranchForZone(zone);
    for (const auto& [plenum, name] : plenums) {
      // A plenum that still exists serves other zones and is not mentioned. One that is no longer
      // initialized went with the branch.
      if (!plenum.getImpl()->initialized()) {
        messages.push_back(name + " is left out with that branch of " + describe(loop) + ": it served that zone alone");
      }
    }
    for (auto& watcher : watchers) {
      // An object that watches two lost nodes is in the list twice. The first entry removes it,
      // and the test on the object makes the second pass it by. A watcher whose node survived is
      // left alone.
      if (watcher.object.getImpl()->initialized() && !watcher.node.getImpl()->initialized()) {
        messages.push_back(describe(watcher.object) + " is left out: it watches " + watcher.nodeName
                           + ", which goes with that branch of " + describe(loop));
        watcher.object.remove();
      }
    }
  }

  // A unit or terminal holding a part on the loop cannot run without the
  // loop's water: the part leaves the loop, and its holder goes (a terminal
  // with its zone's branch), so that the loop can go without them.
  void leaveOutHolders(const model::Loop& loop, std::vector<std::string>& messages) {
    // Both sides are copied into one list before anything is removed, so the walk goes on steadily
    // while the loop changes. That is also why each member is tested for being initialized before
    // it is used.
    std::vector<ModelObject> members = loop.supplyComponents();
    const auto demand = loop.demandComponents();
    members.insert(members.end(), demand.begin(), demand.end());
    for (const auto& member : members) {
      const auto part = member.optionalCast<HVACComponent>();
      if (!part || !part->getImpl()->initialized() || isNodeObject(*part)) {
        continue;  // gone with a holder before it
      }
      // Something that no unit or terminal holds stands on the loop by itself and is left here; it
      // goes, or not, when the caller removes the loop.
      auto holder = unitHolding(*part);
      if (!holder) {
        continue;
      }
      // A part can have more than one path, such as the air and water sides of a coil. Just the
      // path on this loop is cut, so the other side stays connected until its holder is removed.
      for (const auto& path : model::detail::pathsOf(part->iddObjectType())) {
        const auto side = model::detail::loopOf(part->getImpl(), path);
        if (side && side->loop == loop.getImpl()) {
          model::detail::disconnectPath(part->getImpl(), path);
        }
      }
      // The wording is fixed before any removal, because both holder and part may be gone by the
      // time the message is stored.
      const std::string message = describe(*holder) + " is left out with " + describe(*part);
      const std::string why = ": the part is on " + describe(loop) + ", which is left out";
      // A holder that stands on a zone's branch is a terminal, and leaveOutBranch takes it off
      // together with the branch. Other holders are removed on their own below.
      if (auto branch = branchOf(*holder)) {
        leaveOutBranch(*branch, message + " and its zone's branch of " + describe(branch->first) + why, messages);
        continue;
      }
      messages.push_back(message + why);
      // The inlet-side mixer feeding a zone unit would feed nothing.
      const auto mixer = inletSideMixerFeeding(*holder);
      if (auto branch = mixer ? branchOf(mixer->cast<HVACComponent>()) : std::nullopt) {
        leaveOutBranch(*branch,
                       describe(*mixer) + " is left out with its zone's branch of " + describe(branch->first)
                         + ": its zone's " + describe(*holder) + ", which takes its air, is left out",
                       messages);
      }
      holder->remove();
    }
  }

  // Why the engine would get no terminal, or empty: for a part of its own
  // (see whyItsPartsAreRefused), or for the zone unit it feeds.
  std::optional<std::string> whyItGoesWithItsBranch(const HVACComponent& terminal) {
    // The terminal's own parts are asked about first, so their reason is the one told when both
    // apply.
    if (auto reason = whyItsPartsAreRefused(terminal)) {
      return reason;
    }
    return whyItsZoneUnitIsLeftOut(terminal);
  }

}  // namespace

// Reads the model and changes nothing; leaveOutTerminals does the removing.
std::vector<std::pair<HVACComponent, std::string>> terminalsLeftOut(const model::Model& model) {
  std::vector<std::pair<HVACComponent, std::string>> result;
  for (const auto& loop : model.getConcreteModelObjects<model::AirLoopHVAC>()) {
    for (const auto& zone : loop.thermalZones()) {
      for (const auto& object : zone.airLoopHVACTerminals()) {
        const auto terminal = object.optionalCast<HVACComponent>();
        // A zone's terminals need not be on the loop now being walked. Skipping those on another
        // loop means a terminal is reported under its own loop and not once for each loop its zone
        // is on.
        if (!terminal || terminal->airLoopHVAC() != loop) {
          continue;
        }
        if (auto reason = whyItGoesWithItsBranch(*terminal)) {
          result.emplace_back(*terminal, std::move(*reason));
        }
      }
    }
  }
  return result;
}

std::vector<std::string> leaveOutTerminals(model::Model& model) {
  std::vector<std::string> messages;
  // The list is worked out once, before the first removal, so later entries may already have gone
  // with an earlier branch. The initialized test skips those.
  for (const auto& [terminal, reason] : terminalsLeftOut(model)) {
    if (!terminal.getImpl()->initialized()) {
      continue;  // gone with a branch before it
    }
    if (auto branch = branchOf(terminal)) {
      leaveOutBranch(*branch,
                     describe(terminal) + " is left out with its zone's branch of " + describe(branch->first) + ": "
                       + reason,
                     messages);
    }
  }
  return messages;
}

// Works in rounds, because leaving one loop out can unfinish another. If a plant loop goes and
// takes the terminal of an air loop's single zone with it, that air loop serves no zone, and the
// next round finds it. The rounds end when no loop is unfinished or when a round removes nothing.
std::vector<std::string> leaveOutUnfinishedLoops(model::Model& model) {
  std::vector<std::string> messages;
  std::set<Handle> leftOut;
  for (auto unfinished = unfinishedLoops(model); !unfinished.empty(); unfinished = unfinishedLoops(model)) {
    bool removed = false;
    for (auto& [loop, reason] : unfinished) {
      // The handles tried so far are kept over the rounds, so that a loop which could not be
      // removed is neither reported twice nor keeps the rounds going.
      if (!leftOut.insert(loop.handle()).second) {
        continue;  // the model would not let it go
      }
      messages.push_back(describe(loop) + " is left out: " + reason);
      // The holders must go before the loop does: they are found by walking the loop's two sides.
      leaveOutHolders(loop, messages);
      // The call to remove stands left of the || on purpose. The other way round, it would be
      // skipped once an earlier loop of the round had been removed.
      removed = !loop.remove().empty() || removed;
    }
    if (!removed) {
      break;
    }
  }
  return messages;
}

void forwardAirLoop(ForwardContext& context, const model::ModelObject& object, const TranslationRow& /*row*/) {
  const auto loop = object.cast<model::AirLoopHVAC>();
  if (leftOutForMissingEnds(context, loop)) {
    return;
  }
  const std::string name = context.engineName(loop);
  const auto supplyOutlets = loop.supplyOutletNodes();
  std::vector<std::string> branches;
  std::string connectorList;
  // A supply splitter means more than one duct. The stretch before it becomes the main branch, and
  // each stretch from it to a supply outlet becomes a branch of its own.
  if (const auto splitter = loop.supplySplitter()) {
    auto main = loop.supplyComponents(loop.supplyInletNode(), *splitter);
    // The chain comes back with the splitter as its last member. The splitter is written as a
    // connector between branches and must not stand on one, so it is taken off here, and from the
    // front of each duct below.
    main.pop_back();
    branches.push_back(writeBranch(context, name + " Main Branch", main, T::Duct));
    Groups outlets;
    for (std::size_t i = 0; i < supplyOutlets.size(); ++i) {
      auto duct = loop.supplyComponents(*splitter, supplyOutlets[i]);
      duct.erase(duct.begin());
      // Passing true means that a duct holding a single node treats it as the outlet, since that
      // node is the supply outlet. The first duct is "Duct 1", and the splitter's outlets are
      // listed in the same order.
      branches.push_back(writeBranch(context, name + " Duct " + std::to_string(i + 1) + " Branch", duct, T::Duct, true));
      outlets.push_back({branches.back()});
    }
    IdfObject connector(T::Connector_Splitter);
    connector.setName(context.engineName(*splitter));
    setField(connector, "Inlet Branch Name", branches.front());
    connector.setExtensibleGroups(outlets);
    context.add(connector);
    connectorList = writeList(context, T::ConnectorList, name + " Connectors", {{"Connector:Splitter", context.engineName(*splitter)}});
  } else {
    // Without a splitter the whole supply side is one branch. There is then no connector, and
    // connectorList stays empty for the field further down.
    branches.push_back(writeBranch(context, name + " Main Branch", loop.supplyComponents(), T::Duct));
  }
  Groups branchGroups;
  for (const auto& branch : branches) {
    branchGroups.push_back({branch});
  }
  const std::string branchList = writeList(context, T::BranchList, name + " Branches", branchGroups);

  std::vector<std::string> outletNames;
  for (const auto& node : supplyOutlets) {
    outletNames.push_back(context.engineName(node));
  }
  std::vector<std::string> inletNames;
  for (const auto& node : loop.demandInletNodes()) {
    inletNames.push_back(context.engineName(node));
  }
  const auto splitters = loop.zoneSplitters();
  for (std::size_t i = 0; i < splitters.size(); ++i) {
    // The first path carries no number and the later ones count from 2: " Supply Path", then "
    // Supply Path 2".
    writeAirPath(context, loop, splitters[i], true,
                 name + " Supply Path" + (i == 0 ? std::string() : " " + std::to_string(i + 1)));
  }
  writeAirPath(context, loop, loop.zoneMixer(), false, name + " Return Path");

  IdfObject engine(T::AirLoopHVAC);
  engine.setName(name);
  // The list is written just when there is a coil controller to put in it; otherwise the field is
  // not set.
  if (const auto controllers = waterCoilControllers(context, loop.supplyComponents()); !controllers.empty()) {
    setField(engine, "Controller List Name",
             writeList(context, T::AirLoopHVAC_ControllerList, name + " Controllers", controllers));
  }
  setField(engine, "Availability Manager List Name", writeAvailability(context, loop, name));
  for (const char* field : loopDesignFields) {
    // The design fields have the same names in the model and in the engine, so one name serves for
    // reading and for writing. Each entry of loopDesignFields has to be a field of the model's
    // loop, as the index is dereferenced directly.
    setField(engine, field, loop.getString(*loop.iddObject().getFieldIndex(field), true).value_or(""));
  }
  setField(engine, "Branch List Name", branchList);
  setField(engine, "Connector List Name", connectorList);
  setField(engine, "Supply Side Inlet Node Name", context.engineName(loop.supplyInletNode()));
  setField(engine, "Demand Side Outlet Node Name", context.engineName(loop.demandOutletNode()));
  setField(engine, "Demand Side Inlet Node Names", nodeOrList(context, inletNames, name + " Demand Inlet Nodes"));
  setField(engine, "Supply Side Outlet Node Names", nodeOrList(context, outletNames, name + " Supply Outlet Nodes"));
  context.add(engine);
}

void forwardOutdoorAirSystem(ForwardContext& context, const model::ModelObject& object, const TranslationRow& /*row*/) {
  const auto system = object.cast<model::AirLoopHVACOutdoorAirSystem>();
  if (!system.airLoopHVAC()) {
    context.leaveOut(object, "it is on no air loop");
    return;
  }
  const std::string name = context.engineName(system);
  // The outdoor-air controller heads the list; the controllers of water coils on the outdoor-air
  // path follow it.
  Groups controllerGroups{{"Controller:OutdoorAir", context.engineName(system.getControllerOutdoorAir())}};
  for (auto& group : waterCoilControllers(context, system.oaComponents())) {
    controllerGroups.push_back(std::move(group));
  }
  const std::string controllers =
    writeList(context, T::AirLoopHVAC_ControllerList, name + " Controllers", controllerGroups);
  IdfObject mixer(T::OutdoorAir_Mixer);
  const std::string mixerName = context.uniqueName(T::OutdoorAir_Mixer, name + " Mixer");
  mixer.setName(mixerName);
  // The engine has a separate mixer object where the model has just the system, so the system's
  // four ports become the mixer's four nodes. forwardControllerOutdoorAir reads the same ports,
  // which keeps controller and mixer on the same nodes.
  setField(mixer, "Mixed Air Node Name", targetName(context, system, "Mixed Air Port"));
  setField(mixer, "Outdoor Air Stream Node Name", targetName(context, system, "Outdoor Air Port"));
  setField(mixer, "Relief Air Stream Node Name", targetName(context, system, "Relief Air Port"));
  setField(mixer, "Return Air Stream Node Name", targetName(context, system, "Return Air Port"));
  context.add(mixer);
  Groups equipment;
  for (const auto& component : system.oaComponents()) {
    if (isNodeObject(component)) {
      continue;
    }
    // A coil wrapped in a coil system is listed by that system, as on a branch. These entries have
    // no inlet and outlet, since an equipment list holds type and name alone.
    if (const auto coilSystem = writeAirLoopCoilSystem(context, component)) {
      equipment.push_back({coilSystem->first, coilSystem->second});
    } else if (const auto type = engineTypeOf(component)) {
      equipment.push_back({typeName(*type), context.engineName(component)});
    } else {
      context.warn(describe(system) + " goes without " + describe(component) + ", which is not written for the engine");
    }
  }
  for (const auto& component : system.reliefComponents()) {
    // An air-to-air component gets no warning here, because it has a side on each path and can be
    // listed with the outdoor-air equipment.
    if (!isNodeObject(component) && !component.optionalCast<model::AirToAirComponent>()) {
      context.warn(describe(component) + " on the relief path of " + describe(system)
                   + " is left out: the engine takes no components there");
    }
  }
  // The mixer comes after the components of the outdoor-air path, because the outdoor air reaches
  // it last.
  equipment.push_back({"OutdoorAir:Mixer", mixerName});
  const std::string equipmentList =
    writeList(context, T::AirLoopHVAC_OutdoorAirSystem_EquipmentList, name + " Equipment", equipment);
  // The node list tells the engine that this node stands in outdoor air and takes its conditions
  // from the weather.
  if (const auto outboard = system.outboardOANode()) {
    IdfObject nodes(T::OutdoorAir_NodeList);
    nodes.setExtensibleGroups({{context.engineName(*outboard)}});
    context.add(nodes);
  }
  IdfObject engine(T::AirLoopHVAC_OutdoorAirSystem);
  engine.setName(name);
  setField(engine, "Controller List Name", controllers);
  setField(engine, "Outdoor Air Equipment List Name", equipmentList);
  context.add(engine);
}

void forwardControllerOutdoorAir(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  // The system points at its controller, so the controller finds the system by looking at what
  // refers to it. The second test also makes it certain that the air loop dereferenced further
  // down exists.
  const auto systems = object.getModelObjectSources<model::AirLoopHVACOutdoorAirSystem>(
    model::AirLoopHVACOutdoorAirSystem::iddObjectType());
  if (systems.empty() || !systems.front().airLoopHVAC()) {
    context.leaveOut(object, "its outdoor-air system is on no air loop");
    return;
  }
  const auto& system = systems.front();
  IdfObject engine = context.copied(object, row, row.engineType);
  setField(engine, "Relief Air Outlet Node Name", targetName(context, system, "Relief Air Port"));
  setField(engine, "Return Air Node Name", targetName(context, system, "Return Air Port"));
  setField(engine, "Mixed Air Node Name", targetName(context, system, "Mixed Air Port"));
  setField(engine, "Actuator Node Name", targetName(context, system, "Outdoor Air Port"));
  setField(engine, "Minimum Outdoor Air Flow Rate", "autosize");
  setField(engine, "Maximum Outdoor Air Flow Rate", "autosize");
  setField(engine, "Mechanical Ventilation Controller Name",
           writeMechanicalVentilation(context, object.cast<model::ControllerOutdoorAir>(), *system.airLoopHVAC()));
  context.add(engine);
}

void forwardControllerWaterCoil(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto coil = object.cast<model::ControllerWaterCoil>().waterCoil();
  // This must come before the next test: a coil inside a unit may well be on no air loop of its
  // own, and its controller would be reported as left out.
  if (coil && unitHolding(*coil)) {
    return;  // The unit that holds the coil controls its water flow itself.
  }
  // Both loops are needed because the controller joins them: its sensor is on the air side of the
  // coil and its actuator on the water side.
  if (!coil || !coil->airLoopHVAC() || !coil->plantLoop()) {
    context.leaveOut(object, "its coil is not on both an air loop and a plant loop");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  // The coil's water flow holds the air leaving it at its setpoint; more water
  // cools more, so a cooling coil acts in reverse.
  if (getField(engine, "Control Variable").value_or("").empty()) {
    setField(engine, "Control Variable", "Temperature");
  }
  if (getField(engine, "Action").value_or("").empty()) {
    // Written just where the model leaves the action blank. A heating coil gets "Normal": air that
    // is too cold asks for more water.
    setField(engine, "Action", coil->optionalCast<model::CoilCoolingWater>() ? "Reverse" : "Normal");
  }
  setField(engine, "Actuator Variable", "Flow");
  setField(engine, "Sensor Node Name", targetName(context, *coil, "Air Outlet Port"));
  setField(engine, "Actuator Node Name", targetName(context, *coil, "Water Inlet Port"));
  if (getField(engine, "Maximum Actuated Flow").value_or("").empty()) {
    setField(engine, "Maximum Actuated Flow", "autosize");
  }
  context.add(engine);
  // The controller senses the coil's air outlet, so that is the node where it needs a set-point to
  // hold.
  giveCoilOutletSetpoint(context, *coil);
}

namespace {

  // Sizing a loop for what none of its supply equipment does autosizes that
  // equipment for the wrong water: the modeller hears of it.
  void warnOfContradictingSizing(ForwardContext& context, const model::PlantLoop& loop) {
    const std::string loopType = loop.sizingPlant().loopType();
    std::optional<std::pair<model::ModelObject, std::string>> contradicting;
    for (const auto& component : loop.supplyComponents()) {
      const auto fits = loopTypesSizedFor(component.iddObjectType());
      // One piece of supply equipment that fits the loop type ends the check without a warning,
      // even if an earlier one did not fit. Letter case is ignored in the comparison.
      if (std::any_of(fits.begin(), fits.end(), [&](const std::string& fit) { return istringEqual(fit, loopType); })) {
        return;
      }
      // Equipment with no sizing type of its own, which gives an empty list, says nothing either
      // way. Of those that do not fit, the first is kept for the message. A loop sized for
      // "Heating" whose supply equipment fits "Cooling" alone is thus told to become "Cooling".
      if (!fits.empty() && !contradicting) {
        contradicting.emplace(component, fits.front());
      }
    }
    if (contradicting) {
      context.warn(describe(loop) + " is sized as a " + loopType + " loop, but its supply equipment "
                   + describe(contradicting->first) + " serves a " + contradicting->second
                   + " loop: its sizing's loop type is to be " + contradicting->second);
    }
  }

}  // namespace

void forwardPlantLoop(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto loop = object.cast<model::PlantLoop>();
  if (leftOutForMissingEnds(context, loop)) {
    return;
  }
  const std::string name = context.engineName(loop);
  // The fluid, temperature limits and flows are the loop's own.
  IdfObject engine = context.copied(loop, row, T::PlantLoop);
  engine.setName(name);
  // The supply equipment is sorted by how it is to be run while its branches are written. The
  // operation schemes after the loop over the sides are built from these lists.
  Groups equipment;
  Groups heatingEquipment;
  Groups coolingEquipment;
  Groups uncontrolledEquipment;
  Groups setpointEquipment;
  bool heats = false;
  // Both sides have the same shape, so one body writes them: an inlet branch, parallel branches
  // between splitter and mixer, and an outlet branch. The calls to front() rely on the check for
  // missing end nodes above.
  for (const bool supply : {true, false}) {
    const std::string side = supply ? "Supply" : "Demand";
    const model::Splitter splitter = supply ? loop.supplySplitter() : loop.demandSplitter();
    const model::Mixer mixer = supply ? loop.supplyMixer() : loop.demandMixer();
    const model::Node inlet = supply ? loop.supplyInletNode() : loop.demandInletNodes().front();
    const model::Node outlet = supply ? loop.supplyOutletNodes().front() : loop.demandOutletNode();
    auto chain = [&](const HVACComponent& from, const HVACComponent& to) {
      return supply ? loop.supplyComponents(from, to) : loop.demandComponents(from, to);
    };
    auto inletChain = chain(inlet, splitter);
    // The splitter closes this chain, as the mixer closes the parallel ones and opens the outlet
    // one. Each is taken off, because connectors are written apart from the branches.
    inletChain.pop_back();
    const std::string inletBranch = writeBranch(context, name + " " + side + " Inlet Branch", inletChain, T::Pipe_Adiabatic);
    std::vector<std::string> parallel;
    for (const auto& start : splitter.outletModelObjects()) {
      // A splitter joined straight to the mixer has nothing between them to make a branch of.
      if (start == mixer) {
        continue;
      }
      auto branch = chain(start.cast<HVACComponent>(), mixer);
      branch.pop_back();
      for (std::size_t j = 0; j < branch.size(); ++j) {
        const auto& member = branch[j];
        // Operation schemes concern supply equipment alone, so the demand side passes through here
        // without sorting. Members that have no engine type are skipped, as they are on the
        // branch.
        if (supply && !isNodeObject(member) && engineTypeOf(member)) {
          const auto type = *engineTypeOf(member);
          const std::vector<std::string> group{typeName(type), context.engineName(branchStandIn(member).value_or(member))};
          const auto role = plantRole(member.iddObjectType());
          if (role == PlantRole::Setpoint) {
            // A set-point entry needs the nodes around the equipment as well as its name. In the
            // branch node A, heat exchanger, node B, the exchanger at j = 1 is entered with A and
            // B. An end without a neighbour gives a blank.
            setpointEquipment.push_back({group[0], group[1],
                                         j > 0 ? context.engineName(branch[j - 1]) : std::string(),
                                         j + 1 < branch.size() ? context.engineName(branch[j + 1]) : std::string(),
                                         "autosize", "Dual"});
            continue;
          }
          if (role == PlantRole::Uncontrolled) {
            uncontrolledEquipment.push_back(group);
            continue;
          }
          (role == PlantRole::Heating   ? heatingEquipment
           : role == PlantRole::Cooling ? coolingEquipment
                                        : equipment)
            .push_back(group);
          // This matters just when neither heating nor cooling equipment is found, to choose the
          // kind of the one scheme. "Boiler:HotWater" counts by how it begins and
          // "WaterHeater:Mixed" by the "Heat" within it.
          heats = heats || typeName(type).find("Boiler") == 0 || typeName(type).find("Heat") != std::string::npos;
        }
      }
      // The number is taken from the branches written so far, so it runs from 1 without gaps even
      // where an outlet was skipped above.
      parallel.push_back(writeBranch(context, name + " " + side + " Branch " + std::to_string(parallel.size() + 1), branch,
                                     T::Pipe_Adiabatic));
    }
    if (parallel.empty()) {
      // The splitter and mixer need a branch between them. An empty chain makes writeBranch put in
      // a pipe with two made-up nodes.
      parallel.push_back(writeBranch(context, name + " " + side + " Bypass Branch", {}, T::Pipe_Adiabatic));
    }
    auto outletChain = chain(mixer, outlet);
    outletChain.erase(outletChain.begin());
    const std::string outletBranch =
      writeBranch(context, name + " " + side + " Outlet Branch", outletChain, T::Pipe_Adiabatic, true);

    // The branch list runs in the order of the flow: inlet, parallel branches, outlet. The
    // parallel ones are also collected by themselves, because the splitter's outlets and the
    // mixer's inlets are the same branches.
    Groups branchGroups{{inletBranch}};
    Groups splitterOutlets;
    for (const auto& branch : parallel) {
      branchGroups.push_back({branch});
      splitterOutlets.push_back({branch});
    }
    branchGroups.push_back({outletBranch});
    IdfObject engineSplitter(T::Connector_Splitter);
    engineSplitter.setName(context.engineName(splitter));
    setField(engineSplitter, "Inlet Branch Name", inletBranch);
    engineSplitter.setExtensibleGroups(splitterOutlets);
    context.add(engineSplitter);
    IdfObject engineMixer(T::Connector_Mixer);
    engineMixer.setName(context.engineName(mixer));
    setField(engineMixer, "Outlet Branch Name", outletBranch);
    engineMixer.setExtensibleGroups(splitterOutlets);
    context.add(engineMixer);
    // The engine calls the supply side "Plant Side"; the names made up for branches and lists say
    // "Supply". The field names below are put together from this text and have to match the
    // engine's exactly.
    const std::string engineSide = supply ? "Plant Side" : "Demand Side";
    setField(engine, engineSide + " Inlet Node Name", context.engineName(inlet));
    setField(engine, engineSide + " Outlet Node Name", context.engineName(outlet));
    setField(engine, engineSide + " Branch List Name",
             writeList(context, T::BranchList, name + " " + side + " Branches", branchGroups));
    setField(engine, engineSide + " Connector List Name",
             writeList(context, T::ConnectorList, name + " " + side + " Connectors",
                       {{"Connector:Splitter", context.engineName(splitter)}, {"Connector:Mixer", context.engineName(mixer)}}));
  }
  // Heating and cooling equipment runs on the loop's load, over the whole
  // range; equipment of no known role runs with the heating equipment, or
  // with the cooling equipment where the loop has no heating equipment.
  Groups schemeGroups;
  const std::string always = context.engineName(loop.availabilitySchedule());
  // Writes the equipment list, then the scheme that names it, and records the scheme in
  // schemeGroups for the list at the end. A scheme on load gets one range from 0 to largestLoad;
  // one that is not names its equipment list directly.
  auto writeScheme = [&](IddObjectType schemeType, const std::string& suffix, const Groups& members, bool onLoad) {
    const std::string equipmentList = writeList(context, T::PlantEquipmentList, name + suffix + " Equipment", members);
    const std::string schemeName = context.uniqueName(schemeType, name + suffix + " Operation");
    IdfObject scheme(schemeType);
    scheme.setName(schemeName);
    if (onLoad) {
      scheme.setExtensibleGroups({{"0", largestLoad, equipmentList}});
    } else {
      setField(scheme, "Equipment List Name", equipmentList);
    }
    context.add(scheme);
    schemeGroups.push_back({typeName(schemeType), schemeName, always});
  };
  // With no equipment of a known load role, the rest goes into a single scheme, which heats for
  // equipment that looks like heating and cools otherwise.
  if (heatingEquipment.empty() && coolingEquipment.empty()) {
    writeScheme(heats ? T::PlantEquipmentOperation_HeatingLoad : T::PlantEquipmentOperation_CoolingLoad, "", equipment,
                true);
  } else {
    (heatingEquipment.empty() ? coolingEquipment : heatingEquipment).insert(
      (heatingEquipment.empty() ? coolingEquipment : heatingEquipment).end(), equipment.begin(), equipment.end());
    // The suffixes are needed just when two load schemes are written, to tell their names and
    // equipment lists apart.
    const bool both = !heatingEquipment.empty() && !coolingEquipment.empty();
    if (!heatingEquipment.empty()) {
      writeScheme(T::PlantEquipmentOperation_HeatingLoad, both ? " Heating" : "", heatingEquipment, true);
    }
    if (!coolingEquipment.empty()) {
      writeScheme(T::PlantEquipmentOperation_CoolingLoad, both ? " Cooling" : "", coolingEquipment, true);
    }
  }
  if (!uncontrolledEquipment.empty()) {
    writeScheme(T::PlantEquipmentOperation_Uncontrolled, " Uncontrolled", uncontrolledEquipment, false);
  }
  if (!setpointEquipment.empty()) {
    // This scheme does not go through writeScheme, because its members stand in the scheme itself,
    // with their nodes, and not in an equipment list.
    IdfObject scheme(T::PlantEquipmentOperation_ComponentSetpoint);
    const std::string schemeName =
      context.uniqueName(T::PlantEquipmentOperation_ComponentSetpoint, name + " Setpoint Operation");
    scheme.setName(schemeName);
    scheme.setExtensibleGroups(setpointEquipment);
    context.add(scheme);
    schemeGroups.push_back({"PlantEquipmentOperation:ComponentSetpoint", schemeName, always});
  }
  // The list can be written just now, when the schemes above have entered themselves in
  // schemeGroups.
  const std::string schemes =
    writeList(context, T::PlantEquipmentOperationSchemes, name + " Operation Schemes", schemeGroups);
  setField(engine, "Plant Equipment Operation Scheme Name", schemes);
  // This is the node where whyUnfinished looks for a set-point manager, so a loop that passed that
  // test has its set-point here.
  setField(engine, "Loop Temperature Setpoint Node Name", context.engineName(loop.supplyOutletNodes().front()));
  setField(engine, "Availability Manager List Name", writeAvailability(context, loop, name));
  context.add(engine);
  warnOfContradictingSizing(context, loop);
}

// ---------------------------------------------------------------- reverse

void reverseHVACComponent(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject component(row.modelType);
  // The port fields are kept out of the copy: they are connections, which are made when the loops
  // are read back, and not values of the component.
  context.copyInto(object, component, withoutPorts(row));
  // A fan-powered terminal's mixer of primary and induced air is part of it.
  if (const auto mixer = getField(object, "Zone Mixer Name"); mixer && !mixer->empty()) {
    context.readField(object, "Zone Mixer Name");
    // The engine keeps the mixer as an object of its own, while the model's terminal holds the
    // mixer's fields itself, so they are read into the same component. If no mixer of that name is
    // found, the component keeps what it has.
    if (const auto engineMixer = context.workspace().getObjectByTypeAndName(T(T::AirLoopHVAC_ZoneMixer), *mixer)) {
      context.readInto(*engineMixer, component);
    }
  }
  readCoilCycling(context, object, component);
  context.add(component);
}

}  // namespace vantora::energyplus
