// Zone units, reheat terminals, heat-pump water heaters and water use. The
// model keeps a unit's fan and coils as its parts, placed nowhere; the engine
// wants them in a row between nodes of the unit's own, named by the unit in
// type and name fields. So a unit writes its parts itself, with the nodes
// between them and, where the engine takes outdoor air through one, an
// outdoor-air mixer in front. A unit whose engine object holds its water
// side itself (a baseboard) stands for its coil on the plant loop's branch,
// and a heat-pump water heater for its tank. Reading back, the parts come in
// by their own objects and the units name them; the zones' equipment lists
// put the units in their zones.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/AirLoopHVAC.hpp>
#include <roriruveru/model/HVACParts.hpp>
#include <roriruveru/model/PlantLoop.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SpaceLoadDefinition.hpp>
#include <roriruveru/model/ThermalZone.hpp>
#include <roriruveru/model/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/WaterUseEquipment.hpp>
#include <roriruveru/model/ZoneHVACComponent.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>
#include <roriruveru/utilities/idf/FieldValue.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using R = model::detail::PartRole;
using T = IddObjectType;
using vantora::detail::formatDouble;
using vantora::detail::parseDouble;

namespace {

  // The engine's type and name fields of a part, by its role; a unit fills those its type has.
  struct PartFields
  {
    R role;
    const char* typeField;
    const char* nameField;
  };
  const PartFields partFields[] = {
    {R::Fan, "Supply Air Fan Object Type", "Supply Air Fan Name"},
    {R::Fan, "Fan Object Type", "Fan Name"},
    {R::HeatingCoil, "Heating Coil Object Type", "Heating Coil Name"},
    {R::CoolingCoil, "Cooling Coil Object Type", "Cooling Coil Name"},
    {R::SupplementalHeatingCoil, "Supplemental Heating Coil Object Type", "Supplemental Heating Coil Name"},
    {R::ReheatCoil, "Reheat Coil Object Type", "Reheat Coil Name"},
    {R::Tank, "Tank Object Type", "Tank Name"},
    {R::WaterHeatingCoil, "DX Coil Object Type", "DX Coil Name"},
  };

  // How the air passes a zone unit's parts: with the fan first (blowing
  // through), and with it after the coils when the unit draws through;
  // `waterSide` names the part whose water nodes the unit's own object holds.
  struct UnitLayout
  {
    T::domain modelType;
    std::vector<R> blowThrough;
    std::vector<R> drawThrough;
    const char* placement;  // the engine's default; empty: the unit has one order
    bool outdoorAirMixer;
    std::optional<R> waterSide = std::nullopt;
  };
  const UnitLayout unitLayouts[] = {
    {T::VT_ZoneHVAC_FourPipeFanCoil, {R::Fan, R::CoolingCoil, R::HeatingCoil}, {}, "", true},
    {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, {R::Fan, R::CoolingCoil, R::HeatingCoil},
     {R::CoolingCoil, R::HeatingCoil, R::Fan}, "DrawThrough", true},
    {T::VT_ZoneHVAC_PackagedTerminalHeatPump, {R::Fan, R::CoolingCoil, R::HeatingCoil, R::SupplementalHeatingCoil},
     {R::CoolingCoil, R::HeatingCoil, R::Fan, R::SupplementalHeatingCoil}, "DrawThrough", true},
    {T::VT_ZoneHVAC_WaterToAirHeatPump, {R::Fan, R::CoolingCoil, R::HeatingCoil, R::SupplementalHeatingCoil},
     {R::CoolingCoil, R::HeatingCoil, R::Fan, R::SupplementalHeatingCoil}, "BlowThrough", true},
    {T::VT_ZoneHVAC_UnitHeater, {R::Fan, R::HeatingCoil}, {}, "", false},
    {T::VT_ZoneHVAC_UnitVentilator, {R::Fan, R::CoolingCoil, R::HeatingCoil}, {}, "", false},
    {T::VT_ZoneHVAC_Baseboard_Convective_Water, {}, {}, "", false, R::HeatingCoil},
  };

