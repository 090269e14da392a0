// What the loops' translation and the zone equipment's translation share,
// so that neither calls into the other.

#include <roriruveru/energyplus/HVACTranslationShared.hpp>

#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using model::HVACComponent;
using model::ModelObject;
using R = model::detail::PartRole;
using T = IddObjectType;

namespace {

  // Values the engine requires where the model has none to give.
  struct RequiredValue
  {
    // Compared exactly with the type of the engine object being completed. A type may have several
    // rows, as Boiler_HotWater has for its fuel and its efficiency.
    T::domain type;
    const char* field;
    const char* value;
  };
  // completeForEngine applies these last and to empty fields only, so a value from the model wins:
  // an on-off fan with no pressure rise gets 500, one with 250 keeps it.
  const RequiredValue requiredValues[] = {
    {T::Fan_ConstantVolume, "Pressure Rise", "500"},
    {T::Fan_VariableVolume, "Pressure Rise", "500"},
    {T::Fan_OnOff, "Pressure Rise", "500"},
    {T::Coil_Heating_Fuel, "Fuel Type", "NaturalGas"},
    {T::Boiler_HotWater, "Fuel Type", "NaturalGas"},
    {T::Boiler_HotWater, "Nominal Thermal Efficiency", "0.8"},
    {T::Coil_Cooling_WaterToAirHeatPump_EquationFit, "Gross Rated Cooling COP", "3.5"},
    {T::Coil_Heating_WaterToAirHeatPump_EquationFit, "Gross Rated Heating COP", "3.5"},
    {T::Coil_WaterHeating_AirToWaterHeatPump_Pumped, "Rated Heating Capacity", "4000"},
    {T::ZoneHVAC_FourPipeFanCoil, "Capacity Control Method", "ConstantFanVariableFlow"},
    {T::ZoneHVAC_UnitVentilator, "Outdoor Air Control Type", "VariablePercent"},
    {T::WaterHeater_Mixed, "Heater Fuel Type", "Electricity"},
    {T::WaterHeater_Mixed, "Heater Thermal Efficiency", "1.0"},
    // The model places the collector on plant loops only.
    {T::SolarCollector_FlatPlate_PhotovoltaicThermal, "Thermal Working Fluid Type", "Water"},
  };

