#include <roriruveru/model/hvac/HVACTopology.hpp>

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vantora::model::detail {

namespace {

  using T = IddObjectType;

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

  const TypePorts& typePorts(const IddObject& iddObject) {
    // Models live on several threads; the table is shared by all of them.
    static std::mutex mutex;
    static std::unordered_map<int, TypePorts> cache;
    const std::lock_guard lock(mutex);
    const int key = iddObject.type().value();
    if (auto it = cache.find(key); it != cache.end()) {
      return it->second;
    }
    TypePorts result;
    const auto& data = iddObject.impl().data;
    for (unsigned i = 0; i < data.fields.size(); ++i) {
      const auto& field = data.fields[i];
      // Set-point and sensor ports hang beside the flow: no path runs through them.
      if (field.portDirection.empty() || field.portPath == "setpoint" || field.portPath == "sensor") {
        continue;
      }
      const bool inlet = field.portDirection == "inlet";
      const bool extensible = i >= data.numNonextensibleFields;
      result.ports.push_back({i, inlet, field.portPath, extensible});
      ++(extensible ? result.groupCount : result.fixedCount)[inlet ? 1 : 0];
      if (std::find(result.paths.begin(), result.paths.end(), field.portPath) == result.paths.end()) {
        result.paths.push_back(field.portPath);
      }
    }
    return cache.emplace(key, std::move(result)).first->second;
  }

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
  std::size_t portCount(const Impl& object, std::optional<bool> direction) {
    const auto& iddObject = object.iddObject();
    if (!iddObject.impl().hasPorts) {
      return 0;
    }
    const auto& type = typePorts(iddObject);
    auto count = [&](const unsigned (&counts)[2]) {
      return direction ? counts[*direction ? 1 : 0] : counts[0] + counts[1];
    };
    const std::size_t groups = iddObject.isExtensible() ? object.numExtensibleGroups() : 0;
    return count(type.fixedCount) + groups * count(type.groupCount);
  }

  // Whether the port field holds `target`, read from the stored handle texts.
  bool holds(const Impl& object, unsigned field, const Impl& target) {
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

  std::size_t textHash(const std::string& text) {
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
    static WalkCache& of(const Impl& object) {
      thread_local WalkCache cache;
      const auto* workspace = object.workspace();
      const std::uint64_t generation = workspace ? workspace->linkGeneration() : 0;
      if (cache.workspace != workspace || cache.generation != generation) {
        cache.workspace = workspace;
        cache.generation = generation;
        cache.between.clear();
        cache.loops.clear();
        cache.allLoops.clear();
        cache.portsByTarget.clear();
      }
      return cache;
    }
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

  bool isClass(const Impl& object, ModelClass modelClass) {
    return isA(object.iddObjectType(), modelClass);
  }

  ImplPtr targetOf(const Impl& object, unsigned field) {
    return field < object.numFields() ? object.getTarget(field) : nullptr;
  }

  unsigned fieldNamed(const Impl& object, const char* name) {
    return *object.iddObject().getFieldIndex(name);
  }

  // Placement of the single flow path of straight components, by type.
  unsigned straightPlacement(IddObjectType type) {
    using P = Placement;
    const auto air = static_cast<unsigned>(P::AirSupply) | static_cast<unsigned>(P::OutdoorAir);
    const auto plant = static_cast<unsigned>(P::PlantSupply) | static_cast<unsigned>(P::PlantDemand);
    const std::string name = type.valueDescription();
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (starts("VT:AirTerminal:")) {
      return static_cast<unsigned>(P::AirDemandBranch);
    }
    if (starts("VT:Coil:Heating:Water:Baseboard") || starts("VT:Coil:Cooling:LowTemperatureRadiant")
        || starts("VT:Coil:Cooling:CooledBeam") || starts("VT:Coil:Cooling:FourPipeBeam")
        || starts("VT:Coil:Heating:FourPipeBeam") || starts("VT:Coil:Cooling:Water:Panel:Radiant")
        || starts("VT:Coil:Heating:LowTemperatureRadiant") || starts("VT:WaterUse:") || starts("VT:LoadProfile:")) {
      return static_cast<unsigned>(P::PlantDemand);
    }
    if (starts("VT:Coil:") || starts("VT:Fan:") || starts("VT:Humidifier:") || starts("VT:EvaporativeCooler:")
        || starts("VT:AirLoopHVAC:Unitary") || starts("VT:ZoneHVAC:TerminalUnit:VariableRefrigerantFlow")) {
      return air;
    }
    if (starts("VT:Duct")) {
      return air | static_cast<unsigned>(P::AirDemandBranch);
    }
    if (starts("VT:Pipe:") || starts("VT:Pump:") || starts("VT:HeaderedPumps:") || starts("VT:TemperingValve")) {
      return plant;
    }
    if (starts("VT:Boiler:") || starts("VT:CoolingTower:") || starts("VT:District") || starts("VT:GroundHeatExchanger:")
        || starts("VT:EvaporativeFluidCooler:") || starts("VT:FluidCooler:") || starts("VT:PlantComponent:")
        || starts("VT:ThermalStorage:Ice") || starts("VT:SolarCollector:") || starts("VT:Generator:")) {
      return static_cast<unsigned>(P::PlantSupply);
    }
    return 0;
  }

  // Ports of the object that link to `target`.
  std::vector<Port> portsTo(const Impl& object, const Impl& target, std::optional<bool> inlet) {
    std::vector<Port> result;
    forEachPortHolding(object, inlet, target, [&](const PortDefinition& d, unsigned field, int group) {
      result.push_back({field, d.inlet, d.path, group});
      return true;
    });
    return result;
  }

  // The path that an object without a port towards `from` is entered on: its first inlet path.
  Hop enteredHop(const ImplPtr& object) {
    if (isNode(*object)) {
      return {object, "", -1};
    }
    Hop hop{object, "", -1};
    forEachPortField(*object, true, [&](const PortDefinition& d, unsigned, int) {
      hop.path = d.path;
      return false;
    });
    return hop;
  }


}  // namespace

std::vector<Port> portsOf(const Impl& object) {
  std::vector<Port> result;
  const auto& iddObject = object.iddObject();
  if (!iddObject.impl().hasPorts) {
    return result;
  }
  const auto& definitions = typePorts(iddObject).ports;
  const unsigned nonextensible = iddObject.numFields();
  const unsigned groupSize = iddObject.extensibleGroupSize();
  for (const auto& d : definitions) {
    if (!d.extensible) {
      result.push_back({d.definition, d.inlet, d.path, -1});
    }
  }
  if (groupSize > 0) {
    const unsigned groups = object.numExtensibleGroups();
    for (unsigned g = 0; g < groups; ++g) {
      for (const auto& d : definitions) {
        if (d.extensible) {
          result.push_back({nonextensible + g * groupSize + (d.definition - nonextensible), d.inlet, d.path,
                            static_cast<int>(g)});
        }
      }
    }
  }
  return result;
}

std::vector<Port> portsOf(const Impl& object, bool inlet, const std::string& path) {
  auto ports = portsOf(object);
  ports.erase(std::remove_if(ports.begin(), ports.end(),
                             [&](const Port& p) { return p.inlet != inlet || (!path.empty() && p.path != path); }),
              ports.end());
  return ports;
}

std::vector<std::string> pathsOf(IddObjectType type) {
  const auto iddObject = IddFactory::instance().getObject(type);
  return iddObject ? typePorts(*iddObject).paths : std::vector<std::string>();
}

unsigned placementOf(IddObjectType type, const std::string& path) {
  using P = Placement;
  const auto air = static_cast<unsigned>(P::AirSupply) | static_cast<unsigned>(P::OutdoorAir);
  if (type == T::VT_Node || isA(type, ModelClass::Loop) || isA(type, ModelClass::Splitter)
      || isA(type, ModelClass::Mixer) || type == T::VT_ThermalZone) {
    return 0;
  }
  if (type == T::VT_AirLoopHVAC_OutdoorAirSystem) {
    return path == "main" ? static_cast<unsigned>(P::AirSupply) : 0;
  }
  if (isA(type, ModelClass::WaterToAirComponent)) {
    return path == "air" ? air : path == "water" ? static_cast<unsigned>(P::PlantDemand) : 0;
  }
  if (isA(type, ModelClass::WaterToWaterComponent)) {
    if (path == "supply") {
      return static_cast<unsigned>(P::PlantSupply);
    }
    return (path == "demand" || path == "tertiary") ? static_cast<unsigned>(P::PlantDemand) : 0;
  }
  if (isA(type, ModelClass::AirToAirComponent)) {
    return path == "primary" ? static_cast<unsigned>(P::OutdoorAir) | static_cast<unsigned>(P::AirSupply)
                             : path == "secondary" ? static_cast<unsigned>(P::OutdoorAir) : 0;
  }
  if (isA(type, ModelClass::StraightComponent) && path == "main") {
    return straightPlacement(type);
  }
  return 0;
}

bool isNode(const Impl& object) {
  return object.iddObjectType() == T::VT_Node;
}

bool isLoop(const Impl& object) {
  return isClass(object, ModelClass::Loop);
}

namespace {

  // The group of a port on a walk: it matters only where a group pairs an
  // inlet with an outlet (a zone on several loops); elsewhere, however an
  // object is entered, it is the same place.
  int walkGroup(const Impl& object, const Port& port) {
    if (port.group < 0) {
      return -1;
    }
    // Every group has every extensible port, so the schema tells.
    const auto& definitions = typePorts(object.iddObject()).ports;
    const bool paired = std::any_of(definitions.begin(), definitions.end(), [&](const PortDefinition& d) {
      return d.extensible && d.inlet != port.inlet && d.path == port.path;
    });
    return paired ? port.group : -1;
  }

  // The downstream hops of a node through those of its sources that `keep` accepts.
  template <typename Keep>
  void nodeDownstream(const Impl& node, std::vector<Hop>& result, Keep keep) {
    node.forEachSource([&](Impl& source) {
      if (!keep(source)) {
        return;
      }
      // A mixer's hundreds of inlets are looked up, not copied out one by one.
      forEachPortHolding(source, true, node, [&](const PortDefinition& d, unsigned field, int group) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), isNode(source) ? std::string() : d.path,
                          walkGroup(source, port)});
        return true;
      });
    });
  }

  // Visits the fields of the object's inlets or outlets on the hop's path, in
  // port order; entered through a group that has ports of that direction
  // too, only those of the group.
  template <typename Visit>
  void forEachPortOnWay(const Impl& object, bool inlet, const Hop& at, Visit visit) {
    auto onPath = [&](const PortDefinition& d) { return at.path.empty() || d.path == at.path; };
    bool inGroup = false;
    if (at.group >= 0) {
      forEachPortField(object, inlet, [&](const PortDefinition& d, unsigned, int group) {
        inGroup = onPath(d) && group == at.group;
        return !inGroup;
      });
    }
    forEachPortField(object, inlet, [&](const PortDefinition& d, unsigned field, int group) {
      if (onPath(d) && (!inGroup || group == at.group)) {
        visit(field);
      }
      return true;
    });
  }

}  // namespace

