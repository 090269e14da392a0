// Air and plant loops. The model keeps a loop as one chain of ports; the
// engine wants it spelled out: branches of components with their inlet and
// outlet nodes, branch and connector lists, supply and return paths. Loops
// write these (zones write their equipment, in ZoneEquipmentTranslation.cpp);
// components write only their own object. Reading back, the
// structure objects are collected and the loops are rebuilt through the
// model's own placing calls, so an imported loop keeps the same rules.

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
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <tuple>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using T = IddObjectType;

namespace {

  constexpr const char* largestLoad = "1000000000";

  bool isNodeObject(const ModelObject& object) {
    return object.iddObjectType() == T::VT_Node;
  }

  std::optional<IddObjectType> typeNamed(const std::string& text) {
    try {
      return IddObjectType(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // A branch from a chain of nodes and components (nodes alternate with
  // components); an empty chain gets a pass-through of `passType` so that the
  // engine has something to simulate. Answers the branch name.
  std::string writeBranch(ForwardContext& context, const std::string& baseName, const std::vector<ModelObject>& chain,
                          IddObjectType passType, bool endsAtNode = false) {
    const std::string name = context.uniqueName(T::Branch, baseName);
    Groups groups;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      if (isNodeObject(chain[i])) {
        continue;
      }
      const auto type = engineTypeOf(chain[i]);
      if (!type) {
        const auto reason = whyLeftOffItsBranch(chain[i]);
        context.warn("Branch '" + name + "' goes without " + describe(chain[i]) + ", "
                     + (reason ? "which is left out: " + *reason : std::string("which is not written for the engine")));
        continue;
      }
      const std::string inlet = i > 0 ? context.engineName(chain[i - 1]) : std::string();
      const std::string outlet = i + 1 < chain.size() ? context.engineName(chain[i + 1]) : std::string();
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
      std::string inlet = passName + " Inlet Node";
      std::string outlet = passName + " Outlet Node";
      if (chain.size() >= 2) {
        inlet = context.engineName(chain.front());
        outlet = context.engineName(chain.back());
      } else if (chain.size() == 1) {
        (endsAtNode ? outlet : inlet) = context.engineName(chain.front());
      }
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

  std::string targetName(ForwardContext& context, const ModelObject& object, const char* port) {
    const auto index = object.iddObject().getFieldIndex(port);
    const auto target = index ? object.getTarget(*index) : std::nullopt;
    return target ? context.engineName(*target) : std::string();
  }

  // The node ahead of the terminals that lie just upstream of `node`: a
  // terminal on a return path is left out (see isWrittenOnItsLoop), and the
  // air passes it.
  ModelObject pastReturnTerminals(ModelObject node) {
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
    IdfObject engine(engineType);
    engine.setName(context.engineName(object));
    if (plenumZone) {
      setField(engine, "Zone Name", context.engineName(*plenumZone));
      setField(engine, "Zone Node Name", zoneAirNode(context, *plenumZone));
    }
    setField(engine, portField, targetName(context, object, port));
    Groups nodes;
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
    const char* port = supply ? "Inlet Port" : "Outlet Port";
    const char* portField = supply ? "Inlet Node Name" : "Outlet Node Name";
    const IddObjectType junctionType(supply ? T::AirLoopHVAC_ZoneSplitter : T::AirLoopHVAC_ZoneMixer);
    const IddObjectType plenumType(supply ? T::AirLoopHVAC_SupplyPlenum : T::AirLoopHVAC_ReturnPlenum);
    writeJunction(context, junction, junctionType, port, portField, std::nullopt);
    Groups path{{typeName(junctionType), context.engineName(junction)}};
    const auto plenums = supply ? loop.demandComponents(junction, loop.zoneMixer(), T(T::VT_AirLoopHVAC_SupplyPlenum))
                                : loop.demandComponents(T(T::VT_AirLoopHVAC_ReturnPlenum));
    for (const auto& plenum : plenums) {
      if (std::any_of(path.begin(), path.end(), [&](const auto& g) { return g[1] == context.engineName(plenum); })) {
        continue;
      }
      const auto zone = model::detail::plenumZone(plenum.cast<HVACComponent>());
      if (!zone) {
        context.leaveOut(plenum, "it has no zone");
        continue;
      }
      writeJunction(context, plenum, plenumType, port, portField, zone);
      path.push_back({typeName(plenumType), context.engineName(plenum)});
    }
    if (!supply) {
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

namespace {

  // ---------------------------------------------------------------- reading back

  std::string upper(const std::string& text) {
    return asciiUpper(text);
  }

  std::vector<std::vector<std::string>> groupsOf(const WorkspaceObject& object) {
    std::vector<std::vector<std::string>> result;
    for (const auto& group : object.extensibleGroups()) {
      std::vector<std::string> values;
      for (unsigned i = 0; i < group.numFields(); ++i) {
        values.push_back(group.getString(i).value_or(""));
      }
      result.push_back(std::move(values));
    }
    return result;
  }

  // The node that follows a component just placed on `node`, on that chain;
  // `node` itself when the component went before it, at the end of its side.
  model::Node nodeAfter(const model::Node& node, const HVACComponent& component) {
    for (const auto& hop : model::detail::downstream({node.getImpl(), "", -1})) {
      if (hop.object != component.getImpl()) {
        continue;
      }
      for (const auto& next : model::detail::downstream(hop)) {
        if (model::detail::isNode(*next.object)) {
          return IdfObject::optionalCastImpl<model::Node>(next.object).value();
        }
      }
    }
    return node;
  }

  class LoopReader
  {
   public:
    LoopReader(ReverseContext& context, model::Model& model) : m_context(context), m_model(model) {}

    std::optional<WorkspaceObject> input(T::domain type, const std::string& name) const {
      return m_context.workspace().getObjectByTypeAndName(T(type), name);
    }

    // The model object a translated component became; on a branch, the part
    // of a unit that stands there for it (`inletNode`: the branch's node before it).
    std::optional<HVACComponent> component(const std::string& engineType, const std::string& name,
                                           const std::optional<std::string>& inletNode = std::string()) {
      const auto type = typeNamed(engineType);
      const TranslationRow* row = type ? rowForEngineType(*type) : nullptr;
      if (row != nullptr) {
        for (const auto& object : m_model.getObjectsByType(row->modelType)) {
          if (istringEqual(object.nameString(), name)) {
            if (auto hvac = object.optionalCast<HVACComponent>()) {
              if (!inletNode) {
                return hvac;
              }
              return branchMemberOf(*hvac, m_context.workspace().getObjectByTypeAndName(*type, name), *inletNode)
                .value_or(*hvac);
            }
          }
        }
      }
      m_context.warn(engineType + " '" + name + "' " + m_context.absence(engineType, name, "is not in the model")
                     + "; its loop goes without it");
      return std::nullopt;
    }

    // The node names a node or node list name stands for; the list is read
    // into what is being read.
    std::vector<std::string> nodes(const std::string& name, const std::optional<ModelObject>& reader) const {
      if (const auto list = input(T::NodeList, name)) {
        if (reader) {
          m_context.readInto(*list, *reader);
        }
        std::vector<std::string> result;
        for (const auto& group : groupsOf(*list)) {
          result.push_back(group.at(0));
        }
        return result;
      }
      return {name};
    }

    // The branches a branch list names, the list being part of the loop being read.
    std::vector<std::string> branchList(const std::string& name) const {
      std::vector<std::string> branches;
      if (const auto list = input(T::BranchList, name)) {
        m_context.readInto(*list, *m_loop);
        for (const auto& group : groupsOf(*list)) {
          branches.push_back(group.at(0));
        }
      }
      return branches;
    }

    // What says where outdoor air comes in: a zone unit's mixer, and a list
    // of outdoor nodes (with the node lists it names). Each is part of what
    // takes the air in there, and is read with it.
    void readOutdoorAirParts() const {
      const auto& input = m_context.workspace();
      std::map<std::string, std::vector<WorkspaceObject>> listsOfNode;  // by upper-case node name
      for (const auto& list : input.getObjectsByType(T(T::OutdoorAir_NodeList))) {
        for (const auto& group : groupsOf(list)) {
          const auto nodeList = this->input(T::NodeList, group.at(0));
          for (const auto& name : nodes(group.at(0), std::nullopt)) {
            auto& lists = listsOfNode[upper(name)];
            lists.push_back(list);
            if (nodeList) {
              lists.push_back(*nodeList);
            }
          }
        }
      }
      if (listsOfNode.empty() && input.numObjectsOfType(T(T::OutdoorAir_Mixer)) == 0) {
        return;
      }
      // By type, its node fields and its mixer field. What only watches or
      // actuates a node (a controller, a manager) takes no air in there.
      std::map<int, std::pair<std::vector<unsigned>, std::optional<unsigned>>> fieldsOfType;
      for (const auto& object : input.objects()) {
        const auto type = object.iddObjectType();
        if (type == T::OutdoorAir_NodeList || type == T::NodeList) {
          continue;
        }
        auto known = fieldsOfType.find(type.value());
        if (known == fieldsOfType.end()) {
          const IddObject idd = object.iddObject();
          std::vector<unsigned> nodeFields;
          const std::string& typeName = idd.name();
          const bool watches = typeName.starts_with("Controller:") || typeName.starts_with("SetpointManager:")
                               || typeName.starts_with("AvailabilityManager:");
          for (unsigned i = 0; i < idd.numFields() && !watches; ++i) {
            if (const auto field = idd.getField(i); field && field->type() == IddFieldType(IddFieldType::NodeType)) {
              nodeFields.push_back(i);
            }
          }
          known = fieldsOfType.emplace(type.value(), std::pair{nodeFields, idd.getFieldIndex("Outdoor Air Mixer Name")}).first;
        }
        for (const unsigned index : known->second.first) {
          const auto lists = listsOfNode.find(upper(object.getString(index).value_or("")));
          for (const auto& list : lists == listsOfNode.end() ? std::vector<WorkspaceObject>() : lists->second) {
            m_context.readWith(list, object);
          }
        }
        if (const auto index = known->second.second) {
          if (const auto mixer = this->input(T::OutdoorAir_Mixer, object.getString(*index).value_or(""))) {
            m_context.readWith(*mixer, object);
            m_context.readField(object, "Outdoor Air Mixer Object Type");
            m_context.readField(object, "Outdoor Air Mixer Name");
          }
        }
      }
    }

    // Places each component after the one before it, from `node` on.
    void placeAfter(model::Node node, const std::vector<HVACComponent>& components) {
      for (auto component : components) {
        if (!component.addToNode(node)) {
          m_context.warn(m_context.describeRead(component) + " cannot be placed on its loop; it is left off");
          continue;
        }
        node = nodeAfter(node, component);
      }
    }

    // The branch's (type, name, inlet, outlet) entries; the branch is part of the loop being read.
    std::vector<std::vector<std::string>> branchComponents(const std::string& branchName) const {
      const auto branch = input(T::Branch, branchName);
      if (branch && m_loop) {
        m_context.readInto(*branch, *m_loop);
      }
      return branch ? groupsOf(*branch) : std::vector<std::vector<std::string>>();
    }

    // The component a branch or outdoor-air list entry names. A coil system
    // (or a unitary system) the translation wraps a DX coil in stands there
    // for the coil it holds, and is read into it.
    std::optional<HVACComponent> member(const std::string& type, const std::string& name,
                                        const std::optional<std::string>& inletNode = std::string()) {
      const auto systemType = typeNamed(type);
      const auto system = systemType ? m_context.workspace().getObjectByTypeAndName(*systemType, name) : std::nullopt;
      const auto coil = system ? coilWrappedIn(*system) : std::nullopt;
      if (!coil) {
        return component(type, name, inletNode);
      }
      auto found = component(coil->first, coil->second, inletNode);
      if (found) {
        m_context.readInto(*system, *found);
      }
      return found;
    }

    std::vector<HVACComponent> components(const std::string& branchName) {
      std::vector<HVACComponent> result;
      for (const auto& group : branchComponents(branchName)) {
        std::optional<HVACComponent> found;
        if (istringEqual(group.at(0), "AirLoopHVAC:OutdoorAirSystem")) {
          found = outdoorAirSystem(group.at(1));
        } else {
          found = member(group.at(0), group.at(1), group.at(2));
        }
        if (found) {
          m_nodeNames[{found->handle(), m_currentLoop}] = {group.at(2), group.at(3)};
          result.push_back(*found);
        }
      }
      return result;
    }

    // The nodes beside each branch component take the input's names, and so
    // do the loop's end nodes, so that results keyed by node read alike. A
    // node the loop names for a role keeps that name, and no other node takes
    // it: where a component beside it was left out, its neighbour's own
    // inlet or outlet name would stand there instead.
    void nameNodes(const model::Loop& loop, const std::vector<std::pair<model::Node, std::string>>& ends) {
      std::set<Handle> endNodes;
      std::set<std::string> endNames;
      for (const auto& [node, name] : ends) {
        if (!name.empty()) {
          m_nodeNamesToSet.emplace_back(node, name);
          endNodes.insert(node.handle());
          endNames.insert(upper(name));
        }
      }
      const auto nameBeside = [&](const ModelObject& node, const std::string& name) {
        if (node.iddObjectType() == T::VT_Node && endNodes.count(node.handle()) == 0 && endNames.count(upper(name)) == 0) {
          m_nodeNamesToSet.emplace_back(node.cast<model::Node>(), name);
        }
      };
      for (const auto& chain : {loop.supplyComponents(), loop.demandComponents()}) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
          const auto names = m_nodeNames.find({chain[i].handle(), loop.handle()});
          if (names == m_nodeNames.end()) {
            continue;
          }
          if (i > 0) {
            nameBeside(chain[i - 1], names->second.first);
          }
          if (i + 1 < chain.size()) {
            nameBeside(chain[i + 1], names->second.second);
          }
        }
      }
    }

    std::optional<HVACComponent> outdoorAirSystem(const std::string& name) {
      const auto system = input(T::AirLoopHVAC_OutdoorAirSystem, name);
      if (!system) {
        constexpr const char* type = "AirLoopHVAC:OutdoorAirSystem";
        m_context.warn(std::string(type) + " '" + name + "' " + m_context.absence(type, name, "is not in the input")
                       + "; its loop goes without it");
        return std::nullopt;
      }
      std::optional<model::ControllerOutdoorAir> controller;
      const auto list = input(T::AirLoopHVAC_ControllerList, getField(*system, "Controller List Name").value_or(""));
      for (const auto& group : list ? groupsOf(*list) : std::vector<std::vector<std::string>>()) {
        if (istringEqual(group.at(0), "Controller:OutdoorAir")) {
          controller = m_model.getModelObjectByName<model::ControllerOutdoorAir>(group.at(1));
        }
      }
      if (!controller) {
        controller = model::ControllerOutdoorAir(m_model);
      }
      model::AirLoopHVACOutdoorAirSystem result(m_model, *controller);
      result.setName(name);
      m_context.readInto(*system, result);
      if (list) {
        m_context.readInto(*list, result);
      }
      m_pendingOutdoorAir.emplace_back(result, getField(*system, "Outdoor Air Equipment List Name").value_or(""));
      return result;
    }

    // The air nodes an input component names: (inlet, outlet).
    std::pair<std::string, std::string> airNodesOf(const std::string& type, const std::string& name) const {
      const auto engineType = typeNamed(type);
      const auto object = engineType ? m_context.workspace().getObjectByTypeAndName(*engineType, name) : std::nullopt;
      if (!object) {
        return {};
      }
      const IddObject idd = object->iddObject();
      std::pair<std::string, std::string> nodes;
      // The air side's first, where a component names water or exhaust nodes too.
      for (const char* side : {"Air ", "Supply Air ", "Primary Air ", ""}) {
        const std::string inlet = std::string(side) + "Inlet Node Name";
        const std::string outlet = std::string(side) + "Outlet Node Name";
        for (unsigned i = 0; i < idd.numFields() && (nodes.first.empty() || nodes.second.empty()); ++i) {
          const auto field = idd.getField(i);
          const std::string fieldName = field ? field->name() : std::string();
          if (nodes.first.empty() && fieldName.ends_with(inlet) && (*side != '\0' || fieldName == inlet)) {
            nodes.first = object->getString(i).value_or("");
          } else if (nodes.second.empty() && fieldName.ends_with(outlet) && (*side != '\0' || fieldName == outlet)) {
            nodes.second = object->getString(i).value_or("");
          }
        }
        if (!nodes.first.empty() && !nodes.second.empty()) {
          return nodes;
        }
        nodes = {};
      }
      return nodes;
    }

    // The nodes of an outdoor-air path take the input's names, as a branch's
    // do, so that managers and sensors find the nodes they name.
    void nameOutdoorAirPath(model::Node node, const std::vector<HVACComponent>& path,
                            const std::vector<std::pair<std::string, std::string>>& airNodes,
                            const std::string& mixerInlet) {
      for (std::size_t i = 0; i < path.size(); ++i) {
        const auto next = nodeAfter(node, path[i]);
        if (next.handle() == node.handle()) {
          continue;  // left off its loop
        }
        m_nodeNamesToSet.emplace_back(node, airNodes[i].first);
        m_nodeNamesToSet.emplace_back(next, airNodes[i].second);
        node = next;
      }
      if (path.empty()) {
        m_nodeNamesToSet.emplace_back(node, mixerInlet);
      }
    }

    // The outdoor-air path, once the system is on its loop.
    void placeOutdoorAirPaths() {
      for (const auto& [system, listName] : m_pendingOutdoorAir) {
        std::vector<HVACComponent> path;
        std::vector<std::pair<std::string, std::string>> airNodes;
        std::string mixerInlet;
        if (const auto list = input(T::AirLoopHVAC_OutdoorAirSystem_EquipmentList, listName)) {
          m_context.readInto(*list, system);
          for (const auto& group : groupsOf(*list)) {
            if (istringEqual(group.at(0), "OutdoorAir:Mixer")) {
              // The system's own mixer.
              if (const auto mixer = input(T::OutdoorAir_Mixer, group.at(1))) {
                m_context.readInto(*mixer, system);
                mixerInlet = getField(*mixer, "Outdoor Air Stream Node Name").value_or("");
              }
              continue;
            }
            if (auto found = member(group.at(0), group.at(1))) {
              path.push_back(*found);
              airNodes.push_back(airNodesOf(group.at(0), group.at(1)));
            }
          }
        }
        if (const auto node = system.outboardOANode()) {
          placeAfter(*node, path);
          nameOutdoorAirPath(*node, path, airNodes, mixerInlet);
        }
      }
      m_pendingOutdoorAir.clear();
    }

    void setAvailability(model::Loop& loop, const WorkspaceObject& engine) {
      const auto list = input(T::AvailabilityManagerAssignmentList, getField(engine, "Availability Manager List Name").value_or(""));
      if (!list) {
        return;
      }
      m_context.readInto(*list, loop);
      for (const auto& group : groupsOf(*list)) {
        const auto manager = input(T::AvailabilityManager_Scheduled, group.at(1));
        const auto schedule =
          manager ? m_model.getModelObjectByName<model::Schedule>(getField(*manager, "Schedule Name").value_or(""))
                  : std::nullopt;
        if (schedule) {
          loop.setAvailabilitySchedule(*schedule);
          m_context.readInto(*manager, loop);
          return;
        }
      }
    }

    // Splitter and mixer of a connector list: (inlet branch, outlet branches), (inlet branches, outlet branch).
    struct Connectors
    {
      std::string splitterInlet;
      std::vector<std::string> parallel;
      std::string mixerOutlet;
    };
    // The list and its connectors are part of the loop being read.
    Connectors connectors(const std::string& listName) const {
      Connectors result;
      const auto list = input(T::ConnectorList, listName);
      if (!list) {
        return result;
      }
      m_context.readInto(*list, *m_loop);
      for (const auto& group : groupsOf(*list)) {
        if (istringEqual(group.at(0), "Connector:Splitter")) {
          if (const auto splitter = input(T::Connector_Splitter, group.at(1))) {
            m_context.readInto(*splitter, *m_loop);
            result.splitterInlet = getField(*splitter, "Inlet Branch Name").value_or("");
            for (const auto& outlet : groupsOf(*splitter)) {
              result.parallel.push_back(outlet.at(0));
            }
          }
        } else if (const auto mixer = input(T::Connector_Mixer, group.at(1))) {
          m_context.readInto(*mixer, *m_loop);
          result.mixerOutlet = getField(*mixer, "Outlet Branch Name").value_or("");
        }
      }
      return result;
    }

    void readAirLoop(const WorkspaceObject& engine) {
      const auto demandInletsField = getField(engine, "Demand Side Inlet Node Names").value_or("");
      const bool dualDuct = nodes(demandInletsField, std::nullopt).size() == 2;
      model::AirLoopHVAC loop(m_model, dualDuct);
      loop.setName(engine.nameString());
      m_context.readInto(engine, loop);
      m_currentLoop = loop.handle();
      m_loop = loop;
      const auto demandInlets = nodes(demandInletsField, loop);
      setAvailability(loop, engine);
      // Its water coils' controllers are read with their coils.
      if (const auto controllers = input(T::AirLoopHVAC_ControllerList, getField(engine, "Controller List Name").value_or(""))) {
        m_context.readInto(*controllers, loop);
      }
      for (const char* field : loopDesignFields) {
        if (const auto value = getField(engine, field); value && !value->empty()) {
          loop.setString(*loop.iddObject().getFieldIndex(field), *value);
        }
      }
      const auto branches = branchList(getField(engine, "Branch List Name").value_or(""));
      const auto split = connectors(getField(engine, "Connector List Name").value_or(""));
      if (dualDuct && !split.splitterInlet.empty()) {
        placeAfter(loop.supplyInletNode(), components(split.splitterInlet));
        // Each duct's branch ends at one of the supply outlet nodes, in the loop's order.
        const auto outletNames = nodes(getField(engine, "Supply Side Outlet Node Names").value_or(""), loop);
        const auto outlets = loop.supplyOutletNodes();
        for (const auto& branch : split.parallel) {
          const auto groups = branchComponents(branch);
          const std::string last = groups.empty() ? std::string() : groups.back().at(3);
          for (std::size_t i = 0; i < outletNames.size() && i < outlets.size(); ++i) {
            if (istringEqual(outletNames[i], last)) {
              placeAfter(outlets[i], components(branch));
            }
          }
        }
      } else {
        for (const auto& branch : branches) {
          placeAfter(loop.supplyOutletNode(), components(branch));
        }
      }
      placeOutdoorAirPaths();
      std::vector<std::pair<model::Node, std::string>> ends{
        {loop.supplyInletNode(), getField(engine, "Supply Side Inlet Node Name").value_or("")},
        {loop.demandOutletNode(), getField(engine, "Demand Side Outlet Node Name").value_or("")}};
      const auto outletNames = nodes(getField(engine, "Supply Side Outlet Node Names").value_or(""), loop);
      const auto outletNodes = loop.supplyOutletNodes();
      const auto inletNodes = loop.demandInletNodes();
      for (std::size_t i = 0; i < outletNames.size() && i < outletNodes.size(); ++i) {
        ends.emplace_back(outletNodes[i], outletNames[i]);
      }
      for (std::size_t i = 0; i < demandInlets.size() && i < inletNodes.size(); ++i) {
        ends.emplace_back(inletNodes[i], demandInlets[i]);
      }
      nameNodes(loop, ends);
      readReturnPaths(getField(engine, "Demand Side Outlet Node Name").value_or(""), loop);
      // The nodes the loop's supply paths hand on: a terminal fed from one of them is on this loop.
      for (const auto& path : m_context.workspace().getObjectsByType(T(T::AirLoopHVAC_SupplyPath))) {
        const std::string inlet = getField(path, "Supply Air Path Inlet Node Name").value_or("");
        if (std::none_of(demandInlets.begin(), demandInlets.end(), [&](const auto& n) { return istringEqual(n, inlet); })) {
          continue;
        }
        m_context.readInto(path, loop);
        for (const auto& group : groupsOf(path)) {
          const bool plenum = istringEqual(group.at(0), "AirLoopHVAC:SupplyPlenum");
          const auto object = input(plenum ? T::AirLoopHVAC_SupplyPlenum : T::AirLoopHVAC_ZoneSplitter, group.at(1));
          if (!object) {
            continue;
          }
          m_context.readInto(*object, loop);
          for (const auto& outlet : groupsOf(*object)) {
            m_loopOfNode.insert_or_assign(upper(outlet.at(0)), loop);
            if (plenum) {
              m_supplyPlenumOfNode[upper(outlet.at(0))] = getField(*object, "Zone Name").value_or("");
            }
          }
        }
      }
    }

    // The return path that ends at the loop's demand outlet, with its mixer
    // and plenums: the model's loop has them as its own.
    void readReturnPaths(const std::string& demandOutlet, const model::AirLoopHVAC& loop) const {
      for (const auto& path : m_context.workspace().getObjectsByType(T(T::AirLoopHVAC_ReturnPath))) {
        if (!istringEqual(getField(path, "Return Air Path Outlet Node Name").value_or(""), demandOutlet)) {
          continue;
        }
        m_context.readInto(path, loop);
        for (const auto& group : groupsOf(path)) {
          const bool plenum = istringEqual(group.at(0), "AirLoopHVAC:ReturnPlenum");
          if (const auto object = input(plenum ? T::AirLoopHVAC_ReturnPlenum : T::AirLoopHVAC_ZoneMixer, group.at(1))) {
            m_context.readInto(*object, loop);
          }
        }
      }
    }

    // Once every loop stands: the new nodes' own names step aside first, so
    // that no input name is taken by a node made on the way.
    void applyNodeNames() {
      std::set<Handle> renamed;
      for (auto& [node, name] : m_nodeNamesToSet) {
        if (!name.empty() && renamed.insert(node.handle()).second) {
          node.setName(toString(node.handle()));
        }
      }
      for (auto& [node, name] : m_nodeNamesToSet) {
        if (name.empty()) {
          continue;
        }
        if (auto other = m_model.getModelObjectByName<model::Node>(name);
            other && other->handle() != node.handle() && renamed.count(other->handle()) == 0) {
          other->setName("Node");
        }
        node.setName(name);
      }
      m_nodeNamesToSet.clear();
    }

    void readZone(const WorkspaceObject& connections) {
      const auto zone =
        m_model.getModelObjectByName<model::ThermalZone>(getField(connections, "Zone Name").value_or(""));
      const auto list = input(T::ZoneHVAC_EquipmentList,
                              getField(connections, "Zone Conditioning Equipment List Name").value_or(""));
      if (!zone) {
        return;
      }
      // The zone's nodes are the zone's own in the model.
      m_context.readInto(connections, *zone);
      for (const char* field : {"Zone Air Inlet Node or NodeList Name", "Zone Air Exhaust Node or NodeList Name"}) {
        nodes(getField(connections, field).value_or(""), *zone);
      }
      if (!list) {
        return;
      }
      m_context.readInto(*list, *zone);
      // (equipment, cooling sequence, heating sequence) of the entries the zone took
      std::vector<std::tuple<ModelObject, int, int>> listed;
      // (equipment, its cooling and heating fraction schedules) of the same entries
      std::vector<std::tuple<ModelObject, std::string, std::string>> fractions;
      const auto fractionsOf = [&](const ModelObject& equipment, const std::vector<std::string>& group) {
        fractions.emplace_back(equipment, group.size() > 4 ? group[4] : "", group.size() > 5 ? group[5] : "");
      };
      auto sequence = [](const std::string& text) {
        try {
          return std::stoi(text);
        } catch (const std::exception&) {
          return 0;
        }
      };
      for (const auto& group : groupsOf(*list)) {
        if (!istringEqual(group.at(0), "ZoneHVAC:AirDistributionUnit")) {
          if (auto unit = zoneUnit(*list, group.at(0), group.at(1), *zone)) {
            listed.emplace_back(*unit, sequence(group.at(2)), sequence(group.at(3)));
            fractionsOf(*unit, group);
          }
          continue;
        }
        const auto unit = input(T::ZoneHVAC_AirDistributionUnit, group.at(1));
        if (!unit) {
          m_context.warn(describe(*list) + " names air distribution unit '" + group.at(1) + "', which "
                         + m_context.absence("ZoneHVAC:AirDistributionUnit", group.at(1), "the input does not hold")
                         + "; the zone goes without it");
          continue;
        }
        const std::string terminalType = getField(*unit, "Air Terminal Object Type").value_or("");
        const auto terminalEngineType = typeNamed(terminalType);
        const auto terminalInput =
          terminalEngineType ? m_context.workspace().getObjectByTypeAndName(
                                 *terminalEngineType, getField(*unit, "Air Terminal Name").value_or(""))
                             : std::nullopt;
        auto terminal = component(terminalType, getField(*unit, "Air Terminal Name").value_or(""), std::nullopt);
        if (!terminalInput || !terminal) {
          continue;
        }
        std::string inlet;
        for (const char* field : {"Air Inlet Node Name", "Hot Air Inlet Node Name", "Supply Air Inlet Node Name",
                                  "Primary Air Inlet Node Name", "Outdoor Air Inlet Node Name",
                                  "Mixer Primary Air Inlet Node Name"}) {
          if (inlet.empty()) {
            inlet = getField(*terminalInput, field).value_or("");
          }
        }
        const auto loop = m_loopOfNode.find(upper(inlet));
        if (loop == m_loopOfNode.end()) {
          m_context.warn(describe(*terminalInput) + " is fed by no air loop of the input");
          continue;
        }
        auto zoneObject = *zone;
        auto air = loop->second;
        if (!air.multiAddBranchForZone(zoneObject, *terminal)) {
          m_context.warn(describe(*terminalInput) + " cannot join its air loop");
          continue;
        }
        m_context.readInto(*unit, *terminal);
        listed.emplace_back(*terminal, sequence(group.at(2)), sequence(group.at(3)));
        fractionsOf(*terminal, group);
        if (const auto plenum = m_supplyPlenumOfNode.find(upper(inlet)); plenum != m_supplyPlenumOfNode.end()) {
          if (const auto plenumZone = m_model.getModelObjectByName<model::ThermalZone>(plenum->second)) {
            zoneObject.setSupplyPlenum(*plenumZone);
          }
        }
      }
      applySequences(*zone, listed);
      applyLoadDistribution(*zone, *list, fractions);
      // A zone whose return node feeds a return plenum returns through it.
      for (const auto& returnNode :
           nodes(getField(connections, "Zone Return Air Node or NodeList Name").value_or(""), *zone)) {
        for (const auto& plenum : m_context.workspace().getObjectsByType(T(T::AirLoopHVAC_ReturnPlenum))) {
          const auto inlets = groupsOf(plenum);
          if (std::any_of(inlets.begin(), inlets.end(), [&](const auto& g) { return istringEqual(g.at(0), returnNode); })) {
            if (const auto plenumZone =
                  m_model.getModelObjectByName<model::ThermalZone>(getField(plenum, "Zone Name").value_or(""))) {
              auto zoneObject = *zone;
              zoneObject.setReturnPlenum(*plenumZone);
              m_context.readInto(plenum, *plenumZone);
            }
          }
        }
      }
    }

    // The zone unit an equipment list entry names, put in the zone; empty, with
    // a warning, when the model does not hold it or it serves another zone.
    std::optional<ModelObject> zoneUnit(const WorkspaceObject& list, const std::string& engineType,
                                        const std::string& name, const model::ThermalZone& zone) {
      const auto type = typeNamed(engineType);
      const TranslationRow* row = type ? rowForEngineType(*type) : nullptr;
      std::optional<model::ZoneHVACComponent> unit;
      std::optional<ModelObject> found;
      if (row != nullptr) {
        for (const auto& object : m_model.getObjectsByType(row->modelType)) {
          if (istringEqual(object.nameString(), name)) {
            unit = object.optionalCast<model::ZoneHVACComponent>();
            found = object.cast<ModelObject>();
          }
        }
      }
      const std::string entry = describe(list) + " names " + engineType + " '" + name + "'";
      // Equipment of no zone unit class (an exhaust fan) joins the zone's list straight.
      if (!unit && found && found->optionalCast<model::HVACComponent>()) {
        const auto lists = found->getModelObjectSources<model::ZoneHVACEquipmentList>(model::ZoneHVACEquipmentList::iddObjectType());
        if (!lists.empty()) {
          m_context.warn(entry + ", which serves another zone already; the zone goes without it");
          return std::nullopt;
        }
        auto zoneList = zone.zoneHVACEquipmentList();
        if (zoneList && zoneList->addEquipment(*found)) {
          return found;
        }
      }
      if (!unit) {
        m_context.warn(entry + ", which " + m_context.absence(engineType, name, "the model does not hold")
                       + "; the zone goes without it");
        return std::nullopt;
      }
      if (const auto other = unit->thermalZone(); other && other->handle() != zone.handle()) {
        m_context.warn(entry + ", which serves zone '" + other->nameString() + "' already; the zone goes without it");
        return std::nullopt;
      }
      auto target = zone;
      if (!unit->addToThermalZone(target)) {
        m_context.warn(entry + ", which cannot serve the zone; the zone goes without it");
        return std::nullopt;
      }
      return *unit;
    }

    // The input's load distribution and the entries' fraction schedules onto the zone's list.
    void applyLoadDistribution(const model::ThermalZone& zone, const WorkspaceObject& input,
                               const std::vector<std::tuple<ModelObject, std::string, std::string>>& fractions) {
      auto list = zone.zoneHVACEquipmentList();
      if (!list) {
        return;
      }
      setField(*list, "Load Distribution Scheme", getField(input, "Load Distribution Scheme").value_or(""));
      for (const auto& [equipment, cooling, heating] : fractions) {
        if (const auto schedule = m_model.getModelObjectByName<model::Schedule>(cooling)) {
          list->setSequentialCoolingFractionSchedule(equipment, *schedule);
        }
        if (const auto schedule = m_model.getModelObjectByName<model::Schedule>(heating)) {
          list->setSequentialHeatingFractionSchedule(equipment, *schedule);
        }
      }
    }

    // The input's cooling and heating order onto the zone's list, numbered anew.
    static void applySequences(const model::ThermalZone& zone, const std::vector<std::tuple<ModelObject, int, int>>& listed) {
      auto list = zone.zoneHVACEquipmentList();
      if (!list || listed.empty()) {
        return;
      }
      std::vector<int> cooling(listed.size());
      std::vector<int> heating(listed.size());
      for (auto* ranks : {&cooling, &heating}) {
        std::vector<std::size_t> order(listed.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
          order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
          return ranks == &cooling ? std::get<1>(listed[a]) < std::get<1>(listed[b])
                                   : std::get<2>(listed[a]) < std::get<2>(listed[b]);
        });
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
          (*ranks)[order[rank]] = static_cast<int>(rank + 1);
        }
      }
      for (unsigned g = 0; g < list->numExtensibleGroups(); ++g) {
        auto group = list->getExtensibleGroup(g);
        const auto target = group.getTarget(0);
        for (std::size_t i = 0; target && i < listed.size(); ++i) {
          if (std::get<0>(listed[i]) == *target) {
            group.setInt(1, cooling[i]);
            group.setInt(2, heating[i]);
          }
        }
      }
    }

    void readPlantSide(model::PlantLoop& loop, const WorkspaceObject& engine, bool supply) {
      const std::string side = supply ? "Plant Side" : "Demand Side";
      const auto split = connectors(getField(engine, side + " Connector List Name").value_or(""));
      const auto branches = branchList(getField(engine, side + " Branch List Name").value_or(""));
      const auto inlet = supply ? loop.supplyInletNode() : loop.demandInletNodes().front();
      const auto outlet = supply ? loop.supplyOutletNodes().front() : loop.demandOutletNode();
      if (split.splitterInlet.empty()) {
        for (const auto& branch : branches) {
          placeAfter(outlet, components(branch));
        }
        return;
      }
      placeAfter(inlet, components(split.splitterInlet));
      for (const auto& branch : split.parallel) {
        auto members = components(branch);
        if (members.empty()) {
          continue;
        }
        auto first = members.front();
        const bool added = supply ? loop.addSupplyBranchForComponent(first)
                                  : loop.addDemandBranchForComponent(first, isTertiaryInlet(first));
        if (!added) {
          m_context.warn(m_context.describeRead(first) + " cannot take a branch of its plant loop; it is left off");
          continue;
        }
        // The node after it on this side: a water coil's first outlet may be its air side's.
        const model::Mixer mixer = supply ? loop.supplyMixer() : loop.demandMixer();
        const auto along = supply ? loop.supplyComponents(first, mixer) : loop.demandComponents(first, mixer);
        if (along.size() > 1) {
          placeAfter(along[1].cast<model::Node>(), {members.begin() + 1, members.end()});
        }
      }
      if (!split.mixerOutlet.empty()) {
        placeAfter(outlet, components(split.mixerOutlet));
      }
    }

    // The model runs a loop's supply equipment by what each does (see
    // PlantOperation), as schemes would that say no more: one scheme of each
    // kind, a load scheme with one range. Staged operation is more than the
    // model holds, so such schemes are not read.
    void readOperation(const WorkspaceObject& engine, const model::PlantLoop& loop) {
      const auto schemes = input(T::PlantEquipmentOperationSchemes,
                                 getField(engine, "Plant Equipment Operation Scheme Name").value_or(""));
      if (!schemes) {
        return;
      }
      std::vector<WorkspaceObject> read{*schemes};
      std::set<std::string> kinds;
      for (const auto& group : groupsOf(*schemes)) {
        const auto type = typeNamed(group.at(0));
        const auto scheme = type ? m_context.workspace().getObjectByTypeAndName(*type, group.at(1)) : std::nullopt;
        if (!scheme || !kinds.insert(upper(group.at(0))).second) {
          return;
        }
        read.push_back(*scheme);
        std::vector<std::string> lists;
        if (type == T::PlantEquipmentOperation_HeatingLoad || type == T::PlantEquipmentOperation_CoolingLoad) {
          const auto ranges = groupsOf(*scheme);
          if (ranges.size() > 1) {
            return;
          }
          for (const auto& range : ranges) {
            lists.push_back(range.at(2));
          }
        } else if (type == T::PlantEquipmentOperation_Uncontrolled) {
          lists.push_back(getField(*scheme, "Equipment List Name").value_or(""));
        }
        for (const auto& name : lists) {
          if (const auto list = input(T::PlantEquipmentList, name)) {
            read.push_back(*list);
          }
        }
      }
      for (const auto& object : read) {
        m_context.readInto(object, loop);
      }
    }

    // Whether the branch just read enters the component through its third
    // pair of ports (a chiller's heat recovery), as its input names them.
    bool isTertiaryInlet(const HVACComponent& component) const {
      const TranslationRow* row = rowForModelType(component.iddObjectType());
      const auto names = m_nodeNames.find({component.handle(), m_currentLoop});
      if (row == nullptr || names == m_nodeNames.end()) {
        return false;
      }
      for (const auto& [modelField, engineField] : row->renamedFields) {
        if (modelField == "Tertiary Inlet Port") {
          const auto object = m_context.workspace().getObjectByTypeAndName(row->engineType, component.nameString());
          return object && istringEqual(getField(*object, engineField).value_or(""), names->second.first);
        }
      }
      return false;
    }

    void readPlantLoop(const WorkspaceObject& engine) {
      model::PlantLoop loop(m_model);
      loop.setName(engine.nameString());
      m_context.copyInto(engine, loop, withoutPorts(*rowForModelType(T::VT_PlantLoop)));
      // What the loop is made of is read below, as the model's loop holds it.
      for (const char* field : {"Plant Equipment Operation Scheme Name", "Plant Side Branch List Name",
                                "Plant Side Connector List Name", "Demand Side Branch List Name",
                                "Demand Side Connector List Name", "Availability Manager List Name"}) {
        m_context.readField(engine, field);
      }
      m_currentLoop = loop.handle();
      m_loop = loop;
      setAvailability(loop, engine);
      readPlantSide(loop, engine, true);
      readPlantSide(loop, engine, false);
      readOperation(engine, loop);
      nameNodes(loop, {{loop.supplyInletNode(), getField(engine, "Plant Side Inlet Node Name").value_or("")},
                       {loop.supplyOutletNodes().front(), getField(engine, "Plant Side Outlet Node Name").value_or("")},
                       {loop.demandInletNodes().front(), getField(engine, "Demand Side Inlet Node Name").value_or("")},
                       {loop.demandOutletNode(), getField(engine, "Demand Side Outlet Node Name").value_or("")}});
    }

   private:
    ReverseContext& m_context;
    model::Model& m_model;
    std::vector<std::pair<model::AirLoopHVACOutdoorAirSystem, std::string>> m_pendingOutdoorAir;
    std::map<std::string, model::AirLoopHVAC> m_loopOfNode;
    std::map<std::string, std::string> m_supplyPlenumOfNode;
    // (component, loop) -> the input's (inlet, outlet) node names on that loop's branch.
    std::map<std::pair<Handle, Handle>, std::pair<std::string, std::string>> m_nodeNames;
    Handle m_currentLoop;
    // The loop being read, which its structure objects are read into.
    std::optional<model::Loop> m_loop;
    std::vector<std::pair<model::Node, std::string>> m_nodeNamesToSet;
  };

}  // namespace

// ---------------------------------------------------------------- forward

void forwardWithItsLoop(ForwardContext& /*context*/, const model::ModelObject& /*object*/, const TranslationRow& /*row*/) {}

void forwardHVACComponent(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  if (isWrittenWithItsUnit(object)) {
    return;
  }
  if (const auto reason = whyLeftOffItsBranch(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto component = object.cast<HVACComponent>();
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
    if (engine.iddObject().getFieldIndex(first)) {
      const auto inlets = groupNodes(context, object);
      setField(engine, first, inlets.empty() ? std::string() : inlets.front());
      setField(engine, second, inlets.size() < 2 ? std::string() : inlets[1]);
      setField(engine, "Air Outlet Node Name", targetName(context, object, "Outlet Port"));
    }
  }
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
    if (std::find(outdoorPath.begin(), outdoorPath.end(), object) != outdoorPath.end()) {
      setField(engine, "Exhaust Air Inlet Node Name", targetName(context, *system, "Relief Air Port"));
      setField(engine, "Exhaust Air Outlet Node Name", context.engineName(object) + " Exhaust Outlet Node");
    }
  }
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
    const auto missing = loop.missingEndNodes();
    if (missing.empty()) {
      return false;
    }
    context.error(describe(loop) + " has no " + missing.front() + "; the loop is left out");
    return true;
  }

  // What a plant loop side holds beyond what moves the water along.
  bool holdsEquipment(const std::vector<ModelObject>& side) {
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
    if (!loop.missingEndNodes().empty()) {
      return std::nullopt;  // written as damaged, with an error of its own
    }
    if (const auto air = loop.optionalCast<model::AirLoopHVAC>()) {
      return air->thermalZones().empty() ? std::optional<std::string>("it serves no zone, and the engine needs one at least")
                                         : std::nullopt;
    }
    const auto plant = loop.cast<model::PlantLoop>();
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
    return std::string("it has nothing but pumps and pipes on its ") + (supplies ? "demand" : "supply") + " side, and "
           + noSetpoint;
  }

}  // namespace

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
    const auto air = terminal.airLoopHVAC();
    for (const auto& zone : air ? air->thermalZones() : std::vector<model::ThermalZone>()) {
      const auto terminals = zone.airLoopHVACTerminals();
      if (std::find(terminals.begin(), terminals.end(), terminal) != terminals.end()) {
        return std::pair{*air, zone};
      }
    }
    return std::nullopt;
  }

