#include "RightColumnTypeLists.hpp"

#include "MainTabTable.hpp"

#include <initializer_list>

namespace vantora {

namespace {

  // The runs of rows that several lists share, always in this order.
  const TypeList kConstructionKinds = {
    {908, "Window Data File Constructions"}, {905, "F-factor Ground Floor Constructions"},
    {904, "C-factor Underground Wall Constructions"}, {906, "Internal Source Constructions"},
    {907, "Air Boundary Constructions"}, {903, "Constructions"}};

  const TypeList kScheduleKinds = {{931, "Variable Interval Schedules"}, {930, "Fixed Interval Schedules"},
                                   {926, "Year Schedules"}, {929, "Constant Schedules"},
                                   {923, "Compact Schedules"}, {928, "Ruleset Schedules"}};

  const TypeList kMaterialKinds = {{894, "Refraction Extinction Method Glazing Window Materials"},
                                   {896, "Shade Window Materials"},
                                   {895, "Screen Window Materials"},
                                   {888, "Blind Window Materials"},
                                   {889, "Daylight Redirection Device Window Materials"},
                                   {891, "Gas Mixture Window Materials"},
                                   {890, "Gas Window Materials"},
                                   {892, "Glazing Window Materials"},
                                   {897, "Simple Glazing System Window Materials"},
                                   {887, "Roof Vegetation Materials"},
                                   {885, "Infrared Transparent Materials"},
                                   {884, "Air Gap Materials"},
                                   {886, "No Mass Materials"},
                                   {883, "Materials"}};

  const TypeList kLoadDefinitionKinds = {
    {910, "Internal Mass Definitions"},       {919, "Other Equipment Definitions"},
    {918, "Steam Equipment Definitions"},     {917, "Hot Water Equipment Definitions"},
    {1250, "Water Use Equipment Definitions"}, {916, "Gas Equipment Definitions"},
    {914, "Electric Equipment Definitions"},  {913, "Luminaire Definitions"},
    {912, "Lights Definitions"},              {911, "People Definitions"}};

  const TypeList kZoneEquipmentKinds = {{1156, "Fan Zone Exhaust"},
                                        {1227, "PTHP"},
                                        {1228, "PTAC"},
                                        {1230, "Water To Air HP"},
                                        {1225, "Low Temp Radiant Constant Flow"},
                                        {1226, "Low Temp Radiant Variable Flow"},
                                        {1222, "Low Temp Radiant Electric"},
                                        {1221, "High Temp Radiant"}};

  // Shorter runs that several tabs' lists end with.
  const TypeList kExteriorEquipmentDefinitions = {{922, "Exterior Water Equipment Definitions"},
                                                  {921, "Exterior Fuel Equipment Definitions"},
                                                  {920, "Exterior Lights Definitions"}};
  const TypeList kInfiltration = {{972, "Space Infiltration Design Flow Rates"},
                                  {973, "Space Infiltration Effective Leakage Areas"}};
  const TypeList kOutdoorAirAndSets = {
    {1143, "Design Specification Outdoor Air"}, {877, "Schedule Sets"}, {876, "Construction Sets"}};
  const TypeList kSpaceTypes = {{881, "Space Types"}};
  const TypeList kZonesAndStories = {{881, "Space Types"}, {1212, "Thermal Zones"}, {874, "Building Stories"}};

  TypeList join(std::initializer_list<TypeList> runs) {
    TypeList result;
    for (const TypeList& run : runs) {
      result.insert(result.end(), run.begin(), run.end());
    }
    return result;
  }

  RightColumnLists spaceTypesLists() {
    return {join({kScheduleKinds, kLoadDefinitionKinds, kOutdoorAirAndSets}),
            join({kScheduleKinds, kLoadDefinitionKinds, kInfiltration, kOutdoorAirAndSets, kSpaceTypes}), true};
  }

  RightColumnLists facilityLists() {
    return {join({{{946, "Sub Surfaces"}, {945, "Surfaces"}},
                  kConstructionKinds,
                  kScheduleKinds,
                  kLoadDefinitionKinds,
                  kExteriorEquipmentDefinitions,
                  kOutdoorAirAndSets,
                  kZonesAndStories}),
            join({kZoneEquipmentKinds, kConstructionKinds, kScheduleKinds, kLoadDefinitionKinds,
                  kExteriorEquipmentDefinitions,
                  {{977, "Exterior Water Equipment"}, {976, "Exterior Fuel Equipment"}, {975, "Exterior Lights"}},
                  kInfiltration, kOutdoorAirAndSets, kSpaceTypes}),
            false};
  }

