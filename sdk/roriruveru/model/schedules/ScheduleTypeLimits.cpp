/*
 * Maps a schedule's unit type to the unit of its values through a fixed table. The member function
 * passes the object's own unit type to the static one, which can also be asked without any
 * ScheduleTypeLimits object.
 */
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <array>

namespace vantora::model {

namespace {

  // One row per unit type. Lookup converts the asked name to upper case and compares exactly, so a
  // row written in mixed case would never be found.
  struct UnitTypeUnits
  {
    const char* unitType;  // upper case
    const char* si;
    const char* ip;
  };

  // Temperature converts with an offset; a temperature difference without.
  constexpr std::array<UnitTypeUnits, 19> unitTypeUnits = {{
    {"DIMENSIONLESS", "", ""},
    {"AVAILABILITY", "", ""},
    {"PERCENT", "", ""},
    {"CONTROLMODE", "", ""},
    {"CLOTHINGINSULATION", "", ""},
    {"TEMPERATURE", "C", "F"},
    {"DELTATEMPERATURE", "deltaC", "deltaF"},
    {"PRECIPITATIONRATE", "m/h", "in/h"},
    {"ANGLE", "deg", "deg"},
    {"CONVECTIONCOEFFICIENT", "W/m^2*K", "Btu/h*ft^2*R"},
    {"ACTIVITYLEVEL", "W/person", "Btu/h*person"},
    {"VELOCITY", "m/s", "ft/min"},
    {"CAPACITY", "W", "Btu/h"},
    {"POWER", "W", "Btu/h"},
    {"MASSFLOWRATE", "kg/s", "lb/s"},
    {"VOLUMETRICFLOWRATE", "m^3/s", "ft^3/min"},
    {"PRESSURE", "Pa", "inH2O"},
    {"SOLARENERGY", "W/m^2", "Btu/h*ft^2"},
    {"ROTATIONSPERMINUTE", "1/min", "1/min"},
  }};

}  // namespace

ScheduleTypeLimits::ScheduleTypeLimits(const Model& model) : ResourceObject(iddObjectType(), model) {}

std::optional<Unit> ScheduleTypeLimits::units(bool returnIP) const {
  return units(unitType(), returnIP);
}

std::optional<Unit> ScheduleTypeLimits::units(const std::string& unitType, bool returnIP) {
  const std::string key = asciiUpper(unitType);
  for (const auto& row : unitTypeUnits) {
    // "Temperature" becomes "TEMPERATURE" and gives C, or F when IP is asked for. An unlisted type
    // falls through to no unit at all.
    if (key == row.unitType) {
      return createUnit(returnIP ? row.ip : row.si);
    }
  }
  return std::nullopt;
}

}  // namespace vantora::model
