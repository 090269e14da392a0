// Air-side equipment: the direct-expansion coils with their stages, speeds
// and performance sets, the desuperheater, the heat-exchanger-assisted coil
// systems, the evaporative coolers and humidifiers, and the unitary systems
// of an air loop. The model keeps a coil's stages as its own objects in a
// list; the engine wants them as groups of the coil's own fields, so they are
// written into the coil and read back out of it. A unitary system sits on the
// loop's branch and writes its fan and coils in a row between its inlet and
// outlet, through nodes of its own.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <tuple>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using R = model::detail::PartRole;
using T = IddObjectType;

namespace {

  // The engine's group fields are the stage's own, after this word.
  constexpr const char* groupPrefix = "Speed ";

  std::string engineTypeName(const ModelObject& object) {
    const TranslationRow* row = rowForModelType(object.iddObjectType());
    return row != nullptr ? row->engineType.valueDescription() : std::string();
  }

  // The field of the model object as the engine reads it: a pointer as its
  // target's engine name, an empty field as the model's default.
  std::string engineValue(ForwardContext& context, const ModelObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    if (!index) {
      return {};
    }
    if (object.iddObject().getField(*index)->isObjectListField()) {
      const auto target = object.getTarget(*index);
      return target ? context.engineName(*target) : std::string();
    }
    return object.getString(*index, true).value_or("");
  }

  std::vector<ModelObject> listedParts(const ModelObject& coil) {
    std::vector<ModelObject> parts;
    const unsigned first = coil.numNonextensibleFields();
    for (unsigned g = 0; g < coil.numExtensibleGroups(); ++g) {
      if (const auto target = coil.getTarget(first + g)) {
        parts.push_back(target->cast<ModelObject>());
      }
    }
    return parts;
  }

