// The engine types whose layout its releases after 22.2 changed, held as
// release 22.2 lays them out: the places below come from the engine's notes
// of each release's changes (undone back to 22.2) and not from our
// dictionary. A genuine 22.2 object is read with each value in its field,
// and what the export writes lands where a 22.2 engine reads it, and reads
// back the same.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // A type as release 22.2 lays it out: how many fields come before its
  // repeating group, the group's size, and (place from 1, name) of the
  // fields the releases around it moved, renamed or added. A group's fields
  // carry our "Speed " names; the place is in the first group.
  struct Layout
  {
    // The key a row is found by: rowOf takes the first row of a type, so a second one would not be
    // reached by it.
    T::domain type;
    // The count covers the fields before the repeating group. Nought turns off this one check; the
    // group size and the named places of the row are still compared.
    unsigned fields;  // 0: not known from the notes
    // Nought means a type with no repeating group. Where there is one, the same field of the next
    // speed stands this many places further on.
    unsigned groupSize;
    // Places count from 1, while the dictionary and the objects count from 0: whoever reads a
    // field by its place takes one off. The rows list chosen fields and not the whole type, so a
    // name that one of the later tables looks up has to be listed here, or placeOf throws.
    std::vector<std::pair<unsigned, const char*>> at;
  };

  // clang-format off
  const std::vector<Layout>& layouts() {
    // The multi-speed cooling coil has 18 fields and then groups of 20, so its 2017 fan power at
    // 23 is the fifth of the group and comes again at 43 for speed 2; for the heating coil 22 and
    // a group of 12 give 34. The table is built once, at the first call, and lives to the end of
    // the program, so references into it stay good.
    static const std::vector<Layout> table = {
      // 22.2 added the three rated temperatures after field 10; 23.2 put the
      // part load curve before the condensate fields and the cycling after them.
      {T::Coil_Cooling_WaterToAirHeatPump_EquationFit, 18, 0,
       {{10, "Gross Rated Cooling COP"}, {11, "Rated Entering Water Temperature"},
        {13, "Rated Entering Air Wet-Bulb Temperature"}, {16, "Cooling Power Consumption Curve Name"},
        {17, "Nominal Time for Condensate Removal to Begin"},
        {18, "Ratio of Initial Moisture Evaporation Rate and Steady State Latent Capacity"}}},
      {T::Coil_Heating_WaterToAirHeatPump_EquationFit, 14, 0,
       {{12, "Ratio of Rated Heating Capacity to Rated Cooling Capacity"}, {14, "Heating Power Consumption Curve Name"}}},
      // 23.2 moved the cycling to the coils and 24.1 inserted a field 10.
      {T::ZoneHVAC_WaterToAirHeatPump, 32, 0,
       {{9, "No Load Supply Air Flow Rate"}, {10, "Cooling Outdoor Air Flow Rate"}, {18, "Cooling Coil Name"},
        {19, "Maximum Cycling Rate"}, {20, "Heat Pump Time Constant"}, {21, "Fraction of On-Cycle Power Use"},
        {22, "Heat Pump Fan Delay Time"}, {23, "Supplemental Heating Coil Object Type"},
        {25, "Maximum Supply Air Temperature from Supplemental Heater"}, {31, "Heat Pump Coil Water Flow Mode"}}},
      // 23.2 inserted the cycling as its fields 8 to 10 (N8-N10).
      {T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, 14, 13,
       {{11, "Nominal Time for Condensate to Begin Leaving the Coil"},
        {12, "Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity"},
        {13, "Use Hot Gas Reheat"}, {14, "Energy Part Load Fraction Curve Name"},
        {15, "Speed Reference Unit Gross Rated Total Cooling Capacity"}, {19, "Speed Reference Unit Rated Water Flow Rate"},
        {20, "Speed Reference Unit Waste Heat Fraction of Input Power At Rated Conditions"},
        {27, "Speed Waste Heat Function of Temperature Curve Name"}}},
      {T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, 11, 12,
       {{11, "Energy Part Load Fraction Curve Name"}, {14, "Speed Reference Unit Rated Air Flow Rate"},
        {15, "Speed Reference Unit Rated Water Flow Rate"}, {16, "Speed Heating Capacity Function of Temperature Curve Name"}}},
      // 23.2: fields 10-12 inserted, 13-17 were 10-14, 18 inserted, 19-29 were
      // 15-25, a speed's two rated fan powers inserted after its air flow.
      {T::Coil_Cooling_DX_VariableSpeed, 21, 10,
       {{9, "Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity"},
        {10, "Energy Part Load Fraction Curve Name"}, {14, "Crankcase Heater Capacity"},
        {15, "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {16, "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"},
        {21, "Basin Heater Operating Schedule Name"}, {22, "Speed Reference Unit Gross Rated Total Cooling Capacity"},
        {25, "Speed Reference Unit Rated Air Flow Rate"}, {26, "Speed Reference Unit Rated Condenser Air Flow Rate"}}},
      // 23.2: field 14 inserted, 15-22 were 14-21, fan powers inserted at 23 and 24.
      {T::Coil_Heating_DX_VariableSpeed, 18, 7,
       {{13, "Crankcase Heater Capacity"}, {14, "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {18, "Resistive Defrost Heater Capacity"}, {21, "Speed Reference Unit Rated Air Flow Rate"},
        {22, "Speed Heating Capacity Function of Temperature Curve Name"}}},
      // The cycling is F42-F45 before 23.2; 24.1 inserted a field 39.
      {T::AirLoopHVAC_UnitarySystem, 53, 0,
       {{15, "Cooling Coil Object Type"},
        {38, "No Load Supply Air Flow Rate Per Unit of Capacity During Heating Operation"},
        {39, "Maximum Supply Air Temperature"}, {41, "Outdoor Dry-Bulb Temperature Sensor Node Name"},
        {42, "Maximum Cycling Rate"}, {43, "Heat Pump Time Constant"}, {44, "Fraction of On-Cycle Power Use"},
        {45, "Heat Pump Fan Delay Time"}, {53, "Design Specification Multispeed Object Name"}}},
      // The fuel type after the piping height coefficients and the condenser
      // water, evaporative condenser and basin heater fields.
      {T::AirConditioner_VariableRefrigerantFlow, 81, 0,
       {{41, "Piping Correction Factor for Length in Cooling Mode Curve Name"},
        {42, "Piping Correction Factor for Height in Cooling Mode Coefficient"},
        {45, "Piping Correction Factor for Height in Heating Mode Coefficient"},
        {46, "Crankcase Heater Power per Compressor"}, {56, "Condenser Type"}, {58, "Condenser Outlet Node Name"},
        {59, "Water Condenser Volume Flow Rate"}, {63, "Supply Water Storage Tank Name"},
        {66, "Basin Heater Operating Schedule Name"}, {67, "Fuel Type"},
        {68, "Minimum Outdoor Temperature in Heat Recovery Mode"}, {81, "Heat Recovery Heating Energy Time Constant"}}},
      // 23.2 renamed these; the key changes are checked below.
      {T::WaterHeater_Stratified, 0, 0,
       {{17, "Heater Fuel Type"}, {20, "Off Cycle Parasitic Fuel Type"}, {24, "On Cycle Parasitic Fuel Type"}}},
      {T::Coil_Heating_Fuel, 11, 0, {{9, "Parasitic Electric Load"}, {11, "Parasitic Fuel Load"}}},
      {T::Boiler_HotWater, 17, 0, {{14, "Boiler Flow Mode"}, {15, "Parasitic Electric Load"}}},
      // 24.1 removed the four 75 % fields and put its curves at A11 to A14:
      // the frost control and economizer fields (A7 to A10) come before them.
      {T::HeatExchanger_AirToAir_SensibleAndLatent, 23, 0,
       {{6, "Sensible Effectiveness at 75% Heating Air Flow"}, {11, "Latent Effectiveness at 75% Cooling Air Flow"},
        {16, "Nominal Electric Power"}, {17, "Supply Air Outlet Temperature Control"}, {18, "Heat Exchanger Type"},
        {19, "Frost Control Type"}, {21, "Initial Defrost Time Fraction"}, {23, "Economizer Lockout"}}},
      // 23.2 appended its steam fields.
      {T::LoadProfile_Plant, 6, 0, {{6, "Flow Rate Fraction Schedule Name"}}},
      // 22.2 renamed field 7 and put the 2023 fan power at 8; 8.8 had put the
      // compressor's lowest temperature at 15, one before; 23.2 put the
      // crankcase curve at 27 and kept "field 28 and onwards": the tanks, the
      // basin heater, the SHR curves, the rating report and the condenser's zone.
      {T::Coil_Cooling_DX_SingleSpeed, 36, 0,
       {{7, "Rated Evaporator Fan Power Per Volume Flow Rate 2017"}, {8, "Rated Evaporator Fan Power Per Volume Flow Rate 2023"},
        {16, "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"}, {26, "Crankcase Heater Capacity"},
        {27, "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"}, {28, "Supply Water Storage Tank Name"},
        {32, "Basin Heater Operating Schedule Name"}, {36, "Zone Name for Condenser Placement"}}},
      // 22.2 renamed field 6 and put the 2023 fan power at 7; 23.2 put the
      // crankcase curve at 20 and kept field 21 on; the HSPF region and the
      // secondary coil follow the defrost heater.
      {T::Coil_Heating_DX_SingleSpeed, 32, 0,
       {{6, "Rated Supply Fan Power Per Volume Flow Rate 2017"}, {7, "Rated Supply Fan Power Per Volume Flow Rate 2023"},
        {19, "Crankcase Heater Capacity"}, {20, "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {24, "Resistive Defrost Heater Capacity"}, {25, "Region number for calculating HSPF"},
        {27, "Zone Name for Evaporator Placement"}, {32, "Sensible Heat Ratio Modifier Function of Flow Fraction Curve Name"}}},
      // 23.2 put two fan powers after field 6 and two after the next 12; 8.8
      // put the compressor's lowest temperature at 23, "old N10 becomes N11":
      // the evaporative condensers, tanks, basin heater and SHR curves follow.
      {T::Coil_Cooling_DX_TwoSpeed, 39, 0,
       {{6, "High Speed Rated Air Flow Rate"}, {7, "Unit Internal Static Air Pressure"}, {18, "Low Speed Rated Air Flow Rate"},
        {19, "Low Speed Total Cooling Capacity Function of Temperature Curve Name"},
        {23, "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"},
        {24, "High Speed Evaporative Condenser Effectiveness"}, {34, "Basin Heater Operating Schedule Name"},
        {39, "Zone Name for Condenser Placement"}}},
      // 23.2 put the crankcase curve at 6; 8.8 put the compressor's lowest
      // temperature (N5) at 19, "old N5 becomes N6": the basin heater follows.
      {T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, 22, 0,
       {{5, "Crankcase Heater Capacity"}, {6, "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {19, "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"}, {20, "Basin Heater Capacity"},
        {22, "Basin Heater Operating Schedule Name"}}},
      // 8.8 put the compressor's lowest temperature (N1) at 7, 8.7's fuel
      // type at 16 moved to 17; 23.2 put the crankcase curve at 13; 22.2 put
      // speed 1's fan powers at 23 and 24, speed 2's at 43.
      {T::Coil_Cooling_DX_MultiSpeed, 18, 20,
       {{7, "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"}, {12, "Crankcase Heater Capacity"},
        {17, "Fuel Type"}, {23, "Speed Rated Evaporator Fan Power Per Volume Flow Rate 2017"},
        {24, "Speed Rated Evaporator Fan Power Per Volume Flow Rate 2023"}}},
      // 8.7's fuel type at 16; 23.2 put the crankcase curve at 8; 22.2 put
      // speed 1's fan powers at 22 and 23, speed 2's at 34.
      {T::Coil_Heating_DX_MultiSpeed, 18, 12,
       {{7, "Crankcase Heater Capacity"}, {16, "Fuel Type"},
        {22, "Speed Rated Supply Air Fan Power Per Volume Flow Rate 2017"},
        {23, "Speed Rated Supply Air Fan Power Per Volume Flow Rate 2023"}}},
      // 9.3 made the uncontrolled terminal this one: inlet, outlet, flow,
      // then its outdoor air requirement and per-person mode (F6, F7).
      {T::AirTerminal_SingleDuct_ConstantVolume_NoReheat, 7, 0,
       {{3, "Air Inlet Node Name"}, {4, "Air Outlet Node Name"}, {5, "Maximum Air Flow Rate"},
        {6, "Design Specification Outdoor Air Object Name"}, {7, "Per Person Ventilation Rate Mode"}}},
      // 9.3 moved the old terminal's sizing object here, after the leakage (F5, F6).
      {T::ZoneHVAC_AirDistributionUnit, 7, 0,
       {{5, "Nominal Upstream Leakage Fraction"}, {6, "Constant Downstream Leakage Fraction"},
        {7, "Design Specification Air Terminal Sizing Object Name"}}},
      // 8.8 put the run time control at 6, "old F6 - F10 become F7-F11".
      {T::AvailabilityManager_NightCycle, 11, 0,
       {{5, "Thermostat Tolerance"}, {6, "Cycling Run Time Control Type"}, {7, "Cycling Run Time"},
        {8, "Control Zone or Zone List Name"}, {11, "Heating Zone Fans Only Zone or Zone List Name"}}},
      // 9.5 replaced Construction:InternalSource by this and a Construction:
      // the name, the construction's, then the old fields 2 to 6.
      {T::ConstructionProperty_InternalHeatSource, 7, 0,
       {{2, "Construction Name"}, {3, "Thermal Source Present After Layer Number"}, {6, "Tube Spacing"},
        {7, "Two-Dimensional Temperature Calculation Position"}}},
    };
    return table;
  }
  // clang-format on

  // The table's row of the type.
  template <typename Row>
  const Row& rowOf(const std::vector<Row>& rows, T::domain type) {
    // Serves a table whose rows have a `type`, the layouts as well as the genuine objects. The row
    // is handed back by reference into the caller's table, so that table has to outlive it; both
    // tables are static.
    for (const auto& row : rows) {
      if (row.type == type) {
        return row;
      }
    }
    // A missing row is a mistake in the tests' own tables, not in the dictionary, so it is thrown
    // and ends the test at once instead of failing one comparison.
    throw std::logic_error("no row of " + T(type).valueDescription());
  }

  unsigned placeOf(T::domain type, const std::string& name) {
    // The name must be written letter for letter as in the row. The place comes back counted from
    // 1: 'Heat Pump Time Constant' of the water-to-air heat pump gives 20, and the object's field
    // is then at index 19.
    for (const auto& [place, field] : rowOf(layouts(), type).at) {
      if (field == name) {
        return place;
      }
    }
    throw std::logic_error("no place for " + name);
  }

  // The dictionary's name of the field at the place (from 1), a group's in the first group.
  std::string nameAt(const IddObject& idd, unsigned place) {
    // A place has to be 1 or more, since taking one from an unsigned nought would wrap round to a
    // huge index. For the variable-speed water-to-air cooling coil, with 14 fields before its
    // group, place 14 is index 13 and still a plain field, while place 15 is index 14, the first
    // field of the group.
    const unsigned index = place - 1;
    if (index < idd.numFields()) {
      return idd.getField(index)->name();
    }
    const auto group = idd.extensibleGroup();
    // The fixed fields are taken off to get the index in the group: place 27 of that coil gives 26
    // - 14 = 12, the last of its 13. A place past the first group gives an empty name, so the
    // comparison fails and shows the name it wanted instead of reading past the end.
    return index - idd.numFields() < group.size() ? group[index - idd.numFields()].name() : std::string();
  }

  std::optional<IdfFile> read22(const std::string& objects) {
    // The version goes in front so that the caller passes objects only; the text must not bring a
    // Version of its own. The result is empty when the load fails, and the callers assert it
    // before use.
    std::istringstream input("Version, 22.2;\n" + objects);
    return IdfFile::load(input, IddFileType::EnergyPlus);
  }

}  // namespace

TEST(EngineReleaseLayout, theDictionaryHoldsEachTypeAsRelease22LaysItOut) {
  for (const auto& layout : layouts()) {
    // An object made bare of its type is enough to reach the dictionary's entry for it; no field
    // of it is filled or read.
    const IddObject idd = IdfObject(T(layout.type)).iddObject();
    if (layout.fields != 0) {
      EXPECT_EQ(idd.numFields(), layout.fields) << idd.name();
    }
    // Compared also where the field count is skipped, so a row with a group size of nought says
    // that the dictionary must hold no repeating group.
    EXPECT_EQ(idd.extensibleGroupSize(), layout.groupSize) << idd.name();
    // These are expectations, not assertions, so one run lists the misplaced fields of the whole
    // table; a field inserted in the wrong spot shows as a run of neighbours that are off by one.
    for (const auto& [place, name] : layout.at) {
      EXPECT_EQ(nameAt(idd, place), name) << idd.name() << " field " << place;
    }
  }
}

// 8.8's notes number the multi-speed coil's field 7 (N1) and the two-stage
// coil's field 19 (N5); the heating multi-speed coil's temperature to turn
// its compressor on is a number too: text there is not the engine's.
TEST(EngineReleaseLayout, theTemperaturesTheDictionaryHeldAsTextAreNumbers) {
  // Only the kind of the field is looked at here. The first two places are also in the layouts
  // under their names; place 6 of the heating multi-speed coil is not in that table.
  const std::pair<T::domain, unsigned> numbers[] = {{T::Coil_Cooling_DX_MultiSpeed, 7},
                                                    {T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, 19},
                                                    {T::Coil_Heating_DX_MultiSpeed, 6}};
  for (const auto& [type, place] : numbers) {
    const IddObject idd = IdfObject(T(type)).iddObject();
    EXPECT_EQ(idd.getField(place - 1)->type(), IddFieldType(IddFieldType::RealType)) << idd.name() << " field " << place;
  }
}

namespace {

  // A genuine 22.2 object, and values it gives by its fields' 22.2 names.
  struct Genuine
  {
    T::domain type;
    // One whole object with its closing semicolon. The nodes, curves and coils it names are not in
    // the text, so it can be loaded alone but describes no working system.
    std::string text;
    // The names are looked up with placeOf, so each has to stand in the layouts under the same
    // type.
    std::vector<std::pair<const char*, const char*>> values;
  };

  // clang-format off
  const std::vector<Genuine>& genuineObjects() {
    // The objects give their fields by position alone, as an input file does; what follows '!-' is
    // a comment to the loader. In the first one 7.007757 is value 10, then 29.5, 26.5 and 19.5 are
    // 11 to 13, the three curves 14 to 16, and 45 and 1.5 are 17 and 18, as its layout says. A
    // comma too many or too few here moves the values after it into other fields.
    static const std::vector<Genuine> table = {
      {T::Coil_Cooling_WaterToAirHeatPump_EquationFit, R"(
Coil:Cooling:WaterToAirHeatPump:EquationFit,
  Zone1 Cooling Coil, Zone1 Water Inlet, Zone1 Water Outlet, Zone1 Cooling Inlet, Zone1 Heating Inlet,
  0.5, 0.0033, 23125.59, 16267, 7.007757,
  29.5,            !- Rated Entering Water Temperature
  26.5,            !- Rated Entering Air Dry-Bulb Temperature
  19.5,            !- Rated Entering Air Wet-Bulb Temperature
  TotCoolCapCurve, CoolSensCapCurve, CoolPowCurve,
  45,              !- Nominal Time for Condensate Removal to Begin
  1.5;             !- Ratio of Initial Moisture Evaporation Rate and Steady State Latent Capacity
)",
       {{"Rated Entering Air Wet-Bulb Temperature", "19.5"}, {"Cooling Power Consumption Curve Name", "CoolPowCurve"},
        {"Nominal Time for Condensate Removal to Begin", "45"},
        {"Ratio of Initial Moisture Evaporation Rate and Steady State Latent Capacity", "1.5"}}},
      {T::Coil_Heating_WaterToAirHeatPump_EquationFit, R"(
Coil:Heating:WaterToAirHeatPump:EquationFit,
  Zone1 Heating Coil, Zone1 Heating Water Inlet, Zone1 Heating Water Outlet, Zone1 Heating Inlet, Zone1 Supplemental Inlet,
  0.5, 0.0033, 19156.73, 3.167053, 20, 20, 1.1, HeatCapCurve, HeatPowCurve;
)",
       {{"Ratio of Rated Heating Capacity to Rated Cooling Capacity", "1.1"},
        {"Heating Power Consumption Curve Name", "HeatPowCurve"}}},
      {T::ZoneHVAC_WaterToAirHeatPump, R"(
ZoneHVAC:WaterToAirHeatPump,
  Zone1 Heat Pump, , Zone1 Unit Inlet, Zone1 Unit Outlet, , ,
  0.5, 0.5, , 0, 0, ,
  Fan:OnOff, Zone1 Fan,
  Coil:Heating:WaterToAirHeatPump:EquationFit, Zone1 Heating Coil,
  Coil:Cooling:WaterToAirHeatPump:EquationFit, Zone1 Cooling Coil,
  3,               !- Maximum Cycling Rate
  45,              !- Heat Pump Time Constant
  0.02,            !- Fraction of On-Cycle Power Use
  30,              !- Heat Pump Fan Delay Time
  Coil:Heating:Electric, Zone1 Supplemental Heater,
  50,              !- Maximum Supply Air Temperature from Supplemental Heater
  20,              !- Maximum Outdoor Dry-Bulb Temperature for Supplemental Heater Operation
  Zone1 Outdoor Node, BlowThrough, , , Constant, ;
)",
       {{"Cooling Coil Name", "Zone1 Cooling Coil"}, {"Maximum Cycling Rate", "3"}, {"Heat Pump Time Constant", "45"},
        {"Fraction of On-Cycle Power Use", "0.02"}, {"Heat Pump Fan Delay Time", "30"},
        {"Supplemental Heating Coil Object Type", "Coil:Heating:Electric"},
        {"Maximum Supply Air Temperature from Supplemental Heater", "50"}, {"Heat Pump Coil Water Flow Mode", "Constant"}}},
      {T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, R"(
Coil:Cooling:WaterToAirHeatPump:VariableSpeedEquationFit,
  Loop Cooling Coil, Loop Water Inlet, Loop Water Outlet, Loop Air Inlet, Loop Air Outlet,
  1, 1, autosize, autosize, autosize,
  60,              !- Nominal Time for Condensate to Begin Leaving the Coil
  1.2,             !- Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity
  Yes,             !- Use Hot Gas Reheat
  CoolPLFCurve,    !- Energy Part Load Fraction Curve Name
  1524.1, 0.75, 4.0, 0.1359072, 0.000381695, 0.1,
  CoolCapFT, CoolCapFFF, CoolCapFWF, CoolEIRFT, CoolEIRFFF, CoolEIRFWF, WasteHeatFT;
)",
       {{"Nominal Time for Condensate to Begin Leaving the Coil", "60"}, {"Use Hot Gas Reheat", "Yes"},
        {"Energy Part Load Fraction Curve Name", "CoolPLFCurve"},
        {"Speed Reference Unit Rated Water Flow Rate", "0.000381695"},
        {"Speed Reference Unit Waste Heat Fraction of Input Power At Rated Conditions", "0.1"},
        {"Speed Waste Heat Function of Temperature Curve Name", "WasteHeatFT"}}},
      {T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, R"(
Coil:Heating:WaterToAirHeatPump:VariableSpeedEquationFit,
  Loop Heating Coil, Loop Heating Water Inlet, Loop Heating Water Outlet, Loop Heating Air Inlet, Loop Heating Air Outlet,
  1, 1, autosize, autosize, autosize, HeatPLFCurve,
  1838.7, 5.0, 0.1359072, 0.000381695,
  HeatCapFT, HeatCapFFF, HeatCapFWF, HeatEIRFT, HeatEIRFFF, HeatEIRFWF, 0.1, WasteHeatFT;
)",
       {{"Speed Reference Unit Rated Air Flow Rate", "0.1359072"},
        {"Speed Reference Unit Rated Water Flow Rate", "0.000381695"},
        {"Speed Heating Capacity Function of Temperature Curve Name", "HeatCapFT"}}},
      {T::Coil_Cooling_DX_VariableSpeed, R"(
Coil:Cooling:DX:VariableSpeed,
  Rooftop Cooling Coil, Rooftop Cooling Inlet, Rooftop Heating Inlet,
  1, 1, autosize, autosize,
  40,              !- Nominal Time for Condensate to Begin Leaving the Coil
  1.1,             !- Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity
  CoolPLFCurve,    !- Energy Part Load Fraction Curve Name
  , AirCooled, ,
  200,             !- Crankcase Heater Capacity
  10,              !- Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation
  -20,             !- Minimum Outdoor Dry-Bulb Temperature for Compressor Operation
  , , , 2, ,
  32000, 0.75, 4.0, 1.7,
  4.0,             !- Speed 1 Reference Unit Rated Condenser Air Flow Rate
  0, CoolCapFT, CoolCapFFF, CoolEIRFT, CoolEIRFFF;
)",
       {{"Energy Part Load Fraction Curve Name", "CoolPLFCurve"}, {"Crankcase Heater Capacity", "200"},
        {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation", "-20"},
        {"Speed Reference Unit Rated Air Flow Rate", "1.7"},
        {"Speed Reference Unit Rated Condenser Air Flow Rate", "4.0"}}},
      {T::Coil_Heating_DX_VariableSpeed, R"(
Coil:Heating:DX:VariableSpeed,
  Rooftop Heating Coil, Rooftop Heating Inlet, Rooftop Heating Outlet,
  1, 1, 35000, 1.7, HeatPLFCurve, DefrostEIR,
  -17.78, , 5, 200, 10, Resistive, Timed, 0.166667,
  20000,           !- Resistive Defrost Heater Capacity
  35000, 3.75,
  1.7,             !- Speed 1 Reference Unit Rated Air Flow Rate
  HeatCapFT, HeatCapFFF, HeatEIRFT, HeatEIRFFF;
)",
       {{"Resistive Defrost Heater Capacity", "20000"}, {"Speed Reference Unit Rated Air Flow Rate", "1.7"},
        {"Speed Heating Capacity Function of Temperature Curve Name", "HeatCapFT"}}},
      {T::AirLoopHVAC_UnitarySystem, R"(
AirLoopHVAC:UnitarySystem,
  Rooftop Unit, Load, Zone1, None, , Rooftop Inlet, Rooftop Outlet,
  Fan:OnOff, Rooftop Fan, BlowThrough, ,
  Coil:Heating:DX:VariableSpeed, Rooftop Heating Coil, 1.0,
  Coil:Cooling:DX:VariableSpeed, Rooftop Cooling Coil, No, 2.0, SensibleOnlyLoadControl, , ,
  SupplyAirFlowRate, autosize, , , ,
  SupplyAirFlowRate, autosize, , , ,
  None, , , , , , ,
  50,              !- Maximum Supply Air Temperature
  21, ,
  3,               !- Maximum Cycling Rate
  45,              !- Heat Pump Time Constant
  0.02,            !- Fraction of On-Cycle Power Use
  30,              !- Heat Pump Fan Delay Time
  0, 0, 0,
  80,              !- Maximum Temperature for Heat Recovery
  , , , ;
)",
       {{"Maximum Supply Air Temperature", "50"}, {"Maximum Cycling Rate", "3"}, {"Heat Pump Time Constant", "45"},
        {"Heat Pump Fan Delay Time", "30"}}},
      {T::AirConditioner_VariableRefrigerantFlow, R"(
AirConditioner:VariableRefrigerantFlow,
  Outdoor Unit, , autosize, 3.3, -6, 43,
  CapLowT, CapBoundary, CapHighT, EIRLowT, EIRBoundary, EIRHighT, EIRLowPLR, EIRHighPLR, CombRatio, CoolPLF,
  autosize, 1, 3.4, -20, 16,
  HCapLowT, HCapBoundary, HCapHighT, HEIRLowT, HEIRBoundary, HEIRHighT, WetBulbTemperature,
  HEIRLowPLR, HEIRHighPLR, HCombRatio, HeatPLF,
  0.25, Zone1, LoadPriority, , Outdoor Unit Terminals, No,
  30, 10, CoolLengthCorrection,
  -0.000386,       !- Piping Correction Factor for Height in Cooling Mode Coefficient
  30, HeatLengthCorrection,
  0,               !- Piping Correction Factor for Height in Heating Mode Coefficient
  15,              !- Crankcase Heater Power per Compressor
  3, 0.33, 5, Resistive, Timed, , 0.058333, autosize, 5,
  AirCooled, Outdoor Unit Inlet, ,
  autosize,        !- Water Condenser Volume Flow Rate
  0.9, autosize, autosize, ,
  0, 2, ,
  NaturalGas,      !- Fuel Type
  -10, 40, , 0.5, 0.15, , 1, 0, , 1, 0.15, , 1, 0;
)",
       {{"Piping Correction Factor for Height in Cooling Mode Coefficient", "-0.000386"},
        {"Crankcase Heater Power per Compressor", "15"}, {"Water Condenser Volume Flow Rate", "autosize"},
        {"Fuel Type", "NaturalGas"}, {"Minimum Outdoor Temperature in Heat Recovery Mode", "-10"},
        {"Heat Recovery Heating Energy Time Constant", "0"}}},
      {T::WaterHeater_Stratified, R"(
WaterHeater:Stratified,
  Steam Tank, Water Heater, 0.1893, 1.4, VerticalCylinder, , 82.2,
  MasterSlave, Tank Setpoint, 2, 4500, 1, Tank Setpoint, 5, 4500, 0,
  Steam,           !- Heater Fuel Type
  0.98, 10, Electricity, 0, , 10,
  DistrictHeating, !- On Cycle Parasitic Fuel Type
  0, , Schedule, Ambient Temperature, , , 0.846, , , , 0.0001, Tank Use, , , , 1, , , , , 1, , , Fixed, , , 1.5,
  12, 0, 0.15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, StorageTank, ;
)",
       {{"Heater Fuel Type", "Steam"}, {"On Cycle Parasitic Fuel Type", "DistrictHeating"}}},
      {T::HeatExchanger_AirToAir_SensibleAndLatent, R"(
HeatExchanger:AirToAir:SensibleAndLatent,
  Office Recovery, , 1.3,
  0.76, 0.68, 0.81, 0.73, 0.76, 0.68, 0.81, 0.73,
  Office Outdoor Inlet, Office Supply Side Outlet, Office Exhaust Inlet, Office Relief Outlet,
  50, No, Rotary,
  MinimumExhaustTemperature, !- Frost Control Type
  1.7, 0.083, 0.012,
  No;              !- Economizer Lockout
)",
       {{"Latent Effectiveness at 75% Cooling Air Flow", "0.73"}, {"Frost Control Type", "MinimumExhaustTemperature"},
        {"Economizer Lockout", "No"}}},
      {T::Coil_Cooling_DX_SingleSpeed, R"(
Coil:Cooling:DX:SingleSpeed,
  Main Cooling Coil 1, , 21000, 0.75, 3.0, 1.3,
  773.3,           !- 2017 Rated Evaporator Fan Power Per Volume Flow Rate
  934.4,           !- 2023 Rated Evaporator Fan Power Per Volume Flow Rate
  Mixed Air Node 1, Main Cooling Coil 1 Outlet Node,
  WindACCoolCapFT, WindACCoolCapFFF, WindACEIRFT, WindACEIRFFF, WindACPLFFPLR,
  -25,             !- Minimum Outdoor Dry-Bulb Temperature for Compressor Operation
  1000, 1.5, 3, 45,
  Outdoor Condenser Inlet, EvaporativelyCooled, 0.9, autosize, autosize,
  100,             !- Crankcase Heater Capacity
  10,              !- Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation
  , , 200, 2,
  BasinHeaterSched, !- Basin Heater Operating Schedule Name
  , , No,
  Plant Room;      !- Zone Name for Condenser Placement
)",
       {{"Rated Evaporator Fan Power Per Volume Flow Rate 2023", "934.4"},
        {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation", "-25"}, {"Crankcase Heater Capacity", "100"},
        {"Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation", "10"},
        {"Basin Heater Operating Schedule Name", "BasinHeaterSched"}, {"Zone Name for Condenser Placement", "Plant Room"}}},
      {T::Coil_Heating_DX_SingleSpeed, R"(
Coil:Heating:DX:SingleSpeed,
  Heat Pump DX Heating Coil 1, , 35000, 2.75, 1.7, 773.3, 934.4,
  Heat Pump Heating Inlet, Heat Pump Heating Outlet,
  HPACHeatCapFT, HPACHeatCapFFF, HPACHeatEIRFT, HPACHeatEIRFFF, HPACCOOLPLFFPLR, ,
  -8, , 5,
  200,             !- Crankcase Heater Capacity
  10,              !- Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation
  Resistive, Timed, 0.166667,
  20000,           !- Resistive Defrost Heater Capacity
  4,               !- Region number for calculating HSPF
  , Garage,        !- Zone Name for Evaporator Placement
  autosize, 1.25, 0.8, ,
  SecondaryCoilSHRFFF;
)",
       {{"Crankcase Heater Capacity", "200"}, {"Resistive Defrost Heater Capacity", "20000"},
        {"Region number for calculating HSPF", "4"}, {"Zone Name for Evaporator Placement", "Garage"},
        {"Sensible Heat Ratio Modifier Function of Flow Fraction Curve Name", "SecondaryCoilSHRFFF"}}},
      {T::Coil_Cooling_DX_TwoSpeed, R"(
Coil:Cooling:DX:TwoSpeed,
  Rooftop Two Speed Coil, , 30000, 0.75, 3.0, 1.5,
  400,             !- Unit Internal Static Air Pressure
  Rooftop Mixed Air, Rooftop Coil Outlet,
  CapFT, CapFFF, EIRFT, EIRFFF, PLFFPLR,
  10000, 0.78, 4.2, 0.5,
  LowCapFT, LowEIRFT,
  Rooftop Condenser Inlet, EvaporativelyCooled,
  -25,             !- Minimum Outdoor Dry-Bulb Temperature for Compressor Operation
  0.85,            !- High Speed Evaporative Condenser Effectiveness
  autosize, autosize, 0.9, autosize, autosize,
  , , 200, 2,
  BasinHeaterSched, !- Basin Heater Operating Schedule Name
  , , , ,
  Plant Room;      !- Zone Name for Condenser Placement
)",
       {{"Unit Internal Static Air Pressure", "400"}, {"Low Speed Rated Air Flow Rate", "0.5"},
        {"Low Speed Total Cooling Capacity Function of Temperature Curve Name", "LowCapFT"},
        {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation", "-25"},
        {"High Speed Evaporative Condenser Effectiveness", "0.85"},
        {"Basin Heater Operating Schedule Name", "BasinHeaterSched"}, {"Zone Name for Condenser Placement", "Plant Room"}}},
      {T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, R"(
Coil:Cooling:DX:TwoStageWithHumidityControlMode,
  Dehumidifying Coil, , Dehumidifying Coil Inlet, Dehumidifying Coil Outlet,
  100,             !- Crankcase Heater Capacity
  10,              !- Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation
  2, 1,
  CoilPerformance:DX:Cooling, Normal Stage 1, CoilPerformance:DX:Cooling, Normal Stage 1+2,
  CoilPerformance:DX:Cooling, Dehumidify Stage 1, CoilPerformance:DX:Cooling, Dehumidify Stage 1+2,
  , ,
  -10,             !- Minimum Outdoor Dry-Bulb Temperature for Compressor Operation
  150,             !- Basin Heater Capacity
  2, BasinHeaterSched;
)",
       {{"Crankcase Heater Capacity", "100"}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation", "-10"},
        {"Basin Heater Capacity", "150"}, {"Basin Heater Operating Schedule Name", "BasinHeaterSched"}}},
      {T::AirTerminal_SingleDuct_ConstantVolume_NoReheat, R"(
AirTerminal:SingleDuct:ConstantVolume:NoReheat,
  Zone1 Direct Air, , Zone1 Direct Air Inlet, Zone1 Supply Inlet, autosize,
  Zone1 Outdoor Air, !- Design Specification Outdoor Air Object Name
  DesignOccupancy; !- Per Person Ventilation Rate Mode
)",
       {{"Maximum Air Flow Rate", "autosize"}, {"Design Specification Outdoor Air Object Name", "Zone1 Outdoor Air"},
        {"Per Person Ventilation Rate Mode", "DesignOccupancy"}}},
      {T::ZoneHVAC_AirDistributionUnit, R"(
ZoneHVAC:AirDistributionUnit,
  Zone1 Direct Air ADU, Zone1 Supply Inlet, AirTerminal:SingleDuct:ConstantVolume:NoReheat, Zone1 Direct Air,
  0.05, 0.07,
  Zone1 Terminal Sizing; !- Design Specification Air Terminal Sizing Object Name
)",
       {{"Constant Downstream Leakage Fraction", "0.07"},
        {"Design Specification Air Terminal Sizing Object Name", "Zone1 Terminal Sizing"}}},
      {T::AvailabilityManager_NightCycle, R"(
AvailabilityManager:NightCycle,
  Office Night Cycle, , ,
  CycleOnAnyCoolingZone, !- Control Type
  1, Thermostat, 1800,
  ,                !- Control Zone or Zone List Name
  Office Zones,    !- Cooling Control Zone or Zone List Name
  Office Zones,    !- Heating Control Zone or Zone List Name
  Lobby;           !- Heating Zone Fans Only Zone or Zone List Name
)",
       {{"Cycling Run Time Control Type", "Thermostat"}, {"Cycling Run Time", "1800"},
        {"Heating Zone Fans Only Zone or Zone List Name", "Lobby"}}},
      {T::ConstructionProperty_InternalHeatSource, R"(
ConstructionProperty:InternalHeatSource,
  Radiant Slab Heat Source, Radiant Slab, 2, 2, 1, 0.1524, 0.5;
)",
       {{"Construction Name", "Radiant Slab"}, {"Thermal Source Present After Layer Number", "2"},
        {"Tube Spacing", "0.1524"}, {"Two-Dimensional Temperature Calculation Position", "0.5"}}},
    };
    return table;
  }
  // clang-format on

}  // namespace