std::vector<Hop> downstream(const Hop& at) {
  std::vector<Hop> result;
  const Impl& object = *at.object;
  if (isLoop(object)) {
    return result;
  }
  if (isNode(object)) {
    nodeDownstream(object, result, [](const Impl&) { return true; });
    return result;
  }
  forEachPortOnWay(object, false, at, [&](unsigned field) {
    if (auto target = targetOf(object, field); target && !isLoop(*target)) {
      result.push_back(isNode(*target) ? Hop{target, "", -1} : enteredHop(target));
    }
  });
  return result;
}

std::vector<Hop> upstream(const Hop& at) {
  std::vector<Hop> result;
  const Impl& object = *at.object;
  if (isLoop(object)) {
    return result;
  }
  if (isNode(object)) {
    object.forEachSource([&](Impl& source) {
      forEachPortHolding(source, false, object, [&](const PortDefinition& d, unsigned field, int group) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), d.path, walkGroup(source, port)});
        return true;
      });
    });
    for (const auto& port : portsOf(object)) {
      if (port.inlet) {
        if (auto target = targetOf(object, port.field)) {
          result.push_back({target, "", -1});
        }
      }
    }
    return result;
  }
  forEachPortOnWay(object, true, at, [&](unsigned field) {
    if (auto target = targetOf(object, field)) {
      result.push_back({target, "", -1});
    }
  });
  // A branchless splitter names its mixer.
  object.forEachSource([&](Impl& source) {
    if (isNode(source) || !isClass(source, ModelClass::Splitter)) {
      return;
    }
    forEachPortHolding(source, false, object, [&](const PortDefinition& d, unsigned field, int group) {
      if (at.path.empty() || d.path == at.path) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), d.path, walkGroup(source, port)});
      }
      return true;
    });
  });
  return result;
}