  // Coils that keep their stages or speeds in a list, with the type of each.
  struct StageList
  {
    T::domain coil;
    T::domain stage;
  };
  const StageList stageLists[] = {
    {T::VT_Coil_Cooling_DX_MultiSpeed, T::VT_Coil_Cooling_DX_MultiSpeed_StageData},
    {T::VT_Coil_Heating_DX_MultiSpeed, T::VT_Coil_Heating_DX_MultiSpeed_StageData},
    {T::VT_Coil_Cooling_DX_VariableSpeed, T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData},
    {T::VT_Coil_Heating_DX_VariableSpeed, T::VT_Coil_Heating_DX_VariableSpeed_SpeedData},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit,
     T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit,
     T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData},
  };

  const StageList* stageListOf(IddObjectType type) {
    const auto* found = std::find_if(std::begin(stageLists), std::end(stageLists),
                                     [&](const StageList& list) { return IddObjectType(list.coil) == type; });
    return found != std::end(stageLists) ? found : nullptr;
  }

  bool hasStageList(IddObjectType type) {
    return stageListOf(type) != nullptr;
  }

  // The coil's stages as the engine's groups of its own fields.
  void writeStages(ForwardContext& context, const ModelObject& coil, IdfObject& engine) {
    const auto stages = listedParts(coil);
    const auto group = engine.iddObject().extensibleGroup();
    std::vector<std::vector<std::string>> groups;
    for (const auto& stage : stages) {
      std::vector<std::string> values;
      for (const auto& field : group) {
        const std::string name = field.name();
        std::string value = name.rfind(groupPrefix, 0) == 0 ? engineValue(context, stage, name.substr(6)) : std::string();
        if (value.empty() && field.isAutosizable() && field.isRequired()) {
          value = "autosize";
        }
        values.push_back(value);
      }
      groups.push_back(std::move(values));
    }
    engine.setExtensibleGroups(groups);
    setField(engine, "Number of Speeds", std::to_string(stages.size()));
    // The nominal speed is one the coil has.
    const auto nominal = vantora::detail::parseDouble(getField(engine, "Nominal Speed Level").value_or(""));
    if (engine.iddObject().getFieldIndex("Nominal Speed Level") && !stages.empty()
        && (!nominal || *nominal > static_cast<double>(stages.size()) || *nominal < 1.0)) {
      setField(engine, "Nominal Speed Level", std::to_string(stages.size()));
    }
  }

  // The two-stage coil's performance sets, each written as its own object.
  void writePerformance(ForwardContext& context, const ModelObject& coil, IdfObject& engine) {
    // The model's stage and mode counts, which the engine's defaults differ from.
    for (const char* field : {"Number of Capacity Stages", "Number of Enhanced Dehumidification Modes"}) {
      setField(engine, field, engineValue(context, coil, field));
    }
    for (const char* mode : {"Normal Mode Stage 1", "Normal Mode Stage 1+2", "Dehumidification Mode 1 Stage 1",
                             "Dehumidification Mode 1 Stage 1+2"}) {
      const std::string nameField = std::string(mode) + " Coil Performance Name";
      const auto index = coil.iddObject().getFieldIndex(nameField);
      const auto performance = index ? coil.getTarget(*index) : std::nullopt;
      if (!performance) {
        continue;
      }
      const TranslationRow* row = rowForModelType(performance->iddObjectType());
      IdfObject set = context.copied(*performance, *row, row->engineType);
      completeForEngine(set);
      context.add(set);
      setField(engine, std::string(mode) + " Coil Performance Object Type", row->engineType.valueDescription());
      setField(engine, nameField, context.engineName(*performance));
    }
  }

  // A coil system: air through the heat exchanger's supply side, the coil,
  // then back through the exchanger's exhaust side.
  void writeCoilSystem(ForwardContext& context, const ModelObject& system, IdfObject& engine, const std::string& inlet,
                       const std::string& outlet) {
    const auto exchanger = model::detail::partOf(system, R::HeatExchanger);
    const auto coil = model::detail::partOf(system, R::CoolingCoil);
    if (!exchanger || !coil) {
      return;
    }
    const std::string base = context.engineName(system);
    const std::string exchangerOutlet = base + " Heat Exchanger Outlet Node";
    const std::string coilOutlet = base + " Coil Outlet Node";
    setField(engine, "Heat Exchanger Object Type", engineTypeName(*exchanger));
    setField(engine, "Heat Exchanger Name", context.engineName(*exchanger));
    setField(engine, "Cooling Coil Object Type", engineTypeName(*coil));
    setField(engine, "Cooling Coil Name", context.engineName(*coil));
    if (auto engineExchanger = unitPart(context, *exchanger, inlet, exchangerOutlet)) {
      setField(*engineExchanger, "Supply Air Inlet Node Name", inlet);
      setField(*engineExchanger, "Supply Air Outlet Node Name", exchangerOutlet);
      setField(*engineExchanger, "Exhaust Air Inlet Node Name", coilOutlet);
      setField(*engineExchanger, "Exhaust Air Outlet Node Name", outlet);
      context.add(*engineExchanger);
    }
    if (auto engineCoil = unitPart(context, *coil, exchangerOutlet, coilOutlet)) {
      context.add(*engineCoil);
    }
  }

  // ------------------------------------------------------------ unitary systems

  // The engine's type and name fields of a unitary system's parts.
  struct PartNaming
  {
    R role;
    const char* typeField;
    const char* nameField;
  };
  const PartNaming partNamings[] = {
    {R::Fan, "Supply Fan Object Type", "Supply Fan Name"},
    {R::Fan, "Supply Air Fan Object Type", "Supply Air Fan Name"},
    {R::CoolingCoil, "Cooling Coil Object Type", "Cooling Coil Name"},
    {R::HeatingCoil, "Heating Coil Object Type", "Heating Coil Name"},
    {R::SupplementalHeatingCoil, "Supplemental Heating Coil Object Type", "Supplemental Heating Coil Name"},
  };

  const std::vector<R> blowThrough = {R::Fan, R::CoolingCoil, R::HeatingCoil, R::SupplementalHeatingCoil};
  const std::vector<R> drawThrough = {R::CoolingCoil, R::HeatingCoil, R::Fan, R::SupplementalHeatingCoil};

  std::string portNode(ForwardContext& context, const ModelObject& object, const char* port) {
    const auto index = object.iddObject().getFieldIndex(port);
    const auto target = index ? object.getTarget(*index) : std::nullopt;
    return target ? context.engineName(*target) : std::string();
  }

  // The fan placement field the engine type has.
  const char* placementField(const IdfObject& engine) {
    return engine.iddObject().getFieldIndex("Supply Air Fan Placement") ? "Supply Air Fan Placement" : "Fan Placement";
  }

  constexpr const char* gasStageEfficiency = "0.8";

  // A changeover-bypass unit sends part of its supply air back to its inlet:
  // mixed there with the loop's air, it is the return stream of the unit's
  // outdoor-air mixer, whose mixed air the parts then take; the bypass leaves
  // the supply air after the last part. Answers the nodes the parts run between.
  std::pair<std::string, std::string> writeBypassMixing(ForwardContext& context, const ModelObject& unit,
                                                        IdfObject& engine) {
    const std::string base = context.engineName(unit);
    const std::string bypassMixer = base + " Bypass Mixer Node";
    const std::string bypassSplitter = base + " Bypass Splitter Node";
    const std::string mixed = base + " Mixed Air Node";
    const std::string outdoor = base + " Outdoor Air Node";
    addOutdoorAirNode(context, outdoor);
    IdfObject mixer(T::OutdoorAir_Mixer);
    const std::string mixerName = context.uniqueName(T::OutdoorAir_Mixer, base + " OA Mixer");
    mixer.setName(mixerName);
    setField(mixer, "Mixed Air Node Name", mixed);
    setField(mixer, "Outdoor Air Stream Node Name", outdoor);
    setField(mixer, "Relief Air Stream Node Name", base + " Relief Air Node");
    setField(mixer, "Return Air Stream Node Name", bypassMixer);
    context.add(mixer);
    setField(engine, "Bypass Duct Mixer Node Name", bypassMixer);
    setField(engine, "Bypass Duct Splitter Node Name", bypassSplitter);
    setField(engine, "Outdoor Air Mixer Object Type", "OutdoorAir:Mixer");
    setField(engine, "Outdoor Air Mixer Name", mixerName);
    return {mixed, bypassSplitter};
  }

  // The node whose temperature set point an evaporative cooler works to: its
  // own outlet where a manager sets one there, else its loop's supply outlet.
  std::string coolerSensorNode(ForwardContext& context, const HVACComponent& cooler) {
    const auto outlet = cooler.getModelObjectTarget<model::Node>(*cooler.iddObject().getFieldIndex("Outlet Port"));
    if (outlet) {
      for (const auto& manager : outlet->setpointManagers()) {
        const auto variable = manager.iddObject().getFieldIndex("Control Variable");
        if (!variable || istringEqual(manager.getString(*variable, true).value_or(""), "Temperature")) {
          return context.engineName(*outlet);
        }
      }
    }
    if (const auto loop = cooler.airLoopHVAC()) {
      return context.engineName(loop->supplyOutletNode());
    }
    return outlet ? context.engineName(*outlet) : std::string();
  }

  // The stages a multi-speed coil has, at least the engine's two.
  std::string speedCount(const std::optional<HVACComponent>& coil) {
    const std::size_t count = coil ? listedParts(*coil).size() : 0;
    return std::to_string(std::max<std::size_t>(count, 2));
  }

  // ------------------------------------------------------------ coil systems

  // The system the engine takes a DX coil in where the coil sits straight on
  // an air loop, and the fields that name the coil there.
  struct AirLoopCoilSystem
  {
    T::domain coil;
    T::domain system;
    const char* typeField;
    const char* nameField;
    const char* flowMethodField = nullptr;  // a unitary system's, for the coil's mode
    const char* flowField = nullptr;
  };
  const AirLoopCoilSystem airLoopCoilSystems[] = {
    {T::VT_Coil_Cooling_DX_SingleSpeed, T::CoilSystem_Cooling_DX, "Cooling Coil Object Type", "Cooling Coil Name"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, T::CoilSystem_Cooling_DX, "Cooling Coil Object Type", "Cooling Coil Name"},
    {T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, T::CoilSystem_Cooling_DX, "Cooling Coil Object Type",
     "Cooling Coil Name"},
    {T::VT_Coil_Cooling_DX_VariableSpeed, T::CoilSystem_Cooling_DX, "Cooling Coil Object Type", "Cooling Coil Name"},
    {T::VT_Coil_Heating_DX_SingleSpeed, T::CoilSystem_Heating_DX, "Heating Coil Object Type", "Heating Coil Name"},
    {T::VT_Coil_Heating_DX_VariableSpeed, T::CoilSystem_Heating_DX, "Heating Coil Object Type", "Heating Coil Name"},
    // The engine's coil systems take no multi-speed coil: a unitary system holding it alone does.
    {T::VT_Coil_Cooling_DX_MultiSpeed, T::AirLoopHVAC_UnitarySystem, "Cooling Coil Object Type", "Cooling Coil Name",
     "Cooling Supply Air Flow Rate Method", "Cooling Supply Air Flow Rate"},
    {T::VT_Coil_Heating_DX_MultiSpeed, T::AirLoopHVAC_UnitarySystem, "Heating Coil Object Type", "Heating Coil Name",
     "Heating Supply Air Flow Rate Method", "Heating Supply Air Flow Rate"},
  };

  const AirLoopCoilSystem* airLoopCoilSystemOf(IddObjectType type) {
    const auto* found = std::find_if(std::begin(airLoopCoilSystems), std::end(airLoopCoilSystems),
                                     [&](const AirLoopCoilSystem& row) { return IddObjectType(row.coil) == type; });
    return found != std::end(airLoopCoilSystems) ? found : nullptr;
  }

  // A unitary system's coil where the system holds a multi-speed DX coil
  // alone, under set-point control, as writeAirLoopCoilSystem wraps one.
  std::optional<std::pair<std::string, std::string>> loneCoilOf(const WorkspaceObject& unitary) {
    if (!istringEqual(getField(unitary, "Control Type").value_or(""), "SetPoint")
        || !getField(unitary, "Supply Fan Name").value_or("").empty()
        || !getField(unitary, "Supplemental Heating Coil Name").value_or("").empty()) {
      return std::nullopt;
    }
    std::optional<std::pair<std::string, std::string>> lone;
    for (const auto& row : airLoopCoilSystems) {
      if (row.system != T::AirLoopHVAC_UnitarySystem) {
        continue;
      }
      const std::string name = getField(unitary, row.nameField).value_or("");
      if (name.empty()) {
        continue;
      }
      const std::string type = getField(unitary, row.typeField).value_or("");
      if (lone || !istringEqual(type, typeName(rowForModelType(IddObjectType(row.coil))->engineType))) {
        return std::nullopt;
      }
      lone = std::pair{type, name};
    }
    return lone;
  }

}  // namespace