TEST(EngineReleaseLayout, aGenuineObjectIsReadWithEachValueInItsField) {
  for (const auto& genuine : genuineObjects()) {
    const std::string type = T(genuine.type).valueDescription();
    const auto file = read22(genuine.text);
    ASSERT_TRUE(file) << type;
    // The load can succeed and still leave an object out, for instance for a value its field
    // refuses. The reason is told here; without it the missing object would show below only as a
    // count of nought.
    for (const auto& left : file->leftOutObjects()) {
      ADD_FAILURE() << type << " is left out: " << left.message;
    }
    const auto objects = file->getObjectsByType(T(genuine.type));
    // The next type is still worth hearing of.
    if (objects.size() != 1) {
      ADD_FAILURE() << type << ": " << objects.size() << " objects read";
      continue;
    }
    const auto& object = objects.front();
    for (const auto& [field, value] : genuine.values) {
      const unsigned place = placeOf(genuine.type, field);
      // Two halves of one claim: the value at the place is the one given, and the dictionary calls
      // that place by the expected name. The first alone could pass with the fields named wrongly,
      // as it is read by position. For the night cycle '1800' is field 7, read at index 6, where
      // the dictionary has to say 'Cycling Run Time'. A field that holds nothing is compared as an
      // empty text.
      EXPECT_PRED2(energyplus::sameFieldValue, object.getString(place - 1).value_or(""), value) << type << ": " << field;
      EXPECT_EQ(nameAt(object.iddObject(), place), field) << type;
    }
    // What the engine stand-in reads of it: the whole object, no value refused.
    const auto report = checkEngineInputText("Version, 22.2;\n" + genuine.text);
    // The list of what was not checked has to be empty as well, for a type the check cannot look
    // into would show no unreadable value either. Other kinds of fault are left out of account,
    // since the object stands alone and the things it names are not in the text.
    EXPECT_TRUE(report.notChecked.empty()) << type;
    EXPECT_TRUE(report.of(EngineInputFault::Unreadable).empty()) << type << "\n" << report.text();
  }
}

