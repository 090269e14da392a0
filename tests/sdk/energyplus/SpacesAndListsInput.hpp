#ifndef TESTS_SDK_ENERGYPLUS_SPACESANDLISTSINPUT_HPP
#define TESTS_SDK_ENERGYPLUS_SPACESANDLISTSINPUT_HPP

namespace vantora::test {

// Of our own: spaces sharing a zone, a zone without spaces, loads on a zone
// list, a space, a space list and a zone of several spaces, by amount and
// by density, and zones sharing a thermostat. Release 24 reads as ours.
inline const char* const spacesAndLists =
  "Version, 24.1;\n"
  "GlobalGeometryRules, UpperLeftCorner, Counterclockwise, Relative;\n"
  "Material:NoMass, R13, Rough, 2.29, 0.9, 0.75, 0.75;\n"
  "Construction, Mass, R13;\n"
  "WindowMaterial:SimpleGlazingSystem, Glass, 2.5, 0.6;\n"
  "Construction, Glazing, Glass;\n"
  "Schedule:Constant, Always, , 1;\n"
  "Schedule:Constant, Activity, , 120;\n"
  "Schedule:Constant, Control, , 4;\n"
  "Schedule:Constant, Heat, , 20;\n"
  "Schedule:Constant, Cool, , 25;\n"
  "Zone, East;\n"
  "Zone, West, 0, 20, 0, 0;\n"
  "Zone, Core, 0, 40, 0, 0;\n"
  "Space, East Office, East, , , , Office, Std 90.1 Office-Open Plan;\n"
  "Space, East Store, East, , , , Storage;\n"
  "Space, West Room, West;\n"
  "ZoneList, All Zones, East, West, Core;\n"
  "SpaceList, Offices, East Office, West Room;\n"
  "SpaceList, Storerooms, East Store;\n"
  "BuildingSurface:Detailed, Office Floor, Floor, Mass, East, East Office, Ground, , NoSun, NoWind, , 4,"
  " 0,10,0, 10,10,0, 10,0,0, 0,0,0;\n"
  "BuildingSurface:Detailed, Store Floor, Floor, Mass, East, East Store, Ground, , NoSun, NoWind, , 4,"
  " 10,10,0, 15,10,0, 15,0,0, 10,0,0;\n"
  "BuildingSurface:Detailed, East South Wall, Wall, Mass, East, , Outdoors, , SunExposed, WindExposed, , 4,"
  " 0,0,3, 0,0,0, 15,0,0, 15,0,3;\n"
  "FenestrationSurface:Detailed, East Window, Window, Glazing, East South Wall, , , , 1, 4,"
  " 2,0,2, 2,0,1, 6,0,1, 6,0,2;\n"
  "BuildingSurface:Detailed, West Floor, Floor, Mass, West, West Room, Ground, , NoSun, NoWind, , 4,"
  " 0,8,0, 8,8,0, 8,0,0, 0,0,0;\n"
  "BuildingSurface:Detailed, West South Wall, Wall, Mass, West, , Outdoors, , SunExposed, WindExposed, , 4,"
  " 0,0,3, 0,0,0, 8,0,0, 8,0,3;\n"
  "FenestrationSurface:Detailed, West Door, GlassDoor, Glazing, West South Wall, , , , 1, 4,"
  " 1,0,2, 1,0,0, 2,0,0, 2,0,2;\n"
  "BuildingSurface:Detailed, Core Floor, Floor, Mass, Core, , Ground, , NoSun, NoWind, , 4,"
  " 0,6,0, 6,6,0, 6,0,0, 0,0,0;\n"
  "People, Everyone, All Zones, Always, People/Area, , 0.1, , 0.3, , Activity;\n"
  "People, East Staff, East, Always, People, 12, , , 0.3, , Activity;\n"
  "People, Core Staff, Core, Always, Area/Person, , , 4, 0.3, , Activity;\n"
  "Lights, Store Lights, East Store, Always, LightingLevel, 200;\n"
  "Lights, Office Lights, Offices, Always, Watts/Area, , 8;\n"
  "Lights, Desk Lamps, East, Always, Watts/Person, , , 10;\n"
  "ElectricEquipment, Office Printers, Offices, Always, EquipmentLevel, 500;\n"
  "ElectricEquipment, Plug Loads, All Zones, Always, Watts/Area, , 2;\n"
  "ZoneInfiltration:DesignFlowRate, East Leaks, East, Always, Flow/Zone, 0.03;\n"
  "OtherEquipment, East Kiln, None, East, Always, EquipmentLevel, 900;\n"
  "InternalMass, East Furniture, Mass, East, , 60;\n"
  "InternalMass, Office Shelves, Mass, East, East Office, 20;\n"
  "ThermostatSetpoint:DualSetpoint, Shared Setpoints, Heat, Cool;\n"
  "ZoneControl:Thermostat, East Thermostat, East, Control, ThermostatSetpoint:DualSetpoint, Shared Setpoints;\n"
  "ZoneControl:Thermostat, West Thermostat, West, Control, ThermostatSetpoint:DualSetpoint, Shared Setpoints;\n";

// Of our own, as the engine writes spaces: floors name their space, the
// other surfaces none. Space "Hall" bears its zone's name; the stage's floor
// and the wall lie in the zone's remainder space (100, 50 and 16 m2 of floor).
inline const char* const spaceNamedLikeItsZone =
  "Version, 22.2;\n"
  "GlobalGeometryRules, UpperLeftCorner, Counterclockwise, Relative;\n"
  "Material:NoMass, R13, Rough, 2.29, 0.9, 0.75, 0.75;\n"
  "Construction, Mass, R13;\n"
  "Schedule:Constant, Always, , 1;\n"
  "Schedule:Constant, Activity, , 120;\n"
  "Zone, Hall;\n"
  "Space, Hall, Hall;\n"
  "Space, Hall Annex, Hall;\n"
  "SpaceList, Main Room, Hall;\n"
  "ZoneList, Everywhere, Hall;\n"
  "BuildingSurface:Detailed, Hall Floor, Floor, Mass, Hall, Hall, Ground, , NoSun, NoWind, , 4,"
  " 0,10,0, 10,10,0, 10,0,0, 0,0,0;\n"
  "BuildingSurface:Detailed, Annex Floor, Floor, Mass, Hall, Hall Annex, Ground, , NoSun, NoWind, , 4,"
  " 10,10,0, 15,10,0, 15,0,0, 10,0,0;\n"
  "BuildingSurface:Detailed, Stage Floor, Floor, Mass, Hall, , Ground, , NoSun, NoWind, , 4,"
  " 0,14,0, 4,14,0, 4,10,0, 0,10,0;\n"
  "BuildingSurface:Detailed, Hall South Wall, Wall, Mass, Hall, , Outdoors, , SunExposed, WindExposed, , 4,"
  " 0,0,3, 0,0,0, 15,0,0, 15,0,3;\n"
  "People, Crowd, Everywhere, Always, People, 33.2, , , 0.3, , Activity;\n"
  "Lights, Stage Lights, Main Room, Always, Watts/Area, , 10;\n"
  "InternalMass, Seats, Mass, Hall, , 83;\n";

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_SPACESANDLISTSINPUT_HPP
