/*
 * Pairs the object types of the building model with those of the engine's input and answers
 * questions about that pairing. At its heart is one constant table, built on first use, whose rows
 * give a model type, an engine type, the fields and choice values that are named differently, and
 * the functions that write or read the object. Two lookups index the table by either type and keep
 * the first row they meet, so the order of the rows decides which one is returned for a type that
 * stands in several. The rename lists ahead of the table are plain data that its rows copy. The
 * remaining functions derive a copy of a row without its port renames, pick engine types by a
 * caller's test, and recognise listed engine fields and model types that are handled apart from
 * the table.
 */
#include <roriruveru/energyplus/TranslationTable.hpp>

#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vantora::energyplus {

namespace {

  using Renames = std::vector<std::pair<std::string, std::string>>;

  // The model spells the week schedule's day fields out; the engine names its Schedule:Day.
  Renames weekDayFields() {
    // Each pair holds the model's field name first and the engine's second, the order the other
    // rename lists here follow too. Swapping the halves would still compile, since both are
    // strings, and withoutPorts would then test the wrong name.
    Renames renames;
    // The left spelling is the model's, the right one the engine's. Eight of the twelve are alike;
    // the two design days and the two custom days lose their spaces on the engine's side, so a
    // single list of day names would not do.
    const std::vector<std::pair<std::string, std::string>> days = {
      {"Sunday", "Sunday"},       {"Monday", "Monday"},     {"Tuesday", "Tuesday"},
      {"Wednesday", "Wednesday"}, {"Thursday", "Thursday"}, {"Friday", "Friday"},
      {"Saturday", "Saturday"},   {"Holiday", "Holiday"},   {"Summer Design Day", "SummerDesignDay"},
      {"Winter Design Day", "WinterDesignDay"}, {"Custom Day 1", "CustomDay1"}, {"Custom Day 2", "CustomDay2"}};
    for (const auto& [modelDay, engineDay] : days) {
      // The endings differ as well as the days, so even the days spelt alike need a pair: "Sunday
      // Schedule Day Name" becomes "Sunday Schedule:Day Name", and "Summer Design Day Schedule Day
      // Name" becomes "SummerDesignDay Schedule:Day Name". The space that opens each ending is
      // needed, as the day names carry none at their end and the words would run together.
      renames.emplace_back(modelDay + " Schedule Day Name", engineDay + " Schedule:Day Name");
    }
    // Twelve pairs, one per day kind. The row of the week schedule calls this while the table is
    // being built, so the strings are put together once and not again for each schedule
    // translated.
    return renames;
  }

  // Shared by the rows of the set-point managers, so an edit here reaches all of those. A manager
  // type with a further renamed field should extend a copy through with() in its own row instead.
  const Renames setpointNode = {{"Setpoint Node Name", "Setpoint Node or NodeList Name"}};

  // For the loads whose engine fields keep the word watts: lights and electric equipment. The list
  // below starts from the same model field but ends at "Power per Zone Floor Area", so a row given
  // the wrong one of the two would aim at a field of another name. The per-person field is listed
  // only there, since it is renamed only for the power-rated equipment.
  const Renames perFloorArea = {{"Watts per Space Floor Area", "Watts per Zone Floor Area"}};
  // The engine's other equipment is rated in power rather than watts.
  const Renames powerPerFloorArea = {{"Watts per Space Floor Area", "Power per Zone Floor Area"},
                                     {"Watts per Person", "Power per Person"}};

  // Port fields become the engine's node name fields.
  const Renames ports = {{"Inlet Port", "Inlet Node Name"}, {"Outlet Port", "Outlet Node Name"}};
  // The model says "Inlet Port" and "Outlet Port" whatever flows through, while the engine often
  // names the node after the fluid. Several lists here therefore share these two left-hand names,
  // and a row should take no more than one of them: two together would give one model field two
  // engine names. This one serves the fans, several air-side coils and a number of the air
  // terminals.
  const Renames airPorts = {{"Inlet Port", "Air Inlet Node Name"}, {"Outlet Port", "Air Outlet Node Name"}};
  // Only the inlet carries the words "Supply Air"; the outlet is plain "Outlet Node Name". Neither
  // the general list nor the air list fits that mix, so the series and parallel PIU reheat
  // terminals have their own.
  const Renames piuPorts = {{"Inlet Port", "Supply Air Inlet Node Name"}, {"Outlet Port", "Outlet Node Name"}};
  // A tank's supply side is the engine's use side, its demand side the engine's source side. The
  // fifth pair is no port: it renames the ambient zone field, and as its model name lacks the word
  // "Port" it is the one pair of the five that remains after withoutPorts. Shared by the mixed and
  // stratified water heaters and the stratified chilled water storage.
  const Renames tankPorts = {{"Supply Inlet Port", "Use Side Inlet Node Name"},
                             {"Supply Outlet Port", "Use Side Outlet Node Name"},
                             {"Demand Inlet Port", "Source Side Inlet Node Name"},
                             {"Demand Outlet Port", "Source Side Outlet Node Name"},
                             {"Ambient Temperature Thermal Zone Name", "Ambient Temperature Zone Name"}};
  // Taken as it is by six zone units and the air-to-air unitary heat pump. The multi-speed heat
  // pump and the changeover bypass system rename the fan field in longer lists of their own, and
  // the VRF terminal maps it to "Supply Air Fan Object Name", so a change here does not reach
  // those three.
  const Renames supplyFan = {{"Supply Fan Name", "Supply Air Fan Name"}};
  // Plant equipment: a chiller's supply side is its chilled water, its demand side its condenser.
  const Renames chillerPorts = {{"Supply Inlet Port", "Chilled Water Inlet Node Name"},
                                {"Supply Outlet Port", "Chilled Water Outlet Node Name"},
                                {"Demand Inlet Port", "Condenser Inlet Node Name"},
                                {"Demand Outlet Port", "Condenser Outlet Node Name"}};
  // Builds a row's list from a shared one plus what that component alone needs. The first list is
  // taken by value, so the shared constant stays as it was. For the gas heating coil, airPorts
  // gives two pairs and the braces two more: the row holds four, the shared ones first. Nothing
  // looks for a model field present in both lists, and both pairs would be kept, so additions
  // should name fields the shared list lacks.
  Renames with(Renames renames, const Renames& more) {
    // A vector may not insert a range of its own elements into itself. Because renames is a
    // separate copy, the range from more is valid even if a caller passes the same constant for
    // both arguments. An empty more leaves the copy unchanged.
    renames.insert(renames.end(), more.begin(), more.end());
    return renames;
  }
  // The two water ends plus one setting, the basin heater's temperature, which is not a port and
  // so outlives withoutPorts. Three cooling towers and two fluid coolers share the list, so an
  // edit for one tower reaches the fluid coolers too. The single-speed tower shows the way round
  // that: it adds its free convection fields through with().
  const Renames towerPorts = {{"Inlet Port", "Water Inlet Node Name"},
                              {"Outlet Port", "Water Outlet Node Name"},
                              {"Basin Heater Operating Temperature", "Basin Heater Setpoint Temperature"}};

  // A heat exchanger's supply side serves the loop it supplies; a heat pump's supply side is its load.
  const Renames exchangerPorts = {{"Supply Inlet Port", "Loop Supply Side Inlet Node Name"},
                                  {"Supply Outlet Port", "Loop Supply Side Outlet Node Name"},
                                  {"Demand Inlet Port", "Loop Demand Side Inlet Node Name"},
                                  {"Demand Outlet Port", "Loop Demand Side Outlet Node Name"}};
  // The demand half reads the same as a tank's, "Source Side", but the supply half is "Load Side"
  // where a tank has "Use Side", so neither list can stand in for the other. The heating and the
  // cooling equation-fit water-to-water heat pumps both use it.
  const Renames heatPumpPorts = {{"Supply Inlet Port", "Load Side Inlet Node Name"},
                                 {"Supply Outlet Port", "Load Side Outlet Node Name"},
                                 {"Demand Inlet Port", "Source Side Inlet Node Name"},
                                 {"Demand Outlet Port", "Source Side Outlet Node Name"}};
  // The same two water ends as in towerPorts, but without the basin heater pair. The single-speed
  // evaporative fluid cooler takes the list as it is; the two-speed one adds a pair through
  // with(), from "Sizing Factor" to "High Speed Sizing Factor".
  const Renames evaporativeCoolerPorts = {{"Inlet Port", "Water Inlet Node Name"},
                                          {"Outlet Port", "Water Outlet Node Name"}};

  // For the indoor and outdoor pipes. The adiabatic pipe and the duct take the plain ports list
  // instead, because their engine names lack the word "Fluid"; being a pipe is not enough to
  // choose this one.
  const Renames pipePorts = {{"Inlet Port", "Fluid Inlet Node Name"}, {"Outlet Port", "Fluid Outlet Node Name"}};

  // For the variable-speed DX coils. The single-, two- and multi-speed DX coils take airPorts, so
  // the choice goes by the coil's own engine type and not by its being a DX coil.
  const Renames indoorAirPorts = {{"Inlet Port", "Indoor Air Inlet Node Name"},
                                  {"Outlet Port", "Indoor Air Outlet Node Name"}};