// 23.2 renamed the district fuels: a 22.2 file with the later keys does not
// say what the engine reads, and is refused by the field.
TEST(EngineReleaseLayout, aStratifiedTankTakesRelease22sFuelKeysOnly) {
  for (const std::string later : {"DistrictHeatingSteam", "DistrictHeatingWater"}) {
    // A copy is changed, so the shared table keeps its 22.2 text for the other tests.
    std::string text = rowOf(genuineObjects(), T::WaterHeater_Stratified).text;
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"Steam,", later + ","},
                                     {"DistrictHeating,", "Electricity,"}}) {
      // The comma in the key matters: 'Steam,' does not match the tank's name 'Steam Tank' further
      // up and so finds the heater's fuel. Neither 'DistrictHeatingSteam,' nor
      // 'DistrictHeatingWater,' matches 'DistrictHeating,', so the second round finds the on-cycle
      // parasitic fuel and turns it to Electricity. That leaves the heater fuel as the one field
      // with a district key. Both keys have to be in the table's text: replace throws when it is
      // given a position that was not found.
      text.replace(text.find(key), key.size(), value);
    }
    const auto file = read22(text);
    // The refusal costs the object, not the file: the load still gives a file, with the tank among
    // the objects left out and a message that holds both the field and the value.
    ASSERT_TRUE(file);
    ASSERT_EQ(file->leftOutObjects().size(), 1u) << later;
    EXPECT_EQ(file->leftOutObjects().front().reason, IdfFile::LeftOutObject::Reason::RefusedValue) << later;
    EXPECT_NE(file->leftOutObjects().front().message.find("'Heater Fuel Type' refuses '" + later + "'"),
              std::string::npos)
      << file->leftOutObjects().front().message;
  }
}

