// Sizing objects, thermostats and humidistats. A zone's sizing writes its air
// distribution effectiveness as a separate zone air distribution object; a
// thermostat or humidistat, shared in the model, is written once for each zone
// that uses it. Reading back, the values land on the sizing objects that the
// zones and loops already have, and the controls are attached to their zones.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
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

#include <algorithm>
#include <map>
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
  // (or the row's engine name), and the objects it names where the model
  // object names none yet (a zone's sizing its outdoor-air design);
  // its name and what it is part of stay as the model has them.
  void copyValues(ReverseContext& context, const WorkspaceObject& engine, model::ModelObject& modelObject) {
    const IddObject idd = modelObject.iddObject();
    const TranslationRow* row = rowForModelType(modelObject.iddObjectType());
    if (row != nullptr) {
      context.readFieldsInto(engine, modelObject, *row);
    }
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
      if (!field || field->isPort() || (!field->objectLists().empty() && !modelObject.isEmpty(i))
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
  // would be a schedule nothing in the model uses, and is read into the
  // thermostat instead. One used elsewhere, or of another kind or value, stays.
  void dropDualSetpointControlTypes(ReverseContext& context, model::Model& model,
                                    const std::map<std::string, model::ThermostatSetpointDualSetpoint>& thermostats) {
    for (const auto& [name, thermostat] : thermostats) {
      auto schedule = model.getModelObjectByName<model::ScheduleConstant>(name);
      if (schedule && schedule->value() == dualSetpointControlTypeValue && schedule->directUseCount(false) == 0) {
        schedule->remove();
        if (const auto input = context.workspace().getObjectByTypeAndName(T(T::Schedule_Constant), name)) {
          context.readInto(*input, thermostat);
        }
      }
    }
  }

  // The thermostat a zone control gives its zone. The model's zones hold a
  // dual set-point thermostat only: the control's own, wherever it lists it,
  // else one made of the schedules of its single heating and cooling
  // set-points. What the zone goes without is named.
  class ThermostatReader
  {
   public:
    ThermostatReader(ReverseContext& context, model::Model& model) : m_context(context), m_model(model) {}

    std::optional<model::ThermostatSetpointDualSetpoint> read(const WorkspaceObject& zoneControl) {
      const auto controls = controlsOf(zoneControl);
      std::optional<model::ThermostatSetpointDualSetpoint> thermostat;
      std::optional<Control> dual;
      for (const auto& control : controls) {
        if (!thermostat && istringEqual(control.type, "ThermostatSetpoint:DualSetpoint")) {
          thermostat = m_model.getModelObjectByName<model::ThermostatSetpointDualSetpoint>(control.name);
          dual = thermostat ? std::optional<Control>(control) : std::nullopt;
        }
      }
      std::vector<Control> made;
      if (!thermostat) {
        thermostat = fromSingles(zoneControl, controls, made);
      }
      if (!thermostat) {
        return std::nullopt;
      }
      std::vector<Control> leftOut;
      for (const auto& control : controls) {
        if (!(dual && control == *dual) && std::find(made.begin(), made.end(), control) == made.end()) {
          leftOut.push_back(control);
        }
      }
      if (!leftOut.empty() || !made.empty()) {
        const std::string schedule = getField(zoneControl, "Control Type Schedule Name").value_or("");
        m_context.warn(describe(zoneControl) + " controls its zone at all times by "
                       + (dual ? listed({*dual}) : "a dual set-point thermostat made of " + listed(made))
                       + (leftOut.empty() ? std::string() : "; left out: " + listed(leftOut))
                       + (schedule.empty() ? std::string() : "; its control type schedule '" + schedule + "' goes unused"));
      }
      return thermostat;
    }

    // Single set-points no zone control took are listed as not translated.
    void listUnused() {
      for (const T::domain type : {T::ThermostatSetpoint_SingleHeating, T::ThermostatSetpoint_SingleCooling}) {
        for (const auto& single : m_context.workspace().getObjectsByType(T(type))) {
          if (m_used.count(asciiUpper(single.nameString())) == 0) {
            m_context.untranslated(single);
          }
        }
      }
    }

   private:
    struct Control
    {
      std::string type;
      std::string name;
      friend bool operator==(const Control& a, const Control& b) {
        return istringEqual(a.type, b.type) && istringEqual(a.name, b.name);
      }
    };

    static std::vector<Control> controlsOf(const WorkspaceObject& zoneControl) {
      std::vector<Control> controls;
      for (int i = 1; i <= 4; ++i) {
        const std::string number = std::to_string(i);
        Control control{getField(zoneControl, "Control " + number + " Object Type").value_or(""),
                        getField(zoneControl, "Control " + number + " Name").value_or("")};
        if (!control.type.empty() && !control.name.empty()) {
          controls.push_back(std::move(control));
        }
      }
      return controls;
    }

    static std::string listed(const std::vector<Control>& controls) {
      std::string text;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == controls.size() ? " and " : ", ") + controls[i].type + " '" + controls[i].name + "'";
      }
      return text;
    }

    // The dual set-point made of the control's single heating and cooling
    // set-points (each the first it lists), named after the control; `made`
    // gets the singles it is made of.
    std::optional<model::ThermostatSetpointDualSetpoint> fromSingles(const WorkspaceObject& zoneControl,
                                                                     const std::vector<Control>& controls,
                                                                     std::vector<Control>& made) {
      std::optional<WorkspaceObject> heating;
      std::optional<WorkspaceObject> cooling;
      for (const auto& control : controls) {
        for (auto [type, single] : {std::pair{T::ThermostatSetpoint_SingleHeating, &heating},
                                    std::pair{T::ThermostatSetpoint_SingleCooling, &cooling}}) {
          if (!*single && istringEqual(control.type, T(type).valueDescription())) {
            *single = m_context.workspace().getObjectByTypeAndName(T(type), control.name);
            if (*single) {
              made.push_back(control);
            }
          }
        }
      }
      if (!heating && !cooling) {
        return std::nullopt;
      }
      for (const auto& single : {heating, cooling}) {
        if (single) {
          m_used.insert(asciiUpper(single->nameString()));
        }
      }
      model::ThermostatSetpointDualSetpoint thermostat(m_model);
      for (const auto& single : {heating, cooling}) {
        if (single) {
          m_context.readInto(*single, thermostat);
        }
      }
      thermostat.setName(zoneControl.nameString());
      const auto scheduleOf = [&](const std::optional<WorkspaceObject>& single) {
        return single ? m_model.getModelObjectByName<model::Schedule>(
                          getField(*single, "Setpoint Temperature Schedule Name").value_or(""))
                      : std::nullopt;
      };
      if (const auto schedule = scheduleOf(heating)) {
        thermostat.setHeatingSetpointTemperatureSchedule(*schedule);
      }
      if (const auto schedule = scheduleOf(cooling)) {
        thermostat.setCoolingSetpointTemperatureSchedule(*schedule);
      }
      return thermostat;
    }

    ReverseContext& m_context;
    model::Model& m_model;
    // Upper-case names of the single set-points a made thermostat stands for.
    std::set<std::string> m_used;
  };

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
  context.mendHVAC(model);
  const auto& input = context.workspace();
  for (const auto& engine : input.getObjectsByType(T(T::Sizing_Zone))) {
    if (auto zone = model.getModelObjectByName<model::ThermalZone>(getField(engine, "Zone or ZoneList Name").value_or(""))) {
      auto sizing = zone->sizingZone();
      copyValues(context, engine, sizing);
      const auto distribution = input.getObjectByTypeAndName(
        T(T::DesignSpecification_ZoneAirDistribution),
        getField(engine, "Design Specification Zone Air Distribution Object Name").value_or(""));
      if (distribution) {
        context.readField(engine, "Design Specification Zone Air Distribution Object Name");
        context.readFieldsInto(*distribution, sizing, *rowForEngineType(T(T::DesignSpecification_ZoneAirDistribution)));
        context.readField(*distribution, "Zone Air Distribution Effectiveness in Cooling Mode");
        context.readField(*distribution, "Zone Air Distribution Effectiveness in Heating Mode");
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
      copyValues(context, engine, sizing);
    } else {
      context.untranslated(engine);
    }
  }
  for (const auto& engine : input.getObjectsByType(T(T::Sizing_Plant))) {
    if (auto loop =
          model.getModelObjectByName<model::PlantLoop>(getField(engine, "Plant or Condenser Loop Name").value_or(""))) {
      auto sizing = loop->sizingPlant();
      copyValues(context, engine, sizing);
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
      copyValues(context, engine, *controller);
      controller->setName(engine.nameString());
    } else {
      context.untranslated(engine);
    }
  }
  std::map<std::string, model::ThermostatSetpointDualSetpoint> controlTypeSchedules;
  ThermostatReader thermostats(context, model);
  for (const auto& engine : input.getObjectsByType(T(T::ZoneControl_Thermostat))) {
    auto zone = model.getModelObjectByName<model::ThermalZone>(getField(engine, "Zone or ZoneList Name").value_or(""));
    auto thermostat = zone ? thermostats.read(engine) : std::nullopt;
    if (thermostat) {
      // A zone's thermostat is its own, as when set zone by zone: one another
      // zone's control named already comes as a copy, with its schedules.
      if (!zonesUsing(*thermostat).empty()) {
        auto copy = thermostat->clone(model).cast<model::ThermostatSetpointDualSetpoint>();
        copy.setName(thermostat->nameString() + " " + zone->nameString());
        thermostat = copy;
      }
      zone->setThermostatSetpointDualSetpoint(*thermostat);
      context.readInto(engine, *thermostat);
      controlTypeSchedules.emplace(getField(engine, "Control Type Schedule Name").value_or(""), *thermostat);
    } else {
      context.untranslated(engine);
    }
  }
  thermostats.listUnused();
  dropDualSetpointControlTypes(context, model, controlTypeSchedules);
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
    context.readInto(engine, humidistat);
  }
}

}  // namespace vantora::energyplus