namespace {

  // The objects a walk from the starts to the ends may keep, found walking
  // upstream from the ends: every object that names one of them in an inlet
  // port, and every object with outlet ports that points at one (more than
  // needed, never less). For each object, the kept ones it points at: a walk through a
  // splitter with hundreds of outlets then looks only for those.
  struct Within
  {
    std::unordered_set<const Impl*> members;
    std::unordered_map<const Impl*, std::vector<const Impl*>> pointsAt;

    bool has(const Impl& object) const { return members.count(&object) != 0; }
  };

  // The hops downstream of `at` that lie within; the same hops, in the same
  // order, as downstream() gives less those outside.
  std::vector<Hop> downstreamWithin(const Hop& at, const Within& within) {
    std::vector<Hop> result;
    const Impl& object = *at.object;
    if (isLoop(object)) {
      return result;
    }
    if (isNode(object)) {
      nodeDownstream(object, result, [&](const Impl& source) { return within.has(source); });
      return result;
    }
    const auto it = within.pointsAt.find(&object);
    if (it == within.pointsAt.end()) {
      return result;
    }
    const auto& candidates = it->second;
    // With many, reading each outlet's target costs no more.
    if (candidates.size() > 4) {
      result = downstream(at);
      std::erase_if(result, [&](const Hop& hop) { return !within.has(*hop.object); });
      return result;
    }
    forEachPortOnWay(object, false, at, [&](unsigned field) {
      for (const Impl* candidate : candidates) {
        if (holds(object, field, *candidate) && !isLoop(*candidate)) {
          auto target = std::const_pointer_cast<Impl>(candidate->shared_from_this());
          result.push_back(isNode(*target) ? Hop{target, "", -1} : enteredHop(target));
          break;
        }
      }
    });
    return result;
  }

  // The hops out of a walk's start through `next`, a step downstream: a
  // start that is a component may be left on any of its paths.
  template <typename Next>
  std::vector<Hop> startHops(const ImplPtr& start, Next next) {
    if (isNode(*start)) {
      return next(Hop{start, "", -1});
    }
    std::vector<Hop> result;
    for (const auto& path : pathsOf(start->iddObjectType())) {
      for (auto& hop : next(Hop{start, path, -1})) {
        result.push_back(std::move(hop));
      }
    }
    return result;
  }

  // A walk from the starts downstream, one object per step, stopping at the ends.
  class DownstreamReach
  {
   public:
    DownstreamReach(const std::vector<ImplPtr>& starts, const std::vector<const Impl*>& ends) : m_ends(ends) {
      for (const auto& start : starts) {
        if (start && m_seen.insert(start.get()).second) {
          m_queue.push_back({{start, "", -1}, !isNode(*start)});
        }
      }
    }

    bool done() const { return m_queue.empty(); }
    std::size_t work() const { return m_work; }
    std::size_t nextCost() const {
      const Impl& object = *m_queue.front().hop.object;
      return 1 + (isNode(object) ? object.numSources() : portCount(object, false));
    }

    void step() {
      const Item item = m_queue.front();
      m_queue.pop_front();
      const Impl& object = *item.hop.object;
      ++m_work;
      if (std::find(m_ends.begin(), m_ends.end(), &object) != m_ends.end()) {
        return;
      }
      auto next = item.anyPath ? startHops(item.hop.object, downstream) : downstream(item.hop);
      m_work += next.size();
      for (auto& hop : next) {
        if (m_seen.insert(hop.object.get()).second) {
          m_queue.push_back({std::move(hop), false});
        }
      }
    }

   private:
    struct Item
    {
      Hop hop;
      // A start that is a component may be left on any of its paths.
      bool anyPath = false;
    };
    const std::vector<const Impl*>& m_ends;
    std::deque<Item> m_queue;
    std::unordered_set<const Impl*> m_seen;
    std::size_t m_work = 0;
  };

  // The walk upstream from the ends that gathers a Within, one object per step.
  class UpstreamReach
  {
   public:
    explicit UpstreamReach(const std::vector<const Impl*>& ends) {
      for (const Impl* end : ends) {
        if (m_within.members.insert(end).second) {
          m_queue.push_back({end, true});
        }
      }
    }

    bool done() const { return m_queue.empty(); }
    std::size_t work() const { return m_work; }
    std::size_t nextCost() const {
      const Impl& object = *m_queue.front().object;
      return 1 + portCount(object, true) + object.numSources();
    }

    void step() {
      const Item item = m_queue.front();
      m_queue.pop_front();
      const Impl& object = *item.object;
      ++m_work;
      // Nothing lies downstream of a loop: one that is no end leads nowhere.
      const bool loop = isLoop(object);
      if (loop && !item.end) {
        return;
      }
      forEachPort(
        object,
        [&](const Port& port) {
          ++m_work;
          if (auto target = targetOf(object, port.field)) {
            add(target.get());
          }
          return true;
        },
        true);
      if (loop) {
        return;
      }
      object.forEachSource([&](Impl& source) {
        ++m_work;
        // Only an outlet port leads here: spaces, sizing objects and the like do not.
        if (portCount(source, false) == 0) {
          return;
        }
        auto& pointed = m_within.pointsAt[&source];
        if (std::find(pointed.begin(), pointed.end(), &object) == pointed.end()) {
          pointed.push_back(&object);
        }
        add(&source);
      });
    }

    Within take() { return std::move(m_within); }

   private:
    struct Item
    {
      const Impl* object;
      bool end = false;
    };

    void add(const Impl* object) {
      if (m_within.members.insert(object).second) {
        m_queue.push_back({object, false});
      }
    }

    Within m_within;
    std::deque<Item> m_queue;
    std::size_t m_work = 0;
  };

  // What a walk from the starts to the ends needs to look at, when the walk
  // upstream from the ends is the shorter; empty when the walk downstream
  // from the starts is. The two go step by step, each as far as the other,
  // so a zone below a splitter with many branches and a mixer below a single
  // branch both cost their own few objects.
  std::optional<Within> narrowerSide(const std::vector<ImplPtr>& starts, const std::vector<const Impl*>& ends) {
    DownstreamReach down(starts, ends);
    UpstreamReach up(ends);
    for (;;) {
      if (down.done()) {
        return std::nullopt;
      }
      if (up.done()) {
        return up.take();
      }
      if (down.work() + down.nextCost() <= up.work() + up.nextCost()) {
        down.step();
      } else {
        up.step();
      }
    }
  }

