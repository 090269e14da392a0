/*
 * Supplies default performance curves to equipment whose curve fields are still empty. Three
 * constant tables drive it: formula curves with their coefficients, lookup tables for curves of
 * four or five inputs, and uses that tie a field of an object type to one of those by name. giveTo
 * walks the uses for one object, finds the named entry, has make build it in the object's model
 * and points the field at the result. The tables are linked only by text, so a renamed curve or
 * field has to be renamed in every row that uses it. valueAt evaluates an entry without making any
 * object.
 */
#include <roriruveru/model/hvac/StandardCurves.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/PlantCurves.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace vantora::model {

namespace {

  using T = IddObjectType;
  using S = StandardCurves::Shape;

  // Rating points: packaged cooling at 19.44 °C entering wet-bulb and 35 °C
  // outdoor dry-bulb, heating at 8.33 °C outdoor, chillers at 6.67 °C leaving
  // chilled water and 29.4 °C entering condenser water; flow and part-load
  // modifiers at 1.
  // clang-format off
  const std::vector<StandardCurves::Set> setTable = {
    // Packaged direct-expansion cooling, the engine's example-input fits of DOE-2 data.
    {"Cooling Capacity fT", S::Biquadratic, {0.942587793, 0.009543347, 0.00068377, -0.011042676, 0.000005249, -0.00000972}, 12.77778, 23.88889, 18.0, 46.11111, 19.44, 35.0, 1.0},
    {"Cooling Capacity fFF", S::Quadratic, {0.8, 0.2, 0.0}, 0.5, 1.5, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"Cooling EIR fT", S::Biquadratic, {0.342414409, 0.034885008, -0.0006237, 0.004977216, 0.000437951, -0.000728028}, 12.77778, 23.88889, 18.0, 46.11111, 19.44, 35.0, 1.0},
    {"Cooling EIR fFF", S::Quadratic, {1.1552, -0.1808, 0.0256}, 0.5, 1.5, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"Cooling PLF", S::Quadratic, {0.85, 0.15, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Packaged heat pump heating, over the outdoor dry-bulb.
    {"Heating Capacity fT", S::Cubic, {0.758746, 0.027626, 0.000148716, 0.0000034992}, -20.0, 20.0, 0.0, 0.0, 8.33, 0.0, 1.0},
    {"Heating Capacity fFF", S::Cubic, {0.84, 0.16, 0.0, 0.0}, 0.5, 1.5, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"Heating EIR fT", S::Cubic, {1.19248, -0.0300438, 0.00103745, -0.000023328}, -20.0, 20.0, 0.0, 0.0, 8.33, 0.0, 1.0},
    {"Heating EIR fFF", S::Quadratic, {1.3824, -0.4336, 0.0512}, 0.5, 1.5, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"Heating PLF", S::Quadratic, {0.75, 0.25, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Reverse-cycle defrost runs the unit cooling: the heat pump's cooling input ratio.
    {"Defrost EIR fT", S::Biquadratic, {0.297145, 0.0430933, -0.000748766, 0.00597727, 0.000482112, -0.000956448}, 12.77778, 23.88889, 21.11111, 46.11111, 19.44, 35.0, 1.0},
    // Water-to-air heat pump heating over entering air (x) and water (y), at
    // 20 °C both: a linear estimate of catalogue trends.
    {"Water Source Heating Capacity fT", S::Biquadratic, {0.8, -0.008, 0.0, 0.018, 0.0, 0.0}, 4.4, 26.7, -5.0, 40.0, 20.0, 20.0, 1.0},
    {"Water Source Heating EIR fT", S::Biquadratic, {1.0, 0.012, 0.0, -0.012, 0.0, 0.0}, 4.4, 26.7, -5.0, 40.0, 20.0, 20.0, 1.0},
    {"Water Flow Fraction", S::Quadratic, {1.0, 0.0, 0.0}, 0.0, 1.5, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"Waste Heat fT", S::Biquadratic, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 4.4, 26.7, -5.0, 46.11111, 20.0, 30.0, 1.0},
    // Water-cooled centrifugal chiller, DOE-2.1E reference curves, over leaving
    // chilled water (x) and entering condenser water (y).
    {"Chiller Capacity fT", S::Biquadratic, {0.257896, 0.0389016, -0.00021708, 0.0468684, -0.00094284, -0.00034344}, 5.0, 10.0, 24.0, 35.0, 6.67, 29.4, 1.0},
    {"Chiller EIR fT", S::Biquadratic, {0.933884, -0.058212, 0.00450036, 0.00243, 0.000486, -0.001215}, 5.0, 10.0, 24.0, 35.0, 6.67, 29.4, 1.0},
    {"Chiller EIR fPLR", S::Quadratic, {0.222903, 0.313387, 0.46371}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // An indirect absorption chiller's generator heat per unit of cooling
    // (1/COP, so 1.157 at full load), and its pump power.
    {"Absorption Chiller Generator Heat Input fPLR", S::Cubic, {0.18892, 0.968044, 0.0, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.156964},
    {"Absorption Chiller Pump Input fPLR", S::Cubic, {1.0, 0.0, 0.0, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Non-condensing boiler efficiency over the part load ratio.
    {"Boiler Efficiency", S::Quadratic, {0.97, 0.0633, -0.0333}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Fan power goes with the cube of the air flow ratio.
    {"Cooling Tower Fan Power fAirFlowRatio", S::Cubic, {0.0, 0.0, 0.0, 1.0}, 0.2, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Heat pump water heaters, over evaporator inlet air wet-bulb (x) and
    // tank water (y), at the coils' default rating conditions.
    {"Heat Pump Water Heater Capacity fT", S::Biquadratic, {0.453118, 0.0531021, -0.0002818, 0.00057095, 0.0000318556, -0.000330808}, 0.0, 100.0, 0.0, 100.0, 13.5, 57.5, 1.0},
    {"Heat Pump Water Heater COP fT", S::Biquadratic, {1.46183, 0.0950624, -0.00000195378, -0.0326648, 0.00036145, -0.00136765}, 0.0, 100.0, 0.0, 100.0, 13.5, 57.5, 1.0},
    {"Wrapped Heat Pump Water Heater Capacity fT", S::Biquadratic, {0.563, 0.0437, 0.000039, 0.0055, -0.000148, -0.000145}, 0.0, 100.0, 0.0, 100.0, 13.5, 48.89, 1.0},
    {"Wrapped Heat Pump Water Heater COP fT", S::Biquadratic, {1.1332, 0.063, -0.0000979, -0.00972, -0.0000214, -0.000686}, 0.0, 100.0, 0.0, 100.0, 13.5, 48.89, 1.0},
    // VRF outdoor units: no reference fit of their own is at hand, so where a
    // packaged-unit set above has the same inputs and meaning they take it;
    // where none has, the rated value everywhere, for the user to replace.
    // Rated input ratio at every part load: power follows the load.
    {"VRF Cooling EIR fPLR", S::Quadratic, {1.0, 0.0, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    {"VRF Heating EIR fPLR", S::Quadratic, {1.0, 0.0, 0.0}, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0},
    // Heating over indoor dry-bulb (x) and outdoor wet-bulb (y), rated at
    // 21.11 °C indoors and 6.11 °C outdoors; the packaged heating sets read the
    // outdoor dry-bulb alone.
    {"VRF Heating Capacity fT", S::Biquadratic, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 10.0, 30.0, -20.0, 20.0, 21.11, 6.11, 1.0},
    {"VRF Heating EIR fT", S::Biquadratic, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 10.0, 30.0, -20.0, 20.0, 21.11, 6.11, 1.0},
    // A VRF terminal's coil over its indoor wet-bulb (cooling) or dry-bulb
    // (heating): the outdoor unit's curves already correct for the indoor
    // air, so the coil's stay at 1 rather than count it twice.
    {"VRF Terminal Cooling Capacity fT", S::Quadratic, {1.0, 0.0, 0.0}, 12.77778, 23.88889, 0.0, 0.0, 19.44, 0.0, 1.0},
    {"VRF Terminal Heating Capacity fT", S::Quadratic, {1.0, 0.0, 0.0}, 10.0, 30.0, 0.0, 0.0, 21.11, 0.0, 1.0},
  };

  // Each row reads: object type, exact field name, name of the curve to put there. The last is
  // looked up among the formula curves first and then among the lookup tables. Several rows may
  // name one curve: the two-speed coil uses "Cooling Capacity fT" for both its high and its low
  // speed. A name found in neither table leaves the field empty without any error, so check
  // spelling when adding a row.
  const std::vector<StandardCurves::Use> useTable = {
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Total Cooling Capacity Function of Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_Coil_Cooling_DX_SingleSpeed, "Part Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Total Cooling Capacity Function of Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Part Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Low Speed Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_TwoSpeed, "Low Speed Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Total Cooling Capacity Function of Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_Coil_Cooling_DX_MultiSpeed_StageData, "Part Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_CoilPerformance_DX_Cooling, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_CoilPerformance_DX_Cooling, "Total Cooling Capacity Function of Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_CoilPerformance_DX_Cooling, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_CoilPerformance_DX_Cooling, "Energy Input Ratio Function of Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_CoilPerformance_DX_Cooling, "Part Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_Coil_Cooling_DX_VariableSpeed, "Energy Part Load Fraction Curve Name", "Cooling PLF"},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Total Cooling Capacity Function of Air Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Heating Capacity Function of Temperature Curve Name", "Heating Capacity fT"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Heating Capacity Function of Flow Fraction Curve Name", "Heating Capacity fFF"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Energy Input Ratio Function of Temperature Curve Name", "Heating EIR fT"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Energy Input Ratio Function of Flow Fraction Curve Name", "Heating EIR fFF"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Part Load Fraction Correlation Curve Name", "Heating PLF"},
    {T::VT_Coil_Heating_DX_SingleSpeed, "Defrost Energy Input Ratio Function of Temperature Curve Name", "Defrost EIR fT"},
    {T::VT_Coil_Heating_DX_MultiSpeed, "Defrost Energy Input Ratio Function of Temperature Curve Name", "Defrost EIR fT"},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Heating Capacity Function of Temperature Curve Name", "Heating Capacity fT"},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Heating Capacity Function of Flow Fraction Curve Name", "Heating Capacity fFF"},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Temperature Curve Name", "Heating EIR fT"},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Energy Input Ratio Function of Flow Fraction Curve Name", "Heating EIR fFF"},
    {T::VT_Coil_Heating_DX_MultiSpeed_StageData, "Part Load Fraction Correlation Curve Name", "Heating PLF"},
    {T::VT_Coil_Heating_DX_VariableSpeed, "Energy Part Load Fraction Curve Name", "Heating PLF"},
    {T::VT_Coil_Heating_DX_VariableSpeed, "Defrost Energy Input Ratio Function of Temperature Curve Name", "Defrost EIR fT"},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Heating Capacity Function of Temperature Curve Name", "Heating Capacity fT"},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Total Heating Capacity Function of Air Flow Fraction Curve Name", "Heating Capacity fFF"},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", "Heating EIR fT"},
    {T::VT_Coil_Heating_DX_VariableSpeed_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", "Heating EIR fFF"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Energy Part Load Fraction Curve Name", "Cooling PLF"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Air Flow Fraction Curve Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Cooling Capacity Function of Water Flow Fraction Curve Name", "Water Flow Fraction"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", "Cooling EIR fFF"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Water Flow Fraction Curve Name", "Water Flow Fraction"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Waste Heat Function of Temperature Curve Name", "Waste Heat fT"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, "Energy Part Load Fraction Curve Name", "Heating PLF"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Heating Capacity Function of Temperature Curve Name", "Water Source Heating Capacity fT"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Total Heating Capacity Function of Air Flow Fraction Curve Name", "Heating Capacity fFF"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Heating Capacity Function of Water Flow Fraction Curve Name", "Water Flow Fraction"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Temperature Curve Name", "Water Source Heating EIR fT"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Air Flow Fraction Curve Name", "Heating EIR fFF"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Energy Input Ratio Function of Water Flow Fraction Curve Name", "Water Flow Fraction"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit_SpeedData, "Waste Heat Function of Temperature Curve Name", "Waste Heat fT"},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump, "Heating Capacity Function of Temperature Curve Name", "Heat Pump Water Heater Capacity fT"},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump, "Heating COP Function of Temperature Curve Name", "Heat Pump Water Heater COP fT"},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped, "Heating Capacity Function of Temperature Curve Name", "Wrapped Heat Pump Water Heater Capacity fT"},
    {T::VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped, "Heating COP Function of Temperature Curve Name", "Wrapped Heat Pump Water Heater COP fT"},
    {T::VT_Chiller_Electric_EIR, "Cooling Capacity Function of Temperature Curve Name", "Chiller Capacity fT"},
    {T::VT_Chiller_Electric_EIR, "Electric Input to Cooling Output Ratio Function of Temperature Curve Name", "Chiller EIR fT"},
    {T::VT_Chiller_Electric_EIR, "Electric Input to Cooling Output Ratio Function of Part Load Ratio Curve Name", "Chiller EIR fPLR"},
    {T::VT_Chiller_Absorption_Indirect, "Generator Heat Input Function of Part Load Ratio Curve Name", "Absorption Chiller Generator Heat Input fPLR"},
    {T::VT_Chiller_Absorption_Indirect, "Pump Electric Input Function of Part Load Ratio Curve Name", "Absorption Chiller Pump Input fPLR"},
    {T::VT_Boiler_HotWater, "Normalized Boiler Efficiency Curve Name", "Boiler Efficiency"},
    {T::VT_CoolingTower_VariableSpeed, "Fan Power Ratio Function of Air Flow Rate Ratio Curve Name", "Cooling Tower Fan Power fAirFlowRatio"},
    // Without boundary curves the low-temperature curves cover the whole
    // range; without the high part-load, combination and piping curves the
    // engine applies no correction, so those stay empty.
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Cooling Capacity Ratio Modifier Function of Low Temperature Curve Name", "Cooling Capacity fT"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Cooling Energy Input Ratio Modifier Function of Low Temperature Curve Name", "Cooling EIR fT"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Cooling Energy Input Ratio Modifier Function of Low Part-Load Ratio Curve Name", "VRF Cooling EIR fPLR"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Cooling Part-Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Heating Capacity Ratio Modifier Function of Low Temperature Curve Name", "VRF Heating Capacity fT"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Heating Energy Input Ratio Modifier Function of Low Temperature Curve Name", "VRF Heating EIR fT"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Heating Energy Input Ratio Modifier Function of Low Part-Load Ratio Curve Name", "VRF Heating EIR fPLR"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Heating Part-Load Fraction Correlation Curve Name", "Heating PLF"},
    {T::VT_AirConditioner_VariableRefrigerantFlow, "Defrost Energy Input Ratio Modifier Function of Temperature Curve Name", "Defrost EIR fT"},
    {T::VT_Coil_Cooling_DX_VariableRefrigerantFlow, "Cooling Capacity Ratio Modifier Function of Temperature Curve Name", "VRF Terminal Cooling Capacity fT"},
    {T::VT_Coil_Cooling_DX_VariableRefrigerantFlow, "Cooling Capacity Modifier Curve Function of Flow Fraction Name", "Cooling Capacity fFF"},
    {T::VT_Coil_Heating_DX_VariableRefrigerantFlow, "Heating Capacity Ratio Modifier Function of Temperature Curve Name", "VRF Terminal Heating Capacity fT"},
    {T::VT_Coil_Heating_DX_VariableRefrigerantFlow, "Heating Capacity Modifier Function of Flow Fraction Curve Name", "Heating Capacity fFF"},
    // Equation-fit heat pumps and coils run on ratios of their entering
    // temperatures and flows to the rated ones.
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, "Cooling Capacity Curve Name", "Water-to-Water Capacity Ratio"},
    {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, "Cooling Compressor Power Curve Name", "Water-to-Water Power Ratio"},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating, "Heating Capacity Curve Name", "Water-to-Water Capacity Ratio"},
    {T::VT_HeatPump_WaterToWater_EquationFit_Heating, "Heating Compressor Power Curve Name", "Water-to-Water Power Ratio"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Total Cooling Capacity Curve Name", "Water-to-Air Capacity Ratio"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Sensible Cooling Capacity Curve Name", "Water-to-Air Sensible Capacity Ratio"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Cooling Power Consumption Curve Name", "Water-to-Air Power Ratio"},
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name", "Cooling PLF"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, "Heating Capacity Curve Name", "Water-to-Air Capacity Ratio"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, "Heating Power Consumption Curve Name", "Water-to-Air Power Ratio"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name", "Heating PLF"},
  };
  // Temperatures as ratios of absolute temperatures to the rated ones,
  // flows as ratios to the rated flows; rated at 1 each.
  constexpr StandardCurves::Input temperatureRatio{0.8, 1.2, 1.0};
  // From no flow to twice the rated one. A flow of 0.3 against a rated 0.6 reads as 0.5, in
  // whatever unit both are given. For comparison, an entering 30 °C against a rated 20 °C is a
  // temperature ratio of 303.15 / 293.15, about 1.034, well inside 0.8 to 1.2.
  constexpr StandardCurves::Input flowRatio{0.0, 2.0, 1.0};

  // No reference fit of four or five inputs is at hand, and the engine takes
  // none of these shapes: the rated value over the whole range.
  const std::vector<StandardCurves::Table> tableTable = {
    // Load-side and source-side entering water, load-side and source-side flow.
    {"Water-to-Water Capacity Ratio", {temperatureRatio, temperatureRatio, flowRatio, flowRatio}, 1.0},
    {"Water-to-Water Power Ratio", {temperatureRatio, temperatureRatio, flowRatio, flowRatio}, 1.0},
    // Entering air (wet-bulb cooling, dry-bulb heating) and water, air and water flow.
    {"Water-to-Air Capacity Ratio", {temperatureRatio, temperatureRatio, flowRatio, flowRatio}, 1.0},
    {"Water-to-Air Power Ratio", {temperatureRatio, temperatureRatio, flowRatio, flowRatio}, 1.0},
    // Entering air dry-bulb and wet-bulb, entering water, air and water flow.
    {"Water-to-Air Sensible Capacity Ratio", {temperatureRatio, temperatureRatio, temperatureRatio, flowRatio, flowRatio}, 1.0},
  };

  // clang-format on

}  // namespace

// Hands out the table itself, not a copy. The tables are filled while the program starts, so do
// not call these functions from the initialiser of a static object in another source file, where
// the table could still be empty.
const std::vector<StandardCurves::Set>& StandardCurves::sets() {
  return setTable;
}

// Kept apart from the formula curves because these entries have more inputs than a curve of x and
// y can take.
const std::vector<StandardCurves::Table>& StandardCurves::tables() {
  return tableTable;
}

// Lets a caller check the whole mapping, for example that every named curve exists in one of the
// other two tables.
const std::vector<StandardCurves::Use>& StandardCurves::uses() {
  return useTable;
}

// The match is exact, including case and spaces, and the first entry wins if a name occurs twice.
// The pointer refers into a constant table that is never resized, so it stays valid while the
// program runs and must not be deleted.
const StandardCurves::Set* StandardCurves::set(const std::string& name) {
  const auto it = std::find_if(setTable.begin(), setTable.end(), [&](const Set& s) { return s.name == name; });
  // An unknown name gives a null pointer, which giveTo relies on to go on to the lookup tables.
  return it == setTable.end() ? nullptr : &*it;
}

// Works as set does, over the lookup tables. A formula curve's name gives null here, since the two
// tables are searched separately.
const StandardCurves::Table* StandardCurves::table(const std::string& name) {
  const auto it = std::find_if(tableTable.begin(), tableTable.end(), [&](const Table& t) { return t.name == name; });
  return it == tableTable.end() ? nullptr : &*it;
}

// Evaluates the formula as it stands, without limiting x or y to the range of the entry: the tower
// fan curve starts at 0.2, yet x = 0.1 still returns 0.001. Callers who need the limits must apply
// them first. y has no effect on the shapes with one input.
double StandardCurves::valueAt(const Set& set, double x, double y) {
  const auto& c = set.coefficients;
  switch (set.shape) {
    case Shape::Quadratic:
      // Coefficients run from the constant upwards. The chiller's part-load curve at half load
      // gives 0.222903 + 0.313387 * 0.5 + 0.46371 * 0.25 = 0.495524, and at full load the three
      // sum to 1.
      return c[0] + c[1] * x + c[2] * x * x;
    case Shape::Cubic:
      // The generator heat curve at x = 1 gives 0.18892 + 0.968044 = 1.156964, the rated value
      // listed in its row; at x = 0.5 it gives 0.672942.
      return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x;
    case Shape::Biquadratic:
      // Leaves the switch for the formula at the end, so that every path returns a value. A new
      // shape needs its own case, or its coefficients would be read as those of a biquadratic.
      break;
  }
  // The order is constant, x, x squared, y, y squared, then x times y, and the rows must list
  // their coefficients that way. Water source heating capacity at x = 20 and y = 10 gives 0.8 -
  // 0.008 * 20 + 0.018 * 10 = 0.82, and at y = 20 it gives the rated 1.
  return c[0] + c[1] * x + c[2] * x * x + c[3] * y + c[4] * y * y + c[5] * x * y;
}

// Turns a formula entry into a curve object in the model. Name, coefficients and input ranges go
// in; the rating point stays in the table. This function does not look for a curve of the same
// name first, so a caller who wants to share one has to keep the result.
Curve StandardCurves::make(const Model& model, const Set& set) {
  const auto& c = set.coefficients;
  // Every shape has an x range; only the biquadratic takes a y range as well, and the zeros listed
  // for y in the one-input rows are not used here.
  const detail::CurveRange x{set.minimumX, set.maximumX};
  switch (set.shape) {
    case Shape::Quadratic:
      return detail::makeQuadratic(model, set.name, {c[0], c[1], c[2]}, x);
    case Shape::Cubic:
      return detail::makeCubic(model, set.name, {c[0], c[1], c[2], c[3]}, x);
    case Shape::Biquadratic:
      // Same pattern as in valueAt: the two switches must agree on the shape, or the curve in the
      // model would differ from the value computed here.
      break;
  }
  // Passes the six coefficients in the order valueAt uses, then both ranges. For "Chiller Capacity
  // fT" that means 5 to 10 °C for x and 24 to 35 °C for y.
  return detail::makeBiquadratic(model, set.name, {c[0], c[1], c[2], c[3], c[4], c[5]}, x,
                                 {set.minimumY, set.maximumY});
}

// Builds a lookup table that returns one constant value over the whole box of its inputs. Because
// the value is the same everywhere, the two ends of each input are enough, and no inner points are
// needed.
Curve StandardCurves::make(const Model& model, const Table& table) {
  const int inputs = static_cast<int>(table.inputs.size());
  // The number of inputs is fixed when the object is made, so it has to be known before any range
  // or point is added.
  TableMultiVariableLookup lookup(model, inputs);
  lookup.setName(table.name);
  // Linear interpolation between corners that all hold 1.0 gives 1.0 at any point inside, which is
  // what makes corner points sufficient.
  lookup.setString(*lookup.iddObject().getFieldIndex("Interpolation Method"), "LinearInterpolationOfTable");
  for (int i = 0; i < inputs; ++i) {
    const auto& input = table.inputs[static_cast<std::size_t>(i)];
    // Field names count from 1 while the inputs count from 0, so input 0 fills "Minimum Value of
    // X1". The object's definition must have such fields for every input, since the index is used
    // without a test.
    const std::string n = std::to_string(i + 1);
    lookup.setDouble(*lookup.iddObject().getFieldIndex("Minimum Value of X" + n), input.minimum);
    lookup.setDouble(*lookup.iddObject().getFieldIndex("Maximum Value of X" + n), input.maximum);
  }
  // Every corner of the inputs' box: bit i of the corner picks input i's end.
  for (unsigned corner = 0; corner < (1U << inputs); ++corner) {
    // Starts empty for every corner and is filled in input order, so its positions match X1, X2
    // and so on.
    std::vector<double> x;
    for (int i = 0; i < inputs; ++i) {
      const auto& input = table.inputs[static_cast<std::size_t>(i)];
      // The shift and mask are evaluated before the choice. With four inputs, corner 5 is binary
      // 0101, so inputs 0 and 2 take their maximum and the others their minimum: 1.2, 0.8, 2.0,
      // 0.0 for the water-to-water tables. Corner 0 is the minimum of all inputs.
      x.push_back((corner >> i) & 1U ? input.maximum : input.minimum);
    }
    // Every corner gets the same value; a table that should vary would need a value per point
    // here.
    lookup.addPoint(x, table.value);
  }
  // Returned as a Curve, so giveTo can hold either kind of result in one variable.
  return lookup;
}

// Fills the empty curve fields of one object and returns how many it filled. Curves already chosen
// are kept, so a second call on the same object finds those fields taken and adds nothing for
// them. An electric chiller with its three curve fields empty returns 3, or 2 if one was set
// before. A type without rows returns 0.
unsigned StandardCurves::giveTo(ModelObject& object) {
  unsigned made = 0;
  const IddObjectType type = object.iddObjectType();
  // Runs through the whole table without stopping at the first match, because one type usually has
  // several rows, one for each field.
  for (const auto& use : useTable) {
    // The type in the row is wrapped as an IddObjectType so that both sides of the comparison have
    // the same type.
    if (type != IddObjectType(use.type)) {
      continue;
    }
    // The field is found by its name in the object's own definition, so the text in the row has to
    // match that definition.
    const auto field = object.iddObject().getFieldIndex(use.field);
    // The missing field is tested first, which keeps the second half from using an empty index. A
    // field with no value counts as empty, just like one that holds empty text; any other content,
    // even one that names something else, is left alone.
    if (!field || !object.getString(*field).value_or("").empty()) {
      continue;
    }
    // Stays empty when the name is in neither table, and the test further down then skips the row.
    std::optional<Curve> curve;
    // Formula curves come first, so a name present in both tables would give the formula. The two
    // variables called standard have different types, which is how the right overload of make is
    // chosen.
    if (const Set* standard = set(use.set)) {
      curve = make(object.model(), *standard);
    } else if (const Table* standard = table(use.set)) {
      curve = make(object.model(), *standard);
    }
    // The object is pointed at the curve by handle, after the curve exists in the same model. Only
    // an accepted link is counted, so the result tells how many fields were filled. Each field
    // leads to its own call of make, even where two rows name the same curve.
    if (curve && object.setPointer(*field, curve->handle())) {
      ++made;
    }
  }
  return made;
}

}  // namespace vantora::model