  // The model numbers the speeds' air flows after the speed, the engine after the mode.
  Renames multiSpeedHeatPump() {
    // These three pairs do not depend on a speed and are written out. The loops below append eight
    // more, two modes times four speeds, so the finished list has eleven.
    Renames renames = {{"Supply Fan Name", "Supply Air Fan Name"},
                       {"Fan Placement", "Supply Air Fan Placement"},
                       {"Supply Air Flow Rate When No Cooling or Heating is Needed", "No Load Supply Air Flow Rate"}};
    for (const char* mode : {"Heating", "Cooling"}) {
      // The number goes straight into the field names, so counting starts at 1 and not at 0. The
      // same four speeds are covered for heating and for cooling; a flow for a fifth speed would
      // get no rename here.
      for (int speed = 1; speed <= 4; ++speed) {
        const std::string number = std::to_string(speed);
        // For speed 2 and heating this pairs "Speed 2 Supply Air Flow Rate During Heating
        // Operation" with "Heating Speed 2 Supply Air Flow Rate". Both halves are built from the
        // same number and mode, so one speed's flow cannot land on another's. The mode is made a
        // std::string for the engine's name because adding a literal to a bare char pointer would
        // not compile.
        renames.emplace_back("Speed " + number + " Supply Air Flow Rate During " + mode + " Operation",
                             std::string(mode) + " Speed " + number + " Supply Air Flow Rate");
      }
    }
    return renames;
  }
  // The model puts the mode at the end of a name and the engine at its front, so "Outdoor Air Flow
  // Rate During Cooling Operation" becomes "Cooling Outdoor Air Flow Rate"; the idle flow becomes
  // "No Load". The VRF terminal's list looks much the same but splits the idle supply flow into
  // one for no cooling and one for no heating, and names the fan differently, so the two cannot be
  // merged.
  const Renames changeoverBypass = {
    {"Supply Air Flow Rate During Cooling Operation", "Cooling Supply Air Flow Rate"},
    {"Supply Air Flow Rate During Heating Operation", "Heating Supply Air Flow Rate"},
    {"Supply Air Flow Rate When No Cooling or Heating is Needed", "No Load Supply Air Flow Rate"},
    {"Outdoor Air Flow Rate During Cooling Operation", "Cooling Outdoor Air Flow Rate"},
    {"Outdoor Air Flow Rate During Heating Operation", "Heating Outdoor Air Flow Rate"},
    {"Outdoor Air Flow Rate When No Cooling or Heating is Needed", "No Load Outdoor Air Flow Rate"},
    {"Supply Fan Name", "Supply Air Fan Name"},
    {"Fan Placement", "Supply Air Fan Placement"}};
  // Coils with an air side and a water side, where the model already tells the four ports apart by
  // fluid and only the ending changes, from "Port" to "Node Name". Shared by the water heating and
  // cooling coils and the equation-fit water-to-air heat pump coils. All four model names contain
  // "Port", so withoutPorts leaves nothing of this list.
  const Renames waterCoilPorts = {{"Air Inlet Port", "Air Inlet Node Name"},
                                  {"Air Outlet Port", "Air Outlet Node Name"},
                                  {"Water Inlet Port", "Water Inlet Node Name"},
                                  {"Water Outlet Port", "Water Outlet Node Name"}};
  // The same four model ports as in waterCoilPorts, but the variable-speed water-to-air coils have
  // other engine names on both sides: "Indoor Air" for the air, and the water-to-refrigerant
  // exchanger's name ahead of the water nodes. A variable-speed coil given the list above would
  // therefore miss all four fields.
  const Renames variableSpeedWaterCoilPorts = {{"Air Inlet Port", "Indoor Air Inlet Node Name"},
                                               {"Air Outlet Port", "Indoor Air Outlet Node Name"},
                                               {"Water Inlet Port", "Water-to-Refrigerant HX Water Inlet Node Name"},
                                               {"Water Outlet Port", "Water-to-Refrigerant HX Water Outlet Node Name"}};
  // An opening given by position and size names its base surface in a field of its own name.
  const Renames onBaseSurface = {{"Surface Name", "Building Surface Name"}};

}  // namespace

// Nothing of its own: the translation of another type reads it.
void reverseReadElsewhere(ReverseContext& /*context*/, const WorkspaceObject& /*object*/,
                          const TranslationRow& /*row*/) {}

