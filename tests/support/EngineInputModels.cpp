/*
 * Builds small models of thermostat-controlled zones, turns a model into engine input, and sets
 * what the translator said against what it wrote. exportAndCheck drives the path: translate, take
 * the log messages as plain strings, search the input for objects a warning calls left out, and
 * check the same workspace. The search goes by the wording of the warnings, so its pattern and
 * those messages have to agree.
 */
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <optional>
#include <regex>

namespace vantora::test {

namespace {

  // The engine type a message's type stands for: itself, or the engine type
  // of the model type the modeller knows by that name.
  std::optional<IddObjectType> engineTypeNamed(const std::string& type) {
    const IddFactory& factory = IddFactory::instance();
    // The engine's own names come first, so a name found here never reaches the scan of display
    // names. There the first match decides, and a type without a translation row gives an empty
    // result, as an unknown name does.
    if (const auto engine = factory.getFile(IddFileType::EnergyPlus).getObject(type)) {
      return engine->type();
    }
    for (const auto& modelType : factory.getFile(IddFileType::Vantora).objects()) {
      if (modelType.displayName() == type) {
        const auto* row = energyplus::rowForModelType(modelType.type());
        return row == nullptr ? std::nullopt : std::optional<IddObjectType>(row->engineType);
      }
    }
    return std::nullopt;
  }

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
  // Counting from 1 gives the names their numbers. A count of 0 returns no zones, though the
  // thermostat and its schedules are made all the same.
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
  auto warnings = texts(translator.warnings());
  // Has to come before the return, which fills its members left to right: by the last one the
  // warnings have been moved away.
  auto written = writtenThoughLeftOut(engineInput, warnings);
  return {checkEngineInput(engineInput), std::move(warnings), texts(translator.errors()), std::move(written)};
}

std::vector<std::string> writtenThoughLeftOut(const Workspace& engineInput, const std::vector<std::string>& messages) {
  // The name runs on to the quote before "is left out", so an apostrophe within it is kept: "Fan
  // 'Chef's Fan' is left out" gives Fan and Chef's Fan.
  static const std::regex leftOut("^(.+?) '(.+?)' is left out");
  std::vector<std::string> written;
  for (const auto& message : messages) {
    std::smatch match;
    if (!std::regex_search(message, match, leftOut)) {
      continue;
    }
    const auto type = engineTypeNamed(match[1].str());
    // A message whose type has no engine type is passed over without a report.
    if (type && engineInput.getObjectByTypeAndName(*type, match[2].str())) {
      written.push_back(match[1].str() + " '" + match[2].str() + "'");
    }
  }
  return written;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\n";
  }
  return text;
}

}  // namespace vantora::test
