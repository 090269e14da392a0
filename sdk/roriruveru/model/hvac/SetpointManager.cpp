/*
 * Places setpoint managers on nodes and keeps one rule throughout: no two managers of a node may
 * write the same control variable. Placement goes through addToNode, which checks workspace, node
 * and variable before it writes the manager's node port. The detail functions answer which
 * managers act on a node and decide which ones move or leave when a node is merged into another.
 * They rely on a table of field indices, built once, because the manager types keep the same two
 * fields at different places. Scheduled and mixed-air managers add their own schedule checks and
 * sensor nodes.
 */
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/idd/VT_SetpointManager_Scheduled_FieldEnums.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <array>
#include <unordered_map>

namespace vantora::model {

namespace detail {

  unsigned field(const ModelObject& object, const char* name);

  namespace {
    // Empty for a type that is no setpoint manager and for a manager type without a field of that
    // name, so callers need a single test.
    std::optional<unsigned> fieldOfManager(IddObjectType type, const char* name) {
      if (!isA(type, ModelClass::SetpointManager)) {
        return std::nullopt;
      }
      const auto iddObject = IddFactory::instance().getObject(type);
      return iddObject ? iddObject->getFieldIndex(name) : std::nullopt;
    }

    // The values index both the table and the `names` array in managerField, so the order has to
    // agree in all three places.
    enum ManagerField
    {
      ControlVariable,
      SetpointNode,
    };

    // The index of the field in each manager type, looked up once.
    std::optional<unsigned> managerField(IddObjectType type, ManagerField which) {
      using Fields = std::unordered_map<int, std::optional<unsigned>>;
      // A function-local static: the first call fills it, and C++ makes that initialisation safe
      // across threads. Later calls cost one hash lookup instead of a search by field name.
      static const std::array<Fields, 2> byField = [] {
        std::array<Fields, 2> result;
        const char* names[] = {"Control Variable", "Setpoint Node Name"};
        for (std::size_t i = 0; i < result.size(); ++i) {
          for (const auto t : concreteTypes(ModelClass::SetpointManager)) {
            // A type that lacks the field is stored with an empty index, which reads the same as a
            // type not in the table.
            result[i].emplace(t.value(), fieldOfManager(t, names[i]));
          }
        }
        return result;
      }();
      const auto& fields = byField[which];
      const auto found = fields.find(type.value());
      return found == fields.end() ? std::nullopt : found->second;
    }

    std::optional<unsigned> controlVariableField(IddObjectType type) {
      return managerField(type, ControlVariable);
    }

    // Without the field the result is an empty string. Two such managers compare equal in
    // nodeHasOther, so they cannot share a node.
    std::string controlVariableOf(const Impl& manager) {
      const auto field = controlVariableField(manager.iddObjectType());
      return field ? manager.getString(*field, true).value_or(std::string()) : std::string();
    }

    // Another manager of `node` that writes `variable`.
    bool nodeHasOther(const Impl& node, const Impl& manager, const std::string& variable) {
      for (const auto& other : setpointManagersOf(node)) {
        // The manager itself is left out by address, so setting its own variable again is no
        // clash. Case is ignored: "temperature" and "Temperature" count as the same variable.
        if (other.get() != &manager && istringEqual(controlVariableOf(*other), variable)) {
          return true;
        }
      }
      return false;
    }
  }  // namespace

  std::optional<unsigned> setpointNodeField(IddObjectType type) {
    return managerField(type, SetpointNode);
  }

  std::vector<ImplPtr> setpointManagersOf(const Impl& node) {
    std::vector<ImplPtr> result;
    for (const auto& source : node.sources()) {
      const auto field = setpointNodeField(source->iddObjectType());
      // A source may point at the node through another field, as a mixed-air manager does with its
      // reference or fan nodes. Just those whose setpoint node is this one are counted.
      if (field && source->getTarget(*field).get() == &node) {
        result.push_back(source);
      }
    }
    return result;
  }

