#include <roriruveru/energyplus/WrittenNodes.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/LeftOutObjects.hpp>
#include <roriruveru/energyplus/MixedAirSetpoints.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;

  // What a type names as nodes: its node fields before its groups, and
  // their places within each group.
  struct NodeFields
  {
    std::vector<unsigned> fields;
    std::vector<unsigned> groupOffsets;
    // Lists, managers, controllers and availability managers name nodes
    // without being on them: their nodes make none.
    bool watches = false;
    bool manager = false;  // a set-point manager
    // Splitters, mixers and plenums of an air loop's paths, whose outlets or
    // inlets are where they join what others have.
    bool joint = false;
  };

  const NodeFields& nodeFieldsOf(const IddObject& idd) {
    thread_local std::unordered_map<int, NodeFields> known;
    auto found = known.find(idd.type().value());
    if (found != known.end()) {
      return found->second;
    }
    NodeFields result;
    const auto isNode = [](const IddField& field) { return field.type() == IddFieldType(IddFieldType::NodeType); };
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      if (const auto field = idd.getField(i); field && isNode(*field)) {
        result.fields.push_back(i);
      }
    }
    const auto group = idd.extensibleGroup();
    for (unsigned k = 0; k < group.size(); ++k) {
      if (isNode(group[k])) {
        result.groupOffsets.push_back(k);
      }
    }
    const std::string name = idd.name();
    result.manager = name.starts_with("SetpointManager:");
    result.watches = name == "NodeList" || watchesNodes(idd);
    result.joint = name == "AirLoopHVAC:ZoneSplitter" || name == "AirLoopHVAC:SupplyPlenum"
                   || name == "AirLoopHVAC:ZoneMixer" || name == "AirLoopHVAC:ReturnPlenum";
    return known.emplace(idd.type().value(), std::move(result)).first->second;
  }

  // The node texts the object names, with their field indices.
  std::vector<std::pair<unsigned, std::string>> namedNodes(const WorkspaceObject& object, const NodeFields& nodes) {
    std::vector<std::pair<unsigned, std::string>> result;
    const auto add = [&](unsigned index) {
      if (auto text = object.getString(index); text && !text->empty()) {
        result.emplace_back(index, std::move(*text));
      }
    };
    for (const unsigned index : nodes.fields) {
      add(index);
    }
    if (!nodes.groupOffsets.empty()) {
      const IddObject idd = object.iddObject();
      for (unsigned g = 0; g < object.numExtensibleGroups(); ++g) {
        for (const unsigned offset : nodes.groupOffsets) {
          add(idd.numFields() + g * idd.extensibleGroupSize() + offset);
        }
      }
    }
    return result;
  }

}  // namespace

bool placesNodes(const IddObject& idd) {
  const NodeFields& nodes = nodeFieldsOf(idd);
  return !nodes.watches && (!nodes.fields.empty() || !nodes.groupOffsets.empty());
}

namespace {

  // The engine types that name nodes: a large input is mostly surfaces and loads, which name none.
  const std::vector<IddObjectType>& typesNamingNodes() {
    static const std::vector<IddObjectType> types = engineTypesWhere([](const IddObject& idd) {
      const NodeFields& nodes = nodeFieldsOf(idd);
      return !nodes.fields.empty() || !nodes.groupOffsets.empty();
    });
    return types;
  }

  constexpr const char* zoneInletField = "Zone Air Inlet Node or NodeList Name";
  constexpr const char* zoneExhaustField = "Zone Air Exhaust Node or NodeList Name";

}  // namespace

namespace {

  // What the written objects name as nodes, and who names them.
  struct NodeUse
  {
    // The nodes the engine finds on loops, components and zones (a zone's
    // air inlets and exhausts are its equipment's, not its own; a joint's
    // outlets or inlets are what it joins), and those that set-point
    // managers, controllers and availability managers watch.
    std::unordered_set<std::string> placed;
    std::unordered_set<std::string> watched;
    std::unordered_set<std::string> listNames;
    std::vector<WorkspaceObject> managers;  // set-point managers
    std::vector<WorkspaceObject> watchers;  // controllers and availability managers
    std::vector<WorkspaceObject> joints;
  };

  // A zone's return air nodes are its own, named straight or through a list.
  constexpr const char* zoneReturnField = "Zone Return Air Node or NodeList Name";

  NodeUse nodeUseOf(const Workspace& written) {
    NodeUse use;
    std::unordered_map<std::string, std::vector<std::string>> listed;
    for (const auto& list : written.getObjectsByType(T(T::NodeList))) {
      use.listNames.insert(asciiUpper(list.nameString()));
      auto& nodes = listed[asciiUpper(list.nameString())];
      for (const auto& group : list.extensibleGroups()) {
        nodes.push_back(group.getString(0).value_or(""));
      }
    }
    for (const auto type : typesNamingNodes()) {
      if (type == T::NodeList || type == T::OutdoorAir_NodeList) {
        continue;  // an outdoor-air list declares outdoor nodes for what uses them
      }
      const auto objects = written.getObjectsByType(type);
      if (objects.empty()) {
        continue;
      }
      const IddObject idd = objects.front().iddObject();
      const NodeFields& nodes = nodeFieldsOf(idd);
      for (const auto& object : objects) {
        if (nodes.manager) {
          use.managers.push_back(object);
        } else if (nodes.watches) {
          use.watchers.push_back(object);
        } else if (nodes.joint) {
          use.joints.push_back(object);
        }
        const bool zone = type == T::ZoneHVAC_EquipmentConnections;
        for (const auto& [index, node] : namedNodes(object, nodes)) {
          if (nodes.joint && index >= idd.numFields()) {
            continue;
          }
          const auto field = idd.getField(index);
          if (zone && field && (field->name() == zoneInletField || field->name() == zoneExhaustField)) {
            continue;
          }
          auto& into = nodes.watches ? use.watched : use.placed;
          into.insert(asciiUpper(node));
          if (const auto members = listed.find(asciiUpper(node));
              zone && field && field->name() == zoneReturnField && members != listed.end()) {
            for (const auto& member : members->second) {
              into.insert(asciiUpper(member));
            }
          }
        }
      }
    }
    return use;
  }

