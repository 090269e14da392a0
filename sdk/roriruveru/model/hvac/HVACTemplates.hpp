#ifndef RORIRUVERU_MODEL_HVACTEMPLATES_HPP
#define RORIRUVERU_MODEL_HVACTEMPLATES_HPP

// Whole systems in one call, as the "Add HVAC System" dialog offers them: the
// packaged and central air systems 3 to 10, each with its outdoor-air system,
// supply-air set-point manager and the plant loops its water coils need, and
// a service hot water loop. Each returns the loop it made; zones added later
// with AirLoopHVAC::multiAddBranchForZone get the terminal the system names.

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

namespace vantora::model {

// Packaged rooftop unit: DX cooling, gas heating, constant-volume fan.
AirLoopHVAC addSystemType3(Model& model);
// Packaged rooftop heat pump: an air-to-air heat pump.
AirLoopHVAC addSystemType4(Model& model);
// Packaged DX rooftop VAV with hot-water reheat.
AirLoopHVAC addSystemType5(Model& model);
// Packaged rooftop VAV with parallel fan-powered boxes and electric reheat.
AirLoopHVAC addSystemType6(Model& model);
// VAV with hot-water reheat, chilled water from a chiller and cooling tower.
AirLoopHVAC addSystemType7(Model& model);
// VAV with parallel fan-powered boxes and electric reheat, chilled water.
AirLoopHVAC addSystemType8(Model& model);
// Warm air furnace, gas fired.
AirLoopHVAC addSystemType9(Model& model);
// Warm air furnace, electric.
AirLoopHVAC addSystemType10(Model& model);
// Service hot water: a pump, a mixed water heater and a scheduled set point.
PlantLoop addSHWLoop(Model& model);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HVACTEMPLATES_HPP
