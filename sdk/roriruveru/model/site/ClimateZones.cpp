/*
 * Manages the climate zone entries of a site, each an extensible group of institution, year and
 * value. Setting a value and appending an entry both go through the same check against a built-in
 * table, while lookups scan the entries in order. Failures come back as false or as an empty
 * group, not as exceptions.
 */
#include <roriruveru/model/site/ClimateZones.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/VT_ClimateZones_FieldEnums.hpp>

#include <algorithm>
#include <array>

namespace vantora::model {

namespace {

  using G = VT_ClimateZonesExtensibleFields;

  // One institution's zone names, shared by all the listed document years.
  struct ZoneTable
  {
    const char* institution;
    std::vector<unsigned> years;
    std::vector<std::string> values;
  };

  // The zone maps of the standards the tags refer to; the ASHRAE map did not
  // change between these editions.
  const std::array<ZoneTable, 2>& zoneTables() {
    // Built on the first call and kept for the program's life, so returning a reference is sound.
    static const std::array<ZoneTable, 2> tables = {{
      {"ASHRAE",
       {2004, 2006, 2013},
       {"1A", "1B", "2A", "2B", "3A", "3B", "3C", "4A", "4B", "4C", "5A", "5B", "5C", "6A", "6B", "7", "8"}},
      {"CEC",
       {1995},
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    }};
    return tables;
  }

  // An unknown institution or year gives an empty list, and then any value passes: "4D" is refused
  // for ASHRAE 2006 but accepted for ASHRAE 2010. Unlike the institution, the value is compared
  // with letter case, so "4a" is refused too.
  bool acceptable(const std::string& institution, unsigned year, const std::string& value) {
    if (value.empty()) {
      return true;
    }
    const auto valid = ClimateZones::validClimateZoneValues(institution, year);
    return valid.empty() || std::find(valid.begin(), valid.end(), value) != valid.end();
  }

}  // namespace

std::string ClimateZone::institution() const {
  return getString(G::ClimateZoneInstitutionName).value_or(std::string());
}

unsigned ClimateZone::year() const {
  // A missing year reads as 0, and a negative one is raised to 0 before the cast, which would
  // otherwise turn -1 into a huge number.
  return static_cast<unsigned>(std::max(getInt(G::ClimateZoneDocumentYear).value_or(0), 0));
}

std::string ClimateZone::value() const {
  return getString(G::ClimateZoneValue).value_or(std::string());
}

bool ClimateZone::setValue(const std::string& value) {
  // The test for an empty group comes first, so nothing is read from or written to an entry that
  // does not exist.
  return !empty() && acceptable(institution(), year(), value) && setString(G::ClimateZoneValue, value);
}

std::string ClimateZones::ashraeInstitutionName() {
  return "ASHRAE";
}

unsigned ClimateZones::ashraeDefaultYear() {
  return 2006;
}

std::string ClimateZones::cecInstitutionName() {
  return "CEC";
}

unsigned ClimateZones::cecDefaultYear() {
  return 1995;
}

std::vector<std::string> ClimateZones::validClimateZoneValues(const std::string& institution, unsigned year) {
  for (const auto& table : zoneTables()) {
    if (istringEqual(institution, table.institution)
        && std::find(table.years.begin(), table.years.end(), year) != table.years.end()) {
      return table.values;
    }
  }
  return {};
}

std::vector<ClimateZone> ClimateZones::climateZones() const {
  std::vector<ClimateZone> result;
  for (const auto& group : extensibleGroups()) {
    result.emplace_back(group);
  }
  return result;
}

ClimateZone ClimateZones::getClimateZone(const std::string& institution, unsigned year) const {
  for (auto& zone : climateZones()) {
    if (istringEqual(zone.institution(), institution) && zone.year() == year) {
      return zone;
    }
  }
  return {};
}

ClimateZone ClimateZones::appendClimateZone(const std::string& institution, unsigned year, const std::string& value) {
  // As the lookup ignores case, "ashrae" 2006 counts as a duplicate of "ASHRAE" 2006.
  if (!getClimateZone(institution, year).empty() || !acceptable(institution, year, value)) {
    return {};
  }
  // The texts must stand in the order of the group's fields: institution, year, value.
  return ClimateZone(pushExtensibleGroup({institution, std::to_string(year), value}));
}

}  // namespace vantora::model