  // Depth-first walk downstream; an object is kept when an end lies below it.
  // Reversed post-order, with outlets visited last to first, lists a
  // splitter's branches in outlet order before their mixer. Within one walk
  // an object is entered on one path only, so it is keyed by itself. Given
  // a Within, objects outside it are passed by: no end lies below them, so
  // the kept objects and their order stay the same.
  class Between
  {
   public:
    Between(const std::vector<const Impl*>& ends, const Within* within) : m_ends(ends), m_within(within) {}

    void start(const ImplPtr& object) {
      if (m_state.count(object.get()) != 0 || !inside(*object)) {
        return;
      }
      m_state[object.get()] = Visiting;
      bool reaches = isEnd(*object);
      const auto next = startHops(object, [this](const Hop& hop) { return downstreamOf(hop); });
      if (!reaches) {
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
          reaches = visit(*it) || reaches;
        }
      }
      finish(object, reaches);
    }

    std::vector<ImplPtr> result() const {
      std::vector<ImplPtr> ordered(m_post.rbegin(), m_post.rend());
      return ordered;
    }

   private:
    enum State : char
    {
      Visiting,
      Reaches,
      Misses
    };

    bool isEnd(const Impl& object) const {
      return std::find(m_ends.begin(), m_ends.end(), &object) != m_ends.end();
    }

    bool inside(const Impl& object) const { return m_within == nullptr || m_within->has(object); }

    std::vector<Hop> downstreamOf(const Hop& hop) const {
      return m_within != nullptr ? downstreamWithin(hop, *m_within) : downstream(hop);
    }

    bool visit(const Hop& hop) {
      if (auto it = m_state.find(hop.object.get()); it != m_state.end()) {
        return it->second == Reaches;
      }
      if (!inside(*hop.object)) {
        return false;
      }
      m_state[hop.object.get()] = Visiting;
      bool reaches = isEnd(*hop.object);
      if (!reaches) {
        const auto next = downstreamOf(hop);
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
          reaches = visit(*it) || reaches;
        }
      }
      finish(hop.object, reaches);
      return reaches;
    }

    void finish(const ImplPtr& object, bool reaches) {
      m_state[object.get()] = reaches ? Reaches : Misses;
      if (reaches) {
        m_post.push_back(object);
      }
    }

    const std::vector<const Impl*>& m_ends;
    const Within* m_within;
    std::unordered_map<const Impl*, State> m_state;
    std::vector<ImplPtr> m_post;
  };

}  // namespace

namespace {

  // The walk from one start when it is a short chain to an end: each object
  // hands the flow on to exactly one other. Then every object of it reaches
  // the end and Between would list them in this order; `chain` is filled and
  // true returned. False when the way branches, stops, turns back or runs
  // long, for the full walk to tell.
  bool chainBetween(const ImplPtr& start, const std::vector<const Impl*>& ends, std::vector<ImplPtr>& chain) {
    constexpr std::size_t longest = 64;
    auto isEnd = [&](const Impl& object) { return std::find(ends.begin(), ends.end(), &object) != ends.end(); };
    chain.push_back(start);
    if (isEnd(*start)) {
      return true;
    }
    auto next = startHops(start, downstream);
    while (next.size() == 1 && chain.size() < longest) {
      const Hop hop = std::move(next.front());
      if (std::find(chain.begin(), chain.end(), hop.object) != chain.end()) {
        break;
      }
      chain.push_back(hop.object);
      if (isEnd(*hop.object)) {
        return true;
      }
      next = downstream(hop);
    }
    chain.clear();
    return false;
  }

  // The walk's finding, kept in the cache; null when no object of the walk is in a model.
  WalkCache::Walked* walked(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends) {
    const Impl* any = nullptr;
    std::vector<const Impl*> key;
    for (const auto& list : {&starts, &ends}) {
      for (const auto& object : *list) {
        key.push_back(object.get());
        if (object && object->workspace()) {
          any = object.get();
        }
      }
      key.push_back(nullptr);
    }
    if (any == nullptr) {
      return nullptr;
    }
    auto& cache = WalkCache::of(*any);
    if (auto it = cache.between.find(key); it != cache.between.end()) {
      return &it->second;
    }
    std::vector<const Impl*> endObjects;
    for (const auto& end : ends) {
      if (end) {
        endObjects.push_back(end.get());
      }
    }
    std::vector<ImplPtr> objects;
    if (starts.size() != 1 || !starts.front() || !chainBetween(starts.front(), endObjects, objects)) {
      // Over a loop's whole side both searches of narrowerSide would cover it all.
      auto endsLoop = [](const Impl* object) { return object && isNode(*object) && isLoopEnd(*object); };
      const bool wholeSide =
        std::all_of(starts.begin(), starts.end(), [&](const ImplPtr& start) { return endsLoop(start.get()); })
        && std::all_of(endObjects.begin(), endObjects.end(), endsLoop);
      const auto within = wholeSide ? std::nullopt : narrowerSide(starts, endObjects);
      Between walk(endObjects, within ? &*within : nullptr);
      for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        if (*it) {
          walk.start(*it);
        }
      }
      objects = walk.result();
    }
    return &cache.between.emplace(std::move(key), WalkCache::Walked{std::move(objects), std::nullopt}).first->second;
  }

}  // namespace

std::vector<ImplPtr> objectsBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends) {
  const auto* found = walked(starts, ends);
  return found != nullptr ? found->objects : std::vector<ImplPtr>();
}

bool liesBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends, const ImplPtr& object) {
  auto* found = object ? walked(starts, ends) : nullptr;
  if (found == nullptr) {
    return false;
  }
  if (!found->members) {
    found->members.emplace();
    for (const auto& member : found->objects) {
      found->members->insert(member.get());
    }
  }
  return found->members->count(object.get()) != 0;
}

namespace {

  // Walks upstream from the hop to the loop; through an outdoor-air system to its loop.
  std::optional<LoopSide> walkToLoop(Hop hop) {
    std::unordered_set<const Impl*> seen;
    for (int steps = 0; steps < 100000; ++steps) {
      if (!seen.insert(hop.object.get()).second && isNode(*hop.object)) {
        return std::nullopt;
      }
      if (hop.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem && hop.path == "relief") {
        hop.path = "main";
      }
      const auto previous = upstream(hop);
      if (previous.empty()) {
        break;
      }
      const Hop& up = previous.front();
      if (isLoop(*up.object)) {
        Port port;
        for (const auto& p : portsTo(*up.object, *hop.object, false)) {
          port = p;
        }
        return LoopSide{up.object, port.path == "supply"};
      }
      hop = up;
    }
    // The outdoor-air path runs from an outboard node to its system: follow it down.
    Hop down = hop;
    seen.clear();
    for (int steps = 0; steps < 100000; ++steps) {
      if (!seen.insert(down.object.get()).second) {
        return std::nullopt;
      }
      const auto next = downstream(down);
      if (next.empty()) {
        return std::nullopt;
      }
      down = next.front();
      if (down.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
        return walkToLoop({down.object, "main", -1});
      }
    }
    return std::nullopt;
  }

}  // namespace