// Gives the whole table to callers that must go through its rows. A row reads: model type, engine
// type, renamed fields, value pairs, writing function, reading function, and a flag set on three
// sizing rows. The model's word comes first in both pair columns. Values may share a half:
// FixedWindow and Skylight both map to Window, and RoofCeiling maps to both Roof and Ceiling, so
// pairs alone cannot settle a value in both directions. A row that stops early leaves its later
// members at TranslationRow's defaults; an explicit nullptr names no function for that direction.
const std::vector<TranslationRow>& translationRows() {
  using T = IddObjectType;
  // Built once, on the first call; C++ makes other threads wait until it is done. The rows copy
  // the rename constants above, so that first call must come after those are initialised, which
  // rules out calling it from the initialiser of a global in another source file. A new row for a
  // type that already has one belongs after the existing row, unless the lookups are meant to
  // return the new one. VT_ShadingSurface, for example, is found by its first row, the one to
  // Shading_Building_Detailed.
  static const std::vector<TranslationRow> rows = {
    // Settings
    {T::VT_SimulationControl, T::SimulationControl, {}, {}, forwardSimulationControl},
    {T::VT_Timestep, T::Timestep, {}},
    {T::VT_HeatBalanceAlgorithm, T::HeatBalanceAlgorithm, {}},
    {T::VT_SurfaceConvectionAlgorithm_Inside, T::SurfaceConvectionAlgorithm_Inside, {}},
    {T::VT_SurfaceConvectionAlgorithm_Outside, T::SurfaceConvectionAlgorithm_Outside, {}},
    {T::VT_Building, T::Building, {}, {}, forwardBuilding, reverseBuilding},
    {T::VT_Sizing_Parameters, T::Sizing_Parameters, {}},
    {T::VT_ShadowCalculation, T::ShadowCalculation, {}, {}, nullptr, reverseShadowCalculation},
    {T::VT_ConvergenceLimits, T::ConvergenceLimits, {}},
    {T::VT_ZoneAirHeatBalanceAlgorithm, T::ZoneAirHeatBalanceAlgorithm, {}},
    {T::VT_ZoneAirContaminantBalance, T::ZoneAirContaminantBalance, {}, {}, forwardContaminantBalance, nullptr},
    {T::VT_ZoneCapacitanceMultiplier_ResearchSpecial, T::ZoneCapacitanceMultiplier_ResearchSpecial, {}, {},
     forwardCapacitanceMultiplier, reverseCapacitanceMultiplier},
    {T::VT_OutputControl_ReportingTolerances, T::OutputControl_ReportingTolerances, {}},
    // Geometry
    {T::VT_ThermalZone, T::Zone, {}, {}, forwardZone, reverseZone},
    {T::VT_Space, T::Space, {{"Thermal Zone Name", "Zone Name"}}, {}, forwardSpace, reverseSpace},
    {T::VT_Surface, T::BuildingSurface_Detailed, {}, {{"RoofCeiling", "Roof"}, {"RoofCeiling", "Ceiling"}}, forwardSurface,
     reverseSurface},
    {T::VT_SubSurface,
     T::FenestrationSurface_Detailed,
     {{"Surface Name", "Building Surface Name"}, {"Sub Surface Type", "Surface Type"}},
     {{"FixedWindow", "Window"}, {"OperableWindow", "Window"}, {"Skylight", "Window"}, {"OverheadDoor", "Door"}},
     forwardSubSurface,
     reverseSubSurface},
    {T::VT_ShadingSurface, T::Shading_Building_Detailed, {}, {}, forwardShadingSurface, reverseShadingSurface},
    {T::VT_ShadingSurface, T::Shading_Site_Detailed, {}, {}, forwardShadingSurface, reverseShadingSurface},
    {T::VT_ShadingSurface, T::Shading_Zone_Detailed, {}, {}, forwardShadingSurface, reverseShadingSurface},
    // Read only: the detailed surfaces of one kind, and those the engine places by position and size
    {T::VT_Surface, T::Wall_Detailed, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::RoofCeiling_Detailed, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Floor_Detailed, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Wall_Exterior, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Wall_Adiabatic, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Wall_Underground, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Wall_Interzone, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Roof, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Ceiling_Adiabatic, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Ceiling_Interzone, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Floor_GroundContact, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Floor_Adiabatic, {}, {}, nullptr, reverseSurface},
    {T::VT_Surface, T::Floor_Interzone, {}, {}, nullptr, reverseSurface},
    {T::VT_SubSurface, T::Window, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_SubSurface, T::Door, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_SubSurface, T::GlazedDoor, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_SubSurface, T::Window_Interzone, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_SubSurface, T::Door_Interzone, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_SubSurface, T::GlazedDoor_Interzone, onBaseSurface, {}, nullptr, reverseSubSurface},
    {T::VT_ShadingSurface, T::Shading_Site, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ShadingSurface, T::Shading_Building, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ShadingSurface, T::Shading_Overhang, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ShadingSurface, T::Shading_Overhang_Projection, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ShadingSurface, T::Shading_Fin, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ShadingSurface, T::Shading_Fin_Projection, {}, {}, nullptr, reverseRectangularShading},
    {T::VT_ThermalZone, T::ZoneGroup, {}, {}, nullptr, reverseReadElsewhere},
    // Window frames and shading controls
    {T::VT_WindowProperty_FrameAndDivider, T::WindowProperty_FrameAndDivider, {}, {}, nullptr, reverseFrameAndDivider},
    {T::VT_ShadingControl, T::WindowShadingControl, {}, {}, forwardShadingControl, nullptr},
    // Constructions and materials
    {T::VT_Construction, T::Construction, {}, {}, nullptr, reverseConstruction},
    // The engine reads a floor's area and perimeter, a wall's height, off its
    // factor construction: each surface that takes one writes its own
    {T::VT_Construction_FfactorGroundFloor, T::Construction_FfactorGroundFloor,
     {{"Perimeter Exposed", "PerimeterExposed"}}, {}, forwardGroundFactorConstruction, nullptr},
    {T::VT_Construction_CfactorUndergroundWall, T::Construction_CfactorUndergroundWall, {}, {},
     forwardGroundFactorConstruction, nullptr},
    {T::VT_Construction_AirBoundary, T::Construction_AirBoundary, {}},
    {T::VT_Material, T::Material, {}},
    {T::VT_Material_NoMass, T::Material_NoMass, {}},
    {T::VT_Material_AirGap, T::Material_AirGap, {}},
    {T::VT_WindowMaterial_Glazing, T::WindowMaterial_Glazing, {}},
    {T::VT_WindowMaterial_Gas, T::WindowMaterial_Gas, {}},
    {T::VT_WindowMaterial_SimpleGlazingSystem, T::WindowMaterial_SimpleGlazingSystem, {}},
    {T::VT_WindowMaterial_Shade,
     T::WindowMaterial_Shade,
     {{"Thermal Hemispherical Emissivity", "Infrared Hemispherical Emissivity"},
      {"Thermal Transmittance", "Infrared Transmittance"}}},
    // Loads; internal mass reads back as the load, before the partitions that also become it
    {T::VT_InternalMass, T::InternalMass, {}, {}, forwardLoad, reverseLoad},
    {T::VT_InteriorPartitionSurface, T::InternalMass, {}, {}, forwardInteriorPartition, nullptr},
    {T::VT_People,
     T::People,
     {{"People per Space Floor Area", "People per Floor Area"}, {"Space Floor Area per Person", "Floor Area per Person"}},
     {},
     forwardLoad,
     reverseLoad},
    {T::VT_Lights, T::Lights, perFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_ElectricEquipment, T::ElectricEquipment, perFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_GasEquipment, T::GasEquipment, powerPerFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_HotWaterEquipment, T::HotWaterEquipment, powerPerFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_SteamEquipment, T::SteamEquipment, powerPerFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_OtherEquipment, T::OtherEquipment, powerPerFloorArea, {}, forwardLoad, reverseLoad},
    {T::VT_SpaceInfiltration_DesignFlowRate,
     T::ZoneInfiltration_DesignFlowRate,
     {{"Flow per Space Floor Area", "Flow per Zone Floor Area"}},
     {{"Flow/Space", "Flow/Zone"}},
     forwardLoad,
     reverseLoad},
    {T::VT_SpaceInfiltration_EffectiveLeakageArea, T::ZoneInfiltration_EffectiveLeakageArea, {}, {}, forwardLoad,
     reverseLoad},
    {T::VT_Exterior_Lights, T::Exterior_Lights, {}, {}, forwardLoad, reverseLoad},
    {T::VT_Exterior_FuelEquipment, T::Exterior_FuelEquipment, {}, {}, forwardLoad, reverseLoad},
    {T::VT_Exterior_WaterEquipment, T::Exterior_WaterEquipment, {}, {}, forwardLoad, reverseLoad},
    // Schedules; a year schedule reads back as one, before the rulesets that also become one
    {T::VT_ScheduleTypeLimits, T::ScheduleTypeLimits, {}},
    {T::VT_Schedule_Constant, T::Schedule_Constant, {{"Value", "Hourly Value"}}},
    {T::VT_Schedule_Day, T::Schedule_Day_Interval, {}, {}, nullptr, reverseScheduleDay},
    {T::VT_Schedule_Week, T::Schedule_Week_Daily, weekDayFields()},
    {T::VT_Schedule_Year, T::Schedule_Year, {}, {}, forwardScheduleYear, reverseScheduleYear},
    {T::VT_Schedule_Ruleset, T::Schedule_Year, {}, {}, forwardScheduleRuleset, nullptr},
    {T::VT_Schedule_Compact, T::Schedule_Compact, {}},
    // Interval schedules read back as the compact schedules they are written as
    {T::VT_Schedule_FixedInterval, T::Schedule_Compact, {}, {}, forwardScheduleFixedInterval, nullptr},
    {T::VT_Schedule_VariableInterval, T::Schedule_Compact, {}, {}, forwardScheduleVariableInterval, nullptr},
    // Site, run period and sizing periods
    {T::VT_Site, T::Site_Location, {}},
    {T::VT_RunPeriod, T::RunPeriod, {}, {}, forwardRunPeriod, reverseRunPeriod},
    {T::VT_RunPeriodControl_DaylightSavingTime, T::RunPeriodControl_DaylightSavingTime, {}},
    {T::VT_SizingPeriod_DesignDay, T::SizingPeriod_DesignDay, {}},
    // Output requests
    {T::VT_Output_Variable, T::Output_Variable, {}},
    {T::VT_Output_Table_SummaryReports, T::Output_Table_SummaryReports, {}},
    {T::VT_Output_Diagnostics, T::Output_Diagnostics, {}},
    {T::VT_Output_JSON, T::Output_JSON, {}},
    // Performance curves: resources the components name
    {T::VT_Curve_Biquadratic, T::Curve_Biquadratic, {}},
    {T::VT_Curve_Cubic, T::Curve_Cubic, {}},
    {T::VT_Curve_Exponent, T::Curve_Exponent, {}},
    {T::VT_Curve_Quadratic, T::Curve_Quadratic, {}},
    {T::VT_Table_MultiVariableLookup, T::Table_Lookup, {}, {}, forwardLookupTable, reverseLookupTable},
    // The table's independent variables and their list read back with it
    {T::VT_Table_MultiVariableLookup, T::Table_IndependentVariableList, {}, {}, forwardLookupTable,
     reverseWithItsTable},
    {T::VT_Table_MultiVariableLookup, T::Table_IndependentVariable, {}, {}, forwardLookupTable, reverseWithItsTable},
    // HVAC loops and their components
    {T::VT_AirLoopHVAC, T::AirLoopHVAC, {}, {}, forwardAirLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC, T::AvailabilityManagerAssignmentList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC, T::AvailabilityManager_Scheduled, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantLoop, {}, {}, forwardPlantLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantEquipmentOperationSchemes, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantEquipmentOperation_HeatingLoad, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantEquipmentOperation_CoolingLoad, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantEquipmentList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Node, T::Branch, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Node, T::BranchList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Node, T::ConnectorList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Node, T::NodeList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Node, T::OutdoorAir_NodeList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Connector_Splitter, T::Connector_Splitter, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Connector_Mixer, T::Connector_Mixer, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_ZoneSplitter, T::AirLoopHVAC_ZoneSplitter, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_ZoneSplitter, T::AirLoopHVAC_SupplyPath, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_ZoneMixer, T::AirLoopHVAC_ZoneMixer, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_ZoneMixer, T::AirLoopHVAC_ReturnPath, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_SupplyPlenum, T::AirLoopHVAC_SupplyPlenum, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_ReturnPlenum, T::AirLoopHVAC_ReturnPlenum, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, T::AirLoopHVAC_OutdoorAirSystem, {}, {}, forwardOutdoorAirSystem,
     reverseReadElsewhere},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, T::AirLoopHVAC_ControllerList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, T::AirLoopHVAC_OutdoorAirSystem_EquipmentList, {}, {}, forwardWithItsLoop,
     reverseReadElsewhere},
    {T::VT_AirLoopHVAC_OutdoorAirSystem, T::OutdoorAir_Mixer, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Controller_OutdoorAir, T::Controller_OutdoorAir, {}, {}, forwardControllerOutdoorAir, nullptr},
    {T::VT_Controller_WaterCoil, T::Controller_WaterCoil, {}, {}, forwardControllerWaterCoil, reverseLater},
    // Loop controls; they read back once the loops stand
    {T::VT_Controller_MechanicalVentilation, T::Controller_MechanicalVentilation, {},
     {{"VentilationRateProcedure", "Standard62.1VentilationRateProcedure"},
      {"ProportionalControl", "ProportionalControlBasedOnOccupancySchedule"}},
     forwardWithItsLoop, reverseLater},
    {T::VT_SetpointManager_FollowOutdoorAirTemperature, T::SetpointManager_FollowOutdoorAirTemperature, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MixedAir, T::SetpointManager_MixedAir, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_OutdoorAirReset, T::SetpointManager_OutdoorAirReset, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_OutdoorAirPretreat, T::SetpointManager_OutdoorAirPretreat, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_Reheat, T::SetpointManager_SingleZone_Reheat, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_Humidity_Minimum, T::SetpointManager_SingleZone_Humidity_Minimum, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_MinimumHumidity_Average, T::SetpointManager_MultiZone_MinimumHumidity_Average, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_Humidity_Minimum, T::SetpointManager_MultiZone_Humidity_Minimum, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_Scheduled, T::SetpointManager_Scheduled, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_Scheduled_DualSetpoint, T::SetpointManager_Scheduled_DualSetpoint, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_Warmest, T::SetpointManager_Warmest, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_WarmestTemperatureFlow, T::SetpointManager_WarmestTemperatureFlow, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_Coldest, T::SetpointManager_Coldest, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_FollowGroundTemperature, T::SetpointManager_FollowGroundTemperature, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_FollowSystemNodeTemperature, T::SetpointManager_FollowSystemNodeTemperature, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_Cooling_Average, T::SetpointManager_MultiZone_Cooling_Average, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_Heating_Average, T::SetpointManager_MultiZone_Heating_Average, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_Humidity_Maximum, T::SetpointManager_MultiZone_Humidity_Maximum, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_MultiZone_MaximumHumidity_Average, T::SetpointManager_MultiZone_MaximumHumidity_Average, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_OneStageCooling, T::SetpointManager_SingleZone_OneStageCooling, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_OneStageHeating, T::SetpointManager_SingleZone_OneStageHeating, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_Humidity_Maximum, T::SetpointManager_SingleZone_Humidity_Maximum, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_Cooling, T::SetpointManager_SingleZone_Cooling, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SingleZone_Heating, T::SetpointManager_SingleZone_Heating, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SystemNodeReset_Temperature, T::SetpointManager_SystemNodeReset_Temperature, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_SetpointManager_SystemNodeReset_Humidity, T::SetpointManager_SystemNodeReset_Humidity, setpointNode, {}, forwardSetpointManager, reverseLater},
    {T::VT_AvailabilityManager_Scheduled, T::AvailabilityManager_Scheduled, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_ScheduledOn, T::AvailabilityManager_ScheduledOn, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_ScheduledOff, T::AvailabilityManager_ScheduledOff, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_NightCycle, T::AvailabilityManager_NightCycle, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_OptimumStart, T::AvailabilityManager_OptimumStart, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_DifferentialThermostat, T::AvailabilityManager_DifferentialThermostat, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_HighTemperatureTurnOff, T::AvailabilityManager_HighTemperatureTurnOff, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_HighTemperatureTurnOn, T::AvailabilityManager_HighTemperatureTurnOn, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_LowTemperatureTurnOff, T::AvailabilityManager_LowTemperatureTurnOff, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_LowTemperatureTurnOn, T::AvailabilityManager_LowTemperatureTurnOn, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_NightVentilation, T::AvailabilityManager_NightVentilation, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_AvailabilityManager_HybridVentilation, T::AvailabilityManager_HybridVentilation, {}, {}, forwardAvailabilityManager, reverseLater},
    {T::VT_EnergyManagementSystem_Actuator, T::EnergyManagementSystem_Actuator, {}, {}, forwardEnergyManagementActuator,
     reverseLater},
    {T::VT_EnergyManagementSystem_Sensor, T::EnergyManagementSystem_Sensor,
     {{"Output Variable or Output Meter Index Key Name", "Output:Variable or Output:Meter Index Key Name"},
      {"Output Variable or Output Meter Name", "Output:Variable or Output:Meter Name"}},
     {}, forwardEnergyManagementSensor, reverseLater},
    {T::VT_PlantLoop, T::PlantEquipmentOperation_Uncontrolled, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_PlantLoop, T::PlantEquipmentOperation_ComponentSetpoint, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ThermalZone, T::ZoneHVAC_EquipmentConnections, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ThermalZone, T::ZoneHVAC_EquipmentList, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ThermalZone, T::ZoneHVAC_AirDistributionUnit, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    // Sizing and zone controls
    {T::VT_Sizing_Zone, T::Sizing_Zone, {{"Zone Name", "Zone or ZoneList Name"}}, {}, forwardSizingZone, reverseLater,
     true},
    {T::VT_Sizing_Zone, T::DesignSpecification_ZoneAirDistribution, {}, {}, forwardSizingZone, reverseLater},
    {T::VT_Sizing_System,
     T::Sizing_System,
     {{"Cooling Design Air Flow Method", "Cooling Supply Air Flow Rate Method"},
      {"Heating Design Air Flow Method", "Heating Supply Air Flow Rate Method"},
      {"Heating Supply Air Flow Per Unit Heating Capacity", "Heating Supply Air Flow Rate Per Unit Heating Capacity"}},
     {},
     nullptr,
     reverseLater,
     true},
    {T::VT_Sizing_Plant, T::Sizing_Plant, {}, {}, nullptr, reverseLater, true},
    {T::VT_ThermostatSetpoint_DualSetpoint, T::ThermostatSetpoint_DualSetpoint, {}, {}, forwardThermostat, nullptr},
    {T::VT_ThermostatSetpoint_DualSetpoint, T::ZoneControl_Thermostat, {}, {}, forwardThermostat, reverseLater},
    // Read with their zone control, into a dual set-point where the control lists none.
    {T::VT_ThermostatSetpoint_DualSetpoint, T::ThermostatSetpoint_SingleHeating, {}, {}, nullptr, reverseLater},
    {T::VT_ThermostatSetpoint_DualSetpoint, T::ThermostatSetpoint_SingleCooling, {}, {}, nullptr, reverseLater},
    {T::VT_ZoneControl_Humidistat, T::ZoneControl_Humidistat, {}, {}, forwardHumidistat, reverseLater},
    {T::VT_Pipe_Adiabatic, T::Pipe_Adiabatic, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Duct, T::Duct, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Fan_ConstantVolume, T::Fan_ConstantVolume, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Fan_VariableVolume, T::Fan_VariableVolume, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Fan_OnOff, T::Fan_OnOff, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Heating_Electric, T::Coil_Heating_Electric, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Heating_Gas, T::Coil_Heating_Fuel,
     with(airPorts, {{"On Cycle Parasitic Electric Load", "Parasitic Electric Load"},
                     {"Off Cycle Parasitic Gas Load", "Parasitic Fuel Load"}}),
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Heating_Water, T::Coil_Heating_Water, waterCoilPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Cooling_Water, T::Coil_Cooling_Water, waterCoilPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Pump_ConstantSpeed, T::Pump_ConstantSpeed, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Pump_VariableSpeed, T::Pump_VariableSpeed, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Boiler_HotWater,
     T::Boiler_HotWater,
     {{"Inlet Port", "Boiler Water Inlet Node Name"}, {"Outlet Port", "Boiler Water Outlet Node Name"}},
     {},
     forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, T::AirTerminal_SingleDuct_ConstantVolume_NoReheat, airPorts,
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_VAV_NoReheat, T::AirTerminal_SingleDuct_VAV_NoReheat, airPorts, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_AirTerminal_DualDuct_ConstantVolume, T::AirTerminal_DualDuct_ConstantVolume, {}, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_AirTerminal_DualDuct_VAV, T::AirTerminal_DualDuct_VAV, {}, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_AirTerminal_DualDuct_VAV_OutdoorAir, T::AirTerminal_DualDuct_VAV_OutdoorAir, {}, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat, T::AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat, airPorts,
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_InletSideMixer, T::AirTerminal_SingleDuct_Mixer,
     {{"Inlet Port", "Mixer Primary Air Inlet Node Name"}, {"Outlet Port", "Mixer Outlet Node Name"}}, {},
     forwardInletSideMixer, reverseHVACComponent},
    {T::VT_DesignSpecification_OutdoorAir, T::DesignSpecification_OutdoorAir,
     {{"Outdoor Air Flow per Floor Area", "Outdoor Air Flow per Zone Floor Area"},
      {"Outdoor Air Flow Rate", "Outdoor Air Flow per Zone"}}},
    {T::VT_HeatExchanger_AirToAir_SensibleAndLatent,
     T::HeatExchanger_AirToAir_SensibleAndLatent,
     {{"Primary Air Inlet Port", "Supply Air Inlet Node Name"},
      {"Primary Air Outlet Port", "Supply Air Outlet Node Name"},
      {"Secondary Air Inlet Port", "Exhaust Air Inlet Node Name"},
      {"Secondary Air Outlet Port", "Exhaust Air Outlet Node Name"}},
     {},
     forwardHVACComponent,
     reverseHVACComponent},
    // Refrigeration; a system's lists read back with it
    {T::VT_Refrigeration_System, T::Refrigeration_System, {}, {}, forwardRefrigerationSystem, nullptr},
    {T::VT_Refrigeration_System, T::Refrigeration_CaseAndWalkInList, {}, {}, forwardRefrigerationSystem,
     reverseWithItsSystem},
    {T::VT_Refrigeration_System, T::Refrigeration_CompressorList, {}, {}, forwardRefrigerationSystem,
     reverseWithItsSystem},
    {T::VT_Refrigeration_System, T::Refrigeration_TransferLoadList, {}, {}, forwardRefrigerationSystem,
     reverseWithItsSystem},
    {T::VT_Refrigeration_Case, T::Refrigeration_Case, {}},
    {T::VT_Refrigeration_WalkIn, T::Refrigeration_WalkIn, {}, {}, forwardRefrigerationWalkIn, nullptr},
    {T::VT_Refrigeration_Compressor, T::Refrigeration_Compressor, {}},
    {T::VT_Refrigeration_Condenser_AirCooled, T::Refrigeration_Condenser_AirCooled, {}},
    {T::VT_Refrigeration_Condenser_EvaporativeCooled, T::Refrigeration_Condenser_EvaporativeCooled, {}},
    {T::VT_Refrigeration_Condenser_WaterCooled, T::Refrigeration_Condenser_WaterCooled, {}},
    {T::VT_Refrigeration_Condenser_Cascade, T::Refrigeration_Condenser_Cascade, {}},
    {T::VT_Refrigeration_Subcooler_LiquidSuction, T::Refrigeration_Subcooler, {}, {}, forwardRefrigerationSubcooler,
     reverseRefrigerationSubcooler},
    {T::VT_Refrigeration_Subcooler_Mechanical, T::Refrigeration_Subcooler,
     {{"Capacity Providing System Name", "Capacity-Providing System"}}, {}, forwardRefrigerationSubcooler,
     reverseRefrigerationSubcooler},
    // VRF systems; the terminal list reads back with its system
    {T::VT_AirConditioner_VariableRefrigerantFlow, T::AirConditioner_VariableRefrigerantFlow,
     {{"Zone for Master Thermostat Location", "Zone Name for Master Thermostat Location"}}, {}, forwardVRFSystem,
     nullptr},
    {T::VT_AirConditioner_VariableRefrigerantFlow, T::ZoneTerminalUnitList, {}, {}, forwardVRFSystem,
     reverseWithItsSystem},
    {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow,
     T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow,
     {{"Supply Air Flow Rate During Cooling Operation", "Cooling Supply Air Flow Rate"},
      {"Supply Air Flow Rate When No Cooling is Needed", "No Cooling Supply Air Flow Rate"},
      {"Supply Air Flow Rate During Heating Operation", "Heating Supply Air Flow Rate"},
      {"Supply Air Flow Rate When No Heating is Needed", "No Heating Supply Air Flow Rate"},
      {"Outdoor Air Flow Rate During Cooling Operation", "Cooling Outdoor Air Flow Rate"},
      {"Outdoor Air Flow Rate During Heating Operation", "Heating Outdoor Air Flow Rate"},
      {"Outdoor Air Flow Rate When No Cooling or Heating is Needed", "No Load Outdoor Air Flow Rate"},
      {"Supply Fan Name", "Supply Air Fan Object Name"},
      {"Cooling Coil Name", "Cooling Coil Object Name"},
      {"Heating Coil Name", "Heating Coil Object Name"}},
     {},
     forwardVRFTerminal,
     nullptr},
    {T::VT_Coil_Cooling_DX_VariableRefrigerantFlow, T::Coil_Cooling_DX_VariableRefrigerantFlow,
     {{"Rated Total Cooling Capacity", "Gross Rated Total Cooling Capacity"},
      {"Rated Sensible Heat Ratio", "Gross Rated Sensible Heat Ratio"}},
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Heating_DX_VariableRefrigerantFlow, T::Coil_Heating_DX_VariableRefrigerantFlow,
     {{"Rated Total Heating Capacity", "Gross Rated Heating Capacity"}}, {}, forwardHVACComponent,
     reverseHVACComponent},
    // Reheat terminals, with their coils and fans
    {T::VT_AirTerminal_SingleDuct_VAV_Reheat, T::AirTerminal_SingleDuct_VAV_Reheat, airPorts, {},
     forwardReheatTerminal, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, T::AirTerminal_SingleDuct_ConstantVolume_Reheat, airPorts, {},
     forwardReheatTerminal, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, T::AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, airPorts, {},
     forwardReheatTerminal, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, T::AirTerminal_SingleDuct_SeriesPIU_Reheat, piuPorts, {},
     forwardReheatTerminal, reverseHVACComponent},
    {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, T::AirTerminal_SingleDuct_ParallelPIU_Reheat, piuPorts, {},
     forwardReheatTerminal, reverseHVACComponent},
    // Zone units; their parts read back by their own objects, the zones' lists place them
    {T::VT_ZoneHVAC_FourPipeFanCoil, T::ZoneHVAC_FourPipeFanCoil, supplyFan, {}, forwardZoneUnit, nullptr},
    {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, T::ZoneHVAC_PackagedTerminalAirConditioner, supplyFan, {},
     forwardZoneUnit, nullptr},
    {T::VT_ZoneHVAC_PackagedTerminalHeatPump, T::ZoneHVAC_PackagedTerminalHeatPump, supplyFan, {}, forwardZoneUnit,
     nullptr},
    {T::VT_ZoneHVAC_WaterToAirHeatPump, T::ZoneHVAC_WaterToAirHeatPump, supplyFan, {}, forwardZoneUnit, nullptr},
    {T::VT_ZoneHVAC_UnitHeater, T::ZoneHVAC_UnitHeater, supplyFan, {}, forwardZoneUnit, nullptr},
    {T::VT_ZoneHVAC_UnitVentilator, T::ZoneHVAC_UnitVentilator, supplyFan, {}, forwardZoneUnit, nullptr},
    {T::VT_ZoneHVAC_EnergyRecoveryVentilator, T::ZoneHVAC_EnergyRecoveryVentilator, {}, {},
     forwardEnergyRecoveryVentilator, nullptr},
    {T::VT_ZoneHVAC_EnergyRecoveryVentilator_Controller, T::ZoneHVAC_EnergyRecoveryVentilator_Controller, {}, {},
     forwardWithItsOwner, nullptr},
    {T::VT_ZoneHVAC_IdealLoadsAirSystem, T::ZoneHVAC_IdealLoadsAirSystem, {}, {}, forwardZoneAirUnit, nullptr},
    {T::VT_ZoneHVAC_Dehumidifier_DX, T::ZoneHVAC_Dehumidifier_DX, {}, {}, forwardZoneAirUnit, nullptr},
    {T::VT_Fan_ZoneExhaust, T::Fan_ZoneExhaust, {}, {}, forwardZoneAirUnit, nullptr},
    // Beams, the induction terminal and the units no air passes; a beam or unit
    // stands for its coils on the plant loops, a radiant unit names its surfaces
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, T::AirTerminal_SingleDuct_ConstantVolume_CooledBeam,
     {{"Inlet Port", "Supply Air Inlet Node Name"}, {"Outlet Port", "Supply Air Outlet Node Name"}}, {},
     forwardBeamTerminal, reverseUnitWithWaterSides},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, T::AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam,
     {{"Availability Schedule Name", "Primary Air Availability Schedule Name"},
      {"Inlet Port", "Primary Air Inlet Node Name"},
      {"Outlet Port", "Primary Air Outlet Node Name"}},
     {}, forwardBeamTerminal, reverseUnitWithWaterSides},
    {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction,
     T::AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction,
     {{"Inlet Port", "Supply Air Inlet Node Name"}, {"Outlet Port", "Air Outlet Node Name"}}, {},
     forwardInductionTerminal, reverseHVACComponent},
    {T::VT_ZoneHVAC_Baseboard_Convective_Water, T::ZoneHVAC_Baseboard_Convective_Water, {}, {}, forwardRoomUnit,
     reverseUnitWithWaterSides},
    {T::VT_ZoneHVAC_Baseboard_Convective_Electric, T::ZoneHVAC_Baseboard_Convective_Electric, {}, {}, forwardRoomUnit,
     nullptr},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Electric, T::ZoneHVAC_Baseboard_RadiantConvective_Electric, {}, {},
     forwardRoomUnit, nullptr},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, T::ZoneHVAC_Baseboard_RadiantConvective_Water, {}, {},
     forwardRoomUnit, reverseUnitWithWaterSides},
    {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design, {}, {},
     forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, {}, {},
     forwardRoomUnit, reverseUnitWithWaterSides},
    {T::VT_ZoneHVAC_HighTemperatureRadiant, T::ZoneHVAC_HighTemperatureRadiant, {}, {}, forwardRoomUnit, nullptr},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, T::ZoneHVAC_LowTemperatureRadiant_Electric, {}, {}, forwardRoomUnit,
     reverseRoomUnit},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_Electric, T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup, {}, {},
     forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, T::ZoneHVAC_LowTemperatureRadiant_VariableFlow, {}, {},
     forwardRoomUnit, reverseUnitWithWaterSides},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design, {}, {},
     forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, {}, {},
     forwardRoomUnit, reverseUnitWithWaterSides},
    {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow_Design, {}, {},
     forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Construction_InternalSource, T::Construction, {}, {}, forwardInternalSourceConstruction, nullptr},
    {T::VT_Construction_InternalSource, T::ConstructionProperty_InternalHeatSource,
     {{"Source Present After Layer Number", "Thermal Source Present After Layer Number"},
      {"Two Dimensional Temperature Calculation Position", "Two-Dimensional Temperature Calculation Position"}},
     {}, nullptr, reverseInternalSourceConstruction},
    {T::VT_Coil_Cooling_DX_SingleSpeed, T::Coil_Cooling_DX_SingleSpeed, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_Coil_Heating_DX_SingleSpeed, T::Coil_Heating_DX_SingleSpeed, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, T::Coil_Cooling_WaterToAirHeatPump_EquationFit, waterCoilPorts,
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, T::Coil_Heating_WaterToAirHeatPump_EquationFit, waterCoilPorts,
     {}, forwardHVACComponent, reverseHVACComponent},
    // Air-side coils with their stages, speeds and performance sets; coil
    // systems and unitary systems with their parts
    {T::VT_Coil_Cooling_DX_TwoSpeed, T::Coil_Cooling_DX_TwoSpeed, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_Coil_Cooling_DX_MultiSpeed, T::Coil_Cooling_DX_MultiSpeed, airPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Heating_DX_MultiSpeed, T::Coil_Heating_DX_MultiSpeed, airPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Cooling_DX_VariableSpeed, T::Coil_Cooling_DX_VariableSpeed, indoorAirPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Heating_DX_VariableSpeed, T::Coil_Heating_DX_VariableSpeed, indoorAirPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit,
     T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, variableSpeedWaterCoilPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit,
     T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, variableSpeedWaterCoilPorts, {}, forwardHVACComponent,
     reverseStagedCoil},
    {T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, airPorts,
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_CoilPerformance_DX_Cooling, T::CoilPerformance_DX_Cooling, {}, {}, forwardWithItsOwner, nullptr},
    {T::VT_Coil_Heating_Desuperheater, T::Coil_Heating_Desuperheater, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_CoilSystem_Cooling_DX_HeatExchangerAssisted, T::CoilSystem_Cooling_DX_HeatExchangerAssisted, {}, {},
     forwardWithItsOwner, nullptr},
    {T::VT_CoilSystem_Cooling_Water_HeatExchangerAssisted, T::CoilSystem_Cooling_Water_HeatExchangerAssisted, {}, {},
     forwardWithItsOwner, nullptr},
    // The coil systems a DX coil straight on an air loop is written in: the
    // loops read each back as the coil it holds.
    {T::VT_Coil_Cooling_DX_SingleSpeed, T::CoilSystem_Cooling_DX, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_Coil_Heating_DX_SingleSpeed, T::CoilSystem_Heating_DX, {}, {}, forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_AirLoopHVAC_UnitarySystem, T::AirLoopHVAC_UnitarySystem, {}, {}, forwardUnitarySystem,
     reverseUnitarySystem},
    {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, T::AirLoopHVAC_UnitaryHeatPump_AirToAir, supplyFan, {},
     forwardUnitarySystem, nullptr},
    {T::VT_AirLoopHVAC_UnitaryCoolOnly, T::AirLoopHVAC_UnitaryHeatCool,
     {{"Supply Air Flow Rate During Cooling Operation", "Cooling Supply Air Flow Rate"},
      {"Supply Air Flow Rate When No Cooling or Heating is Needed", "No Load Supply Air Flow Rate"}},
     {}, forwardUnitarySystem, nullptr},
    {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed,
     multiSpeedHeatPump(), {}, forwardUnitarySystem, nullptr},
    {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, T::AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass,
     changeoverBypass, {}, forwardUnitarySystem, nullptr},
    {T::VT_Coil_Heating_Gas_MultiStage, T::Coil_Heating_Gas_MultiStage, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    // Evaporative coolers and steam humidifiers on an air loop's supply or outdoor-air path
    {T::VT_EvaporativeCooler_Direct_ResearchSpecial, T::EvaporativeCooler_Direct_ResearchSpecial, airPorts, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_EvaporativeCooler_Indirect_ResearchSpecial, T::EvaporativeCooler_Indirect_ResearchSpecial,
     {{"Inlet Port", "Primary Air Inlet Node Name"},
      {"Outlet Port", "Primary Air Outlet Node Name"},
      {"Primary Design Air Flow Rate", "Primary Air Design Flow Rate"}},
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Humidifier_Steam_Electric, T::Humidifier_Steam_Electric, airPorts, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_Humidifier_Steam_Gas, T::Humidifier_Steam_Gas, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    // Service water: heaters on the supply side, connections on the demand side
    {T::VT_WaterHeater_Mixed, T::WaterHeater_Mixed, tankPorts, {}, forwardWaterHeater, reverseHVACComponent},
    {T::VT_WaterHeater_HeatPump, T::WaterHeater_HeatPump_PumpedCondenser, {}, {}, forwardHeatPumpWaterHeater, nullptr},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump, T::Coil_WaterHeating_AirToWaterHeatPump_Pumped, {}, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_WaterHeater_Stratified, T::WaterHeater_Stratified, tankPorts, {}, forwardWaterHeater, reversePlantEquipment},
    {T::VT_WaterHeater_HeatPump_WrappedCondenser, T::WaterHeater_HeatPump_WrappedCondenser, {}, {},
     forwardHeatPumpWaterHeater, nullptr},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped, T::Coil_WaterHeating_AirToWaterHeatPump_Wrapped, {}, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_WaterUse_Connections, T::WaterUse_Connections, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_WaterUse_Equipment, T::WaterUse_Equipment, {}, {}, forwardWaterUseEquipment, reverseWaterUseEquipment},
    // Chillers, towers and fluid coolers
    {T::VT_Chiller_Electric_EIR, T::Chiller_Electric_EIR,
     with(chillerPorts, {{"Tertiary Inlet Port", "Heat Recovery Inlet Node Name"},
                         {"Tertiary Outlet Port", "Heat Recovery Outlet Node Name"}}),
     {}, forwardPlantEquipment, reversePlantEquipment},
    {T::VT_Chiller_Absorption, T::Chiller_Absorption,
     with(chillerPorts, {{"Tertiary Inlet Port", "Generator Inlet Node Name"},
                         {"Tertiary Outlet Port", "Generator Outlet Node Name"}}),
     {}, forwardPlantEquipment, reversePlantEquipment},
    {T::VT_Chiller_Absorption_Indirect, T::Chiller_Absorption_Indirect,
     with(chillerPorts, {{"Tertiary Inlet Port", "Generator Inlet Node Name"},
                         {"Tertiary Outlet Port", "Generator Outlet Node Name"}}),
     {}, forwardPlantEquipment, reversePlantEquipment},
    {T::VT_CoolingTower_SingleSpeed, T::CoolingTower_SingleSpeed,
     with(towerPorts, {{"Free Convection Air Flow Rate", "Free Convection Regime Air Flow Rate"},
                       {"Free Convection U-Factor Times Area Value", "Free Convection Regime U-Factor Times Area Value"}}),
     {}, forwardPlantEquipment, reversePlantEquipment},
    {T::VT_CoolingTower_TwoSpeed, T::CoolingTower_TwoSpeed, towerPorts, {}, forwardPlantEquipment,
     reversePlantEquipment},
    {T::VT_CoolingTower_VariableSpeed, T::CoolingTower_VariableSpeed, towerPorts, {}, forwardPlantEquipment,
     reversePlantEquipment},
    {T::VT_FluidCooler_SingleSpeed, T::FluidCooler_SingleSpeed, towerPorts, {}, forwardPlantEquipment,
     reversePlantEquipment},
    {T::VT_FluidCooler_TwoSpeed, T::FluidCooler_TwoSpeed, towerPorts, {}, forwardPlantEquipment,
     reversePlantEquipment},
    // Plant heat exchangers, water-to-water heat pumps, evaporative fluid coolers, ice storage
    {T::VT_HeatExchanger_FluidToFluid, T::HeatExchanger_FluidToFluid, exchangerPorts, {}, forwardPlantEquipment,
     reversePlantEquipment},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating, T::HeatPump_WaterToWater_EquationFit_Heating, heatPumpPorts, {},
     forwardPlantEquipment, reversePlantEquipment},
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, T::HeatPump_WaterToWater_EquationFit_Cooling, heatPumpPorts, {},
     forwardPlantEquipment, reversePlantEquipment},
    {T::VT_EvaporativeFluidCooler_SingleSpeed, T::EvaporativeFluidCooler_SingleSpeed, evaporativeCoolerPorts, {},
     forwardPlantEquipment, reversePlantEquipment},
    {T::VT_EvaporativeFluidCooler_TwoSpeed, T::EvaporativeFluidCooler_TwoSpeed,
     with(evaporativeCoolerPorts, {{"Sizing Factor", "High Speed Sizing Factor"}}), {}, forwardPlantEquipment,
     reversePlantEquipment},
    {T::VT_ThermalStorage_Ice_Detailed, T::ThermalStorage_Ice_Detailed, ports, {}, forwardPlantEquipment,
     reversePlantEquipment},
    // Plant storage, solar collectors with their performance, load profiles, the system-model fan
    {T::VT_LoadProfile_Plant, T::LoadProfile_Plant, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_TemperingValve, T::TemperingValve, ports, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_ThermalStorage_ChilledWater_Stratified, T::ThermalStorage_ChilledWater_Stratified, tankPorts, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_SolarCollector_FlatPlate_Water, T::SolarCollector_FlatPlate_Water, ports, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_SolarCollectorPerformance_FlatPlate, T::SolarCollectorPerformance_FlatPlate, {}},
    {T::VT_SolarCollector_IntegralCollectorStorage, T::SolarCollector_IntegralCollectorStorage, ports, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_SolarCollectorPerformance_IntegralCollectorStorage, T::SolarCollectorPerformance_IntegralCollectorStorage,
     {}},
    {T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, T::SolarCollector_FlatPlate_PhotovoltaicThermal,
     {{"Inlet Port", "Water Inlet Node Name"},
      {"Outlet Port", "Water Outlet Node Name"},
      {"SolarCollectorPerformance Name", "Photovoltaic-Thermal Model Performance Name"}},
     {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_SolarCollectorPerformance_PhotovoltaicThermal_Simple, T::SolarCollectorPerformance_PhotovoltaicThermal_Simple,
     {}},
    {T::VT_Fan_SystemModel, T::Fan_SystemModel, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    {T::VT_Fan_ComponentModel, T::Fan_ComponentModel, airPorts, {}, forwardHVACComponent, reverseHVACComponent},
    // District supply, the steam boiler, the temperature source, headered pumps
    {T::VT_DistrictHeating, T::DistrictHeating,
     {{"Inlet Port", "Hot Water Inlet Node Name"}, {"Outlet Port", "Hot Water Outlet Node Name"}}, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_DistrictCooling, T::DistrictCooling,
     {{"Inlet Port", "Chilled Water Inlet Node Name"}, {"Outlet Port", "Chilled Water Outlet Node Name"}}, {},
     forwardHVACComponent, reverseHVACComponent},
    {T::VT_Boiler_Steam, T::Boiler_Steam,
     {{"Inlet Port", "Water Inlet Node Name"}, {"Outlet Port", "Steam Outlet Node Name"}}, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_PlantComponent_TemperatureSource, T::PlantComponent_TemperatureSource, ports, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_HeaderedPumps_ConstantSpeed, T::HeaderedPumps_ConstantSpeed, ports, {}, forwardHVACComponent,
     reverseHVACComponent},
    {T::VT_HeaderedPumps_VariableSpeed, T::HeaderedPumps_VariableSpeed, ports, {}, forwardHVACComponent,
     reverseHVACComponent},
    // The central heat pump on its cooling, source and heating loops; ground heat exchangers, pipes
    {T::VT_CentralHeatPumpSystem, T::CentralHeatPumpSystem,
     {{"Supply Inlet Port", "Cooling Loop Inlet Node Name"},
      {"Supply Outlet Port", "Cooling Loop Outlet Node Name"},
      {"Demand Inlet Port", "Source Loop Inlet Node Name"},
      {"Demand Outlet Port", "Source Loop Outlet Node Name"},
      {"Tertiary Inlet Port", "Heating Loop Inlet Node Name"},
      {"Tertiary Outlet Port", "Heating Loop Outlet Node Name"}},
     {}, forwardPlantEquipment, reverseCentralHeatPump},
    {T::VT_CentralHeatPumpSystem, T::ChillerHeaterPerformance_Electric_EIR, {}, {}, forwardWithItsLoop,
     reverseReadElsewhere},
    {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_System, ports, {}, forwardGroundHeatExchanger,
     reverseGroundHeatExchanger},
    {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_Vertical_Properties, {}, {}, forwardWithItsLoop,
     reverseReadElsewhere},
    {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_Vertical_Array, {}, {}, forwardWithItsLoop,
     reverseReadElsewhere},
    {T::VT_GroundHeatExchanger_Vertical, T::GroundHeatExchanger_ResponseFactors, {}, {}, forwardWithItsLoop,
     reverseReadElsewhere},
    {T::VT_GroundHeatExchanger_Vertical, T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, {}, {},
     forwardWithItsLoop, reverseReadElsewhere},
    {T::VT_GroundHeatExchanger_HorizontalTrench, T::GroundHeatExchanger_HorizontalTrench, ports, {},
     forwardPlantEquipment, reversePlantEquipment},
    {T::VT_Pipe_Indoor, T::Pipe_Indoor, pipePorts, {}, forwardPlantEquipment, reversePlantEquipment},
    {T::VT_Pipe_Outdoor, T::Pipe_Outdoor, pipePorts, {}, forwardPlantEquipment, reversePlantEquipment},
  };
  // Returned by reference because firstRows stores the addresses of these rows. They stay valid
  // since the vector is const, so it does not grow or move its rows, and it lives until the
  // program ends.
  return rows;
}

