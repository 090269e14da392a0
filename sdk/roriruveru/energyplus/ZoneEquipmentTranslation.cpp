// Zone units, air terminals, heat-pump water heaters and water use. The
// model keeps a unit's fan and coils as its parts, placed nowhere; the engine
// wants them in a row between nodes of the unit's own, named by the unit in
// type and name fields. So a unit writes its parts itself, with the nodes
// between them and, where the engine takes outdoor air through one, an
// outdoor-air mixer in front. A unit whose engine object holds its water
// side itself (a baseboard, a radiant unit, a beam) stands for its coils on
// the plant loops' branches, and a heat-pump water heater for its tank. A
// radiant unit names the zone's surfaces its heat reaches. Reading back, the
// parts come in by their own objects and the units name them, or the unit's
// object gives back the coils it holds; the zones' equipment lists put the
// units in their zones. A zone writes its equipment connections and list:
// an air distribution unit around each loop's terminal, and its units.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <map>
#include <tuple>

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
  // through), and with it after the coils when the unit draws through.
  struct UnitLayout
  {
    T::domain modelType;
    std::vector<R> blowThrough;
    std::vector<R> drawThrough;
    const char* placement;  // the engine's default; empty: the unit has one order
    bool outdoorAirMixer;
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
  };

  // Units that heat or cool the room they stand in, with no air passing
  // through them; a radiant one gives each of the zone's surfaces its share,
  // or heats the surfaces built with a heat source inside through a group.
  enum class Radiates
  {
    No,
    ToShares,
    ThroughSources,
  };
  struct RoomUnit
  {
    T::domain modelType;
    Radiates radiates;
  };
  const RoomUnit roomUnits[] = {
    {T::VT_ZoneHVAC_Baseboard_Convective_Water, Radiates::No},
    {T::VT_ZoneHVAC_Baseboard_Convective_Electric, Radiates::No},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, Radiates::ToShares},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Electric, Radiates::ToShares},
    {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, Radiates::ToShares},
    {T::VT_ZoneHVAC_HighTemperatureRadiant, Radiates::ToShares},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, Radiates::ThroughSources},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, Radiates::ThroughSources},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, Radiates::ThroughSources},
  };

  const RoomUnit* roomUnitOf(IddObjectType type) {
    for (const auto& unit : roomUnits) {
      if (type == IddObjectType(unit.modelType)) {
        return &unit;
      }
    }
    return nullptr;
  }

  // Zone equipment whose engine object names its own air nodes: it draws zone
  // air at its inlet and feeds it back to the zone at its outlet, unless it
  // blows it outdoors.
  struct ZoneAirSide
  {
    T::domain modelType;
    const char* inletField;
    const char* outletField;
    bool feedsZone;
  };
  const ZoneAirSide zoneAirSides[] = {
    {T::VT_ZoneHVAC_IdealLoadsAirSystem, "Zone Exhaust Air Node Name", "Zone Supply Air Node Name", true},
    {T::VT_ZoneHVAC_Dehumidifier_DX, "Air Inlet Node Name", "Air Outlet Node Name", true},
    {T::VT_Fan_ZoneExhaust, "Air Inlet Node Name", "Air Outlet Node Name", false},
  };

  const ZoneAirSide* zoneAirSideOf(IddObjectType type) {
    for (const auto& side : zoneAirSides) {
      if (type == IddObjectType(side.modelType)) {
        return &side;
      }
    }
    return nullptr;
  }

  // Performance curves the engine requires where the model names none:
  // coefficients, then the limits of the inputs.
  struct CurveStandIn
  {
    T::domain engineType;
    const char* field;
    T::domain curveType;
    std::vector<double> values;
  };
  const CurveStandIn curveStandIns[] = {
    {T::ZoneHVAC_Dehumidifier_DX,
     "Water Removal Curve Name",
     T::Curve_Biquadratic,
     {-2.724878664, 0.100711983, -0.000990538, 0.050053349, -0.000203629, -0.00034175, 21.1, 32.2, 40.0, 80.0}},
    {T::ZoneHVAC_Dehumidifier_DX,
     "Energy Factor Curve Name",
     T::Curve_Biquadratic,
     {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 21.1, 32.2, 40.0, 80.0}},
    {T::ZoneHVAC_Dehumidifier_DX, "Part Load Fraction Correlation Curve Name", T::Curve_Quadratic, {0.9, 0.1, 0.0, 0.0, 1.0}},
  };

  // Values the engine requires where the model has no field for them.
  struct StandIn
  {
    T::domain engineType;
    const char* field;
    const char* value;
  };
  const StandIn standIns[] = {
    {T::AirTerminal_SingleDuct_ConstantVolume_CooledBeam, "Cooled Beam Type", "Active"},
    {T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Fraction Radiant", "0.3"},
    {T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Fraction of Radiant Energy Incident on People", "0.3"},
  };

  // Schedules a unit needs where the model names none: the zone thermostat's
  // setpoints where the zone has one, else a constant temperature. The water
  // temperatures and control limits of a constant-flow radiant system reset
  // its water between them.
  enum class Setpoint
  {
    None,
    Heating,
    Cooling,
  };
  struct ScheduleStandIn
  {
    const char* field;
    Setpoint setpoint;
    double value;
  };
  const ScheduleStandIn scheduleStandIns[] = {
    {"Heating Setpoint Temperature Schedule Name", Setpoint::Heating, 20.0},
    {"Heating Control Temperature Schedule Name", Setpoint::Heating, 20.0},
    {"Cooling Control Temperature Schedule Name", Setpoint::Cooling, 26.0},
    {"Heating High Water Temperature Schedule Name", Setpoint::None, 45.0},
    {"Heating Low Water Temperature Schedule Name", Setpoint::None, 30.0},
    {"Heating High Control Temperature Schedule Name", Setpoint::None, 21.0},
    {"Heating Low Control Temperature Schedule Name", Setpoint::None, 18.0},
    {"Cooling High Water Temperature Schedule Name", Setpoint::None, 20.0},
    {"Cooling Low Water Temperature Schedule Name", Setpoint::None, 15.0},
    {"Cooling High Control Temperature Schedule Name", Setpoint::None, 26.0},
    {"Cooling Low Control Temperature Schedule Name", Setpoint::None, 23.0},
  };

  // A row that copies fields by their own names only, for a part's values onto its unit's object.
  const TranslationRow& sameNames() {
    static const TranslationRow row{T::VT_Version, T::Version, {}};
    return row;
  }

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

}  // namespace

namespace {

  // Whether the object has the field and leaves it empty.
  bool isEmptyField(const IdfObject& object, const std::string& field) {
    return object.iddObject().getFieldIndex(field) && getField(object, field).value_or("").empty();
  }

  std::string surfaceType(const model::Surface& surface) {
    return getField(surface, "Surface Type").value_or("");
  }

  // The surfaces of the zone a radiant unit heats or cools: every surface with
  // a construction for shares of its radiant heat; for a low-temperature
  // system, those built with a heat source inside, of the kind the unit names.
  std::vector<model::Surface> radiantSurfaces(const ModelObject& unit, const model::ThermalZone& zone) {
    const auto* room = roomUnitOf(unit.iddObjectType());
    std::vector<model::Surface> surfaces;
    if (room == nullptr || room->radiates == Radiates::No) {
      return surfaces;
    }
    std::string kind = "AllSurfaces";
    if (const auto index = unit.iddObject().getFieldIndex("Radiant Surface Type")) {
      kind = unit.getString(*index, true).value_or(kind);
    }
    const bool floors = istringEqual(kind, "Floors") || istringEqual(kind, "CeilingsandFloors");
    const bool ceilings = istringEqual(kind, "Ceilings") || istringEqual(kind, "CeilingsandFloors");
    for (const auto& space : zone.spaces()) {
      for (const auto& surface : space.surfaces()) {
        // A surface without a construction does not reach the engine.
        const auto construction = surface.construction();
        if (!construction) {
          continue;
        }
        if (room->radiates == Radiates::ThroughSources) {
          if (!construction->optionalCast<model::ConstructionWithInternalSource>()) {
            continue;
          }
          const std::string type = surfaceType(surface);
          if ((floors || ceilings) && !(floors && istringEqual(type, "Floor"))
              && !(ceilings && istringEqual(type, "RoofCeiling"))) {
            continue;
          }
        }
        surfaces.push_back(surface);
      }
    }
    return surfaces;
  }

  // The zone whose equipment list holds the object.
  std::optional<model::ThermalZone> zoneListing(const ModelObject& equipment) {
    for (const auto& list :
         equipment.getModelObjectSources<model::ZoneHVACEquipmentList>(model::ZoneHVACEquipmentList::iddObjectType())) {
      return list.thermalZone();
    }
    return std::nullopt;
  }

  // Why the engine gets no object for the zone unit, or empty.
  std::optional<std::string> whyNotWritten(const ModelObject& object) {
    const auto unit = object.optionalCast<model::ZoneHVACComponent>();
    if (!unit) {
      if (zoneAirSideOf(object.iddObjectType()) != nullptr) {
        return zoneListing(object) ? std::nullopt : std::optional<std::string>("it serves no zone");
      }
      return "it is no zone unit";
    }
    const auto zone = unit->thermalZone();
    if (!zone) {
      return unit->airLoopHVAC() ? std::string("a unit on an air loop is not written yet") : std::string("it serves no zone");
    }
    if (auto reason = whyNoWater(object)) {
      return reason;
    }
    if (auto reason = whyItsFanIsRefused(object)) {
      return reason;
    }
    // The unit would name a part the engine does not get.
    for (const auto& slot : model::detail::partSlots()) {
      if (IddObjectType(slot.owner) != object.iddObjectType()) {
        continue;
      }
      const auto part = model::detail::partOf(object, slot.role);
      const bool heldInItsObject = std::any_of(std::begin(waterSides), std::end(waterSides), [&](const WaterSide& side) {
        return IddObjectType(side.unitType) == object.iddObjectType() && side.role == slot.role;
      });
      if (part && !heldInItsObject && rowForModelType(part->iddObjectType()) == nullptr) {
        return "its part " + describe(*part) + " is not written for the engine";
      }
    }
    if (const auto* room = roomUnitOf(object.iddObjectType()); room != nullptr && room->radiates != Radiates::No
                                                               && radiantSurfaces(object, *zone).empty()) {
      return std::string(room->radiates == Radiates::ThroughSources
                           ? "its zone has no surface of its kind built with a heat source inside"
                           : "its zone has no surfaces with a construction for its radiant heat");
    }
    return std::nullopt;
  }

  // The unit an inlet-side mixer feeds: the first of its zone's units the
  // engine lets take mixed air, when that unit is written.
  std::optional<ModelObject> unitFedBy(const ModelObject& terminal) {
    if (terminal.iddObjectType() != T::VT_AirTerminal_SingleDuct_InletSideMixer) {
      return std::nullopt;
    }
    const auto zone = zoneFedBy(terminal);
    for (const auto& equipment : zone ? zone->equipment() : std::vector<ModelObject>()) {
      const auto* layout = layoutOf(equipment.iddObjectType());
      if (layout != nullptr && layout->outdoorAirMixer && !whyNotWritten(equipment)) {
        return equipment;
      }
    }
    return std::nullopt;
  }

}  // namespace

std::optional<ModelObject> inletSideMixerFeeding(const ModelObject& unit) {
  if (layoutOf(unit.iddObjectType()) == nullptr
      || unit.model().getObjectsByType(IddObjectType(T::VT_AirTerminal_SingleDuct_InletSideMixer)).empty()) {
    return std::nullopt;
  }
  const auto zone = zoneListing(unit);
  for (const auto& equipment : zone ? zone->equipment() : std::vector<ModelObject>()) {
    if (unitFedBy(equipment) == unit) {
      return equipment;
    }
  }
  return std::nullopt;
}

namespace {

  // The model's defaults of the fields the engine object leaves empty, so
  // that the engine reads the values the model shows.
  void fillModelDefaults(const ModelObject& source, IdfObject& engine) {
    const auto idd = source.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      if (!field || field->isObjectListField() || !source.isEmpty(i)) {
        continue;
      }
      const auto value = source.getString(i, true);
      if (value && !value->empty() && isEmptyField(engine, field->name())) {
        setField(engine, field->name(), *value);
      }
    }
  }

  // Clears what the part names that the engine does not get (an object of a
  // type not written for it): the engine would look for it in vain.
  void dropUnwrittenTargets(const ModelObject& part, IdfObject& engine) {
    const auto idd = part.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      if (!field || !field->isObjectListField() || part.isEmpty(i)) {
        continue;
      }
      const auto target = part.getTarget(i);
      if (target && rowForModelType(target->iddObjectType()) == nullptr) {
        setField(engine, field->name(), "");
      }
    }
  }

  // The unit's water sides onto its engine object: each part's values, and
  // the part's plant nodes where it is on a plant loop.
  void writeWaterSides(ForwardContext& context, const ModelObject& unit, IdfObject& engine) {
    for (const auto* side : waterSidesOf(unit.iddObjectType())) {
      const auto part = model::detail::partOf(unit, side->role);
      if (!part) {
        continue;
      }
      context.copyInto(*part, engine, sameNames());
      fillModelDefaults(*part, engine);
      dropUnwrittenTargets(*part, engine);
      if (part->plantLoop()) {
        const auto [inlet, outlet] = waterNodes(context, *part);
        setField(engine, side->inletField, inlet);
        setField(engine, side->outletField, outlet);
      }
    }
  }

  // Whether the unit's side of that kind ("Heating", "Cooling") reaches its
  // plant loop; a unit without water sides has every side.
  bool hasSide(const ModelObject& unit, const std::string& kind) {
    const auto sides = waterSidesOf(unit.iddObjectType());
    if (sides.empty()) {
      return true;
    }
    const R role = kind == "Cooling" ? R::CoolingCoil : R::HeatingCoil;
    for (const auto* side : sides) {
      if (side->role == role) {
        const auto part = model::detail::partOf(unit, role);
        return part && part->plantLoop();
      }
    }
    return false;
  }

  // Stand-in values and schedules the engine object needs and the model leaves empty.
  void standInFor(ForwardContext& context, const ModelObject& unit, IdfObject& engine) {
    for (const auto& standIn : standIns) {
      if (engine.iddObjectType() == IddObjectType(standIn.engineType) && isEmptyField(engine, standIn.field)) {
        setField(engine, standIn.field, standIn.value);
      }
    }
    std::optional<model::ThermostatSetpointDualSetpoint> thermostat;
    if (const auto zoneUnit = unit.optionalCast<model::ZoneHVACComponent>()) {
      if (const auto zone = zoneUnit->thermalZone()) {
        thermostat = zone->thermostatSetpointDualSetpoint();
      }
    }
    for (const auto& standIn : scheduleStandIns) {
      const std::string field = standIn.field;
      if (!isEmptyField(engine, field)) {
        continue;
      }
      const std::string kind = field.substr(0, field.find(' '));
      if (!hasSide(unit, kind)) {
        continue;
      }
      std::optional<model::Schedule> setpoint;
      if (thermostat && standIn.setpoint == Setpoint::Heating) {
        setpoint = thermostat->heatingSetpointTemperatureSchedule();
      } else if (thermostat && standIn.setpoint == Setpoint::Cooling) {
        setpoint = thermostat->coolingSetpointTemperatureSchedule();
      }
      const std::string base = context.engineName(unit) + " " + field.substr(0, field.size() - std::string(" Schedule Name").size());
      setField(engine, field, setpoint ? context.engineName(*setpoint) : constantSchedule(context, base, standIn.value));
    }
  }

  // Shares of the radiant heat by area, together `whole`, as the engine's
  // (surface, fraction) groups.
  std::vector<std::vector<std::string>> sharesByArea(ForwardContext& context, const std::vector<model::Surface>& surfaces,
                                                     double whole) {
    double total = 0.0;
    for (const auto& surface : surfaces) {
      total += surface.grossArea();
    }
    std::vector<std::vector<std::string>> groups;
    for (const auto& surface : surfaces) {
      const double share = total > 0.0 ? whole * surface.grossArea() / total : whole / static_cast<double>(surfaces.size());
      groups.push_back({context.engineName(surface), formatDouble(share)});
    }
    return groups;
  }

  // The tank of a water heater with its use side on the plant loop and the
  // room it loses heat to: the unit's zone, else the outdoors.
  IdfObject tankObject(ForwardContext& context, const HVACComponent& tank, const std::optional<model::ThermalZone>& zone) {
    const TranslationRow* row = rowForModelType(tank.iddObjectType());
    IdfObject engine = context.copied(tank, *row, row->engineType);
    completeStratifiedTank(context, tank, engine);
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

void addOutdoorAirNode(ForwardContext& context, const std::string& node) {
  IdfObject nodes(T::OutdoorAir_NodeList);
  nodes.setExtensibleGroups({{node}});
  context.add(nodes);
}

std::optional<std::string> whyItsFanIsRefused(const ModelObject& unit) {
  const TranslationRow* row = rowForModelType(unit.iddObjectType());
  const bool unitary = row != nullptr && row->forward == forwardUnitarySystem;
  for (const auto role : {R::Fan, R::ExhaustFan}) {
    const auto fan = model::detail::partOf(unit, role);
    if (!fan || fan->iddObjectType() != T::VT_Fan_ComponentModel) {
      continue;
    }
    if (!unitary) {
      return "its fan " + describe(*fan) + " is a component-model fan, which the engine's unit does not take";
    }
    if (auto reason = whyLeftOffItsBranch(*fan)) {
      return "its fan " + describe(*fan) + " is left out: " + *reason;
    }
  }
  return std::nullopt;
}

std::optional<std::string> whyItsPartsAreRefused(const ModelObject& holder) {
  if (auto fan = whyItsFanIsRefused(holder)) {
    return fan;
  }
  // One that writes its coils into its own object has a rule of its own (see whyNoWater).
  if (!waterSidesOf(holder.iddObjectType()).empty()) {
    return std::nullopt;
  }
  for (const auto& slot : model::detail::partSlots()) {
    if (IddObjectType(slot.owner) != holder.iddObjectType()) {
      continue;
    }
    const auto part = model::detail::partOf(holder, slot.role);
    const auto coil = part ? part->optionalCast<model::WaterToAirComponent>() : std::nullopt;
    if (coil && !coil->plantLoop()) {
      return "its " + describe(*part) + " is on no plant loop";
    }
  }
  return std::nullopt;
}

std::optional<std::string> whyNotWrittenForEngine(const ModelObject& object) {
  const auto type = object.iddObjectType();
  if (auto setting = whySettingIsNotWritten(object)) {
    return setting;
  }
  // A unit writes the coils it holds into its own object; a loose one reaches the engine nowhere.
  const bool waterSide = std::any_of(std::begin(waterSides), std::end(waterSides),
                                     [&](const WaterSide& side) { return IddObjectType(side.partType) == type; });
  const auto component = object.optionalCast<HVACComponent>();
  if (waterSide && component && !unitHolding(*component)) {
    return std::string("it belongs to no unit");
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
  writeCoilCycling(object, engine);
  // A constant-volume fan cannot cycle: the engine wants it run whenever the unit is available.
  constexpr const char* fanMode = "Supply Air Fan Operating Mode Schedule Name";
  if (const auto fan = model::detail::partOf(object, R::Fan); fan && fan->iddObjectType() == T::VT_Fan_ConstantVolume
                                                              && engine.iddObject().getFieldIndex(fanMode)
                                                              && getField(engine, fanMode).value_or("").empty()) {
    setField(engine, fanMode, constantSchedule(context, context.engineName(object) + " Fan Mode", 1.0));
  }
  // A unit fed by an inlet-side mixer takes its air, outdoor air included, from the mixer.
  const auto mixer = inletSideMixerFeeding(object);
  const std::string inlet = mixer ? portNode(context, *mixer, "Outlet Port") : unitNode(context, object, "Inlet");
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
  if (mixer) {
    for (unsigned i = 0; i < engine.iddObject().numFields(); ++i) {
      if (engine.iddObject().getField(i)->name().find("Outdoor Air Flow Rate") != std::string::npos) {
        engine.setString(i, "0");
      }
    }
  } else if (layout->outdoorAirMixer || engine.iddObject().getFieldIndex("Mixed Air Node Name")) {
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

void forwardEnergyRecoveryVentilator(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (const auto reason = whyNotWritten(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto exchanger = model::detail::partOf(object, R::HeatExchanger);
  const auto supplyFan = model::detail::partOf(object, R::Fan);
  const auto exhaustFan = model::detail::partOf(object, R::ExhaustFan);
  if (!exchanger || !supplyFan || !exhaustFan) {
    context.leaveOut(object, "it lacks its heat exchanger or a fan");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  // The zone's exhaust feeds the unit's inlet, the unit's outlet the zone.
  const std::string zoneExhaust = unitNode(context, object, "Inlet");
  const std::string zoneInlet = unitNode(context, object, "Outlet");
  const std::string outdoor = unitNode(context, object, "Outdoor Air");
  const std::string relief = unitNode(context, object, "Relief Air");
  const std::string supplySide = unitNode(context, object, "Heat Exchanger Supply Outlet");
  const std::string exhaustSide = unitNode(context, object, "Heat Exchanger Exhaust Outlet");
  addOutdoorAirNode(context, outdoor);
  if (auto engineExchanger = unitPart(context, *exchanger, outdoor, supplySide)) {
    setField(*engineExchanger, "Supply Air Inlet Node Name", outdoor);
    setField(*engineExchanger, "Supply Air Outlet Node Name", supplySide);
    setField(*engineExchanger, "Exhaust Air Inlet Node Name", zoneExhaust);
    setField(*engineExchanger, "Exhaust Air Outlet Node Name", exhaustSide);
    context.add(*engineExchanger);
  }
  for (const auto& [fan, from, to] : {std::tuple{*supplyFan, supplySide, zoneInlet}, std::tuple{*exhaustFan, exhaustSide, relief}}) {
    if (auto engineFan = unitPart(context, fan, from, to)) {
      context.add(*engineFan);
    }
  }
  const auto controller = model::detail::partOf(object, R::Controller);
  if (const TranslationRow* controllerRow = controller ? rowForModelType(controller->iddObjectType()) : nullptr) {
    IdfObject engineController = context.copied(*controller, *controllerRow, controllerRow->engineType);
    completeForEngine(engineController);
    context.add(engineController);
  }
  completeForEngine(engine);
  context.add(engine);
}

void forwardRoomUnit(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (const auto reason = whyNotWritten(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto zone = object.cast<model::ZoneHVACComponent>().thermalZone().value();
  IdfObject engine(row.engineType);
  writeWaterSides(context, object, engine);
  context.copyInto(object, engine, row);
  fillModelDefaults(object, engine);
  setField(engine, "Zone Name", context.engineName(zone));
  // The engine keeps the unit's design values in an object of their own.
  IdfObject* holder = &engine;
  std::optional<IdfObject> design;
  if (engine.iddObject().getFieldIndex("Design Object")) {
    design = IdfObject(IddObjectType(row.engineType.valueDescription() + ":Design"));
    context.copyInto(object, *design, sameNames());
    fillModelDefaults(object, *design);
    for (const auto* side : waterSidesOf(object.iddObjectType())) {
      if (const auto part = model::detail::partOf(object, side->role)) {
        context.copyInto(*part, *design, sameNames());
        fillModelDefaults(*part, *design);
      }
    }
    const std::string name = context.uniqueName(design->iddObjectType(), context.engineName(object) + " Design");
    design->setName(name);
    standInFor(context, object, *design);
    completeForEngine(*design);
    setField(engine, "Design Object", name);
    holder = &*design;
  }
  standInFor(context, object, engine);
  const auto surfaces = radiantSurfaces(object, zone);
  if (engine.iddObject().getFieldIndex("Surface Name or Radiant Surface Group Name")) {
    IdfObject group(T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup);
    const std::string name = context.uniqueName(T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup,
                                                context.engineName(object) + " Surfaces");
    group.setName(name);
    group.setExtensibleGroups(sharesByArea(context, surfaces, 1.0));
    context.add(group);
    setField(engine, "Surface Name or Radiant Surface Group Name", name);
  } else if (!surfaces.empty()) {
    // What reaches no surface reaches the people.
    const auto people = parseDouble(getField(*holder, "Fraction of Radiant Energy Incident on People").value_or(""));
    engine.setExtensibleGroups(sharesByArea(context, surfaces, 1.0 - people.value_or(0.0)));
  }
  completeForEngine(engine);
  if (design) {
    context.add(*design);
  }
  context.add(engine);
}

void forwardBeamTerminal(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (!isWrittenOnItsLoop(context, object)) {
    return;
  }
  if (const auto reason = whyNoWater(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  IdfObject engine(row.engineType);
  writeWaterSides(context, object, engine);
  context.copyInto(object, engine, row);
  fillModelDefaults(object, engine);
  standInFor(context, object, engine);
  completeForEngine(engine);
  context.add(engine);
}

void forwardInductionTerminal(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (!isWrittenOnItsLoop(context, object)) {
    return;
  }
  const auto heating = model::detail::partOf(object, R::HeatingCoil);
  if (!heating) {
    context.leaveOut(object, "it has no heating coil");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  nameParts(context, object, engine);
  // Zone air drawn in by the primary air passes the coils and mixes with it.
  const std::string induced = *inducedAirNode(context, object);
  const std::string coilsOutlet = unitNode(context, object, "Coil Outlet");
  setField(engine, "Induced Air Inlet Node Name", induced);
  IdfObject mixer(T::AirLoopHVAC_ZoneMixer);
  const std::string mixerName = context.uniqueName(T::AirLoopHVAC_ZoneMixer, context.engineName(object) + " Mixer");
  mixer.setName(mixerName);
  setField(mixer, "Outlet Node Name", getField(engine, "Air Outlet Node Name").value_or(""));
  mixer.setExtensibleGroups({{getField(engine, "Supply Air Inlet Node Name").value_or("")}, {coilsOutlet}});
  context.add(mixer);
  setField(engine, "Zone Mixer Name", mixerName);
  completeForEngine(engine);
  context.add(engine);
  std::vector<HVACComponent> parts{*heating};
  if (const auto cooling = model::detail::partOf(object, R::CoolingCoil)) {
    parts.push_back(*cooling);
  }
  writeRow(context, object, parts, induced, coilsOutlet);
}

void forwardReheatTerminal(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (!isWrittenOnItsLoop(context, object)) {
    return;
  }
  if (const auto reason = whyItsFanIsRefused(object)) {
    context.leaveOut(object, *reason);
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
  const auto zone = object.cast<model::ZoneHVACComponent>().thermalZone();
  const auto tank = model::detail::partOf(object, R::Tank);
  const auto coil = model::detail::partOf(object, R::WaterHeatingCoil);
  const auto fan = model::detail::partOf(object, R::Fan);
  if (!tank || !coil || !fan) {
    context.leaveOut(object, "it lacks its tank, coil or fan");
    return;
  }
  if (const auto reason = whyItsFanIsRefused(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const bool wrapped = object.iddObjectType() == T::VT_WaterHeater_HeatPump_WrappedCondenser;
  IdfObject engine = context.copied(object, row, row.engineType);
  nameParts(context, object, engine);
  // Zone air in and out where the heater stands in a zone, outdoor air elsewhere.
  std::string inlet = unitNode(context, object, "Air Inlet");
  std::string outlet = unitNode(context, object, "Air Outlet");
  // The compressor stands with the heater unless the heater says where.
  const bool compressorPlaced = !getField(engine, "Compressor Location").value_or("").empty();
  if (zone) {
    setField(engine, "Inlet Air Configuration", "ZoneAirOnly");
    setField(engine, "Inlet Air Zone Name", context.engineName(*zone));
    setField(engine, "Air Inlet Node Name", inlet);
    setField(engine, "Air Outlet Node Name", outlet);
    if (!compressorPlaced) {
      setField(engine, "Compressor Location", "Zone");
    }
  } else {
    inlet = unitNode(context, object, "Outdoor Air");
    outlet = unitNode(context, object, "Exhaust Air");
    addOutdoorAirNode(context, inlet);
    setField(engine, "Inlet Air Configuration", "OutdoorAirOnly");
    setField(engine, "Outdoor Air Node Name", inlet);
    setField(engine, "Exhaust Air Node Name", outlet);
    if (!compressorPlaced) {
      setField(engine, "Compressor Location", "Outdoors");
    }
  }
  if (getField(engine, "Compressor Setpoint Temperature Schedule Name").value_or("").empty()) {
    setField(engine, "Compressor Setpoint Temperature Schedule Name",
             constantSchedule(context, context.engineName(object) + " Setpoint", 60.0));
  }
  // A pumped condenser heats the tank through its source side; a wrapped one through its skin.
  const std::string condenserInlet = wrapped ? std::string() : unitNode(context, object, "Condenser Water Inlet");
  const std::string condenserOutlet = wrapped ? std::string() : unitNode(context, object, "Condenser Water Outlet");
  setField(engine, "Condenser Water Inlet Node Name", condenserInlet);
  setField(engine, "Condenser Water Outlet Node Name", condenserOutlet);
  IdfObject engineTank = tankObject(context, *tank, zone);
  if (!wrapped) {
    setField(engineTank, "Source Side Inlet Node Name", condenserOutlet);
    setField(engineTank, "Source Side Outlet Node Name", condenserInlet);
  }
  setField(engine, "Tank Use Side Inlet Node Name", getField(engineTank, "Use Side Inlet Node Name").value_or(""));
  setField(engine, "Tank Use Side Outlet Node Name", getField(engineTank, "Use Side Outlet Node Name").value_or(""));
  context.add(engineTank);

  const std::string placement = getField(object, "Fan Placement").value_or("");
  const bool blowThrough = istringEqual(placement, "BlowThrough");
  setField(engine, "Fan Placement", blowThrough ? "BlowThrough" : "DrawThrough");
  completeForEngine(engine);
  context.add(engine);
  const std::string between = unitNode(context, object, blowThrough ? "Fan Outlet" : "Evaporator Outlet");
  if (auto engineCoil = blowThrough ? unitPart(context, *coil, between, outlet) : unitPart(context, *coil, inlet, between)) {
    setField(*engineCoil, "Condenser Water Inlet Node Name", condenserInlet);
    setField(*engineCoil, "Condenser Water Outlet Node Name", condenserOutlet);
    context.add(*engineCoil);
  }
  if (auto engineFan = blowThrough ? unitPart(context, *fan, inlet, between) : unitPart(context, *fan, between, outlet)) {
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
  if (terminal.iddObjectType() == T::VT_AirTerminal_SingleDuct_InletSideMixer) {
    return unitNode(context, terminal, "Secondary Air");
  }
  if (!isPIU(terminal) && terminal.iddObjectType() != T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction) {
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
  if (roomUnitOf(equipment.iddObjectType()) == nullptr) {
    const bool heatPumpWaterHeater = isHeatPumpWaterHeater(equipment.iddObjectType());
    const auto* side = zoneAirSideOf(equipment.iddObjectType());
    if (side == nullptr || side->feedsZone) {
      inlets.push_back(unitNode(context, equipment, heatPumpWaterHeater ? "Air Outlet" : "Outlet"));
    }
    // A unit fed by an inlet-side mixer draws the zone's air through the mixer.
    if (!inletSideMixerFeeding(equipment)) {
      exhausts.push_back(unitNode(context, equipment, heatPumpWaterHeater ? "Air Inlet" : "Inlet"));
    }
  }
  return std::vector<std::string>{row->engineType.valueDescription(), context.engineName(equipment)};
}

void writePartsInRow(ForwardContext& context, const ModelObject& unit, const std::vector<HVACComponent>& parts,
                     const std::string& inlet, const std::string& outlet) {
  writeRow(context, unit, parts, inlet, outlet);
}

std::string constantScheduleFor(ForwardContext& context, const std::string& base, double value) {
  return constantSchedule(context, base, value);
}

std::optional<std::string> whyTerminalIsLeftOut(const ModelObject& terminal) {
  if (terminal.iddObjectType() == T::VT_AirTerminal_SingleDuct_InletSideMixer && !unitFedBy(terminal)) {
    return std::string("its zone has no fan coil, packaged terminal unit or water-to-air heat pump to take its air");
  }
  return std::nullopt;
}

std::optional<std::string> whyItsZoneUnitIsLeftOut(const ModelObject& terminal) {
  const auto unit = unitFedBy(terminal);
  auto reason = unit ? whyItsPartsAreRefused(*unit) : std::nullopt;
  if (!reason) {
    return std::nullopt;
  }
  return "its zone's " + describe(*unit) + ", which takes its air, is left out: " + *reason;
}

bool feedsZoneUnit(const ModelObject& terminal) {
  return unitFedBy(terminal).has_value();
}

void forwardInletSideMixer(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (!isWrittenOnItsLoop(context, object)) {
    return;
  }
  const auto unit = unitFedBy(object);
  if (!unit) {
    context.leaveOut(object, whyTerminalIsLeftOut(object).value_or(""));
    return;
  }
  // Primary air and zone air mix ahead of the unit, which takes the mixer's outlet.
  IdfObject engine = context.copied(object, row, row.engineType);
  setField(engine, "ZoneHVAC Unit Object Type", typeName(*unit));
  setField(engine, "ZoneHVAC Unit Object Name", context.engineName(*unit));
  setField(engine, "Mixer Secondary Air Inlet Node Name", *inducedAirNode(context, object));
  setField(engine, "Mixer Connection Type", "InletSide");
  completeForEngine(engine);
  context.add(engine);
}

void forwardZoneAirUnit(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  if (const auto reason = whyNotWritten(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  const auto* side = zoneAirSideOf(object.iddObjectType());
  IdfObject engine = context.copied(object, row, row.engineType);
  fillModelDefaults(object, engine);
  dropUnwrittenTargets(object, engine);
  setField(engine, side->inletField, unitNode(context, object, "Inlet"));
  setField(engine, side->outletField, unitNode(context, object, "Outlet"));
  for (const auto& standIn : curveStandIns) {
    if (engine.iddObjectType() != IddObjectType(standIn.engineType) || !isEmptyField(engine, standIn.field)) {
      continue;
    }
    const std::string field = standIn.field;
    IdfObject curve{IddObjectType(standIn.curveType)};
    const std::string name = context.uniqueName(curve.iddObjectType(), context.engineName(object) + " "
                                                                         + field.substr(0, field.size() - std::string(" Name").size()));
    curve.setName(name);
    for (std::size_t i = 0; i < standIn.values.size(); ++i) {
      curve.setString(static_cast<unsigned>(i + 1), formatDouble(standIn.values[i]));
    }
    context.add(curve);
    setField(engine, field, name);
  }
  completeForEngine(engine);
  context.add(engine);
}

namespace {

  // How an air loop's air reaches a zone: through its terminal on the zone's
  // branch, or straight, where the engine needs a terminal of its own between
  // the branch's node and the zone. The zone takes the air in at `inlet`
  // and returns it at `returnNode`.
  struct ZoneFeed
  {
    std::optional<ModelObject> terminal;
    std::string straightFrom;
    std::string inlet;
    std::string returnNode;
  };

  std::optional<ZoneFeed> zoneFeed(ForwardContext& context, const model::AirLoopHVAC& loop,
                                   const model::ThermalZone& zone) {
    const auto toZone = loop.demandComponents(loop.zoneSplitters().front(), zone);
    const auto fromZone = loop.demandComponents(zone, loop.zoneMixer());
    if (toZone.size() < 3 || fromZone.size() < 2) {
      return std::nullopt;
    }
    ZoneFeed feed{std::nullopt, context.engineName(toZone[toZone.size() - 2]), {}, context.engineName(fromZone[1])};
    feed.inlet = feed.straightFrom;
    for (std::size_t i = 0; i < toZone.size(); ++i) {
      if (!isTerminal(toZone[i])) {
        continue;
      }
      if (engineTypeOf(toZone[i])) {
        feed.terminal = toZone[i];
      } else if (i > 0) {
        // A terminal left out: the air reaches the zone from the node ahead of it.
        feed.straightFrom = context.engineName(toZone[i - 1]);
      }
    }
    if (!feed.terminal) {
      // Named for the zone and which of its loops feeds it, so that its
      // set-point managers name it before the zone's terminal is written.
      const auto loops = zone.airLoopHVACs();
      const auto place = std::find(loops.begin(), loops.end(), loop) - loops.begin();
      feed.inlet = context.engineName(zone) + " Direct Air" + (place > 0 ? " " + std::to_string(place + 1) : "")
                   + " Outlet Node";
    }
    return feed;
  }

}  // namespace

std::string zoneInletNode(ForwardContext& context, const model::AirLoopHVAC& loop, const model::ThermalZone& zone) {
  const auto feed = zoneFeed(context, loop, zone);
  return feed ? feed->inlet : std::string();
}

// A zone's equipment connections and its equipment list: an air distribution
// unit around the terminal of each of its air loops, and its zone units, in
// the zone's cooling and heating order.
void writeZoneEquipment(ForwardContext& context, const model::ThermalZone& zone) {
  const std::string zoneName = context.engineName(zone);
  std::vector<std::string> inlets;
  std::vector<std::string> returns;
  std::vector<std::string> exhausts;
  // (the equipment it stands for, when it has one; the list group without its sequences)
  std::vector<std::pair<std::optional<ModelObject>, std::vector<std::string>>> entries;
  const auto loops = zone.airLoopHVACs();
  const auto zoneEquipment = zone.equipment();
  if (loops.empty() && zoneEquipment.empty()) {
    return;
  }
  for (const auto& loop : loops) {
    const auto feed = zoneFeed(context, loop, zone);
    if (!feed) {
      continue;
    }
    returns.push_back(feed->returnNode);
    const auto& terminal = feed->terminal;
    std::string terminalType;
    std::string terminalName;
    if (terminal) {
      terminalType = typeName(*engineTypeOf(*terminal));
      terminalName = context.engineName(*terminal);
      if (const auto secondary = inducedAirNode(context, *terminal)) {
        exhausts.push_back(*secondary);
      }
    } else {
      // A branch without a terminal feeds the zone straight: the engine needs a terminal there.
      IdfObject direct(T::AirTerminal_SingleDuct_ConstantVolume_NoReheat);
      terminalName = context.uniqueName(T::AirTerminal_SingleDuct_ConstantVolume_NoReheat, zoneName + " Direct Air");
      terminalType = typeName(T::AirTerminal_SingleDuct_ConstantVolume_NoReheat);
      direct.setName(terminalName);
      setField(direct, "Availability Schedule Name", context.engineName(loop.availabilitySchedule()));
      setField(direct, "Air Inlet Node Name", feed->straightFrom);
      setField(direct, "Air Outlet Node Name", feed->inlet);
      setField(direct, "Maximum Air Flow Rate", "autosize");
      context.add(direct);
    }
    // A terminal feeding a zone unit reaches the zone through the unit.
    if (!terminal || !feedsZoneUnit(*terminal)) {
      inlets.push_back(feed->inlet);
    }
    IdfObject unit(T::ZoneHVAC_AirDistributionUnit);
    const std::string unitName =
      context.uniqueName(T::ZoneHVAC_AirDistributionUnit, terminalName + " Air Distribution Unit");
    unit.setName(unitName);
    setField(unit, "Air Distribution Unit Outlet Node Name", feed->inlet);
    setField(unit, "Air Terminal Object Type", terminalType);
    setField(unit, "Air Terminal Name", terminalName);
    context.add(unit);
    entries.emplace_back(terminal, std::vector<std::string>{"ZoneHVAC:AirDistributionUnit", unitName});
  }
  for (const auto& equipment : zoneEquipment) {
    if (std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == equipment; })) {
      continue;
    }
    if (auto group = zoneEquipmentEntry(context, equipment, inlets, exhausts)) {
      entries.emplace_back(equipment, std::move(*group));
    }
  }
  if (entries.empty()) {
    return;
  }
  // Each order numbers what it lists; what it does not list follows.
  std::vector<std::vector<std::string>> sequences(entries.size(), std::vector<std::string>(2));
  for (const std::size_t column : {std::size_t(0), std::size_t(1)}) {
    int next = 0;
    for (const auto& equipment : column == 0 ? zone.equipmentInCoolingOrder() : zone.equipmentInHeatingOrder()) {
      for (std::size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].first == equipment && sequences[e][column].empty()) {
          sequences[e][column] = std::to_string(++next);
        }
      }
    }
    for (auto& sequence : sequences) {
      if (sequence[column].empty()) {
        sequence[column] = std::to_string(++next);
      }
    }
  }
  const auto modelList = zone.zoneHVACEquipmentList();
  const auto scheduleName = [&](const std::optional<model::Schedule>& schedule) {
    return schedule ? context.engineName(*schedule) : std::string();
  };
  Groups equipment;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    std::string coolingFraction;
    std::string heatingFraction;
    if (modelList && entries[e].first) {
      coolingFraction = scheduleName(modelList->sequentialCoolingFractionSchedule(*entries[e].first));
      heatingFraction = scheduleName(modelList->sequentialHeatingFractionSchedule(*entries[e].first));
    }
    equipment.push_back({entries[e].second.at(0), entries[e].second.at(1), sequences[e][0], sequences[e][1],
                         coolingFraction, heatingFraction});
  }
  IdfObject list(T::ZoneHVAC_EquipmentList);
  const std::string listName = context.uniqueName(T::ZoneHVAC_EquipmentList, zoneName + " Equipment");
  list.setName(listName);
  if (modelList) {
    setField(list, "Load Distribution Scheme", getField(*modelList, "Load Distribution Scheme").value_or(""));
  }
  list.setExtensibleGroups(equipment);
  context.add(list);
  IdfObject connections(T::ZoneHVAC_EquipmentConnections);
  setField(connections, "Zone Name", zoneName);
  setField(connections, "Zone Conditioning Equipment List Name", listName);
  if (!inlets.empty()) {
    setField(connections, "Zone Air Inlet Node or NodeList Name", nodeOrList(context, inlets, zoneName + " Inlet Nodes"));
  }
  if (!exhausts.empty()) {
    setField(connections, "Zone Air Exhaust Node or NodeList Name",
             nodeOrList(context, exhausts, zoneName + " Exhaust Nodes"));
  }
  setField(connections, "Zone Air Node Name", zoneAirNode(context, zone));
  if (!returns.empty()) {
    setField(connections, "Zone Return Air Node or NodeList Name",
             nodeOrList(context, returns, zoneName + " Return Nodes"));
  }
  context.add(connections);
}

void forwardZone(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  context.add(context.copied(object, row, row.engineType));
  const auto zone = object.cast<model::ThermalZone>();
  if (!zone.isPlenum()) {
    writeZoneEquipment(context, zone);
  }
}

// ---------------------------------------------------------------- reverse

namespace {

  // The surfaces a radiant unit names (itself or through their group, which
  // is then part of it) are those of its zone of the kind it heats, as the
  // model holds it: the kind, where it holds one, comes from them.
  void readRadiantSurfaces(ReverseContext& context, const WorkspaceObject& object, IdfObject& unit) {
    const Workspace& input = context.workspace();
    const std::string named = getField(object, "Surface Name or Radiant Surface Group Name").value_or("");
    std::vector<std::string> surfaces{named};
    context.readField(object, "Surface Name or Radiant Surface Group Name");
    if (const auto group = input.getObjectByTypeAndName(IddObjectType(T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup), named)) {
      context.readWith(*group, object);
      surfaces.clear();
      for (const auto& entry : group->extensibleGroups()) {
        surfaces.push_back(entry.getString(0).value_or(""));
      }
    }
    if (!unit.iddObject().getFieldIndex("Radiant Surface Type")) {
      return;
    }
    bool floors = false;
    bool ceilings = false;
    bool others = false;
    for (const auto& name : surfaces) {
      const auto surface = input.getObjectByTypeAndName(IddObjectType(T::BuildingSurface_Detailed), name);
      const std::string type = surface ? getField(*surface, "Surface Type").value_or("") : std::string();
      floors = floors || istringEqual(type, "Floor");
      ceilings = ceilings || istringEqual(type, "Ceiling") || istringEqual(type, "Roof");
      others = others || !(istringEqual(type, "Floor") || istringEqual(type, "Ceiling") || istringEqual(type, "Roof"));
    }
    setField(unit, "Radiant Surface Type",
             others || (!floors && !ceilings) ? "AllSurfaces"
             : floors && ceilings             ? "CeilingsandFloors"
             : floors                         ? "Floors"
                                              : "Ceilings");
  }

}  // namespace

void reverseRoomUnit(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject unit = context.copied(object, row, row.modelType);
  readRadiantSurfaces(context, object, unit);
  context.add(unit);
}

void reverseUnitWithWaterSides(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject unit(row.modelType);
  std::optional<WorkspaceObject> design;
  if (const auto name = getField(object, "Design Object"); name && !name->empty()) {
    design = context.workspace().getObjectByTypeAndName(IddObjectType(object.iddObject().name() + ":Design"), *name);
    if (design) {
      context.readField(object, "Design Object");
    }
  }
  // The unit's own design values first, so that its name comes from the unit.
  if (design) {
    context.copyInto(*design, unit, sameNames());
  }
  context.copyInto(object, unit, withoutPorts(row));
  readRadiantSurfaces(context, object, unit);
  for (const auto* side : waterSidesOf(row.modelType)) {
    const auto field = model::detail::partField(row.modelType, side->role);
    const bool always = std::any_of(model::detail::partSlots().begin(), model::detail::partSlots().end(), [&](const auto& slot) {
      return IddObjectType(slot.owner) == row.modelType && slot.role == side->role && slot.made;
    });
    if (!field || (!always && getField(object, side->inletField).value_or("").empty())) {
      continue;
    }
    IdfObject part{IddObjectType(side->partType)};
    context.copyInto(object, part, sameNames());
    if (design) {
      context.copyInto(*design, part, sameNames());
    }
    const std::string name =
      context.uniqueName(object.nameString() + (side->role == R::HeatingCoil ? " Heating Coil" : " Cooling Coil"));
    part.setName(name);
    unit.setString(*field, name);
    context.add(part);
  }
  context.add(unit);
}

void reverseWaterUseEquipment(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject equipment = context.copied(object, row, row.modelType);
  IdfObject definition(T::VT_WaterUse_Equipment_Definition);
  context.copyInto(object, definition, row);
  const std::string name = context.uniqueName(object.nameString() + " Definition");
  definition.setName(name);
  setField(equipment, "Definition Name", name);
  if (const auto zone = getField(object, "Zone Name"); zone && !zone->empty()) {
    if (const auto space = context.spaceOfZone(*zone)) {
      setField(equipment, "Space Name", *space);
    } else {
      context.warn(describe(object) + " names zone '" + *zone + "', which "
                   + context.absence("Zone", *zone, "the input does not hold") + "; it stands in no space");
    }
  }
  context.add(definition);
  context.add(equipment);
}

}  // namespace vantora::energyplus