  const UnitLayout* layoutOf(IddObjectType type) {
    for (const auto& layout : unitLayouts) {
      if (type == IddObjectType(layout.modelType)) {
        return &layout;
      }
    }
    return nullptr;
  }

  std::string typeName(const ModelObject& object) {
    const TranslationRow* row = rowForModelType(object.iddObjectType());
    return row != nullptr ? row->engineType.valueDescription() : std::string();
  }

  std::string unitNode(ForwardContext& context, const ModelObject& unit, const std::string& which) {
    return context.engineName(unit) + " " + which + " Node";
  }

  std::string portNode(ForwardContext& context, const ModelObject& object, const char* port) {
    const auto index = object.iddObject().getFieldIndex(port);
    const auto target = index ? object.getTarget(*index) : std::nullopt;
    return target ? context.engineName(*target) : std::string();
  }

  // An outdoor air node of the engine's list of nodes open to the weather.
  void addOutdoorAirNode(ForwardContext& context, const std::string& node) {
    IdfObject nodes(T::OutdoorAir_NodeList);
    nodes.setExtensibleGroups({{node}});
    context.add(nodes);
  }

  // A schedule of one value, for a field the engine requires and the model leaves empty.
  std::string constantSchedule(ForwardContext& context, const std::string& base, double value) {
    IdfObject schedule(T::Schedule_Constant);
    const std::string name = context.uniqueName(T::Schedule_Constant, base);
    schedule.setName(name);
    setField(schedule, "Hourly Value", formatDouble(value));
    context.add(schedule);
    return name;
  }

  // The type and name fields of the unit's parts.
  void nameParts(ForwardContext& context, const ModelObject& unit, IdfObject& engine) {
    for (const auto& fields : partFields) {
      if (!engine.iddObject().getFieldIndex(fields.typeField)) {
        continue;
      }
      if (const auto part = model::detail::partOf(unit, fields.role)) {
        setField(engine, fields.typeField, typeName(*part));
        setField(engine, fields.nameField, context.engineName(*part));
      }
    }
  }