  // Unit type, coil role, coil type, then the unit's own inlet and outlet fields. The order of a
  // unit's rows matters: branchMemberOf falls back to the first, which is heating for the radiant
  // units and cooling for the four-pipe beam.
  const WaterSide waterSideRows[] = {
    {T::VT_ZoneHVAC_Baseboard_Convective_Water, R::HeatingCoil, T::VT_Coil_Heating_Water_Baseboard, "Inlet Node Name",
     "Outlet Node Name"},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, R::HeatingCoil, T::VT_Coil_Heating_Water_Baseboard_Radiant,
     "Inlet Node Name", "Outlet Node Name"},
    {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, R::CoolingCoil, T::VT_Coil_Cooling_Water_Panel_Radiant,
     "Water Inlet Node Name", "Water Outlet Node Name"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, R::HeatingCoil, T::VT_Coil_Heating_LowTemperatureRadiant_VariableFlow,
     "Heating Water Inlet Node Name", "Heating Water Outlet Node Name"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, R::CoolingCoil, T::VT_Coil_Cooling_LowTemperatureRadiant_VariableFlow,
     "Cooling Water Inlet Node Name", "Cooling Water Outlet Node Name"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, R::HeatingCoil, T::VT_Coil_Heating_LowTemperatureRadiant_ConstantFlow,
     "Heating Water Inlet Node Name", "Heating Water Outlet Node Name"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, R::CoolingCoil, T::VT_Coil_Cooling_LowTemperatureRadiant_ConstantFlow,
     "Cooling Water Inlet Node Name", "Cooling Water Outlet Node Name"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, R::CoolingCoil, T::VT_Coil_Cooling_CooledBeam,
     "Chilled Water Inlet Node Name", "Chilled Water Outlet Node Name"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, R::CoolingCoil, T::VT_Coil_Cooling_FourPipeBeam,
     "Chilled Water Inlet Node Name", "Chilled Water Outlet Node Name"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, R::HeatingCoil, T::VT_Coil_Heating_FourPipeBeam,
     "Hot Water Inlet Node Name", "Hot Water Outlet Node Name"},
  };

  // The coil's field name on the left, the unit's on the right. writeCoilCycling and
  // readCoilCycling both walk these pairs, so a new pair is carried in both directions.
  const CoilCyclingField coilCyclingRows[] = {
    {"Maximum Cycling Rate", "Maximum Cycling Rate"},
    {"Latent Capacity Time Constant", "Heat Pump Time Constant"},
    {"Fan Delay Time", "Heat Pump Fan Delay Time"},
  };
  // The units that run the coils, and the coils whose cycling they hold.
  const T::domain cyclingUnits[] = {T::ZoneHVAC_WaterToAirHeatPump, T::AirLoopHVAC_UnitarySystem};
  // These are model types, whereas cyclingUnits holds engine types. The two lists are tested
  // against different objects and can't be merged.
  const T::domain cyclingCoils[] = {T::VT_Coil_Cooling_DX_VariableSpeed, T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit,
                                    T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit};

  // Expects the model type of a coil; an engine type matches no row here.
  bool cyclesOnItsUnit(IddObjectType coilType) {
    return std::any_of(std::begin(cyclingCoils), std::end(cyclingCoils),
                       [&](T::domain type) { return coilType == IddObjectType(type); });
  }

  // The engine object of a unit that runs the cooling coil and holds its cycling.
  std::optional<WorkspaceObject> unitCycling(const Workspace& workspace, const std::string& coilType,
                                             const std::string& coilName) {
    // Water-to-air heat pumps are searched before unitary systems, and the first unit naming the
    // coil is returned.
    for (const auto type : cyclingUnits) {
      for (const auto& unit : workspace.getObjectsByType(IddObjectType(type))) {
        // Name and type must both match, because engine objects of different types may share a
        // name.
        if (istringEqual(getField(unit, "Cooling Coil Name").value_or(""), coilName)
            && istringEqual(getField(unit, "Cooling Coil Object Type").value_or(""), coilType)) {
          return unit;
        }
      }
    }
    // With no unit, readCoilCycling leaves the coil as it is, and warnOfValuesWithoutField reports
    // the cycling values that were set.
    return std::nullopt;
  }

  // Model values engine release 22.2 has no field for, by the model type
  // that holds them, or whose speeds do.
  struct ValueWithoutField
  {
    T::domain type;
    const char* field;
    // True when the field belongs to the speed objects that the coil points to from its extensible
    // groups, not to the coil itself.
    bool inSpeeds = false;
  };
  // Rows are matched to model objects, and setValue looks the field up by name. A name the type
  // does not have gives no value, and so no warning.
  const ValueWithoutField valuesWithoutField[] = {
    // 23.2 gave the water-to-air coils a part load curve in place of their unit's cycling.
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name"},
    // 23.2 gave each speed of the variable-speed coils its rated fan powers.
    {T::VT_Coil_Cooling_DX_VariableSpeed, "Rated Evaporator Fan Power Per Volume Flow Rate 2017", true},
    {T::VT_Coil_Cooling_DX_VariableSpeed, "Rated Evaporator Fan Power Per Volume Flow Rate 2023", true},
    {T::VT_Coil_Heating_DX_VariableSpeed, "Rated Supply Air Fan Power Per Volume Flow Rate 2017", true},
    {T::VT_Coil_Heating_DX_VariableSpeed, "Rated Supply Air Fan Power Per Volume Flow Rate 2023", true},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Rated Evaporator Fan Power Per Volume Flow Rate 2017",
     true},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Rated Evaporator Fan Power Per Volume Flow Rate 2023",
     true},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Rated Supply Air Fan Power Per Volume Flow Rate 2017",
     true},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Rated Supply Air Fan Power Per Volume Flow Rate 2023",
     true},
    // 23.2 let a load profile serve a steam loop.
    {T::VT_LoadProfile_Plant, "Plant Loop Fluid Type"},
    {T::VT_LoadProfile_Plant, "Degree of SubCooling"},
    {T::VT_LoadProfile_Plant, "Degree of Loop SubCooling"},
  };

  // The value the object holds in the field, unless empty or its default: a pointer as its target's name.
  std::optional<std::string> setValue(const ModelObject& object, const std::string& fieldName) {
    // A field that the object's type does not know counts as unset, so callers need not check for
    // it first.
    const auto index = object.iddObject().getFieldIndex(fieldName);
    if (!index || object.isEmpty(*index)) {
      return std::nullopt;
    }
    const auto field = object.iddObject().getField(*index);
    // A pointer is reported by its target's name and skips the default test below; one whose
    // target can't be found counts as unset.
    if (field->isObjectListField()) {
      const auto target = object.getTarget(*index);
      return target ? std::optional<std::string>(target->nameString()) : std::nullopt;
    }
    const std::string value = object.getString(*index).value_or("");
    // A value equal to the default is treated as nothing lost, which keeps the warnings to values
    // that differ from it.
    return isFieldDefault(*field, value) ? std::nullopt : std::optional<std::string>(value);
  }

  // The text in why is appended directly after "no field for it", so it has to be empty or begin
  // with a space.
  void warnWithoutField(ForwardContext& context, const std::string& holder, const std::string& field,
                        const std::string& value, const std::string& why) {
    context.warn(holder + ": '" + field + "' (" + value + ") is not written: engine release " + dictionaryReleaseText()
                 + " has no field for it" + why);
  }

}  // namespace