namespace {
  std::optional<LoopSide> findLoopOf(const ImplPtr& object, const std::string& path);
  std::vector<LoopSide> findLoopsOf(const ImplPtr& object);
}  // namespace

std::optional<LoopSide> loopOf(const ImplPtr& object, const std::string& path) {
  if (!object || !object->workspace()) {
    return std::nullopt;
  }
  auto& cache = WalkCache::of(*object);
  const auto key = std::make_pair(object.get(), path);
  if (auto it = cache.loops.find(key); it != cache.loops.end()) {
    return it->second;
  }
  return cache.loops[key] = findLoopOf(object, path);
}

namespace {

std::optional<LoopSide> findLoopOf(const ImplPtr& object, const std::string& path) {
  if (isLoop(*object)) {
    return std::nullopt;
  }
  if (isNode(*object)) {
    return walkToLoop({object, "", -1});
  }
  for (const auto& p : pathsOf(object->iddObjectType())) {
    if (!path.empty() && p != path) {
      continue;
    }
    // Zones: one group per loop.
    for (const auto& port : portsOf(*object, true, p)) {
      if (targetOf(*object, port.field)) {
        if (auto found = walkToLoop({object, p, port.group})) {
          return found;
        }
      }
    }
    for (const auto& port : portsOf(*object, false, p)) {
      if (targetOf(*object, port.field)) {
        if (auto found = walkToLoop({object, p, port.group})) {
          return found;
        }
      }
    }
    // A mixer's single upstream link may be held by its splitter.
    if (auto found = walkToLoop({object, p, -1}); found && !upstream({object, p, -1}).empty()) {
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<LoopSide> loopsOf(const ImplPtr& object) {
  std::vector<LoopSide> result;
  if (!object || !object->workspace() || isLoop(*object)) {
    return result;
  }
  auto& cache = WalkCache::of(*object);
  if (auto it = cache.allLoops.find(object.get()); it != cache.allLoops.end()) {
    return it->second;
  }
  result = findLoopsOf(object);
  cache.allLoops.emplace(object.get(), result);
  return result;
}

namespace {

std::vector<LoopSide> findLoopsOf(const ImplPtr& object) {
  std::vector<LoopSide> result;
  auto add = [&](std::optional<LoopSide> found) {
    if (found && std::none_of(result.begin(), result.end(), [&](const LoopSide& s) { return s.loop == found->loop; })) {
      result.push_back(*found);
    }
  };
  if (isNode(*object)) {
    add(walkToLoop({object, "", -1}));
    return result;
  }
  for (const auto& p : pathsOf(object->iddObjectType())) {
    for (const auto& port : portsOf(*object, true, p)) {
      if (targetOf(*object, port.field)) {
        add(walkToLoop({object, p, port.group}));
      }
    }
    if (!upstream({object, p, -1}).empty()) {
      add(walkToLoop({object, p, -1}));
    }
  }
  return result;
}

}  // namespace

LoopEnds loopEnds(const Impl& loop) {
  LoopEnds ends;
  if (!isLoop(loop)) {
    return ends;
  }
  for (const auto& port : portsOf(loop)) {
    auto target = targetOf(loop, port.field);
    if (!target) {
      continue;
    }
    if (port.path == "supply") {
      if (port.inlet) {
        ends.supplyOutlets.push_back(target);
      } else {
        ends.supplyInlet = target;
      }
    } else if (port.inlet) {
      ends.demandOutlet = target;
    } else {
      ends.demandInlets.push_back(target);
    }
  }
  return ends;
}

bool isLoopEnd(const Impl& node) {
  bool found = false;
  node.forEachSource([&](const Impl& source) { found = found || isLoop(source); });
  return found;
}

bool writePort(const ImplPtr& object, unsigned field, const ImplPtr& target) {
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  return object->setPointer(field, target ? target->handle() : Handle());
}

unsigned appendPortGroup(const ImplPtr& object, unsigned offset, const ImplPtr& target) {
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  const unsigned groups = object->numExtensibleGroups();
  const unsigned groupSize = object->iddObject().extensibleGroupSize();
  std::vector<std::string> values(groupSize);
  values[offset] = toString(target->handle());
  object->insertExtensibleGroup(groups, values);
  return object->iddObject().numFields() + groups * groupSize + offset;
}

void erasePortGroup(const ImplPtr& object, unsigned field) {
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  const unsigned nonextensible = object->iddObject().numFields();
  const unsigned groupSize = object->iddObject().extensibleGroupSize();
  if (field >= nonextensible && groupSize > 0) {
    object->eraseExtensibleGroup((field - nonextensible) / groupSize);
  }
}

void clearPorts(const ImplPtr& object) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*object);
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  bool extensible = false;
  for (const auto& port : portsOf(*object)) {
    if (port.group >= 0) {
      extensible = true;
    } else if (!object->isEmpty(port.field)) {
      object->setPointer(port.field, Handle());
    }
  }
  if (extensible) {
    object->clearExtensibleGroups();
  }
}

std::optional<Link> linkBetween(const ImplPtr& from, const ImplPtr& to) {
  if (to && from->workspace() != nullptr && to->workspace() == from->workspace()) {
    // Within one model a port holds `to` exactly when it names its handle.
    std::optional<Link> found;
    auto take = [&](const ImplPtr& holder) {
      return [&found, &holder](const PortDefinition&, unsigned field, int) {
        found = Link{holder, field};
        return false;
      };
    };
    forEachPortHolding(*from, false, *to, take(from));
    if (!found) {
      forEachPortHolding(*to, true, *from, take(to));
    }
    return found;
  }
  for (const auto& port : portsOf(*from)) {
    if (!port.inlet && targetOf(*from, port.field) == to) {
      return Link{from, port.field};
    }
  }
  for (const auto& port : portsOf(*to)) {
    if (port.inlet && targetOf(*to, port.field) == from) {
      return Link{to, port.field};
    }
  }
  return std::nullopt;
}

bool link(const ImplPtr& from, int fromField, const ImplPtr& to, int toField) {
  if (fromField >= 0) {
    return writePort(from, static_cast<unsigned>(fromField), to);
  }
  if (toField >= 0) {
    return writePort(to, static_cast<unsigned>(toField), from);
  }
  if (isNode(*to)) {
    return writePort(to, fieldNamed(*to, "Inlet Port"), from);
  }
  return false;
}

ImplPtr newNode(const Impl& near) {
  auto* workspace = near.workspace();
  const auto iddObject = IddFactory::instance().getObject(T(T::VT_Node));
  return workspace->createObject(T(T::VT_Node), vantora::detail::Workspace_Impl::defaultBaseName(*iddObject));
}

bool isTopologyFixture(const Impl& object) {
  if (isNode(object)) {
    const auto self = std::const_pointer_cast<Impl>(object.shared_from_this());
    return isLoopEnd(object) || !downstream({self, "", -1}).empty() || !upstream({self, "", -1}).empty();
  }
  const auto type = object.iddObjectType();
  if (type == T::VT_AirLoopHVAC_ZoneSplitter || type == T::VT_AirLoopHVAC_ZoneMixer
      || type == T::VT_Connector_Splitter || type == T::VT_Connector_Mixer) {
    const auto ports = portsOf(object);
    return std::any_of(ports.begin(), ports.end(), [&](const Port& p) { return targetOf(object, p.field) != nullptr; });
  }
  return false;
}

namespace {

  // Reconnects around `a -> component -> b` on one path; records what leaves.
  void planAround(const ImplPtr& a, const ImplPtr& b, RemovalPlan& plan,
                  std::vector<std::function<void()>>& actions) {
    const auto ups = upstream({a, "", -1});
    const auto downs = downstream({b, "", -1});
    const bool branchStart = ups.size() == 1 && isClass(*ups.front().object, ModelClass::Splitter)
                             && !isLoopEnd(*a);
    const bool branchEnd = downs.size() == 1 && isClass(*downs.front().object, ModelClass::Mixer) && !isLoopEnd(*b);
    if (branchStart && branchEnd) {
      // Alone on its branch: the branch goes.
      const auto splitter = ups.front().object;
      const auto mixer = downs.front().object;
      plan.leaving.push_back(a);
      plan.leaving.push_back(b);
      actions.push_back([splitter, mixer, a, b] {
        if (auto l = linkBetween(splitter, a)) {
          erasePortGroup(splitter, l->field);
        }
        if (auto l = linkBetween(b, mixer)) {
          erasePortGroup(mixer, l->field);
        }
        const auto outlets = portsOf(*splitter, false, "main");
        if (outlets.empty()) {
          appendPortGroup(splitter, 0, mixer);
        }
      });
      return;
    }
    if (!isLoopEnd(*b) && downs.size() == 1) {
      const auto next = downs.front().object;
      plan.leaving.push_back(b);
      plan.handOvers.emplace_back(b, a);
      actions.push_back([a, b] { handOverSetpointManagers(b, a); });
      actions.push_back([a, b, next] {
        // The node goes, so the link out of it is held by what follows it.
        if (auto l = linkBetween(b, next); l && l->holder == next) {
          writePort(next, l->field, a);
        }
      });
      return;
    }
    if (!isLoopEnd(*a) && ups.size() == 1) {
      const auto previous = ups.front().object;
      plan.leaving.push_back(a);
      plan.handOvers.emplace_back(a, b);
      actions.push_back([a, b] { handOverSetpointManagers(a, b); });
      actions.push_back([a, b, previous] {
        if (auto l = linkBetween(previous, a)) {
          if (l->holder == previous) {
            writePort(previous, l->field, b);
          } else {
            // Two nodes meet: the downstream one holds the link.
            link(previous, -1, b, -1);
          }
        }
      });
      return;
    }
    // Both ends are the loop's own: they meet.
    actions.push_back([a, b] { link(a, -1, b, -1); });
  }

  // planAround on every flow path where the object sits between two nodes
  // (its outdoor-air and relief paths leave with it instead); whether it sits on any.
  bool planAroundPaths(const ImplPtr& object, RemovalPlan& plan, std::vector<std::function<void()>>& actions) {
    bool connected = false;
    for (const auto& path : pathsOf(object->iddObjectType())) {
      if (path == "outdoor" || path == "relief") {
        continue;
      }
      const auto inlets = portsOf(*object, true, path);
      const auto outlets = portsOf(*object, false, path);
      if (inlets.size() != 1 || outlets.size() != 1) {
        continue;
      }
      auto a = targetOf(*object, inlets.front().field);
      auto b = targetOf(*object, outlets.front().field);
      if (!a || !b || !isNode(*a) || !isNode(*b)) {
        continue;
      }
      connected = true;
      planAround(a, b, plan, actions);
    }
    return connected;
  }

}  // namespace

std::vector<ZoneBranch> zoneBranches(const ImplPtr& zone) {
  std::vector<ZoneBranch> result;
  for (const auto& side : loopsOf(zone)) {
    const auto ends = loopEnds(*side.loop);
    ZoneBranch branch;
    branch.mixer = ends.demandOutlet ? firstOfClass(ends.demandOutlet, ModelClass::Mixer, false) : nullptr;
    for (const auto& inlet : ends.demandInlets) {
      if (auto splitter = firstOfClass(inlet, ModelClass::Splitter, true)) {
        branch.splitters.push_back(splitter);
      }
    }
    if (!branch.mixer || branch.splitters.empty()) {
      continue;
    }
    for (const auto& splitter : branch.splitters) {
      for (const auto& member : branchMembers(splitter, zone, branch.mixer)) {
        if (member != zone && std::find(branch.members.begin(), branch.members.end(), member) == branch.members.end()) {
          branch.members.push_back(member);
        }
      }
    }
    result.push_back(std::move(branch));
  }
  return result;
}

std::optional<RemovalPlan> removalPlanOf(const ImplPtr& object) {
  if (!object->workspace() || isLoop(*object)) {
    return std::nullopt;
  }
  if (isTopologyFixture(*object)) {
    return RemovalPlan{};
  }
  if (!isClass(*object, ModelClass::HVACComponent) || isNode(*object)) {
    return std::nullopt;
  }
  RemovalPlan plan;
  plan.leaving.push_back(object);
  // Only what leaves is wanted here; the links are mended when the removal happens.
  std::vector<std::function<void()>> actions;
  bool connected = false;
  if (object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
    // Its outdoor-air and relief paths leave with it.
    for (const auto& path : {std::string("outdoor"), std::string("relief")}) {
      for (const auto& port : portsOf(*object)) {
        if (port.path != path) {
          continue;
        }
        Hop hop{object, path, -1};
        std::unordered_set<const Impl*> seen{object.get()};
        for (;;) {
          const auto next = port.inlet ? upstream(hop) : downstream(hop);
          if (next.empty() || !seen.insert(next.front().object.get()).second) {
            break;
          }
          hop = next.front();
          plan.leaving.push_back(hop.object);
        }
      }
    }
  }
  // Zones leave with their branches, from the splitters' outlets to the mixer's inlet.
  if (object->iddObjectType() == T::VT_ThermalZone) {
    const auto branches = zoneBranches(object);
    if (branches.empty()) {
      return std::nullopt;
    }
    for (const auto& branch : branches) {
      for (const auto& member : branch.members) {
        plan.leaving.push_back(member);
      }
    }
    return plan;
  }
  connected = planAroundPaths(object, plan, actions);
  if (!connected && plan.leaving.size() == 1) {
    return std::nullopt;
  }
  return plan;
}

std::vector<ImplPtr> loopRemovalSet(const ImplPtr& loop) {
  std::vector<ImplPtr> result{loop};
  const auto ends = loopEnds(*loop);
  std::unordered_set<const Impl*> seen{loop.get()};
  auto take = [&](const ImplPtr& member) {
    if (member->iddObjectType() == T::VT_ThermalZone) {
      return;  // zones stay
    }
    if (!isNode(*member) && loopsOf(member).size() > 1) {
      return;  // the other loop keeps its side of the component
    }
    if (seen.insert(member.get()).second) {
      result.push_back(member);
    }
  };
  for (const auto& member : objectsBetween({ends.supplyInlet}, ends.supplyOutlets)) {
    take(member);
  }
  for (const auto& member : objectsBetween(ends.demandInlets, {ends.demandOutlet})) {
    take(member);
  }
  // Outdoor-air systems take their paths along.
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (result[i]->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
      if (auto plan = removalPlanOf(result[i])) {
        for (const auto& member : plan->leaving) {
          if (seen.insert(member.get()).second) {
            result.push_back(member);
          }
        }
      }
    }
  }
  return result;
}

namespace {