namespace {

  // A value set on a model object (on its first speed where the object has
  // no such field) and the release 22.2 field it is written to.
  struct Placed
  {
    // The field's name in the model, which can differ from the engine's: the coil's 'Latent
    // Capacity Time Constant' is written to 'Heat Pump Time Constant' of the unit.
    const char* modelField;
    // Either plain text or the name of a model object; the test sets a pointer when an object of
    // that name exists, as for 'Piping Curve' and 'Shop'. A plain value must therefore not be the
    // name of something in the model.
    const char* value;
    // A name from the layouts under the engine type, with the 'Speed ' prefix where it belongs to
    // a group.
    const char* engineField;
  };

  struct Written
  {
    const char* object;     // the model object
    T::domain engineType;   // the engine object its values are written to, and its name
    // Differs from `object` where the export puts the value on another object, as the cycling of
    // 'Hall Cooling' goes to 'Hall WSHP'; type and name together find it in the export.
    const char* engineObject;
    std::vector<Placed> placed;
  };

  // clang-format off
  const std::vector<Written>& written() {
    // Cycling values that land in the same field of several units differ, so that one coil's
    // cycling cannot pass for another's: the maximum rate is 3 for 'Hall WSHP', 3.5 for 'Loop
    // WSHP' and 2 for 'Rooftop', and the time constants are 45, 70 and 80. Each row is used twice,
    // once against the engine's object by place and once against the model read back by the
    // model's field name.
    static const std::vector<Written> table = {
      {"Hall Cooling", T::Coil_Cooling_WaterToAirHeatPump_EquationFit, "Hall Cooling",
       {{"Rated Entering Water Temperature", "29", "Rated Entering Water Temperature"},
        {"Rated Entering Air Wet-Bulb Temperature", "19.5", "Rated Entering Air Wet-Bulb Temperature"},
        {"Nominal Time for Condensate Removal to Begin", "45", "Nominal Time for Condensate Removal to Begin"},
        {"Ratio of Initial Moisture Evaporation Rate and Steady State Latent Capacity", "1.5",
         "Ratio of Initial Moisture Evaporation Rate and Steady State Latent Capacity"}}},
      // The coil's cycling, on the unit that runs it.
      {"Hall Cooling", T::ZoneHVAC_WaterToAirHeatPump, "Hall WSHP",
       {{"Maximum Cycling Rate", "3", "Maximum Cycling Rate"},
        {"Latent Capacity Time Constant", "45", "Heat Pump Time Constant"},
        {"Fan Delay Time", "30", "Heat Pump Fan Delay Time"}}},
      {"Hall Heating", T::Coil_Heating_WaterToAirHeatPump_EquationFit, "Hall Heating",
       {{"Ratio of Rated Heating Capacity to Rated Cooling Capacity", "1.1",
         "Ratio of Rated Heating Capacity to Rated Cooling Capacity"}}},
      {"Hall WSHP", T::ZoneHVAC_WaterToAirHeatPump, "Hall WSHP",
       {{"Maximum Supply Air Temperature from Supplemental Heater", "45",
         "Maximum Supply Air Temperature from Supplemental Heater"},
        {"Heat Pump Coil Water Flow Mode", "Constant", "Heat Pump Coil Water Flow Mode"}}},
      {"Loop Cooling", T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Loop Cooling",
       {{"Nominal Time for Condensate to Begin Leaving the Coil", "50", "Nominal Time for Condensate to Begin Leaving the Coil"},
        {"Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity", "1.2",
         "Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity"},
        {"Use Hot Gas Reheat", "Yes", "Use Hot Gas Reheat"},
        {"Reference Unit Rated Water Flow Rate", "0.0004", "Speed Reference Unit Rated Water Flow Rate"},
        {"Reference Unit Waste Heat Fraction of Input Power At Rated Conditions", "0.1",
         "Speed Reference Unit Waste Heat Fraction of Input Power At Rated Conditions"}}},
      {"Loop Cooling", T::ZoneHVAC_WaterToAirHeatPump, "Loop WSHP",
       {{"Maximum Cycling Rate", "3.5", "Maximum Cycling Rate"},
        {"Latent Capacity Time Constant", "70", "Heat Pump Time Constant"},
        {"Fan Delay Time", "40", "Heat Pump Fan Delay Time"}}},
      {"Loop Heating", T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Loop Heating",
       {{"Reference Unit Rated Air Flow Rate", "0.09", "Speed Reference Unit Rated Air Flow Rate"},
        {"Reference Unit Rated Water Flow Rate", "0.0005", "Speed Reference Unit Rated Water Flow Rate"}}},
      {"Rooftop Cooling", T::Coil_Cooling_DX_VariableSpeed, "Rooftop Cooling",
       {{"Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity", "1.1",
         "Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity"},
        {"Crankcase Heater Capacity", "20", "Crankcase Heater Capacity"},
        {"Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation", "8",
         "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation", "-20",
         "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"},
        {"Reference Unit Rated Air Flow Rate", "0.1", "Speed Reference Unit Rated Air Flow Rate"},
        {"Reference Unit Rated Condenser Air Flow Rate", "0.2", "Speed Reference Unit Rated Condenser Air Flow Rate"}}},
      {"Rooftop Cooling", T::AirLoopHVAC_UnitarySystem, "Rooftop",
       {{"Maximum Cycling Rate", "2", "Maximum Cycling Rate"},
        {"Latent Capacity Time Constant", "80", "Heat Pump Time Constant"},
        {"Fan Delay Time", "20", "Heat Pump Fan Delay Time"}}},
      {"Rooftop Heating", T::Coil_Heating_DX_VariableSpeed, "Rooftop Heating",
       {{"Crankcase Heater Capacity", "15", "Crankcase Heater Capacity"},
        {"Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation", "9",
         "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation"},
        {"Resistive Defrost Heater Capacity", "1000", "Resistive Defrost Heater Capacity"},
        {"Reference Unit Rated Air Flow Rate", "0.11", "Speed Reference Unit Rated Air Flow Rate"}}},
      {"Rooftop", T::AirLoopHVAC_UnitarySystem, "Rooftop",
       {{"No Load Supply Air Flow Rate Per Unit of Capacity During Heating Operation", "0.00004",
         "No Load Supply Air Flow Rate Per Unit of Capacity During Heating Operation"}}},
      {"Outdoor Unit", T::AirConditioner_VariableRefrigerantFlow, "Outdoor Unit",
       {{"Piping Correction Factor for Length in Cooling Mode Curve Name", "Piping Curve",
         "Piping Correction Factor for Length in Cooling Mode Curve Name"},
        {"Crankcase Heater Power per Compressor", "40", "Crankcase Heater Power per Compressor"},
        {"Condenser Type", "EvaporativelyCooled", "Condenser Type"},
        {"Fuel Type", "NaturalGas", "Fuel Type"}}},
      {"Tank", T::WaterHeater_Stratified, "Tank",
       {{"Heater Fuel Type", "Propane", "Heater Fuel Type"},
        {"Off Cycle Parasitic Fuel Type", "NaturalGas", "Off Cycle Parasitic Fuel Type"},
        {"On Cycle Parasitic Fuel Type", "Propane", "On Cycle Parasitic Fuel Type"}}},
      {"Lab Recovery", T::HeatExchanger_AirToAir_SensibleAndLatent, "Lab Recovery",
       {{"Latent Effectiveness at 75% Cooling Air Flow", "0.6", "Latent Effectiveness at 75% Cooling Air Flow"},
        {"Heat Exchanger Type", "Rotary", "Heat Exchanger Type"},
        {"Initial Defrost Time Fraction", "0.1", "Initial Defrost Time Fraction"},
        {"Economizer Lockout", "No", "Economizer Lockout"}}},
      {"Boiler", T::Boiler_HotWater, "Boiler",
       {{"Parasitic Electric Load", "50", "Parasitic Electric Load"}}},
      {"Shop Night Cycle", T::AvailabilityManager_NightCycle, "Shop Night Cycle",
       {{"Control Zone or Zone List Name", "Shop", "Control Zone or Zone List Name"}}},
      // The layers go to a Construction of the slab's name, the source to a property naming it.
      {"Slab", T::ConstructionProperty_InternalHeatSource, "Slab Heat Source",
       {{"Source Present After Layer Number", "2", "Thermal Source Present After Layer Number"},
        {"Tube Spacing", "0.2", "Tube Spacing"},
        {"Two Dimensional Temperature Calculation Position", "0.5", "Two-Dimensional Temperature Calculation Position"}}},
    };
    return table;
  }
  // clang-format on