  // The managers that cannot outlive `node`. With no survivor that is all of them; otherwise those
  // whose variable the survivor already has. If `node` has Temperature and MaximumHumidityRatio
  // managers and the survivor has Temperature, the Temperature one leaves and the other can be
  // handed over.
  std::vector<ImplPtr> setpointManagersLeavingWith(const Impl& node, const Impl* survivor) {
    std::vector<ImplPtr> result;
    for (const auto& manager : setpointManagersOf(node)) {
      if (!survivor || nodeHasOther(*survivor, *manager, controlVariableOf(*manager))) {
        result.push_back(manager);
      }
    }
    return result;
  }

  // Finds the schedule by name first, so callers share one object. `value` is used just for a new
  // schedule; an existing one comes back unchanged.
  ScheduleConstant setpointSchedule(const Model& model, const std::string& name, double value) {
    if (auto existing = model.getModelObjectByName<ScheduleConstant>(name)) {
      return *existing;
    }
    ScheduleConstant schedule(model);
    schedule.setName(name);
    schedule.setValue(value);
    return schedule;
  }

  void handOverSetpointManagers(const ImplPtr& node, const ImplPtr& survivor) {
    // The list is a copy, so moving managers off the node does not disturb the loop. The clash
    // test runs anew for each one and sees those already moved. `survivor` must not be null.
    for (const auto& manager : setpointManagersOf(*node)) {
      if (!nodeHasOther(*survivor, *manager, controlVariableOf(*manager))) {
        // The index is known to exist, because setpointManagersOf lists just managers that have
        // this field.
        writePort(manager, *setpointNodeField(manager->iddObjectType()), survivor);
      }
    }
  }

}  // namespace detail

std::string SetpointManager::controlVariable() const {
  return detail::controlVariableOf(*getImpl());
}

bool SetpointManager::setControlVariable(const std::string& controlVariable) {
  const auto field = detail::controlVariableField(iddObjectType());
  if (!field || controlVariable.empty()) {
    return false;
  }
  // A manager not yet on a node has nobody to clash with; addToNode makes the same check when it
  // is placed.
  if (const auto node = setpointNode(); node && detail::nodeHasOther(*node->getImpl(), *getImpl(), controlVariable)) {
    return false;
  }
  return setString(*field, controlVariable);
}

std::optional<Node> SetpointManager::setpointNode() const {
  if (const auto field = detail::setpointNodeField(iddObjectType())) {
    return getModelObjectTarget<Node>(*field);
  }
  return std::nullopt;
}

namespace {