// Both spans view the arrays above without copying them. The arrays have static storage, so
// pointers to their rows stay valid for the whole run.
const std::span<const WaterSide> waterSides(waterSideRows);
const std::span<const CoilCyclingField> coilCyclingFields(coilCyclingRows);

// Takes an engine type, as a unit may be written as one of several engine types and not all of
// them have the cycling fields.
bool holdsCoilCycling(IddObjectType engineType) {
  return std::any_of(std::begin(cyclingUnits), std::end(cyclingUnits),
                     [&](T::domain type) { return engineType == IddObjectType(type); });
}

// Copies the cooling coil's cycling onto the engine object of its unit. Nothing is written unless
// the unit has a cooling coil, that coil is one of cyclingCoils, and the engine object is one of
// cyclingUnits. The heating coil is not consulted.
void writeCoilCycling(const ModelObject& unit, IdfObject& engine) {
  const auto coil = model::detail::partOf(unit, R::CoolingCoil);
  if (!coil || !cyclesOnItsUnit(coil->iddObjectType()) || !holdsCoilCycling(engine.iddObjectType())) {
    return;
  }
  // The coil's defaults too: the unit's own differ from them.
  for (const auto& [coilField, unitField] : coilCyclingFields) {
    // A pair whose coil field is unknown to this coil type is skipped, leaving the unit's field as
    // it was.
    if (const auto index = coil->iddObject().getFieldIndex(coilField)) {
      setField(engine, unitField, coil->getString(*index, true).value_or(""));
    }
  }
}

// The reverse of writeCoilCycling: input is the engine's coil object, coil the model-side object
// being filled. The values come from neither, but from the unit in the workspace that runs the
// coil.
void readCoilCycling(ReverseContext& context, const WorkspaceObject& input, IdfObject& coil) {
  if (!cyclesOnItsUnit(coil.iddObjectType())) {
    return;
  }
  // The unit refers to its coil by engine type name and object name, so the search uses those of
  // input, not those of coil.
  const auto unit = unitCycling(context.workspace(), input.iddObject().name(), input.nameString());
  if (!unit) {
    return;
  }
  // An empty field stands for the unit's default, which the engine runs the coil with.
  for (const auto& [coilField, unitField] : coilCyclingFields) {
    const auto index = unit->iddObject().getFieldIndex(unitField);
    const auto value = index ? unit->getString(*index, true) : std::nullopt;
    // With neither a value nor a default in the unit, the coil keeps what it already has.
    if (value && !value->empty()) {
      setField(coil, coilField, *value);
      // Reported against the unit, since that is the object the value was read from, not the coil
      // under translation.
      context.readField(*unit, unitField);
    }
  }
}