  // A unit or terminal holding a part on the loop cannot run without the
  // loop's water: the part leaves the loop, and its holder goes (a terminal
  // with its zone's branch), so that the loop can go without them.
  void leaveOutHolders(const model::Loop& loop, std::vector<std::string>& messages) {
    std::vector<ModelObject> members = loop.supplyComponents();
    const auto demand = loop.demandComponents();
    members.insert(members.end(), demand.begin(), demand.end());
    for (const auto& member : members) {
      const auto part = member.optionalCast<HVACComponent>();
      if (!part || !part->getImpl()->initialized() || isNodeObject(*part)) {
        continue;  // gone with a holder before it
      }
      auto holder = unitHolding(*part);
      if (!holder) {
        continue;
      }
      for (const auto& path : model::detail::pathsOf(part->iddObjectType())) {
        const auto side = model::detail::loopOf(part->getImpl(), path);
        if (side && side->loop == loop.getImpl()) {
          model::detail::disconnectPath(part->getImpl(), path);
        }
      }
      std::string message = describe(*holder) + " is left out with " + describe(*part);
      if (auto branch = branchOf(*holder)) {
        message += " and its zone's branch of " + describe(branch->first);
        branch->first.removeBranchForZone(branch->second);
      } else {
        holder->remove();
      }
      messages.push_back(message + ": the part is on " + describe(loop) + ", which is left out");
    }
  }

}  // namespace