std::optional<std::pair<std::string, std::string>> writeAirLoopCoilSystem(ForwardContext& context,
                                                                          const ModelObject& component) {
  const auto* row = airLoopCoilSystemOf(component.iddObjectType());
  const auto coil = component.optionalCast<HVACComponent>();
  const auto loop = coil ? coil->airLoopHVAC() : std::nullopt;
  const auto coilType = engineTypeOf(component);
  if (row == nullptr || !loop || unitHolding(*coil) || !coilType) {
    return std::nullopt;
  }
  const IddObjectType systemType(row->system);
  IdfObject system(systemType);
  const std::string name = context.uniqueName(systemType, context.engineName(component) + " System");
  system.setName(name);
  // The coil's own availability, else its loop's.
  const auto availability = component.iddObject().getFieldIndex("Availability Schedule Name");
  const auto schedule = availability ? component.getTarget(*availability) : std::nullopt;
  setField(system, "Availability Schedule Name",
           schedule ? context.engineName(*schedule) : context.engineName(loop->availabilitySchedule()));
  const std::string inlet = portNode(context, component, "Inlet Port");
  const std::string outlet = portNode(context, component, "Outlet Port");
  for (const auto& [field, node] : {std::pair<const char*, std::string>{"DX Cooling Coil System Inlet Node Name", inlet},
                                    {"DX Cooling Coil System Outlet Node Name", outlet},
                                    {"DX Cooling Coil System Sensor Node Name", outlet},
                                    {"Air Inlet Node Name", inlet},
                                    {"Air Outlet Node Name", outlet}}) {
    if (system.iddObject().getFieldIndex(field)) {
      setField(system, field, node);
    }
  }
  setField(system, row->typeField, typeName(*coilType));
  setField(system, row->nameField, context.engineName(component));
  if (systemType == T::AirLoopHVAC_UnitarySystem) {
    // Held at the set-point of its outlet, moving the air the coil is sized for, and none in the other mode.
    setField(system, "Control Type", "SetPoint");
    for (const char* method : {"Cooling Supply Air Flow Rate Method", "Heating Supply Air Flow Rate Method"}) {
      setField(system, method, "None");
    }
    setField(system, row->flowMethodField, "SupplyAirFlowRate");
    setField(system, row->flowField, "autosize");
    completeForEngine(system);
  }
  context.add(system);
  giveCoilOutletSetpoint(context, *coil);
  return std::pair{typeName(systemType), name};
}