  RightColumnLists spacesLists() {
    // Interior partitions come first, so that their section sits at the
    // bottom, next to the shading surfaces.
    return {join({{{940, "Interior Partition Surface"},
                   {942, "Shading Surface"},
                   {947, "ShadingControl"},
                   {948, "Frame And Divider Window Property"},
                   {937, "DaylightingDevice Shelf"},
                   {946, "Sub Surfaces"},
                   {945, "Surfaces"}},
                  kConstructionKinds,
                  kScheduleKinds,
                  {{910, "Internal Mass Definitions"},
                   {919, "Other Equipment Definitions"},
                   {918, "Steam Equipment Definitions"},
                   {917, "Hot Water Equipment Definitions"},
                   {1241, "Water Heater - Heat Pump"},
                   {1243, "Water Heater - Heat Pump - Wrapped Condenser"},
                   {1250, "Water Use Equipment Definitions"},
                   {916, "Gas Equipment Definitions"},
                   {914, "Electric Equipment Definitions"},
                   {913, "Luminaire Definitions"},
                   {912, "Lights Definitions"},
                   {911, "People Definitions"}},
                  kOutdoorAirAndSets,
                  kZonesAndStories}),
            join({{{947, "ShadingControl"}, {948, "Frame And Divider Window Property"}, {937, "DaylightingDevice Shelf"}},
                  kZoneEquipmentKinds,
                  kConstructionKinds,
                  kScheduleKinds,
                  {{910, "Internal Mass Definitions"},
                   {919, "Other Equipment Definitions"},
                   {918, "Steam Equipment Definitions"},
                   {917, "Hot Water Equipment Definitions"},
                   {1250, "Water Use Equipment Definitions"},
                   {1241, "Water Heater - Heat Pump"},
                   {1243, "Water Heater - Heat Pump - Wrapped Condenser"},
                   {916, "Gas Equipment Definitions"},
                   {914, "Electric Equipment Definitions"},
                   {913, "Luminaire Definitions"},
                   {912, "Lights Definitions"},
                   {911, "People Definitions"}},
                  kInfiltration,
                  kOutdoorAirAndSets,
                  kSpaceTypes}),
            true};
  }

  RightColumnLists thermalZonesLists() {
    return {join({{{1241, "Water Heater - Heat Pump"}, {1243, "Water Heater - Heat Pump - Wrapped Condenser"}},
                  kScheduleKinds}),
            TypeList{{1011, "Unitary System"},
                     {1238, "Cooling Panel Radiant Convective Water"},
                     {1219, "Baseboard Convective Electric"},
                     {1220, "Baseboard Convective Water"},
                     {1237, "Baseboard Radiant Convective Electric"},
                     {1236, "Baseboard Radiant Convective Water"},
                     {1232, "Dehumidifier - DX"},
                     {1233, "ERV"},
                     {1224, "Four Pipe Fan Coil"},
                     {1156, "Fan Zone Exhaust"},
                     {1241, "Water Heater - Heat Pump"},
                     {1243, "Water Heater - Heat Pump - Wrapped Condenser"},
                     {1227, "PTHP"},
                     {1230, "Water To Air HP"},
                     {1228, "PTAC"},
                     {1225, "Low Temp Radiant Constant Flow"},
                     {1226, "Low Temp Radiant Variable Flow"},
                     {1222, "Low Temp Radiant Electric"},
                     {1221, "High Temp Radiant"},
                     {1231, "Unit Heater"},
                     {1235, "Unit Ventilator"},
                     {1217, "Zone Ventilation Design Flow Rate"},
                     {1218, "Zone Ventilation Wind and Stack Open Area"},
                     {923, "Compact Schedules"},
                     {928, "Schedule Rulesets"}},
            false};
  }

