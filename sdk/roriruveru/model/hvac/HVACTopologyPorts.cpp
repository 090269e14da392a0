// The ports of each type, as the schema declares them, and the only writers of port fields.

#include <roriruveru/model/hvac/HVACTopologyInternal.hpp>

#include <algorithm>
#include <mutex>

namespace vantora::model::detail {

using namespace topology;

namespace {

  using T = IddObjectType;

}  // namespace

namespace topology {

  // Reads a type's ports from the schema once and hands out the same table afterwards. Entries are
  // never erased or altered, and an unordered_map keeps references to its elements valid as it
  // grows, so callers may read the result without the lock and PortHolding may keep pointers into
  // it.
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
      // An extensible port is recorded by its index in the first group: with 10 fixed fields,
      // definition 12 means offset 2 in every group.
      const bool extensible = i >= data.numNonextensibleFields;
      result.ports.push_back({i, inlet, field.portPath, extensible});
      ++(extensible ? result.groupCount : result.fixedCount)[inlet ? 1 : 0];
      // Paths keep the order of first appearance, which is the order in which findLoopOf tries
      // them.
      if (std::find(result.paths.begin(), result.paths.end(), field.portPath) == result.paths.end()) {
        result.paths.push_back(field.portPath);
      }
    }
    return cache.emplace(key, std::move(result)).first->second;
  }

  // How many ports of the direction the object has (all without one): what
  // a step of a walk through it looks at.
  std::size_t portCount(const Impl& object, std::optional<bool> direction) {
    // Counts from the schema and the number of groups without reading a field, so empty ports
    // count too. A splitter with 1 fixed inlet, 1 outlet per group and 300 groups gives 300 for
    // outlets and 301 without a direction, which is past manyPorts.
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

  // Ports of the object that link to `target`.
  std::vector<Port> portsTo(const Impl& object, const Impl& target, std::optional<bool> inlet) {
    std::vector<Port> result;
    forEachPortHolding(object, inlet, target, [&](const PortDefinition& d, unsigned field, int group) {
      result.push_back({field, d.inlet, d.path, group});
      return true;
    });
    return result;
  }

}  // namespace topology

namespace {

  unsigned fieldNamed(const Impl& object, const char* name) {
    // The name must be a field of the object's type, as the optional index is dereferenced
    // unchecked.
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
    // The order of the tests matters: these coils belong to the plant's demand side and must be
    // caught before the general VT:Coil: prefix below, which would give them an air placement.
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

}  // namespace

// Lists linked and empty ports alike, in the order forEachPortField visits them: fixed ports
// first, then group by group.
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
          // With 10 fixed fields and groups of 3, definition 12 in group 2 is field 10 + 2 * 3 +
          // (12 - 10) = 18.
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
  // An empty path lets every path through, and the removal keeps the port order.
  ports.erase(std::remove_if(ports.begin(), ports.end(),
                             [&](const Port& p) { return p.inlet != inlet || (!path.empty() && p.path != path); }),
              ports.end());
  return ports;
}

std::vector<std::string> pathsOf(IddObjectType type) {
  const auto iddObject = IddFactory::instance().getObject(type);
  return iddObject ? typePorts(*iddObject).paths : std::vector<std::string>();
}

// The answer depends on the path because one component can sit on two loops: the air path of a
// water-to-air component gets the air bits, its water path PlantDemand. Nodes, loops, splitters,
// mixers and zones get 0, as does a path not named here.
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

bool writePort(const ImplPtr& object, unsigned field, const ImplPtr& target) {
  // The guard is a named local so that it lives until setPointer has returned. A null target
  // writes a default Handle, just as clearPorts does to empty a port.
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  return object->setPointer(field, target ? target->handle() : Handle());
}

unsigned appendPortGroup(const ImplPtr& object, unsigned offset, const ImplPtr& target) {
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  // Counted before the insertion, this is the new group's index. With 10 fixed fields, 4 groups of
  // 3 and offset 1, the target lands in field 10 + 4 * 3 + 1 = 23.
  const unsigned groups = object->numExtensibleGroups();
  const unsigned groupSize = object->iddObject().extensibleGroupSize();
  std::vector<std::string> values(groupSize);
  // The target must not be null here, unlike in writePort, and the offset must be below the group
  // size.
  values[offset] = toString(target->handle());
  object->insertExtensibleGroup(groups, values);
  return object->iddObject().numFields() + groups * groupSize + offset;
}

void erasePortGroup(const ImplPtr& object, unsigned field) {
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  const unsigned nonextensible = object->iddObject().numFields();
  const unsigned groupSize = object->iddObject().extensibleGroupSize();
  // Any field of the group will do: field 18 with 10 fixed fields and groups of 3 gives (18 - 10)
  // / 3 = 2. A fixed field is left alone. Groups are addressed by position, so field numbers taken
  // earlier for later groups no longer fit afterwards.
  if (field >= nonextensible && groupSize > 0) {
    object->eraseExtensibleGroup((field - nonextensible) / groupSize);
  }
}

void clearPorts(const ImplPtr& object) {
  // Declared first, the batch ends after the guard, as locals are destroyed in reverse order.
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*object);
  vantora::detail::WorkspaceObject_Impl::PortWrite guard(*object);
  bool extensible = false;
  for (const auto& port : portsOf(*object)) {
    if (port.group >= 0) {
      // Groups are only noted here and cleared together after the loop, along with their fields
      // that are no ports. If no group holds a port, the groups are kept.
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
      // The holder is itself a reference to one of linkBetween's arguments, so capturing it by
      // reference stays valid after this lambda returns.
      return [&found, &holder](const PortDefinition&, unsigned field, int) {
        found = Link{holder, field};
        return false;
      };
    };
    // The outlets of the upstream object are asked first, so a link held at both ends is reported
    // there.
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
  // A negative field means that this side offers no port. Only one side is written: the upstream
  // object's field wins even when both are given. With neither, only a node can take the link, in
  // its own inlet field; otherwise nothing is written and false is returned.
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
  // The argument serves only to name the model for the new node, so it must belong to a workspace.
  auto* workspace = near.workspace();
  const auto iddObject = IddFactory::instance().getObject(T(T::VT_Node));
  return workspace->createObject(T(T::VT_Node), vantora::detail::Workspace_Impl::defaultBaseName(*iddObject));
}

}  // namespace vantora::model::detail