std::optional<std::pair<std::string, std::string>> coilWrappedIn(const WorkspaceObject& system) {
  const IddObjectType type = system.iddObjectType();
  if (type == T::AirLoopHVAC_UnitarySystem) {
    return loneCoilOf(system);
  }
  const auto* row = std::find_if(std::begin(airLoopCoilSystems), std::end(airLoopCoilSystems),
                                 [&](const AirLoopCoilSystem& r) { return IddObjectType(r.system) == type; });
  if (row == std::end(airLoopCoilSystems)) {
    return std::nullopt;
  }
  return std::pair{getField(system, row->typeField).value_or(""), getField(system, row->nameField).value_or("")};
}

void reverseUnitarySystem(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  if (loneCoilOf(object)) {
    return;  // the loop reads it as the coil it holds
  }
  context.add(context.copied(object, row, row.modelType));
}

void completeAirCoil(ForwardContext& context, const ModelObject& object, IdfObject& engine, const std::string& inlet,
                     const std::string& outlet) {
  const auto type = object.iddObjectType();
  if (hasStageList(type)) {
    writeStages(context, object, engine);
  } else if (type == T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode) {
    writePerformance(context, object, engine);
  } else if (type == T::VT_Coil_Heating_Gas_MultiStage) {
    // The model holds no stages: the engine gets two alike, as many as a multi-speed unit runs it on.
    engine.setExtensibleGroups({{gasStageEfficiency, "autosize", "0"}, {gasStageEfficiency, "autosize", "0"}});
    setField(engine, "Number of Stages", "2");
  } else if (type == T::VT_Coil_Heating_Desuperheater) {
    const auto index = object.iddObject().getFieldIndex("Heating Source Name");
    if (const auto source = index ? object.getTarget(*index) : std::nullopt) {
      setField(engine, "Heating Source Object Type", engineTypeName(source->cast<ModelObject>()));
    }
  } else if (type == T::VT_CoilSystem_Cooling_DX_HeatExchangerAssisted
             || type == T::VT_CoilSystem_Cooling_Water_HeatExchangerAssisted) {
    writeCoilSystem(context, object, engine, inlet, outlet);
  }
  // A heating coil straight on an air loop heats to the set-point of its
  // outlet, which follows the supply outlet's where the model gives it none;
  // inside a unit, the unit controls it.
  const auto coil = object.optionalCast<HVACComponent>();
  constexpr const char* setpointField = "Temperature Setpoint Node Name";
  if (coil && coil->airLoopHVAC() && !unitHolding(*coil) && engine.iddObject().getFieldIndex(setpointField)
      && getField(engine, setpointField).value_or("").empty()) {
    setField(engine, setpointField, outlet);
    giveCoilOutletSetpoint(context, *coil);
  }
}