std::vector<std::string> leaveOutUnfinishedLoops(model::Model& model) {
  std::vector<std::string> messages;
  std::set<Handle> leftOut;
  for (auto unfinished = unfinishedLoops(model); !unfinished.empty(); unfinished = unfinishedLoops(model)) {
    bool removed = false;
    for (auto& [loop, reason] : unfinished) {
      if (!leftOut.insert(loop.handle()).second) {
        continue;  // the model would not let it go
      }
      messages.push_back(describe(loop) + " is left out: " + reason);
      leaveOutHolders(loop, messages);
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
  if (const auto splitter = loop.supplySplitter()) {
    auto main = loop.supplyComponents(loop.supplyInletNode(), *splitter);
    main.pop_back();
    branches.push_back(writeBranch(context, name + " Main Branch", main, T::Duct));
    Groups outlets;
    for (std::size_t i = 0; i < supplyOutlets.size(); ++i) {
      auto duct = loop.supplyComponents(*splitter, supplyOutlets[i]);
      duct.erase(duct.begin());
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
    writeAirPath(context, loop, splitters[i], true,
                 name + " Supply Path" + (i == 0 ? std::string() : " " + std::to_string(i + 1)));
  }
  writeAirPath(context, loop, loop.zoneMixer(), false, name + " Return Path");

  IdfObject engine(T::AirLoopHVAC);
  engine.setName(name);
  if (const auto controllers = waterCoilControllers(context, loop.supplyComponents()); !controllers.empty()) {
    setField(engine, "Controller List Name",
             writeList(context, T::AirLoopHVAC_ControllerList, name + " Controllers", controllers));
  }
  setField(engine, "Availability Manager List Name", writeAvailability(context, loop, name));
  for (const char* field : loopDesignFields) {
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
  Groups controllerGroups{{"Controller:OutdoorAir", context.engineName(system.getControllerOutdoorAir())}};
  for (auto& group : waterCoilControllers(context, system.oaComponents())) {
    controllerGroups.push_back(std::move(group));
  }
  const std::string controllers =
    writeList(context, T::AirLoopHVAC_ControllerList, name + " Controllers", controllerGroups);
  IdfObject mixer(T::OutdoorAir_Mixer);
  const std::string mixerName = context.uniqueName(T::OutdoorAir_Mixer, name + " Mixer");
  mixer.setName(mixerName);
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
    if (const auto coilSystem = writeAirLoopCoilSystem(context, component)) {
      equipment.push_back({coilSystem->first, coilSystem->second});
    } else if (const auto type = engineTypeOf(component)) {
      equipment.push_back({typeName(*type), context.engineName(component)});
    } else {
      context.warn(describe(system) + " goes without " + describe(component) + ", which is not written for the engine");
    }
  }
  for (const auto& component : system.reliefComponents()) {
    if (!isNodeObject(component) && !component.optionalCast<model::AirToAirComponent>()) {
      context.warn(describe(component) + " on the relief path of " + describe(system)
                   + " is left out: the engine takes no components there");
    }
  }
  equipment.push_back({"OutdoorAir:Mixer", mixerName});
  const std::string equipmentList =
    writeList(context, T::AirLoopHVAC_OutdoorAirSystem_EquipmentList, name + " Equipment", equipment);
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
  if (coil && unitHolding(*coil)) {
    return;  // The unit that holds the coil controls its water flow itself.
  }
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
    setField(engine, "Action", coil->optionalCast<model::CoilCoolingWater>() ? "Reverse" : "Normal");
  }
  setField(engine, "Actuator Variable", "Flow");
  setField(engine, "Sensor Node Name", targetName(context, *coil, "Air Outlet Port"));
  setField(engine, "Actuator Node Name", targetName(context, *coil, "Water Inlet Port"));
  if (getField(engine, "Maximum Actuated Flow").value_or("").empty()) {
    setField(engine, "Maximum Actuated Flow", "autosize");
  }
  context.add(engine);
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
      if (std::any_of(fits.begin(), fits.end(), [&](const std::string& fit) { return istringEqual(fit, loopType); })) {
        return;
      }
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
  Groups equipment;
  Groups heatingEquipment;
  Groups coolingEquipment;
  Groups uncontrolledEquipment;
  Groups setpointEquipment;
  bool heats = false;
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
    inletChain.pop_back();
    const std::string inletBranch = writeBranch(context, name + " " + side + " Inlet Branch", inletChain, T::Pipe_Adiabatic);
    std::vector<std::string> parallel;
    for (const auto& start : splitter.outletModelObjects()) {
      if (start == mixer) {
        continue;
      }
      auto branch = chain(start.cast<HVACComponent>(), mixer);
      branch.pop_back();
      for (std::size_t j = 0; j < branch.size(); ++j) {
        const auto& member = branch[j];
        if (supply && !isNodeObject(member) && engineTypeOf(member)) {
          const auto type = *engineTypeOf(member);
          const std::vector<std::string> group{typeName(type), context.engineName(branchStandIn(member).value_or(member))};
          const auto role = plantRole(member.iddObjectType());
          if (role == PlantRole::Setpoint) {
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
          heats = heats || typeName(type).find("Boiler") == 0 || typeName(type).find("Heat") != std::string::npos;
        }
      }
      parallel.push_back(writeBranch(context, name + " " + side + " Branch " + std::to_string(parallel.size() + 1), branch,
                                     T::Pipe_Adiabatic));
    }
    if (parallel.empty()) {
      parallel.push_back(writeBranch(context, name + " " + side + " Bypass Branch", {}, T::Pipe_Adiabatic));
    }
    auto outletChain = chain(mixer, outlet);
    outletChain.erase(outletChain.begin());
    const std::string outletBranch =
      writeBranch(context, name + " " + side + " Outlet Branch", outletChain, T::Pipe_Adiabatic, true);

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
  if (heatingEquipment.empty() && coolingEquipment.empty()) {
    writeScheme(heats ? T::PlantEquipmentOperation_HeatingLoad : T::PlantEquipmentOperation_CoolingLoad, "", equipment,
                true);
  } else {
    (heatingEquipment.empty() ? coolingEquipment : heatingEquipment).insert(
      (heatingEquipment.empty() ? coolingEquipment : heatingEquipment).end(), equipment.begin(), equipment.end());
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
    IdfObject scheme(T::PlantEquipmentOperation_ComponentSetpoint);
    const std::string schemeName =
      context.uniqueName(T::PlantEquipmentOperation_ComponentSetpoint, name + " Setpoint Operation");
    scheme.setName(schemeName);
    scheme.setExtensibleGroups(setpointEquipment);
    context.add(scheme);
    schemeGroups.push_back({"PlantEquipmentOperation:ComponentSetpoint", schemeName, always});
  }
  const std::string schemes =
    writeList(context, T::PlantEquipmentOperationSchemes, name + " Operation Schemes", schemeGroups);
  setField(engine, "Plant Equipment Operation Scheme Name", schemes);
  setField(engine, "Loop Temperature Setpoint Node Name", context.engineName(loop.supplyOutletNodes().front()));
  setField(engine, "Availability Manager List Name", writeAvailability(context, loop, name));
  context.add(engine);
  warnOfContradictingSizing(context, loop);
}

// ---------------------------------------------------------------- reverse

void reverseHVACComponent(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject component(row.modelType);
  context.copyInto(object, component, withoutPorts(row));
  // A fan-powered terminal's mixer of primary and induced air is part of it.
  if (const auto mixer = getField(object, "Zone Mixer Name"); mixer && !mixer->empty()) {
    context.readField(object, "Zone Mixer Name");
    if (const auto engineMixer = context.workspace().getObjectByTypeAndName(T(T::AirLoopHVAC_ZoneMixer), *mixer)) {
      context.readInto(*engineMixer, component);
    }
  }
  readCoilCycling(context, object, component);
  context.add(component);
}

void reverseHVACLoops(ReverseContext& context, model::Model& model) {
  // Zones read in get their equipment list before the input's lists fill them.
  context.mendHVAC(model);
  LoopReader reader(context, model);
  for (const auto& loop : context.workspace().getObjectsByType(T(T::AirLoopHVAC))) {
    reader.readAirLoop(loop);
  }
  for (const auto& connections : context.workspace().getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
    reader.readZone(connections);
  }
  for (const auto& loop : context.workspace().getObjectsByType(T(T::PlantLoop))) {
    reader.readPlantLoop(loop);
  }
  reader.applyNodeNames();
  reader.readOutdoorAirParts();
}

}  // namespace vantora::energyplus
