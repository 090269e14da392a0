#ifndef RORIRUVERU_MODEL_HVACTOPOLOGYINTERNAL_HPP
#define RORIRUVERU_MODEL_HVACTOPOLOGYINTERNAL_HPP

// What the parts of the HVAC topology share: the port table of each type,
// the visitors over an object's port fields and the cache of the walks.
// Only the topology's own sources include this.

#include <roriruveru/model/hvac/HVACTopology.hpp>

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::model::detail::topology {

  struct PortDefinition
  {
    unsigned definition;
    bool inlet;
    std::string path;
    bool extensible;
  };

  struct TypePorts
  {
    std::vector<PortDefinition> ports;
    std::vector<std::string> paths;
    // Port counts by direction (index 1: inlets), outside and inside an extensible group.
    unsigned fixedCount[2] = {0, 0};
    unsigned groupCount[2] = {0, 0};
  };

  const TypePorts& typePorts(const IddObject& iddObject);

  // Visits the object's port fields without building a list:
  // visit(definition, field, group) returns false to stop. With a direction,
  // only the ports of that direction, and the extensible groups are skipped
  // when they hold none (a splitter's hundreds of outlets when its inlet is
  // asked for).
  template <typename Visit>
  void forEachPortField(const Impl& object, std::optional<bool> direction, Visit visit) {
    const auto& iddObject = object.iddObject();
    if (!iddObject.impl().hasPorts) {
      return;
    }
    const auto& type = typePorts(iddObject);
    const auto& definitions = type.ports;
    auto wanted = [&](const PortDefinition& d) { return !direction || d.inlet == *direction; };
    for (const auto& d : definitions) {
      if (!d.extensible && wanted(d) && !visit(d, d.definition, -1)) {
        return;
      }
    }
    if (!iddObject.isExtensible() || (direction && type.groupCount[*direction ? 1 : 0] == 0)) {
      return;
    }
    const unsigned nonextensible = iddObject.numFields();
    const auto groupSize = iddObject.extensibleGroupSize();
    const unsigned groups = object.numExtensibleGroups();
    for (unsigned g = 0; g < groups; ++g) {
      for (const auto& d : definitions) {
        if (d.extensible && wanted(d)
            && !visit(d, nonextensible + g * groupSize + (d.definition - nonextensible), static_cast<int>(g))) {
          return;
        }
      }
    }
  }

  // The same, as Port values: visit(Port) returns false to stop.
  template <typename Visit>
  void forEachPort(const Impl& object, Visit visit, std::optional<bool> direction = std::nullopt) {
    Port port;
    forEachPortField(object, direction, [&](const PortDefinition& d, unsigned field, int group) {
      port.field = field;
      port.inlet = d.inlet;
      port.path = d.path;
      port.group = group;
      return visit(port);
    });
  }

  // How many ports of the direction the object has (all without one): what
  // a step of a walk through it looks at.
  std::size_t portCount(const Impl& object, std::optional<bool> direction);

  // Whether the port field holds `target`, read from the stored handle texts.
  inline bool holds(const Impl& object, unsigned field, const Impl& target) {
    const auto& fields = object.storedFields();
    return field < fields.size() && !fields[field].empty() && !target.storedFields().empty()
           && fields[field] == target.storedFields()[0];
  }

  // A port field of an object that holds a handle, with the hash of its text.
  struct PortHolding
  {
    std::size_t hash;
    const PortDefinition* definition;
    unsigned field;
    int group;
  };
  // An object's port fields sorted by hash, in port order within one hash:
  // flat, so that building it for a mixer with a thousand inlets after each
  // edit costs little. A match is confirmed on the field itself.
  using PortsByTarget = std::vector<PortHolding>;

  inline std::size_t textHash(const std::string& text) {
    return std::hash<std::string_view>()(text);
  }

  // What the walks found, kept while the model's links stay as they were.
  // Per thread, as models are: a worker's model never meets the GUI's.
  struct WalkCache
  {
    const vantora::detail::Workspace_Impl* workspace = nullptr;
    std::uint64_t generation = 0;
    struct Walked
    {
      std::vector<ImplPtr> objects;
      // Built when first asked whether an object is among them.
      std::optional<std::unordered_set<const Impl*>> members;
    };
    std::map<std::vector<const Impl*>, Walked> between;
    std::map<std::pair<const Impl*, std::string>, std::optional<LoopSide>> loops;
    std::unordered_map<const Impl*, std::vector<LoopSide>> allLoops;
    // Objects with many ports: which of their ports hold each target.
    std::unordered_map<const Impl*, PortsByTarget> portsByTarget;

    // The cache for this model as it is now; emptied when the model or its links changed.
    static WalkCache& of(const Impl& object);
  };


  // Past this many ports, an object's ports are found by their target
  // through an index rather than by reading every one: a splitter or mixer
  // with hundreds of branches is met by a walk along each of them.
  constexpr std::size_t manyPorts = 16;

  // Visits, in port order, the object's ports of the direction (all without
  // one) that hold `target`, as holds() tells: visit(definition, field,
  // group) returns false to stop.
  template <typename Visit>
  void forEachPortHolding(const Impl& object, std::optional<bool> direction, const Impl& target, Visit visit) {
    if (object.workspace() == nullptr || portCount(object, std::nullopt) <= manyPorts) {
      forEachPortField(object, direction, [&](const PortDefinition& d, unsigned field, int group) {
        return !holds(object, field, target) || visit(d, field, group);
      });
      return;
    }
    if (target.storedFields().empty() || target.storedFields()[0].empty()) {
      return;
    }
    auto [entry, added] = WalkCache::of(object).portsByTarget.try_emplace(&object);
    PortsByTarget& index = entry->second;
    const auto& fields = object.storedFields();
    if (added) {
      forEachPortField(object, std::nullopt, [&](const PortDefinition& d, unsigned field, int group) {
        if (field < fields.size() && !fields[field].empty()) {
          index.push_back({textHash(fields[field]), &d, field, group});
        }
        return true;
      });
      std::stable_sort(index.begin(), index.end(),
                       [](const PortHolding& a, const PortHolding& b) { return a.hash < b.hash; });
    }
    const std::size_t hash = textHash(target.storedFields()[0]);
    auto it = std::lower_bound(index.begin(), index.end(), hash,
                               [](const PortHolding& port, std::size_t value) { return port.hash < value; });
    for (; it != index.end() && it->hash == hash; ++it) {
      if ((!direction || it->definition->inlet == *direction) && holds(object, it->field, target)
          && !visit(*it->definition, it->field, it->group)) {
        return;
      }
    }
  }

  inline bool isClass(const Impl& object, ModelClass modelClass) {
    return isA(object.iddObjectType(), modelClass);
  }

  inline ImplPtr targetOf(const Impl& object, unsigned field) {
    return field < object.numFields() ? object.getTarget(field) : nullptr;
  }

  // Ports of the object that link to `target`.
  std::vector<Port> portsTo(const Impl& object, const Impl& target, std::optional<bool> inlet);

}  // namespace vantora::model::detail::topology

#endif  // RORIRUVERU_MODEL_HVACTOPOLOGYINTERNAL_HPP