  std::vector<std::function<void()>> actionsFor(const ImplPtr& object) {
    std::vector<std::function<void()>> actions;
    if (!object->workspace() || isLoop(*object) || isNode(*object) || isTopologyFixture(*object)
        || !isClass(*object, ModelClass::HVACComponent)) {
      return actions;
    }
    RemovalPlan plan;
    planAroundPaths(object, plan, actions);
    return actions;
  }

  // The zone's branches leave: the splitters and the mixer drop their links
  // to them, and a splitter left without outlets names its mixer again.
  std::vector<std::function<void()>> zoneActions(const ImplPtr& zone) {
    std::vector<std::function<void()>> actions;
    for (const auto& branch : zoneBranches(zone)) {
      actions.push_back([branch] {
        for (const auto& splitter : branch.splitters) {
          unlinkBranch(splitter, branch.members, branch.mixer);
        }
      });
    }
    return actions;
  }

}  // namespace

void applyRemovalPlans(const std::vector<ImplPtr>& removed) {
  // A loop's members leave with it; the store empties the ports that name them.
  if (std::any_of(removed.begin(), removed.end(), [](const ImplPtr& object) { return isLoop(*object); })) {
    return;
  }
  std::vector<std::function<void()>> actions;
  std::unordered_set<const Impl*> leaving;
  for (const auto& object : removed) {
    leaving.insert(object.get());
  }
  for (const auto& object : removed) {
    if (object->iddObjectType() == T::VT_ThermalZone) {
      for (auto& action : zoneActions(object)) {
        actions.push_back(std::move(action));
      }
      continue;
    }
    // Members of a removed loop need no mending.
    if (isNode(*object) || isLoop(*object)) {
      continue;
    }
    for (auto& action : actionsFor(object)) {
      actions.push_back(std::move(action));
    }
  }
  for (auto& action : actions) {
    action();
  }
}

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
      const bool ok = isNode(*target) || (isLoop(*object) && isNode(*target))
                      || (isClass(*object, ModelClass::Splitter) && !port.inlet
                          && isClass(*target, ModelClass::Mixer));
      if (!ok) {
        problems.push_back(label(*object) + " links " + label(*target) + " directly");
      }
      if (isNode(*object) && !(isLoopEnd(*object) && isLoopEnd(*target))) {
        problems.push_back(label(*object) + " follows " + label(*target) + " with nothing between them");
      }
    }
    if (!isLoop(*object)) {
      continue;
    }
    const auto ends = loopEnds(*object);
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
          const std::vector<ImplPtr> sideEnds =
            std::find(supply.begin(), supply.end(), member) != supply.end() ? ends.supplyOutlets
                                                                            : std::vector<ImplPtr>{ends.demandOutlet};
          for (const auto& next : downstream({member, "main", -1})) {
            if (objectsBetween({next.object}, sideEnds).empty()) {
              problems.push_back(label(*member) + " has an outlet that leads nowhere");
            }
          }
        }
        // Each member of a side is on this loop only, through that side.
        if (!isNode(*member) && member->iddObjectType() != T::VT_ThermalZone) {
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
    if (air && zoneSplitters != ends.demandInlets.size()) {
      problems.push_back(label(*object) + " has " + std::to_string(zoneSplitters) + " zone splitters for "
                         + std::to_string(ends.demandInlets.size()) + " demand inlets");
    }
    // The two sides meet nowhere else.
    for (const auto& member : supply) {
      if (std::find(demand.begin(), demand.end(), member) != demand.end()) {
        problems.push_back(label(*member) + " is on both sides of " + label(*object));
      }
    }
  }
  return problems;
}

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
      if (!cut && isNode(*target) && !isLoop(*object)) {
        // A node takes one link in and one link out.
        auto& count = port.inlet ? downstreamLinks[target.get()] : upstreamLinks[target.get()];
        cut = ++count > 1;
      }
      if (cut) {
        writePort(object, port.field, nullptr);
        warnings.push_back("Cut the link from " + label(*object) + " (" + object->iddObject().getField(port.field)->name()
                           + ") to " + label(*target) + ", which breaks its loop");
      }
    }
  }
  return warnings;
}

}  // namespace vantora::model::detail

