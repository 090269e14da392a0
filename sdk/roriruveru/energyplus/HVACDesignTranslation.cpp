// Sizing objects, thermostats and humidistats. A zone's sizing writes its air
// distribution effectiveness as a separate zone air distribution object; a
// thermostat or humidistat, shared in the model, is written once for each zone
// that uses it. Reading back, the values land on the sizing objects that the
// zones and loops already have, and the controls are attached to their zones.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>

#include <set>

namespace vantora::energyplus {

namespace {

  using T = IddObjectType;
  using vantora::detail::formatDouble;
  using vantora::detail::parseDouble;

  // The zones that point at a shared control, in model order.
  std::vector<model::ThermalZone> zonesUsing(const model::ModelObject& control) {
    return control.getModelObjectSources<model::ThermalZone>(model::ThermalZone::iddObjectType());
  }

  // The engine's number of dual setpoint control in a zone control's control type schedule.
  constexpr double dualSetpointControlTypeValue = 4;

  // The engine's control type schedule of dual setpoint control, made on
  // first use and found among the written objects after.
  std::string dualSetpointControlType(ForwardContext& context) {
    static const std::string base = "Dual Setpoint Control Type";
    if (context.nextNumber(base) > 1) {
      for (const auto& object : context.objects()) {
        if (object.iddObjectType() == T::Schedule_Constant && object.nameString().rfind(base, 0) == 0
            && getField(object, "Hourly Value") == formatDouble(dualSetpointControlTypeValue)) {
          return object.nameString();
        }
      }
    }
    IdfObject schedule(T::Schedule_Constant);
    schedule.setName(context.uniqueName(T::Schedule_Constant, base));
    setField(schedule, "Hourly Value", formatDouble(dualSetpointControlTypeValue));
    context.add(schedule);
    return schedule.nameString();
  }

  // The plain values of `engine` onto the model object, field by field name
  // (or the row's engine name); pointers and names stay as the model has them.
  void copyValues(const WorkspaceObject& engine, model::ModelObject& modelObject) {
    const IddObject idd = modelObject.iddObject();
    const TranslationRow* row = rowForModelType(modelObject.iddObjectType());
    const auto engineName = [row](const std::string& modelName) {
      if (row != nullptr) {
        for (const auto& [modelField, engineField] : row->renamedFields) {
          if (modelField == modelName) {
            return engineField;
          }
        }
      }
      return modelName;
    };
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      if (!field || field->isPort() || !field->objectLists().empty()
          || field->name() == "Handle" || field->name() == "Name") {
        continue;
      }
      const auto value = getField(engine, engineName(field->name()));
      if (value && !value->empty() && !modelObject.setString(i, *value)) {
        // The model's limits are those of the engine; a value outside them stays at the model's.
        continue;
      }
    }
  }

  // The constant "dual setpoint" control type the writer gives each zone
  // control says what the model's thermostat type says already; read back, it
  // would be a schedule nothing in the model uses. One used elsewhere, or of
  // another kind or value, stays.
  void dropDualSetpointControlTypes(model::Model& model, const std::set<std::string>& names) {
    for (const auto& name : names) {
      auto schedule = model.getModelObjectByName<model::ScheduleConstant>(name);
      if (schedule && schedule->value() == dualSetpointControlTypeValue && schedule->directUseCount(false) == 0) {
        schedule->remove();
      }
    }
  }

}  // namespace

