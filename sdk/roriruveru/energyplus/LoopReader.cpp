// Reading air and plant loops back: the structure objects the engine input
// spells out (branches, connector lists, supply and return paths, zone
// equipment lists) are collected and the loops are rebuilt through the
// model's own placing calls, so an imported loop keeps the same rules.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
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

  std::optional<IddObjectType> typeNamed(const std::string& text) {
    try {
      return IddObjectType(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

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
      std::optional<WorkspaceObject> list;
      auto result = nodesNamed(m_context.workspace(), name, &list);
      if (list && reader) {
        m_context.readInto(*list, *reader);
      }
      return result;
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
          std::optional<WorkspaceObject> nodeList;
          for (const auto& name : nodesNamed(input, group.at(0), &nodeList)) {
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
          const bool watches = watchesNodes(idd);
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
