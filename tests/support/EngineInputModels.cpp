#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

namespace vantora::test {

namespace {

  std::vector<std::string> texts(const std::vector<LogMessage>& messages) {
    std::vector<std::string> result;
    for (const auto& message : messages) {
      result.push_back(message.logMessage());
    }
    return result;
  }

}  // namespace

model::ScheduleConstant constantSchedule(model::Model& model, const std::string& name, double value) {
  model::ScheduleConstant schedule(model);
  schedule.setName(name);
  schedule.setValue(value);
  return schedule;
}

std::vector<model::ThermalZone> addThermostatZones(model::Model& model, int count) {
  model::ThermostatSetpointDualSetpoint thermostat(model);
  thermostat.setName("Zone Thermostat");
  thermostat.setHeatingSetpointTemperatureSchedule(constantSchedule(model, "Zone Heating Setpoint", 21.0));
  thermostat.setCoolingSetpointTemperatureSchedule(constantSchedule(model, "Zone Cooling Setpoint", 24.0));
  std::vector<model::ThermalZone> zones;
  for (int i = 1; i <= count; ++i) {
    model::ThermalZone zone(model);
    zone.setName("Zone " + std::to_string(i));
    model::Space space(model);
    space.setName("Space " + std::to_string(i));
    space.setThermalZone(zone);
    zone.setThermostatSetpointDualSetpoint(thermostat);
    zones.push_back(zone);
  }
  return zones;
}

CheckedExport exportAndCheck(const model::Model& model) {
  energyplus::ForwardTranslator translator;
  const Workspace engineInput = translator.translateModel(model);
  return {checkEngineInput(engineInput), texts(translator.warnings()), texts(translator.errors())};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\n";
  }
  return text;
}

}  // namespace vantora::test