  const TypeList kHVACSystemsLibrary = {
    {1263, "Solar Collector Integral Collector Storage"},
    {1261, "Solar Collector Flat Plate Water"},
    {1249, "Water Use Equipment"},
    {1251, "Water Use Connections"},
    {1241, "Water Heater - Heat Pump"},
    {1243, "Water Heater - Heat Pump - Wrapped Condenser"},
    {1240, "Water Heater Mixed"},
    {1247, "Water Heater Stratified"},
    {1001, "VRF System"},
    {1229, "VRF Terminal"},
    {1252, "Thermal Storage - Ice Storage"},
    {1253, "Thermal Storage - Chilled Water"},
    {1181, "Tempering Valve"},
    {1207, "Setpoint Manager System Node Reset Humidity"},
    {1206, "Setpoint Manager System Node Reset Temperature"},
    {1194, "Setpoint Manager Coldest"},
    {1195, "Setpoint Manager Follow Ground Temperature"},
    {1182, "Setpoint Manager Follow Outdoor Air Temperature"},
    {1196, "Setpoint Manager Follow System Node Temperature"},
    {1183, "Setpoint Manager Mixed Air"},
    {1197, "Setpoint Manager MultiZone Cooling Average"},
    {1198, "Setpoint Manager MultiZone Heating Average"},
    {1199, "Setpoint Manager MultiZone Humidity Maximum"},
    {1189, "Setpoint Manager MultiZone Humidity Minimum"},
    {1200, "Setpoint Manager MultiZone MaximumHumidity Average"},
    {1188, "Setpoint Manager MultiZone MinimumHumidity Average"},
    {1185, "Setpoint Manager Outdoor Air Pretreat"},
    {1184, "Setpoint Manager Outdoor Air Reset"},
    {1190, "Setpoint Manager Scheduled"},
    {1191, "Setpoint Manager Scheduled Dual Setpoint"},
    {1204, "Setpoint Manager Single Zone Cooling"},
    {1205, "Setpoint Manager Single Zone Heating"},
    {1203, "Setpoint Manager Humidity Maximum"},
    {1187, "Setpoint Manager Humidity Minimum"},
    {1201, "Setpoint Manager One Stage Cooling"},
    {1202, "Setpoint Manager One Stage Heating"},
    {1186, "Setpoint Manager Single Zone Reheat"},
    {1192, "Setpoint Manager Warmest"},
    {1193, "Setpoint Manager Warmest Temp and Flow"},
    {998, "Refrigeration Walkin"},
    {995, "Refrigeration System"},
    {993, "Refrigeration Subcooler Mechanical"},
    {994, "Refrigeration Subcooler Liquid Suction"},
    {989, "Refrigeration Compressor"},
    {988, "Refrigeration Condenser Cascade"},
    {987, "Refrigeration Condenser Water Cooled"},
    {986, "Refrigeration Condenser Evaporative Cooled"},
    {985, "Refrigeration Condenser Air Cooled"},
    {984, "Refrigeration Case"},
    {1177, "Pump Constant Speed"},
    {1179, "Pump Constant Speed Headered"},
    {1178, "Pump Variable Speed"},
    {1180, "Pump Variable Speed Headered"},
    {1175, "Plant Component - Temp Source"},
    {1377, "Plant Component - User Defined"},
    {1258, "Pipe - Outdoor"},
    {1257, "Pipe - Indoor"},
    {1164, "Pipe - Adiabatic"},
    {1176, "Load Profile - Plant"},
    {1145, "Humidifier Steam Electric"},
    {1146, "Humidifier Steam Gas"},
    {1045, "Heat Pump - Water to Water - Heating"},
    {1046, "Heat Pump - Water to Water - Cooling"},
    {1160, "Heat Exchanger Fluid To Fluid"},
    {1157, "Heat Exchanger Air To Air Sensible and Latent"},
    {1277, "Generator FuelCell - ExhaustGasToWaterHeatExchanger"},
    {1267, "Generator MicroTurbine - Heat Recovery"},
    {1064, "Ground Heat Exchanger - Vertical "},
    {1065, "Ground Heat Exchanger - Horizontal"},
    {1256, "Fluid Cooler Two Speed"},
    {1255, "Fluid Cooler Single Speed"},
    {1224, "Four Pipe Fan Coil"},
    {1227, "PTHP"},
    {1230, "Water To Air HP"},
    {1228, "PTAC"},
    {1231, "Unit Heater"},
    {1235, "Unit Ventilator"},
    {1155, "Fan Component Model"},
    {1151, "Fan System Model"},
    {1153, "Fan Variable Volume"},
    {1152, "Fan Constant Volume"},
    {1148, "Evaporative Cooler Direct Research Special"},
    {1147, "Evaporative Cooler Indirect Research Special"},
    {1150, "Evaporative Fluid Cooler Two Speed"},
    {1149, "Evaporative Fluid Cooler Single Speed"},
    {1254, "Duct"},
    {1062, "District Cooling"},
    {1063, "District Heating"},
    {1058, "Cooling Tower Two Speed"},
    {1057, "Cooling Tower Single Speed"},
    {1059, "Cooling Tower Variable Speed"},
    {1052, "Central Heat Pump System"},
    {1049, "Chiller - Electric EIR"},
    {1055, "Chiller - Indirect Absorption"},
    {1056, "Chiller - Absorption"},
    {1092, "Coil Heating Gas"},
    {1087, "Coil Heating DX SingleSpeed"},
    {1089, "Coil Heating Electric"},
    {1099, "Coil Heating Water"},
    {1085, "Coil Cooling Water"},
    {1107, "Coil Cooling DX VariableSpeed"},
    {1074, "Coil Cooling DX TwoStage - Humidity Control"},
    {1078, "Coil Cooling DX TwoSpeed"},
    {1073, "Coil Cooling DX SingleSpeed"},
    {1043, "Boiler Hot Water"},
    {1021, "Air Terminal Four Pipe Induction"},
    {1023, "Air Terminal Chilled Beam"},
    {1022, "Air Terminal Four Pipe Beam"},
    {1018, "AirTerminal Single Duct Constant Volume Reheat"},
    {1026, "AirTerminal Single Duct VAV Reheat"},
    {1020, "AirTerminal Single Duct Parallel PIU Reheat"},
    {1019, "AirTerminal Single Duct Series PIU Reheat"},
    {1017, "AirTerminal Inlet Side Mixer"},
    {1016, "AirTerminal Heat and Cool Reheat"},
    {1015, "AirTerminal Heat and Cool No Reheat"},
    {1025, "AirTerminal Single Duct VAV NoReheat"},
    {1024, "AirTerminal Single Duct Constant Volume No Reheat"},
    {1028, "Air Terminal Dual Duct Constant Volume"},
    {1029, "Air Terminal Dual Duct VAV"},
    {1027, "Air Terminal Dual Duct VAV Outdoor Air"},
    {1003, "AirLoopHVAC Outdoor Air System"},
    {1007, "AirLoopHVAC Unitary Heat Pump AirToAir MultiSpeed"},
    {1011, "AirLoopHVAC Unitary System"},
    {1010, "AirLoopHVAC Unitary VAV Changeover Bypass"},
    {1031, "Availability Manager Scheduled"},
    {1032, "Availability Manager Scheduled On"},
    {1033, "Availability Manager Scheduled Off"},
    {1040, "Availability Manager Low Temperature Turn On"},
    {1039, "Availability Manager Low Temperature Turn Off"},
    {1038, "Availability Manager High Temperature Turn On"},
    {1037, "Availability Manager High Temperature Turn Off"},
    {1036, "Availability Manager Differential Thermostat"},
    {1035, "Availability Manager Optimum Start"},
    {1034, "Availability Manager Night Cycle"},
    {1041, "Availability Manager Night Ventilation"},
    {1042, "Availability Manager Hybrid Ventilation"}};

