#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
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

  namespace {
    std::optional<unsigned> fieldOfManager(IddObjectType type, const char* name) {
      if (!isA(type, ModelClass::SetpointManager)) {
        return std::nullopt;
      }
      const auto iddObject = IddFactory::instance().getObject(type);
      return iddObject ? iddObject->getFieldIndex(name) : std::nullopt;
    }

    enum ManagerField
    {
      ControlVariable,
      SetpointNode,
    };

    // The index of the field in each manager type, looked up once.
    std::optional<unsigned> managerField(IddObjectType type, ManagerField which) {
      using Fields = std::unordered_map<int, std::optional<unsigned>>;
      static const std::array<Fields, 2> byField = [] {
        std::array<Fields, 2> result;
        const char* names[] = {"Control Variable", "Setpoint Node Name"};
        for (std::size_t i = 0; i < result.size(); ++i) {
          for (const auto t : concreteTypes(ModelClass::SetpointManager)) {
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

    std::string controlVariableOf(const Impl& manager) {
      const auto field = controlVariableField(manager.iddObjectType());
      return field ? manager.getString(*field, true).value_or(std::string()) : std::string();
    }

    // Another manager of `node` that writes `variable`.
    bool nodeHasOther(const Impl& node, const Impl& manager, const std::string& variable) {
      for (const auto& other : setpointManagersOf(node)) {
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
      if (field && source->getTarget(*field).get() == &node) {
        result.push_back(source);
      }
    }
    return result;
  }

  std::vector<ImplPtr> setpointManagersLeavingWith(const Impl& node, const Impl* survivor) {
    std::vector<ImplPtr> result;
    for (const auto& manager : setpointManagersOf(node)) {
      if (!survivor || nodeHasOther(*survivor, *manager, controlVariableOf(*manager))) {
        result.push_back(manager);
      }
    }
    return result;
  }

  void handOverSetpointManagers(const ImplPtr& node, const ImplPtr& survivor) {
    for (const auto& manager : setpointManagersOf(*node)) {
      if (!nodeHasOther(*survivor, *manager, controlVariableOf(*manager))) {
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

bool SetpointManager::addToNode(Node& node) {
  const auto self = getImpl();
  const auto target = node.getImpl();
  const auto field = detail::setpointNodeField(iddObjectType());
  if (!field || !self->workspace() || target->workspace() != self->workspace() || !detail::isNode(*target)) {
    return false;
  }
  if (detail::nodeHasOther(*target, *self, controlVariable())) {
    return false;
  }
  // The node field is a side port: only the topology's writer sets it.
  return detail::writePort(self, *field, target);
}

SetpointManagerSingleZoneReheat::SetpointManagerSingleZoneReheat(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerScheduled::SetpointManagerScheduled(const Model& model, const Schedule& schedule)
  : SetpointManagerScheduled(model, "Temperature", schedule) {}

SetpointManagerScheduled::SetpointManagerScheduled(const Model& model, const std::string& controlVariable,
                                                   const Schedule& schedule)
  : SetpointManager(iddObjectType(), model) {
  requireStartingValues(setControlVariable(controlVariable) && setSchedule(schedule));
}

bool SetpointManagerScheduled::setSchedule(const Schedule& schedule) {
  const std::string variable = controlVariable();
  if (variable.find("Temperature") != std::string::npos) {
    return setScheduleTo(VT_SetpointManager_ScheduledFields::ScheduleName, schedule, "SetpointManagerScheduled",
                         "Setpoint");
  }
  const char* unitType = variable.find("Humidity") != std::string::npos ? "Dimensionless" : "MassFlowRate";
  if (const auto limits = schedule.scheduleTypeLimits(); limits && !istringEqual(limits->unitType(), unitType)) {
    return false;
  }
  return setPointerTo(VT_SetpointManager_ScheduledFields::ScheduleName, schedule);
}

SetpointManagerFollowOutdoorAirTemperature::SetpointManagerFollowOutdoorAirTemperature(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerMixedAir::SetpointManagerMixedAir(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerOutdoorAirReset::SetpointManagerOutdoorAirReset(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

SetpointManagerOutdoorAirPretreat::SetpointManagerOutdoorAirPretreat(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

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

SetpointManagerSystemNodeResetHumidity::SetpointManagerSystemNodeResetHumidity(const Model& model)
  : SetpointManager(iddObjectType(), model) {}

}  // namespace vantora::model