  // What a mixed-air manager leaves unnamed comes from the air loop of its
  // node: the set-point it follows from the supply outlet, the fan's rise
  // from the supply fan.
  void followLoopOf(SetpointManagerMixedAir& manager, const Node& node) {
    // A node outside an air loop offers nothing to follow, and the fields stay as they are.
    const auto loop = node.airLoopHVAC();
    if (!loop) {
      return;
    }
    // On the supply outlet itself the manager would refer to the node it controls, so the
    // reference is left blank there.
    if (const auto outlet = loop->supplyOutletNode(); !manager.referenceSetpointNode() && outlet != node) {
      manager.setReferenceSetpointNode(outlet);
    }
    const auto fan = loop->supplyFan();
    const auto fanInlet = fan ? fan->inletModelObject() : std::nullopt;
    const auto fanOutlet = fan ? fan->outletModelObject() : std::nullopt;
    // The two fan nodes are filled as a pair. If the caller has set either one, both are left
    // alone, so that the rise is not taken across two different fans.
    if (fanInlet && fanOutlet && !manager.fanInletNode() && !manager.fanOutletNode()) {
      manager.setFanInletNode(fanInlet->cast<Node>());
      manager.setFanOutletNode(fanOutlet->cast<Node>());
    }
  }

}  // namespace

bool SetpointManager::addToNode(Node& node) {
  const auto self = getImpl();
  const auto target = node.getImpl();
  const auto field = detail::setpointNodeField(iddObjectType());
  // Refuses a manager without the node field, one that is in no workspace, a node from another
  // workspace and a target that is not a node.
  if (!field || !self->workspace() || target->workspace() != self->workspace() || !detail::isNode(*target)) {
    return false;
  }
  // Checked before the write, so a refused manager keeps its former node.
  if (detail::nodeHasOther(*target, *self, controlVariable())) {
    return false;
  }
  // The node field is a side port: only the topology's writer sets it.
  if (!detail::writePort(self, *field, target)) {
    return false;
  }
  // Comes last because the loop is found from the node. It fills blanks only, so a manager moved
  // to another node keeps the sensor nodes it already has.
  if (auto mixedAir = optionalCast<SetpointManagerMixedAir>()) {
    followLoopOf(*mixedAir, node);
  }
  return true;
}

SetpointManagerSingleZoneReheat::SetpointManagerSingleZoneReheat(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

// Default managers of one model share a single 12.8 schedule, found by its name. Changing its
// value changes the setpoint of each manager that uses it.
SetpointManagerScheduled::SetpointManagerScheduled(const Model& model)
  : SetpointManagerScheduled(model, detail::setpointSchedule(model, "Supply Air Temperature 12.8C", 12.8)) {}

SetpointManagerScheduled::SetpointManagerScheduled(const Model& model, const Schedule& schedule)
  : SetpointManagerScheduled(model, "Temperature", schedule) {}

SetpointManagerScheduled::SetpointManagerScheduled(const Model& model, const std::string& controlVariable,
                                                   const Schedule& schedule)
  : SetpointManager(iddObjectType(), model) {
  // The variable has to be set before the schedule, because setSchedule() reads it to choose its
  // check; `&&` keeps that order and skips the schedule if the variable is refused.
  requireStartingValues(setControlVariable(controlVariable) && setSchedule(schedule));
}

bool SetpointManagerScheduled::setSchedule(const Schedule& schedule) {
  const std::string variable = controlVariable();
  // Matches part of the name, so "MaximumTemperature" also takes the temperature check.
  if (variable.find("Temperature") != std::string::npos) {
    return setScheduleTo(VT_SetpointManager_ScheduledFields::ScheduleName, schedule, "SetpointManagerScheduled",
                         "Setpoint");
  }
  // "MinimumHumidityRatio" requires a Dimensionless schedule; a variable naming neither
  // temperature nor humidity requires MassFlowRate. A schedule without type limits passes.
  const char* unitType = variable.find("Humidity") != std::string::npos ? "Dimensionless" : "MassFlowRate";
  if (const auto limits = schedule.scheduleTypeLimits(); limits && !istringEqual(limits->unitType(), unitType)) {
    return false;
  }
  return setPointerTo(VT_SetpointManager_ScheduledFields::ScheduleName, schedule);
}

SetpointManagerFollowOutdoorAirTemperature::SetpointManagerFollowOutdoorAirTemperature(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

// The reference and fan nodes are not set here; addToNode fills them from the air loop when they
// are still blank.
SetpointManagerMixedAir::SetpointManagerMixedAir(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

namespace {

  // Field names are looked up at run time, so they have to match the data dictionary's spelling;
  // the compiler does not check them.
  constexpr const char* referenceField = "Reference Setpoint Node Name";
  constexpr const char* fanInletField = "Fan Inlet Node Name";
  constexpr const char* fanOutletField = "Fan Outlet Node Name";

  // The manager's sensor fields are ports: only the topology's writer sets them.
  bool writeSensor(const SetpointManagerMixedAir& manager, const char* fieldName, const Node* node) {
    // A null `node` clears the port. A real one has to be in the manager's workspace, since a port
    // cannot link two models.
    const auto self = manager.getImpl();
    if (node != nullptr && (node->getImpl()->workspace() != self->workspace() || !detail::isNode(*node->getImpl()))) {
      return false;
    }
    return detail::writePort(self, detail::field(manager, fieldName), node != nullptr ? node->getImpl() : nullptr);
  }

}  // namespace

// Empty while nothing is set, which is what followLoopOf tests before it fills the field.
std::optional<Node> SetpointManagerMixedAir::referenceSetpointNode() const {
  return getModelObjectTarget<Node>(detail::field(*this, referenceField));
}

bool SetpointManagerMixedAir::setReferenceSetpointNode(const Node& node) {
  return writeSensor(*this, referenceField, &node);
}

void SetpointManagerMixedAir::resetReferenceSetpointNode() {
  writeSensor(*this, referenceField, nullptr);
}

std::optional<Node> SetpointManagerMixedAir::fanInletNode() const {
  return getModelObjectTarget<Node>(detail::field(*this, fanInletField));
}

bool SetpointManagerMixedAir::setFanInletNode(const Node& node) {
  return writeSensor(*this, fanInletField, &node);
}

// Clearing one fan node leaves the other, and the pair is then not filled again by addToNode until
// both are blank.
void SetpointManagerMixedAir::resetFanInletNode() {
  writeSensor(*this, fanInletField, nullptr);
}

std::optional<Node> SetpointManagerMixedAir::fanOutletNode() const {
  return getModelObjectTarget<Node>(detail::field(*this, fanOutletField));
}

bool SetpointManagerMixedAir::setFanOutletNode(const Node& node) {
  return writeSensor(*this, fanOutletField, &node);
}

void SetpointManagerMixedAir::resetFanOutletNode() {
  writeSensor(*this, fanOutletField, nullptr);
}

// Like the constructors below, sets no node: the manager acts on nothing until addToNode places
// it.
SetpointManagerOutdoorAirReset::SetpointManagerOutdoorAirReset(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerOutdoorAirPretreat::SetpointManagerOutdoorAirPretreat(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

// May share a node with a temperature manager, because the clash rule compares control variables
// and not manager types.
SetpointManagerSingleZoneHumidityMinimum::SetpointManagerSingleZoneHumidityMinimum(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneMinimumHumidityAverage::SetpointManagerMultiZoneMinimumHumidityAverage(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneHumidityMinimum::SetpointManagerMultiZoneHumidityMinimum(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerScheduledDualSetpoint::SetpointManagerScheduledDualSetpoint(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerWarmest::SetpointManagerWarmest(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerWarmestTemperatureFlow::SetpointManagerWarmestTemperatureFlow(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerColdest::SetpointManagerColdest(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerFollowGroundTemperature::SetpointManagerFollowGroundTemperature(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

// addToNode writes just the setpoint node for this type; the lookup of sensor nodes from the air
// loop is kept for mixed-air managers.
SetpointManagerFollowSystemNodeTemperature::SetpointManagerFollowSystemNodeTemperature(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneCoolingAverage::SetpointManagerMultiZoneCoolingAverage(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneHeatingAverage::SetpointManagerMultiZoneHeatingAverage(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneHumidityMaximum::SetpointManagerMultiZoneHumidityMaximum(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMultiZoneMaximumHumidityAverage::SetpointManagerMultiZoneMaximumHumidityAverage(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSingleZoneOneStageCooling::SetpointManagerSingleZoneOneStageCooling(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSingleZoneOneStageHeating::SetpointManagerSingleZoneOneStageHeating(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSingleZoneHumidityMaximum::SetpointManagerSingleZoneHumidityMaximum(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSingleZoneCooling::SetpointManagerSingleZoneCooling(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSingleZoneHeating::SetpointManagerSingleZoneHeating(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerSystemNodeResetTemperature::SetpointManagerSystemNodeResetTemperature(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

// Shares no class with the temperature reset beyond SetpointManager, so a cast to one does not
// match the other.
SetpointManagerSystemNodeResetHumidity::SetpointManagerSystemNodeResetHumidity(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

}  // namespace vantora::model