void forwardSizingZone(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto sizing = object.cast<model::SizingZone>();
  const auto zone = sizing.thermalZone();
  if (!zone) {
    context.leaveOut(object, "it sizes no thermal zone");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  IdfObject distribution(T::DesignSpecification_ZoneAirDistribution);
  distribution.setName(
    context.uniqueName(T::DesignSpecification_ZoneAirDistribution, context.engineName(*zone) + " Air Distribution"));
  setField(distribution, "Zone Air Distribution Effectiveness in Cooling Mode",
           formatDouble(sizing.designZoneAirDistributionEffectivenessinCoolingMode()));
  setField(distribution, "Zone Air Distribution Effectiveness in Heating Mode",
           formatDouble(sizing.designZoneAirDistributionEffectivenessinHeatingMode()));
  setField(engine, "Design Specification Zone Air Distribution Object Name", distribution.nameString());
  context.add(distribution);
  context.add(engine);
}

void forwardThermostat(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto zones = zonesUsing(object);
  if (zones.empty()) {
    context.leaveOut(object, "no thermal zone uses it");
    return;
  }
  context.add(context.copied(object, row, row.engineType));
  const std::string controlType = dualSetpointControlType(context);
  for (const auto& zone : zones) {
    IdfObject control(T::ZoneControl_Thermostat);
    control.setName(context.uniqueName(T::ZoneControl_Thermostat, context.engineName(zone) + " Thermostat"));
    setField(control, "Zone or ZoneList Name", context.engineName(zone));
    setField(control, "Control Type Schedule Name", controlType);
    setField(control, "Control 1 Object Type", "ThermostatSetpoint:DualSetpoint");
    setField(control, "Control 1 Name", context.engineName(object));
    context.add(control);
  }
}

void forwardHumidistat(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto zones = zonesUsing(object);
  if (zones.empty()) {
    context.leaveOut(object, "no thermal zone uses it");
    return;
  }
  for (std::size_t i = 0; i < zones.size(); ++i) {
    IdfObject engine = context.copied(object, row, row.engineType);
    if (i > 0) {
      engine.setName(context.uniqueName(row.engineType, context.engineName(object) + " " + context.engineName(zones[i])));
    }
    setField(engine, "Zone Name", context.engineName(zones[i]));
    context.add(engine);
  }
}

void reverseLater(ReverseContext& /*context*/, const WorkspaceObject& /*object*/, const TranslationRow& /*row*/) {}

void reverseHVACDesign(ReverseContext& context, model::Model& model) {
  std::vector<std::string> warnings;
  model::detail::mendHVACCompanions(model, warnings);
  for (auto& warning : warnings) {
    context.warn(warning);
  }
  const auto& input = context.workspace();
  for (const auto& engine : input.getObjectsByType(T(T::Sizing_Zone))) {
    if (auto zone = model.getModelObjectByName<model::ThermalZone>(getField(engine, "Zone or ZoneList Name").value_or(""))) {
      auto sizing = zone->sizingZone();
      copyValues(engine, sizing);
      const auto distribution = input.getObjectByTypeAndName(
        T(T::DesignSpecification_ZoneAirDistribution),
        getField(engine, "Design Specification Zone Air Distribution Object Name").value_or(""));
      if (distribution) {
        if (const auto cooling = parseDouble(
              getField(*distribution, "Zone Air Distribution Effectiveness in Cooling Mode").value_or(""))) {
          sizing.setDesignZoneAirDistributionEffectivenessinCoolingMode(*cooling);
        }
        if (const auto heating = parseDouble(
              getField(*distribution, "Zone Air Distribution Effectiveness in Heating Mode").value_or(""))) {
          sizing.setDesignZoneAirDistributionEffectivenessinHeatingMode(*heating);
        }
      }
    } else {
      context.untranslated(engine);
    }
  }
  for (const auto& engine : input.getObjectsByType(T(T::Sizing_System))) {
    if (auto loop = model.getModelObjectByName<model::AirLoopHVAC>(getField(engine, "AirLoop Name").value_or(""))) {
      auto sizing = loop->sizingSystem();
      copyValues(engine, sizing);
    } else {
      context.untranslated(engine);
    }
  }
  for (const auto& engine : input.getObjectsByType(T(T::Sizing_Plant))) {
    if (auto loop =
          model.getModelObjectByName<model::PlantLoop>(getField(engine, "Plant or Condenser Loop Name").value_or(""))) {
      auto sizing = loop->sizingPlant();
      copyValues(engine, sizing);
    } else {
      context.untranslated(engine);
    }
  }
  // A water coil's controller was made when the coil joined its plant loop;
  // the engine's is found by the node it actuates, the coil's water inlet.
  for (const auto& engine : input.getObjectsByType(T(T::Controller_WaterCoil))) {
    const std::string actuator = getField(engine, "Actuator Node Name").value_or("");
    std::optional<model::ControllerWaterCoil> controller;
    for (const auto& found : model.getConcreteModelObjects<model::ControllerWaterCoil>()) {
      const auto coil = found.waterCoil();
      const auto port = coil ? coil->iddObject().getFieldIndex("Water Inlet Port") : std::nullopt;
      const auto node = port ? coil->getTarget(*port) : std::nullopt;
      if (node && istringEqual(node->nameString(), actuator)) {
        controller = found;
        break;
      }
    }
    if (controller) {
      copyValues(engine, *controller);
      controller->setName(engine.nameString());
    } else {
      context.untranslated(engine);
    }
  }
  std::set<std::string> controlTypeSchedules;
  for (const auto& engine : input.getObjectsByType(T(T::ZoneControl_Thermostat))) {
    auto zone = model.getModelObjectByName<model::ThermalZone>(getField(engine, "Zone or ZoneList Name").value_or(""));
    auto thermostat = model.getModelObjectByName<model::ThermostatSetpointDualSetpoint>(
      getField(engine, "Control 1 Name").value_or(""));
    if (zone && thermostat) {
      zone->setThermostatSetpointDualSetpoint(*thermostat);
      controlTypeSchedules.insert(getField(engine, "Control Type Schedule Name").value_or(""));
    } else {
      context.untranslated(engine);
    }
  }
  dropDualSetpointControlTypes(model, controlTypeSchedules);
  for (const auto& engine : input.getObjectsByType(T(T::ZoneControl_Humidistat))) {
    auto zone = model.getModelObjectByName<model::ThermalZone>(getField(engine, "Zone Name").value_or(""));
    if (!zone) {
      context.untranslated(engine);
      continue;
    }
    model::ZoneControlHumidistat humidistat(model);
    humidistat.setName(engine.nameString());
    using Setter = bool (model::ZoneControlHumidistat::*)(const model::Schedule&);
    for (const auto& [field, setter] : {std::pair<const char*, Setter>{"Humidifying Relative Humidity Setpoint Schedule Name",
                                                                       &model::ZoneControlHumidistat::setHumidifyingRelativeHumiditySetpointSchedule},
                                        std::pair<const char*, Setter>{"Dehumidifying Relative Humidity Setpoint Schedule Name",
                                                                       &model::ZoneControlHumidistat::setDehumidifyingRelativeHumiditySetpointSchedule}}) {
      if (auto schedule = model.getModelObjectByName<model::Schedule>(getField(engine, field).value_or(""))) {
        if (!(humidistat.*setter)(*schedule)) {
          context.warn(describe(engine) + ": schedule '" + schedule->nameString() + "' is no humidity schedule and is left out");
        }
      }
    }
    zone->setZoneControlHumidistat(humidistat);
  }
}

}  // namespace vantora::energyplus