void completeAirEquipment(ForwardContext& context, const ModelObject& object, IdfObject& engine,
                          const TranslationRow& row) {
  const auto type = object.iddObjectType();
  const bool direct = type == T::VT_EvaporativeCooler_Direct_ResearchSpecial;
  const bool indirect = type == T::VT_EvaporativeCooler_Indirect_ResearchSpecial;
  if (!direct && !indirect && type != T::VT_Humidifier_Steam_Electric && type != T::VT_Humidifier_Steam_Gas) {
    return;
  }
  keepModelDefaults(object, engine, row);
  if (direct || indirect) {
    setField(engine, "Sensor Node Name", coolerSensorNode(context, object.cast<HVACComponent>()));
  }
  if (indirect) {
    // The secondary air is outdoor air, drawn through a node of the cooler's own.
    const std::string node = context.engineName(object) + " Secondary Air Inlet Node";
    setField(engine, "Secondary Air Inlet Node Name", node);
    addOutdoorAirNode(context, node);
  }
}

IddObjectType unitaryEngineType(const ModelObject& object) {
  // The engine's heat-cool unit needs a heating coil: without one the unit is a unitary system.
  if (object.iddObjectType() == T::VT_AirLoopHVAC_UnitaryCoolOnly && !model::detail::partOf(object, R::HeatingCoil)) {
    return T::AirLoopHVAC_UnitarySystem;
  }
  return rowForModelType(object.iddObjectType())->engineType;
}

