// Chillers, towers, fluid coolers and stratified tanks. Each writes its own
// object between the nodes of its loops: a chiller's chilled water side on the
// supply side of one loop, its condenser on the demand side of another. The
// engine refuses some of them as a model may hold them (a chiller without its
// curves, an absorption chiller without condenser water, water use
// connections without equipment); such an object is left off its branch
// as well, so that no branch names an object the input does not hold.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using T = IddObjectType;

namespace {

  // What the engine needs of a plant object (or the component-model fan)
  // before it takes it: curves it cannot run without, and condenser water
  // where it has no air-cooled mode.
  struct PlantNeeds
  {
    T::domain modelType;
    std::vector<const char*> fields;
    bool condenserLoop;
  };
  const PlantNeeds plantNeeds[] = {
    {T::VT_Chiller_Electric_EIR,
     {"Cooling Capacity Function of Temperature Curve Name",
      "Electric Input to Cooling Output Ratio Function of Temperature Curve Name",
      "Electric Input to Cooling Output Ratio Function of Part Load Ratio Curve Name"},
     false},
    {T::VT_Chiller_Absorption, {}, true},
    {T::VT_Chiller_Absorption_Indirect, {"Generator Heat Input Function of Part Load Ratio Curve Name"}, true},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating,
     {"Heating Capacity Curve Name", "Heating Compressor Power Curve Name"}, false},
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling,
     {"Cooling Capacity Curve Name", "Cooling Compressor Power Curve Name"}, false},
    {T::VT_ThermalStorage_Ice_Detailed, {"Discharging Curve Name", "Charging Curve Name"}, false},
    {T::VT_LoadProfile_Plant, {"Load Schedule Name", "Flow Rate Fraction Schedule Name"}, false},
    {T::VT_TemperingValve, {"Stream 2 Source Node Name", "Temperature Setpoint Node Name", "Pump Outlet Node Name"}, false},
    {T::VT_Fan_ComponentModel,
     {"Fan Pressure Rise Curve Name", "Duct Static Pressure Reset Curve Name",
      "Normalized Fan Static Efficiency Curve Name-Non-Stall Region",
      "Normalized Fan Static Efficiency Curve Name-Stall Region",
      "Normalized Dimensionless Airflow Curve Name-Non-Stall Region",
      "Normalized Dimensionless Airflow Curve Name-Stall Region"},
     false},
    {T::VT_Pipe_Indoor, {"Construction Name"}, false},
    {T::VT_Pipe_Outdoor, {"Construction Name"}, false},
    // The engine lays a PVT collector on its surface and rates it by its performance object.
    {T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, {"SolarCollectorPerformance Name", "Surface Name"}, false},
  };

  bool isEmptyField(const ModelObject& object, const char* field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return !index || object.getString(*index).value_or("").empty();
  }

}  // namespace

// The model's own defaults where the engine's differ or it has none: the
// engine would otherwise run another tank or tower than the one modelled.
void keepModelDefaults(const ModelObject& object, IdfObject& engine, const TranslationRow& row) {
  const IddObject modelIdd = object.iddObject();
  const IddObject engineIdd = engine.iddObject();
  for (unsigned i = 0; i < modelIdd.numFields(); ++i) {
    const auto field = modelIdd.getField(i);
    if (!field || field->isObjectListField() || !object.getString(i).value_or("").empty()) {
      continue;
    }
    const auto modelDefault = field->defaultValue();
    if (!modelDefault) {
      continue;
    }
    std::string engineName = field->name();
    for (const auto& [modelField, engineField] : row.renamedFields) {
      if (istringEqual(modelField, engineName)) {
        engineName = engineField;
        break;
      }
    }
    const auto engineIndex = engineIdd.getFieldIndex(engineName);
    if (!engineIndex || !engine.getString(*engineIndex).value_or("").empty()) {
      continue;
    }
    const auto engineDefault = engineIdd.getField(*engineIndex)->defaultValue();
    if (!engineDefault || !sameFieldValue(*engineDefault, *modelDefault)) {
      engine.setString(*engineIndex, *modelDefault);  // a value the engine refuses keeps its default
    }
  }
}

namespace {

  std::string nodeOf(ForwardContext& context, const ModelObject& object, const std::string& which) {
    return context.engineName(object) + " " + which + " Node";
  }

}  // namespace