// Needs the finished workspace: objects and units are looked up in written, so a coil whose unit
// was added afterwards would be warned about although its cycling was written.
void warnOfValuesWithoutField(ForwardContext& context, const Workspace& written) {
  // Finds the engine object by the row's engine type and the name given in this translation. An
  // empty result means the object was not written, and its lost values are then not reported.
  const auto writtenAs = [&](const ModelObject& object) -> std::optional<WorkspaceObject> {
    const TranslationRow* row = rowForModelType(object.iddObjectType());
    return row ? written.getObjectByTypeAndName(row->engineType, context.engineName(object)) : std::nullopt;
  };
  for (const auto& [type, field, inSpeeds] : valuesWithoutField) {
    for (const auto& found : context.model().getObjectsByType(IddObjectType(type))) {
      const auto object = found.cast<ModelObject>();
      if (!writtenAs(object)) {
        continue;
      }
      if (!inSpeeds) {
        if (const auto value = setValue(object, field)) {
          warnWithoutField(context, describe(object), field, *value, "");
        }
        continue;
      }
      // The speed pointers follow the fixed fields, one field to a group. With 10 fixed fields,
      // the third speed has g = 2, is read at index 12 and is reported as speed 3.
      const unsigned first = object.numNonextensibleFields();
      for (unsigned g = 0; g < object.numExtensibleGroups(); ++g) {
        const auto speed = object.getModelObjectTarget<ModelObject>(first + g);
        // A group without a target is passed over but still counts, so the numbers in the warnings
        // match the groups' positions.
        const auto value = speed ? setValue(*speed, field) : std::nullopt;
        if (value) {
          warnWithoutField(context, describe(object) + ", speed " + std::to_string(g + 1), field, *value, "");
        }
      }
    }
  }
  // Where no unit holds a heat pump's cycling, nothing in 22.2 does.
  for (const auto type : cyclingCoils) {
    for (const auto& found : context.model().getObjectsByType(IddObjectType(type))) {
      const auto coil = found.cast<ModelObject>();
      const auto engine = writtenAs(coil);
      // Uses the same test as the reading side, on the written objects: if a unit names this coil,
      // writeCoilCycling has a place for its values and no warning is due.
      if (!engine || unitCycling(written, engine->iddObject().name(), engine->nameString())) {
        continue;
      }
      for (const auto& [coilField, unitField] : coilCyclingFields) {
        if (const auto value = setValue(coil, coilField)) {
          warnWithoutField(context, describe(coil), coilField, *value,
                           " where the coil stands: it takes a coil's cycling from the unitary system or zone "
                           "water-to-air heat pump that runs it");
        }
      }
    }
  }
}

// Returns the table's rows in table order: two for a radiant unit or four-pipe beam, one for a
// baseboard, none for a type without a row. The pointers refer to static rows and are not the
// caller's to free.
std::vector<const WaterSide*> waterSidesOf(IddObjectType type) {
  std::vector<const WaterSide*> sides;
  // Has to bind by reference, since the address of the row itself is kept beyond the loop.
  for (const auto& side : waterSides) {
    if (type == IddObjectType(side.unitType)) {
      sides.push_back(&side);
    }
  }
  return sides;
}

// A heat-pump water heater: its condenser pumps tank water, or wraps the tank.
bool isHeatPumpWaterHeater(IddObjectType type) {
  return type == T::VT_WaterHeater_HeatPump || type == T::VT_WaterHeater_HeatPump_WrappedCondenser;
}

// The zone a terminal feeds, as its zone's equipment.
std::optional<model::ThermalZone> zoneFedBy(const ModelObject& terminal) {
  // Walks the zones and their equipment lists on each call and returns the first zone that lists
  // the terminal; a terminal in no list gives an empty result.
  for (const auto& zone : terminal.model().getConcreteModelObjects<model::ThermalZone>()) {
    const auto equipment = zone.equipment();
    if (std::find(equipment.begin(), equipment.end(), terminal) != equipment.end()) {
      return zone;
    }
  }
  return std::nullopt;
}