  // The nodes the object names that `isGone`, as (field, node).
  template <typename IsGone>
  std::vector<std::pair<std::string, std::string>> goneNodes(const WorkspaceObject& object, IsGone isGone) {
    const IddObject idd = object.iddObject();
    std::vector<std::pair<std::string, std::string>> gone;
    for (const auto& [index, node] : namedNodes(object, nodeFieldsOf(idd))) {
      if (isGone(node)) {
        gone.emplace_back(idd.getField(index)->name(), node);
      }
    }
    return gone;
  }

  std::string namesGone(const std::pair<std::string, std::string>& gone) {
    return "its " + gone.first + " names '" + gone.second + "', which no written loop, component or zone has";
  }

}  // namespace

void dropNodesNothingHas(Workspace& written, ForwardContext& context) {
  // Each round leaves out what names a node no longer written; what that
  // leaves out in turn may take more nodes with it.
  for (;;) {
    NodeUse use = nodeUseOf(written);

    // Lists drop what nothing has (outdoor nodes what nothing has or
    // watches); a list left with nothing goes.
    std::unordered_set<std::string> goneLists;
    std::vector<Handle> leaving;
    const auto prune = [&](WorkspaceObject& list, const std::unordered_set<std::string>* alsoKept) {
      std::vector<unsigned> dropped;
      for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
        const std::string node = asciiUpper(list.getExtensibleGroup(g).getString(0).value_or(""));
        if (use.placed.count(node) == 0 && use.listNames.count(node) == 0
            && (!alsoKept || alsoKept->count(node) == 0)) {
          dropped.push_back(g);
        }
      }
      // A list keeps one entry at least: one with none goes whole.
      if (dropped.size() == list.numExtensibleGroups()) {
        leaving.push_back(list.handle());
        return true;
      }
      for (auto g = dropped.rbegin(); g != dropped.rend(); ++g) {
        list.eraseExtensibleGroup(*g);
      }
      return false;
    };
    for (auto& list : written.getObjectsByType(T(T::NodeList))) {
      if (prune(list, nullptr)) {
        goneLists.insert(asciiUpper(list.nameString()));
      }
    }
    std::unordered_set<std::string> outdoor;
    for (auto& list : written.getObjectsByType(T(T::OutdoorAir_NodeList))) {
      if (!prune(list, &use.watched)) {
        for (const auto& group : list.extensibleGroups()) {
          outdoor.insert(asciiUpper(group.getString(0).value_or("")));
        }
      }
    }
    const auto isGone = [&](const std::string& node) {
      const std::string upper = asciiUpper(node);
      if (use.listNames.count(upper) != 0) {
        return goneLists.count(upper) != 0;
      }
      return use.placed.count(upper) == 0 && outdoor.count(upper) == 0;
    };

    for (auto& zone : written.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      for (const char* field : {zoneInletField, zoneExhaustField}) {
        if (const auto node = getField(zone, field); node && !node->empty() && isGone(*node)) {
          setField(zone, field, "");
        }
      }
    }

    std::vector<std::pair<WorkspaceObject, std::string>> toLeaveOut;
    // A splitter or plenum feeds, and a mixer or plenum takes in from, only
    // what is written: a joint left joining nothing goes.
    for (auto joint : use.joints) {
      std::vector<unsigned> dropped;
      for (unsigned g = 0; g < joint.numExtensibleGroups(); ++g) {
        const std::string node = joint.getExtensibleGroup(g).getString(0).value_or("");
        if (!node.empty() && isGone(node)) {
          dropped.push_back(g);
        }
      }
      if (dropped.empty()) {
        continue;
      }
      if (dropped.size() == joint.numExtensibleGroups()) {
        const bool outlets = joint.iddObject().extensibleGroup().front().name().starts_with("Outlet");
        toLeaveOut.emplace_back(joint, std::string("no written loop, component or zone has any of its ")
                                         + (outlets ? "outlet" : "inlet") + " nodes");
        continue;
      }
      for (auto g = dropped.rbegin(); g != dropped.rend(); ++g) {
        joint.eraseExtensibleGroup(*g);
      }
    }
    for (auto& manager : use.managers) {
      const auto gone = goneNodes(manager, isGone);
      if (gone.empty()) {
        continue;
      }
      // A mixed-air manager reads its fan's nodes only for the rise across it.
      if (manager.iddObjectType() == T::SetpointManager_MixedAir
          && std::all_of(gone.begin(), gone.end(), [](const auto& g) { return g.first.starts_with("Fan "); })) {
        followWrittenSupplyFan(written, manager, context, gone.front().second);
        continue;
      }
      toLeaveOut.emplace_back(manager, namesGone(gone.front()));
    }
    // A controller or availability manager watching a node the engine does
    // not have stops it as a set-point manager would.
    for (const auto& watcher : use.watchers) {
      if (const auto gone = goneNodes(watcher, isGone); !gone.empty()) {
        toLeaveOut.emplace_back(watcher, namesGone(gone.front()));
      }
    }
    if (!leaving.empty()) {
      written.removeObjects(leaving);
    }
    if (toLeaveOut.empty()) {
      return;
    }
    leaveOut(written, context, std::move(toLeaveOut));
  }
}

}  // namespace vantora::energyplus