namespace vantora::model::detail {

namespace {

  bool isFixtureSplitter(const Impl& object) {
    const auto type = object.iddObjectType();
    return type == T::VT_AirLoopHVAC_ZoneSplitter || type == T::VT_Connector_Splitter;
  }

  bool isFixtureMixer(const Impl& object) {
    const auto type = object.iddObjectType();
    return type == T::VT_AirLoopHVAC_ZoneMixer || type == T::VT_Connector_Mixer;
  }

}  // namespace

unsigned placementAt(const ImplPtr& node) {
  const auto side = loopOf(node);
  if (!side) {
    return 0;
  }
  const bool air = side->loop->iddObjectType() == T::VT_AirLoopHVAC;
  if (!air) {
    return static_cast<unsigned>(side->supply ? Placement::PlantSupply : Placement::PlantDemand);
  }
  // Walk up to the loop, or to what tells the kind of place first.
  Hop hop{node, "", -1};
  std::unordered_set<const Impl*> seen;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!seen.insert(hop.object.get()).second) {
      return 0;
    }
    const auto previous = upstream(hop);
    if (previous.empty()) {
      return static_cast<unsigned>(Placement::OutdoorAir);  // an outboard node
    }
    const Hop& up = previous.front();
    if (isLoop(*up.object)) {
      return side->supply ? static_cast<unsigned>(Placement::AirSupply) : 0U;
    }
    if (up.object->iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem && up.path == "relief") {
      return static_cast<unsigned>(Placement::OutdoorAir);
    }
    if (!side->supply && isFixtureSplitter(*up.object)) {
      return static_cast<unsigned>(Placement::AirDemandBranch);
    }
    if (!side->supply && isFixtureMixer(*up.object)) {
      return 0;
    }
    hop = up;
  }
  return 0;
}

