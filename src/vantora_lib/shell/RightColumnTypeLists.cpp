/*
 * Decides which object types the right column lists, and under which titles, for a given tab and
 * sub-tab. rightColumnLists picks the case and returns two lists and a flag: the first list is for
 * objects of the model, the second for the other source of objects. Most lists are put together by
 * join from shared runs of rows, so a change to one run shows up in several tabs at once. Order
 * carries meaning throughout: the first entry's section ends up at the bottom of the column and
 * the last one's at the top.
 */
#include "RightColumnTypeLists.hpp"

#include "MainTabTable.hpp"

#include <initializer_list>

namespace vantora {

namespace {

  using T = IddObjectType;

  // The runs of rows that several lists share, always in this order.
  const TypeList kConstructionKinds = {
    {T::VT_Construction_WindowDataFile, "Window Data File Constructions"},
    {T::VT_Construction_FfactorGroundFloor, "F-factor Ground Floor Constructions"},
    {T::VT_Construction_CfactorUndergroundWall, "C-factor Underground Wall Constructions"},
    {T::VT_Construction_InternalSource, "Internal Source Constructions"},
    {T::VT_Construction_AirBoundary, "Air Boundary Constructions"},
    {T::VT_Construction, "Constructions"}};

  // Six kinds, with rulesets last and so uppermost within the run. Both lists of Loads, Space
  // Types, Facility, Spaces and the first Schedules sub-tab use it, but Thermal Zones and HVAC
  // Systems take it in their first list only. The second Thermal Zones list names its two schedule
  // kinds itself, so a kind added here does not appear there.
  const TypeList kScheduleKinds = {{T::VT_Schedule_VariableInterval, "Variable Interval Schedules"},
                                   {T::VT_Schedule_FixedInterval, "Fixed Interval Schedules"},
                                   {T::VT_Schedule_Year, "Year Schedules"},
                                   {T::VT_Schedule_Constant, "Constant Schedules"},
                                   {T::VT_Schedule_Compact, "Compact Schedules"},
                                   {T::VT_Schedule_Ruleset, "Ruleset Schedules"}};

  // Used by the second and third Constructions sub-tabs only. The nine window materials come first
  // and the five others after them, which puts plain "Materials" at the top of the run and the
  // window materials below.
  const TypeList kMaterialKinds = {
    {T::VT_WindowMaterial_Glazing_RefractionExtinctionMethod, "Refraction Extinction Method Glazing Window Materials"},
    {T::VT_WindowMaterial_Shade, "Shade Window Materials"},
    {T::VT_WindowMaterial_Screen, "Screen Window Materials"},
    {T::VT_WindowMaterial_Blind, "Blind Window Materials"},
    {T::VT_WindowMaterial_DaylightRedirectionDevice, "Daylight Redirection Device Window Materials"},
    {T::VT_WindowMaterial_GasMixture, "Gas Mixture Window Materials"},
    {T::VT_WindowMaterial_Gas, "Gas Window Materials"},
    {T::VT_WindowMaterial_Glazing, "Glazing Window Materials"},
    {T::VT_WindowMaterial_SimpleGlazingSystem, "Simple Glazing System Window Materials"},
    {T::VT_Material_RoofVegetation, "Roof Vegetation Materials"},
    {T::VT_Material_InfraredTransparent, "Infrared Transparent Materials"},
    {T::VT_Material_AirGap, "Air Gap Materials"},
    {T::VT_Material_NoMass, "No Mass Materials"},
    {T::VT_Material, "Materials"}};

  // Ten kinds, shared by the second Loads list and by both lists of Space Types and Facility.
  // spacesLists does not use this run: it repeats the ten rows with two water heater kinds set
  // among them. A definition added, removed or renamed here must therefore be changed by hand in
  // both lists there as well.
  const TypeList kLoadDefinitionKinds = {{T::VT_InternalMass_Definition, "Internal Mass Definitions"},
                                         {T::VT_OtherEquipment_Definition, "Other Equipment Definitions"},
                                         {T::VT_SteamEquipment_Definition, "Steam Equipment Definitions"},
                                         {T::VT_HotWaterEquipment_Definition, "Hot Water Equipment Definitions"},
                                         {T::VT_WaterUse_Equipment_Definition, "Water Use Equipment Definitions"},
                                         {T::VT_GasEquipment_Definition, "Gas Equipment Definitions"},
                                         {T::VT_ElectricEquipment_Definition, "Electric Equipment Definitions"},
                                         {T::VT_Luminaire_Definition, "Luminaire Definitions"},
                                         {T::VT_Lights_Definition, "Lights Definitions"},
                                         {T::VT_People_Definition, "People Definitions"}};