void forwardUnitarySystem(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto unit = object.cast<HVACComponent>();
  const auto loop = unit.airLoopHVAC();
  if (!loop) {
    context.leaveOut(object, "it is on no loop");
    return;
  }
  if (const auto reason = whyItsFanIsRefused(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const IddObjectType engineType = unitaryEngineType(object);
  IdfObject engine = context.copied(object, row, engineType);
  const std::string inlet = portNode(context, object, "Inlet Port");
  const std::string outlet = portNode(context, object, "Outlet Port");
  for (const auto& [inletField, outletField] :
       {std::pair<const char*, const char*>{"Air Inlet Node Name", "Air Outlet Node Name"},
        {"Unitary System Air Inlet Node Name", "Unitary System Air Outlet Node Name"}}) {
    if (engine.iddObject().getFieldIndex(inletField)) {
      setField(engine, inletField, inlet);
      setField(engine, outletField, outlet);
    }
  }
  for (const auto& naming : partNamings) {
    if (!engine.iddObject().getFieldIndex(naming.typeField)) {
      continue;
    }
    if (const auto part = model::detail::partOf(object, naming.role)) {
      setField(engine, naming.typeField, engineTypeName(*part));
      setField(engine, naming.nameField, context.engineName(*part));
    }
  }
  writeCoilCycling(object, engine);
  // A unit without a zone of its own follows the first zone its loop serves;
  // a unitary system on a loop that serves none keeps to its outlet's set point.
  constexpr const char* zoneField = "Controlling Zone or Thermostat Location";
  const auto zones = loop->thermalZones();
  if (getField(engine, zoneField).value_or("").empty() && !zones.empty()) {
    setField(engine, zoneField, context.engineName(zones.front()));
  }
  if (engineType == T::AirLoopHVAC_UnitarySystem) {
    // What the unit leaves open follows from its zone and coils; what it says stands.
    if (getField(engine, "Control Type").value_or("").empty()) {
      setField(engine, "Control Type", getField(engine, zoneField).value_or("").empty() ? "SetPoint" : "Load");
    }
    for (const auto& [role, method, flow] :
         {std::tuple<R, const char*, const char*>{R::CoolingCoil, "Cooling Supply Air Flow Rate Method",
                                                   "Cooling Supply Air Flow Rate"},
          {R::HeatingCoil, "Heating Supply Air Flow Rate Method", "Heating Supply Air Flow Rate"}}) {
      if (model::detail::partOf(object, role) && getField(engine, method).value_or("").empty()) {
        setField(engine, method, "SupplyAirFlowRate");
        if (getField(engine, flow).value_or("").empty()) {
          setField(engine, flow, "autosize");
        }
      }
    }
  }
  if (engine.iddObject().getFieldIndex("Number of Speeds for Heating")) {
    setField(engine, "Number of Speeds for Heating", speedCount(model::detail::partOf(object, R::HeatingCoil)));
    setField(engine, "Number of Speeds for Cooling", speedCount(model::detail::partOf(object, R::CoolingCoil)));
  }
  const auto fan = model::detail::partOf(object, R::Fan);
  bool drawsThrough = false;
  if (fan) {
    const char* placement = placementField(engine);
    // Left empty, the placement is the model's default, which may differ from the engine's.
    std::string chosen = getField(engine, placement).value_or("");
    if (const auto index = object.iddObject().getFieldIndex("Fan Placement"); index && chosen.empty()) {
      chosen = object.getString(*index, true).value_or("");
    }
    drawsThrough = istringEqual(chosen, "DrawThrough");
    setField(engine, placement, drawsThrough ? "DrawThrough" : "BlowThrough");
    // A constant-volume fan cannot cycle: the engine wants it run whenever the unit is available.
    constexpr const char* fanMode = "Supply Air Fan Operating Mode Schedule Name";
    if (fan->iddObjectType() == T::VT_Fan_ConstantVolume && engine.iddObject().getFieldIndex(fanMode)
        && getField(engine, fanMode).value_or("").empty()) {
      setField(engine, fanMode, constantScheduleFor(context, context.engineName(object) + " Fan Mode", 1.0));
    }
  }
  std::pair<std::string, std::string> ends{inlet, outlet};
  if (engine.iddObject().getFieldIndex("Bypass Duct Mixer Node Name")) {
    ends = writeBypassMixing(context, object, engine);
  }
  completeForEngine(engine);
  context.add(engine);
  std::vector<HVACComponent> parts;
  for (const auto role : drawsThrough ? drawThrough : blowThrough) {
    if (auto part = model::detail::partOf(object, role)) {
      parts.push_back(*part);
    }
  }
  writePartsInRow(context, object, parts, ends.first, ends.second);
}

void forwardWithItsOwner(ForwardContext& context, const ModelObject& object, const TranslationRow& /*row*/) {
  if (model::detail::parentOf(*object.getImpl()) == nullptr) {
    context.leaveOut(object, "it belongs to no unit or coil");
  }
}

void reverseStagedCoil(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject coil = context.copied(object, row, row.modelType);
  coil.clearExtensibleGroups();
  const T stageType(stageListOf(row.modelType)->stage);
  const auto group = object.iddObject().extensibleGroup();
  const unsigned first = object.iddObject().numFields();
  const auto count = vantora::detail::parseDouble(getField(object, "Number of Speeds").value_or(""));
  // The groups the input says it uses, never more than it holds.
  unsigned groups = object.numExtensibleGroups();
  if (count && *count >= 0.0 && *count < static_cast<double>(groups)) {
    groups = static_cast<unsigned>(*count);
  }
  for (unsigned g = 0; g < groups; ++g) {
    IdfObject stage(stageType);
    const std::string name = context.uniqueName(object.nameString() + " Speed " + std::to_string(g + 1));
    stage.setName(name);
    for (unsigned f = 0; f < group.size(); ++f) {
      const std::string field = group[f].name();
      const auto value = object.getString(first + g * static_cast<unsigned>(group.size()) + f);
      if (field.rfind(groupPrefix, 0) == 0 && value && !value->empty()) {
        setField(stage, field.substr(6), *value);
      }
    }
    context.add(stage);
    coil.pushExtensibleGroup({name});
  }
  readCoilCycling(context, object, coil);
  context.add(coil);
}

}  // namespace vantora::energyplus