ImplPtr firstOfClass(const ImplPtr& from, ModelClass modelClass, bool downstreamWalk) {
  Hop hop{from, "", -1};
  std::unordered_set<const Impl*> seen;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!seen.insert(hop.object.get()).second) {
      return nullptr;
    }
    const auto next = downstreamWalk ? downstream(hop) : upstream(hop);
    if (next.empty()) {
      return nullptr;
    }
    hop = next.front();
    if (isLoop(*hop.object)) {
      return nullptr;
    }
    if (isClass(*hop.object, modelClass)) {
      return hop.object;
    }
  }
  return nullptr;
}

ImplPtr placedOutletNode(const ImplPtr& component) {
  ImplPtr result;
  forEachPort(*component, [&](const Port& port) {
    if (!port.inlet) {
      if (auto target = targetOf(*component, port.field); target && isNode(*target)) {
        result = std::move(target);
        return false;
      }
    }
    return true;
  });
  return result;
}

void insertOnNode(const ImplPtr& component, unsigned inletField, unsigned outletField, const ImplPtr& node) {
  const auto downs = downstream({node, "", -1});
  if (!downs.empty() && !isLoop(*downs.front().object)) {
    // After the node: node -> component -> (new node) -> what followed.
    const auto next = downs.front().object;
    const auto l = linkBetween(node, next);
    if (isNode(*next)) {
      writePort(next, l->field, nullptr);
      writePort(component, inletField, node);
      writePort(component, outletField, next);
      return;
    }
    const auto added = newNode(*node);
    writePort(l->holder, l->field, added);
    writePort(component, inletField, node);
    writePort(component, outletField, added);
    return;
  }
  // Before the node that ends its side.
  const auto ups = upstream({node, "", -1});
  const auto previous = ups.empty() ? nullptr : ups.front().object;
  const auto l = previous ? linkBetween(previous, node) : std::nullopt;
  if (previous && isNode(*previous)) {
    writePort(node, l->field, nullptr);
    writePort(component, inletField, previous);
    writePort(component, outletField, node);
    return;
  }
  const auto added = newNode(*node);
  if (l) {
    writePort(l->holder, l->field, added);
  }
  writePort(component, inletField, added);
  writePort(component, outletField, node);
}

bool disconnectPath(const ImplPtr& component, const std::string& path) {
  const auto inlets = portsOf(*component, true, path);
  const auto outlets = portsOf(*component, false, path);
  if (inlets.size() != 1 || outlets.size() != 1) {
    return false;
  }
  const auto a = targetOf(*component, inlets.front().field);
  const auto b = targetOf(*component, outlets.front().field);
  if (!a || !b) {
    return false;
  }
  RemovalPlan plan;
  std::vector<std::function<void()>> actions;
  planAround(a, b, plan, actions);
  for (auto& action : actions) {
    action();
  }
  writePort(component, inlets.front().field, nullptr);
  writePort(component, outlets.front().field, nullptr);
  if (!plan.leaving.empty()) {
    component->workspace()->removeObjects(plan.leaving);
  }
  return true;
}

std::vector<ImplPtr> branchMembers(const ImplPtr& splitter, const ImplPtr& member, const ImplPtr& mixer) {
  std::vector<ImplPtr> result;
  auto add = [&](const std::vector<ImplPtr>& part) {
    for (const auto& object : part) {
      if (object != splitter && object != mixer && std::find(result.begin(), result.end(), object) == result.end()) {
        result.push_back(object);
      }
    }
  };
  add(objectsBetween({splitter}, {member}));
  add(objectsBetween({member}, {mixer}));
  return result;
}

void unlinkBranch(const ImplPtr& splitter, const std::vector<ImplPtr>& members, const ImplPtr& mixer) {
  for (const auto& member : members) {
    if (auto l = linkBetween(splitter, member); l && l->holder == splitter) {
      erasePortGroup(splitter, l->field);
    }
    if (auto l = linkBetween(member, mixer); l && l->holder == mixer) {
      erasePortGroup(mixer, l->field);
    }
  }
  if (portsOf(*splitter, false, "main").empty()) {
    appendPortGroup(splitter, 0, mixer);
  }
}

std::pair<ImplPtr, ImplPtr> newBranch(const ImplPtr& splitter, const ImplPtr& mixer) {
  // A branchless splitter names its mixer; the first branch replaces that.
  if (auto l = linkBetween(splitter, mixer); l && l->holder == splitter) {
    erasePortGroup(splitter, l->field);
  }
  auto first = newNode(*splitter);
  auto last = newNode(*splitter);
  appendPortGroup(splitter, 0, first);
  appendPortGroup(mixer, 0, last);
  return {first, last};
}

}  // namespace vantora::model::detail