  // The object's field, else its first speed's.
  std::optional<std::pair<ModelObject, unsigned>> modelField(const ModelObject& object, const std::string& field) {
    // An index at or past the repeating group is not taken as the object's own field; the search
    // then goes on to the first speed.
    if (const auto index = object.iddObject().getFieldIndex(field); index && *index < object.numNonextensibleFields()) {
      return std::pair{object, *index};
    }
    // The first field after the fixed ones is the first group's, and in the variable-speed coils
    // it points to an object of its own that holds the speed's values. The count of groups is
    // asked first, so an object without groups is not read past its last field. 'Reference Unit
    // Rated Air Flow Rate' of 'Rooftop Cooling' is reached this way.
    const auto speed = object.numExtensibleGroups() > 0 ? object.getTarget(object.numNonextensibleFields()) : std::nullopt;
    const auto index = speed ? speed->iddObject().getFieldIndex(field) : std::nullopt;
    // Neither place has the field, or the object has no groups, or its first group points to
    // nothing: the result is empty, and the tests assert on it before they use it.
    if (!index) {
      return std::nullopt;
    }
    return std::pair{speed->cast<ModelObject>(), *index};
  }

  std::string modelValue(const ModelObject& object, unsigned index) {
    // A field that refers to another object does not hold its name, so the target's name is
    // fetched to compare it with the table: the night cycle's control zone comes out as 'Shop'. A
    // field without a target, or a plain one, gives its text, empty when there is none.
    const auto target = object.iddObject().getField(index)->isObjectListField() ? object.getTarget(index) : std::nullopt;
    return target ? target->nameString() : object.getString(index).value_or("");
  }