  RightColumnLists hvacSystemsLists() {
    return {join({{{1250, "Water Use Equipment Definition"},
                   {1251, "Water Use Connections"},
                   {1240, "Water Heater Mixed"},
                   {1247, "Water Heater Stratified"},
                   {1001, "VRF System"},
                   {1253, "Thermal Storage - Chilled Water"},
                   {995, "Refrigeration System"},
                   {987, "Refrigeration Condenser Water Cooled"},
                   {1230, "Water To Air HP"},
                   {1229, "VRF Terminal"},
                   {1235, "Unit Ventilator"},
                   {1231, "Unit Heater"},
                   {1227, "PTHP"},
                   {1228, "PTAC"},
                   {1224, "Four Pipe Fan Coil"},
                   {1045, "Heat Pump - Water to Water - Heating"},
                   {1046, "Heat Pump - Water to Water - Cooling"},
                   {1160, "Heat Exchanger Fluid To Fluid"},
                   {1099, "Coil Heating Water"},
                   {1085, "Coil Cooling Water"},
                   {1052, "Central Heat Pump System"},
                   {1049, "Chiller - Electric EIR"},
                   {1056, "Chiller - Absorption"},
                   {1055, "Chiller - Indirect Absorption"},
                   {1212, "Thermal Zone"}},
                  kScheduleKinds}),
            kHVACSystemsLibrary, true};
  }

}  // namespace

std::optional<RightColumnLists> rightColumnLists(int verticalTabId, int subTabId) {
  switch (verticalTabId) {
    case SCHEDULES:
      if (subTabId == 0) {
        return RightColumnLists{kScheduleKinds, join({kScheduleKinds, {{877, "Schedule Sets"}}}), false};
      }
      if (subTabId == 1) {
        return RightColumnLists{std::nullopt, TypeList{{928, "Schedule Rulesets"}}, false};
      }
      return std::nullopt;
    case CONSTRUCTIONS:
      if (subTabId == 0) {
        return RightColumnLists{kConstructionKinds, join({kConstructionKinds, {{876, "Construction Sets"}}}), true};
      }
      if (subTabId == 1) {
        return RightColumnLists{kMaterialKinds, join({kMaterialKinds, kConstructionKinds}), true};
      }
      if (subTabId == 2) {
        // A list without sections: materials take nothing from the model.
        return RightColumnLists{TypeList{}, kMaterialKinds, true};
      }
      return std::nullopt;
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
    default:
      return std::nullopt;
  }
}

}  // namespace vantora
