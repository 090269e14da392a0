#ifndef TESTS_SUPPORT_ENGINEINPUTMODELS_HPP
#define TESTS_SUPPORT_ENGINEINPUTMODELS_HPP

// What the runs of the engine-input check share: zones as a modeller has
// them before adding a system, the model written as engine input and
// checked, and the faults that wait for work still under way.

#include "support/EngineInputCheck.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <string>
#include <vector>

namespace vantora::test {

// A schedule of one value all year, named.
model::ScheduleConstant constantSchedule(model::Model& model, const std::string& name, double value);

// `count` zones, each with a space and a dual set-point thermostat (21 C to
// heat, 24 C to cool), named "Zone 1", "Zone 2", …
std::vector<model::ThermalZone> addThermostatZones(model::Model& model, int count);

struct CheckedExport
{
  EngineInputReport report;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  // What the warnings say is left out and the input holds all the same.
  std::vector<std::string> writtenThoughLeftOut;
};

// The model through the forward translator, then the check.
CheckedExport exportAndCheck(const model::Model& model);

// Each "<type> '<name>' is left out" of the messages (the type as the input
// spells it, or as the modeller knows a model type) that the engine input
// holds all the same, as "<type> '<name>'".
std::vector<std::string> writtenThoughLeftOut(const Workspace& engineInput, const std::vector<std::string>& messages);

// The export's messages one a line, for a failure to show them all.
std::string joined(const std::vector<std::string>& lines);

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_ENGINEINPUTMODELS_HPP