  // Each type above, placed where the translators write it.
  Model building() {
    // The function returns a model, so its checks are EXPECT and not ASSERT: ASSERT leaves by a
    // return without a value, which compiles only in a void function. A step that fails is
    // reported and the building goes on without it.
    Model model;
    PlantLoop condenser = named(PlantLoop(model), "Condenser Water");
    ThermalZone hall = named(ThermalZone(model), "Hall");
    // The unit comes with its two coils, so they are renamed in place rather than made and set.
    // The names are the keys of the tables: `written` and `unwritten` find the coils by them, so a
    // name changed here has to be changed there.
    auto hallUnit = named(ZoneHVACWaterToAirHeatPump(model), "Hall WSHP");
    hallUnit.coolingCoil().setName("Hall Cooling");
    hallUnit.heatingCoil().setName("Hall Heating");
    EXPECT_TRUE(placeWaterToAirHeatPump(hallUnit, hall, condenser));

    ThermalZone room = named(ThermalZone(model), "Loop Room");
    EXPECT_TRUE(placeWaterToAirHeatPump(variableSpeedHeatPump(model, "Loop WSHP", "Loop Cooling", "Loop Heating"), room,
                                        condenser));

    AirLoopHVAC air = named(AirLoopHVAC(model), "Rooftop Air");
    ThermalZone shop = named(ThermalZone(model), "Shop");
    AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
    // The loop serves a zone through a terminal, and this zone is also the one the night cycle's
    // row points at as its control zone.
    EXPECT_TRUE(air.multiAddBranchForZone(shop, terminal));
    // The unitary system gets its fan and both variable-speed coils before it goes on the loop's
    // supply outlet node. 'Rooftop Cooling' inside it is the case where a coil's cycling has a
    // unit to go to; the straight coil of the last test is the case without.
    auto rooftop = named(AirLoopHVACUnitarySystem(model), "Rooftop");
    EXPECT_TRUE(rooftop.setSupplyFan(FanOnOff(model)));
    EXPECT_TRUE(rooftop.setCoolingCoil(named(CoilCoolingDXVariableSpeed(model), "Rooftop Cooling")));
    EXPECT_TRUE(rooftop.setHeatingCoil(named(CoilHeatingDXVariableSpeed(model), "Rooftop Heating")));
    auto outlet = air.supplyOutletNode();
    EXPECT_TRUE(rooftop.addToNode(outlet));
    EXPECT_TRUE(air.addAvailabilityManager(named(AvailabilityManagerNightCycle(model), "Shop Night Cycle")));

    ThermalZone office = named(ThermalZone(model), "Office");
    auto system = named(AirConditionerVariableRefrigerantFlow(model), "Outdoor Unit");
    // The outdoor unit is given a terminal, and the terminal a zone, so that the system is in use
    // when it is exported.
    auto vrfTerminal = named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "Office Terminal");
    EXPECT_TRUE(vrfTerminal.addToThermalZone(office));
    EXPECT_TRUE(system.addTerminal(vrfTerminal));
    // Made but joined to nothing here: the test finds the curve by its name and points the outdoor
    // unit's cooling length correction at it.
    named(CurveCubic(model), "Piping Curve");

