#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/PlantCurves.hpp>

namespace vantora::model {

namespace {

  // Heating capacity and COP over evaporator inlet air (x) and tank water (y) temperatures.
  template <typename Coil>
  void giveCurves(const Model& model, Coil coil, const std::array<double, 6>& capacity, const std::array<double, 6>& cop) {
    if (!coil.heatingCapacityFunctionofTemperatureCurve()) {
      coil.setHeatingCapacityFunctionofTemperatureCurve(
        detail::makeBiquadratic(model, "Heat Pump Water Heater Capacity fT", capacity, {0.0, 100.0}, {0.0, 100.0}));
    }
    if (!coil.heatingCOPFunctionofTemperatureCurve()) {
      coil.setHeatingCOPFunctionofTemperatureCurve(
        detail::makeBiquadratic(model, "Heat Pump Water Heater COP fT", cop, {0.0, 100.0}, {0.0, 100.0}));
    }
  }

}  // namespace

WaterHeaterHeatPump::WaterHeaterHeatPump(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
  if (const auto coil = dXCoil().optionalCast<CoilWaterHeatingAirToWaterHeatPump>()) {
    giveCurves(model, *coil, {0.369827, 0.043341, -0.00023, 0.000466, 0.000026, -0.00027},
               {1.19713, 0.077849, -0.0000016, -0.02675, 0.000296, -0.00112});
  }
}

WaterHeaterHeatPumpWrappedCondenser::WaterHeaterHeatPumpWrappedCondenser(const Model& model)
  : ZoneHVACComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
  if (const auto coil = dXCoil().optionalCast<CoilWaterHeatingAirToWaterHeatPumpWrapped>()) {
    giveCurves(model, *coil, {0.563, 0.0437, 0.000039, 0.0055, -0.000148, -0.000145},
               {1.1332, 0.063, -0.0000979, -0.00972, -0.0000214, -0.000686});
  }
}

}  // namespace vantora::model