namespace {

  // The first row of each type, by type value: asked for every object translated.
  template <typename TypeOf>
  std::unordered_map<int, const TranslationRow*> firstRows(TypeOf typeOf) {
    // Keyed by the type's integer value, so the standard hash for int serves and none is needed
    // for IddObjectType. The typeOf argument chooses which of a row's two types becomes the key,
    // which lets one loop serve both lookups.
    std::unordered_map<int, const TranslationRow*> result;
    // The loop variable has to be a reference: its address goes into the map, and a row taken by
    // value would be gone at the end of each pass, leaving a dangling pointer.
    for (const auto& row : translationRows()) {
      // emplace does nothing when the key is already present, so the earliest row wins; assigning
      // through the index operator would let the last one win. By model type, VT_Surface is met
      // first with BuildingSurface_Detailed, which has a writing function, and the later rows from
      // Wall_Detailed to Floor_Interzone leave it in place. Those have no writing function, so
      // with the last row winning a surface could no longer be written through its row.
      result.emplace(static_cast<int>(typeOf(row).value()), &row);
    }
    return result;
  }

  // Serves both lookups. A type that has no row gives null and not an exception, and the lookups
  // pass that null on, so their callers must test the pointer before using it.
  const TranslationRow* rowIn(const std::unordered_map<int, const TranslationRow*>& rows, IddObjectType type) {
    // The same cast to int as for the keys in firstRows; the two have to stay alike or nothing
    // would be found.
    const auto it = rows.find(static_cast<int>(type.value()));
    return it == rows.end() ? nullptr : it->second;
  }

}  // namespace