    ThermalZone lab = named(ThermalZone(model), "Lab");
    auto ventilator = named(ZoneHVACEnergyRecoveryVentilator(model), "Lab Ventilator");
    // The exchanger belongs to the ventilator, so it is reached through it and takes the name the
    // table looks for.
    ventilator.heatExchanger().setName("Lab Recovery");
    EXPECT_TRUE(ventilator.addToThermalZone(lab));

    PlantLoop service = named(PlantLoop(model), "Service Water");
    EXPECT_TRUE(service.addSupplyBranchForComponent(named(WaterHeaterStratified(model), "Tank")));
    PlantLoop hot = named(PlantLoop(model), "Hot Water");
    EXPECT_TRUE(hot.addSupplyBranchForComponent(add(model, T::VT_Boiler_HotWater, "Boiler")));

    // The layers go in from index 0 up, concrete first and screed second; the source's position is
    // counted in layers and is set by the test, not here.
    auto slab = named(ConstructionWithInternalSource(model), "Slab");
    EXPECT_TRUE(slab.insertLayer(0, named(StandardOpaqueMaterial(model), "Slab Concrete")));
    EXPECT_TRUE(slab.insertLayer(1, named(StandardOpaqueMaterial(model), "Slab Screed")));
    finishLoops(model);
    return model;
  }

}  // namespace

TEST(EngineReleaseLayout, whatTheExportWritesLandsInRelease22sFieldsAndReadsBack) {
  Model model = building();
  for (const auto& w : written()) {
    // The lookup goes by name alone and not by kind, so the names the tables use have to be unique
    // in the model.
    const auto object = model.getModelObjectByName<ModelObject>(w.object);
    ASSERT_TRUE(object) << w.object;
    for (const auto& p : w.placed) {
      const auto field = modelField(*object, p.modelField);
      ASSERT_TRUE(field) << w.object << ": " << p.modelField;
      // `holder` is the object itself or its first speed, and a copy of it is enough: a
      // ModelObject stands for data held by the model, so what is set through it is seen by the
      // export below.
      auto [holder, index] = *field;
      const auto target = model.getModelObjectByName<ModelObject>(p.value);
      // The name of something in the model becomes a pointer, other text is set as it is: 'Shop'
      // sets the night cycle's zone, while 'Rotary' goes in as a key. Both setters tell whether
      // the value was taken, so a value the model refuses fails here, before the export is blamed
      // for it.
      EXPECT_TRUE(target ? holder.setPointer(index, target->handle()) : holder.setString(index, p.value))
        << w.object << ": " << p.modelField << " = " << p.value;
    }
  }

  // The whole table is set before this one export, so its values have to find their places side by
  // side; two rows may write to the same engine object, as 'Hall Cooling' and 'Hall WSHP' both do
  // to the heat pump.
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  const Workspace engine(*file, StrictnessLevel::None);
  for (const auto& w : written()) {
    const auto object = engine.getObjectByTypeAndName(T(w.engineType), w.engineObject);
    ASSERT_TRUE(object) << w.engineObject;
    for (const auto& p : w.placed) {
      const unsigned place = placeOf(w.engineType, p.engineField);
      // Read by place, not by name, for a dictionary with a field in the wrong spot would find it
      // there again under the same name. The 45 set as 'Latent Capacity Time Constant' on 'Hall
      // Cooling' has to be at field 20 of 'Hall WSHP', index 19.
      EXPECT_PRED2(energyplus::sameFieldValue, object->getString(place - 1).value_or(""), p.value)
        << w.engineObject << ": field " << place << ", " << p.engineField;
    }
  }
  const auto report = checkEngineInput(engine);
  // The check is run on the export too, and again only unreadable values count, along with types
  // the check could not look into.
  EXPECT_TRUE(report.notChecked.empty());
  EXPECT_TRUE(report.of(EngineInputFault::Unreadable).empty()) << report.text();

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine);
  // The reading back must report no error before its values are compared; the objects found below
  // belong to a new model and are looked up by the same names.
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  for (const auto& w : written()) {
    const auto object = back.getModelObjectByName<ModelObject>(w.object);
    ASSERT_TRUE(object) << w.object;
    for (const auto& p : w.placed) {
      const auto field = modelField(*object, p.modelField);
      ASSERT_TRUE(field) << w.object << ": " << p.modelField;
      // The same field of the same model object has to hold the value it started with, also where
      // the engine keeps it on another object: the 45 comes back from the heat pump to its cooling
      // coil.
      EXPECT_PRED2(energyplus::sameFieldValue, modelValue(field->first, field->second), p.value) << w.object << ": " << p.modelField;
    }
  }
}

