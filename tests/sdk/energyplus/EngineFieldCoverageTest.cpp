// Every field of an engine HVAC or refrigeration object that a modeller sets
// (a value, a schedule, a curve, a zone or design object) has a field on the
// model's type, on a part whose values the translator copies onto the same
// engine object, or a reason below why not. Names, nodes, the component
// references the model keeps as ports or parts, and what the translator
// derives from the loops do not count.

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::energyplus;
using T = IddObjectType;

namespace {

// hvacPairs keeps a model type only if its dictionary group is one of these strings, compared
// exactly. A new group has to be added here before the test looks at its types, and a renamed one
// takes its types out of the walk until this list follows.
const std::set<std::string> hvacGroups = {
  "Loops and nodes",  "Unitary systems",   "Air terminals",         "Availability managers",
  "Plant equipment",  "Coils",             "Air-side components",   "Curves and tables",
  "Setpoint managers", "Zone equipment",   "Refrigeration",
};

// Model types the translator writes as engine types of another name (or as
// several engine objects), each checked against the model type too.
const std::vector<std::pair<T::domain, T::domain>> otherNamedPairs = {
  {T::VT_WaterHeater_HeatPump, T::WaterHeater_HeatPump_PumpedCondenser},
  {T::VT_Coil_WaterHeating_AirToWaterHeatPump, T::Coil_WaterHeating_AirToWaterHeatPump_Pumped},
  {T::VT_AirTerminal_SingleDuct_InletSideMixer, T::AirTerminal_SingleDuct_Mixer},
  {T::VT_AirLoopHVAC_UnitaryCoolOnly, T::AirLoopHVAC_UnitaryHeatCool},
  {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_System},
  {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_Vertical_Properties},
  {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_Vertical_Array},
  {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_ResponseFactors},
  {T::VT_GroundHeatExchanger_Vertical, T::Site_GroundTemperature_Undisturbed_KusudaAchenbach},
  {T::VT_Refrigeration_Subcooler_Mechanical, T::Refrigeration_Subcooler},
  {T::VT_Refrigeration_Subcooler_LiquidSuction, T::Refrigeration_Subcooler},
  {T::VT_Table_MultiVariableLookup, T::Table_Lookup},
  {T::VT_Table_MultiVariableLookup, T::Table_IndependentVariableList},
  {T::VT_Table_MultiVariableLookup, T::Table_IndependentVariable},
  {T::VT_Sizing_Zone, T::DesignSpecification_ZoneAirDistribution},
  {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design},
  {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design},
  {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow_Design},
  {T::VT_CentralHeatPumpSystem, T::ChillerHeaterPerformance_Electric_EIR},
};

// Engine fields of those pairs the translator writes from a model field of
// another name (engine type, engine field, model field).
struct HeldAs
{
  // Compared exactly with the engine dictionary's type name, case included. The model type is not
  // part of a row, so the row applies to whichever model type is paired with this engine type.
  const char* engineType;
  // Compared without regard to case, unlike the type above it.
  const char* engineField;
  // Looked up on the paired model type; the row counts only if the field exists there.
  const char* modelField;
};
// A row says where a value comes from, not how it is converted. Borehole Diameter is written from
// Bore Hole Radius, so the translator has to double it, and this table does not check that. One
// model field may stand behind several engine fields, as Ground Thermal Heat Capacity does for
// both soil density and specific heat.
const HeldAs heldAs[] = {
  {"DesignSpecification:ZoneAirDistribution", "Zone Air Distribution Effectiveness in Cooling Mode",
   "Design Zone Air Distribution Effectiveness in Cooling Mode"},
  {"DesignSpecification:ZoneAirDistribution", "Zone Air Distribution Effectiveness in Heating Mode",
   "Design Zone Air Distribution Effectiveness in Heating Mode"},
  {"GroundHeatExchanger:Vertical:Properties", "Borehole Length", "Bore Hole Length"},
  {"GroundHeatExchanger:Vertical:Properties", "Borehole Diameter", "Bore Hole Radius"},
  {"GroundHeatExchanger:Vertical:Properties", "Pipe Outer Diameter", "Pipe Out Diameter"},
  {"GroundHeatExchanger:Vertical:Array", "Number of Boreholes in X-Direction", "Number of Bore Holes"},
  {"GroundHeatExchanger:Vertical:Array", "Number of Boreholes in Y-Direction", "Number of Bore Holes"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Soil Thermal Conductivity", "Ground Thermal Conductivity"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Soil Density", "Ground Thermal Heat Capacity"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Soil Specific Heat", "Ground Thermal Heat Capacity"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Average Soil Surface Temperature", "Ground Temperature"},
  {"Table:Lookup", "Normalization Method", "Normalization Reference"},
  {"Table:Lookup", "Normalization Divisor", "Normalization Reference"},
  {"Table:Lookup", "Minimum Output", "Minimum Table Output"},
  {"Table:Lookup", "Maximum Output", "Maximum Table Output"},
  {"Table:Lookup", "Output Value 1", "Output Value"},
  {"Table:IndependentVariable", "Extrapolation Method", "Interpolation Method"},
  {"Table:IndependentVariable", "Minimum Value", "Minimum Value of X1"},
  {"Table:IndependentVariable", "Maximum Value", "Maximum Value of X1"},
  {"Table:IndependentVariable", "Unit Type", "Input Unit Type for X1"},
  {"Table:IndependentVariable", "Value 1", "X1 Value"},
};

// Coils whose stages become the engine's "Speed …" groups.
const std::vector<std::pair<T::domain, T::domain>> stageParts = {
  {T::VT_Coil_Cooling_DX_MultiSpeed, T::VT_Coil_Cooling_DX_MultiSpeed_StageData},
  {T::VT_Coil_Heating_DX_MultiSpeed, T::VT_Coil_Heating_DX_MultiSpeed_StageData},
  {T::VT_Coil_Cooling_DX_VariableSpeed, T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData},
  {T::VT_Coil_Heating_DX_VariableSpeed, T::VT_Coil_Heating_DX_VariableSpeed_SpeedData},
  {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit,
   T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData},
  {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit,
   T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData},
};

// One engine field, or all the fields of one engine type, that may lack a model field. A row must
// be used at least once in the coverage test, which fails for a row that excuses nothing.
struct Exception
{
  // Compared exactly, case included, with the engine dictionary's type name.
  const char* engineType;
  // Either a field name, compared exactly, or a single star that stands for whatever field of the
  // type is still uncovered.
  const char* field;
  // For the reader of the table: matching goes by type and field alone.
  const char* reason;
};

// The engine's release has these fields where the model's type has none: its defaults stand.
constexpr const char* unitaryDefault = "the model's unitary system holds none: the engine's default stands";
// Shared by seven rows: the water flow rate, three evaporative condenser fields and three basin
// heater fields, 1 + 3 + 3.
constexpr const char* noWaterCondenser =
  "the model's VRF system holds no water or evaporative condenser fields, whatever its condenser type: the engine's "
  "default stands";
// Shared by fourteen rows: two outdoor temperature limits and then, for the capacity and the
// energy of both cooling and heating, a curve, an initial fraction and a time constant, 2 + 4 x 3.
constexpr const char* noRecoveryDynamics =
  "the model's VRF system holds no heat recovery changeover: the engine's default stands";
// Shared by single-speed, two-speed and two-stage coils. If the model's coil type gains one of
// these fields, the row for it has to go, since modelHolds then finds the field and the row is
// never used.
constexpr const char* dxCoilDefault = "the model's DX coil holds none: the engine's default stands";

// Kept short on purpose: each entry is a field a user cannot set.
const Exception exceptions[] = {
  {"AirLoopHVAC:UnitarySystem", "Maximum Supply Air Temperature", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Maximum Outdoor Dry-Bulb Temperature for Supplemental Heater Operation", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Fraction of On-Cycle Power Use", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Ancillary On-Cycle Electric Power", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Ancillary Off-Cycle Electric Power", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Design Heat Recovery Water Flow Rate", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Maximum Temperature for Heat Recovery", unitaryDefault},
  {"AirLoopHVAC:UnitarySystem", "Design Specification Multispeed Object Name",
   "the speeds' air flows are the multi-speed coils' own"},
  {"ZoneHVAC:WaterToAirHeatPump", "Fraction of On-Cycle Power Use",
   "the model's coils hold their part load, not this share: the engine's default stands"},
  {"AirConditioner:VariableRefrigerantFlow", "Piping Correction Factor for Height in Cooling Mode Coefficient",
   "the model's VRF system corrects for piping height by its piping curves only"},
  {"AirConditioner:VariableRefrigerantFlow", "Piping Correction Factor for Height in Heating Mode Coefficient",
   "the model's VRF system corrects for piping height by its piping curves only"},
  {"AirConditioner:VariableRefrigerantFlow", "Water Condenser Volume Flow Rate", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Evaporative Condenser Effectiveness", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Evaporative Condenser Air Flow Rate", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Evaporative Condenser Pump Rated Power Consumption", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Basin Heater Capacity", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Basin Heater Setpoint Temperature", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Basin Heater Operating Schedule Name", noWaterCondenser},
  {"AirConditioner:VariableRefrigerantFlow", "Minimum Outdoor Temperature in Heat Recovery Mode", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Maximum Outdoor Temperature in Heat Recovery Mode", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Cooling Capacity Modifier Curve Name", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Initial Heat Recovery Cooling Capacity Fraction", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Cooling Capacity Time Constant", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Cooling Energy Modifier Curve Name", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Initial Heat Recovery Cooling Energy Fraction", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Cooling Energy Time Constant", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Heating Capacity Modifier Curve Name", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Initial Heat Recovery Heating Capacity Fraction", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Heating Capacity Time Constant", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Heating Energy Modifier Curve Name", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Initial Heat Recovery Heating Energy Fraction", noRecoveryDynamics},
  {"AirConditioner:VariableRefrigerantFlow", "Heat Recovery Heating Energy Time Constant", noRecoveryDynamics},
  {"PlantLoop", "Plant Equipment Operation Scheme Name", "written from the loop's operation schemes"},
  {"Sizing:Zone", "Design Specification Zone Air Distribution Object Name",
   "written from the zone sizing's own air distribution effectiveness fields"},
  {"Sizing:Zone", "Account for Dedicated Outdoor Air System",
   "the model sizes zones without a dedicated outdoor-air system: the engine's No stands"},
  {"Sizing:Zone", "Dedicated Outdoor Air System Control Strategy", "read only with a dedicated outdoor-air system"},
  {"Sizing:Zone", "Dedicated Outdoor Air Low Setpoint Temperature for Design",
   "read only with a dedicated outdoor-air system"},
  {"Sizing:Zone", "Dedicated Outdoor Air High Setpoint Temperature for Design",
   "read only with a dedicated outdoor-air system"},
  {"Coil:Heating:Water", "Design Water Temperature Difference",
   "left empty, the engine takes the plant loop sizing's difference, which the model holds"},
  {"Coil:Cooling:Water", "Design Water Temperature Difference",
   "left empty, the engine takes the plant loop sizing's difference, which the model holds"},
  {"Pump:VariableSpeed", "Pump Flow Rate Schedule Name", "the model's pump follows its loop's demand, unscheduled"},
  {"Pump:ConstantSpeed", "Pump Flow Rate Schedule Name", "the model's pump follows its loop's demand, unscheduled"},
  {"AirTerminal:SingleDuct:ConstantVolume:NoReheat", "Design Specification Outdoor Air Object Name",
   "the model's terminal supplies its air flow whatever the zone's outdoor air: the engine's default stands"},
  {"AirTerminal:SingleDuct:ConstantVolume:NoReheat", "Per Person Ventilation Rate Mode",
   "read only with an outdoor air requirement, which the model's terminal does not name"},
  {"HeatPump:WaterToWater:EquationFit:Heating", "Companion Cooling Heat Pump Name",
   "the companion is found from the plant loops"},
  {"HeatPump:WaterToWater:EquationFit:Cooling", "Companion Heating Heat Pump Name",
   "the companion is found from the plant loops"},
  {"CoolingTower:VariableSpeed", "Model Coefficient Name", "the model has no user coefficient sets; built-in models only"},
  {"GroundHeatExchanger:HorizontalTrench", "Undisturbed Ground Temperature Model Type",
   "the translator writes the ground temperature model from the trench's soil fields"},
  {"GroundHeatExchanger:HorizontalTrench", "Undisturbed Ground Temperature Model Name",
   "the translator writes the ground temperature model from the trench's soil fields"},
  {"SolarCollector:IntegralCollectorStorage", "Boundary Condition Model Name",
   "the model has no other-side conditions model"},
  {"SolarCollector:FlatPlate:PhotovoltaicThermal", "Photovoltaic Name", "the model has no photovoltaic generator"},
  {"SolarCollector:FlatPlate:PhotovoltaicThermal", "Thermal Working Fluid Type",
   "the model places the collector on plant loops only: always water"},
  {"Refrigeration:Condenser:AirCooled", "Air Inlet Node Name or Zone Name", "a node or the condenser's zone, from placement"},
  {"Coil:Cooling:DX:SingleSpeed", "Basin Heater Capacity", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Basin Heater Setpoint Temperature", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Basin Heater Operating Schedule Name", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Sensible Heat Ratio Function of Temperature Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Sensible Heat Ratio Function of Flow Fraction Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Report ASHRAE Standard 127 Performance Ratings", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Zone Name for Condenser Placement", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Region number for calculating HSPF", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Zone Name for Evaporator Placement", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Secondary Coil Air Flow Rate", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Secondary Coil Fan Flow Scaling Factor", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Nominal Sensible Heat Ratio of Secondary Coil", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Sensible Heat Ratio Modifier Function of Temperature Curve Name", dxCoilDefault},
  {"Coil:Heating:DX:SingleSpeed", "Sensible Heat Ratio Modifier Function of Flow Fraction Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "High Speed Evaporative Condenser Effectiveness", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "High Speed Evaporative Condenser Air Flow Rate", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "High Speed Evaporative Condenser Pump Rated Power Consumption", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Low Speed Evaporative Condenser Effectiveness", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Low Speed Evaporative Condenser Air Flow Rate", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Low Speed Evaporative Condenser Pump Rated Power Consumption", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Basin Heater Capacity", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Basin Heater Setpoint Temperature", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Basin Heater Operating Schedule Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Sensible Heat Ratio Function of Temperature Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Sensible Heat Ratio Function of Flow Fraction Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Low Speed Sensible Heat Ratio Function of Temperature Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Low Speed Sensible Heat Ratio Function of Flow Fraction Curve Name", dxCoilDefault},
  {"Coil:Cooling:DX:TwoSpeed", "Zone Name for Condenser Placement", dxCoilDefault},
  {"Coil:Cooling:DX:TwoStageWithHumidityControlMode", "Basin Heater Capacity", dxCoilDefault},
  {"Coil:Cooling:DX:TwoStageWithHumidityControlMode", "Basin Heater Setpoint Temperature", dxCoilDefault},
  {"Coil:Cooling:DX:TwoStageWithHumidityControlMode", "Basin Heater Operating Schedule Name", dxCoilDefault},
  {"Coil:Cooling:DX:SingleSpeed", "Rated Evaporator Fan Power Per Volume Flow Rate 2017",
   "held as \"Rated Evaporator Fan Power Per Volume Flow Rate\" and written by the translator"},
  {"Coil:Heating:DX:SingleSpeed", "Rated Supply Fan Power Per Volume Flow Rate 2017",
   "held as \"Rated Supply Fan Power Per Volume Flow Rate\" and written by the translator"},
  {"WaterHeater:HeatPump:WrappedCondenser", "Inlet Air Zone Name", "the zone the heater stands in, from placement"},
  {"WaterHeater:HeatPump:PumpedCondenser", "Inlet Air Zone Name", "the zone the heater stands in, from placement"},
  {"WaterHeater:HeatPump:PumpedCondenser", "Inlet Air Configuration",
   "zone air where the heater stands in a zone, else outdoor air: the nodes written follow it"},
  {"ZoneHVAC:EquipmentList", "Zone Equipment Heating or No-Load Sequence",
   "held as \"Zone Equipment Heating Sequence\" and written by the translator"},
  {"Controller:MechanicalVentilation", "*", "the zone groups are written from the air loop's zones"},
  {"CentralHeatPumpSystem", "*", "the module groups are written from the model's modules"},
  {"Coil:Heating:Gas:MultiStage", "*", "the stage groups are written from the coil's stages"},
  {"AirTerminal:SingleDuct:Mixer", "Mixer Connection Type", "always InletSide: the model's type is the inlet-side mixer"},
  {"GroundHeatExchanger:System", "Undisturbed Ground Temperature Model Type",
   "the translator writes the ground temperature model from the exchanger's ground fields"},
  {"GroundHeatExchanger:System", "Undisturbed Ground Temperature Model Name",
   "the translator writes the ground temperature model from the exchanger's ground fields"},
  {"GroundHeatExchanger:System", "GHE:Vertical:ResponseFactors Object Name",
   "the translator writes the bore field from the exchanger's own fields"},
  {"GroundHeatExchanger:System", "GHE:Vertical:Array Object Name",
   "the translator writes the bore field from the exchanger's own fields"},
  {"GroundHeatExchanger:System", "GHE:Vertical:Single Object Name",
   "the translator writes the bore field from the exchanger's own fields"},
  {"GroundHeatExchanger:Vertical:Array", "GHE:Vertical:Properties Object Name", "names the properties written with it"},
  {"GroundHeatExchanger:ResponseFactors", "*",
   "the model holds no g-function: the engine computes it from the bore field the translator writes"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Average Amplitude of Surface Temperature",
   "the exchanger's one ground temperature holds all year"},
  {"Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Phase Shift of Minimum Surface Temperature",
   "the exchanger's one ground temperature holds all year"},
  {"Refrigeration:Subcooler", "Subcooler Type", "follows from the model's type: each kind is a type of its own"},
  {"Refrigeration:Subcooler", "Capacity-Providing System", "a field of the other kind, a model type of its own"},
  {"Refrigeration:Subcooler", "Outlet Control Temperature", "a field of the other kind, a model type of its own"},
  {"Refrigeration:Subcooler", "Liquid Suction Design Subcooling Temperature Difference",
   "a field of the other kind, a model type of its own"},
  {"Refrigeration:Subcooler", "Design Liquid Inlet Temperature", "a field of the other kind, a model type of its own"},
  {"Refrigeration:Subcooler", "Design Vapor Inlet Temperature", "a field of the other kind, a model type of its own"},
  {"Table:Lookup", "External File Name", "the model holds the table's points itself"},
  {"Table:Lookup", "External File Column Number", "the model holds the table's points itself"},
  {"Table:Lookup", "External File Starting Row Number", "the model holds the table's points itself"},
  {"Table:IndependentVariable", "External File Name", "the model holds the table's points itself"},
  {"Table:IndependentVariable", "External File Column Number", "the model holds the table's points itself"},
  {"Table:IndependentVariable", "External File Starting Row Number", "the model holds the table's points itself"},
  {"Table:IndependentVariable", "Normalization Reference Value",
   "the model normalises the output only, by the table's own reference"},
  {"Table:IndependentVariableList", "*", "lists the variables the translator writes from the table's inputs"},
  {"ChillerHeaterPerformance:Electric:EIR", "*",
   "the model holds no chiller-heater modules, so the central heat pump is left out of the engine input"},
  {"ZoneHVAC:UnitVentilator", "Coil Option", "follows from the coils the unit holds"},
  {"ZoneHVAC:HighTemperatureRadiant", "Fraction of Radiant Energy to Surface 1", "shares of the zone's surfaces by area, from placement"},
  {"ZoneHVAC:Baseboard:RadiantConvective:Water", "Fraction of Radiant Energy to Surface 1", "shares of the zone's surfaces by area, from placement"},
  {"ZoneHVAC:Baseboard:RadiantConvective:Electric", "Fraction of Radiant Energy to Surface 1", "shares of the zone's surfaces by area, from placement"},
  {"ZoneHVAC:CoolingPanel:RadiantConvective:Water", "Fraction of Radiant Energy to Surface 1", "shares of the zone's surfaces by area, from placement"},
};

// The text is taken by value, so the caller's string keeps its case; messages and exception
// lookups still need the original.
std::string lowered(std::string text) {
  // The unsigned char parameter matters: tolower on a negative char value is undefined behaviour.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test has to come first. For the text "name" and the tail "node name", 4 - 9 would
  // wrap round to a huge position and compare would throw.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool contains(const std::string& text, const std::string& part) {
  // A plain substring test that knows no word boundaries, so a short word also matches inside a
  // longer one. Callers pass lowered text where case should not matter.
  return text.find(part) != std::string::npos;
}

// Tells whether the dictionary lets the field refer to objects of the given reference list. List
// names are compared exactly, so they are written here as the dictionary spells them.
bool listsOf(const IddField& field, const std::string& list) {
  const auto& lists = field.objectLists();
  return std::find(lists.begin(), lists.end(), list) != lists.end();
}

// Whether a modeller sets the engine field; see the file's first comment.
bool isEngineering(const std::string& engineType, const IddField& field) {
  // The field name is lowered once, so the words it is compared with below must be lower case. The
  // engine type keeps its case and is compared as the dictionary writes it. The tests run in order
  // and the first that applies decides, so moving one can change the answer for a field.
  const std::string name = lowered(field.name());
  // Node fields are recognised by their type or by how their name ends, because some hold a node
  // or a list of nodes under an ordinary name type. These are wiring, which the translator derives
  // from the loops.
  if (name == "name" || field.type() == IddFieldType(IddFieldType::NodeType) || endsWith(name, "node name")
      || endsWith(name, "node or nodelist name") || endsWith(name, "nodelist name")) {
    return false;
  }
  // This has to stand before the schedule test below, which would count the field. Two engine
  // types use a longer name for it, and that name is dropped for those types only. The second test
  // looks at the availability schedule on the model side for the units it lists.
  if (name == "availability schedule name"
      || (engineType == "AirTerminal:SingleDuct:ConstantVolume:FourPipeBeam" && name == "primary air availability schedule name")
      || (engineType == "ZoneHVAC:TerminalUnit:VariableRefrigerantFlow" && name == "terminal unit availability schedule name")) {
    return false;
  }
  // Whole names only: a field that merely contains one of these phrases goes on to the tests
  // below.
  if (name == "end-use subcategory" || name == "number of speeds" || name == "number of speeds for heating"
      || name == "number of speeds for cooling" || name == "surface name or radiant surface group name" || name == "surface 1 name") {
    return false;
  }
  // Schedules and curves are accepted before component words are looked at. Otherwise a curve or
  // schedule field whose name mentions a coil or a fan would be taken for a reference to that
  // component and dropped. The name endings catch fields that carry no reference list in the
  // dictionary.
  if (listsOf(field, "ScheduleNames") || endsWith(name, "schedule name") || listsOf(field, "CurveNames")
      || (contains(name, "curve") && endsWith(name, "name"))) {
    return true;
  }
  // The type half of a type-and-name reference goes with the component it describes. Cooling Coil
  // Object Type, for example, follows from the coil the model's unit holds.
  if (endsWith(name, "object type") || name == "design object") {
    return false;
  }
  // For zone equipment and plenums the zone comes from where the object is placed. In other types
  // a Zone Name field runs on to the next test and counts, as it contains none of the component
  // words.
  if (name == "zone name" && (engineType.rfind("ZoneHVAC:", 0) == 0 || contains(engineType, "Plenum"))) {
    return false;
  }
  // What is left splits into references and plain values. A reference is recognised by its
  // dictionary type or by a name ending in a separate word "name", hence the space in front.
  if (field.isObjectListField() || endsWith(name, " name")) {
    // A component the model holds as a port, a part or an object of its own.
    static const char* const components[] = {"coil",   "fan",      "heat exchanger", "mixer",       "controller",
                                             "list",   "branch",   "loop",           "tank",        "performance",
                                             "zonehvac unit object", "sizing object"};
    // The outdoor-air and air-distribution design objects are data, not components.
    const bool designObject = contains(name, "outdoor air object") || contains(name, "zone air distribution");
    // A reference counts unless its name contains a component word. Photovoltaic Name contains
    // none, so it counts and needs its row among the exceptions, while Heating Coil Name contains
    // "coil" and is dropped.
    return designObject || std::none_of(std::begin(components), std::end(components), [&](const char* word) {
             return contains(name, word);
           });
  }
  // Whatever is no reference, such as a number or a choice, is something a modeller sets.
  return true;
}

bool hasFieldNamed(const IddObject& type, const std::string& name) {
  return type.getFieldIndex(name).has_value();
}

// Looks for a home for the engine field, from the most direct to the most special: the same name
// on the model type, a rename in the translation table, a row of heldAs, the coil cycling fields,
// and last the fields of parts. It checks that a field exists to be written from, not that the
// translator writes it correctly.
bool modelHolds(const IddObject& modelType, const IddObject& engineType, const IddField& field) {
  const std::string& name = field.name();
  if (hasFieldNamed(modelType, name)) {
    return true;
  }
  for (const auto& row : translationRows()) {
    // Both types must match, because the same model type can be written as several engine types,
    // each with renames of its own.
    if (!(row.modelType == modelType.type()) || !(row.engineType == engineType.type())) {
      continue;
    }
    for (const auto& [modelName, engineName] : row.renamedFields) {
      // The pair runs from model name to engine name. The model field must exist as well, so a
      // rename whose model field is gone does not count as cover.
      if (istringEqual(engineName, name) && hasFieldNamed(modelType, modelName)) {
        return true;
      }
    }
  }
  // The first row that matches decides, also when it decides no: the parts further down are then
  // not tried for this field.
  for (const auto& held : heldAs) {
    if (engineType.name() == held.engineType && istringEqual(name, held.engineField)) {
      // The model field it is written from must exist, or the pair says nothing.
      return hasFieldNamed(modelType, held.modelField);
    }
  }
  // A heat pump's cycling, which the unit writes from its cooling coil.
  if (holdsCoilCycling(engineType.type()) && std::any_of(coilCyclingFields.begin(), coilCyclingFields.end(), [&](const auto& pair) {
        return istringEqual(name, pair.unitField);
      })) {
    return true;
  }
  const auto& factory = IddFactory::instance();
  // Types with water sides keep those fields on separate part types, so each part's dictionary
  // entry is searched too. Every partType must be in the dictionary, since the lookup is
  // dereferenced without a check.
  for (const auto* side : waterSidesOf(modelType.type())) {
    if (hasFieldNamed(*factory.getObject(IddObjectType(side->partType)), name)) {
      return true;
    }
  }
  // A walk-in keeps its zone-facing fields on boundary objects of their own, so a field found
  // there counts as the walk-in's.
  if (modelType.type() == T::VT_Refrigeration_WalkIn
      && hasFieldNamed(*factory.getObject(IddObjectType(T::VT_Refrigeration_WalkIn_ZoneBoundary)), name)) {
    return true;
  }
  for (const auto& [coil, stage] : stageParts) {
    // The engine puts "Speed " before the names of a group's fields and the stage type does not.
    // The prefix is six characters, so substr(6) turns "Speed X" into "X" before the lookup. Only
    // extensible fields are treated this way, which leaves a fixed field that happens to begin
    // with the same word alone.
    if (modelType.type() == IddObjectType(coil) && field.isExtensible() && name.rfind("Speed ", 0) == 0
        && hasFieldNamed(*factory.getObject(IddObjectType(stage)), name.substr(6))) {
      return true;
    }
  }
  return false;
}

// Returns the first matching row or null, pointing into the static table, so nothing is owned by
// the caller. If a type had both a star row and a row for one field, the earlier would win and the
// later might never be recorded as used.
const Exception* exceptionFor(const std::string& engineType, const std::string& field) {
  for (const auto& exception : exceptions) {
    if (engineType == exception.engineType && (field == exception.field || std::string(exception.field) == "*")) {
      return &exception;
    }
  }
  return nullptr;
}

// A model type with one engine type it is written as. Either may occur in several pairs: the
// vertical ground heat exchanger is paired with five engine types, and Refrigeration:Subcooler is
// reached from two model types.
struct Pair
{
  IddObject model;
  IddObject engine;
};

// Builds the walk in two passes: model types that share their name with an engine type, then the
// rows of otherNamedPairs, which the first pass cannot find by name.
std::vector<Pair> hvacPairs() {
  const auto& factory = IddFactory::instance();
  std::vector<Pair> pairs;
  for (const auto& model : factory.getFile(IddFileType::Vantora).objects()) {
    // Searching for the prefix backwards from position 0 makes this a test of how the name begins,
    // so a VT: further in does not count.
    if (hvacGroups.count(model.group()) == 0 || model.name().rfind("VT:", 0) != 0) {
      continue;
    }
    // VT: is three characters, so VT:Pump:VariableSpeed is looked up as Pump:VariableSpeed. A type
    // with no engine type of that name is passed over without a message; if the translator writes
    // it under another name, it needs a row in otherNamedPairs.
    if (const auto engine = factory.getFile(IddFileType::EnergyPlus).getObject(model.name().substr(3))) {
      pairs.push_back({model, *engine});
    }
  }
  for (const auto& [model, engine] : otherNamedPairs) {
    // Both types of a row must be in the dictionaries, since the lookups are dereferenced without
    // a check.
    pairs.push_back({*factory.getObject(IddObjectType(model)), *factory.getObject(IddObjectType(engine))});
  }
  return pairs;
}

// Gives the fixed fields followed by those of one extensible group. One group stands for all its
// repeats, so a repeated field is judged once and not for every possible entry.
std::vector<IddField> allFields(const IddObject& type) {
  auto fields = type.nonextensibleFields();
  const auto group = type.extensibleGroup();
  fields.insert(fields.end(), group.begin(), group.end());
  return fields;
}

}  // namespace

TEST(EngineFieldCoverage, EveryEngineeringFieldHasAModelFieldOrAReason) {
  const auto pairs = hvacPairs();
  // Guards the walk itself: a renamed group would otherwise check nothing.
  ASSERT_GT(pairs.size(), 150u);
  // Gaps are gathered into one text and not reported one by one, so a single run shows the whole
  // list.
  std::string missing;
  // Rows used at least once, kept as a set because several pairs or fields can lead to the same
  // row.
  std::set<std::pair<std::string, std::string>> excused;
  for (const auto& [model, engine] : pairs) {
    for (const auto& field : allFields(engine)) {
      // The model is asked before the exceptions. A field that gains a home in the model therefore
      // no longer uses its row, and the check at the end reports that row as out of date.
      if (!isEngineering(engine.name(), field) || modelHolds(model, engine, field)) {
        continue;
      }
      if (const auto* exception = exceptionFor(engine.name(), field.name())) {
        // The row's own strings are recorded, not the field at hand, so a star row goes in as a
        // star and is found again by the check at the end.
        excused.emplace(exception->engineType, exception->field);
        continue;
      }
      missing += model.name() + ": " + field.name() + "\n";
    }
  }
  EXPECT_EQ(missing, "") << "engine fields with no model field and no reason";
  // An exception no field needs any more goes, so the list stays true.
  for (const auto& exception : exceptions) {
    // A row fails here when its field is now held by the model, is not one a modeller sets, or is
    // misspelt against the dictionary, because in each case nothing looked it up successfully. The
    // cure depends on which it is: drop the row or correct its names.
    EXPECT_TRUE(excused.count({exception.engineType, exception.field}) == 1)
      << exception.engineType << ": " << exception.field << " is excused but no longer missing";
  }
}

// Covers what the first test leaves out: isEngineering drops availability schedules, so a unit
// that lost its schedule field would not be noticed there.
TEST(EngineFieldCoverage, TheThirteenUnitsHaveTheirAvailabilitySchedule) {
  const auto& factory = IddFactory::instance();
  // A new unit with an availability schedule has to be added by hand, as nothing here finds such
  // types in the dictionary.
  const T::domain units[] = {
    T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir,
    T::VT_AirLoopHVAC_UnitarySystem,
    T::VT_ZoneHVAC_Baseboard_Convective_Water,
    T::VT_ZoneHVAC_FourPipeFanCoil,
    T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow,
    T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow,
    T::VT_ZoneHVAC_PackagedTerminalHeatPump,
    T::VT_ZoneHVAC_PackagedTerminalAirConditioner,
    T::VT_ZoneHVAC_WaterToAirHeatPump,
    T::VT_ZoneHVAC_UnitHeater,
    T::VT_ZoneHVAC_UnitVentilator,
    T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water,
    T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water,
  };
  for (const auto unit : units) {
    const auto type = factory.getObject(IddObjectType(unit));
    // A missing type ends the test, and there is no name to print with it; from here on each
    // message can name the type.
    ASSERT_TRUE(type);
    const auto field = type->getField("Availability Schedule Name");
    ASSERT_TRUE(field) << type->name();
    // The field must refer to schedules, so a plain text field of the same name would not do.
    EXPECT_TRUE(listsOf(*field, "ScheduleNames")) << type->name();
    // Compared as one whole string, so the name, the limits 0 and 1 and the word Discrete all have
    // to stand in the dictionary exactly as written here.
    EXPECT_EQ(field->properties().scheduleType, "Availability: Availability 0 1 Discrete") << type->name();
  }
}