// The engine type a model component is written as; empty when it is not written.
std::optional<IddObjectType> engineTypeOf(const ModelObject& component) {
  // A water coil inside a unit such as a baseboard is replaced by the unit, because the unit's
  // object is what stands on the branch. The coil and its unit therefore give the same engine
  // type.
  const ModelObject object = branchStandIn(component).value_or(component);
  const TranslationRow* row = rowForModelType(object.iddObjectType());
  const bool ownObject = row != nullptr
                         && (row->forward == forwardHVACComponent || row->forward == forwardReheatTerminal
                             || row->forward == forwardWaterHeater || row->forward == forwardBeamTerminal
                             || row->forward == forwardInductionTerminal || row->forward == forwardPlantEquipment
                             || row->forward == forwardInletSideMixer
                             || row->forward == forwardUnitarySystem || row->forward == forwardGroundHeatExchanger);
  // A beam without water is left out: its zone gets air straight from the loop.
  if (row != nullptr && row->forward == forwardBeamTerminal && whyNoWater(object)) {
    return std::nullopt;
  }
  if (row == nullptr || (!ownObject && !branchStandIn(component)) || whyLeftOffItsBranch(object)) {
    if (object.iddObjectType() == T::VT_AirLoopHVAC_OutdoorAirSystem) {
      return IddObjectType(T::AirLoopHVAC_OutdoorAirSystem);
    }
    return std::nullopt;
  }
  // A unitary system's engine type depends on the object, not just on its model type, so the row's
  // type is not used for it.
  return row->forward == forwardUnitarySystem ? unitaryEngineType(object) : row->engineType;
}

std::string typeName(IddObjectType type) {
  return type.valueDescription();
}

// Besides types whose main placement is the air demand branch, a mixer counts as a terminal,
// except the zone mixer and the return plenum, which are mixers but collect air from zones.
bool isTerminal(const ModelObject& object) {
  const auto type = object.iddObjectType();
  return model::detail::placementOf(type, "main") == static_cast<unsigned>(model::detail::Placement::AirDemandBranch)
         || (object.optionalCast<model::Mixer>() && type != T::VT_AirLoopHVAC_ZoneMixer
             && type != T::VT_AirLoopHVAC_ReturnPlenum);
}

// Built afresh from the zone's engine name on each call, so the parts of the translation agree on
// the node without storing it: "Office" gives "Office Air Node".
std::string zoneAirNode(ForwardContext& context, const model::ThermalZone& zone) {
  return context.engineName(zone) + " Air Node";
}

// A node name for one or more nodes: the node itself, or a node list.
std::string nodeOrList(ForwardContext& context, const std::vector<std::string>& nodes, const std::string& listName) {
  // One node needs no list object. Two or more, and also none, write a NodeList and return its
  // name.
  if (nodes.size() == 1) {
    return nodes.front();
  }
  IdfObject list(T::NodeList);
  // The wanted name may be taken, so callers have to refer to the returned name and not to
  // listName.
  const std::string name = context.uniqueName(T::NodeList, listName);
  list.setName(name);
  Groups groups;
  for (const auto& node : nodes) {
    groups.push_back({node});
  }
  list.setExtensibleGroups(groups);
  context.add(list);
  return name;
}

bool setsTemperature(const IdfObject& manager) {
  // The default counts when the field is empty, and the search is for part of the word, so
  // "MaximumTemperature" also qualifies.
  if (const auto index = manager.iddObject().getFieldIndex("Control Variable")) {
    return asciiUpper(manager.getString(*index, true).value_or("")).find("TEMPERATURE") != std::string::npos;
  }
  // Managers without a control variable are judged by type name: one whose name contains
  // "Humidity" does not set temperature, and the rest are taken to.
  return asciiUpper(manager.iddObject().name()).find("HUMIDITY") == std::string::npos;
}