// Finds the row for a model type. Where one model object becomes several engine objects, this
// gives just the first row: VT_PlantLoop finds the one to PlantLoop with forwardPlantLoop, not
// those to its equipment lists and operation schemes, which name forwardWithItsLoop. A type
// without a row, such as VT_Version, gives null.
const TranslationRow* rowForModelType(IddObjectType type) {
  // The index is made on the first call and reused after that. Making it calls translationRows(),
  // so the table is finished before the index is; as statics are destroyed in reverse order, the
  // table also outlasts it, and the stored pointers do not outlive their rows.
  static const auto rows = firstRows([](const TranslationRow& row) { return row.modelType; });
  return rowIn(rows, type);
}

// The same search from the engine's side. Several model types can be written as one engine type,
// and the first listed is returned: InternalMass gives the VT_InternalMass row with reverseLoad,
// not the interior partition row, which has no reading function. The row's model type is therefore
// no proof of what an object will become: Refrigeration_Subcooler finds the liquid-suction row,
// though the mechanical row has the same engine type and the same reading function.
const TranslationRow* rowForEngineType(IddObjectType type) {
  // A second index, separate from the one in rowForModelType. The two lambdas differ only in the
  // member they return, and as both members have the same type, mixing them up would compile and
  // then give null or wrong rows.
  static const auto rows = firstRows([](const TranslationRow& row) { return row.engineType; });
  return rowIn(rows, type);
}