  // Parts in a row from `inlet` to `outlet`, through nodes named after the unit.
  void writeRow(ForwardContext& context, const ModelObject& unit, const std::vector<HVACComponent>& parts,
                const std::string& inlet, const std::string& outlet) {
    std::string from = inlet;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string to = i + 1 == parts.size() ? outlet : unitNode(context, unit, "Part " + std::to_string(i + 1) + " Outlet");
      if (auto engine = unitPart(context, parts[i], from, to)) {
        context.add(*engine);
      }
      from = to;
    }
  }

  // The water node the part's plant port names; empty off every plant loop.
  std::pair<std::string, std::string> waterNodes(ForwardContext& context, const HVACComponent& part) {
    for (const auto& [inlet, outlet] : {std::pair<const char*, const char*>{"Inlet Port", "Outlet Port"},
                                        {"Water Inlet Port", "Water Outlet Port"}}) {
      if (part.iddObject().getFieldIndex(inlet)) {
        return {portNode(context, part, inlet), portNode(context, part, outlet)};
      }
    }
    return {};
  }

  bool isPIU(const ModelObject& object) {
    const auto type = object.iddObjectType();
    return type == T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat || type == T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat;
  }

  // Why the engine gets no object for the zone unit, or empty.
  std::optional<std::string> whyNotWritten(const ModelObject& object) {
    const auto unit = object.optionalCast<model::ZoneHVACComponent>();
    if (!unit) {
      return "it is no zone unit";
    }
    if (!unit->thermalZone()) {
      return unit->airLoopHVAC() ? std::string("a unit on an air loop is not written yet") : std::string("it serves no zone");
    }
    if (const auto* layout = layoutOf(object.iddObjectType()); layout != nullptr && layout->waterSide) {
      const auto part = model::detail::partOf(object, *layout->waterSide);
      if (!part || !part->plantLoop()) {
        return std::string("its coil is on no plant loop");
      }
    }
    return std::nullopt;
  }

  // The tank of a water heater with its use side on the plant loop and the
  // room it loses heat to: the unit's zone, else the outdoors.
  IdfObject tankObject(ForwardContext& context, const HVACComponent& tank, const std::optional<model::ThermalZone>& zone) {
    const TranslationRow* row = rowForModelType(tank.iddObjectType());
    IdfObject engine = context.copied(tank, *row, row->engineType);
    // The tank's own setting holds only when it names what it needs: a new tank
    // defaults to a schedule it does not have.
    const std::string indicator = getField(engine, "Ambient Temperature Indicator").value_or("");
    const char* named = istringEqual(indicator, "Zone")       ? "Ambient Temperature Zone Name"
                        : istringEqual(indicator, "Schedule") ? "Ambient Temperature Schedule Name"
                        : istringEqual(indicator, "Outdoors") ? "Ambient Temperature Outdoor Air Node Name"
                                                              : nullptr;
    if (named == nullptr || getField(engine, named).value_or("").empty()) {
      if (zone) {
        setField(engine, "Ambient Temperature Indicator", "Zone");
        setField(engine, "Ambient Temperature Zone Name", context.engineName(*zone));
      } else {
        const std::string node = unitNode(context, tank, "Ambient");
        setField(engine, "Ambient Temperature Indicator", "Outdoors");
        setField(engine, "Ambient Temperature Outdoor Air Node Name", node);
        addOutdoorAirNode(context, node);
      }
    }
    completeForEngine(engine);
    return engine;
  }

}  // namespace

// ---------------------------------------------------------------- forward

std::optional<HVACComponent> unitHolding(const HVACComponent& part) {
  if (auto unit = part.containingHVACComponent()) {
    return unit;
  }
  if (auto unit = part.containingZoneHVACComponent()) {
    return unit->cast<HVACComponent>();
  }
  return std::nullopt;
}

std::optional<IdfObject> unitPart(ForwardContext& context, const ModelObject& part, const std::string& inlet,
                                  const std::string& outlet) {
  const TranslationRow* row = rowForModelType(part.iddObjectType());
  if (row == nullptr) {
    context.leaveOut(part, "its type is not written for the engine");
    return std::nullopt;
  }
  // The air ports of a part are the unit's nodes; its water ports stay its plant loop's.
  TranslationRow plain = *row;
  plain.renamedFields.erase(std::remove_if(plain.renamedFields.begin(), plain.renamedFields.end(),
                                           [](const auto& pair) {
                                             return pair.first.find("Port") != std::string::npos
                                                    && pair.first.find("Water") == std::string::npos;
                                           }),
                            plain.renamedFields.end());
  IdfObject engine = context.copied(part, plain, row->engineType);
  for (const auto& [inletField, outletField] :
       {std::pair<const char*, const char*>{"Air Inlet Node Name", "Air Outlet Node Name"},
        {"Coil Air Inlet Node", "Coil Air Outlet Node"},
        {"Evaporator Air Inlet Node Name", "Evaporator Air Outlet Node Name"},
        {"Indoor Air Inlet Node Name", "Indoor Air Outlet Node Name"}}) {
    if (engine.iddObject().getFieldIndex(inletField)) {
      setField(engine, inletField, inlet);
      setField(engine, outletField, outlet);
    }
  }
  completeAirCoil(context, part, engine, inlet, outlet);
  completeForEngine(engine);
  return engine;
}