// A 22.2 heat pump holds its coil's cycling: the model's coil takes it, and
// only what the model has no place for is named as not read.
TEST(EngineReleaseLayout, aGenuineHeatPumpGivesItsCoolingCoilItsCycling) {
  // Puts three genuine objects, which fit each other by their names, into one input: the unit
  // names the two coils, and the coils' air nodes follow one another.
  std::string input = "Version, 22.2;\n";
  for (const auto type : {T::ZoneHVAC_WaterToAirHeatPump, T::Coil_Cooling_WaterToAirHeatPump_EquationFit,
                          T::Coil_Heating_WaterToAirHeatPump_EquationFit}) {
    input += rowOf(genuineObjects(), type).text;
  }
  // The fan and the supplemental heater close the chain of air nodes: 'Zone1 Unit Inlet', fan,
  // 'Zone1 Cooling Inlet', cooling coil, 'Zone1 Heating Inlet', heating coil, 'Zone1 Supplemental
  // Inlet', heater, 'Zone1 Unit Outlet'. Their names are those the unit gives, so both have to
  // change with its text.
  input += "Fan:OnOff, Zone1 Fan, , 0.5, 600, 0.5, 0.9, 1, Zone1 Unit Inlet, Zone1 Cooling Inlet;\n"
           "Coil:Heating:Electric, Zone1 Supplemental Heater, , 1, 5000, Zone1 Supplemental Inlet, Zone1 Unit Outlet;\n";
  std::istringstream text(input);
  const auto file = IdfFile::load(text, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto coil = back.getModelObjectByName<ModelObject>("Zone1 Cooling Coil");
  ASSERT_TRUE(coil) << textOf(reverse.warnings());
  // The first three come from the unit, two of them under another name: its 'Heat Pump Time
  // Constant' is the coil's 'Latent Capacity Time Constant', its 'Heat Pump Fan Delay Time' the
  // coil's 'Fan Delay Time'. The fourth is the coil's own value and is 45 as well, so only the
  // field name tells it from the time constant.
  for (const auto& [field, value] : {std::pair<const char*, const char*>{"Maximum Cycling Rate", "3"},
                                     {"Latent Capacity Time Constant", "45"},
                                     {"Fan Delay Time", "30"},
                                     {"Nominal Time for Condensate Removal to Begin", "45"}}) {
    EXPECT_PRED2(energyplus::sameFieldValue, fieldOf(*coil, field), value) << field;
  }
  const std::string warnings = textOf(reverse.warnings());
  EXPECT_NE(warnings.find("'Fraction of On-Cycle Power Use' ('0.02')"), std::string::npos) << warnings;
  // A value that was taken over must not be named as unread, so these names are looked for in the
  // whole text of the warnings, under the names the unit has for them and not the coil's.
  for (const char* read : {"'Maximum Cycling Rate'", "'Heat Pump Time Constant'", "'Heat Pump Fan Delay Time'"}) {
    EXPECT_EQ(warnings.find(read), std::string::npos) << warnings;
  }
}

// Release 22.2 names a slab's heat source in a property of its plain
// construction: read back, the two are one construction with the source,
// which the surfaces keep naming.
TEST(EngineReleaseLayout, aGenuineHeatSourceAndItsConstructionReadBackAsOne) {
  // The source lies after layer 1 of two, and its temperature is asked for after layer 2, so the
  // two numbers cannot be swapped unseen. The second construction has no property naming it and
  // shows that a plain one is left as it is.
  const auto file = read22(R"(
Material, Concrete, Rough, 0.1, 1.95, 2240, 900;
Material, Screed, Smooth, 0.05, 1.4, 2000, 900;
Construction, Radiant Slab, Concrete, Screed;
Construction, Plain Floor, Concrete;
ConstructionProperty:InternalHeatSource, Radiant Slab Heat Source, Radiant Slab, 1, 2, 1, 0.1524, 0.5;
)");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->leftOutObjects().empty());
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  // Both halves have to count as translated: a property merged into the construction but still
  // listed as left over would show here.
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty()) << textOf(reverse.untranslatedIdfObjects());
  const auto slabs = back.getConcreteModelObjects<ConstructionWithInternalSource>();
  ASSERT_EQ(slabs.size(), 1u) << textOf(reverse.warnings());
  const auto& slab = slabs.front();
  EXPECT_EQ(slab.nameString(), "Radiant Slab");
  // A group is a layer, so the slab keeps its concrete and its screed.
  EXPECT_EQ(slab.numExtensibleGroups(), 2u);
  // These are the model's names, which are not quite the engine's: 'Thermal Source Present After
  // Layer Number' is 'Source Present After Layer Number' here, and 'Two-Dimensional' has lost its
  // hyphen.
  for (const auto& [field, value] : {std::pair<const char*, const char*>{"Source Present After Layer Number", "1"},
                                     {"Temperature Calculation Requested After Layer Number", "2"},
                                     {"Tube Spacing", "0.1524"},
                                     {"Two Dimensional Temperature Calculation Position", "0.5"}}) {
    EXPECT_PRED2(energyplus::sameFieldValue, fieldOf(slab, field), value) << field;
  }
  // The plain construction stays one; the slab is not read twice.
  EXPECT_EQ(back.getObjectsByType(T(T::VT_Construction)).size(), 1u);
}

namespace {

  // A value the model sets (on the object's first speed where it has no such
  // field) that engine release 22.2 has no field for; `warned`: the export
  // says it is not written.
  struct Unwritten
  {
    const char* object;
    const char* field;
    // Looked for in brackets after the field's name in the warning. It may be the name of a model
    // object, as 'Heat Pump PLF' is, and is then set as a pointer.
    const char* value;
    // False for a value that finds a field on another engine object; the export must then be
    // silent about it.
    bool warned = true;
  };

  // clang-format off
  const std::vector<Unwritten>& unwritten() {
    // 'Maximum Cycling Rate' stands twice with the value 3, on 'Straight Cooling' and on 'Rooftop
    // Cooling'. The first coil sits on the air loop by itself and has to be warned of; the second
    // sits in the unitary system, whose field 42 takes the value, and must not be.
    static const std::vector<Unwritten> table = {
      {"Hall Cooling", "Part Load Fraction Correlation Curve Name", "Heat Pump PLF"},
      {"Hall Heating", "Part Load Fraction Correlation Curve Name", "Heat Pump PLF"},
      {"Rooftop Cooling", "Rated Evaporator Fan Power Per Volume Flow Rate 2017", "500"},
      {"Rooftop Heating", "Rated Supply Air Fan Power Per Volume Flow Rate 2023", "800"},
      {"Loop Cooling", "Rated Evaporator Fan Power Per Volume Flow Rate 2023", "900"},
      {"Loop Heating", "Rated Supply Air Fan Power Per Volume Flow Rate 2017", "600"},
      {"Process Load", "Plant Loop Fluid Type", "Steam"},
      {"Process Load", "Degree of SubCooling", "7"},
      {"Process Load", "Degree of Loop SubCooling", "15"},
      // A coil system holds no cycling; a unitary system does.
      {"Straight Cooling", "Maximum Cycling Rate", "3"},
      {"Straight Cooling", "Latent Capacity Time Constant", "50"},
      {"Straight Cooling", "Fan Delay Time", "20"},
      {"Rooftop Cooling", "Maximum Cycling Rate", "3", false},
    };
    return table;
  }
  // clang-format on

  std::string exportWarnings(const Model& model) {
    // A fresh translator for each export, so the warnings are those of this one alone; what it
    // writes is thrown away.
    energyplus::ForwardTranslator forward;
    forward.translateModel(model);
    return textOf(forward.warnings());
  }

  bool namesUnwritten(const std::string& warnings, const Unwritten& value) {
    // Goes through the warnings line by line, as the object, the field with its value and the
    // reason have to stand in one line. Searched over the whole text, the name of one object could
    // be paired with the value of another. The brackets close the value, so '(3)' is not found in
    // '(30)'.
    std::istringstream lines(warnings);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("'" + std::string(value.object) + "'") != std::string::npos
          && line.find("'" + std::string(value.field) + "' (" + value.value + ")") != std::string::npos
          && line.find("engine release 22.2 has no field for it") != std::string::npos) {
        return true;
      }
    }
    return false;
  }

}  // namespace

// What the model holds that engine release 22.2 has no field for is not
// written; the export says so for each value set, and is silent where the
// value is left to its default.
TEST(EngineReleaseLayout, theExportNamesEachValueRelease22HasNoFieldFor) {
  // The building gets what the table needs besides: the curve for the part loads, a cooling coil
  // straight on an air loop, and a plant load profile with its two schedules on a loop's demand
  // side.
  Model model = building();
  named(CurveQuadratic(model), "Heat Pump PLF");
  AirLoopHVAC straight = named(AirLoopHVAC(model), "Straight Air");
  auto straightOutlet = straight.supplyOutletNode();
  EXPECT_TRUE(named(CoilCoolingDXVariableSpeed(model), "Straight Cooling").addToNode(straightOutlet));
  PlantLoop process = named(PlantLoop(model), "Process Water");
  auto profile = named(LoadProfilePlant(model), "Process Load");
  EXPECT_TRUE(profile.setLoadSchedule(named(ScheduleConstant(model), "Process Watts")));
  EXPECT_TRUE(profile.setFlowRateFractionSchedule(named(ScheduleConstant(model), "Process Flow")));
  EXPECT_TRUE(process.addDemandBranchForComponent(profile));
  // building() has finished its own loops already; this call is for the two made since, so it has
  // to come after them.
  finishLoops(model);

  for (const auto& value : unwritten()) {
    const auto object = model.getModelObjectByName<ModelObject>(value.object);
    ASSERT_TRUE(object) << value.object;
    const auto field = modelField(*object, value.field);
    ASSERT_TRUE(field) << value.object << ": " << value.field;
    auto [holder, index] = *field;
    // Emptying the fields first gives a known start, whatever the constructors put in them. The
    // lookup is asserted in this loop, which is why the loop further down may take the results
    // without asking.
    EXPECT_TRUE(energyplus::setFieldAt(holder, index, "")) << value.object << ": " << value.field;
  }
  const std::string defaulted = exportWarnings(model);
  for (const auto& value : unwritten()) {
    // Looked for by the field's name alone, on no particular object, and up to the opening
    // bracket: a warning of the field with some value fails, whichever object it is for.
    EXPECT_EQ(defaulted.find("'" + std::string(value.field) + "' ("), std::string::npos) << defaulted;
  }

  for (const auto& value : unwritten()) {
    auto [holder, index] = *modelField(*model.getModelObjectByName<ModelObject>(value.object), value.field);
    const auto target = model.getModelObjectByName<ModelObject>(value.value);
    // Only now do the values go in, on the same model that gave the silent export, so the warnings
    // asked for below come from them.
    EXPECT_TRUE(target ? holder.setPointer(index, target->handle()) : holder.setString(index, value.value))
      << value.object << ": " << value.field;
  }
  const std::string set = exportWarnings(model);
  for (const auto& value : unwritten()) {
    // Compared both ways: a row marked `warned` must have its line, and the other must have none,
    // so that a value written after all is not reported as lost.
    EXPECT_EQ(namesUnwritten(set, value), value.warned) << value.object << ": " << value.field << "\n" << set;
  }
}

}  // namespace vantora::test