// Collects from the engine's whole dictionary, not from the table, so the result can hold types
// for which rowForEngineType gives null. The test is called once per object definition, in the
// dictionary's order, which is also the order of the result; if it turns all of them down, the
// result is empty. It must hold something callable, as calling an empty std::function throws
// std::bad_function_call.
std::vector<IddObjectType> engineTypesWhere(const std::function<bool(const IddObject&)>& keep) {
  std::vector<IddObjectType> types;
  for (const auto& idd : IddFactory::instance().getFile(IddFileType::EnergyPlus).objects()) {
    if (keep(idd)) {
      types.push_back(idd.type());
    }
  }
  return types;
}

// Gives the row with its port renames taken out and the rest as it was: types, value pairs,
// functions and flag are copied along. The reference is to a copy kept per thread. Asking again
// for the same row on the same thread gives the same object at the same address, and it lasts
// until that thread ends, so it should not be handed to a thread that may live longer.
const TranslationRow& withoutPorts(const TranslationRow& row) {
  // Made once per row: the field copy keeps its plans by row.
  thread_local std::map<std::pair<int, int>, TranslationRow> rows;
  // Neither type alone identifies a row: VT_ShadingSurface heads many of them, and
  // Schedule_Compact is the engine type of three. The pair does, because the table holds each pair
  // of types once. A second row with the same two types would be answered with the copy made for
  // whichever was asked for first, so that rule has to hold when rows are added.
  const auto key = std::make_pair(static_cast<int>(row.modelType.value()), static_cast<int>(row.engineType.value()));
  auto it = rows.find(key);
  // Reached once per row on each thread. Later calls skip the copying and just return what the map
  // holds, which is what keeps the address steady for callers that remember rows by it.
  if (it == rows.end()) {
    // The filtering works on a copy, since the row passed in is const and normally belongs to the
    // table that all threads share.
    TranslationRow plain = row;
    // remove_if moves the pairs to keep to the front and erase cuts off the rest; without the
    // erase the list would keep its old length, with leftover pairs at its end. The test reads the
    // model's name, because the engine's names say "Node Name" and not "Port", and it is
    // case-sensitive. The hot water boiler loses both its pairs; the indirect evaporative cooler
    // loses two of three and keeps the one for its design air flow.
    plain.renamedFields.erase(std::remove_if(plain.renamedFields.begin(), plain.renamedFields.end(),
                                             [](const auto& pair) { return pair.first.find("Port") != std::string::npos; }),
                              plain.renamedFields.end());
    // emplace returns an iterator and a flag, and the iterator is what the return below needs. A
    // std::map leaves its elements where they are as it grows, so references given out earlier
    // stay valid; a container that moves its elements would break them.
    it = rows.emplace(key, std::move(plain)).first;
  }
  return it->second;
}