  // Shared by the second lists of Facility and Spaces. Thermal Zones has all eight kinds too, but
  // inside a longer list of its own and in a slightly different order, with the water to air heat
  // pump ahead of PTAC instead of after it. A new kind of zone equipment has to be added in both
  // places to show in all three tabs.
  const TypeList kZoneEquipmentKinds = {
    {T::VT_Fan_ZoneExhaust, "Fan Zone Exhaust"},
    {T::VT_ZoneHVAC_PackagedTerminalHeatPump, "PTHP"},
    {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, "PTAC"},
    {T::VT_ZoneHVAC_WaterToAirHeatPump, "Water To Air HP"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Low Temp Radiant Constant Flow"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, "Low Temp Radiant Variable Flow"},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, "Low Temp Radiant Electric"},
    {T::VT_ZoneHVAC_HighTemperatureRadiant, "High Temp Radiant"}};

  // Shorter runs that several tabs' lists end with.
  const TypeList kExteriorEquipmentDefinitions = {
    {T::VT_Exterior_WaterEquipment_Definition, "Exterior Water Equipment Definitions"},
    {T::VT_Exterior_FuelEquipment_Definition, "Exterior Fuel Equipment Definitions"},
    {T::VT_Exterior_Lights_Definition, "Exterior Lights Definitions"}};
  // Appears in second lists only, those of Space Types, Facility and Spaces, each time directly
  // before kOutdoorAirAndSets. The first lists of these tabs go without it, so infiltration
  // objects get no section there.
  const TypeList kInfiltration = {
    {T::VT_SpaceInfiltration_DesignFlowRate, "Space Infiltration Design Flow Rates"},
    {T::VT_SpaceInfiltration_EffectiveLeakageArea, "Space Infiltration Effective Leakage Areas"}};
  // Used in both lists of Space Types, Facility and Spaces. It brings schedule sets and
  // construction sets together; the first Schedules and the first Constructions sub-tab want just
  // one of the two, and so write that single row in their own join call.
  const TypeList kOutdoorAirAndSets = {{T::VT_DesignSpecification_OutdoorAir, "Design Specification Outdoor Air"},
                                       {T::VT_DefaultScheduleSet, "Schedule Sets"},
                                       {T::VT_DefaultConstructionSet, "Construction Sets"}};
  // A run of one row, kept as a TypeList because join takes whole lists. It closes the second
  // lists of Space Types, Facility and Spaces, so space types are their topmost section.
  const TypeList kSpaceTypes = {{T::VT_SpaceType, "Space Types"}};
  // Closes the first lists of Facility and Spaces. It already contains the space types, so it must
  // not be joined with kSpaceTypes: join keeps duplicates, and the type would then be listed
  // twice.
  const TypeList kZonesAndStories = {
    {T::VT_SpaceType, "Space Types"}, {T::VT_ThermalZone, "Thermal Zones"}, {T::VT_BuildingStory, "Building Stories"}};

  // Strings the runs together in the order given and returns a new list, so the shared runs stay
  // untouched. Nothing is sorted and no duplicate is dropped; an empty run adds nothing. A braced
  // group of rows in a call becomes a run of its own, which is how single rows are slipped between
  // shared ones. For example, the six schedule kinds joined with the one row for schedule sets
  // give seven rows, with the sets last and so at the top.
  TypeList join(std::initializer_list<TypeList> runs) {
    TypeList result;
    for (const TypeList& run : runs) {
      result.insert(result.end(), run.begin(), run.end());
    }
    return result;
  }

  // The first list has 6 + 10 + 3 = 19 rows. The second has the same rows in the same order plus
  // the two infiltration kinds and space types, 22 in all. Space types are thus offered from the
  // second source but not from the model on this tab.
  RightColumnLists spaceTypesLists() {
    return {join({kScheduleKinds, kLoadDefinitionKinds, kOutdoorAirAndSets}),
            join({kScheduleKinds, kLoadDefinitionKinds, kInfiltration, kOutdoorAirAndSets, kSpaceTypes}), true};
  }

  // The lists differ at both ends. The first opens with sub surfaces and surfaces and closes with
  // space types, thermal zones and stories. The second has no surfaces, zones or stories; it opens
  // with zone equipment and adds infiltration. It also holds the exterior equipment itself, placed
  // right after the exterior definitions, where the first list has the definitions alone.
  RightColumnLists facilityLists() {
    return {join({{{T::VT_SubSurface, "Sub Surfaces"}, {T::VT_Surface, "Surfaces"}},
                  kConstructionKinds,
                  kScheduleKinds,
                  kLoadDefinitionKinds,
                  kExteriorEquipmentDefinitions,
                  kOutdoorAirAndSets,
                  kZonesAndStories}),
            join({kZoneEquipmentKinds,
                  kConstructionKinds,
                  kScheduleKinds,
                  kLoadDefinitionKinds,
                  kExteriorEquipmentDefinitions,
                  {{T::VT_Exterior_WaterEquipment, "Exterior Water Equipment"},
                   {T::VT_Exterior_FuelEquipment, "Exterior Fuel Equipment"},
                   {T::VT_Exterior_Lights, "Exterior Lights"}},
                  kInfiltration,
                  kOutdoorAirAndSets,
                  kSpaceTypes}),
            false};
  }

  // The load definitions are written out in both lists because the two heat pump water heater
  // kinds stand among them, which a shared run could not express. Their place differs: before the
  // water use definitions in the first list, after them in the second. Each list has twelve rows
  // in that stretch, the ten of kLoadDefinitionKinds and these two, and they have to be kept in
  // step with that run. Surfaces, shading surfaces and interior partitions are in the first list
  // only, while zone equipment and infiltration are in the second only.
  RightColumnLists spacesLists() {
    // Interior partitions come first, so that their section sits at the
    // bottom, next to the shading surfaces.
    return {join({{{T::VT_InteriorPartitionSurface, "Interior Partition Surface"},
                   {T::VT_ShadingSurface, "Shading Surface"},
                   {T::VT_ShadingControl, "ShadingControl"},
                   {T::VT_WindowProperty_FrameAndDivider, "Frame And Divider Window Property"},
                   {T::VT_DaylightingDevice_Shelf, "DaylightingDevice Shelf"},
                   {T::VT_SubSurface, "Sub Surfaces"},
                   {T::VT_Surface, "Surfaces"}},
                  kConstructionKinds,
                  kScheduleKinds,
                  {{T::VT_InternalMass_Definition, "Internal Mass Definitions"},
                   {T::VT_OtherEquipment_Definition, "Other Equipment Definitions"},
                   {T::VT_SteamEquipment_Definition, "Steam Equipment Definitions"},
                   {T::VT_HotWaterEquipment_Definition, "Hot Water Equipment Definitions"},
                   {T::VT_WaterHeater_HeatPump, "Water Heater - Heat Pump"},
                   {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Water Heater - Heat Pump - Wrapped Condenser"},
                   {T::VT_WaterUse_Equipment_Definition, "Water Use Equipment Definitions"},
                   {T::VT_GasEquipment_Definition, "Gas Equipment Definitions"},
                   {T::VT_ElectricEquipment_Definition, "Electric Equipment Definitions"},
                   {T::VT_Luminaire_Definition, "Luminaire Definitions"},
                   {T::VT_Lights_Definition, "Lights Definitions"},
                   {T::VT_People_Definition, "People Definitions"}},
                  kOutdoorAirAndSets,
                  kZonesAndStories}),
            join({{{T::VT_ShadingControl, "ShadingControl"},
                   {T::VT_WindowProperty_FrameAndDivider, "Frame And Divider Window Property"},
                   {T::VT_DaylightingDevice_Shelf, "DaylightingDevice Shelf"}},
                  kZoneEquipmentKinds,
                  kConstructionKinds,
                  kScheduleKinds,
                  {{T::VT_InternalMass_Definition, "Internal Mass Definitions"},
                   {T::VT_OtherEquipment_Definition, "Other Equipment Definitions"},
                   {T::VT_SteamEquipment_Definition, "Steam Equipment Definitions"},
                   {T::VT_HotWaterEquipment_Definition, "Hot Water Equipment Definitions"},
                   {T::VT_WaterUse_Equipment_Definition, "Water Use Equipment Definitions"},
                   {T::VT_WaterHeater_HeatPump, "Water Heater - Heat Pump"},
                   {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Water Heater - Heat Pump - Wrapped Condenser"},
                   {T::VT_GasEquipment_Definition, "Gas Equipment Definitions"},
                   {T::VT_ElectricEquipment_Definition, "Electric Equipment Definitions"},
                   {T::VT_Luminaire_Definition, "Luminaire Definitions"},
                   {T::VT_Lights_Definition, "Lights Definitions"},
                   {T::VT_People_Definition, "People Definitions"}},
                  kInfiltration,
                  kOutdoorAirAndSets,
                  kSpaceTypes}),
            true};
  }

  // The first list is short, two water heater kinds below the six schedule kinds. The second is
  // written as one plain list instead of a join, since its equipment follows an order of its own.
  // Of the schedules it has only the compact and ruleset kinds, at the end and so at the top, with
  // rulesets titled "Schedule Rulesets" here and not "Ruleset Schedules" as in kScheduleKinds.
  RightColumnLists thermalZonesLists() {
    return {join({{{T::VT_WaterHeater_HeatPump, "Water Heater - Heat Pump"},
                   {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Water Heater - Heat Pump - Wrapped Condenser"}},
                  kScheduleKinds}),
            TypeList{{T::VT_AirLoopHVAC_UnitarySystem, "Unitary System"},
                     {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Cooling Panel Radiant Convective Water"},
                     {T::VT_ZoneHVAC_Baseboard_Convective_Electric, "Baseboard Convective Electric"},
                     {T::VT_ZoneHVAC_Baseboard_Convective_Water, "Baseboard Convective Water"},
                     {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Electric, "Baseboard Radiant Convective Electric"},
                     {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, "Baseboard Radiant Convective Water"},
                     {T::VT_ZoneHVAC_Dehumidifier_DX, "Dehumidifier - DX"},
                     {T::VT_ZoneHVAC_EnergyRecoveryVentilator, "ERV"},
                     {T::VT_ZoneHVAC_FourPipeFanCoil, "Four Pipe Fan Coil"},
                     {T::VT_Fan_ZoneExhaust, "Fan Zone Exhaust"},
                     {T::VT_WaterHeater_HeatPump, "Water Heater - Heat Pump"},
                     {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Water Heater - Heat Pump - Wrapped Condenser"},
                     {T::VT_ZoneHVAC_PackagedTerminalHeatPump, "PTHP"},
                     {T::VT_ZoneHVAC_WaterToAirHeatPump, "Water To Air HP"},
                     {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, "PTAC"},
                     {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Low Temp Radiant Constant Flow"},
                     {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, "Low Temp Radiant Variable Flow"},
                     {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, "Low Temp Radiant Electric"},
                     {T::VT_ZoneHVAC_HighTemperatureRadiant, "High Temp Radiant"},
                     {T::VT_ZoneHVAC_UnitHeater, "Unit Heater"},
                     {T::VT_ZoneHVAC_UnitVentilator, "Unit Ventilator"},
                     {T::VT_ZoneVentilation_DesignFlowRate, "Zone Ventilation Design Flow Rate"},
                     {T::VT_ZoneVentilation_WindandStackOpenArea, "Zone Ventilation Wind and Stack Open Area"},
                     {T::VT_Schedule_Compact, "Compact Schedules"},
                     {T::VT_Schedule_Ruleset, "Schedule Rulesets"}},
            false};
  }

  // The second list of the HVAC Systems tab, used nowhere else. It shares no run with the other
  // tabs, so equipment that also occurs in the Thermal Zones list, such as PTAC or the unit
  // heater, has its title in both places. Related kinds stand together, and since the list is
  // shown from the bottom up, the availability managers at its end form the top sections and the
  // solar collectors the lowest. A new kind belongs beside its relatives, not simply at the end.
  // There are no schedules and no thermal zones in it.
  const TypeList kHVACSystemsLibrary = {
    {T::VT_SolarCollector_IntegralCollectorStorage, "Solar Collector Integral Collector Storage"},
    {T::VT_SolarCollector_FlatPlate_Water, "Solar Collector Flat Plate Water"},
    {T::VT_WaterUse_Equipment, "Water Use Equipment"},
    {T::VT_WaterUse_Connections, "Water Use Connections"},
    {T::VT_WaterHeater_HeatPump, "Water Heater - Heat Pump"},
    {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Water Heater - Heat Pump - Wrapped Condenser"},
    {T::VT_WaterHeater_Mixed, "Water Heater Mixed"},
    {T::VT_WaterHeater_Stratified, "Water Heater Stratified"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "VRF System"},
    {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, "VRF Terminal"},
    {T::VT_ThermalStorage_Ice_Detailed, "Thermal Storage - Ice Storage"},
    {T::VT_ThermalStorage_ChilledWater_Stratified, "Thermal Storage - Chilled Water"},
    {T::VT_TemperingValve, "Tempering Valve"},
    {T::VT_SetpointManager_SystemNodeReset_Humidity, "Setpoint Manager System Node Reset Humidity"},
    {T::VT_SetpointManager_SystemNodeReset_Temperature, "Setpoint Manager System Node Reset Temperature"},
    {T::VT_SetpointManager_Coldest, "Setpoint Manager Coldest"},
    {T::VT_SetpointManager_FollowGroundTemperature, "Setpoint Manager Follow Ground Temperature"},
    {T::VT_SetpointManager_FollowOutdoorAirTemperature, "Setpoint Manager Follow Outdoor Air Temperature"},
    {T::VT_SetpointManager_FollowSystemNodeTemperature, "Setpoint Manager Follow System Node Temperature"},
    {T::VT_SetpointManager_MixedAir, "Setpoint Manager Mixed Air"},
    {T::VT_SetpointManager_MultiZone_Cooling_Average, "Setpoint Manager MultiZone Cooling Average"},
    {T::VT_SetpointManager_MultiZone_Heating_Average, "Setpoint Manager MultiZone Heating Average"},
    {T::VT_SetpointManager_MultiZone_Humidity_Maximum, "Setpoint Manager MultiZone Humidity Maximum"},
    {T::VT_SetpointManager_MultiZone_Humidity_Minimum, "Setpoint Manager MultiZone Humidity Minimum"},
    {T::VT_SetpointManager_MultiZone_MaximumHumidity_Average, "Setpoint Manager MultiZone MaximumHumidity Average"},
    {T::VT_SetpointManager_MultiZone_MinimumHumidity_Average, "Setpoint Manager MultiZone MinimumHumidity Average"},
    {T::VT_SetpointManager_OutdoorAirPretreat, "Setpoint Manager Outdoor Air Pretreat"},
    {T::VT_SetpointManager_OutdoorAirReset, "Setpoint Manager Outdoor Air Reset"},
    {T::VT_SetpointManager_Scheduled, "Setpoint Manager Scheduled"},
    {T::VT_SetpointManager_Scheduled_DualSetpoint, "Setpoint Manager Scheduled Dual Setpoint"},
    {T::VT_SetpointManager_SingleZone_Cooling, "Setpoint Manager Single Zone Cooling"},
    {T::VT_SetpointManager_SingleZone_Heating, "Setpoint Manager Single Zone Heating"},
    {T::VT_SetpointManager_SingleZone_Humidity_Maximum, "Setpoint Manager Humidity Maximum"},
    {T::VT_SetpointManager_SingleZone_Humidity_Minimum, "Setpoint Manager Humidity Minimum"},
    {T::VT_SetpointManager_SingleZone_OneStageCooling, "Setpoint Manager One Stage Cooling"},
    {T::VT_SetpointManager_SingleZone_OneStageHeating, "Setpoint Manager One Stage Heating"},
    {T::VT_SetpointManager_SingleZone_Reheat, "Setpoint Manager Single Zone Reheat"},
    {T::VT_SetpointManager_Warmest, "Setpoint Manager Warmest"},
    {T::VT_SetpointManager_WarmestTemperatureFlow, "Setpoint Manager Warmest Temp and Flow"},
    {T::VT_Refrigeration_WalkIn, "Refrigeration Walkin"},
    {T::VT_Refrigeration_System, "Refrigeration System"},
    {T::VT_Refrigeration_Subcooler_Mechanical, "Refrigeration Subcooler Mechanical"},
    {T::VT_Refrigeration_Subcooler_LiquidSuction, "Refrigeration Subcooler Liquid Suction"},
    {T::VT_Refrigeration_Compressor, "Refrigeration Compressor"},
    {T::VT_Refrigeration_Condenser_Cascade, "Refrigeration Condenser Cascade"},
    {T::VT_Refrigeration_Condenser_WaterCooled, "Refrigeration Condenser Water Cooled"},
    {T::VT_Refrigeration_Condenser_EvaporativeCooled, "Refrigeration Condenser Evaporative Cooled"},
    {T::VT_Refrigeration_Condenser_AirCooled, "Refrigeration Condenser Air Cooled"},
    {T::VT_Refrigeration_Case, "Refrigeration Case"},
    {T::VT_Pump_ConstantSpeed, "Pump Constant Speed"},
    {T::VT_HeaderedPumps_ConstantSpeed, "Pump Constant Speed Headered"},
    {T::VT_Pump_VariableSpeed, "Pump Variable Speed"},
    {T::VT_HeaderedPumps_VariableSpeed, "Pump Variable Speed Headered"},
    {T::VT_PlantComponent_TemperatureSource, "Plant Component - Temp Source"},
    {T::VT_PlantComponent_UserDefined, "Plant Component - User Defined"},
    {T::VT_Pipe_Outdoor, "Pipe - Outdoor"},
    {T::VT_Pipe_Indoor, "Pipe - Indoor"},
    {T::VT_Pipe_Adiabatic, "Pipe - Adiabatic"},
    {T::VT_LoadProfile_Plant, "Load Profile - Plant"},
    {T::VT_Humidifier_Steam_Electric, "Humidifier Steam Electric"},
    {T::VT_Humidifier_Steam_Gas, "Humidifier Steam Gas"},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating, "Heat Pump - Water to Water - Heating"},
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, "Heat Pump - Water to Water - Cooling"},
    {T::VT_HeatExchanger_FluidToFluid, "Heat Exchanger Fluid To Fluid"},
    {T::VT_HeatExchanger_AirToAir_SensibleAndLatent, "Heat Exchanger Air To Air Sensible and Latent"},
    {T::VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger, "Generator FuelCell - ExhaustGasToWaterHeatExchanger"},
    {T::VT_Generator_MicroTurbine_HeatRecovery, "Generator MicroTurbine - Heat Recovery"},
    {T::VT_GroundHeatExchanger_Vertical, "Ground Heat Exchanger - Vertical "},
    {T::VT_GroundHeatExchanger_HorizontalTrench, "Ground Heat Exchanger - Horizontal"},
    {T::VT_FluidCooler_TwoSpeed, "Fluid Cooler Two Speed"},
    {T::VT_FluidCooler_SingleSpeed, "Fluid Cooler Single Speed"},
    {T::VT_ZoneHVAC_FourPipeFanCoil, "Four Pipe Fan Coil"},
    {T::VT_ZoneHVAC_PackagedTerminalHeatPump, "PTHP"},
    {T::VT_ZoneHVAC_WaterToAirHeatPump, "Water To Air HP"},
    {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, "PTAC"},
    {T::VT_ZoneHVAC_UnitHeater, "Unit Heater"},
    {T::VT_ZoneHVAC_UnitVentilator, "Unit Ventilator"},
    {T::VT_Fan_ComponentModel, "Fan Component Model"},
    {T::VT_Fan_SystemModel, "Fan System Model"},
    {T::VT_Fan_VariableVolume, "Fan Variable Volume"},
    {T::VT_Fan_ConstantVolume, "Fan Constant Volume"},
    {T::VT_EvaporativeCooler_Direct_ResearchSpecial, "Evaporative Cooler Direct Research Special"},
    {T::VT_EvaporativeCooler_Indirect_ResearchSpecial, "Evaporative Cooler Indirect Research Special"},
    {T::VT_EvaporativeFluidCooler_TwoSpeed, "Evaporative Fluid Cooler Two Speed"},
    {T::VT_EvaporativeFluidCooler_SingleSpeed, "Evaporative Fluid Cooler Single Speed"},
    {T::VT_Duct, "Duct"},
    {T::VT_DistrictCooling, "District Cooling"},
    {T::VT_DistrictHeating, "District Heating"},
    {T::VT_CoolingTower_TwoSpeed, "Cooling Tower Two Speed"},
    {T::VT_CoolingTower_SingleSpeed, "Cooling Tower Single Speed"},
    {T::VT_CoolingTower_VariableSpeed, "Cooling Tower Variable Speed"},
    {T::VT_CentralHeatPumpSystem, "Central Heat Pump System"},
    {T::VT_Chiller_Electric_EIR, "Chiller - Electric EIR"},
    {T::VT_Chiller_Absorption_Indirect, "Chiller - Indirect Absorption"},
    {T::VT_Chiller_Absorption, "Chiller - Absorption"},
    {T::VT_Coil_Heating_Gas, "Coil Heating Gas"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Coil Heating DX SingleSpeed"},
    {T::VT_Coil_Heating_Electric, "Coil Heating Electric"},
    {T::VT_Coil_Heating_Water, "Coil Heating Water"},
    {T::VT_Coil_Cooling_Water, "Coil Cooling Water"},
    {T::VT_Coil_Cooling_DX_VariableSpeed, "Coil Cooling DX VariableSpeed"},
    {T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, "Coil Cooling DX TwoStage - Humidity Control"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Coil Cooling DX TwoSpeed"},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Coil Cooling DX SingleSpeed"},
    {T::VT_Boiler_HotWater, "Boiler Hot Water"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, "Air Terminal Four Pipe Induction"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, "Air Terminal Chilled Beam"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, "Air Terminal Four Pipe Beam"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, "AirTerminal Single Duct Constant Volume Reheat"},
    {T::VT_AirTerminal_SingleDuct_VAV_Reheat, "AirTerminal Single Duct VAV Reheat"},
    {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, "AirTerminal Single Duct Parallel PIU Reheat"},
    {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, "AirTerminal Single Duct Series PIU Reheat"},
    {T::VT_AirTerminal_SingleDuct_InletSideMixer, "AirTerminal Inlet Side Mixer"},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, "AirTerminal Heat and Cool Reheat"},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat, "AirTerminal Heat and Cool No Reheat"},
    {T::VT_AirTerminal_SingleDuct_VAV_NoReheat, "AirTerminal Single Duct VAV NoReheat"},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, "AirTerminal Single Duct Constant Volume No Reheat"},
    {T::VT_AirTerminal_DualDuct_ConstantVolume, "Air Terminal Dual Duct Constant Volume"},
    {T::VT_AirTerminal_DualDuct_VAV, "Air Terminal Dual Duct VAV"},
    {T::VT_AirTerminal_DualDuct_VAV_OutdoorAir, "Air Terminal Dual Duct VAV Outdoor Air"},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, "AirLoopHVAC Outdoor Air System"},
    {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, "AirLoopHVAC Unitary Heat Pump AirToAir MultiSpeed"},
    {T::VT_AirLoopHVAC_UnitarySystem, "AirLoopHVAC Unitary System"},
    {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, "AirLoopHVAC Unitary VAV Changeover Bypass"},
    {T::VT_AvailabilityManager_Scheduled, "Availability Manager Scheduled"},
    {T::VT_AvailabilityManager_ScheduledOn, "Availability Manager Scheduled On"},
    {T::VT_AvailabilityManager_ScheduledOff, "Availability Manager Scheduled Off"},
    {T::VT_AvailabilityManager_LowTemperatureTurnOn, "Availability Manager Low Temperature Turn On"},
    {T::VT_AvailabilityManager_LowTemperatureTurnOff, "Availability Manager Low Temperature Turn Off"},
    {T::VT_AvailabilityManager_HighTemperatureTurnOn, "Availability Manager High Temperature Turn On"},
    {T::VT_AvailabilityManager_HighTemperatureTurnOff, "Availability Manager High Temperature Turn Off"},
    {T::VT_AvailabilityManager_DifferentialThermostat, "Availability Manager Differential Thermostat"},
    {T::VT_AvailabilityManager_OptimumStart, "Availability Manager Optimum Start"},
    {T::VT_AvailabilityManager_NightCycle, "Availability Manager Night Cycle"},
    {T::VT_AvailabilityManager_NightVentilation, "Availability Manager Night Ventilation"},
    {T::VT_AvailabilityManager_HybridVentilation, "Availability Manager Hybrid Ventilation"}};

  // The first list is no subset of the second. It has water use equipment definitions where the
  // second has the equipment itself, and it adds thermal zones and the six schedule kinds, which
  // the second lacks. In turn, setpoint managers, pumps, fans and availability managers are found
  // in the second only. The second list is copied into the result, so a caller may change what it
  // gets without touching the constant.
  RightColumnLists hvacSystemsLists() {
    return {join({{{T::VT_WaterUse_Equipment_Definition, "Water Use Equipment Definition"},
                   {T::VT_WaterUse_Connections, "Water Use Connections"},
                   {T::VT_WaterHeater_Mixed, "Water Heater Mixed"},
                   {T::VT_WaterHeater_Stratified, "Water Heater Stratified"},
                   {T::VT_AirConditioner_VariableRefrigerantFlow, "VRF System"},
                   {T::VT_ThermalStorage_ChilledWater_Stratified, "Thermal Storage - Chilled Water"},
                   {T::VT_Refrigeration_System, "Refrigeration System"},
                   {T::VT_Refrigeration_Condenser_WaterCooled, "Refrigeration Condenser Water Cooled"},
                   {T::VT_ZoneHVAC_WaterToAirHeatPump, "Water To Air HP"},
                   {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, "VRF Terminal"},
                   {T::VT_ZoneHVAC_UnitVentilator, "Unit Ventilator"},
                   {T::VT_ZoneHVAC_UnitHeater, "Unit Heater"},
                   {T::VT_ZoneHVAC_PackagedTerminalHeatPump, "PTHP"},
                   {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, "PTAC"},
                   {T::VT_ZoneHVAC_FourPipeFanCoil, "Four Pipe Fan Coil"},
                   {T::VT_HeatPump_WaterToWater_EquationFit_Heating, "Heat Pump - Water to Water - Heating"},
                   {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, "Heat Pump - Water to Water - Cooling"},
                   {T::VT_HeatExchanger_FluidToFluid, "Heat Exchanger Fluid To Fluid"},
                   {T::VT_Coil_Heating_Water, "Coil Heating Water"},
                   {T::VT_Coil_Cooling_Water, "Coil Cooling Water"},
                   {T::VT_CentralHeatPumpSystem, "Central Heat Pump System"},
                   {T::VT_Chiller_Electric_EIR, "Chiller - Electric EIR"},
                   {T::VT_Chiller_Absorption, "Chiller - Absorption"},
                   {T::VT_Chiller_Absorption_Indirect, "Chiller - Indirect Absorption"},
                   {T::VT_ThermalZone, "Thermal Zone"}},
                  kScheduleKinds}),
            kHVACSystemsLibrary, true};
  }

}  // namespace

// Three kinds of absence have to be kept apart. An empty result means that there are no lists for
// this tab or sub-tab; a result whose first list is std::nullopt has no model list; and a first
// list that is present but empty is a list with no sections. A caller must therefore test the
// result, then the first list, before it looks at rows. The lists are built anew at each call and
// belong to the caller.
std::optional<RightColumnLists> rightColumnLists(int verticalTabId, int subTabId) {
  // The sub-tab counts for Schedules and Constructions only; the other tabs give the same lists
  // whatever number is passed. The flag that ends each result is chosen per tab and does not
  // follow from the lists: false for Schedules, Facility and Thermal Zones, true for
  // Constructions, Loads, Space Types, Spaces and HVAC Systems.
  switch (verticalTabId) {
    case SCHEDULES:
      // Sub-tab 0 has the six schedule kinds from the model, and in the second list the same six
      // with schedule sets above them, seven rows.
      if (subTabId == 0) {
        return RightColumnLists{kScheduleKinds, join({kScheduleKinds, {{T::VT_DefaultScheduleSet, "Schedule Sets"}}}),
                                false};
      }
      // Only rulesets are offered here, and std::nullopt leaves the model list out altogether.
      // That is different from the empty TypeList of the third Constructions sub-tab, so the two
      // must not be swapped.
      if (subTabId == 1) {
        return RightColumnLists{std::nullopt, TypeList{{T::VT_Schedule_Ruleset, "Schedule Rulesets"}}, false};
      }
      // Any other number, negative ones included, counts as having no lists, so a new Schedules
      // sub-tab shows nothing until it gets a branch above.
      return std::nullopt;
    case CONSTRUCTIONS:
      // The same pattern as for schedules: six construction kinds from the model, and seven rows
      // in the second list, with construction sets on top.
      if (subTabId == 0) {
        return RightColumnLists{
          kConstructionKinds, join({kConstructionKinds, {{T::VT_DefaultConstructionSet, "Construction Sets"}}}), true};
      }
      // The first list has the 14 material kinds alone. The second has 14 + 6 = 20 rows, and as
      // constructions are joined last, their sections sit above the materials.
      if (subTabId == 1) {
        return RightColumnLists{kMaterialKinds, join({kMaterialKinds, kConstructionKinds}), true};
      }
      if (subTabId == 2) {
        // A list without sections: materials take nothing from the model.
        return RightColumnLists{TypeList{}, kMaterialKinds, true};
      }
      return std::nullopt;
    // Both lists have constructions at the bottom and schedules at the top. The second puts the
    // ten load definitions between them, 22 rows against 12, so definitions are not offered from
    // the model here.
    case LOADS:
      return RightColumnLists{join({kConstructionKinds, kScheduleKinds}),
                              join({kConstructionKinds, kLoadDefinitionKinds, kScheduleKinds}), true};
    case SPACE_TYPES:
      return spaceTypesLists();
    case FACILITY:
      return facilityLists();
    case SPACES:
      return spacesLists();
    case THERMAL_ZONES:
      return thermalZonesLists();
    case HVAC_SYSTEMS:
      return hvacSystemsLists();
    // Site, Geometry, Output Variables, Simulation Settings, Measures, Run Simulation and Results
    // Summary end up here, as does an id that belongs to no tab. A new tab that needs lists must
    // get its own case, because nothing reports that it is absent.
    default:
      return std::nullopt;
  }
}

}  // namespace vantora
