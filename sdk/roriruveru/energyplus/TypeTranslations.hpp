#ifndef RORIRUVERU_ENERGYPLUS_TYPETRANSLATIONS_HPP
#define RORIRUVERU_ENERGYPLUS_TYPETRANSLATIONS_HPP

// The translate functions of the rows that need more than a copy by field
// name. Each takes its context, the object and its row.

#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

#include <optional>

#include <string>
#include <utility>
#include <vector>

namespace vantora::model {
class AirLoopHVAC;
class HVACComponent;
class ThermalZone;
class Building;
class ControllerOutdoorAir;
class Loop;
class Model;
}

namespace vantora::energyplus {

// Building, with the convergence and warm-up settings of the simulation
// control and the geometry rules the vertices follow; written once per model.
void addBuildingAndGeometryRules(ForwardContext& context);
void forwardBuilding(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseBuilding(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

// Settings of the whole simulation. The contaminant balance gets a constant
// outdoor level where it follows a contaminant without a schedule; the
// capacitance multipliers serve every zone, so one that serves chosen zones
// cannot be read, nor a shadow calculation's shading zone groups.
void forwardContaminantBalance(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardCapacitanceMultiplier(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseCapacitanceMultiplier(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseShadowCalculation(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// The run period carries the model's year (see the year description), so
// that the engine's weekdays are the ones the schedules are written for;
// reading back, the year comes from the run period.
void forwardRunPeriod(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// The simulation control, its sizing runs left at their defaults on where the
// model autosizes what they size; written once per model, and also for a
// model without one when it needs a sizing run. A run switched off that the
// model needs is warned of: the engine would stop before it simulates.
void addSimulationControl(ForwardContext& context);
void forwardSimulationControl(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseRunPeriod(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// Why a setting the engine has no object for is lost, or empty where it holds
// only its defaults (or the engine has its object).
std::optional<std::string> whySettingIsNotWritten(const model::ModelObject& object);

void forwardSpace(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseZone(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseSpace(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void forwardSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void forwardSubSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseSubSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void forwardShadingSurface(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseShadingSurface(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseFrameAndDivider(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// The engine's surfaces, openings and shading given by position and size get
// the corners the engine makes of them (InputGeometry): surfaces and openings
// through reverseSurface and reverseSubSurface, shading here.
void reverseRectangularShading(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// For an input type that another type's translation reads: a loop's parts
// with their loop (reverseHVACLoops), a zone group into the multipliers of its
// zones (reverseZone).
void reverseReadElsewhere(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// Model field indices and values given in place of what a copy by name takes.
using GivenValues = std::vector<std::pair<unsigned, std::string>>;
// What the type of a surface or opening given by position and size says (its
// kind, boundary and exposure), and its outside boundary where the model's
// differs from the input's, with a warning: a surface facing another zone's
// air, where the input has no surface of its own, faces the one the engine
// makes there (addOtherSide), as do its openings; an adiabatic surface that
// an interzone surface faces, faces it in turn.
GivenValues givenSurfaceFields(ReverseContext& context, const WorkspaceObject& surface);
GivenValues givenOpeningFields(ReverseContext& context, const WorkspaceObject& opening);
// The vertices of a surface or opening: the input's own, or the corners the
// engine makes of one given by position and size. False, with a warning and
// the input object listed as not translated, where there are none.
bool readVertices(ReverseContext& context, IdfObject& modelObject, const WorkspaceObject& source);
// The surface or opening the engine makes to face one that faces another
// zone's air, added to face the model object read from it; nothing for others.
void addOtherSide(ReverseContext& context, const WorkspaceObject& source, const IdfObject& modelObject);
// A shading control, written once for each zone its windows lie in.
void forwardShadingControl(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardInteriorPartition(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// An F- or C-factor construction as the model holds it, where no surface
// takes it: those that do are written with the surfaces that take them.
void forwardGroundFactorConstruction(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// Release 22.2 holds an internal source's layers as a plain construction,
// which surfaces name, and the source itself in a property that names it;
// read back, the two make one model construction again.
void forwardInternalSourceConstruction(ForwardContext& context, const model::ModelObject& object,
                                       const TranslationRow& row);
void reverseInternalSourceConstruction(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// A construction, unless a heat source names it: it is read with that.
void reverseConstruction(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

// Loads with or without a definition, inside spaces or outside the building.
void forwardLoad(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseLoad(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

void forwardScheduleRuleset(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardScheduleYear(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// Interval schedules as compact schedules over the model's year.
void forwardScheduleFixedInterval(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardScheduleVariableInterval(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseScheduleYear(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseScheduleDay(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

// The lookup table, as the engine's table with its independent variables and
// their list; those two read back as part of the table (reverseWithItsTable).
void forwardLookupTable(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseLookupTable(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseWithItsTable(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// Why the engine does not get the lookup table (its points are no grid), or
// empty; also empty for any other object.
std::optional<std::string> whyTableIsLeftOut(const model::ModelObject& table);

// HVAC loops. A loop writes its branches, lists and paths, a zone its
// equipment list and connections; components write their own object. Reading back, the structure objects are
// left to reverseHVACLoops, which rebuilds the loops once the components and
// zones are in the model.
void forwardWithItsLoop(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardHVACComponent(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardAirLoop(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// The loops the engine would refuse as begun and not finished, each with why:
// the translation leaves them out with what only they hold.
std::vector<std::pair<model::Loop, std::string>> unfinishedLoops(const model::Model& model);
// Leaves them out of the model (a copy of the one translated), with what
// cannot run without them: a unit or terminal holding a part on one goes
// too, a terminal (or the inlet-side mixer feeding a unit) with its zone's
// branch, and a loop that is unfinished then goes in turn. Answers the
// warning for each object left out.
std::vector<std::string> leaveOutUnfinishedLoops(model::Model& model);
// The terminals on a zone's branch that the engine would not get, each with
// why: a water coil of its own on no plant loop, a fan it does not take, or
// the zone unit it feeds refused for such a part.
std::vector<std::pair<model::HVACComponent, std::string>> terminalsLeftOut(const model::Model& model);
// Leaves them out of the model (a copy of the one translated), each with its
// zone's branch, which would feed nothing; an air loop left serving no zone
// is then unfinished. Answers the warning for each terminal.
std::vector<std::string> leaveOutTerminals(model::Model& model);
void forwardOutdoorAirSystem(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardControllerOutdoorAir(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// A water coil's controller, listed by the air loop or outdoor-air system its coil is on.
void forwardControllerWaterCoil(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardPlantLoop(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseHVACComponent(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseHVACLoops(ReverseContext& context, model::Model& model);

// Sizing and zone controls. A zone's sizing brings its zone air distribution
// object; a shared thermostat or humidistat is written for each zone
// that uses it. Reading back waits for the zones and loops: reverseLater
// leaves the object to reverseHVACDesign, which puts the values on the
// sizing objects the model made and attaches the controls to their zones.
void forwardSizingZone(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardThermostat(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardHumidistat(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseLater(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseHVACDesign(ReverseContext& context, model::Model& model);

// Loop controls. Set-point managers on a loop's node, availability managers,
// the energy management sensors and actuators are written as themselves; a
// loop's list names its managers after its availability schedule's own, and
// an air loop's night cycle; the outdoor-air controller brings its mechanical
// ventilation controller. Reading back waits for the loops (reverseLater).
void forwardSetpointManager(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// A controlled coil holds its air outlet at a set-point: where the model gives
// the outlet none while the loop's supply outlet has a temperature set-point,
// a mixed-air manager sets it from the supply outlet's, less the supply fan's rise.
void giveCoilOutletSetpoint(ForwardContext& context, const model::HVACComponent& coil);
void forwardAvailabilityManager(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardEnergyManagementActuator(ForwardContext& context, const model::ModelObject& object,
                                     const TranslationRow& row);
void forwardEnergyManagementSensor(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// The list groups (type, name) of the loop's managers, written before.
std::vector<std::vector<std::string>> availabilityGroups(ForwardContext& context, const model::Loop& loop,
                                                         const std::string& loopName);
// Writes the controller's mechanical ventilation controller over the loop's zones; answers its name.
std::string writeMechanicalVentilation(ForwardContext& context, const model::ControllerOutdoorAir& controller,
                                       const model::AirLoopHVAC& loop);
void reverseHVACControls(ReverseContext& context, model::Model& model);

// Refrigeration and VRF systems. A refrigeration system writes its case and
// walk-in, compressor and transfer load lists; a walk-in its zone boundaries;
// both sub-cooler kinds are the engine's one. A VRF system writes its terminal
// list; a terminal serving a zone writes its fan and coils between its nodes.
// Reading back sets the relations once every object stands.
void forwardRefrigerationSystem(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardRefrigerationWalkIn(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardRefrigerationSubcooler(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardVRFSystem(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardVRFTerminal(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseWithItsSystem(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseRefrigerationSubcooler(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void reverseRefrigeration(ReverseContext& context, model::Model& model);
void reverseVariableRefrigerantFlow(ReverseContext& context, model::Model& model);
// Zone units, reheat terminals and heat-pump water heaters write their parts
// in a row between nodes of their own; a unit whose engine object holds its
// coil's water side stands for the coil on the plant loop's branch, a heat-pump
// water heater for its tank. A zone writes its equipment connections and list.
void forwardZone(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardZoneUnit(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardReheatTerminal(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// Baseboards, radiant units and cooling panels: no air passes them; a radiant
// one names the zone's surfaces its heat reaches.
void forwardRoomUnit(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// Beams hold their coils' water sides themselves; the induction terminal draws
// zone air through its coils into a mixer with the primary air.
void forwardBeamTerminal(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardInductionTerminal(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// A radiant unit, with the kind of surface it heats from the surfaces it names.
void reverseRoomUnit(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// A unit with its water sides in its own object, and the coils it holds.
void reverseUnitWithWaterSides(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
void forwardHeatPumpWaterHeater(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardWaterHeater(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void forwardWaterUseEquipment(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseWaterUseEquipment(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// Plant equipment: chillers, towers and fluid coolers between the nodes of
// their loops, the model's defaults kept where the engine's differ. An object
// the engine would refuse as the model holds it is left off its branch too.
void forwardPlantEquipment(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reversePlantEquipment(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// A central heat pump, warned of the modules the model does not hold.
void reverseCentralHeatPump(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// A vertical ground heat exchanger as the engine's system with its bore field and
// ground; a trench's undisturbed ground.
void forwardGroundHeatExchanger(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void completeGroundHeatExchanger(ForwardContext& context, const model::ModelObject& object, IdfObject& engine);
void reverseGroundHeatExchanger(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// Why the engine gets neither the object nor its branch entry, or empty.
std::optional<std::string> whyLeftOffItsBranch(const model::ModelObject& object);
// The model's defaults written where the engine's differ or it has none.
void keepModelDefaults(const model::ModelObject& object, IdfObject& engine, const TranslationRow& row);
// A stratified tank's model defaults and the heater set points the engine requires.
void completeStratifiedTank(ForwardContext& context, const model::ModelObject& tank, IdfObject& engine);
// A part as the engine object between the two air nodes, not yet added; empty,
// with a warning, for a type not written for the engine.
std::optional<IdfObject> unitPart(ForwardContext& context, const model::ModelObject& part, const std::string& inlet,
                                  const std::string& outlet);
// Empty autosizable fields autosized, and the values the engine requires where the model has none.
void completeForEngine(IdfObject& engine);
// Why the engine refuses the unit for its fan, or empty: zone units, fan-powered
// terminals and heat-pump water heaters take no component-model fan, and a
// unitary system cannot name a fan that is itself left out.
std::optional<std::string> whyItsFanIsRefused(const model::ModelObject& unit);
// Why the engine would refuse the unit or terminal for a part of its own, or
// empty: a fan it does not take, or a water coil on no plant loop, which it
// names and the engine gets without its water. One that writes its coils
// into its own object is not meant.
std::optional<std::string> whyItsPartsAreRefused(const model::ModelObject& holder);
// Why the engine gets no object of a type not written, where there is more
// to say (a unit's coil that belongs to no unit), or empty.
std::optional<std::string> whyNotWrittenForEngine(const model::ModelObject& object);
// Adds the node to the engine's list of nodes open to the weather.
void addOutdoorAirNode(ForwardContext& context, const std::string& node);
// An energy recovery ventilator: outdoor air through its heat exchanger's
// supply side and its supply fan into the zone, zone air back through the
// exchanger's exhaust side and the exhaust fan outdoors.
void forwardEnergyRecoveryVentilator(ForwardContext& context, const model::ModelObject& object,
                                     const TranslationRow& row);
// An inlet-side mixer mixes its primary air with zone air ahead of a unit of
// its zone (fan coil, packaged terminal unit, water-to-air heat pump), which
// takes the mixer's outlet instead of an outdoor-air mixer of its own.
void forwardInletSideMixer(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// Why the engine gets no terminal (an inlet-side mixer without a unit to feed), or empty.
std::optional<std::string> whyTerminalIsLeftOut(const model::ModelObject& terminal);
// Why the engine would get no inlet-side mixer though its zone has a unit to
// take its air: that unit is refused for a part of its own; else empty.
std::optional<std::string> whyItsZoneUnitIsLeftOut(const model::ModelObject& terminal);
// The inlet-side mixer whose air the zone unit takes, if any.
std::optional<model::ModelObject> inletSideMixerFeeding(const model::ModelObject& unit);
// Whether the terminal feeds a zone unit rather than its zone.
bool feedsZoneUnit(const model::ModelObject& terminal);
// Zone equipment with its own zone air nodes: the ideal loads system, the DX
// dehumidifier (with stand-in curves where it names none) and the zone exhaust fan.
void forwardZoneAirUnit(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// A zone's equipment connections and list: its air loops' terminals and its zone units.
void writeZoneEquipment(ForwardContext& context, const model::ThermalZone& zone);
// The node at which the zone takes in the loop's air, as the zone's equipment
// connections name it; empty where the loop has no branch to the zone.
std::string zoneInletNode(ForwardContext& context, const model::AirLoopHVAC& loop, const model::ThermalZone& zone);
// The equipment list group (type, name) of a zone unit, with the nodes it
// feeds and draws from; empty for equipment not written for the engine.
std::optional<std::vector<std::string>> zoneEquipmentEntry(ForwardContext& context, const model::ModelObject& equipment,
                                                           std::vector<std::string>& inlets,
                                                           std::vector<std::string>& exhausts);
// The zone air node a terminal draws air through itself (a fan-powered terminal).
std::optional<std::string> inducedAirNode(ForwardContext& context, const model::ModelObject& terminal);
// Parts in a row from `inlet` to `outlet`, through nodes named after the unit.
void writePartsInRow(ForwardContext& context, const model::ModelObject& unit,
                     const std::vector<model::HVACComponent>& parts, const std::string& inlet,
                     const std::string& outlet);
// A schedule of one value, for a field the engine requires and the model leaves empty; answers its name.
std::string constantScheduleFor(ForwardContext& context, const std::string& base, double value);

// Air-side equipment. A coil's stages, speeds or performance sets, a
// desuperheater's heat source and a coil system's exchanger and coil go into
// the coil's engine object (and objects of their own) by completeAirCoil,
// wherever the coil is written; `inlet` and `outlet` are its air nodes. A
// unitary system writes its parts in a row between its loop nodes; a coil
// system is written by the unit that holds it.
void completeAirCoil(ForwardContext& context, const model::ModelObject& object, IdfObject& engine,
                     const std::string& inlet, const std::string& outlet);
// Evaporative coolers and humidifiers: the model's defaults, and the nodes the
// engine needs that the model does not hold (a cooler's sensor node, an
// indirect cooler's secondary air taken from outdoors).
void completeAirEquipment(ForwardContext& context, const model::ModelObject& object, IdfObject& engine,
                          const TranslationRow& row);
// A DX coil straight on an air loop's branch or outdoor-air path goes to the
// engine inside the coil system it takes there (for a multi-speed coil, a
// unitary system holding the coil alone), around the coil's own nodes and
// held at the set-point of its outlet: written here, answering the type and
// name the branch or list names in the coil's place; empty for any other component.
std::optional<std::pair<std::string, std::string>> writeAirLoopCoilSystem(ForwardContext& context,
                                                                          const model::ModelObject& component);
// The coil (type, name) a system of the kinds writeAirLoopCoilSystem writes
// wraps: read back, such a system is its coil. A unitary system wraps one
// only where it holds a multi-speed DX coil alone, under set-point control.
// Empty for any other system.
std::optional<std::pair<std::string, std::string>> coilWrappedIn(const WorkspaceObject& system);
void reverseUnitarySystem(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);
// The engine type a unitary system is written as.
IddObjectType unitaryEngineType(const model::ModelObject& object);
void forwardUnitarySystem(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
// A part written by the unit or coil that owns it; one that belongs to none is left out.
void forwardWithItsOwner(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
void reverseStagedCoil(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_TYPETRANSLATIONS_HPP