// Answers whether an engine type, field and value match one of the entries listed below: fields
// that the model expresses by how its objects are put together, as with a coil's number of speeds.
// The answer can depend on the value, so the caller has to pass the one the object really has.
// False means no more than that no entry matched, which also covers types and fields that are not
// listed at all.
bool isHeldByStructure(IddObjectType engineType, const std::string& field, const std::string& value) {
  using T = IddObjectType;
  // One listed field of one engine type. The char pointers refer to string literals, which last
  // for the whole program, so an entry owns nothing but its vector. Giving it pointers into a
  // temporary string would leave the static list dangling.
  struct Held
  {
    T::domain type;
    const char* field;
    std::vector<const char*> values;  // empty: any
  };
  // Built once and constant. Where values are given, only those match: "Inlet Air Configuration"
  // is held for "ZoneAirOnly" and "OutdoorAirOnly", and another setting of that field is reported
  // as not held. A field shared by several types needs an entry for each, as the two heat pump
  // water heaters show. A misspelt field name raises no error; its entry just fails to match.
  static const std::vector<Held> held = {
    {T::ZoneHVAC_UnitVentilator, "Coil Option", {}},
    {T::WaterHeater_HeatPump_PumpedCondenser, "Inlet Air Configuration", {"ZoneAirOnly", "OutdoorAirOnly"}},
    {T::WaterHeater_HeatPump_PumpedCondenser, "Inlet Air Zone Name", {}},
    {T::WaterHeater_HeatPump_WrappedCondenser, "Inlet Air Configuration", {"ZoneAirOnly", "OutdoorAirOnly"}},
    {T::WaterHeater_HeatPump_WrappedCondenser, "Inlet Air Zone Name", {}},
    {T::WindowShadingControl, "Shading Control Is Scheduled", {}},
    {T::AirTerminal_SingleDuct_Mixer, "ZoneHVAC Unit Object Type", {}},
    {T::AirTerminal_SingleDuct_Mixer, "ZoneHVAC Unit Object Name", {}},
    {T::AirTerminal_SingleDuct_Mixer, "Mixer Connection Type", {"InletSide"}},
    // The speeds a coil holds.
    {T::Coil_Cooling_DX_MultiSpeed, "Number of Speeds", {}},
    {T::Coil_Heating_DX_MultiSpeed, "Number of Speeds", {}},
    {T::Coil_Cooling_DX_VariableSpeed, "Number of Speeds", {}},
    {T::Coil_Heating_DX_VariableSpeed, "Number of Speeds", {}},
    {T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Number of Speeds", {}},
    {T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Number of Speeds", {}},
  };
  // One matching entry is enough, so the order of the list has no effect on the answer and an
  // entry listed twice would change nothing.
  return std::any_of(held.begin(), held.end(), [&](const Held& entry) {
    // The type is compared first, so strings are compared only for entries of this type. The check
    // for an empty list is needed because any_of over nothing is false, which would turn "any
    // value" into "no value". For the mixer's "Mixer Connection Type", "InletSide" equals the one
    // listed value and gives true; "SupplySide" passes the type and the field, finds no equal
    // value and gives false.
    return engineType == entry.type && istringEqual(field, entry.field)
           && (entry.values.empty()
               || std::any_of(entry.values.begin(), entry.values.end(), [&](const char* v) { return istringEqual(value, v); }));
  });
}

// Names the model types that are expected to have no row. None of the types listed stands as a
// model type in translationRows(), so rowForModelType gives null for each of them, and this
// function lets a caller tell that expected null from a type that simply lacks a translation. A
// type that is given a row later should be taken off this list.
bool isLeftOutSilently(IddObjectType type) {
  // The labels fall through to one shared return, so a new type goes in as one more label in the
  // group it belongs to. Because there is a default branch, compilers generally do not warn of
  // enumerators left out, and a newly added type answers false until it is put here.
  switch (type.value()) {
    // No engine counterpart
    case IddObjectType::VT_Version:
    case IddObjectType::VT_RenderingColor:
    case IddObjectType::VT_StandardsInformation_Construction:
    case IddObjectType::VT_StandardsInformation_Material:
    case IddObjectType::VT_ComponentData:
    case IddObjectType::VT_UtilityBill:
    case IddObjectType::VT_DefaultConstructionSet:
    case IddObjectType::VT_DefaultScheduleSet:
    case IddObjectType::VT_DefaultSubSurfaceConstructions:
    case IddObjectType::VT_DefaultSurfaceConstructions:
    case IddObjectType::VT_Facility:
    case IddObjectType::VT_BuildingStory:
    case IddObjectType::VT_SpaceType:
    case IddObjectType::VT_YearDescription:
    case IddObjectType::VT_ClimateZones:
    case IddObjectType::VT_WeatherFile:
    // Settings the engine has no object for: warned of (whyNotWrittenForEngine)
    // once they hold more than their defaults
    case IddObjectType::VT_ProgramControl:
    // This type and the one above it answer true whatever the object holds, as the function sees
    // just the type. Whether their contents deserve a warning has to be decided where the object
    // itself is at hand.
    case IddObjectType::VT_RadianceParameters:
    // Written as part of the objects that use them
    case IddObjectType::VT_ZoneHVAC_EquipmentList:
    // Goes out with its walk-in, whose row names a function of its own,
    // forwardRefrigerationWalkIn, where the refrigerated case has a row without functions.
    case IddObjectType::VT_Refrigeration_WalkIn_ZoneBoundary:
    // As with the equipment list, the engine's object of this name has a row, but one that starts
    // from VT_AirLoopHVAC.
    case IddObjectType::VT_AvailabilityManagerAssignmentList:
    // Rules have no object of their own on the engine's side: the ruleset that holds them is
    // written through forwardScheduleRuleset as a Schedule_Year.
    case IddObjectType::VT_Schedule_Rule:
    case IddObjectType::VT_ShadingSurfaceGroup:
    case IddObjectType::VT_InteriorPartitionSurfaceGroup:
    // From here to VT_Exterior_WaterEquipment_Definition, each definition belongs to a load whose
    // row names forwardLoad. A new kind of load thus needs two edits: a row for the load, and a
    // label here for its definition, which otherwise answers false and looks like a type without a
    // translation.
    case IddObjectType::VT_InternalMass_Definition:
    case IddObjectType::VT_People_Definition:
    case IddObjectType::VT_Lights_Definition:
    case IddObjectType::VT_ElectricEquipment_Definition:
    case IddObjectType::VT_GasEquipment_Definition:
    case IddObjectType::VT_HotWaterEquipment_Definition:
    case IddObjectType::VT_SteamEquipment_Definition:
    case IddObjectType::VT_OtherEquipment_Definition:
    case IddObjectType::VT_Exterior_Lights_Definition:
    case IddObjectType::VT_Exterior_FuelEquipment_Definition:
    case IddObjectType::VT_Exterior_WaterEquipment_Definition:
    // The odd one among the definitions: its equipment is written by forwardWaterUseEquipment and
    // not by forwardLoad, so a change to how loads write their definitions does not cover it.
    case IddObjectType::VT_WaterUse_Equipment_Definition:
    // The baseboard and panel coils are objects of their own in the model, but on the engine's
    // side the unit takes their place. The rows of the water baseboards and the cooling panel name
    // forwardRoomUnit for writing and reverseUnitWithWaterSides for reading back.
    case IddObjectType::VT_Coil_Heating_Water_Baseboard:
    case IddObjectType::VT_Coil_Heating_Water_Baseboard_Radiant:
    case IddObjectType::VT_Coil_Cooling_Water_Panel_Radiant:
    // The beam coils go out with their terminals, whose rows name forwardBeamTerminal. A four-pipe
    // beam has a cooling and a heating coil, hence two labels, against one for the cooled beam.
    case IddObjectType::VT_Coil_Cooling_CooledBeam:
    case IddObjectType::VT_Coil_Cooling_FourPipeBeam:
    case IddObjectType::VT_Coil_Heating_FourPipeBeam:
    // The coils of the low temperature radiant units, two for constant and two for variable flow.
    // Their units' rows name forwardRoomUnit, as the baseboards' do. The electric radiant unit has
    // no coil label here.
    case IddObjectType::VT_Coil_Heating_LowTemperatureRadiant_ConstantFlow:
    case IddObjectType::VT_Coil_Cooling_LowTemperatureRadiant_ConstantFlow:
    case IddObjectType::VT_Coil_Heating_LowTemperatureRadiant_VariableFlow:
    case IddObjectType::VT_Coil_Cooling_LowTemperatureRadiant_VariableFlow:
    // These six speed and stage types go with the six coils for which isHeldByStructure lists
    // "Number of Speeds": the model keeps the speeds as separate objects, so the count follows
    // from them. The two lists should be changed together; with only one of them extended, either
    // the speed objects or the count would be taken for something left untranslated.
    case IddObjectType::VT_Coil_Cooling_DX_MultiSpeed_StageData:
    case IddObjectType::VT_Coil_Heating_DX_MultiSpeed_StageData:
    case IddObjectType::VT_Coil_Cooling_DX_VariableSpeed_SpeedData:
    case IddObjectType::VT_Coil_Heating_DX_VariableSpeed_SpeedData:
    case IddObjectType::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData:
    case IddObjectType::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData:
      return true;
    default:
      // Reached by types that have a row as well as by types that have none. False is therefore no
      // sign that a type is translated; rowForModelType is what answers that.
      return false;
  }
}

}  // namespace vantora::energyplus
