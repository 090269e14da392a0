/*
 * Looks the unit type of a day's schedule type limits up in a fixed table of levels, after the
 * cases that have no usable SI unit have already left with the fallback level.
 */
#include "DefaultScheduleValue.hpp"

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/units/Quantity.hpp>

#include <array>
#include <string_view>

namespace vantora {

namespace {

  struct UnitTypeLevel
  {
    std::string_view unitType;
    double value;
  };

  constexpr double fallbackLevel = 0.3;
  // Every unit type starting with r gets this, whatever follows the r.
  constexpr double rLevel = 1500.0;

  constexpr std::array<UnitTypeLevel, 17> levels = {{
    {"activitylevel", 100.0},
    {"angle", 0.0},
    {"availability", 1.0},
    {"capacity", 100.0},
    {"clothinginsulation", 0.5},
    {"controlmode", 0.0},
    {"convectioncoefficient", 10.0},
    {"deltatemperature", 3.0},
    {"massflowrate", 1.0},
    {"percent", 50.0},
    {"power", 100.0},
    {"precipitationrate", 0.01},
    {"pressure", 100.0},
    {"solarenergy", 1000.0},
    {"temperature", 23.5},
    {"velocity", 1.0},
    {"volumetricflowrate", 0.0001},
  }};

  // ASCII case folding: a Turkish locale must not turn "I" into a dotless i.
  double levelOf(std::string_view unitType) {
    // Tested before the table, so a row whose name starts with r would never be reached. The empty
    // check comes first because front() needs at least one character.
    if (!unitType.empty() && (unitType.front() == 'r' || unitType.front() == 'R')) {
      return rLevel;
    }
    for (const auto& row : levels) {
      // Ignores case, so "Temperature" finds the row "temperature" and gives 23.5.
      if (istringEqual(unitType, row.unitType)) {
        return row.value;
      }
    }
    return fallbackLevel;
  }

}  // namespace

double defaultScheduleValue(const model::ScheduleDay& scheduleDay) {
  const auto limits = scheduleDay.scheduleTypeLimits();
  if (!limits) {
    return fallbackLevel;
  }
  const std::string unitType = limits->unitType();
  const auto siUnit = model::ScheduleTypeLimits::units(unitType, false);
  if (!siUnit) {
    return fallbackLevel;
  }
  // The table's number is taken as already being in the SI unit: the unit is attached to it, not
  // used to convert it.
  return Quantity(levelOf(unitType), *siUnit).value();
}

}  // namespace vantora