void forwardZoneUnit(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (const auto reason = whyNotWritten(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto* layout = layoutOf(object.iddObjectType());
  IdfObject engine = context.copied(object, row, row.engineType);
  nameParts(context, object, engine);
  if (layout->waterSide) {
    // The unit is its coil's water side: its nodes are the coil's on the plant loop.
    const auto [inlet, outlet] = waterNodes(context, *model::detail::partOf(object, *layout->waterSide));
    setField(engine, "Inlet Node Name", inlet);
    setField(engine, "Outlet Node Name", outlet);
    completeForEngine(engine);
    context.add(engine);
    return;
  }
  // A constant-volume fan cannot cycle: the engine wants it run whenever the unit is available.
  constexpr const char* fanMode = "Supply Air Fan Operating Mode Schedule Name";
  if (const auto fan = model::detail::partOf(object, R::Fan); fan && fan->iddObjectType() == T::VT_Fan_ConstantVolume
                                                              && engine.iddObject().getFieldIndex(fanMode)
                                                              && getField(engine, fanMode).value_or("").empty()) {
    setField(engine, fanMode, constantSchedule(context, context.engineName(object) + " Fan Mode", 1.0));
  }
  const std::string inlet = unitNode(context, object, "Inlet");
  const std::string outlet = unitNode(context, object, "Outlet");
  setField(engine, "Air Inlet Node Name", inlet);
  setField(engine, "Air Outlet Node Name", outlet);
  bool drawThrough = false;
  if (!layout->drawThrough.empty()) {
    const std::string placement = getField(object, "Fan Placement").value_or("");
    drawThrough = istringEqual(placement.empty() ? std::string(layout->placement) : placement, "DrawThrough");
    setField(engine, "Fan Placement", drawThrough ? "DrawThrough" : "BlowThrough");
  }
  std::vector<HVACComponent> parts;
  for (const auto role : drawThrough ? layout->drawThrough : layout->blowThrough) {
    if (auto part = model::detail::partOf(object, role)) {
      parts.push_back(*part);
    }
  }
  std::string from = inlet;
  if (layout->outdoorAirMixer || engine.iddObject().getFieldIndex("Mixed Air Node Name")) {
    const std::string mixed = unitNode(context, object, "Mixed Air");
    const std::string outdoor = unitNode(context, object, "Outdoor Air");
    const std::string relief = unitNode(context, object, "Relief Air");
    addOutdoorAirNode(context, outdoor);
    if (layout->outdoorAirMixer) {
      IdfObject mixer(T::OutdoorAir_Mixer);
      const std::string mixerName = context.uniqueName(T::OutdoorAir_Mixer, context.engineName(object) + " OA Mixer");
      mixer.setName(mixerName);
      setField(mixer, "Mixed Air Node Name", mixed);
      setField(mixer, "Outdoor Air Stream Node Name", outdoor);
      setField(mixer, "Relief Air Stream Node Name", relief);
      setField(mixer, "Return Air Stream Node Name", inlet);
      context.add(mixer);
      setField(engine, "Outdoor Air Mixer Object Type", "OutdoorAir:Mixer");
      setField(engine, "Outdoor Air Mixer Name", mixerName);
    } else {
      // The unit ventilator mixes in itself.
      setField(engine, "Outdoor Air Node Name", outdoor);
      setField(engine, "Exhaust Air Node Name", relief);
      setField(engine, "Mixed Air Node Name", mixed);
    }
    from = mixed;
  }
  if (engine.iddObject().getFieldIndex("Coil Option")) {
    const bool heats = model::detail::partOf(object, R::HeatingCoil).has_value();
    const bool cools = model::detail::partOf(object, R::CoolingCoil).has_value();
    setField(engine, "Coil Option", heats && cools ? "HeatingAndCooling" : heats ? "Heating" : cools ? "Cooling" : "None");
    for (const auto& [field, value] : {std::pair<const char*, double>{"Minimum Outdoor Air Schedule Name", 1.0},
                                       {"Maximum Outdoor Air Fraction or Temperature Schedule Name", 1.0}}) {
      if (getField(engine, field).value_or("").empty()) {
        setField(engine, field, constantSchedule(context, context.engineName(object) + " " + field, value));
      }
    }
  }
  completeForEngine(engine);
  context.add(engine);
  writeRow(context, object, parts, from, outlet);
}

void forwardReheatTerminal(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto terminal = object.cast<HVACComponent>();
  if (!terminal.airLoopHVAC()) {
    context.leaveOut(object, "it is on no loop");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  nameParts(context, object, engine);
  const std::string inlet = portNode(context, object, "Inlet Port");
  const std::string outlet = portNode(context, object, "Outlet Port");
  const auto coil = model::detail::partOf(object, R::ReheatCoil);
  if (!coil) {
    context.leaveOut(object, "it has no reheat coil");
    return;
  }
  std::vector<HVACComponent> parts{*coil};
  std::string coilInlet = inlet;
  if (isPIU(object)) {
    // The fan draws air from the zone; the terminal's mixer joins it to the primary air.
    // Series: primary and zone air mix, then pass the fan. Parallel: the fan
    // blows zone air into the mixer beside the primary air.
    const bool series = object.iddObjectType() == T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat;
    const std::string secondary = *inducedAirNode(context, object);
    const std::string mixed = unitNode(context, object, "Mixed Air");
    const std::string fanOutlet = unitNode(context, object, "Fan Outlet");
    coilInlet = series ? fanOutlet : mixed;
    setField(engine, "Secondary Air Inlet Node Name", secondary);
    setField(engine, "Reheat Coil Air Inlet Node Name", coilInlet);
    IdfObject mixer(T::AirLoopHVAC_ZoneMixer);
    const std::string mixerName = context.uniqueName(T::AirLoopHVAC_ZoneMixer, context.engineName(object) + " Mixer");
    mixer.setName(mixerName);
    setField(engine, "Zone Mixer Name", mixerName);
    setField(mixer, "Outlet Node Name", mixed);
    mixer.setExtensibleGroups({{inlet}, {series ? secondary : fanOutlet}});
    context.add(mixer);
    if (const auto fan = model::detail::partOf(object, R::Fan)) {
      if (auto engineFan = series ? unitPart(context, *fan, mixed, fanOutlet) : unitPart(context, *fan, secondary, fanOutlet)) {
        context.add(*engineFan);
      }
    }
  } else if (engine.iddObject().getFieldIndex("Damper Air Outlet Node Name")) {
    coilInlet = unitNode(context, object, "Damper Outlet");
    setField(engine, "Damper Air Outlet Node Name", coilInlet);
  }
  completeForEngine(engine);
  context.add(engine);
  writeRow(context, object, parts, coilInlet, outlet);
}

void forwardHeatPumpWaterHeater(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto heater = object.cast<model::WaterHeaterHeatPump>();
  const auto zone = heater.thermalZone();
  IdfObject engine = context.copied(object, row, row.engineType);
  nameParts(context, object, engine);
  // Zone air in and out where the heater stands in a zone, outdoor air elsewhere.
  std::string inlet = unitNode(context, object, "Air Inlet");
  std::string outlet = unitNode(context, object, "Air Outlet");
  if (zone) {
    setField(engine, "Inlet Air Configuration", "ZoneAirOnly");
    setField(engine, "Inlet Air Zone Name", context.engineName(*zone));
    setField(engine, "Air Inlet Node Name", inlet);
    setField(engine, "Air Outlet Node Name", outlet);
    setField(engine, "Compressor Location", "Zone");
  } else {
    inlet = unitNode(context, object, "Outdoor Air");
    outlet = unitNode(context, object, "Exhaust Air");
    addOutdoorAirNode(context, inlet);
    setField(engine, "Inlet Air Configuration", "OutdoorAirOnly");
    setField(engine, "Outdoor Air Node Name", inlet);
    setField(engine, "Exhaust Air Node Name", outlet);
    setField(engine, "Compressor Location", "Outdoors");
  }
  if (getField(engine, "Compressor Setpoint Temperature Schedule Name").value_or("").empty()) {
    setField(engine, "Compressor Setpoint Temperature Schedule Name",
             constantSchedule(context, context.engineName(object) + " Setpoint", 60.0));
  }
  // The condenser heats the tank through its source side.
  const std::string condenserInlet = unitNode(context, object, "Condenser Water Inlet");
  const std::string condenserOutlet = unitNode(context, object, "Condenser Water Outlet");
  setField(engine, "Condenser Water Inlet Node Name", condenserInlet);
  setField(engine, "Condenser Water Outlet Node Name", condenserOutlet);
  const auto tank = heater.tank();
  IdfObject engineTank = tankObject(context, tank, zone);
  setField(engineTank, "Source Side Inlet Node Name", condenserOutlet);
  setField(engineTank, "Source Side Outlet Node Name", condenserInlet);
  setField(engine, "Tank Use Side Inlet Node Name", getField(engineTank, "Use Side Inlet Node Name").value_or(""));
  setField(engine, "Tank Use Side Outlet Node Name", getField(engineTank, "Use Side Outlet Node Name").value_or(""));
  context.add(engineTank);

  const std::string placement = getField(object, "Fan Placement").value_or("");
  const bool blowThrough = istringEqual(placement, "BlowThrough");
  setField(engine, "Fan Placement", blowThrough ? "BlowThrough" : "DrawThrough");
  completeForEngine(engine);
  context.add(engine);
  const auto coil = heater.dXCoil();
  const auto fan = heater.fan();
  const std::string between = unitNode(context, object, blowThrough ? "Fan Outlet" : "Evaporator Outlet");
  if (auto engineCoil = blowThrough ? unitPart(context, coil, between, outlet) : unitPart(context, coil, inlet, between)) {
    setField(*engineCoil, "Condenser Water Inlet Node Name", condenserInlet);
    setField(*engineCoil, "Condenser Water Outlet Node Name", condenserOutlet);
    context.add(*engineCoil);
  }
  if (auto engineFan = blowThrough ? unitPart(context, fan, inlet, between) : unitPart(context, fan, between, outlet)) {
    context.add(*engineFan);
  }
}

void forwardWaterHeater(ForwardContext& context, const ModelObject& object, const TranslationRow& /*row*/) {
  if (isWrittenWithItsUnit(object)) {
    return;
  }
  const auto tank = object.cast<HVACComponent>();
  if (!tank.plantLoop()) {
    context.leaveOut(object, "it is on no loop");
    return;
  }
  context.add(tankObject(context, tank, std::nullopt));
}

void forwardWaterUseEquipment(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto equipment = object.cast<model::WaterUseEquipment>();
  const auto definition = equipment.definition();
  if (!definition) {
    context.leaveOut(object, "it has no definition");
    return;
  }
  IdfObject engine(row.engineType);
  context.copyInto(*definition, engine, row);
  context.copyInto(object, engine, row);
  // The engine has no multiplier: the peak flow carries it.
  const auto multiplier = parseDouble(getField(object, "Multiplier").value_or("")).value_or(1.0);
  if (const auto peak = parseDouble(getField(engine, "Peak Flow Rate").value_or("")); peak && multiplier != 1.0) {
    setField(engine, "Peak Flow Rate", formatDouble(*peak * multiplier));
  }
  const auto spaceField = object.iddObject().getFieldIndex("Space Name");
  const auto target = spaceField ? object.getTarget(*spaceField) : std::nullopt;
  if (const auto space = target ? target->optionalCast<model::Space>() : std::nullopt) {
    if (const auto zone = space->thermalZone()) {
      setField(engine, "Zone Name", context.engineName(*zone));
    }
  }
  context.add(engine);
}

std::optional<std::string> inducedAirNode(ForwardContext& context, const ModelObject& terminal) {
  if (!isPIU(terminal)) {
    return std::nullopt;
  }
  return unitNode(context, terminal, "Induced Air");
}

std::optional<std::vector<std::string>> zoneEquipmentEntry(ForwardContext& context, const ModelObject& equipment,
                                                           std::vector<std::string>& inlets,
                                                           std::vector<std::string>& exhausts) {
  const TranslationRow* row = rowForModelType(equipment.iddObjectType());
  if (row == nullptr || whyNotWritten(equipment)) {
    return std::nullopt;
  }
  const auto* layout = layoutOf(equipment.iddObjectType());
  const bool airSide = layout == nullptr || !layout->waterSide;
  if (airSide) {
    const bool heatPumpWaterHeater = equipment.iddObjectType() == T::VT_WaterHeater_HeatPump;
    inlets.push_back(unitNode(context, equipment, heatPumpWaterHeater ? "Air Outlet" : "Outlet"));
    exhausts.push_back(unitNode(context, equipment, heatPumpWaterHeater ? "Air Inlet" : "Inlet"));
  }
  return std::vector<std::string>{row->engineType.valueDescription(), context.engineName(equipment)};
}

std::optional<ModelObject> branchStandIn(const ModelObject& object) {
  const auto component = object.optionalCast<HVACComponent>();
  const auto unit = component ? unitHolding(*component) : std::nullopt;
  if (!unit) {
    return std::nullopt;
  }
  if (unit->iddObjectType() == T::VT_WaterHeater_HeatPump && model::detail::partOf(*unit, R::Tank) == *component) {
    return *unit;
  }
  const auto* layout = layoutOf(unit->iddObjectType());
  if (layout != nullptr && layout->waterSide && model::detail::partOf(*unit, *layout->waterSide) == *component) {
    return *unit;
  }
  return std::nullopt;
}

bool isWrittenWithItsUnit(const ModelObject& object) {
  const auto component = object.optionalCast<HVACComponent>();
  const auto unit = component ? unitHolding(*component) : std::nullopt;
  if (!unit) {
    return false;
  }
  const TranslationRow* row = rowForModelType(unit->iddObjectType());
  return row != nullptr && row->forward != forwardHVACComponent;
}

void writePartsInRow(ForwardContext& context, const ModelObject& unit, const std::vector<HVACComponent>& parts,
                     const std::string& inlet, const std::string& outlet) {
  writeRow(context, unit, parts, inlet, outlet);
}

std::string constantScheduleFor(ForwardContext& context, const std::string& base, double value) {
  return constantSchedule(context, base, value);
}

// ---------------------------------------------------------------- reverse

std::optional<HVACComponent> branchMemberOf(const HVACComponent& component) {
  if (component.iddObjectType() == T::VT_WaterHeater_HeatPump) {
    return model::detail::partOf(component, R::Tank);
  }
  const auto* layout = layoutOf(component.iddObjectType());
  if (layout == nullptr || !layout->waterSide) {
    return std::nullopt;
  }
  // The engine holds no coil object for such a unit: the model makes it.
  auto unit = component.cast<ModelObject>();
  model::detail::makeMissingParts(unit);
  return model::detail::partOf(unit, *layout->waterSide);
}

void reverseWaterUseEquipment(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject equipment = context.copied(object, row, row.modelType);
  IdfObject definition(T::VT_WaterUse_Equipment_Definition);
  context.copyInto(object, definition, row);
  const std::string name = context.uniqueName(object.nameString() + " Definition");
  definition.setName(name);
  setField(equipment, "Definition Name", name);
  if (const auto zone = getField(object, "Zone Name"); zone && !zone->empty()) {
    if (const auto space = context.spaceFor(*zone)) {
      setField(equipment, "Space Name", *space);
    } else {
      context.warn(describe(object) + " names zone '" + *zone + "', which the input does not hold; it stands in no space");
    }
  }
  context.add(definition);
  context.add(equipment);
}

}  // namespace vantora::energyplus