std::optional<std::string> whyLeftOffItsBranch(const ModelObject& object) {
  if (auto reason = whyItsFanIsRefused(object)) {
    return reason;
  }
  if (auto reason = whyTerminalIsLeftOut(object)) {
    return reason;
  }
  const auto type = object.iddObjectType();
  if (type == T::VT_WaterUse_Connections) {
    if (object.cast<model::WaterUseConnections>().waterUseEquipment().empty()) {
      return std::string("it has no water use equipment");
    }
    return std::nullopt;
  }
  if (type == T::VT_CentralHeatPumpSystem) {
    // The engine runs it only through its chiller-heater modules, which the model does not hold.
    return std::string("it has no chiller-heater module");
  }
  if (type == T::VT_PlantComponent_TemperatureSource
      && istringEqual(getField(object, "Temperature Specification Type").value_or(""), "Scheduled")
      && isEmptyField(object, "Source Temperature Schedule Name")) {
    return std::string("it is set to a scheduled temperature without its schedule");
  }
  for (const auto& needs : plantNeeds) {
    if (type != IddObjectType(needs.modelType)) {
      continue;
    }
    for (const char* field : needs.fields) {
      if (isEmptyField(object, field)) {
        return "its " + std::string(field) + " is empty";
      }
    }
    if (needs.condenserLoop && !object.cast<model::WaterToWaterComponent>().secondaryPlantLoop()) {
      return std::string("its condenser is on no loop");
    }
  }
  return std::nullopt;
}

void forwardPlantEquipment(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (const auto reason = whyLeftOffItsBranch(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  if (model::detail::loopsOf(object.cast<HVACComponent>().getImpl()).empty()) {
    context.leaveOut(object, "it is on no loop");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  keepModelDefaults(object, engine, row);
  // A chiller without condenser water rejects its heat to the outdoor air.
  if (engine.iddObject().getFieldIndex("Condenser Type") && getField(engine, "Condenser Inlet Node Name").value_or("").empty()) {
    if (!istringEqual(getField(engine, "Condenser Type").value_or(""), "EvaporativelyCooled")) {
      setField(engine, "Condenser Type", "AirCooled");
    }
    const std::string inlet = nodeOf(context, object, "Condenser Inlet");
    setField(engine, "Condenser Inlet Node Name", inlet);
    setField(engine, "Condenser Outlet Node Name", nodeOf(context, object, "Condenser Outlet"));
    IdfObject outdoor(T::OutdoorAir_NodeList);
    outdoor.setExtensibleGroups({{inlet}});
    context.add(outdoor);
  }
  // A set-point control follows the set point on the outlet of the side the exchanger supplies.
  if (engine.iddObjectType() == T::HeatExchanger_FluidToFluid
      && getField(engine, "Control Type").value_or("").find("Setpoint") != std::string::npos
      && getField(engine, "Heat Exchanger Setpoint Node Name").value_or("").empty()) {
    setField(engine, "Heat Exchanger Setpoint Node Name", getField(engine, "Loop Supply Side Outlet Node Name").value_or(""));
  }
  // An outdoor pipe loses its heat to the outdoor air at a node of its own.
  if (engine.iddObject().getFieldIndex("Ambient Temperature Outdoor Air Node Name")
      && getField(engine, "Ambient Temperature Outdoor Air Node Name").value_or("").empty()) {
    const std::string node = nodeOf(context, object, "Outdoor Air");
    setField(engine, "Ambient Temperature Outdoor Air Node Name", node);
    IdfObject outdoor(T::OutdoorAir_NodeList);
    outdoor.setExtensibleGroups({{node}});
    context.add(outdoor);
  }
  completeGroundHeatExchanger(context, object, engine);
  completeForEngine(engine);
  context.add(engine);
}

void completeStratifiedTank(ForwardContext& context, const ModelObject& tank, IdfObject& engine) {
  if (engine.iddObjectType() != T::WaterHeater_Stratified) {
    return;
  }
  keepModelDefaults(tank, engine, *rowForModelType(tank.iddObjectType()));
  // Both heaters need a set point; a tank without one keeps its water at 60 °C.
  std::string setpoint;
  for (const char* field : {"Heater 1 Setpoint Temperature Schedule Name", "Heater 2 Setpoint Temperature Schedule Name"}) {
    if (!getField(engine, field).value_or("").empty()) {
      continue;
    }
    if (setpoint.empty()) {
      IdfObject schedule(T::Schedule_Constant);
      setpoint = context.uniqueName(T::Schedule_Constant, context.engineName(tank) + " Setpoint");
      schedule.setName(setpoint);
      setField(schedule, "Hourly Value", "60");
      context.add(schedule);
    }
    setField(engine, field, setpoint);
  }
}

void reversePlantEquipment(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject component(row.modelType);
  context.copyInto(object, component, withoutPorts(row));
  context.add(component);
}

void reverseCentralHeatPump(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  reversePlantEquipment(context, object, row);
  if (const auto modules = object.numExtensibleGroups(); modules > 0) {
    context.warn(describe(object) + " comes back without its " + std::to_string(modules)
                 + " chiller-heater module set(s), which the model does not hold");
  }
}

}  // namespace vantora::energyplus