std::vector<std::string> nodesNamed(const Workspace& workspace, const std::string& nodeOrList,
                                    std::optional<WorkspaceObject>* list) {
  // The counterpart of nodeOrList when reading: a name that belongs to no NodeList is taken as the
  // node itself and returned alone.
  auto found = workspace.getObjectByTypeAndName(T(T::NodeList), nodeOrList);
  if (!found) {
    return {nodeOrList};
  }
  std::vector<std::string> nodes;
  for (const auto& group : found->extensibleGroups()) {
    nodes.push_back(group.getString(0).value_or(""));
  }
  // The caller's list is set only when one was found, and otherwise keeps its old value. The move
  // comes after the groups have been read, as found is not usable afterwards.
  if (list) {
    *list = std::move(found);
  }
  return nodes;
}

// Unlike nodeOrList, this writes a list object even for a single group, and for any list type. The
// returned name may differ from baseName.
std::string writeList(ForwardContext& context, IddObjectType type, const std::string& baseName, const Groups& groups) {
  IdfObject list(type);
  const std::string name = context.uniqueName(type, baseName);
  list.setName(name);
  list.setExtensibleGroups(groups);
  context.add(list);
  return name;
}

void completeForEngine(IdfObject& engine) {
  const IddObject idd = engine.iddObject();
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    const auto field = idd.getField(i);
    if (!field || !engine.isEmpty(i)) {
      continue;
    }
    // A required field is autosized even if it has a default; an optional one only if it has none.
    // An optional field with a default stays empty, so that the default applies.
    if (field->isAutosizable() && (field->isRequired() || !field->defaultValue())) {
      engine.setString(i, "autosize");
    } else if (field->isAutocalculatable() && field->isRequired()) {
      engine.setString(i, "autocalculate");
    }
  }
  // Runs after the loop above, so a field just set to "autosize" is no longer empty and is not
  // replaced by a fixed value.
  for (const auto& required : requiredValues) {
    if (engine.iddObjectType() == IddObjectType(required.type) && getField(engine, required.field).value_or("").empty()) {
      setField(engine, required.field, required.value);
    }
  }
}

void leaveOutOffTheLoops(ForwardContext& context, const ModelObject& component) {
  // A terminal that serves as an air loop's design terminal is expected to be on no loop, so it is
  // passed over without a message.
  for (const auto& loop : component.getModelObjectSources<model::AirLoopHVAC>(model::AirLoopHVAC::iddObjectType())) {
    if (loop.designZoneTerminal() == component) {
      return;
    }
  }
  context.leaveOut(component, "it is on no loop");
}

// False means the caller must not write the terminal, and the reason has been reported here,
// except for a loop's design terminal, which is skipped silently.
bool isWrittenOnItsLoop(ForwardContext& context, const ModelObject& terminal) {
  const auto component = terminal.cast<HVACComponent>();
  const auto loop = component.airLoopHVAC();
  if (!loop) {
    leaveOutOffTheLoops(context, terminal);
    return false;
  }
  // Older files may hold one behind its zone: the engine would find it on no
  // zone's equipment, and the zone fed without it.
  const auto outlet = model::detail::placedOutletNode(component.getImpl());
  // A zone upstream of the terminal's outlet shows that the air has already passed through that
  // zone. A terminal without an outlet node yields no zone and is accepted.
  const auto zone =
    outlet ? IdfObject::optionalCastImpl<model::ThermalZone>(model::detail::zoneUpstreamOf(outlet)) : std::nullopt;
  if (zone) {
    context.error(describe(terminal) + " lies behind " + describe(*zone) + " on the return path of "
                  + describe(*loop)
                  + ", where the engine takes no terminal; it is left out: place it between the zone splitter and "
                    "its zone");
    return false;
  }
  return true;
}

std::optional<std::string> whyNoWater(const ModelObject& unit) {
  // An empty result means there is no objection: either the type has no water side, or at least
  // one of its coils is on a plant loop.
  const auto sides = waterSidesOf(unit.iddObjectType());
  if (sides.empty()) {
    return std::nullopt;
  }
  bool anyPart = false;
  for (const auto* side : sides) {
    if (const auto part = model::detail::partOf(unit, side->role)) {
      anyPart = true;
      // One connected coil is enough. A radiant unit with its heating coil on a loop and its
      // cooling coil on none is still written.
      if (part->plantLoop()) {
        return std::nullopt;
      }
    }
  }
  return std::string(anyPart ? "its coil is on no plant loop" : "it has no coil");
}

std::optional<HVACComponent> unitHolding(const HVACComponent& part) {
  // The HVAC container is asked first, and the zone equipment container only when there is none.
  if (auto unit = part.containingHVACComponent()) {
    return unit;
  }
  if (auto unit = part.containingZoneHVACComponent()) {
    return unit->cast<HVACComponent>();
  }
  return std::nullopt;
}

std::optional<ModelObject> branchStandIn(const ModelObject& object) {
  const auto component = object.optionalCast<HVACComponent>();
  const auto unit = component ? unitHolding(*component) : std::nullopt;
  if (!unit) {
    return std::nullopt;
  }
  // The tank stands on the plant branch in the model, but the engine object there is the whole
  // heat-pump water heater. A unit without a tank compares unequal.
  if (isHeatPumpWaterHeater(unit->iddObjectType()) && model::detail::partOf(*unit, R::Tank) == *component) {
    return *unit;
  }
  for (const auto* side : waterSidesOf(unit->iddObjectType())) {
    if (model::detail::partOf(*unit, side->role) == *component) {
      return *unit;
    }
  }
  return std::nullopt;
}

bool isWrittenWithItsUnit(const ModelObject& object) {
  const auto component = object.optionalCast<HVACComponent>();
  const auto unit = component ? unitHolding(*component) : std::nullopt;
  if (!unit) {
    return false;
  }
  // Units written by forwardHVACComponent, or having no row, give false; for those the part is not
  // counted as covered by its unit.
  const TranslationRow* row = rowForModelType(unit->iddObjectType());
  return row != nullptr && row->forward != forwardHVACComponent;
}

std::string outdoorAirRequirementFor(ForwardContext& context, const ModelObject& terminal) {
  if (const auto zone = zoneFedBy(terminal)) {
    // The first space with a requirement decides for the whole zone; later spaces are not combined
    // with it.
    for (const auto& space : zone->spaces()) {
      if (const auto requirement = space.designSpecificationOutdoorAir()) {
        return context.engineName(*requirement);
      }
    }
  }
  // None in the zone: the engine's own default rate per person.
  IdfObject requirement(T::DesignSpecification_OutdoorAir);
  const std::string name =
    context.uniqueName(T::DesignSpecification_OutdoorAir, context.engineName(terminal) + " Outdoor Air");
  requirement.setName(name);
  setField(requirement, "Outdoor Air Method", "Flow/Person");
  // In cubic metres per second: ten people would call for 0.0944.
  setField(requirement, "Outdoor Air Flow per Person", "0.00944");
  context.add(requirement);
  return name;
}

std::optional<HVACComponent> branchMemberOf(const HVACComponent& component, const std::optional<WorkspaceObject>& input,
                                            const std::string& inletNode) {
  // The reverse of branchStandIn: given the unit read from a branch, it finds the part the model
  // places there, which is the tank for these heaters.
  if (isHeatPumpWaterHeater(component.iddObjectType())) {
    return model::detail::partOf(component, R::Tank);
  }
  const auto sides = waterSidesOf(component.iddObjectType());
  if (sides.empty()) {
    return std::nullopt;
  }
  // The engine holds no coil object for such a unit: the unit's object gave
  // it back, or the model makes it. The branch's inlet node tells the sides apart.
  auto unit = component.cast<ModelObject>();
  // Must come before partOf below, which could otherwise find no coil in the unit.
  model::detail::makeMissingParts(unit);
  // Used when there is no input object or no inlet field matches the branch's node.
  const WaterSide* side = sides.front();
  for (const auto* candidate : sides) {
    // For a radiant unit whose "Cooling Water Inlet Node Name" equals inletNode, this picks the
    // cooling coil. If both inlets name the same node, the later row wins.
    if (input && istringEqual(getField(*input, candidate->inletField).value_or(""), inletNode)) {
      side = candidate;
    }
  }
  return model::detail::partOf(unit, side->role);
}

}  // namespace vantora::energyplus
